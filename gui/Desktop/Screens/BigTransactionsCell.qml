import QtQuick
import com.quennic.tessaro 1.0

// An address or hash cell of the full transaction table: plain text. 13
// pixels in the lists' fee grey, as the row's amounts are large and its fees
// light: the darker grey at 12 pixels was 3.5 to 1 on the row and drawn 8
// high at the window's smallest scale.
MonteText {
    // An address or a hash, compared by its start and its end, is shortened
    // in its middle, its details showing it whole; any other text a service
    // hands over (a name, a formula) wraps over as many lines as it takes,
    // the row growing to hold them (linesHeight), where its middle cut out
    // would change what it reads.
    readonly property bool holdsCode: /[0-9A-Za-z]{25,}/.test(text)
    readonly property real linesHeight: holdsCode ? 0 : implicitHeight + 8

    height: parent ? parent.height : 0
    pixelSize: 13
    color: Colors.transactionFeeText
    verticalAlignment: Text.AlignVCenter
    wrapMode: holdsCode ? Text.NoWrap : Text.WrapAtWordBoundaryOrAnywhere
    elide: holdsCode ? Text.ElideMiddle : Text.ElideNone
}
