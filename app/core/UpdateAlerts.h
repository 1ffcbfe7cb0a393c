#pragma once
// The update server's alerts, as the alert check hands them over: its own
// reader, apart from the gateway, so that the fuzz target reads them as the
// program does (app/core/fuzz).

#include <QDateTime>
#include <QList>
#include <QString>

#include <string_view>

struct UpdateAlert {
    uint severity = 0;
    QString message;
    QDateTime date;
};

// The elements of the server's alert array that carry all three members
// with their types; anything else is no alert.
QList<UpdateAlert> UpdateAlerts(std::string_view text);
