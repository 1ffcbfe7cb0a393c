// The Qt Quick Test runner of the program's QML: every tst_*.qml below this
// folder, with the program's C++ QML types registered as the program does.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "app/shell/quick/TSQuickTypes.h"

class Setup : public QObject {
  Q_OBJECT
public slots:
  void applicationAvailable() { registerQuickTypes(); }

  void qmlEngineAvailable(QQmlEngine* engine) {
    // Where picture tests keep their PNG files; empty: nowhere.
    engine->rootContext()->setContextProperty(QStringLiteral("testShotDir"), qEnvironmentVariable("TS_SHOT_DIR"));
  }
};

QUICK_TEST_MAIN_WITH_SETUP(tessaro, Setup)

#include "tst_qml.moc"
