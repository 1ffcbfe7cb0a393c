// The history helpers of the WebService base: the 15-second cache in front of
// Transactions (on an injected clock), the ERC-721 holdings, the naming of
// EVM contract calls (cases in data/contract_calls.json, made from the ABI
// definition by data/make_contract_calls.py) and the merging of records.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "devicelib/webservice/WebService.h"
#include "shared/tools/TSTools.h"

namespace {

// Gives no endpoint defaults and logs each address conversion it is asked for. The tests therefore
// learn from it both what DecodeContractInput wrote and whether it consulted the owner at all.
class FakeOwner final : public WebServiceOwner {
public:
    std::optional<endpointSettingS> DefaultEndpointSetting(walletTypeE, bool) override { return std::nullopt; }
    // Logs the request before looking at the text, so a conversion of an empty text counts too.
    // The "bnb1:" prefix is a marker that tells a converted address from the bare digits:
    // "5aae..." becomes "bnb1:5aae...", while an empty text stays empty.
    std::string TransferOutAddress(walletTypeE walletType, const std::string& hex) override
    {
        conversions.emplace_back(walletType, hex);
        return hex.empty() ? std::string() : "bnb1:" + hex;
    }
    // Holds the requests in call order. Its size staying the same after a call proves that the
    // owner was not asked again.
    std::vector<std::pair<walletTypeE, std::string>> conversions;
};

// Transactions answers a scripted history and counts its calls.
class HistoryService : public WebService {
public:
    // Both endpoint maps are empty because the overridden Transactions needs no address to ask.
    // The clock captures this and reads now on each lookup, so a test moves time by changing the
    // member. The object has to stay where it was built: a copy's clock would go on reading the
    // first object's now.
    explicit HistoryService(WebServiceOwner* owner = nullptr) : WebService(9, "History", owner, {}, {})
    {
        SetWallClock([this] { return now; });
    }

    // Refuses without calling the completion. Like the other refusing overrides below, it lets the
    // class be instantiated; the tests here drive Transactions alone.
    uint16_t Balance(walletTypeE, const std::vector<std::string>&, const std::string&, BalanceCompletion) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t UnspentTransactions(walletTypeE, const std::vector<std::string>&, std::vector<unspentOutputS>*, bool,
                                 char*) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    // Stands in for the remote service behind CachedTransactions and WalletNftBalance. It notes
    // the arguments first and looks at status afterwards, so failed requests are counted as well.
    // On a failure it leaves out, sourceText and leftOut as they were.
    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* out, const char* filter, std::string* sourceText,
                          size_t* leftOut = nullptr) override
    {
        ++calls;
        // Keeps a null filter (nullopt) apart from an empty one, which a plain string could not
        // do.
        lastFilter = filter ? std::optional<std::string>(filter) : std::nullopt;
        lastAddresses = addresses;
        if (status != EC_NO_ERROR)
            return status;
        // Appends and never clears, so whatever the target list held before stays in front. The
        // difference between a miss that appends and a hit that replaces rests on this.
        out->insert(out->end(), history.begin(), history.end());
        if (sourceText)
            *sourceText = source;
        // Adds to the count instead of setting it: a caller coming with 1 and an answer that left
        // out 2 ends with 3.
        if (leftOut)
            *leftOut += unread;
        return status;
    }
    uint16_t TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*) override
    {
        return EC_INS_NOT_SUPPORTED;
    }
    uint16_t SendTransaction(walletTypeE, uint8_t*, uint64_t, bool) override { return EC_INS_NOT_SUPPORTED; }

    // The injected time in seconds. A test moves it forward or back between two lookups to age a
    // cache entry.
    int64_t now = 1'700'000'000;
    int calls = 0;
    // The answer of the next Transactions call. Any value other than EC_NO_ERROR makes that call
    // fail, whatever history holds.
    uint16_t status = EC_NO_ERROR;
    std::vector<transactionDataS> history;
    std::string source = "Explorer";
    size_t unread = 0;  // records the answer left out
    std::optional<std::string> lastFilter;
    // The arguments of the latest call that reached the service. A cache hit leaves them alone, so
    // after a hit they still show the first caller's addresses.
    std::vector<std::string> lastAddresses;
};

// Status 1 is the value with which the holdings tests expect a transfer to count; they set 2 or 3
// by hand for records that must be passed over. The remaining fields keep their defaults.
transactionDataS Tx(const std::string& id)
{
    transactionDataS tx;
    tx.txId = id;
    tx.status = 1;
    return tx;
}

// For a token entry, operation carries the contract label and amount the token id or quantity; an
// empty operation marks the native coin. The flag, index and address kind keep their defaults, and
// tests that need them set them afterwards.
transactionEntryS Entry(const std::string& address, uint256_t amount, const std::string& operation = "",
                        const std::string& memo = "")
{
    transactionEntryS e;
    e.address = address;
    e.amount = amount;
    e.operation = operation;
    e.memo = memo;
    return e;
}

// Keeps order and repetitions, so comparing the result checks the sequence of the records and not
// merely which ones are present.
std::vector<std::string> Ids(const std::vector<transactionDataS>& list)
{
    std::vector<std::string> ids;
    for (const auto& tx : list)
        ids.push_back(tx.txId);
    return ids;
}

// ---------------------------------------------------------------------------
// History cache
// ---------------------------------------------------------------------------

TEST(HistoryCache, ServesAnAnswerForFifteenSecondsOfTheWallClock)
{
    HistoryService s;
    s.history = {Tx("a1"), Tx("a2")};
    std::vector<transactionDataS> list;
    std::string source;

    // The tests compare with the literal 0x9000 although the service returns EC_NO_ERROR, which
    // pins the numeric value that callers receive.
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x", "y"}, &list, nullptr, &source), 0x9000);
    EXPECT_EQ(s.calls, 1);
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(source, "Explorer");

    // The service would answer differently now; the cache still holds the
    // first answer and replaces the caller's list with it.
    s.history = {Tx("b1")};
    s.source = "Other";
    // The limit is inclusive: an entry aged exactly 15 seconds is still served, and at 16 it is
    // not.
    s.now += 15;
    list = {Tx("caller's own")};
    source.clear();
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x", "y"}, &list, nullptr, &source), 0x9000);
    EXPECT_EQ(s.calls, 1) << "15 seconds old: still valid";
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(source, "Explorer");

    // No source text wanted: the hit still answers.
    list.clear();
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x", "y"}, &list, nullptr, nullptr), 0x9000);
    EXPECT_EQ(s.calls, 1);

    // This step also shows that a hit does not renew the stamp. Had the lookup at 15 seconds
    // restarted the window, the entry would be 1 second old here and the call count would stay at
    // 1.
    s.now += 1;
    list.clear();
    // The list is cleared first because this lookup is a miss, and a miss appends to what the
    // caller holds.
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x", "y"}, &list, nullptr, &source), 0x9000);
    EXPECT_EQ(s.calls, 2) << "16 seconds old: asked again";
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"b1"}));
    EXPECT_EQ(source, "Other");

    // The stale entry went with that lookup: the fresh one alone answers.
    list.clear();
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x", "y"}, &list, nullptr, nullptr), 0x9000);
    EXPECT_EQ(s.calls, 2);
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"b1"}));
}

TEST(HistoryCache, TheRecordsLeftOutAreCountedOnAHitAsOnTheAnswer)
{
    HistoryService s;
    s.history = {Tx("a1")};
    s.unread = 2;
    std::vector<transactionDataS> list;
    size_t leftOut = 1;  // the caller's count grows
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &list, nullptr, nullptr, &leftOut), 0x9000);
    EXPECT_EQ(leftOut, 3u);
    // With the service now reporting nothing left out, the 2 expected below can come only from the
    // count stored along with the entry.
    s.unread = 0;
    leftOut = 0;
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &list, nullptr, nullptr, &leftOut), 0x9000);
    EXPECT_EQ(s.calls, 1) << "from the cache";
    EXPECT_EQ(leftOut, 2u);
    // No count wanted: the call still answers.
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &list, nullptr, nullptr), 0x9000);
}

TEST(HistoryCache, AHitGivesBackEveryFieldOfEveryRecord)
{
    // The extremes of every field: the widest amounts and counts, the
    // negative times and numbers, texts empty, long and holding zero bytes.
    transactionDataS full = Tx(std::string(64, 'f'));
    // The explicit length 3 is needed for the memo: built from the bare literal, the string would
    // end at the zero byte and the case would test nothing. The amount is the complement of zero,
    // so all 256 bits are set.
    full.inputs = {Entry("bc1q" + std::string(58, 'x'), ~uint256_t(0), std::string(64, 'A'), std::string("m\0e", 3)),
                   Entry("", 0)};
    full.inputs[0].reserved1 = -1;
    full.inputs[0].reserved2 = INT32_MIN;
    full.inputs[0].addressType = 24;
    // The amounts cover different widths: bit 200 lies beyond three 64-bit words, while 127 and
    // 128 sit on either side of the largest value that fits in seven bits.
    full.outputs = {Entry("o1", uint256_t(1) << 200, "TRANSFER"), Entry("o2", 127), Entry("o3", 128, "", "memo")};
    full.outputs[2].reserved1 = 1;
    full.outputs[2].reserved2 = INT32_MAX;
    full.feeUnits = UINT64_MAX;
    full.feePrice = 1;
    full.confirmations = 0xFFFFFFFFull;
    full.time = -1;
    full.size = 253;
    full.nonce = INT64_MIN;
    full.chainId = 0x7FFFFFFFFFFFFFFF;
    full.status = 3;
    full.extraInfo = std::string(300, 'e');
    transactionDataS bare;  // every field as a record starts
    bare.time = 1'700'000'000;

    HistoryService s;
    // The full record twice, its entries' texts recurring, and one text in
    // another field's place; then ids of every form: hexadecimal in either
    // letter case or digits alone, and as texts those of mixed case, of an
    // odd length, with a prefix, in base 58, and none.
    transactionDataS swapped = full;
    // The id has the same hexadecimal digits as that of the full record but in upper case. A cache
    // that stored ids as plain bytes without noting the letter case would give both back alike.
    swapped.txId = std::string(64, 'F');
    // The text of an address now stands in a memo, and below it the text of an operation stands in
    // an address. If texts are stored once and shared, the sharing must not depend on the field
    // they came from.
    swapped.outputs[0].memo = full.inputs[0].address;
    swapped.outputs[1].address = "TRANSFER";
    s.history = {full, bare, full, swapped};
    // "00ab19ef" and "00AB19EF" stand for the same bytes and differ only in letter case, and
    // "00Ab19ef" mixes both. "abc" has half a byte too many, and "ABCDEFG1" has an even length but
    // a letter outside the hexadecimal digits. Each must come back letter for letter.
    for (const char* id : {"00ab19ef", "00AB19EF", "0123456789", "00Ab19ef", "abc", "0x00ab", "0x00AB",
                           "5VERv8NMvzbJMEkV8xnrLkEaWRtSz1CosKDYjCJjBRnbJLgp", "ab cd", "ABCDEFG1"}) {
        transactionDataS record = Tx(id);
        record.outputs = {Entry("o1", 5, "TRANSFER")};
        s.history.push_back(record);
    }
    std::vector<transactionDataS> first;
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &first, nullptr, nullptr), 0x9000);
    // The foreign record must vanish: the size check below would find one record too many if a hit
    // appended.
    std::vector<transactionDataS> hit = {Tx("caller's own")};
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &hit, nullptr, nullptr), 0x9000);
    // Without this check the comparison could pass on a second answer from the service and would
    // say nothing about the stored copy.
    ASSERT_EQ(s.calls, 1);

    // Compares all the entry fields set above, including the flag, the index and the address kind,
    // which MergeTransaction ignores. The sizes are compared first because the loop indexes both
    // lists by the length of a.
    const auto sameEntries = [](const std::vector<transactionEntryS>& a, const std::vector<transactionEntryS>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].address != b[i].address || a[i].amount != b[i].amount || a[i].operation != b[i].operation
                || a[i].memo != b[i].memo || a[i].reserved1 != b[i].reserved1 || a[i].reserved2 != b[i].reserved2
                || a[i].addressType != b[i].addressType)
                return false;
        }
        return true;
    };
    // Has to stop the test on a mismatch, since the loop indexes both lists. Expected are 14
    // records: the four built by hand and one for each of the ten ids.
    ASSERT_EQ(hit.size(), s.history.size());
    for (size_t i = 0; i < hit.size(); ++i) {
        const transactionDataS& got = hit[i];
        const transactionDataS& want = s.history[i];
        EXPECT_EQ(got.txId, want.txId) << i;
        EXPECT_TRUE(sameEntries(got.inputs, want.inputs)) << i;
        EXPECT_TRUE(sameEntries(got.outputs, want.outputs)) << i;
        EXPECT_EQ(got.feeUnits, want.feeUnits) << i;
        EXPECT_EQ(got.feePrice, want.feePrice) << i;
        EXPECT_EQ(got.confirmations, want.confirmations) << i;
        EXPECT_EQ(got.time, want.time) << i;
        EXPECT_EQ(got.size, want.size) << i;
        EXPECT_EQ(got.nonce, want.nonce) << i;
        EXPECT_EQ(got.chainId, want.chainId) << i;
        EXPECT_EQ(got.status, want.status) << i;
        EXPECT_EQ(got.extraInfo, want.extraInfo) << i;
    }
}

// Makes two lookups on one service at one moment and reads from the call count whether they met
// the same entry. The addresses are joined in the given order with empty ones dropped, so {"x",
// "", "y"} finds the entry of {"x", "y"} but {"y", "x"} does not.
TEST(HistoryCache, KeyIsTypeJoinedAddressesAndTheFilterOfEvmTypes)
{
    // The first lookup is described by type, addresses and filter, the second by the three fields
    // starting with "second". With sameKey the second must be a hit.
    struct Row {
        const char* why;
        walletTypeE type;
        std::vector<std::string> addresses;
        const char* filter;
        walletTypeE secondType;
        std::vector<std::string> second;
        const char* secondFilter;
        bool sameKey;
    } rows[] = {
        {"address order", WT_bitCoin, {"x", "y"}, nullptr, WT_bitCoin, {"y", "x"}, nullptr, false},
        {"an empty address", WT_bitCoin, {"x", "y"}, nullptr, WT_bitCoin, {"x", "", "y"}, nullptr, true},
        {"the filter of a non-EVM type", WT_tron, {"x"}, "c1", WT_tron, {"x"}, "c2", true},
        {"a null and an empty filter", WT_ethereum, {"x"}, nullptr, WT_ethereum, {"x"}, "", true},
        {"the filter of an EVM type", WT_ethereum, {"x"}, "c1", WT_ethereum, {"x"}, "c2", false},
        {"the filter of an EVM custom chain", static_cast<walletTypeE>(BT_ethereumCustom), {"x"}, "c1",
         static_cast<walletTypeE>(BT_ethereumCustom), {"x"}, "c2", false},
        {"the same EVM filter", WT_bscErc20Custom, {"x"}, "c1", WT_bscErc20Custom, {"x"}, "c1", true},
        {"the wallet type", WT_bitCoin, {"x"}, nullptr, WT_liteCoin, {"x"}, nullptr, false},
    };
    for (const Row& row : rows) {
        // Each row needs a service of its own; otherwise an entry stored by an earlier row could
        // answer and spoil the count.
        HistoryService s;
        s.history = {Tx("h")};
        std::vector<transactionDataS> list;
        ASSERT_EQ(s.CachedTransactions(row.type, row.addresses, &list, row.filter, nullptr), 0x9000) << row.why;
        ASSERT_EQ(s.CachedTransactions(row.secondType, row.second, &list, row.secondFilter, nullptr), 0x9000)
            << row.why;
        // One call means the second lookup was answered from the cache, two mean that it reached
        // the service.
        EXPECT_EQ(s.calls, row.sameKey ? 1 : 2) << row.why;
        // The service always receives the caller's own arguments.
        EXPECT_EQ(s.lastAddresses, row.sameKey ? row.addresses : row.second) << row.why;
    }
}

TEST(HistoryCache, FilterReachesTheServiceUnchanged)
{
    HistoryService s;
    std::vector<transactionDataS> list;
    ASSERT_EQ(s.CachedTransactions(WT_tron, {"x"}, &list, "TR7contract", nullptr), 0x9000);
    EXPECT_EQ(s.lastFilter, std::optional<std::string>("TR7contract")) << "kept out of the key, not out of the call";
    // The other wallet type makes another key, so this lookup reaches the service at the same
    // clock time and shows a null filter arriving as null.
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &list, nullptr, nullptr), 0x9000);
    EXPECT_EQ(s.lastFilter, std::nullopt);
}

TEST(HistoryCache, AFailedHistoryIsNotKept)
{
    HistoryService s;
    s.status = EC_SERVICE_NOT_AVAILABLE;
    s.history = {Tx("h")};
    std::vector<transactionDataS> list;
    std::string source = "unchanged";
    EXPECT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &list, nullptr, &source), EC_SERVICE_NOT_AVAILABLE);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &list, nullptr, &source), EC_SERVICE_NOT_AVAILABLE);
    // Two requests for two lookups at the same clock time: the first failure left nothing behind
    // that could answer the second.
    EXPECT_EQ(s.calls, 2);

    s.status = EC_NO_ERROR;
    EXPECT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &list, nullptr, &source), 0x9000);
    EXPECT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &list, nullptr, &source), 0x9000);
    // Four lookups, three requests: two failures, then a success that is stored, then a hit on it.
    EXPECT_EQ(s.calls, 3);
}

// Records a caller had in its list before a miss are that caller's: the next
// caller of the same key receives the service's answer alone.
TEST(HistoryCache, KeepsOnlyTheServicesAnswer)
{
    HistoryService s;
    s.history = {Tx("answer")};
    // The list is not empty on purpose. If the cache stored the caller's whole list after a miss
    // instead of the answer alone, this record would turn up in the second caller's result.
    std::vector<transactionDataS> first = {Tx("first caller's own")};
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &first, nullptr, nullptr), 0x9000);
    EXPECT_EQ(Ids(first), (std::vector<std::string>{"first caller's own", "answer"})) << "a miss appends";

    std::vector<transactionDataS> second;
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &second, nullptr, nullptr), 0x9000);
    EXPECT_EQ(s.calls, 1);
    EXPECT_EQ(Ids(second), (std::vector<std::string>{"answer"}));
}

// A wall clock set back would otherwise keep serving an entry until it
// catches up with the stamp.
TEST(HistoryCache, AnEntryStampedAheadOfTheClockIsNotServed)
{
    HistoryService s;
    s.history = {Tx("h")};
    std::vector<transactionDataS> list;
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &list, nullptr, nullptr), 0x9000);
    // The entry's age becomes -3600 seconds. A test that asked only whether the age is at most 15
    // would take that for fresh.
    s.now -= 3600;
    ASSERT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, &list, nullptr, nullptr), 0x9000);
    EXPECT_EQ(s.calls, 2);
}

TEST(HistoryCache, NullListIsRefusedWithoutRequest)
{
    HistoryService s;
    // The null list is noticed before the service is asked, which the call count of 0 confirms.
    EXPECT_EQ(s.CachedTransactions(WT_bitCoin, {"x"}, nullptr, nullptr, nullptr), 0x6AF0);
    EXPECT_EQ(s.calls, 0);
}

// ---------------------------------------------------------------------------
// NFT holdings
// ---------------------------------------------------------------------------

const std::string kContractA = "0x06012c8cf97bead5deae237070f9587f8e7a266d";
// Written without the "0x" that kContractA carries, so the rows using both cover the two spellings
// of a contract label. Either one has 40 digits, that is 20 bytes.
const std::string kContractB = "b47e3cd837ddf8e4c57f05d70ab865de6e193bbb";

// Builds the shape the holdings walk expects: the input and the output at the same position
// describe one transfer, both with the contract in operation and the token id in amount. The
// confirmations give the age, and more of them mean an older transfer.
transactionDataS NftTransfer(const std::string& id, uint64_t confirmations, const std::string& from,
                             const std::string& to, const std::string& contract, uint256_t tokenId)
{
    transactionDataS tx = Tx(id);
    tx.confirmations = confirmations;
    tx.inputs.push_back(Entry(from, tokenId, contract));
    tx.outputs.push_back(Entry(to, tokenId, contract));
    return tx;
}

// The defaulted comparison covers owner, contract and token id, and comparing whole vectors also
// checks the order of the records.
struct Holding {
    std::string owner;
    std::vector<uint8_t> contract;
    uint256_t tokenId;
    bool operator==(const Holding&) const = default;
};

// Reads the records back byte by byte: owner text with its zero byte, 20
// contract bytes at 129, the big-endian token id at 149, zeros to 289.
std::vector<Holding> Read(const std::vector<nftBalanceS>& records)
{
    // Works on raw bytes rather than on members, so a change in the record's layout shows up as a
    // failure. The checks use EXPECT because the ASSERT macros need a function returning void.
    std::vector<Holding> out;
    for (const nftBalanceS& r : records) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&r);
        Holding h;
        // Searches the 129 bytes of the owner field alone: the closing zero has to lie inside it,
        // or the text would run on into the contract bytes.
        const void* zero = std::memchr(bytes, 0, 129);
        EXPECT_NE(zero, nullptr);
        h.owner.assign(reinterpret_cast<const char*>(bytes));
        // Everything after the owner text up to the contract must be zero, so bytes left over from
        // a longer text would be noticed.
        for (size_t i = h.owner.size(); i < 129; ++i)
            EXPECT_EQ(bytes[i], 0);
        h.contract.assign(bytes + 129, bytes + 149);
        // Takes the 32 bytes from 149 to 180 with the highest first. Each step moves the value up
        // by 8 bits, so the bytes 01 02 at the end read as 0x0102, that is 258.
        for (size_t i = 149; i < 181; ++i)
            h.tokenId = (h.tokenId << 8) | uint256_t(bytes[i]);
        for (size_t i = 181; i < 289; ++i)
            EXPECT_EQ(bytes[i], 0) << "byte " << i;
        out.push_back(std::move(h));
    }
    return out;
}

std::vector<uint8_t> Bytes(const std::string& hex) { return TSTools::DecodeHex(hex); }

TEST(NftHoldings, RecordLayout)
{
    HistoryService s;
    // The halves are given high part first, which makes the 32 bytes run from 1 to 32. Every byte
    // differs from the others, so reversed bytes or swapped halves cannot go unnoticed.
    const uint256_t big(uint128_t(0x0102030405060708ULL, 0x090A0B0C0D0E0F10ULL),
                        uint128_t(0x1112131415161718ULL, 0x191A1B1C1D1E1F20ULL));
    // The history spells the receiver "MyAddr" while the wallet asks for "myaddr". The match
    // ignores letter case, and the record carries the spelling of the request.
    s.history = {NftTransfer("t1", 5, "someone", "MyAddr", kContractA, big)};
    std::vector<nftBalanceS> records;
    ASSERT_EQ(s.WalletNftBalance(WT_ethErc721Custom, {"myaddr"}, &records), 0x9000);
    ASSERT_EQ(records.size(), 1u);
    const auto* bytes = reinterpret_cast<const uint8_t*>(records.data());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes)), "myaddr") << "the caller's spelling";
    EXPECT_EQ(std::vector<uint8_t>(bytes + 129, bytes + 149), Bytes(kContractA));
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(bytes[149 + i], i + 1) << "token id byte " << i;
    // Called for the checks it makes on the zero bytes; the holdings it returns are not needed
    // here.
    Read(records);
}

// Follows each token through the transfers from oldest to newest: an arrival at a given address
// adds a holding and a departure removes the matching one. In the row with four transfers, A1, B1
// and A2 arrive in that order and A1 then leaves, so B1 and A2 remain.
TEST(NftHoldings, TransfersInAndOutOfTheGivenAddresses)
{
    // The row that ends with nothing held is the one that proves the sorting. Walked as listed,
    // the departure would come first and find nothing, and the arrival after it would leave token
    // 7 held. The first row ends with one record in either direction.
    struct Row {
        const char* why;
        std::vector<transactionDataS> history;
        std::vector<std::string> addresses;
        std::vector<Holding> expected;
    } rows[] = {
        {"received, sent away and received again: one record",
         // Listed newest first; the holdings run oldest (most confirmations) first.
         {NftTransfer("t3", 10, "other", "me", kContractA, 7), NftTransfer("t2", 20, "me", "other", kContractA, 7),
          NftTransfer("t1", 30, "other", "me", kContractA, 7)},
         {"me"},
         {{"me", Bytes(kContractA), 7}}},
        {"received and sent away, listed newest first: nothing held",
         {NftTransfer("t2", 20, "me", "other", kContractA, 7), NftTransfer("t1", 30, "other", "me", kContractA, 7)},
         {"me"},
         {}},
        {"received by one given address and sent to another: the receiver holds it",
         {NftTransfer("t1", 30, "other", "alice", kContractA, 7), NftTransfer("t2", 20, "alice", "bob", kContractA, 7)},
         {"alice", "bob"},
         {{"bob", Bytes(kContractA), 7}}},
        {"sent without having been received: nothing",
         {NftTransfer("t1", 30, "me", "other", kContractA, 7)},
         {"me"},
         {}},
        {"only the matching token leaves",
         {NftTransfer("t1", 30, "x", "me", kContractA, 1), NftTransfer("t2", 29, "x", "me", kContractB, 1),
          NftTransfer("t3", 28, "x", "me", kContractA, 2), NftTransfer("t4", 27, "me", "x", kContractA, 1)},
         {"me"},
         {{"me", Bytes(kContractB), 1}, {"me", Bytes(kContractA), 2}}},
        {"a contract label of 19 bytes is no token",
         {NftTransfer("t1", 30, "x", "me", "06012c8cf97bead5deae237070f9587f8e7a26", 1)},
         {"me"},
         {}},
        {"a label that is not hexadecimal is no token",
         {NftTransfer("t1", 30, "x", "me", "CryptoKitties", 1)},
         {"me"},
         {}},
        {"addresses compared without letter case",
         {NftTransfer("t1", 30, "x", "0xABCdef", kContractA, 3)},
         {"0xabcDEF"},
         {{"0xabcDEF", Bytes(kContractA), 3}}},
    };
    for (Row& row : rows) {
        // A shared service would break the rows: most of them ask for the same type and address at
        // the same clock time, so the cache would answer them with an earlier row's history.
        HistoryService s;
        s.history = row.history;
        std::vector<nftBalanceS> records;
        ASSERT_EQ(s.WalletNftBalance(WT_ethErc721Custom, row.addresses, &records), 0x9000) << row.why;
        EXPECT_EQ(Read(records), row.expected) << row.why;
    }
}

TEST(NftHoldings, OnlySettledTransactionsAndPairedEntriesCount)
{
    HistoryService s;
    // The token ids differ from record to record, so the expected list shows which records
    // counted: 1 and 2 belong to the pending and the failed one, 4 to the input without a partner.
    transactionDataS pending = NftTransfer("p", 40, "x", "me", kContractA, 1);
    pending.status = 2;
    transactionDataS failed = NftTransfer("f", 40, "x", "me", kContractA, 2);
    failed.status = 3;
    // Two inputs but one output: the second input has no partner and ends the walk.
    transactionDataS unpaired = NftTransfer("u", 40, "x", "me", kContractA, 3);
    unpaired.inputs.push_back(Entry("x", 4, kContractA));
    // A first position that is no token does not stop the next one.
    transactionDataS mixed = Tx("m");
    mixed.confirmations = 40;
    // The first position moves the native coin, recognisable by its empty label, and the second
    // one a token. The walk skips a position without a token but goes on, whereas a missing
    // partner ends it.
    mixed.inputs = {Entry("x", 100, ""), Entry("x", 5, kContractA)};
    mixed.outputs = {Entry("me", 100, ""), Entry("me", 5, kContractA)};
    s.history = {pending, failed, unpaired, mixed};

    std::vector<nftBalanceS> records;
    ASSERT_EQ(s.WalletNftBalance(WT_ethErc721Custom, {"me"}, &records), 0x9000);
    // The records that count all have 40 confirmations, and the expected order 3, 5 is that of the
    // history: equal ages keep their listed order.
    EXPECT_EQ(Read(records), (std::vector<Holding>{{"me", Bytes(kContractA), 3}, {"me", Bytes(kContractA), 5}}));
}

TEST(NftHoldings, RecordsAreAppendedAndHistoryComesThroughTheCache)
{
    HistoryService s;
    s.history = {NftTransfer("t1", 30, "x", "me", kContractA, 1)};
    // Starts with one foreign record filled with a byte pattern, so that overwriting or clearing
    // it would show. The new holding has to come second.
    std::vector<nftBalanceS> records(1);
    std::memset(records.data(), 0x5A, sizeof(nftBalanceS));
    ASSERT_EQ(s.WalletNftBalance(WT_ethErc721Custom, {"me"}, &records), 0x9000);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(records.data())[0], 0x5A) << "earlier records stay";

    // The history view of the same wallet a moment earlier is reused.
    std::vector<transactionDataS> list;
    // Finds the entry the holdings request left behind, because type, address and filter agree.
    // The filter matters here: for an EVM type it belongs to the key, so this hit needs both
    // requests to come without one.
    ASSERT_EQ(s.CachedTransactions(WT_ethErc721Custom, {"me"}, &list, nullptr, nullptr), 0x9000);
    EXPECT_EQ(s.calls, 1);
    EXPECT_EQ(s.lastFilter, std::nullopt) << "the holdings ask without a filter";
}

TEST(NftHoldings, OnlyErc721TypesOfTheEvmFamilies)
{
    // Puts a type together from its parts: the family of the custom EVM chain, the ERC-721 bits
    // and the custom flag. The casts turn the different enums into integers before they are
    // combined.
    const uint32_t erc721OfCustomChain = uint32_t{BT_ethereumCustom} | uint32_t{TS_erc721} | WalletTypeMask::Custom;
    // The type is an integer so that named types and combined ones fit in one column; it is cast
    // back at the call.
    struct Row {
        const char* why;
        uint32_t type;
        uint16_t status;
    } rows[] = {
        {"Ethereum ERC-721", WT_ethErc721Custom, 0x9000},
        {"BNB Smart Chain ERC-721", WT_bscErc721Custom, 0x9000},
        {"ERC-721 of a custom EVM chain", erc721OfCustomChain, 0x9000},
        {"ERC-20", WT_ethErc20Custom, 0x6AF0},
        {"the network itself", WT_ethereum, 0x6AF0},
        {"Solana NFT", uint32_t{WT_solanaSplCustom} | uint32_t{TS_splNft}, 0x6AF0},
        {"Cardano NFT", WT_cardanoNativeNftCustom, 0x6AF0},
        {"ERC-721 bits on a non-EVM family", uint32_t{BT_tron} | uint32_t{TS_erc721} | WalletTypeMask::Custom, 0x6AF0},
        {"Bitcoin", WT_bitCoin, 0x6AF0},
    };
    for (const Row& row : rows) {
        HistoryService s;
        std::vector<nftBalanceS> records;
        EXPECT_EQ(s.WalletNftBalance(static_cast<walletTypeE>(row.type), {"me"}, &records), row.status) << row.why;
        // A refused type costs no request. An accepted one asks exactly once and succeeds even
        // though the scripted history is empty.
        EXPECT_EQ(s.calls, row.status == 0x9000 ? 1 : 0) << row.why;
    }
}

TEST(NftHoldings, AFailedHistoryIsPassedOn)
{
    HistoryService s;
    s.status = EC_SERVICE_NOT_AVAILABLE;
    s.history = {NftTransfer("t1", 30, "x", "me", kContractA, 1)};
    std::vector<nftBalanceS> records;
    EXPECT_EQ(s.WalletNftBalance(WT_ethErc721Custom, {"me"}, &records), EC_SERVICE_NOT_AVAILABLE);
    EXPECT_TRUE(records.empty());
    // A null record list gets the same 0x6AF0 as a null history list does in CachedTransactions.
    EXPECT_EQ(s.WalletNftBalance(WT_ethErc721Custom, {"me"}, nullptr), 0x6AF0);
}

TEST(NftHoldings, AnOwnerTextTooLongForTheRecordIsLeftOut)
{
    HistoryService s;
    // The owner field has 129 bytes including the closing zero. A text of 128 characters just
    // fills it, and one of 129 would need 130 bytes. The longer one loses its record, but the call
    // still succeeds and the other owner's record is delivered.
    const std::string longName(129, 'a');
    const std::string fits(128, 'b');
    s.history = {NftTransfer("t1", 30, "x", longName, kContractA, 1), NftTransfer("t2", 30, "x", fits, kContractA, 2)};
    std::vector<nftBalanceS> records;
    ASSERT_EQ(s.WalletNftBalance(WT_ethErc721Custom, {longName, fits}, &records), 0x9000);
    EXPECT_EQ(Read(records), (std::vector<Holding>{{fits, Bytes(kContractA), 2}}));
}

// ---------------------------------------------------------------------------
// Contract calls
// ---------------------------------------------------------------------------

std::string ReadFile(const char* path)
{
    // The path is relative, so the tests have to run from the directory that holds data. A missing
    // file gives an empty text, which the JSON parser rejects, so the caller's parse check reports
    // it.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every value is a marker that no decoded call is expected to produce by chance: "IN0" with 3 and
// "OUT0" with 7 show which fields were rewritten and which were left alone.
transactionDataS CallRecord()
{
    transactionDataS tx = Tx("call");
    tx.inputs = {Entry("IN0", 3)};
    tx.outputs = {Entry("OUT0", 7)};
    return tx;
}

TEST(ContractInput, CasesFromTheAbiDefinition)
{
    const std::string text = ReadFile("data/contract_calls.json");
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    ASSERT_FALSE(doc.HasParseError());
    // Stops the test before the loop if the shape is wrong, since rapidjson does not allow access
    // to a missing member or treating another type as an array.
    ASSERT_TRUE(doc.IsObject() && doc.HasMember("cases") && doc["cases"].IsArray());
    // Guards against a truncated case file: with an empty list the loop below would check nothing
    // and still pass.
    ASSERT_GT(doc["cases"].Size(), 10u);

    HistoryService s;  // no owner: TRANSFEROUT keeps the digits
    for (const auto& c : doc["cases"].GetArray()) {
        const std::string name = c["name"].GetString();
        // DecodeContractInput changes the record in place, so each case has to start from a new
        // one.
        transactionDataS tx = CallRecord();
        s.DecodeContractInput(WT_bsc, tx, c["input"].GetString());
        // Decoding rewrites the existing entries and adds none. The sizes are also checked here
        // because the references below need an element 0.
        ASSERT_EQ(tx.inputs.size(), 1u) << name;
        ASSERT_EQ(tx.outputs.size(), 1u) << name;
        const transactionEntryS& in = tx.inputs[0];
        const transactionEntryS& out = tx.outputs[0];
        // The presence of the member is what counts, not its value. The continue keeps such a case
        // away from the expected fields read below.
        if (c.HasMember("unchanged")) {
            EXPECT_EQ(out.operation, "") << name;
            EXPECT_EQ(out.address, "OUT0") << name;
            EXPECT_EQ(out.amount, uint256_t(7)) << name;
            EXPECT_EQ(in.address, "IN0") << name;
            EXPECT_EQ(in.memo, "") << name;
            EXPECT_EQ(in.amount, uint256_t(3)) << name;
            continue;
        }
        EXPECT_EQ(out.operation, c["outputOperation"].GetString()) << name;
        EXPECT_EQ(out.address, c["outputAddress"].GetString()) << name;
        // The amounts are stored as text because they can be as wide as 256 bits, while rapidjson
        // reads integers of at most 64 bits exactly.
        EXPECT_EQ(out.amount, uint256_t(std::string(c["outputAmount"].GetString()))) << name;
        EXPECT_EQ(out.memo, "") << name;
        EXPECT_EQ(in.address, c["inputAddress"].GetString()) << name;
        EXPECT_EQ(in.memo, c["inputMemo"].GetString()) << name;
        EXPECT_EQ(in.operation, "") << name;
        const std::string inAmount = c["inputAmount"].GetString();
        // "previous" means the amount the output had before decoding. The input then takes over
        // the 7 of CallRecord's output and does not keep its own 3.
        EXPECT_EQ(in.amount, inAmount == "previous" ? uint256_t(7) : uint256_t(inAmount)) << name;
    }
}

TEST(ContractInput, TransferOutNamesTheAddressOnThePairedChain)
{
    const std::string recipient = "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed";
    // The call data is the selector of 8 digits followed by three words of 64 digits: an address
    // padded with 24 zeros, the recipient padded likewise, and the amount 9 padded with 63 zeros.
    // The address that must end up in the output is the second word, not the first.
    const std::string input = std::string("0xaa7415f5") + std::string(24, '0') + "dbf03b407c01e7cd3cbea99509d93f8dddc8c6fb" +
                              std::string(24, '0') + recipient + std::string(63, '0') + "9";

    // Declared before the service because the service receives a pointer to it; locals are
    // destroyed in reverse order, so the owner outlives its user.
    FakeOwner owner;
    HistoryService s(&owner);
    transactionDataS tx = CallRecord();
    s.DecodeContractInput(WT_bsc, tx, input);
    EXPECT_EQ(tx.outputs[0].operation, "TRANSFEROUT");
    EXPECT_EQ(tx.outputs[0].address, "bnb1:" + recipient);
    EXPECT_EQ(tx.outputs[0].amount, uint256_t(9));
    ASSERT_EQ(owner.conversions.size(), 1u);
    EXPECT_EQ(owner.conversions[0].first, WT_bsc);

    // Tron's history reader names its calls the same way; its addresses stay.
    tx = CallRecord();
    // The record was rebuilt first, since the earlier call had rewritten it. The count of
    // conversions staying at 1 proves that the plain digits come from not asking the owner, rather
    // than from an answer without a prefix.
    s.DecodeContractInput(WT_tron, tx, input);
    EXPECT_EQ(tx.outputs[0].address, recipient);
    EXPECT_EQ(owner.conversions.size(), 1u);
}

TEST(ContractInput, ARecordWithoutEntriesIsLeftAlone)
{
    HistoryService s;
    transactionDataS tx = Tx("no entries");
    s.DecodeContractInput(WT_ethereum, tx, "0xdeadbeef");
    EXPECT_TRUE(tx.inputs.empty());
    EXPECT_TRUE(tx.outputs.empty());
    // Now there is an output but still no input. Decoding writes to both sides, so a record
    // lacking either one must keep its output unlabelled.
    tx.outputs = {Entry("OUT0", 7)};
    s.DecodeContractInput(WT_ethereum, tx, "0xdeadbeef");
    EXPECT_EQ(tx.outputs[0].operation, "");
}

// ---------------------------------------------------------------------------
// Merging
// ---------------------------------------------------------------------------

TEST(MergeTransaction, AddsOnlyEntriesNotHeld)
{
    // MergeTransaction looks records up by transaction id, so parts of one transaction that arrive
    // separately meet in a single record.
    std::unordered_map<std::string, transactionDataS> records;
    transactionDataS native = Tx("h1");
    native.feeUnits = 21000;
    native.inputs = {Entry("alice", 5)};
    native.outputs = {Entry("bob", 5)};
    WebService::MergeTransaction(records, native);
    // Has to come before any access with records["h1"]: operator[] would create a missing record
    // and hide that nothing was inserted.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records["h1"].feeUnits, 21000u) << "an absent record is inserted whole";

    // The same entries again: nothing is added.
    WebService::MergeTransaction(records, native);
    EXPECT_EQ(records["h1"].inputs.size(), 1u);
    EXPECT_EQ(records["h1"].outputs.size(), 1u);

    // A token transfer of the same transaction: equal inputs, one new output.
    transactionDataS token = Tx("h1");
    // Differs from the 21000 already held, so the later check can tell a fee that was kept from
    // one that was overwritten.
    token.feeUnits = 1;
    token.inputs = {Entry("alice", 5)};
    // Bob's entry equals the one held and is skipped, while carol's is new and goes to the end,
    // which is why it is looked for at index 1.
    token.outputs = {Entry("bob", 5), Entry("carol", 5, "c0ffee")};
    WebService::MergeTransaction(records, token);
    ASSERT_EQ(records["h1"].inputs.size(), 1u);
    ASSERT_EQ(records["h1"].outputs.size(), 2u);
    EXPECT_EQ(records["h1"].outputs[1].address, "carol");
    EXPECT_EQ(records["h1"].feeUnits, 21000u) << "the held record's own fields stay";

    // Entries differing in one of the four compared fields are different.
    struct Row {
        const char* why;
        transactionEntryS entry;
    } rows[] = {
        {"address", Entry("bob2", 5)},
        {"amount", Entry("bob", 6)},
        {"label", Entry("bob", 5, "c0ffef")},
        {"extra", Entry("bob", 5, "", "memo")},
        {"address letter case", Entry("BOB", 5)},
    };
    for (const Row& row : rows) {
        // Measured anew for each row, because every merge leaves its entry in the list: the
        // outputs grow from two to seven over the five rows.
        const size_t before = records["h1"].outputs.size();
        transactionDataS again = Tx("h1");
        again.outputs = {row.entry};
        WebService::MergeTransaction(records, again);
        EXPECT_EQ(records["h1"].outputs.size(), before + 1) << row.why;
    }

    // Flag, output index and address kind are not compared.
    transactionDataS same = Tx("h1");
    transactionEntryS e = Entry("alice", 5);
    e.reserved1 = 1;
    e.reserved2 = 4;
    e.addressType = AT_PKH;
    // Equals the held input in the four compared fields and differs in the other three, so it must
    // not be added as a second entry.
    same.inputs = {e};
    WebService::MergeTransaction(records, same);
    EXPECT_EQ(records["h1"].inputs.size(), 1u);

    // Another id makes another record, even when that record has no entries.
    WebService::MergeTransaction(records, Tx("h2"));
    EXPECT_EQ(records.size(), 2u);
}

} // namespace
