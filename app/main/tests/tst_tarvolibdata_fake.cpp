// A library that does not start (the fake answering tl_Init with 4): the
// composition root builds nothing, offers no singleton, writes no log, and
// its destruction deletes only its own members.

#include <QLocalSocket>
#include <QQmlComponent>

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

        QString source = QStringLiteral("import QtQml\nimport com.quennic.tessaro\nQtObject {\n"
                                        "    property var names: [");
        for (const QString& name : roottest::kSingletons)
            source += QStringLiteral("typeof %1, ").arg(name);
        source += QStringLiteral("]\n}\n");
        QQmlComponent component(&engine);
        component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/probe/Failed.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        const QVariantList kinds = object->property("names").toList();
        QCOMPARE(kinds.size(), roottest::kSingletons.size());
        for (const QVariant& kind : kinds)
            QCOMPARE(kind.toString(), QStringLiteral("undefined"));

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
