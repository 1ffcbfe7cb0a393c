import QtQuick
import QtTest

// The same as tst_creation_first.qml in a file loaded after another one's
// tests have run: the failure names this file, not the one before.
Item {
    Component.onCompleted: console.warn("warned while created")

    TestCase {
        name: "CreationSecond"
        when: windowShown

        function test_passes() {
            verify(true)
        }
    }
}
