import QtQuick
import com.quennic.tessaro 1.0

// The wallet password, asked at the last step before the device signs
// ("sendPassword"): a transaction of the send form, or data a connected
// application wants signed, which is then shown above the field. The
// prompt checks nothing; it hands the typed password and the one the
// biometric store delivered (if any) to the opener, who signs with it.
//
// The field is emptied whenever the prompt shows or goes, so a password
// never outlives its request here.
TSPopup {
    id: root

    // Wider at a large text zoom, where the dots of a password as long as
    // a wallet's scrolled past the field's start.
    popupWidth: 700 + 100 * (Globals.pixelScaleFactor - 1)

    // What the request names, each with its fallback when the opener
    // leaves it out.
    property string delegatingAction: root.query && typeof root.query.delegatingAction === "string"
                                      ? root.query.delegatingAction : ""
    property var transfering: root.query && root.query.transfering ? root.query.transfering : false
    property bool sendingAsNFT: !!(root.query && root.query.isNFT === true)
    property string publicAddress: root.query && root.query.publicAddress ? String(root.query.publicAddress) : ""
    // A site's transaction that goes back to the site signed, for the site
    // to broadcast: nothing is sent to the network from here.
    property bool signOnly: !!(root.query && root.query.signOnly === true)
    // The password as typed, and the last one the biometric store gave this
    // prompt (kept across showings until it gives another).
    property string p: ""
    property string bioPassword: ""

    // The site that asks, as a connected application's popup names it
    // (its name and origin); empty for the program's own signing.
    readonly property string siteText: root.query && typeof root.query.site === "string" ? root.query.site : ""
    readonly property string dataText: root.query && root.query.msg !== undefined && root.query.msg !== null
                                      ? String(root.query.msg) : ""
    readonly property var warningText: root.query ? root.query.warning : undefined
    readonly property bool binaryData: dataText !== "" && warningText === "BINARY"
    readonly property bool textData: dataText !== "" && warningText !== "BINARY"
    // A site's message that holds nothing: no data line would show, and
    // the prompt would read as one that asks for no signature at all.
    readonly property bool emptyData: root.siteText !== "" && root.query && root.query.msg !== undefined
                                      && root.query.msg !== null && root.dataText === ""
    // The message as the site's text is shown: nothing of it can reorder or
    // hide what is read; the clipboard still gets it whole. Binary data
    // shows, and is copied, as the bytes the device signs.
    readonly property var revealedData: Globals.revealedSiteText(root.dataText)
    readonly property string shownData: root.binaryData ? root.binaryDataHex() : root.revealedData.text

    readonly property string bioWindow: "sendScreen"

    function returnTitle() {
        if (root.sendingAsNFT)
            return qsTr("Send NFT")
        if (root.transfering === "APPROVE")
            return qsTr("Approve")
        if (root.transfering === "TRANSFER")
            return qsTr("Transfer")
        switch (root.delegatingAction) {
        case "delegating": return qsTr("Delegate")
        case "unregister": return qsTr("Unregister")
        case "register": return qsTr("Register")
        case "withdraw": return qsTr("Withdraw")
        case "sign": return qsTr("Sign")
        }
        if (root.signOnly)
            return qsTr("Sign transaction")
        return qsTr("Send")
    }

    // Asks the biometric store for the wallet's password where stored
    // passwords are in use; the answer fills the field, never confirms.
    function popupInit() {
        if (Number(AppSettings.loadSettingOrDefault("AppSettings.storePasswordsMode", 0)) !== 0)
            Handlers.biometryStatus(root.bioWindow, Globals.selectedDevice, Globals.selectedWalletType,
                                    root.publicAddress)
    }

    // The data of a binary request as the device gets it: "0x" and its
    // bytes in hexadecimal. A text that is hexadecimal already is taken as
    // those bytes; any other text as its UTF-8 bytes.
    function binaryDataHex() {
        const text = root.dataText.replace(/^\s+|\s+$/g, "")
        const digits = text.indexOf("0x") === 0 || text.indexOf("0X") === 0 ? text.substring(2) : text
        if (digits.length % 2 === 0 && /^[0-9A-Fa-f]*$/.test(digits))
            return "0x" + digits.toLowerCase()
        return "0x" + TSApplication.arrayToString(TSApplication.stringToArray(root.dataText, TSInfo.TET_Utf8),
                                                  TSInfo.TET_Hex).toLowerCase()
    }

    // Hands the password over once the prompt has gone. A request signed
    // for another site than the one asking is confirmed once more, with a
    // lock, before anything goes back; declining it cancels the request.
    function confirmPassword() {
        const typed = passwordField.value
        const stored = root.bioPassword
        if (root.query && Number(root.query.warningType) === TSInfo.WCMS_MismatchedDomain) {
            root.hide(function () {
                Globals.popupConfirm({
                    query: ({}),
                    titleText: qsTr("Confirm"),
                    bodyText: qsTr("ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?"),
                    timedConfirm: true,
                    confirmCallback: function () {
                        root.hide(function () { root.actionConfirm(typed, stored) }, true)
                    },
                    closeCallback: function () { root.actionCancel() }
                })
            }, true)
            return
        }
        root.hide(function () { root.actionConfirm(typed, stored) }, true)
    }

    onVisibleChanged: {
        passwordField.value = ""
        root.p = ""
        if (root.visible)
            passwordField.forceFocus()
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: root.returnTitle()
        inverted: root.inverted

        Connections {
            target: Handlers

            // Whatever the availability answer says: a refusal comes back
            // at once, without a prompt.
            function onBioPassIsAvailable(window, available) {
                if (window !== root.bioWindow)
                    return
                Handlers.getPass(root.bioWindow, Globals.selectedDevice, Globals.selectedWalletType,
                                 root.publicAddress)
            }

            // Only while the prompt is up: a late answer must not leave a
            // password in a hidden field.
            function onBioQueryComplete(window, walletType, walletAddress, pass) {
                if (window !== root.bioWindow || root.state !== "Shown")
                    return
                passwordField.value = pass
                root.bioPassword = pass
            }
        }
    }

    Column {
        id: st
        objectName: "st"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.popupWidth * 0.8
        spacing: 25

        // Who asks comes first: with more than one site connected, the
        // message alone does not tell.
        MonteText {
            id: siteLine
            objectName: "siteLine"
            // What the request says, read in its order by a reader: the site,
            // the notes, the message itself.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            visible: root.siteText !== ""
            horizontalAlignment: Text.AlignHCenter
            color: Colors.white
            pixelSize: 14
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
            text: qsTr("Requested by %1").arg(root.siteText)
        }

        MonteText {
            id: signOnlyNote
            objectName: "signOnlyNote"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            visible: root.signOnly
            horizontalAlignment: Text.AlignHCenter
            color: Colors.white
            pixelSize: 14
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("The site receives the signed transaction and broadcasts it itself, whenever it chooses. Nothing is broadcast from Tessaro.")
        }

        MonteText {
            id: emptyNote
            objectName: "emptyNote"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            visible: root.emptyData
            horizontalAlignment: Text.AlignHCenter
            color: Colors.yellow
            pixelSize: 14
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("The message is empty: the site asks for a signature over no data.")
        }

        MonteText {
            id: binTextNote
            objectName: "binTextNote"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            visible: root.binaryData
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
            text: qsTr("You are signing binary data! Click here to copy data to the clipboard.")

            MakeClickable {
                id: ma2
                objectName: "ma2"
                onClicked: TSApplication.clipboard = root.binaryDataHex()
            }

            TSTooltip {
                objectName: "binTextTip"
                anchorTo: binTextNote
                direction: topDirection
                showCondition: ma2.containsMouse
                context: qsTr("Click here to copy data to the clipboard!")
            }
        }

        MonteText {
            id: dataLabel
            objectName: "dataLabel"
            Accessible.role: Accessible.StaticText
            Accessible.name: Globals.readerText(text)
            width: parent.width
            visible: root.textData
            horizontalAlignment: Text.AlignHCenter
            color: Colors.white
            pixelSize: 14
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.RichText
            text: qsTr("<b>You are signing the following data:")
        }

        TSScrollView {
            id: sv
            objectName: "sv"
            width: parent.width
            height: visible ? Math.min(message.height, 200) + 40 : 0
            visible: root.dataText !== ""
            contentHeight: message.height + 20

            Keys.onUpPressed: sv.ScrollBar.vertical.decrease()
            Keys.onDownPressed: sv.ScrollBar.vertical.increase()

            MonteText {
                id: message
                objectName: "message"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                width: sv.width
                color: Colors.white
                pixelSize: 14
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                textFormat: Text.PlainText
                text: root.shownData

                MakeClickable {
                    id: ma
                    objectName: "ma"
                    onClicked: TSApplication.clipboard = root.binaryData ? root.binaryDataHex() : root.dataText
                }

                TSTooltip {
                    objectName: "messageTip"
                    anchorTo: message
                    direction: topDirection
                    showCondition: ma.containsMouse
                    context: qsTr("Click here to copy data to the clipboard!")
                }
            }
        }

        MonteText {
            objectName: "hiddenTextNote"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            visible: root.textData && root.revealedData.held
            horizontalAlignment: Text.AlignHCenter
            color: Colors.yellow
            pixelSize: 14
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("The message held characters that hide or reorder text; they are shown as [U+...].")
        }

        // The opener's own warning about the data (the prompt's callers
        // write it); an empty line for a transaction of the send form.
        MonteText {
            id: warning
            objectName: "warning"
            Accessible.role: Accessible.StaticText
            Accessible.name: Globals.readerText(text)
            width: parent.width
            visible: root.warningText !== ""
            horizontalAlignment: Text.AlignHCenter
            color: Colors.yellow
            pixelSize: 14
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.RichText
            text: root.warningText === undefined || root.warningText === null ? "" : String(root.warningText)
        }

        // The address comes from outside (a connected application names
        // the wallet): escaped before it enters the rich label.
        MonteText {
            id: passwordLabel
            objectName: "passwordLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Colors.white
            pixelSize: 14
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.RichText
            text: qsTr("<b>Enter the wallet password for</b>:<br>%1")
                  .arg(Globals.filterHTMLUserInput(Globals.decorateAddress(root.queryDisplayAddress)))
        }

        TSTextInputContainer {
            id: passwordField
            objectName: "passwordField"
            width: parent.width
            password: true
            forceWidth: true
            inputPrompt: ""
            // Named by the label above it, which says whose password it is.
            accessibleName: Globals.readerText(passwordLabel.text)

            function forceFocus() {
                const field = findField()
                if (field)
                    field.forceFocus()
            }

            function findField() {
                for (let i = 0; i < passwordField.children.length; ++i) {
                    const row = passwordField.children[i]
                    for (let j = 0; j < row.children.length; ++j) {
                        if (row.children[j].objectName === "inputArea")
                            return row.children[j]
                    }
                }
                return null
            }

            onValueChanged: root.p = passwordField.value
            onEnterDown: continueButton.forceClick()
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: root
        anchors.top: st.bottom
        anchors.topMargin: 0

        PopupStandardButtonWithCancel {
            id: continueButton
            objectName: "continueButton"
            popupRoot: root
            btnText: root.returnTitle()

            Component.onCompleted: root.onReturn = function () { continueButton.forceClick() }

            onClicked: root.confirmPassword()
        }
    }
}
