// Device-data export and import: a device's public wallet data and the
// program's own settings carried to another installation or to the mobile
// application, as QR pages or as a ".tsrSettings" file (the same compact JSON
// text, type 2 of the QR part format; the file is its one-part form).
//
// The jobs run on the global thread pool. The device part of an import runs
// there too (it waits for the view-only creation job). The currency model,
// the custom-network model and the settings store belong to the interface
// thread, so the job hands every call into them to that thread and waits for
// it, one kind after the other; the currency model is read there on export
// too, since it has no lock of its own.
//
// Waiting for the interface thread is a posted call and a wait on a
// condition, not a blocking queued connection: the destructor, which runs on
// that thread and waits for the jobs, first cancels every call still waiting,
// and a job whose call is cancelled ends without a signal. The interface
// thread must not otherwise block on these jobs; it never does.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSCustomNetworks.h"
#include "app/models/TSDevices.h"
#include "app/shell/TSApplication.h"
#include "app/shell/TSQRProcessors.h"

namespace {

// The part type of device data in QR pages and settings files.
constexpr unsigned int kDeviceDataPartType = 2;

const QString kWalletData = QStringLiteral("walletData");
const QString kCustomNetworks = QStringLiteral("customNetworks");
const QString kCustomTokens = QStringLiteral("customTokens");
const QString kEnabledCurrencies = QStringLiteral("enabledCurrencies");
const QString kPreferences = QStringLiteral("preferences");

bool HasNonEmptyObject(const QJsonObject& root, const QString& key)
{
    const QJsonValue value = root.value(key);
    return value.isObject() && !value.toObject().isEmpty();
}

}  // namespace

struct TSApplication::OwnThreadCall {
    enum State { Waiting, Done, Cancelled };
    State state = Waiting;
};

void TSApplication::startDataJob(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(dataJobsLock_);
        if (dataJobsEnding_)
            return;
        ++dataJobs_;
    }
    // The count, not the future, tells the destructor when the job is over.
    (void)QtConcurrent::run(QThreadPool::globalInstance(), [this, job = std::move(job)] {
        // A job that starts only once the object is going does nothing.
        if (!dataJobsEnding())
            job();
        // The last touch of this object: the destructor may go on once the
        // count is 0.
        std::lock_guard<std::mutex> lock(dataJobsLock_);
        --dataJobs_;
        dataJobsChanged_.notify_all();
    });
}

bool TSApplication::onOwnThread(const std::function<void()>& work)
{
    // Posting to the thread that would then wait for it could never end.
    if (QThread::currentThread() == thread()) {
        work();
        return true;
    }
    auto call = std::make_shared<OwnThreadCall>();
    {
        std::lock_guard<std::mutex> lock(dataJobsLock_);
        if (dataJobsEnding_)
            return false;
        ownThreadCalls_.append(call);
    }
    // Queued to this object: the call is dropped with the object if it never
    // ran, and a cancelled one does nothing when it runs.
    QMetaObject::invokeMethod(
        this,
        [this, call, work] {
            {
                std::lock_guard<std::mutex> lock(dataJobsLock_);
                if (call->state != OwnThreadCall::Waiting)
                    return;
            }
            work();
            std::lock_guard<std::mutex> lock(dataJobsLock_);
            call->state = OwnThreadCall::Done;
            dataJobsChanged_.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(dataJobsLock_);
    dataJobsChanged_.wait(lock, [&] { return call->state != OwnThreadCall::Waiting; });
    ownThreadCalls_.removeOne(call);
    return call->state == OwnThreadCall::Done;
}

void TSApplication::endDataJobs()
{
    std::unique_lock<std::mutex> lock(dataJobsLock_);
    dataJobsEnding_ = true;
    // This thread is the one they wait for, and it is busy here for good.
    for (const std::shared_ptr<OwnThreadCall>& call : std::as_const(ownThreadCalls_)) {
        if (call->state == OwnThreadCall::Waiting)
            call->state = OwnThreadCall::Cancelled;
    }
    dataJobsChanged_.notify_all();
    dataJobsChanged_.wait(lock, [this] { return dataJobs_ == 0; });
}

bool TSApplication::dataJobsEnding()
{
    std::lock_guard<std::mutex> lock(dataJobsLock_);
    return dataJobsEnding_;
}

QJsonObject TSApplication::deviceDataObject(int dataType)
{
    QJsonObject root;
    if (dataType & TSInfo::MDDT_WalletData) {
        if (devices_)
            root = devices_->deviceData();
        // Other kinds without the device they were asked with would pass for
        // a complete export.
        if (!root.contains(QStringLiteral("id")))
            return {};
    }
    if ((dataType & TSInfo::MDDT_CustomNetworksData) && customNetworks_)
        root.insert(kCustomNetworks, customNetworks_->customNetworksData());
    if ((dataType & (TSInfo::MDDT_CustomTokensData | TSInfo::MDDT_EnabledCurrenciesData)) && currencies_) {
        QJsonObject tokens;
        QJsonObject enabled;
        const bool read = onOwnThread([&] {
            if (dataType & TSInfo::MDDT_CustomTokensData)
                tokens = currencies_->customCurrencyData();
            if (dataType & TSInfo::MDDT_EnabledCurrenciesData)
                enabled = currencies_->enabledCurrenciesData(false);
        });
        if (!read)
            return {};
        if (dataType & TSInfo::MDDT_CustomTokensData)
            root.insert(kCustomTokens, tokens);
        if (dataType & TSInfo::MDDT_EnabledCurrenciesData)
            root.insert(kEnabledCurrencies, enabled);
    }
    if ((dataType & TSInfo::MDDT_PreferencesData) && settings_)
        root.insert(kPreferences, settings_->applicationData());
    return root;
}

QByteArray TSApplication::deviceDataText(int dataType)
{
    const QJsonObject root = deviceDataObject(dataType);
    if (root.isEmpty())
        return {};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QJsonObject TSApplication::deviceDataFromBytes(const QByteArray& data)
{
    const QJsonDocument plain = QJsonDocument::fromJson(data);
    if (plain.isObject())
        return plain.object();
    // A settings file: its single part completes the series at once. A part
    // that claims others is a page, not a file.
    TSMobileQRProcessor reader;
    reader.onCodeDetected(data);
    const QByteArray joined = reader.backupData();
    if (!reader.complete() || joined.isEmpty())
        return {};
    const QJsonDocument packed = QJsonDocument::fromJson(joined);
    return packed.isObject() ? packed.object() : QJsonObject();
}

void TSApplication::generateMobileQR(TSInfo::MobileDeviceDataTypeE dataType)
{
    const int kinds = dataType;
    startDataJob([this, kinds] {
        // The text is made before the store's lock is taken: making it waits
        // for the interface thread, which may itself be waiting for the lock
        // to draw a page.
        const QByteArray text = deviceDataText(kinds);
        if (dataJobsEnding())
            return;
        if (text.isEmpty()) {
            {
                QMutexLocker lock(&mobileQrImagesLock_);
                mobileQrImages_.clear();
            }
            emit mobileQrFinished(TSInfo::EC_WRONG_DATA, 0);
            return;
        }
        TSInfo::ErrorCodeE status = TSInfo::EC_NO_ERROR;
        int parts = 0;
        {
            // Held from emptying to the last part: the pages shown are never
            // a mixture of two exports.
            QMutexLocker lock(&mobileQrImagesLock_);
            mobileQrImages_.clear();
            parts = generateBackupParts(text, mobileQrImages_, kDeviceDataPartType);
            if (parts == 0) {
                mobileQrImages_.clear();
                status = TSInfo::EC_WRONG_DATA;
            }
        }
        emit mobileQrFinished(status, parts);
    });
}

void TSApplication::generateDeviceData(TSInfo::MobileDeviceDataTypeE dataType)
{
    const int kinds = dataType;
    startDataJob([this, kinds] {
        const QByteArray text = deviceDataText(kinds);
        if (dataJobsEnding())
            return;
        if (text.isEmpty()) {
            emit deviceDataFinished(TSInfo::EC_WRONG_DATA, QByteArray());
            return;
        }
        QByteArray file;
        {
            QMutexLocker lock(&mobileQrImagesLock_);
            generateBackupParts(text, mobileQrImages_, kDeviceDataPartType, &file);
        }
        emit deviceDataFinished(file.isEmpty() ? TSInfo::EC_WRONG_DATA : TSInfo::EC_NO_ERROR, file);
    });
}

TSInfo::MobileDeviceDataTypeE TSApplication::deviceDataType(QByteArray data) const
{
    const QJsonObject root = deviceDataFromBytes(data);
    if (root.isEmpty())
        return TSInfo::MDDT_error;
    int kinds = 0;
    const QJsonValue wallets = root.value(kWalletData);
    if (wallets.isArray() && !wallets.toArray().isEmpty())
        kinds |= TSInfo::MDDT_WalletData;
    if (HasNonEmptyObject(root, kCustomNetworks))
        kinds |= TSInfo::MDDT_CustomNetworksData;
    if (HasNonEmptyObject(root, kCustomTokens))
        kinds |= TSInfo::MDDT_CustomTokensData;
    if (HasNonEmptyObject(root, kEnabledCurrencies))
        kinds |= TSInfo::MDDT_EnabledCurrenciesData;
    if (HasNonEmptyObject(root, kPreferences))
        kinds |= TSInfo::MDDT_PreferencesData;
    return static_cast<TSInfo::MobileDeviceDataTypeE>(kinds);
}

void TSApplication::importDeviceData(QByteArray data, TSInfo::MobileDeviceDataTypeE dataType, QString fileName,
                                     QString newPassword)
{
    const int kinds = dataType;
    startDataJob([this, data, kinds, fileName, newPassword] {
        const QJsonObject root = deviceDataFromBytes(data);
        if (root.isEmpty()) {
            emit deviceDataImported(TSInfo::EC_WRONG_DATA);
            return;
        }
        if (kinds & TSInfo::MDDT_WalletData) {
            // The device comes first: without it nothing else is taken.
            const TSInfo::ErrorCodeE status =
                devices_ ? devices_->deviceImport(root, fileName, newPassword) : TSInfo::EC_WRONG_DATA;
            if (status != TSInfo::EC_NO_ERROR) {
                emit deviceDataImported(status);
                return;
            }
        }
        // In this order, each on the interface thread and finished before
        // the next.
        const struct {
            TSInfo::MobileDeviceDataTypeE kind;
            const QString& key;
            std::function<void(const QJsonObject&)> import;
        } steps[] = {
            {TSInfo::MDDT_CustomNetworksData, kCustomNetworks,
             [this](const QJsonObject& o) {
                 if (customNetworks_)
                     customNetworks_->customNetworksImport(o, true);
             }},
            {TSInfo::MDDT_CustomTokensData, kCustomTokens,
             [this](const QJsonObject& o) {
                 if (currencies_)
                     currencies_->customCurrencyImport(o, true);
             }},
            {TSInfo::MDDT_EnabledCurrenciesData, kEnabledCurrencies,
             [this](const QJsonObject& o) {
                 if (currencies_)
                     currencies_->enabledCurrenciesImport(o, true);
             }},
            {TSInfo::MDDT_PreferencesData, kPreferences,
             [this](const QJsonObject& o) {
                 if (settings_)
                     settings_->applicationDataImport(o);
             }},
        };
        for (const auto& step : steps) {
            const QJsonValue member = root.value(step.key);
            if (!(kinds & step.kind) || !member.isObject())
                continue;
            const QJsonObject object = member.toObject();
            // The object is going: it reports nothing more.
            if (!onOwnThread([&] { step.import(object); }))
                return;
        }
        emit deviceDataImported(TSInfo::EC_NO_ERROR);
    });
}
