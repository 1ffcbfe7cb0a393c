// Balances and unspent outputs of the node-service client: the balance words
// per chain family, the unspent-output reading, the request bodies, and the
// asynchronous balance delivery against the local HTTPS test server.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "server/ReplyFixtures.h"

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

// Lets the tables hold wallet types as plain numbers, including ones written without a named
// constant such as 0x28120000 and ones with an added bit such as 0x40000000 | WT_dash.
walletTypeE W(uint32_t t)
{
    return static_cast<walletTypeE>(t);
}

using wstest::ReplyOf;

// Both arguments are pasted in as raw JSON text, so a string body must bring its own quotes and
// extra must begin with its own comma. Envelope("[]", R"(,"metadata":{})") gives
// {"errorCode":null,"responseBody":[],"metadata":{}}.
std::string Envelope(const std::string& responseBody, const std::string& extra = "")
{
    return R"({"errorCode":null,"responseBody":)" + responseBody + extra + "}";
}

// Groestlcoin addresses from devicelib/currency/tests/data/bitcoin_addresses.txt
// (made by bitcoin_addresses.py from a from-the-definition Groestl-512).
constexpr const char* kGrsPkh = "FVGCPF4WzDZ9V1gWiHUPnKTcRLg5WopWUk";
constexpr const char* kGrsPsh = "3MaB7QVq3k4pQx3BhsvEADgzQonLSxnu3N";

} // namespace

// ---------------------------------------------------------------------------
// Balance words

TEST(NodeServiceBalanceWords, EachFamilyFillsItsWords)
{
    // 2^64 + 5, to show which words carry the high part.
    const std::string big = "18446744073709551621";
    // Starts with a comma because it continues an element that is already open; the case adds the
    // closing brace. The limits land as total, used, owned: net in w2 to w4 (2, 1, 3), cpu in w5
    // to w7, which stay 0 here. Of ram only total and used are kept, in w8 and w9 (8, 7), so the
    // owned "99" must not turn up in any word.
    const std::string eosLimits =
        R"(,"netLimit":{"used":"1","total":"2","owned":"3"},"ramLimit":{"used":"7","total":"8","owned":"99"})";
    // The words list gives just the leading words. The check below runs over all ten and takes
    // those past the end of the list as 0, so a short list such as {9} also asserts that the
    // available amount was not stored.
    const struct Case {
        const char* name;
        uint32_t walletType;
        std::string element;
        std::vector<uint64_t> words;  // w0.. (the rest 0)
    } cases[] = {
        {"UTXO total and available", WT_bitCoin, R"({"address":"a","totalBalance":"100","availableBalance":"60"})",
         {100, 60}},
        {"UTXO without available reports the total", WT_liteCoin, R"({"address":"a","totalBalance":"100"})",
         {100, 100}},
        {"XRP like UTXO", WT_ripple, R"({"address":"a","totalBalance":"0x10"})", {16, 16}},
        {"Stellar total only", WT_stellar, R"({"address":"a","totalBalance":"9","availableBalance":"4"})", {9}},
        {"Cardano total only", WT_cardano, R"({"address":"a","totalBalance":"9","availableBalance":"4"})", {9}},
        {"Solana total only", 0x28120000, R"({"address":"a","totalBalance":"9","availableBalance":"4"})", {9}},
        {"UTXO largest 64-bit amount", WT_bitCoin, R"({"address":"a","totalBalance":"18446744073709551615"})",
         {UINT64_MAX, UINT64_MAX}},
        {"EOS without cpuLimit", WT_eos,
         R"({"address":"a","totalBalance":"50","availableBalance":"40")" + eosLimits + "}",
         {50, 40, 2, 1, 3, 0, 0, 0, 8, 7}},
        {"EOS bad limit texts are 0", WT_eos,
         R"({"address":"a","totalBalance":"50","cpuLimit":{"used":"-1","total":"99999999999999999999","owned":"4"}})",
         {50, 50, 0, 0, 0, 0, 0, 4, 0, 0}},
        // Four words each, least significant first, as the library's amount
        // words always stand.
        {"Polkadot four words", WT_polkadot, R"({"address":"a","totalBalance":")" + big + R"(","availableBalance":"7"})",
         {5, 1, 0, 0, 7, 0, 0, 0}},
        {"EVM hexadecimal", WT_ethereum,
         R"({"address":"a","totalBalance":"0x0100000000000000000000000000000000000000000000000000000000000003"})",
         {3, 0, 0, 0x0100000000000000ull, 3, 0, 0, 0x0100000000000000ull}},
        {"Velas counts as EVM", WT_velas, R"({"address":"a","totalBalance":"2"})", {2, 0, 0, 0, 2, 0, 0, 0}},
        {"Crypto.org account id", WT_cryptoOrg, R"({"address":"a","totalBalance":"2","accountId":"12345"})",
         {2, 0, 0, 0, 2, 0, 0, 0, 12345}},
        {"Crypto.org account id not decimal", WT_cryptoOrg, R"({"address":"a","totalBalance":"2","accountId":"12a"})",
         {2, 0, 0, 0, 2, 0, 0, 0, 0}},
        {"Crypto.org account id beyond 64 bits", WT_cryptoOrg,
         R"({"address":"a","totalBalance":"2","accountId":"18446744073709551616"})", {2, 0, 0, 0, 2, 0, 0, 0, 0}},
        {"account id elsewhere ignored", WT_polkadot, R"({"address":"a","totalBalance":"2","accountId":"9"})",
         {2, 0, 0, 0, 2, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rapidjson::Document element;
        element.Parse(c.element.c_str());
        ASSERT_FALSE(element.HasParseError());
        std::string address;
        balanceReply reply;
        // A non-zero pattern goes in first so that a word the reader forgets to set shows up as
        // 0xAA bytes. With a zeroed record, an unwritten word would pass for a proper 0.
        std::memset(&reply, 0xAA, sizeof reply);
        // Nothing below has a meaning unless the element was taken, so this one stops the test
        // instead of only recording a failure.
        ASSERT_EQ(WebServiceQuennic::ReadBalanceElement(W(c.walletType), element, &address, &reply),
                  WebServiceQuennic::ElementE::taken);
        EXPECT_EQ(address, "a");
        for (size_t i = 0; i < 10; ++i)
            EXPECT_EQ(reply.words[i], i < c.words.size() ? c.words[i] : 0) << "w" << i;
    }

    // Elements that are skipped.
    const std::pair<uint32_t, const char*> skipped[] = {
        {WT_bitCoin, R"(5)"},
        {WT_bitCoin, R"({"address":"a"})"},
        {WT_bitCoin, R"({"totalBalance":"1"})"},
        {WT_bitCoin, R"({"address":"a","totalBalance":1})"},
        {WT_bitCoin, R"({"address":7,"totalBalance":"1"})"},
        {WT_ton, R"({"address":"a","totalBalance":"1"})"},  // a family without words
        {WT_bnb, R"({"address":"a","totalBalance":"1"})"},
    };
    // Skipping is for elements that lack a text address or a text totalBalance, or whose family
    // has no balance words. The JSON number 1 as totalBalance is therefore skipped, while the text
    // "12x" is a present but unreadable amount and is refused in the next test.
    for (const auto& [walletType, text] : skipped) {
        rapidjson::Document element;
        element.Parse(text);
        std::string address;
        balanceReply reply{};
        EXPECT_EQ(WebServiceQuennic::ReadBalanceElement(W(walletType), element, &address, &reply),
                  WebServiceQuennic::ElementE::skipped)
            << text;
    }
}

// Refusal depends on the family's width: 2^64 + 5 is too large for the one-word families here, yet
// Polkadot takes it as {5, 1, 0, 0} in the test above. Signs, fractions, exponents, leading
// blanks, empty text and a bare "0x" are refused too, and a bad availableBalance counts as much as
// a bad total.
TEST(NodeServiceBalanceWords, AmountsThatAreNoNumberOrDoNotFitFailTheReply)
{
    // 2^64 + 5 and 2^256: one past what a word family, and what a four-word
    // family, can carry.
    const std::string over64 = "18446744073709551621";
    const std::string over256 = "115792089237316195423570985008687907853269984665640564039457584007913129639936";
    // The Polkadot case writes 2^256 in hexadecimal, as 0x1 followed by 64 zeros, so that the
    // limit is tried in both notations.
    const std::pair<uint32_t, std::string> cases[] = {
        {WT_bitCoin, R"({"address":"a","totalBalance":")" + over64 + R"("})"},
        {WT_bitCoin, R"({"address":"a","totalBalance":"0x10000000000000000"})"},
        {WT_bitCoin, R"({"address":"a","totalBalance":"5","availableBalance":")" + over64 + R"("})"},
        {WT_ripple, R"({"address":"a","totalBalance":")" + over64 + R"("})"},
        {WT_stellar, R"({"address":"a","totalBalance":")" + over64 + R"("})"},
        {WT_cardano, R"({"address":"a","totalBalance":")" + over64 + R"("})"},
        {0x28120000, R"({"address":"a","totalBalance":")" + over64 + R"("})"},
        {WT_eos, R"({"address":"a","totalBalance":")" + over64 + R"("})"},
        {WT_ethereum, R"({"address":"a","totalBalance":")" + over256 + R"("})"},
        {WT_polkadot, R"({"address":"a","totalBalance":"1","availableBalance":"0x1)" + std::string(64, '0') + R"("})"},
        {WT_bitCoin, R"({"address":"a","totalBalance":"12x"})"},
        {WT_bitCoin, R"({"address":"a","totalBalance":""})"},
        {WT_bitCoin, R"({"address":"a","totalBalance":"-1"})"},
        {WT_bitCoin, R"({"address":"a","totalBalance":"1.5"})"},
        {WT_bitCoin, R"({"address":"a","totalBalance":" 7"})"},
        {WT_bitCoin, R"({"address":"a","totalBalance":"0x"})"},
        {WT_bitCoin, R"({"address":"a","totalBalance":"7","availableBalance":"NaN"})"},
        {WT_ethereum, R"({"address":"a","totalBalance":"0xzz"})"},
        {WT_cryptoOrg, R"({"address":"a","totalBalance":"1e18"})"},
    };
    for (const auto& [walletType, element] : cases) {
        SCOPED_TRACE(element);
        rapidjson::Document parsed;
        parsed.Parse(element.c_str());
        ASSERT_FALSE(parsed.HasParseError());
        // A preset text shows whether a refused element still writes its address; the caller's
        // string has to stay as it was.
        std::string address = "unchanged";
        balanceReply record{};
        EXPECT_EQ(WebServiceQuennic::ReadBalanceElement(W(walletType), parsed, &address, &record),
                  WebServiceQuennic::ElementE::refused);
        EXPECT_EQ(address, "unchanged");

        // One bad element among good ones fails the reply, so that the
        // program keeps its last balances rather than showing the rest.
        std::unordered_map<std::string, balanceReply> balances;
        // The good element for "b" stands before the bad one, so it has been passed by the time
        // the refusal comes. The empty map afterwards proves that amounts already read are dropped
        // as well.
        const AsioReplyS reply = ReplyOf(Envelope(R"([{"address":"b","totalBalance":"1"},)" + element + "]"));
        EXPECT_EQ(WebServiceQuennic::ReadBalanceReply(W(walletType), &reply, balances), 0x6A80);
        EXPECT_TRUE(balances.empty());
    }
}

// The reply becomes a map from address to words. Skipped elements leave no trace in it, and the
// map never carries entries over from an earlier call that would survive a failure.
TEST(NodeServiceBalanceWords, ReplyMapKeysAndFailures)
{
    std::unordered_map<std::string, balanceReply> balances;
    // Five elements give three entries: "junk" is skipped, and the second "A" overwrites the
    // first, so A ends with 3 and not 1. The blanks around " b " are not trimmed, which makes it a
    // key of its own.
    const AsioReplyS reply = ReplyOf(Envelope(
        R"([{"address":"A","totalBalance":"1"},"junk",{"address":"B","totalBalance":"2"},)"
        R"({"address":"A","totalBalance":"3"},{"address":" b ","totalBalance":"4"}])"));
    ASSERT_EQ(WebServiceQuennic::ReadBalanceReply(WT_bitCoin, &reply, balances), 0x9000);
    ASSERT_EQ(balances.size(), 3u);
    EXPECT_EQ(balances.at("A").words[0], 3u) << "a later element replaces an earlier one";
    EXPECT_EQ(balances.at("B").words[0], 2u);
    EXPECT_EQ(balances.at(" b ").words[0], 4u) << "the address is the key exactly as received";

    // The same code 3011 gives two results: with null or an object as the body the reply is
    // refused as 0x6602 before the code is looked at, and only with an array does the code decide,
    // giving 0x6A83.
    const std::pair<std::string, uint16_t> failures[] = {
        {R"({"errorCode":3011,"responseBody":null})", 0x6602},  // the body's kind before the code
        {R"({"errorCode":3011,"responseBody":{}})", 0x6602},
        {R"({"errorCode":3011,"responseBody":[]})", 0x6A83},
        {R"({"errorCode":null,"responseBody":"x"})", 0x6602},
        {"nonsense", 0x6602},
    };
    for (const auto& [body, status] : failures) {
        const AsioReplyS r = ReplyOf(body);
        // An entry is planted before each call, since an empty map would otherwise prove nothing.
        // The reader has to clear it even when the text is not JSON at all.
        balances[std::string("left over")] = balanceReply{};
        EXPECT_EQ(WebServiceQuennic::ReadBalanceReply(WT_bitCoin, &r, balances), status) << body;
        EXPECT_TRUE(balances.empty()) << body;
    }
}

TEST(NodeServiceBalanceWords, RequestBodies)
{
    // The empty address is left out of the joined list, so there is no double comma, and the
    // contract text is not sent for a coin that is no token.
    EXPECT_EQ(WebServiceQuennic::BalanceBody(WT_bitCoin, {"a1", "", "a2"}, "ignored"),
              R"({"address":"a1,a2","includeUnconfirmed":false})");
    // The contract holds a quotation mark, which must arrive escaped as \" in the body; pasted in
    // unescaped it would end the JSON string early.
    EXPECT_EQ(WebServiceQuennic::BalanceBody(WT_ethErc20Custom, {"0xab"}, "0xc\"d"),
              R"({"address":"0xab","contractAddress":"0xc\"d","includeUnconfirmed":false})");
    // The filter member is sent only when asked for. With false it is left out altogether and not
    // written as false.
    EXPECT_EQ(WebServiceQuennic::UnspentBody({"a1", "a2"}, false), R"({"address":"a1,a2"})");
    EXPECT_EQ(WebServiceQuennic::UnspentBody({"a1"}, true), R"({"address":"a1","ignoreMempoolFilter":true})");
}

// ---------------------------------------------------------------------------
// Unspent outputs read from a reply

TEST(NodeServiceUnspent, OutputsKindsAndMalformedElements)
{
    // Only the reply reader is called on this client, with replies made in the test, so no server
    // is needed.
    WebServiceQuennic node(nullptr, {}, "");
    std::vector<unspentOutputS> outputs(1);  // present elements stay
    // The four elements cover a known type number, an amount of 0, a negative index with a type
    // given as text, and an index of 2^32 with no type. With the one output already present, 1 + 4
    // - 1 dropped gives the expected size of 4, and the new outputs start at index 1.
    const AsioReplyS reply = ReplyOf(Envelope(
        R"([{"address":"bc1q","txHash":"h1","vOut":3,"amount":"1000","type":21},)"
        R"({"address":"x","txHash":"h0","vOut":1,"amount":"0","type":16},)"
        R"({"address":"1A","txHash":"h2","vOut":-1,"amount":"0x20","type":"16"},)"
        R"({"address":"1B","txHash":"h3","vOut":4294967296,"amount":"7"}])",
        R"(,"metadata":{"providedBy":"node"})"));
    char source[128] = "unchanged";
    ASSERT_EQ(node.ReadUnspentReply(WT_bitCoin, &reply, &outputs, source), 0x9000);
    ASSERT_EQ(outputs.size(), 4u) << "the output of amount 0 is dropped";
    EXPECT_EQ(outputs[1].txId, "h1");
    EXPECT_EQ(outputs[1].outputIndex, 3u);
    EXPECT_EQ(outputs[1].amount, uint256_t(1000));
    EXPECT_EQ(outputs[1].address, "bc1q");
    EXPECT_EQ(outputs[1].addressType, uint32_t{AT_P2WPKH});
    EXPECT_TRUE(outputs[1].script.empty());
    EXPECT_EQ(outputs[2].outputIndex, 0u) << "a negative index reads as 0";
    // Amounts may be hexadecimal here as in balances: 0x20 is 32.
    EXPECT_EQ(outputs[2].amount, uint256_t(32));
    EXPECT_EQ(outputs[2].addressType, uint32_t{AT_All}) << "a type as text is no type";
    EXPECT_EQ(outputs[3].outputIndex, 0u) << "an index beyond 32 bits reads as 0";
    EXPECT_STREQ(source, "node");

    // The third element lacks "vOut": the first two stay, no source text.
    outputs.clear();
    std::strcpy(source, "unchanged");
    const AsioReplyS broken = ReplyOf(Envelope(
        R"([{"address":"a","txHash":"h1","vOut":0,"amount":"1"},{"address":"b","txHash":"h2","vOut":1,"amount":"2"},)"
        R"({"address":"c","txHash":"h3","amount":"3"},{"address":"d","txHash":"h4","vOut":2,"amount":"4"}])",
        R"(,"metadata":{"providedBy":"node"})"));
    // A failed unspent reply keeps the outputs read before the bad element, unlike
    // ReadBalanceReply, which empties its map. Callers must therefore look at the status before
    // using the vector. Reading stops at the third element, so the well-formed h4 is not added.
    EXPECT_EQ(node.ReadUnspentReply(WT_bitCoin, &broken, &outputs, source), 0x6A80);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[1].txId, "h2");
    EXPECT_STREQ(source, "unchanged");

    // This reader is stricter than the balance reader: a non-object element, a missing address or
    // an amount given as a JSON number fails the whole reply with 0x6A80, where a balance element
    // of that kind would just be skipped.
    const char* malformed[] = {
        R"([5])", R"([{"txHash":"h","vOut":0,"amount":"1"}])", R"([{"address":"a","vOut":0,"amount":"1"}])",
        R"([{"address":"a","txHash":"h","vOut":0,"amount":1}])", R"([{"address":"a","txHash":"h","vOut":0}])",
        // Amounts that are no number, or beyond the 64 bits an output is spent with.
        R"([{"address":"a","txHash":"h","vOut":0,"amount":"12x"}])",
        R"([{"address":"a","txHash":"h","vOut":0,"amount":""}])",
        R"([{"address":"a","txHash":"h","vOut":0,"amount":"-1"}])",
        R"([{"address":"a","txHash":"h","vOut":0,"amount":"0.5"}])",
        R"([{"address":"a","txHash":"h","vOut":0,"amount":"18446744073709551621"}])",
    };
    for (const char* body : malformed) {
        outputs.clear();
        const AsioReplyS r = ReplyOf(Envelope(body));
        // A null source buffer is accepted, for callers that do not want the provider's name.
        EXPECT_EQ(node.ReadUnspentReply(WT_bitCoin, &r, &outputs, nullptr), 0x6A80) << body;
        EXPECT_TRUE(outputs.empty());
    }
    // A body of the wrong kind has its own status, 0x6602, as with balances; 0x6A80 is kept for
    // bad elements inside an array.
    const AsioReplyS notArray = ReplyOf(Envelope("{}"));
    EXPECT_EQ(node.ReadUnspentReply(WT_bitCoin, &notArray, &outputs, nullptr), 0x6602);
}

TEST(NodeServiceUnspent, GroestlcoinKindComesFromTheAddress)
{
    WebServiceQuennic node(nullptr, {}, "");
    std::vector<unspentOutputS> outputs;
    // The type numbers are set against the addresses on purpose. Type 18 gives AT_PSH for Litecoin
    // further down, yet here it comes with the address that must read as AT_PKH, so the test fails
    // if the number is used.
    const AsioReplyS reply = ReplyOf(Envelope(std::string(R"([{"address":")") + kGrsPkh
                                              + R"(","txHash":"h","vOut":0,"amount":"1","type":18},{"address":")"
                                              + kGrsPsh + R"(","txHash":"h","vOut":1,"amount":"1","type":16},)"
                                              + R"({"address":"nonsense","txHash":"h","vOut":2,"amount":"1","type":16}])"));
    ASSERT_EQ(node.ReadUnspentReply(WT_groestlCoin, &reply, &outputs, nullptr), 0x9000);
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(outputs[0].addressType, uint32_t{AT_PKH});
    EXPECT_EQ(outputs[1].addressType, uint32_t{AT_PSH});
    // An address that cannot be read marks its output as AT_errType but does not drop it or fail
    // the reply.
    EXPECT_EQ(outputs[2].addressType, uint32_t{AT_errType});
}

// ---------------------------------------------------------------------------
// Unspent outputs of the account chains, from the history

namespace {

// The node-service client with a history that the test gives.
class ScriptedHistory final : public WebServiceQuennic {
public:
    ScriptedHistory() : WebServiceQuennic(nullptr, {}, "") {}
    // Overriding this replaces the history request, so the inherited UnspentTransactions runs
    // unchanged on top of it without any network. Each call is recorded for the test to check.
    uint16_t Transactions(walletTypeE walletType, const std::vector<std::string>& addresses,
                          std::vector<transactionDataS>* transactions, const char* filter,
                          std::string* sourceText, size_t* = nullptr) override
    {
        asked.push_back(walletType);
        askedAddresses = addresses;
        // One flag covers both optional arguments: it turns true if either a filter or a place for
        // the source text was passed.
        filterGiven = filter != nullptr || sourceText != nullptr;
        // History is appended, not assigned, and only on success, so a failing status hands back
        // nothing but the status.
        if (status == 0x9000)
            transactions->insert(transactions->end(), history.begin(), history.end());
        return status;
    }
    std::vector<transactionDataS> history;
    uint16_t status = 0x9000;
    std::vector<walletTypeE> asked;
    std::vector<std::string> askedAddresses;
    bool filterGiven = false;
};

// Every entry carries an address kind, while the outputs derived from the entries are checked to
// have addressType 0.
transactionEntryS Entry(const std::string& address, uint64_t amount)
{
    transactionEntryS e;
    e.address = address;
    e.amount = uint256_t(amount);
    e.addressType = AT_PKH;
    return e;
}

} // namespace

// Two rules are tested on the same two transactions. The first group gives one output per
// transaction that has inputs, with the first input's amount and no address. EOS gives one output
// per output entry, with that entry's address and amount.
TEST(NodeServiceUnspent, AccountChainsDeriveOutputsFromTheHistory)
{
    transactionDataS withInputs;
    withInputs.txId = "t1";
    withInputs.inputs = {Entry("from1", 500), Entry("from2", 9)};
    withInputs.outputs = {Entry("to1", 400), Entry("to2", 50)};
    transactionDataS noInputs;
    noInputs.txId = "t2";
    noInputs.outputs = {Entry("to3", 1)};

    for (const uint32_t t : {uint32_t{WT_ethereum}, uint32_t{WT_velas}, uint32_t{WT_cryptoOrg}, 0x1020000u}) {
        SCOPED_TRACE(t);
        ScriptedHistory node;
        node.history = {withInputs, noInputs};
        std::vector<unspentOutputS> outputs(1);
        // Transaction t1 gives 500, the first input alone and not the sum 509. t2 has no inputs
        // and gives nothing, so together with the output already present the size is 2.
        ASSERT_EQ(node.UnspentTransactions(W(t), {"me"}, &outputs, true, nullptr), 0x9000);
        ASSERT_EQ(node.asked.size(), 1u);
        EXPECT_EQ(node.askedAddresses, std::vector<std::string>{"me"});
        EXPECT_FALSE(node.filterGiven);
        ASSERT_EQ(outputs.size(), 2u) << "one per transaction with inputs";
        EXPECT_EQ(outputs[1].txId, "t1");
        EXPECT_EQ(outputs[1].amount, uint256_t(500));
        EXPECT_EQ(outputs[1].address, "");
        EXPECT_EQ(outputs[1].outputIndex, 0u);
        EXPECT_EQ(outputs[1].addressType, 0u);
    }

    // For EOS the inputs do not matter: t1 gives two outputs and t2, which has no inputs, still
    // gives one, three in all.
    ScriptedHistory eos;
    eos.history = {withInputs, noInputs};
    std::vector<unspentOutputS> outputs;
    ASSERT_EQ(eos.UnspentTransactions(WT_eos, {"me"}, &outputs, false, nullptr), 0x9000);
    ASSERT_EQ(outputs.size(), 3u) << "one per output entry";
    EXPECT_EQ(outputs[0].txId, "t1");
    EXPECT_EQ(outputs[0].address, "to1");
    EXPECT_EQ(outputs[0].amount, uint256_t(400));
    EXPECT_EQ(outputs[0].addressType, 0u);
    EXPECT_EQ(outputs[2].txId, "t2");

    // A history failure is passed on with its own status. The second call has a null vector and
    // must be turned away before the history is asked, which the count of one request proves.
    ScriptedHistory failing;
    failing.status = 0x6385;
    EXPECT_EQ(failing.UnspentTransactions(WT_ethereum, {"me"}, &outputs, false, nullptr), 0x6385);
    EXPECT_EQ(failing.UnspentTransactions(WT_ethereum, {"me"}, nullptr, false, nullptr), 0x6AF0);
    EXPECT_EQ(failing.asked.size(), 1u) << "a null vector asks for nothing";
}

TEST(NodeServiceUnspent, ArgumentChecksComeBeforeAnyRequest)
{
    WebServiceQuennic node(nullptr, {}, "https://127.0.0.1:1");
    std::vector<unspentOutputS> outputs;
    EXPECT_EQ(node.UnspentTransactions(WT_bitCoin, {"a"}, nullptr, false, nullptr), 0x6AF0);
    EXPECT_EQ(node.UnspentTransactions(WT_bnb, {"a"}, &outputs, false, nullptr), 0x9407);
    // The added bit 0x40000000 makes the type one that is not served, with the same 0x9407 as
    // WT_bnb.
    EXPECT_EQ(node.UnspentTransactions(W(0x40000000 | WT_dash), {"a"}, &outputs, false, nullptr), 0x9407);
    EXPECT_EQ(node.UnspentTransactions(WT_bitCoin, {}, &outputs, false, nullptr), 0x6AF0);

    bool called = false;
    // Argument errors come back as the return value alone. The completion is for requests that
    // were accepted, so a caller must not wait for it after any other status.
    auto completion = [&](uint16_t, const std::unordered_map<std::string, balanceReply>&) { called = true; };
    EXPECT_EQ(node.Balance(WT_bnb, {"a"}, "", completion), 0x9407);
    EXPECT_EQ(node.Balance(WT_bitCoin, {}, "", completion), 0x6AF0);
    EXPECT_EQ(node.Balance(WT_ethErc20Custom, {"a"}, "", completion), 0x6AF0) << "a token needs its contract";
    EXPECT_FALSE(called);
}

// ---------------------------------------------------------------------------
// Against the local HTTPS server

namespace {

// The shared server comes from the base class; the helpers only script a reply and give the base
// address. With the real retry waits kept, a test with a dropped connection can take a while,
// which the long guard in BalanceAnswer allows for.
class BalancesOnServer : public wstest::ServerTest {
protected:
    // The client's real retry waits stay in place here.
    bool ZeroRetryWait() const override { return false; }
    // This suite does not read the client's log.
    HttpLogFunction ClientLog() const override { return nullptr; }
    // Scripts the replies for one POST path. The reply is pasted in as raw JSON and must be a
    // complete object, such as {"close":true}. The result has to be checked, because without the
    // route the test would fail later for a less obvious reason.
    static bool Route(const std::string& path, const std::string& replyJson)
    {
        return server_->Script(R"({"routes":[{"method":"POST","path":")" + path + R"(","replies":[)" + replyJson
                               + "]}]}");
    }
    std::string Base() const { return server_->Url(""); }

};

// One asynchronous answer, waited for with a generous guard.
struct BalanceAnswer {
    // Guards the members below, which the completion writes on another thread while the test
    // waits.
    std::mutex mutex;
    std::condition_variable cv;
    // Serves both as the signal that an answer has come and as proof that it came just once.
    int calls = 0;
    uint16_t status = 0;
    std::unordered_map<std::string, balanceReply> balances;
    std::thread::id thread;

    // The returned function holds a pointer to this object, so the object must stay alive and in
    // place until the completion has run. The map is copied because it is received only by
    // reference.
    WebService::BalanceCompletion Make()
    {
        return [this](uint16_t s, const std::unordered_map<std::string, balanceReply>& b) {
            std::lock_guard lock(mutex);
            ++calls;
            status = s;
            balances = b;
            thread = std::this_thread::get_id();
            cv.notify_all();
        };
    }
    bool Wait()
    {
        std::unique_lock lock(mutex);
        // The condition is tested before sleeping, so an answer that arrived ahead of the wait is
        // not missed. The result is false if 90 seconds pass without one.
        return cv.wait_for(lock, 90s, [&] { return calls > 0; });
    }
};

} // namespace

TEST_F(BalancesOnServer, XrpBalanceFromTheNodeServiceUntilConfigured)
{
    ASSERT_TRUE(Route("/api-live/blockChain/XRP/getBalances",
                      R"({"json":{"errorCode":null,"responseBody":[{"address":"rX","totalBalance":"25"}]}})"));
    WebServiceQuennic node(nullptr, {}, Base());
    BalanceAnswer answer;
    // 0x9000 here means only that the request was accepted; the outcome of the request itself is
    // the status given to the completion.
    ASSERT_EQ(node.Balance(WT_ripple, {"rX", "rY"}, "", answer.Make()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    EXPECT_EQ(answer.status, 0x9000);
    ASSERT_EQ(answer.balances.count("rX"), 1u);
    EXPECT_EQ(answer.balances.at("rX").words[0], 25u);
    // The reply has no availableBalance, so the second word repeats the total.
    EXPECT_EQ(answer.balances.at("rX").words[1], 25u);
    // The completion runs on a thread other than the caller's, so code in it needs its own
    // locking.
    EXPECT_NE(answer.thread, std::this_thread::get_id());
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    // Both addresses travel in one request, joined by a comma.
    EXPECT_EQ(log[0].body, R"({"address":"rX,rY","includeUnconfirmed":false})");
}

TEST_F(BalancesOnServer, FailuresReachTheCompletionOnce)
{
    // The first two cases send the same error code and differ only in the body: null gives 0x6602,
    // an empty array lets the code through as 0x9407.
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
    } cases[] = {
        {"null body with an error code", R"({"json":{"errorCode":3009,"responseBody":null}})", 0x6602},
        {"error code", R"({"json":{"errorCode":3009,"responseBody":[]}})", 0x9407},
        {"dropped connection", R"({"close":true})", 0x6385},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Route("/api-live/blockChain/BTC/getBalances", c.reply));
        WebServiceQuennic node(nullptr, {}, Base());
        BalanceAnswer answer;
        // Even the requests that will fail are accepted with 0x9000, so the caller learns of the
        // failure through the completion alone.
        ASSERT_EQ(node.Balance(WT_bitCoin, {"a"}, "", answer.Make()), 0x9000);
        ASSERT_TRUE(answer.Wait());
        EXPECT_EQ(answer.status, c.status);
        EXPECT_TRUE(answer.balances.empty());
        std::lock_guard lock(answer.mutex);
        EXPECT_EQ(answer.calls, 1);
    }
}

TEST_F(BalancesOnServer, UnspentOutputsRequestAndSourceText)
{
    // Longer than the 128-byte source buffer, to show that the text is cut to 127 characters and
    // still ends with its null.
    const std::string provider(200, 'q');
    ASSERT_TRUE(Route("/api-live/blockChain/LTC/getUnspent",
                      R"({"json":{"errorCode":null,"responseBody":[)"
                      R"({"address":"L1","txHash":"aa","vOut":2,"amount":"700","type":18}],)"
                      R"("metadata":{"providedBy":")" + provider + R"("}}})"));
    WebServiceQuennic node(nullptr, {}, Base());
    for (const bool unconfirmed : {false, true}) {
        SCOPED_TRACE(unconfirmed);
        // Clears the log of the round before, so that the single entry checked below belongs to
        // this round. The route is scripted once, ahead of the loop, and serves both rounds.
        ASSERT_TRUE(server_->Reset());
        std::vector<unspentOutputS> outputs;
        char source[128];
        // Unlike Balance, this call blocks until the reply has been read, so the outputs can be
        // checked straight after it.
        ASSERT_EQ(node.UnspentTransactions(WT_liteCoin, {"L1", "L2"}, &outputs, unconfirmed, source), 0x9000);
        ASSERT_EQ(outputs.size(), 1u);
        EXPECT_EQ(outputs[0].addressType, uint32_t{AT_PSH});
        EXPECT_EQ(outputs[0].outputIndex, 2u);
        EXPECT_EQ(std::string(source), provider.substr(0, 127));
        const auto log = server_->Log(1);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].body, unconfirmed ? R"({"address":"L1,L2","ignoreMempoolFilter":true})"
                                           : R"({"address":"L1,L2"})");
    }
}

TEST_F(BalancesOnServer, RefusedRequestAnswersAtOnceWithoutCompletion)
{
    WebServiceQuennic node(nullptr, {}, Base());
    BalanceAnswer answer;
    // With the HTTP client stopped the request cannot be queued, and Balance reports that itself
    // with 0x6985.
    HttpAsioClient::Stop();
    EXPECT_EQ(node.Balance(WT_bitCoin, {"a"}, "", answer.Make()), 0x6985);
    // The client must run again before the next check, or that request would be refused for being
    // stopped and not for its plain http address. It also leaves the client running for the tests
    // that follow.
    ASSERT_TRUE(HttpAsioClient::Start(nullptr));
    // An address the client will not fetch is refused the same way.
    WebServiceQuennic plain(nullptr, {}, "http://node.example");
    EXPECT_EQ(plain.Balance(WT_bitCoin, {"a"}, "", answer.Make()), 0x6985);
    std::lock_guard lock(answer.mutex);
    EXPECT_EQ(answer.calls, 0);
    // Neither call got as far as the server.
    EXPECT_TRUE(server_->Log().empty());
}
