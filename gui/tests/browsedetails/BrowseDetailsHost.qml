import QtQuick
import com.quennic.tessaro 1.0
import harness

// The main window around the details popups of the browse screens: the
// real stake pool, Byron fix, DRep and NFT popups on the harness's popup
// frame, the popups they hand over to ("send2", "walletSelect", "alert",
// "confirm") as stand-ins; a Cardano currency at epoch 480 with three
// wallets, and an Ethereum and a Solana currency for the NFTs.
Item {
    id: host

    property alias frame: frame
    property var pool: null
    property var byron: null
    property var dreps: null
    property var nft: null
    property real delayMs: 40
    // Whether the popups serve every test of the file. Offscreen, the
    // software renderer leaves a popup's layer undrawn when it is shown a
    // second time, so a gallery page makes popups of its own per picture.
    property bool keepPopups: true

    readonly property int ada: TSInfo.WT_cardano
    readonly property int epoch: 480
    readonly property string stakeAddress: "addr1stake" + "q".repeat(20)
    readonly property string stakeDisplay: "stake1display" + "u".repeat(20)
    readonly property string busyAddress: "addr1busy" + "w".repeat(20)
    readonly property string emptyAddress: "addr1empty" + "e".repeat(20)
    readonly property string ethOwner: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"
    readonly property string solOwner: "6x5SYnLroiN7WYq8NQYU9KHcH4YjpBbwpUfVu3EB7ieH"

    PopupFrame {
        id: frame
        width: 1300
        height: 1000
    }

    TSValue {
        id: units
        multiplier: Globals.one.number
    }

    function amount(text) {
        units.stringMultiplied = String(text)
        return units.add64(0)
    }

    Component {
        id: poolComponent
        PopupStakePoolDetails {
            property int shownCount: 0
            transitionDelayMs: host.delayMs
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: byronComponent
        PopupFixByron {
            property int shownCount: 0
            transitionDelayMs: host.delayMs
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: drepsComponent
        PopupDReps {
            property int shownCount: 0
            transitionDelayMs: host.delayMs
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: nftComponent
        PopupNFT {
            property int shownCount: 0
            transitionDelayMs: host.delayMs
            onFullyShown: ++shownCount
        }
    }

    // The popups are made once per file and registered again for each
    // test: making them is most of a test's time under the sanitizers.
    function setUp() {
        frame.reset()
        if (pool && !keepPopups) {
            for (const p of [pool, byron, dreps, nft])
                p.destroy()
            pool = byron = dreps = nft = null
        }
        if (!pool) {
            pool = frame.host.add(poolComponent, "stakePoolDetails")
            byron = frame.host.add(byronComponent, "fixByron")
            dreps = frame.host.add(drepsComponent, "dReps")
            nft = frame.host.add(nftComponent, "nft")
        } else {
            Globals.popupAvailable("stakePoolDetails", pool)
            Globals.popupAvailable("fixByron", byron)
            Globals.popupAvailable("dReps", dreps)
            Globals.popupAvailable("nft", nft)
        }
        Globals.isViewOnlyMode = false
        Globals.isWalletSelected = false
        TSApplication.clipboard = ""
        TestSupport.clearOpenedUrls()
        TestSupport.clearNetworkRequests()
        TSNFTs.setRows([])
        TSCurrencies.setRows(currencies(epoch))
        TSWallets.setRows(wallets({}))
        Globals.selectWallet(ada, true, true)
    }

    function currencies(curEpoch) {
        return [
            {type: ada, name: "Cardano", shortName: "ADA", multiplier: amount("1000000"), feeType: TSInfo.FT_Normal,
             extraInfo: curEpoch === null ? {} : {curEpoch: curEpoch}, currencyAddress: ""},
            {type: TSInfo.WT_ethereum, name: "Ethereum", shortName: "ETH", multiplier: amount("1000000000000000000"),
             feeType: TSInfo.FT_Normal, currencyAddress: ""},
            {type: TSInfo.WT_solana, name: "Solana", shortName: "SOL", multiplier: amount("1000000000"),
             feeType: TSInfo.FT_Normal, currencyAddress: ""}
        ]
    }

    // The Cardano wallets: "Stake" (chosen from the wallet menu in the
    // delegation tables), "Busy" (a delegation pending) and "Empty" (nothing
    // available); `extra` sets Stake's extra balances.
    function wallets(extra) {
        const stakeExtra = {nextDelegatedPoolHash: "", delegationBusy: false, stakeReward: amount("2500000")}
        for (const key in extra)
            stakeExtra[key] = extra[key]
        return [
            {walletType: ada, publicAddress: stakeAddress, displayName: stakeDisplay, userData: "Stake",
             availableAmount: amount("12345678"), allAddressesRole: [{address: stakeDisplay, type: 0}],
             extraBalances: stakeExtra},
            {walletType: ada, publicAddress: busyAddress, displayName: busyAddress, userData: "Busy",
             availableAmount: amount("5000000"), extraBalances: {nextDelegatedPoolHash: "00aa", delegationBusy: true}},
            {walletType: ada, publicAddress: emptyAddress, displayName: emptyAddress, userData: "Empty",
             availableAmount: amount("0"), extraBalances: {}},
            {walletType: TSInfo.WT_ethereum, publicAddress: ethOwner, displayName: ethOwner, userData: "Ether",
             availableAmount: amount("2500000000000000000")},
            {walletType: TSInfo.WT_solana, publicAddress: solOwner, displayName: solOwner, userData: "Sol",
             availableAmount: amount("0")}
        ]
    }

    // A pool as the list hands it over; `values` replaces any key.
    function poolQuery(values) {
        const q = {walletAddress: "", walletDesc: "", name: "Harbour Pool", hash: "00aa", id: "pool1harbour",
                   description: "A pool by the harbour", ticker: "HRB", fixedCost: 340000000, margin: 1500,
                   pledge: 5000000, retirementAnnounced: 0, retirementEffective: 0, activeStake: 1234567800,
                   saturationLevel: 87654, showDelaegateButton: true, isWalletSelected: false,
                   delegatingAction: "delegating"}
        for (const key in values)
            q[key] = values[key]
        return q
    }

    function drepQuery(values) {
        const q = {id: "drep1harbour", walletAddress: "", givenName: "Harbour Voice", objectives: "Open books",
                   motivations: "Care", qualifications: "Years", imageUrl: "", deposit: 500000000, power: 1500000,
                   active: true, delegatedRepresentative: "22" + "ab".repeat(28), enableVoting: true,
                   reason: "Delegating", delegating: true, delegatingAction: "dRep"}
        for (const key in values)
            q[key] = values[key]
        return q
    }

    function nftRow(values) {
        const row = {itemTokenId: "1f", walletType: TSInfo.WT_ethereum, itemOwner: ethOwner, itemName: "Cat 31",
                     itemDescription: "A cat", itemImageUrl: "", itemSourceInfo: "Etherscan",
                     collectionProjectUrl: "https://cats.example/", collectionHash: "c0ffee", collectionName: "Harbour Cats",
                     collectionDescription: "The cats", collectionImageUrl: "", collectionSourceInfo: "Etherscan"}
        for (const key in values)
            row[key] = values[key]
        return row
    }

    function standIn(id) {
        return Globals.popups[id]
    }

    // The shows a stand-in recorded; none when it was never asked for.
    function shows(id) {
        const p = standIn(id)
        return p ? p.callsOf("show") : []
    }

    function hideAll() {
        const popups = [pool, byron, dreps, nft]
        for (let i = 0; i < popups.length; ++i) {
            if (popups[i] && popups[i].state === "Shown")
                popups[i].hide(null, true)
        }
        for (const id of ["send2", "walletSelect", "alert", "confirm"]) {
            const p = standIn(id)
            if (p && p.shown)
                p.hide(null, true)
        }
    }

    function settled() {
        return !pool.visible && !byron.visible && !dreps.visible && !nft.visible && Globals.allowAnyTSButtons
                && !Globals.popupActive
    }

    function tearDown() {
        frame.clear()
        Globals.isViewOnlyMode = false
        Globals.isWalletSelected = false
        Globals.resetWallet(true, true)
        Globals.selectedWalletType = -1
        TSNFTs.setRows([])
        TSWallets.setRows([])
        TSCurrencies.setRows([])
    }
}
