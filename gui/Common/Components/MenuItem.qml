import QtQuick
import com.quennic.tessaro 1.0

// One entry of the left navigation: a tinted icon, the title beside it while
// the panel is expanded, a thin hover bar on the right edge with a tooltip
// beside it, and a rounded highlight while the entry stands for the view in
// the centre. A click only reports itself; the highlight follows
// Globals.activeView (through `uid`) and the settings menu's deselect
// broadcast, so the panel never has to clear its other entries by hand.
// Tab reaches it, and Space or Return press it as a click does.
//
// While `animated` is true the icon cycles through `animatedIcons` (the
// network status entry's refresh signal); when it turns false the cycle in
// progress is played out, so the picture always ends on the last frame
// before the plain icon returns.
Item {
    id: root

    property string title: ""
    property string icon: ""
    property var animatedIcons: []
    property string toolTip: title
    property string uid: ""
    property color textColor: Colors.menuTextWhite
    property bool isActive: false
    property string randID: ""
    property bool showText: false
    property bool hoverVisible: true
    property int iconWidth: 24
    property int iconHeight: 24
    property bool animated: false
    property bool forceTooltipShow: false
    property int imageNum: 1

    signal clicked()

    // Only tells this instance's deselect broadcasts from another's; it is
    // no secret, so Math.random is enough.
    function randomId(length) {
        const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
        let id = ""
        for (let i = 0; i < length; ++i)
            id += alphabet.charAt(Math.floor(Math.random() * alphabet.length))
        return id
    }

    width: parent ? parent.width : 0
    // Taller where the title takes two lines that the entry's 51 pixels
    // cannot hold, as at a large text zoom.
    height: Math.max(51, showText && titleTextLabel.lineCount > 1 ? titleTextLabel.implicitHeight + 8 : 0)

    Component.onCompleted: randID = randomId(15)

    // In the round of Tab, as every entry a pointer reaches; Space and
    // Return press it, and a ring shows it has the keyboard.
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.focusable: true
    Accessible.onPressAction: {
        if (root.enabled)
            root.clicked()
    }
    Keys.onPressed: function (event) {
        if (Globals.takePressKey(event) && root.enabled)
            root.clicked()
    }

    FocusRing {
        anchors.fill: parent
        anchors.margins: -2
        radius: 10
        visible: root.activeFocus
    }

    Rectangle {
        objectName: "highlight"
        color: root.isActive ? Colors.menuMouseHover : Colors.transparent
        visible: root.isActive
        radius: 10
        height: root.height
        width: root.width + 50
        x: -40
        anchors.verticalCenter: parent.verticalCenter
    }

    Connections {
        target: Globals

        // Also overrides an active state a caller assigned: the view is what
        // counts once it changes.
        function onActiveViewChanged() {
            root.isActive = Globals.activeView === root.uid
        }

        function onDeselectMenuItems(id) {
            if (id === root.randID || Globals.activeView === root.uid)
                return
            root.isActive = false
        }
    }

    // The frame cycle: each cycle of `cycleMs` is cut into as many equal
    // shares as there are frames, so every frame stays on screen for the
    // same time, in list order. The frame shown is read from the clock at
    // the start of each share, and the icon changes only then: an animation
    // of the share's phase would ask the window for a frame at every vsync
    // while a refresh runs, which a busy machine draws whole each time.
    QtObject {
        id: frames
        objectName: "frames"

        readonly property int cycleMs: 1200
        readonly property int count: root.animatedIcons ? root.animatedIcons.length || 0 : 0
        readonly property bool wanted: root.animated && count > 0
        // From the start of a run until the cycle in progress when
        // `animated` turned false has been played out.
        property bool cycling: false
        property double startedAt: 0
        // The last cycle to play: the one in progress when `wanted` fell.
        property int lastCycle: -1

        function start() {
            if (cycling)
                return
            startedAt = Date.now()
            lastCycle = -1
            // A run starts on the first frame, whatever the last run ended on.
            root.imageNum = 1
            ani.interval = Math.ceil(cycleMs / count)
            cycling = true
        }

        // Shows the frame the clock has reached and sets the timer to the
        // next share's start; a late tick shows the frame that is due, so a
        // stalled machine skips a frame rather than slowing the cycle.
        function tick() {
            const elapsed = Math.max(0, Date.now() - startedAt)
            const cycle = Math.floor(elapsed / cycleMs)
            if (count === 0 || (!wanted && cycle > lastCycle)) {
                cycling = false
                return
            }
            const share = Math.floor((elapsed % cycleMs) * count / cycleMs)
            root.imageNum = share + 1
            const nextAt = cycle * cycleMs + Math.ceil((share + 1) * cycleMs / count)
            // A new interval restarts the timer from now; an unchanged one
            // keeps its beat, which is already on the shares' starts.
            ani.interval = Math.max(1, nextAt - elapsed)
        }

        onWantedChanged: {
            if (wanted) {
                lastCycle = -1
                start()
            } else if (cycling) {
                lastCycle = Math.floor(Math.max(0, Date.now() - startedAt) / cycleMs)
            }
        }
        Component.onCompleted: {
            if (wanted)
                start()
        }
    }

    // Not scaled by the animation speed setting: it signals work in
    // progress, and a frozen icon would hide it.
    Timer {
        id: ani
        objectName: "ani"
        repeat: true
        running: frames.cycling
        onTriggered: frames.tick()
    }

    Image {
        id: ikona
        objectName: "ikona"
        x: 0
        anchors.verticalCenter: parent.verticalCenter
        sourceSize.width: root.iconWidth
        sourceSize.height: root.iconHeight
        source: {
            const frame = frames.cycling && root.imageNum >= 1 && root.imageNum <= frames.count
            const name = frame ? String(root.animatedIcons[root.imageNum - 1]) : root.icon
            if (name === "")
                return ""
            // The colour's text starts with "#" (eight digits, alpha first,
            // when translucent), so the id holds "##": the provider takes
            // everything after the first "#" as the colour.
            return "image://icons/" + name + "#" + String(root.isActive ? Colors.activeMenuColor : root.textColor)
        }
    }

    MonteMedium {
        id: titleTextLabel
        objectName: "titleTextLabel"
        text: root.title
        pixelSize: 16
        anchors.left: ikona.right
        anchors.leftMargin: 20
        color: root.isActive ? Colors.activeMenuColor : root.textColor
        width: 0.8 * root.width - ikona.width
        anchors.verticalCenter: parent.verticalCenter
        // A title of two words wider than the column (as many languages'
        // are) takes a second line rather than losing its end.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        visible: root.showText
    }

    Rectangle {
        id: indicator
        objectName: "indicator"
        width: 3
        height: 24
        radius: 1
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: maInTheMenu.containsMouse ? Colors.menuMouseHover : Colors.transparent
        visible: root.hoverVisible
    }

    MouseArea {
        id: maInTheMenu
        objectName: "maInTheMenu"
        anchors.fill: parent
        anchors.margins: -5
        cursorShape: Qt.PointingHandCursor
        hoverEnabled: true
        enabled: root.enabled
        onClicked: root.clicked()
    }

    TSTooltip {
        id: toolTipArea
        objectName: "toolTipArea"
        // The bar's place, also while the bar is hidden.
        anchorTo: indicator
        direction: rightDirection
        context: root.toolTip
        showCondition: maInTheMenu.containsMouse
                       && (titleTextLabel.truncated || !root.showText
                           || (root.forceTooltipShow && root.toolTip !== ""))
    }
}
