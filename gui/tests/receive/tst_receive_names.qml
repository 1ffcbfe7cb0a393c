import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The names the wallet model found for the receive address: the title, the
// list and copying, the lookup switched off, and hostile names and wallet
// names shown literally on screen, on the sheet and in the e-mail, whose
// body a real parser (Python's urllib.parse) reads back.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: receiveComponent
        PopupReceive {
            property int fullyShownCount: 0
            onFullyShown: ++fullyShownCount
        }
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {
            property int fullyShownCount: 0
            onFullyShown: ++fullyShownCount
        }
    }

    Component {
        id: passwordComponent
        PopupPasswordGeneric {}
    }

    ReceiveCase {
        id: testCase
        name: "ReceiveNames"
        frame: frame
        receiveComponent: receiveComponent
        alertComponent: alertComponent
        passwordComponent: passwordComponent

        readonly property string forty: "abcdefghijklmnopqrstuvwxyz0123456789ABCD"

        function init() { setUpPopups() }
        function cleanup() { tearDownPopups() }

        function withNames(type, address, forms, names, name) {
            const rows = walletRows().filter(function (row) { return row.walletType !== type })
            rows.push(wallet(type, address, name === undefined ? "Named" : name, forms, names))
            TSWallets.setRows(rows)
        }

        function named(provider, name) {
            return {provider: provider, name: name}
        }

        function rowsOf(view) {
            const texts = []
            for (let i = 0; i < view.count; ++i) {
                view.currentIndex = i
                const row = view.currentItem
                texts.push(part(row, "line1").text + part(row, "line2").text)
            }
            return texts
        }

        function test_fiveNames() {
            const names = [named("ENS", "one.eth"), named("UD", "two.crypto"), named("ENS", "three.eth"),
                           named("", "four.x"), named("UD", "five.nft")]
            withNames(TSInfo.WT_ethereum, eth, [form(eth, TSInfo.AT_PKH)], names)
            openFor(TSInfo.WT_ethereum, [form(eth, TSInfo.AT_PKH)])
            const title = part(receive, "domainNameTitle")
            compare(title.text, "(\u2068one.eth\u2069)")
            const arrow = part(receive, "plusButton")
            verify(arrow.visible)
            verify(arrow.text.indexOf("\uF054") >= 0)
            const view = part(receive, "sv")
            verify(!view.visible)
            click(title)
            verify(view.visible)
            verify(arrow.text.indexOf("\uF078") >= 0)
            tryCompare(view, "height", 100, 90000)
            compare(view.count, 5)
            verify(part(receive, "namesScrollBar").visible)
            // Four rows fit, the fifth scrolls.
            compare(Math.floor(view.height / 25), 4)
            compare(rowsOf(view), ["ENS: one.eth", "UD: two.crypto", "ENS: three.eth", "four.x", "UD: five.nft"])
            click(arrow)
            verify(!view.visible)
            compare(view.height, 0)
        }

        // A name longer than 33 characters is shortened in the list only:
        // copied, printed and mailed, it is the whole name (a shortened one
        // names nobody's address).
        function test_longNameShortenedOnScreenOnly() {
            withNames(TSInfo.WT_bitCoin, btc1, bitcoinForms(), [named("UD", forty)])
            openFor(TSInfo.WT_bitCoin, bitcoinForms())
            compare(part(receive, "domainNameTitle").text, "(\u2068" + forty + "\u2069)")
            click(part(receive, "domainNameTitle"))
            const view = part(receive, "sv")
            view.currentIndex = 0
            const line2 = part(view.currentItem, "line2")
            compare(line2.text, forty.substring(0, 16) + "..." + forty.substring(23))
            TSApplication.clipboard = "before"
            click(line2)
            compare(TSApplication.clipboard, forty)
            compare(part(view.currentItem, "nameTooltip").context, "COPIED!")
            compare(part(receive, "sheet").nameLines, "UD: " + forty + "\n")
            click(part(receive, "mailButton"))
            verify(mailBody().indexOf("\nUD: " + forty + "\n") > 0)
        }

        function test_lookupOff() {
            withNames(TSInfo.WT_bitCoin, btc1, bitcoinForms(), [named("UD", "savings.crypto")])
            AppSettings.addressDomainLookup = false
            openFor(TSInfo.WT_bitCoin, bitcoinForms())
            verify(!part(receive, "domainNameTitle").visible)
            verify(!part(receive, "plusButton").visible)
            verify(!part(receive, "sv").visible)
            compare(part(receive, "sheet").nameLines, "")
            click(part(receive, "mailButton"))
            const body = mailBody()
            verify(body.indexOf("savings.crypto") < 0, body)
            AppSettings.addressDomainLookup = true
        }

        // The list starts closed at every showing, and a wallet without
        // names after one with names shows neither title nor arrow.
        function test_namesFollowTheShowing() {
            withNames(TSInfo.WT_bitCoin, btc1, bitcoinForms(), [named("UD", "savings.crypto")])
            openFor(TSInfo.WT_bitCoin, bitcoinForms())
            click(part(receive, "domainNameTitle"))
            verify(receive.extendDomainList)
            receive.actionCancel()
            tryVerify(function () { return !receive.visible }, 90000)
            compare(receive.numDomains, 0)
            openFor(TSInfo.WT_bitCoin, bitcoinForms())
            verify(!receive.extendDomainList)
            compare(receive.numDomains, 1)
            receive.actionCancel()
            tryVerify(function () { return !receive.visible }, 90000)
            openFor(TSInfo.WT_ripple, [form(xrp, 0)])
            compare(part(receive, "domainNameTitle").text, "")
            compare(part(receive, "domainNameTitle").height, 0)
            verify(!part(receive, "plusButton").visible)
        }

        // The body of the e-mail link handed out, read by Python.
        function mailBody() {
            const opened = TestSupport.openedUrls()
            compare(opened.length, 1)
            verify(opened[0].indexOf("mailto:?body=") === 0, opened[0])
            const script = "import json, sys, urllib.parse\n"
                         + "url = sys.stdin.read()\n"
                         + "parts = urllib.parse.urlsplit(url)\n"
                         + "fields = urllib.parse.parse_qs(parts.query, keep_blank_values=True)\n"
                         + "print(json.dumps({'scheme': parts.scheme, 'path': parts.path, 'fields': fields}))\n"
            const read = TestSupport.run("python3", ["-c", script], opened[0])
            compare(read.exitCode, 0)
            const parsed = JSON.parse(read.output)
            compare(parsed.scheme, "mailto")
            compare(parsed.path, "")
            compare(Object.keys(parsed.fields), ["body"])
            compare(parsed.fields.body.length, 1)
            return parsed.fields.body[0]
        }

        // Names that would add a header or a recipient to the message stay
        // in the body, as written.
        function test_mailBody() {
            const sneaky = "&cc=a@b.test%0ABcc:"
            withNames(TSInfo.WT_bitCoin, btc1, bitcoinForms(), [named("ENS", sneaky), named("UD", "b?c#d")])
            openFor(TSInfo.WT_bitCoin, bitcoinForms())
            click(part(receive, "mailButton"))
            compare(mailBody(), "Please send me:  Bitcoin\nTo my address:   " + btc1 + "\nENS: " + sneaky
                    + "\nUD: b?c#d\n\nPlease make sure you send funds to \u2068Bitcoin\u2069 network!")
        }

        function test_hostileText_data() {
            return [
                {tag: "tag", text: "<img src=x>"},
                {tag: "link", text: "<a href=x>n</a>"},
                {tag: "markdown link", text: "[x](http://x)"},
                // An override an older version let a name keep ends with it.
                {tag: "right-to-left override", text: "\ud83d\ude80 \u0634\u0628\u0643\u0629 \u202eKROWTEN"}
            ]
        }

        function test_hostileText(data) {
            TestSupport.clearNetworkRequests()
            TSCurrencies.setRows(currencyRows().map(function (row) {
                if (row.type === TSInfo.WT_bitCoin)
                    row.name = data.text
                return row
            }))
            withNames(TSInfo.WT_bitCoin, btc1, bitcoinForms(), [named(data.text, data.text)], data.text)
            openFor(TSInfo.WT_bitCoin, bitcoinForms())
            const walletItem = part(receive, "walletItem")
            compare(walletItem.text, "Wallet name: \u2068" + data.text + "\u2069")
            compare(walletItem.textFormat, Text.PlainText)
            const title = part(receive, "domainNameTitle")
            compare(title.text, "(\u2068" + data.text + "\u2069)")
            compare(title.textFormat, Text.PlainText)
            click(title)
            const view = part(receive, "sv")
            view.currentIndex = 0
            compare(part(view.currentItem, "line1").text, data.text + ": ")
            compare(part(view.currentItem, "line2").text, data.text)
            compare(part(view.currentItem, "line2").textFormat, Text.PlainText)
            // The notes are rich text: the network name passes the filter.
            const notes = part(receive, "addressFromLabel2").text
            verify(notes.indexOf(Globals.isolatedName(Globals.filterHTMLUserInput(data.text))) >= 0, notes)
            verify(data.text.indexOf("<") < 0 || notes.indexOf(data.text) < 0, notes)
            const sheet = part(receive, "sheet")
            compare(part(sheet, "fakeAddressDomain").text, data.text + ": " + data.text + "\n")
            compare(part(sheet, "fakeAddressDomain").textFormat, Text.PlainText)
            compare(part(sheet, "fakeTitle").titleText, "Receive on \u2068" + data.text + "\u2069 network")
            click(part(receive, "mailButton"))
            const body = mailBody()
            verify(body.indexOf("Please send me:  " + data.text + "\n") === 0, body)
            verify(body.indexOf(data.text + ": " + data.text + "\n") > 0, body)
            verify(body.indexOf("send funds to \u2068" + data.text + "\u2069 network!") > 0, body)
            wait(50)
            compare(TestSupport.networkRequests(), [])
        }
    }
}
