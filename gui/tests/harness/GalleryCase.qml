import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The test case of a gallery page: keeps its pictures as PNG files when
// TS_SHOT_DIR is set and reads pixels of a grabbed picture. Colours compare
// per channel, so a tolerance covers antialiasing and the render path's
// rounding, not a different colour.
HarnessCase {
    when: windowShown

    // The per-channel tolerance of near() and probe() when a call names none.
    property real defaultTolerance: 0.02

    function keep(image, name) {
        if (testShotDir !== "")
            image.save(testShotDir + "/" + name + ".png")
    }

    function near(image, x, y, colour, tolerance) {
        const got = image.pixel(Math.round(x), Math.round(y))
        const want = Qt.color(colour)
        const t = tolerance === undefined ? defaultTolerance : tolerance
        return Math.abs(got.r - want.r) <= t && Math.abs(got.g - want.g) <= t && Math.abs(got.b - want.b) <= t
    }

    function probe(image, x, y, colour, tolerance) {
        x = Math.round(x)
        y = Math.round(y)
        verify(near(image, x, y, colour, tolerance), "at " + x + "," + y + ": " + image.pixel(x, y)
               + " wanted " + colour)
    }

    function lightness(image, x, y) {
        const c = image.pixel(Math.round(x), Math.round(y))
        return c.r + c.g + c.b
    }

    // Whether any pixel of the row from x0 to x1 is near the colour; the
    // wider default tolerance lets a row through antialiased text count.
    function rowHas(image, y, x0, x1, colour, tolerance) {
        const t = tolerance === undefined ? 0.15 : tolerance
        for (let x = x0; x < x1; ++x) {
            if (near(image, x, y, colour, t))
                return true
        }
        return false
    }

    // Whether any pixel of the item's area, in a picture grabbed from
    // `grabbed`, is near the colour.
    function areaHas(image, grabbed, item, colour, tolerance) {
        const a = item.mapToItem(grabbed, 0, 0)
        for (let y = Math.ceil(a.y); y < a.y + item.height; ++y) {
            if (rowHas(image, y, Math.ceil(a.x), Math.floor(a.x + item.width), colour, tolerance))
                return true
        }
        return false
    }

    // Grabs the item's window until a picture passes `check`, and returns
    // that picture. A bare tryVerify would not do for a moving part such as
    // the busy ring, which is dark for a moment of every turn: it asks its
    // function once more for the verdict, and that second grab may land in
    // the dark moment.
    function grabUntil(item, check, timeout, message) {
        let image = null
        let passed = false
        tryVerify(function () {
            if (!passed) {
                TestSupport.waitForFrame(item)
                image = grabImage(item)
                passed = check(image)
            }
            return passed
        }, timeout, message)
        return image
    }

    // The lines an outside reader (tesseract, English) reads in the item's
    // area of a picture grabbed from `grabbed`, as a person reads them: the
    // area cut out with a margin left and right (none above and below, where
    // the neighbouring lines are), turned to its negative on a dark ground
    // (light text on the dark theme's panels becomes dark on light), its
    // levels stretched to black on white and four times larger (the reader
    // wants letters some 30 pixels high; `times` another factor), read as a
    // block of the characters `alphabet` holds; a line without its spaces,
    // which the reader places by its own measure.
    function readText(image, grabbed, item, alphabet, times) {
        return readArea(image, item.mapToItem(grabbed, 0, 0), item.mapToItem(grabbed, item.width, item.height),
                        alphabet, times)
    }

    // As readText, the lines a text draws alone: a text placed in a cell
    // larger than its lines (a slider's segment, an offer's row) is read
    // without the frame, the handle or the border that share its cell,
    // whose edges the reader takes for letters.
    function readContent(image, grabbed, text, alphabet, times) {
        const w = Math.min(text.width, text.contentWidth)
        const h = Math.min(text.height, text.contentHeight)
        const x = text.effectiveHorizontalAlignment === Text.AlignRight ? text.width - text.rightPadding - w
                : text.effectiveHorizontalAlignment === Text.AlignHCenter
                  ? text.leftPadding + (text.width - text.leftPadding - text.rightPadding - w) / 2 : text.leftPadding
        const y = text.verticalAlignment === Text.AlignBottom ? text.height - text.bottomPadding - h
                : text.verticalAlignment === Text.AlignVCenter
                  ? text.topPadding + (text.height - text.topPadding - text.bottomPadding - h) / 2 : text.topPadding
        return readArea(image, text.mapToItem(grabbed, x, y), text.mapToItem(grabbed, x + w, y + h), alphabet, times)
    }

    // The lines read between the picture's points a and b. Dark text on a
    // light ground (the light theme) is read as it stands: turned to its
    // negative, the reader took "0x3535..." for "EEED..." once the field
    // moved by a fraction of a pixel.
    function readArea(image, a, b, alphabet, times) {
        const x = Math.max(0, Math.floor(a.x) - 2)
        const y = Math.max(0, Math.floor(a.y))
        const w = Math.ceil(b.x) + 2 - x
        const h = Math.ceil(b.y) - y
        const geometry = w + "x" + h + "+" + x + "+" + y
        // The ground is most of the area: its mean lightness tells it.
        let sum = 0
        let count = 0
        for (let j = y; j < y + h; j += 2) {
            for (let i = x; i < x + w; i += 2) {
                sum += lightness(image, i, j)
                ++count
            }
        }
        const negate = count === 0 || sum / count < 1.5 ? ["-negate"] : []
        const picture = TestSupport.scratchFile("read-whole.png")
        const line = TestSupport.scratchFile("read-line.png")
        image.save(picture)
        const cut = TestSupport.run("convert", [picture, "-crop", geometry, "+repage", "-colorspace", "Gray"]
                                    .concat(negate, ["-auto-level", "-resize", (times || 4) * 100 + "%",
                                                     "-bordercolor", "white", "-border", "20", line]))
        compare(cut.exitCode, 0, "ImageMagick cut the line out: " + cut.output)
        const read = TestSupport.run("tesseract", [line, "stdout", "-l", "eng", "--psm", "6",
                                                   "-c", "tessedit_char_whitelist=" + alphabet])
        compare(read.exitCode, 0, "tesseract read the line: " + read.output)
        return read.output.split("\n").map(function (l) { return l.replace(/\s/g, "") })
                .filter(function (l) { return l !== "" })
    }

    // Qt Quick's own file or folder dialog (drawn where the platform has
    // none) in `window`, listing the folder `folder` whose first entry is
    // `first`: a click chooses that row, which then reads in the text
    // colour as the other rows do, dark on its light blue, not white on it.
    // `holder` fills the window and is grabbed; the picture is kept as
    // `picture`.
    function checkChosenDialogRow(dialog, window, holder, view, first, picture) {
        tryCompare(dialog, "visible", true, 90000)
        let row = null
        tryVerify(function () {
            row = view.itemAtIndex(0)
            return row !== null && row.fileName === first && view.count >= 2 && row.width > 0
        }, 90000, first + " listed first")
        const other = view.itemAtIndex(1)
        click(row)
        tryCompare(row, "highlighted", true, 90000)
        compare(other.highlighted, false)
        compare(String(row.icon.color), String(other.icon.color))
        parkMouse(holder)
        // The window's picture (the dialog lies over the page), once the
        // dialog has faded in: the row's ground after the name is light.
        const name = row.contentItem.children[0].children[0].children[1]
        compare(name.text, first)
        const side = name.mapToItem(holder, name.width + 20, name.height / 2)
        const ground = function (image) { return lightness(image, side.x, side.y) }
        const image = grabUntil(holder, function (image) { return ground(image) > 2.4 }, 90000, "the chosen row drawn")
        keep(image, picture)
        // The darkest pixel of the name against that ground.
        const a = name.mapToItem(holder, 0, 0)
        let darkest = 3
        for (let y = Math.ceil(a.y); y < a.y + name.height; ++y)
            for (let x = Math.ceil(a.x); x < a.x + name.width; ++x)
                darkest = Math.min(darkest, lightness(image, x, y))
        verify(ground(image) - darkest > 1.5, "the name " + darkest + " on the ground " + ground(image))
        dialog.close()
        tryCompare(dialog, "visible", false, 90000)
    }

    // A lit switch (a TSButtonNew whose title is yellow) under the pointer,
    // in `grabbed`'s picture kept as `picture`: its title, in the yellow,
    // on the ground drawn under the pointer, and at 4.5 to 1 or more on that
    // ground in every built-in theme. The pointer is parked after.
    function checkLitUnderPointer(button, grabbed, picture) {
        const ground = findChild(button, "bgRect")
        const title = findChild(button, "besedilo")
        mouseMove(button)
        tryVerify(function () { return findChild(button, "ma").containsMouse }, 90000, "the pointer over the switch")
        compare(String(title.color), String(Colors.favoritesButton), "the title lit")
        const image = grabUntil(grabbed, function (image) {
            return areaHas(image, grabbed, ground, ground.color, 0.02)
        }, 90000, "the ground under the pointer drawn")
        keep(image, picture)
        verify(areaHas(image, grabbed, title, title.color, 0.12), "the title drawn")
        for (const theme of ["dark", "light", "classic"]) {
            verify(TSThemes.selectKey(theme))
            const ratio = contrast(title.color, ground.color)
            verify(ratio >= 4.5, theme + ", " + title.text + " under the pointer: " + ratio.toFixed(2) + " to 1")
        }
        verify(TSThemes.selectKey("dark"))
        parkMouse(grabbed)
    }

    // Under X the pointer stays where a test left it, over the next file's
    // window too: it is parked in a corner where nothing hovers.
    function parkMouse(item) {
        mouseMove(item, item.width - 2, item.height - 2)
    }
}
