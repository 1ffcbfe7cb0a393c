#pragma once
// Waiting for the gateway's workers in a program test, by their counts, never
// by time alone.

#include <QCoreApplication>
#include <QTest>

#include "app/core/TSLib.h"
#include "app/core/TSWorkers.h"

namespace apptest {

// Every worker permit is back: every worker thread has ended.
inline bool PermitsBack(int milliseconds = 90000)
{
    return QTest::qWaitFor([] { return threadLimiter().available() == kWorkerPermits; }, milliseconds);
}

// The gateway counts no worker any more; what they emitted before they ended
// is queued by then and delivered here.
inline bool NoWorkerLeft(TSLib& lib, int milliseconds = 90000)
{
    const bool ended = QTest::qWaitFor([&] { return lib.runningWorkerCount() == 0; }, milliseconds);
    QCoreApplication::processEvents();
    return ended;
}

}  // namespace apptest
