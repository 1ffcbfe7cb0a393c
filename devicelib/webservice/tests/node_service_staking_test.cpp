// Cardano staking data and the exchange history of the node-service client:
// the four reply readers fed with replies built in memory, the DRep ids
// against an independent BIP 173 encoder (data/make_staking_fixtures.py),
// and the requests, refusals and completions against the local HTTPS test
// server.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "shared/tools/TSTools.h"
#include "server/ReplyFixtures.h"

using namespace std::chrono_literals;

namespace {

constexpr walletTypeE kAda = WT_cardano;
// A second wallet type value that the tests expect to be treated like kAda: it reads pools listed
// under the ticker "ADA" and sends "ADA" in a DrepInfo request.
constexpr walletTypeE kAdaToken = static_cast<walletTypeE>(0x260E0000);
constexpr uint64_t kU64Max = std::numeric_limits<uint64_t>::max();

using wstest::ReplyOf;

// Wraps a body in a success reply. The argument is spliced in as raw JSON, so a text needs its own
// quotes: Envelope("[]") gives {"errorCode":null,"responseBody":[]}. Success is errorCode null;
// the envelope test below shows that 0 is not accepted.
std::string Envelope(const std::string& responseBody)
{
    return R"({"errorCode":null,"responseBody":)" + responseBody + "}";
}

// Turns bytes into the form the expected values use: lower-case digits, two per byte, without a
// prefix, so the bytes 01 AB CD compare equal to "01abcd".
std::string Hex(const std::vector<uint8_t>& bytes)
{
    return TSTools::MakeHex(bytes, true);
}

// An object text from members in order; an override replaces a member's
// value, and the value "-" leaves the member out.
using Members = std::vector<std::pair<std::string, std::string>>;

// Values are raw JSON text, which lets a test put a number, null or an object where a text
// belongs. Object({{"a","1"},{"b","2"}}, {{"a","-"},{"b","null"}}) gives {"b":null}.
std::string Object(const Members& base, const Members& overrides)
{
    std::string out = "{";
    auto add = [&](const std::string& key, const std::string& value) {
        // A lone "-" is not a JSON value, so the marker cannot collide with one a test wants to
        // send; "-1" is compared as a whole and still goes through.
        if (value == "-")
            return;
        // The text starts as "{", so a length of 1 means that no member has been written yet.
        // Testing the length rather than the loop position keeps the commas right when the first
        // member is left out.
        if (out.size() > 1)
            out += ",";
        out += "\"" + key + "\":" + value;
    };
    for (const auto& [key, value] : base) {
        std::string v = value;
        // The search does not stop at a match, so if a key is overridden twice the last value
        // wins.
        for (const auto& [k, o] : overrides)
            if (k == key)
                v = o;
        add(key, v);
    }
    // Overrides whose key the base does not have are appended after the base members, in their own
    // order.
    for (const auto& [key, value] : overrides) {
        bool known = false;
        for (const auto& member : base)
            known = known || member.first == key;
        if (!known)
            add(key, value);
    }
    return out + "}";
}

// A stake pool as the node service describes one.
const Members kPool = {
    {"id", R"("pool1abc")"},
    {"name", R"("Quiet Pool")"},
    {"description", R"("a \"quoted\" pool")"},
    {"ticker", R"("QUIET")"},
    {"hash", R"("5f6e")"},
    {"fixedCost", R"("340000000")"},
    {"margin", "3"},
    {"pledge", R"("100000")"},
    {"retirement", R"({"announced":400,"effectiveFrom":405})"},
    {"activeStake", R"("12345678901234")"},
    {"saturationLevel", "87"},
};

// A pool element carries "details" as one object, while a representative element below carries an
// array. Swapping the two shapes is one of the malformed cases in the tests.
std::string PoolElement(const Members& overrides, const std::string& currency = "ADA")
{
    return R"({"currency":")" + currency + R"(","details":)" + Object(kPool, overrides) + "}";
}

// The base record already holds a limit value: "amount" is 2^64 - 1, so a full read also shows
// that no precision is lost on the way. The hash has 56 digits, which is 28 bytes before the kind
// byte is put in front.
const Members kDrep = {
    {"id", R"("drep1xyz")"},
    {"hash", R"("0655f3a1c76788d839212adc459b188b84e680f30ae944c593fa18ae")"},
    {"isScript", "0"},
    {"deposit", "500000000"},
    {"paymentAddress", R"("addr1pay")"},
    {"givenName", R"("Ada Lovelace")"},
    {"objectives", R"("obj")"},
    {"motivations", R"("mot")"},
    {"qualifications", R"("qual")"},
    {"imageUrl", R"("https://example.org/a.png")"},
    {"amount", "18446744073709551615"},
    {"active", "1"},
};

// Each entry of details is raw JSON and the entries are joined with commas, so an entry such as
// "5" puts a non-object into the list. An empty vector gives "details":[].
std::string DrepElement(const std::vector<std::string>& details, const std::string& currency = "ADA")
{
    std::string list;
    for (const std::string& d : details)
        list += (list.empty() ? "" : ",") + d;
    return R"({"currency":")" + currency + R"(","details":[)" + list + "]}";
}

// The representative here has a type and a null hash, so a read of the unchanged record gives the
// one-byte credential 02 and an empty dRepId. Tests that need an id must override this member with
// a hash.
const Members kStaking = {
    {"address", R"("addr1q")"},
    {"stakeAddressRegistered", "true"},
    {"currentlyDelegatedTo", R"({"poolHash":"p1","epoch":500})"},
    {"nextDelegatedTo", R"({"poolHash":"p2","epoch":501})"},
    {"delegatedRepresentative", R"({"type":2,"hash":null})"},
    {"stakeReward", R"("1234")"},
};

// The three address objects differ in "extraId": a text, absent, and a number. The first is read
// as it stands and the other two give an empty text. "txType" is a number here but ends up as a
// text in the record.
const Members kExchange = {
    {"timestamp", "1700000000"},
    {"status", "4"},
    {"txType", "2"},
    {"exchangeTxString", R"("ex-tx")"},
    {"exchangeId", R"("xid-1")"},
    {"fromCurrency", R"("BTC")"},
    {"toCurrency", R"("ETH")"},
    {"fromAmount", R"("0.015")"},
    {"toAmount", R"("0.29")"},
    {"kycAddress", R"("https://kyc.example.org")"},
    {"payinTxId", R"("in-hash")"},
    {"payoutTxId", R"("out-hash")"},
    {"fromAddress", R"({"publicAddress":"bc1from","extraId":"m1"})"},
    {"toAddress", R"({"publicAddress":"0xto"})"},
    {"refundAddress", R"({"publicAddress":"bc1refund","extraId":7})"},
};

// The kind is raw JSON, quotes included, so that a test can pass a bare 1. It fills the outer
// "txType", which selects the element; the inner "txType" inside "txDetails" is a separate member
// taken from kExchange.
std::string ExchangeElement(const Members& overrides, const std::string& kind = R"("Exchange")")
{
    return R"({"txType":)" + kind + R"(,"txDetails":)" + Object(kExchange, overrides) + "}";
}

// Runs the pool reader on a reply held in memory, without a server. It returns whatever the reader
// left in the list, also after a failure, so callers can tell a list that was emptied from one
// that keeps the records read before the error.
std::vector<stakePoolInfoS> Pools(walletTypeE t, const std::string& body, uint16_t* status)
{
    const AsioReplyS reply = ReplyOf(body);
    std::vector<stakePoolInfoS> pools(1);  // a stale entry that must go
    *status = WebServiceQuennic::ReadStakePoolReply(t, &reply, &pools);
    return pools;
}

std::vector<dRepInfoS> Dreps(walletTypeE t, const std::string& body, uint16_t* status)
{
    const AsioReplyS reply = ReplyOf(body);
    // One default record is put in beforehand, as in Pools(), so a reader that appended without
    // clearing would show one record too many.
    std::vector<dRepInfoS> dReps(1);
    *status = WebServiceQuennic::ReadDrepReply(t, &reply, &dReps);
    return dReps;
}

std::vector<walletStakingInfoS> States(walletTypeE t, const std::string& body, uint16_t* status)
{
    const AsioReplyS reply = ReplyOf(body);
    std::vector<walletStakingInfoS> states(1);
    *status = WebServiceQuennic::ReadWalletStakingReply(t, &reply, &states);
    return states;
}

// The history reader takes no wallet type: unlike the other three it does not filter by currency.
std::vector<metaTransactionDetailS> Exchanges(const std::string& body, uint16_t* status)
{
    const AsioReplyS reply = ReplyOf(body);
    std::vector<metaTransactionDetailS> exchanges(1);
    *status = WebServiceQuennic::ReadMetaTransactionsReply(&reply, &exchanges);
    return exchanges;
}

} // namespace

// ---------------------------------------------------------------------------
// Envelope failures of all four readers

TEST(NodeServiceStakingEnvelope, EveryReaderAnswersItsStatus)
{
    // Statuses for pools, representatives, staking state, exchange history.
    const struct Case {
        const char* name;
        std::string body;
        // Expected statuses per reader: 0x6602 for a reply that cannot be used, 0x6A83 for
        // errorCode 3011, 0x9407 for 3009 and 0x9000 for success. The readers part ways on a body
        // that is no array: pools and history answer 0x6602, while representatives and staking
        // state take it as a success with nothing in it.
        uint16_t pools, dReps, states, history;
    } cases[] = {
        {"not JSON", "busy", 0x6602, 0x6602, 0x6602, 0x6602},
        {"empty body", "", 0x6602, 0x6602, 0x6602, 0x6602},
        {"root is an array", "[]", 0x6602, 0x6602, 0x6602, 0x6602},
        {"no errorCode", R"({"responseBody":[]})", 0x6602, 0x6602, 0x6602, 0x6602},
        {"no responseBody", R"({"errorCode":null})", 0x6602, 0x6602, 0x6602, 0x6602},
        // The pools and the history check the body's kind before the code.
        {"3011 with a null body", R"({"errorCode":3011,"responseBody":null})", 0x6602, 0x6A83, 0x6A83, 0x6602},
        {"3011 with an array", R"({"errorCode":3011,"responseBody":[]})", 0x6A83, 0x6A83, 0x6A83, 0x6A83},
        {"3009", R"({"errorCode":3009,"responseBody":[]})", 0x9407, 0x9407, 0x9407, 0x9407},
        {"errorCode 0 is no success", R"({"errorCode":0,"responseBody":[]})", 0x6602, 0x6602, 0x6602, 0x6602},
        {"object body", Envelope("{}"), 0x6602, 0x9000, 0x9000, 0x6602},
        {"string body", Envelope(R"("none")"), 0x6602, 0x9000, 0x9000, 0x6602},
        {"empty array", Envelope("[]"), 0x9000, 0x9000, 0x9000, 0x9000},
        {"byte-order mark", "\xEF\xBB\xBF" + Envelope("[]"), 0x9000, 0x9000, 0x9000, 0x9000},
    };
    // Each row expects four empty lists, the successful rows included. Since the helpers start
    // with one stale record, this also checks that a reader clears its output whatever status it
    // answers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint16_t status = 0;
        EXPECT_TRUE(Pools(kAda, c.body, &status).empty());
        EXPECT_EQ(status, c.pools);
        EXPECT_TRUE(Dreps(kAda, c.body, &status).empty());
        EXPECT_EQ(status, c.dReps);
        EXPECT_TRUE(States(kAda, c.body, &status).empty());
        EXPECT_EQ(status, c.states);
        EXPECT_TRUE(Exchanges(c.body, &status).empty());
        EXPECT_EQ(status, c.history);
    }

    // A reply flagged with a network error gives 0x6385 from each reader, and the lists, which
    // again start with one record, must still come back empty.
    AsioReplyS failed;
    failed.networkError = 1;
    std::vector<stakePoolInfoS> pools(1);
    std::vector<dRepInfoS> dReps(1);
    std::vector<walletStakingInfoS> states(1);
    std::vector<metaTransactionDetailS> exchanges(1);
    EXPECT_EQ(WebServiceQuennic::ReadStakePoolReply(kAda, &failed, &pools), 0x6385);
    EXPECT_EQ(WebServiceQuennic::ReadDrepReply(kAda, &failed, &dReps), 0x6385);
    EXPECT_EQ(WebServiceQuennic::ReadWalletStakingReply(kAda, &failed, &states), 0x6385);
    EXPECT_EQ(WebServiceQuennic::ReadMetaTransactionsReply(&failed, &exchanges), 0x6385);
    EXPECT_TRUE(pools.empty() && dReps.empty() && states.empty() && exchanges.empty());
}

// ---------------------------------------------------------------------------
// Stake pools

TEST(NodeServiceStakePools, AFullPoolReadsEveryField)
{
    uint16_t status = 0;
    const auto pools = Pools(kAda, Envelope("[" + PoolElement({}) + "]"), &status);
    EXPECT_EQ(status, 0x9000);
    ASSERT_EQ(pools.size(), 1u);
    const stakePoolInfoS& p = pools[0];
    EXPECT_EQ(p.id, "pool1abc");
    EXPECT_EQ(p.name, "Quiet Pool");
    // The reply carries this text with escaped quotes; the record must hold the decoded
    // characters, not the backslashes.
    EXPECT_EQ(p.description, "a \"quoted\" pool");
    EXPECT_EQ(p.ticker, "QUIET");
    EXPECT_EQ(p.hash, "5f6e");
    // The fixed cost, pledge and active stake come as texts of digits and are stored as numbers,
    // while margin and saturation level come as JSON numbers.
    EXPECT_EQ(p.fixedCost, 340000000u);
    EXPECT_EQ(p.margin, 3u);
    EXPECT_EQ(p.pledge, 100000);
    EXPECT_EQ(p.retirementAnnounced, 400u);
    EXPECT_EQ(p.retirementEffectiveFrom, 405u);
    EXPECT_EQ(p.activeStake, 12345678901234u);
    EXPECT_EQ(p.saturationLevel, 87u);
}

// Bad members have three outcomes, and this test covers the two milder ones: the member falls back
// to 0, or the pool is left out while the reply still succeeds. The third, an amount that fails
// the whole reply, has its own test below.
TEST(NodeServiceStakePools, MembersReadOrLeaveThePoolOut)
{
    const struct Case {
        const char* name;
        Members overrides;
        // False means that the pool is dropped without an error: the status stays 0x9000 and the
        // list is empty.
        bool read;
        // Checked only when read.
        uint64_t fixedCost = 340000000;
        // The defaults repeat the values of kPool, so a row lists expected values only up to the
        // one it changes. {"fixedCost zero", ..., true, 0} replaces the fixed cost and still
        // expects the pledge 100000. The rows are positional, so reordering these fields would
        // change their meaning.
        uint64_t pledge = 100000;
        // The two epochs are taken together or not at all: with "announced" 400 and
        // "effectiveFrom" 4294967296, one past the 32-bit limit, both are 0, not 400 and 0. A null
        // "retirement" also gives 0 and 0, but a missing one drops the pool.
        uint32_t announced = 400, effective = 405;
        // An unusable saturation level, such as -1, 0.93 or a text, reads as 0 and the pool is
        // kept, whereas an unusable margin drops the pool. Either member missing altogether drops
        // it too.
        uint64_t activeStake = 12345678901234, saturation = 87, margin = 3;
    } cases[] = {
        {"retirement null", {{"retirement", "null"}}, true, 340000000, 100000, 0, 0},
        {"retirement without effectiveFrom", {{"retirement", R"({"announced":400})"}}, true, 340000000, 100000, 0, 0},
        {"retirement epoch beyond 32 bits",
         {{"retirement", R"({"announced":400,"effectiveFrom":4294967296})"}}, true, 340000000, 100000, 0, 0},
        {"retirement at the 32-bit limit",
         {{"retirement", R"({"announced":4294967295,"effectiveFrom":4294967295})"}}, true, 340000000, 100000,
         4294967295u, 4294967295u},
        // The stake may come as a JSON integer, read exactly; null is none.
        {"activeStake a number", {{"activeStake", "5000"}}, true, 340000000, 100000, 400, 405, 5000},
        {"activeStake a number at the 64-bit limit", {{"activeStake", "18446744073709551615"}}, true, 340000000,
         100000, 400, 405, kU64Max},
        {"activeStake null", {{"activeStake", "null"}}, true, 340000000, 100000, 400, 405, 0},
        {"saturationLevel negative", {{"saturationLevel", "-1"}}, true, 340000000, 100000, 400, 405,
         12345678901234, 0},
        {"saturationLevel a fraction", {{"saturationLevel", "0.93"}}, true, 340000000, 100000, 400, 405,
         12345678901234, 0},
        {"saturationLevel a text", {{"saturationLevel", R"("87")"}}, true, 340000000, 100000, 400, 405,
         12345678901234, 0},
        {"margin at the 64-bit limit", {{"margin", "18446744073709551615"}}, true, 340000000, 100000, 400, 405,
         12345678901234, 87, kU64Max},
        {"fixedCost zero", {{"fixedCost", R"("0")"}}, true, 0},
        {"fixedCost with leading zeros", {{"fixedCost", R"("00340")"}}, true, 340},
        {"fixedCost at the 64-bit limit", {{"fixedCost", R"("18446744073709551615")"}}, true, kU64Max},
        // Pledges are lovelace amounts like the fixed cost: 64 bits.
        {"pledge beyond 32 bits", {{"pledge", R"("4294967296")"}}, true, 340000000, 4294967296u},
        {"pledge of 100000 ada in lovelace", {{"pledge", R"("100000000000")"}}, true, 340000000, 100000000000u},
        {"pledge at the 64-bit limit", {{"pledge", R"("18446744073709551615")"}}, true, 340000000, kU64Max},
        {"activeStake at the 64-bit limit", {{"activeStake", R"("18446744073709551615")"}}, true, 340000000, 100000,
         400, 405, kU64Max},
        {"margin a fraction", {{"margin", "0.5"}}, false},
        {"margin negative", {{"margin", "-1"}}, false},
        {"margin a text", {{"margin", R"("3")"}}, false},
        {"margin beyond 64 bits", {{"margin", "18446744073709551616"}}, false},
        {"no margin", {{"margin", "-"}}, false},
        {"no retirement", {{"retirement", "-"}}, false},
        {"no activeStake", {{"activeStake", "-"}}, false},
        {"no saturationLevel", {{"saturationLevel", "-"}}, false},
        {"name not a text", {{"name", "null"}}, false},
        {"pledge a number", {{"pledge", "100000"}}, false},
        {"no hash", {{"hash", "-"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint16_t status = 0;
        const auto pools = Pools(kAda, Envelope("[" + PoolElement(c.overrides) + "]"), &status);
        EXPECT_EQ(status, 0x9000);
        // An ASSERT, because the checks below index the first pool; on a wrong size it leaves the
        // test instead of reading past the end.
        ASSERT_EQ(pools.size(), c.read ? 1u : 0u);
        if (!c.read)
            continue;
        EXPECT_EQ(pools[0].fixedCost, c.fixedCost);
        EXPECT_EQ(pools[0].pledge, c.pledge);
        EXPECT_EQ(pools[0].retirementAnnounced, c.announced);
        EXPECT_EQ(pools[0].retirementEffectiveFrom, c.effective);
        EXPECT_EQ(pools[0].activeStake, c.activeStake);
        EXPECT_EQ(pools[0].saturationLevel, c.saturation);
        EXPECT_EQ(pools[0].margin, c.margin);
    }
}

// The strictness matters because a lenient number parser would turn "340abc" into 340 or cap an
// overflowing text, and a wrong amount would look like a real one.
TEST(NodeServiceStakePools, AnAmountThatIsNoNumberFailsTheReply)
{
    // After a good pool, one whose fixed cost, pledge or active stake is no
    // whole lovelace amount within 64 bits fails the reply with no pool:
    // leading digits, a sign, a fraction, an exponent, blanks and values
    // past 2^64 - 1 alike.
    const char* const badTexts[] = {
        R"("340abc")", R"("abc")", R"("")", R"("-5")", R"("+5")", R"("1.5")", R"("1e3")", R"(" 5")", R"("5 ")",
        R"("0x")", R"("18446744073709551616")", R"("99999999999999999999999")",
    };
    // The list becomes 3 members times 12 texts plus 7 values of other kinds for the stake, 43
    // cases in all. The 7 are used for "activeStake" alone, since a fixed cost or pledge that is
    // no text drops the pool instead of failing the reply.
    std::vector<std::pair<std::string, std::string>> cases;
    for (const char* name : {"fixedCost", "pledge", "activeStake"})
        for (const char* text : badTexts)
            cases.emplace_back(name, text);
    // The stake is of any kind: a number that is no whole 64-bit amount, or
    // another kind of value, fails as well.
    for (const char* value : {"-1", "1.5", "5000.0", "18446744073709551616", "true", R"({"value":"5"})", "[5]"})
        cases.emplace_back("activeStake", value);
    // 5000.0 fails although its value is whole, while 5000 is read in the test above: a number
    // written with a fraction does not count as an integer.
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name + " " + value);
        uint16_t status = 0;
        const auto pools = Pools(kAda, Envelope("[" + PoolElement({}) + "," + PoolElement({{name, value}}) + "]"),
                                 &status);
        EXPECT_EQ(status, 0x6A80);
        // The first pool of the reply was good, so an empty list shows that records already read
        // are thrown away. This differs from a malformed element, which keeps the pools before it.
        EXPECT_TRUE(pools.empty());
    }
}

// Two checks are kept apart here: an element with the wrong ticker is skipped quietly, while an
// element of the wrong shape ends the reading with 0x6A80. The shape is checked first, so a "BTC"
// element without details fails even when ADA pools are wanted.
TEST(NodeServiceStakePools, ElementsChosenByTickerAndFamily)
{
    const std::string ada = PoolElement({{"id", R"("A")"}});
    const std::string lower = PoolElement({{"id", R"("lower")"}}, "ada");
    // Its ticker is right for Bitcoin, yet a Bitcoin read returns no pool from it: matching the
    // ticker is not enough, the wallet's family must be one the reader takes pools for.
    const std::string other = PoolElement({{"id", R"("B")"}}, "BTC");
    const struct Case {
        const char* name;
        walletTypeE walletType;
        std::string body;
        uint16_t status;
        // The ids expected in the list, also when the status is a failure. For good, malformed,
        // good, the answer is {"A"} once: the pool before the bad element stays and the one after
        // it is not reached.
        std::vector<std::string> ids;
    } cases[] = {
        {"case kept in the ticker comparison", kAda, Envelope("[" + lower + "," + ada + "," + other + "]"), 0x9000,
         {"A"}},
        {"Cardano token type shares the ticker", kAdaToken, Envelope("[" + ada + "]"), 0x9000, {"A"}},
        {"a pool of another family is left out", WT_bitCoin, Envelope("[" + other + "]"), 0x9000, {}},
        {"element without details", kAda, Envelope("[" + ada + R"(,{"currency":"ADA"}])"), 0x6A80, {"A"}},
        {"details an array", kAda, Envelope("[" + ada + R"(,{"currency":"ADA","details":[]},)" + ada + "]"),
         0x6A80, {"A"}},
        {"currency not a text", kAda, Envelope(R"([{"currency":1,"details":{}},)" + ada + "]"), 0x6A80, {}},
        {"element not an object", kAda, Envelope("[" + ada + ",5]"), 0x6A80, {"A"}},
        {"malformed even when skipped by ticker", kAda, Envelope("[" + ada + R"(,{"currency":"BTC"}])"), 0x6A80,
         {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint16_t status = 0;
        const auto pools = Pools(c.walletType, c.body, &status);
        EXPECT_EQ(status, c.status);
        // Comparing the collected ids as a whole checks count, order and choice of pools in one
        // step.
        std::vector<std::string> ids;
        for (const auto& p : pools)
            ids.push_back(p.id);
        EXPECT_EQ(ids, c.ids);
    }
}

// ---------------------------------------------------------------------------
// Delegated representatives

TEST(NodeServiceDreps, RepresentativesReadInOrder)
{
    const std::string first = Object(kDrep, {});
    // The second record changes members that may be unusable without dropping the representative:
    // a null name and a numeric image address become empty texts. It also takes a hash with a "0x"
    // prefix and mixed case, and flags that are neither 0 nor 1.
    const std::string second = Object(kDrep, {{"id", R"("drep2")"},
                                              {"givenName", "null"},
                                              {"imageUrl", "7"},
                                              {"isScript", "2"},
                                              {"active", "2"},
                                              {"hash", R"("0xABcd")"}});
    uint16_t status = 0;
    const auto dReps = Dreps(kAda, Envelope("[" + DrepElement({first, second}) + "]"), &status);
    EXPECT_EQ(status, 0x9000);
    ASSERT_EQ(dReps.size(), 2u);
    EXPECT_EQ(dReps[0].id, "drep1xyz");
    // The stored hash is one kind byte followed by the hash bytes: "isScript" 0 gives 00, and with
    // the 28 bytes of the 56-digit hash that makes 29 bytes.
    EXPECT_EQ(Hex(dReps[0].hash), "000655f3a1c76788d839212adc459b188b84e680f30ae944c593fa18ae");
    EXPECT_EQ(dReps[0].deposit, 500000000u);
    EXPECT_EQ(dReps[0].paymentAddress, "addr1pay");
    EXPECT_EQ(dReps[0].givenName, "Ada Lovelace");
    EXPECT_EQ(dReps[0].objectives, "obj");
    EXPECT_EQ(dReps[0].motivations, "mot");
    EXPECT_EQ(dReps[0].qualifications, "qual");
    EXPECT_EQ(dReps[0].imageUrl, "https://example.org/a.png");
    EXPECT_EQ(dReps[0].amount, kU64Max);
    EXPECT_TRUE(dReps[0].active);
    // Each record starts empty: nothing of the first reaches the second.
    EXPECT_EQ(dReps[1].id, "drep2");
    // Had the record been reused between entries, "Ada Lovelace" would still stand here, because
    // the null in the second entry writes nothing over it.
    EXPECT_EQ(dReps[1].givenName, "");
    EXPECT_EQ(dReps[1].imageUrl, "");
    EXPECT_EQ(dReps[1].paymentAddress, "addr1pay");
    EXPECT_EQ(Hex(dReps[1].hash), "01abcd");  // "isScript" 2 is a script
    EXPECT_FALSE(dReps[1].active);           // only 1 is active
}

// Here a bad member costs at most its own representative and the reply still succeeds. A hash text
// that is no hex is milder still: the record is kept with the kind byte alone, so callers can meet
// a one-byte hash.
TEST(NodeServiceDreps, MembersReadOrLeaveTheRepresentativeOut)
{
    const struct Case {
        const char* name;
        Members overrides;
        bool read;
        // Defaults to the kind byte 00 plus the hash from kDrep, so rows that do not touch the
        // hash or the kind need no value. It is compared only for representatives that were read.
        std::string hash = "000655f3a1c76788d839212adc459b188b84e680f30ae944c593fa18ae";
    } cases[] = {
        {"odd-length hash gives the kind byte alone", {{"hash", R"("abc")"}}, true, "00"},
        {"hash with a non-hex character", {{"hash", R"("zz")"}}, true, "00"},
        {"isScript 1", {{"isScript", "1"}}, true, "010655f3a1c76788d839212adc459b188b84e680f30ae944c593fa18ae"},
        {"isScript at the 32-bit limit", {{"isScript", "4294967295"}}, true,
         "010655f3a1c76788d839212adc459b188b84e680f30ae944c593fa18ae"},
        {"isScript beyond 32 bits", {{"isScript", "4294967296"}}, false},
        {"isScript a boolean", {{"isScript", "true"}}, false},
        {"active negative", {{"active", "-1"}}, false},
        {"deposit a text", {{"deposit", R"("5")"}}, false},
        {"amount null", {{"amount", "null"}}, false},
        {"no amount", {{"amount", "-"}}, false},
        {"no motivations", {{"motivations", "-"}}, false},
        {"hash not a text", {{"hash", "null"}}, false},
        {"no id", {{"id", "-"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint16_t status = 0;
        const auto dReps = Dreps(kAda, Envelope("[" + DrepElement({Object(kDrep, c.overrides)}) + "]"), &status);
        EXPECT_EQ(status, 0x9000);
        ASSERT_EQ(dReps.size(), c.read ? 1u : 0u);
        if (c.read) {
            EXPECT_EQ(Hex(dReps[0].hash), c.hash);
        }
    }
}

// The line between dropping and failing is the JSON kind: a deposit that is a text or an amount
// that is null leaves one representative out, as tested above, but a number that does not fit an
// unsigned 64-bit integer fails everything.
TEST(NodeServiceDreps, ADepositOrAmountThatIsNoWhole64BitNumberFailsTheReply)
{
    // After a good representative, a deposit or delegated amount that is a
    // number but negative, a fraction or past 2^64 - 1 fails the reply with
    // no representative.
    for (const char* name : {"deposit", "amount"}) {
        // 500000000.0 and 1e3 have whole values but are written with a fraction or an exponent,
        // which is enough to refuse them. 18446744073709551616 is 2^64, one more than the largest
        // amount accepted.
        for (const char* value : {"-1", "1.5", "500000000.0", "1e3", "18446744073709551616"}) {
            SCOPED_TRACE(std::string(name) + " " + value);
            uint16_t status = 0;
            const auto dReps =
                Dreps(kAda, Envelope("[" + DrepElement({Object(kDrep, {}), Object(kDrep, {{name, value}})}) + "]"),
                      &status);
            EXPECT_EQ(status, 0x6A80);
            // The good representative in front is discarded as well, so a caller never gets a
            // partial list together with this failure.
            EXPECT_TRUE(dReps.empty());
        }
    }
}

TEST(NodeServiceDreps, ElementsChosenByTickerAndFamily)
{
    // Three entries in one element, the middle one the number 5. The two objects are read and the
    // 5 is passed over, so a bad entry inside "details" is treated more mildly than a bad element
    // around it.
    const std::string one = DrepElement({Object(kDrep, {}), "5", Object(kDrep, {{"id", R"("d2")"}})});
    const struct Case {
        const char* name;
        walletTypeE walletType;
        std::string body;
        uint16_t status;
        // Number of representatives left in the list. In the row with "details" as an object it is
        // 2 despite the 0x6A80, because the element before the malformed one was already read;
        // with the malformed element first it is 0.
        size_t count;
    } cases[] = {
        {"entries that are no objects are left out", kAda, Envelope("[" + one + "]"), 0x9000, 2},
        {"lower-case currency skipped", kAda, Envelope("[" + DrepElement({Object(kDrep, {})}, "ada") + "]"), 0x9000,
         0},
        {"another family reads nothing", WT_bitCoin, Envelope("[" + DrepElement({Object(kDrep, {})}, "BTC") + "]"),
         0x9000, 0},
        {"details an object", kAda, Envelope("[" + one + R"(,{"currency":"ADA","details":{}}])"), 0x6A80, 2},
        {"element without currency", kAda, Envelope(R"([{"details":[]},)" + one + "]"), 0x6A80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint16_t status = 0;
        // The call fills status, so the status check has to stay in a separate statement after
        // this one.
        EXPECT_EQ(Dreps(c.walletType, c.body, &status).size(), c.count);
        EXPECT_EQ(status, c.status);
    }
}

// ---------------------------------------------------------------------------
// Staking state

TEST(NodeServiceStakingState, AnAddressAloneGetsTheStartValues)
{
    uint16_t status = 0;
    const auto states = States(kAda, Envelope(R"([{"address":"addr1q"}])"), &status);
    EXPECT_EQ(status, 0x9000);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].address, "addr1q");
    EXPECT_FALSE(states[0].stakeAddressRegistered);
    EXPECT_EQ(states[0].currentlyDelegatedTo.poolHash, "");
    // An epoch of -1 with an empty pool hash stands for no delegation. The field is signed for
    // this reason, and a signed number from the reply is stored as it comes.
    EXPECT_EQ(states[0].currentlyDelegatedTo.epoch, -1);
    EXPECT_EQ(states[0].nextDelegatedTo.poolHash, "");
    EXPECT_EQ(states[0].nextDelegatedTo.epoch, -1);
    EXPECT_EQ(states[0].stakeReward, 0u);
    // The braces build a vector of one byte with the value FF, the start value for no
    // representative; with parentheses it would be 255 zero bytes.
    EXPECT_EQ(states[0].delegatedRepresentative, std::vector<uint8_t>{0xFF});
    EXPECT_EQ(states[0].dRepId, "");
}

// The rows show two levels of fallback. A problem inside a delegation or the representative resets
// that part alone, while a problem with one of the five outer members leaves the whole record at
// its start values apart from the address. The status is 0x9000 in both cases.
TEST(NodeServiceStakingState, MembersFillTheRecord)
{
    const struct Case {
        const char* name;
        Members overrides;
        bool registered;
        std::string currentPool;
        // A delegation is read as a pair. If the epoch is a text, the pool hash "p1" is given up
        // too, and the pair stays at "" and -1. The largest epoch that fits is 2^63 - 1, so
        // 9223372036854775808 resets the pair in the same way.
        int64_t currentEpoch;
        std::string nextPool;
        int64_t nextEpoch;
        uint64_t reward;
        // The first byte is the low byte of "type": 259 is 0x103 and gives 03. FF means that no
        // representative was read, as for null, a type that is a text, or 2147483648, which is
        // past the signed 32-bit range. A type without a "hash" member also stays FF, while
        // "hash":null is accepted.
        std::string credential;  // hex
    } cases[] = {
        {"all members", {}, true, "p1", 500, "p2", 501, 1234, "02"},
        {"epoch a text keeps -1", {{"currentlyDelegatedTo", R"({"poolHash":"p1","epoch":"500"})"}}, true, "", -1,
         "p2", 501, 1234, "02"},
        {"pool hash not a text", {{"nextDelegatedTo", R"({"poolHash":5,"epoch":501})"}}, true, "p1", 500, "", -1,
         1234, "02"},
        {"negative epoch is a signed number", {{"nextDelegatedTo", R"({"poolHash":"p2","epoch":-3})"}}, true, "p1",
         500, "p2", -3, 1234, "02"},
        {"epoch beyond signed 64 bits", {{"nextDelegatedTo", R"({"poolHash":"p2","epoch":9223372036854775808})"}},
         true, "p1", 500, "", -1, 1234, "02"},
        {"no delegations", {{"currentlyDelegatedTo", "null"}, {"nextDelegatedTo", "null"}}, true, "", -1, "", -1,
         1234, "02"},
        {"not registered", {{"stakeAddressRegistered", "false"}}, false, "p1", 500, "p2", 501, 1234, "02"},
        {"reward zero", {{"stakeReward", R"("0")"}}, true, "p1", 500, "p2", 501, 0, "02"},
        {"reward at the 64-bit limit", {{"stakeReward", R"("18446744073709551615")"}}, true, "p1", 500, "p2", 501,
         kU64Max, "02"},
        {"no representative", {{"delegatedRepresentative", "null"}}, true, "p1", 500, "p2", 501, 1234, "ff"},
        {"no confidence", {{"delegatedRepresentative", R"({"type":3})"}}, true, "p1", 500, "p2", 501, 1234, "ff"},
        {"type a text", {{"delegatedRepresentative", R"({"type":"0","hash":"ab"})"}}, true, "p1", 500, "p2", 501,
         1234, "ff"},
        {"type beyond signed 32 bits", {{"delegatedRepresentative", R"({"type":2147483648,"hash":null})"}}, true,
         "p1", 500, "p2", 501, 1234, "ff"},
        {"type's low byte", {{"delegatedRepresentative", R"({"type":259,"hash":null})"}}, true, "p1", 500, "p2", 501,
         1234, "03"},
        // Any of the five members missing or of the wrong kind: only the
        // address is taken.
        {"reward missing", {{"stakeReward", "-"}}, false, "", -1, "", -1, 0, "ff"},
        {"reward a number", {{"stakeReward", "1234"}}, false, "", -1, "", -1, 0, "ff"},
        {"registered a text", {{"stakeAddressRegistered", R"("true")"}}, false, "", -1, "", -1, 0, "ff"},
        {"no nextDelegatedTo", {{"nextDelegatedTo", "-"}}, false, "", -1, "", -1, 0, "ff"},
        {"no delegatedRepresentative", {{"delegatedRepresentative", "-"}}, false, "", -1, "", -1, 0, "ff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint16_t status = 0;
        const auto states = States(kAda, Envelope("[" + Object(kStaking, c.overrides) + "]"), &status);
        EXPECT_EQ(status, 0x9000);
        ASSERT_EQ(states.size(), 1u);
        const walletStakingInfoS& s = states[0];
        EXPECT_EQ(s.address, "addr1q");
        EXPECT_EQ(s.stakeAddressRegistered, c.registered);
        EXPECT_EQ(s.currentlyDelegatedTo.poolHash, c.currentPool);
        EXPECT_EQ(s.currentlyDelegatedTo.epoch, c.currentEpoch);
        EXPECT_EQ(s.nextDelegatedTo.poolHash, c.nextPool);
        EXPECT_EQ(s.nextDelegatedTo.epoch, c.nextEpoch);
        EXPECT_EQ(s.stakeReward, c.reward);
        EXPECT_EQ(Hex(s.delegatedRepresentative), c.credential);
        // No row here yields hash bytes: the one that carries a hash has an unreadable type. The
        // id must therefore be empty even where a representative was read.
        EXPECT_EQ(s.dRepId, "");
    }
}

// The expected ids come from data/make_staking_fixtures.py: BIP 173's
// reference encoder, checked there against BIP 173's vectors and CIP-129's
// published DRep id.
TEST(NodeServiceStakingState, ARewardThatIsNoNumberFailsTheReply)
{
    // After a good address, a reward text that is no whole lovelace amount
    // within 64 bits fails the reply with no state.
    for (const char* value : {R"("77 lovelace")", R"("abc")", R"("")", R"("-5")", R"("+5")", R"("1.5")", R"("1e3")",
                              R"(" 5")", R"("18446744073709551616")", R"("99999999999999999999999")"}) {
        // These are texts that fail to parse. A reward of another JSON kind, such as the bare
        // number 1234, does not fail the reply; it leaves that address with its start values, as
        // the test above shows.
        SCOPED_TRACE(value);
        uint16_t status = 0;
        const auto states = States(
            kAda,
            Envelope("[" + Object(kStaking, {}) + "," + Object(kStaking, {{"stakeReward", value}}) + "]"), &status);
        EXPECT_EQ(status, 0x6A80);
        // The first address was complete, so the empty list shows that its state is withdrawn when
        // a later reward turns out unusable.
        EXPECT_TRUE(states.empty());
    }
}

TEST(NodeServiceStakingState, RepresentativeIdsMatchTheReferenceEncoder)
{
    // The path is relative, so the test has to run in the directory that holds "data"; otherwise
    // the next line stops it.
    std::ifstream file("data/staking_drep_ids.json");
    ASSERT_TRUE(file.good());
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    rapidjson::Document fixture;
    fixture.Parse(text.c_str());
    // The member must be known to exist before it is indexed, because RapidJSON does not allow
    // looking up a missing member with operator[]. The conditions are joined with && in that order
    // for the same reason.
    ASSERT_TRUE(fixture.IsObject() && fixture.HasMember("cases") && fixture["cases"].IsArray());
    // Without this check an empty list of cases would let the loop run zero times and the test
    // pass without comparing any id.
    ASSERT_GE(fixture["cases"].Size(), 1u);
    for (const auto& c : fixture["cases"].GetArray()) {
        SCOPED_TRACE(c["name"].GetString());
        const std::string representative = R"({"type":)" + std::to_string(c["type"].GetInt()) + R"(,"hash":")"
                                           + c["hash"].GetString() + R"("})";
        uint16_t status = 0;
        const auto states =
            States(kAda, Envelope("[" + Object(kStaking, {{"delegatedRepresentative", representative}}) + "]"),
                   &status);
        EXPECT_EQ(status, 0x9000);
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(Hex(states[0].delegatedRepresentative), c["credential"].GetString());
        EXPECT_EQ(states[0].dRepId, c["dRepId"].GetString());
    }

    // A 56-digit key hash: 29 bytes of credential and an id in "drep1".
    uint16_t status = 0;
    // 56 times the digit 7 is 28 bytes of 0x77; with the type byte 0 in front the credential is 29
    // bytes long.
    const auto states = States(
        kAda,
        Envelope("[" + Object(kStaking, {{"delegatedRepresentative", R"({"type":0,"hash":")" + std::string(56, '7')
                                                                       + R"("})"}}) + "]"),
        &status);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].delegatedRepresentative.size(), 29u);
    EXPECT_EQ(states[0].delegatedRepresentative[0], 0);
    // rfind with position 0 can only match at the very start, so this tests for a prefix; if the
    // id began otherwise the result would be npos, not 0.
    EXPECT_EQ(states[0].dRepId.rfind("drep1", 0), 0u);
}

// The type is still recorded when the hash has no usable bytes, so the credential is the single
// byte 02. An id is made only when hash bytes follow the type.
TEST(NodeServiceStakingState, HashesWithoutBytesGiveNoId)
{
    // An abstaining or odd representative has no hash bytes; a Bech32 text of
    // nothing ("drep1" and a checksum) would name no one.
    for (const char* hash : {R"("")", R"("abc")", R"("0x")", R"("xyz1")"}) {
        // The four texts have no bytes for different reasons: empty, an odd number of digits, a
        // bare prefix, and characters that are no hex digits. None of them fails the reply.
        SCOPED_TRACE(hash);
        uint16_t status = 0;
        const auto states = States(
            kAda,
            Envelope("[" + Object(kStaking, {{"delegatedRepresentative", std::string(R"({"type":2,"hash":)") + hash
                                                                           + "}"}}) + "]"),
            &status);
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(Hex(states[0].delegatedRepresentative), "02");
        EXPECT_EQ(states[0].dRepId, "");
    }
}

// For Cardano a malformed element ends the reading with 0x6A80 and keeps the addresses before it.
// For Bitcoin the first element alone decides: a well-formed one gives 0x6AF0, a malformed one
// 0x6A80, and with an empty list there is nothing to refuse, hence 0x9000.
TEST(NodeServiceStakingState, ListsAndFamilies)
{
    const std::string a = Object(kStaking, {{"address", R"("a")"}});
    const std::string b = Object(kStaking, {{"address", R"("b")"}});
    const struct Case {
        const char* name;
        walletTypeE walletType;
        std::string body;
        uint16_t status;
        // The addresses left in the list, in reply order. In the row with an element lacking its
        // address, "b" is a good record but comes after the error, so {"a"} is expected.
        std::vector<std::string> addresses;
    } cases[] = {
        {"reply order kept", kAda, Envelope("[" + a + "," + b + "]"), 0x9000, {"a", "b"}},
        {"element without address", kAda, Envelope("[" + a + R"(,{"stakeReward":"1"},)" + b + "]"), 0x6A80, {"a"}},
        {"address not a text", kAda, Envelope(R"([{"address":5}])"), 0x6A80, {}},
        {"Bitcoin with an address element", WT_bitCoin, Envelope("[" + a + "]"), 0x6AF0, {}},
        {"Bitcoin: only the first element counts", WT_bitCoin, Envelope("[" + a + ",7]"), 0x6AF0, {}},
        {"Bitcoin: a malformed element first", WT_bitCoin, Envelope("[7]"), 0x6A80, {}},
        {"Bitcoin with an empty list", WT_bitCoin, Envelope("[]"), 0x9000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint16_t status = 0;
        const auto states = States(c.walletType, c.body, &status);
        EXPECT_EQ(status, c.status);
        std::vector<std::string> addresses;
        for (const auto& s : states)
            addresses.push_back(s.address);
        EXPECT_EQ(addresses, c.addresses);
    }
}

// ---------------------------------------------------------------------------
// Exchange history

TEST(NodeServiceExchangeHistory, AnExchangeFillsEveryText)
{
    uint16_t status = 0;
    const auto exchanges = Exchanges(Envelope("[" + ExchangeElement({}) + "]"), &status);
    EXPECT_EQ(status, 0x9000);
    ASSERT_EQ(exchanges.size(), 1u);
    const metaTransactionDetailS& e = exchanges[0];
    EXPECT_EQ(e.status, 4u);
    EXPECT_EQ(e.timestamp, 1700000000u);
    EXPECT_EQ(e.fromCurrency, "BTC");
    EXPECT_EQ(e.toCurrency, "ETH");
    // Amounts stay texts, so the decimal digits reach the caller as they were sent, with no
    // rounding through a floating-point number.
    EXPECT_EQ(e.fromAmount, "0.015");
    EXPECT_EQ(e.toAmount, "0.29");
    EXPECT_EQ(e.payinTxId, "in-hash");
    EXPECT_EQ(e.payoutTxId, "out-hash");
    EXPECT_EQ(e.fromAddress.publicAddress, "bc1from");
    EXPECT_EQ(e.fromAddress.extraId, "m1");
    EXPECT_EQ(e.toAddress.publicAddress, "0xto");
    EXPECT_EQ(e.toAddress.extraId, "");
    EXPECT_EQ(e.refundAddress.publicAddress, "bc1refund");
    EXPECT_EQ(e.refundAddress.extraId, "");  // 7 is no text
    EXPECT_EQ(e.exchangeTxString, "ex-tx");
    EXPECT_EQ(e.exchangeId, "xid-1");
    // The reply has the number 2 here; the record keeps it as the text "2".
    EXPECT_EQ(e.txType, "2");
    EXPECT_EQ(e.kycAddress, "https://kyc.example.org");
}

// Unlike the other readers, the history reader passes over an element it cannot use and goes on to
// the next, with the status still 0x9000. A caller therefore cannot tell from the status that an
// entry was left out.
TEST(NodeServiceExchangeHistory, IncompleteOrForeignElementsAreSkipped)
{
    const std::string first = ExchangeElement({{"exchangeId", R"("first")"}});
    const std::string last = ExchangeElement({{"exchangeId", R"("last")"}});
    const struct Case {
        const char* name;
        // Standing between two good exchanges, the element shows both effects at once: what was
        // read before it stays, and reading continues after it.
        std::string middle;  // between two complete exchanges
        bool kept;
        // The expected values default to those of kExchange. "payinTxId" may be null or a number
        // and then reads as an empty text, but "payoutTxId" has to be present. An empty
        // "refundAddress" object is accepted, while a null "fromAddress" drops the exchange.
        std::string payin = "in-hash";
        std::string refund = "bc1refund";
        // The number is converted as unsigned: 4294967295, the largest 32-bit value, must come out
        // as these digits and not as "-1".
        std::string txType = "2";
    } cases[] = {
        {"payinTxId null", ExchangeElement({{"payinTxId", "null"}}), true, ""},
        {"payinTxId a number", ExchangeElement({{"payinTxId", "12"}}), true, ""},
        {"refundAddress empty", ExchangeElement({{"refundAddress", "{}"}}), true, "in-hash", ""},
        {"txType 4294967295", ExchangeElement({{"txType", "4294967295"}}), true, "in-hash", "bc1refund",
         "4294967295"},
        {"no kycAddress", ExchangeElement({{"kycAddress", "-"}}), false},
        {"lower-case exchange", ExchangeElement({}, R"("exchange")"), false},
        {"outer txType a number", ExchangeElement({}, "1"), false},
        {"no payoutTxId", ExchangeElement({{"payoutTxId", "-"}}), false},
        {"fromAddress null", ExchangeElement({{"fromAddress", "null"}}), false},
        {"status beyond 32 bits", ExchangeElement({{"status", "4294967296"}}), false},
        {"inner txType negative", ExchangeElement({{"txType", "-2"}}), false},
        {"timestamp negative", ExchangeElement({{"timestamp", "-1"}}), false},
        {"timestamp a fraction", ExchangeElement({{"timestamp", "1.5"}}), false},
        {"fromAmount a number", ExchangeElement({{"fromAmount", "0.015"}}), false},
        {"txDetails an array", R"({"txType":"Exchange","txDetails":[]})", false},
        {"element a number", "3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint16_t status = 0;
        const auto exchanges = Exchanges(Envelope("[" + first + "," + c.middle + "," + last + "]"), &status);
        EXPECT_EQ(status, 0x9000);
        // Three records if the middle one was kept, two if not. Checking the size first makes it
        // valid to take index 1 below for the middle exchange.
        ASSERT_EQ(exchanges.size(), c.kept ? 3u : 2u);
        EXPECT_EQ(exchanges.front().exchangeId, "first");
        EXPECT_EQ(exchanges.back().exchangeId, "last");
        if (!c.kept)
            continue;
        EXPECT_EQ(exchanges[1].payinTxId, c.payin);
        EXPECT_EQ(exchanges[1].refundAddress.publicAddress, c.refund);
        EXPECT_EQ(exchanges[1].refundAddress.extraId, "");
        EXPECT_EQ(exchanges[1].txType, c.txType);
    }
}

// ---------------------------------------------------------------------------
// Request bodies

TEST(NodeServiceStakingBodies, TextsAreQuotedAndListsJoined)
{
    // The bodies are compared character by character, so the blank after the opening brace counts.
    // An empty id leaves its member out of the body rather than sending an empty text.
    EXPECT_EQ(WebServiceQuennic::StakingQueryBody("ADA", "poolId", ""), R"({ "crypto":"ADA"})");
    // The id consists of d, a quote, 1 and a backslash. Both special characters must come out
    // escaped, or the id would end the JSON text early and change the request.
    EXPECT_EQ(WebServiceQuennic::StakingQueryBody("ADA", "drepId", "d\"1\\"), R"({ "crypto":"ADA", "drepId":"d\"1\\"})");
    // Empty addresses are dropped before joining: "a", "" and "b" give "a,b" and not "a,,b".
    EXPECT_EQ(WebServiceQuennic::WalletStakingBody({"a", "", "b"}), R"({ "address":"a,b"})");
    // The line break in the name has to appear as backslash and n in the body, since JSON allows
    // no raw control characters in a text. The expected value is a raw string, so its \n is those
    // two characters.
    EXPECT_EQ(WebServiceQuennic::MetaTransactionsBody("Bit\ncoin", {"", "x"}),
              R"({"currency":"Bit\ncoin","address":"x"})");
}

// ---------------------------------------------------------------------------
// Requests against the local HTTPS server

namespace {

using wstest::gLog;
using wstest::gLogMutex;
using wstest::CaptureLog;

// Hands over the lines captured so far and leaves the shared log empty, in one step under its
// mutex, so a line written by another thread meanwhile is neither lost nor seen twice. A second
// call returns just what came after the first.
std::vector<std::string> TakeLog()
{
    std::lock_guard lock(gLogMutex);
    return std::exchange(gLog, {});
}

// Looks for the part anywhere in a line, so the checks do not depend on what a log line holds
// before or after it.
bool Logged(const std::vector<std::string>& log, const std::string& part)
{
    for (const std::string& line : log)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

// One asynchronous answer, waited for with a generous guard.
template <class Record>
struct Answer {
    // Guards the members below, which are written on the completion's thread and read by the test.
    // After Wait() has returned true the tests read status and records without the lock; this
    // relies on the completion not running a second time.
    std::mutex mutex;
    std::condition_variable cv;
    // A count and not a flag, so that a completion delivered twice, or one delivered after a
    // refusal, can be noticed.
    int calls = 0;
    uint16_t status = 0;
    std::vector<Record> records;
    std::thread::id thread;

    // The returned function keeps a pointer to this object, so the Answer must stay alive and in
    // place until the completion has run. The records are copied because the reference is the
    // caller's and is not held on to after the call.
    std::function<void(uint16_t, const std::vector<Record>&)> Make()
    {
        return [this](uint16_t s, const std::vector<Record>& r) {
            std::lock_guard lock(mutex);
            ++calls;
            status = s;
            records = r;
            thread = std::this_thread::get_id();
            cv.notify_all();
        };
    }
    // The predicate covers a completion that ran before the wait began as well as a spurious
    // wake-up. False means that 90 seconds passed without a call; a passing test does not take
    // that long, as the wait ends with the first completion.
    bool Wait()
    {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, 90s, [&] { return calls > 0; });
    }
    int Calls()
    {
        std::lock_guard lock(mutex);
        return calls;
    }
};

// Runs the client against the local server with its real waits between retries, which is one
// reason for the generous limit in Answer::Wait().
class StakingOnServer : public wstest::ServerTest {
protected:
    // The client's real retry waits stay in place here.
    bool ZeroRetryWait() const override { return false; }
    // Scripts one POST route. The path goes in as plain text and replyJson as raw JSON for one
    // reply, such as {"json":{...}}. The result tells whether the server took the script, so tests
    // assert it before sending.
    static bool Route(const std::string& path, const std::string& replyJson)
    {
        return server_->Script(R"({"routes":[{"method":"POST","path":")" + path + R"(","replies":[)" + replyJson
                               + "]}]}");
    }
    // The address of the server without a path; the client appends the "/api-live/..." part
    // itself, which is why the tests check the path the server saw.
    std::string Base() const { return server_->Url(""); }

};

} // namespace

TEST_F(StakingOnServer, StakePoolsRequestAndReply)
{
    const std::string path = "/api-live/rates/StakePoolInfo";
    // Scripted once ahead of the loop, so both cases depend on the route surviving the Reset() at
    // the start of each round.
    ASSERT_TRUE(Route(path, R"({"json":{"errorCode":null,"responseBody":[)" + PoolElement({}) + "]}}"));
    WebServiceQuennic node(nullptr, {}, Base());
    const struct Case {
        const char* name;
        std::string poolId;
        std::string body;
    } cases[] = {
        {"every pool", "", R"({ "crypto":"ADA"})"},
        {"one pool", "pool1abc", R"({ "crypto":"ADA", "poolId":"pool1abc"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous round left, so that exactly one request is in the server's log
        // when it is counted below.
        ASSERT_TRUE(server_->Reset());
        Answer<stakePoolInfoS> answer;
        // 0x9000 as the return value only says that the request was accepted for sending. The
        // outcome arrives later through the completion, so both statuses are checked.
        ASSERT_EQ(node.StakePoolInfo(kAda, c.poolId, answer.Make()), 0x9000);
        ASSERT_TRUE(answer.Wait());
        EXPECT_EQ(answer.status, 0x9000);
        ASSERT_EQ(answer.records.size(), 1u);
        EXPECT_EQ(answer.records[0].pledge, 100000);
        // The completion must not run on the calling thread; callers therefore have to guard
        // whatever state they share with it.
        EXPECT_NE(answer.thread, std::this_thread::get_id());
        const auto log = server_->Log(1);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].method, "POST");
        EXPECT_EQ(log[0].path, path);
        EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
        EXPECT_EQ(log[0].body, c.body);
    }
    // The rate service's calls are not written to the log.
    EXPECT_FALSE(Logged(TakeLog(), "StakePoolInfo"));
}

TEST_F(StakingOnServer, RepresentativesRequestAndReply)
{
    const std::string path = "/api-live/rates/DrepInfo";
    ASSERT_TRUE(Route(path, R"({"json":{"errorCode":null,"responseBody":[)" + DrepElement({Object(kDrep, {})})
                                + "]}}"));
    WebServiceQuennic node(nullptr, {}, Base());
    Answer<dRepInfoS> answer;
    // Uses the token type on purpose to cover the ticker mapping: the body below must name "ADA",
    // and the reply's "ADA" element must be accepted for this type as well.
    ASSERT_EQ(node.DrepInfo(kAdaToken, "drep1xyz", answer.Make()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    EXPECT_EQ(answer.status, 0x9000);
    ASSERT_EQ(answer.records.size(), 1u);
    EXPECT_EQ(answer.records[0].givenName, "Ada Lovelace");
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, path);
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body, R"({ "crypto":"ADA", "drepId":"drep1xyz"})");
    EXPECT_FALSE(Logged(TakeLog(), "DrepInfo"));
}

TEST_F(StakingOnServer, StakingStateRequestAndReply)
{
    const std::string path = "/api-live/blockChain/ADA/getStakingInfo";
    ASSERT_TRUE(Route(path, R"({"json":{"errorCode":null,"responseBody":[)" + Object(kStaking, {}) + "]}}"));
    WebServiceQuennic node(nullptr, {}, Base());
    Answer<walletStakingInfoS> answer;
    // The empty address in the middle must not reach the server; the body below holds the two
    // others joined by one comma.
    ASSERT_EQ(node.WalletStakingInfo(kAda, {"addr1q", "", "addr1r"}, answer.Make()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    EXPECT_EQ(answer.status, 0x9000);
    ASSERT_EQ(answer.records.size(), 1u);
    EXPECT_EQ(answer.records[0].currentlyDelegatedTo.epoch, 500);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, path);
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body, R"({ "address":"addr1q,addr1r"})");
    // In contrast to the two rate calls above, this request is expected in the client's log, with
    // its full address.
    EXPECT_TRUE(Logged(TakeLog(), "OPEN URL - Data: " + Base() + path));
}

TEST_F(StakingOnServer, ExchangeHistoryRequestAndReply)
{
    const std::string path = "/api-live/blockChain/exchange/getMetaTransactions";
    // The second exchange lacks "kycAddress", so the reply has two elements but a single record is
    // expected. This confirms over the network that an incomplete element does not spoil the
    // status.
    ASSERT_TRUE(Route(path, R"({"json":{"errorCode":null,"responseBody":[)" + ExchangeElement({}) + ","
                                + ExchangeElement({{"kycAddress", "-"}}) + "]}}"));
    WebServiceQuennic node(nullptr, {}, Base());
    Answer<metaTransactionDetailS> answer;
    // The third argument does not show up in the request: the body checked below has just the
    // currency and the joined addresses. The quotes in the name make sure that escaping also works
    // on this path.
    ASSERT_EQ(node.MetaTransactions("Bitcoin \"main\"", {"bc1a", "bc1b"}, {"never", "sent"}, answer.Make()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    EXPECT_EQ(answer.status, 0x9000);
    ASSERT_EQ(answer.records.size(), 1u);
    EXPECT_EQ(answer.records[0].exchangeId, "xid-1");
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, path);
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body, R"({"currency":"Bitcoin \"main\"","address":"bc1a,bc1b"})");
    EXPECT_TRUE(Logged(TakeLog(), "OPEN URL - Data: " + Base() + path));
}

// A call that returns anything but 0x9000 has not started a request and will not call back.
// Callers have to handle a refusal from the return value, since waiting for the completion would
// never end.
TEST_F(StakingOnServer, ArgumentRefusalsSendNothingAndNeverComplete)
{
    WebServiceQuennic node(nullptr, {}, Base());
    // An empty base address makes the calls answer 0x9407 even when the other arguments are fine.
    WebServiceQuennic unconfigured(nullptr, {}, "");
    Answer<stakePoolInfoS> pools;
    Answer<dRepInfoS> dReps;
    Answer<walletStakingInfoS> states;
    Answer<metaTransactionDetailS> history;
    // The Cardano type with one more bit set. It is refused with 0x9407, so the type is not
    // reduced to its family before it is checked.
    const auto testAda = static_cast<walletTypeE>(WT_cardano | 0x40000000);
    EXPECT_EQ(node.StakePoolInfo(WT_ton, "", pools.Make()), 0x9407);            // no ticker
    EXPECT_EQ(node.StakePoolInfo(testAda, "", pools.Make()), 0x9407);
    EXPECT_EQ(node.DrepInfo(WT_ton, "", dReps.Make()), 0x9407);
    EXPECT_EQ(node.WalletStakingInfo(WT_bnb, {"a"}, states.Make()), 0x9407);   // a ticker, not supported
    EXPECT_EQ(node.WalletStakingInfo(testAda, {"a"}, states.Make()), 0x9407);
    EXPECT_EQ(node.WalletStakingInfo(WT_ton, {}, states.Make()), 0x9407);      // the type first
    // The type is supported here, so the empty address list is what gets refused, with 0x6AF0.
    // Compare the call above, where the unsupported type hides the same empty list.
    EXPECT_EQ(node.WalletStakingInfo(kAda, {}, states.Make()), 0x6AF0);
    EXPECT_EQ(unconfigured.StakePoolInfo(kAda, "", pools.Make()), 0x9407);
    EXPECT_EQ(unconfigured.DrepInfo(kAda, "", dReps.Make()), 0x9407);
    EXPECT_EQ(unconfigured.WalletStakingInfo(kAda, {"a"}, states.Make()), 0x9407);
    EXPECT_EQ(unconfigured.MetaTransactions("Bitcoin", {"a"}, {}, history.Make()), 0x9407);

    // Refused by the HTTP client: 0x6985, and no completion either.
    HttpAsioClient::Stop();
    // The arguments are valid now, so 0x6985 can only stem from the stopped client. Stop() acts on
    // the HTTP client as a whole and not on this node object.
    EXPECT_EQ(node.StakePoolInfo(kAda, "", pools.Make()), 0x6985);
    EXPECT_EQ(node.DrepInfo(kAda, "", dReps.Make()), 0x6985);
    EXPECT_EQ(node.WalletStakingInfo(kAda, {"a"}, states.Make()), 0x6985);
    EXPECT_EQ(node.MetaTransactions("Bitcoin", {"a"}, {}, history.Make()), 0x6985);
    // Starts the shared client again with the capturing log function, so that it is not left
    // stopped for whatever runs after this test.
    ASSERT_TRUE(HttpAsioClient::Start(&CaptureLog));

    // Nothing reached the server from the refused calls; together with the call count below this
    // covers both promises of the test's name.
    EXPECT_TRUE(server_->Log().empty());
    EXPECT_EQ(pools.Calls() + dReps.Calls() + states.Calls() + history.Calls(), 0);
}

TEST_F(StakingOnServer, FailuresCompleteExactlyOnce)
{
    // Each route answers with a different kind of failure: a body of the wrong kind, malformed
    // details, an address element for Bitcoin, and error 3011 with a proper array. The expected
    // statuses are the ones the reader tests give for the same bodies.
    ASSERT_TRUE(server_->Script(
        R"({"routes":[{"method":"POST","path":"/api-live/rates/StakePoolInfo","replies":[{"json":{"errorCode":3011,"responseBody":null}}]},)"
        R"({"method":"POST","path":"/api-live/rates/DrepInfo","replies":[{"json":{"errorCode":null,"responseBody":[{"currency":"ADA","details":{}}]}}]},)"
        R"({"method":"POST","path":"/api-live/blockChain/BTC/getStakingInfo","replies":[{"json":{"errorCode":null,"responseBody":[{"address":"bc1"}]}}]},)"
        R"({"method":"POST","path":"/api-live/blockChain/exchange/getMetaTransactions","replies":[{"json":{"errorCode":3011,"responseBody":[]}}]}]})"));
    WebServiceQuennic node(nullptr, {}, Base());
    Answer<stakePoolInfoS> pools;
    Answer<dRepInfoS> dReps;
    Answer<walletStakingInfoS> states;
    Answer<metaTransactionDetailS> history;
    // All four calls return 0x9000 because the requests do go out; the failures show up in the
    // replies and so reach the caller through the completions alone.
    ASSERT_EQ(node.StakePoolInfo(kAda, "", pools.Make()), 0x9000);
    ASSERT_EQ(node.DrepInfo(kAda, "", dReps.Make()), 0x9000);
    // Bitcoin is accepted when sending, with "BTC" in the path, and is turned down only when the
    // reply is read. That is why 0x6AF0 comes through the completion here and not as the return
    // value.
    ASSERT_EQ(node.WalletStakingInfo(WT_bitCoin, {"bc1"}, states.Make()), 0x9000);
    ASSERT_EQ(node.MetaTransactions("Bitcoin", {"bc1"}, {}, history.Make()), 0x9000);
    ASSERT_TRUE(pools.Wait() && dReps.Wait() && states.Wait() && history.Wait());
    // 3011 came with a null body, and the pool reader looks at the kind of the body first: hence
    // 0x6602, while the history below, whose 3011 came with an array, gives 0x6A83.
    EXPECT_EQ(pools.status, 0x6602);
    EXPECT_EQ(dReps.status, 0x6A80);
    EXPECT_EQ(states.status, 0x6AF0);
    EXPECT_EQ(history.status, 0x6A83);

    // A refused connection: a network error, delivered once.
    WebServiceQuennic closed(nullptr, {}, server_->ClosedUrl(""));
    Answer<walletStakingInfoS> unreachable;
    // The call still succeeds although nothing listens at the address, because the connection is
    // tried later. The client's real retry waits apply before 0x6385 is delivered.
    ASSERT_EQ(closed.WalletStakingInfo(kAda, {"a"}, unreachable.Make()), 0x9000);
    ASSERT_TRUE(unreachable.Wait());
    EXPECT_EQ(unreachable.status, 0x6385);
    EXPECT_TRUE(unreachable.records.empty());

    // Completions run one at a time in order: once a later request has
    // completed, a second call of any earlier completion would have shown.
    Answer<metaTransactionDetailS> later;
    // This request only serves as a marker in the order of completions; its own status is not
    // checked. It must be sent after the others have completed for the counts below to mean
    // anything.
    ASSERT_EQ(node.MetaTransactions("Bitcoin", {"bc1"}, {}, later.Make()), 0x9000);
    ASSERT_TRUE(later.Wait());
    EXPECT_EQ(pools.Calls(), 1);
    EXPECT_EQ(dReps.Calls(), 1);
    EXPECT_EQ(states.Calls(), 1);
    EXPECT_EQ(history.Calls(), 1);
    EXPECT_EQ(unreachable.Calls(), 1);
    EXPECT_TRUE(pools.records.empty() && states.records.empty() && history.records.empty());
}
