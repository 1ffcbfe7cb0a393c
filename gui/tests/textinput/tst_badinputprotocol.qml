import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The bad-input protocol that forms use on every input component: one table
// of cases run against each component that takes part. A component joins by
// adding an entry to `subjects`: how to make it, the functions it offers,
// how its state and its bad-input look are read, its signals (if any), and
// what being shown again does to an error set while it was hidden. Cases
// that need a function the component lacks are left out for it.
Item {
    id: root
    width: 600
    height: 400

    readonly property var subjects: [
        {
            name: "TSSearch",
            qml: "TSSearch { width: 200; height: 33 }",
            functions: ["showBadInput", "hideBadInput", "showTooltip", "hideTooltip"],
            // bad: what the user sees, the red border.
            state: item => ({badInput: item.badInput, badInputString: item.badInputString,
                             bad: item.err && Qt.colorEqual(item.border.color, Colors.red)}),
            signals: {shown: "badInputShown", hidden: "badInputHidden"},
            // Handlers run before the border turns (or stops being) red.
            signalBeforeLook: true,
            // Being shown empties the text only.
            errorKeptOverShow: true,
        },
        {
            name: "TSInputLabel",
            qml: "TSInputLabel { width: 200; inputPrompt: \"Password\" }",
            functions: ["isInputBad", "showBadInput", "hideBadInput", "showTooltip", "hideTooltip"],
            state: item => ({badInput: item.badInput && item.isInputBad(), badInputString: item.badInputString}),
            // Any change of its visibility clears the message.
            errorKeptOverShow: false,
        },
        {
            name: "TSTextInputContainer",
            qml: "TSTextInputContainer { width: 400; inputPrompt: \"Address\" }",
            functions: ["isInputBad", "showBadInput", "hideBadInput", "showTooltip", "hideTooltip"],
            // bad: the inner field's red border.
            state: item => ({badInput: item.badInput && item.isInputBad(), badInputString: item.badInputString,
                             bad: findField(item).err && Qt.colorEqual(findField(item).border.color, Colors.red)}),
            errorKeptOverShow: true,
        },
        {
            name: "MobileInput",
            qml: "MobileInput { width: 400; inputPrompt: \"Memo\" }",
            functions: ["isInputBad", "showBadInput", "hideBadInput"],
            // bad: the "Error: %1" line under the field and the field's own
            // bad-input state.
            state: item => ({badInput: item.badInput && item.err && item.isInputBad(),
                             bad: findError(item).text !== "" && findField(item).err}),
            signals: {shown: "badInputShown", hidden: "badInputHidden"},
            signalBeforeLook: false,
            errorKeptOverShow: true,
        },
    ]

    function findField(item) {
        return testCase.findChild(item, item.toString().indexOf("MobileInput") >= 0 ? "inputField" : "inputArea")
    }

    function findError(item) {
        return testCase.findChild(item, "errorField")
    }

    // steps: [function name, argument] pairs, or "hide" / "show" for the
    // component's own visibility; expect: the state afterwards (keys a
    // component does not report are skipped); shown: the descriptions the
    // shown signal carried; hidden: how often the hidden signal came.
    readonly property var cases: [
        {tag: "showBadInput with a description",
         steps: [["showBadInput", "Please enter a valid private key"]],
         expect: {badInput: true, badInputString: "Please enter a valid private key", bad: true},
         shown: ["Please enter a valid private key"], hidden: 0},
        {tag: "showBadInput with an empty description", steps: [["showBadInput", ""]],
         expect: {badInput: true, badInputString: "", bad: true}, shown: [""], hidden: 0},
        {tag: "showBadInput twice, the second description wins",
         steps: [["showBadInput", "first"], ["showBadInput", "second"]],
         expect: {badInput: true, badInputString: "second", bad: true}, shown: ["first", "second"], hidden: 0},
        {tag: "hideBadInput after bad input", steps: [["showBadInput", "x"], ["hideBadInput"]],
         expect: {badInput: false, badInputString: "", bad: false}, shown: ["x"], hidden: 1},
        {tag: "hideBadInput without bad input", steps: [["hideBadInput"]],
         expect: {badInput: false, badInputString: "", bad: false}, shown: [], hidden: 1},
        {tag: "hideTooltip during bad input changes the description only",
         steps: [["showBadInput", "x"], ["hideTooltip"]],
         expect: {badInput: true, badInputString: "", bad: true}, shown: ["x"], hidden: 0},
        {tag: "showTooltip alone changes the description only", steps: [["showTooltip", "hint"]],
         expect: {badInput: false, badInputString: "hint", bad: false}, shown: [], hidden: 0},
        {tag: "showTooltip during bad input", steps: [["showBadInput", "x"], ["showTooltip", "y"]],
         expect: {badInput: true, badInputString: "y", bad: true}, shown: ["x"], hidden: 0},
        {tag: "an error set while hidden, then shown",
         steps: ["hide", ["showBadInput", "while hidden"], "show"],
         expect: {badInput: "keptOverShow", badInputString: "keptOverShowText", bad: "keptOverShow"},
         shown: ["while hidden"], hidden: 0},
        {tag: "outside text as the description", steps: [["showBadInput", "<img src=x>"]],
         expect: {badInput: true, badInputString: "<img src=x>", bad: true}, shown: ["<img src=x>"],
         hidden: 0},
    ]

    TestCase {
        id: testCase
        name: "BadInputProtocol"
        when: windowShown

        function needs(c) {
            return c.steps.filter(s => Array.isArray(s)).map(s => s[0])
        }

        function test_protocol_data() {
            const rows = []
            for (const subject of root.subjects)
                for (const c of root.cases)
                    if (needs(c).every(f => subject.functions.indexOf(f) >= 0))
                        rows.push({tag: subject.name + ": " + c.tag, subject: subject, c: c})
            return rows
        }

        function test_protocol(data) {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            TestSupport.clearNetworkRequests()
            const subject = data.subject
            const item = createTemporaryQmlObject("import QtQuick; import com.quennic.tessaro 1.0; " +
                                                  subject.qml, root)
            const shown = []
            let hidden = 0
            if (subject.signals) {
                item[subject.signals.shown].connect(d => shown.push(d))
                item[subject.signals.hidden].connect(() => ++hidden)
            }
            for (const step of data.c.steps) {
                if (step === "hide")
                    item.visible = false
                else if (step === "show")
                    item.visible = true
                else
                    item[step[0]].apply(item, step.slice(1))
            }
            const state = subject.state(item)
            for (const key in data.c.expect) {
                if (!(key in state))
                    continue
                let expected = data.c.expect[key]
                if (expected === "keptOverShow")
                    expected = subject.errorKeptOverShow
                else if (expected === "keptOverShowText")
                    expected = subject.errorKeptOverShow ? "while hidden" : ""
                compare(state[key], expected, key)
            }
            if (subject.signals) {
                compare(shown, data.c.shown)
                compare(hidden, data.c.hidden)
            }
            compare(TestSupport.networkRequests(), [])
        }

        // What a handler of the signals sees of the state.
        function test_handlersSeeTheOldLook_data() {
            return root.subjects.filter(s => s.signals && s.signalBeforeLook).map(s => ({tag: s.name, subject: s}))
        }

        function test_handlersSeeTheOldLook(data) {
            const subject = data.subject
            const item = createTemporaryQmlObject("import QtQuick; import com.quennic.tessaro 1.0; " +
                                                  subject.qml, root)
            const seen = []
            item[subject.signals.shown].connect(() => seen.push(subject.state(item)))
            item[subject.signals.hidden].connect(() => seen.push(subject.state(item)))
            item.showBadInput("x")
            item.hideBadInput()
            compare(seen, [{badInput: true, badInputString: "x", bad: false},
                           {badInput: false, badInputString: "", bad: true}])
        }

        // The look the functions write replaces a binding a form put on it.
        function test_ownWritesReplaceAFormsBinding() {
            const holder = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { property bool flag: false; " +
                "  property alias search: s; TSSearch { id: s; width: 200; height: 33; err: parent.flag } }",
                root)
            holder.flag = true
            compare(holder.search.err, true)
            holder.search.hideBadInput()
            compare(holder.search.err, false)
            holder.flag = false
            holder.flag = true
            compare(holder.search.err, false)
        }
    }
}
