import QtQuick
import com.quennic.tessaro 1.0

// The first step of the money actions: one currency, out of those the
// opening action can work with, handed to the caller as its wallet type
// (or its network's, with useParentWallet). A choice confirms at once;
// Continue only hands over the currency that was preselected because the
// user was looking at it.
TSPopup {
    id: picker

    property int selectedParentType: -1
    property bool wasCurrencyAlreadySelected: false
    // While the opening's setup runs, an assignment to selectedParentType
    // must not confirm.
    property bool prefilling: true
    property bool useParentWallet: !!(picker.query && picker.query.useParentWallet)
    property var currencyFilter: ({})
    // True for this opening when no currency passed the filter.
    property bool emptyList: false

    readonly property string emptyText: qsTr("You do not have any wallets at the moment.\nPlease create a wallet first.")

    popupWidth: 600

    // Every assignment runs this, an equal value too: choosing the
    // preselected currency confirms just as Continue would.
    onSelectedParentTypeChanged: {
        if (!picker.prefilling && picker.selectedParentType !== -1)
            picker.actionConfirm(picker.selectedParentType)
    }

    function _assignType(type) {
        if (picker.selectedParentType === type)
            picker.selectedParentTypeChanged()
        else
            picker.selectedParentType = type
    }

    function _typeOf(currency) {
        return Number(picker.useParentWallet ? currency.parentType : currency.type)
    }

    function _filterFor(from) {
        const filter = {isEnabled: true, isRemoved: false}
        const everything = from === "menuBuy" || from === "menuReceive" || from === "menuAddWallet"
        if (!everything || Globals.isViewOnlyMode)
            filter.used = true
        if (!everything)
            filter.totalAvailableAmount = ">0"
        return filter
    }

    function _setup() {
        picker.prefilling = true
        picker.selectedParentType = -1
        if (!title.visible)
            return
        picker.emptyList = false
        currencyList.resetHint()
        currencyList.forceActiveFocus()

        if (Globals.isPreselectedCurrency() && Globals.selectedWalletType !== -1) {
            picker.wasCurrencyAlreadySelected = true
            picker.selectedParentType = picker._typeOf(Globals.findCurrency(Globals.selectedWalletType))
            picker.prefilling = false
            if (!Globals.currencyIsRemoved) {
                currencyList.hint = String(Globals.findCurrency(picker.selectedParentType).name)
            } else {
                // Withdrawn support: nothing to preselect.
                picker.prefilling = true
                picker.selectedParentType = -1
                picker.prefilling = false
                picker.wasCurrencyAlreadySelected = false
                currencyList.hint = qsTr("Choose currency")
            }
        } else {
            picker.wasCurrencyAlreadySelected = false
            currencyList.hint = qsTr("Choose currency")
            picker.prefilling = false
        }

        const from = picker.query && picker.query.from !== undefined ? String(picker.query.from) : ""
        picker.currencyFilter = picker._filterFor(from)
        currencyList.updateModel()
        if (currencyList.numberOfItems() < 1)
            picker.emptyList = true
    }

    TSSortMultiFilterProxyModel {
        id: currencies
        objectName: "currencies"
        sourceModel: TSCurrencies
        multiFilter: picker.currencyFilter
        sortRole: TSCurrencies.roleForName("name")
        sortAscending: true
        sortCaseSensitivity: Qt.CaseInsensitive
        filterCaseSensitivity: Qt.CaseInsensitive
        updatesDisabled: !picker.visible
    }

    PopupTitle {
        id: title
        objectName: "popupTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Select currency")
        inverted: picker.inverted
        onVisibleChanged: picker._setup()
    }

    Item {
        id: listHolder
        objectName: "listHolder"
        anchors.top: title.bottom
        anchors.topMargin: 45
        anchors.horizontalCenter: parent.horizontalCenter
        width: picker.popupWidth * 0.8
        height: 0
        visible: !picker.emptyList

        TSComboBoxNew {
            id: currencyList
            objectName: "currencyList"
            width: parent.width
            height: 33
            anchors.verticalCenter: parent.verticalCenter
            setting: "currency"
            inputModel: currencies
            useExistingModel: true
            showString: "name"
            showString2: "parentName"
            // Tokens name their network; a chain has no parent name, and a
            // lone "NETWORK" would say nothing.
            decoratedString2: function (value) {
                const network = value === undefined || value === null ? "" : String(value)
                return network === "" ? "" : network.toUpperCase() + " " + qsTr("NETWORK")
            }
            darker: true
            searchEnabled: true
            maxHeight: Globals.mainWindow ? Math.trunc(Globals.mainWindow.height / 4) : 200

            onSettingApplied: function (setting, value, idx) {
                const type = Number(currencies.dataFromRow(idx, picker.useParentWallet ? "parentType" : "type"))
                picker._assignType(type)
            }
        }
    }

    MonteText {
        id: warning
        objectName: "warning"
        anchors.top: listHolder.visible ? listHolder.bottom : title.bottom
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: listHolder.width
        pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        color: Colors.yellow
        visible: picker.emptyList
        text: picker.emptyList ? picker.emptyText : ""
    }

    PopupFooter {
        id: footer
        objectName: "footer"
        popupRoot: picker
        anchors.top: warning.visible ? warning.bottom : listHolder.bottom
        anchors.topMargin: 15

        Item {
            objectName: "buttonBar"
            width: cancelButton.x + cancelButton.width
            height: continueButton.height

            PopupStandardButton {
                id: continueButton
                objectName: "continueButton"
                z: 1
                btnText: qsTr("Continue")
                iconText: ""
                btnDisabled: picker.emptyList
                             || (picker.selectedParentType === -1 && !picker.wasCurrencyAlreadySelected)
                disabledTooltip: picker.emptyList ? picker.emptyText : qsTr("Select currency first to continue.")
                onClicked: picker.actionConfirm(picker.selectedParentType)
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                btnText: qsTr("Cancel")
                iconText: ""
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                underlapTarget: continueButton
                onClicked: picker.actionCancel(undefined, undefined, picker.wasCurrencyAlreadySelected)
            }
        }
    }
}
