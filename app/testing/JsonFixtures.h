#pragma once
// Recorded service replies kept as JSON beside a test, and the compact text
// the local HTTPS server is scripted with.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <string>

namespace apptest {

// The object of a JSON file (relative to the test's working folder); empty
// when it cannot be read.
inline QJsonObject ReadJsonObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// An object or array as compact JSON text.
inline std::string CompactJson(const QJsonValue& value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return document.toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace apptest
