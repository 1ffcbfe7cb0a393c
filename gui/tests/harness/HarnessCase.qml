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

    // The contrast of two colours as WCAG 2.1 measures it (relative
    // luminance, success criterion 1.4.3): text wants at least 4.5 to 1.
    function contrast(a, b) {
        const linear = function (v) { return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
        const luminance = function (colour) {
            const c = Qt.color(colour)
            return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
        }
        const la = luminance(a)
        const lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // Runs body() with the amounts written with `separator` for their
    // decimal separator, as a system of that locale writes them (German:
    // ","), and gives the values of Globals their own again after. Globals
    // takes its separator from one of its values, which has no name: every
    // value of Globals that has a separator is set.
    function withDecimalSeparator(separator, body) {
        const values = []
        for (let i = 0; i < Globals.data.length; ++i) {
            const value = Globals.data[i]
            if (value && value.separator !== undefined && value.groupSeparator !== undefined)
                values.push({value: value, separator: value.separator})
        }
        try {
            for (const v of values)
                v.value.separator = separator
            compare(Globals.localizedDecimal, separator)
            body()
        } finally {
            for (const v of values)
                v.value.separator = v.separator
        }
    }

    // Why `item` would not take a click at x, y (its centre unless given)
    // now; "" when it would.
    function unclickable(item, x, y) {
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
            // A clipping ancestor (a drawer still closed, a view scrolled
            // away) hands the window nothing of its children outside it.
            if (at !== item && at.clip) {
                const c = item.mapToItem(at, x === undefined ? item.width / 2 : x,
                                         y === undefined ? item.height / 2 : y)
                if (c.x < 0 || c.y < 0 || c.x >= at.width || c.y >= at.height)
                    return "clipped away by " + (at.objectName || String(at))
            }
            if (at instanceof TSPopup) {
                if (at.state !== "Shown")
                    return "in a popup not shown"
                if (!Globals.allowAnyTSButtons)
                    return "in a popup whose buttons are held"
            }
        }
        return ""
    }

    // The bound is one only a hang reaches: on a loaded machine an item may
    // take seconds to be laid out or shown.
    function waitClickable(item, x, y) {
        const until = Date.now() + 90000
        let why = unclickable(item, x, y)
        while (why !== "" && Date.now() < until) {
            wait(10)
            why = unclickable(item, x, y)
        }
        let name = String(item)
        try {
            name = item ? item.objectName || String(item) : name
        } catch (destroyed) {
            name = "an item destroyed while it was waited for"
        }
        verify(why === "", "no click taken: " + why + " (" + name + ")")
    }

    // The child of `item` named `name`, which must be there.
    function part(item, name) {
        const found = findChild(item, name)
        verify(found, "no " + name)
        return found
    }

    // The grey button of a button pair, clicked at its right end, which the
    // action button does not cover. Found without part(), which a case may
    // give a form of its own.
    function clickCancelOf(pair) {
        const cancel = findChild(pair, "cancelButton")
        verify(cancel, "no cancelButton")
        click(cancel, cancel.width - 20, cancel.height / 2)
    }

    // A click at x, y of the item (its centre unless given), once it takes
    // one, the pointer moved there first as a user's would be.
    function click(item, x, y, button, modifiers) {
        waitClickable(item, x, y)
        const px = x === undefined ? item.width / 2 : x
        const py = y === undefined ? item.height / 2 : y
        mouseMove(item, px, py)
        mouseClick(item, px, py, button === undefined ? Qt.LeftButton : button,
                   modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    // A click sent at once, without waiting: a user's quick second click, or
    // one into a popup still coming or going or onto a disabled control,
    // which a test expects dropped.
    function clickAtOnce(item, x, y, button, modifiers) {
        const px = x === undefined ? item.width / 2 : x
        const py = y === undefined ? item.height / 2 : y
        mouseMove(item, px, py)
        mouseClick(item, px, py, button === undefined ? Qt.LeftButton : button,
                   modifiers === undefined ? Qt.NoModifier : modifiers)
    }
}
