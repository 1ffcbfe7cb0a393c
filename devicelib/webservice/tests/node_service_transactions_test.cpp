// Raw transactions, transaction details, transaction states, broadcast and
// nonce of the node-service client: the readers fed with replies built in
// memory, the argument checks that send nothing, and the requests against
// the local HTTPS test server with their bodies checked byte for byte.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kTestNet = 0x40000000;

walletTypeE W(uint32_t t)
{
    return static_cast<walletTypeE>(t);
}

using wstest::ReplyOf;

std::string Envelope(const std::string& responseBody, const std::string& extra = "")
{
    return R"({"errorCode":null,"responseBody":)" + responseBody + extra + "}";
}

std::string Hex(const std::vector<uint8_t>& bytes, bool lower)
{
    static const char* upperDigits = "0123456789ABCDEF";
    static const char* lowerDigits = "0123456789abcdef";
    const char* digits = lower ? lowerDigits : upperDigits;
    std::string text;
    for (const uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

std::vector<uint8_t> Pattern(size_t n, uint8_t start, uint8_t step)
{
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<uint8_t>(start + step * i);
    return bytes;
}

void Append(std::vector<uint8_t>& out, std::initializer_list<uint8_t> bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// A history element of a UTXO coin that the transaction reader accepts:
// fee 1000 - 900 = 100.
constexpr const char* kUtxoElement =
    R"({"id":"ab01","time":"1700000000","size":225,"confirmations":3,)"
    R"("inputs":[{"address":"1In","amount":"1000","vOut":1,"type":16}],)"
    R"("outputs":[{"address":"1Out","amount":"900","type":16}]})";

// Two transactions of 250 bytes with their 32-byte hashes, and the 577
// bytes the facade receives for them, written out from the Bitcoin
// compact-size definition: count 2; per item its length 285 (0xFD 0x1D
// 0x01), then the item's own count 2, 0x20 and the hash, 0xFA and the
// transaction.
struct TwoRawTransactions {
    std::vector<uint8_t> hash1 = Pattern(32, 0x00, 1);
    std::vector<uint8_t> tx1 = Pattern(250, 0x01, 3);
    std::vector<uint8_t> hash2 = Pattern(32, 0xA0, 5);
    std::vector<uint8_t> tx2 = Pattern(250, 0xFF, 0xFF);

    std::string ResponseBody() const
    {
        // Either letter case decodes.
        return R"([{"txHash":")" + Hex(hash1, false) + R"(","hexStr":")" + Hex(tx1, true) + R"("},)"
               R"({"txHash":")" + Hex(hash2, true) + R"(","hexStr":")" + Hex(tx2, false) + R"("}])";
    }
    std::vector<uint8_t> Expected() const
    {
        std::vector<uint8_t> out = {0x02};
        Append(out, {0xFD, 0x1D, 0x01, 0x02, 0x20});
        Append(out, hash1);
        Append(out, {0xFA});
        Append(out, tx1);
        Append(out, {0xFD, 0x1D, 0x01, 0x02, 0x20});
        Append(out, hash2);
        Append(out, {0xFA});
        Append(out, tx2);
        return out;
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Raw transactions read from a reply

TEST(NodeServiceRawTransactions, TwoTransactionsGiveTheCompactSizeList)
{
    const TwoRawTransactions two;
    const std::vector<uint8_t> expected = two.Expected();
    ASSERT_EQ(expected.size(), 577u);

    std::vector<uint8_t> raw = {9, 9, 9};
    char source[128] = "unchanged";
    const AsioReplyS reply = ReplyOf(Envelope(two.ResponseBody(), R"(,"metadata":{"providedBy":"node"})"));
    ASSERT_EQ(WebServiceQuennic::ReadRawTransactionReply(&reply, &raw, source), 0x9000);
    EXPECT_EQ(raw, expected);
    EXPECT_STREQ(source, "node");
}

TEST(NodeServiceRawTransactions, LengthsAcrossTheCompactSizeBoundary)
{
    // A 253-byte transaction needs the three-byte length 0xFD 0xFD 0x00, so
    // its item is 1 + 2 + 3 + 253 = 259 bytes long: 0xFD 0x03 0x01.
    const std::vector<uint8_t> tx253 = Pattern(253, 7, 1);
    std::vector<uint8_t> big = {0x01, 0xFD, 0x03, 0x01, 0x02, 0x01, 0xC4, 0xFD, 0xFD, 0x00};
    Append(big, tx253);
    // 252 is the largest length of one byte.
    const std::vector<uint8_t> tx252 = Pattern(252, 9, 1);
    std::vector<uint8_t> edge = {0x01, 0xFD, 0x00, 0x01, 0x02, 0x01, 0xC4, 0xFC};
    Append(edge, tx252);

    const struct Case {
        const char* name;
        std::string body;
        std::vector<uint8_t> raw;
    } cases[] = {
        {"empty reply", "[]", {0x00}},
        {"253-byte transaction", R"([{"txHash":"C4","hexStr":")" + Hex(tx253, false) + R"("}])", big},
        {"252-byte transaction", R"([{"txHash":"c4","hexStr":")" + Hex(tx252, true) + R"("}])", edge},
        {"members beside the two are ignored", R"([{"vOut":3,"txHash":"01","hexStr":"0203","x":null}])",
         {0x01, 0x06, 0x02, 0x01, 0x01, 0x02, 0x02, 0x03}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> raw = {1};
        const AsioReplyS reply = ReplyOf(Envelope(c.body));
        ASSERT_EQ(WebServiceQuennic::ReadRawTransactionReply(&reply, &raw, nullptr), 0x9000);
        EXPECT_EQ(raw, c.raw);
    }
}

TEST(NodeServiceRawTransactions, MalformedElementLeavesTheOutputEmpty)
{
    // Each bad element follows a good one: nothing of the good one stays.
    const std::string good = R"({"txHash":"aa","hexStr":"0100"},)";
    const struct Case {
        const char* name;
        std::string element;
    } cases[] = {
        {"no hexStr", R"({"txHash":"bb"})"},
        {"no txHash", R"({"hexStr":"00"})"},
        {"hexStr a number", R"({"txHash":"bb","hexStr":0})"},
        {"txHash null", R"({"txHash":null,"hexStr":"00"})"},
        {"not an object", R"("bb00")"},
        // Texts that give no bytes would enter the list as empty
        // transactions; the reply is refused instead.
        {"hexStr not hexadecimal", R"({"txHash":"bb","hexStr":"zz"})"},
        {"hexStr of odd length", R"({"txHash":"bb","hexStr":"abc"})"},
        {"hexStr empty", R"({"txHash":"bb","hexStr":""})"},
        {"txHash not hexadecimal", R"({"txHash":"bb g","hexStr":"00"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> raw = {1, 2};
        char source[128] = "unchanged";
        const AsioReplyS reply =
            ReplyOf(Envelope("[" + good + c.element + "]", R"(,"metadata":{"providedBy":"node"})"));
        EXPECT_EQ(WebServiceQuennic::ReadRawTransactionReply(&reply, &raw, source), 0x6A80);
        EXPECT_TRUE(raw.empty());
        EXPECT_STREQ(source, "unchanged");
    }
}

// ---------------------------------------------------------------------------
// Details read from a reply

TEST(NodeServiceDetails, FirstElementReplacesTheRecord)
{
    WebServiceQuennic node(nullptr, {}, "");
    transactionDataS record;
    record.txId = "old";
    record.extraInfo = "old extra";
    char source[128] = "unchanged";
    const AsioReplyS reply =
        ReplyOf(Envelope(std::string("[") + kUtxoElement + R"(,"second element ignored"])",
                         R"(,"metadata":{"providedBy":"explorer"})"));
    ASSERT_EQ(node.ReadDetailsReply(WT_bitCoin, &reply, &record, source), 0x9000);
    EXPECT_EQ(record.txId, "ab01");
    EXPECT_EQ(record.size, 225u);
    EXPECT_EQ(record.confirmations, 3u);
    EXPECT_EQ(record.feeUnits, 100u);
    EXPECT_EQ(record.extraInfo, "") << "a fresh record, not a merge into the old one";
    ASSERT_EQ(record.inputs.size(), 1u);
    ASSERT_EQ(record.outputs.size(), 1u);
    EXPECT_EQ(record.outputs[0].address, "1Out");
    EXPECT_STREQ(source, "explorer");
}

TEST(NodeServiceDetails, RejectedOrMissingFirstElementKeepsTheRecord)
{
    WebServiceQuennic node(nullptr, {}, "");
    const struct Case {
        const char* name;
        std::string body;
        uint16_t status;
    } cases[] = {
        {"empty array", Envelope("[]"), 0x6602},
        {"first element rejected, second good", Envelope(std::string(R"([{"id":"x"},)") + kUtxoElement + "]"),
         0x6602},
        {"first element not an object", Envelope(std::string(R"([7,)") + kUtxoElement + "]"), 0x6602},
        {"object body", Envelope(kUtxoElement), 0x6602},
        {"error code", R"({"errorCode":3011,"responseBody":null})", 0x6A83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transactionDataS record;
        record.txId = "old";
        char source[128] = "unchanged";
        const AsioReplyS reply = ReplyOf(c.body);
        EXPECT_EQ(node.ReadDetailsReply(WT_bitCoin, &reply, &record, source), c.status);
        EXPECT_EQ(record.txId, "old");
        EXPECT_STREQ(source, "unchanged");
    }
}

// ---------------------------------------------------------------------------
// States read from a reply

TEST(NodeServiceStatus, StatesLandAtTheRequestedPositions)
{
    const std::vector<std::string> hashes = {"aa", "bb", "cc"};
    constexpr uint8_t kUntouched = 0xEE;
    const struct Case {
        const char* name;
        std::string body;
        uint16_t status;
        std::array<uint8_t, 4> bytes;  // three states and one spare byte of the array
    } cases[] = {
        {"only the second in the mempool", Envelope(R"([{"id":"bb","txStatus":"inMempool"}])"), 0x9000,
         {0, 2, 0, 0}},
        {"the four known texts", Envelope(R"([{"id":"cc","txStatus":"rejected"},{"id":"aa","txStatus":"inBlockchain"},)"
                                          R"({"id":"bb","txStatus":"nonExistant"}])"),
         0x9000, {1, 0, 3, 0}},
        {"an id in other letter case is ignored", Envelope(R"([{"id":"BB","txStatus":"inMempool"}])"), 0x9000,
         {0, 0, 0, 0}},
        {"an unknown state leaves 0", Envelope(R"([{"id":"bb","txStatus":"InMempool"},{"id":"cc","txStatus":"x"}])"),
         0x9000, {0, 0, 0, 0}},
        {"a later entry wins", Envelope(R"([{"id":"aa","txStatus":"inMempool"},{"id":"aa","txStatus":"rejected"}])"),
         0x9000, {3, 0, 0, 0}},
        {"malformed entries and unrequested ids are skipped",
         Envelope(R"([5,{"id":"aa"},{"txStatus":"inMempool"},{"id":7,"txStatus":"inMempool"},)"
                  R"({"id":"dd","txStatus":"inMempool"},{"id":"cc","txStatus":"inBlockchain"}])"),
         0x9000, {0, 0, 1, 0}},
        {"body not an array: zeroed", Envelope(R"({"id":"aa","txStatus":"inMempool"})"), 0x6602, {0, 0, 0, 0}},
        {"error code: untouched", R"({"errorCode":3005,"responseBody":[]})", 0x6985,
         {kUntouched, kUntouched, kUntouched, kUntouched}},
        {"not JSON: untouched", "inMempool", 0x6602, {kUntouched, kUntouched, kUntouched, kUntouched}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<uint8_t, 4> bytes;
        bytes.fill(kUntouched);
        const AsioReplyS reply = ReplyOf(c.body);
        EXPECT_EQ(WebServiceQuennic::ReadStatusReply(&reply, hashes, bytes.data(), 4), c.status);
        EXPECT_EQ(bytes, c.bytes);
    }

    // An array shorter than the hash list is never written.
    std::array<uint8_t, 2> shortArray = {kUntouched, kUntouched};
    const AsioReplyS reply = ReplyOf(Envelope(R"([{"id":"cc","txStatus":"inMempool"}])"));
    EXPECT_EQ(WebServiceQuennic::ReadStatusReply(&reply, hashes, shortArray.data(), 2), 0x6700);
    EXPECT_EQ(shortArray[0], kUntouched);
    EXPECT_EQ(shortArray[1], kUntouched);
}

// ---------------------------------------------------------------------------
// Broadcast reply and body

TEST(NodeServiceBroadcast, ReplyTextIsCutToTheBuffer)
{
    const std::string id64(64, 'F');
    const struct Case {
        const char* name;
        std::string body;
        size_t length;
        uint16_t status;
        std::string text;  // the buffer's bytes up to its terminating zero; untouched: "*" fill
        bool untouched;
    } cases[] = {
        {"id fits", Envelope(R"("txid-1")"), 16, 0x9000, "txid-1", false},
        {"longer than the buffer", Envelope("\"" + id64 + "\""), 10, 0x9000, id64.substr(0, 9), false},
        {"exactly length less one", Envelope(R"("123456789")"), 10, 0x9000, "123456789", false},
        {"buffer of one byte", Envelope(R"("123")"), 1, 0x9000, "", false},
        {"not a text", Envelope(R"({"txid":"1"})"), 16, 0x9000, "", false},
        {"null", Envelope("null"), 16, 0x9000, "", false},
        {"error code", R"({"errorCode":3007,"responseBody":"x"})", 16, 0x9403, "", true},
        {"no envelope", R"({"responseBody":"x"})", 16, 0x6602, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> buffer(c.length + 4, '*');  // four guard bytes behind the given length
        const AsioReplyS reply = ReplyOf(c.body);
        EXPECT_EQ(WebServiceQuennic::ReadSendReply(&reply, buffer.data(), c.length), c.status);
        if (c.untouched) {
            EXPECT_EQ(buffer, std::vector<uint8_t>(c.length + 4, '*'));
            continue;
        }
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), c.text);
        for (size_t i = c.length; i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], '*') << "written past the given length at " << i;
    }
}

TEST(NodeServiceBroadcast, BodiesPerFamily)
{
    WebServiceQuennic node(nullptr, {}, "");
    const uint8_t tx[] = {0x01, 0x00, 0xAB, 0xff};
    EXPECT_EQ(node.SendBody(WT_bitCoin, tx, sizeof tx), R"({"hexStr":"0100ABFF","version":30303})");
    EXPECT_EQ(node.SendBody(WT_ethereum, tx, 2), R"({"hexStr":"0100","version":30303})");
    // EOS: the signed transaction's JSON, byte for byte.
    const std::string eos = R"({"signatures":["SIG_K1_x"],"packed_trx":"00"})";
    EXPECT_EQ(node.SendBody(WT_eos, reinterpret_cast<const uint8_t*>(eos.data()), eos.size()), eos);
}

// ---------------------------------------------------------------------------
// Nonce read from a reply

TEST(NodeServiceNonce, LastGoodElementWins)
{
    constexpr uint64_t kBefore = 99;
    const struct Case {
        const char* name;
        std::string body;
        uint16_t status;
        uint64_t count;
    } cases[] = {
        {"nonces 5 and 7", Envelope(R"([{"from":"0xa","nonce":"5"},{"from":"0xa","nonce":"7"}])"), 0x9000, 7},
        {"any kind of from", Envelope(R"([{"from":null,"nonce":"12"}])"), 0x9000, 12},
        {"leading zeros", Envelope(R"([{"from":"a","nonce":"007"}])"), 0x9000, 7},
        {"largest 64-bit nonce", Envelope(R"([{"from":"a","nonce":"18446744073709551615"}])"), 0x9000,
         UINT64_MAX},
        {"bad second element keeps the first", Envelope(R"([{"from":"a","nonce":"5"},{"nonce":"7"}])"), 0x6A80, 5},
        {"no from", Envelope(R"([{"nonce":"5"}])"), 0x6A80, kBefore},
        {"nonce a number", Envelope(R"([{"from":"a","nonce":5}])"), 0x6A80, kBefore},
        {"not an object", Envelope(R"(["5"])"), 0x6A80, kBefore},
        // Texts that are no 64-bit decimal number are refused, never read
        // as 0 or wrapped round.
        {"beyond 64 bits", Envelope(R"([{"from":"a","nonce":"18446744073709551616"}])"), 0x6A80, kBefore},
        {"empty text", Envelope(R"([{"from":"a","nonce":""}])"), 0x6A80, kBefore},
        {"negative", Envelope(R"([{"from":"a","nonce":"-1"}])"), 0x6A80, kBefore},
        {"hexadecimal", Envelope(R"([{"from":"a","nonce":"0x5"}])"), 0x6A80, kBefore},
        {"trailing blank", Envelope(R"([{"from":"a","nonce":"5 "}])"), 0x6A80, kBefore},
        {"empty array", Envelope("[]"), 0x6602, kBefore},
        {"object body", Envelope(R"({"from":"a","nonce":"5"})"), 0x6602, kBefore},
        {"error code", R"({"errorCode":1400,"responseBody":[]})", 0x6AF0, kBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint64_t count = kBefore;
        const AsioReplyS reply = ReplyOf(c.body);
        EXPECT_EQ(WebServiceQuennic::ReadNonceReply(&reply, &count), c.status);
        EXPECT_EQ(count, c.count);
    }
}

// ---------------------------------------------------------------------------
// Against the local HTTPS server

namespace {

class TransactionsOnServer : public wstest::ServerTest {
protected:
    // The client's real retry waits stay in place here.
    bool ZeroRetryWait() const override { return false; }
    // This suite does not read the client's log.
    HttpLogFunction ClientLog() const override { return nullptr; }

    void SetUp() override
    {
        ASSERT_NE(server_, nullptr);
        ASSERT_TRUE(server_->Script(R"({"routes":[]})"));
        ServerTest::SetUp();
    }
    // Every listed path answers with the same reply.
    static bool Route(const std::vector<std::string>& paths, const std::string& replyJson)
    {
        std::string routes;
        for (const std::string& path : paths)
            routes += (routes.empty() ? "" : ",") + std::string(R"({"method":"POST","path":")") + path
                      + R"(","replies":[)" + replyJson + "]}";
        return server_->Script(R"({"routes":[)" + routes + "]}");
    }
    static bool Route(const std::string& path, const std::string& replyJson)
    {
        return Route(std::vector<std::string>{path}, replyJson);
    }
    std::string Base() const { return server_->Url(""); }

};

constexpr const char* kBtc = "/api-live/blockChain/BTC/";

} // namespace

TEST_F(TransactionsOnServer, RawTransactionsRequestAndEncoding)
{
    const TwoRawTransactions two;
    ASSERT_TRUE(Route(std::string(kBtc) + "getRawTransaction",
                      R"({"json":{"errorCode":null,"responseBody":)" + two.ResponseBody()
                          + R"(,"metadata":{"providedBy":"node"}}})"));
    WebServiceQuennic node(nullptr, {}, Base());
    std::vector<uint8_t> raw = {7};
    char source[128] = "";
    ASSERT_EQ(node.RawTransaction(WT_bitCoin, {"h1", "", "h2"}, &raw, source), 0x9000);
    EXPECT_EQ(raw, two.Expected());
    EXPECT_STREQ(source, "node");
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body, R"({"txHash":"h1,h2"})");
}

TEST_F(TransactionsOnServer, DetailsRequest)
{
    ASSERT_TRUE(Route("/api-live/blockChain/LTC/getTransactionDetails",
                      std::string(R"({"json":{"errorCode":null,"responseBody":[)") + kUtxoElement + "]}}"));
    WebServiceQuennic node(nullptr, {}, Base());
    transactionDataS record;
    // A hash is sent with the JSON escapes (RFC 8259, section 7).
    const uint16_t status = node.TransactionDetails(WT_liteCoin, "ab\"01\\", &record, nullptr);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].body, R"({"txHash":"ab\"01\\"})");
    EXPECT_EQ(status, 0x9000);
    EXPECT_EQ(record.txId, "ab01");
}

TEST_F(TransactionsOnServer, StatusRequest)
{
    ASSERT_TRUE(Route(std::string(kBtc) + "getTransactionStatus",
                      R"({"json":{"errorCode":null,"responseBody":[{"id":"bb","txStatus":"inMempool"}]}})"));
    WebServiceQuennic node(nullptr, {}, Base());
    uint8_t states[3] = {9, 9, 9};
    ASSERT_EQ(node.TransactionStatus(WT_bitCoin, {"aa", "bb", "cc"}, states, 3), 0x9000);
    EXPECT_EQ(states[0], 0);
    EXPECT_EQ(states[1], 2);
    EXPECT_EQ(states[2], 0);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].body, R"({"txHash":"aa,bb,cc"})");
}

TEST_F(TransactionsOnServer, BroadcastBodiesAndReplyText)
{
    const std::string longId(100, 'e');
    ASSERT_TRUE(Route({std::string(kBtc) + "sendTransaction", "/api-live/blockChain/EOS/sendTransaction"},
                      R"({"json":{"errorCode":null,"responseBody":")" + longId + R"("}})"));
    WebServiceQuennic node(nullptr, {}, Base());

    // Bitcoin: upper-case hexadecimal and the version as a number; the reply
    // text cut to the buffer.
    uint8_t tx[20];
    for (size_t i = 0; i < sizeof tx; ++i)
        tx[i] = static_cast<uint8_t>(0xF0 + i * 7);
    const std::string hex = Hex(std::vector<uint8_t>(tx, tx + sizeof tx), false);
    ASSERT_EQ(node.SendTransaction(WT_bitCoin, tx, sizeof tx, false), 0x9000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(tx)), longId.substr(0, 19));
    auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].body, R"({"hexStr":")" + hex + R"(","version":30303})");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");

    // EOS: the buffer's bytes are the body.
    ASSERT_TRUE(server_->Reset());
    std::string eos = R"({"signatures":["SIG_K1_a"],"compression":"none","packed_trx":"0A"})";
    std::vector<uint8_t> buffer(eos.begin(), eos.end());
    ASSERT_EQ(node.SendTransaction(WT_eos, buffer.data(), buffer.size(), false), 0x9000);
    log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].body, eos);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), longId.substr(0, eos.size() - 1));
}

TEST_F(TransactionsOnServer, NonceRequest)
{
    ASSERT_TRUE(Route("/api-live/blockChain/ETH/getNonce",
                      R"({"json":{"errorCode":null,"responseBody":[{"from":"0xA","nonce":"5"},)"
                      R"({"from":"0xA","nonce":"7"}]}})"));
    WebServiceQuennic node(nullptr, {}, Base());
    uint64_t count = 0;
    ASSERT_EQ(node.OutboundTransactionsCount(WT_ethereum, "0xA", &count), 0x9000);
    EXPECT_EQ(count, 7u);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].body, R"({"address":"0xA"})");
}

TEST_F(TransactionsOnServer, EnvelopeFailuresOfEveryCall)
{
    constexpr uint16_t kKeep = 0;  // the call answers 0x9000 with its output emptied
    const struct Case {
        const char* name;
        std::string reply;
        // raw, details, status, broadcast, nonce
        std::array<uint16_t, 5> statuses;
        // The state array is cleared before "responseBody" is looked at;
        // every earlier failure leaves it alone.
        bool statesCleared = false;
    } cases[] = {
        {"dropped connection", R"({"close":true})", {0x6385, 0x6385, 0x6385, 0x6385, 0x6385}},
        {"not JSON", R"({"body":"<html>busy</html>"})", {0x6602, 0x6602, 0x6602, 0x6602, 0x6602}},
        {"no errorCode", R"({"json":{"responseBody":[]}})", {0x6602, 0x6602, 0x6602, 0x6602, 0x6602}},
        {"no responseBody", R"({"json":{"errorCode":null}})", {0x6602, 0x6602, 0x6602, 0x6602, 0x6602}},
        {"root an array", R"({"json":[{"errorCode":null,"responseBody":[]}]})",
         {0x6602, 0x6602, 0x6602, 0x6602, 0x6602}},
        {"errorCode 3011", R"({"json":{"errorCode":3011,"responseBody":null}})",
         {0x6A83, 0x6A83, 0x6A83, 0x6A83, 0x6A83}},
        {"errorCode 0 is no success", R"({"json":{"errorCode":0,"responseBody":[]}})",
         {0x6602, 0x6602, 0x6602, 0x6602, 0x6602}},
        {"errorCode 3008", R"({"json":{"errorCode":3008,"responseBody":[]}})",
         {0x6602, 0x6602, 0x6602, 0x6602, 0x6602}},
        {"responseBody an object", R"({"json":{"errorCode":null,"responseBody":{}}})",
         {0x6602, 0x6602, 0x6602, kKeep, 0x6602}, true},
    };
    const std::vector<std::string> paths = {std::string(kBtc) + "getRawTransaction",
                                            std::string(kBtc) + "getTransactionDetails",
                                            std::string(kBtc) + "getTransactionStatus",
                                            std::string(kBtc) + "sendTransaction", std::string(kBtc) + "getNonce"};
    WebServiceQuennic node(nullptr, {}, Base());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Route(paths, c.reply));

        std::vector<uint8_t> raw = {1};
        EXPECT_EQ(node.RawTransaction(WT_bitCoin, {"aa"}, &raw, nullptr), c.statuses[0]);
        EXPECT_TRUE(raw.empty());

        transactionDataS record;
        record.txId = "old";
        EXPECT_EQ(node.TransactionDetails(WT_bitCoin, "aa", &record, nullptr), c.statuses[1]);
        EXPECT_EQ(record.txId, "old");

        uint8_t states[2] = {9, 9};
        EXPECT_EQ(node.TransactionStatus(WT_bitCoin, {"aa", "bb"}, states, 2), c.statuses[2]);
        const uint8_t expectedState = c.statesCleared ? 0 : 9;
        EXPECT_EQ(states[0], expectedState);
        EXPECT_EQ(states[1], expectedState);

        uint8_t tx[4] = {'a', 'b', 'c', 'd'};
        const uint16_t sent = node.SendTransaction(WT_bitCoin, tx, sizeof tx, false);
        if (c.statuses[3] == kKeep) {
            EXPECT_EQ(sent, 0x9000);
            EXPECT_EQ(tx[0], 0);
        } else {
            EXPECT_EQ(sent, c.statuses[3]);
            EXPECT_EQ(tx[0], 'a') << "the signed transaction stays in the buffer";
        }

        uint64_t count = 42;
        EXPECT_EQ(node.OutboundTransactionsCount(WT_bitCoin, "addr", &count), c.statuses[4]);
        EXPECT_EQ(count, 42u);
    }
}

TEST_F(TransactionsOnServer, ArgumentChecksSendNothing)
{
    WebServiceQuennic node(nullptr, {}, Base());
    const walletTypeE testNet = W(kTestNet | WT_bitCoin);

    std::vector<uint8_t> raw = {1, 2};
    EXPECT_EQ(node.RawTransaction(WT_bitCoin, {"aa"}, nullptr, nullptr), 0x6AF0);
    EXPECT_EQ(node.RawTransaction(WT_bnb, {"aa"}, &raw, nullptr), 0x9407);
    EXPECT_TRUE(raw.empty()) << "emptied before any other check";
    EXPECT_EQ(node.RawTransaction(testNet, {"aa"}, &raw, nullptr), 0x9407);
    EXPECT_EQ(node.RawTransaction(WT_bitCoin, {}, &raw, nullptr), 0x6AF0);
    EXPECT_EQ(node.RawTransaction(WT_bitCoin, {"", ""}, &raw, nullptr), 0x6AF0);

    transactionDataS record;
    EXPECT_EQ(node.TransactionDetails(WT_bnb, "aa", nullptr, nullptr), 0x6AF0) << "the record before the type";
    EXPECT_EQ(node.TransactionDetails(WT_bitCoin, "", &record, nullptr), 0x6AF0);
    EXPECT_EQ(node.TransactionDetails(WT_bnb, "aa", &record, nullptr), 0x9407);
    EXPECT_EQ(node.TransactionDetails(testNet, "aa", &record, nullptr), 0x9407);

    uint8_t states[3] = {9, 9, 9};
    EXPECT_EQ(node.TransactionStatus(WT_bitCoin, {}, states, 3), 0x6AF0);
    EXPECT_EQ(node.TransactionStatus(WT_bitCoin, {"aa"}, nullptr, 3), 0x6AF0);
    EXPECT_EQ(node.TransactionStatus(WT_bnb, {"aa", "bb", "cc"}, states, 2), 0x9407) << "the type before the length";
    EXPECT_EQ(node.TransactionStatus(WT_bitCoin, {"aa", "bb", "cc"}, states, 2), 0x6700);
    EXPECT_EQ(states[0], 9);
    EXPECT_EQ(states[1], 9);

    uint8_t tx[4] = {1, 2, 3, 4};
    EXPECT_EQ(node.SendTransaction(WT_bitCoin, tx, 0, false), 0x9407) << "an empty transaction";
    EXPECT_EQ(node.SendTransaction(WT_bnb, tx, sizeof tx, false), 0x9407);
    EXPECT_EQ(node.SendTransaction(testNet, tx, sizeof tx, false), 0x9407);
    EXPECT_EQ(node.SendTransaction(WT_bitCoin, nullptr, 4, false), 0x6AF0) << "a length without bytes";

    uint64_t count = 5;
    EXPECT_EQ(node.OutboundTransactionsCount(WT_bnb, "a", nullptr), 0x9407) << "the type before the arguments";
    EXPECT_EQ(node.OutboundTransactionsCount(WT_ethereum, "a", nullptr), 0x6AF0);
    EXPECT_EQ(node.OutboundTransactionsCount(WT_ethereum, "", &count), 0x6AF0);
    EXPECT_EQ(count, 5u);

    // Without a configured node service every call stops before a request.
    WebServiceQuennic unconfigured(nullptr, {}, "");
    EXPECT_EQ(unconfigured.RawTransaction(WT_bitCoin, {"aa"}, &raw, nullptr), 0x9407);
    EXPECT_EQ(unconfigured.TransactionDetails(WT_bitCoin, "aa", &record, nullptr), 0x9407);
    EXPECT_EQ(unconfigured.TransactionStatus(WT_bitCoin, {"aa"}, states, 3), 0x9407);
    EXPECT_EQ(unconfigured.SendTransaction(WT_bitCoin, tx, sizeof tx, false), 0x9407);
    EXPECT_EQ(unconfigured.OutboundTransactionsCount(WT_ethereum, "a", &count), 0x9407);

    EXPECT_TRUE(server_->Log(0, 0).empty());
}

TEST_F(TransactionsOnServer, TestOnlyBroadcastAnswersWithoutARequest)
{
    WebServiceQuennic node(nullptr, {}, Base());
    const std::string message = "Quennic doesn't support testing.";
    const struct Case {
        const char* name;
        size_t length;
        std::string text;
    } cases[] = {
        {"ten bytes", 10, message.substr(0, 9)},
        {"room for all", 64, message},
        {"exact fit", message.size() + 1, message},
        {"one byte", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> buffer(c.length + 4, '*');
        EXPECT_EQ(node.SendTransaction(WT_bitCoin, buffer.data(), c.length, true), 0x9789);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), c.text);
        for (size_t i = c.text.size() + 1; i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], '*') << "written at " << i;
    }
    uint8_t untouched[4] = {'*', '*', '*', '*'};
    EXPECT_EQ(node.SendTransaction(WT_bitCoin, untouched, 0, true), 0x9789) << "length 0 receives nothing";
    EXPECT_EQ(untouched[0], '*');
    EXPECT_EQ(node.SendTransaction(WT_bitCoin, nullptr, 10, true), 0x9789);
    EXPECT_EQ(node.SendTransaction(WT_bnb, nullptr, 0, true), 0x9789) << "before the type check";
    EXPECT_TRUE(server_->Log(0, 0).empty());
}
