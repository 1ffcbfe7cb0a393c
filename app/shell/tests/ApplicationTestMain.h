#pragma once
// The main of an application-services test program: a GUI application (the
// clipboard, windows and key events need one; tests run offscreen) with a
// settings folder, a cache folder and a temporary folder of this run's own,
// so that another run on the machine is never read as this one's. The cache
// folder is not made: the code under test makes it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace apptest {

// The cache folder this run's program is given, not yet existing.
inline QString RunCacheHome()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME"));
}

template <typename Test>
int RunApplicationTest(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    if (!QDir().mkpath(home.filePath(QStringLiteral("tmp"))))
        return 1;
    qputenv("TMPDIR", QFile::encodeName(home.filePath(QStringLiteral("tmp"))));
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tessaro-test"));
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace apptest
