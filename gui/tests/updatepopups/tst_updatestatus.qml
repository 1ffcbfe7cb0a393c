import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// "updateStatus" on the harness's main window, fed with the progress
// reports TSApplication sends: the bar and the three texts, the wait before
// "Confirm", what a new showing wipes, Cancel, the keys and the backdrop of
// a request that is not closable, and the device going away.
Item {
    id: top
    width: 200
    height: 100

    Component {
        id: popupComponent
        PopupUpdateStatus {
            unpackDelayMs: 400
        }
    }

    PopupCase {
        id: testCase
        name: "PopupUpdateStatus"
        component: popupComponent
        popupId: "updateStatus"

        readonly property string downloading: "Downloading update..."
        readonly property string preparing: "Preparing update..."
        readonly property string ready: "The application is ready to update. Click Confirm to close the application."

        // As the unlocked window opens it.
        function roadConfig(extra) {
            const config = recorded({closable: false, noButtons: false})
            for (const key in extra || {})
                config[key] = extra[key]
            return config
        }

        function pair() { return part(popup, "buttons") }
        function confirmButton() { return part(pair(), "actionButton") }
        function fill() { return part(popup, "fill") }
        function shownText() { return part(popup, "body").text }

        function report(received, total) {
            TSApplication.downloadPart(received, total)
        }

        function test_layout() {
            openUp(roadConfig())
            const bar = part(popup, "progress")
            const track = part(popup, "track")
            compare(bar.width, 617.5)
            compare(bar.height, 30)
            compare(track.width, 617.5)
            compare(track.height, 25)
            compare(track.y, 0)
            compare(track.color, Colors.scrollBar)
            compare(fill().height, 25)
            compare(fill().color, Colors.green)
            compare(part(popup, "body").width, 650 / 1.2)
            compare(part(popup, "body").textFormat, Text.RichText)
            compare(part(popup, "formButtons").y, bar.y + bar.height + 50)
            compare(pair().btnText, "Confirm")
        }

        // Reports move the bar; the complete one switches the text, and
        // "Confirm" follows after the wait.
        function test_progress_data() {
            return [
                {tag: "half, then whole", reports: [[50, 100], [100, 100]], fills: [0.5, 1]},
                {tag: "size not announced yet", reports: [[10, -1], [300, 300]], fills: [0, 1]},
                {tag: "0 of 0 counts as complete", reports: [[0, 0]], fills: [0]},
                {tag: "64-bit counts", reports: [[3000000000, 6000000000], [6000000000, 6000000000]],
                 fills: [0.5, 1]},
            ]
        }

        function test_progress(data) {
            openUp(roadConfig())
            compare(shownText(), downloading)
            compare(fill().width, 0)
            verify(pair().btnDisabled)
            for (let i = 0; i < data.reports.length; ++i) {
                report(data.reports[i][0], data.reports[i][1])
                fuzzyCompare(fill().width, data.fills[i] * 617.5, 0.01)
                const complete = i === data.reports.length - 1
                compare(shownText(), complete ? preparing : downloading)
                verify(pair().btnDisabled)
            }
            tryCompare(popup, "updateDelayDone", true, 90000)
            compare(shownText(), ready)
            verify(!pair().btnDisabled)
            compare(events, [])
        }

        // The wait counts from the first complete report: a further one
        // does not start it again.
        function test_waitNotProlonged() {
            popup.unpackDelayMs = 1000
            openUp(roadConfig())
            report(100, 100)
            const start = Date.now()
            let doneAt = 0
            const done = () => { if (!doneAt && popup.updateDelayDone) doneAt = Date.now() }
            popup.updateDelayDoneChanged.connect(done)
            wait(800)
            report(100, 100)
            const again = Date.now()
            tryCompare(popup, "updateDelayDone", true, 90000)
            popup.updateDelayDoneChanged.disconnect(done)
            const waited = doneAt - start
            verify(waited >= 1000, "enabled after " + waited + " ms")
            // A wait started again would end a whole delay after the second
            // report, less at most 5 % (a coarse timer); counted from it, so
            // that a stall before it does not count.
            verify(doneAt - again < 950, "enabled " + (doneAt - again) + " ms after the second report")
        }

        // What came before the popup was up counts for nothing.
        function test_reportsBeforeVisibleWiped() {
            compare(Globals.popupGeneric(popupId, roadConfig()), popup)
            verify(!popup.visible)
            report(100, 100)
            compare(popup.updateProgress, 1)
            verify(popup.updateDownloaded)
            tryVerify(function () { return testCase.popup.visible }, 90000)
            compare(popup.updateProgress, 0)
            verify(!popup.updateDownloaded)
            compare(shownText(), downloading)
            compare(fill().width, 0)
            verify(!part(popup, "unpackTimer").running)
        }

        // Hidden and shown again during the wait: from the start, and the
        // stopped wait enables nothing.
        function test_hideAndShowRestart() {
            openUp(roadConfig())
            report(100, 100)
            verify(part(popup, "unpackTimer").running)
            popup.hide()
            closed()
            openUp(roadConfig())
            compare(shownText(), downloading)
            verify(pair().btnDisabled)
            verify(!part(popup, "unpackTimer").running)
            wait(popup.unpackDelayMs + 100)
            verify(!popup.updateDelayDone)
            verify(pair().btnDisabled)
        }

        function test_cancel_data() {
            return [
                {tag: "while downloading", reports: [[10, 100]]},
                {tag: "while preparing", reports: [[100, 100]]},
                {tag: "when ready", reports: [[100, 100]], ready: true},
            ]
        }

        // Cancel stops the download and hides, answering nothing: the
        // opener hears of the abort from TSApplication.
        function test_cancel(data) {
            openUp(roadConfig())
            for (const r of data.reports)
                report(r[0], r[1])
            if (data.ready)
                tryCompare(popup, "updateDelayDone", true, 90000)
            clickCancelOf(pair())
            compare(TSApplication.callsOf("cancelUpdate").length, 1)
            closed()
            compare(events, [])
            compare(TSApplication.callsOf("cancelUpdate").length, 1)
        }

        // Not closable: Escape, the backdrop, Return and Enter do nothing,
        // also once "Confirm" is enabled.
        function test_notClosable() {
            openUp(roadConfig())
            report(100, 100)
            tryCompare(popup, "updateDelayDone", true, 90000)
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            clickBeside()
            compare(popup.state, "Shown")
            verify(!popup.hasBeenClicked)
            compare(events, [])
            compare(frame.host.screenClicks, 0)
        }

        function test_confirm_data() {
            return [
                {tag: "Confirm clicked", act: function (t, again) {
                    if (again)
                        t.clickAtOnce(t.confirmButton())
                    else
                        t.click(t.confirmButton())
                 }},
                {tag: "Return, opened closable", closable: true, act: function (t) { t.keyClick(Qt.Key_Return) }},
                {tag: "Enter, opened closable", closable: true, act: function (t) { t.keyClick(Qt.Key_Enter) }},
            ]
        }

        // Only when ready, and once.
        function test_confirm(data) {
            openUp(roadConfig({closable: !!data.closable}))
            data.act(testCase)
            compare(popup.state, "Shown")
            report(100, 100)
            data.act(testCase)
            compare(popup.state, "Shown")
            tryCompare(popup, "updateDelayDone", true, 90000)
            data.act(testCase)
            // Again before the popup has gone.
            data.act(testCase, true)
            closed()
            compare(events, ["confirm", "any"])
        }

        // The device going away hides the popup, answering nothing; the
        // download is not stopped.
        function test_deviceRemoved() {
            openUp(roadConfig())
            report(40, 100)
            TSDevices.currentRemoved()
            closed()
            compare(events, [])
            compare(TSApplication.callsOf("cancelUpdate"), [])
        }
    }
}
