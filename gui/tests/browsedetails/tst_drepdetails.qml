import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The DRep details as the DRep list and the wallet menu open them: the
// buttons by `enableVoting` and the view-only mode, the details column,
// the picture, and the vote delegation through the wallet picker or for
// the wallet the opener named.
Item {
    id: top
    width: 200
    height: 100

    BrowseDetailsHost {
        id: host
    }

    HarnessCase {
        id: testCase
        name: "DRepDetails"
        when: windowShown

        function initTestCase() {
            host.frame.activate()
            tryVerify(function () { return host.frame.active }, 90000)
        }

        function init() {
            host.setUp()
        }

        function cleanup() {
            host.hideAll()
            tryVerify(function () { return host.settled() }, 90000)
            host.tearDown()
        }

        function part(name) {
            const found = findChild(host.dreps, name)
            verify(found, "no " + name)
            return found
        }

        function open(values, extra) {
            const before = host.dreps.shownCount
            const config = {query: host.drepQuery(values)}
            for (const key in extra || {})
                config[key] = extra[key]
            Globals.popupGeneric("dReps", config)
            tryCompare(host.dreps, "shownCount", before + 1, 90000)
            tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        }

        function delegateButton() {
            return findChild(part("okButton"), "actionButton")
        }

        // --- footer ---

        function test_buttons_data() {
            return [
                {tag: "true", voting: true, viewOnly: false, delegate: true, close: true, ok: false},
                {tag: "true, view only", voting: true, viewOnly: true, delegate: false, close: true, ok: false},
                {tag: "false", voting: false, viewOnly: false, delegate: false, close: false, ok: true},
                {tag: "false, view only", voting: false, viewOnly: true, delegate: false, close: false, ok: true},
                {tag: "absent", voting: undefined, viewOnly: false, delegate: false, close: false, ok: false},
                {tag: "\"true\"", voting: "true", viewOnly: false, delegate: false, close: false, ok: false},
                {tag: "1", voting: 1, viewOnly: false, delegate: false, close: false, ok: false}
            ]
        }

        function test_buttons(data) {
            Globals.isViewOnlyMode = data.viewOnly
            open({enableVoting: data.voting})
            const row = part("okButton")
            compare(row.visible && delegateButton().visible, data.delegate)
            compare(row.visible && findChild(row, "cancelButton").visible, data.close)
            compare(part("ok").visible, data.ok)
            if (data.close)
                compare(findChild(row, "cancelButton").btnText, "Close")
            // Escape closes in every case.
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return host.settled() }, 90000)
            compare(host.shows("send2").length, 0)
        }

        function test_okCloses() {
            let closed = 0
            open({enableVoting: false}, {closeCallback: function () { ++closed }})
            click(part("ok"))
            tryVerify(function () { return host.settled() }, 90000)
            compare(closed, 1)
        }

        function test_emptyIdCloses_data() {
            return [{tag: "empty", id: ""}, {tag: "missing", id: undefined}]
        }

        function test_emptyIdCloses(data) {
            let closed = 0
            Globals.popupGeneric("dReps", {query: host.drepQuery({id: data.id}), closeCallback: function () { ++closed }})
            tryVerify(function () { return closed === 1 }, 90000)
            tryVerify(function () { return host.settled() }, 90000)
        }

        // --- the column ---

        function test_captionsHiddenWhenEmpty() {
            open({givenName: "", objectives: "", motivations: "Care", qualifications: ""})
            for (const name of ["name", "objectives", "qualifications"]) {
                verify(!part(name + "Caption").visible, name)
                // The empty value still takes its line.
                verify(part(name + "Value").visible, name)
                verify(part(name + "Value").height > 0, name)
            }
            verify(part("motivationsCaption").visible)
            verify(part("powerCaption").visible)
        }

        function test_amounts_data() {
            return [
                {tag: "deposit 500, power 0", deposit: 500, power: 0, depositText: "0.0005 ADA", powerText: "0 ADA"},
                {tag: "ADA amounts", deposit: 500000000, power: 1500000, depositText: "500 ADA", powerText: "1.5 ADA"},
                {tag: "missing", deposit: undefined, power: undefined, depositText: "0 ADA", powerText: "0 ADA"}
            ]
        }

        function test_amounts(data) {
            open({deposit: data.deposit, power: data.power})
            compare(part("depositValue").text, data.depositText)
            compare(part("powerValue").text, data.powerText)
            verify(part("powerCaption").visible)
        }

        function test_active_data() {
            return [
                {tag: "true", active: true, text: "Yes", colour: Colors.green},
                {tag: "false", active: false, text: "No", colour: Colors.red},
                {tag: "missing", active: undefined, text: "No", colour: Colors.red}
            ]
        }

        function test_active(data) {
            open({active: data.active})
            compare(part("activeValue").text, data.text)
            verify(Qt.colorEqual(part("activeValue").color, data.colour))
        }

        function test_copyId() {
            open({})
            const value = part("idTetxt")
            click(value)
            compare(TSApplication.clipboard, "drep1harbour")
            compare(part("idTooltip").context, "Copied!")
            tryCompare(part("idTooltip"), "context", "Copy ID", 90000)
        }

        // --- picture ---

        // Only an https or http address reaches the picture element; the
        // loading itself is the real scene's (these doubles have no server).
        function test_picture_data() {
            return [
                {tag: "empty", url: "", allowed: false},
                {tag: "file", url: "file:///etc/passwd", allowed: false},
                {tag: "javascript", url: "javascript:alert(1)", allowed: false},
                {tag: "data", url: "data:image/png;base64,AAAA", allowed: false},
                {tag: "qrc", url: "qrc:/Common/Images/imagePlaceholder.png", allowed: false},
                {tag: "https with a blank", url: "https://drep.example/a b.png", allowed: false},
                {tag: "https", url: "https://drep.example/a.png", allowed: true},
                {tag: "http", url: "http://drep.example/a.png", allowed: true}
            ]
        }

        function test_picture(data) {
            if (!data.allowed) {
                open({imageUrl: data.url})
                const image = part("imageField")
                verify(!image.visible)
                compare(image.width, 0)
                compare(image.source.toString(), "")
                wait(50)
                compare(TestSupport.networkRequests(), [])
                return
            }
            // The address as the opening takes it, without the load.
            open({imageUrl: ""})
            host.dreps.imageUrl = data.url
            verify(host.dreps._imageAllowed)
            verify(part("imageField").visible)
        }

        // A picture that did not load goes and the column closes up; the
        // next opening decides again.
        function test_pictureFailure() {
            open({imageUrl: ""})
            const image = part("imageField")
            host.dreps.imageUrl = "https://drep.example/a.png"
            verify(image.visible)
            verify(image.width > 0)
            // What the picture element does with a picture that failed.
            image.source = image.errorImagePlaceholder
            verify(!image.visible)
            compare(image.width, 0)
            host.dreps.popupInit()
            compare(host.dreps._imageFailed, false)
            host.dreps.imageUrl = "https://drep.example/b.png"
            verify(image.visible)
            verify(image.width > 0)
        }

        // --- delegation ---

        function test_delegatePicked() {
            open({walletAddress: ""})
            click(delegateButton())
            tryVerify(function () { return host.shows("walletSelect").length === 1 }, 90000)
            const picker = host.standIn("walletSelect")
            compare(picker.config.query, {delegating: false, returnAfterSelection: true, from: "menuDReps",
                                          curWasSelected: true, amountCanBeZero: false, walletType: host.ada})
            picker.hide(function () { picker.config.confirmCallback(host.stakeAddress, host.stakeDisplay, "Stake") })
            tryVerify(function () { return host.shows("send2").length === 1 }, 90000)
            const config = host.shows("send2")[0].args[0]
            const d = host.stakeDisplay
            compare(config.queryAddress, d)
            compare(config.queryDisplayAddress, d)
            compare(config.queryAmount, "12345678")
            compare(config.query.rewardAmt.toString(), host.amount("2500000").toString())
            delete config.query.rewardAmt
            compare(config.query, {reason: "Delegating", delegating: true, walletAddress: d, destinationAddress: d,
                                   queryAddress: d, toCurrency: true, delegatingAction: "dRep", userData: "Stake",
                                   walletName: "Stake", queryDisplayAddress: d,
                                   delegatedRepresentative: "22" + "ab".repeat(28),
                                   delegatedRepresentativeName: "Harbour Voice", drepId: "drep1harbour"})
            compare(host.dreps.wallet, d)
        }

        // A picked wallet with nothing available still gets the send form;
        // one without a reward hands on zero.
        function test_delegatePickedEmpty() {
            open({walletAddress: ""})
            click(delegateButton())
            tryVerify(function () { return host.shows("walletSelect").length === 1 }, 90000)
            const picker = host.standIn("walletSelect")
            picker.hide(function () { picker.config.confirmCallback(host.emptyAddress, host.emptyAddress, "Empty") })
            tryVerify(function () { return host.shows("send2").length === 1 }, 90000)
            const config = host.shows("send2")[0].args[0]
            compare(config.queryAmount, "0")
            compare(config.query.rewardAmt.toString(), Globals.zero.number.toString())
        }

        function test_delegateKnown() {
            open({walletAddress: host.stakeDisplay})
            click(delegateButton())
            tryVerify(function () { return host.shows("send2").length === 1 }, 90000)
            compare(host.shows("walletSelect").length, 0)
            const config = host.shows("send2")[0].args[0]
            const p = host.stakeAddress
            compare(config.queryAddress, p)
            compare(config.queryDisplayAddress, host.stakeDisplay)
            compare(config.queryAmount, "12345678")
            compare(config.query, {reason: "Delegating", delegating: true, walletAddress: p, destinationAddress: p,
                                   queryAddress: p, toCurrency: true, delegatingAction: "dRep", userData: "Stake",
                                   walletName: "Stake", queryDisplayAddress: host.stakeDisplay,
                                   delegatedRepresentative: "22" + "ab".repeat(28),
                                   delegatedRepresentativeName: "Harbour Voice", drepId: "drep1harbour"})
        }

        // A known wallet with nothing available, or one that is not among
        // the selected type's wallets: the popup goes and nothing opens.
        function test_delegateKnownRefused_data() {
            return [
                {tag: "nothing available", wallet: host.emptyAddress},
                {tag: "not found", wallet: host.ethOwner}
            ]
        }

        function test_delegateKnownRefused(data) {
            open({walletAddress: data.wallet})
            click(delegateButton())
            tryVerify(function () { return host.settled() }, 90000)
            wait(50)
            compare(host.shows("send2").length, 0)
            compare(host.shows("walletSelect").length, 0)
        }

        // --- outside text ---

        function test_hostileTexts_data() {
            return [
                {tag: "image", text: "<img src=\"https://evil.test/x.png\">"},
                {tag: "link", text: "<a href=\"https://evil.test/\">click</a>"},
                {tag: "markdown link", text: "[x](https://evil.test/)"}
            ]
        }

        function test_hostileTexts(data) {
            open({id: data.text, givenName: data.text, objectives: data.text, motivations: data.text,
                  qualifications: data.text, imageUrl: "javascript:fetch('https://evil.test/')"})
            for (const name of ["idTetxt", "nameValue", "objectivesValue", "motivationsValue", "qualificationsValue"]) {
                compare(part(name).text, data.text, name)
                compare(part(name).textFormat, Text.PlainText, name)
            }
            verify(!part("imageField").visible)
            wait(50)
            compare(TestSupport.networkRequests().filter(function (r) { return r.indexOf("evil.test") >= 0 }), [])
        }
    }
}
