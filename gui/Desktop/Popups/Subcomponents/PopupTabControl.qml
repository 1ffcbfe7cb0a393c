import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// A popup's strip of tabs: the buttons declared inside it stand in one row,
// each overlapping its neighbours, and the strip remembers which position is
// selected. It does not listen to its buttons by itself: the popup calls
// selected(i) from the buttons' handlers and chooses a tab each time the
// strip is shown. Positions count every button, shown or hidden, so a popup
// that hides a tab keeps the positions of the others.
Item {
    id: root

    default property alias contents: container.children
    property int defaultHeight: Math.trunc(container.height)
    property int defaultWidth: Math.trunc(container.width)
    property color tabBgColor: Colors.transparent
    property int selectedIndex: -1
    property bool animationEnabled: true

    width: defaultWidth
    height: defaultHeight
    // A host's layout places the strip by these, and at a new text zoom
    // places it again as its row grows.
    implicitWidth: defaultWidth
    implicitHeight: defaultHeight

    // Buttons already connected to selected(), so that showing the strip
    // again does not connect them twice.
    property var _wired: []

    function selected(i) {
        const items = container.children
        // A position without a button would leave a selection nothing shows.
        if (!Number.isInteger(i) || i < 0 || i >= items.length)
            return
        if (selectedIndex !== -1 && selectedIndex < items.length)
            items[selectedIndex].selected = false
        selectedIndex = i
        items[i].selected = true
    }

    // One timer serves the strip: a later call replaces the function and the
    // time of an earlier one still waiting.
    function delay(delayTime, cb) {
        timer.stop()
        timer.interval = delayTime
        timer.repeat = false
        timer.callback = cb
        timer.start()
    }

    function selectWithDelay(i, time) {
        delay(time, function () { root.selected(i) })
    }

    function _placeScroller(extraWidth, shift) {
        const item = container.children[selectedIndex]
        if (!item)
            return
        scroller.x = item.x + shift
        scroller.width = item.width + extraWidth
    }

    onSelectedIndexChanged: {
        if (selectedIndex !== -1)
            _placeScroller(1, -1)
    }

    // Buttons given an index of their own select their position when
    // clicked; those left at 0 are the host's to handle.
    onVisibleChanged: {
        if (!visible)
            return
        const items = container.children
        for (let p = 0; p < items.length; ++p) {
            const item = items[p]
            if (item.idx === undefined || item.idx === 0)
                continue
            item.idx = p
            if (_wired.indexOf(item) >= 0)
                continue
            _wired.push(item)
            item.clickedIdx.connect(function (i) { root.selected(i) })
        }
    }

    Rectangle {
        id: inertBg
        objectName: "inertBg"
        anchors.fill: parent
        z: -2
        radius: 5
        color: Colors.transparent
    }

    Rectangle {
        id: scroller
        objectName: "scroller"
        radius: 5
        color: root.tabBgColor
        height: root.defaultHeight
        anchors.verticalCenter: parent.verticalCenter
        width: 0
        visible: false

        Behavior on x {
            enabled: root.animationEnabled
            NumberAnimation {
                duration: Math.trunc(300 * AppSettings.animationSpeedMultiplier)
                easing.type: Easing.InOutQuart
            }
        }
        Behavior on width {
            enabled: root.animationEnabled
            NumberAnimation {
                duration: Math.trunc(300 * AppSettings.animationSpeedMultiplier)
                easing.type: Easing.InOutQuart
            }
        }
    }

    // Translated labels may change the buttons' widths: the strip follows
    // the row exactly from then on.
    Connections {
        target: AppSettings
        function onAfterLanguageSwitch() {
            root.width = Qt.binding(function () { return container.width })
            if (root.selectedIndex !== -1)
                root._placeScroller(10, 0)
        }
    }

    RowLayout {
        id: container
        objectName: "container"
        spacing: -5
    }

    Timer {
        id: timer
        property var callback: null
        onTriggered: {
            if (callback)
                callback()
        }
    }
}
