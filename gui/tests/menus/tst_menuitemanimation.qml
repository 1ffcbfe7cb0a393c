import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The navigation entry's animated icon (the network status entry's refresh
// signal): its frames in list order, an equal share of each 1200 ms cycle
// apiece, the cycle in progress played out when the animation is switched
// off, then the plain icon again.
//
// Time is the behaviour here. The checks allow for a loaded machine: a frame
// may be missed when the interface thread stalls for longer than a frame's
// 300 ms, and the cycle may run slow, but never fast and never backwards.
Item {
    id: root
    width: 400
    height: 200

    Item {
        id: panel
        x: 50
        y: 50
        width: 200
        height: 100
    }

    Component {
        id: entryComponent
        MenuItem {
            title: "Network"
            icon: "refresh"
            textColor: "#ff8000"
            animatedIcons: ["wifi1", "wifi2", "wifi3", "wifi4"]
        }
    }

    TestCase {
        name: "MenuItemAnimation"
        when: windowShown

        readonly property var frames: ["wifi1", "wifi2", "wifi3", "wifi4"]
        property color activeColour

        function make(properties) {
            return createTemporaryObject(entryComponent, panel, properties || {})
        }

        function icon(entry) {
            return findChild(entry, "ikona")
        }

        function nameOf(url) {
            return String(url).replace("image://icons/", "").split("#")[0]
        }

        function shown(entry) {
            return nameOf(icon(entry).source)
        }

        // Every picture the entry shows from now on, with when it came:
        // [{name, source, at}], the current one first.
        function record(entry) {
            const image = icon(entry)
            const log = [{name: nameOf(image.source), source: String(image.source), at: Date.now()}]
            image.sourceChanged.connect(function () {
                log.push({name: nameOf(image.source), source: String(image.source), at: Date.now()})
            })
            return log
        }

        // Frames move on one at a time, or two when the machine stalled past
        // a whole frame; more, or a step back, is out of order.
        function verifyForward(names, what) {
            for (let i = 1; i < names.length; ++i) {
                const step = (frames.indexOf(names[i]) - frames.indexOf(names[i - 1]) + 4) % 4
                verify(step === 1 || step === 2, what + ": " + names.join(" "))
            }
        }

        function initTestCase() {
            activeColour = Colors.activeMenuColor
        }

        function init() {
            Colors.activeMenuColor = "#12ab34"
        }

        function cleanup() {
            Colors.activeMenuColor = activeColour
            AppSettings.animationSpeedMultiplier = 1
        }

        function test_idle() {
            const entry = make()
            compare(entry.animated, false)
            compare(entry.imageNum, 1)
            compare(shown(entry), "refresh")
            compare(findChild(entry, "ani").running, false)
        }

        function test_cycle() {
            // The animation speed setting does not reach the cycle: it
            // shows work in progress.
            AppSettings.animationSpeedMultiplier = 0
            const entry = make()
            const log = record(entry)
            entry.animated = true
            // The first frame at once.
            compare(shown(entry), "wifi1")
            compare(entry.imageNum, 1)
            // Four whole cycles: the first frame comes a fifth time.
            const starts = () => log.filter(e => e.name === "wifi1").length
            tryVerify(() => starts() >= 5, 90000, "five starts of the cycle")
            let fifth = 0
            for (let seen = 0; seen < 5; ++fifth)
                seen += log[fifth + 1].name === "wifi1" ? 1 : 0
            // From the first start of the cycle to the fifth.
            const run = log.slice(1, fifth + 1)
            const names = run.map(e => e.name)
            verify(names.every(n => frames.indexOf(n) >= 0), names.join(" "))
            verifyForward(names, "in list order")
            verify(names.join(" ").indexOf("wifi1 wifi2 wifi3 wifi4 wifi1") >= 0, names.join(" "))
            // Each frame's address carries the entry's colour.
            verify(run.every(e => e.source === "image://icons/" + e.name + "##ff8000"), run.map(e => e.source))
            // Four cycles of 1200 ms: never quicker, and slower only by the
            // machine's stalls, which may add seconds on a loaded machine;
            // cycles of twice the length would take 9600 ms.
            const took = run[run.length - 1].at - run[0].at
            verify(took >= 4700 && took < 9000, "four cycles in " + took + " ms")
            // An equal share of the cycle apiece: frame k of cycle n never
            // shows before n * 1200 + k * 300 ms from the start (rounding
            // the linear value to the nearest frame would show the second
            // at 200 ms). A late timer only shows a frame later, which the
            // time each frame stays on screen would count against it on a
            // loaded machine; the start is taken before the run began.
            let cycle = -1
            for (const e of run) {
                const k = frames.indexOf(e.name)
                if (k === 0)
                    ++cycle
                const due = cycle * 1200 + k * 300
                verify(e.at - log[0].at >= due, e.name + " of cycle " + cycle + " at " + (e.at - log[0].at)
                       + " ms, due at " + due)
            }
            entry.animated = false
        }

        // stopAt: the frame showing when `animated` turns false; cycle: in
        // which cycle.
        function test_stopPlaysOutTheCycle_data() {
            return [
                {tag: "off straight after on", stopAt: "wifi1", cycle: 1},
                {tag: "off on the second frame of a later cycle", stopAt: "wifi2", cycle: 2},
                {tag: "off on the third frame", stopAt: "wifi3", cycle: 1},
                {tag: "off on the last frame", stopAt: "wifi4", cycle: 1},
            ]
        }

        function test_stopPlaysOutTheCycle(data) {
            const entry = make()
            const log = record(entry)
            entry.animated = true
            const starts = () => log.filter(e => e.name === "wifi1").length
            tryVerify(() => shown(entry) === data.stopAt && starts() >= data.cycle, 90000, "on " + data.stopAt)
            // Nothing runs between the check and the switch: the frame seen
            // is the frame showing.
            const mark = log.length
            const stoppedAt = Date.now()
            entry.animated = false
            tryVerify(() => shown(entry) === "refresh", 90000, "the plain icon back")
            const after = log.slice(mark).map(e => e.name)
            // The rest of the cycle, ending on the last frame, then the plain
            // icon, once.
            compare(after[after.length - 1], "refresh")
            const rest = [data.stopAt].concat(after.slice(0, -1))
            verify(rest.every(n => frames.indexOf(n) >= 0), after.join(" "))
            verifyForward(rest, "after the switch")
            compare(rest[rest.length - 1], "wifi4", after.join(" "))
            verify(rest.indexOf("wifi1", 1) < 0, after.join(" "))
            // The frames left in the cycle took their time.
            const whole = 3 - frames.indexOf(data.stopAt)
            const took = log[log.length - 1].at - stoppedAt
            verify(took >= whole * 300 - 50, "played out in " + took + " ms")
            compare(findChild(entry, "ani").running, false)

            // Back to idle: the plain icon's tint follows the entry again.
            entry.textColor = "#336699"
            compare(icon(entry).source.toString(), "image://icons/refresh##336699")
            entry.isActive = true
            compare(icon(entry).source.toString(), "image://icons/refresh##12ab34")
            // And no frame comes later: a whole cycle and more passes with
            // no other picture (once is enough to show it).
            if (data.stopAt === "wifi4") {
                const settled = log.length
                wait(1500)
                compare(log.length, settled)
            }
        }

        function test_onAgainWhileFinishing() {
            const entry = make()
            const log = record(entry)
            entry.animated = true
            tryVerify(() => shown(entry) === "wifi2", 90000)
            entry.animated = false
            tryVerify(() => shown(entry) === "wifi3", 90000)
            entry.animated = true
            // Running again: past the end of the cycle into the next, with no
            // plain icon between.
            tryVerify(() => shown(entry) === "wifi2" && log.filter(e => e.name === "wifi1").length >= 2, 90000)
            const names = log.slice(1).map(e => e.name)
            verify(names.indexOf("refresh") < 0, names.join(" "))
            verifyForward(names, "through the switches")
            entry.animated = false
        }

        function test_frameTint() {
            const entry = make()
            entry.animated = true
            tryVerify(() => shown(entry) === "wifi2", 90000)
            entry.isActive = true
            compare(icon(entry).source.toString(), "image://icons/wifi2##12ab34")
            entry.isActive = false
            entry.textColor = Qt.rgba(0, 0, 1, 0.5)
            compare(icon(entry).source.toString(), "image://icons/wifi2##800000ff")
            tryCompare(icon(entry), "status", Image.Ready, 90000)
            entry.animated = false
        }

        function test_noFrames() {
            // No frame to show: the plain icon stays, and nothing asks the
            // provider for a name it lacks (that would warn and fail here).
            const entry = make({animatedIcons: [], animated: true})
            compare(findChild(entry, "ani").running, false)
            compare(shown(entry), "refresh")
            compare(entry.imageNum, 1)
            tryCompare(icon(entry), "status", Image.Ready, 90000)
            entry.textColor = "#336699"
            compare(icon(entry).source.toString(), "image://icons/refresh##336699")
            // Frames given later start the cycle.
            entry.animatedIcons = frames
            compare(findChild(entry, "ani").running, true)
            compare(shown(entry), "wifi1")
            tryVerify(() => shown(entry) === "wifi2", 90000)
            entry.animated = false
            tryVerify(() => shown(entry) === "refresh", 90000)
        }

        function test_madeRunning() {
            // As the network status entry is made while a refresh runs.
            const entry = make({animated: true})
            compare(findChild(entry, "ani").running, true)
            compare(shown(entry), "wifi1")
            tryVerify(() => shown(entry) === "wifi2", 90000)
            entry.animated = false
        }
    }
}
