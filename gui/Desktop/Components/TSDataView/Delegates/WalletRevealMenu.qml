import QtQuick
import com.quennic.tessaro 1.0

// The reduced menu of a wallet whose currency is no longer supported (and of
// an EOS tile): its one entry reveals the wallet's private key, so that the
// funds can be moved elsewhere. The flow is the wallet menu's own, run on
// the embedder's menu (`walletMenu`); a view-only device offers no entry.
TSMenuImage {
    id: moreButton

    required property var walletMenu
    property string publicAddress: ""
    property color hoveredText: Colors.white
    property color normalText: Colors.network

    icon: "pikice"
    iconColor: Colors.white
    iconHeight: Math.trunc(4 * Globals.pixelScaleFactor)
    iconWidth: Math.trunc(16 * Globals.pixelScaleFactor)
    opensUp: false
    backColor: Colors.pikiceMenuBG
    backColorHover: Colors.menuMouseHover

    MoreButtonMenuButton {
        objectName: "revealPrivateKey"
        text: qsTr("Reveal private key")
        visible: !Globals.isViewOnlyMode
        leftOffset: moreButton.leftMargin
        bgColor: moreButton.backColor
        bgColorHover: moreButton.backColorHover
        fgColor: Colors.network
        onMouseOver: fgColor = moreButton.hoveredText
        onMouseOut: fgColor = moreButton.normalText
        onActivated: {
            moreButton.closeMenu()
            moreButton.walletMenu.revealPrivateKey(moreButton.publicAddress)
        }
    }
}
