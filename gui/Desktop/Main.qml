import QtQuick
import com.quennic.tessaro

// Stands in for the main window until the unlocked shell exists: created
// hidden, as the real one is, and shown by the program once it is built. Its
// title shows the link the program was last handed, so that a run can be
// seen to have received it.
Window {
    id: root
    visible: false
    width: 1024
    height: 720
    color: "#1b1e2b"
    title: TSApplication.openedLinkUrl === "" ? "Tessaro" : "Tessaro - " + TSApplication.openedLinkUrl
}
