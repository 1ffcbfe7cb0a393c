import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// "updateAvailable" on the harness's main window: the release notes joined
// and shown, their links in the accent colour, the view's height and scroll
// bar, a second showing, the answers, and notes from a hostile server.
Item {
    id: top
    width: 200
    height: 100

    Component {
        id: popupComponent
        PopupUpdateAvailable {}
    }

    PopupCase {
        id: testCase
        name: "PopupUpdateAvailable"
        component: popupComponent
        popupId: "updateAvailable"

        readonly property string accent: String(Colors.highlightText)

        function notesView() { return part(popup, "queryNotes") }
        function bodyView() { return part(popup, "body") }

        // Paragraphs enough to pass any height.
        function longNotes(count) {
            const notes = []
            for (let i = 0; i < count; ++i)
                notes.push("<p>Line " + i + " of the notes of this release.</p>")
            return notes
        }

        function linkPoint(text, href) {
            for (let y = 2; y < text.height; y += 2) {
                for (let x = 0; x < text.width; x += 2) {
                    if (text.linkAt(x, y) === href)
                        return {x: x + 2, y: y}
                }
            }
            return null
        }

        function linksIn(text) {
            const found = []
            for (let y = 2; y < text.height; y += 4) {
                for (let x = 0; x < text.width; x += 3) {
                    const link = text.linkAt(x, y)
                    if (link !== "" && found.indexOf(link) < 0)
                        found.push(link)
                }
            }
            return found
        }

        function test_notesJoined_data() {
            return [
                {tag: "plain words run together", notes: ["Faster", "sync"], joined: "Fastersync",
                 plain: "Fastersync", lines: 1},
                {tag: "empty pieces add nothing", notes: ["a", "", "b", ""], joined: "ab", plain: "ab", lines: 1},
                {tag: "paragraphs stay paragraphs", notes: ["<p>One</p>", "<p>Two</p>"],
                 joined: "<p>One</p><p>Two</p>", plain: "One\u2029Two", lines: 2},
                {tag: "markup split across pieces", notes: ["<b>bo", "ld</b> text"], joined: "<b>bold</b> text",
                 plain: "bold text", lines: 1},
                {tag: "no notes at all", notes: undefined, joined: "", plain: "", lines: 1},
            ]
        }

        function test_notesJoined(data) {
            openUp({query: data.notes === undefined ? {} : {notes: data.notes}})
            compare(popup.queryNotesJoined, data.joined)
            const view = notesView()
            compare(view.getText(0, view.length), data.plain)
            compare(view.lineCount, data.lines)
            compare(view.textFormat, Text.RichText)
            verify(view.readOnly)
            verify(view.selectByMouse)
            compare(view.wrapMode, Text.WordWrap)
            compare(view.font.pixelSize, 16)
            compare(view.color, Colors.white)
        }

        // Every "<a" gets the accent colour; "<A" and other markup stay as
        // they are written.
        function test_linksColoured() {
            openUp({query: {notes: ["<p>See <a href=\"https://one.example/\">one</a> and ",
                                    "<a href=\"https://two.example/\">two</a> and ",
                                    "<A HREF=\"https://three.example/\">three</A>.</p>"]}})
            const coloured = "<a style=\"color: " + accent + "\""
            compare(popup.notesMarkup.split(coloured).length - 1, 2)
            verify(popup.notesMarkup.indexOf(coloured + " href=\"https://one.example/\">one</a>") >= 0)
            verify(popup.notesMarkup.indexOf(coloured + " href=\"https://two.example/\">two</a>") >= 0)
            verify(popup.notesMarkup.indexOf("<A href=\"https://three.example/\">three</A>") >= 0)
            compare(linksIn(notesView()).sort(), ["https://one.example/", "https://three.example/",
                                                  "https://two.example/"])

            popup.hide()
            closed()
            const plain = "<h3>3.4</h3><ul><li><b>Faster</b> sync</li><li><i>Fixed</i> &amp; tidied</li></ul>"
            openUp({query: {notes: [plain]}})
            compare(popup.notesMarkup, plain)
        }

        function test_height_data() {
            return [
                {tag: "one line", notes: ["Short notes."], tall: false},
                {tag: "a few paragraphs", notes: longNotes(5), tall: false},
                {tag: "far more than 500", notes: longNotes(60), tall: true},
            ]
        }

        function test_height(data) {
            openUp({query: {notes: data.notes}})
            const view = notesView()
            const body = bodyView()
            const bar = body.ScrollBar.vertical
            compare(body.width, 630)
            compare(view.height > 500, data.tall)
            compare(body.height, data.tall ? 500 : view.height)
            compare(bar.visible, data.tall)
            compare(view.width, data.tall ? 625 : 630)
            verify(body.clip)
            // The footer follows the view.
            compare(part(popup, "formButtons").y, body.y + body.height)
        }

        // A second update shows its own notes only, from the top.
        function test_secondOpening() {
            openUp({query: {notes: longNotes(60)}})
            const body = bodyView()
            const bar = body.ScrollBar.vertical
            bar.position = 0.5
            compare(bar.position, 0.5)
            click(part(part(popup, "buttons"), "actionButton"))
            closed()

            openUp({query: {notes: ["<p>Only the new notes.</p>"]}})
            compare(popup.queryNotesJoined, "<p>Only the new notes.</p>")
            compare(notesView().getText(0, notesView().length), "Only the new notes.")
            compare(bar.position, 0)
            verify(!bar.visible)

            // Taller again: still from the top.
            popup.hide()
            closed()
            openUp({query: {notes: longNotes(61)}})
            compare(bar.position, 0)
            verify(bar.visible)
        }

        // The arrow keys in the notes step the view twice: its own
        // handlers and the popup's.
        function test_arrowKeysInNotes() {
            openUp({query: {notes: longNotes(60)}})
            const body = bodyView()
            const bar = body.ScrollBar.vertical
            keyClick(Qt.Key_Down)
            compare(bar.position, 0)
            bar.increase()
            const step = bar.position
            verify(step > 0)
            bar.position = 0
            click(notesView(), 100, 10)
            keyClick(Qt.Key_Down)
            fuzzyCompare(bar.position, 2 * step, 0.0001)
            keyClick(Qt.Key_Up)
            fuzzyCompare(bar.position, 0, 0.0001)
        }

        function test_answers_data() {
            const cancel = function (t) { t.clickCancelOf(t.part(t.popup, "buttons")) }
            const escape = function (t) { t.keyClick(Qt.Key_Escape) }
            const beside = function (t) { t.clickBeside() }
            const confirm = function (t) { t.click(t.part(t.part(t.popup, "buttons"), "actionButton")) }
            const keys = function (t) { t.keyClick(Qt.Key_Return); t.keyClick(Qt.Key_Enter) }
            return [
                {tag: "Cancel", act: cancel, events: ["close", "any"]},
                {tag: "Escape", act: escape, events: ["close", "any"]},
                {tag: "a click beside the panel", act: beside, events: ["close", "any"]},
                {tag: "Cancel, then Escape: once", act: function (t) { cancel(t); escape(t) },
                 events: ["close", "any"]},
                {tag: "Confirm hands the query back", act: confirm,
                 events: ["confirm:{\"notes\":[\"n\"],\"version\":\"3.4.0\"}", "any"]},
                {tag: "Confirm twice: once", act: function (t) {
                    confirm(t)
                    t.clickAtOnce(t.part(t.part(t.popup, "buttons"), "actionButton"))
                 },
                 events: ["confirm:{\"notes\":[\"n\"],\"version\":\"3.4.0\"}", "any"]},
                {tag: "Return and Enter: nothing", act: keys, events: [], stays: true},
            ]
        }

        function test_answers(data) {
            openUp(recorded({query: {notes: ["n"], version: "3.4.0"}, sequenced: true}))
            data.act(testCase)
            if (data.stays) {
                // Keys are handled at once: an answer would have started
                // the hiding by now.
                compare(popup.state, "Shown")
                verify(!popup.hasBeenClicked)
            } else {
                // The callbacks run as the hiding ends.
                closed()
            }
            compare(events, data.events)
        }

        // The server's markup loads nothing: no picture, no style sheet, no
        // background, from the network or from files; its links open
        // nothing but https, and that only once the user confirmed.
        function test_hostileNotes() {
            // What the filter keeps out: a plain rich text asks for the
            // picture, and the harness sees the request. It answers it
            // itself, and the refusal is awaited so that it falls in here.
            const unreached = /reaches no host beyond this machine: probe\.invalid$/
            const refusals = () => TestSupport.warnings().filter(w => unreached.test(w)).length
            const earlier = refusals()
            ignoreWarning(unreached)
            const probe = createTemporaryQmlObject("import QtQuick; TextEdit { textFormat: TextEdit.RichText }", top)
            probe.text = "<img src=\"https://probe.invalid/seen.png\">"
            tryVerify(function () { return TestSupport.networkRequests().indexOf("https://probe.invalid/seen.png") >= 0 }, 90000)
            tryVerify(() => refusals() > earlier, 90000)
            probe.destroy()
            TestSupport.clearNetworkRequests()

            openUp({query: {notes: [
                "<p>New <img src=\"https://img.invalid/a.png\"> and <img src='file:///etc/hostname'></p>",
                "<table background=\"https://bg.invalid/t.png\"><tr><td background=\"https://bg.invalid/c.png\">x</td></tr></table>",
                "<p style=\"background-image: url(https://css.invalid/p.png)\">styled</p>",
                "<link rel=\"stylesheet\" href=\"https://css.invalid/s.css\"><style>p { background-image: url(https://css.invalid/q.png) }</style>",
                "<p><a href=\"javascript:alert(1)\">JJJJJJJJ</a></p>",
                "<p><a href=\"file:///etc/passwd\">FFFFFFFF</a></p>",
                "<p><a href=\"https://safe.example/notes\">SSSSSSSS</a></p>",
                "<p>a < b and <img src=x onerror=alert(1)</p>"]}})
            const view = notesView()
            TestSupport.waitForFrame(view)
            const markup = popup.notesMarkup.toLowerCase()
            for (const word of ["<img", "background", "url(", "<link", "<style"])
                verify(markup.indexOf(word) < 0, word + " in " + markup)
            // A "<" that opens no tag is a character.
            verify(view.getText(0, view.length).indexOf("a < b and <img src=x onerror=alert(1)") >= 0)
            compare(TestSupport.networkRequests(), [])

            for (const href of ["javascript:alert(1)", "file:///etc/passwd"]) {
                const at = linkPoint(view, href)
                verify(at, "no link " + href)
                click(view, at.x, at.y)
                compare(TestSupport.openedUrls(), [])
                compare(shownConfigs("confirm"), [])
            }
            verify(popup.visible)

            // https asks first, showing the whole address, and opens once
            // the user agrees.
            const safe = linkPoint(view, "https://safe.example/notes")
            click(view, safe.x, safe.y)
            compare(TestSupport.openedUrls(), [])
            tryVerify(function () { return testCase.shownConfigs("confirm").length === 1 }, 90000)
            const question = shownConfigs("confirm")[0]
            verify(question.bodyText.indexOf("https://safe.example/notes") >= 0)
            question.confirmCallback()
            compare(TestSupport.openedUrls(), ["https://safe.example/notes"])
            compare(TestSupport.networkRequests(), [])
        }
    }
}
