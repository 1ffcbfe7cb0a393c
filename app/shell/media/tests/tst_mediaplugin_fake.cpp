// The media module as the program loads it: the plugin found through its
// qmldir by a QML import, opened with every symbol resolved, into a program
// that exports of its own code only what host-exports.list names (as
// tessaro does). A name missing from the list fails here, not at a user's
// first QR scan.

#include <QtTest>

#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>

class TestMediaPlugin : public QObject {
  Q_OBJECT

private slots:
  void opensWithEverySymbolResolved() {
    QPluginLoader loader(QStringLiteral(TS_MEDIA_PLUGIN));
    loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    QVERIFY(qobject_cast<QQmlExtensionPlugin*>(loader.instance()) != nullptr);
  }

  // An import brings the module's names; the program's module alone does
  // not (the lock screen imports only that one).
  void importBringsTheNames() {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TS_MEDIA_IMPORT_DIR));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "import com.quennic.tessaro.media\n"
                      "Item {\n"
                      "  property var filter: TSQRCodeFilter {}\n"
                      "  property var folders: TSQuickFolderDialog {}\n"
                      "  property var devices: TSQuickMediaDevices {}\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/media-import.qml")));
    std::unique_ptr<QObject> made(component.create());
    QVERIFY2(made, qPrintable(component.errorString()));
    QCOMPARE(QByteArray(made->property("filter").value<QObject*>()->metaObject()->className()),
             QByteArray("TSQRCodeFilter"));
    QCOMPARE(QByteArray(made->property("folders").value<QObject*>()->metaObject()->className()),
             QByteArray("TSQuickFolderDialog"));

    QQmlComponent without(&engine);
    without.setData("import QtQuick\nItem { property var filter: TSQRCodeFilter {} }\n",
                    QUrl(QStringLiteral("qrc:/no-import.qml")));
    QVERIFY(without.isError());
  }
};

QTEST_MAIN(TestMediaPlugin)
#include "tst_mediaplugin_fake.moc"
