import QtQuick
import com.quennic.tessaro 1.0

// An amount of the selected currency as the screens show it: at most eight
// places, cut and trimmed. A non-zero amount too small for the places shown
// would read "0.0"; stringMinFormatted says "less than the smallest step"
// instead. The "<" is written as an entity for the rich-text displays.
TSValue {
    id: value

    // Amounts only: anything else the selection holds (nothing selected yet,
    // a row without a multiplier) makes no amount and would be refused.
    multiplier: {
        const selected = Globals.selectedWalletMultiplier
        return String(selected).startsWith("TSAmount(") ? selected : Globals.undefzero.number
    }
    decimals: Math.min(8, multPlaces)
    trim: true

    property string stringMinFormatted: calculateStringMinFormatted(number64)

    function repeatZeroes(times) {
        return times > 0 ? "0".repeat(times) : ""
    }

    // The step keeps eight places (fewer for a coarser currency) whatever
    // decimals a caller chose: it names the smallest amount the screens show.
    function calculateStringMinFormatted(num) {
        if (isCutMsd && num > 0)
            return "&lt;0" + Globals.localizedDecimal + repeatZeroes(Math.min(8, multPlaces) - 1) + "1"
        return string
    }
}
