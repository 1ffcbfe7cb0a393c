import QtQuick
import QtQuick.Layouts
import QtTest
import com.quennic.tessaro 1.0
import harness

// The value slider of the preferences: its texts by `decimals` and kind,
// the fiat amount from the fiat model (played by the harness's row model
// over the real model's formatting), the one rate-limited `valChanged`
// after a burst of changes, the click on the value text, and where the
// handle and the filled track stand.
Item {
    id: root
    width: 600
    height: 300

    // As on the preferences page: a layout cell of its own.
    Component {
        id: sliderComponent
        Item {
            y: 20
            width: 500
            height: 33
            property alias slider: inner
            TSSlider {
                id: inner
            }
        }
    }

    // The text zoom's own click: the value goes back to 1.
    Component {
        id: zoomComponent
        Item {
            y: 80
            width: 500
            height: 33
            property alias slider: inner
            TSSlider {
                id: inner
                property int lambdaRuns: 0
                low: 0.75
                high: 1.5
                stepSize: 0.05
                value: 1.3
                rightText: "Zoom: "
                function lambda() {
                    ++lambdaRuns
                    value = 1.0
                }
            }
        }
    }

    HarnessCase {
        name: "TSSlider"
        when: windowShown

        SignalSpy {
            id: valSpy
            signalName: "valChanged"
        }

        SignalSpy {
            id: valueSpy
            signalName: "valueChanged"
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
            TSFiatCurrencies.setRows([])
            for (const spy of [valSpy, valueSpy]) {
                spy.clear()
                spy.target = null
            }
            mouseMove(root, root.width - 2, root.height - 2)
        }

        // Settings are written after creation, as a page's bindings apply
        // them; the spies see only what follows.
        function make(props, component) {
            const holder = createTemporaryObject(component || sliderComponent, root)
            verify(holder)
            const slider = holder.slider
            for (const key in props || {})
                slider[key] = props[key]
            return slider
        }

        function watch(slider) {
            valSpy.target = slider
            valueSpy.target = slider
        }

        function part(slider, name) { return findChild(slider, name) }
        function texts(slider) {
            return [part(slider, "lowLabel").text, part(slider, "highLabel").text, part(slider, "valueText").text]
        }

        function fiatRows() {
            return [
                {type: 0, name: "Euro", shortName: "EUR", symbol: "€"},
                {type: 1, name: "US dollar", shortName: "USD", symbol: "$"},
            ]
        }

        // --- texts ---------------------------------------------------------

        function test_texts_data() {
            return [
                {tag: "decimals 0: no point anywhere", low: 0, high: 30, decimals: 0, value: 12,
                 rightText: "Minutes: ", wanted: ["0", "30", "Minutes: 12"], signalled: 12},
                {tag: "decimals 2 cuts the text, the signal keeps 2 places", low: 0, high: 5, decimals: 2,
                 value: 1.2345, rightText: "Zoom: ", wanted: ["0.00", "5.00", "Zoom: 1.23"], signalled: 1.23},
                {tag: "decimals 0 rounds the text only", low: 0, high: 30, decimals: 0, value: 12.4,
                 rightText: "Minutes: ", wanted: ["0", "30", "Minutes: 12"], signalled: 12.4},
                {tag: "zoom row: fractional range", low: 0.75, high: 1.5, decimals: 2, value: 1.3,
                 rightText: "Zoom: ", wanted: ["0.75", "1.50", "Zoom: 1.30"], signalled: 1.3},
                {tag: "empty caption: the number alone", low: 0, high: 50, decimals: 2, value: 7,
                 rightText: "", wanted: ["0.00", "50.00", "7.00"], signalled: 7},
                {tag: "rounded half up on the signal", low: 0, high: 1, decimals: 3, value: 0.125,
                 rightText: "", wanted: ["0.000", "1.000", "0.125"], signalled: 0.13},
            ]
        }

        function test_texts(data) {
            const slider = make({low: data.low, high: data.high, decimals: data.decimals, rightText: data.rightText})
            tryCompare(valSpy, "count", 0, 90000)
            watch(slider)
            slider.value = data.value
            compare(texts(slider), data.wanted)
            tryCompare(valSpy, "count", 1, 90000)
            compare(valSpy.signalArguments[0][0], data.signalled)
            compare(slider.value, data.value)
        }

        function test_defaults() {
            const holder = createTemporaryObject(sliderComponent, root)
            const slider = holder.slider
            compare([slider.low, slider.high, slider.value, slider.stepSize], [0, 100, 50, 0])
            compare(slider.decimals, 2)
            compare(slider.sliderType, TSSlider.SliderType.String)
            compare(texts(slider), ["0.00", "100.00", "50.00"])
            compare(slider.width, holder.width)
            compare(slider.height, holder.height)
            verify(Qt.colorEqual(slider.color, Colors.inputBG))
            compare(slider.radius, 9)
            for (const name of ["lowLabel", "highLabel", "valueText"]) {
                compare(part(slider, name).textFormat, Text.PlainText)
                compare(part(slider, name).font.pixelSize, 13)
            }
        }

        function test_textsFollowChanges() {
            const slider = make({low: 0, high: 30, decimals: 0, rightText: "Minutes: "})
            slider.value = 10
            compare(texts(slider), ["0", "30", "Minutes: 10"])
            slider.decimals = 1
            compare(texts(slider), ["0.0", "30.0", "Minutes: 10.0"])
            slider.rightText = "Min: "
            slider.high = 40
            compare(texts(slider), ["0.0", "40.0", "Min: 10.0"])
        }

        // --- the fiat kind --------------------------------------------------

        function test_fiat_data() {
            return [
                {tag: "fiat missing from the list: the caption only", rows: false, select: 1, value: 12.5,
                 decimals: 2, rightText: "Amount: ", amount: null},
                {tag: "US dollar with its symbol", rows: true, select: 1, value: 12.5, decimals: 2,
                 rightText: "Amount: ", amount: 12.5, symbol: "$"},
                {tag: "euro with its symbol", rows: true, select: 0, value: 3.25, decimals: 2,
                 rightText: "Amount: ", amount: 3.25, symbol: "€"},
                {tag: "rounded to the decimals before formatting", rows: true, select: 1, value: 12.5,
                 decimals: 0, rightText: "", amount: 13, symbol: "$"},
                {tag: "any kind but String is fiat", rows: true, select: 1, value: 4, decimals: 2,
                 rightText: "", amount: 4, symbol: "$", kind: 7},
            ]
        }

        function test_fiat(data) {
            TSFiatCurrencies.setRows(fiatRows())
            TSFiatCurrencies.selectFiat(data.select)
            compare(TSFiatCurrencies.fiatCurrency(), data.select)
            // The choice stays when its row leaves the list.
            if (!data.rows)
                TSFiatCurrencies.setRows(fiatRows().filter(row => row.type !== data.select))
            const slider = make({low: 0, high: 50, decimals: data.decimals, rightText: data.rightText,
                                 sliderType: data.kind === undefined ? TSSlider.SliderType.Fiat : data.kind})
            slider.value = data.value
            const text = part(slider, "valueText").text
            if (data.amount === null) {
                compare(text, data.rightText)
                return
            }
            // The application's locale's currency format with the fiat's
            // symbol, as the engine's own locale formatting writes it.
            compare(text, data.rightText + Number(data.amount).toLocaleCurrencyString(Qt.locale(), data.symbol))
            verify(text.indexOf(data.symbol) >= 0, text)
            verify(text.indexOf(String(data.amount)) >= 0, text)
        }

        // --- the rate-limited signal ----------------------------------------

        function test_fiveChangesOneSignal() {
            const slider = make({low: 0, high: 100})
            tryCompare(valSpy, "count", 0, 90000)
            watch(slider)
            const values = [11, 22, 33, 44, 55]
            const at = []
            let signalledAt = 0
            slider.valChanged.connect(function () { signalledAt = Date.now() })
            for (let i = 0; i < values.length; ++i) {
                if (i > 0)
                    wait(100)
                slider.value = values[i]
                at.push(Date.now())
            }
            compare(valueSpy.count, 5)
            tryCompare(valSpy, "count", 1, 90000)
            compare(valSpy.signalArguments[0][0], 55)
            // The timer may fire a little early; 300 ms is its interval.
            verify(signalledAt - at[4] >= 280, "signalled " + (signalledAt - at[4]) + " ms after the fifth change")
            // A machine that stalled a change past the interval gets a
            // signal for it: only then may there be more than one.
            let stalled = false
            for (let i = 1; i < at.length; ++i)
                stalled = stalled || at[i] - at[i - 1] >= 280
            if (!stalled)
                compare(valSpy.count, 1)
        }

        // By keyboard: Tab gives the slider a ring around its handle, each
        // arrow moves one step, and the setting is told once after the last.
        function test_arrowKeys() {
            const slider = make({low: 0, high: 50, stepSize: 1, value: 10})
            tryCompare(valSpy, "count", 0, 90000)
            watch(slider)
            const control = part(slider, "slider")
            verify(!part(slider, "focusRing").visible)
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(part(slider, "focusRing").visible)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Left)
            compare(slider.value, 11)
            tryCompare(valSpy, "count", 1, 90000)
            compare(valSpy.signalArguments[0][0], 11)
        }

        function test_dragSignalsOnce() {
            const slider = make({low: 0, high: 100})
            tryCompare(valSpy, "count", 0, 90000)
            watch(slider)
            const control = part(slider, "slider")
            const y = control.height / 2
            mouseDrag(control, control.width / 2, y, -control.width / 4, 0)
            verify(valueSpy.count >= 1)
            verify(slider.value < 50)
            tryCompare(valSpy, "count", 1, 90000)
            compare(valSpy.signalArguments[0][0], Number(slider.value.toFixed(2)))
        }

        // The settings of an instance apply after its handlers: a value
        // moved away from 50 at creation is signalled once; one left there
        // is not.
        function test_settingsAtCreation() {
            const moved = createTemporaryObject(zoomComponent, root).slider
            const still = createTemporaryObject(sliderComponent, root).slider
            valSpy.target = moved
            valueSpy.target = still
            const stillSignals = []
            still.valChanged.connect(function (v) { stillSignals.push(v) })
            tryCompare(valSpy, "count", 1, 90000)
            compare(valSpy.signalArguments[0][0], 1.3)
            compare(stillSignals, [])
        }

        // --- the click on the value text ------------------------------------

        function test_lambda() {
            const slider = make({}, zoomComponent)
            const valueText = part(slider, "valueText")
            compare(valueText.text, "Zoom: 1.30")
            click(valueText)
            compare(slider.lambdaRuns, 1)
            compare(slider.value, 1)
            compare(valueText.text, "Zoom: 1.00")
            click(valueText)
            compare(slider.lambdaRuns, 2)
            // The range labels take no click of their own.
            const low = part(slider, "lowLabel")
            click(low)
            compare(slider.lambdaRuns, 2)
        }

        function test_clickWithoutLambda() {
            const slider = make({low: 0, high: 30, decimals: 0})
            slider.value = 12
            const valueText = part(slider, "valueText")
            click(valueText)
            compare(slider.value, 12)
            compare(part(slider, "valueClick").cursorShape, Qt.PointingHandCursor)
        }

        // --- geometry -------------------------------------------------------

        function test_geometry_data() {
            return [
                {tag: "lowest", value: 0, position: 0},
                {tag: "middle", value: 15, position: 0.5},
                {tag: "highest", value: 30, position: 1},
            ]
        }

        function test_geometry(data) {
            const slider = make({low: 0, high: 30, decimals: 0})
            slider.value = data.value
            const control = part(slider, "slider")
            const handle = part(slider, "handle")
            const track = part(slider, "track")
            compare([handle.width, handle.height, handle.radius], [16, 16, 8])
            compare(handle.x, control.leftPadding + data.position * (control.availableWidth - 16))
            compare(handle.y, control.topPadding + control.availableHeight / 2 - 8)
            compare([track.x, track.width, track.height], [control.leftPadding, control.availableWidth, 1])
            compare(part(slider, "filled").width, data.position * track.width)
            compare(control.height, slider.height)
            // The value text stands 15 right of the maximum label, the
            // row 10 in from either side.
            const high = part(slider, "highLabel")
            const valueText = part(slider, "valueText")
            compare(valueText.x - (high.x + high.width), 15)
            compare(part(slider, "lowLabel").mapToItem(slider, 0, 0).x, 10)
            compare(valueText.mapToItem(slider, valueText.width, 0).x, slider.width - 10)
        }

        function test_textZoom() {
            const slider = make({})
            Globals.pixelScaleFactor = 1.5
            compare(part(slider, "valueText").font.pixelSize, 19)
        }
    }
}
