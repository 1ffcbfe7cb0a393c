import QtQuick
import com.quennic.tessaro 1.0

// A signal symbol that lights its arcs one by one, once, and stays on the
// frame with every arc lit. The root takes no room of its own: the picture
// draws 100 x 100 from its top-left corner wherever it is placed.
Item {
    id: root
    property color iconColor: Colors.white

    function frame(n) {
        // The colour's text form starts with "#": the provider takes what
        // follows the first "#" as the colour.
        return "image://icons/wifi" + n + "#" + String(root.iconColor)
    }

    Image {
        id: logo
        objectName: "logo"
        width: 100
        height: 100
        sourceSize.width: 100
        sourceSize.height: 100

        // Script steps, not property actions: each frame reads the colour
        // when it is shown, so a colour changed midway tints later frames.
        SequentialAnimation {
            running: true
            loops: 1
            ScriptAction { script: logo.source = root.frame(1) }
            PauseAnimation { duration: 100 }
            ScriptAction { script: logo.source = root.frame(2) }
            PauseAnimation { duration: 100 }
            ScriptAction { script: logo.source = root.frame(3) }
            PauseAnimation { duration: 100 }
            ScriptAction { script: logo.source = root.frame(4) }
            PauseAnimation { duration: 100 }
        }
    }
}
