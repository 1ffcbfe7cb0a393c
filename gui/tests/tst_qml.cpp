// The Qt Quick Test runner of the program's QML: every tst_*.qml below this
// folder, with the program's C++ QML types registered as the program does
// and the back end's singletons of harness/Harness.h, on a settings store
// and theme folder of this run's own; scenes (tst_*_real.qml) on the real
// back end, each in a process of its own (harness/RealBackEnd.h). Any
// warning fails the run (below).

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>
#include <QRecursiveMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtQuickTest>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <memory>
#include <unistd.h>

#include "app/main/StartupHelpers.h"
#include "app/shell/media/TSMediaTypes.h"
#include "app/shell/quick/TSQuickTypes.h"
#include "gui/tests/harness/Harness.h"
#include "gui/tests/harness/RealBackEnd.h"


// Every warning or critical message fails the test function it is raised in,
// unless the test named it first (ignoreWarning); one raised outside the test
// functions (while a file's component is created or torn down) fails the run,
// naming the file. Qt's fail-on-warning list is emptied after each test
// function and data row, and Qt's message handler only comes in when the
// first test case starts; so Qt's logging is started before the first file
// loads, and a handler in front of Qt's fills the list again before handing
// each warning on. Qt's list leaves critical messages alone: this handler
// fails the test on those itself.
namespace warnings {

QtMessageHandler qtHandler = nullptr;
// Warnings come from any thread; Qt's lists are not guarded.
QRecursiveMutex lock;
QPointer<QQmlEngine> fileEngine;
// The test file of fileEngine, kept once its tests have run: the file's view
// is being destroyed by the time the teardown warns.
QString finishedFile;

QString TestFileOf(const QQmlEngine* engine)
{
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    const auto* view = qobject_cast<QQuickView*>(window);
    if (view && view->engine() == engine)
      return view->source().fileName();
  }
  return {};
}

// Qt's unified animation timer prints this when a stop it queued finds the
// animation driver stopped already: its handling of pause animations stops
// the driver directly, and a stop queued before that runs after it, the
// more often on a loaded machine. The queued stop then only skips stopping
// the driver twice; no animation is lost or left running, and nothing in
// QML brings it about or prevents it. It is printed, and fails nothing.
bool IsQtTimerBookkeeping(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
  return type == QtWarningMsg && qstrcmp(context.category, "default") == 0
         && message == QLatin1String("QUnifiedTimer::stopAnimationDriver: driver is not running");
}

// Qt's text shaping says so once a process when a font of the machine has
// no shaping tables for a script it is asked to draw (Devanagari digits
// typed into a field, say); which fonts a machine has decides whether it
// comes, and the text is drawn through a fallback either way: it is
// printed as a note.
bool IsFontShapingNote(QtMsgType type, const QString& message)
{
  return type == QtWarningMsg && message.trimmed().startsWith(QLatin1String("OpenType support missing for "));
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
  if (type == QtDebugMsg)
    harness::NoteLogLine(message);
  if (IsFontShapingNote(type, message)) {
    QMutexLocker locked(&lock);
    qtHandler(QtInfoMsg, context, message);
    return;
  }
  if (IsQtTimerBookkeeping(type, context, message)) {
    QMutexLocker locked(&lock);
    qtHandler(type, context, message);
    return;
  }
  if (type != QtWarningMsg && type != QtCriticalMsg) {
    qtHandler(type, context, message);
    return;
  }
  harness::NoteWarning(message);
  QMutexLocker locked(&lock);
  if (QTest::currentTestFunction()) {
    if (type == QtWarningMsg) {
      // Qt's handler looks the message up among the test's ignored ones
      // before the fail-on-warning list.
      QTest::failOnWarning(QRegularExpression());
      qtHandler(type, context, message);
    } else {
      qtHandler(type, context, message);
      QTest::qFail(qPrintable(QStringLiteral("Received a critical message that resulted in a failure:\n") + message),
                   context.file, context.line);
    }
    return;
  }
  qtHandler(type, context, message);
  QString file = finishedFile;
  if (file.isEmpty() && fileEngine && QThread::currentThread() == QCoreApplication::instance()->thread())
    file = TestFileOf(fileEngine);
  QTest::qFail(qPrintable(QStringLiteral("Received a message outside the test functions of %1 "
                                         "that resulted in a failure:\n%2")
                              .arg(file.isEmpty() ? QStringLiteral("a test file") : file, message)),
               context.file, context.line);
}

// Called with each test file's engine before the file loads.
void FailOnEveryWarning(QQmlEngine* engine)
{
  // A listing of the test functions runs none and stays a bare list.
  if (QCoreApplication::arguments().contains(QStringLiteral("-functions")))
    return;
  if (!qtHandler) {
    QQmlComponent component(engine);
    component.setData("import QtTest\nTestResult {}", QUrl());
    std::unique_ptr<QObject> result(component.create());
    if (!result)
      qFatal("No TestResult to start the test log with: %s", qPrintable(component.errorString()));
    QMetaObject::invokeMethod(result.get(), "startLogging");
    qtHandler = qInstallMessageHandler(Handle);
  }
  fileEngine = engine;
  finishedFile.clear();
  QObject::connect(engine, &QQmlEngine::quit, engine, [engine] { finishedFile = TestFileOf(engine); });
}

}  // namespace warnings

// A run that crashes says where: Qt Quick Test installs no handler of its
// own, so a crash that came once in many runs left ctest's "SegFault" and
// nothing else to look at. The stack goes to the log with the test function
// and row that were running, and the signal then ends the run as it would
// have (ctest still sees the signal, a core is still written). The
// sanitizers print their own reports, and keep their handlers.
namespace crashes {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TS_QML_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TS_QML_SANITIZED 1
#endif

void Say(const char* text)
{
  if (text)
    (void)!write(STDERR_FILENO, text, strlen(text));
}

void Report(int number)
{
  Say("\ntst_qml: ");
  Say(strsignal(number));
  Say(" in ");
  Say(QTest::currentTestFunction() ? QTest::currentTestFunction() : "no test function");
  if (QTest::currentDataTag()) {
    Say("(");
    Say(QTest::currentDataTag());
    Say(")");
  }
  Say(", the stack:\n");
  void* frames[64];
  backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
  signal(number, SIG_DFL);
  raise(number);
}

void Install()
{
#ifndef TS_QML_SANITIZED
  // The unwinder loads on its first use, which a signal handler must not
  // wait for.
  void* frame[1];
  backtrace(frame, 1);
  for (const int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    struct sigaction action {};
    action.sa_handler = Report;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigaction(number, &action, nullptr);
  }
#endif
}

}  // namespace crashes

class Setup : public QObject {
  Q_OBJECT
public:
  Setup() {
    harness::UseHome(home_.path());
    // The sound client never reaches a sound server of the machine, so the
    // multimedia types warn alike on every machine (tst_quickmultimedia.qml).
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    // The outside readers the tests start (tesseract, ImageMagick's convert,
    // zbarimg) run OpenMP threads, one per core each, which spin waiting for
    // one another: with several test programs at once on a loaded machine a
    // single tesseract read took 35 s instead of a fifth of one, beyond the
    // harness's 30 s wait. One thread each reads as fast.
    qputenv("OMP_THREAD_LIMIT", "1");
  }

public slots:
  void applicationAvailable() {
    registerQuickTypes();
    // The media module, which the program loads as a plugin, linked here.
    registerMediaTypes();
    harness::RegisterTypes();
    // The program's controls style, so that Qt's controls load here as they
    // do in the program (app/main/main.cpp).
    QQuickStyle::setStyle(QStringLiteral("TSStyle"));
  }

  void qmlEngineAvailable(QQmlEngine* engine) {
    warnings::FailOnEveryWarning(engine);
    // The module's qmldir sits below ":/", as in the program.
    engine->addImportPath(QStringLiteral(":/"));
    // Where the program finds its controls style.
    engine->addImportPath(QStringLiteral("qrc:/com/quennic/tessaro/gui/Common/Styles"));
    engine->addImportPath(QStringLiteral("qrc:/com/quennic/tessaro/gui/Desktop/Styles"));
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

// The program's chart module draws through a graphics scene, a Widgets
// class, so the runner starts a QApplication, as the program does;
// quick_test_main takes the application it finds. Setup comes first, as in
// QUICK_TEST_MAIN_WITH_SETUP: it points the run's folders at its own home
// before anything reads them.
int main(int argc, char** argv)
{
  QTEST_SET_MAIN_SOURCE_PATH
  crashes::Install();
  Setup setup;
  QApplication app(argc, argv);
  // The pool as the program sizes it: the camera's code reader holds one of
  // its threads for as long as it lives, and the software renderer's fills
  // wait for the pool's threads, so a pool of one thread (one core) would
  // never draw again.
  startup::raiseThreadPool(*QThreadPool::globalInstance());
  return quick_test_main_with_setup(argc, argv, "tessaro", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_qml.moc"
