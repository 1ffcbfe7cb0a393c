import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The module's own files load through its qrc path, beside the program's
// C++ types registered under the same name.
TestCase {
    name: "Module"

    function test_mainLoads() {
        const component = Qt.createComponent("qrc:/com/quennic/tessaro/gui/Desktop/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        const window = component.createObject(null)
        verify(window)
        compare(window.title, "Tessaro")
        window.visible = false
        window.destroy()
    }

    function test_cppTypesStillRegistered() {
        const item = Qt.createQmlObject("import com.quennic.tessaro 1.0; TSQuickBusyIndicator {}", this)
        verify(item)
        item.destroy()
    }
}
