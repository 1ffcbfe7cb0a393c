import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0
import harness

// The file and folder choosers Qt Quick draws in the window: their texts
// (title, path, rows with their size and date, filter, buttons) follow the
// text zoom as the interface's do, none under 14 pixels at the largest zoom,
// the dialog growing with them within the window so that the filter stays
// whole; at the zoom of 1 they keep the style's font and size, also after
// a larger zoom.
Item {
    id: root
    width: 900
    height: 700

    Component {
        id: fileChooser
        TSQuickFileDialog {
            title: "Choose a file"
            fileMode: TSQuickFileDialog.OpenFile
            nameFilters: ["Tessaro Settings (*.tsrSettings)"]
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

        // Each visible text of a drawn dialog, with its pixel size, and
        // whether each filter's choice fits its box.
        function textsIn(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (child.text !== undefined && child.font !== undefined && String(child.text) !== "")
                    found.texts.push({text: String(child.text), px: child.font.pixelSize})
                if (child.displayText !== undefined && child.contentItem) {
                    const box = child.contentItem
                    found.filtersFit = found.filtersFit && box.contentWidth <= box.width - box.leftPadding - box.rightPadding + 1
                }
                textsIn(child, found)
            }
            return found
        }

        // The frame of the drawn dialog titled `title`, if one is shown.
        function frameTitled(item, title) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (child.objectName === "dialogTitleBarLabel" && child.text === title) {
                    let frame = child
                    while (frame && String(frame).indexOf("QQuickPopupItem") !== 0)
                        frame = frame.parent
                    return frame
                }
                const found = frameTitled(child, title)
                if (found)
                    return found
            }
            return null
        }

        function shown(dialog, title) {
            dialog.open()
            let found = null
            tryVerify(function () {
                const frame = frameTitled(root.Window.contentItem, title)
                if (!frame)
                    return false
                found = textsIn(frame, {texts: [], filtersFit: true})
                found.frame = frame.mapToItem(root, 0, 0, frame.width, frame.height)
                return found.texts.some(function (t) { return t.text === "kept.tsrSettings" || t.text === "inner" })
            }, 90000)
            const frame = found.frame
            verify(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= root.width && frame.y + frame.height <= root.height,
                   "the dialog at " + frame)
            verify(found.filtersFit, "a filter cut")
            dialog.close()
            tryVerify(function () { return frameTitled(root.Window.contentItem, title) === null }, 90000)
            return found
        }

        function shownTexts(dialog, title) {
            return shown(dialog, title).texts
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

        // The dialog grows with its font, within the window, and is back to
        // its size at 1.
        function test_size_data() {
            return test_zoom_data()
        }

        function test_size(data) {
            const dialog = createTemporaryObject(data.chooser, root, {currentFolder: TestSupport.fileUrl(folder)})
            verify(dialog)
            const atOne = shown(dialog, data.title).frame
            dialog.textZoom = 1.5
            const atLargest = shown(dialog, data.title).frame
            verify(atLargest.width > atOne.width * 1.3 || atLargest.width >= root.width - 40 - 1, atLargest.width)
            verify(atLargest.height > atOne.height * 1.3 || atLargest.height >= root.height - 40 - 1, atLargest.height)
            dialog.textZoom = 1
            const again = shown(dialog, data.title).frame
            compare([again.width, again.height], [atOne.width, atOne.height])
        }
    }
}
