// The Qt Quick Test runner of the program's QML: every tst_*.qml below this
// folder, with the program's C++ QML types registered as the program does.

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>
#include <QtQml/qqmlextensionplugin.h>

#include "app/shell/quick/TSQuickTypes.h"

Q_IMPORT_QML_PLUGIN(com_quennic_tessaroPlugin)

class Setup : public QObject {
  Q_OBJECT
public slots:
  void applicationAvailable() { registerQuickTypes(); }

  void qmlEngineAvailable(QQmlEngine* engine) {
    // The module's qmldir sits below ":/", as in the program.
    engine->addImportPath(QStringLiteral(":/"));
    // Where picture tests keep their PNG files; empty: nowhere.
    // The pictures go to a folder made for them when one is asked for.
    const QString shotDir = qEnvironmentVariable("TS_SHOT_DIR");
    if (!shotDir.isEmpty())
      QDir().mkpath(shotDir);
    engine->rootContext()->setContextProperty(QStringLiteral("testShotDir"), shotDir);
  }
};

QUICK_TEST_MAIN_WITH_SETUP(tessaro, Setup)

#include "tst_qml.moc"
