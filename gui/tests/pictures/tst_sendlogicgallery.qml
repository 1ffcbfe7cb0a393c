import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../sendlogic"

// The send window's title and warning line as the set-up writes them: a
// send, a speed-up, an exchange (no warning line), a WalletConnect
// request whose site calls itself by markup, shown as text, and one with
// the longest line on the site's gas. With
// TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 800
    height: 1000

    SendFixture {
        id: fx
        pictures: true
    }

    GalleryCase {
        id: testCase
        name: "SendLogicGallery"

        function initTestCase() {
            TestSupport.clearNetworkRequests()
            fx.reset()
            Globals.selectedWalletType = -1
        }

        function cleanupTestCase() {
            parkMouse(fx.frame.contentItem)
            fx.clear()
            fx.frame.visible = false
        }

        function shot(name, wallet, query, config) {
            fx.openShown(testCase, wallet, query, undefined, undefined, config)
            tryCompare(fx.form, "opacity", 1, 90000)
            wait(300)
            TestSupport.waitForFrame(fx.frame.contentItem)
            const image = grabImage(fx.frame.contentItem)
            keep(image, "sendlogic_" + name)
            return image
        }

        function warningHas(image, colour) {
            const warning = fx.form.parts.warning
            return warning.visible && areaHas(image, fx.frame.contentItem, warning, colour, 0.12)
        }

        function test_a_send() {
            const image = shot("send", TSInfo.WT_bitCoin, {reason: "Send", walletName: "Savings"})
            verify(warningHas(image, Colors.yellow), "the warning line in yellow")
            compare(fx.form.parts.titleNew.titleText, "Send")
            fx.close(testCase)
        }

        function test_b_speedup() {
            const image = shot("speedup", TSInfo.WT_ethereum, {reason: "speedup", txHash: "5c504ed432cb51138bcf09aa5e8a410dd4a1e204ef84bfed1be16dfba1b22060",
                                                               minFee: fx.amount("20000000000"), speedUpFee: "21000"})
            verify(warningHas(image, Colors.yellow))
            compare(fx.form.parts.warning.text, "Tx ID: 0x5c504ed432cb51138bcf09aa5e8a410dd4a1e204ef84bfed1be16dfba1b22060")
            fx.close(testCase)
        }

        function test_c_exchange() {
            const image = shot("exchange", TSInfo.WT_bitCoin, {reason: "exchange", titleText: "Exchange",
                                                               toCurrency: TSInfo.WT_ethereum, currencyIndex: 1},
                               {titleText: "Exchange"})
            verify(!fx.form.parts.warning.visible)
            compare(fx.form.parts.titleNew.titleText, "Exchange")
            fx.close(testCase)
        }

        function test_d_walletConnect() {
            TSTransactionParameters.ethereum.currencyTicker = "ETH"
            const image = shot("walletconnect", TSInfo.WT_ethereum,
                               {reason: "WalletConnect", wc_name: "<img src=x>", wc_url: "<a href=x>n</a>",
                                WC_gasPrice: fx.amount("3000000000"), WC_gasLimit: fx.amount("60000")})
            verify(warningHas(image, Colors.yellow))
            verify(warningHas(image, "#3b98fc"), "the site's name and address in blue")
            // Drawn, the escaped markup fetches nothing and links nowhere.
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
            fx.close(testCase)
        }

        // The longest of a site's gas lines: EIP-1559 fees and a gas limit
        // above what a transaction may use, whole inside the form.
        function test_e_walletConnectFees() {
            TSTransactionParameters.ethereum.currencyTicker = "ETH"
            const image = shot("walletconnect_fees", TSInfo.WT_ethereum,
                               {reason: "WalletConnect", wc_name: "Dapp", wc_url: "https://dapp.example",
                                WC_gasPrice: fx.amount("30000000000"), WC_priorityFee: fx.amount("10000000000"),
                                WC_gasLimit: fx.amount("18446744073709551615")})
            verify(warningHas(image, Colors.yellow))
            const warning = fx.form.parts.warning
            verify(warning.text.indexOf("set a gas limit of 18446744073709551615, above the 16777216") > 0, warning.text)
            verify(warning.height < fx.frame.contentItem.height / 2, "the line's height " + warning.height)
            fx.close(testCase)
        }
    }
}
