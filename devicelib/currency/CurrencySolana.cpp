// Addresses, associated token accounts, the signing-check reader, the
// transaction id, the size estimate and the decoding for display of the
// Solana chain. The message format itself lives in CurrencySolanaMessage.cpp.
#include "devicelib/currency/CurrencySolana.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "devicelib/currency/ExchangeInfo.h"
#include "shared/ed25519/Ed25519Verify.h"
#include "shared/hash/Hashes.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kKeyLength = 32;
// The seed marker of a program-derived address.
constexpr char kPdaMarker[] = "ProgramDerivedAddress";
constexpr char kDecimalsWarning[] = "Decimals setting for this custom token differs from the blockchain.";
constexpr char kTokenLine[] = "Token Address: ";
constexpr char kCreateLine[] = "Generate token account for:\n";
constexpr char kUnknownLine[] = "Contains unknown instructions";

// Index of the exchange texts the payment is held against.
constexpr size_t kExchangeAddress = 0;
constexpr size_t kExchangeExtraId = 1;
constexpr size_t kExchangeAmount = 8;

// Size estimate: the fixed part, the signature part signed and unsigned, a
// token transfer, a creation and the bytes a creation replaces.
constexpr uint32_t kSizeBase = 111;
constexpr uint32_t kSizeSigned = 102;
constexpr uint32_t kSizeUnsigned = 37;
constexpr uint32_t kSizeToken = 265;
constexpr uint32_t kSizeCreate = 32;
constexpr uint32_t kSizeNoCreate = 2;

// The device's room behind the unsigned data: a count byte and a signature.
constexpr uint32_t kSignatureRoom = 65;

// Largest power of ten a u64 holds: 10^19 < 2^64 < 10^20.
constexpr int64_t kMaxU64Decimals = 19;

std::string Base58(const Bytes& bytes) { return TSTools::EncodeBase58(bytes, B58_bitcoin); }

bool DecodeBase58(const std::string& text, Bytes* out)
{
    out->clear();
    return TSTools::DecodeBase58(text, out, B58_bitcoin);
}

std::string JoinHex(const std::vector<Bytes>& list)
{
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const Bytes& b : list)
        texts.push_back(TSTools::MakeHex(b, false));
    return TSTools::JoinWithSeparator(texts, ",", false);
}

// The first bump from 255 down whose hash is no curve point gives the
// address (the program-derived address of the seeds owner, token program,
// mint under the Associated Token Account program); empty when every bump
// gives a point.
std::string DeriveTokenAccount(const Bytes& owner, const Bytes& mint)
{
    Bytes preimage;
    preimage.reserve(owner.size() + 32 + mint.size() + 1 + 32 + sizeof kPdaMarker);
    preimage.insert(preimage.end(), owner.begin(), owner.end());
    preimage.insert(preimage.end(), SolanaProgram::kToken.begin(), SolanaProgram::kToken.end());
    preimage.insert(preimage.end(), mint.begin(), mint.end());
    const size_t bumpAt = preimage.size();
    preimage.push_back(0);
    preimage.insert(preimage.end(), SolanaProgram::kAssociatedToken.begin(), SolanaProgram::kAssociatedToken.end());
    preimage.insert(preimage.end(), kPdaMarker, kPdaMarker + sizeof kPdaMarker - 1);

    for (int bump = 255; bump >= 0; --bump) {
        preimage[bumpAt] = static_cast<uint8_t>(bump);
        Bytes hash(kKeyLength);
        TSHash::Sha256(preimage.data(), preimage.size(), hash.data());
        if (Ed25519IsValidPublicKey(hash.data()) == 0)
            return Base58(hash);
    }
    return {};
}

// 10^decimals as an exact integer; false when it does not fit a u64, so it
// equals no u64 multiplier.
bool PowerOfTen(int64_t decimals, uint64_t* value)
{
    if (decimals < 0 || decimals > kMaxU64Decimals)
        return false;
    uint64_t v = 1;
    for (int64_t i = 0; i < decimals; ++i)
        v *= 10;
    *value = v;
    return true;
}

} // namespace

CurrencySolana::CurrencySolana(bool testNetwork) : Currency(testNetwork, testNetwork ? "SOL-T" : "SOL", true) {}

CurrencySolana::CurrencySolana(bool testNetwork, const std::string& name) : Currency(testNetwork, name, true) {}

CurrencySolana::~CurrencySolana() = default;

// --- addresses

std::string CurrencySolana::ValidatedAddress(const char* address) const
{
    if (!address)
        return {};
    const std::string text(address);
    return AddressType(text) == AT_errType ? std::string() : text;
}

bool CurrencySolana::IsUtxoCoin() const { return false; }

bool CurrencySolana::IsAccountCoin() const { return true; }

bool CurrencySolana::UsesEd25519() const { return true; }

std::vector<uint8_t> CurrencySolana::WalletAddressTypes() const { return {AT_Solana, AT_SolanaToken}; }

std::vector<uint8_t> CurrencySolana::DestinationAddressTypes() const { return {AT_Solana}; }

uint8_t CurrencySolana::AddressType(const std::string& address) const
{
    Bytes key;
    if (!DecodeBase58(address, &key) || key.size() != kKeyLength)
        return AT_errType;
    switch (Ed25519IsValidPublicKey(key.data())) {
    case 1: return AT_Solana;
    case 0: return AT_SolanaToken;
    default: return AT_errType;
    }
}

std::string CurrencySolana::AddressToType(const std::string& address, uint8_t type, const std::string& extra) const
{
    const uint8_t own = AddressType(address);
    if (own == AT_errType)
        return {};
    if (own == type)
        return address;
    if (extra.empty() || type != AT_SolanaToken)
        return {};
    Bytes owner;
    Bytes mint;
    DecodeBase58(address, &owner);
    // A mint text that is no Base58 names no mint: deriving from an empty
    // mint would hand out the address of an account that cannot exist.
    if (!DecodeBase58(extra, &mint))
        return {};
    return DeriveTokenAccount(owner, mint);
}

// --- size estimate

uint32_t CurrencySolana::TransactionSize(const sizeParametersS& parameters) const
{
    solanaSizeParametersS form;
    std::memcpy(&form, &parameters, sizeof form);
    // Flags count as set or clear; another value must not scale the estimate.
    const uint32_t isSigned = form.signedFlag ? 1 : 0;
    const uint32_t create = form.createAccount ? 1 : 0;
    const uint32_t token = form.tokenFlag ? 1 : 0;
    const uint32_t size = kSizeBase + (isSigned ? kSizeSigned : kSizeUnsigned) + kSizeToken * token
        + kSizeCreate * create + kSizeNoCreate * (1 - create);
    if (form.sizeResult)
        *form.sizeResult = size;
    return size;
}

// --- token information, summary, exchange check

bool CurrencySolana::ReadTokenInfo(const std::vector<uint8_t>& record, SolanaTokenInfoS* info)
{
    signedBlobS blob{};
    blob.decimals = UINT32_MAX; // stays so when the blob carries no decimals
    if (!TSTools::DecodeBlob(record, &blob) || blob.tokenId.empty() || blob.tokenName.empty())
        return false;
    info->tokenId = blob.tokenId;
    info->name.assign(blob.tokenName.begin(), blob.tokenName.end());
    info->decimals = blob.decimals == UINT32_MAX ? -1 : static_cast<int64_t>(blob.decimals);
    return true;
}

bool CurrencySolana::SummarizeSolanaTransaction(const SolanaTransaction& tx, parsedTransactionS* parsed,
                                                uint64_t multiplier, const char* tokenId) const
{
    parsed->detailLines.clear();
    parsed->unknownDataWarnings.clear();

    SolanaTokenInfoS info;
    const bool hasInfo = ReadTokenInfo(tx.tokenInfo, &info);
    // A blob without decimals says nothing about them: no comparison then.
    if (hasInfo && info.decimals >= 0) {
        uint64_t power = 0;
        if (!PowerOfTen(info.decimals, &power) || power != multiplier)
            parsed->decimalsWarnings.push_back(kDecimalsWarning);
    }

    const std::string mintText = Base58(tx.mint);
    const std::string destinationText = Base58(tx.destination);
    const std::string expectedAccount = AddressToType(destinationText, AT_SolanaToken, mintText);
    // A site's instructions come without the destination record: a token
    // transfer among them names a token account that no wallet here stands
    // behind, so it is told as the unknown instructions it is to this reader
    // rather than refused, which kept the device from signing what the
    // program had reviewed.
    const bool siteTokenTransfer = tx.kind == TSInfo::SF_TransferToken && tx.destination.empty();
    const int kind = siteTokenTransfer ? static_cast<int>(TSInfo::SF_CustomInstructions) : tx.kind;
    if (kind == TSInfo::SF_TransferToken && expectedAccount.empty())
        return false;

    const bool zeroMint = tx.mint.size() == kKeyLength
        && std::all_of(tx.mint.begin(), tx.mint.end(), [](uint8_t b) { return b == 0; });
    if (!zeroMint && !hasInfo)
        parsed->infoLines.push_back(kTokenLine + mintText);
    if (tx.createAccount)
        parsed->detailLines.push_back(kCreateLine + destinationText);

    switch (kind) {
    case TSInfo::SF_Transfer: {
        transactionEntryS entry;
        entry.address = Base58(tx.instructionDestination);
        entry.amount = uint256_t(tx.amount);
        entry.operation = name_;
        entry.addressType = AT_Solana;
        parsed->entries.push_back(entry);
        break;
    }
    case TSInfo::SF_TransferToken: {
        if (Base58(tx.instructionDestination) != expectedAccount)
            return false;
        transactionEntryS entry;
        entry.address = destinationText;
        entry.amount = uint256_t(tx.amount);
        if (hasInfo)
            entry.operation = info.name;
        else if (tokenId && *tokenId)
            entry.operation = tokenId;
        entry.addressType = AT_SolanaToken;
        parsed->entries.push_back(entry);
        break;
    }
    case TSInfo::SF_CustomInstructions:
        parsed->detailLines.push_back(kUnknownLine);
        break;
    case kSolanaNoTransfer:
        break;
    default:
        return false;
    }

    parsed->fee = 0;
    parsed->feePrice = 1;
    parsed->valid = 1;
    parsed->currencyName = name_;
    return true;
}

bool CurrencySolana::CheckExchangeOutput(const std::vector<transactionEntryS>& entries,
                                         const std::vector<std::string>& exchange) const
{
    if (exchange.empty())
        return true;
    if (exchange.size() > kExchangeInfoTextCount || exchange.size() <= kExchangeAmount)
        return false;
    if (entries.size() != 1)
        return false;
    const transactionEntryS& entry = entries.front();
    return NormalizedAddress(entry.address) == NormalizedAddress(exchange[kExchangeAddress])
        && uint256_t(exchange[kExchangeAmount]) == entry.amount && exchange[kExchangeExtraId] == entry.memo;
}

// --- slots over the reader

uint32_t CurrencySolana::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
                                          bool isSigned, const exchangeSigInfoS* exchange,
                                          const uint256_t& multiplier, const char* tokenId)
{
    try {
        if (parsed) {
            parsed->valid = 0;
            parsed->fee = UINT64_MAX;
        }
        SolanaTransaction tx;
        if (!ParseSolanaTransaction(data, length, &tx, isSigned))
            return 0;
        parsedTransactionS summary;
        if (!SummarizeSolanaTransaction(tx, &summary, static_cast<uint64_t>(multiplier), tokenId))
            return 0;
        std::vector<std::string> texts;
        if (!DecodeExchangeInfo(exchange, multiplier, &texts) || !CheckExchangeOutput(summary.entries, texts))
            return 0;
        summary.size = tx.totalLength;
        if (parsed)
            *parsed = std::move(summary);
        return isSigned ? tx.messageLength : tx.totalLength + kSignatureRoom;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

uint16_t CurrencySolana::TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                               uint32_t* outputLength)
{
    try {
        if (!outputLength)
            return EC_WRONG_PARAMETER_VALUE;
        SolanaTransaction tx;
        if (!ParseSolanaTransaction(data, length, &tx, true) || tx.signatures.empty())
            return EC_WRONG_CHECKSUM;
        const std::string id = Base58(tx.signatures.front());
        const uint32_t capacity = *outputLength;
        *outputLength = static_cast<uint32_t>(id.size() + 1);
        if (!output || capacity < id.size() + 1)
            return EC_WRONG_LENGTH;
        std::memcpy(output, id.c_str(), id.size() + 1);
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    }
}

bool CurrencySolana::DecodeTransaction(const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* output)
{
    if (!output)
        return false;
    SolanaTransaction tx;
    if (!ParseSolanaTransaction(data, length, &tx, isSigned))
        return false;

    // The program rebuilds a decentralised application's transaction from
    // exactly these texts: their order and form are an interface. Each
    // instruction's accounts end with its program (a legacy message's key,
    // a version-0 message's one program-index byte), as the builder takes
    // them back: without it the rebuild would run another program, or
    // could not be encoded at all.
    std::vector<transactionEntryS> outputs;
    outputs.reserve(tx.instructions.size());
    for (const SolanaInstruction& instruction : tx.instructions) {
        std::vector<Bytes> keys;
        for (const SolanaAccountMeta& meta : instruction.accounts)
            keys.push_back(meta.key);
        transactionEntryS entry;
        entry.address = JoinHex(keys);
        entry.memo = TSTools::MakeHex(instruction.data, false);
        entry.addressType = AT_errType;
        outputs.push_back(std::move(entry));
    }

    std::vector<transactionEntryS> inputs(1);
    inputs[0].address = JoinHex(tx.accountKeys);
    inputs[0].addressType = AT_errType;
    if (tx.version == 0) {
        transactionEntryS lookups;
        lookups.address = "v0";
        lookups.memo = TSTools::MakeHex(tx.lookups, false);
        lookups.addressType = AT_errType;
        inputs.push_back(std::move(lookups));
    }

    output->txId = JoinHex(tx.signatures);
    output->inputs = std::move(inputs);
    output->outputs = std::move(outputs);
    output->feeUnits = tx.header[0];
    output->feePrice = tx.header[1];
    output->confirmations = tx.header[2];
    output->extraInfo = TSTools::MakeHex(tx.recentBlockhash, false);
    return true;
}
