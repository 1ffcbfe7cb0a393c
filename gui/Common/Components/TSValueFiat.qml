import QtQuick
import com.quennic.tessaro 1.0

// A value in the user's fiat currency (held in millionths) as the screens
// show it: two places, cut and trimmed; below one hundredth a non-zero value
// reads "less than 0.01", and stringNullFiatFormatted is the locale's
// currency text, or "N/A" while nothing is known.
TSValue {
    id: value

    // Until the settings have chosen a fiat there is no amount here, and the
    // value has no multiplier (unset 0) rather than a refused assignment.
    multiplier: {
        const selected = AppSettings.selectedFiatMultiplier
        return String(selected).startsWith("TSAmount(") ? selected : Globals.undefzero.number
    }
    decimals: 2

    property bool stringMinFormattedHTML: true
    property string lessThanSymbol: stringMinFormattedHTML ? "&lt;" : "<"
    property string stringMinFormatted: calculateStringMinFormatted(number64)
    // The currency text rounds (the platform formats it); the other texts cut.
    property string stringNullFiatFormatted: !isValid && !isPartial ? qsTr("N/A")
                                                                  : TSFiatCurrencies.valueWithSymbol(numberDouble)

    // A non-zero value whose shown places are all zero reads "0.0" once
    // trimmed: that, too, is less than one hundredth.
    function calculateStringMinFormatted(num) {
        if (number64 !== 0 && (isCutMsd || string === "0" + Globals.localizedDecimal + "0"))
            return lessThanSymbol + "0" + Globals.localizedDecimal + "01"
        return string
    }
}
