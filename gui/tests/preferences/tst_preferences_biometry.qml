import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The biometry row of the preferences page on the password manager double:
// what each availability answer shows and enables with each stored mode,
// what the consent and wipe questions store and show on either answer, the
// immediate "Don't use", and the lock screen's refresh signal, whose burst
// ends in one reset.
Item {
    id: top
    width: 1100
    height: 1150

    PopupHost {
        id: host
    }

    PrefsFixture {
        id: fixture
    }

    HarnessCase {
        id: testCase
        name: "PreferencesBiometry"
        when: windowShown

        readonly property string modeKey: "AppSettings.storePasswordsMode"

        function initTestCase() {
            host.loadAll()
        }

        function init() {
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            confirm().calls = []
            TSPassMan.clearCalls()
            Handlers.availabilityBio = true
        }

        function cleanup() {
            if (confirm().shown)
                confirm().hide()
            fixture.destroyPage()
        }

        function confirm() {
            return Globals.popups["confirm"]
        }

        function combo() {
            const found = findChild(fixture.page, "biometrija")
            verify(found)
            return found
        }

        function shown() {
            return findChild(combo(), "displayText").text
        }

        // The page on a store holding `mode` (none: nothing stored), asked
        // once for the availability, answered with `answer`.
        function build(mode, answer) {
            const stored = {}
            if (mode !== undefined)
                stored[modeKey] = mode
            fixture.prepare(stored)
            if (mode === undefined)
                TSSettings.removeSetting(modeKey)
            fixture.build(testCase)
            compare(TSPassMan.callsOf("biometricsAvailability").length, 1)
            // Off with nothing shown until the answer comes.
            verify(!combo().enabled)
            compare(shown(), "")
            if (answer !== undefined)
                TSPassMan.bioAvailability(answer)
            return combo()
        }

        function choose(position) {
            const box = combo()
            box.popup.open()
            tryCompare(box.popup, "opened", true, 90000)
            const list = findChild(box.popup.contentItem, "list") || box.popup.contentItem
            let entry = null
            tryVerify(function () { return (entry = list.itemAtIndex(position)) !== null }, 90000)
            TestSupport.waitForFrame(list)
            click(entry)
            tryCompare(box.popup, "visible", false, 90000)
        }

        function asked() {
            const shows = confirm().callsOf("show")
            compare(shows.length, 1)
            return shows[0].args[0]
        }

        // --- availability ---

        function test_availability_data() {
            return [
                {tag: "available, nothing stored", answer: TSInfo.BA_Available, enabled: true, shown: "Don't use",
                 stored: 0},
                {tag: "available, mode 0", answer: TSInfo.BA_Available, mode: 0, enabled: true, shown: "Don't use",
                 stored: 0},
                {tag: "available, mode 1", answer: TSInfo.BA_Available, mode: 1, enabled: true, shown: "Always use",
                 stored: 1},
                {tag: "available, mode 2", answer: TSInfo.BA_Available, mode: 2, enabled: true,
                 shown: "Use for current session", stored: 2},
                {tag: "available, an odd mode", answer: TSInfo.BA_Available, mode: 7, enabled: true,
                 shown: "Don't use", stored: 7},
                {tag: "firmware too old", answer: TSInfo.BA_HwNeedsUpdate, mode: 2, enabled: false,
                 shown: "Update firmware first", stored: 2},
                {tag: "not available", answer: TSInfo.BA_Unavailable, mode: 1, enabled: false, shown: "Not available",
                 stored: 1},
                {tag: "currently not available", answer: TSInfo.BA_CurrentlyUnavailable, mode: 1, enabled: false,
                 shown: "Currently N/A", stored: 1},
                {tag: "not set up", answer: TSInfo.BA_NotSetUp, mode: 0, enabled: false, shown: "Set up in OS",
                 stored: 0},
            ]
        }

        function test_availability(data) {
            const box = build(data.mode, data.answer)
            compare(box.enabled, data.enabled)
            compare(box.bioEnabled, data.enabled)
            compare(shown(), data.shown)
            // Reading a missing mode stores 0; the answer changes nothing else.
            compare(Number(TSSettings.readSetting(modeKey)), data.stored)
            compare(confirm().callsOf("show").length, 0)
        }

        // An unknown answer leaves the state as the last one set it and
        // shows "Not available".
        function test_unknownAnswer() {
            const box = build(1, TSInfo.BA_Available)
            TSPassMan.bioAvailability(42)
            verify(box.enabled)
            compare(shown(), "Always use")
            TSPassMan.bioAvailability(TSInfo.BA_NotSetUp)
            TSPassMan.bioAvailability(42)
            verify(!box.enabled)
            compare(shown(), "Not available")
        }

        // A disabled combo cannot be opened.
        function test_disabledDoesNotOpen() {
            const box = build(0, TSInfo.BA_Unavailable)
            // At once: the disabled switch is to refuse it.
            clickAtOnce(box)
            wait(0)
            verify(!box.popup.opened)
        }

        // --- choices ---

        function test_consent_data() {
            return [
                {tag: "always, consent", position: 1, consent: true, stored: 1, shown: "Always use"},
                {tag: "session, consent", position: 2, consent: true, stored: 2, shown: "Use for current session"},
                {tag: "always, declined", position: 1, consent: false, stored: 0, shown: "Don't use"},
                {tag: "session, declined over mode 2", mode: 2, position: 2, consent: false, stored: 0,
                 shown: "Don't use"},
            ]
        }

        function test_consent(data) {
            build(data.mode === undefined ? 0 : data.mode, TSInfo.BA_Available)
            TSPassMan.clearCalls()
            choose(data.position)
            const config = asked()
            compare(config.titleText, "Consent needed")
            verify(config.timedConfirm)
            compare(config.okButtonText, "Consent")
            compare(config.cancelButtonText, "I don't consent")
            verify(config.bodyText.indexOf("device’s built-in biometric security features") > 0)
            verify(config.bodyText.indexOf("<div align=\"left\"><ul>    <li>") > 0)
            verify(config.bodyText.indexOf("</div><br><<br>By proceeding") > 0)
            // Nothing stored while the question is open.
            compare(Number(TSSettings.readSetting(modeKey)), data.mode === undefined ? 0 : data.mode)
            if (data.consent) {
                config.confirmCallback({})
                compare(TSSettings.readSetting(modeKey), data.stored)
                // Asked again; the answer shows the stored mode.
                compare(TSPassMan.callsOf("biometricsAvailability").length, 1)
                TSPassMan.bioAvailability(TSInfo.BA_Available)
            } else {
                config.closeCallback()
                compare(TSSettings.readSetting(modeKey), data.stored)
                compare(TSPassMan.callsOf("biometricsAvailability").length, 0)
            }
            compare(shown(), data.shown)
        }

        function test_wipe_data() {
            return [
                {tag: "yes", yes: true, mode: 1, stored: 0, shown: "Don't use", wiped: 1},
                {tag: "yes, the wipe failing", yes: true, fails: true, mode: 2, stored: 0, shown: "Don't use", wiped: 1},
                {tag: "no", yes: false, mode: 1, stored: 1, shown: "Always use", wiped: 0},
                // The availability turned while the question was open: the
                // combo says why it is off, as that answer did.
                {tag: "no, turned unavailable", yes: false, mode: 2, turn: TSInfo.BA_HwNeedsUpdate, stored: 2,
                 shown: "Update firmware first", wiped: 0},
            ]
        }

        function test_wipe(data) {
            TSPassMan.removeAllAnswer = !data.fails
            build(data.mode, TSInfo.BA_Available)
            choose(3)
            const config = asked()
            compare(config.titleText, "Warning")
            compare(config.bodyText,
                    "This will erase all currently stored biometry protected passwords and disable biometry! <br><br>Are you sure?")
            verify(config.timedConfirm)
            compare(config.okButtonText, "Yes")
            compare(config.cancelButtonText, "No")
            if (data.turn !== undefined)
                TSPassMan.bioAvailability(data.turn)
            if (data.yes)
                config.confirmCallback({})
            else
                config.closeCallback()
            compare(TSPassMan.callsOf("removeAllStoredPasswords").length, data.wiped)
            compare(Number(TSSettings.readSetting(modeKey)), data.stored)
            compare(shown(), data.shown)
            TSPassMan.removeAllAnswer = true
        }

        // The wipe entry never stores 3.
        function test_wipeNeverStoresThree() {
            build(1, TSInfo.BA_Available)
            choose(3)
            compare(Number(TSSettings.readSetting(modeKey)), 1)
            asked().confirmCallback({})
            compare(TSSettings.readSetting(modeKey), 0)
        }

        function test_dontUse() {
            build(2, TSInfo.BA_Available)
            choose(0)
            compare(confirm().callsOf("show").length, 0)
            compare(TSSettings.readSetting(modeKey), 0)
            compare(shown(), "Don't use")
            compare(Handlers.availabilityBio, false)
        }

        // --- the lock screen's refresh ---

        // Each signal shows "Don't use" at once; 100 ms after the last of a
        // burst the hint is emptied, once.
        function test_refreshBurst() {
            const box = build(2, TSInfo.BA_Available)
            compare(shown(), "Use for current session")
            const resets = []
            const follow = function () { resets.push(box.hint) }
            box.hintChanged.connect(follow)
            const reset = findChild(fixture.page, "biometryReset").resources[0]
            for (let i = 0; i < 3; ++i) {
                Globals.refreshBiometryOptions()
                compare(shown(), "Don't use")
                verify(reset.running)
                if (i < 2)
                    wait(50)
            }
            tryVerify(function () { return !reset.running }, 90000)
            compare(shown(), "")
            compare(box.currentIndex, -1)
            box.hintChanged.disconnect(follow)
            compare(resets.filter(function (h) { return h === "" }).length, 1)
        }
    }
}
