import QtQuick
import com.quennic.tessaro 1.0

// The fees of one answer to a fee request, as amounts of the selected
// currency that the send form and its slider bind to. Only a complete answer
// (low, recommended and high) replaces them: an empty or partial map keeps
// the last fees on screen. Equal fees change nothing, so nothing bound to
// them moves when the same answer comes again.
Item {
    id: feeSet

    property var feeMap: ({})
    // Kept for the send form and the slider; the set never reads it.
    property bool feeHasError: false

    readonly property alias low: lowValue
    readonly property alias recommended: recommendedValue
    readonly property alias high: highValue
    readonly property alias base: baseValue

    onFeeMapChanged: refresh()
    // A map given at creation may arrive before the handler is connected.
    Component.onCompleted: refresh()

    function refresh() {
        const map = feeMap
        const has = function (key) { return map[key] !== undefined && map[key] !== null }
        if (map === undefined || map === null || !has("high") || !has("low") || !has("recommended"))
            return
        recommendedValue.number = map.recommended
        highValue.number = map.high
        lowValue.number = map.low
        // A currency without a base fee pays none: a known 0, not an unknown.
        baseValue.number = has("base") ? map.base : Globals.zero.number
    }

    TSValueCrypto { id: lowValue }
    TSValueCrypto { id: recommendedValue }
    TSValueCrypto { id: highValue }
    TSValueCrypto { id: baseValue }
}
