pragma Singleton
import QtQuick

// Lets screens find each other: each registers itself here when created.
Item {
    // The NFT list screen (initDisplay(parentType, name), available funds).
    property var nftScreen
    // The portfolio's pie series; portfolio rows connect to it.
    property var graf
    // The unlocked screen's right panel is expanded; the transaction list
    // shows only then.
    property bool expandedRight
}
