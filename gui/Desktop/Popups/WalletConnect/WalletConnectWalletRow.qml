import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// One wallet of a proposal's currencies in the WalletConnect popup: a
// switch, the address and the wallet's name, each cut at its column's end
// (the name's tooltip holds the whole of a cut name). A click on the
// address or the name toggles the switch as a click on the switch does.
// Under protocol version 1 only the wallets of one currency can be ticked;
// the rows of the others are disabled and say why when the pointer is over
// their texts.
RowLayout {
    id: del

    required property string userData
    required property string publicAddress
    required property int walletType
    property Item popupRoot

    readonly property alias cb: cb
    readonly property bool rowEnabled: del.popupRoot.selectedCurrencyWC1 === -1
                                       || del.popupRoot.selectedCurrencyWC1 == del.walletType

    // As tall as the switch and the texts the zoom grows: the list places
    // its rows by this height, and a fixed 20 laid each row over the next
    // and the last one under the list's end from the zoom of 1.25. Whole
    // pixels, as the layout sizes the switch.
    height: Math.ceil(Math.max(20, cb.implicitHeight, address.implicitHeight, ud.implicitHeight))
    spacing: 20

    CustomCheckbox {
        id: cb
        objectName: "cb"
        Layout.preferredWidth: 36
        rightPadding: 20
        checked: del.popupRoot.signalHandlerContainer.checkIfWalletIsOnAllowList(del.publicAddress, del.walletType,
                                                                                del.popupRoot.providerURL)
        disabledTooltip: qsTr("You can only select one currency with v1 WalletConnect protocol!")
        // Read by the wallet it permits: its name and its whole address (the
        // row shows the address cut in its middle).
        accessibleName: del.userData !== "" ? del.userData + " " + address.text : address.text
        enabled: del.rowEnabled
        onCheckedChanged: del.popupRoot.stages.walletToggled(cb.checked, del.walletType, del.publicAddress)
    }

    // A new proposal or showing permits no wallet: a switch the user
    // ticked before goes off with it.
    Connections {
        target: del.popupRoot
        function onPermitGenerationChanged() {
            cb.checked = false
        }
    }

    MonteText {
        id: address
        objectName: "address"
        Layout.fillWidth: true
        pixelSize: 14
        color: Colors.amount
        elide: Text.ElideMiddle
        textFormat: Text.PlainText
        text: Globals.decorateAddress(del.publicAddress, false, del.walletType)

        MakeClickable {
            id: addressArea
            objectName: "addressArea"
            enabled: cb.enabled
            onClicked: cb.checked = !cb.checked
        }

        HoverHandler {
            id: addressHover
        }

        TSTooltip {
            objectName: "addressTooltip"
            anchorTo: address
            direction: topDirection
            context: cb.disabledTooltip
            showCondition: addressHover.hovered && !cb.enabled
        }
    }

    MonteText {
        id: ud
        objectName: "ud"
        Layout.preferredWidth: 0.4 * del.width - 40
        Layout.rightMargin: 10
        pixelSize: 14
        color: Colors.amount
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        text: del.userData

        MakeClickable {
            id: nameArea
            objectName: "nameArea"
            enabled: cb.enabled
            onClicked: cb.checked = !cb.checked
        }

        HoverHandler {
            id: nameHover
        }

        // A disabled row says why; an enabled one shows the whole of a name
        // too long for its column.
        TSTooltip {
            objectName: "nameTooltip"
            anchorTo: ud
            direction: topDirection
            context: !cb.enabled ? cb.disabledTooltip
                                 : ud.truncated ? Globals.filterMarkdownUserInput(del.userData) || "" : ""
            showCondition: nameHover.hovered
        }
    }
}
