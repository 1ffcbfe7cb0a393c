#pragma once
// Qt's widget file dialog keeps the folders the user went to (its history
// and the last folder) in the settings of no application, which every Qt
// program of the user shares, ~/.config/QtProject.conf, readable by every
// account: the export folder among them. It reads them as it is made and
// writes them as it goes, and has no option to do neither. While one of the
// program's is made or goes, those settings are the program's own, in its
// settings folder (made 0700 at the start). Only the interface thread makes
// settings objects once the program runs; the program's own settings file
// is opened at the start.

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

class TSOwnDialogHistory {
public:
    TSOwnDialogHistory()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           shared() + QLatin1Char('/') + QCoreApplication::organizationName());
    }
    ~TSOwnDialogHistory() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, shared()); }
    TSOwnDialogHistory(const TSOwnDialogHistory&) = delete;
    TSOwnDialogHistory& operator=(const TSOwnDialogHistory&) = delete;

private:
    static QString shared() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }
};
