// The gate between the library's reporting threads and the application
// object: calls pass while it is open, its closing waits for the call inside
// and shuts out every later one. Built into the threaded set, so that it also
// runs under ThreadSanitizer.

#include <QtTest>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <thread>

#include "app/shell/CallGate.h"
#include "app/testing/PlantedRace.h"

class TestCallGate : public QObject {
    Q_OBJECT

private slots:
    void passesUntilClosed()
    {
        CallGate gate;
        int calls = 0;
        QVERIFY(gate.pass([&] { ++calls; }));
        QVERIFY(gate.pass([&] { ++calls; }));
        QCOMPARE(calls, 2);
        gate.close();
        QVERIFY(!gate.pass([&] { ++calls; }));
        QCOMPARE(calls, 2);
        // Closing again does not wait for anything.
        gate.close();
    }

    // A call is inside when the gate closes: the closing returns only after
    // the call has ended, and nothing passes meanwhile.
    void closingWaitsForTheCallInside()
    {
        CallGate gate;
        std::binary_semaphore entered{0};
        std::binary_semaphore proceed{0};
        std::atomic<bool> closed{false};
        bool closedWhileInside = true;
        std::thread caller([&] {
            gate.pass([&] {
                entered.release();
                proceed.acquire();
                closedWhileInside = closed.load();
            });
        });
        const bool callEntered = entered.try_acquire_for(std::chrono::seconds(20));
        std::thread closer([&] {
            gate.close();
            closed = true;
        });
        // Shut for newcomers as soon as the closing has begun.
        const bool shut = QTest::qWaitFor([&] { return !gate.pass([] {}); }, 90000);
        const bool closedEarly = closed.load();
        proceed.release();
        caller.join();
        closer.join();
        QVERIFY(callEntered);
        QVERIFY(shut);
        QVERIFY(!closedEarly);
        QVERIFY(!closedWhileInside);
        QVERIFY(closed.load());
    }

    // Many callers at once while the gate closes: every call that passed has
    // ended when the closing returns, and none starts after it.
    void closingAmongManyCallers()
    {
        for (int round = 0; round < 20; ++round) {
            CallGate gate;
            std::atomic<int> inside{0};
            std::atomic<int> afterClose{0};
            std::atomic<bool> closeReturned{false};
            std::atomic<bool> stop{false};
            std::vector<std::thread> callers;
            for (int t = 0; t < 4; ++t) {
                callers.emplace_back([&] {
                    while (!stop.load()) {
                        gate.pass([&] {
                            ++inside;
                            if (closeReturned.load())
                                ++afterClose;
                            --inside;
                        });
                    }
                });
            }
            gate.close();
            const int insideAtClose = inside.load();
            closeReturned = true;
            stop = true;
            for (std::thread& caller : callers)
                caller.join();
            QCOMPARE(insideAtClose, 0);
            QCOMPARE(afterClose.load(), 0);
        }
    }

    // The race every threaded test plays on request alone
    // (app/testing/PlantedRace.h).
    void plantedRace()
    {
        if (!apptest::PlantedRaceAsked())
            QSKIP("Played on request only");
        QVERIFY(apptest::RunPlantedRace());
    }
};

QTEST_MAIN(TestCallGate)
#include "tst_callgate_threads.moc"
