import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The camera selector on a scripted camera list: what completion reports,
// how it follows cameras being plugged in and removed (keeping the chosen
// one, falling back to the first, nothing left), the user's pick, the
// format choice it hands to the scanner's filter, a refresh on request, a
// missing filter, and camera names from outside shown as written.
Item {
    id: root
    width: 100
    height: 100

    Component {
        id: windowComponent
        Window {
            width: 800
            height: 600
            visible: true
            property alias host: hostItem
            Item {
                id: hostItem
                x: 10
                y: 10
                width: 500
                height: 300
            }
        }
    }

    // The platform's media devices as the selector reads them: the cameras
    // in order, the default one, and the change signal of the list.
    Component {
        id: devicesComponent
        QtObject {
            property var videoInputs: []
            // What the platform gives when there is no camera.
            property var defaultVideoInput: ({ id: "", description: "", videoFormats: [] })
        }
    }

    // The scanner's filter, choosing by the rule the real one follows:
    // nearest to the preferred width with its fraction dropped, never below
    // 1440, the earlier of equally near formats, none 100000 or more away.
    // It records what it was asked.
    Component {
        id: filterComponent
        QtObject {
            property var asked: []
            function optimalFormat(device, preferredWidth) {
                asked.push({ description: device.description, preferredWidth: preferredWidth })
                const target = Math.max(Math.trunc(preferredWidth), 1440)
                let nearest = 100000
                let choice = ({})
                for (const format of device.videoFormats) {
                    const distance = Math.abs(format.resolution.width - target)
                    if (distance < nearest) {
                        nearest = distance
                        choice = format
                    }
                }
                return choice
            }
        }
    }

    Component {
        id: plainSelectorComponent
        CameraSelector {}
    }

    Component {
        id: selectorComponent
        CameraSelector {
            visible: true
            onCameraChanged: (device, format) => tests.record(device, format)
        }
    }

    HarnessCase {
        id: tests
        name: "CameraSelector"
        when: windowShown

        property var win: null
        property var devices: null
        property var filter: null
        // Every cameraChanged, described by describe().
        property var reports: []

        function init() {
            win = createTemporaryObject(windowComponent, root)
            Globals.mainWindow = win
            devices = createTemporaryObject(devicesComponent, root)
            filter = createTemporaryObject(filterComponent, root)
            reports = []
            TestSupport.clearNetworkRequests()
        }

        function cleanup() {
            Globals.mainWindow = null
            Globals.pixelScaleFactor = 1
            win = null
            devices = null
            filter = null
        }

        // A camera with formats of the given widths (16:9).
        function camera(description, widths, id) {
            return {
                id: id === undefined ? "id-" + description : id,
                description: description,
                videoFormats: (widths || [640, 1280, 1920]).map(w => ({ resolution: { width: w, height: w * 9 / 16 } }))
            }
        }

        function cameras(descriptions) {
            return descriptions.map(d => camera(d))
        }

        function idText(id) {
            if (id instanceof ArrayBuffer)
                return "bytes:" + id.byteLength
            return String(id)
        }

        // ["description/id", or null for no device; the format's width,
        // "empty" for an empty format, or null for none]
        function describe(device, format) {
            const who = device === null ? null
                      : device === undefined ? "undefined" : device.description + "/" + idText(device.id)
            const what = format === null ? null
                       : format === undefined ? "undefined"
                       : format.resolution ? format.resolution.width : "empty"
            return [who, what]
        }

        function make(props, inputs, defaultAt) {
            devices.videoInputs = inputs || []
            if (defaultAt !== undefined && defaultAt >= 0)
                devices.defaultVideoInput = devices.videoInputs[defaultAt]
            const all = Object.assign({ mediaDevices: devices, cameraFilter: filter }, props || {})
            return createTemporaryObject(selectorComponent, win.host, all)
        }

        function record(device, format) {
            reports = reports.concat([describe(device, format)])
        }

        function boxOf(selector) {
            return findChild(selector, "CAMMERA")
        }

        // The camera list, the box's model.
        function entries(selector) {
            const model = boxOf(selector).model
            const out = []
            for (let i = 0; i < model.count; ++i)
                out.push(model.get(i).name)
            return out
        }

        function listOf(box) {
            return findChild(box.popup.contentItem, "list") || box.popup.contentItem
        }

        function open(box) {
            win.requestActivate()
            tryCompare(win, "active", true, 90000)
            box.popup.open()
            tryCompare(box.popup, "opened", true, 90000)
        }

        // Picks the entry at `position` with the pointer, as a user does.
        function pick(box, position) {
            open(box)
            const list = listOf(box)
            let entry = null
            tryVerify(() => (entry = list.itemAtIndex(position)) !== null, 90000)
            TestSupport.waitForFrame(list)
            click(entry)
            tryCompare(box.popup, "visible", false, 90000)
        }

        function test_layout() {
            const selector = make({ preferredWidth: 0 }, cameras(["A"]))
            compare(selector.width, 500)
            compare(selector.height, 33)
            compare(selector.spacing, 10)
            compare(selector.isMobile, true)
            const label = findChild(selector, "label")
            // Our own text: markup would be safe.
            compare(label.text, "Select camera:")
            compare(label.textFormat, Text.RichText)
            compare(label.color, Colors.scrollBar)
            compare(label.font.pixelSize, 16)
            fuzzyCompare(label.y, (33 - label.height) / 2, 0.5)
            const box = boxOf(selector)
            compare(box.x, label.width + 10)
            compare(box.width, 500 - label.width - 10)
            compare(box.height, 33)
            compare(box.setting, "currentCammera")
            compare(box.searchEnabled, false)
            compare(box.showStickyElement, false)
            // Every user binds its own visibility.
            const plain = createTemporaryObject(plainSelectorComponent, win.host,
                                                { mediaDevices: devices, cameraFilter: filter })
            compare(plain.visible, false)
            Globals.pixelScaleFactor = 1.5
            compare(label.font.pixelSize, 24)
            compare(box.width, 500 - label.width - 10)
        }

        // --- completion and list changes ------------------------------------

        // A row starts with `start` (and `defaultAt`, the default camera's
        // position; none when absent), may have the user pick an entry, then
        // hands the selector each step's cameras as the platform's new list.
        // `reports`: every cameraChanged of that stage, in order.
        function test_listChanges_data() {
            const a = camera("A"), b = camera("B"), c = camera("C")
            return [
                { tag: "the default is the second camera", start: [a, b], defaultAt: 1,
                  atStart: { reports: [["B/id-B", 1280]], index: -1, hint: "B", display: "B", exists: true },
                  steps: [] },
                { tag: "no camera at start, then one plugged in", start: [],
                  atStart: { reports: [["/", "empty"]], index: -1, hint: "", display: "", exists: false },
                  steps: [{ cameras: [a], reports: [["A/id-A", 1280], ["A/id-A", 1280]],
                            index: 0, hint: "", display: "A", exists: true }] },
                { tag: "a change that keeps the chosen camera", start: [a, b], defaultAt: 1,
                  steps: [{ cameras: [b, a, c], reports: [["B/id-B", 1280], ["B/id-B", 1280]],
                            index: 0, hint: "B", display: "B", exists: true }] },
                { tag: "the default camera unplugged falls back to the first and returns", start: [a, b, c], defaultAt: 1,
                  steps: [{ cameras: [a, c], reports: [["A/id-A", 1280], ["A/id-A", 1280]],
                            index: 0, hint: "B", display: "A", exists: true },
                          { cameras: [c, b], reports: [["B/id-B", 1280], ["B/id-B", 1280]],
                            index: 1, hint: "B", display: "B", exists: true }] },
                { tag: "the picked camera unplugged falls back to the first and returns", start: [a, b, c], defaultAt: 0,
                  pick: 1,
                  steps: [{ cameras: [a, c], reports: [["A/id-A", 1280], ["A/id-A", 1280]],
                            index: 0, hint: "B", display: "A", exists: true },
                          { cameras: [a, b, c], reports: [["B/id-B", 1280], ["B/id-B", 1280]],
                            index: 1, hint: "B", display: "B", exists: true }] },
                { tag: "the last camera unplugged", start: [a, b], defaultAt: 1,
                  steps: [{ cameras: [b], reports: [["B/id-B", 1280], ["B/id-B", 1280]],
                            index: 0, hint: "B", display: "B", exists: true },
                          { cameras: [], reports: [[null, null]],
                            index: -1, hint: "B", display: "B", exists: false }] },
                { tag: "equal descriptions pick the first", start: [camera("Same", undefined, "s1")], defaultAt: 0,
                  steps: [{ cameras: [a, camera("Same", undefined, "s2"), camera("Same", undefined, "s3")],
                            reports: [["Same/s2", 1280], ["Same/s2", 1280]],
                            index: 1, hint: "Same", display: "Same", exists: true }] },
                { tag: "a first camera with an empty id is reported as no device", start: [a], defaultAt: 0,
                  steps: [{ cameras: [camera("V", [3840, 1400], "")], reports: [["V/", 1400], [null, 1400]],
                            index: 0, hint: "A", display: "V", exists: true }] },
                { tag: "a first camera with empty id bytes is reported as no device", start: [a], defaultAt: 0,
                  steps: [{ cameras: [camera("V", [3840, 1400], new ArrayBuffer(0))],
                            reports: [["V/bytes:0", 1400], [null, 1400]],
                            index: 0, hint: "A", display: "V", exists: true }] },
                { tag: "the chosen camera with an empty id is reported as no device",
                  start: [camera("V", undefined, "")], defaultAt: 0,
                  steps: [{ cameras: [a, camera("V", undefined, "")], reports: [["V/", 1280], [null, 1280]],
                            index: 1, hint: "V", display: "V", exists: true }] },
                { tag: "a camera with id bytes is reported", start: [camera("W", undefined, new ArrayBuffer(4))],
                  defaultAt: 0,
                  atStart: { reports: [["W/bytes:4", 1280]], index: -1, hint: "W", display: "W", exists: true },
                  steps: [{ cameras: [camera("W", undefined, new ArrayBuffer(4))],
                            reports: [["W/bytes:4", 1280], ["W/bytes:4", 1280]],
                            index: 0, hint: "W", display: "W", exists: true }] },
                { tag: "a preferred width below 1440 takes the format nearest 1440", start: [a], defaultAt: 0,
                  preferredWidth: 800,
                  steps: [{ cameras: [camera("P", [640, 3840, 1400, 1920])],
                            reports: [["P/id-P", 1400], ["P/id-P", 1400]],
                            index: 0, hint: "A", display: "P", exists: true }] },
                { tag: "a preferred width of 1920 takes the format nearest 1920", start: [a], defaultAt: 0,
                  preferredWidth: 1920,
                  steps: [{ cameras: [camera("P", [640, 3840, 1400, 1920])],
                            reports: [["P/id-P", 1920], ["P/id-P", 1920]],
                            index: 0, hint: "A", display: "P", exists: true }] },
                { tag: "a camera without formats", start: [a], defaultAt: 0,
                  steps: [{ cameras: [camera("N", [])], reports: [["N/id-N", "empty"], ["N/id-N", "empty"]],
                            index: 0, hint: "A", display: "N", exists: true }] },
                { tag: "the platform gives no list", start: [a], defaultAt: 0,
                  steps: [{ cameras: undefined, reports: [], index: -1, hint: "A", display: "A", exists: false },
                          { cameras: null, reports: [], index: -1, hint: "A", display: "A", exists: false },
                          { cameras: [b, a], reports: [["A/id-A", 1280], ["A/id-A", 1280]],
                            index: 1, hint: "A", display: "A", exists: true }] },
            ]
        }

        function checkState(selector, want, what) {
            const box = boxOf(selector)
            compare(reports, want.reports, what + ": reports")
            compare(box.currentIndex, want.index, what + ": index")
            compare(box.hint, want.hint, what + ": hint")
            compare(selector.camExists, want.exists, what + ": camExists")
            const inputs = devices.videoInputs || []
            compare(entries(selector), inputs.map(c => c.description), what + ": entries")
            // The box's own copy follows its model after a short quiet time.
            tryCompare(box, "itemCount", inputs.length, 90000)
            tryCompare(findChild(box, "displayText"), "text", want.display, 90000)
        }

        function test_listChanges(data) {
            const selector = make({ preferredWidth: data.preferredWidth || 0 }, data.start, data.defaultAt)
            if (data.atStart)
                checkState(selector, data.atStart, "at start")
            else
                compare(reports.length, 1)
            const box = boxOf(selector)
            if (data.pick !== undefined) {
                pick(box, data.pick)
                compare(box.hint, data.start[data.pick].description)
            }
            data.steps.forEach((step, i) => {
                reports = []
                devices.videoInputs = step.cameras
                checkState(selector, step, "step " + i)
            })
            // Everything the filter was asked came from the selector's cameras,
            // with its preferred width as it stands.
            for (const asked of filter.asked)
                compare(asked.preferredWidth, data.preferredWidth || 0)
        }

        // --- the user's pick --------------------------------------------------

        // `before`: a list change first (it makes its camera current).
        function test_pick_data() {
            const a = camera("A"), b = camera("B"), c = camera("C")
            return [
                { tag: "a pick that moves the index is reported twice", start: [a, b, c], defaultAt: 0, pick: 1,
                  reports: [["B/id-B", 1280], ["B/id-B", 1280]], index: 1, hint: "B" },
                { tag: "a pick of the current camera is reported once", start: [a, b, c], defaultAt: 1,
                  before: [a, b, c], pick: 1, reports: [["B/id-B", 1280]], index: 1, hint: "B" },
                { tag: "a picked camera with an empty id is reported itself", start: [a, camera("V", undefined, "")],
                  defaultAt: 0, pick: 1, reports: [["V/", 1280], ["V/", 1280]], index: 1, hint: "V" },
                { tag: "a pick asks for the format at the preferred width", start: [a, camera("P", [640, 1400, 2560])],
                  defaultAt: 0, preferredWidth: 2500.7, pick: 1, reports: [["P/id-P", 2560], ["P/id-P", 2560]],
                  index: 1, hint: "P" },
                // The list shrank without a change signal, and the box still
                // lists the gone camera: the move onto it goes back to the
                // first camera, and the box then reports the first camera as
                // the pick.
                { tag: "a pick beyond the platform's list", start: [a, b, c], defaultAt: 0, shrinkTo: 1, pick: 2,
                  reports: [["A/id-A", 1280], ["A/id-A", 1280]], index: 0, hint: "A" },
            ]
        }

        function test_pick(data) {
            const selector = make({ preferredWidth: data.preferredWidth || 0 }, data.start, data.defaultAt)
            const box = boxOf(selector)
            if (data.before)
                devices.videoInputs = data.before
            compare(box.currentIndex, data.before ? data.pick : -1)
            if (data.shrinkTo !== undefined)
                devices.videoInputs.length = data.shrinkTo
            reports = []
            filter.asked = []
            pick(box, data.pick)
            compare(reports, data.reports)
            compare(box.currentIndex, data.index)
            compare(box.hint, data.hint)
            compare(findChild(box, "displayText").text, data.display || data.hint)
            compare(filter.asked.map(a => a.preferredWidth),
                    data.reports.map(() => data.preferredWidth || 0))
        }

        // The hint follows the pick, so a list change keeps the picked camera
        // rather than the default one.
        function test_listChangeAfterPick() {
            const selector = make({ preferredWidth: 0 }, cameras(["A", "B", "C"]), 0)
            const box = boxOf(selector)
            pick(box, 2)
            reports = []
            devices.videoInputs = cameras(["C", "A", "B"])
            compare(reports, [["C/id-C", 1280], ["C/id-C", 1280]])
            compare(box.currentIndex, 0)
            compare(box.hint, "C")
        }

        // --- the preferred width ---------------------------------------------

        // It follows the main window unless set; a change reports nothing,
        // and the next report asks for the new width.
        function test_preferredWidth() {
            const selector = make({}, cameras(["A", "B"]), 0)
            compare(selector.preferredWidth, 800)
            compare(filter.asked, [{ description: "A", preferredWidth: 800 }])
            reports = []
            win.width = 1000
            tryCompare(selector, "preferredWidth", 1000, 90000)
            compare(reports, [])
            devices.videoInputs = cameras(["A", "B"])
            compare(filter.asked.slice(1).map(a => a.preferredWidth), [1000, 1000])
            Globals.mainWindow = null
            compare(selector.preferredWidth, 0)
            compare(reports.length, 2)
        }

        // --- a refresh on request --------------------------------------------

        // The platform lists its cameras once the camera may be used, and the
        // scanner asks for a refresh then: the list and camExists follow, and
        // nothing is reported or made current.
        function test_refreshCamList() {
            const selector = make({ preferredWidth: 0 }, [])
            const box = boxOf(selector)
            reports = []
            const announced = createTemporaryQmlObject(
                "import QtTest; SignalSpy { signalName: 'camExistsChanged' }", root)
            announced.target = selector
            // The list grows in place: no change signal.
            devices.videoInputs.push(camera("A"), camera("B"))
            compare(devices.videoInputs.length, 2)
            compare(selector.camExists, false)
            compare(selector.refreshCamList(), undefined)
            compare(entries(selector), ["A", "B"])
            compare(selector.camExists, true)
            compare(announced.count, 1)
            tryCompare(box, "itemCount", 2, 90000)
            compare(box.currentIndex, -1)
            compare(reports, [])
            // Announced on every refresh, also when it stays.
            selector.refreshCamList()
            compare(announced.count, 2)
            devices.videoInputs.length = 0
            selector.refreshCamList()
            compare(entries(selector), [])
            compare(selector.camExists, false)
            compare(announced.count, 3)
            compare(reports, [])
            compare(box.currentIndex, -1)
        }

        // --- camera names from outside -----------------------------------------

        function test_outsideNames_data() {
            return [
                { tag: "markup and a picture", name: "<b>x</b><img src=x>" },
                { tag: "a picture", name: "<img src=x>" },
                { tag: "html link", name: "<a href=\"https://example.com\">x</a>" },
                { tag: "markdown link", name: "[x](http://example.com)" },
            ]
        }

        function test_outsideNames(data) {
            const selector = make({ preferredWidth: 0 }, cameras([data.name, "B"]), 0)
            const box = boxOf(selector)
            compare(box.richText, false)
            const display = findChild(box, "displayText")
            compare(display.text, data.name)
            compare(display.textFormat, Text.PlainText)
            open(box)
            const list = listOf(box)
            let entry = null
            tryVerify(() => (entry = list.itemAtIndex(0)) !== null, 90000)
            const text = findChild(entry, "entryText")
            compare(text.text, data.name)
            compare(text.textFormat, Text.PlainText)
            TestSupport.waitForFrame(list)
            box.popup.close()
            tryCompare(box.popup, "visible", false, 90000)
            TestSupport.waitForFrame(display)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
        }

        // --- no filter ---------------------------------------------------------

        // Every report needs the filter's format choice: without a filter each
        // one stops there with a script error, and nothing is reported; the
        // list still follows the platform.
        function test_missingFilter() {
            const error = /^qrc:\/com\/quennic\/tessaro\/gui\/Common\/Components\/CameraSelector\.qml:\d+: TypeError: CameraSelector: no cameraFilter with optimalFormat\(device, preferredWidth\)$/
            // Completion.
            ignoreWarning(error)
            const selector = make({ preferredWidth: 0, cameraFilter: undefined }, cameras(["A", "B"]), 1)
            const box = boxOf(selector)
            compare(entries(selector), ["A", "B"])
            compare(selector.camExists, true)
            compare(box.hint, "B")
            compare(reports, [])
            // A list change: the index handler, then the list-change handler.
            ignoreWarning(error)
            ignoreWarning(error)
            devices.videoInputs = cameras(["A", "B", "C"])
            compare(box.currentIndex, 1)
            compare(entries(selector), ["A", "B", "C"])
            // A pick: the index handler, then the pick's own handler.
            ignoreWarning(error)
            ignoreWarning(error)
            pick(box, 0)
            compare(box.currentIndex, 0)
            compare(reports, [])
            // The last camera gone needs no format.
            devices.videoInputs = []
            compare(reports, [[null, null]])
        }
    }
}
