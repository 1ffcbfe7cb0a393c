import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0

// The multimedia types of the module under their program names, each
// creatable with a member of the class it stands for. They start the
// multimedia back end (GStreamer).
Item {
    id: root

    TestCase {
        name: "QuickMultimedia"

        function make(qml) {
            return createTemporaryQmlObject("import com.quennic.tessaro 1.0; import com.quennic.tessaro.media 1.0; " + qml, root)
        }

        function test_creatable_data() {
            return [
                // The runner's sound client finds no server (tst_qml.cpp).
                { tag: "TSQuickMediaDevices", member: "videoInputs",
                  warns: /^PulseAudioService: pa_context_connect\(\) failed$/ },
                { tag: "TSQuickCaptureSession", member: "camera" },
                { tag: "TSQuickCamera", member: "cameraDevice" },
                { tag: "TSQuickVideoSink", member: "subtitleText" },
                { tag: "TSQuickVideoOutput", member: "fillMode" },
            ]
        }

        function test_creatable(data) {
            if (data.warns)
                ignoreWarning(data.warns)
            var object = make(data.tag + " {}")
            verify(object)
            verify(data.member in object, data.member)
        }
    }
}
