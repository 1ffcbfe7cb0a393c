import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The update, support and detected-token popups on the real back end, with
// the local HTTPS services as update server and node service: "updateStatus"
// follows the download of an installer signed with the test build's update
// key to "Ready" and the verified installer is opened, while a tampered one
// is refused and never opened; "upload" has the ticket checked and then
// sends the run's debug log packed with gzip; "addMissingTokens" lists what
// a token detection finds for the wallets device's Ethereum wallet and adds
// the chosen definitions to the currency model.
//
// The run keeps a debug log (TS_SCENE_DEBUG_LEVEL=3, read by the fixture),
// so that the upload carries one.
Item {
    id: top
    width: 1000
    height: 700

    PopupFrame {
        id: frame
    }

    Component {
        id: statusComponent
        PopupUpdateStatus {
            transitionDelayMs: 40
            unpackDelayMs: 300
        }
    }

    Component {
        id: uploadComponent
        PopupSendFileToSupport {
            transitionDelayMs: 40
        }
    }

    Component {
        id: tokensComponent
        PopupAddMissingTokens {
            transitionDelayMs: 40
        }
    }

    SignalSpy {
        id: updateErrors
        target: TSApplication
        signalName: "updateError"
    }

    SignalSpy {
        id: downloadParts
        target: TSApplication
        signalName: "downloadPart"
    }

    SignalSpy {
        id: logAnswers
        target: TSApplication
        signalName: "debugLogSubmitted"
    }

    SignalSpy {
        id: missingChanges
        target: TSCurrencies
        signalName: "missingTokensChanged"
    }

    HarnessCase {
        id: testCase
        name: "UpdatePopupsReal"
        when: windowShown

        readonly property string logPath: "/api-live/blockChain/application/submitDebugLog"
        readonly property string searchPath: "/api-live/blockChain/token/search"
        property var popups: ({})
        property var events: []

        function initTestCase() {
            compare(realScene.problem, "")
            TSDevices.selectDevice(realScene.walletsDevice)
            verify(realScene.takeInstallers())
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            popups = {
                updateStatus: frame.host.add(statusComponent, "updateStatus"),
                upload: frame.host.add(uploadComponent, "upload"),
                addMissingTokens: frame.host.add(tokensComponent, "addMissingTokens")
            }
            frame.made = [popups.updateStatus, popups.upload, popups.addMissingTokens]
            events = []
        }

        function cleanup() {
            for (const id in popups) {
                if (popups[id].state === "Shown")
                    popups[id].hide(null, true)
            }
            tryVerify(function () {
                for (const id in testCase.popups) {
                    if (testCase.popups[id].visible)
                        return false
                }
                return Globals.allowAnyTSButtons
            }, 90000)
            frame.clear()
        }

        function openUp(id, config) {
            const popup = popups[id]
            compare(Globals.popupGeneric(id, config), popup)
            tryVerify(function () { return popup.visible && popup.state === "Shown" && Globals.allowAnyTSButtons },
                      90000)
            return popup
        }

        function route(method, path, reply) {
            return {method: method, path: path, replies: [reply]}
        }

        function requestsTo(path) {
            return realScene.serviceRequests().filter(function (r) { return r.path === path })
        }

        function alertShown() {
            const alert = Globals.popups["alert"]
            return alert ? alert.callsOf("show").map(function (c) { return c.args[0] }) : []
        }

        // A real download, chunked so that the bar moves, of the installer
        // the update tests signed; "Confirm" is offered once it was opened.
        function test_1_signedInstallerReady() {
            const fixture = realScene.installerFixture()
            verify(fixture.installer && fixture.signature, "no installer fixture")
            const path = "/app/tessaro-scene_3.4.0_amd64.deb"
            verify(realScene.addRoutes(JSON.stringify([
                // Paced, so that a loaded machine still reads it in parts.
                route("GET", path, {bodyBase64: fixture.installer, chunkBytes: 128, chunkDelayMs: 50}),
                route("GET", path + ".sig", {bodyBase64: fixture.signature})])))
            updateErrors.clear()
            downloadParts.clear()
            const popup = openUp("updateStatus", {
                closable: false, noButtons: false,
                confirmCallback: function () { testCase.events = testCase.events.concat(["close the window"]) }
            })
            compare(popup.statusText, "Downloading update...")

            TSApplication.downloadUpdate(realScene.serviceUrl(path))
            tryCompare(updateErrors, "count", 1, 90000)
            compare(updateErrors.signalArguments[0][0], TSInfo.EC_NO_ERROR)
            verify(downloadParts.count >= 2, "reports: " + downloadParts.count)
            const last = downloadParts.signalArguments[downloadParts.count - 1]
            compare(Number(last[0]), Number(last[1]))
            compare(popup.updateProgress, 1)
            tryCompare(popup, "updateDelayDone", true, 90000)
            compare(popup.statusText, "The application is ready to update. Click Confirm to close the application.")

            const opened = realScene.openedInstallers()
            compare(opened.length, 1)
            verify(opened[0].file.endsWith("/tessaro-scene_3.4.0_amd64.deb"), opened[0].file)
            compare(opened[0].bytes, fixture.installer)

            click(part(part(popup, "buttons"), "actionButton"))
            tryVerify(function () { return !popup.visible }, 90000)
            compare(events, ["close the window"])
        }

        // The same installer with one byte changed: the download ends, its
        // check fails, and nothing is opened.
        function test_2_tamperedInstallerRefused() {
            const fixture = realScene.installerFixture()
            const bytes = Qt.atob(fixture.installer)
            const middle = Math.floor(bytes.length / 2)
            const changed = bytes.substring(0, middle) + String.fromCharCode(bytes.charCodeAt(middle) ^ 1)
                            + bytes.substring(middle + 1)
            const path = "/app/tessaro-tampered_3.4.0_amd64.deb"
            verify(realScene.addRoutes(JSON.stringify([
                route("GET", path, {bodyBase64: Qt.btoa(changed)}),
                route("GET", path + ".sig", {bodyBase64: fixture.signature})])))
            updateErrors.clear()
            const before = realScene.openedInstallers().length
            const popup = openUp("updateStatus", {closable: false, noButtons: false})

            TSApplication.downloadUpdate(realScene.serviceUrl(path))
            tryCompare(updateErrors, "count", 1, 90000)
            compare(updateErrors.signalArguments[0][0], TSInfo.EC_FILE_INVALID)
            compare(updateErrors.signalArguments[0][0], 0x6983)
            compare(realScene.openedInstallers().length, before)
            // The transfer itself was whole; the opener hides the popup on
            // the error, so "Confirm" never comes.
            compare(popup.statusText, "Preparing update...")
            compare(requestsTo(path).length, 1)
        }

        // Submit: the ticket is checked without a log, then the run's log
        // goes packed; the body unpacks to the log the run keeps.
        function test_3_logUploaded() {
            const stored = {json: {errorCode: null, responseBody: "stored"}}
            verify(realScene.addRoutes(JSON.stringify([route("POST", logPath, stored)])))
            logAnswers.clear()
            const popup = openUp("upload", {titleText: "Upload log file to support"})
            part(popup, "ticket").value = "#T-4711"
            part(popup, "desc").value = "Scene upload"
            click(part(part(popup, "okButton"), "actionButton"))

            tryCompare(logAnswers, "count", 2, 90000)
            for (let i = 0; i < 2; ++i) {
                const answered = logAnswers.signalArguments[i]
                compare([answered[0], answered[1], answered[2]], [TSInfo.EC_NO_ERROR, "T-4711", i === 0])
            }
            tryVerify(function () { return testCase.alertShown().length === 1 }, 90000)
            const alert = alertShown()[0]
            compare(alert.titleText, "SUCCESS")
            verify(alert.bodyText.indexOf(MakerConfig.supportDesk + "/support/tickets/T-4711\"") >= 0, alert.bodyText)

            const sent = requestsTo(logPath)
            compare(sent.length, 2)
            const check = JSON.parse(sent[0].body)
            compare(check.ticketId, "T-4711")
            compare(check.description, "Scene upload")
            compare(check.debugLog, "")
            const upload = JSON.parse(sent[1].body)
            compare(upload.ticketId, "T-4711")
            compare(upload.description, "Scene upload")
            const log = realScene.gunzipBase64(upload.debugLog)
            verify(log !== null && log !== undefined, "no gzip stream")
            verify(log.length > 0)
            // The run goes on logging after the upload.
            compare(realScene.debugLog().substring(0, log.length), log)
        }

        // A detection for the Ethereum wallet, as the wallet menu starts
        // it; the supported definitions are listed, the chosen one added.
        function test_4_detectedTokensAdded() {
            const found = {json: {errorCode: null, metadata: {providedBy: "scene"}, responseBody: [
                {contractAddress: "ETH~ERC20~0x6B175474E89094C44Da98b954EedeAC495271d0F", name: "Dai",
                 shortName: "DAI", decimals: 18, supported: true, type: 1},
                {contractAddress: "ETH~ERC20~0x1f9840a85d5aF5bf1D1762F925BDADdC4201F984", name: "Uniswap",
                 shortName: "UNI", decimals: 18, supported: true, type: 1},
                {contractAddress: "ETH~ERC20~0xdAC17F958D2ee523a2206206994597C13D831ec7", name: "Tether USD",
                 shortName: "USDT", decimals: 6, supported: false, type: 1}]}}
            // The same path also lists the Cardano wallet's NFTs, which the
            // wallets' first load asks for whenever it gets there: only the
            // ERC-20 search is answered and counted here.
            const ercSearch = "\"type\":\"ETH~ERC20\""
            const answer = route("POST", searchPath, found)
            answer.bodyContains = ercSearch
            verify(realScene.addRoutes(JSON.stringify([answer])))
            missingChanges.clear()
            TSCurrencies.findMissingTokens(TSInfo.WT_ethereum)
            tryVerify(function () { return missingChanges.count > 0 && TSCurrencies.missingTokens.length === 3 },
                      90000)
            const searches = requestsTo(searchPath).filter(function (r) { return r.body.indexOf(ercSearch) >= 0 })
            compare(searches.length, 1)
            const asked = JSON.parse(searches[0].body)
            compare(asked.type, "ETH~ERC20")
            // The holders asked about: the Ethereum wallet's address (also
            // its token wallet's).
            const holders = String(asked.address).split(",")
            verify(holders.length > 0)
            for (const holder of holders)
                compare(String(holder).toLowerCase().replace(/^0x/, ""), "9d8a62f656a8d1615c1294fd71e9cfb3e4855a4f")

            const all = TSCurrencies.missingTokens
            const supported = all.filter(function (t) { return t.supported === true })
            const others = all.filter(function (t) { return t.supported !== true })
            // What the application can add, as the model marks it.
            const names = supported.map(function (t) { return t.name })
            compare(names.slice(0, 2), ["Dai", "Uniswap"])
            verify(TSCurrencies.indexOf("shortName", "UNI") < 0)
            verify(TSCurrencies.indexOf("shortName", "DAI") < 0)
            const popup = openUp("addMissingTokens", {query: {tokenNames: supported, unsuportedTokenNames: others},
                                                      sequenced: false})
            const list = part(popup, "coinList")
            compare(list.count, supported.length)
            compare(part(list.itemAtIndex(0), "name").text, "Dai")
            click(part(list.itemAtIndex(0), "cb"))
            click(part(popup, "continueButton"))

            tryVerify(function () { return testCase.alertShown().length === 1 }, 90000)
            const alert = alertShown()[0]
            compare(alert.titleText, "Custom token definitions")
            compare(alert.bodyText, "All selected custom token definitions were added.")
            verify(TSCurrencies.indexOf("shortName", "UNI") >= 0)
            compare(TSCurrencies.indexOf("shortName", "DAI"), -1)
            // The report's OK empties the detected list.
            alert.confirmCallback()
            compare(TSCurrencies.missingTokens.length, 0)
        }
    }
}
