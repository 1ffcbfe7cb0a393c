import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../walletmenu"

// A gallery of the wallet menu on the dark theme: a Cardano wallet's menu
// with the staking and governance sub-menus open and the pointer on
// "Governance", and a token wallet's menu whose network is switched off,
// with the greyed "Open parent wallet" and its hint under the pointer. The
// menus place themselves against the main window, which the gallery's own
// window plays. With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    Window {
        id: window
        width: 1000
        height: 700
        visible: true
        color: "#1b1e2b"

        WalletMenuHost {
            id: cardano
            x: 20
            y: 20
            displayName: "addr1qxwalletshelleyaddress"
            publicAddress: "stake-key"
            walletDescription: "Stake"
        }

        WalletMenuHost {
            id: token
            x: 400
            y: 20
            displayName: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"
            publicAddress: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"
            walletDescription: "Ether"
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    ListModel {
        id: stakePools
        property bool isEmpty: count === 0
        ListElement { poolId: "pool1" }
    }

    GalleryCase {
        id: gallery
        name: "WalletMenuGallery"

        readonly property int ercToken: 0x23000001

        function amount(text) {
            return valueComponent.createObject(gallery, {stringMultiplied: text}).number
        }

        function placeOf(item) {
            const p = item.mapToItem(window.contentItem, 0, 0)
            return {x: p.x, y: p.y, right: p.x + item.width, bottom: p.y + item.height}
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            Globals.mainWindow = window
            Globals.selectedDeviceVersion = {major: 3, minor: 1, revision: 0}
            AppSettings.advancedMode = true
            TSCurrencies.setRows([
                {type: TSInfo.WT_ethereum, name: "Ethereum", shortName: "ETH",
                 multiplier: amount("1000000000000000000"), isEnabled: false, availableCustomTypes: [0x23000000]},
                {type: ercToken, name: "Tether", shortName: "USDT", multiplier: amount("1000000"), isEnabled: true},
                {type: TSInfo.WT_cardano, name: "Cardano", shortName: "ADA", multiplier: amount("1000000"),
                 isEnabled: true, stakePoolData: stakePools, extraInfo: {curEpoch: 450}}
            ])
        }

        function cleanupTestCase() {
            parkMouse(window.contentItem)
            window.visible = false
            Globals.mainWindow = null
            AppSettings.advancedMode = false
            Globals.selectedDeviceVersion = null
            Globals.resetWallet(true, true)
        }

        function openSub(sub) {
            click(sub, 20, sub.height / 2)
            const popup = findChild(sub, "popup")
            tryCompare(popup, "opened", true, 90000)
            waitForItemPolished(findChild(popup.contentItem, "columnLayout"), 90000)
            return popup
        }

        function test_a_cardano() {
            Globals.selectWallet(TSInfo.WT_cardano, true, true)
            cardano.extraBalances = {delegationBusy: false, stakeReward: amount("700000"), byronAmount: amount("0"),
                                     registered: true, nextDelegatedPoolHash: "hash", nextDelegatedPoolID: "pool1",
                                     delegatedRepresentativeType: TSInfo.DRT_Abstain, delegatedRepresentativeId: ""}
            cardano.amount.stringMultiplied = "12345678"
            cardano.voted = true
            const menu = cardano.menu
            click(menu)
            const moreMenu = findChild(menu, "moreMenu")
            tryCompare(moreMenu, "opened", true, 90000)
            waitForItemPolished(findChild(moreMenu.contentItem, "columnLayout"), 90000)
            const staking = findChild(menu, "staking")
            openSub(staking)
            const governance = findChild(menu, "governance")
            openSub(governance)
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, "walletmenu-cardano")

            // The main panel, the staking header's highlight while its
            // popup shows, the pointer's fill on "Governance" and the
            // governance box beside it.
            const panel = placeOf(findChild(menu, "rectangleMoreButtonBg"))
            probe(image, panel.x + 3, panel.y + 3, Colors.pikiceMenuBG, 0.05)
            const header = placeOf(staking)
            probe(image, header.x + 3, (header.y + header.bottom) / 2, Colors.sideMenuBG, 0.05)
            const gov = placeOf(governance)
            probe(image, gov.x + 4, (gov.y + gov.bottom) / 2, Colors.menuMouseHover, 0.05)
            const abstain = findChild(menu, "abstain")
            verify(abstain.visible)
            compare(abstain.text, "✔ Abstain from voting")
            const abstainText = findChild(abstain, "buttonText")
            verify(areaHas(image, window.contentItem, abstainText, Colors.whiteDisabled, 0.1),
                   "the checked vote greyed")
            menu.closeMenu()
        }

        function test_b_token() {
            Globals.selectWallet(ercToken, true, true)
            const menu = token.menu
            click(menu)
            const moreMenu = findChild(menu, "moreMenu")
            tryCompare(moreMenu, "opened", true, 90000)
            waitForItemPolished(findChild(moreMenu.contentItem, "columnLayout"), 90000)
            const open = findChild(menu, "openParentWallet")
            verify(open.btnDisabled)
            mouseMove(open, 30, open.height / 2)
            const tip = findChild(open, "disabledTooltipObject")
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, "Enable Ethereum to enable this button")
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, "walletmenu-token")
            const entry = placeOf(open)
            // Its fill is always drawn; its label greyed.
            probe(image, entry.x + 3, (entry.y + entry.bottom) / 2, Colors.sideMenuBG, 0.05)
            verify(areaHas(image, window.contentItem, findChild(open, "buttonText"), Colors.whiteDisabled, 0.1),
                   "the label greyed")
            verify(areaHas(image, window.contentItem, tip.background, Colors.toolTipBG, 0.05), "the hint drawn")

            // A flat entry under the pointer, in a second picture.
            const rename = findChild(menu, "renameWallet")
            mouseMove(rename, 30, rename.height / 2)
            tryCompare(rename, "containsMouse", true, 90000)
            TestSupport.waitForFrame(window.contentItem)
            const hovered = grabImage(window.contentItem)
            keep(hovered, "walletmenu-token-hover")
            const r = placeOf(rename)
            probe(hovered, r.x + 3, (r.y + r.bottom) / 2, Colors.menuMouseHover, 0.05)
            menu.closeMenu()
        }
    }
}
