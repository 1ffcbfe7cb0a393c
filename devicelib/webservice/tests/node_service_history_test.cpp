// Transaction histories of the node-service client: the reader of one
// transaction element per chain family, one getTransactions reply with its
// metadata, the address batches, and the blocking history call against the
// local HTTPS test server (request bodies byte for byte, failures, batches).
// The explorer's parallel share of ERC-20 histories is in
// node_service_history_threads_test.cpp.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The case tables keep wallet types as plain uint32_t, so a row can also hold composed values such
// as 0x23007000 or 0x40000000 | WT_bitCoin. C++ has no implicit conversion from an integer back to
// the enum, hence this cast at the call.
walletTypeE W(uint32_t t)
{
    return static_cast<walletTypeE>(t);
}

using wstest::ReplyOf;

// Both arguments are raw JSON and are pasted in unescaped. The extra text lands after the
// responseBody value but inside the same object, so it must bring its own leading comma, as in
// ,"metadata":{...}.
std::string Envelope(const std::string& responseBody, const std::string& extra = "")
{
    return R"({"errorCode":null,"responseBody":)" + responseBody + extra + "}";
}

// One line per record, so a table row states a whole record.
std::string Describe(const transactionDataS& r)
{
    std::ostringstream s;
    // The cast prints the status as a number whatever its declared type is. The order and spacing
    // here are part of the expected strings in the tables below, so a change to this line means a
    // change to those rows.
    s << r.txId << " fee=" << r.feeUnits << "x" << r.feePrice << " conf=" << r.confirmations << " time=" << r.time
      << " size=" << r.size << " nonce=" << r.nonce << " chain=" << r.chainId << " status=" << int(r.status);
    // An entry prints as address, amount, operation, memo, reserved1, reserved2 and address type.
    // Empty texts leave their commas standing: an input of 1000 from rA with nothing else set
    // reads in(rA,1000,,,0,0,0). An empty list prints nothing, so a row without an out(...) part
    // demands a record without outputs.
    const auto entries = [&s](const char* tag, const std::vector<transactionEntryS>& list) {
        for (const transactionEntryS& e : list)
            s << " " << tag << "(" << e.address << "," << e.amount.str() << "," << e.operation << "," << e.memo << ","
              << e.reserved1 << "," << e.reserved2 << "," << int(e.addressType) << ")";
    };
    // Inputs print before outputs whatever order the reader filled them in. A row therefore checks
    // the order within a list, but says nothing of the order between the two.
    entries("in", r.inputs);
    entries("out", r.outputs);
    return s.str();
}

// What Describe() prints between time and status when the element supplies no size, nonce or chain
// id: the nonce stays -1 and the chain id stays 2147483647, the largest 32-bit signed value. The
// leading space is needed because rows append this straight after the time.
constexpr const char* kFresh = " size=0 nonce=-1 chain=2147483647";

// Groestlcoin addresses from devicelib/currency/tests/data/bitcoin_addresses.txt
// (made by bitcoin_addresses.py from a from-the-definition Groestl-512).
constexpr const char* kGrsPkh = "FVGCPF4WzDZ9V1gWiHUPnKTcRLg5WopWUk";

// transfer(0x5aae..., 1000) from tests/data/contract_calls.json.
constexpr const char* kTransferInput =
    "0xa9059cbb0000000000000000000000005aaeb6053f3e94c9b9a09f33669435e7ef1beaed"
    "00000000000000000000000000000000000000000000000000000000000003e8";

// The expected text has three meanings, told apart in RunReaderCases: a Describe() line means
// taken, an empty string means skipped, and kRefused means refused. Element is the JSON of a
// single transaction, without the reply's envelope.
struct ReaderCase {
    const char* name;
    uint32_t walletType;
    std::string element;
    std::string expected;  // Describe() of the record; empty: skipped; kRefused: fails the reply
};

// An amount or fee that is no number or does not fit.
const std::string kRefused = "refused";

// Checks one element after another, with a fresh record for each. The record starts with a marker
// hash and one blank input, which serves both outcomes: a skipped or refused element must leave
// them in place, and a taken one must replace them. A reader that appended to the old inputs would
// show an additional in(,0,...) in the description.
void RunReaderCases(const WebServiceQuennic& node, const std::vector<ReaderCase>& cases)
{
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        rapidjson::Document element;
        element.Parse(c.element.c_str());
        // A typing slip in a row's JSON would otherwise pass for a skipped element and hide the
        // mistake. The assertion leaves this helper at once, so the rows after the broken one are
        // not run.
        ASSERT_FALSE(element.HasParseError()) << c.element;
        transactionDataS record;
        record.txId = "untouched";
        record.inputs.resize(1);
        const WebServiceQuennic::ElementE read = node.ReadTransaction(W(c.walletType), element, &record);
        // Skipped and refused are different results for the caller, since ReadHistoryReply counts
        // the refused elements. Both share the rule that the record is not touched, not even
        // partly, so an amount found bad late in the element must not leave earlier fields
        // written.
        if (c.expected.empty() || c.expected == kRefused) {
            EXPECT_EQ(read, c.expected.empty() ? WebServiceQuennic::ElementE::skipped
                                               : WebServiceQuennic::ElementE::refused);
            EXPECT_EQ(record.txId, "untouched");
            EXPECT_EQ(record.inputs.size(), 1u);
        } else {
            EXPECT_EQ(read, WebServiceQuennic::ElementE::taken);
            EXPECT_EQ(Describe(record), c.expected);
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The transaction reader

TEST(NodeServiceHistoryReader, AccountFamilies)
{
    // Reading works on parsed JSON alone, so an empty service address is enough here. The tests
    // that send requests pass the test server's address as this third argument.
    WebServiceQuennic node(nullptr, {}, "");
    // The fields shared by the EVM rows, without braces and without a closing comma. A row puts
    // the brace in front and adds its own members starting with a comma. Gas and gas price are
    // kept as two factors, so they print as fee=21000x1000000000 and not as a product.
    const std::string evm = R"("txHash":"0xE1","from":"0xa","to":"0xb","gas":"21000","gasPrice":"1000000000",)"
                            R"("nonce":"7","confirmations":"12","time":"1690000000")";
    // A missing or wrongly typed member skips the element, while a time or confirmation text is
    // read leniently: "abc" gives 0 and an overlong number saturates at 2^64 - 1. Status text
    // inBlockchain gives 1, inMempool 2 and an unknown one 4. Solana instructions that don't fit
    // are dropped without losing the element. For EVM contracts the output is the contract itself,
    // unless the input decodes as a transfer: then it is the receiver from the call data, here
    // with 0x3e8 = 1000 units.
    const std::vector<ReaderCase> cases = {
        {"XRP", WT_ripple,
         R"({"id":"X1","from":"rA","to":"rB","memo":"42","fee":"12","amount":"1000","time":1700000000,"txStatus":"inMempool"})",
         std::string("X1 fee=12x1 conf=0 time=1700000000") + kFresh + " status=2 in(rA,1000,,,0,0,0) out(rB,1000,,42,0,0,0)"},
        {"XRP time as text", WT_ripple,
         R"({"id":"X1","from":"rA","to":"rB","memo":"","fee":"12","amount":"1","time":"1","txStatus":"inMempool"})", ""},
        {"XRP negative time", WT_ripple,
         R"({"id":"X1","from":"rA","to":"rB","memo":"","fee":"12","amount":"1","time":-1,"txStatus":"inMempool"})", ""},
        {"XRP without memo", WT_ripple,
         R"({"id":"X1","from":"rA","to":"rB","fee":"12","amount":"1","time":1,"txStatus":"inMempool"})", ""},
        {"Solana transfers only, exactly three texts", WT_solana,
         R"({"txHash":"S1","time":"1700000001","fee":"5000","txStatus":"inBlockchain","instructions":[)"
         R"({"instruction":"TRANSFER","parameters":["a","b","7"]},{"instruction":"transfer","parameters":["c","d","8"]},)"
         R"({"instruction":"TRANSFER","parameters":["e","f"]},{"instruction":"TRANSFER","parameters":["e","f",9]},"junk",)"
         R"({"instruction":"TRANSFER","parameters":["g","h","0x10"]}]})",
         std::string("S1 fee=5000x1 conf=0 time=1700000001") + kFresh
             + " status=1 in(a,7,,,0,0,0) in(g,16,,,0,0,0) out(b,7,,,0,0,0) out(h,16,,,0,0,0)"},
        {"Solana without transfers, unknown state", WT_solana,
         R"({"txHash":"S2","time":"x","fee":"1","txStatus":"Rejected","instructions":[]})",
         std::string("S2 fee=1x1 conf=0 time=0") + kFresh + " status=4"},
        {"Solana instructions not a list", WT_solana,
         R"({"txHash":"S2","time":"1","fee":"1","txStatus":"rejected","instructions":{}})", ""},
        {"Crypto.org", WT_cryptoOrg,
         R"({"txHash":"C1","from":"cro1a","to":"cro1b","gas":"200000","gasPrice":"25","value":"123","memo":"m",)"
         R"("time":"1700","confirmations":"99999999999999999999"})",
         "C1 fee=200000x25 conf=18446744073709551615 time=1700 size=0 nonce=0 chain=2147483647 status=1 "
         "in(cro1a,123,,,0,0,0) out(cro1b,123,,m,0,0,0)"},
        // strtoull's reading of number texts, without its wrapped negatives.
        {"Crypto.org number texts", WT_cryptoOrg,
         R"({"txHash":"C2","from":"a","to":"b","gas":"5","gasPrice":"25","value":"12","memo":"",)"
         R"("time":"abc","confirmations":"18446744073709551615"})",
         "C2 fee=5x25 conf=18446744073709551615 time=0 size=0 nonce=0 chain=2147483647 status=1 "
         "in(a,12,,,0,0,0) out(b,12,,,0,0,0)"},
        {"Crypto.org without memo", WT_cryptoOrg,
         R"({"txHash":"C1","from":"a","to":"b","gas":"1","gasPrice":"1","value":"1","time":"1","confirmations":"1"})",
         ""},
        {"EVM with chain id from v", WT_ethereum, "{" + evm + R"(,"value":"0xde0b6b3a7640000","v":"38"})",
         "0xE1 fee=21000x1000000000 conf=12 time=1690000000 size=0 nonce=7 chain=1 status=1 "
         "in(0xa,1000000000000000000,,,0,0,0) out(0xb,1000000000000000000,,,0,0,0)"},
        {"EVM contract, input of two characters not decoded", WT_ethereum,
         "{" + evm + R"(,"value":"5","contractAddress":"0xc0","input":"0x"})",
         "0xE1 fee=21000x1000000000 conf=12 time=1690000000 size=0 nonce=7 chain=2147483647 status=1 "
         "in(0xa,5,0xc0,,0,0,0) out(0xc0,5,,,0,0,0)"},
        {"EVM token transfer decoded", WT_ethErc20Custom,
         "{" + evm + R"(,"value":"0","contractAddress":"0xc0","input":")" + kTransferInput + R"("})",
         "0xE1 fee=21000x1000000000 conf=12 time=1690000000 size=0 nonce=7 chain=2147483647 status=1 "
         "in(0xa,0,0xc0,,0,0,0) out(5aaeb6053f3e94c9b9a09f33669435e7ef1beaed,1000,TRANSFER,,0,0,0)"},
        {"Velas reads as EVM", WT_velas, "{" + evm + R"(,"value":"1"})",
         "0xE1 fee=21000x1000000000 conf=12 time=1690000000 size=0 nonce=7 chain=2147483647 status=1 "
         "in(0xa,1,,,0,0,0) out(0xb,1,,,0,0,0)"},
        {"EVM without nonce", WT_ethereum,
         R"({"txHash":"0xE1","from":"0xa","to":"0xb","gas":"1","gasPrice":"1","value":"1","confirmations":"1","time":"1"})",
         ""},
        {"EVM gas as a number", WT_avalanche,
         R"({"txHash":"0xE1","from":"0xa","to":"0xb","gas":1,"gasPrice":"1","nonce":"1","value":"1","confirmations":"1","time":"1"})",
         ""},
        {"not an object", WT_ethereum, R"(["txHash"])", ""},
    };
    // The table covers several families with one service object, so it also shows that the wallet
    // type passed per call, not anything stored in the object, selects how an element is read.
    RunReaderCases(node, cases);
}

TEST(NodeServiceHistoryReader, EvmChainIdFromV)
{
    WebServiceQuennic node(nullptr, {}, "");
    // EIP-155: v = 2 * chainId + 35 or + 36; legacy 27/28 give negatives.
    const std::pair<const char*, int64_t> cases[] = {
        {"37", 1},       {"38", 1},   {"27", -4},       {"28", -3}, {"147", 56}, {"148", 56},
        {"34", 0},       {"", -17},   {"x", -17},       {"0x25", -17},
        {"99999999999999999999", static_cast<int64_t>((UINT64_MAX - 35) / 2)},
    };
    // The division truncates toward zero: "28" gives (28 - 35) / 2 = -7 / 2 = -3, and "34" gives
    // -1 / 2 = 0. Texts are read as decimal, so "0x25" stops at the x and counts as 0, giving -35
    // / 2 = -17. The overlong number saturates at 2^64 - 1 and is halved unsigned; a signed
    // calculation would yield -18 instead.
    for (const auto& [v, chainId] : cases) {
        rapidjson::Document element;
        element.Parse((std::string(R"({"txHash":"h","from":"a","to":"b","gas":"1","gasPrice":"1","nonce":"1",)")
                       + R"("value":"1","confirmations":"1","time":"1","v":")" + v + "\"}")
                          .c_str());
        transactionDataS record;
        // The chain id means something only in a record that was taken, hence an assertion that
        // stops the test rather than an expectation. An odd v is no reason to skip or refuse the
        // element, in contrast to an odd amount.
        ASSERT_EQ(node.ReadTransaction(WT_ethereum, element, &record), WebServiceQuennic::ElementE::taken) << v;
        EXPECT_EQ(record.chainId, chainId) << v;
    }
}

TEST(NodeServiceHistoryReader, AmountsThatAreNoNumberOrDoNotFitAreRefused)
{
    WebServiceQuennic node(nullptr, {}, "");
    // Cut down to 64 bits this value would be 5, a quite believable amount. That makes a silent
    // wrap show up as a taken record instead of a refusal.
    const std::string over64 = "18446744073709551621";  // 2^64 + 5
    // A one followed by 64 hexadecimal zeros is 2^256, the smallest number that no longer fits the
    // 256-bit amount.
    const std::string over256 = "0x1" + std::string(64, '0');
    // These builders leave just the amounts open and keep the other members valid for their
    // family. A refusal can then come from nothing but the amount under test, and a missing member
    // cannot turn the result into a skip.
    const auto xrp = [](const std::string& fee, const std::string& amount) {
        return R"({"id":"X1","from":"rA","to":"rB","memo":"","fee":")" + fee + R"(","amount":")" + amount
               + R"(","time":1,"txStatus":"inMempool"})";
    };
    const auto solana = [](const std::string& fee, const std::string& amount) {
        return R"({"txHash":"S1","time":"1","fee":")" + fee + R"(","txStatus":"inBlockchain","instructions":[)"
               R"({"instruction":"TRANSFER","parameters":["a","b",")" + amount + R"("]}]})";
    };
    const auto evm = [](const std::string& gas, const std::string& gasPrice, const std::string& value) {
        return R"({"txHash":"E1","from":"a","to":"b","gas":")" + gas + R"(","gasPrice":")" + gasPrice
               + R"(","value":")" + value + R"(","nonce":"1","confirmations":"1","time":"1"})";
    };
    const auto eos = [](const std::string& amount) {
        return R"({"type":"transfer","data":{"from":"a","to":"b","memo":"","amount":{"normalized":")" + amount
               + R"(","type":"EOS"}},"confirmations":3,"timestamp":1,"txid":"T1","reqAddress":"a"})";
    };
    // The extra text is pasted in behind the outputs, so it needs its own leading comma; the
    // Cardano rows use it for withdrawAmount and txFee.
    const auto utxo = [](const std::string& in, const std::string& out, const std::string& extra = "") {
        return R"({"id":"U1","time":"1","size":1,"confirmations":1,"inputs":[{"address":"A","amount":")" + in
               + R"("}],"outputs":[{"address":"B","amount":")" + out + R"("}])" + extra + "}";
    };
    // Amounts and fees are read strictly, unlike times and confirmations: trailing letters, signs,
    // blanks, fractions, exponents and an empty text are all refused. The width depends on the
    // family: an EVM value may use 256 bits, whereas an EVM gas price and the XRP, Solana, EOS and
    // UTXO amounts shown here must fit 64.
    const std::vector<ReaderCase> cases = {
        {"XRP fee not a number", WT_ripple, xrp("12abc", "1"), kRefused},
        {"XRP amount beyond 64 bits", WT_ripple, xrp("12", over64), kRefused},
        {"XRP amount negative", WT_ripple, xrp("12", "-1"), kRefused},
        {"Solana fee with a fraction", WT_solana, solana("0.5", "1"), kRefused},
        {"Solana amount beyond 64 bits", WT_solana, solana("1", over64), kRefused},
        {"Solana amount empty", WT_solana, solana("1", ""), kRefused},
        {"EVM value beyond 256 bits", WT_ethereum, evm("1", "1", over256), kRefused},
        {"EVM value not a number", WT_ethereum, evm("1", "1", "12x"), kRefused},
        {"EVM gas negative", WT_ethereum, evm("-5", "1", "1"), kRefused},
        {"EVM gas price with blanks", WT_ethereum, evm("1", " +25x", "1"), kRefused},
        {"EVM gas price beyond 64 bits", WT_ethereum, evm("1", over64, "1"), kRefused},
        {"Crypto.org value in exponent form", WT_cryptoOrg,
         R"({"txHash":"C1","from":"a","to":"b","gas":"1","gasPrice":"1","value":"1e18","memo":"","time":"1","confirmations":"1"})",
         kRefused},
        {"EOS asset not a number", WT_eos, eos("12.5"), kRefused},
        {"EOS asset beyond 64 bits", WT_eos, eos(over64), kRefused},
        {"UTXO input beyond 64 bits", WT_bitCoin, utxo(over64, "1"), kRefused},
        {"UTXO output not a number", WT_liteCoin, utxo("1", "abc"), kRefused},
        {"Stellar output with a sign", WT_stellar, utxo("1", "+1"), kRefused},
        {"Cardano withdrawal beyond 64 bits", WT_cardano, utxo("1", "1", R"(,"withdrawAmount":")" + over64 + R"(")"),
         kRefused},
        {"Cardano fee not a number", WT_cardano, utxo("2", "1", R"(,"txFee":"fee")"), kRefused},
    };
    RunReaderCases(node, cases);

    // In a history, each refused element is left out and counted; the good
    // elements around it are kept, in order.
    const auto good = [&](uint32_t type) {
        switch (type) {
        case WT_ripple: return xrp("12", "1");
        case WT_solana: return solana("1", "1");
        case WT_ethereum: return evm("1", "1", "1");
        case WT_cryptoOrg:
            return std::string(R"({"txHash":"C1","from":"a","to":"b","gas":"1","gasPrice":"1","value":"1",)"
                               R"("memo":"","time":"1","confirmations":"1"})");
        case WT_eos: return eos("12345");
        // Bitcoin, Litecoin, Stellar and Cardano rows end up here, as they share the form with
        // inputs and outputs. A new row of another family needs its own case above, or its
        // neighbours would be skipped and the count of three records below would fail.
        default: return utxo("2", "1");
        }
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One record is there beforehand, so the three expected afterwards are that one plus the
        // two good elements. It shows that the reply is appended and the list not cleared.
        std::vector<transactionDataS> transactions(1);
        size_t leftOut = 0;
        // The refused element stands between two good ones. A reader that stopped at it would keep
        // just the first, and one that failed the whole reply would not return 0x9000.
        const AsioReplyS reply = wstest::ReplyOf(R"({"errorCode":null,"responseBody":[)" + good(c.walletType) + ","
                                                 + c.element + "," + good(c.walletType) + "]}");
        ASSERT_EQ(node.ReadHistoryReply(static_cast<walletTypeE>(c.walletType), &reply, &transactions, nullptr,
                                        &leftOut),
                  0x9000);
        // Only refused elements are counted here. The call still reports success, so this count is
        // the caller's one sign that the history has a gap.
        EXPECT_EQ(leftOut, 1u);
        EXPECT_EQ(transactions.size(), 3u);
    }
    // A reply that is no history still fails, and adds nothing.
    std::vector<transactionDataS> transactions(1);
    size_t leftOut = 0;
    // The response body is an object rather than a list, so there are no elements to leave out:
    // the call fails as a whole and the count stays 0.
    const AsioReplyS reply = wstest::ReplyOf(R"({"errorCode":null,"responseBody":{"txHash":"E1"}})");
    EXPECT_NE(node.ReadHistoryReply(WT_ripple, &reply, &transactions, nullptr, &leftOut), 0x9000);
    EXPECT_EQ(transactions.size(), 1u);
    EXPECT_EQ(leftOut, 0u);
}

TEST(NodeServiceHistoryReader, EosActions)
{
    WebServiceQuennic node(nullptr, {}, "");
    // The data argument is a complete JSON object. Confirmations and timestamp are numbers in this
    // form, where the EVM and Crypto.org elements give theirs as text.
    const auto element = [](const std::string& type, const std::string& data) {
        return R"({"type":")" + type + R"(","data":)" + data
               + R"(,"confirmations":3,"timestamp":1600000000,"txid":"T1","reqAddress":"alice"})";
    };
    // An EOS action carries no fee, so both factors stay 0. Size, nonce and chain id keep the
    // values of a fresh record.
    const std::string head = "T1 fee=0x0 conf=3 time=1600000000 size=0 nonce=-1 chain=2147483647 status=1";
    // The two stakes as bare members for use inside a data object. They become two outputs to the
    // same receiver, network first with 100 and CPU second with 250.
    const std::string stake = R"("stakeNetwork":{"normalized":"100","type":"EOS"},"stakeCPU":{"normalized":"250","type":"EOS"})";
    // The acting account is the single input and carries the action name as its operation, with
    // amount 0; what is moved stands on the outputs. Sellram is the exception, with its bytes on
    // the input and no output. In newaccount the output holds the owner key as operation and the
    // active key as memo, taking the first key of a list, so an empty list skips the element. The
    // transfer flag of delegatebw ends up in reserved1.
    const std::vector<ReaderCase> cases = {
        {"transfer", WT_eos,
         element("transfer", R"({"from":"alice","to":"bob","memo":"hi","amount":{"normalized":"12345","type":"EOS"}})"),
         head + " in(alice,0,transfer,,0,0,0) out(bob,12345,EOS,hi,0,0,0)"},
        {"newaccount with key texts", WT_eos,
         element("newaccount", R"({"creator":"alice","name":"carol","ownerKeys":"EOS6a","activeKeys":"EOS7b"})"),
         head + " in(alice,0,newaccount,,0,0,0) out(carol,0,EOS6a,EOS7b,0,0,0)"},
        {"newaccount with key lists", WT_eos,
         element("newaccount", R"({"creator":"alice","name":"carol","ownerKeys":["EOS6a","x"],"activeKeys":["EOS7b"]})"),
         head + " in(alice,0,newaccount,,0,0,0) out(carol,0,EOS6a,EOS7b,0,0,0)"},
        {"buyram", WT_eos, element("buyram", R"({"from":"alice","to":"bob","amount":{"normalized":"9","type":"EOS"}})"),
         head + " in(alice,0,buyram,,0,0,0) out(bob,9,EOS,,0,0,0)"},
        {"buyrambytes", WT_eos, element("buyrambytes", R"({"from":"alice","to":"bob","bytes":4096})"),
         head + " in(alice,0,buyrambytes,,0,0,0) out(bob,4096,,,0,0,0)"},
        {"sellram: one input, no output", WT_eos, element("sellram", R"({"from":"alice","bytes":2048})"),
         head + " in(alice,2048,sellram,,0,0,0)"},
        {"delegatebw with transfer", WT_eos,
         element("delegatebw", R"({"from":"alice","to":"bob",)" + stake + R"(,"transfer":1})"),
         head + " in(alice,0,delegatebw,,0,0,0) out(bob,100,EOS,,1,0,0) out(bob,250,EOS,,1,0,0)"},
        {"delegatebw without transfer", WT_eos,
         element("delegatebw", R"({"from":"alice","to":"bob",)" + stake + R"(,"transfer":0})"),
         head + " in(alice,0,delegatebw,,0,0,0) out(bob,100,EOS,,0,0,0) out(bob,250,EOS,,0,0,0)"},
        {"undelegatebw", WT_eos, element("undelegatebw", R"({"from":"alice","to":"bob",)" + stake + "}"),
         head + " in(alice,0,undelegatebw,,0,0,0) out(bob,100,EOS,,0,0,0) out(bob,250,EOS,,0,0,0)"},
        {"unknown action", WT_eos, element("voteproducer", R"({"from":"alice"})"), ""},
        {"action name compared exactly", WT_eos, element("Sellram", R"({"from":"alice","bytes":1})"), ""},
        {"transfer without memo", WT_eos,
         element("transfer", R"({"from":"alice","to":"bob","amount":{"normalized":"1","type":"EOS"}})"), ""},
        {"amount without type", WT_eos,
         element("buyram", R"({"from":"alice","to":"bob","amount":{"normalized":"1"}})"), ""},
        {"newaccount with an empty key list", WT_eos,
         element("newaccount", R"({"creator":"alice","name":"carol","ownerKeys":[],"activeKeys":"EOS7b"})"), ""},
        {"delegatebw transfer as text", WT_eos,
         element("delegatebw", R"({"from":"alice","to":"bob",)" + stake + R"(,"transfer":"1"})"), ""},
        {"sellram bytes as text", WT_eos, element("sellram", R"({"from":"alice","bytes":"1"})"), ""},
        {"confirmations as text", WT_eos,
         R"({"type":"sellram","data":{"from":"a","bytes":1},"confirmations":"3","timestamp":1,"txid":"T","reqAddress":"a"})",
         ""},
        {"without reqAddress", WT_eos,
         R"({"type":"sellram","data":{"from":"a","bytes":1},"confirmations":3,"timestamp":1,"txid":"T"})", ""},
    };
    RunReaderCases(node, cases);
}

TEST(NodeServiceHistoryReader, UnspentOutputFamilies)
{
    WebServiceQuennic node(nullptr, {}, "");
    // Inputs and outputs are passed as whole JSON arrays, so a row can also hand over an empty
    // list or an entry that is no object. Time is text while size and confirmations are numbers,
    // and the last two rows show that swapping the kinds skips the element.
    const auto utxo = [](const std::string& inputs, const std::string& outputs, const std::string& extra = "") {
        return R"({"id":"U1","time":"1500000000","size":225,"confirmations":6,"inputs":)" + inputs
               + R"(,"outputs":)" + outputs + extra + "}";
    };
    const std::string head = "U1 fee=";
    // The fee is worked out from the amounts as one total, so it goes into the units with a price
    // of 1. Rows put the total between head and tail.
    const std::string tail = "x1 conf=6 time=1500000000 size=225 nonce=-1 chain=2147483647 status=1";
    // The first row's fee is 5000 + 100 - 4000 - 900 = 200. Its types 16, 18 and 21 become address
    // types 2, 3 and 4; a type given as text or left out becomes 0. The position vOut goes to
    // reserved2, where -3 is kept but 4294967296, too large for 32 bits, becomes 0. A null address
    // is accepted for an input, not for an output. Groestlcoin takes the kind from the address, so
    // its stated type 21 still gives 2.
    const std::vector<ReaderCase> cases = {
        {"Bitcoin entries, kinds and fee", WT_bitCoin,
         utxo(R"([{"address":"1A","amount":"5000","spent":"prev","vOut":1,"type":16},{"address":null,"amount":"100"}])",
              R"([{"address":"bc1q","amount":"4000","type":21,"vOut":0},{"address":"3P","amount":"900","type":18,"vOut":2},)"
              R"({"address":"x","amount":"0","type":"16","vOut":-3},{"address":"y","amount":"0","vOut":4294967296}])"),
         head + "200" + tail
             + " in(1A,5000,prev,,0,1,2) in(,100,,,0,0,0) out(bc1q,4000,,,0,0,4) out(3P,900,,,0,2,3)"
               " out(x,0,,,0,-3,0) out(y,0,,,0,0,0)"},
        // The fee of outputs that pass their inputs is 0, not a difference
        // wrapped round to nearly 2^64.
        {"outputs exceed inputs", WT_liteCoin, utxo(R"([{"address":"L","amount":"100"}])", R"([{"address":"M","amount":"300"}])"),
         head + "0" + tail + " in(L,100,,,0,0,0) out(M,300,,,0,0,0)"},
        {"largest 64-bit amount", WT_bitCoin,
         utxo(R"([{"address":"A","amount":"18446744073709551615"}])", R"([{"address":"B","amount":"1"}])"),
         head + "18446744073709551614" + tail + " in(A,18446744073709551615,,,0,0,0) out(B,1,,,0,0,0)"},
        {"Stellar reads as the UTXO form", WT_stellar, utxo("[]", "[]"), head + "0" + tail},
        {"Groestlcoin kind from the address", WT_groestlCoin,
         utxo(std::string(R"([{"address":")") + kGrsPkh + R"(","amount":"2","type":21}])", "[]"),
         head + "2" + tail + " in(" + kGrsPkh + ",2,,,0,0,2)"},
        {"input without address", WT_bitCoin, utxo(R"([{"amount":"1"}])", "[]"), ""},
        {"input amount as a number", WT_bitCoin, utxo(R"([{"address":"A","amount":1}])", "[]"), ""},
        {"input not an object", WT_bitCoin, utxo(R"(["A"])", "[]"), ""},
        {"output address null outside Cardano", WT_bitCoin, utxo("[]", R"([{"address":null,"amount":null}])"), ""},
        {"output without amount", WT_bitCoin, utxo("[]", R"([{"address":"A"}])"), ""},
        {"size as text", WT_bitCoin,
         R"({"id":"U1","time":"1","size":"225","confirmations":6,"inputs":[],"outputs":[]})", ""},
        {"time as a number", WT_bitCoin,
         R"({"id":"U1","time":1,"size":225,"confirmations":6,"inputs":[],"outputs":[]})", ""},
    };
    RunReaderCases(node, cases);
}

TEST(NodeServiceHistoryReader, CardanoCertificates)
{
    WebServiceQuennic node(nullptr, {}, "");
    // The builder adds an output whose address and amount are both null. Cardano elements may
    // contain one, and it must vanish without a trace: no row expects an entry for it. An output
    // that is null by half skips the whole element, as the last row shows.
    const auto ada = [](const std::string& in, const std::string& out, const std::string& extra) {
        return R"({"id":"A1","time":"1","size":300,"confirmations":1,"inputs":[{"address":"addr1","amount":")" + in
               + R"(","type":129}],"outputs":[{"address":"addr2","amount":")" + out
               + R"(","type":129},{"address":null,"amount":null}])" + extra + "}";
    };
    // Ends inside the opened input, since the rows that use it have addr1 as their first input and
    // continue with its amount.
    const std::string tail = "x1 conf=1 time=1 size=300 nonce=-1 chain=2147483647 status=1 in(addr1,";
    // The fee is inputs + withdrawal + refunded deposit - outputs - paid deposit. Registration:
    // 3000000 - 800000 - 2000000 = 200000. Refund: 1000000 + 2000000 - 2800000 = 200000. The sum
    // saturates at 2^64 - 1 and a negative result becomes 0; a given txFee takes precedence over
    // the calculation. Certificates appear as additional outputs with the member's name as address
    // and its text as memo, a withdrawal as an additional input.
    const std::vector<ReaderCase> cases = {
        {"registration deposit is not fee", WT_cardano,
         ada("3000000", "800000",
             R"(,"registrationCost":2000000,"registeredAddress":"stake1u","delegatedTo":"pool1","drepDelegation":"drep1")"),
         "A1 fee=200000" + tail
             + "3000000,,,0,0,16) out(addr2,800000,,,0,0,16) out(registeredAddress,2000000,,stake1u,0,0,0)"
               " out(delegatedTo,0,,pool1,0,0,0) out(drepDelegation,0,,drep1,0,0,0)"},
        {"refunded deposit counts as money in", WT_cardano,
         ada("1000000", "2800000", R"(,"registrationCost":2000000,"deregisteredAddress":"stake1u")"),
         "A1 fee=200000" + tail
             + "1000000,,,0,0,16) out(addr2,2800000,,,0,0,16) out(deregisteredAddress,2000000,,stake1u,0,0,0)"},
        {"withdrawn rewards count as money in", WT_cardano,
         ada("1000000", "1800000", R"(,"withdrawAmount":"1000000")"),
         "A1 fee=200000" + tail + "1000000,,,0,0,16) in(withdrawAmount,1000000,,,0,0,0) out(addr2,1800000,,,0,0,16)"},
        {"deposit above the difference clamps at 0", WT_cardano,
         ada("1000", "900", R"(,"registrationCost":2000000,"registeredAddress":"stake1u")"),
         "A1 fee=0" + tail + "1000,,,0,0,16) out(addr2,900,,,0,0,16) out(registeredAddress,2000000,,stake1u,0,0,0)"},
        {"no deposit given", WT_cardano, ada("1000", "900", R"(,"registeredAddress":"stake1u")"),
         "A1 fee=100" + tail + "1000,,,0,0,16) out(addr2,900,,,0,0,16) out(registeredAddress,0,,stake1u,0,0,0)"},
        {"withdrawal saturates", WT_cardano, ada("18446744073709551615", "0", R"(,"withdrawAmount":"5")"),
         "A1 fee=18446744073709551615" + tail
             + "18446744073709551615,,,0,0,16) in(withdrawAmount,5,,,0,0,0) out(addr2,0,,,0,0,16)"},
        {"txFee replaces the computed fee", WT_cardano,
         ada("1000000", "1800000", R"(,"withdrawAmount":"1000000","txFee":"170000")"),
         "A1 fee=170000" + tail + "1000000,,,0,0,16) in(withdrawAmount,1000000,,,0,0,0) out(addr2,1800000,,,0,0,16)"},
        {"half-null output", WT_cardano,
         R"({"id":"A1","time":"1","size":1,"confirmations":1,"inputs":[],"outputs":[{"address":null,"amount":"1"}]})",
         ""},
    };
    RunReaderCases(node, cases);
}

// ---------------------------------------------------------------------------
// One getTransactions reply

TEST(NodeServiceHistoryReply, RecordsMetadataAndCutoffMarker)
{
    WebServiceQuennic node(nullptr, {}, "");
    // Two readable elements with two unreadable ones between them: a bare string, and an object
    // lacking most of its members. The unreadable ones are dropped without failing the reply, so
    // U1 and U3 are expected next to each other.
    const std::string elements =
        R"([{"id":"U1","time":"1","size":1,"confirmations":1,"inputs":[],"outputs":[]},"junk",{"id":"U2"},)"
        R"({"id":"U3","time":"3","size":1,"confirmations":1,"inputs":[],"outputs":[]}])";
    const struct Case {
        const char* name;
        std::string metadata;
        bool withSource;
        std::vector<std::string> hashes;  // after the record already present
        std::string source;
    } cases[] = {
        {"cutoff with a source text", R"(,"metadata":{"providedBy":"node-7","cutoffAny":true})", true,
         {"U1", "U3", ""}, "node-7"},
        {"cutoff without a source text", R"(,"metadata":{"providedBy":"node-7","cutoffAny":true})", false,
         {"U1", "U3"}, "before"},
        {"cutoff false", R"(,"metadata":{"cutoffAny":false})", true, {"U1", "U3"}, "before"},
        {"cutoff as text", R"(,"metadata":{"cutoffAny":"true"})", true, {"U1", "U3"}, "before"},
        {"provider not a string", R"(,"metadata":{"providedBy":7})", true, {"U1", "U3"}, "before"},
        {"no metadata", "", true, {"U1", "U3"}, "before"},
    };
    // The marker record appears when two things come together: cutoffAny is the JSON value true,
    // not the text "true", and the caller passed a source text. The source is overwritten by a
    // provider given as a string and otherwise keeps its former content.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<transactionDataS> records(1);
        records[0].txId = "present";
        std::string source = "before";
        const AsioReplyS reply = ReplyOf(Envelope(elements, c.metadata));
        // In the row without a source text a null pointer is passed, so the local string must
        // still read "before" afterwards.
        ASSERT_EQ(node.ReadHistoryReply(WT_bitCoin, &reply, &records, c.withSource ? &source : nullptr), 0x9000);
        ASSERT_EQ(records.size(), c.hashes.size() + 1);
        EXPECT_EQ(records[0].txId, "present");
        // Index 0 is the record that was already there, so the reply's records start at 1. The
        // size was asserted above, which keeps the access in range.
        for (size_t i = 0; i < c.hashes.size(); ++i)
            EXPECT_EQ(records[i + 1].txId, c.hashes[i]);
        EXPECT_EQ(source, c.source);
        // An empty hash stands for the cutoff marker, which comes after the reply's own records.
        // Each row lists at least two hashes, so back() has something to return.
        if (c.hashes.back().empty()) {
            // The marker: no hash, no entries, every number 0, in the chain.
            EXPECT_EQ(Describe(records.back()), " fee=0x0 conf=0 time=0 size=0 nonce=0 chain=0 status=1");
        }
    }
}

TEST(NodeServiceHistoryReply, EnvelopeFailuresAppendNothing)
{
    WebServiceQuennic node(nullptr, {}, "");
    // A reply flagged this way is judged by the flag first: it yields 0x6385, while a body that is
    // no JSON yields 0x6602.
    AsioReplyS networkError;
    networkError.networkError = true;
    // Success requires an errorCode that is present and null. Left out or 0, it counts as a
    // malformed reply with 0x6602, even beside a proper list. The error 3011 gives 0x6A83 whatever
    // the body is, so the service's own error is not masked by the null body that comes with it.
    const std::pair<AsioReplyS, uint16_t> cases[] = {
        {networkError, 0x6385},
        {ReplyOf("not json"), 0x6602},
        {ReplyOf("[]"), 0x6602},
        {ReplyOf(R"({"responseBody":[]})"), 0x6602},
        {ReplyOf(R"({"errorCode":null,"responseBody":{}})"), 0x6602},
        {ReplyOf(R"({"errorCode":null,"responseBody":null})"), 0x6602},
        {ReplyOf(R"({"errorCode":3011,"responseBody":[]})"), 0x6A83},
        {ReplyOf(R"({"errorCode":3011,"responseBody":null})"), 0x6A83},
        {ReplyOf(R"({"errorCode":0,"responseBody":[]})"), 0x6602},
    };
    // Both outputs must survive a failure unchanged, so a caller that collects several replies
    // into one list keeps what it had.
    for (const auto& [reply, status] : cases) {
        std::vector<transactionDataS> records;
        std::string source = "before";
        EXPECT_EQ(node.ReadHistoryReply(WT_bitCoin, &reply, &records, &source), status)
            << std::string(reply.data.begin(), reply.data.end());
        EXPECT_TRUE(records.empty());
        EXPECT_EQ(source, "before");
    }
}

// ---------------------------------------------------------------------------
// Address batches

TEST(NodeServiceHistoryBatches, FillUpTo1900Characters)
{
    // 40-character addresses: 46 with their commas make 1886 characters,
    // the 47th brings the text to 1927, so the first batch holds 47.
    std::vector<std::string> addresses;
    for (int i = 0; i < 100; ++i) {
        // Letters padded to 40 characters with the index at the end: equal lengths keep the
        // arithmetic simple, and the distinct endings tell which address sits at a batch's edge.
        std::string a = std::to_string(i);
        addresses.push_back(std::string(40 - a.size(), 'a') + a);
    }
    const auto batches = WebServiceQuennic::HistoryBatches(addresses);
    ASSERT_EQ(batches.size(), 3u);
    // Commas stand between addresses and not at the end: 47 * 41 - 1 = 1926 characters. The bound
    // of 1900 is thus where a batch is closed, not a maximum length for its text.
    EXPECT_EQ(batches[0].size(), 47u * 41 - 1);
    EXPECT_EQ(batches[0].substr(0, 41), addresses[0] + ",");
    EXPECT_EQ(batches[0].substr(batches[0].size() - 40), addresses[46]);
    EXPECT_EQ(batches[1].substr(0, 40), addresses[47]);
    EXPECT_EQ(batches[1].size(), 47u * 41 - 1);
    // Two batches of 47 take the addresses 0 to 93, and the remaining six form a last batch that
    // never reached the bound.
    EXPECT_EQ(batches[2], addresses[94] + "," + addresses[95] + "," + addresses[96] + "," + addresses[97] + ","
                              + addresses[98] + "," + addresses[99]);

    // Empty addresses vanish before joining, so they leave no double or trailing comma, and a list
    // made up of them gives no batch rather than an empty one.
    EXPECT_EQ(WebServiceQuennic::HistoryBatches({"", "a", "", "b", ""}), std::vector<std::string>{"a,b"});
    EXPECT_TRUE(WebServiceQuennic::HistoryBatches({"", ""}).empty());
    EXPECT_TRUE(WebServiceQuennic::HistoryBatches({}).empty());
    // One address longer than the bound is a batch of its own.
    const std::string longAddress(2000, 'z');
    // The length is tested after an address has been added. An overlong one is therefore neither
    // cut nor dropped, and the next address starts a new batch.
    EXPECT_EQ(WebServiceQuennic::HistoryBatches({longAddress, "b"}), (std::vector<std::string>{longAddress, "b"}));
    // Exactly 1900 with the comma closes the batch.
    const std::string a1899(1899, 'y');
    EXPECT_EQ(WebServiceQuennic::HistoryBatches({a1899, "b"}), (std::vector<std::string>{a1899, "b"}));
    // With its comma this address makes 1899 characters, one short of the bound, so the batch
    // stays open and takes b as well. Together with the previous case this pins the comparison to
    // "at least 1900".
    const std::string a1898(1898, 'y');
    EXPECT_EQ(WebServiceQuennic::HistoryBatches({a1898, "b"}), std::vector<std::string>{a1898 + ",b"});
}

// ---------------------------------------------------------------------------
// The history call against the local HTTPS server

namespace {

class HistoryOnServer : public wstest::ServerTest {
protected:
    // The client's real retry waits stay in place here.
    bool ZeroRetryWait() const override { return false; }
    // This suite does not read the client's log.
    HttpLogFunction ClientLog() const override { return nullptr; }
    // Scripts a single POST route. The reply argument is pasted into a JSON array, so several
    // replies can be given separated by commas; the batch tests rely on them being served in
    // order, one per request.
    static bool Route(const std::string& path, const std::string& replyJson)
    {
        return server_->Script(R"({"routes":[{"method":"POST","path":")" + path + R"(","replies":[)" + replyJson
                               + "]}]}");
    }
    // The bare root of the server. The client adds the path itself, which is why the tests script
    // and compare full paths beginning with /api-live.
    std::string Base() const { return server_->Url(""); }

};

// Builds a reply for the server's script, not a bare body: the outer json member holds the body to
// send. Metadata goes inside the envelope beside responseBody and needs a leading comma. The
// element has no inputs or outputs, which is enough to be taken as a record.
std::string UtxoReply(const std::string& id, const std::string& metadata = "")
{
    return R"({"json":{"errorCode":null,"responseBody":[{"id":")" + id
           + R"(","time":"1","size":1,"confirmations":1,"inputs":[],"outputs":[]}])" + metadata + "}}";
}

} // namespace

TEST_F(HistoryOnServer, RequestBodiesByteForByte)
{
    const std::string btc = "/api-live/blockChain/BTC/getTransactions";
    ASSERT_TRUE(Route(btc, UtxoReply("T1", R"(,"metadata":{"providedBy":"node-7"})")));
    WebServiceQuennic node(nullptr, {}, Base());
    std::vector<transactionDataS> records(1);
    records[0].txId = "present";
    std::string source;
    // The empty address between the two others must not reach the request, and the contract filter
    // must be disregarded because the wallet type is a coin.
    ASSERT_EQ(node.Transactions(WT_bitCoin, {"1A", "", "3B"}, &records, "ignored", &source), 0x9000);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].txId, "present");
    EXPECT_EQ(records[1].txId, "T1");
    EXPECT_EQ(source, "node-7");
    auto log = server_->Log(1);
    // The size is asserted before the first entry is used, so a request that was not sent ends the
    // test instead of reading past the list.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, btc);
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body, R"({"address":"1A,3B"})") << "no contract for a coin, whatever the filter";

    // A token names its contract, with the standard JSON escapes.
    ASSERT_TRUE(server_->Reset());
    ASSERT_TRUE(Route("/api-live/blockChain/AVAX/getTransactions", R"({"json":{"errorCode":null,"responseBody":[]}})"));
    // The contract text contains a quote and a backslash, and both must arrive escaped in the body
    // compared below. Pasted in as they are, they would break the JSON. A null source pointer is
    // allowed: it means the provider is not wanted.
    ASSERT_EQ(node.Transactions(W(0x23007000), {"0xab"}, &records, "0xc\"d\\", nullptr), 0x9000);
    log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/api-live/blockChain/AVAX/getTransactions");
    EXPECT_EQ(log[0].body, R"({"address":"0xab","contractAddress":"0xc\"d\\"})");
}

TEST_F(HistoryOnServer, BatchesOf1900CharactersInOrder)
{
    const std::string btc = "/api-live/blockChain/BTC/getTransactions";
    // Two different replies tell the batches apart: B1 before B2 in the result shows that records
    // follow the order of the requests.
    ASSERT_TRUE(Route(btc, UtxoReply("B1") + "," + UtxoReply("B2")));
    std::vector<std::string> addresses;
    // Fifty addresses of 40 characters fill one batch of 47 and leave three for a second request.
    for (int i = 0; i < 50; ++i) {
        const std::string n = std::to_string(i);
        addresses.push_back(std::string(40 - n.size(), 'q') + n);
    }
    WebServiceQuennic node(nullptr, {}, Base());
    std::vector<transactionDataS> records;
    ASSERT_EQ(node.Transactions(WT_bitCoin, addresses, &records, nullptr, nullptr), 0x9000);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].txId, "B1");
    EXPECT_EQ(records[1].txId, "B2");
    const auto log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    // The split at 47 is written out here instead of being taken from HistoryBatches, so the check
    // does not depend on the function that produced the requests.
    const std::vector<std::string> first(addresses.begin(), addresses.begin() + 47);
    const std::vector<std::string> second(addresses.begin() + 47, addresses.end());
    EXPECT_EQ(log[0].body, R"({"address":")" + WebServiceQuennic::JoinList(first) + R"("})");
    EXPECT_EQ(log[1].body, R"({"address":")" + WebServiceQuennic::JoinList(second) + R"("})");
}

TEST_F(HistoryOnServer, FailedSecondBatchKeepsTheFirstBatchRecords)
{
    std::vector<std::string> addresses;
    // Sixty addresses make two batches, of 47 and 13. The first gets a good reply and the second
    // the failing one of the row.
    for (int i = 0; i < 60; ++i) {
        const std::string n = std::to_string(i);
        addresses.push_back(std::string(40 - n.size(), 'r') + n);
    }
    // The second reply fails at three levels: the service reports an error, the body has the wrong
    // shape, or no answer arrives. The call hands on the status that a single reply of that kind
    // would give.
    const struct Case {
        const char* name;
        std::string second;
        uint16_t status;
    } cases[] = {
        {"node-service error", R"({"json":{"errorCode":3011,"responseBody":null}})", 0x6A83},
        {"body not a list", R"({"json":{"errorCode":null,"responseBody":{}}})", 0x6602},
        {"dropped connection", R"({"close":true})", 0x6385},
    };
    WebServiceQuennic node(nullptr, {}, Base());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Route("/api-live/blockChain/LTC/getTransactions", UtxoReply("first") + "," + c.second));
        std::vector<transactionDataS> records;
        EXPECT_EQ(node.Transactions(WT_liteCoin, addresses, &records, nullptr, nullptr), c.status);
        // A failing status does not mean an empty list: the caller is left with the records of the
        // batches read before the failure and has to decide what to do with a partial history.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].txId, "first");
    }
}

TEST_F(HistoryOnServer, ArgumentChecksSendNothing)
{
    // The route is scripted although no request is expected. A request sent by mistake would thus
    // find a good answer and show in the records and in the log.
    ASSERT_TRUE(Route("/api-live/blockChain/BTC/getTransactions", UtxoReply("T1")));
    WebServiceQuennic node(nullptr, {}, Base());
    WebServiceQuennic unconfigured(nullptr, {}, "");
    std::vector<transactionDataS> records;
    // The rows also fix the order of the checks. An empty address list succeeds with nothing to
    // do, even for a token without contract, so it is looked at before the contract. A list
    // holding just empty texts is a bad argument instead. A missing contract and a null output
    // give 0x6AF0, while a chain, network or configuration that cannot be served gives 0x9407.
    const struct Case {
        const char* name;
        WebServiceQuennic* service;
        uint32_t walletType;
        std::vector<std::string> addresses;
        std::vector<transactionDataS>* out;
        const char* filter;
        uint16_t status;
    } cases[] = {
        {"no list to fill", &node, WT_bitCoin, {"a"}, nullptr, nullptr, 0x6AF0},
        {"empty list of addresses", &node, WT_bitCoin, {}, &records, nullptr, 0x9000},
        {"only empty addresses", &node, WT_bitCoin, {"", ""}, &records, nullptr, 0x6AF0},
        {"token without contract", &node, 0x23007000, {"0xab"}, &records, nullptr, 0x6AF0},
        {"token with an empty contract", &node, 0x23007000, {"0xab"}, &records, "", 0x6AF0},
        {"token, empty list", &node, 0x23007000, {}, &records, nullptr, 0x9000},
        {"test network", &node, 0x40000000 | WT_bitCoin, {"a"}, &records, nullptr, 0x9407},
        {"not a node-service chain", &node, WT_bnb, {"a"}, &records, nullptr, 0x9407},
        {"no node-service address", &unconfigured, WT_bitCoin, {"a"}, &records, nullptr, 0x9407},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.service->Transactions(W(c.walletType), c.addresses, c.out, c.filter, nullptr), c.status);
    }
    // Checked once after the loop, as the rows share one list and one server: a single stray
    // record or request from any of them would show here.
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(server_->Log().empty());
}

namespace {

// One record of a long-used Bitcoin wallet's history, about 300 bytes.
std::string LongHistoryRecord(int n)
{
    // Room for 64 hexadecimal digits and the closing zero. The number is padded with zeros, so the
    // record's index can be read back from its hash.
    char id[65];
    std::snprintf(id, sizeof id, "%064x", n);
    // The time and the first two amounts move with the index, so a record that got mixed up with
    // its neighbour would show. The fee is the same throughout: 200000 + n - (100000 + n) - 99000
    // = 1000.
    return std::string(R"({"id":")") + id + R"(","time":")" + std::to_string(1600000000 + n) +
           R"(","size":225,"confirmations":10,"inputs":[{"address":"1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa","amount":")" +
           std::to_string(200000 + n) +
           R"("}],"outputs":[{"address":"1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH","amount":")" +
           std::to_string(100000 + n) + R"("},{"address":"3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy","amount":"99000"}]})";
}

std::string LongHistoryReply(int count)
{
    std::string body = R"({"errorCode":null,"responseBody":[)";
    // An estimate a little above the size of a record, which spares the string repeated growing
    // and copying on its way to tens of megabytes. It is no limit: a longer text would still grow
    // normally.
    body.reserve(static_cast<size_t>(count) * 320);
    for (int n = 0; n < count; ++n) {
        if (n > 0)
            body += ',';
        body += LongHistoryRecord(n);
    }
    body += "]}";
    return body;
}

// The reply limit hook, cleared again whatever the test's end.
struct LimitHook {
    explicit LimitHook(HttpAsioClientTesting::ReplyLimitHook hook)
    {
        // The hook is set through a static function and outlives the statement that sets it. The
        // test's hook captures local variables by reference, so it must not stay installed once
        // they are gone.
        HttpAsioClientTesting::SetReplyLimitHook(std::move(hook));
    }
    // A failed assertion returns from the test early. Clearing in the destructor covers that path
    // too, and an empty function puts the client's own limits back in force.
    ~LimitHook() { HttpAsioClientTesting::SetReplyLimitHook({}); }
};

} // namespace

TEST_F(HistoryOnServer, HistoryOfAHundredThousandRecordsIsRead)
{
    // Some 30 MB: far over the limit of the other replies, within the
    // history's.
    const std::string body = LongHistoryReply(100000);
    // These two conditions give the test its meaning. If either constant or the record's size
    // changed so that the body no longer lay between the limits, the test would stop here rather
    // than pass without proving anything.
    ASSERT_GT(body.size(), HttpAsioClientBase::kMaxReplyBytes);
    ASSERT_LT(body.size(), HttpAsioClientBase::kMaxHistoryReplyBytes);
    ASSERT_TRUE(Route("/api-live/blockChain/BTC/getTransactions", R"({"json":)" + body + "}"));
    WebServiceQuennic node(nullptr, {}, Base());
    std::vector<transactionDataS> records;
    ASSERT_EQ(node.Transactions(WT_bitCoin, {"1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"}, &records, nullptr, nullptr),
              0x9000);
    ASSERT_EQ(records.size(), 100000u);
    // The first, one inner and the last record stand for the whole list; their contents depend on
    // the index, so a loss or a shift of records would be noticed.
    for (const int n : {0, 54321, 99999}) {
        SCOPED_TRACE(n);
        char id[65];
        // Must use the same format as LongHistoryRecord, or the hashes could not match.
        std::snprintf(id, sizeof id, "%064x", n);
        EXPECT_EQ(records[n].txId, id);
        EXPECT_EQ(records[n].time, 1600000000 + n);
        ASSERT_EQ(records[n].inputs.size(), 1u);
        EXPECT_EQ(records[n].inputs[0].amount, uint256_t(static_cast<uint64_t>(200000 + n)));
        ASSERT_EQ(records[n].outputs.size(), 2u);
        EXPECT_EQ(records[n].outputs[1].address, "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy");
    }
}

TEST_F(HistoryOnServer, AReplyOverItsLimitIsSaidToBeTooLarge)
{
    // The hook stands the reply's own size in for the history's limit, so
    // that a reply exactly at the limit and one byte over it need not be
    // tens of megabytes; it also shows which limit the request asked for.
    // The server sends the JSON compact, byte for byte as written here.
    const std::string body = LongHistoryReply(3);
    // Collects across all rows and is compared after the loop, so it lives outside it.
    std::vector<size_t> asked;
    const struct Case {
        const char* name;
        size_t limit;
        bool chunked;  // no declared length: the body is counted as it comes
        uint16_t status;
    } cases[] = {
        {"exactly the limit, declared", body.size(), false, 0x9000},
        {"exactly the limit, chunked", body.size(), true, 0x9000},
        {"one byte over, declared", body.size() - 1, false, 0x6581},
        {"one byte over, chunked", body.size() - 1, true, 0x6581},
    };
    WebServiceQuennic node(nullptr, {}, Base());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Installed anew for each row and removed at the end of the iteration, before the row it
        // refers to goes out of use. The hook notes the limit the request asked for and returns
        // the row's limit in its place.
        LimitHook hook([&](size_t limit) {
            asked.push_back(limit);
            return c.limit;
        });
        ASSERT_TRUE(Route("/api-live/blockChain/BTC/getTransactions",
                          R"({"json":)" + body + (c.chunked ? R"(,"chunkBytes":100)" : "") + "}"));
        std::vector<transactionDataS> records;
        EXPECT_EQ(node.Transactions(WT_bitCoin, {"1A"}, &records, nullptr, nullptr), c.status);
        // A body over the limit yields no records at all; the part that did fit is not read as a
        // shortened history.
        EXPECT_EQ(records.size(), c.status == 0x9000 ? 3u : 0u);
    }
    // Four entries for four rows: the limit was requested once per call, the refused replies
    // included, and each time it was the history's own limit.
    EXPECT_EQ(asked, std::vector<size_t>(4, HttpAsioClientBase::kMaxHistoryReplyBytes));

    // A dropped connection is still no answer at all.
    ASSERT_TRUE(Route("/api-live/blockChain/BTC/getTransactions", R"({"close":true})"));
    std::vector<transactionDataS> records;
    // The hook of the last row is already cleared here, so this call runs under the client's
    // normal limit and its status has nothing to do with size.
    EXPECT_EQ(node.Transactions(WT_bitCoin, {"1A"}, &records, nullptr, nullptr), 0x6385);
}
