import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The two popup headings: the plain title (its line that keeps its room when
// hidden, the wrap within what the picture leaves, rich and plain text, the
// picture's size, the spinner beside the text) and the title with the
// currency icon (the icon's address and colour, following the selected
// currency, captions in capitals, its line); names from outside in both,
// shown as written and fetching nothing.
Item {
    id: root
    width: 900
    height: 500

    // A popup's content area.
    Item {
        id: area
        x: 50
        y: 20
        width: 650
        height: 400
    }

    Component {
        id: titleComponent
        PopupTitle {}
    }

    Component {
        id: modernComponent
        PopupTitleModern {}
    }

    // A block hung from a heading's bottom, as popups do.
    Component {
        id: belowComponent
        Rectangle {
            property Item heading
            anchors.top: heading ? heading.bottom : undefined
            width: 10
            height: 10
        }
    }

    HarnessCase {
        name: "PopupTitle"
        when: windowShown

        readonly property string longTitle: "Confirm the transaction on the device before the time runs out"
        readonly property url banner: Qt.resolvedUrl("banner.svg")

        function cleanup() {
            Globals.fontTicker = ""
            Globals.pixelScaleFactor = 1
            Globals.popUpBlockMargin = 14.5
            TestSupport.clearNetworkRequests()
            TestSupport.clearOpenedUrls()
        }

        function makeTitle(properties) {
            return createTemporaryObject(titleComponent, area, properties || {})
        }

        function makeModern(properties) {
            return createTemporaryObject(modernComponent, area, properties || {})
        }

        // A Montserrat text as the headings draw theirs, for reference sizes.
        function reference(properties) {
            const text = createTemporaryQmlObject("import QtQuick; import com.quennic.tessaro 1.0; MonteText {}", root)
            for (const key in properties)
                text[key] = properties[key]
            return text
        }

        function near(actual, expected, what) {
            verify(Math.abs(actual - expected) < 0.51, what + ": " + actual + " for " + expected)
        }

        // The address the heading asks the provider for; a URL's host reads
        // in lower case once set.
        function iconAddress(id) {
            return "image://cryptoicons/" + id
        }

        function linksIn(text) {
            const found = []
            for (let y = 2; y < text.height; y += 8) {
                for (let x = 0; x < text.width; x += 2) {
                    const link = text.linkAt(x, y)
                    if (link !== "" && found.indexOf(link) < 0)
                        found.push(link)
                }
            }
            return found
        }

        // --- PopupTitle ---

        function test_defaults() {
            const title = makeTitle({titleText: "Alert"})
            const text = part(title, "title")
            compare(title.width, area.width)
            compare(title.seperator, true)
            compare(title.rich, false)
            compare(title.size, 36)
            compare(title.busy, false)
            compare(title.busyColor, Qt.color("white"))
            compare(title.maxWidth, area.width / 2)
            compare(text.color, Colors.menuMouseHover)
            compare(text.textFormat, Text.PlainText)
            compare(text.font.capitalization, Font.MixedCase)
            compare(text.font.pixelSize, 36)
            compare(part(title, "seperator").color, Colors.popupSeperatorColor)
            compare(part(title, "seperator").height, 1)
            compare(part(title, "seperator").width, area.width)
            verify(!part(title, "image").visible)
            verify(!part(title, "busyIndicator").visible)
            // Centred, the line under it spanning the whole width.
            const body = part(title, "titleBody")
            near(body.x + body.width / 2, title.width / 2, "body centre")
            compare(body.width, text.implicitWidth)
            compare(body.height, text.height)
        }

        function test_colours_data() {
            return [
                {tag: "inverted with neither colour set", properties: {inverted: true}, expected: "#7AA7FE"},
                {tag: "not inverted, normal colour set", properties: {normalColor: "#ff0000"}, expected: "#ff0000"},
                {tag: "inverted, inverted colour set",
                    properties: {inverted: true, normalColor: "#ff0000", invertedColor: "#00ff00"}, expected: "#00ff00"},
                {tag: "not inverted ignores the inverted colour", properties: {invertedColor: "#00ff00"},
                    expected: "#7AA7FE"},
            ]
        }

        function test_colours(data) {
            const properties = Object.assign({titleText: "Colours", imageSource: banner}, data.properties)
            const title = makeTitle(properties)
            compare(part(title, "title").color, Qt.color(data.expected))
            // The glyph in front of the title takes the same colour.
            compare(part(title, "middleSeperator").color, Qt.color(data.expected))
        }

        function test_seperatorKeepsRoom_data() {
            return [
                {tag: "short title", properties: {titleText: "Receive"}},
                {tag: "wrapped title", properties: {titleText: longTitle + " " + longTitle}},
                {tag: "empty title", properties: {titleText: ""}},
                {tag: "with a picture", properties: {titleText: "Liability", imageSource: banner,
                        imageWidth: 275, imageHeight: 47}},
            ]
        }

        function test_seperatorKeepsRoom(data) {
            const title = makeTitle(data.properties)
            const below = createTemporaryObject(belowComponent, area, {heading: title})
            const body = part(title, "titleBody")
            const line = part(title, "seperator")
            tryVerify(() => body.height > 0, 90000)
            const height = title.height
            const belowY = below.y
            compare(height, body.height + 1 + 14.5)
            compare(line.y, body.y + body.height + 14.5)
            verify(line.visible)

            title.seperator = false
            verify(!line.visible)
            compare(title.implicitHeight, height)
            compare(title.height, height)
            compare(below.y, belowY)

            title.seperator = true
            verify(line.visible)
            compare(title.height, height)
        }

        function test_blockMarginFollowsGlobals() {
            const title = makeTitle({titleText: "Margin"})
            const body = part(title, "titleBody")
            Globals.popUpBlockMargin = 20
            compare(title.implicitHeight, body.height + 21)
            compare(part(title, "seperator").y, body.height + 20)
            Globals.popUpBlockMargin = 14.5
            compare(title.implicitHeight, body.height + 15.5)
        }

        function test_wrapWidth_data() {
            return [
                {tag: "short title keeps its width", text: "Receive", imageWidth: 0, image: false, wraps: false},
                {tag: "long title wraps at the full width", text: longTitle, imageWidth: 0, image: false, wraps: true},
                {tag: "long title wraps within the width less the picture", text: longTitle, imageWidth: 275,
                    image: true, wraps: true},
                {tag: "picture width limits without a picture shown", text: longTitle, imageWidth: 200, image: false,
                    wraps: true},
                {tag: "a picture without a width leaves the full width", text: longTitle, imageWidth: 0, image: true,
                    wraps: true},
                {tag: "maxWidth changes nothing", text: longTitle, imageWidth: 0, image: false, wraps: true,
                    maxWidth: 100},
            ]
        }

        function test_wrapWidth(data) {
            const properties = {titleText: data.text, imageWidth: data.imageWidth}
            if (data.image)
                properties.imageSource = banner
            if (data.maxWidth !== undefined)
                properties.maxWidth = data.maxWidth
            const title = makeTitle(properties)
            const text = part(title, "title")
            const line = reference({text: data.text, pixelSize: 36})
            const limit = area.width - data.imageWidth
            const oneLine = text.height
            if (!data.wraps) {
                compare(text.width, line.implicitWidth)
                compare(text.lineCount, 1)
                return
            }
            verify(line.implicitWidth > limit, "the text must be longer than the limit")
            compare(text.width, limit)
            verify(text.lineCount > 1, "lines: " + text.lineCount)
            verify(text.contentWidth <= limit, text.contentWidth + " drawn within " + limit)
            // The heading grows with the lines.
            compare(text.height, text.contentHeight)
            verify(text.height > line.height * 1.5)
            compare(title.implicitHeight, part(title, "titleBody").height + 15.5)
            if (!data.image)
                compare(title.implicitHeight, text.height + 15.5)
        }

        function test_wrapFollowsWidth() {
            const title = makeTitle({titleText: longTitle})
            const text = part(title, "title")
            const natural = reference({text: longTitle, pixelSize: 36}).implicitWidth
            title.width = natural + 40
            compare(text.width, natural)
            compare(text.lineCount, 1)
            title.width = 400
            compare(text.width, 400)
            verify(text.lineCount > 1)
            title.imageWidth = 100
            compare(text.width, 300)
        }

        function test_longWordRunsPast() {
            const word = "Supercalifragilisticexpialidociousnessitudinarianism"
            const title = makeTitle({titleText: word, width: 300})
            const text = part(title, "title")
            compare(text.width, 300)
            compare(text.lineCount, 1)
            verify(text.contentWidth > 300, "a word is never broken: " + text.contentWidth)
        }

        function test_emptyTitleKeepsOneLine() {
            const empty = makeTitle({titleText: ""})
            const filled = makeTitle({titleText: "Title"})
            const body = part(empty, "titleBody")
            compare(part(empty, "title").width, 0)
            verify(body.height > 30, "one 36-pixel line: " + body.height)
            compare(empty.implicitHeight, filled.implicitHeight)
        }

        function test_richText_data() {
            return [
                {tag: "bold", text: "<b>Wallet</b>", shown: "Wallet", bold: true},
                {tag: "entity", text: "A &amp; B", shown: "A & B", bold: false},
            ]
        }

        function test_richText(data) {
            const title = makeTitle({titleText: data.text, rich: true})
            const text = part(title, "title")
            compare(text.textFormat, Text.RichText)
            near(text.contentWidth, reference({text: data.shown, pixelSize: 36, bold: data.bold}).contentWidth,
                 "rendered")
            title.rich = false
            compare(text.textFormat, Text.PlainText)
            near(text.contentWidth, reference({text: data.text, pixelSize: 36}).contentWidth, "as typed")
        }

        function hostile_data() {
            return [
                {tag: "picture tag", name: "<b>x</b><img src=x>"},
                {tag: "link tag", name: "<a href=\"https://example.com\">x</a>"},
                {tag: "Markdown link", name: "[x](http://example.com)"},
                {tag: "remote picture", name: "<img src=\"http://127.0.0.1:9/title.png\">"},
            ]
        }

        function test_hostileNameShownLiterally_data() {
            return hostile_data()
        }

        function test_hostileNameShownLiterally(data) {
            const title = makeTitle({titleText: data.name, width: 1500})
            const text = part(title, "title")
            compare(text.textFormat, Text.PlainText)
            compare(text.text, data.name)
            const plain = reference({text: data.name, pixelSize: 36})
            near(text.contentWidth, plain.contentWidth, "drawn width")
            compare(text.lineCount, 1)
            compare(linksIn(text), [])
            click(text)
            compare(TestSupport.openedUrls(), [])
        }

        function test_hostileNameFetchesNothing() {
            TestSupport.clearNetworkRequests()
            for (const entry of hostile_data())
                makeTitle({titleText: entry.name})
            // The same remote picture in a rich title is fetched, so the record
            // is known to see the headings' requests by the time it is read.
            // The address refuses, and the warning is awaited so that it falls
            // in this test.
            const refused = /: QML MonteText: Connection refused$/
            const refusals = () => TestSupport.warnings().filter(w => refused.test(w)).length
            const earlier = refusals()
            ignoreWarning(refused)
            makeTitle({titleText: "<img src=\"http://127.0.0.1:9/raw-title.png\">", rich: true})
            tryVerify(() => TestSupport.networkRequests().filter(u => u.indexOf("raw-") >= 0).length === 1, 90000)
            compare(TestSupport.networkRequests().filter(u => u.indexOf("raw-") < 0), [])
            tryVerify(() => refusals() > earlier, 90000)
            compare(TestSupport.openedUrls(), [])
        }

        function test_busy_data() {
            return [
                {tag: "title alone", properties: {titleText: "Exchange offers"}},
                {tag: "title with a picture", properties: {titleText: "Offers", imageSource: banner, imageHeight: 20}},
                {tag: "wrapped title", properties: {titleText: longTitle, width: 400}},
            ]
        }

        function test_busy(data) {
            const title = makeTitle(Object.assign({busyColor: Colors.yellow}, data.properties))
            const text = part(title, "title")
            const body = part(title, "titleBody")
            const spinner = part(title, "busyIndicator")
            tryVerify(() => body.width > 0, 90000)
            const textX = text.mapToItem(title, 0, 0).x
            const height = title.height
            verify(!spinner.visible)
            compare(spinner.isBusy, false)

            title.busy = true
            verify(spinner.visible)
            compare(spinner.isBusy, true)
            compare(spinner.width, 48)
            compare(spinner.height, 48)
            compare(spinner.busyColor, Colors.yellow)
            compare(spinner.x, body.x + body.width + 10)
            near(spinner.y + spinner.height / 2, body.y + body.height / 2, "vertical centre")
            // The text stays where it was, the heading as high.
            compare(text.mapToItem(title, 0, 0).x, textX)
            compare(title.height, height)

            title.busy = false
            verify(!spinner.visible)
            compare(spinner.isBusy, false)
            compare(text.mapToItem(title, 0, 0).x, textX)
        }

        function test_picture_data() {
            return [
                {tag: "sized 275 x 47", imageWidth: 275, imageHeight: 47, text: "Liability"},
                {tag: "automatic size keeps the aspect", imageWidth: 0, imageHeight: 0, text: "Liability"},
                {tag: "height only", imageWidth: 0, imageHeight: 30, text: "Liability"},
                {tag: "picture without a title", imageWidth: 275, imageHeight: 47, text: ""},
            ]
        }

        function test_picture(data) {
            const title = makeTitle({titleText: data.text, imageSource: banner, imageWidth: data.imageWidth,
                                     imageHeight: data.imageHeight})
            const image = part(title, "image")
            const glyph = part(title, "middleSeperator")
            const text = part(title, "title")
            const body = part(title, "titleBody")
            tryCompare(image, "status", Image.Ready, 90000)
            verify(image.visible)
            verify(glyph.visible)
            compare(image.smooth, true)
            compare(image.mipmap, true)
            const expectedHeight = data.imageHeight !== 0 ? data.imageHeight : text.height
            const expectedWidth = data.imageWidth !== 0 ? data.imageWidth : text.height * 110 / 20
            near(image.height, expectedHeight, "picture height")
            near(image.width, expectedWidth, "picture width")
            // Picture, empty glyph and title in one row, centred as a whole,
            // one 30-pixel line high.
            compare(glyph.width, 0)
            compare(glyph.height, reference({text: "", pixelSize: 30}).contentHeight)
            compare(body.height, glyph.height)
            compare(image.x + image.width, glyph.x)
            compare(glyph.x, text.x)
            compare(text.x + text.width, body.width)
            near(body.width, text.width + image.width, "row width")
            near(body.x + body.width / 2, title.width / 2, "row centre")
            near(image.y + image.height / 2, body.height / 2, "picture centre")
            near(text.y + text.height / 2, body.height / 2, "title centre")
            near(glyph.y + glyph.height / 2, body.height / 2 - 2, "glyph centre")
            compare(title.implicitHeight, glyph.height + 15.5)
            if (data.text === "")
                compare(text.width, 0)

            // Without the picture the row is the title alone.
            title.imageSource = ""
            verify(!image.visible)
            verify(!glyph.visible)
            compare(body.width, text.width)
            compare(body.height, text.height)
        }

        function test_missingPictureTakesNoRoom() {
            ignoreWarning(/: QML (Image|QQuickImage): Cannot open: .*no-such-picture\.png$/)
            const title = makeTitle({titleText: "Missing", imageSource: Qt.resolvedUrl("no-such-picture.png")})
            const image = part(title, "image")
            const text = part(title, "title")
            const body = part(title, "titleBody")
            tryCompare(image, "status", Image.Error, 90000)
            compare(image.width, 0)
            compare(body.width, text.width)
            compare(body.height, part(title, "middleSeperator").height)
            near(body.x + body.width / 2, title.width / 2, "row centre")
        }

        function test_textZoom() {
            const title = makeTitle({titleText: "Zoom"})
            const text = part(title, "title")
            const height = title.implicitHeight
            Globals.pixelScaleFactor = 1.5
            compare(text.font.pixelSize, 54)
            verify(title.implicitHeight > height)
            compare(part(title, "busyIndicator").width, 48)
        }

        // --- PopupTitleModern ---

        function test_modernIcon_data() {
            return [
                {tag: "coin", ticker: "btc", colour: "#F7931A"},
                {tag: "another coin", ticker: "eth", colour: "#627EEA"},
                {tag: "token", ticker: "zrx_token", colour: ""},
            ]
        }

        function test_modernIcon(data) {
            const title = makeModern({titleText: "Receive", titleUpperText: "x", ticker: data.ticker})
            const icon = part(title, "icon")
            const colour = data.colour !== "" ? data.colour : Globals.getCurrencyColor(data.ticker)
            if (data.colour === "") {
                // A token's colour comes from the token palette, picked for
                // its ticker.
                const asked = TSApplication.callsOf("cachedMapping").filter(c => c[0] === data.ticker)
                verify(asked.length > 0)
                compare(asked[0][1], Colors.currencyColor.tokens)
                verify(Colors.currencyColor.tokens.indexOf(colour) >= 0)
            }
            compare(String(icon.source), iconAddress(data.ticker + "#" + colour))
            verify(String(icon.source).indexOf("##") > 0)
            // The colour stays on the icon: the ticker is read, in the
            // theme's text colour.
            compare(part(title, "upperText").color, Colors.white)
            compare(icon.width, 36)
            compare(icon.height, 36)
            compare(icon.sourceSize, Qt.size(36, 36))
            compare(icon.z, 1)
            tryCompare(icon, "status", Image.Ready, 90000)
            // The provider drew the icon in the currency's colour: the icon's
            // fill somewhere in its square (its middle may hold the glyph).
            TestSupport.waitForFrame(title)
            const picture = grabImage(root)
            const want = Qt.color(colour)
            const origin = icon.mapToItem(root, 0, 0)
            let found = false
            for (let y = 0; y < 36 && !found; y += 2) {
                for (let x = 0; x < 36 && !found; x += 2) {
                    const got = picture.pixel(Math.round(origin.x) + x, Math.round(origin.y) + y)
                    found = Math.abs(got.r - want.r) < 0.02 && Math.abs(got.g - want.g) < 0.02
                            && Math.abs(got.b - want.b) < 0.02
                }
            }
            verify(found, "no pixel of the icon in " + colour)
        }

        function test_modernFollowsSelectedCurrency() {
            Globals.fontTicker = "btc"
            const title = makeModern({titleText: "Send", titleUpperText: "btc"})
            const icon = part(title, "icon")
            const upper = part(title, "upperText")
            compare(title.ticker, "btc")
            compare(String(icon.source), iconAddress("btc##F7931A"))
            compare(upper.color, Colors.white)
            Globals.fontTicker = "eth"
            compare(title.ticker, "eth")
            compare(String(icon.source), iconAddress("eth##627EEA"))
            compare(upper.color, Colors.white)
            Globals.fontTicker = ""
            compare(String(icon.source), "")
            compare(upper.color, Colors.white)
        }

        function test_modernEmptyTicker() {
            const title = makeModern({titleText: "Receive", titleUpperText: "btc", titleBottomText: "Bitcoin"})
            const withIcon = makeModern({titleText: "Receive", titleUpperText: "btc", titleBottomText: "Bitcoin",
                                         ticker: "btc"})
            const icon = part(title, "icon")
            compare(title.ticker, "")
            compare(String(icon.source), "")
            compare(icon.width, 36)
            compare(icon.height, 36)
            compare(part(title, "upperText").color, Colors.white)
            // The place of the icon still counts.
            compare(part(title, "titleBlock").width, part(withIcon, "titleBlock").width)
        }

        function test_modernUnknownTicker() {
            ignoreWarning(/: QML (Image|QQuickImage): Failed to get image from provider: image:\/\/cryptoicons\/nosuchcoin##b1d4e5$/i)
            const title = makeModern({titleText: "Receive", titleUpperText: "abc", ticker: "nosuchcoin"})
            const known = makeModern({titleText: "Receive", titleUpperText: "abc", ticker: "btc"})
            const icon = part(title, "icon")
            tryCompare(icon, "status", Image.Error, 90000)
            compare(icon.width, 36)
            compare(part(title, "titleBlock").width, part(known, "titleBlock").width)
            compare(title.implicitHeight, known.implicitHeight)
        }

        function test_modernCaptions() {
            const title = makeModern({titleText: "Receive", titleUpperText: "btc", titleBottomText: "Bitcoin network",
                                      ticker: "btc"})
            const word = part(title, "titleWord")
            const upper = part(title, "upperText")
            const lower = part(title, "bottomText")
            compare(upper.font.capitalization, Font.AllUppercase)
            compare(lower.font.capitalization, Font.AllUppercase)
            compare(word.font.capitalization, Font.MixedCase)
            compare(word.textFormat, Text.PlainText)
            compare(upper.textFormat, Text.PlainText)
            compare(lower.textFormat, Text.PlainText)
            // Drawn as the capitals would be, the title word in its own case.
            near(upper.contentWidth, reference({text: "BTC", pixelSize: 21}).contentWidth, "upper caption")
            near(lower.contentWidth, reference({text: "BITCOIN NETWORK", pixelSize: 13}).contentWidth, "lower caption")
            near(word.contentWidth, reference({text: "Receive", pixelSize: 36}).contentWidth, "title word")
            compare(upper.font.pixelSize, 21)
            compare(lower.font.pixelSize, 13)
            compare(word.font.pixelSize, 36)
            compare(upper.leftPadding, 3)
            compare(lower.leftPadding, 3)
            compare(lower.color, Colors.network)
            compare(word.color, Colors.menuMouseHover)
            compare(part(title, "divider").text, "|")
        }

        function test_modernLayout_data() {
            return [
                {tag: "upper caption wider", upper: "Ethereum classic", lower: "eth", zoom: 1},
                {tag: "lower caption wider", upper: "eth", lower: "Ethereum main network", zoom: 1},
                {tag: "text zoom 1.5", upper: "eth", lower: "Ethereum", zoom: 1.5},
            ]
        }

        function test_modernLayout(data) {
            Globals.pixelScaleFactor = data.zoom
            const title = makeModern({titleText: "Receive", titleUpperText: data.upper, titleBottomText: data.lower,
                                      ticker: "eth"})
            const block = part(title, "titleBlock")
            const word = part(title, "titleWord")
            const divider = part(title, "divider")
            const icon = part(title, "icon")
            const upper = part(title, "upperText")
            const lower = part(title, "bottomText")
            const line = part(title, "seperator")
            compare(block.width, word.contentWidth + 36 + Math.max(upper.contentWidth, lower.contentWidth) + 30)
            near(block.x + block.width / 2, title.width / 2, "block centre")
            compare(block.y, 0)
            compare(word.x, 0)
            compare(word.y, 0)
            compare(divider.x, word.x + word.width + 5)
            near(divider.y + divider.height / 2, word.y + word.height / 2 - 2, "divider centre")
            compare(icon.x, divider.x + divider.width + 5)
            // The icon hangs from the title word's baseline, by a scaled
            // offset; the icon itself keeps its size.
            near(icon.y, word.y + word.baselineOffset - 30 * data.zoom, "icon top")
            compare(icon.width, 36)
            compare(upper.x, icon.x + 36 + 5)
            compare(lower.x, icon.x + 36 + 5)
            near(lower.y + lower.baselineOffset, word.y + word.baselineOffset + 2, "lower baseline")
            near(upper.y + upper.height, lower.y + 5, "upper bottom")
            // The height adds all three texts; the line hangs under the block.
            compare(title.implicitHeight, word.height + upper.height + lower.height + 1 + 14.5)
            compare(line.y, block.y + block.height + 14.5)
            compare(line.width, title.width)
            compare(line.height, 1)
            compare(line.color, Colors.popupSeperatorColor)
        }

        function test_modernSeperator() {
            const title = makeModern({titleText: "Receive", titleUpperText: "btc", titleBottomText: "Bitcoin",
                                      ticker: "btc"})
            const below = createTemporaryObject(belowComponent, area, {heading: title})
            const line = part(title, "seperator")
            const height = title.height
            const belowY = below.y
            verify(line.visible)
            title.seperator = false
            verify(!line.visible)
            compare(title.height, height)
            compare(below.y, belowY)
            title.seperator = true
            verify(line.visible)
        }

        // A long title word stands within the popup's width at every zoom,
        // smaller where it needs to, beside its ticker and network, which
        // keep their sizes: German's "Beschleunigen" at 1.5 in a send form's
        // 500 ran past both sides of the card and was cut.
        function test_modernLongWordFits_data() {
            return [
                {tag: "German at 1", zoom: 1, shrinks: false},
                {tag: "German at 1.5", zoom: 1.5, shrinks: true},
            ]
        }

        function test_modernLongWordFits(data) {
            Globals.pixelScaleFactor = data.zoom
            try {
                const title = makeModern({width: 500, titleText: "Beschleunigen", titleUpperText: "ZRX",
                                          titleBottomText: "Ethereum", ticker: "zrx"})
                const block = part(title, "titleBlock")
                const within = item => {
                    const r = item.mapToItem(title, 0, 0, item.contentWidth, item.height)
                    return r.x >= -0.5 && r.x + r.width <= title.width + 0.5
                }
                for (const name of ["titleWord", "upperText", "bottomText"])
                    tryVerify(() => within(part(title, name)), 90000, name + " within the title")
                const word = part(title, "titleWord")
                const full = reference({text: "Beschleunigen", pixelSize: 36}).contentWidth
                compare(word.contentWidth < full - 1, data.shrinks)
                near(part(title, "bottomText").contentWidth,
                     reference({text: "ETHEREUM", pixelSize: 13}).contentWidth, "network")
            } finally {
                Globals.pixelScaleFactor = 1
            }
        }

        function test_modernHostileNames_data() {
            return hostile_data()
        }

        function test_modernHostileNames(data) {
            TestSupport.clearNetworkRequests()
            const title = makeModern({titleText: data.name, titleUpperText: data.name, titleBottomText: data.name,
                                      ticker: "btc"})
            const word = part(title, "titleWord")
            const upper = part(title, "upperText")
            const lower = part(title, "bottomText")
            for (const text of [word, upper, lower]) {
                compare(text.textFormat, Text.PlainText)
                compare(text.text, data.name)
                compare(linksIn(text), [])
            }
            // At its full size where the title holds it, else smaller, down
            // to its least size, still the text as written.
            const full = reference({text: data.name, pixelSize: 36}).contentWidth
            if (full <= word.width + 0.5)
                near(word.contentWidth, full, "title word")
            else
                verify(word.contentWidth > 0 && word.contentWidth < full,
                       "title word: " + word.contentWidth + " for " + full)
            near(upper.contentWidth, reference({text: data.name.toUpperCase(), pixelSize: 21}).contentWidth, "upper")
            click(word)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
        }
    }
}
