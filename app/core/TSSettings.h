#pragma once
// The program's settings store: the user's QSettings file, addressed by
// dotted keys whose parts before the last name nested groups. Three top-level
// groups are used: "programSettings." (program options and the models' own
// data), "AppSettings." (choices of the interface) and "curDevice." (the
// current device's data). A "curDevice." key is redirected to a group named
// after a digest of the current device's identity, where the entry name and
// the value are encrypted under that identity; the identity is read from the
// device whenever the current device changes and is never stored.
//
// The stored form is read back by later runs and later versions: the group
// names, the entry encoding and the value serialisation must not change.
//
// The store lives on the interface thread but is also used from model
// workers and from the thread pool (export and import): one lock serialises
// every access to the file object, and a change is announced with
// settingChanged on the thread that wrote it, after the lock is released.
//
// A settings file that the platform's reader cannot take whole (a broken
// line, bytes that are no text, a quotation that runs on across lines and
// swallows the entries after it) is copied aside unchanged before anything
// is written, and rewritten with every entry of the store's groups that can
// still be read; a file larger than any the store writes is moved aside
// unread, and the store starts without it. That,
// with the settings that could not be read back, and a change that cannot be
// written (a file that cannot be is told from the start), are logged once a
// run and announced with storeProblem.
//
// Files: TSSettings.cpp (the store), TSSettingsDamage.cpp (a damaged file
// set aside and read back), TSSettingsCrypto.cpp (the entry
// encoding), TSSettingsTransfer.cpp (preferences export and import, and the
// start-up conversion of the earlier device-group form).

#include <QByteArray>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/core/TSInfo.h"
#include "shared/types/Enumerations.h"

class QEvent;
class TSLib;

class TSSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("TSSettings is provided by the back end")

public:
    // What went wrong with the settings file, for storeProblem.
    enum StoreProblemE {
        // The file held lines the settings format cannot read; the path is
        // where the file was copied unchanged before anything was written.
        SP_Damaged = 0,
        // A change could not be written; the path is the settings file's.
        SP_NotWritable = 1,
    };
    Q_ENUM(StoreProblemE)

    // A damaged file copied aside: where the copy is, and the settings that
    // could not be read back (as storeProblem names them).
    struct Damage {
        QString copy;
        QStringList unread;
    };

    // The largest settings file the store reads; a larger one counts as
    // damaged and is moved aside unread. What grows a real file is the
    // saved transactions, one entry of every device each: an encrypted
    // record in Base32 of one to two kilobytes (a Bitcoin send with many
    // inputs up to some fifteen), beside which the wallets' and currencies'
    // entries and the lists of hidden messages are a few hundred kilobytes
    // at most. 64 MiB holds tens of thousands of sends, more than years of
    // busy use on several devices; reading that much at every start still
    // costs only seconds.
    static constexpr qint64 kLargestFile = qint64(64) << 20;

    // Without a gateway every key is plain (the program entry's early store).
    explicit TSSettings(TSLib* lib);
    ~TSSettings() override;

    Q_INVOKABLE QVariant readSetting(const QString& key, TSInfo::SettingTypeE type);
    Q_INVOKABLE QVariant readSetting(const QString& key) { return readSetting(key, TSInfo::ST_Default); }
    Q_INVOKABLE bool writeSetting(const QString& key, const QVariant& value);
    // Removes the entry, or a group of that name with everything below it.
    Q_INVOKABLE bool removeSetting(const QString& key);
    // The names of the entries (or of the sub-groups) directly below `root`.
    Q_INVOKABLE QStringList enumerateKeys(const QString& root, bool groups);
    Q_INVOKABLE QStringList enumerateKeys(const QString& root) { return enumerateKeys(root, false); }

    // Cached program settings, kept in step with writes of their keys.
    uint confirmationsForConfirmed() const;
    int transactionsCacheSecs() const;
    int transactionsUpdateInterval() const;
    uint fiatUpdateInterval() const;
    int feeUpdateInterval() const;
    bool countHiddenWalletBalance() const;
    uint blockChainRejectedTime() const;
    bool addressDomainLookup() const;
    QString fiat() const;
    int inactivityTimeoutMinutes() const;
    uint bitcoinDisplayAddressType() const;
    // Seconds between two fetches of the node service's banners; no key
    // changes it.
    int bannerRefreshInterval() const { return 3600; }

    // Resolves the parts of a split key in place: for a "curDevice" key sets
    // `device` to the current device and names its group; false when a device
    // key has no usable device key (no device, a failed identity query, or a
    // key read from a device that is no longer the current one). The caller
    // holds the lock.
    bool fixCurDevice(uchar& device, QStringList& parts) const;
    void updateProgramSettings(const QString& key, const QVariant& value);
    // Reads the identity of `device` into the device key; false without a
    // gateway or when the device does not answer EC_NO_ERROR.
    bool updateDevPass(uchar device);

    // The encrypted blob of an entry name or value: AES-256-CBC (zero IV)
    // of [length, 32-bit little-endian][data][zeros to a 16-byte multiple],
    // then the first 4 bytes of SHA-256(SHA-256(that plaintext)).
    static std::vector<uint8_t> encrypt(const QByteArray& data, const QByteArray& key);
    // Empty for anything that is not such a blob under `key`.
    static QByteArray decrypt(const std::vector<uint8_t>& blob, const QByteArray& key);
    static QString encodeData(const QByteArray& data, const QByteArray& key);
    static QByteArray decodeString(const QString& text, const QByteArray& key);
    // HA_sha2_256 only: writes 32 bytes and answers true; anything else
    // writes nothing and answers false.
    static bool MakeHash(hashingAlgorithmE algorithm, const uint8_t* data, size_t length, uint8_t* digest);

    // Preferences of the device-data export: {"AppSettings": {...},
    // "programSettings": {...}} with the entries directly in each group.
    QJsonObject applicationData();
    // Writes such an object back, entry by entry; nothing is removed.
    void applicationDataImport(QJsonObject data);
    // Moves device groups of the earlier form (Base58 texts) to the current
    // one (Base32 texts); groups already converted are left alone.
    void convertOldSettings();
    // The Base32 form of an earlier Base58 text; empty for a text already in
    // the current form or one that is neither.
    QString oldToNewName(const QString& text) const;

signals:
    void settingChanged(QString key, QVariant value);
    // Sent from the event loop of the store's thread, so that whoever
    // connects right after construction hears what the construction met.
    // `unread` (SP_Damaged only) names the settings of the damaged file that
    // could not be read back, in the store's dotted form ("AppSettings.Theme";
    // "curDevice" for an entry of a device's group, whose names are
    // encrypted), in file order; a line that names no setting in plain
    // characters is not listed.
    void storeProblem(TSSettings::StoreProblemE kind, QString path, QStringList unread);

private:
    // The user's settings file. A sync rewrites the whole file through a
    // temporary one renamed over it, so a crash mid-write leaves the old file
    // whole; the deferred syncs that QSettings runs from the event loop take
    // the store's lock and leave the file readable by the user only.
    class PlatformStore : public QSettings {
    public:
        explicit PlatformStore(QMutex* lock);
        // Writes pending changes now; the caller holds the lock.
        void syncLocked();
        // Keeps the file (made empty when missing) readable by the user only.
        void restrictFile();
        // Called, with the lock held, after a sync that could not write.
        std::function<void()> writeFailed;
        // The opening wrote changes that an earlier store of the run left
        // for the same file, and could not.
        bool failedAtOpen() const { return failedAtOpen_; }

    protected:
        bool event(QEvent* event) override;

    private:
        void checkWritten();
        QMutex* lock_;
        bool errorsAreWrites_ = true;
        bool failedAtOpen_ = false;
    };

    struct Cache {
        uint confirmationsForConfirmed = 4;
        int transactionsCacheSecs = 3600;
        int transactionsUpdateInterval = 180;
        uint fiatUpdateInterval = 180;
        int feeUpdateInterval = 5;
        bool countHiddenWalletBalance = true;
        uint blockChainRejectedTime = 86400;
        bool addressDomainLookup = true;
        QString fiat;
        int inactivityTimeoutMinutes = 0;
        uint bitcoinDisplayAddressType = 2;
    };

    // Copies a damaged settings file aside and rewrites it with what can be
    // read of it, before the platform store first reads it. Answers the
    // copy made in this run for the file, by this store or an earlier one;
    // an empty copy when there is none. TSSettingsDamage.cpp.
    static Damage setAsideDamagedFile();
    // Sends storeProblem from the event loop, and the line of the program's
    // log when there is a gateway.
    void announceProblem(StoreProblemE kind, const QString& path, const QStringList& unread = {});
    // The first failed write of this store is announced; the first of the
    // run is also logged.
    void notWritable();

    void loadCache();
    // Takes a written value into the cache; true when settingChanged is due.
    bool updateCacheLocked(const QString& key, const QVariant& value);
    void onCurrentDeviceChanged(uchar newId);
    // Enters every part as a group; the caller leaves them with leaveGroups.
    void enterGroups(const QStringList& parts);
    void leaveGroups(const QStringList& parts);
    // Replaces the device key and what it was read from; under the lock.
    void setDeviceKey(QByteArray key, uchar device, quint64 changes);

    Cache cache_;
    // Runs before the platform store exists: it must not read a damaged
    // file first.
    Damage damage_;
    PlatformStore settings_;
    mutable QMutex lock_;
    TSLib* lib_ = nullptr;
    QByteArray devPass_;
    // The device the key was read from, and the gateway's count of device
    // changes when the read began: the key serves only while both still
    // hold, so nothing meant for a newly current device (even one that took
    // over the old one's id) reaches the old device's group before the key
    // has been read again.
    uchar devPassDevice_ = 255;
    quint64 devPassChanges_ = 0;
    std::atomic_bool notWritableAnnounced_{false};
};
