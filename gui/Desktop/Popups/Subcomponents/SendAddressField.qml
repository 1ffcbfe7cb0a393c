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
