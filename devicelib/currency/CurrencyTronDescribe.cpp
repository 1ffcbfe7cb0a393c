// What a Tron transaction says, for the signing check (the parsed-transaction
// record, compared before and after the device signs) and for display
// (transactionDataS).
#include "devicelib/currency/CurrencyTron.h"

#include <cstring>
#include <new>

#include "devicelib/currency/ExchangeInfo.h"

namespace {

// A token blob of this kind makes SummarizeTransaction print the contract address and show a plain
// transfer's amount as a token id.
constexpr uint8_t kTokenKindNft = 2;
// Roles are stored in an entry's reserved2. The transfer row in DecodeTransaction puts the call
// code in that same field.
constexpr int32_t kRoleCallName = 2;
constexpr int32_t kRoleCallArgument = 1;
constexpr int32_t kRoleSignature = 24;

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// An address argument of a decoded call (hexadecimal; a bare 20-byte EVM
// address gets the Tron prefix) as Base58Check text.
std::string ArgumentAddress(const std::string& hex)
{
    // Twenty bytes become 21 with 0x41 in front. Any other length passes through unchanged, and
    // EncodeAddress turns all but 21 bytes into empty text.
    std::vector<uint8_t> bytes = TSTools::DecodeHex(hex);
    if (bytes.size() == 20)
        bytes.insert(bytes.begin(), 0x41);
    return CurrencyTron::EncodeAddress(bytes);
}

transactionEntryS CallEntry(int32_t role)
{
    transactionEntryS entry;
    entry.reserved1 = 1;
    entry.reserved2 = role;
    entry.addressType = AT_PKH;
    return entry;
}

transactionEntryS NameEntry(const char* name)
{
    transactionEntryS entry = CallEntry(kRoleCallName);
    entry.operation = name;
    return entry;
}

} // namespace

// Works on a local record and moves it out at the end, so a false return leaves the caller's
// summary untouched. Expects a transaction filled by ReadTransaction.
bool CurrencyTron::SummarizeTransaction(const TronTransaction& tx, const uint256_t& multiplier, const char* tokenId,
                                        parsedTransactionS* summary) const
{
    if (!summary)
        return false;
    parsedTransactionS out;
    out.currencyName = Name();

    const signedBlobS token = SignedBlob(tx.tokenInfo);
    const bool withToken = !token.tokenId.empty();
    const std::string tokenName = Text(token.tokenName);
    const std::string toText = EncodeAddress(tx.to);
    const std::string contractText = EncodeAddress(tx.contractAddress);
    const uint32_t call = static_cast<uint32_t>(tx.call);

    // The token the service vouches for must be the contract that is called.
    if ((call == ETHC_Approve || call == ETHC_Transfer) && withToken && contractText != Text(token.tokenId))
        return false;

    // A plain TRX or TRC-10 transfer has no contract address and gets no line here unless its blob
    // is of the NFT kind. A recognised token call gets one when no token blob names the contract.
    if ((tx.to != tx.contractAddress && !withToken && !tx.contractAddress.empty()) || token.kind == kTokenKindNft)
        out.infoLines.push_back("Contract Address:\n" + contractText);

    // The multiplier affects only how amounts are displayed; tx.amount and the entry's amount stay
    // in the smallest units.
    const uint256_t used = withToken ? TSTools::DecimalPlacesToMultiplier(token.decimals) : multiplier;
    if (used != multiplier)
        out.decimalsWarnings.push_back("Decimals setting for this custom token differs from the blockchain.");
    out.multiplier = used;

    // An approval adds detail lines but no entry, so ExchangeMatches, which needs exactly one
    // entry, refuses it whenever exchange instructions are present. The token id and unknown-data
    // cases behave the same way.
    if (call == ETHC_Approve) {
        out.detailLines.push_back("Approve:\n" + toText);
        out.detailLines.push_back("Amount (" + tokenName + "):\n" + TSTools::stringFromAmount(tx.amount, used, ""));
    } else if (call == ETHC_TransferFrom || call == ETHC_SafeTransferFrom
               || (call == ETHC_Transfer && token.kind == kTokenKindNft)) {
        out.detailLines.push_back("To:\n" + toText);
        // Here the amount field holds an id, not a quantity, so it is printed in hexadecimal
        // without the multiplier: 16 shows as 0x10.
        out.detailLines.push_back("Token ID:\n0x" + tx.amount.str(16));
    } else if (call != ETHC_Unknown) {
        transactionEntryS entry;
        entry.address = toText;
        entry.amount = tx.amount;
        // The unit label comes from the signed token blob first, then from the caller's token id,
        // and last from the coin's own name.
        entry.operation = !tokenName.empty() ? tokenName
            : (tokenId && *tokenId)         ? std::string(tokenId)
                                            : Name();
        entry.addressType = AT_errType;
        out.entries.push_back(std::move(entry));
    }

    if (call == ETHC_Unknown)
        out.unknownDataWarnings.push_back("Contains unknown data provided by 3rd party");
    // The raw data carries at most a fee limit, not the fee that will be charged, so both fields
    // stay at all ones.
    out.fee = UINT64_MAX;
    out.feePrice = UINT64_MAX;
    out.valid = 1;
    *summary = std::move(out);
    return true;
}

bool CurrencyTron::ExchangeMatches(const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                                   const parsedTransactionS& summary) const
{
    std::vector<std::string> texts;
    if (!DecodeExchangeInfo(exchange, multiplier, &texts))
        return false;
    // No decoded instructions means there is nothing to compare, and the payment passes.
    if (texts.empty())
        return true;
    // Nine texts are the minimum because index 8 is read below; the entry count is checked before
    // entries[0] is touched.
    if (texts.size() > kExchangeInfoTextCount || texts.size() < 9 || summary.entries.size() != 1)
        return false;
    const transactionEntryS& entry = summary.entries[0];
    // Text 0 is the recipient, text 8 the amount and text 1 the memo. Amounts compare as whole
    // units, so "1500000" matches an entry of 1500000. SummarizeTransaction leaves the memo at its
    // initial value, so text 1 must equal that.
    return NormalizedAddress(entry.address) == NormalizedAddress(texts[0]) && uint256_t(texts[8]) == entry.amount
        && texts[1] == entry.memo;
}

uint32_t CurrencyTron::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
                                        bool isSigned, const exchangeSigInfoS* exchange, const uint256_t& multiplier,
                                        const char* tokenId)
{
    // Reset before any work, so every failure path below leaves valid at 0.
    if (parsed) {
        parsed->valid = 0;
        parsed->fee = UINT64_MAX;
    }
    try {
        TronTransaction tx;
        parsedTransactionS summary;
        if (!ReadTransaction(data, length, isSigned, &tx) || !SummarizeTransaction(tx, multiplier, tokenId, &summary)
            || !ExchangeMatches(exchange, multiplier, summary))
            return 0;
        // Keeps the sum returned below from wrapping: the largest length accepted is 4294967199.
        if (!isSigned && tx.trailerLength > UINT32_MAX - kTronSignatureRoom)
            return 0;
        summary.size = tx.trailerLength;
        if (parsed)
            *parsed = std::move(summary);
        // 200 unsigned bytes with a 50-byte trailer return 250 + 96 = 346. A signed transaction
        // returns its length without the trailer, although summary.size includes it.
        return isSigned ? tx.consumedLength : tx.trailerLength + kTronSignatureRoom;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

// The output is written only after all checks have passed, so a refused transaction leaves it as
// it was.
bool CurrencyTron::DecodeTransaction(const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* output)
{
    if (!output)
        return false;
    try {
        TronTransaction tx;
        if (!ReadTransaction(data, length, isSigned, &tx))
            return false;

        std::vector<transactionEntryS> transfers;
        transactionEntryS transfer;
        transfer.address = EncodeAddress(tx.to);
        transfer.amount = tx.amount;
        transfer.operation = EncodeAddress(tx.contractAddress);
        // Empty for TRX, the id bytes for TRC-10, the call data for TRC-20, and the whole contract
        // message for kind 240.
        transfer.memo = TSTools::MakeHex(tx.data, false);
        transfer.reserved2 = tx.call;
        transfer.addressType = AT_PKH;
        transfers.push_back(std::move(transfer));
        if (!tx.signature.empty()) {
            transactionEntryS signature;
            signature.address = TSTools::MakeHex(tx.signature, false);
            signature.reserved2 = kRoleSignature;
            signature.addressType = AT_errType;
            transfers.push_back(std::move(signature));
        }

        std::vector<transactionEntryS> calls;
        const std::vector<std::string>& args = tx.callArguments;
        transactionEntryS argument = CallEntry(kRoleCallArgument);
        switch (static_cast<uint32_t>(tx.call)) {
        case ETHC_Approve:
        case ETHC_Transfer:
            // The count is checked before indexing; a decoded call with any other number of
            // arguments fails the whole description.
            if (args.size() != 2)
                return false;
            calls.push_back(NameEntry(tx.call == static_cast<int32_t>(ETHC_Approve) ? "ethcApprove" : "ethcTransfer"));
            argument.address = ArgumentAddress(args[0]);
            argument.amount = uint256_t(args[1]);
            calls.push_back(std::move(argument));
            break;
        case ETHC_TransferFrom:
        case ETHC_SafeTransferFrom:
            if (args.size() != 3)
                return false;
            calls.push_back(NameEntry(tx.call == static_cast<int32_t>(ETHC_TransferFrom) ? "ethcTransferFrom"
                                                                                         : "ethcSafeTransferFrom"));
            // The arguments run from, to, value: the recipient is args[1], while the sender in
            // args[0] goes into the operation field.
            argument.address = ArgumentAddress(args[1]);
            argument.amount = uint256_t(args[2]);
            argument.operation = ArgumentAddress(args[0]);
            calls.push_back(std::move(argument));
            break;
        case ETHC_Unknown:
            calls.push_back(NameEntry("ethcUnknown"));
            break;
        default: // ETHC_None: no call
            break;
        }

        // Inputs carry the call's name and argument rows and stay empty without a call; outputs
        // carry the transfer and, if present, the signature.
        output->inputs = std::move(calls);
        output->outputs = std::move(transfers);
        // All ones when the transaction carries no fee limit: the default in
        // the reader's record was never signed. All ones is also what a
        // build request reads as "the default", so a request filled from
        // this record builds as before.
        output->feeUnits = tx.hasFeeLimit ? tx.feeLimit : UINT64_MAX;
        // The generic record has no reference-block or expiration fields, so feePrice,
        // confirmations and nonce carry them. Expiration and time are in milliseconds.
        output->feePrice = tx.refBlockBytes;
        output->confirmations = tx.expiration;
        output->time = static_cast<int64_t>(tx.timestamp);
        // Copies the hash bytes in memory order, so the number seen depends on the platform's byte
        // order. The nonce must not be wider than the 8-byte hash.
        std::memcpy(&output->nonce, tx.refBlockHash.data(), sizeof output->nonce);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
