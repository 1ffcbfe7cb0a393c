import QtQuick
import com.quennic.tessaro 1.0

// An address entry of the send form: white space anywhere in it is marked
// as an error with a warning sign, whose click takes every white-space
// character out, and a character that draws nothing is marked as held;
// Enter presses the form's Send, Escape cancels the form.
MobileInput {
    id: field

    // The send form (its actionCancel) and its Send button (forceClick).
    property var form: null
    property var sendButton: null

    // A user checks an address from its start and its end, which a
    // scrolled field hides: a long one shrinks, down to the size of the
    // tables' text, and goes on over a second line beyond that.
    minimumTextSize: 13 * Globals.pixelScaleFactor
    leftToRight: true

    // Why a payment link in the field cannot be taken; empty otherwise.
    // Send refuses the field while it is set.
    property string linkProblem: ""

    // A payment link's scheme and the wallet type whose form takes it
    // (BIP 21 for the Bitcoin family, EIP-681 for Ether). "bitcoincash:" is
    // no link: the prefix belongs to the address.
    readonly property var linkSchemes: ({
        "bitcoin": TSInfo.WT_bitCoin, "litecoin": TSInfo.WT_liteCoin, "dogecoin": TSInfo.WT_dogeCoin,
        "dash": TSInfo.WT_dash, "groestlcoin": TSInfo.WT_groestlCoin, "ethereum": TSInfo.WT_ethereum
    })

    // What a payment link in `text` gives: null for a text that is no
    // link; else {address, left} (the parameters' names not taken) or
    // {problem}. Only the address is ever taken: an amount or a label of a
    // link is the user's to type. Parameter names are folded as ASCII.
    function paymentLink(text) {
        const found = /^([A-Za-z][A-Za-z0-9+.-]*):([\s\S]*)$/.exec(text)
        if (!found)
            return null
        const scheme = found[1].replace(/[A-Z]/g, function (c) { return String.fromCharCode(c.charCodeAt(0) + 32) })
        if (!(scheme in linkSchemes))
            return null
        const wallet = linkSchemes[scheme]
        const body = found[2]
        const at = body.indexOf("?")
        let target = at < 0 ? body : body.slice(0, at)
        const query = at < 0 ? "" : body.slice(at + 1)
        const ether = wallet === TSInfo.WT_ethereum
        let chain = "1"
        if (ether) {
            // pay-, an address, @chain id, /function (EIP-681).
            target = target.replace(/^pay-/, "")
            const slash = target.indexOf("/")
            if (slash >= 0)
                return {problem: Titles.paymentLinkCallTitle.arg(target.slice(slash + 1, slash + 33))}
            const chainAt = target.indexOf("@")
            if (chainAt >= 0) {
                chain = target.slice(chainAt + 1)
                target = target.slice(0, chainAt)
            }
        }
        const form = Globals.selectedWalletType
        const formTakes = ether ? (form === wallet || Globals.selectedWalletParentWalletType === wallet) && chain === "1"
                                : form === wallet
        if (!formTakes)
            return {problem: Titles.paymentLinkNetworkTitle.arg(Globals.selectedWalletName)}
        if (!/^[A-Za-z0-9]+$/.test(target))
            return {problem: Titles.paymentLinkAddressTitle}
        const left = []
        for (const part of query.split("&")) {
            if (part === "")
                continue
            const name = part.split("=")[0]
            if (!/^[A-Za-z0-9._-]{1,32}$/.test(name))
                return {problem: Titles.paymentLinkAddressTitle}
            const folded = name.replace(/[A-Z]/g, function (c) { return String.fromCharCode(c.charCodeAt(0) + 32) })
            // BIP 21: a link asking with req- what the reader does not know
            // is not to be followed.
            if (folded.indexOf("req-") === 0)
                return {problem: Titles.paymentLinkCallTitle.arg(name)}
            if (left.indexOf(folded) < 0)
                left.push(folded)
        }
        return {address: target, left: left}
    }

    // Whether the text holds white space or a character that draws
    // nothing; the error and the sign follow. Both go at once around the
    // text (an address copied from a page, a mail or a chat, which may add a
    // zero-width space or a direction mark at an end): only what is inside
    // it is the user's to look at.
    function checkWhitespace() {
        const around = "(?:\\s|" + Globals.invisibleCharacter + ")+"
        const trimmed = String(field.value).replace(new RegExp("^" + around + "|" + around + "$", "g"), "")
        if (trimmed !== field.value) {
            // The change comes back here with the trimmed text.
            field.value = trimmed
            return
        }
        linkNote.text = ""
        field.linkProblem = ""
        // A value the form set (a site's recipient) is shown as it came.
        const link = field.readOnly ? null : paymentLink(field.value)
        if (link && link.problem === undefined) {
            // The change comes back here with the address alone.
            field.changeValueTo(link.address)
            linkNote.text = link.left.length === 0 ? Titles.paymentLinkTakenTitle
                                                   : Titles.paymentLinkLeftTitle.arg(link.left.join(", "))
            return
        }
        if (link) {
            field.linkProblem = link.problem
            field.showWarning = false
            field.warningToolTip = ""
            field.showBadInput(link.problem)
            return
        }
        if (field.value !== "")
            field.hideBadInput()
        if (/\s/.test(field.value)) {
            field.showWarning = true
            field.showBadInput(qsTr("Address contains whitespaces!"))
            field.warningToolTip = qsTr("Click here to remove whitespaces!")
        } else if (Globals.holdsInvisible(field.value)) {
            field.showWarning = false
            field.warningToolTip = ""
            field.showBadInput(Titles.addressInvisibleTitle)
        } else if (Globals.foreignAddressCharacter(field.value) !== "") {
            field.showWarning = false
            field.warningToolTip = ""
            field.showBadInput(Titles.addressForeignTitle.arg(Globals.foreignAddressCharacter(field.value)))
        } else {
            field.hideBadInput()
            field.showWarning = false
            field.warningToolTip = ""
        }
    }

    // What was made of a payment link pasted here, until the text changes.
    MonteText {
        id: linkNote
        objectName: "linkNote"
        visible: text !== ""
        pixelSize: 14
        color: Colors.network
        leftPadding: 10
        width: field.width - 20
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: ""
    }

    onWarningSignShown: {
        field.changeValueTo(field.value.replace(/\s/g, ""))
        field.showWarning = false
    }
    onEnterDownPressed: {
        if (field.sendButton)
            field.sendButton.forceClick()
    }
    onEscapeDownPressed: {
        if (field.form)
            field.form.actionCancel()
    }
}
