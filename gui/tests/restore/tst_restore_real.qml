import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end: the wallets device's card listing, restore
// and erase commands scripted on the simulated device. The microSD popup
// lists the card's backups newest first, by the names the file names carry;
// a restore from a card backup and one from paper pages end on the lock
// screen, the pages being what the program's QR writer made of the device's
// own host backup, read back by zbarimg first; a refusal on the device gives
// its text; erasing two of five backups sends the device those two file
// names and no other.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
        height: 900
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {}
    }

    Component {
        id: confirmComponent
        PopupConfirmGeneric {}
    }

    Component {
        id: sdComponent
        PopupRestoreSD {}
    }

    Component {
        id: qrComponent
        PopupRestoreQR {}
    }

    // No camera back end in the scene: a computer without cameras.
    Component {
        id: devicesComponent
        QtObject {
            property var videoInputs: []
            property var defaultVideoInput: ({id: "", description: "", videoFormats: []})
        }
    }

    Component {
        id: captureStandIn
        Item {
            property QtObject camera: QtObject {
                property var cameraDevice: null
                property var cameraFormat: null
                function start() {}
                function stop() {}
            }
            property QtObject session: QtObject { property var camera: null }
            property Item output: Item { property var videoSink: null }
        }
    }

    Component {
        id: erasePageComponent
        Item {
            width: 1000
            height: 650
            TSRemoveBackup {}
        }
    }

    // A backup page as the program serves it, on white with a quiet zone.
    Component {
        id: pageComponent
        Rectangle {
            property alias source: code.source
            readonly property alias status: code.status
            color: "white"
            width: code.width + 48
            height: code.height + 48
            Image {
                id: code
                x: 24
                y: 24
                width: implicitWidth * 6
                height: implicitHeight * 6
                smooth: false
                cache: false
            }
        }
    }

    HarnessCase {
        id: testCase
        name: "RestoreReal"
        when: windowShown

        property var alert: null
        property var confirm: null
        property var sd: null
        property var qr: null
        property var devices: null
        property var views: []
        property var alertsShown: []
        property int device: 0

        // Names on the card: the file names carry the time and the name in
        // Base58 (the Bitcoin alphabet), as the device writes them.
        readonly property var cardFiles: [
            fileName("20260410", "080000", "Spring"),
            fileName("20260601", "093000", ""),
            fileName("20260517", "120000", "Zürich 2024"),
            fileName("20260301", "170500", "Winter"),
            fileName("20260522", "101010", "Before the trip")
        ]

        function base58(text) {
            const alphabet = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"
            const bytes = []
            const utf8 = unescape(encodeURIComponent(text))
            for (let i = 0; i < utf8.length; ++i)
                bytes.push(utf8.charCodeAt(i))
            const digits = [0]
            for (const value of bytes) {
                let carry = value
                for (let j = 0; j < digits.length; ++j) {
                    carry += digits[j] * 256
                    digits[j] = carry % 58
                    carry = Math.floor(carry / 58)
                }
                while (carry > 0) {
                    digits.push(carry % 58)
                    carry = Math.floor(carry / 58)
                }
            }
            let out = ""
            for (let k = 0; k < bytes.length && bytes[k] === 0; ++k)
                out += "1"
            for (let d = digits.length - 1; d >= 0; --d)
                out += alphabet[digits[d]]
            return out
        }

        function fileName(day, time, name) {
            return "tessaro_" + day + "_" + time + (name === "" ? "" : "_" + base58(name)) + ".bkp"
        }

        function isUp(popup) {
            return popup.visible && popup.state === "Shown" && Globals.allowAnyTSButtons
        }

        function waitUp(popup, what) {
            tryVerify(function () { return testCase.isUp(popup) }, 90000, what)
        }

        function waitGone(popup, what) {
            tryVerify(function () { return !popup.visible && Globals.allowAnyTSButtons }, 90000, what)
        }

        function noteAlert() {
            alertsShown = alertsShown.concat([alert.titleText])
        }

        function scriptListing(files) {
            verify(realScene.scriptDeviceReply(device, 0x23, 0x9000,
                                               JSON.stringify({backups: files})))
        }

        function initTestCase() {
            compare(realScene.problem, "")
            verify(base58("Zürich 2024") === "2iLt1yJMcMvnCZB4F", base58("Zürich 2024"))
            device = realScene.walletsDevice
            scriptListing(cardFiles)
            TSDevices.selectDevice(device)
            Globals.selectedDevice = device
            // The pages serve the unlocked device.
            Globals.isLocaked = false
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            devices = devicesComponent.createObject(testCase)
            alert = frame.host.add(alertComponent, "alert")
            alert.fullyShown.connect(testCase.noteAlert)
            confirm = frame.host.add(confirmComponent, "confirm")
            sd = frame.host.add(sdComponent, "restoreSD")
            qr = frame.host.add(qrComponent, "restoreQR", {mediaDevices: devices, captureComponent: captureStandIn})
            frame.made = [alert, confirm, sd, qr]
            views = []
            alertsShown = []
            Globals.switchView = function (view) { testCase.views = testCase.views.concat([view]) }
            scriptListing(cardFiles)
        }

        function cleanup() {
            for (const popup of [alert, confirm, sd, qr]) {
                if (popup.state === "Shown")
                    popup.hide(null, true)
            }
            tryVerify(function () {
                return [testCase.alert, testCase.confirm, testCase.sd, testCase.qr]
                        .every(function (popup) { return !popup.visible }) && Globals.allowAnyTSButtons
            }, 90000)
            frame.clear()
            devices.destroy()
            Globals.switchView = function () {}
        }

        function openSd() {
            Globals.popupGeneric("restoreSD", {confirmCallback: function () {}})
            waitUp(sd, "the microSD popup")
            tryVerify(function () { return testCase.sd.backupsDone && testCase.part(testCase.sd, "restoreBox").visible },
                      90000, "the card listed")
        }

        function listed() {
            const model = part(sd, "backupModel")
            const rows = []
            for (let i = 0; i < model.count; ++i)
                rows.push(model.get(i).rawBackupName + " " + model.get(i).fileName)
            return rows
        }

        function confirmRestore() {
            waitUp(confirm, "the warning")
            click(part(part(confirm, "confirmButton"), "actionButton"))
        }

        // The result alert (the notice before it may go before it is fully
        // up: the simulated device answers at once).
        function waitResult(title) {
            tryVerify(function () { return testCase.alertsShown.indexOf(title) >= 0 }, 90000, title)
            waitUp(alert, title)
            compare(alert.titleText, title)
        }

        function test_1_cardListNewestFirst() {
            openSd()
            compare(listed(), [
                "(Unnamed Backup) " + cardFiles[1],
                "Before the trip " + cardFiles[4],
                "Zürich 2024 " + cardFiles[2],
                "Spring " + cardFiles[0],
                "Winter " + cardFiles[3]])
            compare(part(sd, "backupModel").get(2).time, new Date(2026, 4, 17, 12, 0))
        }

        function restoreFromCard(status, title) {
            verify(realScene.scriptDeviceReply(device, 0x22, status, ""))
            const before = realScene.deviceRequests(device, 0x22).length
            openSd()
            part(sd, "restoreBox").settingApplied("backup", "Zürich 2024", 2)
            click(part(part(sd, "restoreButton"), "actionButton"))
            waitGone(sd, "the microSD popup")
            confirmRestore()
            waitResult(title)
            const requests = realScene.deviceRequests(device, 0x22)
            compare(requests.length, before + 1)
            return requests[requests.length - 1]
        }

        function hexOf(text) {
            let hex = ""
            const utf8 = unescape(encodeURIComponent(text))
            for (let i = 0; i < utf8.length; ++i)
                hex += ("0" + utf8.charCodeAt(i).toString(16)).slice(-2)
            return hex
        }

        function test_2_restoreFromCard() {
            const request = restoreFromCard(0x9000, "SUCCESSFUL RESTORE")
            // The card backup by its file name, as the device reads it.
            verify(request.hex.indexOf("01" + hexOf(cardFiles[2]) + "00") === 0, request.hex)
            compare(views, ["locked"])
        }

        function test_3_refusedOnTheDevice() {
            restoreFromCard(0x9E01, "ERROR")
            compare(alert.bodyText, "You cancelled the action on your device.")
            compare(views, [])
        }

        function test_4_restoreFromPaper() {
            // The device's own host backup: its data, its length and check.
            const made = TestSupport.run("python3", ["-c",
                "import hashlib, struct\n"
                + "data = bytes((i * 97 + 5) & 255 for i in range(900))\n"
                + "check = hashlib.sha256(hashlib.sha256(data).digest()).digest()[:4]\n"
                + "print((struct.pack('<I', len(data)) + data + check).hex())\n"])
            compare(made.exitCode, 0)
            const blob = made.output.trim()
            verify(realScene.scriptDeviceReplyHex(device, 0x21, 0x9000, blob))
            verify(realScene.scriptDeviceReply(device, 0x22, 0x9000, ""))
            let pagesMade = -1
            const finished = function (err, id, type, count) {
                if (Number(err) === Number(TSInfo.EC_NO_ERROR) && Number(type) === Number(TSInfo.BT_host))
                    pagesMade = count
            }
            TSApplication.backupDataFinished.connect(finished)
            TSApplication.backup(device, TSInfo.BT_host)
            tryVerify(function () { return pagesMade > 0 }, 90000, "the host backup")
            TSApplication.backupDataFinished.disconnect(finished)

            // The program's pages, saved as PNG files and read by zbarimg.
            const folder = TestSupport.makeFolder("paper-backup")
            const files = []
            for (let i = 0; i < pagesMade; ++i) {
                const page = createTemporaryObject(pageComponent, frame.content, {source: "image://backup/" + i})
                tryCompare(page, "status", Image.Ready, 90000)
                TestSupport.waitForFrame(page)
                let saved = false
                const file = folder + "/page-" + (i + 1) + ".png"
                page.grabToImage(function (result) { saved = result.saveToFile(file) })
                tryVerify(function () { return saved }, 90000, "page " + i)
                files.push(file)
            }
            const script = String(Qt.resolvedUrl("data/read_backup_pages.py")).replace(/^file:\/\//, "")
            const read = TestSupport.run("python3", [script].concat(files))
            compare(read.exitCode, 0)
            const pages = JSON.parse(read.output)
            verify(pages.ok, read.output)
            compare(pages.parts, pagesMade)
            // The session cipher's padding stays with what the device sent.
            verify(pages.data.indexOf(blob) === 0, pages.data.slice(0, 64))

            Globals.popupGeneric("restoreQR", {confirmCallback: function () {}})
            waitUp(qr, "the paper popup")
            tryVerify(function () { return testCase.qr.camLoader.item !== null }, 90000)
            qr.importImages(files.map(function (path) { return TestSupport.fileUrl(path) }))
            tryVerify(function () { return testCase.qr.backupProcessor.complete }, 90000, "every part read")
            const before = realScene.deviceRequests(device, 0x22).length
            click(part(qr, "restoreButton"))
            waitGone(qr, "the paper popup")
            confirmRestore()
            waitResult("SUCCESSFUL RESTORE")
            compare(views, ["locked"])
            const requests = realScene.deviceRequests(device, 0x22).slice(before)
            verify(requests.length >= 2)
            compare(requests[0].hex.slice(0, 2), "00")
            const sent = requests.slice(1).map(function (r) { return r.hex }).join("")
            verify(sent.indexOf(pages.data) === 0, sent.slice(0, 64))
        }

        function test_5_eraseTwoOfFive() {
            verify(realScene.scriptDeviceReply(device, 0x25, 0x9000, JSON.stringify([
                {name: cardFiles[2], status: 0}, {name: cardFiles[0], status: 0}])))
            const before = realScene.deviceRequests(device, 0x25).length
            const holder = createTemporaryObject(erasePageComponent, frame.host.screen)
            const page = holder.children[0]
            tryVerify(function () { return page.backupsDone && testCase.findChild(page, "backupModel").count === 5 }, 90000,
                      "the card listed")
            compare(part(page, "eraseButton").btnText, "Erase 0 of 5 backups")
            const list = part(page, "backupList")
            TestSupport.waitForFrame(page)
            // Zürich 2024 and Spring: the third and fourth, newest first.
            for (const row of [2, 3]) {
                tryVerify(function () { return list.itemAtIndex(row) !== null }, 90000)
                click(part(list.itemAtIndex(row), "timeText"))
            }
            compare(part(page, "eraseButton").btnText, "Erase 2 of 5 backups")
            click(part(part(page, "eraseButton"), "button"), 20)
            waitUp(confirm, "the question")
            confirm.actionConfirm(confirm.query)
            waitResult("SUCCESS")
            compare(alert.bodyText, "All selected backups erased successfully.")
            const requests = realScene.deviceRequests(device, 0x25).slice(before)
            compare(requests.length, 1)
            for (let i = 0; i < cardFiles.length; ++i) {
                const sent = requests[0].text.indexOf(cardFiles[i]) >= 0
                compare(sent, i === 0 || i === 2, cardFiles[i])
            }
            compare(part(page, "eraseButton").btnText.indexOf("Erase 0 of"), 0)
        }
    }
}
