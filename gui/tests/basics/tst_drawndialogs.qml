import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0
import harness

// The file and folder choosers Qt Quick draws in the window: their texts
// (title, path, rows with their size and date, filter, buttons) follow the
// text zoom as the interface's do, none under 14 pixels at the largest zoom,
// and at the zoom of 1 they keep the style's font, also after a larger zoom.
Item {
    id: root
    width: 900
    height: 700

    Component {
        id: fileChooser
        TSQuickFileDialog {
            title: "Choose a file"
            fileMode: TSQuickFileDialog.OpenFile
            nameFilters: ["Settings (*.tsrSettings)"]
        }
    }

    Component {
        id: folderChooser
        TSQuickFolderDialog {
            title: "Choose a folder"
        }
    }

    TestCase {
        name: "DrawnDialogs"
        when: windowShown

        property string folder: ""

        function initTestCase() {
            folder = TestSupport.makeFolder("drawn-dialogs")
            verify(TestSupport.makeFolder("drawn-dialogs/inner") !== "")
            compare(TestSupport.run("touch", [folder + "/kept.tsrSettings"]).exitCode, 0)
        }

        // Each visible text of the drawn dialogs, with its pixel size.
        function textsIn(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (child.text !== undefined && child.font !== undefined && String(child.text) !== "")
                    found.push({text: String(child.text), px: child.font.pixelSize})
                textsIn(child, found)
            }
            return found
        }

        function shownTexts(dialog, title) {
            dialog.open()
            let texts = []
            tryVerify(function () {
                texts = textsIn(root.Window.contentItem, [])
                return texts.some(function (t) { return t.text === title })
                    && texts.some(function (t) { return t.text === "kept.tsrSettings" || t.text === "inner" })
            }, 90000)
            dialog.close()
            tryVerify(function () { return !textsIn(root.Window.contentItem, []).some(function (t) { return t.text === title }) }, 90000)
            return texts
        }

        function least(texts) {
            return Math.min.apply(null, texts.map(function (t) { return t.px }))
        }

        function sizeOf(texts, text) {
            return texts.filter(function (t) { return t.text === text })[0].px
        }

        function test_zoom_data() {
            return [
                {tag: "file", chooser: fileChooser, title: "Choose a file"},
                {tag: "folder", chooser: folderChooser, title: "Choose a folder"},
            ]
        }

        function test_zoom(data) {
            const dialog = createTemporaryObject(data.chooser, root, {currentFolder: TestSupport.fileUrl(folder)})
            verify(dialog)
            const atOne = shownTexts(dialog, data.title)
            const styleTitle = sizeOf(atOne, data.title)

            dialog.textZoom = 1.25
            const atMiddle = shownTexts(dialog, data.title)
            compare(sizeOf(atMiddle, data.title), Math.ceil(styleTitle * 1.25))

            dialog.textZoom = 1.5
            const atLargest = shownTexts(dialog, data.title)
            compare(atLargest.length, atOne.length)
            verify(least(atLargest) >= 14, JSON.stringify(atLargest))
            verify(sizeOf(atLargest, data.title) >= styleTitle * 1.5)

            dialog.textZoom = 1
            compare(shownTexts(dialog, data.title), atOne)
        }
    }
}
