import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The WalletConnect popup on the real back end (tests/README.md lists the
// fixture), with a relay on 127.0.0.1 and a site speaking to it as a site's
// client library does: the site's pairing link pasted into the field, its
// proposal listing the wallets device's Ethereum wallet under its name, the
// approval settling the session at the site; a personal_sign answered with
// the device's signature, whose signer the site recovers; one refused at the
// password prompt answered as a JSON-RPC error; the device pulled out ends
// the session at the site.
// TS_SCENE_WALLETCONNECT: the scene's relay and site.
HarnessCase {
    id: sceneCase
    name: "WalletConnectReal"
    when: windowShown
    visible: true
    width: 200
    height: 100

    // The Ethereum wallet, the account the site is given: the address of
    // the key the device signs with.
    readonly property string ether: "9d8a62f656a8d1615c1294fd71e9cfb3e4855a4f"
    property var popup: null
    property var password: null

    PopupFrame {
        id: frame
        width: 1400
        height: 900
    }

    Component {
        id: popupComponent
        PopupWalletConnect2 {
            transitionDelayMs: 20
            mediaDevices: noCamera
            captureComponent: captureStandIn
        }
    }

    Component {
        id: passwordComponent
        PopupSendPasswordPrompt {
            transitionDelayMs: 20
        }
    }

    property QtObject noCamera: QtObject {
        property var videoInputs: []
        property var defaultVideoInput: ({id: "", description: "", videoFormats: []})
    }

    Component {
        id: captureStandIn
        Item {
            property QtObject camera: QtObject {
                property var cameraDevice: null
                property var cameraFormat: null
                property bool active: false
                function start() { active = true }
                function stop() { active = false }
            }
            property QtObject session: QtObject {
                property var camera: null
            }
            property Item output: Item {
                property var videoSink: null
            }
        }
    }

    // The attachments' reply as the device gives it: {count, key, length,
    // bytes}, little-endian.
    function attachmentHex(hex) {
        const le = function (n) {
            let out = ""
            for (let i = 0; i < 4; ++i)
                out += ("0" + ((n >>> (8 * i)) & 0xff).toString(16)).slice(-2)
            return out
        }
        return le(1) + le(0) + le(hex.length / 2) + hex
    }

    function utf8Hex(text) {
        const utf8 = unescape(encodeURIComponent(text))
        let out = ""
        for (let i = 0; i < utf8.length; ++i)
            out += ("0" + utf8.charCodeAt(i).toString(16)).slice(-2)
        return out
    }

    function clickButton(button) {
        const inner = findChild(button, "button")
        click(inner || button)
    }

    function shownAgain() {
        tryVerify(function () {
            return popup.state === "Shown" && popup.visible && popup.forceVisible && Globals.allowAnyTSButtons
        }, 90000, "the popup back")
    }

    // The last alert shown has this title, and this text when one is given:
    // an earlier case's alert may carry the same title.
    function alertShown(title, body) {
        tryVerify(function () {
            const alert = Globals.popups["alert"]
            if (!alert || !alert.calls)
                return false
            const shows = alert.callsOf("show")
            const last = shows.length > 0 ? shows[shows.length - 1].args[0] : null
            return last !== null && last.titleText === title && (body === undefined || last.bodyText === body)
        }, 90000, "alert " + title)
    }

    function initTestCase() {
        compare(realScene.problem, "")
        TSDevices.selectDevice(realScene.walletsDevice)
        Globals.selectedDevice = realScene.walletsDevice
        // Unlocked, as the popup is used.
        Globals.isLocaked = false
        compare(realScene.wcStart(), "")
        frame.reset()
        frame.host.realPasswordPrompt = true
        frame.host.realPasswordPromptProperties = {transitionDelayMs: 20}
        frame.activate()
        tryVerify(function () { return TSCurrencies.indexOf("type", TSInfo.WT_ethereum) >= 0 }, 90000, "Ethereum")
        tryVerify(function () { return TSWallets.rowCount() >= 5 }, 90000, "the wallets listed")
        popup = popupComponent.createObject(frame.host)
        Globals.popupAvailable("walletConnect", popup)
    }

    function cleanupTestCase() {
        frame.clear()
    }

    function cleanup() {
        const complaints = realScene.wcSiteComplaints()
        compare(complaints, [])
    }

    // The site's link pasted, its proposal listing the Ethereum wallet by
    // its name; ticked and approved, the site hears the answer and the
    // settlement with the wallet's account.
    function test_1_pairAndApprove() {
        Globals.popupGeneric("walletConnect", {closable: true})
        tryVerify(function () {
            return popup.state === "Shown" && popup.visible && Globals.allowAnyTSButtons && popup.camLoader.item !== null
        }, 90000, "the popup shown")
        const link = realScene.wcPairingLink()
        verify(link.startsWith("wc:"), link)
        popup.walletconnectInput.value = link
        compare(popup.globalError, "")

        verify(realScene.wcPropose(1700000000000123, "Scene Site", "https://scene.example", ""))
        tryCompare(popup, "connectionStatus", "Approving", 90000)
        tryCompare(popup, "wc_name", "Scene Site", 90000)
        compare(popup.url, "https://scene.example")

        let row = null
        tryVerify(function () { row = findChild(popup, "cb"); return row !== null && row.visible }, 90000, "a row")
        const address = findChild(popup, "address")
        const name = findChild(popup, "ud")
        compare(name.text, "Ether")
        verify(address.text.toLowerCase().replace("0x", "").length > 0)
        compare(popup.connectButton.btnText, "Continue")
        row.checked = true
        clickButton(popup.connectButton)

        const settled = realScene.wcSettle()
        const reply = settled.reply
        verify(reply && reply.result && reply.result.responderPublicKey, JSON.stringify(settled))
        compare(reply.id, 1700000000000123)
        const settle = settled.settle
        verify(settle, JSON.stringify(settled))
        compare(settle.method, "wc_sessionSettle")
        compare(settle.params.namespaces.eip155.accounts.map(function (a) { return a.toLowerCase() }),
                ["eip155:1:0x" + ether])
        tryCompare(popup, "connectionStatus", "Connected", 90000)
        verify(Globals.wcConnected)
        verify(!popup.closable)
    }

    // personal_sign of the site: the password prompt shows the message, the
    // typed password goes to the device with the message, and the site gets
    // the device's signature, whose signer it recovers on its own.
    function test_2_personalSign() {
        const message = "Sign in to Scene Site"
        const signature = realScene.personalSignatureHex(message)
        compare(signature.length, 130)
        verify(realScene.scriptDeviceReply(realScene.walletsDevice, 0x11, 0x9000, ""))
        verify(realScene.scriptDeviceReplyHex(realScene.walletsDevice, 0x41, 0x9000, attachmentHex(signature)))
        const signs = realScene.deviceRequests(realScene.walletsDevice, 0x11).length
        verify(realScene.wcRequest(41, "personal_sign", JSON.stringify(["0x" + utf8Hex(message), "0x" + ether])))
        let prompt = null
        tryVerify(function () {
            prompt = frame.host.passwordPrompt
            return prompt && prompt.visible && prompt.opacity === 1 && Globals.allowAnyTSButtons
        }, 90000, "the password prompt")
        compare(findChild(prompt, "message").text, message)
        findChild(prompt, "passwordField").value = "scene wallet password"
        clickButton(findChild(prompt, "continueButton"))

        const answer = realScene.wcNextAnswer()
        compare(answer.tag, 1109)
        compare(answer.message.id, 41)
        verify(answer.message.error === undefined, JSON.stringify(answer.message))
        compare(answer.message.result, "0x" + signature)
        // As a site checks it: the signer is the account it was given.
        compare(realScene.recoverPersonalSigner(message, answer.message.result), ether)

        const requests = realScene.deviceRequests(realScene.walletsDevice, 0x11)
        compare(requests.length, signs + 1)
        compare(JSON.parse(requests[requests.length - 1].text).type, "Ethereum")
        alertShown("SUCCESS")
        Globals.popups["alert"].hide(null, false)
        shownAgain()
    }

    // A personal_sign refused at the prompt reaches the site as a JSON-RPC
    // error under its own id; the device is not asked.
    function test_3_refusedAtThePrompt() {
        const signs = realScene.deviceRequests(realScene.walletsDevice, 0x11).length
        verify(realScene.wcRequest(42, "personal_sign", JSON.stringify(["0x" + utf8Hex("No thanks"), "0x" + ether])))
        let prompt = null
        tryVerify(function () {
            prompt = frame.host.passwordPrompt
            return prompt && prompt.visible && prompt.opacity === 1 && Globals.allowAnyTSButtons
        }, 90000, "the password prompt")
        clickButton(findChild(prompt, "cancelButton"))
        const answer = realScene.wcNextAnswer()
        compare(answer.tag, 1109)
        compare(answer.message.id, 42)
        compare(answer.message.result, undefined)
        verify(answer.message.error && typeof answer.message.error.code === "number", JSON.stringify(answer.message))
        compare(realScene.deviceRequests(realScene.walletsDevice, 0x11).length, signs)
        shownAgain()
    }

    // EIP-155's example transaction, signed (nonce 9, 20 gwei, 21000 gas,
    // 1 ether to 0x3535…35, chain 1).
    readonly property string eip155Signed: "f86c098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a76400008025a028ef61340bd939bc2195fe537567866003e1a15d3c71ff63e1590620aa636276a067cbe9d8997f761aecb703304b3800ccf555c9f3dc64214b297fb1966a3b6d83"

    function bytesOf(hex) {
        const buffer = new ArrayBuffer(hex.length / 2)
        const view = new Uint8Array(buffer)
        for (let i = 0; i < view.length; ++i)
            view[i] = parseInt(hex.substr(2 * i, 2), 16)
        return buffer
    }

    // eth_sendTransaction of the site: the send form is asked with the
    // request's destination and the wallet's name; the signed transaction
    // handed back goes out through the gateway to the node service, the
    // site gets its transaction id (Keccak-256 of the bytes, as the site
    // computes it) under its request's id, and the popup tells of it and
    // comes back, not closable.
    function test_4_transactionSignedAndSent() {
        const sendPath = "/api-live/blockChain/ETH/sendTransaction"
        const id = "0x" + realScene.wcKeccak(eip155Signed)
        compare(id.length, 66)
        const before = realScene.serviceRequests().filter(function (r) { return r.path === sendPath }).length
        const form = Globals.popups["send2"]
        const shown = form && form.calls ? form.callsOf("show").length : 0
        verify(realScene.wcRequest(61, "eth_sendTransaction", JSON.stringify([{
            from: "0x" + ether, to: "0xd46e8dd67c5d32be8058bb8eb970870f07244567", gas: "0x76c0",
            gasPrice: "0x9184e72a000", value: "0x9184e72a", data: "0x"}])))
        tryVerify(function () {
            const f = Globals.popups["send2"]
            return f && f.calls && f.callsOf("show").length === shown + 1
        }, 90000, "the send form asked")
        const send2 = Globals.popups["send2"]
        const config = send2.callsOf("show")[shown].args[0]
        compare(config.query.reason, "WalletConnect")
        compare(config.query.walletName, "Ether")
        compare(config.query.sendToAddress.toLowerCase().replace("0x", ""), "d46e8dd67c5d32be8058bb8eb970870f07244567")
        compare(config.queryAddress.toLowerCase(), ether)

        Globals.finnishWCTransaction(TSInfo.WT_ethereum, bytesOf(eip155Signed))
        send2.hide(null, true)
        config.confirmCallback()
        const answer = realScene.wcNextAnswer()
        compare(answer.tag, 1109)
        compare(answer.message.id, 61)
        verify(answer.message.error === undefined, JSON.stringify(answer.message))
        compare(answer.message.result.toLowerCase(), id)
        const sent = realScene.serviceRequests().filter(function (r) { return r.path === sendPath })
        compare(sent.length, before + 1)
        verify(sent[sent.length - 1].body.toLowerCase().indexOf(eip155Signed) >= 0, sent[sent.length - 1].body)
        alertShown("SUCCESS", "Transaction generated successfully!")
        const told = Globals.popups["alert"].callsOf("show").slice(-1)[0].args[0]
        // The stand-in alert runs no callbacks of its own: closed as the
        // user closes it.
        Globals.popups["alert"].hide(null, true)
        told.anyCallback()
        shownAgain()
        verify(!popup.closable)
    }

    // The device pulled out: the session ends at the site and the popup
    // can be closed again.
    function test_9_unplugEndsTheSession() {
        verify(realScene.unplug(realScene.walletsDevice))
        const deleted = realScene.wcSiteEvents("session_deleted", 1)
        compare(deleted.length, 1)
        compare(deleted[0].topic, realScene.wcSessionTopic())
        tryCompare(popup, "connectionStatus", "Disconnected", 90000)
        verify(popup.closable)
        verify(!Globals.wcConnected)
    }
}
