import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../browselists"

// A gallery of the three browse lists on the dark theme: the stake pools
// with a normal saturation and one under a yellow and a red badge, and long
// fixed costs, margins and voting powers, the DReps with the active
// and the inactive mark, and the NFTs as tiles with a preview and as a
// list grouped by collection. With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    StakingRows { id: fixture }

    Window {
        id: window
        width: 1600
        height: 900
        visible: true
        color: Colors.portfolioBG

        Item {
            id: page
            anchors.fill: parent
        }
    }

    // The smallest window a laptop gives, its content scaled as the main
    // window scales it.
    Window {
        id: small
        width: 1366
        height: 768
        visible: false
        color: Colors.portfolioBG

        WindowScaler {
            id: smallScaler
            ratio: Math.min(1, small.height / 900, small.width / 1920)
        }
    }

    // The lists as wide as the unlocked screen gives them in a window 1920
    // wide (or one that scales to it) with both side panels open:
    // (1920 - 240 - 328 - 25 - 25 - 10) * 0.9.
    Component {
        id: poolsComponent
        BigStakePoolList { x: 20; width: 1163; height: 860; visible: false }
    }

    Component {
        id: repsComponent
        DReps { x: 20; width: 1163; height: 860; visible: false }
    }

    Component {
        id: nftComponent
        BigNFTlist { x: 20; width: 1560; height: 860; visible: false }
    }

    GalleryCase {
        name: "BrowseListsGallery"

        property var pools
        property var reps
        property var nfts

        SignalSpy { id: previews; signalName: "selectNFT" }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            Globals.mainWindow = window
            fixture.select([
                {id: "pool1qqqqq8c7yxw4zmr5d3xkjg6dq8gncd7q7ceywz0ksyzzt3h2vjkc", name: "Sunrise Stake",
                 hash: "0f292fcaa02b8b2f9b3c8f9fd8e0bb21abedb692a6d5058df3ef2735",
                 description: "Low fees, long history", fixedCost: 340000000, margin: 1500, saturationLevel: 42310},
                {id: "pool1zzzzz9ttf5lmr5d3xkjg6dq8gncd7q7ceywz0ksyzzt3h2vjkd", name: "Harbour Pool",
                 hash: "a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c",
                 description: "Almost full", fixedCost: 12345.678901e6, margin: 2999, saturationLevel: 96500},
                {id: "pool1xxxxx4hz7lmr5d3xkjg6dq8gncd7q7ceywz0ksyzzt3h2vjke", name: "Crowded Pool",
                 hash: "ffeeddccbbaa99887766554433221100ffeeddccbbaa998877665544",
                 description: "Past saturation", fixedCost: 340000000, margin: 100000, saturationLevel: 104200}
            ], [
                {id: "drep1ytmxx5trvzeqn8xd7g6d9zh6qjwdy0sypfhq5hvacrrwwjckfqp3", givenName: "Community Voice",
                 power: 1234567890123456, active: true},
                {id: "drep1kq5swwxc9r6z6rf3k0k03sjy79lzk6vd4zqh0wj6ghjfhpvhqxj", givenName: "Retired Delegate",
                 power: 2500000, active: false}
            ])
            // The NFTs' networks, named on their tiles and rows.
            TSCurrencies.insertRow(1, {type: TSInfo.WT_ethereum, name: "Ethereum", shortName: "ETH",
                                       multiplier: fixture.amount("1000000000000000000"), feeType: TSInfo.FT_Normal})
            TSCurrencies.insertRow(2, {type: TSInfo.WT_solana, name: "Solana", shortName: "SOL",
                                       multiplier: fixture.amount("1000000000"), feeType: TSInfo.FT_Normal})
            TSNFTs.numericRoles = ["walletType"]
            TSNFTs.setRows([
                {walletType: TSInfo.WT_ethereum, collectionHash: "2953399124f0cbb46d2cbacd8a89cf0599974963",
                 collectionName: "Harbour Cats", itemOwner: "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed",
                 itemTokenId: "07", itemName: "Cat 7", itemImageUrl: "qrc:/Common/Images/WalletConnect.png"},
                {walletType: TSInfo.WT_ethereum, collectionHash: "2953399124f0cbb46d2cbacd8a89cf0599974963",
                 collectionName: "Harbour Cats", itemOwner: "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed",
                 itemTokenId: "09", itemName: "Cat 9", itemImageUrl: ""},
                {walletType: TSInfo.WT_ethereum, collectionHash: "57f1887a8bf19b14fc0df6fd9b2acc9af147ea85",
                 collectionName: "Harbour Dogs", itemOwner: "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed",
                 itemTokenId: "2a", itemName: "Dog 42", itemImageUrl: "qrc:/Common/Images/Pelko2.png"},
                {walletType: TSInfo.WT_solana, collectionHash: "", collectionName: "Suns",
                 itemOwner: "6x5SYnLroiN7WYq8NQYU9KHcH4YjpBbwpUfVu3EB7ieH",
                 itemTokenId: "So1NftMint1111111111111111111111111111111111", itemName: "Sun 1",
                 itemImageUrl: "qrc:/Common/Images/logoVazi.png"}
            ])
        }

        function over(colour, ground, opacity) {
            const c = Qt.color(colour), g = Qt.color(ground)
            return Qt.rgba(c.r * opacity + g.r * (1 - opacity), c.g * opacity + g.g * (1 - opacity),
                           c.b * opacity + g.b * (1 - opacity), 1)
        }

        // The single-line cells of the pools' or the DReps' rows are at the
        // size of their two-line neighbours and drawn whole, long values
        // too; a saturation's badge holds its percentage within the cell.
        function checkCells(view, count, names) {
            for (let r = 0; r < count; ++r) {
                const row = view.itemAtIndex(r)
                const neighbour = findChild(row, "nameText")
                for (const name of names) {
                    const text = findChild(row, name)
                    compare(text.font.pixelSize, neighbour.font.pixelSize, name + " of row " + r)
                    verify(!text.truncated && text.implicitWidth <= text.width, name + " of row " + r + " whole: "
                           + text.text + " (" + text.implicitWidth + " wide in " + text.width + ")")
                }
                const badge = findChild(row, "saturationBadge")
                if (badge && badge.visible) {
                    const text = findChild(row, "saturationText")
                    const b = badge.mapToItem(badge.parent, 0, 0)
                    const t = text.mapToItem(badge.parent, text.width - text.contentWidth, 0)
                    verify(b.x >= 0 && b.x + badge.width <= badge.parent.width + 0.5, "the badge in its cell")
                    verify(b.x < t.x && t.x + text.contentWidth < b.x + badge.width, "the percentage on its badge")
                }
            }
        }

        // A pool's or a DRep's ID and a pool's hash, too long for their cell
        // at the list's narrowest, are read with their start and their end,
        // which a user compares (cut at the right, an ID's last characters
        // were hidden); an ID's start past the "pool1" or "drep1" every one
        // begins with, which the reader drops now and then at the smallest
        // window. The reader's 1, l and i, 0 and o, i and j, g and q are one
        // each, and at that window q and a, c and e too; it is given the line
        // at four, three and two times its size.
        function checkEnds(image, grabbed, view, count, names) {
            const fold = function (text) {
                return text.replace(/[lIij]/g, "1").replace(/o/g, "0").replace(/[ga]/g, "q").replace(/c/g, "e")
            }
            for (let r = 0; r < count; ++r) {
                for (const name of names) {
                    const text = findChild(view.itemAtIndex(r), name)
                    const prefix = /^(pool|drep)1/.test(text.text) ? 5 : 0
                    const start = fold(text.text.slice(prefix, prefix + 6))
                    const end = fold(text.text.slice(-6))
                    const reads = []
                    for (const times of [4, 3, 2]) {
                        const read = fold(readText(image, grabbed, text, "abcdefghijklmnopqrstuvwxyz0123456789", times)
                                          .join(""))
                        reads.push(read)
                        const at = read.indexOf(start)
                        if (at >= 0 && at <= prefix && read.endsWith(end))
                            break
                    }
                    const last = reads[reads.length - 1]
                    const at = last.indexOf(start)
                    verify(at >= 0 && at <= prefix && last.endsWith(end),
                           name + " of row " + r + " read " + JSON.stringify(reads) + " for " + text.text)
                }
            }
        }

        // The pools' rows, highest saturation first, as drawn in `grabbed`: a
        // red badge, then a yellow one, each under a black percentage, then
        // none. Returns the picture.
        function checkBadges(grabbed, view) {
            const image = grabImage(grabbed)
            const warnings = [Colors.red, Colors.yellow]
            for (let r = 0; r < warnings.length; ++r) {
                const badge = findChild(view.itemAtIndex(r), "saturationBadge")
                verify(areaHas(image, grabbed, badge, warnings[r], 0.02), "the badge of row " + r)
                // In the page's colour as the scaled window's smoothing
                // leaves it: far from either badge, whose red channel is
                // above 0.9.
                verify(areaHas(image, grabbed, badge, Colors.bg, 0.25), "the percentage of row " + r)
            }
            compare(findChild(view.itemAtIndex(2), "saturationBadge").visible, false)
            return image
        }

        // One screen at a time.
        function init() {
            for (const screen of [pools, reps, nfts])
                if (screen)
                    screen.visible = false
        }

        function cleanupTestCase() {
            parkMouse(window.contentItem)
            window.visible = false
            Globals.mainWindow = null
        }

        function test_a_pools() {
            pools = poolsComponent.createObject(page)
            pools.visible = true
            // Rebuilt once, so the list follows the boxes.
            findChild(pools, "emptyPoolsCheckbox").checked = false
            findChild(pools, "emptyPoolsCheckbox").checked = true
            const view = findChild(pools, "stakePoolsView")
            tryCompare(view, "count", 3, 90000)
            verify(TSThemes.selectKey("light"))
            TestSupport.waitForFrame(window.contentItem)
            keep(checkBadges(window.contentItem, view), "browselists-pools-light")
            verify(TSThemes.selectKey("dark"))
            TestSupport.waitForFrame(window.contentItem)
            const image = checkBadges(window.contentItem, view)
            keep(image, "browselists-pools")
            checkCells(view, 3, ["fixedCostText", "marginText", "saturationText"])
            checkEnds(image, window.contentItem, view, 3, ["idText", "hashText"])
            const row = view.itemAtIndex(2)
            const r = row.mapToItem(window.contentItem, 0, 0)
            probe(image, r.x + 8, r.y + row.height / 2, Colors.listViewBG)
            verify(areaHas(image, window.contentItem, findChild(pools, "titleIcon"), Colors.blue, 0.1),
                   "the staking icon in blue")
            // The row Tab reaches, its ring inside it.
            window.requestActivate()
            tryVerify(function () { return window.active }, 90000)
            const area = findChild(view.itemAtIndex(1), "rowArea")
            area.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return findChild(area, "focusRing").visible }, 90000)
            TestSupport.waitForFrame(window.contentItem)
            keep(grabImage(window.contentItem), "browselists-pools-keyboard")
            pools.visible = false
        }

        function test_b_dReps() {
            reps = repsComponent.createObject(page)
            reps.visible = true
            findChild(reps, "activeCheckbox").checked = false
            const view = findChild(reps, "dRepsView")
            tryCompare(view, "count", 2, 90000)
            tryVerify(function () { return view.itemAtIndex(1) !== null }, 90000)
            tryCompare(findChild(view.itemAtIndex(1), "activeMark"), "status", Image.Ready, 90000)
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, "browselists-dreps")
            checkCells(view, 2, ["powerText"])
            checkEnds(image, window.contentItem, view, 2, ["idText"])
            verify(TSThemes.selectKey("light"))
            TestSupport.waitForFrame(window.contentItem)
            keep(grabImage(window.contentItem), "browselists-dreps-light")
            verify(TSThemes.selectKey("dark"))
            TestSupport.waitForFrame(window.contentItem)
            // By name, descending: "Retired Delegate" before "Community
            // Voice". The marks are drawn at 0.8 over the row.
            verify(areaHas(image, window.contentItem, findChild(view.itemAtIndex(0), "activeMark"),
                           over(Colors.red, Colors.listViewBG, 0.8), 0.1), "the inactive mark in red")
            verify(areaHas(image, window.contentItem, findChild(view.itemAtIndex(1), "activeMark"),
                           over(Colors.green, Colors.listViewBG, 0.8), 0.1), "the active mark in green")
            verify(areaHas(image, window.contentItem, findChild(reps, "titleIcon"), Colors.yellow, 0.1),
                   "the DRep icon in yellow")
            window.requestActivate()
            tryVerify(function () { return window.active }, 90000)
            const area = findChild(view.itemAtIndex(1), "rowArea")
            area.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return findChild(area, "focusRing").visible }, 90000)
            TestSupport.waitForFrame(window.contentItem)
            keep(grabImage(window.contentItem), "browselists-dreps-keyboard")
            reps.visible = false
        }

        function test_c_nftTiles() {
            nfts = nftComponent.createObject(page)
            nfts.initDisplay(-1, "")
            nfts.visible = true
            const dw = findChild(nfts, "dataView")
            compare(nfts.itemsFound, 4)
            dw.selectNFT("07", "Cat 7", "qrc:/Common/Images/WalletConnect.png", "Collection: Harbour Cats", false)
            const preview = findChild(nfts, "previewImage")
            tryCompare(findChild(preview, "inner"), "status", Image.Ready, 90000)
            // The tiles fade in with their view.
            const tile = findChild(dw, "nftItem")
            tryVerify(function () {
                for (let item = tile; item; item = item.parent) {
                    if (item.opacity < 1)
                        return false
                }
                return true
            }, 90000, "the tiles shown")
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, "browselists-nft-tiles")
            verify(areaHas(image, window.contentItem, findChild(nfts, "titleIcon"), Colors.violet, 0.1),
                   "the gallery icon in violet")
            verify(!findChild(nfts, "previewHint").visible)
            // The tile Tab reaches, its ring about it.
            window.requestActivate()
            tryVerify(function () { return window.active }, 90000)
            const tileArea = findChild(tile, "ma")
            tileArea.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return findChild(tileArea, "focusRing").visible }, 90000)
            TestSupport.waitForFrame(window.contentItem)
            keep(grabImage(window.contentItem), "browselists-nft-tiles-keyboard")
            tileArea.focus = false
            // A tile under the pointer, on the dark and the light theme. It
            // names itself to the preview 200 ms after the pointer came and
            // empties it 100 ms after the pointer left, each report in its
            // own time: a report still pending at the end of this test would
            // land in the next one's preview.
            previews.target = dw
            previews.clear()
            mouseMove(findChild(tile, "ma"))
            tryVerify(function () { return Qt.colorEqual(tile.color, Colors.portfolioItemHovered) }, 90000)
            tryVerify(function () {
                return previews.count > 0 && previews.signalArguments[previews.count - 1][0] === tile.nftID
            }, 90000, "the lit tile in the preview")
            TestSupport.waitForFrame(window.contentItem)
            const lit = grabImage(window.contentItem)
            keep(lit, "browselists-nft-tiles-lit")
            verify(areaHas(lit, window.contentItem, findChild(tile, "net"), Colors.transactionFeeText, 0.15),
                   "the network on the lit tile")
            verify(TSThemes.selectKey("light"))
            TestSupport.waitForFrame(window.contentItem)
            keep(grabImage(window.contentItem), "browselists-nft-tiles-lit-light")
            verify(TSThemes.selectKey("dark"))
            parkMouse(window.contentItem)
            tryVerify(function () { return findChild(nfts, "previewHint").visible }, 90000,
                      "the preview empty once the pointer left")
        }

        function test_d_nftGroupedList() {
            nfts.visible = true
            findChild(nfts, "viewSwitch").setView(1)
            click(findChild(nfts, "groupButton"))
            const dw = findChild(nfts, "dataView")
            compare(dw.sectionVisible, true)
            dw.selectNFT("", "", "", "", false)
            const list = findChild(dw, "tsList")
            tryVerify(function () { return list.count === 4 }, 90000)
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, "browselists-nft-list")
            const heading = findChild(dw, "delegateText")
            verify(heading && heading.text.length > 0, "a collection heading")
            verify(areaHas(image, window.contentItem, heading, Colors.network, 0.15), "the heading drawn")
            verify(findChild(nfts, "previewHint").visible)
            checkLitUnderPointer(findChild(nfts, "groupButton"), window.contentItem, "browselists-nft-group-lit-hovered")
        }

        // At 1366 x 768 the lists are scaled to 0.71 with the window: the
        // pools' names and descriptions and the DReps' names, the cells'
        // two lines, read as written, and their grey lower lines, the fixed
        // cost, margin, saturation below its warning and voting power stand
        // out from a row, lit or not, in every built-in theme (they were 3.5
        // to 1 on the dark row, the lower lines 10 pixels drawn 7 high), as
        // the pools' IDs and names do (the accent blue was 3 to 1), the IDs
        // reading by their ends (13 pixels were drawn 9 high); the
        // single-line cells are at the two-line cells' size, whole, and a
        // saturation's warning is a badge under a percentage that reads on
        // it (yellow text was 2.1 to 1 on the light row, red under 4 to 1 on
        // the dark ones).
        function test_e_smallWindow() {
            // The software renderer, which the program does not draw with,
            // scales text its own way; the run on a display reads what users
            // see.
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            small.visible = true
            const smallPools = poolsComponent.createObject(smallScaler, {visible: true})
            const smallReps = repsComponent.createObject(smallScaler, {visible: true})
            const cases = [
                {screen: smallPools, view: "stakePoolsView", count: 3, texts: ["nameText", "descriptionText"]},
                {screen: smallReps, view: "dRepsView", count: 2, texts: ["nameText"]}
            ]
            const letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,"
            // A capital drawn as its small letter larger (C, O, S, V, W, X,
            // Z) the reader tells from it by a measure of its own: both as
            // the small letter.
            const fold = function (text) { return text.replace(/[COSVWXZ]/g, function (c) { return c.toLowerCase() }) }
            for (let i = 0; i < cases.length; ++i) {
                smallPools.visible = i === 0
                smallReps.visible = i === 1
                if (i === 0) {
                    findChild(smallPools, "emptyPoolsCheckbox").checked = false
                    findChild(smallPools, "emptyPoolsCheckbox").checked = true
                } else {
                    findChild(smallReps, "activeCheckbox").checked = false
                }
                const view = findChild(cases[i].screen, cases[i].view)
                tryCompare(view, "count", cases[i].count, 90000)
                tryVerify(function () { return view.itemAtIndex(cases[i].count - 1) !== null }, 90000)
                TestSupport.waitForFrame(small.contentItem)
                const image = grabImage(small.contentItem)
                keep(image, "browselists-" + cases[i].view + "-1366")
                // The pools' IDs, which a user picks a pool by, by their ends.
                if (i === 0)
                    checkEnds(image, small.contentItem, view, cases[i].count, ["idText"])
                checkCells(view, cases[i].count, i === 0 ? ["fixedCostText", "marginText", "saturationText"]
                                                         : ["powerText"])
                for (let r = 0; r < cases[i].count; ++r) {
                    for (const name of cases[i].texts) {
                        const item = findChild(view.itemAtIndex(r), name)
                        compare(fold(readText(image, small.contentItem, item, letters).join("")),
                                fold(item.text.replace(/\s/g, "")), name + " of row " + r)
                    }
                }
                verify(TSThemes.selectKey("light"))
                TestSupport.waitForFrame(small.contentItem)
                if (i === 0)
                    keep(checkBadges(small.contentItem, view), "browselists-" + cases[i].view + "-1366-light")
                else
                    keep(grabImage(small.contentItem), "browselists-" + cases[i].view + "-1366-light")
                verify(TSThemes.selectKey("dark"))
            }
            // A pool whose saturation is below the warning.
            const poolsView = findChild(smallPools, "stakePoolsView")
            let pool = null
            for (let r = 0; r < poolsView.count; ++r) {
                if (poolsView.itemAtIndex(r).saturationLevel < 90000)
                    pool = poolsView.itemAtIndex(r)
            }
            verify(pool !== null, "a pool below the warning listed")
            const warned = [0, 1].map(function (r) { return poolsView.itemAtIndex(r) })
            const rep = findChild(smallReps, "dRepsView").itemAtIndex(0)
            const grey = ["hashText", "descriptionText", "fixedCostText", "marginText", "saturationText"]
                    .map(function (name) { return findChild(pool, name) })
                    .concat(["nameText", "powerText"].map(function (name) { return findChild(rep, name) }))
                    .concat(["idText", "nameText"].map(function (name) { return findChild(pool, name) }))
            const themes = ["dark", "light", "classic"]
            for (const theme of themes) {
                verify(TSThemes.selectKey(theme))
                for (const text of grey) {
                    for (const ground of [Colors.listViewBG, Colors.portfolioItemHovered]) {
                        const ratio = contrast(text.color, ground)
                        verify(ratio >= 4.5, theme + ", " + text.objectName + ": " + ratio.toFixed(2) + " to 1")
                    }
                }
                for (const row of warned) {
                    const ratio = contrast(findChild(row, "saturationText").color,
                                           findChild(row, "saturationBadge").color)
                    verify(ratio >= 4.5, theme + ", saturation " + row.saturationLevel + ": " + ratio.toFixed(2)
                           + " to 1")
                }
            }
            verify(TSThemes.selectKey("dark"))
            smallPools.destroy()
            smallReps.destroy()
            small.visible = false
        }
    }
}
