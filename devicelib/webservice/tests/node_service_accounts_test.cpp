// Token search, NFT collection details, account existence and EOS account
// verification of the node-service client: the request bodies, the readers of
// their replies (fed in memory), the hand-over of token searches and account
// questions to the explorer services, and the calls against the local HTTPS
// test server.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Set on top of a wallet type to name its test-network variant. In these tests kTestNet | WT_eos
// is an unsupported type until an endpoint setting is given for it, and even then it has no base
// address.
constexpr uint32_t kTestNet = 0x40000000;

// Turns raw bits into a wallet type, so that the tests can pass combinations that have no
// enumerator of their own here, such as kTestNet | WT_eos.
walletTypeE W(uint32_t t)
{
    return static_cast<walletTypeE>(t);
}

// Builds in memory what the client would hand to a reader. A network error forces status code 0,
// yet the body is still stored; that lets a test pair a well-formed body with a failed transfer
// and check that the error wins.
AsioReplyS ReplyOf(const std::string& body, int32_t networkError = 0)
{
    AsioReplyS reply;
    reply.data.assign(body.begin(), body.end());
    reply.statusCode = networkError ? 0 : 200;
    reply.networkError = networkError;
    return reply;
}

// The argument is spliced in as raw JSON, not quoted or escaped: "[]" gives
// {"errorCode":null,"responseBody":[]}, while a text body must bring its own quotation marks.
std::string Envelope(const std::string& responseBody)
{
    return R"({"errorCode":null,"responseBody":)" + responseBody + "}";
}

// The three texts may be null or empty. RequestBodies expects both forms to be left out of the
// request in the same way.
tokenSearchRequestS Request(const char* contract, const char* address, const char* name, bool blob)
{
    return tokenSearchRequestS{contract, address, name, blob};
}

// An explorer service that records the token searches and account questions
// it takes and answers with its own marker word.
class RecordingService final : public WebService {
public:
    // One recorded call. The two pointers are kept as addresses for comparison and are not read
    // through, so a test can prove that the caller's own objects were handed over and not copies.
    struct Call {
        std::string slot;
        std::string walletType;  // the type, or the expanded type name
        std::string argument;
        const void* request;
        const void* out;
    };

    // The marker is what each overridden call returns. It must differ from the status codes the
    // node service gives in these tests, otherwise a result would no longer tell who answered.
    explicit RecordingService(int32_t id, uint16_t marker)
        : WebService(id, "recording", nullptr, {}, {}), marker_(marker)
    {
    }

    // No test here expects this call or the four after it. They record all the same, so that a
    // hand-over by mistake shows up in Explorers::Calls() instead of passing unnoticed. The
    // completion is not invoked.
    uint16_t Balance(walletTypeE, const std::vector<std::string>&, const std::string&, BalanceCompletion) override
    {
        return Record("Balance", "", "", nullptr, nullptr);
    }
    uint16_t UnspentTransactions(walletTypeE, const std::vector<std::string>&, std::vector<unspentOutputS>*, bool,
                                 char*) override
    {
        return Record("UnspentTransactions", "", "", nullptr, nullptr);
    }
    uint16_t Transactions(walletTypeE, const std::vector<std::string>&, std::vector<transactionDataS>*,
                          const char*, std::string*, size_t* = nullptr) override
    {
        return Record("Transactions", "", "", nullptr, nullptr);
    }
    uint16_t TransactionDetails(walletTypeE, const std::string&, transactionDataS*, char*) override
    {
        return Record("TransactionDetails", "", "", nullptr, nullptr);
    }
    uint16_t SendTransaction(walletTypeE, uint8_t*, uint64_t, bool) override
    {
        return Record("SendTransaction", "", "", nullptr, nullptr);
    }
    // The flag's address is recorded but nothing is written through it, so a null flag is
    // acceptable here and a caller's flag keeps its value across a hand-over.
    uint16_t AddressExists(walletTypeE t, const std::string& address, bool* exists) override
    {
        return Record("AddressExists", std::to_string(static_cast<uint32_t>(t)), address, nullptr, exists);
    }
    uint16_t VerifyAddress(walletTypeE t, const std::vector<std::string>&, uint32_t* results, uint32_t) override
    {
        return Record("VerifyAddress", std::to_string(static_cast<uint32_t>(t)), "", nullptr, results);
    }
    // The type arrives as expanded text, not as a number, and is stored unchanged; request and
    // tokens may be null, since they are not dereferenced.
    uint16_t TokenSearch(const std::string& typeName, const tokenSearchRequestS* request,
                         std::vector<tokenInfoS>* tokens) override
    {
        return Record("TokenSearch", typeName, "", request, tokens);
    }

    // Public because the tests read it and clear it between rounds, so that calls[0] belongs to
    // the round being checked.
    std::vector<Call> calls;

private:
    // Every override ends here: it appends one entry in call order and returns the marker. The
    // entry is added before the return, so a test that sees the marker also finds the call.
    uint16_t Record(const char* slot, std::string type, std::string argument, const void* request, const void* out)
    {
        calls.push_back({slot, std::move(type), std::move(argument), request, out});
        return marker_;
    }
    uint16_t marker_;
};

// Only these two markers have names, because only the Ripple and Solana explorers are expected to
// answer in this file; the other two are written in place below.
constexpr uint16_t kRipple = 0x7001, kSolScan = 0x7003;

// Owns the four explorers and lends them out as raw pointers. Declare it before the service that
// uses it, as the tests do, so that it is destroyed later and the pointers stay valid for the
// service's whole life.
struct Explorers {
    RecordingService ripple{3, kRipple};
    RecordingService subScan{8, 0x7002};
    RecordingService solScan{10, kSolScan};
    RecordingService etherScan{9, 0x7004};
    // The pointers are given by position, so their order must follow the members of
    // WebServiceQuennic::Delegates; the last member is left empty.
    WebServiceQuennic::Delegates Delegates() { return {&ripple, &subScan, &solScan, &etherScan, {}}; }
    // A sum over all four, so that a single comparison with 0 rules out a hand-over to the wrong
    // explorer as well as to the right one.
    size_t Calls() const
    {
        return ripple.calls.size() + subScan.calls.size() + solScan.calls.size() + etherScan.calls.size();
    }
};

// Gives the service one endpoint setting, which is what makes it treat the type as configured.
// Calls add up: HandOverAndArgumentChecks configures Ripple and then Solana on one service and
// expects both to be handed over.
void Configure(WebService& service, walletTypeE walletType)
{
    service.SetEndpointSettings({{walletType, endpointSettingS{"https://explorer.example/api", "", "", ""}}}, false);
}

// A reply that fails in transport.
const AsioReplyS kNoReply = ReplyOf("", 1);

} // namespace

// ---------------------------------------------------------------------------
// The envelope, for the four readers of this file

TEST(NodeServiceAccountsEnvelope, FailuresOfEveryReader)
{
    // Columns: token search, collection details, account existence,
    // account verification. 0 marks a reader that succeeds on this reply.
    const struct Case {
        // Each row goes through all four readers, so a difference between columns is a difference
        // between readers. Both envelope members must be present: 1400 without responseBody is
        // 0x6602 everywhere, though 1400 with an array is not.
        const char* name;
        std::string body;
        // With a null body the order of checks shows: search and exists still map the error code
        // (3011 gives 0x6A83), while details and verify reject the null first (0x6602). With an
        // object body, 3011 gives 0x6A83 in all four.
        uint16_t search, details, exists, verify;
    } cases[] = {
        {"not JSON", "<html>busy</html>", 0x6602, 0x6602, 0x6602, 0x6602},
        {"no body at all", "", 0x6602, 0x6602, 0x6602, 0x6602},
        {"root not an object", "[1]", 0x6602, 0x6602, 0x6602, 0x6602},
        {"errorCode missing", R"({"responseBody":[]})", 0x6602, 0x6602, 0x6602, 0x6602},
        {"responseBody missing", R"({"errorCode":null})", 0x6602, 0x6602, 0x6602, 0x6602},
        {"1400 without responseBody", R"({"errorCode":1400})", 0x6602, 0x6602, 0x6602, 0x6602},
        // The search reads 1400 as "nothing found"; the other calls as the table says.
        {"1400 with a null body", R"({"errorCode":1400,"responseBody":null})", 0x9000, 0x6602, 0x6AF0, 0x6602},
        {"1400 with an array", R"({"errorCode":1400,"responseBody":[]})", 0x9000, 0x6AF0, 0x6AF0, 0x6AF0},
        {"3011 with a null body", R"({"errorCode":3011,"responseBody":null})", 0x6A83, 0x6602, 0x6A83, 0x6602},
        {"3011 with an object", R"({"errorCode":3011,"responseBody":{}})", 0x6A83, 0x6A83, 0x6A83, 0x6A83},
        {"3000 and 3006 alike", R"({"errorCode":3006,"responseBody":{}})", 0x9302, 0x9302, 0x9302, 0x9302},
        {"0 is no success", R"({"errorCode":0,"responseBody":[]})", 0x6602, 0x6602, 0x6602, 0x6602},
        {"3003 unmapped", R"({"errorCode":3003,"responseBody":[]})", 0x6602, 0x6602, 0x6602, 0x6602},
        {"success with a null body", R"({"errorCode":null,"responseBody":null})", 0x6602, 0x6602, 0x6602, 0x6602},
        {"success with a string body", R"({"errorCode":null,"responseBody":"x"})", 0x6602, 0, 0x6602, 0},
        {"success with an object body", R"({"errorCode":null,"responseBody":{}})", 0x6602, 0, 0x6602, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AsioReplyS reply = ReplyOf(c.body);
        // Starts with one held record, because an empty list could not show whether a reader had
        // cleared it. In this table 0x9000 from the search comes only from the 1400 rows, which
        // must leave 0 records; every other row must leave 1.
        std::vector<tokenInfoS> tokens(1);
        const uint16_t search = WebServiceQuennic::ReadTokenSearchReply(&reply, &tokens);
        EXPECT_EQ(search, c.search ? c.search : 0x9000);
        EXPECT_EQ(tokens.size(), search == 0x9000 ? 0u : 1u) << "only \"nothing found\" empties the list";

        std::vector<nftTokenInfoReplyS> collections;
        // A column value of 0 stands for 0x9000. The two rows that succeed here carry a string and
        // an object as body, neither of which describes a collection, so the list stays empty in
        // every row.
        EXPECT_EQ(WebServiceQuennic::ReadTokenDetailsReply(&reply, &collections), c.details ? c.details : 0x9000);
        EXPECT_TRUE(collections.empty());

        // Starts as true, so that a reader which wrongly stored false on a failure would be
        // caught.
        bool exists = true;
        EXPECT_EQ(WebServiceQuennic::ReadAddressExistsReply(&reply, &exists), c.exists ? c.exists : 0x9000);
        EXPECT_TRUE(exists) << "the flag is written only on success";

        // 77 is not among the values the reader stores (0 to 3), so a slot still holding 77 was
        // not written. That must hold even in the rows where the verification succeeds, since
        // their bodies are not arrays.
        uint32_t results[2] = {77, 77};
        EXPECT_EQ(WebServiceQuennic::ReadVerifyAccountsReply(&reply, {"a", "b"}, results, 2),
                  c.verify ? c.verify : 0x9000);
        EXPECT_EQ(results[0], 77u);
        EXPECT_EQ(results[1], 77u);
    }

    // No usable reply: 0x6385 from every reader, nothing else read.
    std::vector<tokenInfoS> tokens(1);
    EXPECT_EQ(WebServiceQuennic::ReadTokenSearchReply(&kNoReply, &tokens), 0x6385);
    // The held record survives: a failed transfer says nothing about the search, unlike an answer
    // of 1400, which empties the list.
    EXPECT_EQ(tokens.size(), 1u);
    std::vector<nftTokenInfoReplyS> collections;
    EXPECT_EQ(WebServiceQuennic::ReadTokenDetailsReply(&kNoReply, &collections), 0x6385);
    bool exists = true;
    EXPECT_EQ(WebServiceQuennic::ReadAddressExistsReply(&kNoReply, &exists), 0x6385);
    uint32_t result = 77;
    EXPECT_EQ(WebServiceQuennic::ReadVerifyAccountsReply(&kNoReply, {"a"}, &result, 1), 0x6385);
    // A network error is no reply even when some bytes came.
    const AsioReplyS partial = ReplyOf(Envelope(R"({"exists":true})"), 1);
    // The same body with no network error reads as 0x9000, so the code here can only come from the
    // error and not from the content.
    EXPECT_EQ(WebServiceQuennic::ReadAddressExistsReply(&partial, &exists), 0x6385);
}

// ---------------------------------------------------------------------------
// Token search

TEST(NodeServiceTokenSearch, RequestBodies)
{
    // The bodies are compared as exact text, so the order of the members counts as well as their
    // values. Null and empty texts are left out, and signedBlob appears only when it is true.
    const struct Case {
        const char* name;
        tokenSearchRequestS request;
        const char* body;
    } cases[] = {
        {"every member, in order", Request("0xc1,0xc2", "0xa1", "Tet", true),
         R"({"type":"ETH~ERC20~","contractAddress":"0xc1,0xc2","address":"0xa1","nameContains":"Tet","signedBlob":true})"},
        {"empty contract, name given", Request("", nullptr, "usd", false),
         R"({"type":"ETH~ERC20~","nameContains":"usd"})"},
        {"nothing given", Request(nullptr, "", nullptr, false), R"({"type":"ETH~ERC20~"})"},
        {"blob alone", Request(nullptr, nullptr, nullptr, true), R"({"type":"ETH~ERC20~","signedBlob":true})"},
        // RFC 8259, section 7: quotation mark, reverse solidus and control
        // characters escaped.
        {"escapes", Request(nullptr, "a\"b", "c\\d\n", false),
         R"({"type":"ETH~ERC20~","address":"a\"b","nameContains":"c\\d\n"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds the text without a service object or a request; the type name is passed in
        // already expanded.
        EXPECT_EQ(WebServiceQuennic::TokenSearchBody("ETH~ERC20~", c.request), c.body);
    }
}

TEST(NodeServiceTokenSearch, TokensAreReadAndMalformedOnesSkipped)
{
    // Ten elements, three of which survive: 0xA, 0xB and 0xH. A token needs a text
    // contractAddress, name and shortName present, and decimals as a number from 0 to 4294967295.
    // Dropped are 0xC (decimals as text), 0xD (no shortName), the numeric contract, 0xE (-1), 0xF
    // (one past the 32-bit range), the string and the null.
    const AsioReplyS reply = ReplyOf(Envelope(
        R"([{"contractAddress":"0xA","name":"Tether","shortName":"USDT","decimals":6,"isDeprecated":true,)"
        R"("canTransferTo":["ETH~ERC20~0xb",7,"","BSC~ERC20~0xc"],"type":2},)"
        R"({"contractAddress":"0xB","name":null,"shortName":5,"decimals":18,"isDeprecated":"true","type":-1},)"
        R"({"contractAddress":"0xC","name":"n","shortName":"s","decimals":"18"},)"
        R"({"contractAddress":"0xD","name":"n","decimals":1},)"
        R"({"contractAddress":7,"name":"n","shortName":"s","decimals":1},)"
        R"({"contractAddress":"0xE","name":"n","shortName":"s","decimals":-1},)"
        R"({"contractAddress":"0xF","name":"n","shortName":"s","decimals":4294967296},)"
        R"("0xG",null,)"
        R"({"contractAddress":"0xH","name":"n","shortName":"s","decimals":4294967295,"isDeprecated":1,)"
        R"("canTransferTo":"ETH"}])"));
    std::vector<tokenInfoS> tokens(1);
    // Marks the record that was there before the call, to tell appending from replacing: 1 held
    // plus 3 read makes 4.
    tokens[0].name = "held before";
    ASSERT_EQ(WebServiceQuennic::ReadTokenSearchReply(&reply, &tokens), 0x9000);
    ASSERT_EQ(tokens.size(), 4u) << "appended after the held record";
    EXPECT_EQ(tokens[0].name, "held before");

    const tokenInfoS& usdt = tokens[1];
    EXPECT_EQ(usdt.contractAddress, "0xA");
    EXPECT_EQ(usdt.name, "Tether");
    EXPECT_EQ(usdt.shortName, "USDT");
    EXPECT_EQ(usdt.decimals, 6);
    EXPECT_TRUE(usdt.isDeprecated);
    // Of the four array elements the number 7 and the empty text are dropped, and the remaining
    // two are joined with a comma, without a stray separator where the dropped ones stood.
    EXPECT_EQ(usdt.canTransferTo, "ETH~ERC20~0xb,BSC~ERC20~0xc") << "non-empty strings only";
    EXPECT_EQ(usdt.type, 2);
    EXPECT_EQ(usdt.signedBlobLength, 0u);

    const tokenInfoS& nameless = tokens[2];
    EXPECT_EQ(nameless.contractAddress, "0xB");
    // The name must be present but need not be text: null, and a number for shortName, read as
    // empty and keep the token, whereas a missing shortName drops it (0xD).
    EXPECT_EQ(nameless.name, "") << "null name";
    EXPECT_EQ(nameless.shortName, "") << "a number is no ticker";
    EXPECT_EQ(nameless.decimals, 18);
    EXPECT_FALSE(nameless.isDeprecated) << "only JSON true";
    EXPECT_EQ(nameless.type, 0) << "a negative type is none";
    EXPECT_EQ(nameless.canTransferTo, "");

    const tokenInfoS& wide = tokens[3];
    EXPECT_EQ(wide.contractAddress, "0xH");
    // 4294967295 is the largest value that fits in 32 bits and would show as -1 in a signed 32-bit
    // field; the cast compares it as unsigned. One more, as in 0xF, skips the token.
    EXPECT_EQ(static_cast<uint32_t>(wide.decimals), 4294967295u) << "the unsigned value keeps its bits";
    EXPECT_FALSE(wide.isDeprecated);
    EXPECT_EQ(wide.canTransferTo, "") << "not an array";

    const AsioReplyS empty = ReplyOf(Envelope("[]"));
    // Success with no elements differs from the 1400 answer below: nothing is appended and nothing
    // is removed.
    EXPECT_EQ(WebServiceQuennic::ReadTokenSearchReply(&empty, &tokens), 0x9000);
    EXPECT_EQ(tokens.size(), 4u) << "an empty answer leaves the list as it was";

    // "Nothing found" empties the list, also what was held before.
    const AsioReplyS nothing = ReplyOf(R"({"errorCode":1400,"responseBody":null})");
    EXPECT_EQ(WebServiceQuennic::ReadTokenSearchReply(&nothing, &tokens), 0x9000);
    EXPECT_TRUE(tokens.empty());

    // A UTF-8 byte-order mark in front of the JSON is skipped.
    const std::string marked = "\xEF\xBB\xBF" + Envelope(R"([{"contractAddress":"0xA","name":"","shortName":"",)"
                                                         R"("decimals":0}])");
    const AsioReplyS bom = ReplyOf(marked);
    // The list was emptied just before, so a size of 1 means that the token behind the mark was
    // read. Empty name and shortName and decimals of 0 are all valid.
    EXPECT_EQ(WebServiceQuennic::ReadTokenSearchReply(&bom, &tokens), 0x9000);
    EXPECT_EQ(tokens.size(), 1u);
}

TEST(NodeServiceTokenSearch, SignedBlobFitsItsFieldOrEndsTheReading)
{
    // 192 bytes 00 01 .. BF, written as 384 hexadecimal digits.
    std::string full;
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 192; ++i) {
        static const char* hex = "0123456789abcdef";
        // High digit first, then low digit: i = 171 gives hex[10] and hex[11], so "ab". The text
        // thus decodes to the same values that are collected in bytes.
        full += hex[i >> 4];
        full += hex[i & 15];
        bytes.push_back(static_cast<uint8_t>(i));
    }
    // Both arguments are inserted without escaping, so they must not contain quotation marks or
    // backslashes.
    auto token = [](const std::string& contract, const std::string& blob) {
        return R"({"contractAddress":")" + contract + R"(","name":"n","shortName":"s","decimals":1,"signedBlob":")"
               + blob + R"("})";
    };

    // A blob that cannot be decoded does not cost the token its place: all four are kept and only
    // the blob length tells them apart. The 0x prefix in the second one is accepted and not
    // counted, so its 6 digits make 3 bytes.
    const AsioReplyS reply = ReplyOf(Envelope("[" + token("0xFULL", full) + "," + token("0xSHORT", "0xC0FFEE") + ","
                                              + token("0xODD", "abc") + "," + token("0xBAD", "zz") + "]"));
    std::vector<tokenInfoS> tokens;
    ASSERT_EQ(WebServiceQuennic::ReadTokenSearchReply(&reply, &tokens), 0x9000);
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[0].signedBlobLength, 192u) << "384 digits are stored whole";
    EXPECT_EQ(std::memcmp(tokens[0].signedBlob, bytes.data(), 192), 0);
    EXPECT_EQ(tokens[1].signedBlobLength, 3u);
    // The bytes not listed are zero by the rules of array initialization, so comparing all 192
    // also checks that the field's tail was cleared and holds nothing of the longer blob read
    // before it.
    const uint8_t coffee[192] = {0xC0, 0xFF, 0xEE};
    EXPECT_EQ(std::memcmp(tokens[1].signedBlob, coffee, 192), 0) << "left-aligned, the rest zero";
    EXPECT_EQ(tokens[2].signedBlobLength, 0u) << "an odd number of digits decodes to nothing";
    EXPECT_EQ(tokens[3].signedBlobLength, 0u) << "no hexadecimal text";

    // 386 digits (193 bytes) do not fit: the reading ends there, the tokens
    // before it stay, none after it is read.
    const AsioReplyS tooLong = ReplyOf(Envelope("[" + token("0xBEFORE", "01") + "," + token("0xLONG", full + "ff")
                                                + "," + token("0xAFTER", "02") + "]"));
    // Cleared because the reader appends; otherwise the four tokens from above would be counted
    // too.
    tokens.clear();
    // An error does not mean an untouched list here: 0x6700 comes back together with the tokens
    // read before the one that is too long. A caller must look at the status and not at whether
    // the list has entries.
    EXPECT_EQ(WebServiceQuennic::ReadTokenSearchReply(&tooLong, &tokens), 0x6700);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].contractAddress, "0xBEFORE");
}

TEST(NodeServiceTokenSearch, SolanaTypesGoToTheSolanaExplorer)
{
    Explorers explorers;
    // No node service address: any search that is not handed over answers
    // 0x9407 without a request.
    WebServiceQuennic node(nullptr, explorers.Delegates(), "");
    const tokenSearchRequestS request = Request("mint", nullptr, nullptr, true);
    std::vector<tokenInfoS> tokens;

    // Not configured, yet handed over: the token search needs no setting.
    for (const char* name : {"SOL~SPL~mint", "sol~spl~", "SOL_1~SPL~x", "SOL"}) {
        // The match ignores letter case ("sol~spl~"), accepts a suffix on the chain part ("SOL_1")
        // and also the chain alone ("SOL").
        SCOPED_TRACE(name);
        explorers.solScan.calls.clear();
        EXPECT_EQ(node.TokenSearch(name, &request, &tokens), kSolScan);
        ASSERT_EQ(explorers.solScan.calls.size(), 1u);
        EXPECT_EQ(explorers.solScan.calls[0].walletType, name) << "the type text unchanged";
        // Address comparison: the delegate gets the caller's own request and list, so it can
        // append to that list directly.
        EXPECT_EQ(explorers.solScan.calls[0].request, &request);
        EXPECT_EQ(explorers.solScan.calls[0].out, &tokens);
    }
    explorers.solScan.calls.clear();
    // A null request is the delegate's to judge.
    EXPECT_EQ(node.TokenSearch("SOL~SPL~", nullptr, &tokens), kSolScan);
    EXPECT_EQ(explorers.solScan.calls.size(), 1u);

    // Not Solana's: the Velas Solana-style chain, a test network, no name.
    explorers.solScan.calls.clear();
    for (const char* name : {"VLS~SPL~mint", "ETH~ERC20~0xc", "", "Solana", "SOL~ERC20~x"}) {
        SCOPED_TRACE(name);
        // The chain part has to be SOL and not merely begin like it ("Solana"), and a different
        // token standard ("SOL~ERC20~x") is not handed over either. These fall to the node
        // service, which has no address here and so answers 0x9407.
        EXPECT_EQ(node.TokenSearch(name, &request, &tokens), 0x9407);
    }
    EXPECT_EQ(explorers.Calls(), 0u);

    // The list is checked first; then the request, which the node service needs.
    EXPECT_EQ(node.TokenSearch("SOL~SPL~mint", &request, nullptr), 0x6AF0);
    // This service has no address, so 0x6AF0 instead of 0x9407 shows that the null request is
    // noticed before the address is looked at.
    EXPECT_EQ(node.TokenSearch("ETH~ERC20~", nullptr, &tokens), 0x6AF0);
    EXPECT_EQ(explorers.Calls(), 0u);

    // Without a Solana explorer the hand-over answers 0x9407.
    WebServiceQuennic alone(nullptr, {}, "https://127.0.0.1:1");
    // This service does have an address, so the answer shows that a Solana search is not sent to
    // the node service when its explorer is absent.
    EXPECT_EQ(alone.TokenSearch("SOL~SPL~mint", &request, &tokens), 0x9407);
}

// ---------------------------------------------------------------------------
// NFT collection details

TEST(NodeServiceTokenDetails, RequestBodies)
{
    // The contract goes as the expanded name of the custom ERC-721 type and
    // the address; empty token ids are left out.
    EXPECT_EQ(WebServiceQuennic::TokenDetailsBody(W(0x2B000000), {{"0xAbC", {"1", "", "22"}}, {"0xdef", {}}}),
              R"({"tokenList":[{"contract":"ETH~ERC721~0xAbC","tokens":"1,22"},)"
              R"({"contract":"ETH~ERC721~0xdef","tokens":""}]})");
    // Without contracts the member is still sent, as an empty array.
    EXPECT_EQ(WebServiceQuennic::TokenDetailsBody(W(0x2B000000), {}), R"({"tokenList":[]})");
    EXPECT_EQ(WebServiceQuennic::TokenDetailsBody(W(0x2B000000), {{"a\"b", {"7"}}}),
              R"({"tokenList":[{"contract":"ETH~ERC721~a\"b","tokens":"7"}]})");
}

TEST(NodeServiceTokenDetails, CollectionsAndItems)
{
    // Six elements, three of which are kept. The second lacks projectUrl, the fifth has a number
    // as contract, and the last is an array: those are dropped. A name or description that is not
    // text reads as empty, and items that are not an array give a collection without items.
    const AsioReplyS reply = ReplyOf(Envelope(
        R"([{"contract":"ETH~ERC721~0xAbC","name":"Apes","description":"d","imageUrl":"i","projectUrl":"p",)"
        R"("sourceInfo":"s","items":[)"
        R"({"id":"1","name":"One","description":"first","imageUrl":"i1","sourceInfo":"src"},)"
        R"({"id":"2","name":"Two","description":"second","imageUrl":null},)"
        R"({"id":"3","name":"Three","description":"third"},)"
        R"("junk",)"
        R"({"id":4,"name":"Four","description":"","imageUrl":"","sourceInfo":5}]},)"
        R"({"contract":"ETH~ERC721~0xDEF","name":"No project","description":"d","imageUrl":"i",)"
        R"("sourceInfo":"s","items":[{"id":"1","name":"n","description":"d","imageUrl":"i"}]},)"
        R"({"contract":"not-expanded","name":7,"description":null,"imageUrl":"i","projectUrl":"p",)"
        R"("sourceInfo":"s","items":{}},)"
        R"({"contract":"ETH","name":"chain only","description":"","imageUrl":"","projectUrl":"",)"
        R"("sourceInfo":"","items":null},)"
        R"({"contract":5,"name":"","description":"","imageUrl":"","projectUrl":"","sourceInfo":"","items":[]},)"
        R"([]])"));
    std::vector<nftTokenInfoReplyS> collections;
    ASSERT_EQ(WebServiceQuennic::ReadTokenDetailsReply(&reply, &collections), 0x9000);
    ASSERT_EQ(collections.size(), 3u);

    const nftTokenInfoReplyS& apes = collections[0];
    // The expanded name has three parts, chain, standard and address: "ETH~ERC721~0xAbC" gives
    // "0xAbC" with its letter case kept. A text that is not such a name is kept whole, while
    // "ETH", a chain without an address, gives an empty contract.
    EXPECT_EQ(apes.contract, "0xAbC") << "the address part of the expanded name";
    EXPECT_EQ(apes.name, "Apes");
    EXPECT_EQ(apes.description, "d");
    EXPECT_EQ(apes.imageUrl, "i");
    EXPECT_EQ(apes.projectUrl, "p");
    EXPECT_EQ(apes.sourceInfo, "s");
    // Five elements: two are dropped, and items 1, 2 and 4 stay. For imageUrl, null counts as
    // present and reads as empty, but a missing member drops the item; sourceInfo may be missing.
    ASSERT_EQ(apes.items.size(), 3u) << "the item without imageUrl and the non-object are skipped";
    EXPECT_EQ(apes.items[0].id, "1");
    EXPECT_EQ(apes.items[0].name, "One");
    EXPECT_EQ(apes.items[0].description, "first");
    EXPECT_EQ(apes.items[0].imageUrl, "i1");
    EXPECT_EQ(apes.items[0].sourceInfo, "src");
    EXPECT_EQ(apes.items[1].id, "2");
    EXPECT_EQ(apes.items[1].imageUrl, "") << "null";
    EXPECT_EQ(apes.items[1].sourceInfo, "") << "absent";
    EXPECT_EQ(apes.items[2].id, "") << "a numeric id is no text";
    EXPECT_EQ(apes.items[2].name, "Four");
    EXPECT_EQ(apes.items[2].sourceInfo, "");

    EXPECT_EQ(collections[1].contract, "not-expanded") << "kept whole";
    EXPECT_EQ(collections[1].name, "");
    EXPECT_EQ(collections[1].description, "");
    EXPECT_TRUE(collections[1].items.empty());
    EXPECT_EQ(collections[2].contract, "") << "an expanded name without an address part";
    EXPECT_EQ(collections[2].name, "chain only");

    // A body that is no array describes nothing.
    for (const char* body : {R"({"a":1})", R"("text")", "7"}) {
        collections.clear();
        const AsioReplyS r = ReplyOf(Envelope(body));
        // These bodies are a success without content here. The token search answers 0x6602 for an
        // object or a string, as the envelope table shows.
        EXPECT_EQ(WebServiceQuennic::ReadTokenDetailsReply(&r, &collections), 0x9000) << body;
        EXPECT_TRUE(collections.empty());
    }
}

// ---------------------------------------------------------------------------
// Account existence

TEST(NodeServiceAddressExists, Replies)
{
    // Only the JSON values true and false are accepted. The text "false" and the number 0 are
    // errors, so a malformed answer cannot be taken for a missing account.
    const struct Case {
        const char* name;
        std::string body;
        uint16_t status;
        bool flag;  // the flag afterwards (it starts as !expected on success)
    } cases[] = {
        {"exists", Envelope(R"({"exists":true})"), 0x9000, true},
        {"does not exist", Envelope(R"({"exists":false})"), 0x9000, false},
        {"as a string", Envelope(R"({"exists":"false"})"), 0x6602, true},
        {"as a number", Envelope(R"({"exists":0})"), 0x6602, true},
        {"missing", Envelope(R"({"exist":false})"), 0x6602, true},
        {"body an array", Envelope(R"([{"exists":false}])"), 0x6602, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts opposite to the expected value on success, so a reader that wrote nothing would
        // fail: "exists" begins as false. On failure it begins as true and has to stay so.
        bool exists = c.status == 0x9000 ? !c.flag : true;
        const AsioReplyS reply = ReplyOf(c.body);
        EXPECT_EQ(WebServiceQuennic::ReadAddressExistsReply(&reply, &exists), c.status);
        EXPECT_EQ(exists, c.flag);
    }
    EXPECT_EQ(WebServiceQuennic::AddressExistsBody("EOS \"x\""), R"({"address":"EOS \"x\""})");
}

TEST(NodeServiceAddressExists, HandOverAndArgumentChecks)
{
    Explorers explorers;
    // The empty address keeps the test off the network: whatever is not handed over ends in
    // 0x9407.
    WebServiceQuennic node(nullptr, explorers.Delegates(), "");
    bool exists = false;

    // Unconfigured XRP and Solana stay with the node service (here without an
    // address, so 0x9407 without a request).
    EXPECT_EQ(node.AddressExists(WT_ripple, "rX", &exists), 0x9407);
    EXPECT_EQ(node.AddressExists(WT_solana, "So1", &exists), 0x9407);
    EXPECT_EQ(explorers.Calls(), 0u);

    // Configured: the whole call goes over, arguments unchanged, before any
    // check of this service (a null flag included).
    Configure(node, WT_ripple);
    // Added to the Ripple setting and not in place of it, since both types are handed over below.
    Configure(node, WT_solana);
    EXPECT_EQ(node.AddressExists(WT_ripple, "rX", &exists), kRipple);
    // The setting was made for WT_solana, yet a custom SPL token type follows it, because the
    // token belongs to that network. An empty address and a null flag pass through, as judging
    // them is left to the explorer.
    EXPECT_EQ(node.AddressExists(WT_solanaSplCustom, "", nullptr), kSolScan) << "a token of a configured network";
    ASSERT_EQ(explorers.ripple.calls.size(), 1u);
    EXPECT_EQ(explorers.ripple.calls[0].walletType, std::to_string(WT_ripple));
    EXPECT_EQ(explorers.ripple.calls[0].argument, "rX");
    EXPECT_EQ(explorers.ripple.calls[0].out, &exists);
    ASSERT_EQ(explorers.solScan.calls.size(), 1u);
    // The explorer sees the token's own type, not the type of the network that carried the
    // setting.
    EXPECT_EQ(explorers.solScan.calls[0].walletType, std::to_string(0x28120000));

    // A configured XRP type without its delegate: 0x9407.
    WebServiceQuennic alone(nullptr, {}, "");
    Configure(alone, WT_ripple);
    EXPECT_EQ(alone.AddressExists(WT_ripple, "rX", &exists), 0x9407);

    // The node service's own checks, in order: supported type, arguments,
    // base address.
    WebServiceQuennic served(nullptr, explorers.Delegates(), "https://127.0.0.1:1");
    // Address and flag are both unusable here, so 0x9407 instead of 0x6AF0 proves the order of the
    // checks.
    EXPECT_EQ(served.AddressExists(WT_bnb, "", nullptr), 0x9407) << "not supported comes first";
    EXPECT_EQ(served.AddressExists(WT_eos, "acc", nullptr), 0x6AF0);
    EXPECT_EQ(served.AddressExists(WT_eos, "", &exists), 0x6AF0);
    EXPECT_EQ(served.AddressExists(W(kTestNet | WT_eos), "acc", &exists), 0x9407);
    // A test-network type that an endpoint setting made supported still has
    // no base address.
    Configure(served, W(kTestNet | WT_eos));
    // The same code as before the setting, but from a later check: the type now counts as
    // supported, and the call ends because there is no base address for it.
    EXPECT_EQ(served.AddressExists(W(kTestNet | WT_eos), "acc", &exists), 0x9407);
    EXPECT_FALSE(exists);
}

// ---------------------------------------------------------------------------
// EOS account verification

TEST(NodeServiceVerifyAccounts, RequestBodies)
{
    std::string body;
    // A leftover entry, to show that the names are replaced and not appended to.
    std::vector<std::string> names{"left over"};
    ASSERT_EQ(WebServiceQuennic::VerifyAccountsBody(WT_eos, {"alice:EOS6own:EOS6act", "bob"}, &body, &names), 0x9000);
    EXPECT_EQ(body, R"({"accounts":[{"accountName":"alice","ownerPubKey":"EOS6own","activePubKey":"EOS6act"},)"
                    R"({"accountName":"bob","ownerPubKey":"","activePubKey":""}]})");
    // The names keep the order of the entries, and that position is the result slot later: the
    // answer for "bob" belongs in slot 1.
    EXPECT_EQ(names, (std::vector<std::string>{"alice", "bob"}));

    const struct Case {
        const char* name;
        // Each entry reads as name:owner key:active key. Parts that are missing or empty are sent
        // as empty texts, so "::act" is an entry with only an active key.
        std::vector<std::string> entries;
        const char* body;
    } cases[] = {
        {"empty parts kept", {"::act", "carol::"}, R"({"accounts":[{"accountName":"","ownerPubKey":"","activePubKey":"act"},)"
                                                    R"({"accountName":"carol","ownerPubKey":"","activePubKey":""}]})"},
        {"parts after the third ignored", {"d:o:a:extra"},
         R"({"accounts":[{"accountName":"d","ownerPubKey":"o","activePubKey":"a"}]})"},
        {"escaped", {"e\"f:o"}, R"({"accounts":[{"accountName":"e\"f","ownerPubKey":"o","activePubKey":""}]})"},
        {"no entries", {}, R"({"accounts":[]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // body and names are reused from case to case, so an exact match also shows that the
        // earlier text was discarded.
        ASSERT_EQ(WebServiceQuennic::VerifyAccountsBody(WT_eos, c.entries, &body, &names), 0x9000);
        EXPECT_EQ(body, c.body);
    }

    // An empty entry ends the call.
    EXPECT_EQ(WebServiceQuennic::VerifyAccountsBody(WT_eos, {"alice", ""}, &body, &names), 0x6AF0);

    // Other families send an empty list whatever they are given.
    ASSERT_EQ(WebServiceQuennic::VerifyAccountsBody(WT_bitCoin, {"alice:o:a", ""}, &body, &names), 0x9000);
    // The empty entry, which ends the call for EOS, goes unnoticed here because entries of other
    // families are not looked at.
    EXPECT_EQ(body, R"({"accounts":[]})");
    EXPECT_TRUE(names.empty());
}

TEST(NodeServiceVerifyAccounts, AnswersMatchedByName)
{
    // "alice" is listed twice on purpose. An answer goes to the first slot with its name, so slot
    // 3 keeps 77 even where slot 0 is written.
    const std::vector<std::string> names = {"alice", "bob", "carol", "alice"};
    const struct Case {
        const char* name;
        std::string responseBody;
        // The number of result slots the reader may fill. With 1, only "alice" can be matched, and
        // Bob's answer is passed over without an error.
        uint32_t count;
        uint16_t status;
        // Valid is stored as 0, NonExistent as 1, Invalid as 2 and any other text as 3; the
        // comparison is case-sensitive, so "valid" gives 3. The fifth value lies beyond the four
        // names and must stay 77.
        std::vector<uint32_t> results;  // of 5 values starting as 77
    } cases[] = {
        {"by name, not by order",
         R"([{"accountName":"bob","status":"Valid"},{"accountName":"alice","status":"NonExistent"}])", 4, 0x9000,
         {1, 0, 77, 77, 77}},
        {"every status text",
         R"([{"accountName":"alice","status":"Invalid"},{"accountName":"bob","status":"valid"},)"
         R"({"accountName":"carol","status":"Unknown"}])",
         4, 0x9000, {2, 3, 3, 77, 77}},
        {"names not requested ignored", R"([{"accountName":"dave","status":"Valid"},{"accountName":"Bob","status":"Valid"}])",
         4, 0x9000, {77, 77, 77, 77, 77}},
        {"a later answer for a name replaces the earlier",
         R"([{"accountName":"carol","status":"Valid"},{"accountName":"carol","status":"Invalid"}])", 4, 0x9000,
         {77, 77, 2, 77, 77}},
        {"count 1: the second account's answer ignored",
         R"([{"accountName":"bob","status":"Valid"},{"accountName":"alice","status":"Valid"}])", 1, 0x9000,
         {0, 77, 77, 77, 77}},
        {"count 0 writes nothing", R"([{"accountName":"alice","status":"Valid"}])", 0, 0x9000, {77, 77, 77, 77, 77}},
        {"element without status after a valid one",
         R"([{"accountName":"bob","status":"Valid"},{"accountName":"alice"},{"accountName":"carol","status":"Valid"}])",
         4, 0x6A80, {77, 0, 77, 77, 77}},
        {"status not a string", R"([{"accountName":"alice","status":0}])", 4, 0x6A80, {77, 77, 77, 77, 77}},
        {"element not an object", R"(["alice"])", 4, 0x6A80, {77, 77, 77, 77, 77}},
        {"empty array", "[]", 4, 0x9000, {77, 77, 77, 77, 77}},
        {"not an array", R"({"accountName":"alice","status":"Valid"})", 4, 0x9000, {77, 77, 77, 77, 77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> results(5, 77);
        const AsioReplyS reply = ReplyOf(Envelope(c.responseBody));
        // A malformed element ends the reading with 0x6A80, but results stored before it remain:
        // in the row with the missing status, Bob's 0 stays and Carol's later answer is not read.
        EXPECT_EQ(WebServiceQuennic::ReadVerifyAccountsReply(&reply, names, results.data(), c.count), c.status);
        EXPECT_EQ(results, c.results);
    }
}

TEST(NodeServiceVerifyAccounts, ArgumentChecksComeBeforeAnyRequest)
{
    Explorers explorers;
    WebServiceQuennic node(nullptr, explorers.Delegates(), "https://127.0.0.1:1");
    uint32_t results[2] = {77, 77};
    // The service has an address, so this refusal is about the type and not about a missing
    // address.
    EXPECT_EQ(node.VerifyAddress(WT_bnb, {"a"}, results, 2), 0x9407);
    EXPECT_EQ(node.VerifyAddress(W(kTestNet | WT_eos), {"a"}, results, 2), 0x9407);
    // The results pointer is required even though the entries are valid.
    EXPECT_EQ(node.VerifyAddress(WT_eos, {"a"}, nullptr, 2), 0x6AF0);
    EXPECT_EQ(node.VerifyAddress(WT_eos, {"a", ""}, results, 2), 0x6AF0);
    // The entries are checked before the base address.
    Configure(node, W(kTestNet | WT_eos));
    // With the setting the type is supported but still has no base address. The empty entry
    // therefore gives 0x6AF0 first, and the good entry on the next call gets as far as the address
    // and gives 0x9407.
    EXPECT_EQ(node.VerifyAddress(W(kTestNet | WT_eos), {""}, results, 2), 0x6AF0);
    EXPECT_EQ(node.VerifyAddress(W(kTestNet | WT_eos), {"a"}, results, 2), 0x9407);
    // No explorer takes the verification.
    Configure(node, WT_ripple);
    WebServiceQuennic unserved(nullptr, explorers.Delegates(), "");
    EXPECT_EQ(unserved.VerifyAddress(WT_ripple, {"r"}, results, 2), 0x9407);
    EXPECT_EQ(explorers.Calls(), 0u);
    // None of the refusals touched the caller's results.
    EXPECT_EQ(results[0], 77u);
    EXPECT_EQ(results[1], 77u);
}

// ---------------------------------------------------------------------------
// Against the local HTTPS server

namespace {

// Runs the calls over real HTTPS. Each test scripts an answer with Route, points a service at
// Base(), makes the call, and then compares the server's log with the exact request expected.
class AccountsOnServer : public wstest::ServerTest {
protected:
    // The client's real retry waits stay in place here.
    bool ZeroRetryWait() const override { return false; }
    // This suite does not read the client's log.
    HttpLogFunction ClientLog() const override { return nullptr; }
    // Scripts one POST route with one reply. Both arguments are spliced into the JSON as they are,
    // so replyJson must be a complete JSON object. The result has to be asserted, since a rejected
    // script would leave the test without its route.
    static bool Route(const std::string& path, const std::string& replyJson)
    {
        return server_->Script(R"({"routes":[{"method":"POST","path":")" + path + R"(","replies":[)" + replyJson
                               + "]}]}");
    }
    // The one request the call made: its path, content type and exact body.
    static void ExpectOneRequest(const std::string& path, const std::string& body)
    {
        // Exactly one entry is required, so a retry or a second request would fail the test. The
        // assertion also guards log[0]; being inside a helper, it ends only the helper and not the
        // calling test.
        const auto log = server_->Log(1);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].method, "POST");
        EXPECT_EQ(log[0].path, path);
        EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
        EXPECT_EQ(log[0].body, body);
    }
    // The address without a path; the service appends the whole of it, starting with /api-live,
    // which is why the routes are scripted with the full path.
    std::string Base() const { return server_->Url(""); }

};

// One asynchronous answer of the collection details, waited for with a
// generous guard.
struct DetailsAnswer {
    // Guards the members below, which are written on the thread that runs the completion and read
    // by the test.
    std::mutex mutex;
    std::condition_variable cv;
    // A count and not a flag, so that a second completion would be visible.
    int calls = 0;
    uint16_t status = 0;
    std::vector<nftTokenInfoReplyS> collections;
    std::thread::id thread;

    // The returned function holds a bare pointer to this object, so the object must outlive the
    // request; the tests wait for the answer before it goes out of scope.
    WebServiceQuennic::TokenDetailsCompletion Make()
    {
        return [this](uint16_t s, const std::vector<nftTokenInfoReplyS>& c) {
            std::lock_guard lock(mutex);
            ++calls;
            status = s;
            // Copied, because the argument is a reference and the test looks at the collections
            // after the completion has returned.
            collections = c;
            thread = std::this_thread::get_id();
            // Notified while the mutex is held, so a waiter cannot return and destroy this object
            // while the notification is still being made.
            cv.notify_all();
        };
    }
    bool Wait()
    {
        std::unique_lock lock(mutex);
        // The predicate is checked before sleeping, so an answer that came before the call to Wait
        // is not missed. The result is false if nothing came in time.
        return cv.wait_for(lock, 90s, [&] { return calls > 0; });
    }
    int Calls()
    {
        std::lock_guard lock(mutex);
        return calls;
    }
};

} // namespace

TEST_F(AccountsOnServer, TokenSearchRequestAndAnswer)
{
    ASSERT_TRUE(Route("/api-live/blockChain/token/search",
                      R"({"json":{"errorCode":null,"responseBody":[)"
                      R"({"contractAddress":"0xdAC1","name":"Tether USD","shortName":"USDT","decimals":6}]}})"));
    WebServiceQuennic node(nullptr, {}, Base());
    // The empty contract does not appear in the expected body below, while the other three members
    // do.
    const tokenSearchRequestS request = Request("", "0xholder", "Teth", true);
    std::vector<tokenInfoS> tokens;
    ASSERT_EQ(node.TokenSearch("ETH~ERC20~", &request, &tokens), 0x9000);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].shortName, "USDT");
    EXPECT_EQ(tokens[0].decimals, 6);
    ExpectOneRequest("/api-live/blockChain/token/search",
                     R"({"type":"ETH~ERC20~","address":"0xholder","nameContains":"Teth","signedBlob":true})");

    // Nothing found, with a 404 that carries the envelope.
    ASSERT_TRUE(Route("/api-live/blockChain/token/search",
                      R"({"status":404,"json":{"errorCode":1400,"responseBody":null}})"));
    // The HTTP status alone does not decide: the envelope in the 404 is still read, and its code
    // 1400 empties the list filled by the first search.
    EXPECT_EQ(node.TokenSearch("ETH~ERC20~", &request, &tokens), 0x9000);
    EXPECT_TRUE(tokens.empty());

    // No usable reply.
    ASSERT_TRUE(Route("/api-live/blockChain/token/search", R"({"close":true})"));
    // Puts one record back, since the list is empty by now and could not show that a dropped
    // connection leaves it alone.
    tokens.resize(1);
    EXPECT_EQ(node.TokenSearch("ETH~ERC20~", &request, &tokens), 0x6385);
    EXPECT_EQ(tokens.size(), 1u);
}

TEST_F(AccountsOnServer, AddressExistsRequestAndAnswer)
{
    WebServiceQuennic node(nullptr, {}, Base());
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
        bool flag;
    } cases[] = {
        {"does not exist", R"({"json":{"errorCode":null,"responseBody":{"exists":false}}})", 0x9000, false},
        {"a string is no flag", R"({"json":{"errorCode":null,"responseBody":{"exists":"false"}}})", 0x6602, true},
        {"error code", R"({"json":{"errorCode":3010,"responseBody":{}}})", 0x6300, true},
        {"dropped connection", R"({"close":true})", 0x6385, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tron gets the same route and reply as EOS, so its refusal below cannot be blamed on a
        // path the server does not know.
        ASSERT_TRUE(Route("/api-live/blockChain/TRX/accountExists", c.reply));
        // Reset before the calls, so that log[0] belongs to this round. The first entry then has
        // to be the EOS request, which a request made for Tron would have displaced.
        ASSERT_TRUE(server_->Reset());
        bool exists = true;
        EXPECT_EQ(node.AddressExists(WT_tron, "TXyz", &exists), 0x9407) << "Tron is no chain of this service";
        ASSERT_TRUE(Route("/api-live/blockChain/EOS/accountExists", c.reply));
        EXPECT_EQ(node.AddressExists(WT_eos, "acc.name", &exists), c.status);
        EXPECT_EQ(exists, c.flag);
        const auto log = server_->Log(1);
        // At least one entry is enough, as only the first one is compared; the dropped connection
        // need not leave exactly one.
        ASSERT_GE(log.size(), 1u);
        EXPECT_EQ(log[0].path, "/api-live/blockChain/EOS/accountExists");
        EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
        EXPECT_EQ(log[0].body, R"({"address":"acc.name"})");
    }

    // An unconfigured XRP account is asked of the node service.
    ASSERT_TRUE(Route("/api-live/blockChain/XRP/accountExists",
                      R"({"json":{"errorCode":null,"responseBody":{"exists":true}}})"));
    // Drops the requests of the loop above, because ExpectOneRequest counts everything in the log.
    ASSERT_TRUE(server_->Reset());
    bool exists = false;
    EXPECT_EQ(node.AddressExists(WT_ripple, "rX", &exists), 0x9000);
    EXPECT_TRUE(exists);
    ExpectOneRequest("/api-live/blockChain/XRP/accountExists", R"({"address":"rX"})");
}

TEST_F(AccountsOnServer, VerifyAddressRequestAndAnswer)
{
    ASSERT_TRUE(Route("/api-live/blockChain/EOS/verifyAccounts",
                      R"({"json":{"errorCode":null,"responseBody":[{"accountName":"bob","status":"Valid"},)"
                      R"({"accountName":"alice","status":"NonExistent"},{"accountName":"eve","status":"Valid"}]}})"));
    WebServiceQuennic node(nullptr, {}, Base());
    // Three slots for two accounts, with a count of 3: the count may exceed the number of names,
    // and the spare slot has to stay 77 although the server also answers for "eve".
    uint32_t results[3] = {77, 77, 77};
    ASSERT_EQ(node.VerifyAddress(WT_eos, {"alice:EOS6own:EOS6act", "bob"}, results, 3), 0x9000);
    // The server lists Bob first, so 1 (NonExistent) for Alice in slot 0 shows matching by name
    // over the wire too.
    EXPECT_EQ(results[0], 1u);
    EXPECT_EQ(results[1], 0u);
    EXPECT_EQ(results[2], 77u);
    ExpectOneRequest("/api-live/blockChain/EOS/verifyAccounts",
                     R"({"accounts":[{"accountName":"alice","ownerPubKey":"EOS6own","activePubKey":"EOS6act"},)"
                     R"({"accountName":"bob","ownerPubKey":"","activePubKey":""}]})");

    // Another family sends an empty list and so matches nothing.
    ASSERT_TRUE(Route("/api-live/blockChain/BTC/verifyAccounts",
                      R"({"json":{"errorCode":null,"responseBody":[{"accountName":"bc1q","status":"Valid"}]}})"));
    ASSERT_TRUE(server_->Reset());
    EXPECT_EQ(node.VerifyAddress(WT_bitCoin, {"bc1q"}, results, 3), 0x9000);
    // Still the 1 left by the EOS call. Had the server's "Valid" been matched, it would be 0.
    EXPECT_EQ(results[0], 1u);
    ExpectOneRequest("/api-live/blockChain/BTC/verifyAccounts", R"({"accounts":[]})");

    ASSERT_TRUE(Route("/api-live/blockChain/EOS/verifyAccounts", R"({"close":true})"));
    // A dropped connection is reported as 0x6385, the same code the reader gives for a reply with
    // a network error.
    EXPECT_EQ(node.VerifyAddress(WT_eos, {"alice"}, results, 3), 0x6385);
}

TEST_F(AccountsOnServer, TokenDetailsInfoCompletesOnce)
{
    const std::string collection =
        R"({"contract":"ETH~ERC721~0xAbC","name":"Apes","description":"d","imageUrl":"i","projectUrl":"p",)"
        R"("sourceInfo":"s","items":[{"id":"7","name":"Seven","description":"","imageUrl":"i7"}]})";
    // The status here is the one the completion receives. Code 1400 is an error for this call,
    // unlike in the token search, and the 502 with plain text counts as a reply that cannot be
    // read (0x6602), not as a failed transfer (0x6385).
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
        size_t collections;
    } cases[] = {
        {"collections", R"({"json":{"errorCode":null,"responseBody":[)" + collection + "]}}", 0x9000, 1},
        {"nothing found is an error here", R"({"json":{"errorCode":1400,"responseBody":[]}})", 0x6AF0, 0},
        {"null body", R"({"json":{"errorCode":3011,"responseBody":null}})", 0x6602, 0},
        {"not JSON", R"({"status":502,"body":"bad gateway"})", 0x6602, 0},
        {"dropped connection", R"({"close":true})", 0x6385, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Route("/api-live/blockChain/token/tokenDetailsInfo", c.reply));
        ASSERT_TRUE(server_->Reset());
        WebServiceQuennic node(nullptr, {}, Base());
        DetailsAnswer answer;
        WebServiceQuennic::TokenDetailsRequest request = {{"0xAbC", {"7", "8"}}, {"0xDef", {"1"}}};
        // 0x9000 means only that the request was accepted, so it is the same for every case; the
        // outcome arrives through the completion.
        ASSERT_EQ(node.TokenDetailsInfo(W(0x2B000000), request, answer.Make()), 0x9000);
        request.clear();  // the caller's lists may change once the call returned
        ASSERT_TRUE(answer.Wait());
        EXPECT_EQ(answer.status, c.status);
        // The completion has to run on a thread other than the caller's, which is why the answer
        // needs its mutex.
        EXPECT_NE(answer.thread, std::this_thread::get_id());
        {
            // The lock is confined to this block. Calls() takes the same mutex further down, and
            // it is not recursive, so holding it until then would deadlock.
            std::lock_guard lock(answer.mutex);
            ASSERT_EQ(answer.collections.size(), c.collections);
            if (c.collections) {
                EXPECT_EQ(answer.collections[0].contract, "0xAbC");
                ASSERT_EQ(answer.collections[0].items.size(), 1u);
                EXPECT_EQ(answer.collections[0].items[0].name, "Seven");
            }
        }
        const auto log = server_->Log(1);
        ASSERT_GE(log.size(), 1u);
        EXPECT_EQ(log[0].path, "/api-live/blockChain/token/tokenDetailsInfo");
        EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
        // Both contracts and all token ids are present although the caller's list was cleared
        // after the call, so the body does not depend on that list any more.
        EXPECT_EQ(log[0].body, R"({"tokenList":[{"contract":"ETH~ERC721~0xAbC","tokens":"7,8"},)"
                               R"({"contract":"ETH~ERC721~0xDef","tokens":"1"}]})");
        // The request is done with: a second completion would have come by
        // the time the log has been read again.
        server_->Log(1);
        EXPECT_EQ(answer.Calls(), 1);
    }
}

TEST_F(AccountsOnServer, TokenDetailsInfoRefusedWithoutCompletion)
{
    // Shared by the three refused calls, so one count at the end covers them all.
    DetailsAnswer answer;
    WebServiceQuennic unconfigured(nullptr, {}, "");
    EXPECT_EQ(unconfigured.TokenDetailsInfo(W(0x2B000000), {{"0xAbC", {"1"}}}, answer.Make()), 0x9407);

    WebServiceQuennic node(nullptr, {}, Base());
    // Stops the process-wide client, so that a service with a good address is refused because the
    // client is not running (0x6985).
    HttpAsioClient::Stop();
    EXPECT_EQ(node.TokenDetailsInfo(W(0x2B000000), {{"0xAbC", {"1"}}}, answer.Make()), 0x6985);
    // Needed before the next check, which would otherwise see the refusal of a stopped client
    // again, and for the tests that follow, which use the same client.
    ASSERT_TRUE(HttpAsioClient::Start(nullptr));
    // An address the client will not fetch is refused the same way.
    WebServiceQuennic plain(nullptr, {}, "http://node.example");
    EXPECT_EQ(plain.TokenDetailsInfo(W(0x2B000000), {}, answer.Make()), 0x6985);
    // A refusal is reported by the return value alone. A caller must not wait for the completion
    // after any status other than 0x9000 from these calls.
    EXPECT_EQ(answer.Calls(), 0);
    EXPECT_TRUE(server_->Log().empty());
}
