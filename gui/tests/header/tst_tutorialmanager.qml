import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The first-connection tutorial on stand-in popups: the alert and confirm
// popups are stand-ins that also play what the user does with them (the
// confirming button, Escape, going back) as the popup base runs the
// callbacks; "newGlobalPin" is loaded on demand by the popup host. The
// device double answers identities and raises connection changes.
TestCase {
    id: testCase
    name: "TutorialManager"
    when: windowShown
    width: 200
    height: 200

    readonly property int device: 7
    readonly property string welcomeBody: "Thank you for your purchase of Tessaro.<br><br> This tutorial will introduce you to the basic safety requirements for your Tessaro crypto wallet. Tessaro has many security features and one of the most fundamental is the <b>Global</b> password and pin. This password and pin is used to lock/encrypt the entire device."
    readonly property string securityBody: "Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.<br><br> For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets."
        + "<br><br><b>MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!<br><br> WITHOUT THEM NO RECOVERY IS POSSIBLE! <br></b>"
        + "<br>For tips on password and pin <a href=\"" + MakerConfig.passwordHintsPage + "\">CLICK HERE</a>."

    // A registered popup as the user meets it: it takes the focus when it
    // shows, and Escape cancels it.
    component PlayedPopup: StandInPopup {
        id: played
        onShownChanged: if (shown) played.forceActiveFocus()
        Keys.onEscapePressed: testCase.userCancels(played)
    }

    PopupHost {
        id: host
    }

    Component {
        id: playedComponent
        PlayedPopup {}
    }

    Component {
        id: tutorialComponent
        TutorialManager {}
    }

    property var alert
    property var confirm
    property var tutorial

    function init() {
        Globals.popups = ({})
        Globals._waitingForPopup = ""
        Globals._waitingForPopupConfig = undefined
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        host.forceLoads = []
        // The main window registers these two while it loads; the password
        // popup comes later, when it is asked for.
        alert = createTemporaryObject(playedComponent, testCase, {popupId: "alert"})
        confirm = createTemporaryObject(playedComponent, testCase, {popupId: "confirm"})
        Globals.popupAvailable("alert", alert)
        Globals.popupAvailable("confirm", confirm)
        TSDevices.setIdentity(device, 123456)
        TSDevices.setIdentity(9, 654321)
        tutorial = createTemporaryObject(tutorialComponent, testCase)
        TestSupport.clearOpenedUrls()
    }

    function cleanup() {
        TSDevices.setIdentity(device, -1)
        TSDevices.setIdentity(9, -1)
        TSDevices.clearCalls()
        Globals.popups = ({})
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
    }

    // What the popup base does on the confirming button: hide, without
    // serving the queue when sequenced, then the confirm callback.
    function userConfirms(popup) {
        verify(popup.shown, popup.popupId + " is on screen")
        const config = popup.config
        popup.hide(undefined, config.sequenced === true)
        if (typeof config.confirmCallback === "function")
            config.confirmCallback()
    }

    // What the popup base does on Escape, "Back" or a click on the dimmed
    // window: nothing while not closable, else hide, then the close callback.
    function userCancels(popup) {
        const config = popup.config
        const wasShown = popup.shown
        popup.actionCancel()
        if (wasShown && !popup.shown && typeof config.closeCallback === "function")
            config.closeCallback()
    }

    function lastShown(popup) {
        const shows = popup.callsOf("show")
        return shows[shows.length - 1].args[0]
    }

    function globalPin() {
        return Globals.popups["newGlobalPin"]
    }

    // Brings the tutorial to a step: "welcome", "security" or "password"
    // (the password popup registered by then).
    function goTo(step) {
        if (step === "password")
            host.load("newGlobalPin")
        tutorial.showTutorial(device)
        if (step === "welcome")
            return alert
        userConfirms(alert)
        if (step === "security")
            return confirm
        userConfirms(confirm)
        return globalPin()
    }

    function test_welcome() {
        compare(tutorial.currentActivePopup, null)
        tutorial.showTutorial(device)
        verify(alert.shown)
        compare(tutorial.currentActivePopup, alert)
        const config = lastShown(alert)
        compare(config.titleText, "WELCOME")
        compare(config.bodyText, welcomeBody)
        compare(config.okButtonText, "Next")
        compare(config.closable, false)
        compare(config.noButtons, false)
        compare(config.sequenced, true)
        verify(!confirm.shown)
    }

    function test_nextAndBack() {
        tutorial.showTutorial(device)

        userConfirms(alert)
        verify(!alert.shown)
        verify(confirm.shown)
        compare(tutorial.currentActivePopup, confirm)
        let config = lastShown(confirm)
        compare(config.titleText, "SECURITY")
        compare(config.bodyText, securityBody)
        compare(config.okButtonText, "Next")
        compare(config.cancelButtonText, "Back")
        compare(config.noButtons, false)
        compare(config.sequenced, true)
        // Left at the preset: the user may go back.
        verify(config.closable !== false)

        // "Back" leads to the welcome note for the same device.
        userCancels(confirm)
        verify(!confirm.shown)
        verify(alert.shown)
        compare(tutorial.currentActivePopup, alert)
        compare(lastShown(alert).titleText, "WELCOME")
        compare(alert.callsOf("show").length, 2)

        userConfirms(alert)
        verify(confirm.shown)
        compare(confirm.callsOf("show").length, 2)

        // "Next" asks for the password popup, which the main window loads
        // and then shows; until it is registered the tutorial holds the
        // popup of the step before.
        compare(globalPin(), undefined)
        userConfirms(confirm)
        compare(host.forceLoads, ["newGlobalPin"])
        const pin = globalPin()
        verify(pin.shown)
        verify(!confirm.shown)
        compare(tutorial.currentActivePopup, confirm)
        config = lastShown(pin)
        compare(config.titleText, "Set global password and PIN")
        compare(config.query.oldPasswordEmpty, true)
        compare(config.query.deviceId, device)
        compare(config.closable, true)
        compare(config.sequenced, true)

        // Cancelling the password popup shows the security note again.
        userCancels(pin)
        verify(!pin.shown)
        verify(confirm.shown)
        compare(tutorial.currentActivePopup, confirm)
        compare(lastShown(confirm).titleText, "SECURITY")

        // Now registered: the tutorial holds it.
        userConfirms(confirm)
        verify(pin.shown)
        compare(tutorial.currentActivePopup, pin)
        compare(lastShown(pin).query.deviceId, device)
    }

    function test_completion() {
        const pin = goTo("password")
        // The popup hides itself while the device takes the new password and
        // PIN, and calls back once the device has accepted them.
        pin.hide()
        lastShown(pin).confirmCallback()
        compare(tutorial.currentActivePopup, null)

        TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, device)
        TSDevices.deviceConnectionChange(TSInfo.DCC_Changed, 255)
        compare(alert.callsOf("show").length, 1)
        compare(alert.callsOf("hide").length, 1)
        compare(confirm.callsOf("hide").length, 1)
        compare(pin.callsOf("hide").length, 1)
        verify(!alert.shown && !confirm.shown && !pin.shown)
    }

    function test_escape_data() {
        return [
            {tag: "welcome: nothing happens", step: "welcome", welcomes: 1},
            {tag: "security: back to welcome", step: "security", welcomes: 2},
        ]
    }

    function test_escape(data) {
        const popup = goTo(data.step)
        verify(popup.activeFocus)
        keyClick(Qt.Key_Escape)
        verify(alert.shown)
        verify(!confirm.shown)
        compare(tutorial.currentActivePopup, alert)
        compare(alert.callsOf("show").length, data.welcomes)
        compare(lastShown(alert).titleText, "WELCOME")
    }

    function test_welcomeNeedsAnsweringDevice() {
        tutorial.showTutorial(device)
        const condition = lastShown(alert).showConditionFunction
        verify(condition())
        // Asked when the note is due, of the tutorial's device.
        TSDevices.setIdentity(device, -1)
        verify(!condition())
        const asked = TSDevices.callsOf("deviceID")
        compare(asked[asked.length - 1], [device])
        // An identity of 0 is an answer.
        TSDevices.setIdentity(device, 0)
        verify(condition())
    }

    function test_disconnection_data() {
        return [
            {tag: "welcome, its device removed", step: "welcome", change: TSInfo.DCC_Removed, id: device, ends: true},
            {tag: "security, its device removed", step: "security", change: TSInfo.DCC_Removed, id: device, ends: true},
            {tag: "password, its device removed", step: "password", change: TSInfo.DCC_Removed, id: device, ends: true},
            {tag: "security, list re-read", step: "security", change: TSInfo.DCC_Changed, id: 255, ends: true},
            {tag: "password, list re-read", step: "password", change: TSInfo.DCC_Changed, id: 255, ends: true},
            {tag: "security, another device removed", step: "security", change: TSInfo.DCC_Removed, id: 9, ends: false},
            {tag: "welcome, another device removed", step: "welcome", change: TSInfo.DCC_Removed, id: 9, ends: false},
            {tag: "security, its device added", step: "security", change: TSInfo.DCC_Added, id: device, ends: false},
        ]
    }

    function test_disconnection(data) {
        const popup = goTo(data.step)
        const alertShows = alert.callsOf("show").length
        const hides = popup.callsOf("hide").length
        // Another popup's request waits behind the step.
        const other = host.load("receive")
        Globals.popupGeneric("receive", {titleText: "other"})
        verify(!other.shown)

        TSDevices.deviceConnectionChange(data.change, data.id)
        if (!data.ends) {
            verify(popup.shown)
            compare(popup.callsOf("hide").length, hides)
            compare(tutorial.currentActivePopup, popup)
            compare(alert.callsOf("show").length, alertShows)
            return
        }
        compare(popup.callsOf("hide").length, hides + 1)
        // (The welcome note's instance comes back with the error.)
        if (popup !== alert)
            verify(!popup.shown)
        const hide = popup.callsOf("hide")[hides]
        // The queued request must not come up before the error.
        compare(hide.args[1], true)
        compare(tutorial.currentActivePopup, null)
        verify(alert.shown)
        compare(alert.callsOf("show").length, alertShows + 1)
        const config = lastShown(alert)
        compare(config.titleText, "Error")
        compare(config.bodyText, "You disconnected the device being configured.")
        compare(config.okButtonText, "OK")
        verify(!other.shown)
        compare(Globals.popupQueue.length, 1)
        compare(Globals.popupQueue[0].thisObj, other)

        // The alert's OK brings up what waited; the tutorial stays over.
        userConfirms(alert)
        verify(other.shown)
        compare(tutorial.currentActivePopup, null)
        verify(!confirm.shown && !(globalPin() && globalPin().shown))
    }

    // The password popup has hidden itself while the device works on the new
    // password; its "Setting global PIN/Password" alert is on screen.
    function test_removedWhileDeviceWorks() {
        const pin = goTo("password")
        pin.hide()
        Globals.popupAlert({titleText: "Setting global PIN/Password", closable: false})
        verify(alert.shown)
        const alertShows = alert.callsOf("show").length

        TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, device)
        compare(tutorial.currentActivePopup, null)
        compare(pin.callsOf("hide").length, 2)
        // The error waits behind the alert on screen.
        compare(alert.callsOf("show").length, alertShows + 1)
        compare(lastShown(alert).titleText, "Error")
        compare(alert.config.titleText, "Setting global PIN/Password")
        compare(Globals.popupQueue.length, 1)
        compare(Globals.popupQueue[0].paramObject.bodyText, "You disconnected the device being configured.")
    }

    function test_beforeFirstStart() {
        TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, device)
        TSDevices.deviceConnectionChange(TSInfo.DCC_Changed, 255)
        compare(alert.calls.length, 0)
        compare(confirm.calls.length, 0)
        compare(tutorial.currentActivePopup, null)
    }

    // A second start, while the first device's note is up, waits for its
    // turn and then runs for the new device; the old note is not closed.
    function test_restartForAnotherDevice() {
        goTo("security")
        tutorial.showTutorial(9)
        verify(confirm.shown)
        compare(tutorial.currentActivePopup, alert)
        compare(Globals.popupQueue.length, 1)
        // The old device no longer ends the tutorial, the new one does.
        TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, device)
        verify(confirm.shown)
        TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, 9)
        compare(tutorial.currentActivePopup, null)
    }

    // The password popup registered only when asked for: the tutorial still
    // holds the security note, so a disconnection takes that instance down
    // (hidden already) and the error waits behind the password popup.
    function test_passwordPopupNotLoadedYet() {
        goTo("security")
        userConfirms(confirm)
        const pin = globalPin()
        verify(pin.shown)
        compare(tutorial.currentActivePopup, confirm)
        TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, device)
        compare(confirm.callsOf("hide").length, 2)
        compare(confirm.callsOf("hide")[1].args[1], true)
        compare(tutorial.currentActivePopup, null)
        compare(lastShown(alert).titleText, "Error")
        verify(pin.shown)
        compare(Globals.popupQueue.length, 1)
        compare(Globals.popupQueue[0].thisObj, alert)
    }

    function test_passwordHintsLink() {
        verify(MakerConfig.passwordHintsPage.indexOf("https://") === 0)
        verify(MakerConfig.passwordHintsPage.endsWith("/tsapplink/passwordhints.html"))
        goTo("security")
        // The note only carries the link; nothing is opened by showing it.
        compare(TestSupport.openedUrls(), [])
        // The confirm popup hands the link to the one opener, which takes it.
        verify(Globals.openLink(MakerConfig.passwordHintsPage))
        compare(TestSupport.openedUrls(), [MakerConfig.passwordHintsPage])
        verify(confirm.shown)
    }
}
