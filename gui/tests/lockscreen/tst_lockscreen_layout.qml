import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The lock screen's look: the version label, the status icon and spacing
// that follow the number of devices, the halves that slide apart on an
// unlock, the seam's first tabs, the hover note of the unlock button, the
// security page behind both learn-more controls, and the keyboard's round
// without a device: the learn-more link, not the carousel.
LockCase {
    id: testCase
    name: "LockedScreenClassicLayout"

    function test_versionLabel() {
        start([])
        const label = part("trxProvider")
        compare(Globals.version, "3.303.2026.0720")
        compare(label.text, "v3.3.3")
        compare(label.z, 5000)
        compare(label.x + label.width, screen.width - 10)
        compare(label.y + label.height, screen.height - 10)
    }

    function test_followsDeviceCount_data() {
        return [
            {tag: "none", rows: [], icon: "byronfix", spacing: 28, combo: false},
            {tag: "one", rows: [device(3, "Alpha")], icon: "backedup", spacing: 28, combo: false},
            {tag: "two", rows: [device(3, "Alpha"), device(4, "Beta")], icon: "backedup", spacing: 10, combo: true}
        ]
    }

    function test_followsDeviceCount(data) {
        start(data.rows)
        compare(part("inputs").spacing, data.spacing)
        compare(part("oneDevice").icon, data.icon)
        compare(part("oneDevice").visible, !data.combo)
        const list = part("deviceList")
        compare(list.visible, data.combo)
        compare(list.height, 48)
        compare(list.width, part("inputAreaModern").width)
        // The field, 8 and the button make the input area's width.
        compare(part("inputAreaModern").width, 0.6 * screen.width / 2 + 8 + 65)
        compare(part("passField").height, 66)
    }

    // The password field's hint stands whole at every text zoom, on a large
    // screen and on a laptop's, in every language's words: over two lines
    // where one does not hold it (French's on a laptop's screen), the lines
    // within the field, which is as high as they are, and 66 high where
    // one line holds the hint.
    function test_hintWholeAtZoom_data() {
        const rows = []
        for (const zoom of [1, 1.25, 1.5]) {
            for (const width of [1920, 1366])
                rows.push({tag: "zoom " + zoom + ", " + width + " wide", zoom: zoom, width: width})
        }
        return rows
    }

    function test_hintWholeAtZoom(data) {
        // "Enter your global password" in the program's languages.
        const hints = ["Enter your global password", "Globales Passwort eingeben",
                       "Introduce tu contraseña global", "Saisissez votre mot de passe global",
                       "Unesite globalnu lozinku", "Inserisci la password globale", "Vnesite globalno geslo",
                       "请输入全局密码"]
        Globals.pixelScaleFactor = data.zoom
        try {
            start([device(3, "Alpha")])
            host.width = data.width
            const field = part("passField")
            const hint = findChild(field, "placeholder")
            for (const text of hints) {
                field.placeholder = text
                verify(hint.visible)
                const where = text + " at " + data.zoom + ", " + data.width + " wide"
                verify(!hint.truncated, "elided in " + hint.width + ": " + where)
                verify(hint.contentHeight <= hint.height + 0.5,
                       hint.lineCount + " lines of " + hint.contentHeight + " in " + hint.height + ": " + where)
                if (hint.lineCount === 1)
                    compare(field.height, 66, where)
                else
                    verify(field.height > 66, where)
            }
        } finally {
            Globals.pixelScaleFactor = 1
        }
    }

    function test_halvesSlide() {
        start([device(3, "Alpha")])
        const left = part("leva")
        const right = part("desna")
        compare(screen.winPosition, 0)
        compare(left.x, 0)
        compare(right.x, screen.width / 2)
        typePassword("secret")
        clickUnlock()
        TSDevices.globalPinEntered(TSInfo.EC_NO_ERROR, 3)
        verify(screen.winPosition < screen.width, "animated, not at once")
        tryCompare(screen, "winPosition", screen.width, 90000)
        compare(left.x, -screen.width)
        compare(right.x, screen.width / 2 + screen.width)
        compare(part("trxProvider").x + part("trxProvider").width, screen.width - 10, "the label stays")
    }

    function test_seam() {
        start([])
        const leftSeam = part("leftSeam")
        const rightSeam = part("rightSeam")
        compare(rightSeam.y, 0, "the top tab is blue")
        compare(rightSeam.x, screen.width / 2 - 23)
        compare(rightSeam.children[1].color, Colors.neoBlue)
        compare(leftSeam.y, 120)
        compare(leftSeam.x, screen.width / 2 - 17)
        compare(leftSeam.children[1].color, Colors.bg)
        compare(leftSeam.z, 1)
        // Tabs down to the bottom edge, however tall the screen is.
        const tabs = rightSeam.children.length
        for (const height of [screen.height, 2500]) {
            host.height = height
            compare(screen.height, height)
            // The columns place their tabs when next laid out.
            tryVerify(() => leftSeam.y + leftSeam.height >= height, 90000, "left tabs reach " + height)
            tryVerify(() => rightSeam.y + rightSeam.height >= height, 90000, "right tabs reach " + height)
        }
        verify(rightSeam.children.length > tabs, "more tabs for the taller screen")
    }

    function test_noDeviceHover_data() {
        return [
            {tag: "no device: the note shows", rows: [], shown: true},
            {tag: "a device: nothing", rows: [device(3, "Alpha")], shown: false}
        ]
    }

    function test_noDeviceHover(data) {
        start(data.rows)
        const tip = part("noDeviceTip")
        mouseMove(part("ma2"), 10, 10)
        tryCompare(part("ma2"), "containsMouse", true, 90000)
        compare(tip.showCondition, data.shown)
        compare(tip.context, "No device selected")
        compare(tip.direction, tip.topDirection)
        mouseMove(screen, 1, 1)
    }

    function test_securityPage_data() {
        return [
            {tag: "play button", item: "ikonaClick"},
            {tag: "learn-more text", item: "a3Click"}
        ]
    }

    function test_securityPage(data) {
        start([])
        click(part(data.item))
        compare(TestSupport.openedUrls(), [MakerConfig.securityPage])
        verify(MakerConfig.securityPage.endsWith("/tsapplink/security.html"))
    }

    function test_slides() {
        start([])
        const slides = part("imgSlider").qoutes
        compare(slides.length, 3)
        compare(slides.map(function (s) { return s.qoute }), ["Stay chill.", "To the moon.", "I'm keeping your NFTs."])
        compare(part("logoText").status, Image.Ready)
        compare(part("unlockImg").status, Image.Ready)
    }

    // With no device the field takes no keyboard: the learn-more text is a
    // link Tab reaches and Return follows, read by its text; the carousel's
    // pictures turn by themselves and are no stop of the round.
    function test_keyboardWithoutADevice() {
        start([])
        const link = part("a3Click")
        verify(link.activeFocusOnTab)
        compare(link.Accessible.role, Accessible.Link)
        compare(link.Accessible.name, part("a3").text)
        const carousel = findChild(part("imgSlider"), "slider")
        verify(!carousel.activeFocusOnTab)
        link.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        compare(TestSupport.openedUrls(), [MakerConfig.securityPage])

        // The catcher held the keyboard while the halves closed (or after a
        // device change); as it lets go with no device left, the keyboard
        // goes to a control shown, not an unseen catcher.
        const catcher = part("inputCatcher")
        screen._closing = true
        screen.focusPassword()
        verify(catcher.activeFocus, "the catcher holds the keyboard as the halves close")
        screen._closing = false
        verify(!catcher.visible)
        const holder = catcher.Window.activeFocusItem
        verify(holder && holder !== catcher && holder.visible, "the keyboard is on " + holder)
    }
}
