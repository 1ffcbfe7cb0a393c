import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the value and layout controls on the dark theme: the fee
// slider at each of its three positions, frozen and as a two-cell switch,
// the value slider showing a fiat amount, an active and an inactive table
// heading beside a label-and-value row, a small sectioned grid and the
// picture carousel with its dots. With TS_SHOT_DIR set the picture is kept.
Item {
    id: root
    width: 900
    height: 620

    Rectangle {
        anchors.fill: parent
        color: Colors.portfolioBG
    }

    // The fee slider anchors its top to its parent's: each one stands in a
    // place of its own.
    Item {
        x: 20; y: 20; width: 200; height: 33
        PopupSliderNew { id: atLow; width: 200; instanceName: "galleryLow" }
    }
    Item {
        x: 240; y: 20; width: 200; height: 33
        PopupSliderNew { id: atNormal; width: 200; instanceName: "galleryNormal" }
    }
    Item {
        x: 460; y: 20; width: 200; height: 33
        PopupSliderNew { id: atHigh; width: 200; instanceName: "galleryHigh" }
    }
    Item {
        x: 20; y: 80; width: 200; height: 33
        PopupSliderNew { id: frozen; width: 200; frozen: true }
    }
    Item {
        x: 240; y: 80; width: 200; height: 33
        PopupSliderNew {
            id: toggle
            width: 200
            to: 1
            lowText: "Icon"
            normalText: "List"
            radius: 5
            fontSize: 14
            instanceName: "galleryToggle"
        }
    }
    Item {
        x: 460; y: 80; width: 420; height: 33
        TSSlider {
            id: feeWarning
            low: 0
            high: 50
            stepSize: 0.1
            rightText: "Amount: "
            sliderType: TSSlider.SliderType.Fiat
        }
    }

    TSTableHeaderItem {
        id: headerActive
        x: 20; y: 140
        width: 150; height: 23
        title: "AMOUNT"
        active: true
        textAlign: Text.AlignRight
    }
    TSTableHeaderItem {
        id: headerInactive
        x: 190; y: 140
        width: 150; height: 23
        title: "FEE"
    }
    TSTableItem {
        x: 460; y: 140
        width: 300
        tableText: "Market cap"
        tableValue: "$ 1,234,567"
    }

    ListModel {
        id: sections
        ListElement { section: "Bitcoin"; name: "Savings" }
        ListElement { section: "Bitcoin"; name: "Daily" }
        ListElement { section: "Ethereum"; name: "Staking" }
        ListElement { section: "Cardano"; name: "Pool" }
        ListElement { section: "Cardano"; name: "Spending" }
    }
    TSSortMultiFilterProxyModel {
        id: sectionsProxy
        sourceModel: sections
        sortRoles: ["section", "name"]
    }
    GridSection {
        id: grid
        x: 20; y: 190
        width: 300; height: 260
        groupBy: "section"
        model: sectionsProxy
        sectionDelegate: Rectangle {
            property var dataValues
            implicitWidth: 300
            implicitHeight: 28
            color: Colors.menuMouseHover
            MonteText { x: 8; anchors.verticalCenter: parent.verticalCenter; text: parent.dataValues.section; pixelSize: 13 }
        }
        itemDelegate: Item {
            property var dataValues
            implicitWidth: 300
            implicitHeight: 24
            MonteText { x: 16; anchors.verticalCenter: parent.verticalCenter; text: parent.dataValues.name; pixelSize: 12 }
        }
    }

    TSImageSlider {
        id: carousel
        x: 400; y: 190
        width: 460; height: 360
        animated: false
        qoutes: [
            { qoute: "Keys stay on the device", signature: "Tessaro", image: "qrc:/splash/Images/plsholdon.png" },
            { qoute: "Check every address", image: "qrc:/Common/Images/imagePlaceholder.png" },
            { signature: "A picture alone", image: "qrc:/splash/Images/plsholdon.png" }
        ]
    }

    GalleryCase {
        name: "SlidersGallery"

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            AppSettings.animationSpeedMultiplier = 0
            TSFiatCurrencies.setRows([{type: 1, name: "US dollar", shortName: "USD", symbol: "$"}])
            TSFiatCurrencies.selectFiat(1)
            // The value text follows the value, not the fiat choice.
            feeWarning.value = 12.5
            Globals.moveSliderToPosition(0, "galleryLow")
            Globals.moveSliderToPosition(2, "galleryHigh")
            Globals.moveSliderToPosition(1, "galleryToggle")
            grid.refresh()
        }

        function cleanupTestCase() {
            parkMouse(root)
            AppSettings.animationSpeedMultiplier = 1
            TSFiatCurrencies.setRows([])
        }

        // A point on the handle's left edge, half-way down, clear of the
        // cell's centred text: the handle's fill when it covers the cell.
        function cellEdge(slider, cell) {
            const cellWidth = slider.width / slider.div
            return slider.mapToItem(root, cell * cellWidth + 5, slider.height / 2)
        }

        function test_a_gallery() {
            compare(atLow.sliderPos, 0)
            compare(atNormal.sliderPos, 1)
            compare(atHigh.sliderPos, 2)
            compare(toggle.sliderPos, 1)
            const made = grid.contentItem.children[0].children
            compare(made.length, 8)
            // A switch set up with two cells slides its handle there from
            // where three cells put it: the picture waits for every handle.
            for (const slider of [atLow, atNormal, atHigh, frozen, toggle]) {
                const handle = findChild(slider, "handle")
                const control = findChild(slider, "slider")
                const place = control.visualPosition * slider.width * slider.div2 / slider.div
                              + (control.value === 0 ? 1 : 0)
                tryCompare(handle, "x", place, 90000)
            }
            TestSupport.waitForFrame(root)
            const image = grabImage(root)
            keep(image, "sliders-gallery")

            // The handle covers the chosen cell and no other.
            const fill = Colors.menuMouseHover
            for (const [slider, chosen] of [[atLow, 0], [atNormal, 1], [atHigh, 2], [frozen, 1], [toggle, 1]]) {
                for (let cell = 0; cell < slider.div; ++cell) {
                    const p = cellEdge(slider, cell)
                    if (cell === chosen)
                        probe(image, p.x, p.y, fill, 0.05)
                    else
                        verify(!near(image, p.x, p.y, fill, 0.1),
                               slider.instanceName + " cell " + cell + " is filled: " + image.pixel(p.x, p.y))
                }
            }

            // The fiat value is written with the currency's symbol.
            const valueText = findChild(feeWarning, "valueText").text
            verify(valueText.startsWith("Amount: ") && valueText.indexOf("12.50") > 0 && valueText.indexOf("$") > 0,
                   valueText)

            // The active heading's title takes the active colour and shows
            // its arrow; the inactive one has none.
            verify(findChild(headerActive, "arrow").visible)
            verify(!findChild(headerInactive, "arrow").visible)

            // The carousel's current dot is white, the others light blue.
            const dots = findChild(carousel, "pageIndicator")
            verify(dots && dots.visible, "no dots under the carousel")
            for (let i = 0; i < 3; ++i) {
                const p = dots.mapToItem(root, 7.5 + i * (15 + dots.spacing), 7.5)
                probe(image, p.x, p.y, i === 0 ? Colors.white : "#BFD4FC", 0.05)
            }
        }
    }
}
