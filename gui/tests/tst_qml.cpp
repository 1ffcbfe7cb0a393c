// The Qt Quick Test runner of the program's QML: every tst_*.qml below this
// folder, with the program's C++ QML types registered as the program does
// and the back end's singletons of harness/Harness.h, on a settings store
// and theme folder of this run's own; scenes (tst_*_real.qml) on the real
// back end, each in a process of its own (harness/RealBackEnd.h).

#include <QDir>
#include <QTemporaryDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "app/shell/quick/TSQuickTypes.h"
#include "gui/tests/harness/Harness.h"
#include "gui/tests/harness/RealBackEnd.h"


class Setup : public QObject {
  Q_OBJECT
public:
  Setup() { harness::UseHome(home_.path()); }

public slots:
  void applicationAvailable() {
    registerQuickTypes();
    harness::RegisterTypes();
  }

  void qmlEngineAvailable(QQmlEngine* engine) {
    // The module's qmldir sits below ":/", as in the program.
    engine->addImportPath(QStringLiteral(":/"));
    // The harness's QML parts (import harness) sit beside the tests.
    engine->addImportPath(QStringLiteral(QUICK_TEST_SOURCE_DIR));
    harness::Install(engine);
    // tst_*_real.qml: the composition root's back end (harness/RealBackEnd.h).
    realscene::Install(engine);
    // Where picture tests keep their PNG files; empty: nowhere.
    // The pictures go to a folder made for them when one is asked for.
    const QString shotDir = qEnvironmentVariable("TS_SHOT_DIR");
    if (!shotDir.isEmpty())
      QDir().mkpath(shotDir);
    engine->rootContext()->setContextProperty(QStringLiteral("testShotDir"), shotDir);
  }

private:
  QTemporaryDir home_;
};

QUICK_TEST_MAIN_WITH_SETUP(tessaro, Setup)

#include "tst_qml.moc"
