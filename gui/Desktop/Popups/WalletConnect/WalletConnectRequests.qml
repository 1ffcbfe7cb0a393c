import QtQuick
import com.quennic.tessaro 1.0

// The WalletConnect popup's handlers of the back end (the connection phase,
// the site check, proposals and requests and their answers), the device's
// wallets of a proposal, and the permitted-wallet checks the stages call.
// It draws nothing.
//
// One request is answered at a time. The form or prompt opened for a
// request carries that request in its callbacks, so that its reply goes to
// the request it answers; the device signatures that come back through
// signals go to `activeRequest`. A request that comes while another is
// open, or while the popup is away (behind an alert, or closed), waits in
// `waitingRequests`, in order, and is taken once the popup is fully shown
// again; the popup is brought back for it when nothing else brings it. A
// request the back end answered meanwhile (its session ended) is not
// shown. Every request is answered: one the popup cannot route is refused.
Item {
    id: handlers

    property Item popupRoot
    property Item input
    property Item connectButton
    property Item permitWalletSelectArea
    property Loader camLoader
    // The session's site, as its proposal named it.
    property var siteName
    property var siteUrl

    readonly property alias filteredWallets: filteredWallets
    readonly property alias openExistingURL: openExistingURL
    readonly property alias showSuccWindow: showSuccWindow
    readonly property alias queryAmount: queryAmount

    visible: false
    width: 0
    height: 0

    // --- Permitted wallets ---

    function removeWalletFromAllowList(walletAddress, currency, url) {
        const list = popupRoot.permitedWallets
        for (let i = 0; i < list.length; ++i) {
            if (list[i].currency !== currency)
                continue
            const at = list[i].wallets.indexOf(walletAddress)
            if (at >= 0)
                list[i].wallets.splice(at, 1)
        }
    }

    function checkIfWalletIsOnAllowList(publicAddress, walletType, url) {
        return false
    }

    function checkIfCurrencyIsonAllowList(currency) {
        const list = popupRoot.permitedWallets
        for (let i = 0; i < list.length; ++i) {
            if (list[i].currency == currency)
                return true
        }
        return false
    }

    // Loose: a list section's name (text) matches the wallet type (number).
    function contains(a, obj) {
        if (a === undefined || a === null || a.length === 0)
            return false
        for (let i = 0; i < a.length; ++i) {
            if (a[i] == obj)
                return true
        }
        return false
    }

    function checkRequiredWallets(permitedWallets) {
        if (!permitedWallets || permitedWallets.length === 0) {
            popupRoot.globalError = qsTr("You must select at least one wallet for each required currency!")
            return false
        }
        const required = popupRoot.requiredCurrencies
        for (let r = 0; r < required.length; ++r) {
            for (let i = 0; i < permitedWallets.length; ++i) {
                if (permitedWallets[i].currency == required[r] && permitedWallets[i].wallets.length === 0) {
                    popupRoot.globalError = qsTr("You must select at least one wallet for %1!")
                                            .arg(Globals.findCurrency(required[r]).name)
                    return false
                }
            }
        }
        // A session without an account would tell the site it is connected
        // to a wallet that answers nothing.
        if (!permitedWallets.some(function (entry) { return entry.wallets.length > 0 })) {
            popupRoot.globalError = qsTr("You must select at least one wallet!")
            return false
        }
        popupRoot.globalError = ""
        return true
    }

    // Each namespace entry takes the addresses ticked for its currency.
    function prepareAndSendReply() {
        const fill = function (namespaces) {
            if (!namespaces)
                return
            for (const key in namespaces) {
                const entries = namespaces[key].wallets || []
                for (let e = 0; e < entries.length; ++e) {
                    const list = popupRoot.permitedWallets
                    for (let i = 0; i < list.length; ++i) {
                        if (list[i].currency == entries[e].currency)
                            entries[e].wallets = list[i].wallets.slice()
                    }
                }
            }
        }
        const requiredNS = popupRoot.requiredNS
        const optionalNS = popupRoot.optionalNS
        fill(requiredNS)
        fill(optionalNS)
        popupRoot.requiredNS = requiredNS
        popupRoot.optionalNS = optionalNS
        TSWalletConnect.sessionProposeReply(popupRoot.sessionId, popupRoot.topic, true, requiredNS || {},
                                            optionalNS || {})
    }

    function getWalletsForCurrency(currency) {
        const found = []
        const role = function (row, name) { return filteredWallets.itemObject(row, [name])[name] }
        for (let row = 0; row < filteredWallets.rowCount(); ++row) {
            const address = role(row, "publicAddress")
            if (role(row, "walletType") === currency && address !== null && address !== undefined)
                found.push(address)
        }
        return found
    }

    // --- Requests, one at a time ---

    // Every request joins the end of the line, so that the site's requests
    // are prompted in the order they came (a site's two transactions mean
    // their nonces' order). The line is served at once when the popup is
    // on screen and free; otherwise the popup comes back for it unless
    // another request holds it away.
    function takeRequest(request) {
        popupRoot.waitingRequests = popupRoot.waitingRequests.concat([request])
        if (handlers.activeRequestOpen())
            return
        if (handlers.shownOnScreen())
            handlers.serveWaiting()
        else
            handlers.bringBack()
    }

    // The request whose refusal was told last, and set while the device's
    // removal answers the requests: each is told once.
    property string toldRefusal: ""
    property bool deviceLeaving: false

    function requestKey(request) {
        return String(request.sessionId) + "/" + request.topic
    }

    // Set once a show of the popup has completed, cleared as soon as it
    // goes: its state reads "Shown" from the start of the show, while the
    // requests that brought it back still wait for that show to complete.
    property bool shownFully: false

    function shownOnScreen() {
        return handlers.shownFully && popupRoot.visible && popupRoot.state === "Shown"
    }

    Connections {
        target: handlers.popupRoot

        function onStateChanged() {
            if (handlers.popupRoot.state !== "Shown")
                handlers.shownFully = false
        }
    }

    // Opens the popup again unless it is on screen or its show waits in the
    // popup queue already (after an alert, say); `error` is the line it
    // shows then.
    function bringBack(error) {
        if (popupRoot.state === "Shown")
            return
        const queue = Globals.popupQueue || []
        for (let i = 0; i < queue.length; ++i) {
            if (queue[i].thisObj === popupRoot)
                return
        }
        popupRoot.reopen(error || "")
    }

    function activeRequestOpen() {
        return popupRoot.activeRequest !== null
    }

    // True when the request's form or prompt is on its way; false when it
    // was refused at once.
    function startRequest(request) {
        popupRoot.sessionId = request.sessionId
        popupRoot.topic = request.topic
        popupRoot.globalError = ""
        if (request.kind === "tx") {
            popupRoot.sendAfter = request.sendAfter
            return handlers.openSendForm(request)
        }
        handlers.openPasswordPrompt(request)
        return true
    }

    // What the popup cannot take to the device is answered as refused, so
    // that the site does not wait for its own time-out.
    function refuse(request) {
        TSWalletConnect.generateTransactionReply(request.sessionId, request.topic, request.currency, "", false)
    }

    // The request is answered and its outcome shown: the next waiting one
    // is taken when the popup is back on screen. A transaction's answer
    // ends with its result alert (signed, or broadcast), which the next
    // request must not run into.
    function finishRequest(request) {
        if (popupRoot.activeRequest === request)
            popupRoot.activeRequest = null
    }

    function afterShown() {
        handlers.shownFully = popupRoot.state === "Shown"
        const notice = popupRoot.broadcastDuringSigning
        if (notice && !popupRoot.unclosablePopup) {
            popupRoot.broadcastDuringSigning = null
            popupRoot.globalError = notice.err === TSInfo.EC_NO_ERROR
                                    ? "" : qsTr("Error generating transaction! Please try again!")
        }
        if (popupRoot.activeRequest !== null || popupRoot.waitingRequests.length === 0)
            return
        // Taken from the event loop: the show that brought the popup back
        // has completed by then.
        Qt.callLater(handlers.serveWaiting)
    }

    function serveWaiting() {
        while (popupRoot.activeRequest === null && popupRoot.waitingRequests.length > 0 && popupRoot.visible
               && popupRoot.state === "Shown" && handlers.shownFully) {
            const next = popupRoot.waitingRequests[0]
            popupRoot.waitingRequests = popupRoot.waitingRequests.slice(1)
            // The back end answered it meanwhile (its session ended).
            if (!TSWalletConnect.requestOpen(next.sessionId, next.topic))
                continue
            if (handlers.startRequest(next))
                return
        }
    }

    function openSendForm(request) {
        const currency = request.currency
        if (currency === 0 || !request.walletId) {
            console.log("WC error: currency and wallet must be set before this step!")
            handlers.refuse(request)
            return false
        }
        Globals.selectWallet(currency, true)
        queryAmount.multiplier = Globals.selectedWalletMultiplier
        const base = TSApplication.baseType(currency)
        const parameters = TSTransactionParameters
        let destination
        let amount
        let gasPrice
        let gasLimit
        let approval = false
        let multiplier
        if (base === TSInfo.BT_ethereum || base === TSInfo.BT_ethereumCustom) {
            destination = "0x" + parameters.ethereum.destination
            amount = parameters.ethereum.amount
            gasPrice = parameters.ethereum.gasPrice
            gasLimit = parameters.ethereum.gasLimit
            approval = parameters.ethereum.callFunction === TSInfo.ETHC_Approve
            multiplier = parameters.ethereum.multiplier
        } else if (base === TSInfo.BT_tron) {
            destination = parameters.tron.destination
            amount = parameters.tron.amount
            approval = parameters.tron.callFunction === TSInfo.ETHC_Approve
            multiplier = parameters.tron.multiplier
        } else if (base === TSInfo.BT_solana) {
            destination = parameters.solana.destination
            amount = parameters.solana.amount
            multiplier = parameters.solana.multiplier
        } else {
            console.log(["Destination address for currency", Globals.findCurrency(currency).name,
                         "is empty, exiting."].join(" "))
            handlers.refuse(request)
            return false
        }
        Globals.showTrayMessage(approval ? qsTr("WalletConnect approval request received.")
                                         : qsTr("WalletConnect transaction request received."),
                                qsTr("Please continue in the application."))
        if (TSApplication.compare256(multiplier, Globals.zero.number) === 0)
            multiplier = Globals.one.number
        const reason = base !== TSInfo.BT_tron && base !== TSInfo.BT_solana
                       && parameters.ethereum.currencyType === TSInfo.CCT_Erc721 ? "NFT" : "WalletConnect"
        const evm = base === TSInfo.BT_ethereum || base === TSInfo.BT_ethereumCustom
        popupRoot.activeRequest = request
        popupRoot.forceVisible = false
        popupRoot.hide(function () {
            if (handlers.closedMeanwhile(request))
                return
            request.opened = true
            const wallet = Globals.findWallet(currency, request.walletId)
            if (wallet && wallet.availableAmount !== undefined && wallet.availableAmount !== null) {
                queryAmount.number = wallet.availableAmount
            } else {
                queryAmount.number = Globals.zero.number
                console.log("WC error: can not calculate amount, invalid wallletId!")
            }
            const walletName = wallet && wallet.name !== undefined ? wallet.name : ""
            const query = {
                reason: reason,
                sendToAddress: destination,
                toCurrency: true,
                userData: walletName,
                walletName: walletName,
                walletConnect: true,
                wcSignOnly: !request.sendAfter,
                WC_amount: amount,
                wc_name: popupRoot.wc_name,
                wc_url: popupRoot.url,
                transfering: approval ? "APPROVE" : false,
                sendToNwtworkName: destination,
                currentMultiplier: multiplier,
                currencyIndex: TSCurrencies.indexOf("parentType", currency)
            }
            if (evm) {
                query.WC_gasPrice = gasPrice
                query.WC_gasLimit = gasLimit
                // An EIP-1559 request: its max fee is the gas price. One
                // without fees takes the program's price for both.
                if (parameters.ethereum.ownFeeMarket())
                    query.WC_feeMarketOwn = true
                else if (parameters.ethereum.feeMarket())
                    query.WC_priorityFee = parameters.ethereum.maxPriorityFee
            }
            let cancelled = false
            Globals.popupGeneric("send2", {
                sequenced: true,
                queryAddress: request.walletId,
                queryAmount: queryAmount.stringMultiplied,
                query: query,
                confirmCallback: function () {
                    popupRoot.showAgain()
                    TSTransactionParameters.resetAll()
                },
                closeCallback: function () {
                    TSWalletConnect.signDataReply(request.sessionId, request.topic, currency, "")
                    TSTransactionParameters.resetAll()
                    cancelled = true
                    handlers.finishRequest(request)
                },
                hiddenCallback: function () {
                    if (cancelled) {
                        cancelled = false
                        popupRoot.showAgain()
                    }
                }
            })
        }, true)
        return true
    }

    readonly property var signWarnings: [
        "",
        "BINARY",
        qsTr("Non standard login!"),
        qsTr("This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!")
    ]

    function warningFor(messageStatus) {
        const index = Number(messageStatus)
        return index >= 0 && index < signWarnings.length && index === Math.floor(index) ? signWarnings[index] : ""
    }

    // A request closed while the popup went for its prompt: the popup comes
    // back instead (with the line its closing set), and the show of it that
    // the closing asked for, queued behind the hide, goes with this one.
    function closedMeanwhile(request) {
        if (TSWalletConnect.requestOpen(request.sessionId, request.topic))
            return false
        handlers.finishRequest(request)
        popupRoot.showAgain()
        return true
    }

    function openPasswordPrompt(request) {
        popupRoot.activeRequest = request
        popupRoot.hide(function () {
            if (handlers.closedMeanwhile(request))
                return
            request.opened = true
            Globals.popupGeneric("sendPassword", {
                query: {
                    delegatingAction: "sign",
                    site: handlers.siteLine(),
                    msg: request.message,
                    warning: handlers.warningFor(request.messageStatus),
                    warningType: request.messageStatus
                },
                // Named in its chain's form: a signing request selects no
                // wallet, so the selection cannot tell the chain.
                queryDisplayAddress: Globals.decorateAddress(request.walletId, false, request.currency),
                queryAddress: Globals.decorateAddress(request.walletId, false, request.currency),
                sequenced: true,
                confirmCallback: function (password) {
                    // Closed meanwhile (expired, or its session ended): the
                    // device is not asked for a signature nobody takes.
                    if (!TSWalletConnect.requestOpen(request.sessionId, request.topic)) {
                        handlers.finishRequest(request)
                        popupRoot.showAgain()
                        return
                    }
                    popupRoot.signData(request.currency, request.toSign, password, request.dataType,
                                       request.walletId)
                    popupRoot.showAgain()
                },
                closeCallback: function () {
                    popupRoot.showAgain()
                    TSWalletConnect.signDataReply(request.sessionId, request.topic, request.currency, "")
                    handlers.finishRequest(request)
                }
            })
        }, true)
    }

    // The session's site as the popup names it: its name, with controls
    // and invisible characters as code points, and its address's origin.
    // Joined, not filled in: a placeholder in the site's name is text.
    function siteLine() {
        const name = Globals.revealedSiteText(handlers.siteName ? handlers.siteName : "").text
        const url = handlers.siteUrl === undefined || handlers.siteUrl === null ? "" : String(handlers.siteUrl)
        return name + " (" + Globals.siteOrigin(url) + ")"
    }

    // Why the back end held an answer back: its sessionError came with the
    // refused reply and stands in globalError.
    function withheldReason() {
        return popupRoot.globalError !== "" ? popupRoot.globalError : qsTr("Nothing was sent to the site.")
    }

    TSSortMultiFilterProxyModel {
        id: filteredWallets
        objectName: "filteredWallets"
        sourceModel: TSWallets
        updatesDisabled: !handlers.popupRoot || !handlers.popupRoot.visible
        filterCaseSensitivity: Qt.CaseInsensitive
        sortAscending: false
        dynamicSortFilter: true
        sortRole: TSWallets.roleForName("walletType")
        orFilter: true
        onMultiFilterChanged: filteredWallets.invalidate()
    }

    Debounce {
        id: openExistingURL
        objectName: "openExistingURL"
        interval: 1000
        onOutput: {
            const query = handlers.popupRoot.query
            if (!query || !query.url)
                return
            const link = String(query.url)
            query.url = undefined
            handlers.input.value = link
        }
    }

    // The result of a signed transaction that went back to the site, or of
    // one the back end held back (its signer is not the wallet): set before
    // showSuccWindow starts.
    property string resultTitle: ""
    property string resultBody: ""

    Debounce {
        id: showSuccWindow
        objectName: "showSuccWindow"
        interval: 200
        onOutput: {
            const request = handlers.popupRoot.activeRequest
            const title = handlers.resultTitle !== "" ? handlers.resultTitle : qsTr("SUCCESS")
            const body = handlers.resultBody !== "" ? handlers.resultBody : qsTr("The transaction was signed and handed to the site, which broadcasts it itself. Nothing was broadcast from Tessaro.")
            handlers.resultTitle = ""
            handlers.resultBody = ""
            handlers.popupRoot.hide(function () {
                Globals.popupAlert({
                    sequenced: true,
                    titleText: title,
                    bodyText: body,
                    anyCallback: function () {
                        if (request)
                            handlers.finishRequest(request)
                        Globals.showWalletConnectWindow(true)
                    }
                })
            }, true)
        }
    }

    TSValue {
        id: queryAmount
        objectName: "queryAmount"
    }

    // --- The back end's signals ---

    Connections {
        target: TSWalletConnect

        function onConnectionStateChanged(state) {
            const root = handlers.popupRoot
            handlers.input.value = ""
            switch (Number(state)) {
            case TSInfo.WC_Disconnected:
                // The session's end answered its requests; a dropped link
                // that is reopened keeps them.
                root.waitingRequests = root.waitingRequests.filter(function (r) {
                    return TSWalletConnect.requestOpen(r.sessionId, r.topic)
                })
                root.connectionStatus = "Disconnected"
                root.connectionStatusTranslated = qsTr("Disconnected")
                root.closable = true
                handlers.connectButton.faze = "A"
                Globals.wcConnected = false
                handlers.permitWalletSelectArea.visible = false
                root.siteStatus = ""
                root.siteStatusEnum = -1
                handlers.camLoader.active = true
                // Parked behind a form or prompt of the session that ended,
                // the popup is not left visible off the screen, where no
                // show of it would be seen to begin.
                if (root.state === "Hidden" && root.visible) {
                    root.forceVisible = true
                    root.visible = false
                }
                break
            case TSInfo.WC_StartConnecting:
            case TSInfo.WC_ConnectionHadshake:
                root.connectionStatus = "Connecting"
                root.connectionStatusTranslated = qsTr("Connecting")
                root.closable = false
                handlers.camLoader.active = false
                break
            case TSInfo.WC_ApproveConnecting:
                root.connectionStatus = "Approving"
                root.connectionStatusTranslated = qsTr("Approving")
                root.closable = false
                handlers.camLoader.active = false
                Globals.showTrayMessage(qsTr("ATTENTION"), qsTr("Please approve access to your wallets in Tessaro!"))
                handlers.permitWalletSelectArea.visible = true
                break
            case TSInfo.WC_Connected:
                root.connectionStatus = "Connected"
                root.connectionStatusTranslated = qsTr("Connected")
                root.closable = false
                handlers.camLoader.active = false
                Globals.wcConnected = true
                handlers.permitWalletSelectArea.visible = false
                break
            default:
                root.connectionStatus = "Unknown"
                root.connectionStatusTranslated = qsTr("Unknown")
                break
            }
        }

        function onSiteCheckState(state, url) {
            const root = handlers.popupRoot
            root.siteStatusEnum = state
            switch (Number(state)) {
            case TSInfo.WCSS_Checking:
                root.siteStatus = qsTr("Checking")
                root.siteStatusColor = Colors.textlowkey
                break
            case TSInfo.WCSS_DomainMatched:
                root.siteStatus = qsTr("Verified - Domain matched")
                root.siteStatusColor = Colors.green
                break
            case TSInfo.WCSS_Unverified:
                root.siteStatus = qsTr("Unverified")
                root.siteStatusColor = Colors.yellow
                break
            case TSInfo.WCSS_DomainMismatched:
                root.siteStatus = qsTr("WARNING - Domain mismatch!!!")
                root.siteStatusColor = Colors.red
                break
            case TSInfo.WCSS_KnownMalicious:
                root.siteStatus = qsTr("WARNING - Known malicious!!!")
                root.siteStatusColor = Colors.red
                break
            case TSInfo.WCSS_NetworkError:
                root.siteStatus = qsTr("Network error")
                root.siteStatusColor = Colors.textlowkey
                break
            default:
                break
            }
        }

        // The back end closed a request without the popup's answer (its
        // session ended, or the site's deadline passed): whatever of it is
        // on screen goes (the form, a question about its fee, the password
        // prompt), the user reads why, and a waiting one is not shown. One
        // the device already works on keeps the device's alert; its answer
        // stays in the back end, and the user reads that nothing was sent.
        function onRequestClosed(sessionId, topic) {
            const root = handlers.popupRoot
            // The device's removal answers and tells what became of each.
            if (handlers.deviceLeaving)
                return
            const same = function (r) { return r && String(r.sessionId) === String(sessionId) && r.topic === topic }
            root.waitingRequests = root.waitingRequests.filter(function (r) { return !same(r) })
            const request = root.activeRequest
            if (!same(request) || request.replied || root.unclosablePopup !== null)
                return
            // An expiry told its own line as it refused the request.
            const line = handlers.toldRefusal === handlers.requestKey(request) ? root.globalError
                       : handlers.siteLine() + ": "
                         + qsTr("Its session ended before its request was answered. Nothing was signed.")
            const back = function () {
                root.globalError = line
                handlers.bringBack(line)
            }
            // Not opened yet, it is not: the popup's hide that would open it
            // finds it closed.
            if (request.kind === "tx") {
                const closed = function () {
                    handlers.finishRequest(request)
                    TSTransactionParameters.resetAll()
                    back()
                }
                const form = Globals.popups["send2"]
                if (request.opened && form)
                    form.siteRequestClosed(closed)
                else
                    closed()
                return
            }
            const prompt = Globals.popups["sendPassword"]
            handlers.finishRequest(request)
            if (request.opened && prompt && prompt.visible)
                prompt.hide(back, true)
            else
                back()
        }

        function onSessionError(reason) {
            handlers.popupRoot.globalError = reason
        }

        // A request the wallet cannot serve, refused at once: the user saw
        // no prompt for it, and reads which site asked and why.
        function onRequestRefused(sessionId, topic, reason) {
            const line = handlers.siteLine() + ": " + reason
            handlers.toldRefusal = handlers.requestKey({sessionId: sessionId, topic: topic})
            handlers.popupRoot.globalError = line
            Globals.showTrayMessage(qsTr("WalletConnect request refused."), qsTr("Please continue in the application."))
            if (!handlers.activeRequestOpen())
                handlers.bringBack(line)
        }

        function onSessionProposeRequest(sessionId, topic, name, url, icons, requiredNS, optionalNS) {
            const root = handlers.popupRoot
            root.globalError = ""
            root.sessionId = sessionId
            root.wc_name = name
            root.url = url
            root.wc_icons = icons
            root.providerURL = url
            handlers.connectButton.faze = "C"
            root.closable = false
            const filters = []
            const required = []
            const permitted = root.permitedWallets
            const collect = function (namespaces, isRequired) {
                if (!namespaces)
                    return
                for (const key in namespaces) {
                    const entries = namespaces[key].wallets || []
                    for (let e = 0; e < entries.length; ++e) {
                        const currency = entries[e].currency
                        if (isRequired)
                            required.push(currency)
                        filters.push({walletType: currency})
                        entries[e].wallets = handlers.getWalletsForCurrency(currency)
                        permitted.push({currency: currency, wallets: []})
                    }
                }
            }
            root.requiredCurrencies = []
            ++root.permitGeneration
            collect(requiredNS, true)
            collect(optionalNS, false)
            root.requiredCurrencies = required
            root.permitedWallets = permitted
            filteredWallets.multiFilterList = filters
            root.sessionId = sessionId
            root.topic = topic
            root.requiredNS = requiredNS
            root.optionalNS = optionalNS
        }

        function onGenerateTransactionRequest(sessionId, topic, currency, walletId, sendAfter) {
            handlers.takeRequest({kind: "tx", sessionId: sessionId, topic: topic, currency: currency,
                                  walletId: walletId, sendAfter: sendAfter})
        }

        function onSignDataRequest(sessionId, topic, currency, walletId, toSign, dataType, messageStatus, message) {
            Globals.showTrayMessage(qsTr("WalletConnect signature request received."),
                                    qsTr("Please continue in the application."))
            handlers.takeRequest({kind: "sign", sessionId: sessionId, topic: topic, currency: currency,
                                  walletId: walletId, toSign: toSign, dataType: dataType,
                                  messageStatus: messageStatus, message: message})
        }

        // `shown` names a transaction the site sent signed, which no prompt
        // showed: the user reads what went out, and for which site.
        function onTransactionSent(err, walletType, txData, shown) {
            const root = handlers.popupRoot
            root.globalError = ""
            // The broadcast a transaction request asked for ends with this
            // result; a raw transaction the site sent has none open.
            const request = root.activeRequest
            const answered = request && request.kind === "tx" && request.replied && request.sendAfter ? request : null
            root.hide(function () {
                const reopen = function () {
                    if (answered)
                        handlers.finishRequest(answered)
                    root.hide(function () { root.reopen("") }, true)
                }
                if (err !== TSInfo.EC_NO_ERROR) {
                    Globals.popupAlert({
                        titleText: Titles.errorTitle,
                        bodyText: Globals.parseError(err, "onTransactionSent"),
                        anyCallback: reopen
                    })
                } else {
                    const rich = function (t) {
                        return Globals.filterHTMLUserInput(String(t).replace(/&/g, "&amp;")).split("\n").join("<br>")
                    }
                    Globals.popupAlert({
                        sequenced: false,
                        titleText: qsTr("SUCCESS"),
                        bodyText: shown ? rich(handlers.siteLine()) + "<br>"
                                          + qsTr("The site's signed transaction was broadcast:") + "<br>" + rich(shown)
                                        : qsTr("Transaction generated successfully!"),
                        anyCallback: reopen
                    })
                }
            }, true)
        }
    }

    Connections {
        target: Globals

        function onFinnishWCTransaction(cur, data) {
            const root = handlers.popupRoot
            const request = root.activeRequest
            if (!request || request.kind !== "tx")
                return
            if (request.replied)
                return
            request.replied = true
            if (!TSWalletConnect.generateTransactionReply(request.sessionId, request.topic, cur, data,
                                                          request.sendAfter)) {
                // Nothing went out: no broadcast result comes, so the
                // popup tells why itself.
                handlers.resultTitle = qsTr("ERROR")
                handlers.resultBody = handlers.withheldReason()
                showSuccWindow.input()
                return
            }
            if (!request.sendAfter)
                showSuccWindow.input()
        }

        // The device did not sign the form's transaction: its status says
        // whether the user refused there or the device failed.
        function onCancelWalletConnectAction(tip, err) {
            const root = handlers.popupRoot
            const request = root.activeRequest
            if (!request || request.kind !== "tx" || request.replied)
                return
            request.replied = true
            TSWalletConnect.signingFailed(request.sessionId, request.topic, err)
            handlers.finishRequest(request)
        }

        function onShowWalletConnectWindow(show) {
            const root = handlers.popupRoot
            if (!Globals.wcConnected)
                return
            root.forceVisible = true
            root.visible = true
            root.globalError = ""
            Globals.popupGeneric("walletConnect", {
                closable: false,
                query: {error: qsTr("Action was cancelled.")},
                contextualHelpUrl: root.helpPage
            })
        }
    }

    Connections {
        target: TSWallets

        function onDataSigned(err, device, walletType, signedData, pubKey, sourcePublicID, dataType) {
            if (Handlers.handleDataSignHere)
                return
            const root = handlers.popupRoot
            root.globalError = ""
            const signing = root.signingDevice === Number(device)
            if (signing)
                root.signingDevice = -1
            if (device !== Globals.selectedDevice || root.unclosablePopup === null) {
                // Pulled out as it signed: the removal answered the site
                // with the device's failure and took the device's alert,
                // and the failure it leaves is heard after it.
                if (signing && Globals.endedByRemoval(err, device))
                    Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected while it signed the site's message. Nothing was signed."))
                return
            }
            const request = root.activeRequest
            const sessionId = request ? request.sessionId : root.sessionId
            const topic = request ? request.topic : root.topic
            let title
            let body
            if (err === TSInfo.EC_NO_ERROR) {
                if (TSWalletConnect.signDataReply(sessionId, topic, walletType, signedData)) {
                    title = qsTr("SUCCESS")
                    body = qsTr("Data successfully signed.")
                } else {
                    title = qsTr("ERROR")
                    body = handlers.withheldReason()
                }
            } else {
                // The device's own refusal is the user's; any other status
                // is its failure, which the site must not read as a refusal.
                TSWalletConnect.signingFailed(sessionId, topic, err)
                title = qsTr("ERROR")
                body = Globals.parseError(err, "onDataSign")
            }
            if (request)
                handlers.finishRequest(request)
            const alert = root.unclosablePopup
            root.unclosablePopup = null
            alert.hide(function () {
                Globals.popupAlert({titleText: title, bodyText: body})
            }, true)
        }
    }

    Connections {
        target: TSTransactions

        // A broadcast of the application's own (not WalletConnect's) that
        // ends while the device signs data: the signing keeps its alert and
        // its answer, and the result shows when the popup is back.
        function onTransactionSent(err, walletType, data, testOnly) {
            const root = handlers.popupRoot
            if (walletType !== Globals.selectedWalletType || root.unclosablePopup === null)
                return
            root.broadcastDuringSigning = {err: err}
        }
    }

    Connections {
        target: TSDevices

        function onCurrentRemoved() {
            const root = handlers.popupRoot
            root.globalError = ""
            // The device's end answers the requests of the device that
            // went, and a transaction it signed that is on its way with
            // its outcome, before the session ends.
            handlers.deviceLeaving = true
            try {
                TSWalletConnect.deviceRemoved()
            } finally {
                handlers.deviceLeaving = false
            }
            root.closable = true
            root.activeRequest = null
            root.waitingRequests = []
            // The device's alert goes with the device; a late answer of the
            // vanished device finds no signing of the popup's to finish.
            root.unclosablePopup = null
            // Its show that waited behind another popup (the device's
            // alert) belongs to the requests answered now: served once that
            // popup goes with the device, it would come over the lock
            // screen.
            const queue = Globals.popupQueue || []
            for (let i = queue.length - 1; i >= 0; --i) {
                if (queue[i].thisObj === root)
                    queue.splice(i, 1)
            }
            root.hide()
            // Parked behind a form, the popup is not left visible off the
            // screen, where its handlers would go on acting for it.
            root.forceVisible = true
            if (root.state === "Hidden")
                root.visible = false
        }
    }

    Connections {
        target: TSApplication

        function onClipboardChanged() {
            const root = handlers.popupRoot
            const text = TSApplication.clipboard
            if (!root.visible || !root.checkURL(text))
                return
            handlers.input.value = ""
            handlers.input.value = text
            Globals.wcURL = text
        }
    }
}
