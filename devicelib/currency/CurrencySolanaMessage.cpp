// The Solana message: its wire format (legacy and version 0) with the
// wallet's tagged records, the reader of unsigned and signed transactions,
// the recognition of the transfer instructions, and the builder.
//
// Counts and indexes are compact-u16 numbers (7 bits per byte, least
// significant group first); TSTools::AddVarintEncode and VarintDecode write
// and read exactly that for every value below 2^16.
#include <algorithm>
#include <cstring>
#include <limits>

#include "devicelib/currency/CurrencySolana.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kKeyLength = 32;
constexpr size_t kSignatureLength = 64;
constexpr size_t kMaxCount = 255;
// The largest number whose compact form is one byte.
constexpr uint64_t kMaxSingleByteNumber = 0x7F;
// compact-u16 holds nothing larger.
constexpr uint64_t kMaxCompact = 0xFFFF;
constexpr uint8_t kVersionFlag = 0x80;
constexpr size_t kSignatureRoom = 65;

constexpr unsigned int kTagTokenInfo = 0xFEED0001;
constexpr unsigned int kTagMint = 0xFEED0002;
constexpr unsigned int kTagDestination = 0xFEED0003;
constexpr unsigned int kTagSignatures = 0xFEED0004;

// Privilege classes of an account meta.
constexpr uint8_t kSignerWritable = 0;
constexpr uint8_t kWritable = 1;
constexpr uint8_t kReadOnly = 2;
constexpr uint8_t kCompiled = 3;

// System Program Transfer is instruction 2 (u32); SPL Token Transfer is 3 (u8),
// the amount behind it; TransferChecked is 12, the amount and the mint's
// decimals behind it, and names the mint between source and destination.
constexpr uint32_t kSystemTransfer = 2;
constexpr uint8_t kTokenTransfer = 3;
constexpr uint8_t kTokenTransferChecked = 12;
constexpr size_t kSystemTransferData = 12;
constexpr size_t kTokenTransferData = 9;
constexpr size_t kTokenTransferCheckedData = 10;

// ClassifyInstruction answers.
constexpr int kCreateAccount = 0;
constexpr int kNativeTransfer = 1;
constexpr int kTokenTransferFound = 2;
constexpr int kUnknown = 3;
constexpr int kMalformed = 4;

template <size_t N>
bool Is(const Bytes& key, const std::array<uint8_t, N>& program)
{
    return key.size() == N && std::equal(key.begin(), key.end(), program.begin());
}

template <size_t N>
Bytes ToBytes(const std::array<uint8_t, N>& program)
{
    return Bytes(program.begin(), program.end());
}

uint64_t ReadLittleEndian(const uint8_t* p, int bytes)
{
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

void AppendLittleEndian(Bytes& out, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A cursor over the input. An item "inside" must end strictly before the end
// of the data; some items may end exactly at it. Every count is compared with
// the bytes that remain before anything is read or allocated for it.
class Reader {
public:
    Reader(const uint8_t* begin, const uint8_t* end) : begin_(begin), p_(begin), end_(end) {}

    size_t Remaining() const { return static_cast<size_t>(end_ - p_); }
    size_t Offset() const { return static_cast<size_t>(p_ - begin_); }
    const uint8_t* Position() const { return p_; }
    const uint8_t** Cursor() { return &p_; }
    const uint8_t* End() const { return end_; }

    // A compact number of at most `max`.
    bool Number(uint64_t max, bool mayReachEnd, uint64_t* value)
    {
        if (p_ >= end_)
            return false;
        const uint8_t* q = p_;
        const uint256_t v = TSTools::VarintDecode(&q, end_);
        // A last byte that still announces more was cut off by the end of the
        // data: no number at all.
        if (q[-1] & 0x80)
            return false;
        if (v > uint256_t(max) || (!mayReachEnd && q >= end_))
            return false;
        p_ = q;
        *value = static_cast<uint64_t>(v);
        return true;
    }

    bool Take(uint64_t n, bool mayReachEnd, Bytes* out)
    {
        const size_t rest = Remaining();
        if (n > rest || (!mayReachEnd && n == rest))
            return false;
        out->assign(p_, p_ + n);
        p_ += n;
        return true;
    }

private:
    const uint8_t* begin_;
    const uint8_t* p_;
    const uint8_t* end_;
};

// The derived account list: each key once with the smallest class it is
// given, ordered by class; keys of one class keep their first appearance.
std::vector<std::pair<Bytes, uint8_t>> DeriveAccounts(const std::vector<SolanaInstruction>& instructions)
{
    std::vector<std::pair<Bytes, uint8_t>> accounts;
    for (const SolanaInstruction& instruction : instructions) {
        for (const SolanaAccountMeta& meta : instruction.accounts) {
            auto found = std::find_if(accounts.begin(), accounts.end(),
                                      [&](const auto& a) { return a.first == meta.key; });
            if (found == accounts.end())
                accounts.emplace_back(meta.key, meta.privilege);
            else
                found->second = std::min(found->second, meta.privilege);
        }
    }
    std::stable_sort(accounts.begin(), accounts.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return accounts;
}

// Writes a compact number; false for a value compact-u16 cannot carry.
bool AppendCount(Bytes& out, uint64_t value)
{
    if (value > kMaxCompact)
        return false;
    TSTools::AddVarintEncode(out, uint256_t(value));
    return true;
}

} // namespace

// --- instruction recognition

int CurrencySolana::ClassifyInstruction(const SolanaInstruction& instruction, SolanaTransaction* tx)
{
    const std::vector<SolanaAccountMeta>& metas = instruction.accounts;
    if (metas.empty())
        return kMalformed;
    const bool compiled = std::any_of(metas.begin(), metas.end(),
                                      [](const SolanaAccountMeta& m) { return m.privilege == kCompiled; });
    const Bytes& program = metas.back().key;
    if (compiled || program.size() != kKeyLength)
        return kUnknown;
    const Bytes& data = instruction.data;

    if (Is(program, SolanaProgram::kAssociatedToken)) {
        if (metas.size() != 7)
            return kUnknown;
        tx->createAccount = 1;
        tx->instructionDestination = metas[2].key;
        tx->mint = metas[3].key;
        if (!Is(metas[4].key, SolanaProgram::kSystem) || !Is(metas[5].key, SolanaProgram::kToken))
            return kMalformed;
        return data.empty() ? kCreateAccount : kUnknown;
    }
    if (Is(program, SolanaProgram::kToken)) {
        // Transfer (source, destination, owner) and TransferChecked (source,
        // mint, destination, owner), the form most sites send, move the same
        // amount; every other token instruction is refused rather than shown
        // as something it is not.
        if (metas.size() == 4 && data.size() == kTokenTransferData && data[0] == kTokenTransfer) {
            tx->instructionDestination = metas[1].key;
        } else if (metas.size() == 5 && data.size() == kTokenTransferCheckedData
                   && data[0] == kTokenTransferChecked) {
            tx->instructionDestination = metas[2].key;
        } else {
            return kMalformed;
        }
        tx->amount = ReadLittleEndian(data.data() + 1, 8);
        return kTokenTransferFound;
    }
    if (Is(program, SolanaProgram::kSystem) && data.size() >= 4) {
        if (ReadLittleEndian(data.data(), 4) != kSystemTransfer)
            return kUnknown;
        if (metas.size() != 3 || data.size() != kSystemTransferData)
            return kMalformed;
        tx->instructionDestination = metas[1].key;
        tx->amount = ReadLittleEndian(data.data() + 4, 8);
        return kNativeTransfer;
    }
    return kUnknown;
}

// --- reader

bool CurrencySolana::ParseSolanaTransaction(const uint8_t* data, uint32_t length, SolanaTransaction* tx,
                                            bool isSigned)
{
    *tx = SolanaTransaction{};
    tx->kind = kSolanaNoTransfer;
    if (!data)
        return false;
    Reader in(data, data + length);

    if (isSigned) {
        uint64_t count = 0;
        if (!in.Number(kMaxCount, false, &count) || count == 0 || count * kSignatureLength >= in.Remaining())
            return false;
        tx->signatures.resize(count);
        for (Bytes& signature : tx->signatures)
            in.Take(kSignatureLength, false, &signature);
    }

    Bytes first;
    if (!in.Take(1, false, &first))
        return false;
    uint64_t required = first[0];
    if (first[0] >= kVersionFlag) {
        tx->version = static_cast<int16_t>(first[0] - kVersionFlag);
        // Only legacy and version-0 messages are known.
        if (tx->version > 0 || !in.Number(kMaxCount, false, &required))
            return false;
    } else {
        tx->version = -1;
    }
    uint64_t readOnlySigned = 0;
    uint64_t readOnlyUnsigned = 0;
    if (!in.Number(kMaxCount, false, &readOnlySigned) || !in.Number(kMaxCount, false, &readOnlyUnsigned))
        return false;
    tx->header[0] = static_cast<uint8_t>(required);
    tx->header[1] = static_cast<uint8_t>(readOnlySigned);
    tx->header[2] = static_cast<uint8_t>(readOnlyUnsigned);

    uint64_t accountCount = 0;
    if (!in.Number(kMaxCount, false, &accountCount) || accountCount == 0
        || accountCount * kKeyLength >= in.Remaining())
        return false;
    tx->accountKeys.resize(accountCount);
    for (Bytes& key : tx->accountKeys)
        in.Take(kKeyLength, false, &key);

    if (!in.Take(kKeyLength, false, &tx->recentBlockhash))
        return false;

    uint64_t instructionCount = 0;
    if (!in.Number(kMaxCount, false, &instructionCount))
        return false;
    const bool legacy = tx->version < 0;
    for (uint64_t i = 0; i < instructionCount; ++i) {
        SolanaInstruction instruction;
        uint64_t programIndex = 0;
        // A version-0 program index is held as its one byte and written back
        // as that byte, which only a number below 128 was. (A program is a
        // key of the message itself, and 128 keys never fit a transaction.)
        if (!in.Number(legacy ? accountCount - 1 : kMaxSingleByteNumber, false, &programIndex))
            return false;
        SolanaAccountMeta program;
        program.privilege = kReadOnly;
        if (legacy)
            program.key = tx->accountKeys[programIndex];
        else
            program.key.assign(1, static_cast<uint8_t>(programIndex));

        uint64_t metaCount = 0;
        if (!in.Number(kMaxCount, false, &metaCount) || metaCount >= in.Remaining())
            return false;
        if (legacy) {
            for (uint64_t m = 0; m < metaCount; ++m) {
                uint64_t index = 0;
                if (!in.Number(accountCount - 1, false, &index))
                    return false;
                instruction.accounts.push_back({tx->accountKeys[index], kReadOnly});
            }
        } else {
            SolanaAccountMeta indexes;
            indexes.privilege = kCompiled;
            if (!in.Take(metaCount, false, &indexes.key))
                return false;
            instruction.accounts.push_back(std::move(indexes));
        }
        instruction.accounts.push_back(std::move(program));

        uint64_t dataLength = 0;
        if (!in.Number(std::numeric_limits<uint64_t>::max(), true, &dataLength)
            || !in.Take(dataLength, true, &instruction.data))
            return false;

        const int found = ClassifyInstruction(instruction, tx);
        switch (found) {
        case kCreateAccount:
            tx->createAccount = 1;
            break;
        case kNativeTransfer:
        case kTokenTransferFound:
            // One entry can show one transfer: a second one would hide the
            // first behind the last amount, so the whole is shown as unknown.
            if (tx->kind == TSInfo::SF_Transfer || tx->kind == TSInfo::SF_TransferToken)
                tx->kind = TSInfo::SF_CustomInstructions;
            else if (tx->kind != TSInfo::SF_CustomInstructions)
                tx->kind = found == kNativeTransfer ? TSInfo::SF_Transfer : TSInfo::SF_TransferToken;
            break;
        case kUnknown:
            tx->kind = TSInfo::SF_CustomInstructions;
            break;
        default:
            return false;
        }
        tx->instructions.push_back(std::move(instruction));
    }

    if (!legacy) {
        if (in.Remaining() == 0)
            return false;
        const uint8_t* start = in.Position();
        uint64_t lookupCount = 0;
        if (!in.Number(in.Remaining(), true, &lookupCount))
            return false;
        for (uint64_t l = 0; l < lookupCount; ++l) {
            Bytes skip;
            uint64_t writable = 0;
            uint64_t readOnly = 0;
            if (!in.Take(kKeyLength, false, &skip) || !in.Number(in.Remaining(), false, &writable)
                || !in.Take(writable, false, &skip) || !in.Number(in.Remaining(), true, &readOnly)
                || !in.Take(readOnly, true, &skip))
                return false;
        }
        tx->lookups.assign(start, in.Position());
    }
    tx->messageLength = static_cast<uint32_t>(in.Offset());

    // The records are optional; each is taken only when its tag comes next.
    const auto record = [&](unsigned int tag, Bytes* out) {
        const uint8_t* before = in.Position();
        Bytes value = TSTools::BlobIfExists(in.Cursor(), in.End(), tag);
        if (in.Position() == before)
            return false;
        *out = std::move(value);
        return true;
    };
    record(kTagTokenInfo, &tx->tokenInfo);
    // The builder writes both keys whole or not at all; a record of another
    // length (an empty one would clear the mint the message names) is not ours.
    Bytes key;
    if (record(kTagMint, &key)) {
        if (key.size() != kKeyLength)
            return false;
        tx->mint = std::move(key);
    }
    if (record(kTagDestination, &key)) {
        if (key.size() != kKeyLength)
            return false;
        tx->destination = std::move(key);
    }
    Bytes signatureList;
    if (record(kTagSignatures, &signatureList)) {
        std::vector<Bytes> signatures = TSTools::RLPDecode(signatureList);
        // Signatures are 64 bytes; anything else would become a wrong id.
        if (signatures.size() > kMaxCount
            || std::any_of(signatures.begin(), signatures.end(),
                           [](const Bytes& s) { return s.size() != kSignatureLength; }))
            return false;
        tx->signatures = std::move(signatures);
    }
    tx->totalLength = static_cast<uint32_t>(in.Offset());
    return true;
}

// --- encoder

std::vector<uint8_t> CurrencySolana::EncodeSolanaMessage(const SolanaTransaction& tx)
{
    if (tx.version != -1 && tx.version != 0)
        return {};
    if (tx.recentBlockhash.size() != kKeyLength)
        return {};
    Bytes out;

    if (!tx.signatures.empty()) {
        if (!AppendCount(out, tx.signatures.size()))
            return {};
        for (const Bytes& signature : tx.signatures) {
            if (signature.size() != kSignatureLength)
                return {};
            out.insert(out.end(), signature.begin(), signature.end());
        }
    }
    if (tx.version == 0)
        out.push_back(kVersionFlag);
    for (uint8_t value : tx.header)
        AppendCount(out, value);

    std::vector<Bytes> keys = tx.accountKeys;
    if (keys.empty()) {
        for (auto& account : DeriveAccounts(tx.instructions))
            keys.push_back(std::move(account.first));
    }
    // A key of another length would shift every byte behind it.
    if (!AppendCount(out, keys.size())
        || std::any_of(keys.begin(), keys.end(), [](const Bytes& k) { return k.size() != kKeyLength; }))
        return {};
    for (const Bytes& key : keys)
        out.insert(out.end(), key.begin(), key.end());

    out.insert(out.end(), tx.recentBlockhash.begin(), tx.recentBlockhash.end());

    if (!AppendCount(out, tx.instructions.size()))
        return {};
    const auto indexOf = [&](const Bytes& key) -> int64_t {
        const auto found = std::find(keys.begin(), keys.end(), key);
        return found == keys.end() ? -1 : static_cast<int64_t>(found - keys.begin());
    };
    for (const SolanaInstruction& instruction : tx.instructions) {
        const std::vector<SolanaAccountMeta>& metas = instruction.accounts;
        if (tx.version < 0) {
            if (metas.empty())
                return {};
            const int64_t program = indexOf(metas.back().key);
            if (program < 0)
                return {};
            AppendCount(out, static_cast<uint64_t>(program));
            if (!AppendCount(out, metas.size() - 1))
                return {};
            for (size_t m = 0; m + 1 < metas.size(); ++m) {
                const int64_t index = indexOf(metas[m].key);
                if (index < 0)
                    return {};
                AppendCount(out, static_cast<uint64_t>(index));
            }
        } else {
            // Compiled form: the account-index bytes, then the program-index
            // byte; the latter must be exactly one byte to keep the format.
            if (metas.size() != 2 || metas[1].key.size() != 1)
                return {};
            out.push_back(metas[1].key[0]);
            if (!AppendCount(out, metas[0].key.size()))
                return {};
            out.insert(out.end(), metas[0].key.begin(), metas[0].key.end());
        }
        if (!AppendCount(out, instruction.data.size()))
            return {};
        out.insert(out.end(), instruction.data.begin(), instruction.data.end());
    }
    if (tx.version == 0)
        out.insert(out.end(), tx.lookups.begin(), tx.lookups.end());

    TSTools::AppendBlob(tx.tokenInfo, out, kTagTokenInfo);
    TSTools::AppendBlob(tx.mint, out, kTagMint);
    TSTools::AppendBlob(tx.destination, out, kTagDestination);
    return out;
}

// --- builder

uint16_t CurrencySolana::GenerateUnsignedTransaction(const char* sourceAddress, std::vector<uint8_t>* output,
                                                     generateTransactionParameters* parameters,
                                                     const std::vector<uint8_t>& tokenData)
{
    if (!output || !parameters || !sourceAddress)
        return EC_WRONG_PARAMETER_VALUE;
    const solanaParametersS& p = parameters->solana;
    // Both transfer instructions carry a u64 amount: a larger request is
    // refused rather than cut to its low word, which the read-back could not
    // tell from a request for that smaller amount.
    const bool carriesAmount = p.type == TSInfo::SF_Transfer || p.type == TSInfo::SF_TransferToken;
    if (carriesAmount && AmountFromWords(p.destination.amount) > uint256_t(UINT64_MAX))
        return EC_WRONG_PARAMETER_VALUE;

    SolanaTransaction tx;
    tx.kind = p.type;
    tx.amount = p.destination.amount[0];
    tx.mint.assign(p.mint, p.mint + sizeof p.mint);
    tx.recentBlockhash.assign(p.refBlockHash, p.refBlockHash + sizeof p.refBlockHash);
    tx.tokenInfo = tokenData;
    tx.createAccount = p.createAccount ? 1 : 0;

    const std::string sourceText(sourceAddress);
    Bytes source;
    if (!TSTools::DecodeBase58(sourceText, &source, B58_bitcoin))
        return EC_WRONG_PARAMETER_VALUE;

    const std::string destinationText(p.destination.address,
                                      strnlen(p.destination.address, sizeof p.destination.address));
    Bytes destination;
    Bytes sourceToken;
    Bytes destinationToken;
    const bool custom = tx.kind == TSInfo::SF_CustomInstructions;
    if (!custom) {
        if (!TSTools::DecodeBase58(destinationText, &destination, B58_bitcoin))
            return EC_WRONG_PARAMETER_VALUE;
        if (source.size() != kKeyLength || destination.size() != kKeyLength)
            return EC_WRONG_PARAMETER_VALUE;
        const std::string mintText = TSTools::EncodeBase58(tx.mint, B58_bitcoin);
        if (!TSTools::DecodeBase58(AddressToType(sourceText, AT_SolanaToken, mintText), &sourceToken, B58_bitcoin)
            || sourceToken.size() != kKeyLength
            || !TSTools::DecodeBase58(AddressToType(destinationText, AT_SolanaToken, mintText), &destinationToken,
                                      B58_bitcoin)
            || destinationToken.size() != kKeyLength)
            return EC_WRONG_PARAMETER_VALUE;
        tx.destination = destination;
    }

    if (tx.createAccount) {
        // The creation needs the derived accounts, which custom instructions
        // do not have: its metas would be empty keys in the message.
        if (custom || AddressType(destinationText) != AT_Solana)
            return EC_WRONG_PARAMETER_VALUE;
        SolanaInstruction create;
        create.accounts = {{source, kSignerWritable},
                           {destinationToken, kWritable},
                           {destination, kReadOnly},
                           {tx.mint, kReadOnly},
                           {ToBytes(SolanaProgram::kSystem), kReadOnly},
                           {ToBytes(SolanaProgram::kToken), kReadOnly},
                           {ToBytes(SolanaProgram::kAssociatedToken), kReadOnly}};
        tx.instructions.push_back(std::move(create));
    }

    switch (tx.kind) {
    case TSInfo::SF_Transfer: {
        // Lamports sent to a token account would be lost to the recipient.
        if (destinationToken == destination)
            return EC_WRONG_PARAMETER_VALUE;
        SolanaInstruction transfer;
        transfer.accounts = {{source, kSignerWritable},
                             {destination, kWritable},
                             {ToBytes(SolanaProgram::kSystem), kReadOnly}};
        AppendLittleEndian(transfer.data, kSystemTransfer, 4);
        AppendLittleEndian(transfer.data, tx.amount, 8);
        tx.instructions.push_back(std::move(transfer));
        break;
    }
    case TSInfo::SF_TransferToken: {
        SolanaInstruction transfer;
        transfer.accounts = {{sourceToken, kWritable},
                             {destinationToken, kWritable},
                             {source, kSignerWritable},
                             {ToBytes(SolanaProgram::kToken), kReadOnly}};
        transfer.data.push_back(kTokenTransfer);
        AppendLittleEndian(transfer.data, tx.amount, 8);
        tx.instructions.push_back(std::move(transfer));
        break;
    }
    case TSInfo::SF_CustomInstructions:
        if (p.instructions)
            tx.instructions.insert(tx.instructions.end(), p.instructions->begin(), p.instructions->end());
        break;
    default:
        break;
    }

    if (p.accountKeys && !p.accountKeys->empty()) {
        tx.accountKeys = *p.accountKeys;
        std::memcpy(tx.header, p.header, sizeof tx.header);
    }
    if (p.lookups && !p.lookups->empty()) {
        tx.version = 0;
        tx.lookups = *p.lookups;
    }
    const bool withSignatures = p.signatures && !p.signatures->empty();
    // Signatures are 64 bytes; a list of others would not read back.
    if (withSignatures
        && (p.signatures->size() > kMaxCount
            || std::any_of(p.signatures->begin(), p.signatures->end(),
                           [](const Bytes& s) { return s.size() != kSignatureLength; })))
        return EC_WRONG_PARAMETER_VALUE;

    *output = EncodeSolanaMessage(tx);
    if (output->empty())
        return EC_WRONG_PARAMETER_VALUE;
    if (withSignatures) {
        std::vector<std::string> items;
        items.reserve(p.signatures->size());
        for (const Bytes& s : *p.signatures)
            items.emplace_back(s.begin(), s.end());
        TSTools::AppendBlob(TSTools::RLPEncode(items, false), *output, kTagSignatures);
    }
    output->insert(output->end(), kSignatureRoom, 0);
    return EC_NO_ERROR;
}
