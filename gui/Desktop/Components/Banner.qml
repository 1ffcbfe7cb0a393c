pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0

// The maker's news banners under the header: one picture at a time, turning
// every five seconds while the carousel shows, with the description above the
// pointer and the link opened after the user has confirmed it. The close
// circle hides every banner until the service publishes a set with a new
// block id (or the user switches banners on again in the preferences).
Rectangle {
    id: banner

    // Written only by grabBanners: the last set seen had a block id and at
    // least one banner.
    property bool _availableBanners: false

    width: 840
    // Follows the visibility as seen on screen, so that the view below moves
    // up while a hidden screen or the user's choice hides the banners.
    height: visible ? 100 : 0
    clip: true
    color: Colors.transparent
    visible: AppSettings.showBanners && banner._availableBanners
             && (Globals.activeView === "wallets" || Globals.activeView === "portfolio")

    // A new block id switches banners on again, also after the user hid an
    // older set. The timer runs only while the carousel shows, so it is
    // started here only then; every showing starts it afresh (below).
    function grabBanners() {
        const stored = AppSettings.loadSettingOrDefault("AppSettings.BannerID", "notSet")
        const current = TSBanners.blockId
        if (current === "") {
            banner._availableBanners = false
            return
        }
        // An empty set is known empty before banners are switched on, so
        // that switching them on never shows it, not even for a moment.
        const available = TSBanners.rowCount() >= 1
        if (!available) {
            banner._availableBanners = false
            stevec.stop()
        }
        if (stored !== current) {
            TSSettings.writeSetting("AppSettings.BannerID", current)
            TSSettings.writeSetting("AppSettings.ShowBanner", true)
            AppSettings.showBanners = true
        }
        if (available) {
            banner._availableBanners = true
            if (banner.visible)
                stevec.start()
            else
                stevec.stop()
        }
    }

    TSSwipeView {
        id: slider
        objectName: "slider"
        width: banner.width
        height: banner.height
        clip: true
        currentIndex: pageIndicator.currentIndex
        // A page the user drags or scrolls to is the page the next tick
        // moves on from.
        onCurrentIndexChanged: pageIndicator.currentIndex = slider.currentIndex

        Repeater {
            objectName: "pages"
            model: TSBanners

            Rectangle {
                id: del
                required property string image
                required property string description
                required property string link

                width: slider.width
                height: slider.height
                clip: true
                color: Colors.transparent

                Rectangle {
                    id: mask
                    anchors.fill: img
                    anchors.rightMargin: 10
                    radius: 10
                }

                Image {
                    id: img
                    objectName: "img"
                    x: 0
                    y: 0
                    width: slider.width - 1
                    height: slider.height
                    source: del.image
                    smooth: true
                    fillMode: Image.PreserveAspectFit
                    horizontalAlignment: Image.AlignHCenter
                    verticalAlignment: Image.AlignVCenter
                }

                TSOpacityMask {
                    objectName: "opM"
                    anchors.fill: parent
                    source: img
                    maskSource: mask
                }

                MakeClickable {
                    id: bannerMa
                    objectName: "bannerMa"
                    cursorShape: Qt.PointingHandCursor
                    // The link comes from outside: it leaves only as https,
                    // and only once the user has seen it and confirmed.
                    onClicked: {
                        if (del.link !== "")
                            Globals.openLink(del.link, true)
                    }
                }

                TSTooltip {
                    id: bannerTip
                    objectName: "bannerTip"
                    anchorTo: slider
                    // Outside text: shown as written, never as a link or a
                    // remote picture.
                    context: Globals.filterMarkdownUserInput(del.description) || ""
                    showCondition: bannerMa.containsMouse
                    direction: bannerTip.onTheMouse
                    myMouse: bannerMa
                }
            }
        }
    }

    PageIndicator {
        id: pageIndicator
        objectName: "pageIndicator"
        width: 0
        height: 0
        visible: false
        interactive: true
        count: slider.count
        currentIndex: 0
    }

    Timer {
        id: stevec
        objectName: "stevec"
        interval: 5000
        repeat: true
        running: false
        onTriggered: {
            pageIndicator.currentIndex = pageIndicator.currentIndex === pageIndicator.count - 1
                    ? 0 : pageIndicator.currentIndex + 1
        }
    }

    // Drawn above the pages: a click inside the circle never reaches the
    // banner under it.
    Item {
        objectName: "closeControl"
        anchors.fill: parent

        Rectangle {
            id: xChar
            objectName: "xChar"
            width: 18
            height: 18
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 5
            anchors.rightMargin: 5
            radius: width / 2
            color: Colors.bg
            opacity: 0.85

            Image {
                anchors.centerIn: parent
                width: 12
                height: 12
                sourceSize.width: 12
                sourceSize.height: 12
                source: "image://icons/x#" + String(Colors.white)
            }

            TSTooltip {
                objectName: "closeTip"
                anchorTo: xChar
                showCondition: xma.containsMouse
                context: qsTr("Temporary hide banners. You can re-enable them manually in preferences.")
            }

            MakeClickable {
                id: xma
                objectName: "xma"
                target: xChar
                onClicked: {
                    TSSettings.writeSetting("AppSettings.ShowBanner", false)
                    AppSettings.showBanners = false
                    AppSettings.loadSettings()
                    Globals.popupAlert({
                        inverted: false,
                        closable: true,
                        popupId: "bannersAlwaysVisible",
                        titleText: qsTr("Notice"),
                        bodyText: qsTr("Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings->Preferences."),
                        anyCallback: function () { AppSettings.loadSettings() }
                    })
                }
            }
        }
    }

    // Every showing starts over at the first page with a full period; a
    // hidden carousel does not turn.
    onVisibleChanged: {
        pageIndicator.currentIndex = 0
        stevec.stop()
        if (banner.visible)
            banner.grabBanners()
    }

    Connections {
        target: TSBanners
        // The end of a refresh, whether it brought anything or not.
        function onRefreshingChanged() {
            if (!TSBanners.refreshing)
                banner.grabBanners()
        }
        function onBlockIdChanged() {
            banner.grabBanners()
        }
    }

    Connections {
        target: AppSettings
        function onShowBannersChanged() {
            banner.grabBanners()
        }
    }

    Component.onCompleted: banner.grabBanners()
}
