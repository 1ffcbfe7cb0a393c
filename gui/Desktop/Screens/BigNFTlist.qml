import QtQuick
import com.quennic.tessaro 1.0

// The NFTs of the unlocked device's wallets, limited to a network and a
// wallet when a caller asks (initDisplay), as a grid of tiles or a list
// that can be grouped by collection, with a search field and a preview of
// the NFT under the pointer. The data view opens an NFT's details itself.
Item {
    id: root

    property real outerMargin: 0.055 * width
    // What the search field and the preview beside the NFTs need at the
    // zoom; the NFTs' area gives way to it on a narrow screen.
    readonly property real sideColumnLeast: 400 * Globals.pixelScaleFactor
    property int itemsFound: nfts.rowCount()
    property string wallet: ""
    property int currency: -1
    property bool sortAsc: true
    property string sortRole: "itemName"

    readonly property string sortKeySetting: "AppSettings.sortNFTBy"
    readonly property string sortAscSetting: "AppSettings.NFTSortASC"
    readonly property string listViewSetting: "AppSettings.showListViewNFTs"
    readonly property string groupSetting: "AppSettings.groupNFTCollections"

    function initDisplay(currency, wallet) {
        root.wallet = wallet === undefined || wallet === null ? "" : String(wallet)
        root.currency = currency === undefined || currency === null ? -1 : Number(currency)
        refreshNFTs("", root.currency, root.wallet)
    }

    function emptyPreview() {
        catField.text = ""
        nftNameField.text = ""
        nftIDField.text = ""
        nftImage.imageURL = ""
    }

    // The filter of a phrase, a network (-1: every one) and a wallet text
    // (empty: every owner). A phrase without a wallet searches every network.
    function filterFor(phrase, network, owner) {
        const hasPhrase = phrase !== undefined && phrase !== null && String(phrase) !== ""
        const hasOwner = owner !== undefined && owner !== null && String(owner) !== ""
        const networkCondition = {walletType: network === -1 ? undefined : network}
        if (!hasPhrase && !hasOwner)
            return {type: "OR", filter: [networkCondition]}
        if (!hasPhrase)
            return {type: "AND", filter: [{itemOwner: owner}, networkCondition]}
        const search = {type: "OR", filter: [{itemName: phrase}, {itemTokenId: phrase}, {collectionName: phrase},
                                             {collectionHash: phrase}]}
        if (!hasOwner)
            return search
        return {type: "AND", filter: [search, {type: "OR", filter: [{itemOwner: owner}]},
                                      {type: "OR", filter: [networkCondition]}]}
    }

    function refreshNFTs(searchPhrase, currency, wallet) {
        emptyPreview()
        nfts.multiFilter = filterFor(searchPhrase, currency, wallet)
        updateNFTcount()
    }

    function updateNFTcount() {
        itemsFound = nfts.rowCount()
    }

    function deselectAll() {
        sortByCurrency.active = false
        sortByName.active = false
    }

    // A sort choice: the key of the current column again flips the
    // direction (when changeAsc), another key keeps it.
    function sortDataBy(what, changeAsc) {
        deselectAll()
        TSSettings.writeSetting(sortKeySetting, what)
        Globals.setSortOrder(what)
        const keys = {sortByCurrency: "walletType", sortByName: "itemName"}
        const entries = {sortByCurrency: sortByCurrency, sortByName: sortByName}
        if (keys[what] !== undefined) {
            if (sortRole === keys[what]) {
                if (changeAsc)
                    sortAsc = !sortAsc
            } else {
                sortRole = keys[what]
            }
            entries[what].active = true
        }
        nfts.sortRole = TSNFTs.roleForName(sortRole)
        if (!g5.isSelected)
            nfts.sortRoles = [sortRole]
    }

    // Grouped: by collection, then by name, under collection headings.
    function applyGrouping(grouped) {
        if (grouped) {
            nfts.sortRoles = ["collectionHash", "itemName"]
            dw.sectionVisible = true
            dw.sectionField = "collectionHash"
        } else {
            nfts.sortRoles = [sortRole]
            dw.sectionVisible = false
            dw.sectionField = ""
        }
    }

    function storedBool(key) {
        return TSSettings.readSetting(key, TSInfo.ST_Bool) === true
    }

    // Showing and hiding apply the stored mode and grouping.
    function applyStoredView() {
        if (storedBool(listViewSetting)) {
            dw.windowType = TSDataView.DisplayWindowType.TSListView
            dw.delegateType = TSDataView.UseDelegateType.NFTListView
        } else {
            dw.windowType = TSDataView.DisplayWindowType.TSIconView
            dw.delegateType = TSDataView.UseDelegateType.NFTGridView
        }
        applyGrouping(storedBool(groupSetting))
    }

    onSortAscChanged: {
        nfts.sortOrders = [sortAsc ? Qt.AscendingOrder : Qt.DescendingOrder]
        TSSettings.writeSetting(sortAscSetting, sortAsc)
    }

    onVisibleChanged: {
        nftImage.imageURL = ""
        if (!visible)
            return
        sortDataBy(String(AppSettings.loadSettingOrDefault(sortKeySetting, "sortByCurrency")), false)
        sortAsc = AppSettings.loadSettingOrDefault(sortAscSetting, true) === true
    }

    Component.onCompleted: References.nftScreen = root

    TSSortMultiLayerFilterProxyModel {
        id: nfts
        objectName: "nfts"
        sourceModel: TSNFTs
        sortAscending: root.sortAsc
        updatesDisabled: !root.visible
        sortCaseSensitivity: Qt.CaseInsensitive
        filterCaseSensitivity: Qt.CaseInsensitive
        dynamicSortFilter: true
        sortRole: TSNFTs.roleForName("itemName")
        onMultiFilterChanged: root.updateNFTcount()
        onDataChanged: root.updateNFTcount()
        onUpdatesDisabledChanged: root.updateNFTcount()
    }

    Debounce {
        id: searchDebouncer
        objectName: "searchDebouncer"
        property string searchPhrase: ""
        interval: 500
        onOutput: root.refreshNFTs(searchPhrase, root.currency, root.wallet)
    }

    ListModel {
        id: headerModel
        ListElement { name: "Icon"; translation: ""; tableSize: 20; sort: "" }
        ListElement { name: "Name"; translation: qsTr("Name "); tableSize: 500; sort: "sortByName" }
        ListElement { name: "Network"; translation: qsTr("Network "); tableSize: 170; sort: "sortByCurrency";
                      cellAlign: Text.AlignRight }
    }

    Column {
        id: upper
        y: 40

        Item {
            width: 40 * Globals.pixelScaleFactor + 5 + welcome.width
            height: 40

            Image {
                id: drep
                objectName: "titleIcon"
                anchors.verticalCenter: parent.verticalCenter
                source: "image://icons/gallery#" + String(Colors.violet)
                sourceSize.width: Math.trunc(40 * Globals.pixelScaleFactor)
                sourceSize.height: Math.trunc(40 * Globals.pixelScaleFactor)
                layer.enabled: visible
                clip: true
            }

            MonteText {
                id: welcome
                objectName: "title"
                anchors.left: drep.right
                anchors.leftMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                pixelSize: 40
                color: Colors.white
                text: qsTr("NFT Collection")
            }
        }

        Item {
            width: 1
            height: 10
        }

        Row {
            id: line1
            objectName: "line1"
            spacing: 10
            visible: root.currency !== -1

            MonteText {
                pixelSize: 15
                color: Colors.white
                text: qsTr("Selected wallet type") + ":"
            }

            MonteText {
                objectName: "walletTypeName"
                pixelSize: 15
                color: Colors.highlightText
                text: Globals.selectedWalletParentWalletName

                MakeClickable {
                    objectName: "walletTypeArea"
                    onClicked: Globals.switchView("wallets")
                }
            }
        }

        Row {
            id: line2
            objectName: "line2"
            spacing: 10
            visible: root.wallet !== ""

            MonteText {
                pixelSize: 15
                color: Colors.white
                text: qsTr("Selected wallet") + ":"
            }

            MonteText {
                objectName: "walletText"
                pixelSize: 15
                color: Colors.highlightText
                textFormat: Text.PlainText
                // A wallet not found is named by the text it was opened with.
                text: {
                    const found = Globals.findWallet(Globals.selectedWalletType, root.wallet)
                    const name = found !== -1 && found && found.name !== undefined && found.name !== null
                                 ? String(found.name) : root.wallet
                    return Globals.decorateAddress(root.wallet) + " " + name
                }
            }
        }

        Row {
            id: line3
            spacing: 10

            MonteText {
                pixelSize: 15
                color: Colors.white
                text: qsTr("NFTs found") + ":"
            }

            MonteText {
                objectName: "countText"
                pixelSize: 15
                color: Colors.highlightText
                text: String(root.itemsFound)
            }
        }
    }

    Item {
        id: dataArea
        objectName: "dataArea"
        anchors.left: upper.left
        anchors.top: upper.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        width: Math.max(0, Math.min(762 * Globals.pixelScaleFactor,
                                    root.width - root.outerMargin - root.sideColumnLeast))

        Item {
            id: buttonsdArea
            objectName: "buttonsdArea"
            width: parent.width
            height: 35

            onVisibleChanged: root.applyStoredView()

            PopupSliderNew {
                id: g2
                objectName: "viewSwitch"
                property bool showListView: AppSettings.loadSettingOrDefault(root.listViewSetting, false) === true
                x: 10
                height: 33 * Globals.pixelScaleFactor
                from: 0
                to: 1
                lowText: qsTr("Icon")
                normalText: qsTr("List")
                leftTextColor: Colors.buttonText
                centerTextColor: Colors.buttonText
                rightTextColor: Colors.buttonText
                handleColor: Colors.buttonBG
                showShadow: true
                instanceName: "NFTlist"
                radius: 5
                fontSize: 14
                frozen: false

                // 0: tiles; 1: rows. The detour through no view makes the
                // data view build its list again when it shows one already.
                function setView(s) {
                    if (s === 1) {
                        dw.windowType = TSDataView.DisplayWindowType.NoneView
                        dw.windowType = TSDataView.DisplayWindowType.TSListView
                        dw.delegateType = TSDataView.UseDelegateType.None
                        dw.delegateType = TSDataView.UseDelegateType.NFTListView
                        showListView = true
                    } else {
                        dw.windowType = TSDataView.DisplayWindowType.TSIconView
                        dw.delegateType = TSDataView.UseDelegateType.NFTGridView
                        showListView = false
                    }
                    TSSettings.writeSetting(root.listViewSetting, showListView)
                }

                onUpdate: function (pos) {
                    if (!visible)
                        return
                    setView(sliderPos)
                    Globals.moveSliderToPosition(showListView ? 1 : 0, "NFTlist")
                }
                onShowListViewChanged: {
                    Globals.moveSliderToPosition(showListView ? 1 : 0, "NFTlist")
                    setView(showListView ? 1 : 0)
                }
                Component.onCompleted: Globals.moveSliderToPosition(showListView ? 1 : 0, "NFTlist")
            }

            TSSortMenu {
                id: g4
                objectName: "sortMenu"
                anchors.left: g2.right
                anchors.leftMargin: 10
                btnText: qsTr("Sort by")
                opensUp: false
                buttonBgColor: Colors.buttonBG
                visible: dw.delegateType !== TSDataView.UseDelegateType.NFTListView

                TSSortMenuItem {
                    id: sortByCurrency
                    objectName: "sortByCurrency"
                    width: 152
                    title: qsTr("Network")
                    active: true
                    asc: root.sortAsc
                    layer.enabled: visible
                    onClicked: root.sortDataBy("sortByCurrency", true)
                }
                TSSortMenuItem {
                    id: sortByName
                    objectName: "sortByName"
                    title: qsTr("Name")
                    asc: root.sortAsc
                    layer.enabled: visible
                    onClicked: root.sortDataBy("sortByName", true)
                }
            }

            TSButtonNew {
                id: g5
                objectName: "groupButton"
                property bool isSelected: root.storedBool(root.groupSetting)
                anchors.left: g2.right
                anchors.leftMargin: 10
                title: qsTr("Group collection")
                visible: dw.delegateType === TSDataView.UseDelegateType.NFTListView
                selected: isSelected
                iconColor: isSelected ? Colors.favoritesButton : Colors.white
                selectedTextColor: Colors.favoritesButton
                bgColor: Colors.buttonBG
                // Lit, its yellow reads on a darker blue under the pointer:
                // on the lighter one it was 2.1 to 1.
                hoverBGColor: isSelected ? Qt.darker(Colors.buttonBG, 1.3) : Qt.lighter(Colors.buttonBG, 1.2)
                onButtonClicked: {
                    isSelected = !isSelected
                    root.applyGrouping(isSelected)
                    TSSettings.writeSetting(root.groupSetting, isSelected)
                }
            }
        }

        TSDataView {
            id: dw
            objectName: "dataView"
            property alias sortAsc: root.sortAsc
            anchors.top: buttonsdArea.bottom
            anchors.topMargin: 20
            anchors.bottom: parent.bottom
            width: parent.width
            inputModel: nfts
            windowType: TSDataView.DisplayWindowType.TSIconView
            delegateType: TSDataView.UseDelegateType.NFTGridView
            tableHeaders: headerModel
            onSortSignal: function (sort, a) { root.sortDataBy(sort, true) }
            onSelectNFT: function (id, nftName, icon, nftCat, busy) {
                nftImage.busy = busy
                nftImage.imageURL = icon
                nftIDField.text = id
                nftNameField.text = nftName
                catField.text = nftCat
            }
        }
    }

    Column {
        id: sideColumn
        anchors.left: dataArea.right
        anchors.leftMargin: root.outerMargin
        anchors.right: parent.right
        anchors.top: dataArea.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        spacing: 10

        TSSearch {
            id: srch
            objectName: "search"
            width: preW.width
            height: 33
            placeholder: qsTr("Type here to search NFTs...")
            onSearchQuery: function (query) {
                searchDebouncer.searchPhrase = query
                searchDebouncer.input()
            }
        }

        TSRectangleLinearGradient {
            id: preW
            objectName: "preview"
            baseId: "nfts"
            width: Math.max(0, Math.min(sideColumn.height - sideColumn.spacing - srch.height, sideColumn.width))
            height: width

            MonteText {
                id: nftTitle
                objectName: "previewTitle"
                width: parent.width
                topPadding: 15
                leftPadding: 15
                pixelSize: 20
                color: Colors.highlightText
                elide: Text.ElideRight
                text: qsTr("NFT preview")
            }

            TSImage {
                id: nftImage
                objectName: "previewImage"
                width: parent.width / 2
                height: parent.height / 2
                anchors.centerIn: parent
                imageURL: ""

                MonteText {
                    objectName: "previewHint"
                    anchors.centerIn: parent
                    width: parent.width
                    pixelSize: 16
                    color: Colors.white
                    italic: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    visible: String(nftImage.imageURL) === ""
                    text: qsTr("Hover over NFT to see a preview here (if available).")
                }
            }

            MonteText {
                id: nftNameField
                objectName: "previewName"
                anchors.top: nftImage.bottom
                anchors.topMargin: 20
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                leftPadding: 15
                pixelSize: 18
                color: Colors.white
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }

            MonteText {
                id: nftIDField
                objectName: "previewId"
                anchors.top: nftNameField.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                leftPadding: 15
                pixelSize: 16
                color: Colors.white
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
            }

            MonteText {
                id: catField
                objectName: "previewCollection"
                anchors.top: nftIDField.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                leftPadding: 15
                pixelSize: 16
                color: Colors.white
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                visible: String(nftImage.imageURL) !== ""
            }
        }
    }
}
