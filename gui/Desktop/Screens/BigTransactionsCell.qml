import QtQuick
import com.quennic.tessaro 1.0

// An address or hash cell of the full transaction table: plain text,
// elided in the middle. 13 pixels in the lists' fee grey, as the row's
// amounts are large and its fees light: the darker grey at 12 pixels was
// 3.5 to 1 on the row and drawn 8 high at the window's smallest scale.
MonteText {
    height: parent ? parent.height : 0
    pixelSize: 13
    color: Colors.transactionFeeText
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideMiddle
}
