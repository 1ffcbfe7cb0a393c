// Preferences in the device-data export and import, and the start-up move of
// device groups from the earlier stored form (Base58 texts) to the current
// one (Base32 texts of the same encrypted blobs).

#include "app/core/TSSettings.h"

#include <QJsonValue>
#include <QMutexLocker>
#include <QSettings>

#include <string>
#include <vector>

#include "shared/tools/TSTools.h"

namespace {

const QString kDeviceGroupPrefix = QStringLiteral("device_");

// The Base32 text of a Base58 text's bytes; empty when it is not Base58 or
// holds no bytes.
QString Base32FromBase58(const QString& text)
{
    std::vector<uint8_t> bytes;
    if (!TSTools::DecodeBase58(text.toStdString(), &bytes, B58_bitcoin) || bytes.empty())
        return {};
    return QString::fromLatin1(TSTools::Base32Encode(bytes));
}

// An imported name must stay one entry of its group: a "." would reach into
// sub-groups or other top-level groups through the dotted key, and "/" and
// "\" are group separators of the settings file itself.
bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('.')) && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\'));
}

QJsonObject GroupEntries(TSSettings& store, const QString& group)
{
    QJsonObject entries;
    for (const QString& name : store.enumerateKeys(group))
        entries.insert(name, store.readSetting(group + QLatin1Char('.') + name).toJsonValue());
    return entries;
}

void ImportGroup(TSSettings& store, const QJsonObject& data, const QString& group, const QStringList& kept)
{
    const QJsonValue member = data.value(group);
    if (!member.isObject())
        return;
    const QJsonObject entries = member.toObject();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const QString name = it.key();
        if (!IsPlainName(name) || kept.contains(name, Qt::CaseInsensitive))
            continue;
        store.writeSetting(group + QLatin1Char('.') + name, it.value().toVariant());
    }
}

}  // namespace

QJsonObject TSSettings::applicationData()
{
    QJsonObject data;
    data.insert(QStringLiteral("AppSettings"), GroupEntries(*this, QStringLiteral("AppSettings")));
    data.insert(QStringLiteral("programSettings"), GroupEntries(*this, QStringLiteral("programSettings")));
    return data;
}

void TSSettings::applicationDataImport(QJsonObject data)
{
    ImportGroup(*this, data, QStringLiteral("AppSettings"), {});
    // Where this installation keeps its data, and how much it logs, belong
    // to this machine: a preferences file from elsewhere never sets them.
    ImportGroup(*this, data, QStringLiteral("programSettings"),
                {QStringLiteral("writableLocation"), QStringLiteral("debugLevel")});
}

QString TSSettings::oldToNewName(const QString& text) const
{
    if (!TSTools::Base32Decode(text.toUtf8().toStdString()).empty())
        return {};
    return Base32FromBase58(text);
}

void TSSettings::convertOldSettings()
{
    QMutexLocker locker(&lock_);
    QSettings view(QSettings::UserScope);
    const QStringList groups = view.childGroups();
    for (const QString& group : groups) {
        if (!group.startsWith(kDeviceGroupPrefix, Qt::CaseSensitive))
            continue;
        const QString rest = oldToNewName(group.mid(kDeviceGroupPrefix.size()));
        if (rest.isEmpty())
            continue;
        const QString newGroup = kDeviceGroupPrefix + rest;
        view.beginGroup(group);
        const QStringList paths = view.allKeys();
        for (const QString& path : paths) {
            QStringList parts = path.split(QLatin1Char('/'));
            const QString name = Base32FromBase58(parts.last());
            const QString value = Base32FromBase58(view.value(path).toString());
            // An entry that is not of the earlier form cannot be read under
            // either form: it is not carried over.
            if (name.isEmpty() || value.isEmpty())
                continue;
            parts.last() = name;
            settings_.setValue(newGroup + QLatin1Char('/') + parts.join(QLatin1Char('/')), value);
        }
        view.endGroup();
        settings_.beginGroup(group);
        settings_.remove(QString());
        settings_.endGroup();
    }
}
