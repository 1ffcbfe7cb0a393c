#pragma once
// What scripts/bench.sh reads of the running program besides the first
// frame: how long a popup takes to appear after the click that asked for it
// (started only when TESSARO_BENCH_OPENINGS is "1"), and how long a history
// takes to be listed after the click that shows it (only when
// TESSARO_BENCH_HISTORY gives a number of rows); a run without them has none
// of this.

#include <functional>

#include <QString>

class QQuickWindow;

namespace bench {

// What a click brought to the screen: the busy ring of a popup made in the
// background, or the popup itself.
enum class Opening { Responded, Opened };

// After every click (the release of a mouse button) on `window`, the first
// frame on screen that shows a popup not shown at the click calls `opened`
// with Opened, the popup's id in the registry and the milliseconds from the
// click to that frame's swap. A popup made in the background (its busy ring
// showing meanwhile) reports Responded first, at the first frame with the
// ring, with the id "". The probe lives as long as the window.
void reportOpenings(QQuickWindow* window,
                    std::function<void(Opening what, const QString& id, qint64 ms)> opened);

// After every click on `window`, the first frame on screen whose visible
// transaction list beside the wallets ("transactionView") holds at least
// `rows` rows calls `listed` with the milliseconds from the click to that
// frame's swap; with `rows` 0, the first frame that shows the list at all.
// The probe lives as long as the window.
void reportListing(QQuickWindow* window, int rows, std::function<void(qint64 ms)> listed);

}  // namespace bench
