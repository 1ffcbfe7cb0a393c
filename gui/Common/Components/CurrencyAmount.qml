import QtQuick
import com.quennic.tessaro 1.0

// The head of the wallet view: the selected currency's icon, name and
// network, the total the selected device holds in it and that total's worth
// in the user's fiat currency, a warning while the total is incomplete and,
// on the desktop, while the currency's data services fail. It only shows
// the selection that Globals holds; the mobile layout adds a favourite
// star, a link to the maker's value page and a mark for a customised
// network.
Item {
    id: root

    property var ticker: Globals.fontTicker
    property string col: Globals.getCurrencyColor(ticker)
    // Read once: the platform does not change under a running header.
    property bool isMobile: TSApplication.isMobile()
    // Follows the selection; a click on the star takes it over until the
    // next selection hands it back (see the Connections below).
    property bool fav: Globals.favorite

    // The settings screen's page of custom networks (its DialogType
    // AddCustomNetworks).
    readonly property int _customNetworksPage: 5
    // The selected currency's name and ticker as the model gave them:
    // Globals keeps them escaped for rich text, and every text here is
    // plain or Markdown.
    readonly property string _name: Globals.unfilterHTMLUserInput(Globals.selectedWalletName)
    readonly property string _ticker: Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)
    readonly property var _details: Globals.currentCurrency

    // The message of a data-service failure; a code without one is logged,
    // as the back end has started sending something this screen cannot name.
    function _errorMessage(code) {
        switch (code) {
        case TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED:
            return qsTr("Certificate error")
        case TSInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED:
            return qsTr("Connection error")
        case TSInfo.EC_PREVIOUS_COMMAND_NOT_COMPLETED:
            return qsTr("API rate limit reached")
        case TSInfo.EC_COMMAND_TIMEOUT:
            return qsTr("No answer yet")
        case TSInfo.EC_WRONG_CHECKSUM:
            return qsTr("Incomplete data")
        case TSInfo.EC_UNKNOWN:
            return qsTr("Unknown error")
        default:
            console.warn("Unknown error", code)
            return qsTr("Unknown error")
        }
    }

    // The hint under "Network issues", in Markdown: names from outside go
    // through the Markdown filter.
    function _networkIssuesText(limited) {
        const errors = Globals.findCurrency(Globals.selectedWalletType).networkError
        if (!errors)
            return ""
        let part = ""
        if (errors.length > 0)
            part = "\n\n" + qsTr("Error(s):") + "\n\n"
        for (let i = 0; i < errors.length; ++i)
            part += (i + 1) + " - " + _errorMessage(errors[i]) + "\n\n"
        if (TSCustomNetworks.indexOf("type", Globals.selectedWalletType) !== -1)
            part += "\n\n\n\n" + qsTr("Click to edit %1 network settings!")
                                 .arg(Globals.filterMarkdownUserInput(root._name))
        return qsTr("Connection issues, data is %1 %2")
            .arg(limited ? qsTr("limited") : qsTr("not available")).arg(part)
    }

    // The maker's page of the currency's values, composed at each click
    // from what is selected then.
    function _valuesLink() {
        const language = /_(.*?)\./.exec(AppSettings.selectedLanguage)
        return MakerConfig.nodeService + "/thirdParty/itbvalues?currency=" + encodeURIComponent(root._ticker)
               + "&theme=" + encodeURIComponent(TSSettings.readSetting("AppSettings.theme"))
               + "&bgColor=" + encodeURIComponent(String(Colors.sideMenuBG))
               + "&lang=" + (language ? language[1] : "en")
    }

    height: frame.height

    Connections {
        target: Globals
        function onSelectedWallet() {
            root.fav = Globals.favorite
        }
    }

    Rectangle {
        id: frame
        width: root.width
        height: column.height
        color: "transparent"

        Image {
            id: star
            objectName: "favoriteStar"
            visible: root.isMobile
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.rightMargin: -(Globals.mobileScreenPadding + 10)
            width: 24
            height: 24
            sourceSize: Qt.size(24, 24)
            source: "image://icons/star#" + String(root.fav ? Colors.favoritesButton : Colors.white)
            z: 5000

            MakeClickable {
                enabled: star.visible
                anchors.margins: -8
                onClicked: {
                    root.fav = !root.fav
                    const row = Globals.findCurrencyIndex(Globals.selectedWalletType)
                    TSCurrencies.setData(TSCurrencies.index(row, 0), root.fav, TSCurrencies.roleForName("favorite"))
                    Globals.favorite = root.fav
                }
            }
        }

        Image {
            id: info
            objectName: "infoIcon"
            visible: root.isMobile
            anchors.top: parent.top
            anchors.right: star.left
            anchors.rightMargin: 10
            sourceSize: Qt.size(24, 24)
            source: "image://icons/info#" + String(Colors.menuMouseHover)

            MakeClickable {
                enabled: info.visible
                anchors.margins: -8
                onClicked: Globals.openLink(root._valuesLink())
            }
        }

        Image {
            id: marker
            objectName: "customNetworkMarker"
            visible: root.isMobile && TSCustomNetworks.isCustomizedNetwork(Globals.selectedWalletType)
            anchors.top: parent.top
            anchors.right: info.left
            anchors.rightMargin: 10
            sourceSize: Qt.size(24, 24)
            source: "image://icons/byronfix#" + String(Colors.yellow)

            // Only the pointer: the price panel's marker is the one that
            // opens the network's settings.
            MakeClickable {
                enabled: marker.visible
                anchors.margins: -8
            }
        }

        Column {
            id: column
            width: parent.width
            spacing: 0

            Row {
                id: nameRow
                spacing: 10
                height: currencyIcon.height + 6

                Image {
                    id: currencyIcon
                    objectName: "currencyIcon"
                    anchors.top: parent.top
                    width: 32
                    height: 32
                    sourceSize: Qt.size(32, 32)
                    source: root.ticker ? "image://cryptoIcons/" + root.ticker + "#" + root.col : ""
                }

                Column {
                    anchors.verticalCenter: currencyIcon.verticalCenter
                    spacing: 2

                    MonteText {
                        objectName: "name"
                        // Fixed whatever the text zoom.
                        pixelSize: 16 / Globals.pixelScaleFactor
                        // The currency's colour stays on its icon: the name
                        // is read, in the theme's text colour.
                        color: Colors.white
                        text: root._name
                    }

                    Row {
                        spacing: 5

                        MonteText {
                            id: networkText
                            objectName: "network"
                            pixelSize: 12 / Globals.pixelScaleFactor
                            color: Colors.network
                            text: qsTr("%1 network").arg(Globals.parentNetwork(Globals.selectedWalletParentWalletType))
                        }

                        Item {
                            objectName: "spacer"
                            visible: !root.isMobile
                            width: 40
                            height: 1
                        }

                        Image {
                            objectName: "networkIssuesIcon"
                            visible: issues.visible
                            anchors.top: issues.top
                            anchors.topMargin: 2
                            sourceSize: Qt.size(20, 20)
                            source: "image://icons/wifi4#" + String(Colors.red)
                        }

                        MonteText {
                            id: issues
                            objectName: "networkIssues"
                            visible: !root.isMobile && !!root._details && root._details.networkStatus !== TSInfo.NS_OK
                            anchors.baseline: networkText.baseline
                            pixelSize: 20
                            color: Colors.red
                            text: qsTr("Network issues")

                            MakeClickable {
                                id: issuesMouse
                                onClicked: {
                                    if (TSCustomNetworks.indexOf("type", Globals.selectedWalletType) === -1)
                                        return
                                    // First: the switch to the settings clears the selection.
                                    Globals.editNetwork = Globals.selectedWalletType
                                    Globals.switchView("settings")
                                    Globals.showSettings(root._customNetworksPage)
                                }
                            }

                            TSTooltip {
                                objectName: "networkIssuesTip"
                                property bool limited: !!root._details && root._details.networkStatus === TSInfo.NS_Limited
                                anchorTo: issues
                                direction: bottomDirection
                                enabled: issues.visible
                                showCondition: issuesMouse.containsMouse && issues.visible
                                // Built only while shown: an unnamed code is
                                // logged once per showing, not per change.
                                context: showCondition ? root._networkIssuesText(limited) : ""
                            }
                        }
                    }
                }
            }

            Row {
                spacing: 15

                MonteText {
                    id: total
                    objectName: "total"
                    readonly property bool isValid: totalValue.isValid
                    readonly property bool isPartial: totalValue.isPartial

                    pixelSize: root.isMobile ? 24 : 40
                    color: Colors.white
                    // Plain text: the preset's entity is written as the
                    // character it stands for.
                    text: isValid || isPartial
                          ? totalValue.stringMinFormatted.replace(/&lt;/g, "<") + " " + root._ticker + " "
                          : qsTr("N/A")

                    TSValueCrypto {
                        id: totalValue
                        number: root._details && root._details.totalFullAmount !== undefined
                                ? root._details.totalFullAmount : Globals.undefzero.number
                    }
                }

                Text {
                    id: glyph
                    objectName: "partialGlyph"
                    visible: total.isPartial
                    anchors.verticalCenter: parent.verticalCenter
                    z: 5
                    text: "\uf071"
                    textFormat: Text.PlainText
                    font.family: Style.faSolid.name
                    font.pixelSize: 40 * Globals.pixelScaleFactor
                    color: Colors.capslockWarningIndicator

                    MakeClickable {
                        id: glyphMouse
                    }

                    TSTooltip {
                        objectName: "partialTip"
                        anchorTo: glyph
                        direction: topDirection
                        context: qsTr("Partial amount, not all wallet data is currently available.")
                        showCondition: glyphMouse.containsMouse
                    }
                }
            }

            TSValueFiat {
                id: fiatValue
                number: root._details && root._details.fiatFullAmount !== undefined
                        ? root._details.fiatFullAmount : Globals.undefzero.number
            }

            MonteText {
                objectName: "fiat"
                pixelSize: root.isMobile ? 20 : 36
                color: Colors.highlightText
                text: fiatValue.stringNullFiatFormatted
            }
        }
    }
}
