#include "app/testing/PlantedRace.h"

#include <QObject>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

namespace apptest {

namespace {

// A model as the program's models are: what its thread runs for a worker's
// queued signal or posted lambda runs on the interface thread. The field is
// reached through readBalance and writeBalance alone, so that a report of
// the planted race names one of them, and a report of anything else (a
// lambda's captures, which the suppressions let through) names neither.
class RacedModel : public QObject {
    Q_OBJECT

public:
    void readBalance() { read.store(balance, std::memory_order_relaxed); }
    void writeBalance(int value) { balance = value; }

    // Relaxed, so that ThreadSanitizer sees no ordering in them.
    std::atomic<int> read{-1};
    std::atomic<bool> written{false};

signals:
    void balanceChanged();

public slots:
    void onBalanceChanged() { readBalance(); }

private:
    int balance = 0;  // written by the worker, read on the interface thread, no lock
};

enum class Receiver { Slot, Lambda };

Receiver AskedReceiver()
{
    return qEnvironmentVariable("TS_PLANTED_RACE") == QLatin1String("lambda") ? Receiver::Lambda : Receiver::Slot;
}

// One round of the race, on a model of its own.
bool PlayOnce(Receiver receiver)
{
    auto model = std::make_unique<RacedModel>();
    // Queued: emitted on the worker, received on this thread.
    QObject::connect(model.get(), &RacedModel::balanceChanged, model.get(), &RacedModel::onBalanceChanged);
    std::atomic<bool> givenUp{false};
    std::thread worker([m = model.get(), receiver, &givenUp] {
        m->writeBalance(1);
        if (receiver == Receiver::Slot) {
            emit m->balanceChanged();
        } else {
            // The captured pointer is copied into the slot object here, on
            // the worker; the body runs on the model's thread.
            QMetaObject::invokeMethod(m, [m] { m->readBalance(); }, Qt::QueuedConnection);
        }
        // Written again after the interface thread has read it, with nothing
        // between the two that the sanitizer takes for an ordering (the waits
        // are relaxed): the write is reported however late the read comes,
        // and nothing this thread does on its way out (Qt's cleanup of the
        // thread wakes the interface thread's event loop) can order them
        // first.
        while (m->read.load(std::memory_order_relaxed) < 0 && !givenUp.load(std::memory_order_relaxed))
            std::this_thread::yield();
        m->writeBalance(2);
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

bool PlantedRaceAsked()
{
    return qEnvironmentVariableIsSet("TS_PLANTED_RACE");
}

bool RunPlantedRace()
{
    // Now and then Qt's and GLib's own hand-offs, which the sanitizer sees
    // only in part, happen to order one round's accesses; a few rounds on
    // fresh models make a report all but certain, and the first one found
    // stops the program.
    const Receiver receiver = AskedReceiver();
    for (int round = 0; round < 8; ++round)
        if (!PlayOnce(receiver))
            return false;
    return true;
}

}  // namespace apptest

#include "PlantedRace.moc"
