.pragma library

// WCAG 2.1's contrast ratio, its relative luminance of sRGB written out
// here, not taken from the program: what the contrast tests hold a text's
// colour to against the surface it is drawn on.

function luminance(text) {
    const c = Qt.color(text)
    function channel(v) {
        return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    }
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
}

function ratio(a, b) {
    const la = luminance(a)
    const lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}

// A colour drawn at `alpha` over another, as the surface shows it.
function blend(top, alpha, under) {
    const a = Qt.color(top)
    const b = Qt.color(under)
    return Qt.rgba(a.r * alpha + b.r * (1 - alpha), a.g * alpha + b.g * (1 - alpha),
                   a.b * alpha + b.b * (1 - alpha), 1)
}
