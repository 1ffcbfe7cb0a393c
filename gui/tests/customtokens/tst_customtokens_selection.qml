import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The selection area of the custom tokens page: the networks offered, the
// type names, the token entries, the delayed reset and Cancel.
TokensCase {
    name: "CustomTokensSelection"

    function test_networksInUseWithTypes() {
        build()
        // Enabled, in use and with custom token types, by name; Bitcoin has
        // none and Polygon no wallets.
        compare(entries("TYPEOFNETWORK"), ["BNB Beacon Chain", "Ethereum", "Solana", "Tron"])
        verify(part("TYPEOFNETWORK").enabled)
        compare(part("selectThemeItem").text, "Select network:")
        verify(!part("buttonBar").visible)
        verify(!part("tokenListHolder").visible)
        verify(!part("currencyListHolder").visible)
    }

    function test_noQualifyingNetwork() {
        build([currency(TSInfo.WT_bitCoin, TSInfo.WT_bitCoin, "Bitcoin", {parentName: "Bitcoin"}),
               currency(TSInfo.WT_polygon, TSInfo.WT_polygon, "Polygon",
                        {availableCustomTypes: [TSInfo.CCT_Erc20], isEnabled: false})])
        const box = part("TYPEOFNETWORK")
        compare(box.itemCount, 0)
        verify(!box.enabled)
        compare(box.hint, "No wallets detected")
        compare(part("selectThemeItem").text, "Selected network:")
        verify(!part("buttonBar").visible)
        verify(!part("tokenListHolder").visible)
        verify(!part("currencyListHolder").visible)
    }

    function test_typeNames_data() {
        return [
            {tag: "Ethereum", parent: TSInfo.WT_ethereum, types: [TSInfo.CCT_Erc20], name: "ERC20"},
            {tag: "Polygon", parent: TSInfo.WT_polygon, types: [TSInfo.CCT_Erc20], name: "ERC20"},
            {tag: "BNB Smart Chain", parent: TSInfo.WT_bsc, types: [TSInfo.CCT_Erc20], name: "BEP20"},
            {tag: "Huobi", parent: TSInfo.WT_huobi, types: [TSInfo.CCT_Erc20], name: "HRC20"},
            {tag: "Cronos", parent: TSInfo.WT_cronos, types: [TSInfo.CCT_Erc20], name: "CRC20"},
            {tag: "Solana", parent: TSInfo.WT_solana, types: [TSInfo.CCT_Spl], name: "SPL"},
            {tag: "Cardano", parent: TSInfo.WT_cardano, types: [TSInfo.CCT_Native], name: "Native"},
            {tag: "BNB Beacon Chain", parent: TSInfo.WT_bnb, types: [TSInfo.CCT_Bep2], name: "BEP2"},
        ]
    }

    function test_typeNames(data) {
        build([currency(data.parent, data.parent, data.tag, {availableCustomTypes: data.types})])
        pickNetwork(data.tag)
        verify(!part("tokenListHolder").visible)
        verify(part("currencyListHolder").visible)
        compare(part("CURRENTTOKEN").addNewTokenString, "Add new custom " + data.name + " token")
        compare(stickyEntry(), "Add new custom " + data.name + " token")
        verify(part("buttonBar").visible)
    }

    function test_tronTypes() {
        build()
        pickNetwork("Tron")
        verify(part("tokenListHolder").visible)
        verify(!part("currencyListHolder").visible)
        // TRC20 (CCT_Erc20, the smaller value) before TRC10.
        compare(entries("TYPEOFTOKEN"), ["TRC20", "TRC10"])
        compare(part("TYPEOFTOKEN").hint, "")
        pickType("TRC20")
        verify(part("currencyListHolder").visible)
        verify(!part("TYPEOFNETWORK").enabled)
        compare(page.tokenTypeName, "TRC20")
        compare(tokenNames(), ["Tron Dollar"])
        pickType("TRC10")
        compare(page.tokenTypeName, "TRC10")
        compare(tokenNames(), ["Tron Ten"])
        compare(stickyEntry(), "Add new custom TRC10 token")
    }

    function test_tokensListed() {
        build()
        pickNetwork("Ethereum")
        // The built-in Tether is never offered; capitals before small letters.
        compare(tokenNames(), ["Alpha", "Beta", "zeta token"])
        compare(entries("CURRENTTOKEN").length, 4)
    }

    function test_otherNetworkReplacesEntries() {
        build()
        pickNetwork("Ethereum")
        pickNetwork("Solana")
        compare(tokenNames(), [])
        compare(stickyEntry(), "Add new custom SPL token")
    }

    function test_lateReset() {
        makePage()
        pickNetwork("Ethereum")
        verify(part("buttonBar").visible)
        // Cleared again 500 ms after opening.
        tryCompare(part("buttonBar"), "visible", false, 90000)
        verify(!part("currencyListHolder").visible)
        compare(page.selectedParentType, null)
    }

    function test_cancel() {
        build()
        pickNetwork("Tron")
        pickType("TRC20")
        pickAdding()
        part("resetBotton").clicked()
        verify(part("networkListHolder").visible)
        verify(!part("tokenListHolder").visible)
        verify(!part("currencyListHolder").visible)
        verify(!part("buttonBar").visible)
        verify(!part("editingNote").visible)
        compare(page.readyToApply, false)
        verify(part("TYPEOFNETWORK").enabled)
        compare(part("TYPEOFNETWORK").hint, "")
    }

    function test_labelsAfterAdding() {
        build()
        pickNetwork("Tron")
        pickType("TRC20")
        pickAdding()
        compare(part("selectThemeItem").text, "Selected network:")
        compare(part("selectTokenTypeeItem").text, "Selected token type:")
        compare(part("selectTokenNameItem").text, "Select token:")
        compare(part("editingNote").text, "Adding new token")
        part("contractAddressField").value = "T1"
        compare(part("selectTokenNameItem").text, "Selected token:")
    }

    function test_editingFillsForm() {
        build()
        pickNetwork("Ethereum")
        pickToken("zeta token")
        compare(part("editingNote").text, "Editing: \u2068zeta token\u2069")
        // Stored without "0x": shown with it.
        compare(value("contractAddressField"), "0x1111111111111111111111111111111111111111")
        compare(value("decimalPlacesField"), "18")
        compare(value("fullNameField"), "zeta token")
        compare(value("shortNameField"), "ZET")
        verify(part("removeCustomToken").visible)
        verify(part("autoDetectTokens").visible)
        verify(!part("saveToken").btnDisabled)
        compare(lookups().length, 0)
        pickNetwork("Ethereum")
    }

    function test_storedWithPrefixKept() {
        build()
        pickNetwork("Ethereum")
        pickToken("Alpha")
        compare(value("contractAddressField"), "0x2222222222222222222222222222222222222222")
        compare(value("decimalPlacesField"), "6")
    }
}
