import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The unlocked screen's reactions to inactivity, update results and links
// handed to the program from outside, on the registry's stand-ins.
ShellCase {
    name: "UnlockedEvents"

    readonly property string firmware: "tarvo_fmwr_TarvoUSB"
    readonly property string application: "tarvo_appl_TarvoUSB"
    readonly property string pairing: "wc:7f6e504bfad60b485450578e05678ed3e8e8c4751d3c6160be17160d63ec90f9@2?relay-protocol=irn&symKey=587d5484ce2a2a6ee3ba1962fdd7e8588e06200c46823bd18fbd67def96ad303"

    function shows(popupId) {
        const p = popup(popupId)
        return p && p.shown
    }

    function configOf(popupId) { return popup(popupId).config }

    SignalSpy {
        id: trayMessages
        target: Globals
        signalName: "showTrayMessage"
    }

    function titlesShown(popupId) {
        return popup(popupId).callsOf("show").map(function (call) { return call.args[0].titleText })
    }

    function test_inactivity() {
        start()
        popup("receive").surviveDisconnect = false
        popup("sendDetails").surviveDisconnect = true
        Globals.popupGeneric("receive", {titleText: "r"})
        verify(shows("receive"))
        TSApplication.appInactiveTimeout()
        verify(!shows("receive"))
        compare(locks, 1)
    }

    // Alt+F8 opens the export to a mobile device from the first unlock
    // on, before the settings page was ever made, and not while locked.
    function test_exportShortcut_data() {
        return [
            {tag: "unlocked", locked: false, opens: true},
            {tag: "locked", locked: true, opens: false}
        ]
    }

    function test_exportShortcut(data) {
        start({fresh: true, locked: data.locked})
        // The screen before goes at the next turn of the event loop: two
        // screens' shortcuts on the same keys would answer neither.
        wait(0)
        const frame = findChild(screen, "frame")
        verify(!frame.item || !frame.item.views["settings"].item, "the settings page was made already")
        keyClick(Qt.Key_F8, Qt.AltModifier)
        const shows = popup("exportWalletsMobile").callsOf("show")
        compare(shows.length, data.opens ? 1 : 0)
        if (data.opens)
            compare(shows[0].args[0].query, "")
        keyClick(Qt.Key_F8)
        compare(popup("exportWalletsMobile").callsOf("show").length, shows.length)
    }

    // Results of the update checks: only "up to date" of a check the user
    // started reports itself; errors always do.
    function test_updateResults_data() {
        const ok = TSInfo.EC_NO_ERROR, failed = TSInfo.EC_PREVIOUS_COMMAND_NOT_COMPLETED
        return [
            {tag: "firmware current, automatic", component: firmware, err: ok, manual: false, titles: []},
            {tag: "firmware current, by hand", component: firmware, err: ok, manual: true, titles: ["Up to date"],
             body: "Your firmware is up to date."},
            {tag: "application current, automatic", component: application, err: ok, manual: false, titles: []},
            {tag: "application current, by hand", component: application, err: ok, manual: true,
             titles: ["Up to date"], body: "Your software is up to date."},
            {tag: "firmware check failed", component: firmware, err: failed, manual: false,
             titles: ["Update check failed"], prefix: "Update status: "},
            {tag: "application check failed", component: application, err: failed, manual: true,
             titles: ["Update Check Failed"], prefix: "Update Status: "},
            {tag: "other component, current", component: "tarvo_capi_TarvoUSB", err: ok, manual: true, titles: [],
             flagStays: true},
            {tag: "other component, failed", component: "tarvo_daem_TarvoUSB", err: failed, manual: true, titles: [],
             flagStays: true}
        ]
    }

    function test_updateResults(data) {
        start()
        Globals.showUpToDateOnFirmwareUpdateCheck = data.manual
        Globals.showUpToDateOnSoftwareUpdateCheck = data.manual
        TSApplication.updateChecked(data.err, "https://updates.test/x", data.component, {}, ["note"])
        compare(titlesShown("alert"), data.titles)
        if (data.body)
            compare(configOf("alert").bodyText, data.body)
        if (data.prefix)
            compare(configOf("alert").bodyText, data.prefix + Globals.parseError(data.err, "onUpdateChecked"))
        compare(Globals.showUpToDateOnFirmwareUpdateCheck, data.flagStays === true || (data.manual && data.component !== firmware))
        compare(Globals.showUpToDateOnSoftwareUpdateCheck, data.flagStays === true || (data.manual && data.component !== application))
        verify(!shows("updateAvailable"))
        // The next automatic result of the same kind shows nothing more.
        if (data.err === TSInfo.EC_NO_ERROR && data.titles.length) {
            popup("alert").hide()
            TSApplication.updateChecked(data.err, "", data.component, {}, [])
            compare(titlesShown("alert").length, 1)
        }
    }

    // The firmware offer: backup question, the update with its unclosable
    // alert, which the result closes before the outcome shows.
    function test_firmwarePath_data() {
        return [
            {tag: "updated", err: TSInfo.EC_NO_ERROR, title: "Firmware updated"},
            {tag: "failed", err: TSInfo.EC_PREVIOUS_COMMAND_NOT_COMPLETED, title: "Update failed"}
        ]
    }

    function test_firmwarePath(data) {
        start()
        Globals.selectedDevice = 4
        TSApplication.updateChecked(TSInfo.EC_DATA_MUST_BE_UPDATED, "", firmware, {}, ["one", "two"])
        verify(shows("updateAvailable"))
        compare(configOf("updateAvailable").query.notes, ["one", "two"])
        verify(configOf("updateAvailable").sequenced)
        const offer = configOf("updateAvailable")
        popup("updateAvailable").hide()
        offer.confirmCallback()
        verify(shows("confirm"))
        compare(configOf("confirm").titleText, "Backed up?")
        const question = configOf("confirm")
        popup("confirm").hide()
        question.confirmCallback()
        compare(TSApplication.callsOf("updateFirmware"), [[4]])
        verify(shows("alert"))
        compare(configOf("alert").titleText, "Update in progress")
        compare(configOf("alert").closable, false)
        compare(screen.unclosablePopup, popup("alert"))
        TSApplication.firmwareUpdated(data.err, 4)
        compare(screen.unclosablePopup, null)
        const calls = popup("alert").calls.map(function (c) { return c.name })
                .filter(function (n) { return n === "show" || n === "hide" })
        compare(calls.slice(-2), ["hide", "show"])
        // Hidden without letting the queue go first.
        compare(popup("alert").callsOf("hide").slice(-1)[0].args[1], true)
        compare(configOf("alert").titleText, data.title)
        if (data.err !== TSInfo.EC_NO_ERROR)
            compare(configOf("alert").bodyText, "Update status: " + Globals.parseError(data.err, "onFirmwareUpdated"))
        else
            verify(configOf("alert").inverted)
    }

    function test_firmwareOfferDeclined() {
        start()
        Globals.selectedDeviceVersion = null
        TSApplication.updateChecked(TSInfo.EC_DATA_MUST_BE_UPDATED, "", firmware, {}, [])
        const offer = configOf("updateAvailable")
        popup("updateAvailable").hide()
        offer.closeCallback()
        verify(!shows("confirm"))
        compare(TSApplication.callsOf("updateFirmware").length, 0)
    }

    // The application offer: the download, its progress popup, and an
    // error that closes it.
    function test_applicationPath() {
        start()
        TSApplication.updateChecked(TSInfo.EC_DATA_MUST_BE_UPDATED, "https://updates.test/setup", application, {}, ["n"])
        verify(shows("updateAvailable"))
        compare(configOf("updateAvailable").closeCallback, undefined)
        const offer = configOf("updateAvailable")
        popup("updateAvailable").hide()
        offer.confirmCallback()
        const question = configOf("confirm")
        popup("confirm").hide()
        question.confirmCallback()
        compare(TSApplication.callsOf("downloadUpdate"), [["https://updates.test/setup"]])
        verify(shows("updateStatus"))
        compare(configOf("updateStatus").closable, false)
        compare(configOf("updateStatus").noButtons, false)
        compare(screen.updateStatus, popup("updateStatus"))
        // The installer opened: the progress popup stays.
        TSApplication.updateError(TSInfo.EC_NO_ERROR)
        verify(shows("updateStatus"))
        TSApplication.updateError(TSInfo.EC_PREVIOUS_COMMAND_NOT_COMPLETED)
        verify(!shows("updateStatus"))
        compare(configOf("alert").titleText, "Update failed")
        compare(configOf("alert").bodyText, Globals.parseError(TSInfo.EC_PREVIOUS_COMMAND_NOT_COMPLETED, "onUpdateError"))
        compare(screen.updateStatus, popup("updateStatus"))
    }

    // Links from outside: the forms that reach the WalletConnect popup, and
    // what is ignored.
    function test_links_data() {
        return [
            {tag: "wc?uri=", link: "wc?uri=" + pairing, checked: pairing, opens: true},
            {tag: "wc/?uri=", link: "wc/?uri=" + pairing, checked: pairing, opens: true},
            {tag: "bare pairing link", link: pairing, checked: pairing, opens: true},
            {tag: "WC in capitals", link: "WC?uri=" + pairing, checked: null, opens: false},
            {tag: "not a pairing link", link: "wc?uri=https://example.test", checked: "https://example.test",
             opens: false}
        ]
    }

    function test_links(data) {
        start()
        AppSettings.walletConnectEnabled = true
        TSWalletConnect.clearCalls()
        TSApplication.openedLinkUrl = data.link
        const checks = TSWalletConnect.callsOf("addressValid").map(function (c) { return c[0] })
        compare(checks, data.checked === null ? [] : [data.checked])
        compare(shows("walletConnect"), data.opens)
        if (data.opens) {
            compare(configOf("walletConnect").query.url, data.checked)
            verify(configOf("walletConnect").closable)
            compare(configOf("walletConnect").contextualHelpUrl, MakerConfig.walletConnectPage)
            compare(TSApplication.openedLinkUrl, "")
            compare(screen.linkToOpen, data.checked)
        } else {
            compare(TSApplication.openedLinkUrl, data.link, "the link stays pending")
        }
    }

    // A link that arrives while locked waits for the next unlock; one that
    // arrives while WalletConnect is off waits too, also once it is on,
    // until the next unlock.
    function test_linkKeptAcrossLock_data() {
        return [{tag: "locked", enabled: true}, {tag: "WalletConnect off", enabled: false}]
    }

    function test_linkKeptAcrossLock(data) {
        start({locked: data.enabled})
        AppSettings.walletConnectEnabled = data.enabled
        TSApplication.openedLinkUrl = "wc?uri=" + pairing
        verify(!shows("walletConnect"))
        compare(TSApplication.openedLinkUrl, "wc?uri=" + pairing)
        if (!data.enabled) {
            AppSettings.walletConnectEnabled = true
            wait(0)
            verify(!shows("walletConnect"), "not at once")
        }
        Globals.isLocaked = false
        screen.unlocked()
        verify(shows("walletConnect"))
        compare(configOf("walletConnect").query.url, pairing)
        compare(TSApplication.openedLinkUrl, "")
    }

    // A link while other work is open: that popup is put aside and the
    // user asked; "Yes" opens WalletConnect, cancelling brings it back.
    function test_linkOverOtherWork_data() {
        return [{tag: "yes", yes: true}, {tag: "cancelled", yes: false}]
    }

    function test_linkOverOtherWork(data) {
        start()
        AppSettings.walletConnectEnabled = true
        const receiveConfig = {titleText: "Receive", queryAddress: "1Bg"}
        Globals.popupGeneric("receive", receiveConfig)
        verify(shows("receive"))
        TSApplication.openedLinkUrl = pairing
        verify(!shows("receive"))
        compare(popup("receive").callsOf("hide").slice(-1)[0].args[1], true)
        verify(shows("confirm"))
        const question = configOf("confirm")
        compare(question.titleText, "Info")
        compare(question.okButtonText, "Yes")
        compare(question.timedConfirm, false)
        compare(question.bodyText, "You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?")
        popup("confirm").hide()
        if (data.yes) {
            question.confirmCallback()
            verify(shows("walletConnect"))
            verify(!shows("receive"))
        } else {
            question.closeCallback()
            verify(!shows("walletConnect"))
            verify(shows("receive"))
            compare(popup("receive").config, receiveConfig)
        }
    }

    // A page that hands links over in a burst: asked once, whatever the
    // burst holds; the question takes the newest link, the WalletConnect
    // popup pairing a link is left alone by that link again, and once the
    // user has answered nothing of the burst comes back.
    function test_linkBurst_data() {
        return [{tag: "yes", yes: true}, {tag: "cancelled", yes: false}]
    }

    function test_linkBurst(data) {
        start()
        AppSettings.walletConnectEnabled = true
        const second = pairing.replace("7f6e", "8f6e")
        const third = pairing.replace("7f6e", "9f6e")
        TSApplication.openedLinkUrl = pairing
        verify(shows("walletConnect"))
        const pairingConfig = configOf("walletConnect")
        for (let i = 0; i < 5; ++i) {
            TSApplication.openedLinkUrl = ""
            TSApplication.openedLinkUrl = pairing
        }
        verify(shows("walletConnect"))
        verify(!shows("confirm"), "the same link again asks nothing")
        compare(popup("walletConnect").callsOf("show").length, 1)
        const links = [second, third, second, third]
        for (let i = 0; i < links.length; ++i)
            TSApplication.openedLinkUrl = links[i]
        verify(shows("confirm"))
        compare(popup("confirm").callsOf("show").length, 1, "one question for the burst")
        compare(Globals.popupQueue.length, 0)
        compare(screen.linkToOpen, third)
        const question = configOf("confirm")
        popup("confirm").hide()
        if (data.yes) {
            question.confirmCallback()
            verify(shows("walletConnect"))
            compare(configOf("walletConnect").query.url, third)
        } else {
            question.closeCallback()
            verify(shows("walletConnect"))
            compare(popup("walletConnect").config, pairingConfig)
        }
        popup("walletConnect").hide()
        wait(0)
        verify(!shownPopup(), "nothing of the burst comes back")
        compare(Globals.popupQueue.length, 0)
    }

    // A link that arrives while the popup it steps aside is on its way out
    // waits for it; the question that popup's going shows then takes that
    // link, rather than WalletConnect opening in front of the question and
    // the question coming back after it.
    function test_linkWhileOtherWorkGoes() {
        start()
        AppSettings.walletConnectEnabled = true
        const second = pairing.replace("7f6e", "8f6e")
        popup("receive").transitionDelayMs = 30
        Globals.popupGeneric("receive", {titleText: "Receive"})
        TSApplication.openedLinkUrl = pairing
        // As the popup base does while it hides: no popup is current.
        Globals.currentPopup = null
        TSApplication.openedLinkUrl = second
        verify(!shows("walletConnect"))
        tryVerify(function () { return shows("confirm") }, 90000)
        wait(50)
        verify(!shows("walletConnect"))
        compare(popup("confirm").callsOf("show").length, 1)
        compare(Globals.popupQueue.length, 0)
        compare(screen.linkToOpen, second)
        const question = configOf("confirm")
        popup("confirm").hide()
        question.confirmCallback()
        verify(shows("walletConnect"))
        compare(configOf("walletConnect").query.url, second)
        popup("walletConnect").hide()
        wait(0)
        verify(!shownPopup())
        compare(Globals.popupQueue.length, 0)
        popup("receive").transitionDelayMs = 0
    }

    // A device at work keeps its unclosable popup: the link waits and
    // opens once that popup has gone.
    function test_linkWaitsForUnclosablePopup() {
        start()
        AppSettings.walletConnectEnabled = true
        Globals.popupAlert({titleText: "Update in progress", closable: false, inverted: true})
        verify(shows("alert"))
        TSApplication.openedLinkUrl = "wc?uri=" + pairing
        verify(shows("alert"), "the device's alert stays")
        verify(!shows("confirm"))
        verify(!shows("walletConnect"))
        compare(TSApplication.openedLinkUrl, "wc?uri=" + pairing)
        popup("alert").hide()
        tryVerify(function () { return shows("walletConnect") }, 90000)
        compare(configOf("walletConnect").query.url, pairing)
        compare(TSApplication.openedLinkUrl, "")
    }

    // With a site connected, a second site's link: the user is asked at
    // once, over the WalletConnect popup, whether to decline it or let it
    // wait. Declined, its site hears the user's refusal (the back end's
    // declineLink with that link) and nothing opens when the session ends.
    // Let wait, it waits: the first site's prompt, which steps the
    // WalletConnect popup aside, is what shows, not the WalletConnect popup
    // again in front of it, and the link opens once that session has ended.
    function test_secondSiteWaitsForTheFirst_data() {
        return [{tag: "let wait", decline: false}, {tag: "declined", decline: true}]
    }

    function test_secondSiteWaitsForTheFirst(data) {
        start()
        AppSettings.walletConnectEnabled = true
        Globals.wcConnected = true
        const connected = {closable: false, query: {url: "wc:first"}}
        Globals.popupGeneric("walletConnect", connected)
        verify(shows("walletConnect"))
        TSWalletConnect.clearCalls()
        TSApplication.openedLinkUrl = "wc?uri=" + pairing
        verify(!shows("walletConnect"), "the connected site's popup steps aside")
        verify(shows("confirm"), "asked at once")
        const question = configOf("confirm")
        compare(question.bodyText, "Another site asks to connect. One site is connected at a time: decline it, or let its link wait until the session with the connected site ends.")
        compare(question.okButtonText, "Decline")
        compare(question.cancelButtonText, "Let it wait")
        // The page hands the link over again: asked once.
        TSApplication.openedLinkUrl = ""
        TSApplication.openedLinkUrl = "wc?uri=" + pairing
        compare(popup("confirm").callsOf("show").length, 1)
        popup("confirm").hide()
        if (data.decline)
            question.confirmCallback()
        else
            question.closeCallback()
        verify(shows("walletConnect"), "the connected site's popup is back")
        compare(configOf("walletConnect").query.url, "wc:first")
        compare(TSWalletConnect.callsOf("declineLink"), data.decline ? [[pairing]] : [])
        compare(TSApplication.openedLinkUrl, data.decline ? "" : "wc?uri=" + pairing)
        popup("walletConnect").hide()
        Globals.popupGeneric("sendPassword", {sequenced: true, query: {delegatingAction: "sign"}})
        verify(shows("sendPassword"))
        popup("sendPassword").hide()
        verify(!shows("walletConnect"), "the prompt's coming and going opens nothing")
        verify(!shows("confirm"), "asked once")
        Globals.wcConnected = false
        if (data.decline) {
            wait(0)
            verify(!shows("walletConnect"), "a declined link opens nothing")
            verify(!shows("confirm"))
            return
        }
        tryVerify(function () { return shows("walletConnect") }, 90000)
        compare(configOf("walletConnect").query.url, pairing)
        compare(TSApplication.openedLinkUrl, "")
    }

    // A second site's link whose own expiry passes while it waits, let wait
    // or with the question still unanswered: its site hears the user's
    // refusal (the back end's declineLink), the question goes, and nothing
    // opens when the session ends.
    function test_secondSiteExpires_data() {
        return [{tag: "let wait", answered: true}, {tag: "question unanswered", answered: false}]
    }

    function test_secondSiteExpires(data) {
        start()
        AppSettings.walletConnectEnabled = true
        Globals.wcConnected = true
        TSWalletConnect.clearCalls()
        const link = pairing + "&expiryTimestamp=" + (Math.floor(Date.now() / 1000) + 1)
        TSApplication.openedLinkUrl = "wc?uri=" + link
        verify(shows("confirm"), "asked at once")
        const question = configOf("confirm")
        if (data.answered) {
            popup("confirm").hide()
            question.closeCallback()
        }
        compare(TSWalletConnect.callsOf("declineLink"), [])
        tryVerify(function () { return TSWalletConnect.callsOf("declineLink").length === 1 }, 90000)
        compare(TSWalletConnect.callsOf("declineLink"), [[link]])
        verify(!shows("confirm"), "the question goes")
        compare(TSApplication.openedLinkUrl, "")
        Globals.wcConnected = false
        wait(0)
        verify(!shows("walletConnect"), "an expired link opens nothing")
    }

    // Over a prompt of the connected site a second site's link is told by
    // a tray message, not a question in the prompt's way; it waits.
    function test_secondSiteOverAPrompt() {
        start()
        AppSettings.walletConnectEnabled = true
        Globals.wcConnected = true
        Globals.popupGeneric("sendPassword", {sequenced: true, query: {delegatingAction: "sign"}})
        verify(shows("sendPassword"))
        trayMessages.clear()
        TSApplication.openedLinkUrl = "wc?uri=" + pairing
        verify(shows("sendPassword"), "the prompt stays")
        verify(!shows("confirm"))
        compare(trayMessages.count, 1)
        compare(trayMessages.signalArguments[0][1], "Another site asks to connect. One site is connected at a time: decline it, or let its link wait until the session with the connected site ends.")
        compare(TSApplication.openedLinkUrl, "wc?uri=" + pairing)
    }
}
