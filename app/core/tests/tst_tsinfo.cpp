// placeholder
#include <QtTest>
class TestTSInfo : public QObject { Q_OBJECT private slots: void nothing() {} };
QTEST_GUILESS_MAIN(TestTSInfo)
#include "tst_tsinfo.moc"
