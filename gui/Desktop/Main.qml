import QtQuick

// Stands in for the main window until the unlocked shell exists: created
// hidden, as the real one is, and shown by the program once it is built.
Window {
    id: root
    visible: false
    width: 1024
    height: 720
    title: "Tessaro"
}
