import QtQuick
import com.quennic.tessaro 1.0

// Announces an application or firmware update with the update server's
// release notes and asks whether to go on; "Confirm" hands the request's
// query (the offered version) back to the opener, which starts the update.
//
// The notes are the server's markup, cut at its line feeds: the pieces are
// joined again as they came, at the start of every showing, so a second
// update shows only its own notes. Markup from a server is outside text: it
// passes Globals.filterOutsideRichText, which keeps the formatting and the
// links and drops every picture and style that would fetch something, and
// its links open only as https, after the user has seen the address
// (TSTextEdit's outsideText). The notes' links then take the accent colour.
TSPopup {
    id: popup

    property string queryNotesJoined: ""
    // What the notes view shows: the joined notes, filtered, with the
    // accent colour in every "<a" tag (a tag written "<A" keeps its own).
    readonly property string notesMarkup: Globals.filterOutsideRichText(queryNotesJoined).split("<a")
                                          .join("<a style=\"color: " + String(Colors.highlightText) + "\"")
    readonly property int notesMaxHeight: 500

    function joinNotes() {
        let joined = ""
        const notes = popup.query ? popup.query.notes : undefined
        if (notes && typeof notes.length === "number") {
            for (let i = 0; i < notes.length; ++i) {
                if (notes[i] !== undefined && notes[i] !== null)
                    joined += String(notes[i])
            }
        }
        popup.queryNotesJoined = joined
    }

    onVisibleChanged: {
        if (visible)
            joinNotes()
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Update available")
        inverted: popup.inverted
    }

    TSScrollView {
        id: body
        objectName: "body"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: popup.popupWidth * 0.9
        height: Math.min(queryNotes.height, popup.notesMaxHeight)
        contentHeight: queryNotes.height
        contentWidth: queryNotes.width
        clip: true
        z: 2

        // The view's own handlers step too: one press moves two steps.
        Keys.onUpPressed: body.ScrollBar.vertical.decrease()
        Keys.onDownPressed: body.ScrollBar.vertical.increase()

        TSTextEdit {
            id: queryNotes
            objectName: "queryNotes"

            // Whether the notes are taller than the view and the scroll bar
            // needs its strip. Set from the height, not bound to it: the
            // width follows the flag and the height the width, and a
            // narrower text is never shorter, so the flag settles at once.
            property bool tall: false

            width: body.width - (tall ? 5 : 0)
            outsideText: true
            text: popup.notesMarkup
            textFormat: Text.RichText
            color: Colors.white
            wrapMode: Text.WordWrap
            font.pixelSize: Globals.textPixelSize(16)
            z: 1

            onHeightChanged: tall = height > popup.notesMaxHeight
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: body.bottom
        topOffset: 0

        PopupStandardButtonWithCancel {
            id: buttons
            objectName: "buttons"
            popupRoot: popup
            btnText: popup.okButtonText
            visible: !popup.noButtons
            onClicked: popup.actionConfirm(popup.query)
        }
    }
}
