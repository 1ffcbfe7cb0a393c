import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The one gate through which links leave the program: https and mailto go
// to the system's handler (recorded by the harness in its place), anything
// else is refused with one log line; and nothing else in the module hands
// links to the system.
TestCase {
    name: "GlobalsLinks"

    function init() {
        TestSupport.clearOpenedUrls()
        TSApplication.clearCalls()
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

    function test_openLink(data) {
        compare(Globals.openLink(data.url), data.opens)
        const logged = TSApplication.callsOf("debugLog")
        if (data.opens) {
            compare(TestSupport.openedUrls().length, 1)
            compare(logged.length, 0)
        } else {
            compare(TestSupport.openedUrls().length, 0)
            compare(logged.length, 1)
            compare(logged[0][0], TSInfo.DL_Warning)
        }
    }

    function test_onlyCallerOfOpenUrlExternally() {
        compare(TestSupport.filesContaining(":/com/quennic/tessaro/gui", "openUrlExternally"),
                [":/com/quennic/tessaro/gui/Common/Globals.qml"])
    }
}
