import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// One NFT or collection in detail as the NFT screen opens it: the two modes,
// the currency selected once the token has been shown a moment, the lines
// of each record and nothing of the one before, the Send button's states,
// the hand-off to the send form, and the project link, which leaves only
// after the user has confirmed it.
Item {
    id: top
    width: 200
    height: 100

    BrowseDetailsHost {
        id: host
    }

    Component {
        id: measureComponent
        TextMetrics {}
    }

    HarnessCase {
        id: testCase
        name: "NFTDetails"
        when: windowShown

        function initTestCase() {
            host.frame.activate()
            tryVerify(function () { return host.frame.active }, 90000)
        }

        function init() {
            host.setUp()
            TSNFTs.setRows([
                host.nftRow({}),
                host.nftRow({itemTokenId: "Sun1", walletType: TSInfo.WT_solana, itemOwner: host.solOwner,
                             itemName: "Sun 1", itemDescription: "", collectionProjectUrl: "", collectionHash: "sunhash",
                             collectionName: "", collectionDescription: "", itemSourceInfo: "",
                             collectionSourceInfo: ""}),
                host.nftRow({itemTokenId: "2a", itemName: "Cat 42", itemOwner: "00" + "1".repeat(38)}),
                host.nftRow({itemTokenId: "0x3b", itemName: "Cat 59"})
            ])
        }

        function cleanup() {
            Globals.scaleRatio = 1
            Globals.pixelScaleFactor = 1
            host.hideAll()
            tryVerify(function () { return host.settled() }, 90000)
            host.tearDown()
        }

        function part(name) {
            const found = findChild(host.nft, name)
            verify(found, "no " + name)
            return found
        }

        function open(hash, collection) {
            const before = host.nft.shownCount
            Globals.popupGeneric("nft", {query: {categoryHash: hash, categoryShow: collection},
                                         contextualHelpUrl: MakerConfig.nftSupportPage})
            tryCompare(host.nft, "shownCount", before + 1, 90000)
            tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        }

        function sendButton() {
            return findChild(part("okButton"), "actionButton")
        }

        function lines() {
            return {
                name: part("tokenNameField").text, id: part("tokenIdField").text, wallet: part("walletText").whole,
                walletShown: part("walletText").visible, walletName: part("walletNameText").text,
                collection: part("collectionText").text, description: part("desc").text,
                link: part("projectURL").text, source: part("providedBy").text, title: part("title").titleText
            }
        }

        // --- the modes ---

        function test_tokenMode() {
            open("1f", false)
            tryVerify(function () { return host.nft.readyToSend }, 90000)
            compare(lines(), {name: "Cat 31", id: "ID: 0x1f", wallet: "Wallet: 0x" + host.ethOwner, walletShown: true,
                              walletName: "Wallet name: \u2068Ether\u2069", collection: "Collection name: Harbour Cats",
                              description: "A cat", link: "https://cats.example/", source: "Details provided by Etherscan",
                              title: "NFT token details"})
            compare(part("tokenNameField").font.capitalization, Font.AllUppercase)
            verify(part("okButton").visible)
            verify(!part("okButton2").visible)
            compare(findChild(part("okButton"), "cancelButton").btnText, "Close")
        }

        function test_collectionMode() {
            Globals.selectWallet(host.ada, true, true)
            open("c0ffee", true)
            compare(lines(), {name: "Harbour Cats", id: "ID: ", wallet: "Wallet: ", walletShown: false, walletName: "",
                              collection: "Collection name: Harbour Cats", description: "The cats",
                              link: "https://cats.example/", source: "Details provided by Etherscan",
                              title: "NFT collection details"})
            verify(!part("walletNameText").visible)
            verify(!part("okButton").visible)
            verify(part("okButton2").visible)
            // The selection stays: collections never make ready to send.
            wait(300)
            compare(Globals.selectedWalletType, host.ada)
            verify(!host.nft.readyToSend)
            click(part("okButton2"))
            tryVerify(function () { return host.settled() }, 90000)
        }

        function test_unknownRecords_data() {
            return [
                {tag: "token", hash: "ffff", collection: false, name: "", coll: "Collection name: Unknown NFT token, (-1)",
                 description: ""},
                {tag: "collection", hash: "ffff", collection: true, name: "Unknown NFT category, (-1)",
                 coll: "Collection name: Unknown NFT category, (-1)", description: "N/A"}
            ]
        }

        function test_unknownRecords(data) {
            open(data.hash, data.collection)
            compare(part("tokenNameField").text, data.name)
            compare(part("collectionText").text, data.coll)
            compare(part("desc").text, data.description)
            wait(300)
            verify(!host.nft.readyToSend)
            if (!data.collection)
                verify(sendButton().btnDisabled)
        }

        // --- the currency, 100 ms after showing ---

        function test_currencySelectedAfterShowing_data() {
            return [
                {tag: "another currency selected", before: TSInfo.WT_cardano, hash: "1f", after: TSInfo.WT_ethereum,
                 id: "ID: 0x1f"},
                {tag: "nothing selected", before: -1, hash: "Sun1", after: TSInfo.WT_solana, id: "ID: Sun1"},
                {tag: "already selected", before: TSInfo.WT_ethereum, hash: "1f", after: TSInfo.WT_ethereum, id: "ID: 0x1f"},
                {tag: "an id written with its 0x", before: TSInfo.WT_ethereum, hash: "0x3b", after: TSInfo.WT_ethereum,
                 id: "ID: 0x3b"}
            ]
        }

        function test_currencySelectedAfterShowing(data) {
            if (data.before === -1) {
                Globals.resetWallet(true, true)
                Globals.selectedWalletType = -1
            } else {
                Globals.selectWallet(data.before, true, true)
            }
            const views = []
            Globals.switchView = function (view) { views.push(view) }
            TSCurrencies.clearCalls()
            open(data.hash, false)
            tryCompare(Globals, "selectedWalletType", data.after, 90000)
            tryVerify(function () { return host.nft.readyToSend }, 90000)
            compare(part("tokenIdField").text, data.id)
            compare(part("networkText").text, "Network: " + TSCurrencies.currencyName(data.after))
            // The NFT's currency is selected without a change of view, and
            // only when another one was selected.
            compare(views, [])
            compare(TSCurrencies.callsOf("selectCurrency").length, data.before === data.after ? 0 : 1)
            Globals.switchView = function () {}
        }

        // --- the lines at a larger text zoom ---

        // On a laptop's window (the root at 1366 / 1920) each line of an
        // NFT stands whole at every zoom: the owner's address whole on a
        // line of its own, or in even parts where a line cannot hold it,
        // the wallet's and the collection's names and a collection's ID
        // over as many lines as they take.
        function test_linesAtZoom_data() {
            const rows = []
            for (const zoom of [1, 1.25, 1.5]) {
                rows.push({tag: "Ethereum owner at " + zoom, zoom: zoom, hash: "1f", address: "0x" + host.ethOwner})
                rows.push({tag: "Solana owner, no collection name, at " + zoom, zoom: zoom, hash: "Sun1",
                           address: host.solOwner})
            }
            return rows
        }

        function test_linesAtZoom(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            TSNFTs.setRows([
                host.nftRow({collectionName: "Harbour Cats of the Northern Sea and the Lighthouse"}),
                host.nftRow({itemTokenId: "Sun1", walletType: TSInfo.WT_solana, itemOwner: host.solOwner,
                             itemName: "Sun 1", collectionHash: "0x" + "c0ffee".repeat(6) + "abcd", collectionName: ""})
            ])
            open(data.hash, false)
            // The owner's chain, and with it the address's "0x", comes
            // with the currency selected after the showing.
            tryCompare(part("walletText"), "whole", "Wallet: " + data.address, 90000)
            for (const name of ["walletText", "walletNameText", "collectionText"]) {
                const line = part(name)
                verify(!line.truncated, name + " elided: " + line.text)
                verify(line.contentWidth <= line.width + 1, name + " " + line.contentWidth + " wide in " + line.width)
            }
            addressWhole(part("walletText"), data.address)
            if (data.hash === "Sun1")
                addressWhole(part("collectionText"), "0x" + "c0ffee".repeat(6) + "abcd")
        }

        // A line of a label and an address shows the address whole after
        // the label, on the label's line or the next, or in even parts, a
        // line each, under it.
        function addressWhole(line, address) {
            const shown = line.text.split("\n")
            compare(shown.slice(1).join(""), shown.length > 1 ? address : "")
            const measure = createTemporaryObject(measureComponent, top, {font: line.font, text: address})
            if (shown.length === 1) {
                verify(line.text.endsWith(" " + address), line.text)
                verify(measure.advanceWidth <= line.width, address + " " + measure.advanceWidth + " in " + line.width)
                verify(line.lineCount <= 2, line.lineCount + " lines")
                return
            }
            compare(line.lineCount, shown.length)
            const lengths = shown.slice(1).map(function (p) { return p.length })
            verify(Math.max.apply(null, lengths) - Math.min.apply(null, lengths) <= 1, "uneven: " + shown)
        }

        // --- no line keeps an earlier record's value ---

        function test_nothingKept_data() {
            return [
                {tag: "collection after token", first: ["1f", false], second: ["sunhash", true]},
                {tag: "token after collection", first: ["c0ffee", true], second: ["Sun1", false]},
                {tag: "token after token", first: ["1f", false], second: ["Sun1", false]}
            ]
        }

        function test_nothingKept(data) {
            open(data.first[0], data.first[1])
            tryVerify(function () { return data.first[1] || host.nft.readyToSend }, 90000)
            host.nft.hide(null, true)
            tryVerify(function () { return host.settled() }, 90000)
            open(data.second[0], data.second[1])
            const shown = lines()
            for (const key of ["name", "id", "wallet", "walletName", "collection", "description", "link", "source"]) {
                const text = String(shown[key])
                for (const old of ["Cat 31", "0x1f", host.ethOwner, "Ether", "Harbour Cats", "A cat", "The cats",
                                   "cats.example", "Etherscan"])
                    verify(text.indexOf(old) < 0, key + " keeps " + old + ": " + text)
            }
            // Empty lines take no place.
            compare(part("sv2").height, 0)
            compare(part("projectURL").height, 0)
            if (data.second[1])
                compare(part("collectionText").text, "Collection ID: sunhash")
        }

        // --- the project link ---

        function test_projectLink_data() {
            const base = "https://cats.example/"
            const fifty = base + "p".repeat(50 - base.length)
            return [
                {tag: "50 characters", url: fifty, shown: fifty},
                {tag: "51 characters", url: fifty + "q", shown: fifty + "..."}
            ]
        }

        function test_projectLink(data) {
            TSNFTs.setRows([host.nftRow({collectionProjectUrl: data.url})])
            open("1f", false)
            compare(part("projectURL").text, data.shown)
            compare(part("projectURL").textFormat, TextEdit.PlainText)
            click(part("projectURL"))
            // Asked first, with the whole link; opened only once confirmed.
            tryVerify(function () { return host.shows("confirm").length === 1 && host.standIn("confirm").shown }, 90000)
            verify(!host.nft.visible)
            compare(TestSupport.openedUrls(), [])
            const confirm = host.standIn("confirm")
            verify(confirm.config.bodyText.indexOf(data.url) >= 0)
            confirm.hide(function () { confirm.config.confirmCallback() })
            compare(TestSupport.openedUrls(), [data.url])
        }

        function test_projectLinkRefused_data() {
            return [
                {tag: "javascript", url: "javascript:alert(1)"},
                {tag: "file", url: "file:///etc/passwd"},
                {tag: "plain http", url: "http://cats.example/"}
            ]
        }

        function test_projectLinkRefused(data) {
            TSNFTs.setRows([host.nftRow({collectionProjectUrl: data.url})])
            open("1f", false)
            click(part("projectURL"))
            wait(50)
            compare(host.shows("confirm").length, 0)
            compare(TestSupport.openedUrls(), [])
        }

        function test_emptyLinkDoesNothing() {
            open("Sun1", false)
            // The empty link has no size: the click lands beside it.
            clickAtOnce(part("projectURL"))
            wait(50)
            compare(host.shows("confirm").length, 0)
        }

        // --- by keyboard ---

        // The id and the link are Tab stops after the help icon, each with its ring:
        // the id read as its line and selected, so that the copy keys copy
        // it; the link read as a link by its address, Return or Space asking
        // to open it as a click does. A collection has no id to stop at.
        function test_idAndLinkByKeys_data() {
            return [
                {tag: "token, Return on the link", hash: "1f", collection: false, line: "ID: 0x1f", id: "0x1f",
                 link: "https://cats.example/", key: Qt.Key_Return},
                {tag: "id written with its 0x, Space on the link", hash: "0x3b", collection: false, line: "ID: 0x3b",
                 id: "0x3b", link: "https://cats.example/", key: Qt.Key_Space},
                {tag: "token without a link", hash: "Sun1", collection: false, line: "ID: Sun1", id: "Sun1", link: ""},
                {tag: "collection", hash: "c0ffee", collection: true, line: "", id: "", link: "https://cats.example/",
                 key: Qt.Key_Return}
            ]
        }

        function test_idAndLinkByKeys(data) {
            TSApplication.clipboard = "before"
            open(data.hash, data.collection)
            // The currency selected: an Ethereum id reads with its "0x".
            if (data.id.startsWith("0x"))
                tryVerify(function () { return host.nft.readyToSend }, 90000)
            const window = host.nft.Window.window
            const idField = part("tokenIdField")
            const link = part("projectClick")
            host.nft.forceActiveFocus()
            // The popup's help icon comes first, in the title's corner.
            keyClick(Qt.Key_Tab)
            compare(window.activeFocusItem.objectName, "helpArea")
            keyClick(Qt.Key_Tab)
            if (data.id !== "") {
                compare(window.activeFocusItem, idField)
                compare(idField.Accessible.role, Accessible.StaticText)
                compare(idField.Accessible.name, data.line)
                verify(part("idRing").visible, "no ring on the id")
                compare(idField.selectedText, data.id)
                keySequence(StandardKey.Copy)
                compare(TSApplication.clipboard, data.id)
                keyClick(Qt.Key_Tab)
                verify(!part("idRing").visible, "a ring left on the id")
                compare(idField.selectedText, "")
            } else {
                verify(!idField.activeFocusOnTab)
            }
            if (data.link === "") {
                verify(!link.activeFocusOnTab)
                verify(window.activeFocusItem !== link)
                return
            }
            compare(window.activeFocusItem, link)
            compare(link.Accessible.role, Accessible.Link)
            compare(link.Accessible.name, data.link)
            verify(part("linkRing").visible, "no ring on the link")
            keyClick(data.key)
            tryVerify(function () { return host.shows("confirm").length === 1 && host.standIn("confirm").shown }, 90000)
            verify(host.standIn("confirm").config.bodyText.indexOf(data.link) >= 0)
            compare(TestSupport.openedUrls(), [])
        }

        // --- Send ---

        function test_sendDisabled_data() {
            return [
                {tag: "view only", hash: "1f", viewOnly: true, tooltip: "Not available in View only mode"},
                {tag: "no funds", hash: "Sun1", viewOnly: false,
                 tooltip: "No funds available for this transaction or wallet not loaded yet."},
                {tag: "wallet not loaded", hash: "2a", viewOnly: false,
                 tooltip: "No funds available for this transaction or wallet not loaded yet."}
            ]
        }

        function test_sendDisabled(data) {
            Globals.isViewOnlyMode = data.viewOnly
            open(data.hash, false)
            wait(300)
            const row = part("okButton")
            compare(row.btnDisabled, true)
            compare(row.btnDisabledTooltip, data.tooltip)
            compare(sendButton().visible, !data.viewOnly)
            if (!data.viewOnly) {
                click(sendButton())
                wait(100)
                verify(host.nft.visible)
            }
            compare(host.shows("send2").length, 0)
        }

        // Before the readiness step Send waits, even for a wallet with funds.
        function test_sendWaitsForReadiness() {
            Globals.popupGeneric("nft", {query: {categoryHash: "1f", categoryShow: false}})
            verify(!host.nft.readyToSend)
            verify(part("okButton").btnDisabled)
            tryVerify(function () { return !part("okButton").btnDisabled }, 90000)
        }

        function test_handOff() {
            open("1f", false)
            tryVerify(function () { return !part("okButton").btnDisabled }, 90000)
            click(sendButton())
            tryVerify(function () { return host.shows("send2").length === 1 }, 90000)
            const config = host.shows("send2")[0].args[0]
            compare(config.query, {userData: "Ether", delegating: false, walletName: "Ether", sendAll: false, nft: true,
                                   nftURL: "https://cats.example/", tokenId: "1f", nftname: "Cat 31",
                                   contractAddress: "c0ffee", reason: "NFT", amount: "0"})
            compare(config.queryAddress, host.ethOwner)
            compare(config.queryAmount, "2500000000000000000")
            compare(config.contextualHelpUrl, MakerConfig.nftSupportPage)
            verify(!host.nft.visible)
        }

        // --- outside text ---

        function test_hostileTexts_data() {
            return [
                {tag: "image", text: "<img src=\"https://evil.test/x.png\">"},
                {tag: "link", text: "<a href=\"https://evil.test/\">click</a>"},
                {tag: "markdown link", text: "[x](https://evil.test/)"}
            ]
        }

        function test_hostileTexts(data) {
            TSNFTs.setRows([host.nftRow({itemName: data.text, itemDescription: data.text, collectionName: data.text,
                                         itemSourceInfo: data.text})])
            open("1f", false)
            for (const name of ["tokenNameField", "desc"]) {
                compare(part(name).text, data.text, name)
                compare(part(name).textFormat, TextEdit.PlainText, name)
            }
            compare(part("collectionText").text, "Collection name: " + data.text)
            compare(part("collectionText").textFormat, Text.PlainText)
            compare(part("providedBy").textFormat, Text.PlainText)
            wait(50)
            compare(TestSupport.networkRequests().filter(function (r) { return r.indexOf("evil.test") >= 0 }), [])
        }

        // The picture: an empty address shows the placeholder; an address
        // of another scheme is never asked for.
        function test_picture_data() {
            return [
                {tag: "empty", url: "", source: "qrc:/Common/Images/imagePlaceholder.png"},
                {tag: "file", url: "file:///etc/passwd", source: "file:///etc/passwd"}
            ]
        }

        function test_picture(data) {
            TSNFTs.setRows([host.nftRow({itemImageUrl: data.url})])
            open("1f", false)
            const image = part("imageField")
            compare(image.source.toString(), data.source)
            compare(findChild(image, "inner").source.toString(), "qrc:/Common/Images/imagePlaceholder.png")
        }
    }
}
