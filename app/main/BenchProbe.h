#pragma once
// What scripts/bench.sh reads of the running program besides the first
// frame: how long a popup takes to appear after the click that asked for it.
// Started only when TESSARO_BENCH_OPENINGS is "1"; a run without it has none
// of this.

#include <functional>

#include <QString>

class QQuickWindow;

namespace bench {

// After every click (the release of a mouse button) on `window`, the first
// frame on screen that shows a popup not shown at the click calls `opened`
// with the popup's id in the registry and the milliseconds from the click
// to that frame's swap. The probe lives as long as the window.
void reportOpenings(QQuickWindow* window, std::function<void(const QString& id, qint64 ms)> opened);

}  // namespace bench
