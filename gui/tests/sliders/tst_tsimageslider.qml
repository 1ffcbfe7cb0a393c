import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The carousel: the page an entry makes and where a missing key's room goes,
// the turn every five seconds and its wrap, the dots and their clicks, the
// switch that stops the turning, the return to the first page when it is
// hidden or shown, the clock stopped while its window is minimised or
// hidden, lists with no entry, one entry or fewer entries than before, and
// outside text shown as written.
Item {
    id: root
    width: 700
    height: 500

    readonly property string picture: "qrc:/Common/Images/imagePlaceholder.png"

    // A 400 x 300 carousel inside a holder that can be hidden; the dots
    // hang below it, inside the holder.
    Component {
        id: holderComponent
        Item {
            property alias slider: carousel
            width: 500
            height: 400
            TSImageSlider {
                id: carousel
                x: 50
                width: 400
                height: 300
            }
        }
    }

    Component {
        id: plainComponent
        TSImageSlider {
            width: 400
            height: 300
        }
    }

    // A window of its own, which a test minimises, hides and shows.
    Component {
        id: windowComponent
        Window {
            property alias slider: carousel
            width: 500
            height: 400
            TSImageSlider {
                id: carousel
                width: 400
                height: 300
            }
        }
    }

    HarnessCase {
        name: "TSImageSlider"
        when: windowShown

        function cleanup() {
            Globals.pixelScaleFactor = 1
            TestSupport.clearNetworkRequests()
        }

        function entries(count) {
            const list = []
            for (let i = 0; i < count; ++i)
                list.push({qoute: "Quote " + i, signature: "Author " + i, image: root.picture})
            return list
        }

        // The clock is set to an hour unless a test watches it itself, so
        // that a slow run does not see a turn it did not ask for.
        function make(qoutes, properties, realClock) {
            const holder = createTemporaryObject(holderComponent, root)
            verify(holder)
            const slider = holder.slider
            if (!realClock)
                timer(slider).interval = 3600 * 1000
            if (properties)
                for (const key in properties)
                    slider[key] = properties[key]
            if (qoutes !== undefined)
                slider.qoutes = qoutes
            return holder
        }

        function pager(slider) { return findChild(slider, "slider") }
        function indicator(slider) { return findChild(slider, "pageIndicator") }
        function timer(slider) { return findChild(slider, "stevec") }
        // The dots are placed when the row is next polished; a test clicks
        // them before that.
        function dots(slider) {
            indicator(slider).forceLayout()
            return Array.from(indicator(slider).children).filter(child => child.radius !== undefined)
        }
        function part(slider, page, name) { return findChild(pager(slider).itemAt(page), name) }

        // The index the dots mark, the page the pager shows, and the one
        // white dot, all agree on `page`.
        function showsPage(slider, page) {
            compare(indicator(slider).currentIndex, page)
            compare(pager(slider).currentIndex, page)
            const all = dots(slider)
            for (let i = 0; i < all.length; ++i)
                compare(String(all[i].color), String(i === page ? Colors.white : Qt.color("#BFD4FC")), "dot " + i)
            // Flush with the pager's left edge (the list's content origin
            // moves when its pages are replaced, so its scroll position says
            // little on its own).
            const view = pager(slider)
            tryVerify(() => Math.abs(view.itemAt(page).mapToItem(view, 0, 0).x) < 0.01,
                      90000, "page " + page + " at " + view.itemAt(page).mapToItem(view, 0, 0).x)
        }

        function test_defaults() {
            const slider = createTemporaryObject(plainComponent, root)
            compare(Object.keys(TestSupport.declaredProperties(slider)).sort(),
                    ["animated", "qoutes", "showPageIndicator"])
            compare(slider.animated, true)
            compare(slider.showPageIndicator, true)
            compare(slider.qoutes, [])
            compare(slider.visible, true)
            compare(slider.implicitWidth, 0)
            compare(slider.implicitHeight, 0)
            const view = pager(slider)
            compare(view.width, 400)
            compare(view.height, 300)
            const t = timer(slider)
            compare(t.interval, 5000)
            compare(t.repeat, true)
        }

        // No entry: no page, no dot, and nothing to turn, even when asked.
        function test_noEntries_data() {
            return [
                {tag: "qoutes left at its default"},
                {tag: "an empty list", qoutes: []},
            ]
        }

        function test_noEntries(data) {
            const slider = make(data.qoutes).slider
            compare(pager(slider).count, 0)
            compare(pager(slider).contentItem.count, 0)
            compare(indicator(slider).count, 0)
            compare(dots(slider).length, 0)
            compare(indicator(slider).width, 0)
            compare(timer(slider).running, false)
            timer(slider).triggered()
            compare(indicator(slider).currentIndex, 0)
            compare(timer(slider).running, false)
        }

        // Entries that come later start the turning; a list emptied again
        // stops it; the switch is still obeyed.
        function test_timerFollowsEntries() {
            const slider = make([]).slider
            compare(timer(slider).running, false)
            slider.qoutes = entries(2)
            compare(timer(slider).running, true)
            slider.qoutes = []
            compare(timer(slider).running, false)
            slider.animated = false
            slider.qoutes = entries(3)
            compare(timer(slider).running, false)
        }

        // The page an entry makes: the quote, the signature under it, both
        // ending at one right edge, and the picture in the room left below.
        function test_page_data() {
            return [
                {tag: "all three keys", entry: {qoute: "A longer quote", signature: "Ada", image: root.picture},
                    quote: 40, signature: 20},
                {tag: "no qoute: the signature on top", entry: {signature: "Ada", image: root.picture},
                    quote: 0, signature: 20},
                {tag: "no signature", entry: {qoute: "Quote", image: root.picture}, quote: 40, signature: 0},
                {tag: "only a picture", entry: {image: root.picture}, quote: 0, signature: 0},
                {tag: "empty and false values count as missing",
                    entry: {qoute: "", signature: false, image: null}, quote: 0, signature: 0},
                {tag: "signature wider than the quote", entry: {qoute: "Hi", signature: "A much longer author name"},
                    quote: 40, signature: 20},
                {tag: "text zoom 1.5", scale: 1.5, entry: {qoute: "Quote", signature: "Ada", image: root.picture},
                    quote: 60, signature: 30},
                {tag: "an empty entry", entry: {}, quote: 0, signature: 0},
            ]
        }

        // The credit is drawn clear of the quote's glyphs, also where they
        // come from the fallback font, whose line is taller than the quote's
        // font size; the ink is read from the picture, in the columns the
        // credit covers.
        function test_creditClearsQuote_data() {
            return [
                {tag: "Latin", qoute: "Stay chill.", fontSized: true},
                {tag: "Latin, text zoom 1.5", qoute: "Stay chill.", scale: 1.5, fontSized: true},
                {tag: "Chinese", qoute: "保持淡定。", inkInBox: true},
                {tag: "Chinese, text zoom 1.5", qoute: "保持淡定。", scale: 1.5, inkInBox: true},
                {tag: "Chinese with Latin", qoute: "保持 chill。", inkInBox: true},
            ]
        }

        function test_creditClearsQuote(data) {
            Globals.pixelScaleFactor = data.scale || 1
            const slider = make([{qoute: data.qoute, signature: "Pingo"}]).slider
            const page = pager(slider).itemAt(0)
            const column = part(slider, 0, "textQuotes")
            const quote = part(slider, 0, "quote")
            const signature = part(slider, 0, "signature")
            column.forceLayout()
            verify(TestSupport.waitForFrame(page))
            const left = Math.floor(column.x + signature.x)
            const right = Math.ceil(column.x + signature.x + signature.width)
            // Where a text's ink begins and ends in each column, the other
            // text hidden.
            function ink(shown, hidden) {
                hidden.opacity = 0
                shown.opacity = 1
                verify(TestSupport.waitForFrame(page))
                const image = grabImage(page)
                const ground = image.pixel(0, 0)
                const columns = []
                for (let x = left; x < right; ++x) {
                    let top = -1, bottom = -1
                    for (let y = 0; y < image.height; ++y) {
                        const p = image.pixel(x, y)
                        if (Math.max(Math.abs(p.r - ground.r), Math.abs(p.g - ground.g), Math.abs(p.b - ground.b)) > 0.3) {
                            if (top < 0)
                                top = y
                            bottom = y
                        }
                    }
                    columns.push({top: top, bottom: bottom})
                }
                return columns
            }
            const quoteInk = ink(quote, signature)
            const creditInk = ink(signature, quote)
            verify(quoteInk.some(c => c.top >= 0) && creditInk.some(c => c.top >= 0))
            // Without Latin descenders the quote's ink ends inside its box.
            if (data.inkInBox)
                for (let i = 0; i < quoteInk.length; ++i)
                    verify(quoteInk[i].bottom < column.y + quote.y + quote.height,
                           "at x " + (left + i) + " the quote's ink reaches " + quoteInk[i].bottom
                           + ", its box ends at " + (column.y + quote.y + quote.height))
            // No credit pixel touches a quote pixel, diagonals included.
            for (let i = 0; i < creditInk.length; ++i) {
                if (creditInk[i].top < 0)
                    continue
                for (let j = Math.max(0, i - 1); j <= Math.min(quoteInk.length - 1, i + 1); ++j)
                    verify(quoteInk[j].bottom < creditInk[i].top - 1,
                           "at x " + (left + i) + " the quote's ink reaches " + quoteInk[j].bottom
                           + ", the credit's begins at " + creditInk[i].top)
            }
            compare(signature.y, quote.height)
            // A quote the Latin font draws whole keeps the box of its size.
            if (data.fontSized)
                compare(quote.height, 40 * (data.scale || 1))
        }

        // Hidden with its holder (the lock screen while unlocked), the
        // carousel holds no pictures; shown again, every page has its own.
        function test_hiddenLetsPicturesGo() {
            const holder = make(entries(3))
            const slider = holder.slider
            const pictures = () => [0, 1, 2].map(page => part(slider, page, "picture"))
            for (const picture of pictures()) {
                compare(String(picture.source), root.picture)
                compare(picture.status, Image.Ready)
            }
            holder.visible = false
            for (const picture of pictures()) {
                compare(String(picture.source), "")
                compare(picture.status, Image.Null)
            }
            holder.visible = true
            for (const picture of pictures()) {
                compare(String(picture.source), root.picture)
                compare(picture.status, Image.Ready)
            }
        }

        function test_page(data) {
            Globals.pixelScaleFactor = data.scale || 1
            const slider = make([data.entry]).slider
            const page = pager(slider).itemAt(0)
            compare(page.width, 400)
            compare(page.height, 300)
            const column = part(slider, 0, "textQuotes")
            const quote = part(slider, 0, "quote")
            const signature = part(slider, 0, "signature")
            const picture = part(slider, 0, "picture")
            column.forceLayout()

            compare(quote.visible, data.quote > 0)
            compare(quote.height, data.quote)
            compare(signature.visible, data.signature > 0)
            compare(signature.height, data.signature)
            compare(quote.text, data.entry.qoute ? data.entry.qoute : "")
            compare(signature.text, "-" + (data.entry.signature ? data.entry.signature : ""))
            compare(quote.font.pixelSize, Math.trunc(40 * (data.scale || 1)))
            compare(signature.font.pixelSize, Math.trunc(20 * (data.scale || 1)))
            compare(signature.font.italic, true)
            compare(String(quote.color), String(Colors.black))
            compare(String(signature.color), String(Colors.black))
            compare(quote.wrapMode, Text.NoWrap)
            compare(quote.elide, Text.ElideNone)

            // The column at the top, centred; the signature right under the
            // quote (or on top without one).
            compare(column.y, 0)
            compare(column.height, data.quote + data.signature)
            if (data.signature > 0)
                compare(signature.y, data.quote)
            if (data.quote > 0 && data.signature > 0) {
                compare(column.width, Math.max(quote.width, signature.width))
                compare(quote.x + quote.width, column.width)
                compare(signature.x + signature.width, column.width)
                // Centred to the whole pixel.
                verify(Math.abs(column.x - (400 - column.width) / 2) <= 0.5, column.x)
            }

            // The picture takes what the texts leave.
            compare(picture.y, data.quote + data.signature)
            compare(picture.height, 300 - data.quote - data.signature)
            compare(picture.width, 400)
            compare(picture.x, 0)
            compare(picture.fillMode, Image.PreserveAspectFit)
            compare(String(picture.source), data.entry.image ? data.entry.image : "")
            if (data.entry.image)
                tryCompare(picture, "status", Image.Ready, 90000)
            else
                compare(picture.status, Image.Null)
        }

        // A picture that cannot be read leaves its area empty; the other
        // pages and the turning go on.
        function test_missingPicture() {
            ignoreWarning(/: QML (Image|QQuickImage): Cannot open: qrc:\/no\/such\.png$/)
            const list = entries(2)
            list[0].image = "qrc:/no/such.png"
            const slider = make(list).slider
            tryCompare(part(slider, 0, "picture"), "status", Image.Error, 90000)
            tryCompare(part(slider, 1, "picture"), "status", Image.Ready, 90000)
            compare(timer(slider).running, true)
            timer(slider).triggered()
            showsPage(slider, 1)
        }

        // Each turn goes one page on and wraps from the last to the first;
        // one page stays where it is.
        function test_advance_data() {
            return [
                {tag: "three pages: on, on, round to the first", count: 3, pages: [1, 2, 0, 1]},
                {tag: "two pages", count: 2, pages: [1, 0, 1]},
                {tag: "one entry stays at the first page", count: 1, pages: [0, 0]},
            ]
        }

        function test_advance(data) {
            const slider = make(entries(data.count)).slider
            compare(timer(slider).running, true)
            showsPage(slider, 0)
            for (const page of data.pages) {
                timer(slider).triggered()
                showsPage(slider, page)
            }
            compare(timer(slider).running, true)
        }

        // At rest only the page in the view draws, unclipped; a turn clips
        // the view and draws the two pages it shows parts of, and once it
        // settles the view is unclipped again with the new page alone.
        function test_clippedOnlyWhileTurning() {
            const slider = make(entries(3)).slider
            const view = pager(slider)
            const drawn = () => [0, 1, 2].filter(i => view.itemAt(i).visible)
            showsPage(slider, 0)
            compare(view.clip, false)
            compare(drawn(), [0])
            timer(slider).triggered()
            tryVerify(() => view.clip, 90000, "clipped while turning")
            compare(drawn(), [0, 1])
            showsPage(slider, 1)
            tryCompare(view, "clip", false, 90000)
            compare(drawn(), [1])
            // The wrap back to the first page passes over the second.
            timer(slider).triggered()
            timer(slider).triggered()
            showsPage(slider, 0)
            tryCompare(view, "clip", false, 90000)
            compare(drawn(), [0])
        }

        // Where the pages show is where a turn has brought them, and a turn
        // takes no more places than its steps (four where the processor
        // draws the window, eight elsewhere: both are taken here): read at
        // every change of the pager's scroll and of the pages' shift, the
        // next page comes in from the right edge to the left one, never
        // back; a turn begun in the middle of another goes on from where
        // the pages are.
        function test_turnInSteps_data() {
            return [{tag: "four steps", steps: 4}, {tag: "eight steps", steps: 8}]
        }

        function test_turnInSteps(data) {
            const slider = make(entries(3)).slider
            const view = pager(slider)
            const list = view.contentItem
            const shift = findChild(slider, "turn")
            verify(shift)
            shift.steps = data.steps
            showsPage(slider, 0)
            const places = []
            const note = () => places.push(view.itemAt(1).mapToItem(view, 0, 0).x)
            list.contentXChanged.connect(note)
            shift.offsetChanged.connect(note)
            timer(slider).triggered()
            showsPage(slider, 1)
            list.contentXChanged.disconnect(note)
            shift.offsetChanged.disconnect(note)
            // (The shift is set just before the pager jumps, in the same
            // call: the page's place in between is never drawn.)
            const shown = places.filter((x, i) => x < view.width && (i === places.length - 1 || x !== places[i + 1]))
            verify(shown.length >= 2 && shown.length <= data.steps, "places " + places)
            compare(shown[shown.length - 1], 0)
            for (let i = 0; i < shown.length; ++i) {
                verify(shown[i] >= 0 && shown[i] < view.width, "place " + i + " of " + shown)
                if (i > 0)
                    verify(shown[i] < shown[i - 1], "back at " + i + " of " + shown)
            }

            // Half way to the third page the dots send it back to the first:
            // the first page comes from the left, passing the second. (The
            // turn's clock is stepped by hand to its middle: a busy machine
            // may run it to its end between two looks.)
            timer(slider).triggered()
            const steps = findChild(slider, "turning")
            steps.stop()
            while (shift.step < data.steps / 2)
                steps.triggered()
            const middle = view.itemAt(2).mapToItem(view, 0, 0).x
            verify(middle > 0 && middle < view.width, "the third page at " + middle)
            click(dots(slider)[0])
            // The new turn's first step, taken with the click: a small one
            // from where the third page was, towards its place two views on
            // (an eased turn's first step, 2 / steps² of the way).
            const back = view.itemAt(2).mapToItem(view, 0, 0).x
            verify(back > middle && back - middle < (2 * view.width - middle) * 2 / (data.steps * data.steps) + 0.5,
                   "no jump at the new turn: from " + middle + " to " + back)
            showsPage(slider, 0)
        }

        // Once on the clock itself: the first turn comes a period after the
        // carousel was made, not sooner (a coarse timer may be 5% early).
        function test_turnsEveryFiveSeconds() {
            const started = Date.now()
            const slider = make(entries(2), {}, true).slider
            compare(timer(slider).interval, 5000)
            tryCompare(indicator(slider), "currentIndex", 1, 90000)
            verify(Date.now() - started >= 4700, Date.now() - started)
            showsPage(slider, 1)
        }

        // A click on a dot shows its page, straight from where the pager
        // stands, and leaves the clock running.
        function test_dotClick_data() {
            return [
                {tag: "two pages on", from: 0, to: 2},
                {tag: "the last page", from: 0, to: 3},
                {tag: "back two pages", from: 3, to: 1},
                {tag: "the next page", from: 1, to: 2},
                {tag: "the page shown", from: 2, to: 2},
            ]
        }

        function test_dotClick(data) {
            const slider = make(entries(4)).slider
            const list = pager(slider).contentItem
            click(dots(slider)[data.from])
            showsPage(slider, data.from)
            tryCompare(list, "moving", false, 90000)
            const indexes = []
            const onIndex = () => indexes.push(list.currentIndex)
            list.currentIndexChanged.connect(onIndex)
            click(dots(slider)[data.to])
            showsPage(slider, data.to)
            list.currentIndexChanged.disconnect(onIndex)
            compare(indexes, data.from === data.to ? [] : [data.to])
            compare(timer(slider).running, true)
            compare(dots(slider)[data.to].children[0].cursorShape, Qt.PointingHandCursor)
        }

        // Dots 15 across, round, 16 apart, centred 20 below the carousel.
        function test_dotGeometry() {
            const slider = make(entries(3)).slider
            const row = indicator(slider)
            row.forceLayout()
            compare(row.width, 3 * 15 + 2 * 16)
            compare(row.height, 15)
            compare(row.x, (400 - row.width) / 2)
            compare(row.y, 320)
            for (const dot of dots(slider)) {
                compare(dot.width, 15)
                compare(dot.height, 15)
                compare(dot.radius, 7.5)
                compare(dot.border.width, 0)
            }
            compare(dots(slider).map(dot => dot.x), [0, 31, 62])
            slider.width = 300
            compare(row.x, (300 - row.width) / 2)
            // Not scaled with the text.
            Globals.pixelScaleFactor = 2
            compare(dots(slider)[0].width, 15)
            compare(row.spacing, 16)
        }

        // The switch off stops the clock and goes back to the first page;
        // on again, the clock runs and the page stays.
        function test_animatedSwitch() {
            const slider = make(entries(4)).slider
            click(dots(slider)[2])
            showsPage(slider, 2)
            slider.animated = false
            compare(timer(slider).running, false)
            showsPage(slider, 0)
            click(dots(slider)[3])
            showsPage(slider, 3)
            slider.animated = true
            compare(timer(slider).running, true)
            showsPage(slider, 3)
        }

        function test_createdStill() {
            const slider = make(entries(3), {animated: false}).slider
            compare(timer(slider).running, false)
            showsPage(slider, 0)
        }

        // Hiding or showing what holds the carousel, or the dots alone,
        // brings back the first page; the clock keeps running throughout.
        // With the dots switched off the holder's visibility no longer
        // reaches them, and the page stays.
        function test_backToFirstPage_data() {
            return [
                {tag: "the holder hidden, then shown", target: "holder", dots: true, resets: true},
                {tag: "the carousel itself", target: "slider", dots: true, resets: true},
                {tag: "the dots switched off and on", target: "dots", dots: true, resets: true},
                {tag: "holder hidden with the dots off", target: "holder", dots: false, resets: false},
            ]
        }

        function test_backToFirstPage(data) {
            const holder = make(entries(4), {showPageIndicator: data.dots})
            const slider = holder.slider
            indicator(slider).show(2)
            showsPage(slider, 2)
            const hide = () => {
                if (data.target === "holder")
                    holder.visible = !holder.visible
                else if (data.target === "slider")
                    slider.visible = !slider.visible
                else
                    slider.showPageIndicator = !slider.showPageIndicator
            }
            hide()
            compare(indicator(slider).currentIndex, data.resets ? 0 : 2)
            compare(timer(slider).running, true)
            indicator(slider).show(1)
            hide()
            showsPage(slider, data.resets ? 0 : 1)
            compare(timer(slider).running, true)
        }

        // The dots off: hidden, and the pages still turn.
        function test_withoutDots() {
            const slider = make(entries(3), {showPageIndicator: false}).slider
            compare(indicator(slider).visible, false)
            compare(timer(slider).running, true)
            timer(slider).triggered()
            showsPage(slider, 1)
        }

        // Hidden with its dots, the carousel starts over when it shows: its
        // clock keeps running meanwhile, but turns no page nobody sees (each
        // turn redrew the whole window). Hidden with the dots off, it turns
        // on, as it does not start over.
        function test_hiddenTurns_data() {
            return [
                {tag: "holder hidden", target: "holder", dots: true, page: 0},
                {tag: "carousel hidden", target: "slider", dots: true, page: 0},
                {tag: "holder hidden with the dots off", target: "holder", dots: false, page: 2},
            ]
        }

        function test_hiddenTurns(data) {
            const holder = make(entries(4), {showPageIndicator: data.dots})
            const slider = holder.slider
            const item = data.target === "holder" ? holder : slider
            item.visible = false
            for (let i = 0; i < 2; ++i)
                timer(slider).triggered()
            compare(timer(slider).running, true)
            compare(indicator(slider).currentIndex, data.page)
            item.visible = true
            showsPage(slider, data.page)
        }

        // The window that holds the carousel minimised or hidden: the clock
        // stops and no page turns; shown again, the clock runs and the pages
        // go on from where they were. Hidden with the window, the dots keep
        // their page (the carousel itself stays visible).
        function test_stopsWithItsWindow_data() {
            return [
                {tag: "minimised", hide: w => w.showMinimized(), state: Window.Minimized},
                {tag: "hidden", hide: w => w.hide(), state: Window.Hidden},
            ]
        }

        function test_stopsWithItsWindow(data) {
            const window = createTemporaryObject(windowComponent, root)
            verify(window)
            const slider = window.slider
            slider.qoutes = entries(3)
            compare(timer(slider).running, false, "not before the window shows")
            window.show()
            tryCompare(window, "visibility", Window.Windowed, 90000)
            tryCompare(timer(slider), "running", true, 90000)
            timer(slider).interval = 3600 * 1000
            timer(slider).triggered()
            showsPage(slider, 1)

            data.hide(window)
            tryCompare(window, "visibility", data.state, 90000)
            compare(slider.Window.visibility, data.state)
            compare(timer(slider).running, false)
            compare(indicator(slider).currentIndex, 1)

            window.showNormal()
            tryCompare(window, "visibility", Window.Windowed, 90000)
            compare(timer(slider).running, true)
            showsPage(slider, 1)
            timer(slider).triggered()
            showsPage(slider, 2)
            // The switch still rules a shown window's clock.
            slider.animated = false
            compare(timer(slider).running, false)
            data.hide(window)
            tryCompare(window, "visibility", data.state, 90000)
            window.showNormal()
            tryCompare(window, "visibility", Window.Windowed, 90000)
            compare(timer(slider).running, false)
        }

        // Drag the pager by `dx` from its centre, slowly, as a hand does.
        function drag(slider, dx) {
            const view = pager(slider)
            // The pages take the press only once they have been placed.
            TestSupport.waitForFrame(view)
            mouseMove(view, 200, 150)
            mousePress(view, 200, 150)
            for (let i = 1; i <= 10; ++i)
                mouseMove(view, 200 + dx * i / 10, 150, 16)
            mouseRelease(view, 200 + dx, 150, Qt.LeftButton, Qt.NoModifier, 16)
            tryCompare(view.contentItem, "moving", false, 90000)
        }

        // A page reached by hand is not marked by the dots; the next turn,
        // dot click or return to the first page puts the pager back in step.
        function test_draggedPage() {
            const holder = make(entries(4))
            const slider = holder.slider
            const view = pager(slider)
            drag(slider, -250)
            compare(view.currentIndex, 1)
            compare(indicator(slider).currentIndex, 0)
            compare(String(dots(slider)[0].color), String(Colors.white))
            // A click on the marked dot brings its page back.
            click(dots(slider)[0])
            showsPage(slider, 0)
            drag(slider, -250)
            drag(slider, -250)
            compare(view.currentIndex, 2)
            timer(slider).triggered()
            showsPage(slider, 1)
            drag(slider, -250)
            compare(view.currentIndex, 2)
            slider.animated = false
            showsPage(slider, 0)
            drag(slider, -250)
            compare(view.currentIndex, 1)
            holder.visible = false
            holder.visible = true
            showsPage(slider, 0)
        }

        // The pager stops at either end of the carousel too; drawn back the
        // other way, the same press moves it, which shows the drag arrived.
        function test_dragStopsAtEnds_data() {
            return [
                {tag: "first page, dragged back", page: 0, dx: 150},
                {tag: "last page, dragged on", page: 2, dx: -150},
            ]
        }

        function test_dragStopsAtEnds(data) {
            const slider = make(entries(3)).slider
            indicator(slider).show(data.page)
            showsPage(slider, data.page)
            const view = pager(slider)
            const list = view.contentItem
            tryCompare(list, "moving", false, 90000)
            TestSupport.waitForFrame(view)
            const start = list.contentX
            const positions = []
            const onPosition = () => positions.push(list.contentX)
            list.contentXChanged.connect(onPosition)
            mouseMove(view, 200, 150)
            mousePress(view, 200, 150)
            for (let i = 1; i <= 10; ++i)
                mouseMove(view, 200 + data.dx * i / 10, 150, 16)
            list.contentXChanged.disconnect(onPosition)
            compare(positions, [])
            for (let i = 1; i <= 10; ++i)
                mouseMove(view, 200 + data.dx * (1 - i / 5), 150, 16)
            verify(Math.abs(list.contentX - start) > 10, list.contentX)
            mouseRelease(view, 200 - data.dx, 150, Qt.LeftButton, Qt.NoModifier, 16)
            tryCompare(list, "moving", false, 90000)
            compare(indicator(slider).currentIndex, data.page)
        }

        // A list that shrinks under the current page: the next turn counts
        // the index modulo the pages that are left.
        function test_shrunkenList_data() {
            return [
                {tag: "last of four, two left", from: 3, count: 2, next: 0},
                {tag: "third of four, two left", from: 2, count: 2, next: 1},
                {tag: "last of four, three left", from: 3, count: 3, next: 1},
                {tag: "fourth of four, one left", from: 3, count: 1, next: 0},
                {tag: "still inside the list", from: 1, count: 3, next: 2},
            ]
        }

        function test_shrunkenList(data) {
            const slider = make(entries(4)).slider
            indicator(slider).show(data.from)
            showsPage(slider, data.from)
            slider.qoutes = entries(data.count)
            compare(pager(slider).count, data.count)
            compare(dots(slider).length, data.count)
            compare(timer(slider).running, true)
            timer(slider).triggered()
            showsPage(slider, data.next)
        }

        // Outside text in a quote or a signature is shown as written: no
        // markup read, no picture fetched.
        function test_outsideText_data() {
            return [
                {tag: "markup and a picture", text: "<b>x</b><img src=x>"},
                {tag: "a remote picture", text: "<img src=\"https://example.com/x.png\">"},
                {tag: "a link", text: "<a href=\"https://example.com\">x</a>"},
                {tag: "Markdown", text: "[x](http://example.com)"},
            ]
        }

        function test_outsideText(data) {
            TestSupport.clearNetworkRequests()
            const slider = make([{qoute: data.text, signature: data.text}]).slider
            const quote = part(slider, 0, "quote")
            const signature = part(slider, 0, "signature")
            compare(quote.text, data.text)
            compare(signature.text, "-" + data.text)
            compare(quote.textFormat, Text.PlainText)
            compare(signature.textFormat, Text.PlainText)
            TestSupport.waitForFrame(slider)
            wait(100)
            compare(TestSupport.networkRequests(), [])
        }
    }
}
