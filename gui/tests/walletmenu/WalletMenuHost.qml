import QtQuick
import com.quennic.tessaro 1.0

// Plays what surrounds one wallet menu: the wallet tile or list row that
// embeds it (the root, handed to the menu as parentRef, with every member
// the menu reads), the names the data view's delegate gives its scope
// (`model`, `allowedAmountTSValue`) and the unlocked window's stake pool and
// DRep list screens (`stakeList`, `stakedRepsList`), which record what the
// menu writes into them. The embedder's signals are recorded in `clicks`
// and `erased`.
Item {
    id: root
    width: 400
    height: 220

    property alias menu: walletMenu
    property alias stakeList: stakeListScreen
    property alias stakedRepsList: repsScreen

    // The embedder's members.
    property bool hasNFT: false
    property bool hasRewards: false
    property string displayName: ""
    property string publicAddress: ""
    property string addressFull: displayName
    property string walletDescription: ""
    property var extraBalances: null
    property alias amount: amountValue
    property bool voted: false
    property alias rewardAmountTSValue: rewardValue
    property alias availableAmountTSValue: availableValue
    property bool isHidden: false
    property bool secured: true
    // The list row opens its menus to the left.
    property bool opensLeft: false

    signal walletClicked(string what)
    signal erasing(string address)

    // The delegate's scope.
    property var model: ({})
    property alias allowedAmountTSValue: allowedValue

    property var clicks: []
    property var erased: []

    onWalletClicked: (what) => { clicks = clicks.concat([what]) }
    onErasing: (address) => { erased = erased.concat([address]) }

    TSValueCrypto { id: amountValue }
    TSValueCrypto { id: rewardValue }
    TSValueCrypto { id: availableValue }
    TSValueCrypto { id: allowedValue }

    QtObject {
        id: stakeListScreen
        property string selectedWallet: ""
        property string selectedWalletDesc: ""
        property string delegatingAction: ""
    }

    QtObject {
        id: repsScreen
        property string selectedWallet: ""
        property string selectedpublicAddress: ""
        property bool enableVoting: false
    }

    WalletSubMenu {
        id: walletMenu
        x: 300
        y: 20
        parentRef: root
        opensLeft: root.opensLeft
    }
}
