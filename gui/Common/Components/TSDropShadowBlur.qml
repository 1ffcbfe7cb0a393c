import QtQuick
import Qt5Compat.GraphicalEffects

// TSDropShadow's blur for a source that is not a rectangle: a blurred,
// tinted copy of the source, shifted. A file of its own, loaded by its
// address when such a shadow is first made: the blur builds its shaders at
// run time, and its module brings the shader compiler that does it (8 MB
// resident from the moment the module is imported).
DropShadow {
    // The TSDropShadow this draws for.
    property Item shadow: null

    source: shadow ? shadow.sourceItem : null
    radius: shadow ? shadow._blur : 0
    samples: 2 * radius + 1
    color: shadow ? shadow.shadowColor : "black"
    horizontalOffset: shadow ? shadow.shadowHorizontalOffset : 0
    verticalOffset: shadow ? shadow.shadowVerticalOffset : 0
    transparentBorder: true
}
