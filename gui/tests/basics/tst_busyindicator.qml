import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The busy indicator as QML uses it: running and visibility, the fade-out
// that hides a stopped ring, and a binding to a busy flag.
Item {
    id: root
    width: 200
    height: 200

    property bool busy: false

    TSQuickBusyIndicator {
        id: bound
        width: 48
        height: 48
        running: root.busy
        pen: "transparent"
        fill: "red"
    }

    SignalSpy {
        id: runningSpy
        signalName: "runningChanged"
    }

    TestCase {
        name: "BusyIndicator"
        when: windowShown

        function make(qml) {
            return createTemporaryQmlObject("import com.quennic.tessaro 1.0; TSQuickBusyIndicator { " + qml + " }", root)
        }

        function test_boundToABusyFlag() {
            // Declared not running: the flag already holds false, so the
            // ring stays visible until it has run and stopped.
            compare(bound.visible, true)
            compare(bound.running, true)
            runningSpy.target = bound
            runningSpy.clear()
            root.busy = true
            compare(bound.visible, true)
            compare(bound.running, true)
            compare(runningSpy.count, 1)
            root.busy = false
            compare(bound.visible, false)
            compare(bound.running, false)
            compare(runningSpy.count, 2)
        }

        function test_colours() {
            var ring = make("width: 48; height: 48; pen: 'blue'; fill: '#80ff0000'")
            verify(Qt.colorEqual(ring.pen, "blue"))
            verify(Qt.colorEqual(ring.fill, "#80ff0000"))
        }

        function test_fade_data() {
            return [
                { tag: "stopped, faded out", running: false, opacity: 0, visible: false },
                { tag: "stopped, nearly faded", running: false, opacity: 0.01, visible: true },
                { tag: "running, faded out", running: true, opacity: 0, visible: true },
            ]
        }

        function test_fade(data) {
            var ring = make("width: 48; height: 48; running: true")
            ring.running = data.running
            ring.visible = true  // a fade begins on a shown ring
            ring.opacity = data.opacity
            compare(ring.visible, data.visible)
        }

        function test_showsTheRing() {
            // 96 x 96: circles of radius 8 on a ring of radius 40; circle 0's
            // centre is (48, 8). It is lit during the whole first second.
            var ring = make("width: 96; height: 96; running: true; pen: 'transparent'; fill: 'red'")
            // tryVerify asks once more after success, maybe past that second:
            // the first picture with the circle lit is kept.
            var image = null
            tryVerify(function() {
                if (image === null) {
                    var grabbed = grabImage(ring)
                    if (Qt.colorEqual(grabbed.pixel(48, 8), "red"))
                        image = grabbed
                }
                return image !== null
            }, 90000)
            // The middle of the ring is never drawn.
            verify(!Qt.colorEqual(image.pixel(48, 48), "red"))
            ring.running = false
            verify(!Qt.colorEqual(grabImage(root).pixel(48, 8), "red"))
        }
    }
}
