import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the menus on the dark theme: the navigation panel collapsed
// and expanded with its active entry, the three-dot menu with a sub-menu
// open, a filter menu of switch entries and an open sort menu. The page is a
// mid grey so that the menus' faint shadows can be found (they draw only
// with OpenGL: tst_qml_xvfb). With TS_SHOT_DIR set the picture is kept.
// The menus place themselves against the main window, which the gallery's
// own window plays.
Item {
    id: top
    width: 200
    height: 100

    Window {
        id: window
        width: 1000
        height: 640
        visible: true
        color: root.page

        Item {
            id: root
            anchors.fill: parent

            readonly property color page: "#707070"
            readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

            // The navigation panel, collapsed (icons alone) and expanded.
            Rectangle {
                id: navCollapsed
                x: 0; y: 20
                width: 110; height: 4 * 51 + 20
                color: Colors.sideMenuBG
                Column {
                    x: 50; y: 10
                    width: 40
                    MenuItem { title: "Portfolio"; icon: "settings"; uid: "portfolio" }
                    MenuItem { title: "Wallets"; icon: "download" }
                    MenuItem { title: "Network"; icon: "wifi4"; animatedIcons: ["wifi1", "wifi2", "wifi3", "wifi4"] }
                    MenuItem { title: "Settings"; icon: "filter"; uid: "settings" }
                }
            }
            Rectangle {
                id: navExpanded
                x: 130; y: 20
                width: 260; height: 4 * 51 + 20
                color: Colors.sideMenuBG
                Column {
                    x: 50; y: 10
                    width: 190
                    MenuItem { id: activeEntry; title: "Portfolio"; icon: "settings"; uid: "portfolio"; showText: true }
                    MenuItem { title: "Wallets"; icon: "download"; showText: true }
                    MenuItem { title: "Network"; icon: "wifi4"; showText: true }
                    MenuItem { title: "Settings"; icon: "filter"; uid: "settings"; showText: true }
                }
            }

            // The three-dot menu of a wallet, with a sub-menu.
            TSMenuImage {
                id: dots
                x: 440; y: 30
                icon: "pikice"
                iconWidth: 16; iconHeight: 4
                iconColor: Colors.white
                opensUp: false
                backColor: Colors.pikiceMenuBG
                backColorHover: Colors.menuMouseHover

                MoreButtonMenuButton { text: "Send"; leftOffset: dots.leftMargin }
                MoreButtonMenuButton { text: "Receive"; leftOffset: dots.leftMargin }
                MoreButtonSubMenu {
                    id: staking
                    text: "Staking"
                    leftOffset: dots.leftMargin
                    MoreButtonMenuButton { text: "Delegate"; leftOffset: 9 }
                    MoreButtonMenuButton { text: "Withdraw rewards"; leftOffset: 9 }
                }
                MoreButtonMenuButton { text: "Remove"; leftOffset: dots.leftMargin; btnDisabled: true }
            }

            // A list's filter button with its switch entries.
            MorePopupButton {
                id: filter
                x: 440; y: 330
                btnText: "Status"
                opensUp: false
                MoreButtonMenuCheckbox { text: "Confirmed"; checked: true }
                MoreButtonMenuCheckbox { text: "Pending"; checked: true }
                MoreButtonMenuCheckbox { text: "Failed" }
            }

            // A sort menu with the key in use marked.
            TSSortMenu {
                id: sort
                x: 760; y: 30
                btnText: "Sort"
                TSSortMenuItem { width: 152; title: "Currency"; active: true; asc: true }
                TSSortMenuItem { title: "Network" }
                TSSortMenuItem { title: "Change" }
                TSSortMenuItem { title: "Value" }
            }
        }
    }

    GalleryCase {
        name: "MenusGallery"

        // A panel's rectangle in the page's coordinates.
        function placeOf(panel) {
            const p = panel.mapToItem(root, 0, 0)
            const q = panel.mapToItem(root, panel.width, panel.height)
            return {x: p.x, y: p.y, right: q.x, bottom: q.y}
        }

        // Darker just below the panel than the page further down: the
        // shadow, thrown 4 down and blurred over about 16.
        function verifyShadowUnder(image, panel, name) {
            const r = placeOf(panel)
            const middle = (r.x + r.right) / 2
            verify(lightness(image, middle, r.bottom + 3) < lightness(image, middle, r.bottom + 40) - 0.02,
                   "no shadow under the " + name + ": " + image.pixel(middle, r.bottom + 3))
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            Globals.mainWindow = window
            Globals.activeView = "portfolio"
        }

        function cleanupTestCase() {
            parkMouse(window.contentItem)
            window.visible = false
            Globals.mainWindow = null
            Globals.activeView = ""
        }

        function test_a_gallery() {
            // The three-dot menu opens on a click, its sub-menu on a click
            // on its line; the other two menus are opened from code, since
            // a press outside a menu closes it.
            click(dots)
            const dotsMenu = findChild(dots, "moreMenu")
            tryCompare(dotsMenu, "visible", true, 90000)
            click(staking)
            const stakingMenu = findChild(staking, "popup")
            tryCompare(stakingMenu, "visible", true, 90000)
            findChild(filter, "moreMenu").open()
            sort.open(sort.x, sort.y)
            tryCompare(findChild(sort, "moreMenu"), "visible", true, 90000)
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, "menus-gallery")

            // The active entry's highlight, left of its icon, in both panels;
            // an inactive entry has none.
            probe(image, navExpanded.x + 50 - 20, navExpanded.y + 10 + 25, Colors.menuMouseHover)
            probe(image, navCollapsed.x + 50 - 20, navCollapsed.y + 10 + 25, Colors.menuMouseHover)
            probe(image, navExpanded.x + 50 - 20, navExpanded.y + 10 + 51 + 25, Colors.sideMenuBG)

            // The panels in their colours, just inside their left edges.
            const dotsPanel = placeOf(findChild(dots, "rectangleMoreButtonBg"))
            probe(image, dotsPanel.x + 3, dotsPanel.y + 3, Colors.pikiceMenuBG, 0.05)
            const sortPanel = placeOf(findChild(sort, "rectangleMoreButtonBg"))
            probe(image, sortPanel.x + 3, (sortPanel.y + sortPanel.bottom) / 2, Colors.inputMobile, 0.05)

            if (!root.effects)
                skip("shadows draw only with OpenGL")
            verifyShadowUnder(image, findChild(dots, "rectangleMoreButtonBg"), "icon menu")
            verifyShadowUnder(image, findChild(staking, "rectangleMoreButtonBg"), "sub-menu")
            verifyShadowUnder(image, findChild(filter, "rectangleMoreButtonBg"), "filter menu")
            verifyShadowUnder(image, findChild(sort, "rectangleMoreButtonBg"), "sort menu")
        }
    }
}
