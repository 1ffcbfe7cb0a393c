import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The one gate through which links leave the program: https and mailto go
// to the system's handler (recorded by the harness in its place), anything
// else is refused with one log line; a link from outside text goes only as
// https and only from the confirmation that shows the user the whole
// address (a stand-in confirm popup records what it was asked); and nothing
// else in the module hands links to the system.
TestCase {
    name: "GlobalsLinks"

    PopupHost {
        id: host
    }

    // Reads rich text as the confirmation would show it.
    TextEdit {
        id: shownAs
        textFormat: Text.RichText
    }

    property var confirm: null

    function init() {
        TestSupport.clearOpenedUrls()
        TSApplication.clearCalls()
        Globals.popups = ({})
        Globals._waitingForPopup = ""
        Globals._waitingForPopupConfig = undefined
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        host.forceLoads = []
        confirm = host.load("confirm")
    }

    function cleanup() {
        confirm.destroy()
        confirm = null
    }

    function plainTextOf(richText) {
        shownAs.text = richText
        return shownAs.getText(0, shownAs.length)
    }

    function test_openLink_data() {
        return [
            {tag: "https", url: "https://tessaro.example/help?x=1", opens: true},
            {tag: "https upper case", url: "HTTPS://tessaro.example/", opens: true},
            {tag: "mailto", url: "mailto:support@tessaro.example", opens: true},
            {tag: "http", url: "http://tessaro.example/", opens: false},
            {tag: "file", url: "file:///etc/passwd", opens: false},
            {tag: "javascript", url: "javascript:alert(1)", opens: false},
            {tag: "data", url: "data:text/html,<b>x</b>", opens: false},
            {tag: "own scheme", url: "tessaro://wc?uri=x", opens: false},
            {tag: "ftp", url: "ftp://tessaro.example/", opens: false},
            {tag: "no scheme", url: "tessaro.example", opens: false},
            {tag: "empty", url: "", opens: false},
            {tag: "missing", url: undefined, opens: false},
            {tag: "https without host", url: "https:///etc/passwd", opens: false},
            {tag: "line break", url: "https://tessaro.example/\nfile:///x", opens: false},
            {tag: "blank", url: "https://tessaro.example/ x", opens: false},
        ]
    }

    // A program link is the same whether the second argument is left out
    // or false, and never asks.
    function test_openLink(data) {
        for (const call of [function (u) { return Globals.openLink(u) },
                            function (u) { return Globals.openLink(u, false) }]) {
            TestSupport.clearOpenedUrls()
            TSApplication.clearCalls()
            compare(call(data.url), data.opens)
            const logged = TSApplication.callsOf("debugLog")
            if (data.opens) {
                compare(TestSupport.openedUrls().length, 1)
                compare(logged.length, 0)
            } else {
                compare(TestSupport.openedUrls().length, 0)
                compare(logged.length, 1)
                compare(logged[0][0], TSInfo.DL_Warning)
            }
            compare(confirm.callsOf("show").length, 0)
        }
    }

    function test_outsideLink_data() {
        const longAddress = "https://releases.tessaro.example/notes/" + "a".repeat(400) + "?from=app#end"
        return [
            {tag: "https", url: "https://tessaro.example/notes", asks: true},
            {tag: "https upper case", url: "HTTPS://Tessaro.Example/", asks: true,
             opened: "https://tessaro.example/"},
            {tag: "port, query and fragment", url: "https://tessaro.example:8443/a/b?c=d;e#f", asks: true},
            {tag: "ampersand, shown as written", url: "https://tessaro.example/?a=1&lt;b=2&amp;c", asks: true},
            // The harness records the address as Qt writes it.
            {tag: "percent escapes", url: "https://tessaro.example/%3Cimg%20src=x%3E", asks: true,
             opened: "https://tessaro.example/%3Cimg src=x%3E"},
            {tag: "long address, shown whole", url: longAddress, asks: true},
            {tag: "http", url: "http://tessaro.example/", asks: false},
            {tag: "mailto", url: "mailto:support@tessaro.example", asks: false},
            {tag: "javascript", url: "javascript:alert(1)", asks: false},
            {tag: "javascript in a path-like form", url: "javascript://tessaro.example/%0aalert(1)", asks: false},
            {tag: "file", url: "file:///etc/passwd", asks: false},
            {tag: "data", url: "data:text/html,<b>x</b>", asks: false},
            {tag: "own scheme", url: "tessaro://wc?uri=x", asks: false},
            {tag: "no scheme", url: "tessaro.example", asks: false},
            {tag: "scheme-relative", url: "//tessaro.example/", asks: false},
            {tag: "empty", url: "", asks: false},
            {tag: "missing", url: undefined, asks: false},
            {tag: "https without host", url: "https:///etc/passwd", asks: false},
            {tag: "https alone", url: "https://", asks: false},
            {tag: "user part posing as the host", url: "https://tessaro.example@evil.example/", asks: false},
            {tag: "leading blank", url: " https://tessaro.example/", asks: false},
            {tag: "blank", url: "https://tessaro.example/ x", asks: false},
            {tag: "line break", url: "https://tessaro.example/\nfile:///x", asks: false},
            {tag: "tab", url: "https://tessaro.example/\tx", asks: false},
            {tag: "markup", url: "https://tessaro.example/<img src=x>", asks: false},
            {tag: "quote", url: "https://tessaro.example/\"onclick=x", asks: false},
            {tag: "right-to-left override", url: "https://tessaro.example/\u202Eexe.txt", asks: false},
            {tag: "look-alike host", url: "https://tess\u0430ro.example/", asks: false},
            {tag: "backslash", url: "https://tessaro.example\\@evil.example/", asks: false},
        ]
    }

    function test_outsideLink(data) {
        compare(Globals.openLink(data.url, true), false)
        // Nothing leaves before the user has answered.
        compare(TestSupport.openedUrls(), [])
        const logged = TSApplication.callsOf("debugLog")
        if (!data.asks) {
            compare(confirm.callsOf("show").length, 0)
            compare(logged.length, 1)
            compare(logged[0][0], TSInfo.DL_Warning)
            return
        }
        compare(logged.length, 0)
        compare(confirm.callsOf("show").length, 1)
        verify(confirm.shown)
        const config = confirm.config
        // Asked every time: without a popup id "Never show again" cannot
        // answer in the user's place.
        compare(config.popupId, undefined)
        verify(plainTextOf(config.bodyText).indexOf(data.url) >= 0,
               "the address is not shown whole: " + plainTextOf(config.bodyText))
        compare(typeof config.confirmCallback, "function")
        // The popup calls its confirm callback with its query.
        config.confirmCallback({})
        compare(TestSupport.openedUrls(), [data.opened || data.url])
    }

    function test_outsideLinkCancelled() {
        Globals.openLink("https://tessaro.example/notes", true)
        verify(confirm.shown)
        confirm.actionCancel()
        verify(!confirm.shown)
        compare(TestSupport.openedUrls(), [])
        // Asked again for the next click, and still nothing without a yes.
        Globals.openLink("https://tessaro.example/notes", true)
        verify(confirm.shown)
        compare(confirm.callsOf("show").length, 2)
        confirm.actionCancel()
        compare(TestSupport.openedUrls(), [])
    }

    function test_outsideLinkBeforeTheConfirmationIsLoaded() {
        Globals.popups = ({})
        compare(Globals.openLink("https://tessaro.example/notes", true), false)
        // The window is asked to load the confirmation, which then asks.
        compare(host.forceLoads, ["confirm"])
        const loaded = Globals.popups["confirm"]
        verify(loaded.shown)
        compare(TestSupport.openedUrls(), [])
        loaded.config.confirmCallback({})
        compare(TestSupport.openedUrls(), ["https://tessaro.example/notes"])
        loaded.destroy()
    }

    function test_onlyCallerOfOpenUrlExternally() {
        compare(TestSupport.filesContaining(":/com/quennic/tessaro/gui", "openUrlExternally"),
                [":/com/quennic/tessaro/gui/Common/Globals.qml"])
    }
}
