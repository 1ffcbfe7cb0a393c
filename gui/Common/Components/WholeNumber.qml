import QtQuick
import com.quennic.tessaro 1.0

// What a field of whole numbers (a gas limit, a destination tag, a chain
// id, a token's decimal places) means, read by the rule amounts are read
// by: the decimal digits of every script, the locale's grouping and the
// blanks a paste carries. The field takes `validator`, which refuses no
// key: a key dropped joins the digits around it into another number
// ("21000.5" into 210005, "12３45" into 1245). The text stays as typed;
// digitsOf() is the number it means in ASCII digits without leading zeros,
// empty where it means none, and problemOf() says why it means none.
QtObject {
    id: reading

    // The characters the text may take; 0: any.
    property int room: 0
    // What the field's line last said of its text, for a holder that keeps
    // the field's other marks when the text is mended.
    property string told: ""

    readonly property TSAmountValidator validator: TSAmountValidator {
        decimalSeparator: Globals.localizedDecimal
        groupSeparator: Globals.localizedGroupSeperator
        places: 0
        room: reading.room
    }
    function digitsOf(text: string): string {
        const whole = validator.amountText(text)
        return whole === "" ? "" : whole.replace(/^0+(?=[0-9])/, "")
    }

    function problemOf(text: string): string {
        return validator.problem(text)
    }

    function isEmpty(text: string): bool {
        return text.trim() === ""
    }

    // Whether the number `text` means is larger than `limit` (ASCII digits,
    // no leading zero), compared as digits: a chain id may be past what a
    // double holds.
    function exceeds(text: string, limit: string): bool {
        const digits = reading.digitsOf(text)
        if (digits.length !== limit.length)
            return digits.length > limit.length
        return digits > limit
    }
}
