import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The WalletConnect liability notice, the real popup on the harness's main
// window: "Enable" only once "I understand!" is ticked, one answer per
// showing, Escape and the backdrop as "Close", Return as nothing, the tick
// kept between showings, the help left open. Then the preferences page's
// WalletConnect switch with the notice: only "Enable" leaves WalletConnect
// on; "Close", Escape, a pulled-out device and a dismissal of every popup
// leave it off in the store and on the page, also when the page is gone.
Item {
    id: top
    width: 1100
    height: 1150

    PopupFrame {
        id: frame
    }

    PrefsFixture {
        id: fixture
    }

    Component {
        id: noticeComponent
        PopupWalletConnectLiability {
            property int shownCount: 0
            property int hiddenCount: 0
            transitionDelayMs: testCase.delayMs
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    HarnessCase {
        id: testCase
        name: "WalletConnectLiability"
        when: windowShown

        readonly property real delayMs: 40
        readonly property string key: "AppSettings.walletConnectEnabled"
        property var notice: null
        property var events: []

        function initTestCase() {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            notice = frame.host.add(noticeComponent, "walletConnectLiability")
            frame.made = [notice]
            TestSupport.clearOpenedUrls()
            TestSupport.clearNetworkRequests()
            events = []
        }

        function cleanup() {
            if (notice.state === "Shown")
                notice.hide(null, true)
            tryVerify(function () { return !testCase.notice.visible && Globals.allowAnyTSButtons && !Globals.popupActive }, 90000)
            fixture.destroyPage()
            frame.clear()
            notice = null
        }

        function config() {
            return {
                closable: true,
                query: {info: "", id: "WCLiability"},
                contextualHelpUrl: "https://tessaro.example/tsapplink/walletconnect.html",
                confirmCallback: function () { testCase.events = testCase.events.concat(["confirm"]) },
                closeCallback: function () { testCase.events = testCase.events.concat(["close"]) }
            }
        }

        function openUp(configuration) {
            const before = notice.shownCount
            compare(Globals.popupGeneric("walletConnectLiability", configuration || config()), notice)
            tryCompare(notice, "shownCount", before + 1, 90000)
            verify(Globals.allowAnyTSButtons)
        }

        function enable() { return part(part(notice, "connectButton"), "button") }
        function close() { return part(notice, "cancelButton") }
        function tick() { click(part(part(notice, "ck"), "mouseArea")) }
        function clickEnable() { click(enable(), enable().width / 3) }
        function clickClose() { click(close(), close().width - 20) }

        // --- the notice ---

        function test_content() {
            openUp()
            const title = part(notice, "popupTitle")
            compare(title.titleText, "Liability")
            const image = part(title, "image")
            compare(image.source, Qt.resolvedUrl("qrc:/Common/Images/WalletConnect.png"))
            tryCompare(image, "status", Image.Ready, 90000)
            compare(image.sourceSize.width, 275)
            compare(image.sourceSize.height, 47)
            const text = part(notice, "disclamer").text
            for (const word of ["Tessaro", "WalletConnect", "merchantability", "consequential", "jurisdictions"])
                verify(text.indexOf(word) >= 0, word)
            compare(text.split("<br><br>").length, 4)
            compare(part(part(notice, "ck"), "mouseArea") !== null, true)
            verify(part(notice, "helpButton").visible)
            compare(TestSupport.networkRequests(), [])
        }

        // "Enable" answers only once "I understand!" is ticked; unticked it
        // takes no click and explains itself on hover.
        function test_enableNeedsTheTick() {
            openUp()
            verify(part(notice, "connectButton").btnDisabled)
            clickEnable()
            wait(3 * delayMs)
            compare(notice.state, "Shown")
            compare(events, [])
            compare(part(notice, "connectButton").disabledTooltip,
                    "You must understand the liability risks before enabling this feature.")
            tick()
            verify(!part(notice, "connectButton").btnDisabled)
            tick()
            verify(part(notice, "connectButton").btnDisabled)
            tick()
            clickEnable()
            clickAtOnce(enable(), enable().width / 3)
            tryCompare(notice, "hiddenCount", 1, 90000)
            // Escape after the answer calls nothing more.
            keyClick(Qt.Key_Escape)
            wait(3 * delayMs)
            compare(events, ["confirm"])
        }

        function test_cancels_data() {
            return [
                {tag: "Close", act: function (t) { t.clickClose() }},
                {tag: "Escape", act: function (t) { t.notice.forceActiveFocus(); t.keyClick(Qt.Key_Escape) }},
                {tag: "a click beside the panel", act: function (t) { t.click(t.part(t.notice, "bgBlack"), 5, 5) }},
                {tag: "Close twice", act: function (t) { t.clickClose(); t.clickAtOnce(t.close(), t.close().width - 20) }},
            ]
        }

        function test_cancels(data) {
            openUp()
            data.act(testCase)
            tryCompare(notice, "hiddenCount", 1, 90000)
            wait(3 * delayMs)
            compare(events, ["close"])
            compare(frame.host.screenClicks, 0)
        }

        // Return and Enter leave the notice open, ticked or not.
        function test_returnDoesNothing() {
            openUp()
            for (const ticked of [false, true]) {
                if (ticked)
                    tick()
                notice.forceActiveFocus()
                keyClick(Qt.Key_Return)
                keyClick(Qt.Key_Enter)
                wait(3 * delayMs)
                compare(notice.state, "Shown")
                compare(events, [])
            }
        }

        // The tick stays from one showing to the next.
        function test_tickSurvivesClose() {
            openUp()
            tick()
            clickClose()
            tryCompare(notice, "hiddenCount", 1, 90000)
            openUp()
            verify(part(notice, "ck").checked)
            verify(!part(notice, "connectButton").btnDisabled)
            clickEnable()
            tryCompare(notice, "hiddenCount", 2, 90000)
            wait(3 * delayMs)
            compare(events, ["close", "confirm"])
        }

        // At every text zoom the tick and the buttons lie on the panel and
        // take their clicks where they are drawn; the notice scrolls above
        // the tick once it outgrows its room, and a click on the panel's
        // own area declines nothing.
        function test_controlsWithinReach_data() {
            return [
                {tag: "zoom 1", zoom: 1, scrolls: false},
                {tag: "zoom 1.25", zoom: 1.25, scrolls: true},
                {tag: "zoom 1.5", zoom: 1.5, scrolls: true},
            ]
        }

        function test_controlsWithinReach(data) {
            Globals.pixelScaleFactor = data.zoom
            try {
                openUp()
                const panel = part(notice, "bgWhiteRect")
                const view = part(notice, "sv")
                tryCompare(view, "contentHeight", part(notice, "stolpec").height, 90000)
                compare(view.contentHeight > view.height, data.scrolls)
                for (const name of ["ck", "connectButton", "cancelButton"]) {
                    const item = part(notice, name)
                    const box = item.mapToItem(panel, 0, 0, item.width, item.height)
                    verify(box.y >= 0 && box.y + box.height <= panel.height && box.x >= 0
                           && box.x + box.width <= panel.width,
                           name + " at " + JSON.stringify(box) + " on a panel of " + panel.height)
                    const inView = item.mapToItem(view, 0, 0, item.width, item.height)
                    verify(inView.y >= view.height || inView.y + inView.height <= 0
                           || inView.x >= view.width || inView.x + inView.width <= 0,
                           name + " under the scrolling text")
                }
                click(panel, 10, panel.height - 10)
                tick()
                verify(part(notice, "ck").checked)
                wait(3 * delayMs)
                compare(notice.state, "Shown")
                compare(events, [])
                clickEnable()
                tryCompare(notice, "hiddenCount", 1, 90000)
                compare(events, ["confirm"])
            } finally {
                part(notice, "ck").checked = false
                Globals.pixelScaleFactor = 1
            }
        }

        // The help opens the page and leaves the notice open.
        function test_help() {
            openUp()
            click(part(notice, "helpArea"))
            compare(TestSupport.openedUrls(), ["https://tessaro.example/tsapplink/walletconnect.html"])
            wait(3 * delayMs)
            compare(notice.state, "Shown")
            compare(events, [])
        }

        // Up and Down in the notice step the scroll bar twice each.
        function test_keysScroll() {
            openUp()
            const view = part(notice, "sv")
            view.width = 200
            tryVerify(function () { return view.contentHeight > view.height }, 90000)
            const bar = view.ScrollBar.vertical
            view.forceActiveFocus()
            keyClick(Qt.Key_Down)
            verify(bar.position > 0.15, "moved to " + bar.position)
            keyClick(Qt.Key_Up)
            compare(bar.position, 0)
        }

        // --- the WalletConnect switch ---

        function switchArea() {
            return part(part(fixture.page, "walletConnectSwitch"), "mouseArea")
        }

        function page(enabled) {
            fixture.prepare({"AppSettings.walletConnectEnabled": !!enabled})
            fixture.build(testCase)
            compare(part(fixture.page, "walletConnectSwitch").checked, !!enabled)
            // Built on either state, the page asks nothing.
            compare(notice.state, "Hidden")
        }

        function switchOn() {
            click(switchArea())
            tryCompare(notice, "shownCount", 1, 90000)
            // On at once, while the notice shows.
            compare(TSSettings.readSetting(key), true)
            compare(AppSettings.walletConnectEnabled, true)
            frame.activate()
        }

        function leftOff() {
            tryCompare(notice, "hiddenCount", 1, 90000)
            tryCompare(AppSettings, "walletConnectEnabled", false, 90000)
            compare(TSSettings.readSetting(key), false)
            if (fixture.page)
                compare(part(fixture.page, "walletConnectSwitch").checked, false)
        }

        function test_switchEnable() {
            page(false)
            switchOn()
            const config = notice.query
            compare(config.id, "WCLiability")
            compare(config.info, "")
            compare(notice.contextualHelpUrl, MakerConfig.walletConnectPage)
            verify(/\/tsapplink\/walletconnect\.html$/.test(notice.contextualHelpUrl))
            verify(notice.closable)
            tick()
            clickEnable()
            tryCompare(notice, "hiddenCount", 1, 90000)
            wait(3 * delayMs)
            compare(TSSettings.readSetting(key), true)
            compare(AppSettings.walletConnectEnabled, true)
            verify(part(fixture.page, "walletConnectSwitch").checked)
        }

        function test_switchRefused_data() {
            return [
                {tag: "Close", act: function (t) { t.clickClose() }},
                {tag: "Escape", act: function (t) { t.notice.forceActiveFocus(); t.keyClick(Qt.Key_Escape) }},
                {tag: "the device pulled out", act: function (t) { TSDevices.currentRemoved() }},
                {tag: "every popup dismissed", act: function (t) { Globals.killPopups() }},
                {tag: "the device pulled out with the page gone",
                 act: function (t) { fixture.destroyPage(); TSDevices.currentRemoved() }},
                {tag: "every popup dismissed with the page gone",
                 act: function (t) { fixture.destroyPage(); Globals.killPopups() }},
            ]
        }

        function test_switchRefused(data) {
            page(false)
            switchOn()
            tick()
            data.act(testCase)
            leftOff()
        }

        // Off needs no notice; opening the page with it on asks nothing.
        function test_switchOff() {
            page(true)
            fixture.writes.clear()
            click(switchArea())
            wait(3 * delayMs)
            compare(notice.shownCount, 0)
            compare(fixture.writesOf(key), [false])
            compare(TSSettings.readSetting(key), false)
            compare(AppSettings.walletConnectEnabled, false)
        }
    }
}
