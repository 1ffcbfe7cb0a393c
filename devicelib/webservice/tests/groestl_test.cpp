// The Groestlcoin Blockbook client: its readers fed with replies in the
// shapes of Blockbook's API documentation (trezor/blockbook docs/api.md:
// GET /api/v2/address, /api/v2/utxo, /api/v2/tx) and of the Insight-style
// broadcast ("POST /tx/send" with "rawtx", answering {"txid": ...}), and its
// requests against the local HTTPS server, checked from the server's log.
//
// The Groestlcoin addresses are those of the currency tests
// (../../currency/tests/data/bitcoin_addresses.txt, made by a from-the-
// definition Groestl-512 script): a key hash (2), a script hash (3) and a
// segwit key hash (4); the key-hash text with its last character changed
// fails the checksum (24).

#include "devicelib/webservice/WebServiceGroestl.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/ReplyJson.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "shared/tools/JsonText.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

using namespace std::chrono_literals;

namespace {

// These texts serve both as request paths in the scripted routes and as the addresses inside
// replies. data/groestl_tx.json is expected to hold the first three, and the coinbase case spells
// the key-hash text out, so a new address here needs the same change in those places.
constexpr const char* kPkh = "FVGCPF4WzDZ9V1gWiHUPnKTcRLg5WopWUk";
constexpr const char* kPsh = "3MaB7QVq3k4pQx3BhsvEADgzQonLSxnu3N";
constexpr const char* kWpkh = "grs1qqyykvamqq62n64t8gw09uw0cdgxjwwlwr2cqy6";
constexpr const char* kBadChecksum = "FVGCPF4WzDZ9V1gWiHUPnKTcRLg5WopWUm";

using wstest::ReplyOf;

// A path that cannot be opened gives an empty string and no error of its own; Parsed then reports
// it as unparsable text. The callers pass paths relative to the working directory, so the tests
// must be started where data/ can be reached.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the text through the client's own reply parser, so the readers get documents as a real
// reply would produce them. A parse failure is recorded with EXPECT and the function still
// returns, because a fatal ASSERT cannot be used in a function that returns a value.
rapidjson::Document Parsed(const std::string& text)
{
    rapidjson::Document document;
    EXPECT_TRUE(ParseReplyJson(std::vector<uint8_t>(text.begin(), text.end()), document)) << text;
    return document;
}

// Gives a distinct text of transaction-id length for a number: 64 hex digits padded with zeros, so
// HashOf(10) is 63 zeros and an "a". The buffer's 65th byte is for the terminating zero.
std::string HashOf(int i)
{
    char text[65];
    std::snprintf(text, sizeof text, "%064x", i);
    return text;
}

// One transaction of an address page (details=txs): one input from the
// key-hash address, one output to the script-hash address.
std::string PageTx(const std::string& txid, uint64_t value, uint64_t confirmations = 3)
{
    // The input carries the output's value plus the fixed fee of 500, so with value 5 the input
    // reads "505" and the output "5". The tests that replace a field search this text for exact
    // spellings such as "fees":"500"; a change of layout or fee here must be followed there.
    return R"({"txid":")" + txid + R"(","version":2,"vin":[{"txid":")" + HashOf(7) + R"(","vout":0,"n":0,)"
           + R"("addresses":[")" + kPkh + R"("],"isAddress":true,"value":")" + std::to_string(value + 500)
           + R"("}],"vout":[{"value":")" + std::to_string(value) + R"(","n":0,"addresses":[")" + kPsh
           + R"("],"isAddress":true}],"blockHash":"00","blockHeight":100,"confirmations":)"
           + std::to_string(confirmations)
           + R"(,"blockTime":1718000000,"value":"1","valueIn":"1","fees":"500"})";
}

// Builds one page of an address's history around ready-made transaction texts. The "address" and
// "txs" members are constant whatever is passed in, so a page served for another address still
// names the script-hash address; the history tests pass with that mismatch.
std::string AddressPage(uint64_t page, uint64_t totalPages, const std::vector<std::string>& txs)
{
    std::string text = R"({"page":)" + std::to_string(page) + R"(,"totalPages":)" + std::to_string(totalPages)
                       + R"(,"itemsOnPage":1000,"address":")" + kPsh
                       + R"(","balance":"0","totalReceived":"0","totalSent":"0","unconfirmedBalance":"0",)"
                       + R"("unconfirmedTxs":0,"txs":2500,"transactions":[)";
    // The comma goes before each element but the first, so an empty list gives "transactions":[]
    // and not invalid JSON.
    for (size_t i = 0; i < txs.size(); ++i)
        text += (i ? "," : "") + txs[i];
    return text + "]}";
}

} // namespace

// ---------------------------------------------------------------------------
// Readers

TEST(GroestlReaders, ExactDecimalTexts)
{
    // The two readers differ just in the leading minus: both take a magnitude up to 2^64 - 1, and
    // Signed64 also takes it negated. Signs, blanks, points, exponents and hex prefixes that a
    // lenient number parser would accept must give no value.
    const struct Case {
        const char* text;
        bool ok64;
        bool okSigned;
    } cases[] = {
        {"0", true, true},
        {"1000", true, true},
        {"18446744073709551615", true, true},  // 2^64 - 1
        {"18446744073709551616", false, false},  // 2^64
        {"340282366920938463463374607431768211455", false, false},  // 2^128 - 1
        {"-300", false, true},
        {"-18446744073709551615", false, true},
        {"-18446744073709551616", false, false},
        {"", false, false},
        {"-", false, false},
        {"--1", false, false},
        {"+1", false, false},
        {" 1", false, false},
        {"1.5", false, false},
        {"1e3", false, false},
        {"0x10", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WebServiceGroestl::Amount64(c.text).has_value(), c.ok64);
        EXPECT_EQ(WebServiceGroestl::Signed64(c.text).has_value(), c.okSigned);
    }
    // A value being present does not prove that it is right, so the extremes are compared too: a
    // reader that saturated or wrapped would pass the table above and fail here.
    EXPECT_EQ(*WebServiceGroestl::Amount64("18446744073709551615"), UINT64_MAX);
    EXPECT_TRUE(*WebServiceGroestl::Signed64("-300") == -300);
    // The full 64-bit magnitude with a sign lies far below the smallest int64_t, so the comparison
    // is made in __int128. Narrowing the result type of Signed64 to 64 bits would break this line.
    EXPECT_TRUE(*WebServiceGroestl::Signed64("-18446744073709551615") == -static_cast<__int128>(UINT64_MAX));
}

TEST(GroestlReaders, Balance)
{
    // The first figure is the confirmed balance plus the signed unconfirmed change, the second the
    // confirmed balance alone: 1000 and -300 give 700 and 1000, 25000 and 100 give 25100 and
    // 25000. The sum must stay within 0 to 2^64 - 1; 100 with -300 and the largest balance plus 1
    // are turned down, not wrapped.
    const struct Case {
        const char* name;
        std::string body;
        bool stored;
        uint64_t balance;
        uint64_t available;
    } cases[] = {
        {"unconfirmed spend lowers the total", R"({"balance":"1000","unconfirmedBalance":"-300"})", true, 700, 1000},
        {"documented shape", R"({"page":1,"totalPages":1,"itemsOnPage":1000,"address":"FVGC","balance":"25000",
          "totalReceived":"30000","totalSent":"5000","unconfirmedBalance":"100","unconfirmedTxs":1,"txs":3})",
         true, 25100, 25000},
        {"byte-order mark", "\xEF\xBB\xBF{\"balance\":\"5\",\"unconfirmedBalance\":\"0\"}", true, 5, 5},
        {"largest total", R"({"balance":"18446744073709551615","unconfirmedBalance":"0"})", true, UINT64_MAX,
         UINT64_MAX},
        {"numeric balance", R"({"balance":1000,"unconfirmedBalance":"0"})", false, 0, 0},
        {"numeric unconfirmed", R"({"balance":"1000","unconfirmedBalance":0})", false, 0, 0},
        {"negative balance", R"({"balance":"-1","unconfirmedBalance":"0"})", false, 0, 0},
        {"total below zero", R"({"balance":"100","unconfirmedBalance":"-300"})", false, 0, 0},
        {"total beyond 64 bits", R"({"balance":"18446744073709551615","unconfirmedBalance":"1"})", false, 0, 0},
        {"decimal point", R"({"balance":"1.5","unconfirmedBalance":"0"})", false, 0, 0},
        {"error object", R"({"error":"Invalid address"})", false, 0, 0},
        {"not JSON", "Bad Gateway", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from zeros lets the same comparisons cover the failing cases: a body that is
        // turned down must leave both figures at 0, with nothing half stored.
        balanceReply balance{};
        std::string key = kPkh;
        ASSERT_EQ(WebServiceGroestl::ReadBalance(ReplyOf(c.body), &key, &balance), c.stored);
        EXPECT_EQ(key, kPkh);
        EXPECT_EQ(balance.basic.balance, c.balance);
        EXPECT_EQ(balance.basic.available, c.available);
        // The words from 2 to 9 must still be zero after the call, whether or not the body was
        // accepted, so the reader may fill in nothing beyond the two figures checked above.
        for (size_t i = 2; i < 10; ++i)
            EXPECT_EQ(balance.words[i], 0u);
    }
}

TEST(GroestlReaders, AddressKindsFromTheOwnCurrency)
{
    // Classifying an address needs no endpoint: the settings map is empty here and the address
    // kinds are still found. The other reader tests build their client in the same way.
    WebServiceGroestl client(nullptr, {}, {});
    EXPECT_EQ(client.AddressKind(WT_groestlCoin, kPkh), AT_PKH);
    EXPECT_EQ(client.AddressKind(WT_groestlCoin, kPsh), AT_PSH);
    EXPECT_EQ(client.AddressKind(WT_groestlCoin, kWpkh), AT_P2WPKH);
    EXPECT_EQ(client.AddressKind(WT_groestlCoin, kBadChecksum), AT_errType);
    EXPECT_EQ(client.AddressKind(WT_bitCoin, kPkh), AT_errType) << "no currency for another type";
}

TEST(GroestlReaders, Transaction)
{
    WebServiceGroestl client(nullptr, {}, {});
    transactionDataS record;
    record.chainId = 77;  // fields the reader does not set stay
    record.nonce = 5;
    record.extraInfo = "kept";
    // The size and the fee price start out non-zero because the reader is expected to set both to
    // 0, unlike the three fields above it. The four empty inputs and outputs show that the lists
    // are replaced: appending would leave 6 entries instead of 2.
    record.size = 999;
    record.feePrice = 3;
    record.inputs.resize(4);
    record.outputs.resize(4);
    ASSERT_EQ(client.ReadTransaction(WT_groestlCoin, Parsed(ReadFile("data/groestl_tx.json")), &record),
              replyjson::ElementE::taken);
    EXPECT_EQ(record.txId, "1bc1a7a1d8a2a9c4f6b5e7c8d9a0b1c2d3e4f5061728394a5b6c7d8e9f0a1b2c");
    EXPECT_EQ(record.time, 1718000000) << "Blockbook's \"blockTime\"";
    EXPECT_EQ(record.size, 0u);
    EXPECT_EQ(record.feeUnits, 500u);
    EXPECT_EQ(record.feePrice, 0u);
    EXPECT_EQ(record.confirmations, 12u);
    EXPECT_EQ(record.status, 1);
    EXPECT_EQ(record.chainId, 77);
    EXPECT_EQ(record.nonce, 5);
    EXPECT_EQ(record.extraInfo, "kept");

    ASSERT_EQ(record.inputs.size(), 2u) << "one without an address is left out";
    EXPECT_EQ(record.inputs[0].address, kPkh);
    // An input worth 2^64 - 1 has to arrive exactly; passing through a double or a signed 64-bit
    // integer on the way would change it.
    EXPECT_EQ(record.inputs[0].amount, uint256_t(UINT64_MAX));
    EXPECT_EQ(record.inputs[0].addressType, AT_PKH);
    EXPECT_EQ(record.inputs[1].address, kWpkh);
    EXPECT_EQ(record.inputs[1].amount, uint256_t(0)) << "inputs of value 0 stay";
    EXPECT_EQ(record.inputs[1].addressType, AT_P2WPKH);
    EXPECT_EQ(record.inputs[1].operation, "");
    EXPECT_EQ(record.inputs[1].memo, "");
    EXPECT_EQ(record.inputs[1].reserved1, 0);
    EXPECT_EQ(record.inputs[1].reserved2, 0);

    ASSERT_EQ(record.outputs.size(), 2u) << "the data output of value 0 is left out";
    EXPECT_EQ(record.outputs[0].address, kPsh);
    EXPECT_EQ(record.outputs[0].amount, uint256_t(150000000));
    EXPECT_EQ(record.outputs[0].addressType, AT_PSH);
    EXPECT_EQ(record.outputs[1].amount, uint256_t(2500));
    // An output whose address cannot be classified is still listed with its amount, marked
    // AT_errType. Dropping it would hide 2500 units that the transaction pays out.
    EXPECT_EQ(record.outputs[1].addressType, AT_errType);

    using enum replyjson::ElementE;
    // Three outcomes are told apart. "taken" fills the record, "refused" means that an amount is
    // there but is no exact text within 64 bits, and "skipped" covers other unusable content, such
    // as a missing block time, a txid that is no text or a "vin" that is no array. The history and
    // details calls react differently to the last two, so a case must not drift from one to the
    // other.
    const struct Case {
        const char* name;
        std::string body;
        replyjson::ElementE read;
        size_t inputs;
        size_t outputs;
    } cases[] = {
        {"coinbase input", R"({"txid":"cb","blocktime":1,"fees":"0","confirmations":0,"vin":[{"n":0,
          "coinbase":"03f476","addresses":["FVGCPF4WzDZ9V1gWiHUPnKTcRLg5WopWUk"],"value":"5"}],
          "vout":[{"value":"625000000","n":0,"addresses":["FVGCPF4WzDZ9V1gWiHUPnKTcRLg5WopWUk"]}]})",
         taken, 0, 1},
        {"lower-case blocktime", R"({"txid":"a","blocktime":7,"fees":"1","confirmations":0,"vin":[],"vout":[]})",
         taken, 0, 0},
        {"no block time", R"({"txid":"a","fees":"1","confirmations":0,"vin":[],"vout":[]})", skipped, 0, 0},
        {"negative block time", R"({"txid":"a","blockTime":-1,"fees":"1","confirmations":0,"vin":[],"vout":[]})",
         skipped, 0, 0},
        {"block time beyond signed 64 bits",
         R"({"txid":"a","blockTime":9223372036854775808,"fees":"1","confirmations":0,"vin":[],"vout":[]})", skipped,
         0, 0},
        {"numeric fees", R"({"txid":"a","blockTime":1,"fees":1,"confirmations":0,"vin":[],"vout":[]})", refused, 0, 0},
        {"negative fees", R"({"txid":"a","blockTime":1,"fees":"-5","confirmations":0,"vin":[],"vout":[]})", refused, 0,
         0},
        {"fees beyond 64 bits",
         R"({"txid":"a","blockTime":1,"fees":"18446744073709551616","confirmations":0,"vin":[],"vout":[]})", refused,
         0, 0},
        {"negative confirmations", R"({"txid":"a","blockTime":1,"fees":"1","confirmations":-1,"vin":[],"vout":[]})",
         skipped, 0, 0},
        {"vin not an array", R"({"txid":"a","blockTime":1,"fees":"1","confirmations":0,"vin":{},"vout":[]})", skipped,
         0, 0},
        {"txid not a text", R"({"txid":1,"blockTime":1,"fees":"1","confirmations":0,"vin":[],"vout":[]})", skipped, 0,
         0},
        {"not an object", R"(["txid"])", skipped, 0, 0},
    };
    // The coinbase case shows that the "coinbase" member decides: its input has an address and a
    // value of 5 and is left out all the same, while the output stays. The block time
    // 9223372036854775808 is 2^63, one more than a signed 64-bit time can hold.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transactionDataS other;
        other.txId = "untouched";
        EXPECT_EQ(client.ReadTransaction(WT_groestlCoin, Parsed(c.body), &other), c.read);
        EXPECT_EQ(other.inputs.size(), c.inputs);
        EXPECT_EQ(other.outputs.size(), c.outputs);
        // For the two failing outcomes the record must keep its earlier id, which means that the
        // reader checks the whole transaction before it writes to the caller's record.
        if (c.read != taken) {
            EXPECT_EQ(other.txId, "untouched");
        }
    }
}

TEST(GroestlReaders, TransactionAmountsThatAreNoWholeNumberAreRefused)
{
    // The fee, an input's value or an output's value: each bad value in each
    // place refuses the transaction, leaving the record as it was.
    const char* const bad[] = {"\"-5\"", "\"1.5\"", "\"1e3\"", "\"0x10\"", "\" 1\"", "\"\"",
                               "\"18446744073709551616\"", "\"340282366920938463463374607431768211455\"",
                               "5", "null", "true"};
    // The three arguments are pasted in as raw JSON, so a text must bring its own quotes: "\"2\""
    // gives the string "2", while "5" gives a bare number. That is how the list above can mix
    // texts with a number, null and true.
    const auto tx = [](const std::string& fee, const std::string& in, const std::string& out) {
        return R"({"txid":"a","blockTime":1,"confirmations":0,"fees":)" + fee + R"(,"vin":[{"addresses":[")" + kPkh
               + R"("],"value":)" + in + R"(}],"vout":[{"addresses":[")" + kPsh + R"("],"value":)" + out + "}]}";
    };
    WebServiceGroestl client(nullptr, {}, {});
    for (const char* value : bad) {
        // Place 0 is the fee, 1 the input's value and 2 the output's value; the other two places
        // get the good texts "1", "2" or "3". Eleven bad values in three places make 33
        // transactions, and the trace names the one that fails.
        for (int place = 0; place < 3; ++place) {
            SCOPED_TRACE(std::string(value) + " in place " + std::to_string(place));
            transactionDataS record;
            record.txId = "untouched";
            EXPECT_EQ(client.ReadTransaction(WT_groestlCoin,
                                             Parsed(tx(place == 0 ? value : "\"1\"", place == 1 ? value : "\"2\"",
                                                       place == 2 ? value : "\"3\"")),
                                             &record),
                      replyjson::ElementE::refused);
            EXPECT_EQ(record.txId, "untouched");
            EXPECT_TRUE(record.inputs.empty());
            EXPECT_TRUE(record.outputs.empty());
        }
    }
    // A bad value on an entry without an address is refused all the same.
    transactionDataS record;
    // The amount has to be checked before an entry is dropped for lack of an address. In the
    // opposite order this output would vanish quietly and the transaction would be taken.
    EXPECT_EQ(client.ReadTransaction(WT_groestlCoin,
                                     Parsed(R"({"txid":"a","blockTime":1,"confirmations":0,"fees":"1","vin":[],)"
                                            R"("vout":[{"value":"1.5"}]})"),
                                     &record),
              replyjson::ElementE::refused);
    // The same places at their largest value read.
    const std::string max = "\"18446744073709551615\"";
    // The record is the one from the refused call above, which left it empty, so the single input
    // and output counted below come from this read.
    ASSERT_EQ(client.ReadTransaction(WT_groestlCoin, Parsed(tx(max, max, max)), &record), replyjson::ElementE::taken);
    EXPECT_EQ(record.feeUnits, UINT64_MAX);
    ASSERT_EQ(record.inputs.size(), 1u);
    EXPECT_EQ(record.inputs[0].amount, uint256_t(UINT64_MAX));
    ASSERT_EQ(record.outputs.size(), 1u);
    EXPECT_EQ(record.outputs[0].amount, uint256_t(UINT64_MAX));
}

TEST(GroestlReaders, UnspentOutputs)
{
    WebServiceGroestl client(nullptr, {}, {});
    // ReadUnspent adds to this list and does not clear it. The reply elements carry no address, so
    // the one that was asked about is passed in; it is copied to the outputs and gives them their
    // address type.
    std::vector<unspentOutputS> outputs;
    // GET /api/v2/utxo: txid, vout, value (text), height, confirmations.
    ASSERT_EQ(client.ReadUnspent(WT_groestlCoin, Parsed(R"([
        {"txid":"13d26cd939bf5d155b1c60054e02d9c9b832a85e6ec4f2411be44b6b5a2842e9","vout":0,"value":"1422303206539",
         "confirmations":0,"lockTime":2648100},
        {"txid":"a79e396a32e10856c97b95f43da7e9d2b9a11d446f7638dbd75e5e7603128cac","vout":1,"value":"0",
         "height":2648043,"confirmations":1,"coinbase":true}])"),
                                 kWpkh, &outputs),
              0x9000);
    ASSERT_EQ(outputs.size(), 2u) << "outputs of value 0 are kept";
    EXPECT_EQ(outputs[0].txId, "13d26cd939bf5d155b1c60054e02d9c9b832a85e6ec4f2411be44b6b5a2842e9");
    EXPECT_EQ(outputs[0].outputIndex, 0u);
    EXPECT_EQ(outputs[0].amount, uint256_t(1422303206539ull));
    EXPECT_EQ(outputs[0].address, kWpkh);
    EXPECT_EQ(outputs[0].addressType, uint32_t{AT_P2WPKH});
    EXPECT_EQ(outputs[0].script, "");
    EXPECT_EQ(outputs[1].outputIndex, 1u);

    // A document that is no array gives 0x6602, a malformed element 0x6A80, and an empty array is
    // a success. Reading stops at the bad element, but those before it stay: in the case whose
    // second element lacks a txid, one output remains beside the error. Callers must look at the
    // status, not at the list's length.
    const struct Case {
        const char* name;
        std::string body;
        uint16_t status;
        size_t appended;
    } cases[] = {
        {"an error object", R"({"error":"Invalid address"})", 0x6602, 0},
        {"empty", "[]", 0x9000, 0},
        {"second element without txid", R"([{"txid":"a","vout":0,"value":"5"},{"vout":1,"value":"5"}])", 0x6A80, 1},
        {"numeric value", R"([{"txid":"a","vout":0,"value":5}])", 0x6A80, 0},
        {"value that is no exact number", R"([{"txid":"a","vout":0,"value":"1.5"}])", 0x6A80, 0},
        {"negative value", R"([{"txid":"a","vout":0,"value":"-5"}])", 0x6A80, 0},
        {"value beyond 64 bits", R"([{"txid":"a","vout":0,"value":"18446744073709551616"}])", 0x6A80, 0},
        {"vout -1", R"([{"txid":"a","vout":-1,"value":"5"}])", 0x6A80, 0},
        {"vout beyond 32 bits", R"([{"txid":"a","vout":4294967296,"value":"5"}])", 0x6A80, 0},
        {"element not an object", R"(["a"])", 0x6A80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Outputs are appended, so without this the count of one case would include those of the
        // case before it.
        outputs.clear();
        EXPECT_EQ(client.ReadUnspent(WT_groestlCoin, Parsed(c.body), kPkh, &outputs), c.status);
        EXPECT_EQ(outputs.size(), c.appended);
    }
}

TEST(GroestlRequests, UrlsBodyAndAddressLists)
{
    const std::string base = "https://grs.example/api";
    // The base address comes from the endpoint settings and already ends in "/api"; the builders
    // add the rest. The reading requests go below "/v2", the broadcast does not.
    EXPECT_EQ(WebServiceGroestl::BalanceUrl(base, kPkh), base + "/v2/address/" + kPkh + "?details=basic");
    // The flag asks for unconfirmed outputs as well. Leaving them out takes an explicit
    // "confirmed=true", and including them means sending no query at all.
    EXPECT_EQ(WebServiceGroestl::UnspentUrl(base, kPkh, false), base + "/v2/utxo/" + kPkh + "?confirmed=true");
    EXPECT_EQ(WebServiceGroestl::UnspentUrl(base, kPkh, true), base + "/v2/utxo/" + kPkh);
    EXPECT_EQ(WebServiceGroestl::HistoryUrl(base, kPkh, 3),
              base + "/v2/address/" + kPkh + "?details=txs&pageSize=1000&page=3");
    EXPECT_EQ(WebServiceGroestl::DetailsUrl(base, "ab12"), base + "/v2/tx/ab12");
    // The slash and the question mark of an id are percent-encoded, so it stays a single path
    // segment and cannot start a query. Dots are left as they are.
    EXPECT_EQ(WebServiceGroestl::DetailsUrl(base, "../x?y"), base + "/v2/tx/..%2Fx%3Fy");
    EXPECT_EQ(WebServiceGroestl::BroadcastUrl(base), base + "/tx/send");
    const uint8_t tx[] = {0x02, 0x00, 0xfe, 0x0a};
    EXPECT_EQ(WebServiceGroestl::BroadcastBody(tx, sizeof tx), "rawtx=0200FE0A");

    // Split at "," without trimming; a final "," opens no empty part.
    EXPECT_EQ(WebServiceGroestl::SplitAddresses({"a,b", "c", "d, e,", ""}),
              (std::vector<std::string>{"a", "b", "c", "d", " e"}));
}

// ---------------------------------------------------------------------------
// Against the local server

namespace {

using wstest::BalanceWaiter;

// Counts the details asked through the operation slot.
class CountingGroestl : public WebServiceGroestl {
public:
    using WebServiceGroestl::WebServiceGroestl;
    // The id is noted before the call is passed on, so failed lookups are listed too. The
    // qualified name calls the base version directly; an unqualified call would come back here
    // without end.
    uint16_t TransactionDetails(walletTypeE walletType, const std::string& hash, transactionDataS* transaction,
                                char* sourceText) override
    {
        asked.push_back(hash);
        return WebServiceGroestl::TransactionDetails(walletType, hash, transaction, sourceText);
    }
    std::vector<std::string> asked;
};

class GroestlOnServer : public wstest::RoutedServerTest {
protected:
    // This suite does not read the client's log.
    HttpLogFunction ClientLog() const override { return nullptr; }

    // The name in each setting, here "Groestlcoin", is what the tests expect back as the source
    // text. The addresses are built from server_, so this can be called just while the fixture's
    // server is up.
    static WebService::EndpointSettingsMap Explorer()
    {
        // Bitcoin here only to show that a type without a currency is refused.
        return {{WT_groestlCoin, endpointSettingS{server_->Url("/api"), "Groestlcoin", "", ""}},
                {WT_bitCoin, endpointSettingS{server_->Url("/btc"), "Elsewhere", "", ""}}};
    }
};

} // namespace

// The three addresses stand for a good reply, an HTTP error and a body that cannot be read. The
// 404 carries a well-formed balance on purpose: if its body were read despite the status, a second
// entry would appear in the map.
TEST_F(GroestlOnServer, BalanceSkipsHttpErrors)
{
    Script({Route("GET", std::string("/api/v2/address/") + kPkh,
                  R"([{"json":{"address":"FVGC","balance":"1000","unconfirmedBalance":"-300"}}])"),
            Route("GET", std::string("/api/v2/address/") + kPsh,
                  R"([{"status":404,"json":{"balance":"1000","unconfirmedBalance":"0"}}])"),
            Route("GET", std::string("/api/v2/address/") + kWpkh,
                  R"([{"json":{"balance":1000,"unconfirmedBalance":"0"}}])")});
    WebServiceGroestl client(nullptr, Explorer(), {});
    BalanceWaiter waiter;
    // The return value says that the request was accepted; the figures come through the
    // completion. Two of the three addresses fail, and both the return value and the completion's
    // status are still 0x9000, so a caller learns of a failed address just from its absence in the
    // map.
    ASSERT_EQ(client.Balance(WT_groestlCoin, {kPkh, kPsh, kWpkh}, "ignored", waiter.Completion()), 0x9000);
    ASSERT_TRUE(waiter.Wait());
    // Six requests are one for the good address, four for the 404 and one for the numeric balance,
    // which is not asked for again.
    const auto log = server_->Log(6);  // the 404 is tried four times
    // The pause gives a mistaken second completion time to arrive before the calls are counted.
    // The lock below is needed because the completion may write the waiter's fields from another
    // thread.
    std::this_thread::sleep_for(100ms);
    std::lock_guard lock(waiter.mutex);
    EXPECT_EQ(waiter.calls, 1);
    EXPECT_EQ(waiter.status, 0x9000);
    ASSERT_EQ(waiter.map.size(), 1u) << "a 404 and a numeric balance store nothing";
    EXPECT_EQ(waiter.map.at(kPkh).basic.balance, 700u);
    EXPECT_EQ(waiter.map.at(kPkh).basic.available, 1000u);
    ASSERT_FALSE(log.empty());
    for (const auto& request : log) {
        EXPECT_EQ(request.query, "details=basic");
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
    }

    BalanceWaiter none;
    // A wallet type without endpoint settings is answered by the return value alone. The
    // completion is not called, so a caller that waits for it after 0x9407 would wait in vain.
    EXPECT_EQ(client.Balance(WT_dogeCoin, {kPkh}, "", none.Completion()), 0x9407);
    std::lock_guard noneLock(none.mutex);
    EXPECT_EQ(none.calls, 0);
}

TEST_F(GroestlOnServer, UnspentOutputsPerAddress)
{
    Script({Route("GET", std::string("/api/v2/utxo/") + kPkh,
                  R"([{"json":[{"txid":"aa","vout":1,"value":"5000","height":10,"confirmations":3}]}])"),
            Route("GET", std::string("/api/v2/utxo/") + kWpkh,
                  R"([{"json":[{"txid":"bb","vout":0,"value":"7","confirmations":0},
                               {"txid":"cc","vout":2,"value":"0","confirmations":0}]}])")});
    WebServiceGroestl client(nullptr, Explorer(), {});
    char source[128];
    // The buffer is filled without a terminating zero, so the comparison below can hold just if
    // the client writes the zero itself after the name.
    std::memset(source, 'x', sizeof source);
    std::vector<unspentOutputS> outputs;
    // One text holding two addresses: two requests, in order.
    ASSERT_EQ(client.UnspentTransactions(WT_groestlCoin, {std::string(kPkh) + "," + kWpkh}, &outputs, false, source),
              0x9000);
    EXPECT_STREQ(source, "Groestlcoin");
    // One output comes from the first address and two from the second, in the order asked. The
    // entry of value 0 is kept here, unlike outputs of value 0 without an address in a
    // transaction.
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(outputs[0].txId, "aa");
    EXPECT_EQ(outputs[0].address, kPkh);
    EXPECT_EQ(outputs[0].addressType, uint32_t{AT_PKH});
    EXPECT_EQ(outputs[0].amount, uint256_t(5000));
    EXPECT_EQ(outputs[1].address, kWpkh);
    EXPECT_EQ(outputs[1].addressType, uint32_t{AT_P2WPKH});
    EXPECT_EQ(outputs[2].amount, uint256_t(0));
    auto log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].path, std::string("/api/v2/utxo/") + kPkh);
    EXPECT_EQ(log[1].path, std::string("/api/v2/utxo/") + kWpkh);
    for (const auto& request : log) {
        EXPECT_EQ(request.query, "confirmed=true");
        EXPECT_EQ(request.Header("Content-Type"), "");
    }

    // With unconfirmed outputs the query is absent.
    ASSERT_TRUE(server_->Reset());
    outputs.clear();
    ASSERT_EQ(client.UnspentTransactions(WT_groestlCoin, {kPkh}, &outputs, true, nullptr), 0x9000);
    log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].query, "");
}

TEST_F(GroestlOnServer, UnspentOutputFailures)
{
    // The first address answers well and the second fails in four ways. Content of the wrong kind
    // gives 0x6602, also under HTTP 400, a closed connection gives 0x6385, and an element without
    // a value gives 0x6A80.
    const struct Case {
        const char* name;
        std::string second;
        uint16_t status;
    } cases[] = {
        {"error object", R"({"status":400,"json":{"error":"Invalid address"}})", 0x6602},
        {"not JSON", R"({"body":"<html>"})", 0x6602},
        {"no reply", R"({"close":true})", 0x6385},
        {"malformed element", R"({"json":[{"txid":"dd","vout":0}]})", 0x6A80},
    };
    WebServiceGroestl client(nullptr, Explorer(), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script({Route("GET", std::string("/api/v2/utxo/") + kPkh, R"([{"json":[{"txid":"aa","vout":1,"value":"5"}]}])"),
                Route("GET", std::string("/api/v2/utxo/") + kPsh, "[" + c.second + "]")});
        std::vector<unspentOutputS> outputs;
        // The call returns the status of the second address and adds nothing for the third. What
        // the first address delivered stays in the caller's list, so a failed call can leave a
        // partial result behind.
        EXPECT_EQ(client.UnspentTransactions(WT_groestlCoin, {kPkh, kPsh, kWpkh}, &outputs, false, nullptr), c.status);
        ASSERT_EQ(outputs.size(), 1u) << "the first address's outputs stay";
        EXPECT_EQ(outputs[0].txId, "aa");
    }

    ASSERT_TRUE(server_->Reset());
    char source[128];
    std::vector<unspentOutputS> outputs;
    std::memset(source, 'x', sizeof source);
    // A null list is refused, but the source name has been written by then. TransactionDetails
    // does it the other way round and checks its record first, so the two cannot share one rule
    // for the source buffer.
    EXPECT_EQ(client.UnspentTransactions(WT_groestlCoin, {kPkh}, nullptr, false, source), 0x6AF0);
    EXPECT_STREQ(source, "Groestlcoin");
    EXPECT_EQ(client.UnspentTransactions(WT_dogeCoin, {kPkh}, &outputs, false, nullptr), 0x9407);
    EXPECT_EQ(client.UnspentTransactions(WT_bitCoin, {kPkh}, &outputs, false, nullptr), 0x9407)
        << "no currency to classify the addresses";
    EXPECT_EQ(client.UnspentTransactions(WT_groestlCoin, {"", ""}, &outputs, false, nullptr), 0x9000)
        << "empty texts split into no address";
    EXPECT_TRUE(outputs.empty());
    // None of the four calls since Reset may have sent a request: the null list, the two wallet
    // types and the empty address list are all settled before the network is used.
    EXPECT_TRUE(server_->Log(0, 0).empty());
}

TEST_F(GroestlOnServer, HistoryPagesUpToTotalPages)
{
    // 2,500 transactions in pages of 1000.
    std::vector<std::string> pages;
    // The loop makes pages of 1000, 1000 and 500. Transaction i gets the id HashOf(i + 1) and the
    // value 1000 + i, so the last one, i = 2499, is worth 3499, the amount checked further down.
    for (int page = 0; page < 3; ++page) {
        std::vector<std::string> txs;
        for (int i = page * 1000; i < std::min(2500, (page + 1) * 1000); ++i)
            txs.push_back(PageTx(HashOf(i + 1), 1000 + i));
        // A page is itself JSON and is handed to the server as literal body text, so it is quoted
        // once more to fit inside the script. Without the quoting, its own quotes would end the
        // string early.
        pages.push_back(R"({"body":)" + JsonQuote(AddressPage(page + 1, 3, txs)) + "}");
    }
    Script({Route("GET", std::string("/api/v2/address/") + kPsh,
                  "[" + pages[0] + "," + pages[1] + "," + pages[2] + "]"),
            // An address without history has no "transactions".
            Route("GET", std::string("/api/v2/address/") + kPkh,
                  R"([{"json":{"page":1,"totalPages":1,"itemsOnPage":1000,"address":"F","balance":"0","txs":0}}])"),
            Route("GET", std::string("/api/v2/address/") + kWpkh,
                  "[{\"body\":" + JsonQuote(AddressPage(1, 1, {PageTx(HashOf(1), 1000)})) + "}]")});
    WebServiceGroestl client(nullptr, Explorer(), {});
    std::vector<transactionDataS> records;
    std::string source;
    // The first text splits into two addresses and the second holds one, so the records come as
    // 2500 for the script hash, none for the key hash and 1 for the segwit address, 2501 in all.
    ASSERT_EQ(client.Transactions(WT_groestlCoin, {std::string(kPsh) + "," + kPkh, kWpkh}, &records, "f", &source),
              0x9000);
    EXPECT_EQ(source, "Groestlcoin");
    ASSERT_EQ(records.size(), 2501u) << "the transaction of two addresses is listed once per address";
    EXPECT_EQ(records[0].txId, HashOf(1));
    EXPECT_EQ(records[2499].txId, HashOf(2500));
    EXPECT_EQ(records[2499].outputs.at(0).amount, uint256_t(3499));
    EXPECT_EQ(records[2499].inputs.at(0).addressType, AT_PKH);
    // The id HashOf(1) was already listed under the first address and appears again under the
    // third. Repeats are therefore tracked for one address at a time; a set shared over the whole
    // call would lose this record.
    EXPECT_EQ(records[2500].txId, HashOf(1));

    const auto log = server_->Log(5);
    // Three pages for the first address and one for each of the others make five requests. The
    // page number starts again at 1 with a new address, and no further page is asked for once
    // totalPages is reached.
    ASSERT_EQ(log.size(), 5u);
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(log[page].path, std::string("/api/v2/address/") + kPsh);
        EXPECT_EQ(log[page].query, "details=txs&pageSize=1000&page=" + std::to_string(page + 1));
        EXPECT_EQ(log[page].Header("Content-Type"), "");
    }
    EXPECT_EQ(log[3].path, std::string("/api/v2/address/") + kPkh);
    EXPECT_EQ(log[3].query, "details=txs&pageSize=1000&page=1");
    EXPECT_EQ(log[4].path, std::string("/api/v2/address/") + kWpkh);
}

TEST_F(GroestlOnServer, HistoryStopsWhenAPageAddsNothingNew)
{
    const std::string path = std::string("/api/v2/address/") + kPsh;
    // A server claiming a million pages that repeats itself, or pages of
    // unreadable transactions.
    const std::string first = R"({"body":)" + JsonQuote(AddressPage(1, 1000000, {PageTx(HashOf(1), 5)})) + "}";
    const struct Case {
        const char* name;
        std::string second;
        size_t records;
    } cases[] = {
        {"the same page again", first, 1},
        {"an empty page", R"({"json":{"page":2,"totalPages":1000000,"transactions":[]}})", 1},
        {"nothing readable", R"({"json":{"page":2,"totalPages":1000000,"transactions":[{"txid":"x"}]}})", 1},
    };
    WebServiceGroestl client(nullptr, Explorer(), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script({Route("GET", path, "[" + first + "," + c.second + "]")});
        std::vector<transactionDataS> records;
        ASSERT_EQ(client.Transactions(WT_groestlCoin, {kPsh}, &records, nullptr, nullptr), 0x9000);
        EXPECT_EQ(records.size(), c.records);
        // Exactly two requests: the announced million pages must not keep the client asking.
        // Trusting totalPages alone would make the server's number the length of the loop.
        EXPECT_EQ(server_->Log(0, 0).size(), 2u);
    }
}

TEST_F(GroestlOnServer, HistoryFailures)
{
    const std::string path = std::string("/api/v2/address/") + kPsh;
    // The first page must announce at least 2 pages; with 1 the client would be done with the
    // address and the faulty second reply would not be fetched.
    const std::string first = R"({"body":)" + JsonQuote(AddressPage(1, 2, {PageTx(HashOf(1), 5)})) + "}";
    const struct Case {
        const char* name;
        std::string second;
        uint16_t status;
    } cases[] = {
        {"not JSON", R"({"body":"<html>"})", 0x6602},
        {"not an object", R"({"json":[]})", 0x6602},
        {"no reply", R"({"close":true})", 0x6385},
        {"no totalPages", R"({"json":{"transactions":[]}})", 0x6A83},
        {"totalPages as text", R"({"json":{"totalPages":"2","transactions":[]}})", 0x6A83},
        {"negative totalPages", R"({"json":{"totalPages":-1,"transactions":[]}})", 0x6A83},
        {"transactions not an array", R"({"json":{"totalPages":2,"transactions":{}}})", 0x6A83},
    };
    WebServiceGroestl client(nullptr, Explorer(), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script({Route("GET", path, "[" + first + "," + c.second + "]")});
        std::vector<transactionDataS> records;
        EXPECT_EQ(client.Transactions(WT_groestlCoin, {kPsh, kPkh}, &records, nullptr, nullptr), c.status);
        ASSERT_EQ(records.size(), 1u) << "records read before stay";
    }

    ASSERT_TRUE(server_->Reset());
    std::vector<transactionDataS> records;
    std::string source;
    // An empty address list is a success that still reports the source. As with the unspent
    // outputs, the source is also written when the record list is null and the call fails.
    EXPECT_EQ(client.Transactions(WT_groestlCoin, {}, &records, nullptr, &source), 0x9000);
    EXPECT_EQ(source, "Groestlcoin");
    source.clear();
    EXPECT_EQ(client.Transactions(WT_groestlCoin, {kPsh}, nullptr, nullptr, &source), 0x6AF0);
    EXPECT_EQ(source, "Groestlcoin");
    EXPECT_EQ(client.Transactions(WT_dogeCoin, {kPsh}, &records, nullptr, nullptr), 0x9407);
    EXPECT_EQ(client.Transactions(WT_bitCoin, {kPsh}, &records, nullptr, nullptr), 0x9407);
    EXPECT_TRUE(server_->Log(0, 0).empty());
}

TEST_F(GroestlOnServer, HistoryLeavesOutTransactionsThatAreNoAmount)
{
    // A fee or an amount that is there but no exact decimal text within 64
    // bits: that transaction is left out and counted once, also where the
    // next page repeats it; the good ones around it are kept.
    const std::string path = std::string("/api/v2/address/") + kPsh;
    const auto withFee = [](const std::string& fee) {
        std::string tx = PageTx("b", 5);
        // The search text "fees":"500" is 12 characters long, and the replacement is raw JSON:
        // withFee("500") gives a bare number, which is refused because amounts must be texts.
        tx.replace(tx.find(R"("fees":"500")"), 12, R"("fees":)" + fee);
        return tx;
    };
    const auto withValue = [](const std::string& value) {
        std::string tx = PageTx("b", 5);
        // The search hits the output's value and not the input's, although the input comes first:
        // for value 5 the input reads "505", which does not match "5" with its closing quote. The
        // length replaced is 11 characters.
        tx.replace(tx.find(R"("value":"5")"), 11, R"("value":)" + value);
        return tx;
    };
    const std::string odd[] = {withFee(R"("2.5")"), withFee("500"), withFee(R"("-1")"),
                               withValue(R"("18446744073709551616")"), withValue(R"("1e3")")};
    WebServiceGroestl client(nullptr, Explorer(), {});
    for (const std::string& tx : odd) {
        SCOPED_TRACE(tx);
        // The faulty transaction ends page one and opens page two under the same id "b". Page one
        // gives HashOf(1) and one left out; on page two the repeat is not counted again and
        // HashOf(2) is added, which makes 2 records and a count of 1.
        const std::string first = R"({"body":)" + JsonQuote(AddressPage(1, 2, {PageTx(HashOf(1), 5), tx})) + "}";
        const std::string second = R"({"body":)" + JsonQuote(AddressPage(2, 2, {tx, PageTx(HashOf(2), 6)})) + "}";
        Script({Route("GET", path, "[" + first + "," + second + "]")});
        std::vector<transactionDataS> records;
        size_t leftOut = 0;
        // The call still returns 0x9000, so the optional last argument is what tells a caller that
        // the history is incomplete.
        ASSERT_EQ(client.Transactions(WT_groestlCoin, {kPsh}, &records, nullptr, nullptr, &leftOut), 0x9000);
        EXPECT_EQ(leftOut, 1u);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].txId, HashOf(1));
        EXPECT_EQ(records[1].txId, HashOf(2));
    }
}

TEST_F(GroestlOnServer, TransactionDetails)
{
    const std::string id = "1bc1a7a1d8a2a9c4f6b5e7c8d9a0b1c2d3e4f5061728394a5b6c7d8e9f0a1b2c";
    Script({Route("GET", "/api/v2/tx/" + id, R"([{"body":)" + JsonQuote(ReadFile("data/groestl_tx.json")) + "}]")});
    WebServiceGroestl client(nullptr, Explorer(), {});
    transactionDataS record;
    record.chainId = 9;
    char source[128];
    std::memset(source, 'x', sizeof source);
    ASSERT_EQ(client.TransactionDetails(WT_groestlCoin, id, &record, source), 0x9000);
    EXPECT_STREQ(source, "Groestlcoin");
    EXPECT_EQ(record.txId, id);
    EXPECT_EQ(record.confirmations, 12u);
    EXPECT_EQ(record.chainId, 9) << "the caller's other fields stay";
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].query, "");
    EXPECT_EQ(log[0].Header("Content-Type"), "");

    // The outcomes of ReadTransaction show through here: a skipped transaction gives 0x6602, a
    // refused amount 0x6A80. An "error" member gives 0x6A83 even beside a readable transaction, so
    // it has to be looked for before the transaction is read.
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
    } cases[] = {
        {"not found", R"({"status":400,"json":{"error":"Transaction not found"}})", 0x6A83},
        {"error beside a transaction", R"({"json":{"txid":"a","blockTime":1,"fees":"0","confirmations":0,
          "vin":[],"vout":[],"error":"x"}})", 0x6A83},
        {"not an object", R"({"json":["a"]})", 0x6A83},
        {"not a readable transaction", R"({"json":{"txid":"a"}})", 0x6602},
        {"an output value past 64 bits", R"({"json":{"txid":"a","blockTime":1,"fees":"0","confirmations":0,
          "vin":[],"vout":[{"addresses":["x"],"value":"18446744073709551616"}]}})", 0x6A80},
        {"not JSON", R"({"body":"<html>"})", 0x6602},
        {"no reply", R"({"close":true})", 0x6385},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script({Route("GET", "/api/v2/tx/" + id, "[" + c.reply + "]")});
        transactionDataS other;
        EXPECT_EQ(client.TransactionDetails(WT_groestlCoin, id, &other, nullptr), c.status);
    }

    ASSERT_TRUE(server_->Reset());
    std::memset(source, 'x', sizeof source);
    source[127] = '\0';
    // The first character is still 'x', which shows that the source name had not been written when
    // the null record was found.
    EXPECT_EQ(client.TransactionDetails(WT_groestlCoin, id, nullptr, source), 0x6AF0);
    EXPECT_EQ(source[0], 'x') << "a null record is refused before anything else";
    EXPECT_EQ(client.TransactionDetails(WT_dogeCoin, id, &record, source), 0x9407);
    EXPECT_EQ(client.TransactionDetails(WT_bitCoin, id, &record, nullptr), 0x9407);
    EXPECT_TRUE(server_->Log(0, 0).empty());
}

TEST_F(GroestlOnServer, TransactionStatusAsksEachIdBelowCount)
{
    // Builds a minimal transaction in which the confirmations alone vary. The empty input and
    // output lists and the fee of "0" are needed all the same, so that the reader takes it.
    const auto tx = [](const std::string& id, int confirmations) {
        return R"([{"json":{"txid":")" + id + R"(","blockTime":1,"fees":"0","confirmations":)"
               + std::to_string(confirmations) + R"(,"vin":[],"vout":[]}}])";
    };
    Script({Route("GET", "/api/v2/tx/a1", tx("a1", 6)),
            Route("GET", "/api/v2/tx/b2", R"([{"status":400,"json":{"error":"Transaction not found"}}])"),
            Route("GET", "/api/v2/tx/c3", tx("c3", 0)),
            Route("GET", "/api/v2/tx/d4", tx("d4", 0))});
    CountingGroestl client(nullptr, Explorer(), {});
    // The 9 is no state that the call is expected to write, so a position that still holds it was
    // not touched. With three ids and a count of 2, the last position and the id c3 must both be
    // left alone.
    uint8_t states[4] = {9, 9, 9, 9};
    EXPECT_EQ(client.TransactionStatus(WT_groestlCoin, {"a1", "b2", "c3"}, states, 2), 0x9000);
    EXPECT_EQ(client.asked, (std::vector<std::string>{"a1", "b2"})) << "through the operation slot, below count";
    // Six confirmations give state 1, an id that cannot be read 0, and none so far 2. The failed
    // lookup shows just in its state, since the call as a whole returns 0x9000.
    EXPECT_EQ(states[0], 1);
    EXPECT_EQ(states[1], 0) << "a failed id does not stop the others";
    EXPECT_EQ(states[2], 9);

    // More room than ids: positions without an id stay; 0 confirmations is
    // in the mempool.
    std::fill(std::begin(states), std::end(states), 9);
    EXPECT_EQ(client.TransactionStatus(WT_groestlCoin, {"c3", "d4"}, states, 4), 0x9000);
    EXPECT_EQ(states[0], 2);
    EXPECT_EQ(states[1], 2);
    EXPECT_EQ(states[2], 9);
    EXPECT_EQ(states[3], 9);
    EXPECT_EQ(client.TransactionStatus(WT_groestlCoin, {"c3"}, nullptr, 1), 0x6AF0);
}

TEST_F(GroestlOnServer, Broadcast)
{
    const std::string txid = "5c0f0ee4b6a2c1d3e4f5a6b7c8d9e0f1a2b3c4d5e6f708192a3b4c5d6e7f8091";
    Script({Route("POST", "/api/tx/send", R"([{"json":{"txid":")" + txid + R"("}}])")});
    WebServiceGroestl client(nullptr, Explorer(), {});
    std::vector<uint8_t> buffer(128, 0);
    const uint8_t tx[] = {0x01, 0x00, 0x00, 0x00, 0xab};
    std::copy(std::begin(tx), std::end(tx), buffer.begin());
    // The buffer brings the raw transaction and takes back the id, cut to the length given. With 5
    // bytes sent there is room for 4 characters, "5c0f", and a zero; callers who want the full id
    // need a length of at least 65.
    ASSERT_EQ(client.SendTransaction(WT_groestlCoin, buffer.data(), sizeof tx, false), 0x9000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), txid.substr(0, 4))
        << "length - 1 characters and a zero byte";
    auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].body, "rawtx=01000000AB");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/x-www-form-urlencoded");

    // The length is now 128, so the 64 characters and the zero fit. The route lists a single
    // reply, which the server gives again for this second request.
    ASSERT_EQ(client.SendTransaction(WT_groestlCoin, buffer.data(), buffer.size(), false), 0x9000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), txid);

    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
    } cases[] = {
        {"refused", R"({"status":400,"json":{"error":"-26: txn-mempool-conflict"}})", 0x6A80},
        {"txid not a text", R"({"json":{"txid":5}})", 0x6A80},
        {"not JSON", R"({"body":"txn-already-known"})", 0x6602},
        {"no reply", R"({"close":true})", 0x6385},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script({Route("POST", "/api/tx/send", "[" + c.reply + "]")});
        // The buffer still holds the caller's transaction after a failure, so it can be sent
        // again. The id may therefore be written just after the reply has been fully checked.
        uint8_t data[16] = {0x01, 0x02, 0x03};
        EXPECT_EQ(client.SendTransaction(WT_groestlCoin, data, sizeof data, false), c.status);
        EXPECT_EQ(data[0], 0x01) << "the buffer stays as it was";
        EXPECT_EQ(data[2], 0x03);
    }

    // No test broadcast: the message, no request.
    ASSERT_TRUE(server_->Reset());
    uint8_t ten[10];
    // Filling with 0xEE leaves no zero byte in the buffer, so the terminator must come from the
    // client. Ten bytes hold 9 characters of the message and the zero, hence "Groestlco".
    std::memset(ten, 0xEE, sizeof ten);
    EXPECT_EQ(client.SendTransaction(WT_groestlCoin, ten, sizeof ten, true), 0x9789);
    EXPECT_STREQ(reinterpret_cast<const char*>(ten), "Groestlco");
    uint8_t big[64];
    EXPECT_EQ(client.SendTransaction(WT_groestlCoin, big, sizeof big, true), 0x9789);
    EXPECT_STREQ(reinterpret_cast<const char*>(big), "Groestlcoin doesn't support testing.");
    uint8_t untouched = 0x5A;
    // With length 0 there is no room even for the terminating zero, so nothing may be written; a
    // plain "length - 1" would wrap around to a huge count here.
    EXPECT_EQ(client.SendTransaction(WT_groestlCoin, &untouched, 0, true), 0x9789);
    EXPECT_EQ(untouched, 0x5A);
    // The test flag is looked at before the buffer: a null pointer gives 0x9789 with the flag set
    // and 0x6AF0 without it, as the call further down shows.
    EXPECT_EQ(client.SendTransaction(WT_groestlCoin, nullptr, 10, true), 0x9789);
    EXPECT_EQ(client.SendTransaction(WT_groestlCoin, big, 0, false), 0x9407);
    EXPECT_EQ(client.SendTransaction(WT_dogeCoin, big, sizeof big, false), 0x9407);
    EXPECT_EQ(client.SendTransaction(WT_groestlCoin, nullptr, 10, false), 0x6AF0);
    EXPECT_TRUE(server_->Log(0, 0).empty());
}

TEST(GroestlService, IdentityAndUnofferedOperations)
{
    WebServiceGroestl client(nullptr, {}, {});
    EXPECT_EQ(client.ServiceId(), 6);
    // The service's own name is spelled with a capital C. The source texts in the other tests read
    // "Groestlcoin" because they come from the endpoint settings, so the two must not be swapped.
    EXPECT_EQ(client.DisplayName(), "GroestlCoin");
    uint64_t count = 0;
    // The operations that are not offered answer 0x6D00 although no endpoint is set. A lookup of
    // the settings first would give 0x9407, as the offered operations do for a wallet type without
    // settings.
    EXPECT_EQ(client.OutboundTransactionsCount(WT_groestlCoin, kPkh, &count), 0x6D00);
    bool exists = false;
    EXPECT_EQ(client.AddressExists(WT_groestlCoin, kPkh, &exists), 0x6D00);
    std::vector<uint8_t> raw;
    EXPECT_EQ(client.RawTransaction(WT_groestlCoin, {"ab"}, &raw, nullptr), 0x6D00);
    EXPECT_EQ(client.MinMaxFees({WT_groestlCoin}, nullptr), 0x6D00);
    balanceReply reply{};
    EXPECT_EQ(client.SpenderBalance(WT_groestlCoin, {kPkh}, &reply, 1, "", ""), 0x6D00);
}
