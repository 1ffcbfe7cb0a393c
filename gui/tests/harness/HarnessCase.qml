import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The test case the families' cases build on: a click that waits until its
// target takes one. A click is placed where the item is when it is sent, and
// the window hands it to whatever is there then. An item hidden, disabled or
// of no size is not there; one whose own or whose ancestors' layout is still
// to come (a Row places its children when it is polished, before the next
// frame) may lie under a sibling that is later moved away, which takes the
// click instead; and a popup's buttons answer once it is shown and its
// buttons are no longer held (TSPopup holds them while a show or hide runs).
TestCase {
    id: harnessCase

    // Why `item` would not take a click now; "" when it would.
    function unclickable(item) {
        if (!item)
            return "no item"
        if (!item.visible)
            return "hidden"
        if (!item.enabled)
            return "disabled"
        if (!(item.width > 0 && item.height > 0))
            return "of no size"
        for (let at = item; at; at = at.parent) {
            if (isPolishScheduled(at))
                return "not laid out yet: " + (at.objectName || String(at))
            if (at instanceof TSPopup) {
                if (at.state !== "Shown")
                    return "in a popup not shown"
                if (!Globals.allowAnyTSButtons)
                    return "in a popup whose buttons are held"
            }
        }
        return ""
    }

    function waitClickable(item, timeout) {
        const until = Date.now() + (timeout === undefined ? 5000 : timeout)
        let why = unclickable(item)
        while (why !== "" && Date.now() < until) {
            wait(10)
            why = unclickable(item)
        }
        verify(why === "", "no click taken: " + why + " (" + (item ? item.objectName || item : item) + ")")
    }

    // A click at x, y of the item (its centre unless given), once it takes
    // one, the pointer moved there first as a user's would be.
    function click(item, x, y, button, modifiers) {
        waitClickable(item)
        const px = x === undefined ? item.width / 2 : x
        const py = y === undefined ? item.height / 2 : y
        mouseMove(item, px, py)
        mouseClick(item, px, py, button === undefined ? Qt.LeftButton : button,
                   modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    // A click sent at once, without waiting: a user's quick second click, or
    // one into a popup still coming or going, which a test expects dropped.
    function clickAtOnce(item, x, y) {
        const px = x === undefined ? item.width / 2 : x
        const py = y === undefined ? item.height / 2 : y
        mouseMove(item, px, py)
        mouseClick(item, px, py)
    }
}
