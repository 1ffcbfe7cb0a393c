// CurrencyBitCoin: reading unsigned and signed transactions back, their ids
// and their decoding for display.
//
// Unsigned data, as GenerateUtxoTransaction writes it:
//   [0xFEED0001, length, N, N x (output index, previous transaction)]
//   body (version, inputs, outputs, lock time), signature-hash type,
//   [0xFEED0002, one 4-byte address kind per output], zero padding.
// Signed data is a plain transaction, with or without segwit marker.
//
// All state of a parse lives in a ParseStateS on the caller's stack, so parses
// on one object may run on several threads at once.

#include <cstring>
#include <exception>

#include "devicelib/currency/CurrencyBitCoin.h"
#include "devicelib/currency/ExchangeInfo.h"

namespace {

constexpr uint32_t kPrefixMagic = 0xFEED0001;
constexpr uint32_t kTrailerMagic = 0xFEED0002;

std::string DisplayHex(const uint8_t id[32])
{
    std::string text;
    text.reserve(64);
    for (int i = 31; i >= 0; --i) {
        text += TSTools::hexBytes[id[i] >> 4];
        text += TSTools::hexBytes[id[i] & 0x0F];
    }
    return text;
}

std::string LowerHex(const std::vector<uint8_t>& bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        text += TSTools::hexBytesL[b >> 4];
        text += TSTools::hexBytesL[b & 0x0F];
    }
    return text;
}

// The hash a script carries, by its output kind.
bool ScriptHash(const std::vector<uint8_t>& script, uint8_t kind, const uint8_t** hash, size_t* length)
{
    switch (kind) {
    case AT_PKH: *hash = script.data() + 3; *length = 20; return true;
    case AT_PSH:
    case AT_P2WPKH: *hash = script.data() + 2; *length = 20; return true;
    case AT_P2WSH:
    case 6: *hash = script.data() + 2; *length = 32; return true;
    default: return false;
    }
}

// The address kinds a script of each output kind may be shown as.
bool TrailerFitsScript(uint8_t trailer, uint8_t script)
{
    switch (script) {
    case AT_PKH: return trailer == AT_PKH || trailer == AT_BCHPKH;
    case AT_PSH: return trailer == AT_PSH || trailer == AT_BCHPSH;
    default: return trailer == script;
    }
}

} // namespace

// A bounded cursor over the data; every read checks the bytes are there.
class CurrencyBitCoin::Reader {
public:
    Reader(const uint8_t* data, size_t length) : begin_(data), p_(data), end_(data + length) {}

    const uint8_t* Begin() const { return begin_; }
    size_t Offset() const { return static_cast<size_t>(p_ - begin_); }
    size_t Remaining() const { return static_cast<size_t>(end_ - p_); }

    bool Bytes(size_t n, const uint8_t** out)
    {
        if (Remaining() < n)
            return false;
        *out = p_;
        p_ += n;
        return true;
    }
    bool PeekU32(uint32_t* value) const
    {
        if (Remaining() < 4)
            return false;
        *value = static_cast<uint32_t>(p_[0]) | static_cast<uint32_t>(p_[1]) << 8
                 | static_cast<uint32_t>(p_[2]) << 16 | static_cast<uint32_t>(p_[3]) << 24;
        return true;
    }
    bool U32(uint32_t* value)
    {
        if (!PeekU32(value))
            return false;
        p_ += 4;
        return true;
    }
    bool U64(uint64_t* value)
    {
        const uint8_t* b;
        if (!Bytes(8, &b))
            return false;
        *value = 0;
        for (int i = 7; i >= 0; --i)
            *value = *value << 8 | b[i];
        return true;
    }
    bool CompactSize(uint64_t* value)
    {
        unsigned long long v = 0;
        if (!TSTools::GetVarInt(&p_, &v, end_))
            return false;
        *value = v;
        return true;
    }
    // A compact-size length and that many bytes.
    bool Script(std::vector<uint8_t>* out)
    {
        uint64_t n = 0;
        const uint8_t* b;
        if (!CompactSize(&n) || n > Remaining() || !Bytes(static_cast<size_t>(n), &b))
            return false;
        out->assign(b, b + n);
        return true;
    }
    bool Skip(uint64_t n)
    {
        if (n > Remaining())
            return false;
        p_ += n;
        return true;
    }

private:
    const uint8_t* begin_;
    const uint8_t* p_;
    const uint8_t* end_;
};

// Version, optional segwit marker and flag, inputs, outputs, witnesses (when
// marked), lock time. Counts come from outside: nothing is reserved for them,
// and every element read consumes bytes, so a false count fails at the end of
// the data. The id hashes everything but marker, flag and witnesses.
bool CurrencyBitCoin::ReadTransaction(Reader& r, TransactionS* tx) const
{
    const size_t start = r.Offset();
    uint64_t inputCount = 0;
    if (!r.U32(&tx->version) || !r.CompactSize(&inputCount))
        return false;
    size_t countStart = start + 4;
    if (inputCount == 0) {
        const uint8_t* flag;
        if (!r.Bytes(1, &flag) || *flag != 1)
            return false;
        tx->segwit = true;
        countStart = r.Offset();
        if (!r.CompactSize(&inputCount))
            return false;
    }
    for (uint64_t i = 0; i < inputCount; ++i) {
        TxInputS input;
        const uint8_t* outpoint;
        if (!r.Bytes(36, &outpoint) || !r.Script(&input.script) || !r.U32(&input.sequence))
            return false;
        std::memcpy(input.previousId, outpoint, 32);
        input.outputIndex = static_cast<uint32_t>(outpoint[32]) | static_cast<uint32_t>(outpoint[33]) << 8
                            | static_cast<uint32_t>(outpoint[34]) << 16 | static_cast<uint32_t>(outpoint[35]) << 24;
        tx->inputs.push_back(std::move(input));
    }
    uint64_t outputCount = 0;
    if (!r.CompactSize(&outputCount))
        return false;
    for (uint64_t i = 0; i < outputCount; ++i) {
        TxOutputS output;
        if (!r.U64(&output.amount) || !r.Script(&output.script))
            return false;
        output.addressType = OutputScriptKind(output.script.data(), output.script.size());
        tx->outputs.push_back(std::move(output));
    }
    const size_t outputsEnd = r.Offset();
    if (tx->segwit) {
        for (uint64_t i = 0; i < inputCount; ++i) {
            uint64_t items = 0;
            if (!r.CompactSize(&items))
                return false;
            for (uint64_t k = 0; k < items; ++k) {
                uint64_t n = 0;
                if (!r.CompactSize(&n) || !r.Skip(n))
                    return false;
            }
        }
    }
    const size_t lockTimeAt = r.Offset();
    if (!r.U32(&tx->lockTime))
        return false;

    const uint8_t* base = r.Begin();
    mbedtls_sha256_context hash;
    mbedtls_sha256_init(&hash);
    mbedtls_sha256_starts_ret(&hash, 0);
    mbedtls_sha256_update_ret(&hash, base + start, 4);
    mbedtls_sha256_update_ret(&hash, base + countStart, outputsEnd - countStart);
    mbedtls_sha256_update_ret(&hash, base + lockTimeAt, 4);
    FinishTransactionHash(&hash, tx->id, sizeof tx->id);
    return true;
}

bool CurrencyBitCoin::Parse(const uint8_t* data, uint32_t length, bool isSigned, const exchangeSigInfoS* exchange,
                            ParseStateS* state) const
{
    if (!data && length > 0)
        return false;
    static const uint8_t kNothing = 0;
    Reader r(data ? data : &kNothing, data ? length : 0);
    state->isSigned = isSigned;

    // Prefix: the previous transaction of every input with the index of the
    // output it spends, which gives the input its amount and address kind.
    struct PreviousS {
        uint8_t id[32];
        uint32_t index;
        uint64_t amount;
        uint8_t addressType;
    };
    std::vector<PreviousS> previous;
    uint32_t magic = 0;
    if (r.PeekU32(&magic) && magic == kPrefixMagic) {
        uint32_t declaredLength = 0;
        uint32_t count = 0;
        if (!r.U32(&magic) || !r.U32(&declaredLength) || !r.U32(&count))
            return false;
        state->hasPrefix = true;
        for (uint32_t i = 0; i < count; ++i) {
            PreviousS prev{};
            TransactionS tx;
            if (!r.U32(&prev.index) || !ReadTransaction(r, &tx))
                return false;
            // An input must spend an output its previous transaction has;
            // otherwise its amount, and with it the fee, would be made up.
            if (prev.index >= tx.outputs.size())
                return false;
            std::memcpy(prev.id, tx.id, 32);
            prev.amount = tx.outputs[prev.index].amount;
            prev.addressType = tx.outputs[prev.index].addressType;
            previous.push_back(prev);
        }
    }

    TransactionS& body = state->body;
    if (!ReadTransaction(r, &body))
        return false;

    // Unsigned data needs the previous transaction of every input; a prefix,
    // when there is one, must describe exactly the inputs, in order.
    if (!isSigned || state->hasPrefix) {
        if (previous.size() != body.inputs.size())
            return false;
        for (size_t i = 0; i < previous.size(); ++i) {
            const TxInputS& input = body.inputs[i];
            if (std::memcmp(input.previousId, previous[i].id, 32) != 0 || input.outputIndex != previous[i].index)
                return false;
        }
    }
    for (size_t i = 0; i < body.inputs.size(); ++i) {
        TxInputS& input = body.inputs[i];
        if (isSigned) {
            input.amount = 0;
            input.addressType = InputScriptKind(input.script.data(), input.script.size());
        } else {
            input.amount = previous[i].amount;
            input.addressType = previous[i].addressType;
        }
    }
    for (const TxOutputS& output : body.outputs) {
        if (output.addressType == AT_errType)
            return false; // OP_RETURN and every other script this family does not write
    }

    if (!isSigned) {
        if (!r.U32(&state->signatureHashType))
            return false;
        if (r.PeekU32(&magic) && magic == kTrailerMagic) {
            r.U32(&magic);
            state->hasTrailer = true;
            for (size_t i = 0; i < body.outputs.size(); ++i) {
                uint32_t kind = 0;
                if (!r.U32(&kind))
                    return false;
                state->trailerTypes.push_back(static_cast<uint8_t>(kind));
            }
        }
    }
    state->parsedLength = r.Offset();

    if (state->hasPrefix) {
        // Totals of at most 2^32 amounts of 64 bits fit in 128 bits.
        unsigned __int128 in = 0;
        unsigned __int128 out = 0;
        for (const PreviousS& prev : previous)
            in += prev.amount;
        for (const TxOutputS& output : body.outputs)
            out += output.amount;
        if (in < out || in - out > static_cast<unsigned __int128>(INT64_MAX))
            return false; // spends more than its inputs hold
        state->fee = static_cast<uint64_t>(in - out);
    }

    if (!OutputEntries(state))
        return false;

    if (isSigned) {
        state->result = static_cast<uint32_t>(state->parsedLength);
    } else {
        sizeParametersS size{};
        size.inputCount = static_cast<uint32_t>(previous.size());
        size.outputCount = static_cast<uint32_t>(body.outputs.size());
        size.sizeFlag = 1;
        if (previous.size() > UINT32_MAX || body.outputs.size() > UINT32_MAX)
            return false;
        state->result = TransactionSize(size);
    }
    if (state->result == 0)
        return false;
    return MatchesExchange(exchange, *state);
}

// One entry per output. With the trailer the address is written in the kind
// the trailer names, which must be one the script can be shown as. Without
// it (signed data) the address is written in the script's own kind, so the
// signed outputs can be held against the unsigned ones. Where the coin has no
// address for a script (a segwit script on a coin without segwit), the
// address stays empty and the extra text carries the script in hexadecimal.
bool CurrencyBitCoin::OutputEntries(ParseStateS* state) const
{
    const std::vector<TxOutputS>& outputs = state->body.outputs;
    state->outputEntries.clear();
    for (size_t i = 0; i < outputs.size(); ++i) {
        const TxOutputS& output = outputs[i];
        uint8_t kind = output.addressType;
        if (state->hasTrailer) {
            if (!TrailerFitsScript(state->trailerTypes[i], kind))
                return false;
            kind = state->trailerTypes[i];
        }
        const uint8_t* hash = nullptr;
        size_t hashLength = 0;
        if (!ScriptHash(output.script, output.addressType, &hash, &hashLength))
            return false;
        transactionEntryS entry;
        entry.address = AddressFromHash(hash, hashLength, kind, true);
        entry.amount = uint256_t(output.amount);
        entry.operation = name_;
        if (entry.address.empty())
            entry.memo = LowerHex(output.script);
        entry.addressType = kind;
        state->outputEntries.push_back(std::move(entry));
    }
    return true;
}

// An exchange's deposit must be paid: some output to the deposit address, of
// the agreed amount, with the agreed memo (outputs of this family carry none).
bool CurrencyBitCoin::MatchesExchange(const exchangeSigInfoS* exchange, const ParseStateS& state) const
{
    std::vector<std::string> texts;
    if (!DecodeExchangeInfo(exchange, uint256_t(kAmountMultiplier), &texts))
        return false;
    if (texts.empty())
        return true;
    if (texts.size() < 9)
        return false;
    const uint256_t amount(texts[8]);
    for (const transactionEntryS& entry : state.outputEntries) {
        if (!entry.address.empty() && SameAddress(texts[0], entry.address) && entry.amount == amount
            && entry.memo == texts[1])
            return true;
    }
    return false;
}

uint32_t CurrencyBitCoin::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
                                           bool isSigned, const exchangeSigInfoS* exchange, const uint256_t&,
                                           const char*)
{
    try {
        if (parsed) {
            parsed->valid = 0;
            parsed->fee = UINT64_MAX;
            parsed->entries.clear();
            parsed->currencyName = name_;
        }
        ParseStateS state;
        if (!Parse(data, length, isSigned, exchange, &state))
            return 0;
        if (parsed) {
            parsed->entries = std::move(state.outputEntries);
            parsed->fee = state.fee;
            parsed->feePrice = 1;
            parsed->multiplier = uint256_t(kAmountMultiplier);
            parsed->size = state.result;
            parsed->valid = 1;
        }
        return state.result;
    } catch (const std::exception&) {
        return 0; // out of memory
    }
}

uint16_t CurrencyBitCoin::TransactionIdFromData(const uint8_t* data, uint32_t length, char* output,
                                                uint32_t* outputLength)
{
    constexpr uint32_t kIdText = 65;
    if (!outputLength)
        return EC_WRONG_LENGTH;
    const uint32_t capacity = *outputLength;
    *outputLength = kIdText;
    if (!output || capacity < kIdText)
        return EC_WRONG_LENGTH;
    try {
        ParseStateS state;
        if (!Parse(data, length, true, nullptr, &state))
            return EC_WRONG_CHECKSUM;
        const std::string id = DisplayHex(state.body.id);
        std::memcpy(output, id.c_str(), kIdText);
        return EC_NO_ERROR;
    } catch (const std::exception&) {
        return EC_WRONG_CHECKSUM;
    }
}

bool CurrencyBitCoin::DecodeTransaction(const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* output)
{
    if (!output)
        return false;
    try {
        ParseStateS state;
        if (!Parse(data, length, isSigned, nullptr, &state))
            return false;

        std::vector<transactionEntryS> inputs;
        for (const TxInputS& input : state.body.inputs) {
            const std::vector<uint8_t>& s = input.script;
            transactionEntryS entry;
            switch (input.addressType) {
            case AT_PKH:
                if (s.size() < 23)
                    return false;
                entry.address = AddressFromHash(s.data() + 3, 20, AT_PKH, true);
                break;
            case AT_PSH:
                if (s.size() < 22)
                    return false;
                entry.address = AddressFromHash(s.data() + 2, 20, AT_PSH, false);
                break;
            case AT_P2WPKH:
                if (s.size() < 3 || s[2] > s.size() - 3)
                    return false;
                entry.address = AddressFromHash(s.data() + 3, s[2], AT_P2WPKH, true);
                break;
            default:
                return false;
            }
            entry.amount = uint256_t(input.amount);
            entry.operation = DisplayHex(input.previousId);
            entry.reserved2 = static_cast<int32_t>(input.outputIndex);
            entry.addressType = input.addressType;
            inputs.push_back(std::move(entry));
        }

        output->txId = DisplayHex(state.body.id);
        output->inputs = std::move(inputs);
        output->outputs = std::move(state.outputEntries);
        output->feeUnits = state.fee;
        output->feePrice = 1;
        output->confirmations = 0;
        output->time = 0;
        output->size = state.parsedLength;
        output->nonce = 0;
        output->chainId = 0;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
