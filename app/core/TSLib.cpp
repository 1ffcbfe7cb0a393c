/*
 * Runs library calls on worker threads and brings their results back as signals, while letting the
 * gateway be destroyed with workers still running. Workers hold a shared `Life` record that
 * outlives the gateway, and they take an `Access` on it before they emit. The destructor raises
 * the stop flag, closes the library, empties three request queues, waits a limited time for
 * workers, then marks the gateway dead and waits for the last `Access` to end.
 */
#include "app/core/TSLib.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <chrono>

#include "app/core/LibraryBuffers.h"
#include "devicelib/api/tarvolib.h"

namespace {

Q_LOGGING_CATEGORY(lcGateway, "tessaro.gateway")

// How long the destructor waits for running workers before it lets them go.
constexpr int kShutdownWaitMs = 4999;

TSInfo::ErrorCodeE Status(uint16_t word) { return static_cast<TSInfo::ErrorCodeE>(word); }

}  // namespace

bool TSLib::exchangeFailed(uint16_t status)
{
    return status == EC_SECURED_TRANSMISSION_NOT_SUPPORTED || status == EC_SECURITY_CONDITION_NOT_SATISFIED
           || status == EC_WRONG_CHECKSUM
           || status == EC_SERVICE_NOT_AVAILABLE || status == EC_PREVIOUS_COMMAND_NOT_COMPLETED;
}

TSLib::Access::Access(const std::shared_ptr<Life>& life) : life_(life)
{
    std::lock_guard<std::mutex> lock(life_->mutex);
    // The test and the count share one lock, so the destructor cannot clear `alive` and see zero
    // users between them.
    if (life_->alive) {
        ++life_->users;
        granted_ = true;
    }
}

TSLib::Access::~Access()
{
    // A refused Access was never counted; subtracting it would push `users` below the zero that
    // the destructor waits for.
    if (!granted_)
        return;
    std::lock_guard<std::mutex> lock(life_->mutex);
    --life_->users;
    life_->changed.notify_all();
}

TSLib::TSLib(QObject* parent) : QObject(parent)
{
    libThread_ = new QThread();
    libThread_->setObjectName(QStringLiteral("TSLib"));
    // Qt moves only an object without a parent. Queued calls then run on this thread, while direct
    // calls stay on the caller's.
    moveToThread(libThread_);
    libThread_->start(QThread::InheritPriority);
}

TSLib::~TSLib()
{
    // Set before the library closes, so that a drainer whose export returns because of it does not
    // take another request.
    life_->stopFlag = 1;
    // Every device closes: exports blocked on one return.
    tl_Finish();
    // Requests still waiting are dropped; a worker ends with the one it holds.
    {
        std::lock_guard<std::mutex> lock(historyQueue->mutex);
        historyQueue->pending.clear();
    }
    {
        std::lock_guard<std::mutex> lock(detailsQueue->mutex);
        detailsQueue->pending.clear();
    }
    // Fiat-value requests still waiting are dropped with the gateway.
    {
        std::lock_guard<std::mutex> lock(fiatValueQueue->mutex);
        fiatValueQueue->pending.clear();
    }

    QElapsedTimer timer;
    timer.start();
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(life_->mutex);
            if (life_->running == 0 || timer.elapsed() > kShutdownWaitMs)
                break;
            // The wait gives up the mutex, which ending workers need, and lasts at most 10 ms so
            // that events keep being handled.
            life_->changed.wait_for(lock, std::chrono::milliseconds(10));
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    libThread_->quit();
    libThread_->wait();
    delete libThread_;
    libThread_ = nullptr;

    // Threads cannot be ended from outside safely: a worker still blocked in
    // the library keeps its thread and, when it returns, finds the gateway
    // gone and drops its result.
    std::unique_lock<std::mutex> lock(life_->mutex);
    life_->alive = false;
    // With `alive` false no new Access is granted, so `users` can only fall. This wait has no time
    // limit.
    life_->changed.wait(lock, [this] { return life_->users == 0; });
    for (ObjThread* thread : life_->threads)
        qCWarning(lcGateway) << "worker" << thread->objectName() << "still in the library at shut-down";
}

QThread* TSLib::workerOwner()
{
    QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr ? application->thread() : nullptr;
}

int TSLib::runningWorkerCount() const
{
    std::lock_guard<std::mutex> lock(life_->mutex);
    return life_->running;
}

quint64 TSLib::currentDeviceChanges() const
{
    return currentDeviceChanges_.load();
}

void TSLib::setCurrentDevice(uchar deviceId)
{
    // The swap is atomic: going from 255 to 3 counts one change, and a second call with 3 gets 3
    // back and stops here.
    if (currentDevice_.exchange(deviceId) == deviceId)
        return;
    ++currentDeviceChanges_;
    launch(QStringLiteral("setCurrentDevice"), [this, life = life_](uchar id, ObjThread*) {
        if (Access access{life})
            emit currentDeviceChanged(id);
    }, deviceId);
}

void TSLib::TerminateCurrentAction(uchar device)
{
    tl_TerminateCurrentAction(device);
}

void TSLib::WalletTypes(uchar device)
{
    launch(QStringLiteral("WalletTypes"), [this, life = life_](uchar id, ObjThread*) {
        std::vector<uint32_t> types;
        // No Access is held during the export, because a blocked call would then hold up the
        // destructor's final wait.
        const uint16_t status = callWithBufferRetry(types, uint16_t{2048}, [id](uint32_t* data, uint16_t* count) {
            return tl_WalletTypes(id, data, count);
        });
        QList<TSInfo::WalletTypeE> list;
        if (status == EC_NO_ERROR) {
            list.reserve(static_cast<qsizetype>(types.size()));
            for (uint32_t type : types)
                list.append(static_cast<TSInfo::WalletTypeE>(type));
        }
        if (Access access{life})
            emit walletTypesFilled(Status(status), id, list);
    }, device);
}
