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
    std::thread worker([&model] {
        model.balance = 1;
        emit model.balanceChanged();
        // Written again after the hand-off, while the slot may be reading it.
        model.balance = 2;
        model.written.store(true, std::memory_order_relaxed);
    });
    const bool done = QTest::qWaitFor(
        [&] { return model.read.load(std::memory_order_relaxed) >= 0 && model.written.load(std::memory_order_relaxed); },
        20000);
    worker.join();
    return done;
}

}  // namespace apptest

#include "PlantedRace.moc"
