import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The WalletConnect popup's phases and buttons on the recording back end.
WcFixture {
    id: fx

    TestCase {
        id: testCase
        name: "WalletConnectStages"
        when: windowShown

        function init() {
            fx.setUp()
        }

        function cleanup() {
            fx.tearDown()
        }

        function test_opensDisconnected() {
            fx.open()
            tryCompare(fx.popup, "state", "Shown")
            tryVerify(function () { return fx.popup.camLoader.item !== null })
            compare(fx.popup.connectionStatus, "Disconnected")
            verify(fx.popup.walletconnectInput.visible)
            verify(fx.popup.connectButton.btnDisabled)
        }
    }
}
