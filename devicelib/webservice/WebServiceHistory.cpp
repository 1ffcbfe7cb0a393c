// The history helpers of the WebService base: the short-lived cache in front
// of Transactions, the ERC-721 holdings derived from a history, the naming of
// EVM contract calls and the merging of two records of one transaction.

#include "devicelib/webservice/WebService.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "shared/tools/TSTools.h"

namespace {

bool IsEvmFamily(walletTypeE walletType)
{
    const walletTypeE family = TSTools::BaseType(walletType);
    return family == static_cast<walletTypeE>(BT_ethereum) || family == static_cast<walletTypeE>(BT_ethereumCustom);
}

// Token standard field of a wallet type (bits 25 to 28); 5 is ERC-721.
constexpr uint32_t kStandardErc721 = TS_erc721 >> WalletTypeMask::StandardShift;

uint256_t FromBigEndian(const uint8_t* bytes, size_t length)
{
    uint256_t value;
    for (size_t i = 0; i < length; ++i)
        value = (value << 8) | uint256_t(bytes[i]);
    return value;
}

void ToBigEndian(const uint256_t& value, uint8_t out[32])
{
    const uint64_t words[4] = {value.upper().upper(), value.upper().lower(), value.lower().upper(),
                               value.lower().lower()};
    for (int w = 0; w < 4; ++w)
        for (int b = 0; b < 8; ++b)
            out[w * 8 + b] = static_cast<uint8_t>(words[w] >> (56 - 8 * b));
}

// Argument n (1-based) of an ABI call: 32 bytes after the 4-byte selector.
// Short input gives what is there, read as a big-endian number.
uint256_t ArgumentWord(const std::vector<uint8_t>& bytes, size_t n)
{
    const size_t begin = 4 + (n - 1) * 32;
    if (begin >= bytes.size())
        return {};
    const size_t length = std::min<size_t>(32, bytes.size() - begin);
    return FromBigEndian(bytes.data() + begin, length);
}

// The 20-byte address in argument n, as the 40 digits that stand in the
// hexadecimal text (the last 40 of the argument's 64); short text gives what
// is there.
std::string ArgumentAddress(const std::string& hex, size_t n)
{
    const size_t begin = 8 + (n - 1) * 64 + 24;
    if (begin >= hex.size())
        return {};
    return hex.substr(begin, 40);
}

bool SameEntry(const transactionEntryS& a, const transactionEntryS& b)
{
    return a.address == b.address && a.amount == b.amount && a.operation == b.operation && a.memo == b.memo;
}

void AppendMissing(std::vector<transactionEntryS>& held, const std::vector<transactionEntryS>& added)
{
    for (const transactionEntryS& entry : added) {
        const bool present =
            std::any_of(held.begin(), held.end(), [&](const transactionEntryS& h) { return SameEntry(h, entry); });
        if (!present)
            held.push_back(entry);
    }
}

// The history cache's form of records: each field in turn, the texts as
// their length and bytes, the other numbers as compact sizes (the signed
// ones as their two's complement) and the amounts in base-128 groups. A
// transaction id in hexadecimal of one letter case, as services give them,
// is kept as its bytes, and the entries' texts that recur over the records
// (the wallet's own address, in nearly every record of its history, a
// service's operation names) as the number of their first occurrence: a
// Bitcoin record of two entries takes some 70 bytes so, against some 170
// with every text whole and some 700 as a record.
void PutNumber(std::vector<uint8_t>& out, uint64_t value)
{
    TSTools::AppendVarInt(&out, value);
}

void PutText(std::vector<uint8_t>& out, const std::string_view text)
{
    PutNumber(out, text.size());
    out.insert(out.end(), text.begin(), text.end());
}

// How a transaction id is kept: as a text, or as the bytes of lower-case or
// upper-case hexadecimal digits (digits alone read as lower case).
enum IdFormE : uint64_t { IF_Text = 0, IF_LowerHex = 1, IF_UpperHex = 2 };

IdFormE IdFormOf(const std::string& id)
{
    if (id.empty() || id.size() % 2 != 0)
        return IF_Text;
    bool lower = false;
    bool upper = false;
    for (const char c : id) {
        if (c >= 'a' && c <= 'f')
            lower = true;
        else if (c >= 'A' && c <= 'F')
            upper = true;
        else if (c < '0' || c > '9')
            return IF_Text;
    }
    return lower && upper ? IF_Text : upper ? IF_UpperHex : IF_LowerHex;
}

void PutId(std::vector<uint8_t>& out, const std::string& id)
{
    const IdFormE form = IdFormOf(id);
    PutNumber(out, form);
    if (form == IF_Text) {
        PutText(out, id);
        return;
    }
    const std::vector<uint8_t> bytes = TSTools::DecodeHex(id);
    PutNumber(out, bytes.size());
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// The entries' texts already written, by their number: a text seen before
// is written as its number plus one, a new one as 0 and the text.
using TextNumbers = std::unordered_map<std::string_view, uint64_t>;

void PutSharedText(std::vector<uint8_t>& out, TextNumbers& numbers, const std::string& text)
{
    const auto [at, added] = numbers.try_emplace(text, numbers.size());
    if (!added) {
        PutNumber(out, at->second + 1);
        return;
    }
    PutNumber(out, 0);
    PutText(out, text);
}

void PutEntries(std::vector<uint8_t>& out, TextNumbers& numbers, const std::vector<transactionEntryS>& entries)
{
    PutNumber(out, entries.size());
    for (const transactionEntryS& entry : entries) {
        PutSharedText(out, numbers, entry.address);
        TSTools::AddVarintEncode(out, entry.amount);
        PutSharedText(out, numbers, entry.operation);
        PutSharedText(out, numbers, entry.memo);
        PutNumber(out, static_cast<uint32_t>(entry.reserved1));
        PutNumber(out, static_cast<uint32_t>(entry.reserved2));
        out.push_back(entry.addressType);
    }
}

std::vector<uint8_t> PackRecords(std::vector<transactionDataS>::const_iterator begin,
                                 std::vector<transactionDataS>::const_iterator end)
{
    std::vector<uint8_t> out;
    // The records outlive the packing: the numbers' keys are their texts.
    TextNumbers numbers;
    for (auto it = begin; it != end; ++it) {
        const transactionDataS& record = *it;
        PutId(out, record.txId);
        PutEntries(out, numbers, record.inputs);
        PutEntries(out, numbers, record.outputs);
        PutNumber(out, record.feeUnits);
        PutNumber(out, record.feePrice);
        PutNumber(out, record.confirmations);
        PutNumber(out, static_cast<uint64_t>(record.time));
        PutNumber(out, record.size);
        PutNumber(out, static_cast<uint64_t>(record.nonce));
        PutNumber(out, static_cast<uint64_t>(record.chainId));
        out.push_back(record.status);
        PutText(out, record.extraInfo);
    }
    out.shrink_to_fit();
    return out;
}

// Reads what PackRecords wrote; past the end it reads zeros and empty texts,
// and a number of no text seen reads as an empty text.
class PackedRecords {
public:
    explicit PackedRecords(const std::vector<uint8_t>& packed)
        : at_(packed.data()), end_(packed.data() + packed.size())
    {
    }

    void ReadInto(std::vector<transactionDataS>& records, size_t count)
    {
        records.reserve(records.size() + count);
        for (size_t i = 0; i < count; ++i) {
            transactionDataS& record = records.emplace_back();
            record.txId = Id();
            Entries(record.inputs);
            Entries(record.outputs);
            record.feeUnits = Number();
            record.feePrice = Number();
            record.confirmations = Number();
            record.time = static_cast<int64_t>(Number());
            record.size = Number();
            record.nonce = static_cast<int64_t>(Number());
            record.chainId = static_cast<int64_t>(Number());
            record.status = Byte();
            record.extraInfo = std::string(Text());
        }
    }

private:
    uint64_t Number()
    {
        unsigned long long value = 0;
        if (!TSTools::GetVarInt(&at_, &value, end_))
            at_ = end_;
        return value;
    }
    uint8_t Byte() { return at_ < end_ ? *at_++ : 0; }
    size_t Length() { return static_cast<size_t>(std::min<uint64_t>(Number(), static_cast<uint64_t>(end_ - at_))); }
    std::string_view Text()
    {
        const size_t length = Length();
        const std::string_view text(reinterpret_cast<const char*>(at_), length);
        at_ += length;
        return text;
    }
    std::string Id()
    {
        const uint64_t form = Number();
        if (form != IF_LowerHex && form != IF_UpperHex)
            return std::string(Text());
        const size_t length = Length();
        std::string id(length * 2, '0');
        for (size_t i = 0; i < length; ++i) {
            // The two digits, the first in the low-order byte.
            const uint16_t digits = TSTools::MakeHex(at_[i], form == IF_LowerHex);
            id[2 * i] = static_cast<char>(digits & 0xFF);
            id[2 * i + 1] = static_cast<char>(digits >> 8);
        }
        at_ += length;
        return id;
    }
    std::string SharedText()
    {
        const uint64_t number = Number();
        if (number == 0) {
            seen_.push_back(Text());
            return std::string(seen_.back());
        }
        return number <= seen_.size() ? std::string(seen_[static_cast<size_t>(number - 1)]) : std::string();
    }
    void Entries(std::vector<transactionEntryS>& entries)
    {
        const uint64_t count = Number();
        entries.resize(static_cast<size_t>(std::min<uint64_t>(count, static_cast<uint64_t>(end_ - at_))));
        for (transactionEntryS& entry : entries) {
            entry.address = SharedText();
            entry.amount = TSTools::VarintDecode(&at_, end_);
            entry.operation = SharedText();
            entry.memo = SharedText();
            entry.reserved1 = static_cast<int32_t>(static_cast<uint32_t>(Number()));
            entry.reserved2 = static_cast<int32_t>(static_cast<uint32_t>(Number()));
            entry.addressType = Byte();
        }
    }

    const unsigned char* at_;
    const unsigned char* end_;
    // The entries' texts read so far, in the packed bytes.
    std::vector<std::string_view> seen_;
};

struct NftHolding {
    std::vector<uint8_t> contract;  // 20 bytes
    uint256_t tokenId;
};

} // namespace

// ---------------------------------------------------------------------------
// History cache
// ---------------------------------------------------------------------------

uint16_t WebService::CachedTransactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                                        std::vector<transactionDataS>* transactions, const char* filter,
                                        std::string* sourceText, size_t* leftOut)
{
    if (!transactions)
        return EC_WRONG_PARAMETER_VALUE;

    const std::string key = TSTools::JoinWithSeparator(addresses, ",", true);
    const std::string keyFilter = (filter && IsEvmFamily(walletType)) ? std::string(filter) : std::string();

    {
        std::lock_guard lock(cacheMutex_);
        const int64_t now = Now();
        bool hit = false;
        for (auto it = transactionCache_.begin(); it != transactionCache_.end();) {
            // A stamp ahead of the clock means the clock was set back: the
            // entry's age is unknown, so it is not served.
            if (now - it->stamp > kTransactionCacheSeconds || it->stamp > now) {
                it = transactionCache_.erase(it);
                continue;
            }
            if (it->walletType == walletType && it->addresses == key && it->filter == keyFilter) {
                transactions->clear();
                PackedRecords(it->packed).ReadInto(*transactions, it->count);
                if (sourceText)
                    *sourceText = it->source;
                if (leftOut)
                    *leftOut += it->leftOut;
                hit = true;
            }
            ++it;
        }
        if (hit)
            return EC_NO_ERROR;
    }

    const size_t before = transactions->size();
    size_t unread = 0;
    const uint16_t status = Transactions(walletType, addresses, transactions, filter, sourceText, &unread);
    if (status != EC_NO_ERROR)
        return status;
    if (leftOut)
        *leftOut += unread;

    // Only the service's answer is kept: records the caller had in its list
    // before belong to that caller, not to the next request of the same key.
    TransactionCacheEntry entry{walletType, keyFilter, key, 0, {}, 0, sourceText ? *sourceText : std::string(),
                                unread};
    if (transactions->size() > before) {
        entry.packed = PackRecords(transactions->cbegin() + static_cast<std::ptrdiff_t>(before), transactions->cend());
        entry.count = transactions->size() - before;
    }

    std::lock_guard lock(cacheMutex_);
    entry.stamp = Now();
    transactionCache_.push_back(std::move(entry));
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// NFT holdings
// ---------------------------------------------------------------------------

uint16_t WebService::WalletNftBalance(walletTypeE walletType, const std::vector<std::string>& addresses,
                                      std::vector<nftBalanceS>* nfts)
{
    const uint32_t standard = (walletType & WalletTypeMask::Standard) >> WalletTypeMask::StandardShift;
    if (standard != kStandardErc721 || !IsEvmFamily(walletType) || !nfts)
        return EC_WRONG_PARAMETER_VALUE;

    std::vector<transactionDataS> history;
    const uint16_t status = CachedTransactions(walletType, addresses, &history, nullptr, nullptr);
    if (status != EC_NO_ERROR)
        return status;

    // Oldest first, so that a token received and later sent away is gone.
    std::stable_sort(history.begin(), history.end(), [](const transactionDataS& a, const transactionDataS& b) {
        return a.confirmations > b.confirmations;
    });

    // Holder (one of the given addresses, in the caller's spelling) to its
    // tokens, in the order the holders first received something.
    std::vector<std::pair<std::string, std::vector<NftHolding>>> holders;
    auto holderOf = [&](const std::string& address) {
        return std::find_if(holders.begin(), holders.end(), [&](const auto& h) { return h.first == address; });
    };

    for (const transactionDataS& tx : history) {
        if (tx.status != 1 || tx.inputs.empty())
            continue;
        for (size_t i = 0; i < tx.inputs.size(); ++i) {
            if (i >= tx.outputs.size())
                break;
            const transactionEntryS& in = tx.inputs[i];
            const transactionEntryS& out = tx.outputs[i];
            std::vector<uint8_t> contract = TSTools::DecodeHex(in.operation);
            if (contract.size() != 20)
                continue;
            const uint256_t& tokenId = in.amount;

            const int sender = TSTools::IndexOf(addresses, in.address, true);
            const int receiver = TSTools::IndexOf(addresses, out.address, true);

            if (sender >= 0) {
                auto h = holderOf(addresses[static_cast<size_t>(sender)]);
                if (h != holders.end()) {
                    auto& list = h->second;
                    auto held = std::find_if(list.begin(), list.end(), [&](const NftHolding& n) {
                        return n.contract == contract && n.tokenId == tokenId;
                    });
                    if (held != list.end()) {
                        list.erase(held);
                        if (list.empty())
                            holders.erase(h);
                    }
                }
            }
            if (receiver >= 0) {
                const std::string& name = addresses[static_cast<size_t>(receiver)];
                auto h = holderOf(name);
                if (h == holders.end()) {
                    holders.emplace_back(name, std::vector<NftHolding>{});
                    h = std::prev(holders.end());
                }
                h->second.push_back(NftHolding{std::move(contract), tokenId});
            }
        }
    }

    for (const auto& [holder, list] : holders) {
        // The record has room for 128 characters and the zero byte; a longer
        // text is no address of these chains and would be cut to a wrong one.
        if (holder.size() > kNftOwnerMaxLength)
            continue;
        for (const NftHolding& n : list) {
            nftBalanceS record;
            std::memset(&record, 0, sizeof record);
            std::memcpy(record.evm.owner, holder.data(), holder.size());
            std::memcpy(record.evm.contract, n.contract.data(), sizeof record.evm.contract);
            ToBigEndian(n.tokenId, record.evm.tokenId);
            nfts->push_back(record);
        }
    }
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// Contract calls
// ---------------------------------------------------------------------------

void WebService::DecodeContractInput(walletTypeE walletType, transactionDataS& record,
                                     const std::string& input) const
{
    if (record.inputs.empty() || record.outputs.empty())
        return;
    const std::string hex = TSTools::no0x(input);
    const std::vector<uint8_t> bytes = TSTools::DecodeHex(hex);
    if (bytes.size() < 4)
        return;

    const uint32_t selector = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
                              uint32_t{bytes[3]};
    transactionEntryS& firstIn = record.inputs.front();
    transactionEntryS& firstOut = record.outputs.front();
    const uint256_t previousAmount = firstOut.amount;

    switch (selector) {
    case 0xa9059cbb:  // transfer(address,uint256)
    case 0x095ea7b3:  // approve(address,uint256)
        firstOut.operation = selector == 0xa9059cbb ? "TRANSFER" : "APPROVE";
        firstOut.address = ArgumentAddress(hex, 1);
        firstOut.amount = ArgumentWord(bytes, 2);
        firstIn.amount = previousAmount;
        break;
    case 0x23b872dd:  // transferFrom(address,address,uint256)
    case 0x42842e0e:  // safeTransferFrom(address,address,uint256)
        firstOut.operation = selector == 0x23b872dd ? "TRANSFERFROM" : "SAFETRANSFERFROM";
        firstOut.address = ArgumentAddress(hex, 2);
        firstOut.amount = ArgumentWord(bytes, 3);
        firstIn.address = ArgumentAddress(hex, 1);
        firstIn.amount = previousAmount;
        break;
    case 0xaa7415f5:  // transferOut(address,address,uint256,uint64): the token hub's cross-chain transfer
        firstOut.operation = "TRANSFEROUT";
        firstOut.address = ArgumentAddress(hex, 2);
        if (owner_ && TSTools::BaseType(walletType) != static_cast<walletTypeE>(BT_tron))
            firstOut.address = owner_->TransferOutAddress(walletType, firstOut.address);
        firstOut.amount = ArgumentWord(bytes, 3);
        firstIn.memo = ArgumentAddress(hex, 1);
        firstIn.amount = previousAmount;
        break;
    default:
        firstOut.operation = "UNKNOWN";
        firstIn.memo = hex;
        break;
    }
}

// ---------------------------------------------------------------------------
// Merging
// ---------------------------------------------------------------------------

void WebService::MergeTransaction(std::unordered_map<std::string, transactionDataS>& records,
                                  const transactionDataS& record)
{
    auto it = records.find(record.txId);
    if (it == records.end()) {
        records.emplace(record.txId, record);
        return;
    }
    AppendMissing(it->second.inputs, record.inputs);
    AppendMissing(it->second.outputs, record.outputs);
}
