import QtQuick
import QtQuick.Controls as Controls
import com.quennic.tessaro 1.0

// The base of every popup: a modal layer as large as the main window, with
// a dimmed, blurred picture of the window behind a rounded panel that
// carries the derived popup's items. Each popup is made once and kept; a
// request shows it with a configuration (setParamObject), and its answer
// goes back through the configuration's callbacks once it has gone.
//
// One popup is up at a time. Requests made while one is up, or while one
// comes or goes, wait in Globals.popupQueue (new ones at the front, the
// oldest served from the back) and are shown one after another. A show or
// hide completes 275 ms after it starts; meanwhile buttons are held
// (Globals.allowAnyTSButtons) so that nothing is answered twice.
//
// Callbacks come from code all over the interface. One that throws must not
// leave the interface behind a transparent popup with every button held:
// each is run in a trap of its own, the error is logged, and the completion
// goes on to its end.
Item {
    id: popup

    default property alias contents: content.data
    property alias popupWidth: bgWhiteRect.width
    property alias popupHeight: bgWhiteRect.height
    readonly property alias contentRect: bgWhiteRect
    property int margin: 25
    property bool forceVisible: true
    property var onReturn: null
    property real transitionDelayMs: 250
    property bool extendedOptionsVisible: true

    // The configuration (setParamObject); before the first one, the values
    // below.
    property string popupId: ""
    property string titleText: ""
    property string bodyText: ""
    property string okButtonText: ""
    property string okButtonIconText: ""
    property string cancelButtonText: ""
    property bool inverted: false
    property bool closable: true
    property bool noButtons: false
    property var confirmCallback: function () {}
    property var closeCallback: function () {}
    property var hiddenCallback: function () {}
    property var anyCallback: function () {}
    property var showConditionFunction: function () { return true }
    property var query: ({})
    property string queryAddress: ""
    property string queryDisplayAddress: ""
    property string queryAmount: ""
    property string queryString: ""
    property bool sequenced: false
    property bool timedConfirm: false
    property string contextualHelpUrl: ""
    property bool surviveDisconnect: false
    property bool neverShowWithoutConfirm: false
    property string titleImage: ""
    // Set by the first confirm or cancel of a configuration: later ones (a
    // double click, Return after a click) are ignored.
    property bool hasBeenClicked: false

    // What every configuration starts from.
    readonly property var queryObject_default_private: ({
        popupId: "",
        titleText: "",
        bodyText: "",
        okButtonText: qsTr("Confirm"),
        cancelButtonText: qsTr("Cancel"),
        showConditionFunction: function () { return true },
        okButtonIconText: "",
        inverted: false,
        closable: true,
        confirmCallback: function () {},
        closeCallback: function () {},
        hiddenCallback: function () {},
        anyCallback: function () {},
        queryAddress: "",
        queryAmount: "",
        query: ({}),
        sequenced: false,
        contextualHelpUrl: "",
        timedConfirm: false,
        queryString: "",
        surviveDisconnect: false,
        queryDisplayAddress: "",
        neverShowWithoutConfirm: false,
        titleImage: ""
    })
    // The keys a configuration sets, in the order they are copied.
    readonly property var _configKeys: ["popupId", "titleText", "bodyText", "okButtonText", "cancelButtonText",
        "showConditionFunction", "okButtonIconText", "inverted", "closable", "confirmCallback", "closeCallback",
        "hiddenCallback", "anyCallback", "queryAddress", "queryAmount", "query", "sequenced", "contextualHelpUrl",
        "timedConfirm", "queryString", "surviveDisconnect", "queryDisplayAddress", "neverShowWithoutConfirm",
        "titleImage"]

    // The panel's vertical offset from the centre: 0 on screen, above while
    // hiding, far outside the window while parked.
    property real _panelOffset: 0
    // Counts the shows, so that the picture of an earlier show, arriving
    // late, is not taken for the current one.
    property int _showCount: 0
    // The backdrop's blur, in pixels of the quarter-size picture the
    // application blurs: as soft as the renderer's fast blur of 29 pixels
    // was on the whole window.
    readonly property int _backdropBlur: 3
    readonly property real _scale: Globals.mainWindowScaler ? Globals.mainWindowScaler.scale : 1

    // Marks the popups, so that one yields the keyboard to another shown
    // over it.
    readonly property bool _isTSPopup: true
    // The item inside that last had the keyboard: it takes it back when
    // something behind the popup reaches for it.
    property Item _focusKept: null
    property bool _holdingFocus: false
    // What had the keyboard behind the popups when this one came: it takes
    // the keyboard back when the popup goes, or the keys would go on to a
    // popup no longer on screen (parked popups stay visible).
    property Item _focusBefore: null
    // The item that takes the keyboard when the popup appears, where none of
    // its own items took it on becoming visible (an input field does): the
    // default button of a message, so that Return answers it. Without one
    // the popup itself holds the keyboard.
    property Item defaultFocusItem: null
    // What was typed while the popup came (or while the popup before it
    // went, when this one follows it): the keys reach no item on screen
    // then, and go to the field that has the keyboard once the popup shows.
    property string _typedAhead: ""
    // The heading the popup shows (its PopupTitle tells it): a screen reader
    // reads the popup as a dialog of that name, or of the configuration's
    // title where it shows none of its own.
    property string _headingText: ""
    Accessible.role: Accessible.Dialog
    Accessible.name: popup._headingText !== "" ? popup._headingText : Globals.readerText(popup.titleText)
    // The message the configuration carries is what the user reads first:
    // a reader tells it with the dialog's name.
    Accessible.description: Globals.readerText(popup.bodyText)

    signal fullyShown()
    signal fullyHidden()
    signal clickedBackground()
    // A cancel was taken (a cancel button, Escape, a click beside the
    // popup), before the popup goes: a popup whose work outlives its
    // showing ends it here, whichever way the user closed it.
    signal cancelling()

    width: Globals.mainWindow ? Globals.mainWindow.width : 0
    height: Globals.mainWindow ? Globals.mainWindow.height : 0
    opacity: 0
    visible: false
    state: "Hidden"
    // An off-screen layer makes a partial opacity act on the popup as a
    // whole; at full opacity (shown) or none (hidden) it would only cost a
    // window-sized texture drawn every frame, so it exists only between.
    layer.enabled: popup.visible && popup.opacity > 0 && popup.opacity < 1

    states: [
        State { name: "Shown" },
        State { name: "Hidden" }
    ]

    function beforeShow() {
        return true
    }

    function beforeHide() {
        return true
    }

    function setState(newTarget) {
        if (newTarget === "Shown")
            popup._takeKeys()
        popup.state = newTarget
    }

    // Shows the popup with `object` (false: with the configuration it holds),
    // or queues the request when a popup is up or on its way; returns true
    // then. `callback`, a function, replaces the step that gives the buttons
    // back when the show completes; a queued request drops it.
    function show(object, callback) {
        if (popup.state === "Shown" || Globals.popupActive) {
            Globals.popupQueue.unshift({thisObj: popup, paramObject: object})
            return true
        }
        Globals.popupActive = true
        if (object !== false)
            setParamObject(object)
        const shownBefore = Globals.currentPopup
        let accepted = false
        try {
            accepted = !!popup.beforeShow() && !!popup.showConditionFunction()
        } catch (error) {
            _logError("show condition", error)
        }
        if (!accepted) {
            // A hook that answered the popup at once may have opened another
            // popup from its callbacks: that one holds the flag and serves
            // the queue when it goes.
            if (Globals.currentPopup !== shownBefore && Globals.currentPopup !== null)
                return undefined
            // Nothing is on screen: the request that waited longest is next.
            Globals.popupActive = false
            _serveQueue()
            return undefined
        }
        Globals.allowAnyTSButtons = false
        delayedAction.stop()
        bgBlack.visible = true
        shader.source = ""
        popup._panelOffset = 0
        popup._focusKept = null
        const holder = popup.Window.window ? popup.Window.window.activeFocusItem : null
        popup._focusBefore = popup._openerOf(holder)
        // Keys typed while the popup before this one went come along.
        popup._typedAhead = holder && holder.objectName === "typedAhead" && holder.typedAheadOf
                            ? holder.typedAheadOf._typedAhead : ""
        if (holder && holder.objectName === "typedAhead" && holder.typedAheadOf && holder.typedAheadOf !== popup)
            holder.typedAheadOf._typedAhead = ""
        popup._takeKeys()
        const completion = typeof callback === "function" ? callback : function () {
            Globals.allowAnyTSButtons = true
        }
        delayedAction.interval = popup.transitionDelayMs * 1.1
        delayedAction.action = function () {
            Globals.popupActive = true
            // The picture never came (the window is not exposed): show over
            // the plain backdrop rather than hold the screen invisibly.
            popup._appear()
            try {
                completion()
            } catch (error) {
                _logError("show callback", error)
                Globals.allowAnyTSButtons = true
            }
            popup.fullyShown()
        }
        setState("Shown")
        popup.opacity = 1
        Globals.currentPopup = {thisObj: popup, paramObject: object}
        _grabBackground()
        delayedAction.start()
        return undefined
    }

    // Hides the popup; `callback` runs when the hide completes, and a true
    // `ignoreStackPop` keeps the queue waiting after it.
    function hide(callback, ignoreStackPop) {
        if (!popup.beforeHide())
            return
        if (popup.state === "Hidden") {
            Globals.popupActive = false
            if (typeof callback === "function")
                callback()
            return
        }
        Globals.allowAnyTSButtons = false
        delayedAction.stop()
        // The keys typed while it goes reach no control of it (its buttons
        // are held): they are kept for a popup that follows.
        if (popup._focusInside()) {
            popup._typedAhead = ""
            typedAhead.forceActiveFocus(Qt.PopupFocusReason)
        }
        delayedAction.interval = popup.transitionDelayMs * 1.1
        delayedAction.action = function () {
            bgBlack.visible = false
            // The picture of the window behind is taken afresh at every
            // showing; kept, it would hold a window-sized image.
            shader.source = ""
            if (popup.forceVisible)
                popup.visible = false
            else
                popup._panelOffset = -100000000000
            Globals.popupActive = false
            try {
                if (typeof callback === "function")
                    _runTrapped("hide callback", callback)
                _runTrapped("hiddenCallback", popup.hiddenCallback)
                popup.fullyHidden()
            } finally {
                Globals.allowAnyTSButtons = true
                // A callback that showed the popup again (a message followed
                // by the next) leaves the keyboard to that showing.
                if (popup.state !== "Shown")
                    popup._giveFocusBack()
                if (!ignoreStackPop)
                    _serveQueue()
            }
        }
        setState("Hidden")
        popup._panelOffset = popup.parent ? -popup.parent.height / 5 : 0
        popup.opacity = 0
        Globals.currentPopup = null
        delayedAction.start()
    }

    // Resets every key to its default, then copies the keys `object` has
    // (own keys; an undefined one counts as absent) and clears the guard.
    function setParamObject(object) {
        if (popup.state === "Shown")
            throw new Error("TSPopup already shown, wait for it to close! This should never happen! What are you doing?!")
        const defaults = popup.queryObject_default_private
        if (object !== defaults)
            setParamObject(defaults)
        const given = object === undefined || object === null ? {} : Object(object)
        const has = function (key) {
            return Object.prototype.hasOwnProperty.call(given, key) && given[key] !== undefined
        }
        const keys = popup._configKeys
        for (let i = 0; i < keys.length; ++i) {
            if (!has(keys[i]))
                continue
            // The defaults' query must not collect what one showing, or a
            // handler of the query's change, writes into it.
            if (object === defaults && keys[i] === "query")
                popup.query = {}
            else
                popup[keys[i]] = given[keys[i]]
        }
        if (!has("confirmCallback"))
            popup.confirmCallback = undefined
        popup.noButtons = has("noButtons") ? !!given.noButtons : !popup.closable
        popup.hasBeenClicked = false
    }

    // Confirms once per configuration: hides the popup, then hands the
    // arguments to confirmCallback and runs anyCallback. A `sequenced`
    // popup leaves the queue to its callbacks.
    function actionConfirm(p1, p2, p3, p4, p5, p6, p7) {
        if (popup.hasBeenClicked)
            return
        popup.hasBeenClicked = true
        hide(function () {
            try {
                if (popup.confirmCallback)
                    popup.confirmCallback(p1, p2, p3, p4, p5, p6, p7)
                popup.anyCallback()
            } catch (error) {
                Globals.logIfDebug("ConfirmCallback doesn't exist or threw an error! This shouldn't ever happen: " + error)
            }
        }, popup.sequenced)
    }

    // Cancels once per configuration, unless the popup is not closable:
    // hides it, then runs `callback`, closeCallback(a) and anyCallback.
    function actionCancel(callback, ignoreStackPop, a) {
        if (!popup.closable || popup.hasBeenClicked)
            return
        popup.hasBeenClicked = true
        popup.cancelling()
        const first = typeof callback === "function" ? callback : function () {}
        hide(function () {
            try {
                first()
                popup.closeCallback(a)
                popup.anyCallback()
            } catch (error) {
                _logError("cancel callback", error)
            }
        }, ignoreStackPop)
    }

    function _runTrapped(what, fn) {
        try {
            fn()
        } catch (error) {
            _logError(what, error)
        }
    }

    function _logError(what, error) {
        TSApplication.debugLog(TSInfo.DL_Warning, "TSPopup " + popup.popupId + ": the " + what + " threw an error: "
                               + error)
    }

    // Shows the request that has waited longest.
    function _serveQueue() {
        const queue = Globals.popupQueue
        if (!queue || queue.length === 0)
            return
        const next = queue.pop()
        try {
            next.thisObj.show(next.paramObject)
        } catch (error) {
            _logError("next popup's show", error)
        }
    }

    function _appear() {
        if (popup.state !== "Shown")
            return
        if (popup.forceVisible && !popup.visible)
            popup.visible = true
        if (!popup.visible)
            return
        // Focus given while invisible does not hold. An item of the popup
        // that took it on becoming visible (an input field) keeps it;
        // otherwise the default item, or the popup, takes it.
        const window = popup.Window.window
        const holder = window ? window.activeFocusItem : null
        if (!popup._focusInside() || holder === popup || holder === typedAhead) {
            const item = popup.defaultFocusItem
            if (item && item.visible && item.enabled && popup._contains(item))
                item.forceActiveFocus(Qt.PopupFocusReason)
            else
                popup.forceActiveFocus(Qt.PopupFocusReason)
        }
        popup._giveTypedAhead()
    }

    // Where the popup cannot take the keyboard yet (it becomes visible once
    // the picture behind it is ready), the keys go to an item outside it
    // that keeps what they type.
    function _takeKeys() {
        if (popup.visible)
            popup.forceActiveFocus(Qt.PopupFocusReason)
        else
            typedAhead.forceActiveFocus(Qt.PopupFocusReason)
    }

    // The text typed while the popup came goes into its field that has the
    // keyboard, at the caret; with no field to take it, it is dropped.
    function _giveTypedAhead() {
        const text = popup._typedAhead
        popup._typedAhead = ""
        const window = popup.Window.window
        const item = window ? window.activeFocusItem : null
        if (text === "" || !item || !popup._contains(item) || item === typedAhead)
            return
        popup._insertTyped(item, text)
    }

    // `field`, any item: only a text field that takes input takes the text.
    function _insertTyped(field, text) {
        if (typeof field.insert !== "function" || field.readOnly === true)
            return
        field.insert(field.cursorPosition, text)
    }

    // The item outside every popup that had the keyboard: a popup shown
    // from another passes on the one the first came from.
    function _openerOf(item) {
        for (let above = item; above; above = above.parent) {
            const of = above._isTSPopup === true ? above
                                                 : above.objectName === "typedAhead" && above.typedAheadOf
                                                   ? above.typedAheadOf : null
            if (of)
                return of === popup ? popup._focusBefore : of._focusBefore
        }
        return item
    }

    // Unless something else took the keyboard while the popup went, it goes
    // back to where it came from, or where that is gone (a device pulled out
    // locked the program behind the popup) to the first control the screens
    // show in the round of Tab: left on the window, no control would read
    // as focused and the next key would reach nothing the user sees.
    function _giveFocusBack() {
        const window = popup.Window.window
        const back = popup._focusBefore
        popup._focusBefore = null
        popup._typedAhead = ""
        if (!window || (window.activeFocusItem && window.activeFocusItem !== window.contentItem
                        && !popup._contains(window.activeFocusItem)))
            return
        // Let go first: each item hands the keyboard to the scope around it,
        // until the window's own holds it. A scope given the focus while
        // the popup still held it would pass it straight back to the popup.
        for (let n = 0; n < 100 && window.activeFocusItem && popup._contains(window.activeFocusItem); ++n)
            window.activeFocusItem.focus = false
        if (back && back.visible && back.enabled && !popup._contains(back))
            back.forceActiveFocus(Qt.PopupFocusReason)
        else
            popup._focusFirstShown(window)
        // A screen that let go of the keyboard as the popup went (the lock
        // screen's field, disabled while no device is plugged in) leaves it
        // on the window: once the popup's callbacks have run it goes to a
        // control shown.
        Qt.callLater(popup._keyboardOnAControl)
    }

    function _keyboardOnAControl() {
        const window = popup.Window.window
        if (!window || Globals.currentPopup || Globals.popupActive)
            return
        if (!window.activeFocusItem || window.activeFocusItem === window.contentItem)
            popup._focusFirstShown(window)
    }

    function _focusFirstShown(window) {
        const start = window.contentItem
        for (let item = start.nextItemInFocusChain(true), n = 0; item && item !== start && n < 1000;
             item = item.nextItemInFocusChain(true), ++n) {
            if (item.visible && item.enabled && !popup._inAnyPopup(item)) {
                item.forceActiveFocus(Qt.PopupFocusReason)
                return
            }
            // Round the whole chain once.
            if (n > 0 && item === start.nextItemInFocusChain(true))
                return
        }
    }

    // Whether `item` is one of a popup's (a parked popup's items stay in the
    // round of Tab) or the keys' keeper of one.
    function _inAnyPopup(item) {
        for (let above = item; above; above = above.parent) {
            if (above._isTSPopup === true || above.objectName === "typedAhead")
                return true
        }
        return false
    }

    function _focusInside() {
        const window = popup.Window.window
        return popup._contains(window ? window.activeFocusItem : null)
    }

    function _contains(item) {
        for (; item; item = item.parent) {
            if (item === popup || item === typedAhead)
                return true
        }
        return false
    }

    // The popup on screen, over which no other is shown: it holds the
    // keyboard.
    readonly property bool _holdsKeyboard: popup.visible && popup.state === "Shown" && !!Globals.currentPopup
                                           && Globals.currentPopup.thisObj === popup

    // Tab and Shift+Tab go round the popup's own items, the window's other
    // items behind it never in the round. With nothing in the popup to go
    // to, the popup itself keeps the keyboard.
    function _moveFocus(forward) {
        const window = popup.Window.window
        const from = window && popup._contains(window.activeFocusItem) ? window.activeFocusItem : popup
        let next = from.nextItemInFocusChain(forward)
        if (!popup._contains(next) || next === popup) {
            const first = popup.nextItemInFocusChain(true)
            next = popup._contains(first) && first !== popup ? first : popup
            if (!forward && next !== popup) {
                // The last of the popup's items in the round.
                for (let item = next.nextItemInFocusChain(true), n = 0;
                     popup._contains(item) && item !== first && n < 1000;
                     item = item.nextItemInFocusChain(true), ++n)
                    next = item
            }
        }
        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    // Something behind the popup took the keyboard (a screen giving a field
    // the focus when a device comes or goes): the popup takes it back, or
    // every key typed would go to a screen the user cannot see. A popup shown
    // over this one, or a list the popup dropped down (the controls' own
    // layer), keeps what it took.
    function _keepFocus() {
        const window = popup.Window.window
        const item = window ? window.activeFocusItem : null
        if (!item || popup._holdingFocus || item === typedAhead)
            return
        if (popup._contains(item)) {
            popup._focusKept = item
            return
        }
        for (let above = item; above; above = above.parent) {
            if (above === popup.Controls.Overlay.overlay || (above._isTSPopup === true && above !== popup))
                return
        }
        popup._holdingFocus = true
        const back = popup._focusKept && popup._contains(popup._focusKept) && popup._focusKept.visible
                     ? popup._focusKept : popup
        back.forceActiveFocus(Qt.PopupFocusReason)
        popup._holdingFocus = false
    }

    Connections {
        target: popup.Window.window
        enabled: popup._holdsKeyboard
        function onActiveFocusItemChanged() { popup._keepFocus() }
    }

    on_HoldsKeyboardChanged: if (_holdsKeyboard) _keepFocus()

    // Taken before any item of the window sees the key, so that an item
    // that is in the round of Tab itself does not hand the focus on out of
    // the popup.
    Shortcut {
        sequences: ["Tab"]
        context: Qt.WindowShortcut
        enabled: popup._holdsKeyboard
        onActivated: popup._moveFocus(true)
    }

    Shortcut {
        // A keyboard's Shift+Tab comes as Backtab with Shift, which both
        // match.
        sequences: ["Backtab", "Shift+Tab"]
        context: Qt.WindowShortcut
        enabled: popup._holdsKeyboard
        onActivated: popup._moveFocus(false)
        onActivatedAmbiguously: popup._moveFocus(false)
    }

    // The popup appears once the picture of the screens behind it is ready
    // (the popup is not in it). Where no picture can be taken it appears at
    // once, over the plain backdrop.
    function _grabBackground() {
        const count = ++popup._showCount
        const arrived = function (url) {
            if (count !== popup._showCount || popup.state !== "Shown")
                return
            shader.source = url
            popup._appear()
        }
        const root = Globals.mainWindowRoot
        const win = Globals.mainWindow
        if (!root || !win || !win.visible || win.width < 1 || win.height < 1) {
            arrived("")
            return
        }
        // Taken small and blurred once by the application: the blur leaves
        // nothing finer than the stretch back, and a blur drawn by the
        // renderer would hold several captures of the window for the rest
        // of the run.
        const started = root.grabBackdrop(arrived, popup._backdropBlur)
        if (!started)
            arrived("")
    }

    Keys.onPressed: function (event) {
        if (event.key === Qt.Key_Escape) {
            event.accepted = true
            if (popup.state === "Shown")
                popup.actionCancel()
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (popup.state === "Shown" && popup.onReturn && popup.closable)
                popup.onReturn()
        }
    }

    // Outside the popup, so that it can hold the keyboard while the popup
    // is not yet visible; it draws nothing.
    Item {
        id: typedAhead
        objectName: "typedAhead"
        readonly property Item typedAheadOf: popup
        parent: popup.parent
        Keys.onPressed: function (event) {
            event.accepted = true
            const plain = (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) === 0
            if (event.key === Qt.Key_Backspace)
                popup._typedAhead = popup._typedAhead.slice(0, -1)
            else if (plain && event.text.length > 0 && event.text >= " " && event.text !== "\u007f")
                popup._typedAhead += event.text
        }
    }

    Rectangle {
        id: bgBlack
        objectName: "bgBlack"
        anchors.fill: parent
        color: Colors.bg
        opacity: 0.5

        // Stays in place while the popup goes, so that clicks do not reach
        // the screens beneath; it cancels only while the popup is up.
        MakeClickable {
            id: backdropArea
            objectName: "backdropArea"
            enabled: bgBlack.visible
            cursorShape: Qt.ArrowCursor
            onClicked: {
                if (popup.state === "Shown")
                    popup.actionCancel()
            }
        }
    }

    Image {
        id: shader
        objectName: "shader"
        anchors.fill: parent
        visible: false
        source: ""
    }

    // The first frame of the first popup compiles the shaders of all it
    // draws, which on a slow renderer holds that frame for most of a
    // second; the blurred backdrop and the card's shadow are kept out of
    // it: the first popup comes on screen without them, they follow two
    // frames later (the first swap seen may still be of the frame before
    // the popup; a second frame is asked for, as nothing else may change),
    // and every popup after it has them at once.
    property int _framesShown: 0
    Connections {
        target: popup.Window.window
        enabled: popup.visible && popup.state === "Shown" && !Globals.popupEffectsReady
        function onFrameSwapped() {
            if (++popup._framesShown >= 2)
                Globals.popupEffectsReady = true
            else
                popup.Window.window.update()
        }
    }

    // The blurred picture, stretched over the window. Under the software
    // renderer, which draws no effects, the popups keep the plain backdrop
    // they have always had there, as they keep the card without a shadow.
    Image {
        id: blurry
        objectName: "blurry"
        anchors.fill: bgBlack
        visible: bgBlack.visible && Globals.popupEffectsReady
        source: GraphicsInfo.api === GraphicsInfo.Software ? "" : shader.source
        smooth: true
    }

    // The card's shape, for its shadow: an opaque card casts the shadow of
    // its shape, while the card itself as the source would be drawn again
    // into the shadow's texture at every change of its content (a caret's
    // blink).
    Rectangle {
        id: cardShape
        visible: false
        width: bgWhiteRect.width
        height: bgWhiteRect.height
        radius: bgWhiteRect.radius
        color: bgWhiteRect.color
    }

    TSDropShadow {
        id: shadow
        objectName: "cardShadow"
        anchors.fill: bgWhiteRect
        source: cardShape
        shadowEnabled: Globals.popupEffectsReady
        shadowColor: Colors.shadowColor25
        shadowBlur: 0.5
        shadowHorizontalOffset: 0
        shadowVerticalOffset: 4
        scale: popup._scale
    }

    Rectangle {
        id: bgWhiteRect
        objectName: "bgWhiteRect"
        z: 3
        anchors.centerIn: parent
        anchors.verticalCenterOffset: popup._panelOffset
        width: 700
        height: content.height + 50
        radius: 20
        color: popup.inverted ? Colors.popupinvertedbg : Colors.popup
        scale: popup._scale
        // Scaled down, the card is drawn through a texture smoothed as it
        // shrinks, as the window's root is: the system's text, scaled as it
        // stands, is sampled to the nearest pixel and loses thin strokes (an
        // 8 reads 0, an i goes). At full size it is drawn directly.
        layer.enabled: popup._scale < 1
        layer.smooth: true

        // Beneath the content: takes the clicks no content item takes, so
        // that a click on the panel never reaches the backdrop.
        MouseArea {
            id: backgroundClickDetector
            objectName: "backgroundClickDetector"
            anchors.fill: parent
            onClicked: popup.clickedBackground()
        }

        Item {
            id: helpButton
            objectName: "helpButton"
            width: 20
            height: 20
            anchors.top: parent.top
            anchors.topMargin: 25
            anchors.right: parent.right
            anchors.rightMargin: 25
            visible: popup.contextualHelpUrl !== ""

            Image {
                id: helpIcon
                objectName: "helpIcon"
                anchors.centerIn: parent
                source: "image://icons/info#" + String(Colors.menuMouseHover)
                sourceSize.width: Math.round(16 * Globals.pixelScaleFactor)
                sourceSize.height: Math.round(16 * Globals.pixelScaleFactor)
            }

            MakeClickable {
                id: helpArea
                objectName: "helpArea"
                keyName: helpTip.context
                onClicked: Globals.openLink(popup.contextualHelpUrl)
            }

            TSTooltip {
                id: helpTip
                objectName: "helpTip"
                anchorTo: helpButton
                direction: leftDirection
                showCondition: helpArea.containsMouse
                context: qsTr("More info")
            }
        }

        Item {
            id: content
            objectName: "content"
            anchors.centerIn: parent
            width: parent.width - 2 * popup.margin
            height: childrenRect.height
        }
    }

    Timer {
        id: delayedAction
        property var action
        repeat: false
        onTriggered: {
            if (action)
                action()
        }
    }

    Connections {
        target: TSDevices
        function onCurrentRemoved() {
            if (!popup.surviveDisconnect)
                popup.hide()
        }
    }

    Connections {
        target: Globals
        function onKillPopups() {
            if (!popup.surviveDisconnect)
                popup.hide()
        }
    }
}
