import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The requests of a live session: a transaction goes to the send form, a
// message to the password prompt and the device, and each answer reaches
// the request it answers, also when a second request comes while the
// first is open; one that comes while the popup is away waits and is shown
// once the popup is back, and none is left unanswered; an answer the back
// end holds back is told as an error; a broadcast ending during a data
// signing waits; the device's removal ends the session.
WcFixture {
    id: fx

    HarnessCase {
        id: testCase
        name: "WalletConnectRequests"
        when: windowShown

        function init() {
            fx.setUp()
            Globals.selectedWalletType = -1
            fx.connectShown(testCase)
        }

        function cleanup() {
            fx.tearDown()
        }

        function backOnScreen() {
            tryVerify(function () {
                return fx.popup.state === "Shown" && fx.popup.visible && fx.popup.forceVisible
                       && Globals.allowAnyTSButtons
            }, 90000)
        }

        function ethRequest(fields) {
            TSTransactionParameters.resetAll()
            const e = TSTransactionParameters.ethereum
            e.destination = "dead00000000000000000000000000000000beef"
            e.amount = fx.amount("1000")
            e.gasPrice = fx.amount("2000000000")
            e.gasLimit = fx.amount("21000")
            e.multiplier = fx.amount(fields.multiplier === undefined ? "0" : fields.multiplier)
            if (fields.erc721)
                e.currencyType = TSInfo.CCT_Erc721
            if (fields.approve)
                e.callFunction = TSInfo.ETHC_Approve
            if (fields.gasPrice !== undefined)
                e.gasPrice = fx.amount(fields.gasPrice)
            if (fields.priorityFee !== undefined)
                e.maxPriorityFee = fx.amount(fields.priorityFee)
        }

        // Each kind of transaction request and what the send form gets.
        function test_transactionRouting_data() {
            return [
                {tag: "EVM, multiplier 0", kind: "eth", fields: {}, reason: "WalletConnect", transfering: false,
                 multiplier: "1", tray: "WalletConnect transaction request received."},
                {tag: "EVM, own multiplier", kind: "eth", fields: {multiplier: "1000"}, reason: "WalletConnect",
                 transfering: false, multiplier: "1000", tray: "WalletConnect transaction request received."},
                {tag: "ERC-721", kind: "eth", fields: {erc721: true}, reason: "NFT", transfering: false,
                 multiplier: "1", tray: "WalletConnect transaction request received."},
                {tag: "approval", kind: "eth", fields: {approve: true}, reason: "WalletConnect",
                 transfering: "APPROVE", multiplier: "1", tray: "WalletConnect approval request received."},
                {tag: "Tron", kind: "tron", fields: {}, reason: "WalletConnect", transfering: false,
                 multiplier: "1", tray: "WalletConnect transaction request received."},
                // An EIP-1559 request hands its priority fee on; one the site
                // sent without fees says that the program's price is both
                // (before, it went on as a legacy transaction's).
                {tag: "EIP-1559", kind: "eth", fields: {priorityFee: "1000000000"}, reason: "WalletConnect",
                 transfering: false, multiplier: "1", tray: "WalletConnect transaction request received.",
                 priorityFee: "1000000000"},
                {tag: "EIP-1559 without fees", kind: "eth", fields: {gasPrice: "0", priorityFee: "18446744073709551614"},
                 reason: "WalletConnect", transfering: false, multiplier: "1",
                 tray: "WalletConnect transaction request received.", ownFees: true},
            ]
        }

        function test_transactionRouting(data) {
            let currency = fx.eth
            let wallet = fx.ethA
            if (data.kind === "eth") {
                ethRequest(data.fields)
            } else {
                TSTransactionParameters.resetAll()
                TSTransactionParameters.tron.destination = "TDestination"
                TSTransactionParameters.tron.amount = fx.amount("5")
                currency = fx.tron
                wallet = "TXYZtron"
            }
            TSWalletConnect.generateTransactionRequest(21, "topic-tx", currency, wallet, true)
            tryVerify(function () { return fx.shows("send2").length === 1 }, 90000)
            compare(fx.trays, [[data.tray, "Please continue in the application."]])
            const form = fx.lastShow("send2")
            verify(form.sequenced)
            compare(form.queryAddress, wallet)
            const q = form.query
            compare(q.reason, data.reason)
            compare(q.transfering, data.transfering)
            compare(q.walletConnect, true)
            compare(q.toCurrency, true)
            compare(q.wc_name, "Example dapp")
            compare(q.wc_url, "https://dapp.example")
            compare(fx.digits(q.currentMultiplier), data.multiplier)
            if (data.kind === "eth") {
                compare(q.sendToAddress, "0xdead00000000000000000000000000000000beef")
                compare(q.walletName, "Main ether")
                compare(fx.digits(q.WC_gasLimit), "21000")
                compare(fx.digits(q.WC_amount), "1000")
                compare(form.queryAmount, "2500000000000000000")
                compare(q.WC_priorityFee === undefined ? "" : fx.digits(q.WC_priorityFee), data.priorityFee || "")
                compare(q.WC_feeMarketOwn === true, data.ownFees === true)
            } else {
                compare(q.sendToAddress, "TDestination")
                verify(q.WC_gasPrice === undefined && q.WC_gasLimit === undefined)
                compare(q.walletName, "Tronny")
            }
            // The popup waits off screen, still visible, while the form is open.
            verify(fx.popup.visible)
            verify(!fx.popup.forceVisible)
        }

        // Requests that the popup cannot route: a log line, no form, and the
        // site told at once that the request was refused.
        function test_unroutable_data() {
            return [
                {tag: "no wallet", currency: fx.eth, wallet: "", line: "WC error: currency and wallet must be set before this step!"},
                {tag: "currency 0", currency: 0, wallet: fx.ethA, line: "WC error: currency and wallet must be set before this step!"},
                {tag: "other family", currency: TSInfo.WT_dogeCoin, wallet: "DDoge",
                 line: "Destination address for currency"},
            ]
        }

        function test_unroutable(data) {
            TestSupport.clearLogLines()
            TSWalletConnect.generateTransactionRequest(21, "topic-tx", data.currency, data.wallet, true)
            verify(TestSupport.logLines().some(function (l) { return l.indexOf(data.line) >= 0 }),
                   TestSupport.logLines().join("|"))
            compare(fx.shows("send2").length, 0)
            compare(fx.calls("signDataReply").length, 0)
            compare(fx.calls("generateTransactionReply"), [[21, "topic-tx", data.currency, "", false]])
            verify(fx.popup.forceVisible)
            compare(fx.popup.activeRequest, null)
        }

        // Requests while the popup is closed (no request open): they wait in
        // order, the popup comes back, and the first is shown; the second
        // follows once the first is answered.
        function test_requestsWhilePopupClosed() {
            fx.popup.hide(null, true)
            tryCompare(fx.popup, "visible", false, 90000)
            TSWalletConnect.signDataRequest(22, "topic-22", fx.eth, fx.ethA, "data 22", 1, TSInfo.WCMS_Normal,
                                            "message 22")
            ethRequest({})
            TSWalletConnect.generateTransactionRequest(23, "topic-23", fx.eth, fx.ethA, false)
            const prompt = formOf("sign", 1)
            compare(prompt.query.msg, "message 22")
            compare(fx.popup.waitingRequests.length, 1)
            compare(fx.shows("send2").length, 0)
            answer("sign", 22, prompt)
            const form = formOf("tx", 1)
            compare(form.queryAddress, fx.ethA)
            answer("tx", 23, form)
            backOnScreen()
            compare(replies(), [[22, "topic-22", "sig 22"], [23, "topic-23", "signed 23"]])
        }

        // Two requests that come together while the popup is away, put
        // aside as a form puts it (still visible, off the screen) or
        // closed: the first brings it back and the second comes while that
        // show is under way. They are prompted in the order they came.
        function test_requestsInOrderWhileComingBack_data() {
            return [
                {tag: "put aside", parked: true},
                {tag: "closed", parked: false},
            ]
        }

        function test_requestsInOrderWhileComingBack(data) {
            fx.popup.forceVisible = !data.parked
            fx.popup.hide(null, true)
            tryVerify(function () { return fx.popup.state === "Hidden" && Globals.allowAnyTSButtons }, 90000)
            compare(fx.popup.visible, data.parked)
            request("sign", 51)
            compare(fx.popup.state, "Shown", "the first request brings the popup back")
            verify(!Globals.allowAnyTSButtons, "the popup's show is under way")
            request("sign", 52)
            const first = formOf("sign", 1)
            compare(first.query.msg, "message 51")
            compare(fx.popup.waitingRequests.map(function (r) { return r.sessionId }), [52])
            answer("sign", 51, first)
            const second = formOf("sign", 2)
            compare(second.query.msg, "message 52")
            answer("sign", 52, second)
            backOnScreen()
            compare(replies(), [[51, "topic-51", "sig 51"], [52, "topic-52", "sig 52"]])
        }

        // A request that comes while a question is over the popup (the one
        // about another site's link) asks for the popup again; the
        // question's answer shows it itself. Once shown the popup leaves no
        // request for itself queued, which would bring it back after it was
        // closed; and once the session has ended, a return configured while
        // it lasted does not make it unclosable.
        function test_noRequestForThePopupLeftQueued() {
            const queued = function () {
                return Globals.popupQueue.filter(function (e) { return e.thisObj === fx.popup }).length
            }
            fx.popup.hide(function () { Globals.popupConfirm({titleText: "Info", bodyText: "Another site"}) }, true)
            tryVerify(function () {
                const question = fx.standIn("confirm")
                return question && question.shown && fx.popup.state === "Hidden" && Globals.allowAnyTSButtons
            }, 90000)
            request("sign", 61)
            compare(queued(), 1, "the request asks for the popup")
            fx.standIn("confirm").hide(function () { fx.popup.showAgain() }, false)
            const prompt = formOf("sign", 1)
            compare(queued(), 0)
            answer("sign", 61, prompt)
            backOnScreen()
            compare(queued(), 0)
            TSWalletConnect.connectionStateChanged(TSInfo.WC_Disconnected)
            fx.popup.hide(null, true)
            tryVerify(function () { return fx.popup.state === "Hidden" && Globals.allowAnyTSButtons }, 90000)
            fx.popup.reopen("")
            backOnScreen()
            verify(fx.popup.closable, "the ended session's popup can be closed")
        }

        // The previous request's result alert is up and the popup's show
        // waits behind it: a request then waits too (the popup is not asked
        // for twice), and is shown once the alert is closed.
        function test_requestBehindTheResultAlert() {
            request("sign", 31)
            answerUpToResult("sign", 31, formOf("sign", 1))
            verify(!fx.popup.visible)
            const queued = function () {
                return Globals.popupQueue.filter(function (e) { return e.thisObj === fx.popup }).length
            }
            compare(queued(), 1)
            request("sign", 32)
            compare(fx.popup.waitingRequests.length, 1)
            compare(queued(), 1)
            compare(fx.shows("sendPassword").length, 1)
            fx.standIn("alert").hide(null, false)
            const second = formOf("sign", 2)
            compare(second.query.msg, "message 32")
            compare(fx.popup.waitingRequests.length, 0)
        }

        // A waiting request the back end answered meanwhile (its session
        // ended) is not shown when the popup is back; the next one is.
        function test_answeredWhileWaiting() {
            request("sign", 41)
            const first = formOf("sign", 1)
            request("sign", 42)
            request("sign", 43)
            TSWalletConnect.closedRequests = ["42 topic-42"]
            answer("sign", 41, first)
            const next = formOf("sign", 2)
            compare(next.query.msg, "message 43")
            compare(fx.popup.waitingRequests.length, 0)
        }

        // The back end closed a request itself (the site's deadline passed,
        // or its session ended): a prompt on screen goes and the popup comes
        // back, a waiting one is never shown, and a password given to a
        // prompt that outlived its request asks the device nothing. In no
        // case does the popup answer: the back end has.
        function test_closedByTheBackEnd_data() {
            return [
                {tag: "message on screen", kind: "sign", closed: 51, next: 52},
                {tag: "transaction on screen", kind: "tx", closed: 51, next: 52},
                {tag: "waiting message", kind: "sign", closed: 52, next: 51},
                {tag: "password after the close", kind: "sign", closed: 51, next: 52, lateAnswer: true},
            ]
        }

        function test_closedByTheBackEnd(data) {
            const promptId = data.kind === "tx" ? "send2" : "sendPassword"
            request(data.kind, 51)
            const form = formOf(data.kind, 1)
            request("sign", 52)
            compare(fx.popup.waitingRequests.length, 1)
            TSWalletConnect.closedRequests = [data.closed + " topic-" + data.closed]
            if (data.lateAnswer) {
                // The close's notice has not reached the popup yet.
                fx.standIn(promptId).hide(null, true)
                form.confirmCallback("pw")
            } else {
                TSWalletConnect.requestClosed(data.closed, "topic-" + data.closed)
            }
            if (data.closed === 51) {
                tryVerify(function () { return !fx.standIn(promptId).shown }, 90000, "the closed prompt goes")
                const next = formOf("sign", data.kind === "sign" ? 2 : 1)
                compare(next.query.msg, "message 52")
            } else {
                compare(fx.popup.waitingRequests.length, 0)
                answer(data.kind, 51, form)
                backOnScreen()
                compare(fx.shows("sendPassword").length, 1)
                compare(replies(), [[51, "topic-51", "sig 51"]])
                return
            }
            compare(TSWallets.callsOf("signData"), [])
            compare(replies(), [])
        }

        // A request the back end closed is told once the popup is back: the
        // session's end, or the expiry its refusal told already. Held by the
        // device, a transaction stays for the device's answer, which the
        // back end holds back, and the user reads that nothing was sent.
        function test_closedRequestTold_data() {
            const ended = "Its session ended before its request was answered. Nothing was signed."
            return [
                {tag: "transaction at its form, session ended", kind: "tx", line: ended},
                {tag: "message at its prompt, session ended", kind: "sign", line: ended},
                {tag: "transaction at its form, expired", kind: "tx", expired: true,
                 line: "Its request expired before it was answered. The site was told so."},
                {tag: "transaction held by the device", kind: "tx", device: true}
            ]
        }

        function test_closedRequestTold(data) {
            request(data.kind, 61)
            formOf(data.kind, 1)
            const form = fx.standIn(data.kind === "tx" ? "send2" : "sendPassword")
            form.deviceHolds = !!data.device
            try {
                TSWalletConnect.closedRequests = ["61 topic-61"]
                if (data.expired)
                    TSWalletConnect.requestRefused(61, "topic-61", data.line)
                TSWalletConnect.requestClosed(61, "topic-61")
                if (data.device) {
                    compare(fx.popup.activeRequest.sessionId, 61)
                    verify(form.shown, "the form waits for the device")
                    const withheld = "The site no longer waits for this answer. Nothing was sent."
                    TSWalletConnect.withheldReason = withheld
                    Globals.finnishWCTransaction(fx.eth, "signed 61")
                    tryVerify(function () { return fx.shows("alert").length === 1 }, 90000)
                    compare(fx.lastShow("alert").titleText, "ERROR")
                    compare(fx.lastShow("alert").bodyText, withheld)
                    return
                }
                backOnScreen()
                compare(fx.popup.globalError, fx.popup.signalHandlerContainer.siteLine() + ": " + data.line)
                verify(!form.shown, "the closed request's prompt goes")
                compare(fx.popup.activeRequest, null)
                compare(replies(), [])
                compare(TSWallets.callsOf("signData"), [])
            } finally {
                form.deviceHolds = false
            }
        }

        // The device signed: the reply goes to the request, with its own
        // sendAfter; signed only, the success alert follows.
        function test_transactionSigned_data() {
            return [{tag: "sign and send", sendAfter: true}, {tag: "sign only", sendAfter: false},
                    // The back end found the signer another account: nothing
                    // went, and the popup tells why.
                    {tag: "sign and send, held back", sendAfter: true, withheld: "Another account signed"},
                    {tag: "sign only, held back", sendAfter: false, withheld: "Another account signed"}]
        }

        function test_transactionSigned(data) {
            if (data.withheld)
                TSWalletConnect.withheldReason = data.withheld
            ethRequest({})
            TSWalletConnect.generateTransactionRequest(21, "topic-tx", fx.eth, fx.ethA, data.sendAfter)
            tryVerify(function () { return fx.shows("send2").length === 1 }, 90000)
            Globals.finnishWCTransaction(fx.eth, "signed transaction")
            compare(fx.calls("generateTransactionReply"),
                    [[21, "topic-tx", fx.eth, "signed transaction", data.sendAfter]])
            const form = fx.lastShow("send2")
            // Signed only, the form says that the site broadcasts it.
            compare(form.query.wcSignOnly, !data.sendAfter)
            fx.standIn("send2").hide(null, true)
            form.confirmCallback()
            if (data.withheld) {
                tryVerify(function () { return fx.shows("alert").length === 1 }, 90000)
                compare(fx.lastShow("alert").titleText, "ERROR")
                compare(fx.lastShow("alert").bodyText, data.withheld)
            } else if (data.sendAfter) {
                backOnScreen()
                TSWalletConnect.transactionSent(TSInfo.EC_NO_ERROR, fx.eth, "signed transaction", "")
                tryVerify(function () { return fx.shows("alert").length === 1 }, 90000)
                compare(fx.lastShow("alert").bodyText, "Transaction generated successfully!")
            } else {
                tryVerify(function () { return fx.shows("alert").length === 1 }, 90000)
                compare(fx.lastShow("alert").bodyText, "The transaction was signed and handed to the site, which broadcasts it itself. Nothing was broadcast from Tessaro.")
            }
            const alert = fx.lastShow("alert")
            fx.standIn("alert").hide(null, true)
            alert.anyCallback()
            backOnScreen()
            verify(!fx.popup.closable)
            compare(fx.popup.activeRequest, null)
        }

        // A signed transaction the site sent goes out with no prompt: once
        // broadcast, the user reads which site it was for and what went
        // out, the site's words escaped.
        function test_siteTransactionBroadcast() {
            const shown = "From: 0x9d8a62f656a8d1615c1294fd71e9cfb3e4855a4f\nTo: 0x3535353535353535353535353535353535353535"
                        + "\nAmount: 1 ETH\nTransaction: 0x33469b22e9f636356c4160a87eb19df52b7412e8eac32a4a55ffe88ea8350788"
            fx.popup.wc_name = "Dapp <b>&amp;</b>"
            TSWalletConnect.transactionSent(TSInfo.EC_NO_ERROR, fx.eth, "signed by the site", shown)
            tryVerify(function () { return fx.shows("alert").length === 1 }, 90000)
            compare(fx.lastShow("alert").titleText, "SUCCESS")
            compare(fx.lastShow("alert").bodyText,
                    "Dapp &lt;b&gt;&amp;amp;&lt;/b&gt; (https://dapp.example)<br>The site's signed transaction was "
                    + "broadcast:<br>" + shown.split("\n").join("<br>"))
            const alert = fx.lastShow("alert")
            fx.standIn("alert").hide(null, true)
            alert.anyCallback()
            backOnScreen()
        }

        // The form cancelled: a refusal under the request's ids; the popup
        // comes back once the form has gone. The device not signing hands
        // its status on, for the back end to tell its refusal from its
        // failure.
        function test_transactionRefused_data() {
            return [{tag: "form cancelled"},
                    {tag: "refused on the device", err: TSInfo.EC_USER_CANCELLED_AUTH},
                    {tag: "device failed", err: TSInfo.EC_WRONG_DATA}]
        }

        function test_transactionRefused(data) {
            ethRequest({})
            TSWalletConnect.generateTransactionRequest(21, "topic-tx", fx.eth, fx.ethA, true)
            tryVerify(function () { return fx.shows("send2").length === 1 }, 90000)
            const form = fx.lastShow("send2")
            if (data.tag === "form cancelled") {
                fx.standIn("send2").hide(null, true)
                form.closeCallback()
                form.hiddenCallback()
                compare(fx.calls("signDataReply"), [[21, "topic-tx", fx.eth, ""]])
                compare(fx.calls("signingFailed"), [])
            } else {
                Globals.cancelWalletConnectAction("send", data.err)
                compare(fx.calls("signingFailed"), [[21, "topic-tx", data.err]])
                compare(fx.calls("generateTransactionReply"), [])
                fx.standIn("send2").hide(null, true)
                Globals.showWalletConnectWindow(true)
            }
            backOnScreen()
            compare(fx.popup.activeRequest, null)
        }

        // The prompt's warning for each message state.
        function test_signingRouting_data() {
            return [
                {tag: "normal", status: TSInfo.WCMS_Normal, warning: ""},
                {tag: "binary", status: TSInfo.WCMS_NonText, warning: "BINARY"},
                {tag: "sign-in", status: TSInfo.WCMS_WarnSignIn, warning: "Non standard login!"},
                {tag: "other domain", status: TSInfo.WCMS_MismatchedDomain,
                 warning: "This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!"},
                {tag: "unknown", status: 9, warning: ""},
            ]
        }

        function test_signingRouting(data) {
            TSWalletConnect.signDataRequest(22, "topic-sign", fx.eth, fx.ethA, "to sign", 1, data.status, "Hello site")
            compare(fx.trays, [["WalletConnect signature request received.", "Please continue in the application."]])
            tryVerify(function () { return fx.shows("sendPassword").length === 1 }, 90000)
            const prompt = fx.lastShow("sendPassword")
            compare(prompt.query.delegatingAction, "sign")
            compare(prompt.query.site, "Example dapp (https://dapp.example)")
            compare(prompt.query.msg, "Hello site")
            compare(prompt.query.warning, data.warning)
            compare(prompt.query.warningType, data.status)
            compare(prompt.queryDisplayAddress, "0x" + fx.ethA)
            verify(prompt.sequenced)
            verify(!fx.popup.visible)
        }

        // Password given: the device-action alert, the device's signature to
        // the site, the result alert, then the popup back.
        function test_signed_data() {
            return [
                {tag: "signed", err: TSInfo.EC_NO_ERROR, signature: "signature", title: "SUCCESS",
                 body: "Data successfully signed."},
                {tag: "refused on the device", err: TSInfo.EC_USER_CANCELLED_AUTH, signature: "", title: "ERROR"},
                {tag: "device failed", err: TSInfo.EC_WRONG_DATA, signature: "", title: "ERROR"},
                // The back end found the signature of another account.
                {tag: "held back", err: TSInfo.EC_NO_ERROR, signature: "signature", title: "ERROR",
                 withheld: "Not the wallet's signature", body: "Not the wallet's signature"},
            ]
        }

        function test_signed(data) {
            if (data.withheld)
                TSWalletConnect.withheldReason = data.withheld
            TSWalletConnect.signDataRequest(22, "topic-sign", fx.eth, fx.ethA, "to sign", 1, TSInfo.WCMS_Normal, "Hi")
            tryVerify(function () { return fx.shows("sendPassword").length === 1 }, 90000)
            const prompt = fx.lastShow("sendPassword")
            fx.standIn("sendPassword").hide(null, true)
            prompt.confirmCallback("pass word")
            tryVerify(function () { return fx.shows("alert").length === 1 }, 90000)
            compare(fx.lastShow("alert").titleText, "DEVICE ACTION REQUIRED")
            compare(fx.lastShow("alert").closable, false)
            compare(TSWallets.callsOf("signData"), [[fx.eth, "to sign", fx.ethA, "pass word", 1]])
            TSWallets.dataSigned(data.err, 3, fx.eth, data.signature, "", fx.ethA, 1)
            // A status that is no signature goes on as it is, for the back
            // end to answer as the user's refusal or the device's failure.
            if (data.err === TSInfo.EC_NO_ERROR) {
                compare(fx.calls("signDataReply"), [[22, "topic-sign", fx.eth, data.signature]])
                compare(fx.calls("signingFailed"), [])
            } else {
                compare(fx.calls("signingFailed"), [[22, "topic-sign", data.err]])
                compare(fx.calls("signDataReply"), [])
            }
            tryVerify(function () { return fx.shows("alert").length === 2 }, 90000)
            compare(fx.lastShow("alert").titleText, data.title)
            if (data.body)
                compare(fx.lastShow("alert").bodyText, data.body)
            fx.standIn("alert").hide(null, false)
            backOnScreen()
            compare(fx.popup.activeRequest, null)
        }

        // A signature from another device, or none asked for, is not sent.
        function test_foreignSignature() {
            TSWallets.dataSigned(TSInfo.EC_NO_ERROR, 3, fx.eth, "sig", "", fx.ethA, 1)
            TSWalletConnect.signDataRequest(22, "topic-sign", fx.eth, fx.ethA, "to sign", 1, TSInfo.WCMS_Normal, "Hi")
            tryVerify(function () { return fx.shows("sendPassword").length === 1 }, 90000)
            const prompt = fx.lastShow("sendPassword")
            fx.standIn("sendPassword").hide(null, true)
            prompt.confirmCallback("pw")
            tryVerify(function () { return fx.shows("alert").length === 1 }, 90000)
            TSWallets.dataSigned(TSInfo.EC_NO_ERROR, 4, fx.eth, "sig", "", fx.ethA, 1)
            compare(fx.calls("signDataReply").length, 0)
            Handlers.handleDataSignHere = true
            TSWallets.dataSigned(TSInfo.EC_NO_ERROR, 3, fx.eth, "sig", "", fx.ethA, 1)
            Handlers.handleDataSignHere = false
            compare(fx.calls("signDataReply").length, 0)
        }

        // The prompt cancelled: a refusal under the request's ids.
        function test_promptCancelled() {
            TSWalletConnect.signDataRequest(22, "topic-sign", fx.eth, fx.ethA, "to sign", 1, TSInfo.WCMS_Normal, "Hi")
            tryVerify(function () { return fx.shows("sendPassword").length === 1 }, 90000)
            const prompt = fx.lastShow("sendPassword")
            fx.standIn("sendPassword").hide(null, true)
            prompt.closeCallback()
            compare(fx.calls("signDataReply"), [[22, "topic-sign", fx.eth, ""]])
            backOnScreen()
        }

        // A second request while the first is open waits, and each answer
        // carries its own request's ids: the first answered while the
        // second waits, then the second.
        function test_twoRequests_data() {
            return [
                {tag: "transaction, then message", first: "tx", second: "sign"},
                {tag: "message, then transaction", first: "sign", second: "tx"},
                {tag: "two messages", first: "sign", second: "sign"},
            ]
        }

        function request(kind, id) {
            if (kind === "tx") {
                ethRequest({})
                TSWalletConnect.generateTransactionRequest(id, "topic-" + id, fx.eth, fx.ethA, false)
            } else {
                TSWalletConnect.signDataRequest(id, "topic-" + id, fx.eth, fx.ethA, "data " + id, 1,
                                                TSInfo.WCMS_Normal, "message " + id)
            }
        }

        function formOf(kind, count) {
            const id = kind === "tx" ? "send2" : "sendPassword"
            tryVerify(function () { return fx.shows(id).length === count }, 90000, id + " " + count)
            return fx.lastShow(id)
        }

        // Answers an open message request as the user and the device would,
        // up to the result alert, which stays up.
        function answerUpToResult(kind, id, form) {
            fx.standIn("sendPassword").hide(null, true)
            form.confirmCallback("pw")
            tryVerify(function () {
                return fx.lastShow("alert") && fx.lastShow("alert").titleText === "DEVICE ACTION REQUIRED"
            }, 90000)
            TSWallets.dataSigned(TSInfo.EC_NO_ERROR, 3, fx.eth, "sig " + id, "", fx.ethA, 1)
            tryVerify(function () { return fx.lastShow("alert").titleText === "SUCCESS" }, 90000)
        }

        // Answers an open request as the user and the device would.
        function answer(kind, id, form) {
            if (kind === "tx") {
                Globals.finnishWCTransaction(fx.eth, "signed " + id)
                fx.standIn("send2").hide(null, true)
                form.confirmCallback()
                tryVerify(function () { return fx.shows("alert").some(function (a) { return a.bodyText === "The transaction was signed and handed to the site, which broadcasts it itself. Nothing was broadcast from Tessaro." }) }, 90000)
                const alert = fx.lastShow("alert")
                fx.standIn("alert").hide(null, true)
                alert.anyCallback()
            } else {
                answerUpToResult(kind, id, form)
                fx.standIn("alert").hide(null, false)
            }
        }

        function replies() {
            const sent = []
            for (const r of fx.calls("generateTransactionReply"))
                sent.push([r[0], r[1], r[3]])
            for (const r of fx.calls("signDataReply"))
                sent.push([r[0], r[1], r[3]])
            return sent.sort(function (a, b) { return a[0] - b[0] })
        }

        function test_twoRequests(data) {
            const first = data.first
            const second = data.second
            request(first, 31)
            const firstForm = formOf(first, 1)
            request(second, 32)
            compare(fx.popup.waitingRequests.length, 1)
            // Nothing of the second is shown yet.
            compare(fx.shows(second === "tx" ? "send2" : "sendPassword").length, first === second ? 1 : 0)
            answer(first, 31, firstForm)
            const secondForm = formOf(second, first === second ? 2 : 1)
            compare(replies().length, 1)
            answer(second, 32, secondForm)
            backOnScreen()
            const sigOf = function (kind, id) { return kind === "tx" ? "signed " + id : "sig " + id }
            compare(replies(), [[31, "topic-31", sigOf(first, 31)], [32, "topic-32", sigOf(second, 32)]])
            compare(fx.popup.waitingRequests.length, 0)
        }

        // A broadcast that ends during a data signing leaves the signing's
        // alert up and its answer to the site; its outcome shows once the
        // popup is back.
        function test_broadcastDuringSigning_data() {
            return [
                {tag: "succeeded", err: TSInfo.EC_NO_ERROR, error: ""},
                {tag: "failed", err: 0x6A80, error: "Error generating transaction! Please try again!"},
            ]
        }

        function test_broadcastDuringSigning(data) {
            Globals.selectedWalletType = fx.eth
            TSWalletConnect.signDataRequest(22, "topic-sign", fx.eth, fx.ethA, "to sign", 1, TSInfo.WCMS_Normal, "Hi")
            const prompt = formOf("sign", 1)
            fx.standIn("sendPassword").hide(null, true)
            prompt.confirmCallback("pw")
            tryVerify(function () { return fx.shows("alert").length === 1 }, 90000)
            TSTransactions.transactionSent(data.err, fx.eth, "raw", false)
            verify(fx.standIn("alert").shown)
            verify(fx.popup.unclosablePopup !== null)
            compare(fx.shows("walletConnect").length, 0)
            TSWallets.dataSigned(TSInfo.EC_NO_ERROR, 3, fx.eth, "sig", "", fx.ethA, 1)
            compare(fx.calls("signDataReply"), [[22, "topic-sign", fx.eth, "sig"]])
            tryVerify(function () { return fx.shows("alert").length === 2 }, 90000)
            compare(fx.lastShow("alert").titleText, "SUCCESS")
            fx.standIn("alert").hide(null, false)
            backOnScreen()
            compare(fx.popup.globalError, data.error)
            compare(findChild(fx.popup, "warning").visible, data.error !== "")
        }

        // Pulling the device out ends the session as the device's end and
        // closes the popup; the open request's form goes with it, and the
        // popup, which waited off the screen behind the form, is hidden.
        function test_deviceRemoved() {
            ethRequest({})
            TSWalletConnect.generateTransactionRequest(21, "topic-tx", fx.eth, fx.ethA, true)
            tryVerify(function () { return fx.shows("send2").length === 1 }, 90000)
            TSDevices.currentRemoved()
            compare(fx.calls("deviceRemoved").length, 1)
            compare(fx.calls("endSession").length, 0)
            verify(fx.popup.closable)
            compare(fx.popup.activeRequest, null)
            tryVerify(function () { return fx.popup.state === "Hidden" }, 90000)
            verify(!fx.standIn("send2").shown)
            verify(!fx.popup.visible)
            verify(fx.popup.forceVisible)
        }

        // The device pulled out as it is asked to sign a site's message or
        // while it shows it: the popup, whose show waited behind the
        // device's alert, does not come back over the lock screen, neither
        // then nor when the vanished device's failure comes; that failure
        // answers the site no more, and one note over the lock screen says
        // that the device went and nothing was signed. Locked, the popup is
        // not shown when asked for either (a broadcast's result asks for
        // it).
        function test_deviceRemovedWhileSigning_data() {
            return [
                {tag: "at the command", err: TSInfo.EC_WRITE_ERROR},
                {tag: "while the device held it", err: TSInfo.EC_COMMAND_TIMEOUT},
            ]
        }

        function test_deviceRemovedWhileSigning(data) {
            TSWalletConnect.signDataRequest(22, "topic-sign", fx.eth, fx.ethA, "to sign", 1, TSInfo.WCMS_Normal, "Hi")
            const prompt = formOf("sign", 1)
            fx.standIn("sendPassword").hide(null, true)
            prompt.confirmCallback("pw")
            tryVerify(function () { return fx.shows("alert").length === 1 }, 90000)
            verify(Globals.popupQueue.some(function (q) { return q.thisObj === fx.popup }))
            // As the main window does on the removal.
            Globals.isLocaked = true
            TSDevices.currentRemoved()
            compare(fx.calls("deviceRemoved").length, 1)
            compare(fx.popup.unclosablePopup, null)
            // The alert goes with the device, and the next in the queue is
            // served as it goes.
            tryVerify(function () { return !fx.standIn("alert").shown && Globals.popupQueue.length === 0 }, 90000)
            compare(fx.popup.state, "Hidden")
            verify(!fx.popup.visible)
            TSWallets.dataSigned(data.err, 3, fx.eth, "", "", fx.ethA, 1)
            compare(fx.calls("signingFailed").length, 0)
            compare(fx.calls("signDataReply").length, 0)
            tryVerify(function () { return fx.shows("alert").length === 2 }, 90000)
            compare(fx.lastShow("alert").titleText, "Device disconnected")
            compare(fx.lastShow("alert").bodyText,
                    "Your Tessaro was disconnected while it signed the site's message. Nothing was signed.")
            verify(fx.lastShow("alert").surviveDisconnect)
            // Told once: a second answer of the device tells nothing more.
            TSWallets.dataSigned(data.err, 3, fx.eth, "", "", fx.ethA, 1)
            wait(0)
            compare(fx.shows("alert").length, 2)
            fx.standIn("alert").hide(null, false)
            fx.popup.reopen("")
            compare(fx.popup.state, "Hidden")
            verify(!fx.popup.visible)
            compare(Globals.popupActive, false)
        }

        // A message's controls and invisible characters show as their
        // code points on the prompt, with a line that says so; the
        // clipboard gets the message whole.
        function test_promptRevealsHiddenText_data() {
            return [
                {tag: "plain", message: "Sign in to the site", shown: "Sign in to the site", note: false},
                {tag: "right-to-left override", message: "\u202Egnp.exe", shown: "[U+202E]gnp.exe", note: true},
                {tag: "isolates", message: "pay \u2066100\u2069 USDC", shown: "pay [U+2066]100[U+2069] USDC",
                 note: true},
                {tag: "zero widths and byte-order mark", message: "a\u200B\u200B\u200Bb\uFEFF",
                 shown: "a[U+200B x3]b[U+FEFF]", note: true},
                {tag: "line breaks and spaces kept", message: "one  two\nthree", shown: "one  two\nthree",
                 note: false},
            ]
        }

        function test_promptRevealsHiddenText(data) {
            fx.frame.host.realPasswordPrompt = true
            fx.frame.host.realPasswordPromptProperties = {transitionDelayMs: 20}
            TSWalletConnect.signDataRequest(23, "topic-sign", fx.eth, fx.ethA, "to sign", 1, TSInfo.WCMS_Normal,
                                            data.message)
            tryVerify(function () {
                const prompt = fx.frame.host.passwordPrompt
                return prompt && prompt.visible && prompt.opacity === 1 && Globals.allowAnyTSButtons
            }, 90000)
            const prompt = fx.frame.host.passwordPrompt
            compare(findChild(prompt, "message").text, data.shown)
            compare(findChild(prompt, "hiddenTextNote").visible, data.note)
            click(findChild(prompt, "ma"))
            compare(TSApplication.clipboard, data.message)
            findChild(prompt, "passwordField").value = "wallet pass"
            click(findChild(findChild(prompt, "continueButton"), "button"))
            tryVerify(function () { return TSWallets.callsOf("signData").length === 1 }, 90000)
            TSWallets.dataSigned(TSInfo.EC_NO_ERROR, 3, fx.eth, "signature", "", fx.ethA, 1)
            tryVerify(function () { return fx.lastShow("alert") && fx.lastShow("alert").titleText === "SUCCESS" },
                      90000)
            fx.standIn("alert").hide(null, false)
            backOnScreen()
        }

        // A request the back end refused at once (typed data with an
        // array): the popup says which site asked and why, and comes back
        // for it when it was away; nothing is answered from here.
        function test_refusedAtOnce_data() {
            return [{tag: "popup on screen", away: false}, {tag: "popup away", away: true}]
        }

        function test_refusedAtOnce(data) {
            const reason = "It asked to sign typed data holding a list (Person[]), which this wallet cannot sign. "
                         + "The site was told so."
            if (data.away) {
                fx.popup.hide(null, true)
                tryCompare(fx.popup, "visible", false, 90000)
            }
            TSWalletConnect.requestRefused(25, "topic-sign", reason)
            backOnScreen()
            compare(fx.popup.globalError, "Example dapp (https://dapp.example): " + reason)
            compare(fx.trays, [["WalletConnect request refused.", "Please continue in the application."]])
            compare(fx.calls("signDataReply"), [])
            compare(fx.calls("signingFailed"), [])
        }

        // Data that is no text (the back end hands it over as "0x" and its
        // hexadecimal) shows as those bytes under the binary note, and both
        // the note and the data copy the bytes the device signs.
        function test_promptShowsBinaryData_data() {
            return [
                {tag: "controls", message: "0x0102706179"},
                {tag: "a 32-byte hash",
                 message: "0x1c8aff950685c2ed4bc3174f3472287b56d9517b9c948127319a09a7a36deac8"},
            ]
        }

        function test_promptShowsBinaryData(data) {
            fx.frame.host.realPasswordPrompt = true
            fx.frame.host.realPasswordPromptProperties = {transitionDelayMs: 20}
            TSWalletConnect.signDataRequest(24, "topic-sign", fx.eth, fx.ethA, "to sign", 1, TSInfo.WCMS_NonText,
                                            data.message)
            tryVerify(function () {
                const prompt = fx.frame.host.passwordPrompt
                return prompt && prompt.visible && prompt.opacity === 1 && Globals.allowAnyTSButtons
            }, 90000)
            const prompt = fx.frame.host.passwordPrompt
            verify(findChild(prompt, "binTextNote").visible)
            verify(!findChild(prompt, "dataLabel").visible)
            const shown = findChild(prompt, "message")
            verify(shown.visible && findChild(prompt, "sv").visible)
            compare(shown.text, data.message)
            click(findChild(prompt, "ma"))
            compare(TSApplication.clipboard, data.message)
            TSApplication.clipboard = ""
            click(findChild(prompt, "ma2"))
            compare(TSApplication.clipboard, data.message)
            prompt.actionCancel()
            backOnScreen()
        }

        // The prompt names the session's site as the popup shows it: its
        // name with controls as code points, and its address's origin alone.
        function test_promptNamesTheSite_data() {
            return [
                {tag: "plain", name: "Example dapp", url: "https://dapp.example/path?x=1",
                 line: "Requested by Example dapp (https://dapp.example)"},
                {tag: "override in the name", name: "Uniswap\u202Eppa.paws",
                 url: "https://evil.example/" + "\u00a0".repeat(20) + "https://app.uniswap.org",
                 line: "Requested by Uniswap[U+202E]ppa.paws (https://evil.example)"},
                {tag: "placeholders in the name", name: "%1 %2", url: "https://dapp.example",
                 line: "Requested by %1 %2 (https://dapp.example)"},
            ]
        }

        function test_promptNamesTheSite(data) {
            fx.popup.wc_name = data.name
            fx.popup.url = data.url
            fx.frame.host.realPasswordPrompt = true
            fx.frame.host.realPasswordPromptProperties = {transitionDelayMs: 20}
            TSWalletConnect.signDataRequest(26, "topic-sign", fx.eth, fx.ethA, "to sign", 1, TSInfo.WCMS_Normal, "Hi")
            tryVerify(function () {
                const prompt = fx.frame.host.passwordPrompt
                return prompt && prompt.visible && prompt.opacity === 1 && Globals.allowAnyTSButtons
            }, 90000)
            const prompt = fx.frame.host.passwordPrompt
            verify(findChild(prompt, "siteLine").visible)
            compare(findChild(prompt, "siteLine").text, data.line)
            prompt.actionCancel()
            backOnScreen()
        }

        // The program's password prompt: it shows the site's message and the
        // warning, and the password typed there reaches the device.
        function test_realPrompt() {
            fx.frame.host.realPasswordPrompt = true
            fx.frame.host.realPasswordPromptProperties = {transitionDelayMs: 20}
            TSWalletConnect.signDataRequest(22, "topic-sign", fx.eth, fx.ethA, "to sign", 1, TSInfo.WCMS_WarnSignIn,
                                            "Sign in to the site")
            tryVerify(function () {
                const prompt = fx.frame.host.passwordPrompt
                return prompt && prompt.visible && prompt.opacity === 1 && Globals.allowAnyTSButtons
            }, 90000)
            const prompt = fx.frame.host.passwordPrompt
            // No wallet is selected: the address is named as its chain
            // writes it all the same.
            compare(Globals.selectedWalletType, -1)
            verify(findChild(prompt, "passwordLabel").text.endsWith("<br>0x" + fx.ethA),
                   findChild(prompt, "passwordLabel").text)
            compare(findChild(prompt, "message").text, "Sign in to the site")
            compare(findChild(prompt, "warning").text, "Non standard login!")
            verify(findChild(prompt, "siteLine").visible)
            compare(findChild(prompt, "siteLine").text, "Requested by Example dapp (https://dapp.example)")
            findChild(prompt, "passwordField").value = "wallet pass"
            click(findChild(findChild(prompt, "continueButton"), "button"))
            tryVerify(function () { return TSWallets.callsOf("signData").length === 1 }, 90000)
            compare(TSWallets.callsOf("signData")[0], [fx.eth, "to sign", fx.ethA, "wallet pass", 1])
            TSWallets.dataSigned(TSInfo.EC_NO_ERROR, 3, fx.eth, "signature", "", fx.ethA, 1)
            compare(fx.calls("signDataReply"), [[22, "topic-sign", fx.eth, "signature"]])
            tryVerify(function () { return fx.lastShow("alert") && fx.lastShow("alert").titleText === "SUCCESS" }, 90000)
            fx.standIn("alert").hide(null, false)
            backOnScreen()
            fx.frame.host.realPasswordPrompt = false
            prompt.destroy()
            fx.frame.host.passwordPrompt = null
        }
    }
}
