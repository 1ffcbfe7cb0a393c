import QtQuick
import com.quennic.tessaro 1.0

// Plays the wallet data view's delegate around one wallet tile (`asRow`
// false) or wallet list row (true) until the data view stands: the wallet's
// model row as `model` (a map of the TSWallets roles), the value objects
// the delegate keeps beside the tile or row, the spendable amount
// `allowedAmountTSValue` with `zero` and `tooLowAmount`, the wallets
// screen's seven header columns (`tableHeaders`), the bindings of the tile
// or row to all of them, and a recorder of the action codes (`clicks`).
// The unlocked window's stake pool and DRep screens are records the menu
// writes into.
Item {
    id: host
    width: asRow ? 1300 : 420
    height: asRow ? 40 : 240

    property bool asRow: false
    property var model: ({})
    property alias allowedAmountTSValue: allowed
    property alias tableHeaders: headers
    property alias stakeList: stakeListScreen
    property alias stakedRepsList: repsScreen
    readonly property var item: loader.item
    property var clicks: []
    property var erased: []

    readonly property var _extra: model && model.extraBalances !== undefined ? model.extraBalances : null
    readonly property bool _hasExtra: _extra !== null && _extra !== undefined

    function _amount(value) {
        return value === undefined || value === null || value === "" ? Globals.zero.number : value
    }

    TSValueCrypto { id: hostAmount; number: host._amount(host.model.fullAmount) }
    TSValueCrypto { id: hostAvailable; number: host._amount(host.model.availableAmount) }
    TSValueCrypto {
        id: hostReward
        number: Globals.isCardano && host._hasExtra ? host._amount(host._extra.stakeReward) : Globals.zero.number
    }
    TSValueCrypto {
        id: hostByron
        number: host._hasExtra ? host._amount(host._extra.byronAmount) : Globals.zero.number
    }
    TSValueFiat { id: hostFiat; number: host._amount(host.model.fullFiat) }

    TSValueCrypto {
        id: allowed
        property bool zero: true
        readonly property bool tooLowAmount:
            TSApplication.compare256(hostAmount.number, Globals.selectedWalletMinimumBalanceTSValue.number) < 1
        number: TSApplication.sub256(hostAvailable.number, Globals.selectedWalletMinimumBalanceTSValue.number)
        onNumberChanged: zero = host.asRow ? isZero : (isZero || hostAvailable.isNegative)
    }

    ListModel {
        id: headers
        ListElement { name: "Icon"; translation: ""; tableSize: 20; sort: "sortBySecured" }
        ListElement { name: "Address"; translation: "Address"; tableSize: 310; sort: "sortByAddress" }
        ListElement { name: "Description"; translation: "Wallet name"; tableSize: 200; sort: "sortByDescription" }
        ListElement { name: "Staked"; translation: "More"; tableSize: 150; sort: "sortByStake"; cellAlign: "right" }
        ListElement { name: "Amount"; translation: "Amount"; tableSize: 150; sort: "sortByAmount"; cellAlign: "right" }
        ListElement { name: "AmountFiat"; translation: "Amount fiat"; tableSize: 120; sort: "sortByAmountFiat"; cellAlign: "right" }
        ListElement { name: "additional"; translation: "Actions"; tableSize: 400; sort: "" }
    }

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

    function _record(what) {
        clicks = clicks.concat([what])
    }

    Component {
        id: tileComponent
        Wallet {
            secured: !!host.model.secure
            domains: host.model.domainNames && host.model.domainNames.length > 0 && AppSettings.addressDomainLookup
                     ? host.model.domainNames[0].name : ""
            addressFull: host.model.displayName || ""
            displayName: host.model.displayName || ""
            publicAddress: host.model.publicAddress || ""
            walletDescription: host.model.userData || ""
            amount: hostAmount
            amountFiat: hostFiat.stringNullFiatFormatted
            sendEnabled: !allowed.zero && hostAmount.string !== "0"
            voted: Globals.isCardano && host._hasExtra
                   && host._extra.delegatedRepresentativeType !== TSInfo.DRT_None
            hasNFT: !hostAmount.isZero && host._hasExtra && Globals.nftEnabled() && host._extra.nftItemsCount > 0
            isStaked: Globals.stakingEnabled && host._hasExtra && !!host._extra.nextDelegatedPoolHash
            hasDrep: host._hasExtra && host._extra.delegatedRepresentativeType === TSInfo.DRT_KeyHash
            byronAmount: hostByron
            shouldFixByron: !hostByron.isZero && !Globals.isToken
            rewardAmountTSValue: hostReward
            hasRewards: !Globals.isToken && !hostReward.isZero
            availableAmountTSValue: hostAvailable
            extraBalances: host._extra
            balanceOldSince: host.model.balanceOldSince !== undefined ? host.model.balanceOldSince : null
            onWalletClicked: (what) => host._record(what)
            onErasing: (target) => { host.erased = host.erased.concat([target]) }
        }
    }

    Component {
        id: rowComponent
        WalletsListView {
            headersModel: headers
            headerWidth: host.width - 40
            displayName: host.model.displayName || ""
            addressFull: host.model.displayName || ""
            publicAddress: host.model.publicAddress || ""
            walletDescription: host.model.userData || ""
            secured: !!host.model.secure
            isHidden: !!host.model.hidden
            extraBalances: host._extra
            balanceOldSince: host.model.balanceOldSince !== undefined ? host.model.balanceOldSince : null
            amount: hostAvailable
            amountFiat: hostFiat.stringNullFiatFormatted
            sendEnabled: !allowed.zero && hostAvailable.string !== "0"
            rewardAmountTSValue: hostReward
            byronAmount: hostByron
            availableAmountTSValue: hostAvailable
            hasRewards: !Globals.isToken && !hostReward.isZero
            shouldFixByron: !hostByron.isZero && !Globals.isToken
            isStaked: Globals.stakingEnabled && host._hasExtra && !!host._extra.nextDelegatedPoolHash
            hasNFT: host._hasExtra && Globals.nftEnabled() && host._extra.nftItemsCount > 0
            hasDrep: host._hasExtra && (host._extra.delegatedRepresentativeType === TSInfo.DRT_KeyHash
                                        || host._extra.delegatedRepresentativeType === TSInfo.DRT_ScriptHash)
            voted: Globals.isCardano && host._hasExtra
                   && host._extra.delegatedRepresentativeType !== TSInfo.DRT_None
            onWalletClicked: (what) => host._record(what)
            onErasing: (target) => { host.erased = host.erased.concat([target]) }
        }
    }

    Loader {
        id: loader
        x: host.asRow ? 0 : 10
        y: host.asRow ? 0 : 10
        sourceComponent: host.asRow ? rowComponent : tileComponent
    }
}
