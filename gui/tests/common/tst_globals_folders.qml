import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The gate through which folders leave the program: a file URL reaches the
// system's handler (recorded by the harness in its place) only when, on the
// disk, it is the log folder or lies below it; a "..", a symbolic link out,
// a sibling sharing the name's beginning or anything that is no file URL
// is refused with one log line.
TestCase {
    name: "GlobalsFolders"

    property string base: ""
    property string log: ""

    function initTestCase() {
        base = TestSupport.makeFolder("gate")
        verify(base !== "")
        // "#" and "?" in a name: the address has them encoded.
        log = TestSupport.makeFolder("gate/log #1?")
        verify(log !== "")
        verify(TestSupport.makeFolder("gate/log #1?/old") !== "")
        verify(TestSupport.makeFolder("gate/log #1?2") !== "")
        verify(TestSupport.makeFolder("gate/secret") !== "")
        verify(TestSupport.makeLink(base + "/secret", log + "/out"))
        verify(TestSupport.makeLink(log + "/old", log + "/recent"))
    }

    function init() {
        TestSupport.clearOpenedUrls()
        TSApplication.clearCalls()
        TSApplication.writableLocation = TestSupport.fileUrl(log)
    }

    function cleanupTestCase() {
        TSApplication.writableLocation = ""
    }

    function test_folder_data() {
        const own = function () { return TestSupport.fileUrl(log) }
        return [
            {tag: "the log folder", url: function () { return own() }, opens: true},
            {tag: "a folder below", url: function () { return TestSupport.fileUrl(log + "/old") }, opens: true},
            {tag: "a link below leading inside", url: function () { return TestSupport.fileUrl(log + "/recent") },
             opens: true},
            {tag: "'..' back inside", url: function () { return own() + "/old/.." }, opens: true},
            {tag: "'..' out", url: function () { return own() + "/.." }, opens: false},
            {tag: "'..' out to a sibling", url: function () { return own() + "/old/../../secret" }, opens: false},
            {tag: "a link below leading out", url: function () { return TestSupport.fileUrl(log + "/out") },
             opens: false},
            {tag: "a sibling sharing the name's beginning",
             url: function () { return TestSupport.fileUrl(base + "/log #1?2") }, opens: false},
            {tag: "the parent", url: function () { return TestSupport.fileUrl(base) }, opens: false},
            {tag: "a folder outside", url: function () { return "file:///etc" }, opens: false},
            {tag: "unencoded '#'", url: function () { return "file://" + log }, opens: false},
            {tag: "https", url: function () { return "https://tessaro.example/" }, opens: false},
            {tag: "a plain path", url: function () { return log }, opens: false},
            {tag: "empty", url: function () { return "" }, opens: false},
            {tag: "missing", url: function () { return undefined }, opens: false},
        ]
    }

    function test_folder(data) {
        const url = data.url()
        compare(Globals.openOwnFolder(url), data.opens)
        const logged = TSApplication.callsOf("debugLog")
        if (data.opens) {
            // Handed on exactly as given.
            compare(TestSupport.openedUrls(), [url])
            compare(logged.length, 0)
        } else {
            compare(TestSupport.openedUrls(), [])
            compare(logged.length, 1)
            compare(logged[0][0], TSInfo.DL_Warning)
        }
    }

    // Without a known log folder nothing is anybody's own.
    function test_noLogFolder() {
        TSApplication.writableLocation = ""
        compare(Globals.openOwnFolder(TestSupport.fileUrl(log)), false)
        compare(TestSupport.openedUrls(), [])
    }

    // The link gate stays closed to folders: openLink refuses every file URL.
    function test_openLinkStillRefusesFolders() {
        compare(Globals.openLink(TestSupport.fileUrl(log)), false)
        compare(TestSupport.openedUrls(), [])
    }
}
