#include "app/testing/PlantedRace.h"

#include <QObject>
#include <QTest>

#include <atomic>
#include <memory>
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

bool PlayOnce();

}  // namespace

bool PlantedRaceAsked()
{
    return qEnvironmentVariableIsSet("TS_PLANTED_RACE");
}

namespace {

// One round of the race, on a model of its own.
bool PlayOnce()
{
    auto model = std::make_unique<RacedModel>();
    // Queued: emitted on the worker, received on this thread.
    QObject::connect(model.get(), &RacedModel::balanceChanged, model.get(), &RacedModel::onBalanceChanged);
    std::atomic<bool> givenUp{false};
    std::thread worker([m = model.get(), &givenUp] {
        m->balance = 1;
        emit m->balanceChanged();
        // Written again after the slot has read it, with nothing between the
        // two that the sanitizer takes for an ordering (the waits are
        // relaxed): the write is reported however late the slot comes, and
        // nothing this thread does on its way out (Qt's cleanup of the thread
        // wakes the interface thread's event loop) can order them first.
        while (m->read.load(std::memory_order_relaxed) < 0 && !givenUp.load(std::memory_order_relaxed))
            std::this_thread::yield();
        m->balance = 2;
        m->written.store(true, std::memory_order_relaxed);
    });
    const bool done = QTest::qWaitFor(
        [&] { return model->read.load(std::memory_order_relaxed) >= 0 && model->written.load(std::memory_order_relaxed); },
        20000);
    givenUp.store(true, std::memory_order_relaxed);
    worker.join();
    return done;
}

}  // namespace

bool RunPlantedRace()
{
    // Now and then Qt's and GLib's own hand-offs, which the sanitizer sees
    // only in part, happen to order one round's accesses; a few rounds on
    // fresh models make a report all but certain, and the first one found
    // stops the program.
    for (int round = 0; round < 8; ++round)
        if (!PlayOnce())
            return false;
    return true;
}

}  // namespace apptest

#include "PlantedRace.moc"
