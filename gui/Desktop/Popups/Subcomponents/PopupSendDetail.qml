import QtQuick
import com.quennic.tessaro 1.0

// One labelled detail of the transaction review: a bold title, the value
// and an optional subtext, stacked and centred across the review's width.
// The value line is rich text, so that the review's own line breaks and
// entities render; whatever comes from outside reaches it only through
// Globals.filterHTMLUserInput (the review does that). Title and subtext are
// plain. The row has one look: `inverted` is taken and changes nothing.
Column {
    id: root

    property string title: ""
    property string value: ""
    // An address or an ID the value holds: where one line does not hold it,
    // it stands in even lines (Globals.inEvenLinesRich), where the wrap broke
    // it wherever the width ended ("...CFb3E4855A4" over "F").
    property string address: ""
    property alias subtext: subText.text
    property bool inverted: false
    property bool showDvopicje: true

    width: parent ? parent.width : 0
    spacing: 0

    MonteText {
        id: titleText
        objectName: "titleText"
        width: root.width
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        pixelSize: 18
        bold: true
        horizontalAlignment: Text.AlignHCenter
        color: Colors.white
        text: root.showDvopicje ? root.title + ":" : root.title
        // The label of the pair a reader reads, the value following it.
        Accessible.role: Accessible.StaticText
        Accessible.name: titleText.text
    }

    MonteText {
        id: valueText
        objectName: "valueText"
        width: root.width
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.RichText
        horizontalAlignment: Text.AlignHCenter
        color: Colors.white
        text: Globals.inEvenLinesRich(root.value, root.address, addressWidth.advanceWidth,
                                      valueText.width - valueText.leftPadding - valueText.rightPadding)
        // The value as given, not cut into the lines it is drawn in: an
        // address is read whole.
        Accessible.role: Accessible.StaticText
        Accessible.name: Globals.readerText(root.value)
        Accessible.description: titleText.text

        TextMetrics {
            id: addressWidth
            font: valueText.font
            text: root.address
        }
    }

    MonteText {
        id: subText
        objectName: "subText"
        width: root.width
        // Hidden while empty: the column then gives it no room.
        visible: text !== ""
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        horizontalAlignment: Text.AlignHCenter
        color: Colors.white
        pixelSize: 18
        Accessible.role: Accessible.StaticText
        Accessible.name: subText.text
    }
}
