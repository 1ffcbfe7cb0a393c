#include "app/testing/PlantedRace.h"

#include <QObject>
#include <QTest>

#include <atomic>
#include <thread>

namespace apptest {

namespace {

// A model as the program's models are: its slot runs on the interface thread
// when a worker's queued signal arrives.
class RacedModel : public QObject {
    Q_OBJECT

public:
    int balance = 0;  // written by the worker, read by the slot, no lock
    // Relaxed, so that ThreadSanitizer sees no ordering in them.
    std::atomic<int> read{-1};
    std::atomic<bool> written{false};

signals:
    void balanceChanged();

public slots:
    void onBalanceChanged() { read.store(balance, std::memory_order_relaxed); }
};

}  // namespace

bool PlantedRaceAsked()
{
    return qEnvironmentVariableIsSet("TS_PLANTED_RACE");
}

bool RunPlantedRace()
{
    RacedModel model;
    // Queued: emitted on the worker, received on this thread.
    QObject::connect(&model, &RacedModel::balanceChanged, &model, &RacedModel::onBalanceChanged);
    std::atomic<bool> givenUp{false};
    std::thread worker([&model, &givenUp] {
        model.balance = 1;
        emit model.balanceChanged();
        // Written again after the slot has read it, with nothing between the
        // two that the sanitizer takes for an ordering (the waits are
        // relaxed): the write is reported however late the slot comes, and
        // nothing this thread does on its way out (Qt's cleanup of the thread
        // wakes the interface thread's event loop) can order them first.
        while (model.read.load(std::memory_order_relaxed) < 0 && !givenUp.load(std::memory_order_relaxed))
            std::this_thread::yield();
        model.balance = 2;
        model.written.store(true, std::memory_order_relaxed);
    });
    const bool done = QTest::qWaitFor(
        [&] { return model.read.load(std::memory_order_relaxed) >= 0 && model.written.load(std::memory_order_relaxed); },
        20000);
    givenUp.store(true, std::memory_order_relaxed);
    worker.join();
    return done;
}

}  // namespace apptest

#include "PlantedRace.moc"
