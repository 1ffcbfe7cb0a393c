import QtQuick
import com.quennic.tessaro 1.0

// Offers to move a Cardano wallet's balance held in legacy (Byron) inputs to
// the wallet's own Shelley address, where it counts for delegation rewards:
// "Fix" hands the whole balance to the send form, which builds, signs and
// sends it; the popup keeps no state of its own.
TSPopup {
    id: popup

    readonly property var _q: popup.query ? popup.query : ({})
    property var balance: _q.balance

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Fix byron balance")
        inverted: popup.inverted
        maxWidth: 645
    }

    MonteText {
        id: fixWarning
        objectName: "fixWarning"
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        width: parent.width * 0.95
        pixelSize: 20
        color: Colors.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        // The amount is the wallet views' own formatted text, whose "less
        // than" sign is an entity.
        textFormat: Text.StyledText
        text: qsTr("There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.")
              .arg(popup.balance === undefined || popup.balance === null ? "" : String(popup.balance))
    }

    MonteText {
        id: fixWarning2
        objectName: "fixWarning2"
        anchors.top: fixWarning.bottom
        anchors.left: parent.left
        width: parent.width * 0.95
        pixelSize: 20
        color: Colors.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: qsTr("Do you want to fix this? ")
    }

    function fix() {
        const q = popup._q
        const address = popup.queryAddress
        const amount = popup.queryAmount
        popup.hide(function () {
            Globals.popupGeneric("send2", {
                query: {
                    reason: "FixByron",
                    delegatingAction: "fixByron",
                    delegating: true,
                    sendAll: true,
                    sendToAddress: q.sendTo,
                    walletName: q.userData,
                    userData: q.userData
                },
                queryAddress: address,
                queryAmount: amount,
                contextualHelpUrl: MakerConfig.sendingPage
            })
        }, true)
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: fixWarning2.bottom

        Item {
            width: continueButton.width + cancelButton.width - 2 * cancelButton.radius
            height: cancelButton.height

            PopupStandardButton {
                id: continueButton
                objectName: "continueButton"
                z: 2
                btnText: qsTr("Fix")
                iconText: ""
                btnDisabled: false
                onClicked: popup.fix()
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                z: 1
                btnText: qsTr("Cancel")
                iconText: ""
                underlapTarget: continueButton
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                onClicked: popup.actionCancel()
            }
        }
    }
}
