import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// The WalletConnect popup's site panel: the site's icon, name and URL, the
// connection status and the verdict of the site check. While disconnected
// only the status shows, at the left. The site's name, URL and icon come
// from the site: they show as plain text (the name's hint, which is
// Markdown, escaped) whose controls and invisible characters show as code
// points, the URL as its origin, and the icon loads only from an https
// address.
Row {
    id: panel

    property Item popupRoot
    // The site check's verdict and its colour.
    property string siteStatus: ""
    property color siteStatusColor: Colors.textlowkey

    readonly property bool connected: panel.popupRoot.connectionStatus !== "Disconnected"
    // What the site sent, as revealedSiteText shows it: nothing of it can
    // reorder or hide what is read.
    readonly property var revealedName: Globals.revealedSiteText(panel.popupRoot.wc_name ? panel.popupRoot.wc_name : "")
    readonly property string siteName: panel.revealedName.text
    readonly property string fullUrl: panel.popupRoot.providerURL ? String(panel.popupRoot.providerURL) : ""
    readonly property bool textHeldHidden: panel.revealedName.held || Globals.revealedSiteText(panel.fullUrl).held
    // Only https: a relative address would resolve into the program's own
    // resources, and a plain http fetch tells anyone on the way which site
    // the user pairs with and lets them answer with a picture of their own.
    readonly property string iconSource: {
        const icons = panel.popupRoot.wc_icons
        const first = icons && icons.length > 0 && icons[0] !== undefined && icons[0] !== null ? String(icons[0]) : ""
        return /^https:\/\/[^\s]+$/i.test(first) ? first : ""
    }

    // The icon is as high as the panel's lines are at one line each: as
    // high as the panel itself, a wrapped name's or status's lines would
    // widen it and narrow the lines beside it, which would wrap the more.
    readonly property real iconSide: {
        const lines = panel.textHeldHidden ? 4 : 3
        return lines * siteLabel.implicitHeight + (lines - 1) * siteData.rowSpacing
    }

    spacing: 10

    TSImage {
        id: wcImage
        objectName: "wcImage"
        visible: panel.connected
        width: visible ? panel.iconSide : 0
        height: panel.iconSide
        borderRadius: 7
        // Decoded at a size of its own: bound to the frame, a picture would
        // be asked of the site again at each size the frame takes while the
        // panel is laid out.
        iconWidth: 128
        iconHeight: 128
    }

    // Set, not bound: TSImage puts its placeholder in the place of a picture
    // that fails, which would end a binding and leave every later site with
    // the placeholder.
    onIconSourceChanged: wcImage.source = panel.iconSource
    Component.onCompleted: wcImage.source = panel.iconSource

    GridLayout {
        id: siteData
        objectName: "siteData"
        width: panel.width - 10 - wcImage.width
        columns: 3
        rowSpacing: 5
        columnSpacing: 5

        // A name that does not fit beside its label and the status: it has
        // the row beside its label, the status the row under it. A name is
        // what the user tells a site by, a hostile one by its code points
        // at its end: it wraps there rather than elide.
        readonly property real _nameRow: siteLabel.implicitWidth + columnSpacing + siteName.implicitWidth
        readonly property bool statusBelow: siteName.implicitWidth > 0
                                            && _nameRow + columnSpacing + connStatus.implicitWidth > width

        MonteText {
            id: siteLabel
            objectName: "siteLabel"
            visible: panel.connected
            pixelSize: 14
            color: Colors.textlowkey
            textFormat: Text.PlainText
            text: qsTr("Site:")
            Layout.alignment: Qt.AlignRight
        }

        MonteText {
            id: siteName
            objectName: "siteName"
            visible: panel.connected
            pixelSize: 14
            bold: true
            color: Colors.textlowkey
            textFormat: Text.PlainText
            text: panel.siteName
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            clip: true
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            // Only a name longer than a site's name would be elides: its
            // hint holds it whole.
            maximumLineCount: 3
            elide: Text.ElideRight
            // The room the other cells leave, whatever the name's length.
            Layout.columnSpan: siteData.statusBelow ? 2 : 1
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0

            MakeClickable {
                id: siteNameArea
                objectName: "siteNameArea"
            }

            TSTooltip {
                id: siteNameTooltip
                objectName: "siteNameTooltip"
                anchorTo: siteName
                direction: topDirection
                context: Globals.filterMarkdownUserInput(panel.siteName) || ""
                showCondition: siteNameArea.containsMouse && panel.siteName !== ""
            }
        }

        MonteText {
            id: connStatus
            objectName: "connStatus"
            pixelSize: 14
            color: Colors.textlowkey
            textFormat: Text.RichText
            horizontalAlignment: Text.AlignRight
            // Squeezed by the site's name beside it, the status takes a
            // second line rather than running over the name.
            wrapMode: Text.WordWrap
            text: qsTr("Connection status") + ": <b><font color=\"#3b98fc\">"
                  + Globals.filterHTMLUserInput(panel.popupRoot.connectionStatusTranslated) + "</font></b>"
            // On a row of its own where beside the name it would squeeze
            // it (at the zoom of 1.5 on a laptop's screen "Sign Client Site
            // A" read "Sign ...").
            Layout.columnSpan: panel.connected && !siteData.statusBelow ? 1 : 3
        }

        MonteText {
            objectName: "urlLabel"
            visible: panel.connected
            pixelSize: 14
            color: Colors.textlowkey
            textFormat: Text.PlainText
            text: qsTr("URL:")
            Layout.alignment: Qt.AlignRight
        }

        MonteText {
            id: siteUrl
            objectName: "siteUrl"
            visible: panel.connected
            pixelSize: 14
            bold: true
            color: Colors.textlowkey
            textFormat: Text.PlainText
            // The origin alone, elided in the middle and kept to the panel:
            // padding or length cannot push another site's name into view or
            // draw over the labels. The whole address is in its hint.
            text: Globals.siteOrigin(panel.fullUrl)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideMiddle
            clip: true
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0

            MakeClickable {
                id: siteUrlArea
                objectName: "siteUrlArea"
            }

            TSTooltip {
                objectName: "siteUrlTooltip"
                anchorTo: siteUrl
                direction: topDirection
                context: Globals.filterMarkdownUserInput(Globals.revealedSiteText(panel.fullUrl).text) || ""
                showCondition: siteUrlArea.containsMouse && panel.fullUrl !== ""
            }
        }

        MonteText {
            objectName: "hiddenTextNote"
            visible: panel.connected && panel.textHeldHidden
            pixelSize: 14
            color: Colors.yellow
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            text: qsTr("Hidden or reordering characters of the site shown as [U+...]")
            Layout.columnSpan: 3
            Layout.fillWidth: true
            Layout.preferredWidth: 0
        }

        MonteText {
            objectName: "statusLabel"
            visible: panel.connected
            pixelSize: 14
            color: Colors.textlowkey
            textFormat: Text.PlainText
            text: qsTr("Status:")
            Layout.alignment: Qt.AlignRight
        }

        MonteText {
            id: siteStatusLine
            objectName: "siteStatusLine"
            visible: panel.connected && panel.siteStatus !== ""
            pixelSize: 14
            bold: true
            color: panel.siteStatusColor
            // Plain text: rich text is laid out anew only where it may wrap,
            // so a zoom's smaller cell kept the line the larger one gave it.
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: panel.siteStatus
            Layout.columnSpan: 2
            Layout.fillWidth: true
        }
    }
}
