import QtQuick
import com.quennic.tessaro 1.0

// An address or hash cell of the full transaction table: plain text,
// elided in the middle.
MonteText {
    height: parent ? parent.height : 0
    pixelSize: 12
    color: Colors.transactionDarkText
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideMiddle
}
