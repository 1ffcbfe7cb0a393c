import QtQuick
import com.quennic.tessaro 1.0

// A picture, often from the network, inside a rounded frame: clipped to the
// rounded shape, a spinner while it loads, an optional gradient ring, and a
// built-in placeholder (logged) for a picture that does not load.
//
// Network addresses are outside input: only https and http load, beside the
// program's own qrc: and image: pictures; any other scheme (a file: address
// would make the program read a local or device file) shows the placeholder
// at once. Unless the caller sets iconWidth/iconHeight, the picture is
// decoded no larger than the element, so a huge picture cannot exhaust memory.
Item {
    id: root
    property url source: ""
    property alias imageURL: root.source
    property int borderRadius: 20
    property color borderColor: Colors.white
    property alias borderWidth: frame.borderWidth
    property bool fitImage: true
    property alias borderGradient: frame.borderGradient
    property alias color: background.color
    property string errorImagePlaceholder: "qrc:/Common/Images/imagePlaceholder.png"
    property bool busy: inner.status === Image.Loading
    // 0: a network picture is decoded no larger than the element, any other
    // at its own size.
    property int iconWidth: 0
    property int iconHeight: 0

    property string failedSource: ""
    // The address the picture is about to load, set before the load starts
    // and after the old address has gone: the decoding size follows from it
    // then, not while an address is set, when the change would start a
    // second request and cancel it (a cancel that meets a failure already
    // on its way makes Qt report the reply failed twice).
    property string _loading: ""
    readonly property bool remote: /^https?:/i.test(root._loading)

    // The placeholder in place of a failed picture, once: the placeholder
    // itself failing leaves the source empty instead of reloading for ever.
    function replaceFailed() {
        const failed = failedSource
        failedSource = ""
        if (failed === "" || inner.source.toString() !== failed)
            return
        root.source = ""
        if (failed !== root.errorImagePlaceholder)
            root.source = root.errorImagePlaceholder
    }

    // Set, not bound: a resource that fails does so while it is being set.
    function applySource() {
        // A new address cancels a pending switch to the placeholder.
        failedSource = ""
        const next = schemeAllowed(root.source) ? root.source : root.errorImagePlaceholder
        // The old address goes first: a decoding size that changed while it
        // was still set would ask for it once more, only to cancel that
        // request at once.
        if (inner.source.toString() !== next.toString())
            inner.source = ""
        root._loading = next.toString()
        inner.source = next
    }

    onSourceChanged: applySource()
    Component.onCompleted: applySource()

    function schemeAllowed(address) {
        const text = address.toString()
        if (text === "")
            return true
        const scheme = text.substring(0, Math.max(text.indexOf(":"), 0)).toLowerCase()
        return ["https", "http", "qrc", "image"].indexOf(scheme) >= 0
    }

    Rectangle {
        id: background
        anchors.fill: parent
        z: frame.z - 2
        radius: root.borderRadius
        color: Colors.transparent
    }

    TSOpacityMask {
        id: opM
        anchors.fill: parent
        z: frame.z - 1
        source: inner
        maskSource: clipShape

        TSBusyIndicator {
            objectName: "spinner"
            anchors.centerIn: parent
            size: Math.trunc(0.75 * opM.height)
            isBusy: root.busy || inner.status === Image.Loading
            visible: root.busy || inner.status === Image.Loading
        }
    }

    TSRectangle {
        id: frame
        anchors.fill: parent
        radius: root.borderRadius
        color: Colors.transparent
        clip: true
        layer.enabled: visible
        borderGradient: Gradient {
            GradientStop { position: 0.0; color: "#00B9F2" }
            GradientStop { position: 1.0; color: Colors.accent }
        }

        Rectangle {
            id: clipShape
            anchors.fill: parent
            radius: root.borderRadius
            color: Colors.white
            visible: false

            Image {
                id: inner
                objectName: "inner"
                anchors.fill: parent
                visible: false
                fillMode: root.fitImage ? Image.PreserveAspectCrop : Image.PreserveAspectFit
                // Only network pictures are bounded: the program's own
                // providers serve their pictures at the size they were made.
                sourceSize: root.iconWidth > 0 || root.iconHeight > 0 || root.remote
                            ? Qt.size(root.iconWidth > 0 ? root.iconWidth
                                      : root.remote ? Math.max(1, Math.ceil(root.width)) : 0,
                                      root.iconHeight > 0 ? root.iconHeight
                                      : root.remote ? Math.max(1, Math.ceil(root.height)) : 0)
                            : undefined
                onStatusChanged: {
                    if (status !== Image.Error)
                        return
                    const failed = source.toString()
                    TSApplication.debugLog(TSInfo.DL_Warning,
                                           "NFT or Image load - SSL handshake failed for URL: " + failed)
                    // A resource fails while its source is being set: the
                    // switch waits for the event loop.
                    root.failedSource = failed
                    Qt.callLater(root.replaceFailed)
                }
            }
        }
    }
}
