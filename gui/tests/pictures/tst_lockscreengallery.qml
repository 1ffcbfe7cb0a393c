import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../lockscreen"

// A gallery of the lock screen on the dark theme at the program's design
// size: with no device, with one and with two, its halves mid-slide as a
// device opens; then, in a window of their own, the three password popups
// (the global password and PIN, a wallet's password, the prompt). The page's
// own case drives the lock screen as its tables do (LockCase). With
// TS_SHOT_DIR set the pictures are kept.
LockCase {
    id: lockCase
    name: "LockScreenGallery"

    PopupFrame {
        id: frame
        width: 1000
        height: 700
        visible: false
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {}
    }
    Component {
        id: pinComponent
        PopupNewGlobalPin {}
    }
    Component {
        id: walletComponent
        PopupNewPassword {}
    }
    Component {
        id: promptComponent
        PopupPasswordGeneric {}
    }

    GalleryCase {
        id: pictures
        name: "LockScreenGalleryPictures"
        when: false
        optional: true
    }

    function initTestCase() {
        TSThemes.setStyleObject(Colors)
        verify(TSThemes.selectKey("dark"))
    }

    function grabPage(name) {
        TestSupport.waitForFrame(host)
        const image = grabImage(host)
        pictures.keep(image, name)
        return image
    }

    // The right half's blue, and the blue tab of the seam between the
    // halves, at the top of the right half's edge.
    function probeHalves(image) {
        const right = part("desna")
        const p = right.mapToItem(host, right.width * 0.75, right.height * 0.9)
        pictures.probe(image, p.x, p.y, Colors.neoBlue, 0.03)
        const seam = part("rightSeam")
        const tab = seam.children[1]
        const t = tab.mapToItem(host, tab.width / 2, tab.height / 2)
        pictures.probe(image, t.x, t.y, Colors.neoBlue, 0.03)
    }

    function test_a_devices() {
        start([])
        probeHalves(grabPage("lockscreen-none"))
        start([device(3, "Alpha")])
        probeHalves(grabPage("lockscreen-one"))
        // Unlock with the keyboard, its ring about the arrow's button.
        const unlock = part("ma2")
        unlock.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(function () { return findChild(unlock, "focusRing").visible }, 90000)
        grabPage("lockscreen-one-keyboard-unlock")
        unlock.focus = false
        start([device(3, "Alpha"), device(4, "Beta")])
        probeHalves(grabPage("lockscreen-two"))
    }

    function test_b_midSlide() {
        start([device(3, "Alpha")])
        typePassword("gallery")
        clickUnlock()
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 3)
        tryVerify(() => screen.winPosition > screen.width * 0.15, 90000)
        const image = grabPage("lockscreen-sliding")
        const left = part("leva")
        verify(left.x < 0 && left.x > -screen.width, "the halves are not mid-slide: " + left.x)
        tryCompare(screen, "winPosition", screen.width, 90000)
    }

    function test_c_popups() {
        frame.visible = true
        frame.reset()
        frame.activate()
        const made = {
            alert: frame.host.add(alertComponent, "alert"),
            pin: frame.host.add(pinComponent, "newGlobalPin"),
            wallet: frame.host.add(walletComponent, "newPassword"),
            prompt: frame.host.add(promptComponent, "password")
        }
        frame.made = [made.alert, made.pin, made.wallet, made.prompt]
        const show = function (id, popup, config, name) {
            Globals.popupGeneric(id, config)
            tryCompare(popup, "visible", true, 90000)
            tryCompare(Globals, "allowAnyTSButtons", true, 90000)
            TestSupport.waitForFrame(frame.contentItem)
            pictures.keep(grabImage(frame.contentItem), name)
            popup.hide()
            tryCompare(popup, "visible", false, 90000)
            tryCompare(Globals, "popupActive", false, 90000)
        }
        show("newGlobalPin", made.pin, {titleText: "Change global password/PIN", sequenced: true,
                                        query: {deviceId: 3}}, "lockscreen-popup-globalpin")
        show("newPassword", made.wallet, {titleText: "Wallet password",
                                          bodyText: "Changing Wallet Password for " + Globals.filterHTMLUserInput("Ether"),
                                          sequenced: true, query: {address: "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"}},
             "lockscreen-popup-wallet")
        show("password", made.prompt, {titleText: "Password", bodyText: "Enter the wallet's password to sign.",
                                       query: {}}, "lockscreen-popup-prompt")
        frame.clear()
        frame.visible = false
    }
}
