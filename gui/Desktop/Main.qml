import QtQuick
import com.quennic.tessaro

// Stands in for the main window until the unlocked shell exists: created
// hidden, as the real one is, and shown by the program once it is built. Its
// title never shows a link: any X client can read a window title, and a
// WalletConnect link carries the session's key.
Window {
    id: root
    visible: false
    width: 1024
    height: 720
    color: "#1b1e2b"
    title: "Tessaro"

    // The send flow's one bridge to the transaction model, published once
    // it stands.
    TransactionGenerator {
        id: transactionGenerator
        Component.onCompleted: Globals.transactionGenerator = transactionGenerator
    }
}
