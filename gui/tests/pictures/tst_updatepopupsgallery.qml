import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the update, licence, support and detected-token popups on
// the dark theme: release notes with links, the download half way, the
// licence agreement asking for an answer, the log upload with the empty
// ticket error, and eight detected tokens with the list's scroll bar.
// With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
        width: 1000
        height: 900
    }

    Component {
        id: availableComponent
        PopupUpdateAvailable {}
    }

    Component {
        id: statusComponent
        PopupUpdateStatus {}
    }

    Component {
        id: licencesComponent
        PopupShowLicenses {}
    }

    Component {
        id: uploadComponent
        PopupSendFileToSupport {}
    }

    Component {
        id: tokensComponent
        PopupAddMissingTokens {}
    }

    GalleryCase {
        name: "UpdatePopupsGallery"

        property var popups: ({})

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            AppSettings.animationSpeedMultiplier = 0
            frame.reset()
            frame.activate()
            popups = {
                updateAvailable: frame.host.add(availableComponent, "updateAvailable"),
                updateStatus: frame.host.add(statusComponent, "updateStatus"),
                showLicenses: frame.host.add(licencesComponent, "showLicenses"),
                upload: frame.host.add(uploadComponent, "upload"),
                addMissingTokens: frame.host.add(tokensComponent, "addMissingTokens")
            }
            frame.made = [popups.updateAvailable, popups.updateStatus, popups.showLicenses, popups.upload,
                          popups.addMissingTokens]
        }

        function cleanupTestCase() {
            parkMouse(frame.contentItem)
            AppSettings.animationSpeedMultiplier = 1
            frame.clear()
            frame.visible = false
        }

        function shown(popup) {
            tryCompare(popup, "visible", true, 90000)
            tryCompare(popup, "opacity", 1, 90000)
            tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        }

        function grabbed(name) {
            TestSupport.waitForFrame(frame.contentItem)
            const image = grabImage(frame.contentItem)
            keep(image, name)
            return image
        }

        function close(popup) {
            popup.hide()
            tryCompare(popup, "visible", false, 90000)
            tryCompare(Globals, "popupActive", false, 90000)
        }

        function at(item, x, y) {
            return item.mapToItem(frame.contentItem, x, y)
        }

        function test_a_notesWithLinks() {
            Globals.popupGeneric("updateAvailable", {query: {notes: [
                "<h3>Tessaro 3.4</h3>",
                "<p>This release brings <b>faster balances</b> and a new way to add tokens. ",
                "Read the <a href=\"https://www.quennic.com/notes\">full notes</a> or the ",
                "<a href=\"https://www.quennic.com/faq\">questions and answers</a>.</p>",
                "<ul><li>Detected tokens can be added in one step</li><li>The debug log goes to support</li></ul>"],
                version: "3.4.0"}})
            const popup = popups.updateAvailable
            shown(popup)
            const image = grabbed("updatepopups-notes")
            const notes = findChild(popup, "queryNotes")
            verify(areaHas(image, frame.contentItem, notes, Colors.highlightText, 0.08), "no link in the accent colour")
            verify(areaHas(image, frame.contentItem, notes, Colors.white, 0.08), "no notes text")
            close(popup)
        }

        function test_b_progressHalfWay() {
            Globals.popupGeneric("updateStatus", {closable: false, noButtons: false})
            const popup = popups.updateStatus
            shown(popup)
            TSApplication.downloadPart(50, 100)
            const image = grabbed("updatepopups-progress")
            const bar = findChild(popup, "progress")
            // Filled to the middle, the track beyond it.
            let p = at(bar, bar.width * 0.25, 12)
            probe(image, p.x, p.y, Colors.green, 0.06)
            p = at(bar, bar.width * 0.75, 12)
            probe(image, p.x, p.y, Colors.scrollBar, 0.06)
            close(popup)
        }

        function test_c_licenceAcceptance() {
            Globals.popupGeneric("showLicenses", {titleText: "End-user licence agreement", bodyText: Globals.eula,
                                                  query: {acceptRequired: true}, closable: false})
            const popup = popups.showLicenses
            shown(popup)
            const image = grabbed("updatepopups-licence")
            const decline = findChild(popup, "rejectButton")
            const accept = findChild(popup, "acceptButton")
            verify(areaHas(image, frame.contentItem, decline, Colors.red, 0.06), "no red decline button")
            verify(areaHas(image, frame.contentItem, accept, Colors.menuMouseHover, 0.06), "no accent accept button")
            // Scrolled to its end, the last line whole above the view's edge.
            const bar = findChild(popup, "body").ScrollBar.vertical
            bar.position = 1 - bar.size
            grabbed("updatepopups-licence-end")
            close(popup)
        }

        function test_d_uploadTicketError() {
            Globals.popupGeneric("upload", {titleText: "Upload log file to support"})
            const popup = popups.upload
            shown(popup)
            findChild(popup, "ticket").value = "#"
            const submit = findChild(findChild(popup, "okButton"), "actionButton")
            click(submit)
            const error = findChild(findChild(popup, "ticket"), "errorField")
            tryCompare(error, "text", "Error: If you don't have a ticket number, contact support first.", 90000)
            const image = grabbed("updatepopups-upload-error")
            verify(areaHas(image, frame.contentItem, error, Colors.red, 0.1), "no red error line")
            close(popup)
        }

        function test_e_detectedTokens() {
            const names = ["Dai", "Uniswap", "Chainlink", "Aave", "Maker", "Curve DAO", "Lido DAO", "<img src=x>"]
            const list = names.map(function (name, i) {
                return {name: name, shortName: "T" + i, address: "0x" + (1000 + i), decimalPlaces: 18,
                        parentType: TSInfo.WT_ethereum, customType: 1, supported: true}
            })
            Globals.popupGeneric("addMissingTokens", {query: {tokenNames: list, unsuportedTokenNames: []}})
            const popup = popups.addMissingTokens
            shown(popup)
            const coinList = findChild(popup, "coinList")
            click(findChild(coinList.itemAtIndex(1), "cb"))
            const image = grabbed("updatepopups-tokens")
            const bar = coinList.ScrollBar.vertical
            verify(bar.visible)
            // The handle at 0.8 opacity over the panel: the accent's blue
            // shows through, far from the grey panel.
            verify(areaHas(image, frame.contentItem, bar, Colors.scrollBar, 0.3), "no scroll bar drawn")
            const beside = at(bar, -30, bar.height / 2)
            verify(!near(image, beside.x, beside.y, Colors.scrollBar, 0.3), "the list's blank part is blue")
            compare(coinList.height, 250)
            close(popup)
        }
    }
}
