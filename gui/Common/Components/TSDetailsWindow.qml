import QtQuick

// A drawer for optional details of a form: retracted it takes no room,
// deployed it shows its content in full with room around it.
Item {
    id: root
    property bool deployed: false
    default property alias content: column.data

    clip: true
    state: deployed ? "deployed" : "retracted"

    Column {
        id: column
        spacing: 15
        width: root.width
    }

    states: [
        State {
            name: "retracted"
            PropertyChanges { target: root; height: 0; opacity: 1; anchors.topMargin: 0 }
        },
        State {
            name: "deployed"
            PropertyChanges { target: root; height: column.height + 15; opacity: 1; anchors.topMargin: 15 }
        }
    ]
}
