import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// The logos of the header and of the lock screen, in both colours, loaded
// at the screen's pixel ratio: from a picture of the ratio's pixels, the
// header's one screen pixel for each of them. Runs with its folder and once
// more on a screen of a pixel ratio of 2 (tst_qml_x2_tst_logo_x2), where the
// pictures made at twice the size are the ones drawn.
Item {
    id: root
    width: 1400
    height: 900

    readonly property real ratio: Screen.devicePixelRatio

    Component {
        id: headerComponent
        Header {
            width: 1280
            color: Colors.sideMenuBG
        }
    }

    Component {
        id: lockComponent
        LockedScreenClassic {
            anchors.fill: parent
            quitAction: function () {}
        }
    }

    HarnessCase {
        name: "LogoRatio"
        when: windowShown

        function cleanup() { Colors.invertedLogo = false }

        function test_logo_data() {
            return [{tag: "dark themes", inverted: false}, {tag: "light theme", inverted: true}]
        }

        function test_logo(data) {
            Globals.pixelScaleFactor = 1
            Colors.invertedLogo = data.inverted
            const made = {header: createTemporaryObject(headerComponent, root),
                          "lock screen": createTemporaryObject(lockComponent, root)}
            for (const what of Object.keys(made)) {
                const logo = findChild(made[what], "logoText")
                verify(logo, what)
                tryCompare(logo, "status", Image.Ready, 90000)
                compare(logo.implicitHeight, 22, what)
                compare(logo.sourceSize.height, 22 * root.ratio, what + " at a pixel ratio of " + root.ratio)
                compare(logo.sourceSize.width, 174 * root.ratio, what + " at a pixel ratio of " + root.ratio)
            }
            const header = findChild(made.header, "logoText")
            verify(header.sourceSize.height >= header.height * root.ratio,
                   "the header's logo is drawn " + header.height + " high from " + header.sourceSize.height + " pixels")
        }
    }
}
