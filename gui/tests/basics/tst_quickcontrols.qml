import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0

// The program's names for Qt's controls: the defaults its controls change,
// QML's own values winning over them, the tool tip's coordinate mapping and
// which names QML may create.
Item {
    id: root
    width: 400
    height: 300

    Item {
        id: owner
        x: 10
        y: 20
        TSQuickToolTip {
            id: ownedTip
        }
    }
    Item {
        id: target
        x: 100
        y: 50
    }
    QtObject {
        id: notAnItem
    }

    Component {
        id: toolTip
        TSQuickToolTip {}
    }

    TestCase {
        name: "QuickControls"
        when: windowShown

        function make(qml, parent) {
            return createTemporaryQmlObject("import com.quennic.tessaro 1.0; import com.quennic.tessaro.media 1.0; " + qml, parent || root)
        }

        function test_defaults_data() {
            return [
                { tag: "popup padding", qml: "TSQuickPopup {}", property: "padding", value: 12 },
                { tag: "popup padding set in QML", qml: "TSQuickPopup { padding: 3 }", property: "padding", value: 3 },
                { tag: "popup padding set to 0", qml: "TSQuickPopup { padding: 0 }", property: "padding", value: 0 },
                { tag: "slider padding", qml: "TSQuickSlider {}", property: "padding", value: 6 },
                { tag: "slider padding set in QML", qml: "TSQuickSlider { padding: 20 }", property: "padding", value: 20 },
                { tag: "tool tip close policy", qml: "TSQuickToolTip {}", property: "closePolicy", value: 26 },
                { tag: "tool tip close policy set in QML",
                  qml: "TSQuickToolTip { closePolicy: TSQuickPopup.CloseOnEscape }", property: "closePolicy", value: 16 },
                // The plain subclasses keep Qt's defaults.
                { tag: "combo box padding", qml: "TSQuickComboBox {}", property: "padding", value: 0 },
                { tag: "scroll view padding", qml: "TSQuickScrollView {}", property: "padding", value: 0 },
            ]
        }

        function test_defaults(data) {
            compare(make(data.qml)[data.property], data.value)
        }

        function test_closePolicyNames() {
            compare(TSQuickPopup.CloseOnEscape | TSQuickPopup.CloseOnPressOutsideParent
                    | TSQuickPopup.CloseOnReleaseOutsideParent, 26)
        }

        function test_revisionedMembersReachable() {
            // Members Qt added to its templates after their first version.
            compare(make("TSQuickPopup {}").opened, false)
            compare(make("TSQuickSlider { live: false }").live, false)
            compare(make("TSQuickTextField { leftPadding: 8 }").leftPadding, 8)
            compare(make("TSQuickTextInput { overwriteMode: true }").overwriteMode, true)
            compare(make("TSQuickSwitch { icon.width: 5 }").icon.width, 5)
            verify(make("TSQuickBusyIndicator { containmentMask: null }"))
        }

        function test_mapToItem() {
            var p = ownedTip.mapToItem(target, Qt.point(5, 6))
            compare(p.x, -85)
            compare(p.y, -24)
            p = ownedTip.mapToItem(target, 5, 6)
            compare(p.x, -85)
            compare(p.y, -24)
            // No item: the scene's coordinates.
            p = ownedTip.mapToItem(null, 5, 6)
            compare(p.x, 15)
            compare(p.y, 26)
        }

        function test_mapToItemFromANewParent() {
            // A tip placed beside another item takes it as its parent item
            // and maps from there, whoever made it.
            var tip = createTemporaryObject(toolTip, owner)
            tip.parent = target
            var p = tip.mapToItem(target, 5, 6)
            compare(p.x, 5)
            compare(p.y, 6)
            p = tip.mapToItem(owner, Qt.point(5, 6))
            compare(p.x, 95)
            compare(p.y, 36)
        }

        function test_mapToItemWithoutParentItem_data() {
            return [ { tag: "object parent", parent: notAnItem }, { tag: "no parent", parent: null } ]
        }

        function test_mapToItemWithoutParentItem(data) {
            var tip = data.parent ? toolTip.createObject(data.parent) : toolTip.createObject()
            verify(tip)
            var p = tip.mapToItem(target, Qt.point(5, 6))
            compare(p.x, 5)
            compare(p.y, 6)
            p = tip.mapToItem(target, 7.5, -2)
            compare(p.x, 7.5)
            compare(p.y, -2)
            tip.destroy()
        }

        function test_fileDialogOptions() {
            compare(TSQuickFileDialog.ShowDirsOnly, 1)
            compare(TSQuickFileDialog.DontResolveSymlinks, 2)
            compare(TSQuickFileDialog.DontConfirmOverwrite, 4)
            compare(TSQuickFileDialog.DontUseNativeDialog, 8)
            compare(TSQuickFileDialog.ReadOnly, 16)
            compare(TSQuickFileDialog.HideNameFilterDetails, 32)
            compare(TSQuickFileDialog.DontUseCustomDirectoryIcons, 64)
        }

        function test_creatable_data() {
            // Each name with a member of the class it stands for.
            return [
                { tag: "TSQuickToolTip", member: "delay" },
                { tag: "TSQuickTextInput", member: "cursorPosition" },
                { tag: "TSQuickPopup", member: "modal" },
                { tag: "TSQuickSlider", member: "stepSize" },
                { tag: "TSQuickComboBox", member: "currentIndex" },
                { tag: "TSQuickTextField", member: "placeholderText" },
                // Made for a text field: it follows the field's alignment.
                { tag: "TSQuickPlaceholderText", member: "text", inside: "TSQuickTextField {}" },
                { tag: "TSQuickScrollBar", member: "policy" },
                { tag: "TSQuickScrollView", member: "contentWidth" },
                { tag: "TSQuickSwipeView", member: "interactive" },
                { tag: "TSQuickFileDialog", member: "fileMode" },
                { tag: "TSQuickFolderDialog", member: "selectedFolder" },
                { tag: "TSQuickBusyIndicator", member: "running" },
                { tag: "TSQuickSwitch", member: "checked" },
                // The multimedia types: multimedia/tst_quickmultimedia.qml.
            ]
        }

        function test_creatable(data) {
            var object = make(data.tag + " {}", data.inside ? make(data.inside) : root)
            verify(object)
            verify(data.member in object, data.member)
        }

        function test_notCreatable_data() {
            return [
                { tag: "TSQuickFileDialogForeign", reason: "Use TSQuickFileDialog instead" },
                { tag: "TSQuickAbstractDialogForeign", reason: "Use TSQuickFileDialog instead" },
                { tag: "TSQuickFolderDialogForeign", reason: "Use TSQuickFolderDialog instead" },
            ]
        }

        function test_notCreatable(data) {
            var message = ""
            try {
                Qt.createQmlObject("import com.quennic.tessaro 1.0; import com.quennic.tessaro.media 1.0; " + data.tag + " {}", root)
            } catch (e) {
                message = e.qmlErrors[0].message
            }
            verify(message.indexOf(data.reason) >= 0, message)
        }

        function test_cameraValueTypes() {
            var holder = make("import QtQml; QtObject { property tsQuickCameraFormat format; "
                              + "property tsQuickCameraDevice device }")
            verify(holder)
            compare(holder.format.resolution.width, -1)
            compare(holder.device.isDefault, false)
            compare(holder.device.description, "")
        }
    }
}
