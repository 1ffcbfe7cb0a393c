// CurrencyEthereum: reading unsigned and signed transactions back, the ABI
// call reader, the parsed-transaction summary the facade compares before and
// after signing, and the decoding of a transaction for display.

#include <limits>
#include <new>

#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/currency/ExchangeInfo.h"

namespace {

constexpr uint8_t kTypeFeeMarket = 0x02;
constexpr uint8_t kRlpEmptyList = 0xC0;
constexpr size_t kWordLength = 32;
constexpr size_t kSelectorLength = 4;
constexpr size_t kPieceLength = 64; // call data pieces of the decoded display
constexpr uint32_t kTokenKindNft = 2;

const char kUnknownDataWarning[] = "Contains unknown data provided by 3rd party";
const char kDecimalsWarning[] = "Decimals setting for this custom token differs from the blockchain.";

// --- RLP reading (Ethereum Yellow Paper, appendix B) -------------------------

struct RlpItem {
    const uint8_t* bytes = nullptr;
    size_t length = 0;
    bool list = false;
};

size_t Remaining(const uint8_t* p, const uint8_t* end) { return p < end ? static_cast<size_t>(end - p) : 0; }

bool ReadLongLength(const uint8_t** cursor, const uint8_t* end, size_t count, uint64_t* length)
{
    if (count > Remaining(*cursor, end))
        return false;
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value = (value << 8) | (*cursor)[i];
    *cursor += count;
    *length = value;
    return true;
}

// The item at *cursor; false when its header or its payload passes `end`.
bool ReadRlpItem(const uint8_t** cursor, const uint8_t* end, RlpItem* item)
{
    const uint8_t* p = *cursor;
    if (p >= end)
        return false;
    const uint8_t head = *p++;
    uint64_t length = 0;
    bool list = false;
    if (head < 0x80) {
        *item = {p - 1, 1, false};
        *cursor = p;
        return true;
    }
    if (head <= 0xB7) {
        length = head - 0x80u;
    } else if (head <= 0xBF) {
        if (!ReadLongLength(&p, end, head - 0xB7u, &length))
            return false;
    } else if (head <= 0xF7) {
        list = true;
        length = head - 0xC0u;
    } else {
        list = true;
        if (!ReadLongLength(&p, end, head - 0xF7u, &length))
            return false;
    }
    if (length > Remaining(p, end))
        return false;
    *item = {p, static_cast<size_t>(length), list};
    *cursor = p + length;
    return true;
}

// A number item of at most `maxBytes` significant bytes.
bool ReadRlpNumber(const uint8_t** cursor, const uint8_t* end, size_t maxBytes, uint256_t* value)
{
    RlpItem item;
    if (!ReadRlpItem(cursor, end, &item) || item.list)
        return false;
    const uint8_t* p = item.bytes;
    const uint8_t* itemEnd = item.bytes + item.length;
    while (p < itemEnd && *p == 0)
        ++p;
    // A longer number would be cut to the width of its field: what the
    // summary shows would not be what is signed.
    if (Remaining(p, itemEnd) > maxBytes)
        return false;
    *value = BigEndianToUint256(&p, Remaining(p, itemEnd), itemEnd);
    return true;
}

bool ReadRlpU64(const uint8_t** cursor, const uint8_t* end, uint64_t* value)
{
    uint256_t wide;
    if (!ReadRlpNumber(cursor, end, 8, &wide))
        return false;
    *value = static_cast<uint64_t>(wide);
    return true;
}

// A chain id or v: a signed 64-bit number, so at most 2^63 - 1.
bool ReadRlpI64(const uint8_t** cursor, const uint8_t* end, int64_t* value)
{
    uint64_t wide = 0;
    if (!ReadRlpU64(cursor, end, &wide) || wide > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return false;
    *value = static_cast<int64_t>(wide);
    return true;
}

uint256_t Word(const std::vector<uint8_t>& data, size_t offset)
{
    const uint8_t* p = data.data() + offset;
    return BigEndianToUint256(&p, kWordLength, data.data() + data.size());
}

std::string UpperHex(const uint8_t* bytes, size_t length)
{
    return TSTools::MakeHex(std::vector<uint8_t>(bytes, bytes + length), false);
}

std::string UpperHex(const std::vector<uint8_t>& bytes) { return TSTools::MakeHex(bytes, false); }

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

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
    transactionEntryS entry = CallEntry(2);
    entry.operation = name;
    return entry;
}

} // namespace

uint256_t BigEndianToUint256(const uint8_t** cursor, size_t count, const uint8_t* end)
{
    uint256_t value;
    if (!cursor || !*cursor)
        return value;
    const size_t available = Remaining(*cursor, end);
    const size_t n = count < available ? count : available;
    for (size_t i = 0; i < n; ++i)
        value = (value << 8) | uint256_t((*cursor)[i]);
    *cursor += n;
    return value;
}

int32_t CurrencyEthereum::DecodeCall(const std::vector<uint8_t>& data, EvmTransaction* transaction)
{
    transaction->arguments.clear();
    if (data.empty())
        return transaction->call = ETHC_None;
    if (data.size() < kSelectorLength)
        return transaction->call = kEthCallUnreadable;

    const uint32_t selector = (uint32_t{data[0]} << 24) | (uint32_t{data[1]} << 16) | (uint32_t{data[2]} << 8) | data[3];
    const std::string contract = UpperHex(transaction->contract);
    switch (selector) {
    case ETHC_Transfer:
    case ETHC_Approve:
        // A token call that also moves coins is not one the device describes.
        if (transaction->value != 0 || data.size() < kSelectorLength + 2 * kWordLength)
            return transaction->call = kEthCallUnreadable;
        transaction->arguments = {contract, transaction->value.str(10)};
        transaction->destination.assign(data.begin() + 16, data.begin() + 36);
        transaction->value = Word(data, kSelectorLength + kWordLength);
        break;
    case ETHC_TransferFrom:
    case ETHC_SafeTransferFrom:
        if (transaction->value != 0 || data.size() < kSelectorLength + 3 * kWordLength)
            return transaction->call = kEthCallUnreadable;
        transaction->arguments = {UpperHex(&data[16], 20), contract, transaction->value.str(10)};
        transaction->destination.assign(data.begin() + 48, data.begin() + 68);
        transaction->value = Word(data, kSelectorLength + 2 * kWordLength);
        break;
    case ETHC_TransferOut: {
        if (data.size() < kSelectorLength + 4 * kWordLength)
            return transaction->call = kEthCallUnreadable;
        const uint8_t* expiry = &data[124];
        const uint64_t expiryTime = static_cast<uint64_t>(BigEndianToUint256(&expiry, 8, data.data() + data.size()));
        transaction->arguments = {UpperHex(&data[16], 20), UpperHex(&data[48], 20),
                                  Word(data, kSelectorLength + 2 * kWordLength).str(10), std::to_string(expiryTime)};
        break;
    }
    default:
        return transaction->call = ETHC_Unknown;
    }
    return transaction->call = static_cast<int32_t>(selector);
}

bool CurrencyEthereum::ReadTransaction(const uint8_t* data, uint32_t length, bool isSigned,
                                       EvmTransaction* transaction) const
{
    if (!data || !transaction || length < 2)
        return false;
    EvmTransaction tx;
    const uint8_t* const end = data + length;
    const uint8_t* p = data;
    const bool feeMarket = *p == kTypeFeeMarket;
    if (feeMarket)
        ++p;

    RlpItem list;
    if (!ReadRlpItem(&p, end, &list) || !list.list)
        return false;
    const uint8_t* const listEnd = list.bytes + list.length;
    tx.signedLength = tx.unsignedLength = static_cast<uint32_t>(listEnd - data);
    p = list.bytes;

    uint64_t maxPriorityFee = 0;
    if (feeMarket && !ReadRlpI64(&p, listEnd, &tx.chainId))
        return false;
    if (!ReadRlpU64(&p, listEnd, &tx.nonce))
        return false;
    if (feeMarket) {
        if (!ReadRlpU64(&p, listEnd, &maxPriorityFee))
            return false;
        tx.maxPriorityFee = static_cast<int64_t>(maxPriorityFee);
    }
    if (!ReadRlpU64(&p, listEnd, &tx.gasPrice) || !ReadRlpU64(&p, listEnd, &tx.gasLimit))
        return false;

    RlpItem to;
    // An empty `to` creates a contract; the library never asks for one.
    if (!ReadRlpItem(&p, listEnd, &to) || to.list || to.length == 0)
        return false;
    tx.destination.assign(to.bytes, to.bytes + to.length);
    tx.contract = tx.destination;

    RlpItem callData;
    if (!ReadRlpNumber(&p, listEnd, kWordLength, &tx.value) || !ReadRlpItem(&p, listEnd, &callData) || callData.list)
        return false;
    tx.data.assign(callData.bytes, callData.bytes + callData.length);
    if (DecodeCall(tx.data, &tx) == kEthCallUnreadable)
        return false;

    if (feeMarket) {
        // Only an empty access list is signed by the device.
        if (p >= listEnd || *p != kRlpEmptyList)
            return false;
    } else if (p == listEnd || !UsesChainIdSigning()) {
        tx.chainId = static_cast<int64_t>(chainId_);
    } else {
        int64_t v = 0;
        if (!ReadRlpI64(&p, listEnd, &v))
            return false;
        if (!isSigned) {
            // The signing payload carries the chain id itself.
            tx.chainId = v;
        } else if (v == 27 || v == 28) {
            // Signed without a chain id (before EIP-155): valid on any chain
            // that still takes it, which chain id 0 stands for.
            tx.chainId = 0;
        } else if (v >= 37) {
            // EIP-155: v = chain id * 2 + 35 or 36.
            tx.chainId = (v - 35) / 2;
        } else {
            // No signature has another v; 35 and 36 would be chain 0 in the
            // EIP-155 form, which only the unprotected v above stands for.
            return false;
        }
    }

    const uint8_t* trailer = listEnd;
    tx.tokenBlob = TSTools::BlobIfExists(&trailer, end, kEvmTagTokenInfo);
    const std::vector<uint8_t> addressType = TSTools::BlobIfExists(&trailer, end, kEvmTagAddressType);
    if (!addressType.empty())
        tx.destinationType = addressType[0];
    tx.currencyName = Text(TSTools::BlobIfExists(&trailer, end, kEvmTagCurrencyName));
    tx.unsignedLength = static_cast<uint32_t>(trailer - data);

    *transaction = std::move(tx);
    return true;
}

bool CurrencyEthereum::SummarizeTransaction(const EvmTransaction& tx, const uint256_t& multiplier, const char* tokenId,
                                            parsedTransactionS* summary) const
{
    parsedTransactionS out;
    out.valid = 0;
    out.fee = tx.gasLimit;
    out.feePrice = tx.gasPrice;
    out.maxPriorityFee = tx.maxPriorityFee;

    const std::string displayed = (tx.destinationType == AT_PKH ? "0x" : "")
        + AddressToType(ChecksumAddress(tx.destination), tx.destinationType, "");

    const signedBlobS token = SignedBlob(tx.tokenBlob);
    const bool hasToken = !token.tokenId.empty();
    const std::string tokenName = Text(token.tokenName);
    const std::vector<uint8_t> bridgeContract = TSTools::DecodeHex(BridgeContractAddress());
    const int32_t call = tx.call;

    if ((call == static_cast<int32_t>(ETHC_Transfer) || call == static_cast<int32_t>(ETHC_Approve)) && hasToken
        && token.tokenId != tx.contract)
        return false;
    if (call == static_cast<int32_t>(ETHC_TransferOut) && (!hasToken || tx.contract != bridgeContract))
        return false;

    if ((tx.destination != tx.contract && !hasToken) || token.kind == kTokenKindNft)
        out.infoLines.push_back("Contract Address:\n0x" + ChecksumAddress(tx.contract));
    if (tx.chainId != static_cast<int64_t>(chainId_))
        out.infoLines.push_back("Chain ID: " + std::to_string(tx.chainId));

    const uint256_t tokenMultiplier = hasToken ? TSTools::DecimalPlacesToMultiplier(token.decimals) : multiplier;
    if (tokenMultiplier != multiplier && token.kind != kTokenKindNft)
        out.decimalsWarnings.push_back(kDecimalsWarning);
    out.multiplier = tokenMultiplier;
    out.currencyName = tx.currencyName.empty() ? Name() : tx.currencyName;

    if (call == static_cast<int32_t>(ETHC_Approve)) {
        const bool toBridge = !bridgeContract.empty() && tx.destination == bridgeContract;
        out.detailLines.push_back("Approve:\n" + (toBridge ? std::string("Transfer Out") : displayed));
        out.detailLines.push_back("Amount (" + tokenName + "):\n"
                                  + TSTools::stringFromAmount(tx.value, tokenMultiplier, ""));
    } else if (call == static_cast<int32_t>(ETHC_TransferFrom) || call == static_cast<int32_t>(ETHC_SafeTransferFrom)
               || (call == static_cast<int32_t>(ETHC_Transfer) && token.kind == kTokenKindNft)) {
        out.detailLines.push_back("To:\n" + displayed);
        out.detailLines.push_back("Token ID:\n0x" + tx.value.str(16));
    } else if (call == static_cast<int32_t>(ETHC_TransferOut)) {
        if (token.extraBytes.empty() || tx.arguments.size() < 4)
            return false;
        const uint256_t amount(tx.arguments[2]);
        const bool coin = token.tokenId == std::vector<uint8_t>(20, 0);
        // For the coin the value carries the amount and the relay fee; a
        // value below the amount would show a relay fee wrapped round 2^256.
        if (coin && tx.value < amount)
            return false;
        const uint256_t relayFee = coin ? tx.value - amount : tx.value;
        out.detailLines.push_back(std::string("Transfer to Binance chain") + (testNetwork_ ? " test" : ""));
        out.detailLines.push_back("Recipient:\n" + HexToBridgeAddress(tx.arguments[1]));
        out.detailLines.push_back("Amount (" + tokenName + "):\n"
                                  + TSTools::stringFromAmount(amount, tokenMultiplier, ""));
        out.detailLines.push_back("Relay fee (" + out.currencyName + "):\n"
                                  + TSTools::stringFromAmount(relayFee, TSTools::DecimalPlacesToMultiplier(18), ""));
    } else {
        transactionEntryS entry;
        entry.address = displayed;
        entry.amount = tx.value;
        if (!tokenName.empty())
            entry.operation = tokenName;
        else if (tokenId && tokenId[0] != '\0')
            entry.operation = tokenId;
        else
            entry.operation = out.currencyName;
        entry.addressType = AT_errType;
        out.entries.push_back(std::move(entry));
    }

    if (call == static_cast<int32_t>(ETHC_Unknown))
        out.unknownDataWarnings.push_back(kUnknownDataWarning);
    out.valid = 1;
    *summary = std::move(out);
    return true;
}

uint32_t CurrencyEthereum::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
                                            bool isSigned, const exchangeSigInfoS* exchange,
                                            const uint256_t& multiplier, const char* tokenId)
{
    if (parsed) {
        parsed->valid = 0;
        parsed->fee = UINT64_MAX;
    }
    try {
        EvmTransaction tx;
        if (!ReadTransaction(data, length, isSigned, &tx))
            return 0;
        const uint256_t summaryMultiplier =
            tx.call != static_cast<int32_t>(ETHC_None) ? multiplier : TSTools::DecimalPlacesToMultiplier(18);
        parsedTransactionS summary;
        if (!SummarizeTransaction(tx, summaryMultiplier, tokenId, &summary))
            return 0;

        std::vector<std::string> texts;
        if (!DecodeExchangeInfo(exchange, multiplier, &texts))
            return 0;
        if (!texts.empty()) {
            if (texts.size() > kExchangeInfoTextCount || summary.entries.size() != 1 || texts.size() < 9)
                return 0;
            const transactionEntryS& entry = summary.entries[0];
            const std::string paidTo = NormalizedAddress(entry.address);
            // An address that does not normalise matches no deposit address.
            if (paidTo.empty() || paidTo != NormalizedAddress(texts[0]) || uint256_t(texts[8]) != entry.amount
                || texts[1] != entry.memo)
                return 0;
        }

        if (!isSigned && tx.unsignedLength > UINT32_MAX - kEvmSignatureRoom)
            return 0;
        summary.size = tx.unsignedLength;
        if (parsed)
            *parsed = std::move(summary);
        return isSigned ? tx.signedLength : tx.unsignedLength + kEvmSignatureRoom;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

bool CurrencyEthereum::DecodeTransaction(const uint8_t* data, uint32_t length, bool isSigned,
                                         transactionDataS* output)
{
    if (!output || (!data && length != 0))
        return false;
    try {
        EvmTransaction tx;
        const bool bareCallData = length >= 4
            && (uint32_t{data[0]} | (uint32_t{data[1]} << 8) | (uint32_t{data[2]} << 16) | (uint32_t{data[3]} << 24))
                == kEvmTagBareCallData;
        if (bareCallData) {
            tx.data.assign(data + 4, data + length);
            DecodeCall(tx.data, &tx);
        } else {
            if (!ReadTransaction(data, length, isSigned, &tx))
                return false;
            output->feeUnits = tx.gasLimit;
            output->feePrice = tx.gasPrice;
            output->nonce = static_cast<int64_t>(tx.nonce);
            output->chainId = tx.chainId;
        }

        std::vector<transactionEntryS> transfers;
        transactionEntryS first;
        first.address = UpperHex(tx.destination);
        first.amount = tx.value;
        first.addressType = AT_PKH;
        transfers.push_back(std::move(first));
        for (size_t offset = 0; offset < tx.data.size(); offset += kPieceLength) {
            const size_t pieceLength = std::min(kPieceLength, tx.data.size() - offset);
            transactionEntryS piece = CallEntry(1);
            piece.address = UpperHex(tx.data.data() + offset, pieceLength);
            piece.amount = uint256_t(pieceLength);
            transfers.push_back(std::move(piece));
        }

        std::vector<transactionEntryS> calls;
        const std::vector<std::string>& args = tx.arguments;
        transactionEntryS argument = CallEntry(1);
        switch (static_cast<uint32_t>(tx.call)) {
        case ETHC_Approve:
        case ETHC_Transfer:
            if (args.size() != 2)
                return false;
            calls.push_back(NameEntry(tx.call == static_cast<int32_t>(ETHC_Approve) ? "ethcApprove" : "ethcTransfer"));
            argument.address = args[0];
            argument.amount = uint256_t(args[1]);
            calls.push_back(std::move(argument));
            break;
        case ETHC_TransferFrom:
        case ETHC_SafeTransferFrom:
            if (args.size() != 3)
                return false;
            calls.push_back(NameEntry(tx.call == static_cast<int32_t>(ETHC_TransferFrom) ? "ethcTransferFrom"
                                                                                         : "ethcSafeTransferFrom"));
            argument.address = args[1];
            argument.amount = uint256_t(args[2]);
            argument.operation = args[0];
            calls.push_back(std::move(argument));
            break;
        case ETHC_TransferOut:
            if (args.size() != 4)
                return false;
            calls.push_back(NameEntry("ethcTransferOut"));
            argument.address = args[0];
            argument.amount = uint256_t(args[2]);
            calls.push_back(std::move(argument));
            transfers[0].address = HexToBridgeAddress(args[1]);
            break;
        case ETHC_Unknown:
            calls.push_back(NameEntry("ethcUnknown"));
            break;
        case ETHC_None:
            break;
        default: // kEthCallUnreadable: bare call data of 1 to 3 bytes
            calls.push_back(NameEntry("err_ethCall"));
            break;
        }

        output->inputs = std::move(calls);
        output->outputs = std::move(transfers);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
