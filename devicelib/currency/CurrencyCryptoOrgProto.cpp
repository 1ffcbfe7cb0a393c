// The Cosmos SDK messages of a Crypto.org transfer in the protobuf wire
// format: SignDoc and TxRaw over TxBody (one MsgSend) and AuthInfo (one
// SignerInfo in direct mode, one fee coin). Fields are written in field-number
// order with every scalar present, also when it is zero or empty, and are read
// back in exactly that order. Every length is computed from the bytes it
// covers.
#include <string_view>

#include "devicelib/currency/CurrencyCryptoOrg.h"
#include "devicelib/currency/ExchangeInfo.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr std::string_view kMsgSendType = "/cosmos.bank.v1beta1.MsgSend";
constexpr std::string_view kPubKeyType = "/cosmos.crypto.secp256k1.PubKey";
// ModeInfo { single { mode: SIGN_MODE_DIRECT } } under SignerInfo field 2.
constexpr uint8_t kDirectModeInfo[] = {0x12, 0x04, 0x0A, 0x02, 0x08, 0x01};
constexpr size_t kMinimumLength = 100;
constexpr size_t kPublicKeyLength = 33;

// Wire types 0 (varint) and 2 (length-delimited) under field numbers 1-15.
constexpr uint8_t Tag(int field, int wireType) { return static_cast<uint8_t>(field << 3 | wireType); }

void AppendVarint(Bytes& out, uint64_t value)
{
    while (value >= 0x80) {
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}

void AppendField(Bytes& out, int field, const void* data, size_t length)
{
    out.push_back(Tag(field, 2));
    AppendVarint(out, length);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + length);
}
void AppendField(Bytes& out, int field, const Bytes& data) { AppendField(out, field, data.data(), data.size()); }
void AppendField(Bytes& out, int field, std::string_view text) { AppendField(out, field, text.data(), text.size()); }

void AppendVarintField(Bytes& out, int field, uint64_t value)
{
    out.push_back(Tag(field, 0));
    AppendVarint(out, value);
}

Bytes Coin(std::string_view denomination, const uint256_t& amount)
{
    Bytes coin;
    AppendField(coin, 1, denomination);
    AppendField(coin, 2, amount.str(10));
    return coin;
}

// One message read in order: each field must carry the expected tag, and no
// length may reach past the message.
class ProtoReader {
public:
    ProtoReader(const uint8_t* begin, const uint8_t* end) : p_(begin), end_(end) {}

    bool Varint(uint64_t* value)
    {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (p_ >= end_)
                return false;
            const uint8_t b = *p_++;
            // The tenth byte holds bit 63 only.
            if (shift == 63 && b > 1)
                return false;
            v |= uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) {
                *value = v;
                return true;
            }
        }
        return false;
    }

    bool VarintField(int field, uint64_t* value) { return ExpectTag(Tag(field, 0)) && Varint(value); }

    bool Field(int field, ProtoReader* inner)
    {
        uint64_t length = 0;
        if (!ExpectTag(Tag(field, 2)) || !Varint(&length) || length > static_cast<uint64_t>(end_ - p_))
            return false;
        *inner = ProtoReader(p_, p_ + length);
        p_ += length;
        return true;
    }

    bool TextField(int field, std::string* text)
    {
        ProtoReader inner(nullptr, nullptr);
        if (!Field(field, &inner))
            return false;
        text->assign(inner.p_, inner.end_);
        return true;
    }

    bool BytesField(int field, Bytes* bytes)
    {
        ProtoReader inner(nullptr, nullptr);
        if (!Field(field, &inner))
            return false;
        bytes->assign(inner.p_, inner.end_);
        return true;
    }

    bool AtEnd() const { return p_ == end_; }
    const uint8_t* Position() const { return p_; }

private:
    bool ExpectTag(uint8_t tag)
    {
        if (p_ >= end_ || *p_ != tag)
            return false;
        ++p_;
        return true;
    }

    const uint8_t* p_;
    const uint8_t* end_;
};

bool ReadCoin(ProtoReader& coin, std::string* denomination, uint256_t* amount)
{
    std::string text;
    return coin.TextField(1, denomination) && coin.TextField(2, &text) && coin.AtEnd() && ParseDecimalAmount(text, amount);
}

bool ReadBody(ProtoReader& body, CryptoOrgTransaction* tx)
{
    ProtoReader any(nullptr, nullptr), msg(nullptr, nullptr), coin(nullptr, nullptr);
    std::string typeUrl, from;
    if (!body.Field(1, &any) || !any.TextField(1, &typeUrl) || typeUrl != kMsgSendType || !any.Field(2, &msg)
        || !any.AtEnd())
        return false;
    if (!msg.TextField(1, &from) || !msg.TextField(2, &tx->destination) || !msg.Field(3, &coin) || !msg.AtEnd()
        || !ReadCoin(coin, &tx->denomination, &tx->amount))
        return false;
    // A second message would come here in place of the memo.
    return body.TextField(2, &tx->memo) && body.VarintField(3, &tx->timeoutHeight) && body.AtEnd();
}

bool ReadAuthInfo(ProtoReader& auth, const std::string& chainDenomination, CryptoOrgTransaction* tx)
{
    ProtoReader signer(nullptr, nullptr), keyAny(nullptr, nullptr), key(nullptr, nullptr);
    ProtoReader mode(nullptr, nullptr), single(nullptr, nullptr);
    std::string typeUrl;
    if (!auth.Field(1, &signer) || !signer.Field(1, &keyAny) || !keyAny.TextField(1, &typeUrl)
        || typeUrl != kPubKeyType || !keyAny.Field(2, &key) || !keyAny.AtEnd() || !key.BytesField(1, &tx->publicKey)
        || !key.AtEnd() || tx->publicKey.size() != kPublicKeyLength)
        return false;
    uint64_t signMode = 0;
    if (!signer.Field(2, &mode) || !mode.Field(1, &single) || !mode.AtEnd() || !single.VarintField(1, &signMode)
        || !single.AtEnd() || signMode != 1)
        return false;
    if (!signer.VarintField(3, &tx->sequence) || !signer.AtEnd())
        return false;

    ProtoReader fee(nullptr, nullptr), coin(nullptr, nullptr);
    std::string denomination;
    uint256_t amount;
    if (!auth.Field(2, &fee) || !fee.Field(1, &coin) || !ReadCoin(coin, &denomination, &amount)
        || denomination != chainDenomination || !fee.VarintField(2, &tx->gasLimit) || !fee.AtEnd() || !auth.AtEnd())
        return false;
    // The fee is shown as a 64-bit number; a larger one is refused rather
    // than shown by its low bits.
    if (amount > uint256_t(UINT64_MAX))
        return false;
    tx->feeAmount = static_cast<uint64_t>(amount);
    return true;
}

} // namespace

std::vector<uint8_t> CurrencyCryptoOrg::EncodeCryptoOrgTransaction(const CryptoOrgTransaction& tx,
                                                                   bool signDocument) const
{
    Bytes msgSend;
    AppendField(msgSend, 1, AddressFromKey(tx.publicKey));
    AppendField(msgSend, 2, tx.destination);
    AppendField(msgSend, 3, Coin(tx.denomination, tx.amount));

    Bytes any;
    AppendField(any, 1, kMsgSendType);
    AppendField(any, 2, msgSend);

    Bytes body;
    AppendField(body, 1, any);
    AppendField(body, 2, tx.memo);
    AppendVarintField(body, 3, tx.timeoutHeight);

    Bytes pubKey;
    AppendField(pubKey, 1, tx.publicKey);
    Bytes keyAny;
    AppendField(keyAny, 1, kPubKeyType);
    AppendField(keyAny, 2, pubKey);

    Bytes signerInfo;
    AppendField(signerInfo, 1, keyAny);
    signerInfo.insert(signerInfo.end(), std::begin(kDirectModeInfo), std::end(kDirectModeInfo));
    AppendVarintField(signerInfo, 3, tx.sequence);

    Bytes fee;
    AppendField(fee, 1, Coin(Denomination(), uint256_t(tx.feeAmount)));
    AppendVarintField(fee, 2, tx.gasLimit);

    Bytes authInfo;
    AppendField(authInfo, 1, signerInfo);
    AppendField(authInfo, 2, fee);

    Bytes out;
    AppendField(out, 1, body);
    AppendField(out, 2, authInfo);
    if (tx.signature.empty())
        AppendField(out, 3, tx.chainId);
    else
        AppendField(out, 3, tx.signature);
    if (signDocument)
        AppendVarintField(out, 4, tx.accountNumber);
    return out;
}

std::optional<CryptoOrgTransaction> CurrencyCryptoOrg::ParseCryptoOrgTransaction(const uint8_t* data, size_t length,
                                                                                 bool isSigned) const
{
    if (!data || length < kMinimumLength || data[0] != Tag(1, 2))
        return std::nullopt;
    ProtoReader top(data, data + length);
    ProtoReader body(nullptr, nullptr), auth(nullptr, nullptr);
    CryptoOrgTransaction tx;
    if (!top.Field(1, &body) || body.AtEnd() || !ReadBody(body, &tx))
        return std::nullopt;
    if (!top.Field(2, &auth) || !ReadAuthInfo(auth, Denomination(), &tx))
        return std::nullopt;
    if (isSigned) {
        if (!top.BytesField(3, &tx.signature))
            return std::nullopt;
        tx.accountNumber = 0;
    } else {
        if (!top.TextField(3, &tx.chainId) || !top.VarintField(4, &tx.accountNumber))
            return std::nullopt;
    }
    const size_t consumed = static_cast<size_t>(top.Position() - data);
    if (consumed > UINT32_MAX)
        return std::nullopt;
    tx.parsedLength = static_cast<uint32_t>(consumed);
    return tx;
}
