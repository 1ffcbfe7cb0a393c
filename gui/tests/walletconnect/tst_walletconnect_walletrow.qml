import QtQuick
import QtQuick.Layouts
import QtTest
import com.quennic.tessaro 1.0
import harness

// A proposal's wallet row in the WalletConnect popup at each text zoom,
// whichever zoom it was first laid out at: its switch as high as it draws
// at that zoom, and the switch and both texts within the row, where a row
// laid out at 1.5 kept its switch's height at 1 and its texts went under
// the list's end.
Item {
    id: root
    width: 700
    height: 300

    // What a row reads of its popup.
    Item {
        id: stub
        property int selectedCurrencyWC1: -1
        property string providerURL: "https://walk.example"
        property int permitGeneration: 0
        property QtObject signalHandlerContainer: QtObject {
            function checkIfWalletIsOnAllowList(address, type, url) { return false }
        }
        property QtObject stages: QtObject {
            function walletToggled(checked, type, address) {}
        }
    }

    Component {
        id: rowComponent
        WalletConnectWalletRow {
            width: 570
            userData: "Ether"
            publicAddress: "9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
            walletType: TSInfo.WT_ethereum
        }
    }

    HarnessCase {
        name: "WalletConnectWalletRow"
        when: windowShown

        function cleanup() {
            Globals.pixelScaleFactor = 1
        }

        function test_zooms_data() {
            return [
                {tag: "from 1 up", zooms: [1, 1.25, 1.5]},
                {tag: "from 1.5 down", zooms: [1.5, 1, 1.25]},
                {tag: "1.25, 1.5, 1", zooms: [1.25, 1.5, 1]}
            ]
        }

        function test_zooms(data) {
            Globals.pixelScaleFactor = data.zooms[0]
            const row = createTemporaryObject(rowComponent, root, {popupRoot: stub})
            for (const zoom of data.zooms) {
                Globals.pixelScaleFactor = zoom
                waitForItemPolished(row)
                // The switch as high as what it draws at this zoom.
                const cb = findChild(row, "cb")
                const drawn = findChild(cb, "grid").height
                verify(Math.abs(cb.height - drawn) < 1, `the switch ${cb.height} high at ${zoom}, drawn ${drawn} high`)
                for (const name of ["cb", "address", "ud"]) {
                    const part = findChild(row, name)
                    const at = part.mapToItem(row, 0, 0)
                    verify(at.y >= -0.5 && at.y + part.height <= row.height + 0.5,
                           `at ${zoom} the ${name} lies at ${at.y}, ${part.height} high, in a row ${row.height} high`)
                }
            }
        }
    }
}
