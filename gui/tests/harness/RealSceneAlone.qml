import QtQuick
import QtTest

// Stands in a folder run for a scene on the real back end (a tst_*_real.qml
// file): the library starts once per process, so the scene runs alone in a
// child process of this runner, whose output comes first, and passes here
// when every test of it passed there. The row's tag names the scene.
TestCase {
    name: "RealScene"

    function test_runsAlone_data() {
        return [{tag: realScene.sceneName}]
    }

    function test_runsAlone(data) {
        const failures = realScene.runAlone()
        compare(failures, 0, data.tag + ": its own run failed (its output above; -1: it did not end)")
    }
}
