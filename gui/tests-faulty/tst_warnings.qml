import QtQuick
import QtTest

// Each warning fails the test function it is raised in, named in the
// failure, in every function and data row; a warning the test names first
// does not.
Item {
    id: root
    width: 200
    height: 200

    ListModel {
        id: names
        ListElement { name: "Savings" }
    }

    Component {
        id: images
        Image {}
    }

    TestCase {
        name: "Faulty"
        when: windowShown

        function test_missingRole_data() {
            return [
                {tag: "through model", binding: "model.label"},
                {tag: "bare", binding: "label"},
            ]
        }

        function test_missingRole(data) {
            createTemporaryQmlObject("import QtQuick; ListView { width: 100; height: 100; model: names; " +
                                     "delegate: Text { text: " + data.binding + " } }", root)
            wait(0)
        }

        function test_stringToInt() {
            createTemporaryQmlObject("import QtQuick; Item { property string word: 'ten'; " +
                                     "property int count: word }", root)
        }

        function test_missingImage() {
            const image = createTemporaryObject(images, root, {source: "qrc:/no/such/picture.png"})
            compare(image.status, Image.Error)
        }

        function test_critical() {
            console.error("a critical message")
        }

        function test_namedWarning() {
            ignoreWarning(/: Unable to assign QString to int$/)
            createTemporaryQmlObject("import QtQuick; Item { property string word: 'ten'; " +
                                     "property int count: word }", root)
        }
    }
}
