#pragma once
// The main of a model test program that stores settings: a settings file of
// this run's own, since QSettings reads the configuration folder once per
// process, before the first store.

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace apptest {

// `locale`, when given, is the default locale for the whole run (for the
// default fiat code and the texts).
template <typename Test>
int RunWithOwnSettings(int argc, char** argv, const std::optional<QLocale>& locale = std::nullopt)
{
    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    if (locale)
        QLocale::setDefault(*locale);
    QCoreApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace apptest
