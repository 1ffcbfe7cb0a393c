import QtQuick
import com.quennic.tessaro 1.0

// The spinner of buttons, popup titles and images: a square ring of dots in
// one colour that fades in and out with isBusy.
TSQuickBusyIndicator {
    id: indicator
    property bool isBusy: false
    property int size: 48
    property color busyColor: "white"

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    palette.text: busyColor
    palette.dark: busyColor
    fill: palette.dark
    pen: Colors.transparent
    running: isBusy
    // running reads the visibility but notifies only a written change, before
    // the item shows or hides; the visibility is read as well, on every
    // evaluation, so that the fade follows once it has changed (out on a
    // hidden ring, back in on a ring shown again) instead of keeping the
    // value from before.
    opacity: {
        const shown = visible
        return running && shown ? 1 : 0
    }
    transformOrigin: Item.TopLeft

    // Like every fade of the interface, scaled by the animation setting;
    // with animations off the ring shows and hides at once.
    Behavior on opacity {
        enabled: AppSettings.animationSpeedMultiplier > 0
        OpacityAnimator { duration: Math.trunc(250 * AppSettings.animationSpeedMultiplier); easing.type: Easing.Linear }
    }
}
