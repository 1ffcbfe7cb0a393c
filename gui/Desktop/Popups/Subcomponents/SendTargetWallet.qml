import QtQuick
import com.quennic.tessaro 1.0

// The send form's choice of the wallet that receives an exchange: the
// target currency's wallets that can receive (not hidden, never the maker's
// bounty wallet), each by its name or its address with its amount, and
// "Add new wallet" first. A choice becomes the form's recipient, which an
// exchange keeps hidden.
Item {
    id: holder

    // The send form, and its recipient field that a choice fills.
    property var form: null
    property var recipient: null

    readonly property alias currencyListHolder: currencyListHolder
    readonly property alias filteredWallets: filteredWallets
    readonly property alias targetWalletCombo: targetWalletCombo

    readonly property var query: form && form.query ? form.query : ({})
    readonly property int currencyIndex: form ? form.vars.currencyIndex : 0

    function absent(value) {
        return value === undefined || value === null || value === "" || TSApplication.compare256(value, 0) === 0
    }

    // The target wallet type, as the address of a choice is decorated for it.
    function targetType() {
        return TSCurrencies.dataFromRow(holder.currencyIndex, "type")
    }

    // "Add new wallet": the form steps aside with its entries kept, and comes
    // back with the new wallet as the recipient, or as it was when the user
    // gives up.
    function addTargetWallet() {
        const target = targetType()
        const given = holder.query
        const form = holder.form
        form.forceVisible = false
        form.hide(function () {
            Globals.popupNewWallet(false, false, {
                query: {walletType: given.toCurrency, toCurrency: given.toCurrency, noSwitchWallet: true},
                contextualHelpUrl: MakerConfig.passwordLengthPage,
                confirmCallback: function (address) {
                    targetWalletCombo.selectedTargetWallet = Globals.decorateAddress(address, false, target)
                    holder.recipient.changeValueTo(targetWalletCombo.selectedTargetWallet)
                },
                anyCallback: function () {
                    form.show(false, function () {
                        form.forceVisible = true
                        Globals.allowAnyTSButtons = true
                    })
                }
            })
        }, true)
    }

    visible: !!form && form.exchanging
    height: visible ? currencyListHolder.height : 0

    Column {
        id: currencyListHolder
        objectName: "currencyListHolder"
        width: parent.width
        visible: holder.visible

        Row {
            spacing: 5

            MonteText {
                objectName: "desc"
                leftPadding: 10
                pixelSize: 14
                color: Colors.network
                text: qsTr("Target wallet")
            }

            MonteText {
                objectName: "as"
                pixelSize: 14
                color: Colors.network
                text: "(" + String(TSCurrencies.dataFromRow(holder.currencyIndex, "shortName") || "") + ")"
            }
        }

        TSSortMultiFilterProxyModel {
            id: filteredWallets
            objectName: "filteredWallets"
            sourceModel: TSWallets
            multiFilter: {
                const filter = {walletType: holder.query.toCurrency, hidden: false}
                if (TSWallets.bountyAddress !== "")
                    filter.publicAddress = "!=" + TSWallets.bountyAddress
                return filter
            }
            // Not refiltered behind a closed form.
            updatesDisabled: !holder.form || !holder.form.visible
            filterCaseSensitivity: Qt.CaseInsensitive
        }

        TSComboBoxNew {
            id: targetWalletCombo
            objectName: "targetWalletCombo"

            // The decorated address of the wallet chosen last.
            property var selectedTargetWallet: null

            setting: "wallet"
            width: parent.width
            height: 33
            inputModel: filteredWallets
            showString: "displayName"
            showString2: "availableAmount"
            showStickyElement: true
            stickyText: qsTr("Add new wallet")
            searchEnabled: false
            useExistingModel: true
            darker: false
            decoratedString: function (value, index) {
                if (index === -2)
                    return ""
                const name = filteredWallets.dataFromRow(index, "userData")
                if (name)
                    return String(name)
                return Globals.decorateAddress(value, false, holder.query.toCurrency)
            }
            decoratedString2: function (value) {
                return amt.multipliedToString(amt.multipliedFromMultipliedString(value)) + " "
                        + Globals.findCurrency(holder.query.toCurrency).shortName
            }

            onSettingApplied: function (setting, value, idx) {
                if (idx === -2) {
                    holder.addTargetWallet()
                    return
                }
                selectedTargetWallet = Globals.decorateAddress(filteredWallets.dataFromRow(idx, "displayName"), false,
                                                               holder.targetType())
                holder.recipient.changeValueTo(selectedTargetWallet)
            }
            // Every opening of an exchange starts without a choice.
            onVisibleChanged: {
                if (!visible)
                    return
                resetHint()
                selectedTargetWallet = null
            }

            TSValue {
                id: amt
                multiplier: {
                    const currency = Globals.findCurrency(holder.query.toCurrency)
                    return !currency || holder.absent(currency.multiplier) ? Globals.selectedWalletMultiplier
                                                                           : currency.multiplier
                }
                decimals: 4
            }
        }
    }
}
