pragma Singleton
import QtQuick
import com.quennic.tessaro.backend
import "../../../../Common"

// The back end comes through a module of its own: importing
// com.quennic.tessaro here would make each of the module's singletons and
// this one depend on each other. Sibling singletons come through their
// folder.

// The rules the wallet tile and the wallet row share: the amount text, the
// status tooltips and whether TRADE may be used. Tooltip texts are Markdown,
// so every outside value (pool and DRep ids, tickers) enters them through
// Globals.filterMarkdownUserInput; the amount text is plain.
QtObject {
    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function _md(value) {
        return Globals.filterMarkdownUserInput(_text(value)) || ""
    }

    // The amount and the ticker, "N/A" for an invalid amount, empty while
    // there is no amount. The number is read first, so that a binding
    // follows every change of it.
    function amountText(amount, ticker) {
        if (!amount)
            return ""
        const number = amount.number
        if (!amount.isValid)
            return qsTr("N/A")
        return Globals.unfilterHTMLUserInput(amount.stringMinFormatted) + " " + ticker
    }

    function rewardTooltip(reward, ticker) {
        if (!reward)
            return ""
        return qsTr("Staking rewards amount: ") + _md(Globals.unfilterHTMLUserInput(reward.stringMinFormatted))
                + " " + _md(ticker)
    }

    // The pool the stake is delegated to: the next one while the current
    // one is empty (a delegation still to take effect).
    function stakingTooltip(extra) {
        if (extra === undefined || extra === null)
            return ""
        if (extra.curDelegatedPoolID === "")
            return qsTr("Stake redelegated to pool with ID %1").arg(_md(Globals.decorateAddress(extra.nextDelegatedPoolID)))
        return qsTr("Stake delegated to pool with ID %1").arg(_md(Globals.decorateAddress(extra.curDelegatedPoolID)))
    }

    function governanceText() {
        return qsTr("To be able to spend rewards you must perform a Staking->Governance action!")
    }

    function dRepTooltip(voted, extra) {
        if (!voted)
            return governanceText()
        const id = extra !== undefined && extra !== null ? _text(extra.delegatedRepresentativeId) : ""
        return qsTr("Delegated to DRep ID %1").arg(_md(id))
    }

    function byronTooltip(byronAmount) {
        if (!byronAmount)
            return ""
        return qsTr("There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.")
            .arg(_md(Globals.unfilterHTMLUserInput(byronAmount.stringMinFormatted)))
    }

    // The tooltip of a wallet's name: the whole name while its line cuts
    // it, over the hint of what a click on the name does ("" where a click
    // does nothing).
    function nameTooltip(name, cut, hint) {
        const whole = cut ? _md(name) : ""
        return whole !== "" && hint !== "" ? whole + "\n\n" + hint : whole + hint
    }

    // When a wallet's figure was last answered, for the mark of a figure
    // the services have not refreshed since: the time of day while that is
    // today, the day alone before (the mark is short, its tooltip tells
    // both); "" for no date.
    function _validDate(since) {
        return since instanceof Date && !isNaN(since.getTime())
    }

    function balanceTimeText(since) {
        if (!_validDate(since))
            return ""
        if (since.toDateString() === new Date().toDateString())
            return since.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
        return since.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
    }

    function balanceUpdatedText(time) {
        return time === "" ? "" : qsTr("Updated %1").arg(time)
    }

    function balanceAgeTooltip(since) {
        if (!_validDate(since))
            return ""
        return qsTr("The balance could not be refreshed since %1: it may no longer be current.")
            .arg(since.toLocaleString(Qt.locale(), Locale.ShortFormat))
    }

    function securedTooltip(secured) {
        return qsTr("This wallet is") + qsTr(" ") + (secured ? qsTr("secure!") : qsTr("NOT secure!"))
    }

    function canBuyFiat() {
        const data = Globals.selectedWalletExchangeData
        return !!data && data.canBuy === true
    }

    function isBountyAddress(address) {
        const bounty = TSWallets.bountyAddress
        return !!bounty && address === bounty
    }

    // May TRADE be used for the wallet at `publicAddress`, whose spendable
    // amount is `allowed` (null while the delegate gives none: refused).
    function tradingEnabled(allowed, publicAddress) {
        const fiat = canBuyFiat()
        if (!allowed || (allowed.tooLowAmount && !fiat))
            return false
        const types = Globals.selectedDeviceExchangeSignatureTypes
        if (!types || types.length === 0)
            return false
        const data = Globals.selectedWalletExchangeData
        if (data && data.isEmpty)
            return false
        if (isBountyAddress(publicAddress))
            return false
        return true
    }

    // While exchange data without pairs is being fetched it says so; after
    // that there are no pairs.
    function noPairsText() {
        if (TSCurrencies.refreshingExchangeDetails)
            return qsTr("Fetching exchange data, please wait...")
        return qsTr("No pairs are available for %1").arg(_md(Globals.unfilterHTMLUserInput(Globals.selectedWalletTicker)))
    }

    // Puts the whole decorated address of `host` (a tile or row) on the
    // clipboard and says so in `tooltip`. The bounty wallet's address is
    // copied only after a timed warning, with a warning in front of it, as
    // the host holds it when the user confirms; the tooltip says "COPIED!"
    // at once all the same.
    function copyAddress(host, tooltip) {
        if (isBountyAddress(host.displayName)) {
            Globals.popupConfirm({
                titleText: qsTr("WARNING"),
                bodyText: qsTr("You are attempting to copy the address of the Tessaro bounty wallet. You should NOT send funds to this address!"),
                timedConfirm: true,
                confirmCallback: function () {
                    TSApplication.clipboard = qsTr("THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: ")
                            + Globals.decorateAddress(host.displayName)
                }
            })
        } else {
            TSApplication.clipboard = Globals.decorateAddress(host.displayName)
        }
        tooltip.context = qsTr("COPIED!")
    }

    // The "dReps" popup's query for a wallet's DRep, from the wallet menu's
    // "DRep details" and the tile's and row's DRep icon alike. A DRep the
    // model does not hold has no details to show: the popup is told so
    // (notFound) rather than shown another DRep's data under this wallet's id.
    function dRepDetailsQuery(id, walletDisplay) {
        const reps = Globals.selectedCurencydRepsData
        let found = -1
        const count = reps ? reps.rowCount() : 0
        for (let i = 0; i < count; ++i) {
            if (reps.dataFromRow(i, "id") == id) {
                found = i
                break
            }
        }
        const query = {
            reason: "Delegating",
            delegating: true,
            walletAddress: walletDisplay,
            destinationAddress: walletDisplay,
            queryAddress: walletDisplay,
            delegatingAction: "dRep",
            id: id
        }
        const roles = ["paymentAddress", "givenName", "objectives", "motivations", "qualifications",
                       "imageUrl", "deposit", "power", "active", "delegatedRepresentative"]
        for (const role of roles)
            query[role] = found >= 0 ? reps.dataFromRow(found, role) : undefined
        query.notFound = found < 0
        query.enableVoting = false
        return query
    }
}
