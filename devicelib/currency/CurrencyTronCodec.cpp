// The Tron transaction as protobuf: the raw data of the protocol's
// Transaction message (core/Tron.proto: Transaction.raw, Contract, Any) with
// the three contracts this library builds (TransferContract,
// TransferAssetContract, TriggerSmartContract), read and written field by
// field in the one order the device accepts.
//
// The reader works on cursors bounded by the enclosing field: every length is
// held against the bytes that remain before anything is read or copied.
#include "devicelib/currency/CurrencyTron.h"

#include <cstring>
#include <string_view>

namespace {

// Field keys: field number << 3 | wire type.
constexpr uint8_t kRawRefBlockBytes = 0x0A; // 1, bytes
constexpr uint8_t kRawRefBlockHash = 0x22;  // 4, bytes
constexpr uint8_t kRawExpiration = 0x40;    // 8, varint
constexpr uint8_t kRawContract = 0x5A;      // 11, bytes
constexpr uint8_t kRawTimestamp = 0x70;     // 14, varint
constexpr uint8_t kRawFeeLimit[2] = {0x90, 0x01}; // 18, varint (a two-byte key)
constexpr uint8_t kTransactionRawData = 0x0A;     // 1, bytes
constexpr uint8_t kTransactionSignature = 0x12;   // 2, bytes
constexpr uint8_t kContractType = 0x08;           // 1, varint
constexpr uint8_t kContractParameter = 0x12;      // 2, bytes (Any)
constexpr uint8_t kAnyTypeUrl = 0x0A;             // 1, bytes
constexpr uint8_t kAnyValue = 0x12;               // 2, bytes

constexpr size_t kRefBlockBytesLength = 2;
constexpr size_t kRefBlockHashLength = 8;
constexpr size_t kTrc10IdLength = 7;

constexpr uint64_t kTypeTransfer = 1;
constexpr uint64_t kTypeTransferAsset = 2;
constexpr uint64_t kTypeTriggerSmartContract = 31;

constexpr std::string_view kUrlTransfer = "type.googleapis.com/protocol.TransferContract";
constexpr std::string_view kUrlTransferAsset = "type.googleapis.com/protocol.TransferAssetContract";
constexpr std::string_view kUrlTriggerSmartContract = "type.googleapis.com/protocol.TriggerSmartContract";

uint64_t TypeOfKind(uint8_t kind)
{
    switch (kind) {
    case kTronKindTrx: return kTypeTransfer;
    case kTronKindTrc10: return kTypeTransferAsset;
    default: return kTypeTriggerSmartContract;
    }
}

std::string_view UrlOfKind(uint8_t kind)
{
    switch (kind) {
    case kTronKindTrx: return kUrlTransfer;
    case kTronKindTrc10: return kUrlTransferAsset;
    default: return kUrlTriggerSmartContract;
    }
}

struct Cursor {
    const uint8_t* p;
    const uint8_t* end;

    size_t Remaining() const { return p < end ? static_cast<size_t>(end - p) : 0; }
    bool AtEnd() const { return p == end; }
    bool Next(uint8_t key) const { return p < end && *p == key; }

    bool Key(uint8_t key)
    {
        if (!Next(key))
            return false;
        ++p;
        return true;
    }

    // A varint of at most `bits` bits; one that runs past the end or past
    // that width does not read.
    bool Varint(unsigned bits, uint256_t* value)
    {
        uint256_t result;
        for (unsigned shift = 0; p < end; shift += 7) {
            if (shift >= bits)
                return false;
            const uint8_t b = *p++;
            const uint8_t group = b & 0x7F;
            if (bits - shift < 7 && (group >> (bits - shift)) != 0)
                return false;
            result |= uint256_t(group) << shift;
            if (!(b & 0x80)) {
                *value = result;
                return true;
            }
        }
        return false;
    }

    bool Varint64(uint64_t* value)
    {
        uint256_t v;
        if (!Varint(64, &v))
            return false;
        *value = static_cast<uint64_t>(v);
        return true;
    }

    // A non-negative value of an int64 field (amounts, the fee limit): 2^63
    // and more is a negative number to the chain (and past 64 bits a cut
    // one), and is not read as the large number it would be shown as.
    bool Int64(uint64_t* value)
    {
        uint64_t v = 0;
        if (!Varint64(&v) || v > static_cast<uint64_t>(INT64_MAX))
            return false;
        *value = v;
        return true;
    }

    bool Int64(uint256_t* value)
    {
        uint64_t v = 0;
        if (!Int64(&v))
            return false;
        *value = uint256_t(v);
        return true;
    }

    // A length-delimited field's content as a cursor of its own.
    bool Field(Cursor* inner)
    {
        uint64_t length = 0;
        if (!Varint64(&length) || length > Remaining())
            return false;
        *inner = Cursor{p, p + length};
        p += length;
        return true;
    }

    bool Bytes(std::vector<uint8_t>* out)
    {
        Cursor inner{};
        if (!Field(&inner))
            return false;
        out->assign(inner.p, inner.end);
        return true;
    }

    bool Fixed(size_t length, uint8_t* out)
    {
        if (!Key(static_cast<uint8_t>(length)) || Remaining() < length)
            return false;
        std::memcpy(out, p, length);
        p += length;
        return true;
    }
};

void AppendField(std::vector<uint8_t>& out, uint8_t key, const uint8_t* data, size_t length)
{
    out.push_back(key);
    TSTools::AddVarintEncode(out, uint256_t(static_cast<uint64_t>(length)));
    out.insert(out.end(), data, data + length);
}

void AppendField(std::vector<uint8_t>& out, uint8_t key, const std::vector<uint8_t>& data)
{
    AppendField(out, key, data.data(), data.size());
}

void AppendVarintField(std::vector<uint8_t>& out, uint8_t key, const uint256_t& value)
{
    out.push_back(key);
    TSTools::AddVarintEncode(out, value);
}

// A contract of type 31 with TriggerSmartContract's type URL: the raw data of
// such a call carries the fee limit.
bool IsSmartContractCall(const std::vector<uint8_t>& contract)
{
    Cursor c{contract.data(), contract.data() + contract.size()};
    uint64_t type = 0;
    Cursor any{};
    if (!c.Key(kContractType) || !c.Varint64(&type) || type != kTypeTriggerSmartContract || !c.Key(kContractParameter)
        || !c.Field(&any) || !any.Key(kAnyTypeUrl) || !any.Key(static_cast<uint8_t>(kUrlTriggerSmartContract.size()))
        || any.Remaining() < kUrlTriggerSmartContract.size())
        return false;
    return std::memcmp(any.p, kUrlTriggerSmartContract.data(), kUrlTriggerSmartContract.size()) == 0;
}

// TriggerSmartContract's call data: a recognised token call gives the
// recipient and the amount; anything the device cannot describe leaves the
// contract as a kind-240 message.
bool ReadSmartContractCall(const std::vector<uint8_t>& callData, TronTransaction* tx)
{
    EvmTransaction evm;
    evm.destination = tx->to;
    evm.contract = tx->contractAddress;
    evm.value = tx->amount;
    const int32_t call = CurrencyEthereum::DecodeCall(callData, &evm);
    if (call == kEthCallUnreadable)
        return false;
    // transferOut is the BNB Smart Chain token hub's call and means nothing
    // here; it is shown as unknown data rather than as a transfer of 0.
    if (call == static_cast<int32_t>(ETHC_Unknown) || call == static_cast<int32_t>(ETHC_TransferOut)) {
        tx->contractKind = kTronKindOther;
        tx->call = ETHC_Unknown;
        return true;
    }
    tx->call = call;
    tx->data = callData;
    tx->to = evm.destination;
    if (tx->to.size() == 20)
        tx->to.insert(tx->to.begin(), 0x41);
    tx->amount = evm.value;
    tx->callArguments = evm.arguments;
    return true;
}

// The contract message (raw data field 11). tx->data already holds it whole.
bool ReadContract(Cursor contract, TronTransaction* tx)
{
    uint64_t type = 0;
    Cursor any{};
    if (!contract.Key(kContractType) || !contract.Varint64(&type) || !contract.Key(kContractParameter)
        || !contract.Field(&any) || !contract.AtEnd())
        return false;
    switch (type) {
    case kTypeTransfer: tx->contractKind = kTronKindTrx; break;
    case kTypeTriggerSmartContract: tx->contractKind = kTronKindTrc20; break;
    case kTypeTransferAsset: tx->contractKind = kTronKindTrc10; break;
    default:
        tx->contractKind = kTronKindOther;
        tx->call = ETHC_Unknown;
        return true;
    }

    const std::string_view url = UrlOfKind(tx->contractKind);
    Cursor value{};
    if (!any.Key(kAnyTypeUrl) || !any.Key(static_cast<uint8_t>(url.size())) || any.Remaining() < url.size()
        || std::memcmp(any.p, url.data(), url.size()) != 0)
        return false;
    any.p += url.size();
    if (!any.Key(kAnyValue) || !any.Field(&value) || !any.AtEnd())
        return false;

    switch (tx->contractKind) {
    case kTronKindTrc10: {
        std::vector<uint8_t> asset;
        if (!value.Key(0x0A) || !value.Bytes(&asset) || asset.size() != kTrc10IdLength || !value.Key(0x12)
            || !value.Bytes(&tx->owner) || !value.Key(0x1A) || !value.Bytes(&tx->to) || !value.Key(0x20)
            || !value.Int64(&tx->amount))
            return false;
        tx->data = std::move(asset);
        break;
    }
    case kTronKindTrx:
        if (!value.Key(0x0A) || !value.Bytes(&tx->owner) || !value.Key(0x12) || !value.Bytes(&tx->to)
            || !value.Key(0x18) || !value.Int64(&tx->amount))
            return false;
        tx->data.clear();
        break;
    default: { // TriggerSmartContract
        if (!value.Key(0x0A) || !value.Bytes(&tx->owner) || !value.Key(0x12) || !value.Bytes(&tx->contractAddress))
            return false;
        tx->to = tx->contractAddress;
        tx->amount = 0;
        if (value.Next(0x18)) {
            // A call that also moves TRX is carried, not described.
            tx->contractKind = kTronKindOther;
            tx->call = ETHC_Unknown;
            return true;
        }
        std::vector<uint8_t> callData;
        if (!value.Key(0x22) || !value.Bytes(&callData) || !value.AtEnd())
            return false;
        return ReadSmartContractCall(callData, tx);
    }
    }
    return value.AtEnd();
}

std::vector<uint8_t> ContractOf(const TronTransaction& tx)
{
    const uint8_t kind = tx.contractKind;
    if (kind != kTronKindTrx && kind != kTronKindTrc10 && kind != kTronKindTrc20)
        return tx.data;

    std::vector<uint8_t> value;
    if (kind == kTronKindTrx) {
        AppendField(value, 0x0A, tx.owner);
        AppendField(value, 0x12, tx.to);
        AppendVarintField(value, 0x18, tx.amount);
    } else if (kind == kTronKindTrc10) {
        AppendField(value, 0x0A, tx.data);
        AppendField(value, 0x12, tx.owner);
        AppendField(value, 0x1A, tx.to);
        AppendVarintField(value, 0x20, tx.amount);
    } else {
        AppendField(value, 0x0A, tx.owner);
        AppendField(value, 0x12, tx.contractAddress.empty() ? tx.to : tx.contractAddress);
        AppendField(value, 0x22, tx.data);
    }

    const std::string_view url = UrlOfKind(kind);
    std::vector<uint8_t> any;
    AppendField(any, kAnyTypeUrl, reinterpret_cast<const uint8_t*>(url.data()), url.size());
    AppendField(any, kAnyValue, value);

    std::vector<uint8_t> contract;
    AppendVarintField(contract, kContractType, uint256_t(TypeOfKind(kind)));
    AppendField(contract, kContractParameter, any);
    return contract;
}

std::vector<uint8_t> RawDataOf(const TronTransaction& tx)
{
    std::vector<uint8_t> raw;
    const uint8_t refBytes[kRefBlockBytesLength] = {static_cast<uint8_t>(tx.refBlockBytes >> 8),
                                                    static_cast<uint8_t>(tx.refBlockBytes & 0xFF)};
    AppendField(raw, kRawRefBlockBytes, refBytes, sizeof refBytes);
    AppendField(raw, kRawRefBlockHash, tx.refBlockHash.data(), tx.refBlockHash.size());
    AppendVarintField(raw, kRawExpiration, uint256_t(tx.expiration));
    const std::vector<uint8_t> contract = ContractOf(tx);
    AppendField(raw, kRawContract, contract);
    AppendVarintField(raw, kRawTimestamp, uint256_t(tx.timestamp));
    if (IsSmartContractCall(contract)) {
        raw.insert(raw.end(), std::begin(kRawFeeLimit), std::end(kRawFeeLimit));
        TSTools::AddVarintEncode(raw, uint256_t(tx.feeLimit));
    }
    return raw;
}

} // namespace

bool CurrencyTron::ReadTransaction(const uint8_t* data, uint32_t length, bool isSigned, TronTransaction* transaction)
{
    if (!data || !transaction)
        return false;
    TronTransaction tx;
    Cursor all{data, data + length};
    Cursor raw = all;
    if (isSigned && (!all.Key(kTransactionRawData) || !all.Field(&raw)))
        return false;

    const uint8_t* const rawStart = raw.p;
    uint8_t refBytes[kRefBlockBytesLength];
    Cursor contract{};
    if (!raw.Key(kRawRefBlockBytes) || !raw.Fixed(kRefBlockBytesLength, refBytes) || !raw.Key(kRawRefBlockHash)
        || !raw.Fixed(kRefBlockHashLength, tx.refBlockHash.data()) || !raw.Key(kRawExpiration)
        || !raw.Varint64(&tx.expiration) || !raw.Key(kRawContract) || !raw.Field(&contract))
        return false;
    tx.refBlockBytes = static_cast<uint16_t>((refBytes[0] << 8) | refBytes[1]);
    tx.data.assign(contract.p, contract.end);
    if (!ReadContract(contract, &tx) || !raw.Key(kRawTimestamp) || !raw.Varint64(&tx.timestamp))
        return false;
    if ((tx.contractKind == kTronKindOther || tx.contractKind == kTronKindTrc20) && raw.Remaining() >= 2
        && raw.p[0] == kRawFeeLimit[0] && raw.p[1] == kRawFeeLimit[1]) {
        raw.p += 2;
        if (!raw.Int64(&tx.feeLimit))
            return false;
        tx.hasFeeLimit = true;
    }
    tx.rawData.assign(rawStart, raw.p);

    if (isSigned) {
        // The id and the signature cover the whole raw-data field: a byte in
        // it that was not read would be signed without being shown. A signed
        // transaction without signature bytes is not one.
        if (!raw.AtEnd() || !all.Key(kTransactionSignature) || !all.Bytes(&tx.signature) || tx.signature.empty())
            return false;
    } else {
        all.p = raw.p;
    }

    tx.consumedLength = static_cast<uint32_t>(all.p - data);
    const unsigned char* trailer = all.p;
    tx.tokenInfo = TSTools::BlobIfExists(&trailer, all.end, kTronTagTokenInfo);
    tx.trailerLength = static_cast<uint32_t>(trailer - data);
    *transaction = std::move(tx);
    return true;
}

std::vector<uint8_t> CurrencyTron::WriteTransaction(const TronTransaction& transaction)
{
    std::vector<uint8_t> out = RawDataOf(transaction);
    if (!transaction.signature.empty()) {
        std::vector<uint8_t> signedTx;
        AppendField(signedTx, kTransactionRawData, out);
        AppendField(signedTx, kTransactionSignature, transaction.signature);
        out = std::move(signedTx);
    }
    TSTools::AppendBlob(transaction.tokenInfo, out, kTronTagTokenInfo);
    return out;
}
