import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The party card of the transaction details, hosted as the details popup
// hosts it (an item with the popup's trxSent and delegating): the figure,
// its tooltip and the caption's colour for each status, on the sending
// side's orange box and on the other card; which caption and label win;
// the name registered for an own or an outside address, the lookups sent
// and the answers taken, and the cases that send none; copying the address
// and the bounty wallet's warning; the box's geometry; outside text shown
// as written.
Item {
    id: root
    width: 760
    height: 760

    readonly property string btcAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    readonly property string ethAddress: "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"
    readonly property string name50: "a".repeat(20) + "0123456789" + "z".repeat(20)
    readonly property string name51: "a".repeat(20) + "0123456789X" + "z".repeat(20)

    PopupHost {
        id: popupHost
    }

    Component {
        id: hostComponent
        // The details popup as the card sees it.
        Item {
            property bool trxSent: false
            property bool delegating: false
            width: root.width
            height: root.height
        }
    }

    Component {
        id: cardComponent
        TransactionDetailsPerson {
            query: ({})
        }
    }

    HarnessCase {
        id: testCase
        name: "TransactionDetailsPerson"
        when: windowShown

        function init() {
            Globals.selectedWalletType = TSInfo.WT_bitCoin
            TSWallets.setRows([
                {walletType: TSInfo.WT_bitCoin, publicAddress: root.btcAddress, userData: "Savings",
                 domainNames: [{name: "savings.btc", provider: "scene"}, {name: "second.btc", provider: "scene"}]},
                {walletType: TSInfo.WT_bitCoin, publicAddress: "1Fifty", userData: "", domainNames: [{name: root.name50}]},
                {walletType: TSInfo.WT_bitCoin, publicAddress: "1FiftyOne", userData: "", domainNames: [{name: root.name51}]},
                {walletType: TSInfo.WT_bitCoin, publicAddress: "1NoNames", userData: "", domainNames: []},
                {walletType: TSInfo.WT_bitCoin, publicAddress: "1Undefined", userData: ""},
                {walletType: TSInfo.WT_ethereum, publicAddress: root.ethAddress, userData: "Ether",
                 domainNames: [{name: "ether.eth", provider: "ens"}]},
            ])
            TSWallets.clearCalls()
            TSApplication.clipboard = "before"
            TestSupport.clearNetworkRequests()
            mouseMove(root, root.width - 2, root.height - 2)
        }

        function cleanup() {
            mouseMove(root, root.width - 2, root.height - 2)
            AppSettings.addressDomainLookup = false
            Globals.selectedWalletType = -1
            Globals.popups = ({})
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            TSWallets.setRows([])
            TSWallets.clearCalls()
        }

        function host(props) {
            const made = createTemporaryObject(hostComponent, root, props || {})
            verify(made)
            return made
        }

        function card(parentItem, props) {
            const made = createTemporaryObject(cardComponent, parentItem, props || {})
            verify(made)
            return made
        }

        function lookups() {
            return TSWallets.callsOf("resolveAddress")
        }

        function answer(err, address, names, type) {
            TSWallets.addressResolved(err, type === undefined ? Globals.selectedWalletType : type, address, names)
        }

        // --- Figure, tooltip and caption colour -------------------------------

        function test_figure_data() {
            const white = String(Colors.white), red = String(Colors.red), yellow = String(Colors.yellow)
            return [
                {tag: "orange box, confirmed", orange: true, query: {status: TSInfo.TS_Finished},
                 figure: "cudek#" + yellow, tip: "", caption: yellow},
                {tag: "orange box, rejected", orange: true, query: {status: TSInfo.TS_Rejected},
                 figure: "cudek#" + yellow, tip: "", caption: yellow},
                {tag: "orange box, pending", orange: true, query: {status: TSInfo.TS_Pending},
                 figure: "cudek#" + yellow, tip: "", caption: yellow},
                {tag: "orange box, exchange failed", orange: true, exchange: true,
                 query: {status: TSInfo.TS_Rejected, exchangeInfo: {status: TSInfo.ETS_Failed}},
                 figure: "cudek#" + yellow, tip: "", caption: yellow},
                {tag: "confirmed", query: {status: TSInfo.TS_Finished},
                 figure: "cudekOK#" + white, tip: "Confirmed transaction", caption: white},
                {tag: "rejected", query: {status: TSInfo.TS_Rejected},
                 figure: "cudekfailed#" + red, tip: "Rejected transaction", caption: red},
                {tag: "pending", query: {status: TSInfo.TS_Pending},
                 figure: "cudekpending#" + yellow, tip: "Pending transaction", caption: yellow},
                {tag: "not existent", query: {status: TSInfo.TS_NonExistant},
                 figure: "cudek#" + white, tip: "", caption: white},
                {tag: "record without status", query: {},
                 figure: "cudek#" + white, tip: "", caption: white},
                // The record's own status comes first; the caption still tells
                // the failed exchange.
                {tag: "finished record, failed exchange", exchange: true,
                 query: {status: TSInfo.TS_Finished, exchangeInfo: {status: TSInfo.ETS_Failed}},
                 figure: "cudekOK#" + white, tip: "Confirmed transaction", caption: red},
                {tag: "refunded exchange, record pending", exchange: true,
                 query: {status: TSInfo.TS_Pending, exchangeInfo: {status: TSInfo.ETS_Refunded}},
                 figure: "cudek#" + white, tip: "", caption: white},
                {tag: "expired exchange", exchange: true,
                 query: {status: TSInfo.TS_Pending, exchangeInfo: {status: TSInfo.ETS_Expired}},
                 figure: "cudekfailed#" + red, tip: "Rejected transaction", caption: red},
                {tag: "exchange sending", exchange: true,
                 query: {status: TSInfo.TS_Rejected, exchangeInfo: {status: TSInfo.ETS_Sending}},
                 figure: "cudekpending#" + yellow, tip: "Pending transaction", caption: yellow},
                {tag: "exchange waiting", exchange: true,
                 query: {status: TSInfo.TS_Rejected, exchangeInfo: {status: TSInfo.ETS_Waiting}},
                 figure: "cudekpending#" + yellow, tip: "Pending transaction", caption: yellow},
                {tag: "exchange on hold", exchange: true,
                 query: {status: TSInfo.TS_Rejected, exchangeInfo: {status: TSInfo.ETS_Hold}},
                 figure: "cudek#" + white, tip: "", caption: white},
                {tag: "exchange record without status", exchange: true,
                 query: {status: TSInfo.TS_Pending, exchangeInfo: {}},
                 figure: "cudek#" + white, tip: "", caption: white},
            ]
        }

        function test_figure(data) {
            const c = card(host(), {query: data.query, isOrangeBox: !!data.orange, isExchange: !!data.exchange})
            const icon = part(c, "icon")
            compare(String(icon.source), "image://icons/" + data.figure)
            compare(c.statusToolTip, data.tip)
            compare(String(part(c, "whoIsIt").color), data.caption)
            compare(part(c, "iconArea").enabled, data.tip !== "")
            tryCompare(icon, "status", Image.Ready, 90000)

            // The tooltip and the hand only where there is a status to tell.
            mouseMove(icon, icon.width / 2, icon.height / 2)
            const tip = part(c, "statusTooltip")
            tryCompare(tip, "visible", data.tip !== "", 90000)
            compare(tip.context, data.tip)
            compare(part(c, "iconArea").cursorShape, data.tip !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor)
        }

        // A theme switch or another record redraws the figure.
        function test_figureFollows() {
            const c = card(host(), {query: {status: TSInfo.TS_Pending}})
            c.query = {status: TSInfo.TS_Finished}
            compare(String(part(c, "icon").source), "image://icons/cudekOK#" + String(Colors.white))
            compare(c.statusToolTip, "Confirmed transaction")
            c.isOrangeBox = true
            compare(String(part(c, "icon").source), "image://icons/cudek#" + String(Colors.yellow))
            compare(c.statusToolTip, "")
            const yellow = Colors.yellow
            Colors.yellow = "#123456"
            compare(String(part(c, "icon").source), "image://icons/cudek##123456")
            compare(String(part(c, "whoIsIt").color), "#123456")
            Colors.yellow = yellow
        }

        // --- Caption and label -----------------------------------------------

        function test_caption_data() {
            const unknown = TSInfo.TT_Unknown
            return [
                {tag: "exchange ticker wins over Contract", props: {exchangeCurrency: "BTC", isOutside: true},
                 type: unknown, caption: "BTC", label: "Contract address"},
                {tag: "unknown type, outside", props: {isOutside: true}, type: unknown,
                 caption: "Contract", label: "Contract address"},
                {tag: "unknown type, own", props: {}, type: unknown, caption: "You", label: "Contract address"},
                {tag: "unknown type, orange box keeps the label", props: {isOrangeBox: true, isOutside: true},
                 type: unknown, caption: "Contract", label: "Savings"},
                {tag: "outside sender", props: {isOutside: true, isOrangeBox: true}, caption: "Sender",
                 label: "Savings"},
                {tag: "outside recipient", props: {isOutside: true}, caption: "Recipient", label: "Savings"},
                {tag: "outside pool reads as recipient",
                 props: {isOutside: true, destType: TransactionDetailsPerson.DestinationTypeE.Pool},
                 caption: "Recipient", label: "Savings"},
                {tag: "outside pool sender", props: {isOutside: true, isOrangeBox: true, destType: 1},
                 caption: "Sender", label: "Savings"},
                {tag: "own pool", props: {destType: TransactionDetailsPerson.DestinationTypeE.Pool},
                 caption: "Pool", label: "Savings"},
                {tag: "own", props: {}, caption: "You", label: "Savings"},
                {tag: "exchange ticker on an own card", props: {exchangeCurrency: "ETH", destType: 1},
                 caption: "ETH", label: "Savings"},
            ]
        }

        function test_caption(data) {
            const props = Object.assign({userData: "Savings", query: {transactionType: data.type === undefined ? 0 : data.type}},
                                        data.props)
            const c = card(host(), props)
            compare(part(c, "whoIsIt").text, data.caption)
            compare(part(c, "userLabel").text, data.label)
        }

        function test_destinationTypes() {
            compare(TransactionDetailsPerson.DestinationTypeE.Person, 0)
            compare(TransactionDetailsPerson.DestinationTypeE.Pool, 1)
            compare(card(host()).destType, TransactionDetailsPerson.DestinationTypeE.Person)
        }

        // --- Names of own addresses ----------------------------------------

        function test_ownName_data() {
            return [
                {tag: "first name of the wallet", address: root.btcAddress, shown: "savings.btc"},
                {tag: "name of 50 characters whole", address: "1Fifty", shown: root.name50},
                {tag: "name of 51 characters cut in the middle", address: "1FiftyOne",
                 shown: "a".repeat(20) + "01234" + "..." + "6789X" + "z".repeat(20)},
                {tag: "wallet with an empty list", address: "1NoNames", shown: ""},
                {tag: "wallet without names", address: "1Undefined", shown: ""},
                {tag: "address of no wallet", address: "1Unknown", shown: ""},
                {tag: "wallet of another type", address: root.ethAddress, shown: ""},
                {tag: "0x taken off before the look-up", address: "0x" + root.ethAddress,
                 type: TSInfo.WT_ethereum, shown: "ether.eth"},
            ]
        }

        function test_ownName(data) {
            AppSettings.addressDomainLookup = true
            if (data.type !== undefined)
                Globals.selectedWalletType = data.type
            const c = card(host(), {address: data.address})
            compare(c.domain, data.shown)
            compare(part(c, "domainTitle").visible, data.shown !== "")
            // Own addresses are looked up in the wallet list, never asked for.
            compare(lookups().length, 0)
        }

        // --- Names of outside addresses --------------------------------------

        function test_outsideLookup() {
            AppSettings.addressDomainLookup = true
            Globals.selectedWalletType = TSInfo.WT_ethereum
            const c = card(host(), {isOutside: true, address: "0xfB6916095ca1df60bB79Ce92cE3Ea74c37c5d359"})
            compare(lookups(), [[TSInfo.WT_ethereum, "fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359"]])
            compare(c.domain, "")
            verify(!part(c, "domainTitle").visible)
            answer(TSInfo.EC_NO_ERROR, "fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359",
                   [{name: "first.eth", provider: "ens"}, {name: "second.eth", provider: "ens"}])
            compare(c.domain, "first.eth")
            verify(part(c, "domainTitle").visible)
            // A newer answer for the same address replaces it.
            answer(TSInfo.EC_NO_ERROR, "fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359", [{name: root.name51}])
            compare(c.domain, root.name51.substring(0, 25) + "..." + root.name51.substring(26))
        }

        function test_answers_data() {
            return [
                {tag: "a name", err: TSInfo.EC_NO_ERROR, address: "abc123", names: [{name: "n.eth"}], shown: "n.eth"},
                {tag: "name of 50 characters", err: TSInfo.EC_NO_ERROR, address: "abc123",
                 names: [{name: root.name50}], shown: root.name50},
                {tag: "not found", err: TSInfo.EC_REFERENCED_DATA_NOT_FOUND, address: "abc123",
                 names: [{name: "n.eth"}], shown: ""},
                {tag: "not allowed", err: TSInfo.EC_COMMAND_NOT_ALLOWED, address: "abc123", names: [], shown: ""},
                {tag: "other failure", err: TSInfo.EC_UNKNOWN, address: "abc123", names: [{name: "n.eth"}], shown: ""},
                {tag: "no names", err: TSInfo.EC_NO_ERROR, address: "abc123", names: [], shown: ""},
                {tag: "another address", err: TSInfo.EC_NO_ERROR, address: "abc1234", names: [{name: "n.eth"}],
                 shown: ""},
                {tag: "the address with 0x", err: TSInfo.EC_NO_ERROR, address: "0xabc123", names: [{name: "n.eth"}],
                 shown: ""},
                {tag: "other letter case", err: TSInfo.EC_NO_ERROR, address: "ABC123", names: [{name: "n.eth"}],
                 shown: ""},
            ]
        }

        function test_answers(data) {
            AppSettings.addressDomainLookup = true
            const c = card(host(), {isOutside: true, address: "0xabc123"})
            answer(data.err, data.address, data.names)
            compare(c.domain, data.shown)
            compare(part(c, "domainTitle").visible, data.shown !== "")
        }

        // One answer reaches both cards; only the one it is for takes it.
        function test_twoCards() {
            AppSettings.addressDomainLookup = true
            const h = host()
            const left = card(h, {isOutside: true, isOrangeBox: true, address: "0x1111aaaa"})
            const right = card(h, {isOutside: true, address: "2222bbbb", x: 400})
            compare(lookups(), [[TSInfo.WT_bitCoin, "1111aaaa"], [TSInfo.WT_bitCoin, "2222bbbb"]])
            answer(TSInfo.EC_NO_ERROR, "1111aaaa", [{name: "left.eth"}])
            compare(left.domain, "left.eth")
            compare(right.domain, "")
            answer(TSInfo.EC_NO_ERROR, "2222bbbb", [{name: "right.eth"}])
            compare(left.domain, "left.eth")
            compare(right.domain, "right.eth")
        }

        // A name belongs to its address: another address starts over, and a
        // late answer for the old one finds no card.
        function test_nameFollowsAddress() {
            AppSettings.addressDomainLookup = true
            const c = card(host(), {isOutside: true, address: "1111aaaa"})
            answer(TSInfo.EC_NO_ERROR, "1111aaaa", [{name: "old.eth"}])
            compare(c.domain, "old.eth")
            c.address = "3333cccc"
            compare(c.domain, "")
            compare(lookups()[1], [TSInfo.WT_bitCoin, "3333cccc"])
            answer(TSInfo.EC_NO_ERROR, "1111aaaa", [{name: "old.eth"}])
            compare(c.domain, "")
            // Back to an own address: the wallet's own name, no request.
            c.isOutside = false
            c.address = root.btcAddress
            compare(c.domain, "savings.btc")
            compare(lookups().length, 2)
        }

        // Each recomputation asks again: the selected type, the popup shown
        // again, the setting switched on.
        function test_askedAgain() {
            AppSettings.addressDomainLookup = true
            const h = host()
            const c = card(h, {isOutside: true, address: "1111aaaa"})
            answer(TSInfo.EC_NO_ERROR, "1111aaaa", [{name: "n.eth"}])
            compare(c.domain, "n.eth")
            h.visible = false
            compare(c.domain, "")
            compare(lookups().length, 1)
            h.visible = true
            compare(lookups().length, 2)
            Globals.selectedWalletType = TSInfo.WT_ethereum
            compare(lookups()[2], [TSInfo.WT_ethereum, "1111aaaa"])
            AppSettings.addressDomainLookup = false
            AppSettings.addressDomainLookup = true
            compare(lookups().length, 4)
        }

        // With no currency selected the model refuses at once, inside the
        // call; the line stays empty.
        function test_refusedAtOnce() {
            AppSettings.addressDomainLookup = true
            Globals.selectedWalletType = -1
            const c = card(host(), {isOutside: true, address: "1111aaaa"})
            compare(lookups(), [[-1, "1111aaaa"]])
            compare(c.domain, "")
            verify(!part(c, "domainTitle").visible)
        }

        function test_noRequest_data() {
            return [
                {tag: "look-ups off", lookup: false, delegating: false},
                {tag: "delegating", lookup: true, delegating: true},
                {tag: "look-ups off while delegating", lookup: false, delegating: true},
            ]
        }

        function test_noRequest(data) {
            AppSettings.addressDomainLookup = data.lookup
            const h = host({delegating: data.delegating})
            const outside = card(h, {isOutside: true, address: "0x1111aaaa"})
            const own = card(h, {address: root.btcAddress, x: 400})
            compare(lookups().length, 0)
            compare(outside.domain, "")
            compare(own.domain, "")
            verify(!part(own, "domainTitle").visible)
            // An answer someone else asked for does not show while look-ups
            // are off.
            if (!data.lookup) {
                answer(TSInfo.EC_NO_ERROR, "1111aaaa", [{name: "n.eth"}])
                verify(!part(outside, "domainTitle").visible)
            }
            // Ending the delegation or allowing look-ups asks at once.
            h.delegating = false
            AppSettings.addressDomainLookup = true
            compare(lookups(), [[TSInfo.WT_bitCoin, "1111aaaa"]])
            compare(own.domain, "savings.btc")
        }

        // --- Copying the address ---------------------------------------------

        function test_copy_data() {
            return [
                {tag: "icon, Bitcoin", item: "copyIcon", tip: "copyIconTooltip", type: TSInfo.WT_bitCoin,
                 address: root.btcAddress, copied: root.btcAddress},
                {tag: "text, Bitcoin", item: "addressText", tip: "addressTooltip", type: TSInfo.WT_bitCoin,
                 address: root.btcAddress, copied: root.btcAddress},
                {tag: "icon, Ethereum gets 0x", item: "copyIcon", tip: "copyIconTooltip", type: TSInfo.WT_ethereum,
                 address: root.ethAddress, copied: "0x" + root.ethAddress},
                {tag: "text, Ethereum already with 0x", item: "addressText", tip: "addressTooltip",
                 type: TSInfo.WT_ethereum, address: "0x" + root.ethAddress, copied: "0x" + root.ethAddress},
            ]
        }

        function test_copy(data) {
            Globals.selectedWalletType = data.type
            const c = card(host(), {address: data.address, isOutside: true})
            compare(part(c, "addressText").text, data.address)
            const target = part(c, data.item)
            const tip = part(c, data.tip)
            mouseMove(target, target.width / 2, target.height / 2)
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, "COPY ADDRESS")
            click(target)
            compare(TSApplication.clipboard, data.copied)
            compare(tip.context, "COPIED!")
            // Off and on again: the prompt.
            mouseMove(root, root.width - 2, root.height - 2)
            tryCompare(tip, "visible", false, 90000)
            mouseMove(target, target.width / 2, target.height / 2)
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, "COPY ADDRESS")
        }

        function test_bountyAddress_data() {
            return [
                {tag: "icon", item: "copyIcon", tip: "copyIconTooltip"},
                {tag: "text", item: "addressText", tip: "addressTooltip"},
            ]
        }

        function test_bountyAddress(data) {
            verify(MakerConfig.bountyWalletAddress !== "")
            const confirm = popupHost.load("confirm")
            const c = card(host(), {address: MakerConfig.bountyWalletAddress, isOutside: true})
            const target = part(c, data.item)
            const tip = part(c, data.tip)
            click(target)
            compare(tip.context, "COPIED!")
            compare(TSApplication.clipboard, "before")
            compare(confirm.callsOf("show").length, 1)
            const config = confirm.callsOf("show")[0].args[0]
            compare(config.titleText, "WARNING")
            compare(config.bodyText, "You are attempting to copy the address of the Tessaro bounty wallet. "
                                     + "You should NOT send funds to this address!")
            compare(config.timedConfirm, true)
            compare(config.okButtonText, "Confirm")
            // Cancelled: nothing copied.
            confirm.actionCancel()
            verify(!confirm.shown)
            compare(TSApplication.clipboard, "before")
            // Confirmed once the countdown let the user: the warning and the
            // address.
            click(target)
            compare(confirm.callsOf("show").length, 2)
            compare(TSApplication.clipboard, "before")
            confirm.callsOf("show")[1].args[0].confirmCallback()
            compare(TSApplication.clipboard, "THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: "
                                             + MakerConfig.bountyWalletAddress)
        }

        // An address that only resembles the bounty wallet's is copied plainly.
        function test_bountyComparedWhole() {
            const confirm = popupHost.load("confirm")
            const near = MakerConfig.bountyWalletAddress.substring(1)
            const c = card(host(), {address: near, isOutside: true})
            click(part(c, "copyIcon"), 10, 10)
            compare(confirm.callsOf("show").length, 0)
            compare(TSApplication.clipboard, near)
        }

        // --- Geometry ----------------------------------------------------------

        function test_geometry() {
            const c = card(host(), {address: root.btcAddress, userData: "Savings"})
            const block = part(c, "avatarRectangle")
            const box = part(c, "descriptionBox")
            compare(c.maxRadius, 50)
            compare(c.width, 278)
            compare(block.width, 278)
            compare(block.y, 40)
            compare(part(c, "icon").y, 15)
            compare(block.height, 193 + part(c, "whoIsIt").height + 45)
            compare(box.y, block.y + block.height - 50)
            compare(box.height, part(c, "content").height + 50 + 39)
            compare(c.descriptionImplicitHeight, box.height)
            compare(c.height, block.height + box.height - 50)
            // The content sits half the radius below the middle of the box.
            const content = part(c, "content")
            compare(content.width, 278 - 50)
            // (anchors put the centre on a whole pixel)
            fuzzyCompare(content.mapToItem(box, 0, 0).y + content.height / 2, box.height / 2 + 25, 0.5)
        }

        function test_longAddress() {
            const longId = "bc1q" + "qpzry9x8gf2tvdw0s3jn54khce6mua7l".repeat(4)
            const c = card(host(), {address: longId})
            const text = part(c, "addressText")
            const content = part(c, "content")
            compare(text.width, content.width - 20 - 5)
            compare(text.elide, Text.ElideMiddle)
            verify(text.truncated)
            compare(part(c, "addressRow").width, content.width)
            // Copied whole all the same.
            click(text)
            compare(TSApplication.clipboard, longId)
        }

        // The details popup binds both boxes to the taller need.
        function test_equalBoxes() {
            const h = host()
            const exchange = {status: TSInfo.TS_Finished,
                              exchangeInfo: {status: TSInfo.ETS_Finished, payinTxId: "in-1", payoutTxId: "out-2"}}
            const left = card(h, {query: exchange, isOrangeBox: true, userData: "Savings", address: root.btcAddress})
            const right = card(h, {query: exchange, isExchange: true, isOutside: true, address: "1111aaaa", x: 400})
            verify(right.descriptionImplicitHeight > left.descriptionImplicitHeight)
            const taller = function () { return Math.max(left.descriptionImplicitHeight, right.descriptionImplicitHeight) }
            left.descriptionHeight = Qt.binding(taller)
            right.descriptionHeight = Qt.binding(taller)
            compare(part(left, "descriptionBox").height, right.descriptionImplicitHeight)
            compare(part(right, "descriptionBox").height, right.descriptionImplicitHeight)
            compare(left.height, right.height)
            // The other way round follows.
            const before = right.descriptionImplicitHeight
            left.isExchange = true
            right.isExchange = false
            // The columns lay out again at the next polish.
            tryCompare(left, "descriptionImplicitHeight", before, 90000)
            verify(right.descriptionImplicitHeight < before)
            compare(part(right, "descriptionBox").height, before)
            compare(part(left, "descriptionBox").height, before)
        }

        // --- The exchange's id row -----------------------------------------------

        function test_idRow_data() {
            return [
                {tag: "sent, orange box: receiver", sent: true, orange: true, caption: "Receiver transaction ID",
                 id: "out-2"},
                {tag: "sent, other card: sender", sent: true, orange: false, caption: "Sender transaction ID",
                 id: "in-1"},
                {tag: "received, orange box: sender", sent: false, orange: true, caption: "Sender transaction ID",
                 id: "in-1"},
                {tag: "received, other card: receiver", sent: false, orange: false,
                 caption: "Receiver transaction ID", id: "out-2"},
            ]
        }

        function test_idRow(data) {
            const h = host({trxSent: data.sent})
            const query = {status: TSInfo.TS_Finished,
                           exchangeInfo: {status: TSInfo.ETS_Finished, payinTxId: "in-1", payoutTxId: "out-2"}}
            const c = card(h, {query: query, isOrangeBox: data.orange})
            const row = part(c, "txHash")
            verify(!row.visible)
            c.isExchange = true
            verify(row.visible)
            compare(row.width, part(c, "content").width)
            compare(part(row, "label").text, data.caption)
            compare(part(row, "hashValue").text, data.id)
            // The popup's direction is followed.
            h.trxSent = !data.sent
            compare(part(row, "label").text, data.caption === "Sender transaction ID" ? "Receiver transaction ID"
                                                                                       : "Sender transaction ID")
        }

        // --- Outside text ----------------------------------------------------------

        function test_outsideText_data() {
            return [
                {tag: "picture", text: "<img src=x>"},
                {tag: "html link", text: "<a href=\"https://example.com\">x</a>"},
                {tag: "markdown link", text: "[x](http://example.com)"},
            ]
        }

        function test_outsideText(data) {
            AppSettings.addressDomainLookup = true
            TestSupport.clearOpenedUrls()
            const h = host()
            const labelled = card(h, {userData: data.text, isOutside: true, address: "1111aaaa"})
            answer(TSInfo.EC_NO_ERROR, "1111aaaa", [{name: data.text}])
            TSWallets.setRows([{walletType: TSInfo.WT_bitCoin, publicAddress: "1Own", userData: data.text,
                                domainNames: [{name: data.text}]}])
            const own = card(h, {userData: data.text, address: "1Own", x: 400})
            for (const c of [labelled, own]) {
                const label = part(c, "userLabel"), domain = part(c, "domainTitle")
                compare(label.text, data.text)
                compare(label.textFormat, Text.PlainText)
                compare(domain.text, data.text)
                compare(domain.textFormat, Text.PlainText)
                verify(domain.visible)
                // Shown as written: as wide as the characters, not a picture
                // or a word.
                verify(label.implicitWidth > 4 * label.font.pixelSize, "label width " + label.implicitWidth)
                click(label)
                click(domain)
            }
            TestSupport.waitForFrame(h)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
        }
    }
}
