import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end (tests/README.md lists the fixture), the
// local node service scripted with two stake pools and a DRep of Cardano,
// and the Ethereum explorer with an NFT and its picture. The pool list and
// the DRep list open the real details popups with the models' rows; their
// Delegate hands the Cardano wallet, as the wallet model lists it, to the
// send form; the Ethereum wallet's NFT shows its name, id and picture from
// the local services. A stake delegation and a DRep vote then go on from
// the details through the program's send form, its password prompt and the
// transaction review to the device's signature and one broadcast each, whose
// witnesses an outside Ed25519 verifies; the stake delegation once more from
// a wallet of many small coins, whose fee still meets the ledger's minimum.
Item {
    id: root
    width: 1400
    height: 900

    PopupFrame {
        id: frame
        width: 1300
        height: 1000
    }

    BigStakePoolList {
        id: pools
        width: 1400
        height: 900
        visible: false
    }

    DReps {
        id: reps
        width: 1400
        height: 900
        visible: false
    }

    Component {
        id: poolComponent
        PopupStakePoolDetails { transitionDelayMs: 40 }
    }
    Component {
        id: drepsComponent
        PopupDReps { transitionDelayMs: 40 }
    }
    Component {
        id: nftComponent
        PopupNFT { transitionDelayMs: 40 }
    }
    Component {
        id: reviewComponent
        PopupSendTransactionDetails { transitionDelayMs: 20 }
    }

    TransactionGenerator {
        id: generator
    }

    HarnessCase {
        id: sceneCase
        name: "BrowseDetailsReal"
        when: windowShown

        // A 4 x 4 picture.
        readonly property string smallPng:
            "iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAIAAAAmkwkpAAAAEElEQVR42mM4YWMDRwzEcQAREhQBhrsuHAAAAABJRU5ErkJggg=="
        readonly property string ethAddress: "9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
        readonly property string contract: "2953399124f0cbb46d2cbacd8a89cf0599974963"
        property var pool: null
        property var dreps: null
        property var nft: null
        property int adaRow: -1
        property var form: null
        property var review: null
        // The review's pool, DRep and fee rows while the device held the
        // transaction (null: not shown).
        property var reviewed: null
        readonly property string walletPassword: "scene wallet password"

        function node(body) {
            return {json: {errorCode: null, responseBody: body, metadata: {providedBy: "scene"}}}
        }

        function route(method, path, reply, bodyContains) {
            const r = {method: method, path: path, replies: [reply]}
            if (bodyContains)
                r.bodyContains = bodyContains
            return r
        }

        function poolDetails(id, name, hash, margin, stake, saturation, announced, effective) {
            return {currency: "ADA", details: {name: name, description: name + " pool", ticker: name.toUpperCase(),
                    id: id, hash: hash, fixedCost: "340000000", pledge: "1000000000", margin: margin,
                    retirement: {announced: announced, effectiveFrom: effective}, activeStake: stake,
                    saturationLevel: saturation}}
        }

        function routes() {
            return [
                route("POST", "/api-live/rates/StakePoolInfo", node([
                    poolDetails("pool1alpha", "alpha", "aa01".repeat(14), 2500, "50000000000000", 95000, 0, 0),
                    poolDetails("pool1bravo", "Bravo", "bb02".repeat(14), 1000, "20000000000000", 40000, 0, 0)])),
                route("POST", "/api-live/rates/DrepInfo", node([{currency: "ADA", details: [
                    {id: "drep1alice", hash: "ab".repeat(28), isScript: 0, active: 1, deposit: 500000000,
                     amount: 3000000, paymentAddress: "", givenName: "alice", objectives: "Open books",
                     motivations: "", qualifications: "", imageUrl: realScene.serviceUrl("/drep/alice.png")}]}])),
                route("GET", "/v2/api", {status: 200, json: {status: "1", message: "OK", result: [{
                    blockNumber: "50000000", timeStamp: "1700000000", hash: "0x" + "1".repeat(64), nonce: "1",
                    from: "0x" + "0".repeat(40), contractAddress: "0x" + contract, to: "0x" + ethAddress.toLowerCase(),
                    tokenID: "7", tokenName: "Cats", tokenSymbol: "CAT", gas: "90000", gasPrice: "30000000000",
                    gasUsed: "60000", confirmations: "300"}]}}),
                route("POST", "/api-live/blockChain/token/tokenDetailsInfo", node([{
                    contract: "0x" + contract.toUpperCase(), name: "Cats", description: "A collection",
                    imageUrl: realScene.serviceUrl("/nft/cats.png"), projectUrl: "https://cats.test",
                    sourceInfo: "scene", items: [{id: "0007", name: "Cat 7", description: "seven",
                                                  imageUrl: realScene.serviceUrl("/nft/cat7.png"), sourceInfo: "scene"}]}])),
                route("GET", "/nft/cat7.png", picture()),
                // The Cardano chain's state and its broadcasts.
                // The Cardano chain's fee rule, the ledger's 155381 lovelace
                // and 44 a byte (fee rates go per 1024 bytes); the other
                // chains' fee ranges as before.
                route("POST", "/api-live/rates/CryptoInfoBatch", node([{currency: "ADA", keyDeposit: 2000000,
                    poolDeposit: 500000000, minPoolCost: 340000000, curEpoch: 480, headBlockNumber: 150000000,
                    baseFee: "155381"}])),
                route("POST", "/api-live/rates/feeRecommendation", node([
                    {tag: "BTC", fees: {min: "2", avg: "5", max: "20"}},
                    {tag: "ETH", fees: {min: "1000000000", avg: "2000000000", max: "5000000000"}},
                    {tag: "ADA", fees: {min: "45056", avg: "45056", max: "45056"}}])),
                route("POST", "/api-live/blockChain/ADA/sendTransaction", node("accepted")),
                route("GET", "/drep/alice.png", picture())
            ]
        }

        function picture() {
            return {bodyBase64: smallPng, headers: {"Content-Type": "image/png"}}
        }

        function initTestCase() {
            compare(realScene.problem, "")
            verify(realScene.addRoutes(JSON.stringify(routes())))
            Globals.transactionGenerator = generator
            TSDevices.selectDevice(realScene.walletsDevice)
            Globals.selectedDevice = realScene.walletsDevice
            // The program's downloads trust the local services from here on.
            verify(realScene.takeInstallers())
            Globals.switchView = function () {}
            frame.reset()
            frame.activate()
            pool = frame.host.add(poolComponent, "stakePoolDetails")
            dreps = frame.host.add(drepsComponent, "dReps")
            nft = frame.host.add(nftComponent, "nft")
            frame.made = [pool, dreps, nft]
            tryVerify(function () { return TSCurrencies.indexOf("type", TSInfo.WT_cardano) >= 0 }, 90000)
            Globals.selectWallet(TSInfo.WT_cardano, true)
            tryVerify(function () {
                return Globals.selectedCurencyStakePoolData && Globals.selectedCurencyStakePoolData.rowCount() === 2
                       && Globals.selectedCurencydRepsData && Globals.selectedCurencydRepsData.rowCount() === 1
            }, 90000, "the pools and DReps listed")
            tryVerify(function () {
                adaRow = Globals.findRowIndexByMatching(TSWallets, "walletType", TSInfo.WT_cardano)
                return adaRow !== undefined && TSWallets.dataFromRow(adaRow, "availableAmount") !== undefined
                       && TSApplication.compare256(TSWallets.dataFromRow(adaRow, "availableAmount"), 0) > 0
            }, 90000, "the Cardano wallet's balance")
        }

        function cleanupTestCase() {
            realScene.setSigningHeld(realScene.walletsDevice, false)
            if (form)
                form.destroy()
            if (frame.host.passwordPrompt)
                frame.host.passwordPrompt.destroy()
            frame.clear()
        }

        function cleanup() {
            for (const id of ["send2", "walletSelect", "alert", "confirm"]) {
                const p = Globals.popups[id]
                if (p && p.shown)
                    p.hide(null, true)
            }
            for (const p of [pool, dreps, nft]) {
                if (p.state === "Shown")
                    p.hide(null, true)
            }
            tryVerify(function () { return !pool.visible && !dreps.visible && !nft.visible && !Globals.popupActive }, 90000)
            Globals.isWalletSelected = false
        }

        function shows(id) {
            const p = Globals.popups[id]
            return p && p.calls ? p.callsOf("show").map(function (c) { return c.args[0] }) : []
        }

        function rows(view) {
            const out = []
            for (let i = 0; i < view.count; ++i) {
                view.positionViewAtIndex(i, ListView.Contain)
                out.push(view.itemAtIndex(i))
            }
            return out
        }

        function wallet(role) {
            return TSWallets.dataFromRow(adaRow, role)
        }

        function amountText(value) {
            return TSApplication.amountToString(value, 10)
        }

        // The wallet menu's "Delegate" chose the Cardano wallet; a pool row
        // opens the details, whose Delegate hands wallet and pool over.
        function test_1_poolDelegation() {
            Globals.isWalletSelected = true
            pools.selectedWallet = wallet("displayName")
            pools.selectedWalletDesc = wallet("userData")
            pools.visible = true
            const view = findChild(pools, "stakePoolsView")
            tryCompare(view, "count", 2, 90000)
            const bravo = rows(view).filter(function (r) { return findChild(r, "nameText").text === "Bravo" })[0]
            click(findChild(bravo, "rowArea"))
            tryVerify(function () { return pool.visible && Globals.allowAnyTSButtons }, 90000, "the details shown")
            compare(findChild(pool, "nameLabel").text, "Bravo")
            compare(findChild(pool, "randomItem").text, "pool1bravo")
            compare(findChild(pool, "marginText").text, "1%")
            compare(findChild(pool, "randomItem2").text, "40%")
            compare(findChild(pool, "fixedCostText").text, "340 ADA")
            compare(pool.statusText, "")
            const button = findChild(pool, "delegateButton")
            verify(button.enabled)
            verify(!button.btnDisabled)
            click(button)
            tryVerify(function () { return shows("send2").length === 1 }, 90000, "the send form asked for")
            const config = shows("send2")[0]
            compare(config.query.reason, "Delegating")
            compare(config.query.delegatingAction, "delegating")
            compare(config.query.PoolHash, "bb02".repeat(14))
            compare(config.query.poolID, "pool1bravo")
            compare(config.query.poolName, "Bravo")
            compare(config.query.walletName, wallet("userData"))
            compare(config.queryAddress, wallet("publicAddress"))
            compare(config.queryDisplayAddress, wallet("publicAddress"))
            compare(config.queryAmount, amountText(wallet("availableAmount")))
            compare(config.queryAmount, "12345678")
            pools.visible = false
        }

        // A DRep row of the list, for the wallet the list was opened for:
        // its details with the picture from the local services, and the vote
        // delegation handed to the send form.
        function test_2_drepVote() {
            reps.selectedpublicAddress = wallet("publicAddress")
            reps.selectedWallet = wallet("displayName")
            reps.enableVoting = true
            reps.visible = true
            const view = findChild(reps, "dRepsView")
            tryCompare(view, "count", 1, 90000)
            click(findChild(rows(view)[0], "rowArea"))
            tryVerify(function () { return dreps.visible && Globals.allowAnyTSButtons }, 90000, "the DRep shown")
            compare(findChild(dreps, "idTetxt").text, "drep1alice")
            compare(findChild(dreps, "nameValue").text, "alice")
            compare(findChild(dreps, "activeValue").text, "Yes")
            compare(findChild(dreps, "powerValue").text, "3 ADA")
            compare(findChild(dreps, "depositValue").text, "500 ADA")
            const image = findChild(dreps, "imageField")
            tryCompare(findChild(image, "inner"), "status", Image.Ready, 90000)
            verify(image.visible)
            compare(String(findChild(image, "inner").source), realScene.serviceUrl("/drep/alice.png"))
            const before = shows("send2").length
            click(findChild(findChild(dreps, "okButton"), "actionButton"))
            tryVerify(function () { return shows("send2").length === before + 1 }, 90000, "the send form asked for")
            const config = shows("send2")[before]
            compare(config.query.reason, "Delegating")
            compare(config.query.delegatingAction, "dRep")
            compare(config.query.drepId, "drep1alice")
            compare(config.query.delegatedRepresentative, Globals.selectedCurencydRepsData.dataFromRow(0, "delegatedRepresentative"))
            compare(config.query.delegatedRepresentativeName, "alice")
            compare(config.queryAddress, wallet("publicAddress"))
            compare(config.queryAmount, "12345678")
            reps.visible = false
        }

        // The Ethereum wallet's NFT, described by the node service.
        function test_3_nft() {
            tryVerify(function () { return Globals.findRowIndexByMatching(TSNFTs, "itemName", "Cat 7") !== undefined },
                      90000, "the NFT described")
            const row = Globals.findRowIndexByMatching(TSNFTs, "itemName", "Cat 7")
            const tokenId = TSNFTs.dataFromRow(row, "itemTokenId")
            Globals.popupGeneric("nft", {query: {categoryHash: tokenId, categoryShow: false},
                                         contextualHelpUrl: MakerConfig.nftSupportPage})
            tryVerify(function () { return nft.visible }, 90000, "the NFT shown")
            compare(findChild(nft, "tokenNameField").text, "Cat 7")
            // The explorer's token 7, as the Ethereum network writes it.
            tryCompare(Globals, "selectedWalletType", TSInfo.WT_ethereum, 90000)
            verify(/^ID: 0x0*7$/.test(findChild(nft, "tokenIdField").text), findChild(nft, "tokenIdField").text)
            compare(findChild(nft, "walletText").whole.toLowerCase(), "wallet: 0x" + ethAddress.toLowerCase())
            compare(findChild(nft, "collectionText").text, "Collection name: Cats")
            const inner = findChild(findChild(nft, "imageField"), "inner")
            tryCompare(inner, "status", Image.Ready, 90000)
            compare(String(inner.source), realScene.serviceUrl("/nft/cat7.png"))
            tryVerify(function () { return nft.readyToSend }, 90000)
        }

        // --- The signing runs: details, the send form, the wallet's
        // password, the review, the device and the broadcast.

        function registerForm() {
            // The NFT's run left the Ethereum wallet selected.
            Globals.selectWallet(TSInfo.WT_cardano, true)
            tryVerify(function () {
                return Globals.selectedCurencyStakePoolData && Globals.selectedCurencyStakePoolData.rowCount() === 2
                       && Globals.selectedCurencydRepsData && Globals.selectedCurencydRepsData.rowCount() === 1
            }, 90000, "the pools and DReps listed")
            if (form)
                return
            // The Cardano wallet's one coin, at its address as the model
            // lists it: its history's receipt of 12345678 lovelace.
            const coin = route("POST", "/api-live/blockChain/ADA/getUnspent", node([{address: wallet("publicAddress"),
                    txHash: "d".repeat(64), amount: "12345678", vOut: 0, type: 129}]))
            verify(realScene.addRoutes(JSON.stringify(routes().concat([coin]))))
            // From here "send2" is the program's send form, with its
            // password prompt and the transaction review.
            frame.host.realSendForm = true
            frame.host.realSendFormProperties = {transitionDelayMs: 20}
            frame.host.loadRealSendForm()
            form = frame.host.sendForm
            frame.host.realPasswordPrompt = true
            frame.host.realPasswordPromptProperties = {transitionDelayMs: 20}
            frame.host.loadRealPasswordPrompt()
            review = frame.host.add(reviewComponent, "sendDetails")
            frame.made = [pool, dreps, nft, review]
        }

        function alerts() {
            return shows("alert").map(function (a) { return a.titleText + ": " + a.bodyText })
        }

        function broadcasts() {
            return realScene.serviceRequests().filter(function (r) {
                return r.path === "/api-live/blockChain/ADA/sendTransaction"
            })
        }

        // The broadcast transaction as an outside reader sees it: the
        // witnesses checked by Python's Ed25519 over the body's BLAKE2b-256.
        function readSigned(hex) {
            const script = Qt.resolvedUrl("../data/cardano_witnesses.py").toString().replace(/^file:\/\//, "")
            const read = TestSupport.run("python3", [script], hex)
            compare(read.exitCode, 0, read.output)
            return JSON.parse(read.output)
        }

        // The form the details opened, sent: the password typed into the
        // prompt, the review while the device holds the transaction, its
        // signature and the broadcast; answers the transaction sent.
        function sendFromForm(signsBefore, alertsBefore, sentBefore) {
            tryVerify(function () { return form.visible && form.isFullyShown && form.isWindowInitialized }, 90000,
                      "the form shown")
            tryVerify(function () { return TSApplication.compare256(form.fees.high.number, 0) > 0 }, 90000, "the fees in")
            // The fee warning's amount above any fee, so that no warning asks.
            // The fee's fiat figure follows the price, which may come after the
            // fees: the warning amount is set above the figure once it is in.
            tryVerify(() => TSApplication.compare256(form.vars.totalFeeAmountActualFiatTSValue.number, 0) > 0,
                      90000, "the fee's fiat figure in")
            AppSettings.feeWarningAmt.number = TSApplication.mul256(form.vars.totalFeeAmountActualFiatTSValue.number, 1000)
            tryCompare(form.parts.sendButton, "btnDisabled", false, 90000)
            verify(realScene.setSigningHeld(realScene.walletsDevice, true))
            tryVerify(function () { return Globals.allowAnyTSButtons }, 90000, "the buttons answer")
            form.parts.sendButton.forceClick()
            verify(form.parts.sendButton.checkingTX || form.scripts.send().attemptHeld(), "the attempt started")
            tryVerify(function () {
                return frame.host.passwordPrompt.visible && frame.host.passwordPrompt.state === "Shown"
                        && Globals.allowAnyTSButtons
            }, 90000, "the password asked for")
            const prompt = frame.host.passwordPrompt
            const input = findChild(findChild(findChild(prompt, "passwordField"), "inputArea"), "searchField")
            verify(input)
            click(input)
            for (let i = 0; i < walletPassword.length; ++i)
                keyClick(walletPassword[i])
            keyClick(Qt.Key_Return)
            tryVerify(function () { return !prompt.visible }, 90000, "the prompt gone")
            tryVerify(function () { return review.visible && review.state === "Shown" }, 90000, "the review")
            tryVerify(function () { return realScene.heldSignatures(realScene.walletsDevice) === 1 }, 90000,
                      "the device asks")
            compare(broadcasts().length, sentBefore, "nothing sent before the device signs")
            const rowOf = function (n) { return findChild(review, "row" + n) }
            reviewed = {pool: rowOf(16).visible ? rowOf(16).value : null, drep: rowOf(7).visible ? rowOf(7).value : null,
                        fee: rowOf(27).visible ? rowOf(27).value : null}
            verify(realScene.setSigningHeld(realScene.walletsDevice, false))
            tryVerify(function () {
                return shows("alert").length > alertsBefore
                        && ["Success", "Error"].indexOf(shows("alert")[shows("alert").length - 1].titleText) >= 0
            }, 90000, "the ending")
            const ending = shows("alert")[shows("alert").length - 1]
            compare(ending.titleText, "Success", ending.bodyText + " " + JSON.stringify(alerts()))
            verify(!review.visible, "the review closed")
            compare(realScene.signRequests(realScene.walletsDevice), signsBefore + 1)
            compare(realScene.signRequests(realScene.lockedDevice), 0, "the other device asked nothing")
            const sent = broadcasts()
            compare(sent.length, sentBefore + 1, JSON.stringify(alerts()))
            compare(sent[sent.length - 1].status, 200)
            return readSigned(JSON.parse(sent[sent.length - 1].body).hexStr)
        }

        // The whole coin goes to the wallet's own address, less the fee and
        // `deposit`; the fee meets the ledger's rule for the transaction's
        // size (155381 + 44 a byte).
        function checkBalance(signed, deposit) {
            // The fee the review showed is the one the body carries.
            verify(/^[0-9.]+ ADA$/.test(reviewed.fee), reviewed.fee)
            compare(Math.round(Number(reviewed.fee.split(" ")[0]) * 1000000), signed.fee)
            compare(signed.outputs.length, 1, JSON.stringify(signed))
            compare(signed.outputs[0][1] + signed.fee + deposit, 12345678, JSON.stringify(signed))
            verify(signed.fee >= 155381 + 44 * signed.size, "fee " + signed.fee + " for " + signed.size + " bytes")
        }

        function checkWitnesses(signed) {
            // The payment key's and the stake key's, both over this body.
            compare(signed.witnesses.length, 2, JSON.stringify(signed))
            for (const w of signed.witnesses)
                verify(w.verified, JSON.stringify(signed))
            verify(signed.witnesses[0].key !== signed.witnesses[1].key)
            compare(signed.valid, true)
            compare(signed.auxiliary, null)
            compare(signed.trailing, 0, "no padding broadcast")
            compare(signed.inputs, [["d".repeat(64), 0]])
        }

        // The pool list's Bravo, its details' Delegate, and the form sent;
        // answers the transaction broadcast.
        function delegateToBravo() {
            const signs = realScene.signRequests(realScene.walletsDevice)
            const alertsBefore = shows("alert").length
            const sentBefore = broadcasts().length
            Globals.isWalletSelected = true
            pools.selectedWallet = wallet("displayName")
            pools.selectedWalletDesc = wallet("userData")
            pools.visible = true
            const view = findChild(pools, "stakePoolsView")
            tryCompare(view, "count", 2, 90000)
            const bravo = rows(view).filter(function (r) { return findChild(r, "nameText").text === "Bravo" })[0]
            click(findChild(bravo, "rowArea"))
            tryVerify(function () { return pool.visible && Globals.allowAnyTSButtons }, 90000, "the details shown")
            click(findChild(pool, "delegateButton"))
            const signed = sendFromForm(signs, alertsBefore, sentBefore)
            pools.visible = false
            return signed
        }

        function test_4_poolDelegationSigned() {
            registerForm()
            const signed = delegateToBravo()
            checkWitnesses(signed)
            // A stake delegation to Bravo's hash; the wallet is not yet
            // registered, so a registration goes before it.
            checkBalance(signed, 2000000)
            compare(reviewed.pool, "pool1bravo")
            compare(reviewed.drep, null)
            compare(signed.certificates[0][0], 0, "the stake key registered first")
            const delegation = signed.certificates.filter(function (c) { return c[0] === 2 })
            compare(delegation.length, 1, JSON.stringify(signed.certificates))
            compare(delegation[0][2], "bb02".repeat(14))
        }

        function test_5_drepVoteSigned() {
            registerForm()
            const signs = realScene.signRequests(realScene.walletsDevice)
            const alertsBefore = shows("alert").length
            const sentBefore = broadcasts().length
            reps.selectedpublicAddress = wallet("publicAddress")
            reps.selectedWallet = wallet("displayName")
            reps.enableVoting = true
            reps.visible = true
            const view = findChild(reps, "dRepsView")
            tryCompare(view, "count", 1, 90000)
            click(findChild(rows(view)[0], "rowArea"))
            tryVerify(function () { return dreps.visible && Globals.allowAnyTSButtons }, 90000, "the DRep shown")
            click(findChild(findChild(dreps, "okButton"), "actionButton"))
            const signed = sendFromForm(signs, alertsBefore, sentBefore)
            checkWitnesses(signed)
            // A vote delegation to alice's key hash; the wallet is not yet
            // registered, and the chain takes no vote of an unregistered
            // stake key, so a registration goes before it.
            checkBalance(signed, 2000000)
            compare(reviewed.drep, "drep1alice")
            compare(reviewed.pool, null)
            compare(signed.certificates.length, 2, JSON.stringify(signed.certificates))
            compare(signed.certificates[0][0], 0, "the stake key registered first")
            const vote = signed.certificates.filter(function (c) { return c[0] === 9 })
            compare(vote.length, 1, JSON.stringify(signed.certificates))
            compare(vote[0][2], [0, "ab".repeat(28)])
            reps.visible = false
        }

        // The same delegation from a wallet of many small coins: the build
        // takes as many as the deposit and the fee need, and the fee still
        // covers the ledger's minimum for the signed transaction with its
        // three certificates (registration, pool, abstention) and both
        // keys' witnesses.
        function test_6_poolDelegationFromManyCoinsSigned() {
            registerForm()
            const coins = []
            let total = 0
            for (let i = 0; i < 60; ++i) {
                const amount = i < 59 ? 200000 : 12345678 - 59 * 200000
                coins.push({address: wallet("publicAddress"), txHash: String(i).padStart(4, "0") + "c".repeat(60),
                            amount: String(amount), vOut: 30 + i, type: 129})
                total += amount
            }
            compare(total, 12345678)
            verify(realScene.addRoutes(JSON.stringify(routes().concat([
                route("POST", "/api-live/blockChain/ADA/getUnspent", node(coins))]))))
            const signed = delegateToBravo()
            compare(signed.witnesses.length, 2, JSON.stringify(signed.witnesses))
            for (const w of signed.witnesses)
                verify(w.verified, JSON.stringify(signed.witnesses))
            compare(signed.certificates.map(function (c) { return c[0] }), [0, 2, 9])
            verify(signed.inputs.length > 10, JSON.stringify(signed.inputs))
            compare(Math.round(Number(reviewed.fee.split(" ")[0]) * 1000000), signed.fee)
            verify(signed.fee >= 155381 + 44 * signed.size, "fee " + signed.fee + " for " + signed.size + " bytes")
        }
    }
}
