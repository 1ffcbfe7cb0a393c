import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What a screen reader reads of the shared controls: each control the
// keyboard reaches has a role and a name, its visible text or its field's
// label, set where the control is made; a popup is a dialog named by its
// heading. A click area given a name is a control of its own: a Tab stop
// that Space and Return click.
Item {
    id: root
    width: 800
    height: 400

    HarnessCase {
        name: "Accessible"
        when: windowShown

        function make(qml) {
            const item = Qt.createQmlObject("import QtQuick; import com.quennic.tessaro 1.0; " + qml, root)
            return item
        }

        // The item a screen reader is given for the control: the control
        // itself, or its inner part named `inner`.
        function read(item, inner) {
            return inner ? findChild(item, inner) : item
        }

        function test_roleAndName_data() {
            return [
                {tag: "main button", qml: "TSButtonNew { title: \"Add New Wallet\" }",
                 role: Accessible.Button, name: "Add New Wallet"},
                {tag: "main button with an icon only", qml: "TSButtonNew { tooltipText: \"Copy\" }",
                 role: Accessible.Button, name: "Copy"},
                {tag: "popup button", qml: "PopupStandardButton { btnText: \"Continue\" }",
                 role: Accessible.Button, name: "Continue"},
                {tag: "side menu entry", qml: "MenuItem { title: \"Receive\" }",
                 role: Accessible.Button, name: "Receive"},
                {tag: "sort line", qml: "TSSortMenuItem { title: \"Network\"; active: true }",
                 role: Accessible.RadioButton, name: "Network", checked: true},
                {tag: "switch", qml: "CustomCheckbox { label: \"Manual mode\" }", inner: "control",
                 role: Accessible.CheckBox, name: "Manual mode"},
                {tag: "switch with a rich label", qml: "CustomCheckbox { richText: true; label: \"<b>Backed</b> up\" }",
                 inner: "control", role: Accessible.CheckBox, name: "Backed up"},
                {tag: "switch named apart from its label",
                 qml: "CustomCheckbox { labelSize: 0; accessibleName: \"SEND ALL\" }", inner: "control",
                 role: Accessible.CheckBox, name: "SEND ALL"},
                {tag: "field with a label", qml: "TSSearch { width: 200; height: 40; accessibleName: \"Amount\" }",
                 inner: "searchField", role: Accessible.EditableText, name: "Amount"},
                {tag: "field named by its hint", qml: "TSSearch { width: 200; height: 40; placeholder: \"Search\" }",
                 inner: "searchField", role: Accessible.EditableText, name: "Search"},
                {tag: "labelled row", qml: "TSTextInputContainer { width: 400; inputPrompt: \"Return address\" }",
                 inner: "searchField", role: Accessible.EditableText, name: "Return address"},
                {tag: "slider", qml: "TSSlider { width: 200; height: 30; accessibleName: \"Transaction fee\" }",
                 inner: "slider", role: Accessible.Slider, name: "Transaction fee"},
                {tag: "two-way selector, named by its cells", inner: "slider",
                 qml: "PopupSliderNew { from: 0; to: 1; lowText: \"Icon\"; normalText: \"List\" }",
                 role: Accessible.Slider, name: "Icon / List", description: "List"},
                {tag: "fee selector, named by its label", inner: "slider",
                 qml: "PopupSliderNew { accessibleName: \"Transaction fee\"; lowText: \"Low\"; normalText: \"Normal\"; highText: \"High\"; Component.onCompleted: Globals.moveSliderToPosition(2, \"\") }",
                 role: Accessible.Slider, name: "Transaction fee", description: "High"},
                {tag: "named click area", qml: "Text { text: \"Advanced options\"; MakeClickable { objectName: \"area\"; keyName: parent.text } }",
                 inner: "area", role: Accessible.Button, name: "Advanced options"},
                {tag: "popup named by its heading",
                 qml: "TSPopup { PopupTitle { titleText: \"Select currency\" } }",
                 role: Accessible.Dialog, name: "Select currency"},
                {tag: "popup named by its configuration's rich title", qml: "TSPopup { titleText: \"<b>Success</b>\" }",
                 role: Accessible.Dialog, name: "Success"},
                {tag: "popup described by its message",
                 qml: "TSPopup { titleText: \"Device disconnected\"; bodyText: \"Your Tessaro was disconnected<br>as it was being <b>renamed</b>: &lt;Savings&gt;\" }",
                 role: Accessible.Dialog, name: "Device disconnected",
                 description: "Your Tessaro was disconnected as it was being renamed: <Savings>"},
                {tag: "popup named by a logo heading",
                 qml: "TSPopup { PopupTitle { imageSource: \"qrc:/Common/Images/WalletConnect.png\"; accessibleTitle: \"WalletConnect\" } }",
                 role: Accessible.Dialog, name: "WalletConnect"},
                {tag: "popup named by a currency's heading",
                 qml: "TSPopup { PopupTitleModern { titleText: \"Receive\"; titleUpperText: \"BTC\"; titleBottomText: \"Bitcoin\" } }",
                 role: Accessible.Dialog, name: "Receive BTC"},
                {tag: "alert", qml: "PopupAlertGeneric { titleText: \"Success\"; bodyText: \"Transaction sent.\" }",
                 role: Accessible.AlertMessage, name: "Success", description: "Transaction sent."},
                {tag: "alert's body", qml: "PopupAlertGeneric { titleText: \"Success\"; bodyText: \"Sent <b>0.1</b> BTC\" }",
                 inner: "body", role: Accessible.StaticText, name: "Sent 0.1 BTC"},
                {tag: "review row's label", qml: "PopupSendDetail { title: \"To\"; value: \"bc1qxyz<br>(Savings &amp; more)\" }",
                 inner: "titleText", role: Accessible.StaticText, name: "To:"},
                {tag: "review row's value, read whole", inner: "valueText",
                 qml: "PopupSendDetail { width: 60; title: \"To\"; address: \"bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq\"; value: \"bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq<br>(Savings &amp; more)\" }",
                 role: Accessible.StaticText, name: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq (Savings & more)",
                 description: "To:"},
                {tag: "password row named apart from its prompt",
                 qml: "TSTextInputContainer { width: 400; password: true; forceWidth: true; accessibleName: \"Enter the wallet password for: bc1q\" }",
                 inner: "searchField", role: Accessible.EditableText, name: "", readerName: "Enter the wallet password for: bc1q"},
                {tag: "drop-down named by its label", inner: "",
                 qml: "TSComboBoxNew { width: 200; height: 33; hint: \"Legacy (P2PKH)\"; accessibleName: \"Address type:\" }",
                 role: Accessible.ComboBox, name: "Address type:", description: "Legacy (P2PKH)"},
                {tag: "drop-down without a label", inner: "",
                 qml: "TSComboBoxNew { width: 200; height: 33; hint: \"Savings\" }",
                 role: Accessible.ComboBox, name: "Savings", description: ""},
            ]
        }

        function test_roleAndName(data) {
            const item = make(data.qml)
            const target = read(item, data.inner)
            verify(target, "no " + data.inner)
            compare(target.Accessible.role, data.role)
            compare(target.Accessible.name, data.name)
            if (data.checked !== undefined)
                compare(target.Accessible.checked, data.checked)
            // A selector's value: the chosen cell.
            if (data.description !== undefined)
                compare(target.Accessible.description, data.description)
            // A password field's label, which Qt empties from its name, is
            // read by the program's accessible from here.
            if (data.readerName !== undefined)
                compare(target.readerName, data.readerName)
            item.destroy()
        }

        // A password field says so while its text is masked.
        function test_passwordField() {
            const field = make("TSSearch { width: 200; height: 40; pass: true }")
            verify(findChild(field, "searchField").Accessible.passwordEdit)
            field.destroy()
        }

        // A click area with a name is a Tab stop with a ring that Space and
        // Return click; one without stays out of the round and the tree.
        function test_namedClickArea_data() {
            return [
                {tag: "named", name: "Click here to verify", tab: true, clicks: 2},
                {tag: "unnamed", name: "", tab: false, clicks: 0},
            ]
        }

        function test_namedClickArea(data) {
            const holder = make("Rectangle { width: 120; height: 30; property int clicks: 0; "
                                + "MakeClickable { objectName: \"area\"; onClicked: ++parent.clicks } }")
            const area = findChild(holder, "area")
            area.keyName = data.name
            compare(area.activeFocusOnTab, data.tab)
            compare(area.Accessible.ignored, !data.tab)
            area.forceActiveFocus(Qt.TabFocusReason)
            if (data.tab)
                verify(findChild(area, "focusRing").visible, "the area with the keyboard shows no ring")
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(holder.clicks, data.clicks)
            holder.destroy()
        }

        // Every popup button is a Tab stop while it can be pressed.
        function test_popupButtonInTheRound() {
            const button = make("PopupStandardButton { btnText: \"Save\" }")
            verify(button.activeFocusOnTab)
            button.btnDisabled = true
            verify(!button.activeFocusOnTab)
            button.destroy()
        }
    }
}
