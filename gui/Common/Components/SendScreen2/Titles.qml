pragma Singleton
import QtQuick
import com.quennic.tessaro.backend
import "../.."

// The back end comes through a module of its own: importing
// com.quennic.tessaro here would make each of the module's singletons and
// this one depend on each other. Sibling singletons come through their
// folder.

// Every fixed text of the send flow in one place: window titles, the warning
// line, the marks of the inputs, the Send button's tooltips and the popups
// the send steps open. Only the two gas-limit texts stay in English. The
// four "account does not exist" questions are the shared first sentence and
// a second one translated on its own, so both halves follow the language.
Item {
    // --- Window set-up ------------------------------------------------------
    readonly property string sendTitle: qsTr("Send")
    readonly property string speedUpTitle: qsTr("Speed Up")
    readonly property string delegateTitle: qsTr("Delegate")
    readonly property string unregisterTitle: qsTr("Unregister")
    readonly property string sendNFTTitle: qsTr("Send NFT")
    readonly property string transferTitle: qsTr("Transfer")
    readonly property string approveTitle: qsTr("Approve")
    // A site's transaction that is signed and handed back, not broadcast.
    readonly property string wcSignTransactionTitle: qsTr("Sign transaction")
    readonly property string defaultWarning: qsTr("Please only send to %1 addresses!<br>")
    readonly property string unknownDataTitle: qsTr("Contains unknown data provided by 3rd party.")
    readonly property string customInstructions: qsTr("Contains custom instructions provided by 3rd party.")
    // One transfer of a site's Solana transaction that pays several
    // recipients: the amount, the ticker and the recipient.
    readonly property string siteTransferLine: qsTr("Sends %1 %2 to %3.")
    readonly property string siteMemoLine: qsTr("Memo: %1")
    readonly property string fromTitle: qsTr("From")
    readonly property string walletTitle: qsTr("Wallet")
    readonly property string fromPoolIDTitle: qsTr("From pool ID:\n%1")
    readonly property string toPoolNameTitle: qsTr("To pool name:\n%1")
    readonly property string toPoolIDTitle: qsTr("To pool ID:\n%1")
    readonly property string toTitle: qsTr("To")
    readonly property string sendToTitle: qsTr("Send To")
    readonly property string toSomethingTitle: qsTr("To (%1)")
    readonly property string notEnoughFundsTitle: qsTr("Not enough funds for this transaction.")
    readonly property string withdrawWarningTitle: qsTr("You must withdraw the awards before unregistering!")
    readonly property string approveTransferTitle: qsTr("You are approving currency transfer of %1 from %3 to %2 network")
    readonly property string transferingToNewtorkTitle: qsTr("You are transfering %1 from %3 to %2 network")
    readonly property string warningTitle: qsTr("Warning: ")
    // %1: the family name of the icon font that draws the information sign.
    readonly property string approvalWarningTitle: qsTr("<br>Approval grants 3rd party access to your funds! ")
        + "<a style=\"font-family: %1;text-decoration:none; color:#3b98fc;\" href=\""
        + MakerConfig.walletConnectPage + "\">\uf05a</a><br>"
    // %1: the requesting site's name, %2 its address, %3 an extra warning,
    // %4 what of the gas came from the site (one of the wcGas texts below);
    // the callers escape all of them for rich text.
    readonly property string wcTransferTitle: qsTr("You are transfering funds via <b><font color=\"#3b98fc\">%1</font></b> with URL <font color=\"#3b98fc\">%2</font>.")
        + " %4<br><br><font color=\"#3b98fc\">%3</font>"
    // The same for a transaction the site takes back signed: it alone
    // broadcasts it, at a time of its choosing.
    readonly property string wcSignOnlyTitle: qsTr("<b><font color=\"#3b98fc\">%1</font></b> with URL <font color=\"#3b98fc\">%2</font> asks for a signed transaction, which it broadcasts itself, whenever it chooses: Tessaro broadcasts nothing.")
        + " %4<br><br><font color=\"#3b98fc\">%3</font>"
    // What of the gas the site (%1) set, each naming only what it did set.
    readonly property string wcGasBothTitle: qsTr("Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.")
    readonly property string wcGasLimitOnlyTitle: qsTr("Gas limit was obtained from %1, we suggest you leave it as it is preset. %1 set no gas price: Tessaro's is used.")
    readonly property string wcGasPriceOnlyTitle: qsTr("Gas price was obtained from %1, we suggest you leave it as it is preset. %1 set no gas limit: Tessaro's is used.")
    readonly property string wcGasNoneTitle: qsTr("%1 set no gas limit or gas price: Tessaro's are used.")
    // An EIP-1559 transaction: %2 its max fee and %3 its priority fee per
    // gas, in Gwei; the device signs both.
    readonly property string wcFeeMarketTitle: qsTr("%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction), which are signed as it set them; the gas price is that max fee.")
    // An EIP-1559 transaction the site asked for without fees.
    readonly property string wcFeeMarketOwnTitle: qsTr("%1 asked for an EIP-1559 transaction and set no fees: Tessaro's gas price is signed as its max fee and its priority fee alike, which pays what a legacy transaction at that price pays.")
    // The same where the user typed another max fee (%4, in Gwei): the
    // priority fee is signed as the site set it, or, where the max fee is
    // below it, held to that max fee.
    readonly property string wcFeeMarketMaxChangedTitle: qsTr("%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, and the priority fee is signed as it set it.")
    readonly property string wcFeeMarketPriorityHeldTitle: qsTr("%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 transaction); you changed the max fee to %4 Gwei, below that priority fee, so the priority fee signed is %4 Gwei too: it cannot be more than the max fee.")
    // %2: the site's gas limit, %3 the most gas a transaction may use on
    // Ethereum (EIP-7825).
    readonly property string wcGasLimitAboveCapTitle: qsTr("%1 set a gas limit of %2, above the %3 a transaction may use on Ethereum: check it, as the fee can reach that limit times the gas price.")
    readonly property string wcFeeMarketLimitTitle: qsTr("Gas limit was obtained from %1 as well.")
    readonly property string wcFeeMarketNoLimitTitle: qsTr("%1 set no gas limit: Tessaro's is used.")
    readonly property string wcHiddenTextTitle: qsTr("The site's name or address held characters that hide or reorder text; they are shown as [U+...].")

    // --- Input checks -------------------------------------------------------
    readonly property string destAddressMissingTitle: qsTr("Please enter a destination address!")
    readonly property string addressTypeNotSupportedTitle: qsTr("This address type is not supported.")
    readonly property string destTagTooLongTitle: qsTr("Destination tag cannot be larger than 4294967295!")
    readonly property string rippleErrorTitle: qsTr("Ripple doesn't allow sending to source address!")
    readonly property string amountMissingTitle: qsTr("Please enter amount.")
    readonly property string minFeeErrorTitle: qsTr("A minimum of 1 %1 fee is needed.")
    readonly property string gasLimitTooLowTitle: "Gas limit is too low!"
    readonly property string gasLimitEmptyTitle: "Gas limit must not be empty, enter 21000 or more!"
    readonly property string addressNotVaildTitle: qsTr("That is not a valid %1 address.")
    readonly property string addressInvisibleTitle: qsTr("This address holds an invisible character.")
    readonly property string paymentLinkTakenTitle: qsTr("The address was taken from the payment link.")
    readonly property string paymentLinkLeftTitle: qsTr("The address was taken from the payment link; its other parts were not: %1.")
    readonly property string paymentLinkNetworkTitle: qsTr("This payment link is not for %1: it cannot be paid from here.")
    readonly property string paymentLinkCallTitle: qsTr("This payment link asks for more than a payment to an address (%1): it cannot be paid from here.")
    readonly property string paymentLinkAddressTitle: qsTr("This payment link holds no address that can be read.")
    readonly property string addressForeignTitle: qsTr("This address holds the character %1, which no address has.")
    readonly property string xAddressTagTitle: qsTr("The address carries the destination tag %1, not %2.")
    readonly property string xAddressNoTagTitle: qsTr("The address carries no destination tag, not %1.")
    readonly property string feeUnknownTitle: qsTr("The network fee could not be determined, so no transaction can be made yet. Please try again in a moment.")
    readonly property string notEnoughForFeeTitle: qsTr("You do not have enough %3 on %1 to pay for the fee. You have: %2 %3")
    readonly property string notEnoughForTransactionTitle: qsTr("You do not have enough %1 to pay for this transaction.")
    readonly property string notEnoughCurrencyForTransaction: qsTr("You do not have enough %1 to pay for this transaction.")
    readonly property string emptyAccountSendMoreFundsTtitle: qsTr("You are sending to an empty %1 account, you need to send at least %2 %1")

    // --- Destination accounts that do not exist yet -------------------------
    readonly property string errorCreatingWalletTitle: qsTr("Cannot create wallet")
    readonly property string notEnoughFundsForWalletCreation: qsTr("Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.")
    readonly property string okTitle: qsTr("OK")
    readonly property string tokenCreateWalletErrorTitle: qsTr("Cannot create token wallet")
    readonly property string tokenNotEnoughFunds: qsTr("Destination token wallet does not exist. You don't have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.")
    readonly property string createTokenWalletTitle: qsTr("Create token wallet?")
    readonly property string createTokenWalletNotExistsTitle: qsTr("Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.")
    readonly property string createTokenWrongAddressTitle: qsTr("Destination token wallet does not exist and can not be created because you entered a token address for destination.")
    readonly property string accountNotExsistTitle: qsTr("You are attempting to send to an account that doesn't exist. ")
    readonly property string bodyNoFeeTitle: accountNotExsistTitle + qsTr("Would you like to create it?")
    readonly property string bodyGenericTitle: accountNotExsistTitle
        + qsTr("Would you like to pay for its creation? This will cost you an additional %1 %2.")
    readonly property string bodySubtractTitle: accountNotExsistTitle
        + qsTr("Would you like to subtract the account creation fee of %1 %2 from the final total automatically?<br><br>This would make the final send amount:<br><b> %3 %4</b>")
    readonly property string bodyTooMuchTitle: accountNotExsistTitle
        + qsTr("Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.")
    readonly property string createAccountTitle: qsTr("Create account?")
    readonly property string createAccountFailed: qsTr("Cannot create")
    readonly property string aeError: qsTr("AE_Error")
    readonly property string unknownErrorTitle: qsTr("An unexpected error occured. Error code: %1")

    // --- Fees, funds and errors of the pipeline -----------------------------
    readonly property string errorTitle: qsTr("Error")
    readonly property string webserviceErrorTitle: qsTr("The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.")
    readonly property string unexpectedError: qsTr("An unexpected error occured. Error code: TE_%1")
    readonly property string exchangeError: qsTr("The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3")
    readonly property string highFeeTitle: qsTr("High Transaction Fee!")
    readonly property string feeProceedTitle: qsTr("This transaction would cost %1 in fees! Are you sure you want to proceed?")
    readonly property string unUsualFeeTitle: qsTr("Unusual fee")
    readonly property string tooLowFeeTitle: qsTr("You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?")
    readonly property string tooHighFeeTitle: qsTr("You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?")
    readonly property string containsTokensWarning: qsTr("You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?")
    readonly property string amountTooLowTitle: qsTr("Total amount in this wallet is too low to perform this action!")
    readonly property string rewardNotice: qsTr("Warning")
    readonly property string rewardNoticeText: qsTr("Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.")

    // --- Exchange confirmation, sending and results -------------------------
    readonly property string exchangeTransactionTitle: qsTr("Exchange transaction")
    readonly property string exchangeConfirmInfoTitle: qsTr("Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Tessaro.")
    readonly property string transactionTimedOutTitle: qsTr("Transaction timed out.")
    readonly property string sendingTitle: qsTr("Sending")
    readonly property string sendingToBlockchainTitle: qsTr("The transaction is being sent to the blockchain. Please wait...")
    readonly property string infoTitle: qsTr("Info")
    readonly property string speedUpNotPossibleTitle: qsTr("Original transaction already confirmed, speedup not possible!")
    readonly property string sppedUpFeeTooLowTitle: qsTr("Speedup fee too low!")
    readonly property string deviceDisconnectedTitle: qsTr("Device disconnected")
    readonly property string deviceDisconnectedBody: qsTr("Your Tessaro was disconnected during the transaction. Nothing was sent.")
    readonly property string successTitle: qsTr("Success")
    readonly property string sendSuccessTitle: qsTr("Transaction sent successfully!")
    readonly property string kycRequiredTitle: qsTr("KYC required")
    readonly property string emailTitle: qsTr("Email")
    readonly property string heldByExchangeTitle: qsTr("This transaction is held by the exchange. They require you to submit personal information to verify your identity.<br><br>Please send an email with the following information:<br><br><b>Transaction ID</b>: %1<br><br><b>To</b>: %2<br><br>and you will be contacted by the exchange staff.")
}
