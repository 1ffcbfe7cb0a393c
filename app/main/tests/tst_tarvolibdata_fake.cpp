// A library that does not start (the fake answering tl_Init with 4): the
// composition root builds nothing, offers no singleton, writes no log, and
// its destruction deletes only its own members.

#include <QLocalSocket>
#include <QQmlEngine>

#include "app/main/tests/TarvoLibDataSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/fakelib/FakeLibrary.h"


class TestTarvoLibDataFailedStart : public QObject {
    Q_OBJECT

private slots:
    void nothingBuilt()
    {
        QVERIFY(apptest::LibraryEnvironment::start());
        fakelib::setStatuses("tl_Init", {4});
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral(":/"));
        auto root = std::make_unique<TarvoLibData>(qApp, &engine, TSInfo::DL_Extended);
        QCOMPARE(root->initResult, 4);
        for (QObject* object : root->backEnd())
            QCOMPARE(object, nullptr);
        QCOMPARE(root->currentLog(), QByteArray());

        // Asked of the type registry itself: a probe importing the module
        // would compile the module's own singletons, which need the back end.
        for (const QString& name : roottest::kSingletons)
            QVERIFY2(qmlTypeId("com.quennic.tessaro", 1, 0, name.toUtf8().constData()) == -1, qPrintable(name));

        // Nobody listens for a second start's link either.
        QLocalSocket client;
        client.connectToServer(root->eventServerName());
        QVERIFY(!client.waitForConnected(200));
        root.reset();
    }
};

int main(int argc, char** argv)
{
    return roottest::RunOwnFolders<TestTarvoLibDataFailedStart>(argc, argv);
}
#include "tst_tarvolibdata_fake.moc"
