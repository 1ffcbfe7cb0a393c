import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0

// The names that name services found for the receive popup's address (the
// wallet model's reverse lookups): the first in brackets with an arrow,
// and on request the list of all of them with their providers, each name
// copied with a click. Built closed each time the popup shows, for the
// wallet the address belongs to; hidden while the lookup is switched off.
// Names come from outside: plain text only.
Item {
    id: control

    property string address: ""
    property bool extendDomainList: false
    property var domainsModel: []
    property int numDomains: 0

    height: domainNameTitle.height + sv.height

    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // The names of the wallet of `walletType` that holds `address` (one
    // leading "0x" removed), or null when the model holds no such wallet.
    function namesOf(walletType, address) {
        const text = control.textOf(address)
        const wallet = Globals.findWallet(walletType, text.indexOf("0x") === 0 ? text.substring(2) : text)
        const names = wallet === -1 || !wallet ? undefined : wallet.domainName
        return names && names.length !== undefined ? names : null
    }

    function rebuild(shown) {
        control.extendDomainList = false
        if (!shown) {
            control.numDomains = 0
            if (control.domainsModel.length > 0) {
                control.domainsModel = []
                sv.model = control.domainsModel
            }
            return
        }
        const names = control.namesOf(Globals.selectedWalletType, control.address)
        if (!names) {
            domainNameTitle.text = ""
            return
        }
        control.numDomains = names.length
        // A long name is shortened on screen only: a click copies it whole.
        const model = []
        for (let i = 0; i < names.length; ++i) {
            const name = control.textOf(names[i].name)
            model.push({provider: control.textOf(names[i].provider), name: name, shown: Globals.limitLength(name, 33)})
        }
        control.domainsModel = model
        // Isolated: a name's own direction ends inside the brackets.
        domainNameTitle.text = names.length > 0 ? "(" + Globals.isolatedName(control.textOf(names[0].name)) + ")" : ""
        sv.model = control.domainsModel
    }

    MonteText {
        id: domainNameTitle
        objectName: "domainNameTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        // One line of the title's font; no room without names.
        height: control.numDomains > 0 ? titleMetrics.height : 0
        textFormat: Text.PlainText
        pixelSize: 15
        color: Colors.textlowkey
        visible: AppSettings.addressDomainLookup
        text: ""
        onVisibleChanged: control.rebuild(visible)

        TextMetrics {
            id: titleMetrics
            font: domainNameTitle.font
            text: domainNameTitle.text
        }

        MakeClickable {
            objectName: "domainTitleArea"
            onClicked: control.extendDomainList = !control.extendDomainList
        }

        MonteText {
            id: plusButton
            objectName: "plusButton"
            anchors.left: parent.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            topPadding: 3
            pixelSize: 13
            textFormat: Text.RichText
            color: Colors.textlowkey
            visible: control.numDomains > 0
            text: Globals.getFontedString(Style.faRegular.name, control.extendDomainList ? "\uF078" : "\uF054")

            MakeClickable {
                objectName: "plusButtonArea"
                onClicked: control.extendDomainList = !control.extendDomainList
            }
        }
    }

    ListView {
        id: sv
        objectName: "sv"
        anchors.top: domainNameTitle.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        // Its scroll bar stays on the panel.
        width: Math.min(600, parent.width)
        height: control.extendDomainList ? Math.min(100, contentHeight) : 0
        clip: true
        visible: control.extendDomainList
        model: []
        ScrollBar.vertical: TSScrollBar {
            objectName: "namesScrollBar"
        }

        delegate: Item {
            id: nameRow
            required property int index
            readonly property var entry: control.domainsModel.length > index ? control.domainsModel[index] : null

            width: sv.width
            height: 25

            MonteText {
                id: line1
                objectName: "line1"
                anchors.right: parent.horizontalCenter
                width: parent.width / 2
                height: 15
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                pixelSize: 14
                color: Colors.textlowkey
                text: nameRow.entry && nameRow.entry.provider ? nameRow.entry.provider + ": " : ""
            }

            MonteText {
                id: line2
                objectName: "line2"
                anchors.left: parent.horizontalCenter
                height: 15
                textFormat: Text.PlainText
                pixelSize: 14
                color: Colors.textlowkey
                text: nameRow.entry && nameRow.entry.shown ? nameRow.entry.shown : ""

                MakeClickable {
                    id: nameArea
                    objectName: "nameArea"
                    onContainsMouseChanged: nameTooltip.context = qsTr("COPY ADDRESS")
                    onClicked: {
                        nameTooltip.context = qsTr("COPIED!")
                        TSApplication.clipboard = nameRow.entry ? nameRow.entry.name : ""
                    }
                }

                TSTooltip {
                    id: nameTooltip
                    objectName: "nameTooltip"
                    anchorTo: line2
                    direction: topDirection
                    showCondition: nameArea.containsMouse
                    context: qsTr("COPY ADDRESS")
                }
            }
        }
    }
}
