import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The news banner carousel on the real banner model, fed the sets a fetch of
// the node service would bring: the first run's stored id, a new block id
// that switches banners on again, the close circle that hides them across
// refreshes and a new start until another block id arrives, the turn every
// five seconds only while the carousel shows, the views that show it, and
// descriptions and links from outside that stay text and leave only as https
// after the user's confirmation. Pictures come from the program's resources.
Item {
    id: root
    width: 1000
    height: 300

    readonly property string picture: "qrc:/Common/Images/imagePlaceholder.png"

    PopupHost {
        id: host
    }

    // The unlocked screen's place for the carousel, which it can hide.
    Component {
        id: holderComponent
        Item {
            property alias banner: carousel
            width: 900
            height: 200
            Banner {
                id: carousel
                x: 30
                y: 30
            }
        }
    }

    // The Markdown engine's own reading of a text, as plain text.
    TextEdit {
        id: reader
        visible: false
        textFormat: TextEdit.MarkdownText
    }

    SignalSpy {
        id: written
        target: TSSettings
        signalName: "settingChanged"
    }

    HarnessCase {
        id: testCase
        name: "Banner"
        when: windowShown

        property int sets: 0
        property string startView
        property var alert: null
        property var confirm: null

        function rows(count) {
            const list = []
            for (let i = 0; i < count; ++i)
                list.push({name: "B" + i, description: "Banner " + i, link: "https://e.test/" + i,
                           picture: root.picture})
            return list
        }

        // A refresh that brings a set with a block id not seen before.
        function deliverSet(banners) {
            sets += 1
            const id = "block-" + sets
            TSBanners.refresh()
            TSBanners.deliver(true, id, banners)
            verify(!TSBanners.refreshing)
            compare(TSBanners.blockId, id)
            return id
        }

        function make() {
            const holder = createTemporaryObject(holderComponent, root)
            verify(holder)
            return holder
        }

        function slider(b) { return findChild(b, "slider") }
        function indicator(b) { return findChild(b, "pageIndicator") }
        function timer(b) { return findChild(b, "stevec") }
        function page(b, i) { return findChild(b, "pages").itemAt(i) }

        // The pictures load on the engine's threads; a set replaced while
        // they load would ask the model for pictures it no longer holds.
        function settle(b) {
            const count = findChild(b, "pages").count
            for (let i = 0; i < count; ++i) {
                const img = findChild(page(b, i), "img")
                tryCompare(img, "status", Image.Ready, 90000)
            }
        }

        function stored(key, type) {
            return TSSettings.readSetting(key, type === undefined ? TSInfo.ST_String : type)
        }

        function writesOf(key) {
            const found = []
            for (let i = 0; i < written.count; ++i) {
                if (written.signalArguments[i][0] === key)
                    found.push(written.signalArguments[i][1])
            }
            return found
        }

        function expectShown(b, shown) {
            compare(b.visible, shown, "visible")
            compare(b.height, shown ? 100 : 0, "height")
            compare(timer(b).running, shown, "timer running")
        }

        // The model's first fetch is in flight when the file starts; nothing
        // has been stored for the banners yet.
        function initTestCase() {
            startView = Globals.activeView
            Globals.activeView = "wallets"
            TSSettings.removeSetting("AppSettings.BannerID")
            TSSettings.removeSetting("AppSettings.ShowBanner")
            compare(TSBanners.blockId, "")
            verify(TSBanners.refreshing)
            written.clear()

            const b = make().banner
            compare(stored("AppSettings.BannerID"), "notSet")
            compare(writesOf("AppSettings.ShowBanner"), [])
            expectShown(b, false)

            // A first fetch that fails changes nothing.
            TSBanners.deliver(false, "", [])
            verify(!TSBanners.refreshing)
            compare(stored("AppSettings.BannerID"), "notSet")
            compare(writesOf("AppSettings.ShowBanner"), [])
            expectShown(b, false)

            // The first set: its id stored, banners switched on, page 0.
            const id = deliverSet(rows(3))
            compare(stored("AppSettings.BannerID"), id)
            compare(stored("AppSettings.ShowBanner", TSInfo.ST_Bool), true)
            compare(writesOf("AppSettings.BannerID"), ["notSet", id])
            compare(writesOf("AppSettings.ShowBanner"), [true])
            expectShown(b, true)
            compare(indicator(b).count, 3)
            compare(indicator(b).currentIndex, 0)
            compare(b.width, 840)
            settle(b)
        }

        function cleanupTestCase() {
            Globals.activeView = startView
        }

        function init() {
            // The last test's carousels go before anything here changes.
            wait(0)
            Globals.popups = ({})
            Globals._waitingForPopup = ""
            Globals._waitingForPopupConfig = undefined
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            alert = host.load("alert")
            confirm = host.load("confirm")
            Globals.activeView = "wallets"
            TSSettings.writeSetting("AppSettings.ShowBanner", true)
            AppSettings.showBanners = true
            TestSupport.clearOpenedUrls()
            TestSupport.clearNetworkRequests()
            written.clear()
        }

        function cleanup() {
            // Nothing a banner holds reaches the network.
            compare(TestSupport.networkRequests(), [])
            alert.destroy()
            confirm.destroy()
            Globals.popups = ({})
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            Globals.activeView = "wallets"
            TSSettings.writeSetting("AppSettings.ShowBanner", true)
            AppSettings.showBanners = true
        }

        function test_newBlockId_data() {
            return [
                {tag: "banners the user hid", hidden: true, count: 3, shown: true},
                {tag: "banners shown", hidden: false, count: 2, shown: true},
                {tag: "a set without banners", hidden: false, count: 0, shown: false},
                {tag: "a set without banners after the user hid the last", hidden: true, count: 0, shown: false},
            ]
        }

        // A new block id is stored and switches banners on, also when the
        // set it names holds nothing to show.
        function test_newBlockId(data) {
            const b = make().banner
            deliverSet(rows(2))
            settle(b)
            if (data.hidden) {
                TSSettings.writeSetting("AppSettings.ShowBanner", false)
                AppSettings.showBanners = false
                expectShown(b, false)
            }
            written.clear()
            const id = deliverSet(rows(data.count))
            compare(stored("AppSettings.BannerID"), id)
            compare(stored("AppSettings.ShowBanner", TSInfo.ST_Bool), true)
            compare(writesOf("AppSettings.BannerID"), [id])
            compare(writesOf("AppSettings.ShowBanner"), [true])
            verify(AppSettings.showBanners)
            expectShown(b, data.shown)
            compare(indicator(b).count, data.count)
            if (data.count === 0) {
                // The next set with banners starts on its first page.
                deliverSet(rows(3))
                expectShown(b, true)
            }
            compare(indicator(b).currentIndex, 0)
            compare(slider(b).currentIndex, 0)
            settle(b)
        }

        // Closed: the notice, the setting off, and the banners hidden through
        // refreshes of the same set and a new start on the same store, until
        // a set with another block id shows them again from the first page.
        function test_closeHidesUntilNewBlockId() {
            let holder = make()
            let b = holder.banner
            const id = deliverSet(rows(3))
            settle(b)
            timer(b).triggered()
            timer(b).triggered()
            compare(indicator(b).currentIndex, 2)

            // Each reading of the preferences stores the program's version
            // over an earlier one (and writes nothing over its own).
            TSSettings.writeSetting("AppSettings.lastVersion", "earlier")
            written.clear()
            click(findChild(b, "xChar"))
            compare(stored("AppSettings.ShowBanner", TSInfo.ST_Bool), false)
            verify(!AppSettings.showBanners)
            expectShown(b, false)
            compare(indicator(b).currentIndex, 0)
            // The preferences are read once at once and once more when the
            // notice is done with.
            compare(writesOf("AppSettings.lastVersion"), [Globals.version])
            compare(alert.callsOf("show").length, 1)
            const notice = alert.config
            compare(notice.inverted, false)
            compare(notice.closable, true)
            compare(notice.popupId, "bannersAlwaysVisible")
            compare(notice.titleText, "Notice")
            compare(notice.bodyText, "Banners will be hidden until we have something new to show you. "
                    + "You can always re-enable banners in Settings->Preferences.")
            compare(notice.okButtonText, "OK")
            TSSettings.writeSetting("AppSettings.lastVersion", "earlier")
            notice.anyCallback()
            compare(writesOf("AppSettings.lastVersion"), [Globals.version, "earlier", Globals.version])
            verify(!AppSettings.showBanners)
            expectShown(b, false)
            compare(confirm.callsOf("show").length, 0)
            compare(TestSupport.openedUrls(), [])

            // Refreshes that bring the same set, or fail.
            TSBanners.refresh()
            TSBanners.deliver(true, id, rows(3))
            expectShown(b, false)
            TSBanners.refresh()
            TSBanners.deliver(false, "", [])
            expectShown(b, false)
            compare(stored("AppSettings.BannerID"), id)

            // A new start: a fresh carousel reads the preferences the store
            // keeps; the model still holds the same set.
            holder.destroy()
            wait(0)
            AppSettings.showBanners = true
            AppSettings.loadSettings()
            verify(!AppSettings.showBanners)
            holder = make()
            b = holder.banner
            expectShown(b, false)
            TSBanners.refresh()
            TSBanners.deliver(true, id, rows(3))
            expectShown(b, false)

            const next = deliverSet(rows(3))
            compare(stored("AppSettings.BannerID"), next)
            compare(stored("AppSettings.ShowBanner", TSInfo.ST_Bool), true)
            expectShown(b, true)
            compare(indicator(b).currentIndex, 0)
            compare(slider(b).currentIndex, 0)
            settle(b)
        }

        function test_turns_data() {
            return [
                {tag: "three banners wrap round", count: 3, pages: [1, 2, 0, 1, 2, 0]},
                {tag: "one banner stays", count: 1, pages: [0, 0]},
                {tag: "four banners", count: 4, pages: [1, 2, 3, 0]},
            ]
        }

        // Each tick of the five-second timer moves one page on; the pager
        // follows the page index.
        function test_turns(data) {
            const b = make().banner
            deliverSet(rows(data.count))
            settle(b)
            const t = timer(b)
            compare(t.interval, 5000)
            verify(t.repeat)
            verify(t.running)
            compare(indicator(b).currentIndex, 0)
            for (const expected of data.pages) {
                t.triggered()
                compare(indicator(b).currentIndex, expected)
                compare(slider(b).currentIndex, expected)
                verify(t.running)
            }
            // The list the pager scrolls comes to rest on the page.
            tryCompare(slider(b).contentItem, "currentIndex", data.pages[data.pages.length - 1], 90000)
        }

        // Drag the pages from the carousel's middle by `dx`, in small
        // steps as a hand does.
        function drag(item, dx) {
            const x = item.width / 2
            const y = item.height / 2
            const steps = 10
            TestSupport.waitForFrame(item)
            mouseMove(item, x, y)
            mousePress(item, x, y)
            for (let i = 1; i <= steps; ++i)
                mouseMove(item, x + dx * i / steps, y, 16)
            mouseRelease(item, x + dx, y, Qt.LeftButton, Qt.NoModifier, 16)
        }

        // The next tick goes on from the page the user dragged to.
        function test_tickAfterUserDrag() {
            const b = make().banner
            deliverSet(rows(4))
            settle(b)
            const list = slider(b).contentItem
            drag(b, -300)
            tryCompare(indicator(b), "currentIndex", 1, 90000)
            tryCompare(list, "moving", false, 90000)
            drag(b, -300)
            tryCompare(indicator(b), "currentIndex", 2, 90000)
            tryCompare(list, "moving", false, 90000)
            compare(slider(b).currentIndex, 2)
            // A drag is no click: nothing asked to open.
            compare(confirm.callsOf("show").length, 0)
            timer(b).triggered()
            compare(indicator(b).currentIndex, 3)
            tryCompare(list, "currentIndex", 3, 90000)
        }

        function test_views_data() {
            return [
                {tag: "transactions", view: "transactions", shown: false},
                {tag: "portfolio", view: "portfolio", shown: true},
                {tag: "settings", view: "settings", shown: false},
                {tag: "locked", view: "locked", shown: false},
                {tag: "wallets written otherwise", view: "Wallets", shown: false},
                {tag: "screen hidden", view: "wallets", hideScreen: true, shown: false},
            ]
        }

        // Only the wallets and portfolio views of a shown screen show the
        // carousel; hidden, it stops turning and starts over at page 0.
        function test_views(data) {
            const holder = make()
            const b = holder.banner
            deliverSet(rows(3))
            settle(b)
            timer(b).triggered()
            compare(indicator(b).currentIndex, 1)
            written.clear()

            Globals.activeView = data.view
            if (data.hideScreen)
                holder.visible = false
            expectShown(b, data.shown)
            if (data.shown) {
                compare(indicator(b).currentIndex, 1)
                return
            }
            compare(indicator(b).currentIndex, 0)
            compare(slider(b).currentIndex, 0)
            // Hiding stores nothing.
            compare(written.count, 0)

            // Shown again: the first page, the timer running.
            holder.visible = true
            Globals.activeView = "wallets"
            expectShown(b, true)
            compare(indicator(b).currentIndex, 0)
        }

        // A refresh that ends while the carousel is hidden leaves the timer
        // stopped; each showing gives the first page its full five seconds,
        // however long the timer ran before the carousel was hidden. The one
        // test that waits for the real timer.
        function test_showingRestartsFullPeriod() {
            const b = make().banner
            const id = deliverSet(rows(3))
            settle(b)
            verify(timer(b).running)
            wait(2000)

            Globals.activeView = "transactions"
            TSBanners.refresh()
            TSBanners.deliver(true, id, rows(3))
            expectShown(b, false)

            let turnedAt = 0
            const onTurn = () => { if (!turnedAt) turnedAt = Date.now() }
            indicator(b).currentIndexChanged.connect(onTurn)
            const shownAt = Date.now()
            Globals.activeView = "wallets"
            expectShown(b, true)
            tryCompare(indicator(b), "currentIndex", 1, 90000)
            indicator(b).currentIndexChanged.disconnect(onTurn)
            // A timer carried over would have turned about 3 s after the
            // showing; Qt's coarse timers may fire up to 5 % early.
            verify(turnedAt - shownAt >= 4700, "turned " + (turnedAt - shownAt) + " ms after the showing")
        }

        function test_clickInCloseCircle_data() {
            return [
                {tag: "centre", x: 9, y: 9},
                {tag: "near the left edge", x: 2, y: 9},
                {tag: "near the bottom edge", x: 9, y: 16},
                {tag: "near the top right", x: 14, y: 3},
            ]
        }

        // The circle lies above the banner: its clicks hide the banners and
        // never ask to open the banner's link.
        function test_clickInCloseCircle(data) {
            const b = make().banner
            deliverSet(rows(3))
            settle(b)
            const xChar = findChild(b, "xChar")
            compare(xChar.width, 18)
            compare(xChar.height, 18)
            compare(xChar.mapToItem(b, 0, 0), Qt.point(840 - 5 - 18, 5))
            mouseMove(b, 400, 50)
            click(xChar, data.x, data.y)
            compare(confirm.callsOf("show").length, 0)
            compare(TestSupport.openedUrls(), [])
            expectShown(b, false)
            compare(alert.callsOf("show").length, 1)
        }

        function test_links_data() {
            return [
                {tag: "https", link: "https://e.test/news?a=1", opens: true},
                {tag: "https, clicked just left of the close circle", link: "https://e.test/n", opens: true,
                 x: 840 - 5 - 18 - 2, y: 14},
                {tag: "javascript", link: "javascript:alert(1)", opens: false},
                {tag: "http", link: "http://e.test/", opens: false},
                {tag: "file", link: "file:///etc/passwd", opens: false},
                {tag: "https with a user part", link: "https://bank.test@e.test/", opens: false},
                {tag: "empty", link: "", opens: false},
            ]
        }

        // A banner's link is outside text: only https opens, and only from
        // the confirmation that shows the user the address.
        function test_links(data) {
            const b = make().banner
            deliverSet([{name: "n", description: "", link: data.link, picture: root.picture}])
            settle(b)
            TSApplication.clearCalls()
            click(b, data.x === undefined ? 300 : data.x, data.y === undefined ? 50 : data.y)
            compare(TestSupport.openedUrls(), [])
            // The carousel stays as it was.
            expectShown(b, true)
            if (!data.opens) {
                compare(confirm.callsOf("show").length, 0)
                // A refused link is logged; an empty one is not even tried.
                compare(TSApplication.callsOf("debugLog").length, data.link === "" ? 0 : 1)
                return
            }
            compare(confirm.callsOf("show").length, 1)
            verify(confirm.config.bodyText.indexOf(data.link.replace(/&/g, "&amp;")) >= 0)
            confirm.config.confirmCallback()
            compare(TestSupport.openedUrls(), [data.link])
        }

        function test_description_data() {
            return [
                {tag: "Markdown link and bold", description: "[x](http://e.test) **b**"},
                {tag: "remote picture", description: "![p](http://127.0.0.1:9/p.png)"},
                {tag: "tag", description: "<img src=x>"},
                {tag: "plain", description: "Staking is here"},
            ]
        }

        // The description shows above the pointer as written: no link, no
        // emphasis, no picture fetched.
        function test_description(data) {
            const b = make().banner
            deliverSet([{name: "n", description: data.description, link: "", picture: root.picture}])
            settle(b)
            const tip = findChild(page(b, 0), "bannerTip")
            verify(tip)
            verify(!tip.visible)
            mouseMove(b, 300, 50)
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, Globals.filterMarkdownUserInput(data.description))
            const shown = tip.contentItem
            compare(shown.textFormat, Text.MarkdownText)
            reader.text = shown.text
            compare(reader.getText(0, reader.length), data.description)
            compare(shown.linkAt(shown.width / 2, shown.height / 2), "")
            mouseMove(root, 5, 290)
            tryCompare(tip, "visible", false, 90000)
        }

        // No description, no tooltip.
        function test_emptyDescription() {
            const b = make().banner
            deliverSet([{name: "n", description: "", link: "", picture: root.picture}])
            settle(b)
            const tip = findChild(page(b, 0), "bannerTip")
            mouseMove(b, 300, 50)
            tryVerify(() => findChild(page(b, 0), "bannerMa").containsMouse, 90000)
            verify(!tip.visible)
        }
    }
}
