// The check that lets a folder go to the file manager only when it is the
// log folder or below it: resolved on a real folder tree with links in and
// out, so ".." and symbolic links are judged by where they lead on the disk.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app/shell/FolderGate.h"

namespace {

QString urlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

}  // namespace

class TestFolderGate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(tree_.isValid());
        const QString base = tree_.path();
        // base/log           the log folder ("#" and a blank in a name below it)
        // base/log/day 1#2   a folder below it
        // base/log/out       link to base/secret
        // base/log/in        link to base/log/day 1#2
        // base/logs2         a sibling sharing the name's beginning
        // base/secret        outside
        // base/link-to-log   link to base/log
        QVERIFY(QDir().mkpath(base + QStringLiteral("/log/day 1#2")));
        QVERIFY(QDir().mkpath(base + QStringLiteral("/logs2")));
        QVERIFY(QDir().mkpath(base + QStringLiteral("/secret")));
        QVERIFY(QFile::link(base + QStringLiteral("/secret"), base + QStringLiteral("/log/out")));
        QVERIFY(QFile::link(base + QStringLiteral("/log/day 1#2"), base + QStringLiteral("/log/in")));
        QVERIFY(QFile::link(base + QStringLiteral("/log"), base + QStringLiteral("/link-to-log")));
        QFile file(base + QStringLiteral("/log/TS_DebugLog.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    void folders_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("own");
        const QString base = tree_.path();
        const QString log = urlOf(base + QStringLiteral("/log"));
        QTest::newRow("the folder itself") << log << log << true;
        QTest::newRow("with a closing slash") << log << log + QStringLiteral("/") << true;
        QTest::newRow("below, '#' and blank in the name")
            << log << urlOf(base + QStringLiteral("/log/day 1#2")) << true;
        QTest::newRow("'..' that stays inside") << log << log + QStringLiteral("/day%201%232/..") << true;
        QTest::newRow("'..' out to the parent") << log << log + QStringLiteral("/..") << false;
        QTest::newRow("'..' out to a sibling") << log << log + QStringLiteral("/../secret") << false;
        QTest::newRow("link below leading out") << log << urlOf(base + QStringLiteral("/log/out")) << false;
        QTest::newRow("link below leading inside") << log << urlOf(base + QStringLiteral("/log/in")) << true;
        QTest::newRow("sibling sharing the name's beginning") << log << urlOf(base + QStringLiteral("/logs2"))
                                                              << false;
        QTest::newRow("the log folder reached through a link")
            << log << urlOf(base + QStringLiteral("/link-to-log")) << true;
        QTest::newRow("root given through a link") << urlOf(base + QStringLiteral("/link-to-log"))
                                                   << urlOf(base + QStringLiteral("/log/day 1#2")) << true;
        QTest::newRow("a file, not a folder") << log << urlOf(base + QStringLiteral("/log/TS_DebugLog.txt")) << false;
        QTest::newRow("missing folder") << log << urlOf(base + QStringLiteral("/log/gone")) << false;
        // "#" written as such starts a fragment: the folder "day 1" does not
        // exist, and a fragment never names a folder anyway.
        QTest::newRow("unencoded '#'") << log << log + QStringLiteral("/day 1#2") << false;
        QTest::newRow("query") << log << log + QStringLiteral("?x=1") << false;
        QTest::newRow("plain path, no URL") << log << base + QStringLiteral("/log") << false;
        QTest::newRow("https") << log << QStringLiteral("https://tessaro.example/") << false;
        QTest::newRow("file URL with a host") << log
                                              << QStringLiteral("file://server") + base + QStringLiteral("/log")
                                              << false;
        QTest::newRow("empty") << log << QString() << false;
        QTest::newRow("no log folder") << QString() << log << false;
        QTest::newRow("log folder missing") << urlOf(base + QStringLiteral("/gone")) << log << false;
    }

    void folders()
    {
        QFETCH(QString, root);
        QFETCH(QString, url);
        QFETCH(bool, own);
        QCOMPARE(foldergate::isSameOrBelow(root, url), own);
    }

    void rootFolderOfTheDisk()
    {
        // A log folder at "/" has every folder below it, none beside it.
        QVERIFY(foldergate::isSameOrBelow(QStringLiteral("file:///"), urlOf(tree_.path())));
    }

private:
    QTemporaryDir tree_;
};

QTEST_GUILESS_MAIN(TestFolderGate)
#include "tst_foldergate.moc"
