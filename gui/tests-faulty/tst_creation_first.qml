import QtQuick
import QtTest

// A warning raised while the file's component is created, before any test
// function runs: it fails the run, naming this file and the warning, though
// every test function passes. The first file loaded, before any test case
// has started Qt's test log.
Item {
    property string word: "ten"
    property int count: word

    TestCase {
        name: "CreationFirst"
        when: windowShown

        function test_passes() {
            verify(true)
        }
    }
}
