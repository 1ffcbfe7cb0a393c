import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The WalletConnect popup's site panel and camera area: the site's icon,
// name and URL, the wallet line, the camera area while disconnected and a
// pairing link read from a picture; outside text shown as written.
WcFixture {
    id: fx

    // Reads a Markdown text back as the words it draws.
    TextEdit {
        id: reader
        visible: false
        textFormat: TextEdit.MarkdownText
    }

    // The same words drawn without any markup, to measure against.
    MonteMedium {
        id: unformatted
        visible: false
        pixelSize: 12
        textFormat: Text.PlainText
    }

    HarnessCase {
        id: testCase
        name: "WalletConnectSite"
        when: windowShown

        function init() {
            fx.setUp()
        }

        function cleanup() {
            fx.tearDown()
        }

        function openShown(config) {
            fx.open(config || {closable: true})
            tryVerify(function () {
                return fx.popup.state === "Shown" && fx.popup.visible && Globals.allowAnyTSButtons
                       && fx.popup.camLoader.item !== null
            }, 90000)
        }

        function part(name) {
            const found = findChild(fx.popup, name)
            verify(found, "no " + name)
            return found
        }

        function rows() {
            const view = part("walletList")
            const found = {}
            for (let i = 0; i < view.count; ++i) {
                const item = view.itemAtIndex(i)
                if (item)
                    found[item.publicAddress] = item
            }
            return found
        }

        // Disconnected: the status alone; a site's proposal brings the rest.
        function test_panel() {
            openShown()
            verify(part("connStatus").visible)
            for (const name of ["wcImage", "siteLabel", "siteName", "urlLabel", "siteUrl", "statusLabel", "siteStatusLine"])
                verify(!part(name).visible, name)
            verify(!part("addressFrom").visible)
            fx.propose(fx.ns([fx.eth]), {}, "Dapp", "https://dapp.example/a/very/long/path/that/is/shown/whole", [])
            compare(String(part("wcImage").source), "")
            compare(part("siteName").text, "Dapp")
            // The origin: the whole address is the line's hint.
            compare(part("siteUrl").text, "https://dapp.example")
            compare(part("siteUrl").elide, Text.ElideMiddle)
            verify(part("statusLabel").visible)
            verify(!part("siteStatusLine").visible)
            TSWalletConnect.siteCheckState(TSInfo.WCSS_DomainMatched, "https://dapp.example")
            verify(part("siteStatusLine").visible)
            compare(part("siteStatusLine").text, "Verified - Domain matched")
            verify(Qt.colorEqual(part("siteStatusLine").color, Colors.green))
        }

        // The labels and the check's verdict are laid out within their
        // cells at every text zoom, also once the zoom has changed with the
        // panel shown (from a larger zoom to a smaller one and back).
        function test_cellsHoldTheirTexts_data() {
            return [
                {tag: "1", zooms: [1]},
                {tag: "1.5 then 1", zooms: [1.5, 1]},
                {tag: "1 then 1.25", zooms: [1, 1.25]},
                {tag: "1 then 1.5", zooms: [1, 1.5]},
            ]
        }

        function test_cellsHoldTheirTexts(data) {
            Globals.pixelScaleFactor = data.zooms[0]
            try {
                openShown()
                fx.propose(fx.ns([fx.eth]), {}, "Walk Site", "https://walk.example")
                TSWalletConnect.siteCheckState(TSInfo.WCSS_Unverified, "https://walk.example")
                const grid = part("siteData")
                for (const zoom of data.zooms) {
                    Globals.pixelScaleFactor = zoom
                    tryVerify(function () { return !isPolishScheduled(grid) }, 90000)
                    for (const name of ["siteLabel", "urlLabel", "statusLabel", "siteStatusLine"]) {
                        const text = part(name)
                        verify(text.visible, name)
                        verify(text.contentWidth <= text.width + 1,
                               name + " at " + zoom + ": " + text.contentWidth + " in " + text.width)
                    }
                }
            } finally {
                Globals.pixelScaleFactor = 1
            }
        }

        // The name stands clear of its label and of the status, beside it
        // or on the row under it, and inside the panel.
        function nameInPlace() {
            const name = part("siteName")
            const label = part("siteLabel")
            const status = part("connStatus")
            return name.width > 0 && name.x >= label.x + label.width
                   && name.x + name.width <= part("siteData").width + 1 && name.paintedWidth <= name.width + 1
                   && (name.x + name.width <= status.x + 1 || status.y >= name.y + name.height)
        }

        // A site's name stands whole, over more lines where it must, at
        // every text zoom: beside the status where both fit, else with the
        // row beside its label to itself; only a name past three lines is
        // cut at the right, and shown whole above it while the pointer is
        // over it. An empty one shows no hint.
        function test_longName_data() {
            const cases = [
                {tag: "short", name: "Dapp", beside: true, cut: false},
                {tag: "long", name: "A decentralised exchange whose name goes on and on", beside: false, cut: false},
                {tag: "longer", name: "A decentralised exchange whose name goes on and on and on and on and on and on",
                 beside: false, cut: false},
                {tag: "past three lines", name: "A decentralised exchange whose name goes on".repeat(8),
                 beside: false, cut: true},
                {tag: "empty", name: "", beside: true, cut: false},
            ]
            const rows = []
            for (const zoom of [1, 1.5]) {
                for (const c of cases)
                    rows.push(Object.assign({zoom: zoom}, c, {tag: c.tag + " at zoom " + zoom}))
            }
            return rows
        }

        function test_longName(data) {
            Globals.pixelScaleFactor = data.zoom
            try {
                openShown()
                fx.propose(fx.ns([fx.eth]), {}, data.name)
                const name = part("siteName")
                const status = part("connStatus")
                const tip = part("siteNameTooltip")
                tryCompare(name, "text", data.name, 90000)
                waitForItemPolished(part("siteData"))
                if (data.name === "") {
                    verify(!tip.visible)
                    return
                }
                tryVerify(nameInPlace, 90000, name.x + " " + name.width + " " + status.x + " " + status.y)
                compare(name.truncated, data.cut)
                compare(status.y < name.y + name.height, data.beside,
                        "status at " + status.y + ", the name down to " + (name.y + name.height))
                verify(name.lineCount <= 3, name.lineCount + " lines")
                if (!data.cut)
                    return
                mouseMove(fx.frame.contentItem, 1, 1)
                mouseMove(name, name.width / 2, name.height / 2)
                tryCompare(tip, "visible", true, 90000)
                compare(tip.context, data.name)
            } finally {
                Globals.pixelScaleFactor = 1
            }
        }

        // At the largest text zoom a name that fits beside its label but
        // not beside the status too stands whole, the status under it.
        function test_nameWholeAtLargestZoom() {
            Globals.pixelScaleFactor = 1.5
            try {
                openShown()
                fx.propose(fx.ns([fx.eth]), {}, "Sign Client Site A")
                const data = part("siteData")
                const label = part("siteLabel")
                const status = part("connStatus")
                unformatted.font = part("siteName").font
                // The longest name of this kind that fits beside the label.
                let siteName = "Sign Client Site A"
                unformatted.text = siteName
                while (label.implicitWidth + 5 + unformatted.implicitWidth + 5 + status.implicitWidth <= data.width) {
                    siteName = "Sign " + siteName
                    unformatted.text = siteName
                }
                verify(label.implicitWidth + 5 + unformatted.implicitWidth <= data.width, siteName)
                fx.propose(fx.ns([fx.eth]), {}, siteName)
                const name = part("siteName")
                tryVerify(function () { return name.text === siteName }, 90000)
                tryVerify(function () { return !name.truncated && status.y >= name.y + name.height }, 90000,
                          "elided: " + name.truncated + ", status at " + status.y)
            } finally {
                Globals.pixelScaleFactor = 1
            }
        }

        // At every text zoom a wallet's row holds its switch, address and
        // name whole, and the list shows its rows whole, none over another.
        function test_walletRowsWhole_data() {
            return [
                {tag: "zoom 1", zoom: 1},
                {tag: "zoom 1.25", zoom: 1.25},
                {tag: "zoom 1.5", zoom: 1.5},
            ]
        }

        function test_walletRowsWhole(data) {
            Globals.pixelScaleFactor = data.zoom
            try {
                openShown()
                fx.propose(fx.ns([fx.eth]), {})
                const list = part("walletList")
                tryVerify(function () { return list.count === 2 }, 90000)
                const found = rows()
                const shown = [found[fx.ethA], found[fx.ethB]]
                let bottom = 0
                for (const row of shown) {
                    for (const item of [row.cb, findChild(row, "control"), findChild(row, "address"), findChild(row, "ud")]) {
                        const box = item.mapToItem(row, 0, 0, item.width, item.height)
                        verify(box.y >= 0 && box.y + box.height <= row.height,
                               item.objectName + " from " + box.y + " to " + (box.y + box.height) + " in a row of " + row.height)
                    }
                    for (const other of shown)
                        verify(other === row || other.y >= row.y + row.height || other.y + other.height <= row.y,
                               "rows over each other")
                    bottom = Math.max(bottom, row.mapToItem(list.contentItem, 0, row.height).y)
                }
                verify(bottom <= list.height, "the list shows " + list.height + " of " + bottom)
            } finally {
                Globals.pixelScaleFactor = 1
            }
        }

        // The wallet line only when the opener names a wallet.
        function test_walletLine_data() {
            return [
                {tag: "named", address: fx.ethA, shown: true},
                {tag: "none", address: undefined, shown: false},
                {tag: "empty", address: "", shown: false},
            ]
        }

        function test_walletLine(data) {
            Globals.selectedWalletType = fx.eth
            openShown({closable: true, query: {publicAddress: data.address}})
            const line = part("addressFrom")
            compare(line.visible, data.shown)
            if (data.shown)
                compare(line.text, "Wallet: 0x" + fx.ethA)
            Globals.selectedWalletType = -1
        }

        // The camera area exists while disconnected and goes as a pairing
        // starts; it comes back when the pairing ends.
        function test_cameraArea() {
            openShown()
            verify(part("noCameraText").visible)
            verify(fx.popup.camLoader.active)
            compare(TSApplication.callsOf("requestCameraPermision").length, 1)
            TSWalletConnect.connectionStateChanged(TSInfo.WC_StartConnecting)
            verify(!fx.popup.camLoader.active)
            compare(fx.popup.camLoader.item, null)
            TSWalletConnect.connectionStateChanged(TSInfo.WC_Disconnected)
            tryVerify(function () { return fx.popup.camLoader.item !== null }, 90000)
            compare(TSApplication.callsOf("requestCameraPermision").length, 1)
        }

        // A picture of a code: a pairing link fills the field and pairs;
        // any other code does nothing.
        function test_qrPicture_data() {
            return [
                {tag: "pairing link", text: fx.link, connects: 1},
                {tag: "bitcoin address", text: "bitcoin:1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", connects: 0},
                {tag: "partial link", text: "wc:abc@2", connects: 0},
            ]
        }

        function test_qrPicture(data) {
            openShown()
            const picture = TestSupport.scratchFile("wc-" + data.connects + "-" + data.text.length + ".png")
            compare(TestSupport.run("qrencode", ["-s", "6", "-o", picture, data.text]).exitCode, 0)
            const filter = fx.popup.camLoader.item.cameraFilter
            let done = 0
            const count = function () { ++done }
            filter.imagesAdded.connect(count)
            filter.addImagesFromPath([picture])
            tryVerify(function () { return done === 1 }, 90000)
            filter.imagesAdded.disconnect(count)
            wait(0)
            compare(fx.calls("connectTo").length, data.connects)
            if (data.connects)
                compare(fx.calls("connectTo")[0][0], data.text)
            else
                compare(fx.popup.walletconnectInput.value, "")
        }

        // What a site or a wallet names itself shows as written and loads
        // nothing.
        function test_hostileText_data() {
            return [
                {tag: "picture tag", text: "<img src=x>"},
                {tag: "link tag", text: "<a href=https://evil.example/>win</a>"},
                {tag: "markdown link", text: "[x](http://evil.example/)"},
                {tag: "file address", text: "file:///etc/passwd"},
            ]
        }

        function test_hostileText(data) {
            TestSupport.clearNetworkRequests()
            TSWallets.setRows([{walletType: fx.eth, publicAddress: fx.ethA, userData: data.text,
                                availableAmount: fx.amount("1")}])
            openShown({closable: true, query: {publicAddress: data.text}})
            fx.propose(fx.ns([fx.eth]), {}, data.text, data.text, [data.text])
            TSWalletConnect.sessionError(data.text)
            compare(part("siteName").text, data.text)
            compare(part("siteName").textFormat, Text.PlainText)
            compare(part("siteUrl").text, data.text)
            compare(part("siteUrl").textFormat, Text.PlainText)
            compare(part("warning").text, data.text)
            compare(part("warning").textFormat, Text.PlainText)
            verify(part("addressFrom").text.indexOf("<") < 0)
            tryVerify(function () { return part("walletList").count === 1 }, 90000)
            const ud = findChild(rows()[fx.ethA], "ud")
            compare(ud.text, data.text)
            compare(ud.textFormat, Text.PlainText)
            mouseMove(part("siteName"), 5, 5)
            wait(100)
            const requests = TestSupport.networkRequests().filter(function (r) { return r.indexOf("evil") >= 0 || r.indexOf("passwd") >= 0 || r.indexOf("/x") >= 0 })
            compare(requests, [])
            compare(TestSupport.openedUrls(), [])
        }

        // A site's name and address cannot reorder or hide what is read:
        // the controls and invisible characters show as their code points,
        // with a line that says so; the address line shows the origin,
        // elided in the middle and kept inside the panel, whatever its
        // padding or length; the hint holds the whole address.
        function test_siteTextRevealed_data() {
            const uniswap = "https://app.uniswap.org"
            return [
                {tag: "plain", name: "Uniswap Interface", url: uniswap + "/swap?chain=1",
                 shownName: "Uniswap Interface", shownUrl: uniswap, note: false},
                {tag: "right-to-left override in the name", name: "Uniswap\u202Eppa.paws", url: uniswap,
                 shownName: "Uniswap[U+202E]ppa.paws", shownUrl: uniswap, note: true},
                {tag: "zero-width joiner in the name", name: "Uni\u200Dswap", url: uniswap,
                 shownName: "Uni[U+200D]swap", shownUrl: uniswap, note: true},
                {tag: "address padded with no-break spaces", name: "Site",
                 url: "https://evil.example/" + "\u00A0".repeat(200) + uniswap,
                 shownName: "Site", shownUrl: "https://evil.example", note: true},
                {tag: "isolate before the host", name: "Site", url: "https://\u2067elpmaxe.live",
                 shownName: "Site", shownUrl: "https://[U+2067]elpmaxe.live", note: true},
                {tag: "user part before the host", name: "Site", url: "https://app.uniswap.org@evil.example/",
                 shownName: "Site", shownUrl: "https://evil.example", note: false},
                {tag: "420 characters", name: "Site", url: uniswap + "/" + "x".repeat(400),
                 shownName: "Site", shownUrl: uniswap, note: false},
                // A label past 63 letters is no host name: the whole text,
                // elided.
                {tag: "no host name", name: "Site", url: "https://" + "a".repeat(400) + ".example/x",
                 shownName: "Site", shownUrl: "https://" + "a".repeat(400) + ".example/x", note: false},
                // Python's IDNA codec gives the ASCII forms.
                {tag: "non-ASCII host", name: "Site", url: "https://b\u00FCcher.example/shop",
                 shownName: "Site", shownUrl: "https://xn--bcher-kva.example", note: false},
                {tag: "Cyrillic letters posing as Latin ones", name: "Site",
                 url: "https://\u0430\u0440\u0440\u04CF\u0435.com/", shownName: "Site",
                 shownUrl: "https://xn--80ak6aa92e.com", note: false},
                {tag: "port and upper case", name: "Site", url: "HTTPS://Dapp.Example:8443/a?b#c",
                 shownName: "Site", shownUrl: "https://dapp.example:8443", note: false},
                {tag: "no scheme", name: "Site", url: "dapp.example\u200B/x", shownName: "Site",
                 shownUrl: "dapp.example[U+200B]/x", note: true},
                {tag: "tag characters in the name", name: "Dapp\uDB40\uDC41\uDB40\uDC41", url: uniswap,
                 shownName: "Dapp[U+E0041 x2]", shownUrl: uniswap, note: true},
            ]
        }

        function test_siteTextRevealed(data) {
            openShown()
            fx.propose(fx.ns([fx.eth]), {}, data.name, data.url)
            compare(part("siteName").text, data.shownName)
            const line = part("siteUrl")
            compare(line.text, data.shownUrl)
            compare(part("hiddenTextNote").visible, data.note)
            waitForItemPolished(part("siteData"))
            // The line stays inside the panel, clear of its label.
            verify(line.clip)
            compare(line.elide, Text.ElideMiddle)
            const label = part("urlLabel")
            verify(line.x >= label.x + label.width, line.x + " inside the label")
            verify(line.x + line.width <= part("siteData").width + 1, line.x + line.width + " past the panel")
            verify(line.paintedWidth <= line.width + 1, line.paintedWidth + " drawn in " + line.width)
            mouseMove(fx.frame.contentItem, 1, 1)
            mouseMove(line, line.width / 2, line.height / 2)
            tryCompare(part("siteUrlArea"), "containsMouse", true, 90000)
            tryCompare(part("siteUrlTooltip"), "opened", true, 90000)
            reader.text = part("siteUrlTooltip").contentItem.text
            compare(reader.getText(0, reader.length), Globals.revealedSiteText(data.url).text)
        }

        // On a laptop's screen a site's name that fits beside its label
        // stands on one line at every text zoom the user takes with the
        // panel shown, whatever else of the panel wraps: the icon beside
        // the panel does not grow with its lines and narrow them.
        function test_nameOnOneLine_data() {
            return [
                {tag: "plain", name: "Sign Client Site A", url: "https://site-a.example"},
                {tag: "hostile", name: "Uniswap\u202Eppa.paws",
                 url: "https://evil.example/" + "\u00A0".repeat(200) + "https://app.uniswap.org"},
            ]
        }

        function test_nameOnOneLine(data) {
            failOnWarning(/Polish loop/)
            Globals.scaleRatio = 1366 / 1920
            try {
                openShown()
                fx.propose(fx.ns([fx.eth]), {}, data.name, data.url)
                const name = part("siteName")
                tryVerify(function () { return name.visible && name.text !== "" }, 90000)
                for (const zoom of [1, 1.25, 1.5, 1.25, 1]) {
                    Globals.pixelScaleFactor = zoom
                    waitForItemPolished(part("siteData"))
                    tryVerify(nameInPlace, 90000)
                    compare(name.lineCount, 1, name.text + " in " + name.width + " at zoom " + zoom)
                    verify(!name.truncated)
                }
            } finally {
                Globals.pixelScaleFactor = 1
                Globals.scaleRatio = 1
            }
        }

        // The line about a name's code points stands whole at every text
        // zoom, over more lines where it must, inside the panel.
        function test_hiddenTextNoteWhole_data() {
            return [
                {tag: "zoom 1", zoom: 1},
                {tag: "zoom 1.5", zoom: 1.5},
            ]
        }

        function test_hiddenTextNoteWhole(data) {
            Globals.pixelScaleFactor = data.zoom
            try {
                openShown()
                fx.propose(fx.ns([fx.eth]), {}, "Uniswap\u202Eppa.paws", "https://app.uniswap.org")
                const note = part("hiddenTextNote")
                const panel = part("siteData")
                tryVerify(function () { return note.visible && note.width > 0 }, 90000)
                waitForItemPolished(panel)
                verify(!note.truncated, "elided in " + note.width)
                verify(note.paintedWidth <= note.width + 1, note.paintedWidth + " drawn in " + note.width)
                verify(note.x >= 0 && note.x + note.width <= panel.width + 1, "from " + note.x + " to " + (note.x + note.width))
                verify(note.paintedHeight <= note.height + 1, note.paintedHeight + " high in " + note.height)
                const statusLabel = part("statusLabel")
                verify(statusLabel.y >= note.y + note.height, "the status over the line")
            } finally {
                Globals.pixelScaleFactor = 1
            }
        }

        // The name's hint is Markdown: a site's name there shows as
        // written, with no emphasis, link or picture, and fetches nothing.
        function test_hostileNameHint_data() {
            const server = "http://127.0.0.1:9/"
            return [
                {tag: "bold and link", name: "**Verified by Tessaro** [support](https://evil.example/help)"},
                {tag: "remote picture", name: "![a](" + server + "x.png)"},
                {tag: "picture tag", name: "<img src=\"" + server + "tag.png\">"},
                {tag: "angle link", name: "<" + server + "angle>"},
                {tag: "heading", name: "# Tessaro support"},
                {tag: "entity", name: "&lt;b&gt; &amp;"},
            ]
        }

        function test_hostileNameHint(data) {
            openShown()
            fx.propose(fx.ns([fx.eth]), {}, data.name)
            const name = part("siteName")
            const tip = part("siteNameTooltip")
            tryVerify(nameInPlace, 90000)
            mouseMove(fx.frame.contentItem, 1, 1)
            mouseMove(name, name.width / 2, name.height / 2)
            tryCompare(part("siteNameArea"), "containsMouse", true, 90000)
            tryCompare(tip, "opened", true, 90000)
            const shown = tip.contentItem
            compare(shown.textFormat, Text.MarkdownText)
            reader.text = shown.text
            compare(reader.getText(0, reader.length), data.name)
            unformatted.text = data.name
            verify(Math.abs(shown.implicitWidth - unformatted.implicitWidth) < 1,
                   shown.implicitWidth + " drawn for " + unformatted.implicitWidth)
            for (let x = 0; x < shown.width; x += 2)
                compare(shown.linkAt(x, shown.height / 2), "", "a link at " + x)
            // The hint's document is laid out by now: a picture in it would
            // have been asked for already.
            const fetched = TestSupport.networkRequests().filter(function (r) {
                return r.indexOf("127.0.0.1:9") >= 0 || r.indexOf("evil") >= 0
            })
            compare(fetched, [])
        }

        // Only an https picture of the site's is fetched; any other address
        // leaves the icon empty and asks nothing of anyone.
        function test_iconAddress_data() {
            return [
                {tag: "https", icon: "https://dapp.example/icon.png", shown: true},
                {tag: "https in capitals", icon: "HTTPS://dapp.example/icon.png", shown: true},
                {tag: "plain http", icon: "http://dapp.example/icon.png", shown: false},
                {tag: "plain http in capitals", icon: "HTTP://dapp.example/icon.png", shown: false},
                {tag: "no scheme", icon: "//dapp.example/icon.png", shown: false},
                {tag: "relative", icon: "icon.png", shown: false},
                {tag: "file", icon: "file:///etc/passwd", shown: false},
                {tag: "resource", icon: "qrc:/Common/Images/imagePlaceholder.png", shown: false},
                {tag: "space inside", icon: "https://dapp.example/a b.png", shown: false},
            ]
        }

        function test_iconAddress(data) {
            openShown()
            const image = part("wcImage")
            // The harness reaches no host: the placeholder comes in each
            // fetched picture's place.
            if (data.shown)
                ignoreWarning(/QQuickImage: The test harness reaches no host beyond this machine: dapp\.example$/)
            fx.propose(fx.ns([fx.eth]), {}, "Dapp", "https://dapp.example", [data.icon])
            const fetched = data.icon.replace("HTTPS:", "https:")
            compare(String(image.source), data.shown ? fetched : "")
            if (!data.shown) {
                compare(TestSupport.networkRequests(), [])
                return
            }
            // Pictures are asked for on the loader's thread.
            tryVerify(function () { return TestSupport.networkRequests().length > 0 }, 90000)
            compare(TestSupport.networkRequests(), [fetched])
            // And the next site's icon is fetched all the same.
            tryCompare(image, "source", image.errorImagePlaceholder, 90000)
            ignoreWarning(/QQuickImage: The test harness reaches no host beyond this machine: other\.example$/)
            fx.propose(fx.ns([fx.eth]), {}, "Other", "https://other.example", ["https://other.example/i.png"])
            compare(String(image.source), "https://other.example/i.png")
            tryVerify(function () { return TestSupport.networkRequests().length > 1 }, 90000)
            compare(TestSupport.networkRequests(), [fetched, "https://other.example/i.png"])
            tryCompare(image, "source", image.errorImagePlaceholder, 90000)
            fx.propose(fx.ns([fx.eth]), {}, "Third", "https://third.example", [])
            compare(String(image.source), "")
        }

        // Every showing starts with no wallet permitted, and no switch on.
        function test_showingForgetsWallets() {
            openShown()
            fx.propose(fx.ns([fx.eth]), {})
            tryVerify(function () { return findChild(fx.popup, "walletList").count === 2 }, 90000)
            rows()[fx.ethA].cb.checked = true
            compare(fx.popup.permitedWallets[0].wallets, [fx.ethA])
            fx.popup.hide(null, true)
            tryCompare(fx.popup, "visible", false, 90000)
            fx.popup.show(false)
            tryCompare(fx.popup, "visible", true, 90000)
            compare(fx.popup.permitedWallets, [])
            verify(!rows()[fx.ethA].cb.checked)
            // Nor does a new proposal find one on.
            rows()[fx.ethB].cb.checked = true
            fx.propose(fx.ns([fx.eth]), {})
            verify(!rows()[fx.ethB].cb.checked)
            compare(fx.popup.permitedWallets[fx.popup.permitedWallets.length - 1].wallets, [])
            fx.popup.hide(null, true)
            tryCompare(fx.popup, "visible", false, 90000)
        }
    }
}
