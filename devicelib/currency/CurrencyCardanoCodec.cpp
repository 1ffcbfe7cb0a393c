// CurrencyCardano: the CBOR of a transaction (RFC 8949; the shapes of the
// Cardano ledger's Conway CDDL: transaction_body, certificates, withdrawals,
// transaction_witness_set), written with shortest-form heads and read back
// with every length checked against the bytes that are there.
#include "devicelib/currency/CurrencyCardano.h"

#include <algorithm>

namespace {

constexpr size_t kHashLength = 32;
constexpr size_t kKeyHashLength = 28;
constexpr size_t kSignatureLength = 64;
constexpr size_t kRewardAddressLength = 1 + kKeyHashLength;
constexpr uint8_t kRewardHeader = 0xE0;

// Behind the body of an unsigned transaction: 0xFEED0001, least significant
// byte first, then one address kind per input.
constexpr uint8_t kInputTypesMarker[] = {0x01, 0x00, 0xED, 0xFE};
constexpr uint32_t kTokenInfoTag = 0xFEED0002;

// Certificate types of the ledger's CDDL.
constexpr uint64_t kCertStakeRegistration = 0;
constexpr uint64_t kCertStakeDeregistration = 1;
constexpr uint64_t kCertStakeDelegation = 2;
constexpr uint64_t kCertVoteDelegation = 9;

constexpr uint8_t kMajorUint = 0x00;
constexpr uint8_t kMajorBytes = 0x40;
constexpr uint8_t kMajorArray = 0x80;
constexpr uint8_t kMajorMap = 0xA0;

// --- writing

void Head(std::vector<uint8_t>& out, uint8_t major, uint64_t value) { TSTools::AppendCborType({major, value}, &out); }

void Bytes(std::vector<uint8_t>& out, const uint8_t* data, size_t length)
{
    Head(out, kMajorBytes, length);
    out.insert(out.end(), data, data + length);
}

void Bytes(std::vector<uint8_t>& out, const std::vector<uint8_t>& data) { Bytes(out, data.data(), data.size()); }

// [0, bytes stake key hash]: a key-hash credential.
void Credential(std::vector<uint8_t>& out, const uint8_t* keyHash)
{
    Head(out, kMajorArray, 2);
    Head(out, kMajorUint, 0);
    Bytes(out, keyHash, kKeyHashLength);
}

// --- reading

class Reader {
public:
    Reader(const uint8_t* begin, const uint8_t* end) : p_(begin), end_(end) {}

    const uint8_t* Position() const { return p_; }
    size_t Remaining() const { return static_cast<size_t>(end_ - p_); }
    void Skip(size_t n) { p_ += n; }

    bool Head(uint8_t major, uint64_t* value)
    {
        const cbPairS head = TSTools::ParseCbor(&p_, end_);
        if (head.type != major)
            return false;
        *value = head.value;
        return true;
    }
    bool Expect(uint8_t major, uint64_t value)
    {
        uint64_t read = 0;
        return Head(major, &read) && read == value;
    }
    cbPairS AnyHead() { return TSTools::ParseCbor(&p_, end_); }
    bool Uint(uint64_t* value) { return Head(kMajorUint, value); }
    bool Bytes(std::vector<uint8_t>* out)
    {
        uint64_t length = 0;
        if (!Head(kMajorBytes, &length) || length > Remaining())
            return false;
        out->assign(p_, p_ + length);
        p_ += length;
        return true;
    }
    bool Bytes(size_t wanted, std::vector<uint8_t>* out) { return Bytes(out) && out->size() == wanted; }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

struct CertificateS {
    std::vector<uint8_t> credential;
    std::vector<uint8_t> pool;
    std::vector<uint8_t> drep;
    uint64_t type = 0;
    uint8_t drepKind = 2;
};

bool ReadCertificate(Reader& r, CertificateS* cert)
{
    uint64_t size = 0;
    if (!r.Head(kMajorArray, &size) || !r.Uint(&cert->type))
        return false;
    switch (cert->type) {
    case kCertStakeRegistration:
    case kCertStakeDeregistration:
        if (size != 2)
            return false;
        break;
    case kCertStakeDelegation:
    case kCertVoteDelegation:
        if (size != 3)
            return false;
        break;
    default:
        return false;
    }
    // Only key-hash credentials: a script credential ([1, hash]) is refused.
    if (!r.Expect(kMajorArray, 2) || !r.Expect(kMajorUint, 0) || !r.Bytes(kKeyHashLength, &cert->credential))
        return false;
    if (cert->type == kCertStakeDelegation)
        return r.Bytes(kKeyHashLength, &cert->pool);
    if (cert->type == kCertVoteDelegation) {
        uint64_t items = 0;
        uint64_t kind = 0;
        if (!r.Head(kMajorArray, &items) || items < 1 || items > 2 || !r.Uint(&kind) || kind > 3)
            return false;
        cert->drepKind = static_cast<uint8_t>(kind);
        // drep = [0, addr_keyhash // 1, scripthash // 2 // 3]
        if (kind <= 1)
            return items == 2 && r.Bytes(kKeyHashLength, &cert->drep);
        return items == 1;
    }
    return true;
}

bool ReadCertificates(Reader& r, CardanoTransaction* tx)
{
    uint64_t count = 0;
    // The ledger's certificates are a non-empty set.
    if (!r.Head(kMajorArray, &count) || count == 0)
        return false;
    std::vector<uint8_t> credential, pool, drep;
    uint32_t flags = 0;
    // The count only bounds the loop: every certificate consumes bytes or fails.
    for (uint64_t i = 0; i < count; ++i) {
        CertificateS cert;
        if (!ReadCertificate(r, &cert))
            return false;
        // The summary names one stake address for every certificate; one that
        // acts on another stake key would go unseen.
        if (i > 0 && cert.credential != credential)
            return false;
        credential = cert.credential;
        switch (cert.type) {
        case kCertStakeRegistration: flags |= CurrencyCardano::DT_Register; break;
        case kCertStakeDeregistration: flags |= CurrencyCardano::DT_Unregister; break;
        case kCertStakeDelegation:
            flags |= CurrencyCardano::DT_Delegate;
            pool = cert.pool;
            break;
        default:
            flags |= CurrencyCardano::DT_DelegateRep;
            tx->drepKind = cert.drepKind;
            if (!cert.drep.empty())
                drep = cert.drep;
            break;
        }
    }
    // Registering and deregistering at once is never built, and its summary
    // would show only the registration.
    if ((flags & (CurrencyCardano::DT_Register | CurrencyCardano::DT_Unregister))
        == (CurrencyCardano::DT_Register | CurrencyCardano::DT_Unregister))
        return false;
    tx->taskFlags |= flags;
    tx->keyHashData = credential;
    tx->keyHashData.insert(tx->keyHashData.end(), pool.begin(), pool.end());
    tx->keyHashData.insert(tx->keyHashData.end(), drep.begin(), drep.end());
    return true;
}

bool ReadWithdrawal(Reader& r, uint8_t rewardHeader, CardanoTransaction* tx, std::vector<uint8_t>* stakeKeyHash)
{
    std::vector<uint8_t> reward;
    if (!r.Expect(kMajorMap, 1) || !r.Bytes(kRewardAddressLength, &reward) || reward[0] != rewardHeader
        || !r.Uint(&tx->withdrawal))
        return false;
    tx->taskFlags |= CurrencyCardano::DT_Withdraw;
    stakeKeyHash->assign(reward.begin() + 1, reward.end());
    if (tx->keyHashData.empty())
        tx->keyHashData = *stakeKeyHash;
    return true;
}

bool ReadOutput(Reader& r, const CurrencyCardano& currency, CardanoOutput* out)
{
    if (!r.Expect(kMajorArray, 2) || !r.Bytes(&out->address))
        return false;
    out->addressKind = currency.AddressKind(out->address);
    const cbPairS value = r.AnyHead();
    if (value.type == kMajorUint) {
        out->lovelace = value.value;
        return true;
    }
    // [coin, {policy_id: {asset_name: quantity}}], one asset of one policy.
    // A policy id is a 28-byte script hash; an empty one would read as "no
    // token" and hide the asset.
    return value.type == kMajorArray && value.value == 2 && r.Uint(&out->lovelace) && r.Expect(kMajorMap, 1)
        && r.Bytes(kKeyHashLength, &out->policyId) && r.Expect(kMajorMap, 1) && r.Bytes(&out->assetName)
        && r.Uint(&out->tokenQuantity);
}

bool ReadInput(Reader& r, CardanoInput* in)
{
    uint64_t index = 0;
    if (!r.Expect(kMajorArray, 2) || !r.Bytes(kHashLength, &in->hash) || !r.Uint(&index) || index > UINT32_MAX)
        return false;
    in->index = static_cast<uint32_t>(index);
    in->addressType = AT_errType;
    return true;
}

// The witness set: vkey witnesses (key 0) and bootstrap witnesses of Byron
// inputs (key 2), whose attributes must be this network's.
bool ReadWitnesses(Reader& r, const std::vector<uint8_t>& attributes)
{
    uint64_t entries = 0;
    if (!r.Head(kMajorMap, &entries))
        return false;
    std::vector<uint8_t> field;
    for (uint64_t i = 0; i < entries; ++i) {
        uint64_t key = 0;
        uint64_t count = 0;
        if (!r.Uint(&key) || (key != 0 && key != 2) || !r.Head(kMajorArray, &count))
            return false;
        for (uint64_t j = 0; j < count; ++j) {
            if (!r.Expect(kMajorArray, key == 0 ? 2 : 4) || !r.Bytes(kHashLength, &field)
                || !r.Bytes(kSignatureLength, &field))
                return false;
            if (key == 2 && (!r.Bytes(kHashLength, &field) || !r.Bytes(&field) || field != attributes))
                return false;
        }
    }
    return true;
}

} // namespace

std::vector<uint8_t> CurrencyCardano::EncodeCardanoTransaction(const CardanoTransaction& tx, bool withTrailer) const
{
    const uint32_t flags = tx.taskFlags;
    const bool delegate = flags & DT_Delegate;
    const bool vote = flags & DT_DelegateRep;
    const bool registration = flags & (DT_Register | DT_Unregister);
    const bool withdraw = flags & DT_Withdraw;
    const std::vector<uint8_t>& keys = tx.keyHashData;
    if (delegate && keys.size() < 2 * kKeyHashLength)
        return {};
    if (!delegate && flags != 0 && keys.size() < kKeyHashLength)
        return {};
    // The DRep hash follows the stake key hash and the pool key hash.
    const size_t drepOffset = delegate ? 2 * kKeyHashLength : kKeyHashLength;
    const bool drepHash = vote && tx.drepKind <= 1;
    if (drepHash && keys.size() < drepOffset + kKeyHashLength)
        return {};

    std::vector<uint8_t> out;
    const bool isSigned = !tx.witnesses.empty();
    if (isSigned)
        out.push_back(0x84);

    const bool certificates = registration || delegate || vote;
    Head(out, kMajorMap, 4 + (certificates ? 1 : 0) + (withdraw ? 1 : 0));

    Head(out, kMajorUint, 0);
    Head(out, kMajorArray, tx.inputs.size());
    for (const CardanoInput& input : tx.inputs) {
        Head(out, kMajorArray, 2);
        Bytes(out, input.hash);
        Head(out, kMajorUint, input.index);
    }

    Head(out, kMajorUint, 1);
    Head(out, kMajorArray, tx.outputs.size());
    for (const CardanoOutput& output : tx.outputs) {
        Head(out, kMajorArray, 2);
        Bytes(out, output.address);
        if (output.policyId.empty()) {
            Head(out, kMajorUint, output.lovelace);
            continue;
        }
        // [coin, {policy_id: {asset_name: quantity}}]
        Head(out, kMajorArray, 2);
        Head(out, kMajorUint, output.lovelace);
        Head(out, kMajorMap, 1);
        Bytes(out, output.policyId);
        Head(out, kMajorMap, 1);
        Bytes(out, output.assetName);
        Head(out, kMajorUint, output.tokenQuantity);
    }

    Head(out, kMajorUint, 2);
    Head(out, kMajorUint, tx.fee);
    Head(out, kMajorUint, 3);
    Head(out, kMajorUint, tx.timeToLive);

    if (certificates) {
        const uint8_t* stakeKeyHash = keys.data();
        Head(out, kMajorUint, 4);
        Head(out, kMajorArray, (registration ? 1 : 0) + (delegate ? 1 : 0) + (vote ? 1 : 0));
        if (registration) {
            Head(out, kMajorArray, 2);
            Head(out, kMajorUint, (flags & DT_Register) ? kCertStakeRegistration : kCertStakeDeregistration);
            Credential(out, stakeKeyHash);
        }
        if (delegate) {
            Head(out, kMajorArray, 3);
            Head(out, kMajorUint, kCertStakeDelegation);
            Credential(out, stakeKeyHash);
            Bytes(out, keys.data() + kKeyHashLength, kKeyHashLength);
        }
        if (vote) {
            Head(out, kMajorArray, 3);
            Head(out, kMajorUint, kCertVoteDelegation);
            Credential(out, stakeKeyHash);
            Head(out, kMajorArray, drepHash ? 2 : 1);
            Head(out, kMajorUint, tx.drepKind);
            if (drepHash)
                Bytes(out, keys.data() + drepOffset, kKeyHashLength);
        }
    }

    if (withdraw) {
        Head(out, kMajorUint, 5);
        Head(out, kMajorMap, 1);
        std::vector<uint8_t> reward{static_cast<uint8_t>(kRewardHeader | (testNetwork_ ? 0 : 1))};
        reward.insert(reward.end(), keys.begin(), keys.begin() + kKeyHashLength);
        Bytes(out, reward);
        Head(out, kMajorUint, tx.withdrawal);
    }

    if (isSigned) {
        out.insert(out.end(), tx.witnesses.begin(), tx.witnesses.end());
        out.push_back(0xF5); // valid
        out.push_back(0xF6); // no auxiliary data
    } else if (withTrailer) {
        out.insert(out.end(), std::begin(kInputTypesMarker), std::end(kInputTypesMarker));
        for (const CardanoInput& input : tx.inputs)
            out.push_back(input.addressType);
    }
    return out;
}

std::optional<CardanoTransaction> CurrencyCardano::ParseCardanoTransaction(const uint8_t* data, uint32_t length,
                                                                           bool isSigned) const
{
    if (!data || length <= 2)
        return std::nullopt;
    CardanoTransaction tx;
    Reader r(data, data + length);
    if (isSigned) {
        if (data[0] != 0x84)
            return std::nullopt;
        r.Skip(1);
    }
    const uint8_t* bodyStart = r.Position();

    uint64_t entries = 0;
    if (!r.Head(kMajorMap, &entries) || entries < 4)
        return std::nullopt;

    // The count only bounds each loop: every item consumes bytes or fails.
    uint64_t count = 0;
    if (!r.Expect(kMajorUint, 0) || !r.Head(kMajorArray, &count) || count == 0)
        return std::nullopt;
    for (uint64_t i = 0; i < count; ++i) {
        CardanoInput input;
        if (!ReadInput(r, &input))
            return std::nullopt;
        tx.inputs.push_back(std::move(input));
    }

    if (!r.Expect(kMajorUint, 1) || !r.Head(kMajorArray, &count))
        return std::nullopt;
    for (uint64_t i = 0; i < count; ++i) {
        CardanoOutput output;
        if (!ReadOutput(r, *this, &output))
            return std::nullopt;
        tx.outputs.push_back(std::move(output));
    }

    if (!r.Expect(kMajorUint, 2) || !r.Uint(&tx.fee) || !r.Expect(kMajorUint, 3) || !r.Uint(&tx.timeToLive))
        return std::nullopt;

    const uint8_t rewardHeader = static_cast<uint8_t>(kRewardHeader | (testNetwork_ ? 0 : 1));
    bool haveCertificates = false;
    bool haveWithdrawal = false;
    std::vector<uint8_t> withdrawalKeyHash;
    for (uint64_t i = 4; i < entries; ++i) {
        uint64_t key = 0;
        if (!r.Uint(&key))
            return std::nullopt;
        // A key given twice is no valid map; the second would silently add
        // to or replace the first.
        if (key == 4 && !haveCertificates) {
            haveCertificates = true;
            if (!ReadCertificates(r, &tx))
                return std::nullopt;
        } else if (key == 5 && !haveWithdrawal) {
            haveWithdrawal = true;
            if (!ReadWithdrawal(r, rewardHeader, &tx, &withdrawalKeyHash))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // The summary shows one stake key; rewards drawn from another account
    // would go unseen.
    if (haveCertificates && haveWithdrawal
        && !std::equal(withdrawalKeyHash.begin(), withdrawalKeyHash.end(), tx.keyHashData.begin()))
        return std::nullopt;
    tx.bodyBytes.assign(bodyStart, r.Position());
    tx.parsedLength = static_cast<uint32_t>(r.Position() - data);

    if (isSigned) {
        const uint8_t* witnessStart = r.Position();
        if (!ReadWitnesses(r, NetworkAttributes()))
            return std::nullopt;
        tx.witnesses.assign(witnessStart, r.Position());
        if (r.Remaining() < 2 || r.Position()[0] != 0xF5 || r.Position()[1] != 0xF6)
            return std::nullopt;
        r.Skip(2);
        tx.parsedLength = static_cast<uint32_t>(r.Position() - data);
    } else {
        const size_t inputs = tx.inputs.size();
        if (r.Remaining() < inputs + sizeof kInputTypesMarker
            || !std::equal(std::begin(kInputTypesMarker), std::end(kInputTypesMarker), r.Position()))
            return std::nullopt;
        r.Skip(sizeof kInputTypesMarker);
        for (CardanoInput& input : tx.inputs)
            input.addressType = r.Position()[&input - tx.inputs.data()];
        r.Skip(inputs);
    }

    // The token-information record, when one follows; the zero padding after
    // it is not read.
    const unsigned char* cursor = r.Position();
    tx.tokenInfo = TSTools::BlobIfExists(&cursor, data + length, kTokenInfoTag);
    return tx;
}
