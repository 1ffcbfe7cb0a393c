import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The send flow's texts: the joined questions, the texts that take the same
// value more than once, and a language switch, which every text follows but
// the two gas-limit texts.
TestCase {
    id: testCase
    name: "SendTexts"

    readonly property var untranslated: ["gasLimitTooLowTitle", "gasLimitEmptyTitle"]

    function textNames() {
        const declared = TestSupport.declaredProperties(Titles)
        return Object.keys(declared).filter(name => declared[name] === "QString")
    }

    function cleanup() {
        TestSupport.translateContext("Titles", "")
    }

    function test_joinedQuestions() {
        const prefix = "You are attempting to send to an account that doesn't exist. "
        compare(Titles.accountNotExsistTitle, prefix)
        compare(Titles.bodyNoFeeTitle, "You are attempting to send to an account that doesn't exist. Would you like to create it?")
        for (const name of ["bodyGenericTitle", "bodySubtractTitle", "bodyTooMuchTitle"]) {
            verify(Titles[name].indexOf(prefix) === 0, name)
            verify(Titles[name].charAt(prefix.length) !== " ", name + " has one blank")
        }
    }

    function test_repeatedPlaceholder() {
        compare(Titles.notEnoughForFeeTitle.arg("Ethereum").arg("0.001").arg("ETH"),
                "You do not have enough ETH on Ethereum to pay for the fee. You have: 0.001 ETH")
        compare(Titles.toSomethingTitle.arg("BTC"), "To (BTC)")
    }

    // Every text follows the new language, the joined ones in both parts;
    // the gas-limit texts stay in English.
    function test_languageSwitch() {
        const names = textNames()
        for (const name of ["sendTitle", "bodyNoFeeTitle", "wcTransferTitle", "heldByExchangeTitle"].concat(untranslated))
            verify(names.indexOf(name) >= 0, name)
        const before = {}
        for (const name of names)
            before[name] = Titles[name]
        TestSupport.translateContext("Titles", "[x] ")
        for (const name of names) {
            if (untranslated.indexOf(name) >= 0)
                compare(Titles[name], before[name], name)
            else
                verify(Titles[name].indexOf("[x] ") === 0, name + ": " + Titles[name])
        }
        compare(Titles.bodyNoFeeTitle, "[x] You are attempting to send to an account that doesn't exist. [x] Would you like to create it?")
        TestSupport.translateContext("Titles", "")
        compare(Titles.sendTitle, "Send")
    }

    // The help link of an approval leaves through the maker's site.
    function test_approvalLink() {
        const text = Titles.approvalWarningTitle.arg("Font Awesome 6 Free")
        verify(text.indexOf("style=\"font-family: Font Awesome 6 Free;text-decoration:none; color:#3b98fc;\"") > 0, text)
        verify(text.indexOf(MakerConfig.walletConnectPage) > 0, text)
        verify(/\/tsapplink\/walletconnect\.html$/.test(MakerConfig.walletConnectPage))
        verify(text.indexOf("\uf05a</a><br>") > 0)
    }
}
