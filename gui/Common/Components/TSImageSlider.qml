pragma ComponentBehavior: Bound
import QtQuick
import com.quennic.tessaro 1.0

// A carousel of pictures under a quote and its author, turning a page every
// five seconds and wrapping round, with a row of dots below it (outside the
// item: the user leaves room for it) that marks the page and picks one.
Item {
    id: root

    property bool animated: true
    property bool showPageIndicator: true
    // One entry a page, each read by "qoute", "signature" and "image"; a key
    // that is missing or empty shows nothing and gives its room to the picture.
    property var qoutes: []

    visible: true

    TSSwipeView {
        id: slider
        objectName: "slider"
        width: root.width
        height: root.height
        // Pictures that turn by themselves, out of the round of Tab: in it
        // they stood between the lock screen's controls as an unnamed stop.
        focusPolicy: Qt.NoFocus
        activeFocusOnTab: false
        // A turn is drawn in steps (below): the pager jumps to the new page
        // and the pages come back from where they were.
        moveDuration: 0
        // The list leaves out pages beyond its edges, where a turn's pages
        // come from; which pages draw is the pages' own choice (below).
        displayMargin: Math.max(0, count - 1) * width
        // Clipped only while a page is between places. A clipped item is
        // drawn by a pipeline of its own for each kind of thing in it, and
        // on a software renderer the lock screen's first frame compiled two
        // more for the carousel alone; at rest one page fills the view and
        // the others, outside it, are hidden.
        // (The list's content origin moves when its pages are replaced:
        // where the pages lie is read from a page, not from the origin.)
        readonly property real _scrolled: (contentItem ? contentItem.contentX : 0) - turn.offset
        readonly property Item _firstPage: count > 0 ? itemAt(0) : null
        readonly property real _shift: _firstPage ? _firstPage.x - _scrolled : 0
        clip: width > 0 && Math.abs(_shift - Math.round(_shift / width) * width) > 0.5
        currentIndex: pageIndicator.currentIndex

        Repeater {
            model: root.qoutes

            Item {
                id: page
                required property var modelData
                readonly property string qoute: page.modelData && page.modelData.qoute ? String(page.modelData.qoute) : ""
                readonly property string signature: page.modelData && page.modelData.signature ? String(page.modelData.signature) : ""
                readonly property string image: page.modelData && page.modelData.image ? String(page.modelData.image) : ""

                width: slider.width
                height: slider.height
                transform: Translate { x: turn.offset }
                // Only a page that is at least partly in the view draws.
                visible: page.x + page.width > slider._scrolled + 0.5
                         && page.x < slider._scrolled + slider.width - 0.5

                Column {
                    id: textQuotes
                    objectName: "textQuotes"
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 0

                    // Outside text: never read as markup.
                    MonteText {
                        id: quote
                        objectName: "quote"
                        anchors.right: parent.right
                        text: page.qoute
                        textFormat: Text.PlainText
                        pixelSize: 40
                        color: Colors.black
                        // The box is the font's size, the Latin descenders
                        // left to hang into the credit's leading. Glyphs from
                        // the fallback font (the CJK ones) reach lower under
                        // the baseline; the box then ends under their ink.
                        height: page.qoute !== ""
                                ? Math.max(40 * Globals.pixelScaleFactor,
                                           Math.ceil(quote.baselineOffset + fallbackInk.tightBoundingRect.bottom))
                                : 0
                        visible: page.qoute !== ""

                        TextMetrics {
                            id: fallbackInk
                            font: quote.font
                            text: page.qoute.replace(/[\u0000-\u024f\s]/g, "")
                        }
                    }

                    MonteThin {
                        id: signature
                        objectName: "signature"
                        anchors.right: parent.right
                        text: "-" + page.signature
                        textFormat: Text.PlainText
                        pixelSize: 20
                        italic: true
                        color: Colors.black
                        height: page.signature !== "" ? 20 * Globals.pixelScaleFactor : 0
                        visible: page.signature !== ""
                    }
                }

                Image {
                    objectName: "picture"
                    anchors.top: textQuotes.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    height: parent.height - quote.height - signature.height
                    // A hidden carousel (the lock screen's, while unlocked)
                    // lets its pictures go, here and in the renderer; they
                    // are read again from their files when it shows.
                    source: root.visible ? page.image : ""
                    cache: false
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
    }

    Row {
        id: pageIndicator
        objectName: "pageIndicator"

        property int currentIndex: 0
        property int count: slider.count

        // The index is written as a whole: a write of the index already held
        // is announced too, so that a pager the user dragged elsewhere comes
        // back to the page the dots mark.
        function show(index) {
            turn.begin(slider.currentIndex, index)
            if (pageIndicator.currentIndex === index)
                pageIndicator.currentIndexChanged()
            else
                pageIndicator.currentIndex = index
        }

        spacing: 16
        anchors.top: slider.bottom
        anchors.topMargin: 20
        x: (root.width - width) / 2
        visible: root.showPageIndicator

        // Hidden or shown, by the user's switch or with a screen that holds
        // the carousel (the lock screen), it starts over at the first page.
        onVisibleChanged: {
            pageIndicator.show(0)
            stevec.begin()
        }
        onCountChanged: {
            if (pageIndicator.count > 0)
                stevec.begin()
            else
                stevec.stop()
        }

        Repeater {
            model: root.qoutes

            Rectangle {
                id: dot
                required property int index

                width: 15
                height: width
                radius: width / 2
                border.width: 0
                color: dot.index === pageIndicator.currentIndex ? Colors.white : "#BFD4FC"

                MakeClickable {
                    // The running period is kept: the next turn may come
                    // sooner than a full period after the click.
                    onClicked: pageIndicator.show(dot.index)
                }
            }
        }
    }

    // A turn from one page to another: a quarter of a second, easing in and
    // out, drawn in eight steps, the first at once and the rest by a clock
    // of its own. Every frame of a turn redraws the whole window, and where
    // nothing waits for the display's refresh (a software renderer on a
    // virtual display) a scrolling animation drew some 23 frames a turn,
    // most of a resting lock screen's work. Where the processor draws the
    // window the turn takes four steps: on a machine of many cores each
    // frame also wakes the renderer's threads on every core, and with eight
    // the lock screen at rest cost nearly twice as much. The pages are
    // shifted by `offset` from where the pager has them, which is the new
    // page at once.
    TSQuickRendererInfo {
        id: rendererInfo
        objectName: "rendererInfo"
    }

    QtObject {
        id: turn
        objectName: "turn"

        property int steps: rendererInfo.software ? 4 : 8
        // The shift at the start of the turn, and the steps taken.
        property real from: 0
        property int step: turn.steps
        readonly property real offset: {
            // (Held to the turn's end should the count change in a turn.)
            const t = Math.min(1, turn.step / turn.steps)
            const eased = t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t)
            return turn.from * (1 - eased)
        }

        // From where the pages show now, also in the middle of a turn or
        // on a page the user dragged to. The first step is taken at once,
        // with the pager's jump: the shift before it shows the pages where
        // they already are, and would only have drawn the same window again.
        function begin(shown, index) {
            if (shown === index || shown < 0 || slider.width <= 0)
                return
            turn.from = turn.offset + (index - shown) * slider.width
            turn.step = 1
            turning.restart()
        }
    }

    Timer {
        id: turning
        objectName: "turning"
        interval: 250 / (turn.steps - 1)
        repeat: true
        onTriggered: {
            turn.step = Math.min(turn.steps, turn.step + 1)
            if (turn.step === turn.steps)
                turning.stop()
        }
    }

    Timer {
        id: stevec
        objectName: "stevec"
        interval: 5000
        repeat: true
        running: false

        // Whether the window that holds the carousel shows at all: minimised
        // or hidden (a locked window left alone), the clock stops, as each
        // turn only woke the program for a window nobody sees, and it starts
        // again when the window shows, on the page it was left at.
        readonly property bool windowShown: root.Window.visibility !== Window.Hidden
                                            && root.Window.visibility !== Window.Minimized
        onWindowShownChanged: {
            if (stevec.windowShown)
                stevec.begin()
            else
                stevec.stop()
        }

        // Without pages, or without a window that shows, there is nothing
        // to turn.
        function begin() {
            if (root.animated && pageIndicator.count > 0 && stevec.windowShown)
                stevec.start()
        }

        // An index left beyond a list that shrank counts modulo the pages.
        // A carousel hidden with its dots starts over at the first page when
        // it shows again: turning its pages meanwhile would only redraw a
        // window that shows none of them.
        onTriggered: {
            if (!root.visible && root.showPageIndicator)
                return
            const count = pageIndicator.count
            if (count > 0)
                pageIndicator.show((pageIndicator.currentIndex + 1) % count)
        }
    }

    onAnimatedChanged: {
        if (root.animated) {
            stevec.begin()
        } else {
            stevec.stop()
            pageIndicator.show(0)
        }
    }

    Component.onCompleted: stevec.begin()
}
