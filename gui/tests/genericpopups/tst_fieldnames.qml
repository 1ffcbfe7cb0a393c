import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// Every field of the popups that ask for a password, a PIN or a name reads
// to a screen reader by its label, or where it has none by its hint: Qt
// empties a password field's own accessible name, so the name the program's
// accessible reads (the field's readerName) is what is held here, and it
// never holds what was typed.
Item {
    id: top
    width: 1200
    height: 900

    PopupFrame {
        id: frame
    }

    HarnessCase {
        id: testCase
        name: "FieldNames"
        when: windowShown

        // Every text field below `item`, with the path of objectNames to it.
        function fields(item, path, out) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                const here = path + "/" + (child.objectName || "?")
                if (child.objectName === "searchField" && child.readerName !== undefined)
                    out.push({field: child, path: here})
                fields(child, here, out)
            }
            return out
        }

        function test_everyFieldNamed_data() {
            return [
                {tag: "new wallet", popup: "PopupNewWallet", least: 3},
                {tag: "change wallet password", popup: "PopupNewPassword", least: 3},
                {tag: "new global PIN", popup: "PopupNewGlobalPin", least: 3},
                {tag: "wallet password", popup: "PopupPasswordGeneric", least: 1,
                 config: "bodyText: \"Enter the password of <b>Savings</b>\""},
                {tag: "send password", popup: "PopupSendPasswordPrompt", least: 1},
                {tag: "copy to network", popup: "PopupCopyToType", least: 1},
                {tag: "input", popup: "PopupInputGeneric", least: 1, config: "bodyText: \"Name the backup\""},
                {tag: "wallet name", popup: "PopupEditWalletUserData", least: 1},
            ]
        }

        function test_everyFieldNamed(data) {
            const popup = Qt.createQmlObject("import com.quennic.tessaro 1.0; " + data.popup + " { "
                                             + (data.config || "") + " }", frame.host)
            verify(popup, "no " + data.popup)
            const found = fields(popup, data.popup, [])
            verify(found.length >= data.least, data.popup + " has " + found.length + " fields")
            const unnamed = []
            for (const entry of found) {
                entry.field.text = "hunter2"
                if (entry.field.readerName === "")
                    unnamed.push(entry.path)
                verify(entry.field.readerName.indexOf("hunter2") < 0, entry.path + " is named by its text")
            }
            compare(unnamed, [], "fields read as unnamed")
            popup.destroy()
        }
    }
}
