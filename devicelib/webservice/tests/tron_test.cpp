// The TronGrid client: its reply readers fed in memory, then every operation
// against the local HTTPS server answering in TronGrid's documented shapes
// (https://developers.tron.network: "/v1/accounts/{address}" with "data",
// "balance", "assetV2" {"key","value"} and "trc20"; ".../transactions" with
// "data", "success" and "meta"."fingerprint"; "/wallet/broadcasthex" with
// "result", "txid", "code", "message"; "/wallet/getnowblock" with
// "block_header"."raw_data"."timestamp"; "/wallet/gettransactioninfobyid"
// with "blockNumber", {} for an unknown id; "/wallet/getaccountnet" with
// "TotalNetLimit").
//
// Base58Check addresses and the call data below come from
// tests/data/make_tron_fixtures.py, which computes them from the definition
// (double SHA-256 checksum), independently of the library; it also wrote
// tests/data/tron_transactions.json.

#include "devicelib/webservice/WebServiceTron.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/HttpUrlPolicy.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

// make_tron_fixtures.py: 41608f8d...722e, 41e9d79c...0a8d, 41a614f8...d13c
// (the TRC-20 USDT contract) and 4142a1e3...d6e0 in Base58Check text.
const std::string kOwner = "TJmmqjb1DK9TTZbQXzRQ2AuA94z4gKAPFh";
// The same address as kOwner in the form the node API is queried with: 41 followed by 40
// hexadecimal digits. AddressExistsAsksWithTheHexAddress compares it with the logged query
// character by character, so the upper case matters here, while the reply bodies in these tests
// write such addresses in lower case.
const std::string kOwnerHex = "41608F8DA72479EDC7DD921E4C30BB7E7CDDBE722E";
const std::string kOther = "TXHejmNKzgHFmjtt4qx9TWTv3majM9TP6B";
const std::string kUsdt = "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t";
// A second contract beside kUsdt, so that the tests can show that entries and calls of another
// token are not taken for the one asked for.
const std::string kOtherContract = "TG3XXyExBkPp9nzdajDZsozEu4BkaSJozs";
// transfer(address,uint256) of the fixture: recipient and amount.
const std::string kCallRecipient = "9ad1c2e4b4b3e2f1a0b1c2d3e4f5a6b7c8d9e0f1";
// Expected in outputs[0] of the contract call in RecordFields. It comes out of the call data, as
// the call's input amount is 0 there.
constexpr uint64_t kCallAmount = 25000000;

// Client() sends this key by default, and TearDown searches the captured log for this exact text.
// It must therefore stay a text that no log line contains for another reason.
const std::string kApiKey = "c0ffee00-5ec2-4e7a-9d1b-7e57ab1ek3y0";

using wstest::ReplyOf;

// A reply with networkError set and everything else left at its defaults. The status readers
// answer it with 0x6385 and ReadBalance with false, which keeps "nothing came back" apart from
// "something unreadable came back".
AsioReplyS NoReply()
{
    AsioReplyS reply;
    reply.networkError = 1;
    return reply;
}

// The path is relative to the working directory of the test run. A file that cannot be opened
// gives an empty string rather than an error, which is why FilterSelectsTheTransfers asserts that
// the page is not empty before it uses it.
std::string ReadFixture(const std::string& name)
{
    std::ifstream in("data/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Settings with a single entry, under WT_tron. The text "TronGrid" is what Transactions and
// UnspentTransactions hand back as their source, and an empty key means that no key header is
// sent.
WebService::EndpointSettingsMap Settings(const std::string& base, const std::string& key = "")
{
    return {{WT_tron, endpointSettingS{base, "TronGrid", key, ""}}};
}

// Joins the words of the reply into one number, so that amounts above 64 bits can be compared in
// one step. The order of the words themselves is checked at the end of TrxTrc10AndTrc20Sums.
uint256_t BalanceOf(const balanceReply& reply)
{
    return AmountFromWords(reply.wide.balance);
}

// A TronGrid transaction element of a TRX transfer (shape of the fixture).
std::string TransferElement(const std::string& txId, uint64_t amount, const std::string& to = "41e9d79cc47518930bc322d9bf7cddd260a0260a8d")
{
    // Always a successful transfer with fee 0, sent by kOwner (its address in hexadecimal) and by
    // default paid to kOther. The arguments are pasted in without JSON escaping, so they have to
    // be plain text. The number reader test overwrites the values behind "amount": and "fee":,
    // each of which must occur once in this text.
    return R"({"ret":[{"contractRet":"SUCCESS","fee":0}],"txID":")" + txId
           + R"(","raw_data":{"contract":[{"parameter":{"value":{"amount":)" + std::to_string(amount)
           + R"(,"owner_address":"41608f8da72479edc7dd921e4c30bb7e7cddbe722e","to_address":")" + to
           + R"("},"type_url":"type.googleapis.com/protocol.TransferContract"},"type":"TransferContract"}],)"
           + R"("timestamp":1690000000000}})";
}

// A page of count transfers with ids prefix0, prefix1, ...; fingerprint
// null: "meta" has none.
std::string Page(const std::string& prefix, size_t count, const char* fingerprint, bool success = true)
{
    std::string data;
    // Element i pays i + 1 sun, so no amount is 0: Page("t", 3, ...) holds t0, t1 and t2 with 1, 2
    // and 3. The ids depend on the prefix and index alone, so two pages with the same prefix
    // repeat each other's transactions, which the paging tests rely on.
    for (size_t i = 0; i < count; ++i)
        data += (i ? "," : "") + TransferElement(prefix + std::to_string(i), i + 1);
    std::string meta = R"({"at":1690001000000,"page_size":)" + std::to_string(count);
    // The fingerprint is independent of the count, so a short page can carry one too. That is how
    // the tests show that it is ignored below 200 elements.
    if (fingerprint)
        meta += R"(,"fingerprint":")" + std::string(fingerprint) + "\"";
    meta += "}";
    return R"({"data":[)" + data + R"(],"success":)" + (success ? "true" : "false") + R"(,"meta":)" + meta + "}";
}

// Keeps the order of the records, so a comparison with a list of ids checks the order as well as
// the selection.
std::vector<std::string> IdsOf(const std::vector<transactionDataS>& records)
{
    std::vector<std::string> ids;
    for (const transactionDataS& r : records)
        ids.push_back(r.txId);
    return ids;
}

} // namespace

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

TEST(TronBalanceReader, TrxTrc10AndTrc20Sums)
{
    const std::string max256 =
        "115792089237316195423570985008687907853269984665640564039457584007913129639935";  // 2^256 - 1
    const std::string over256 =
        "115792089237316195423570985008687907853269984665640564039457584007913129639936";  // 2^256
    // "used" is the expected return value of ReadBalance; "balance" counts only when it is true.
    // In the TRC-10 row 100 + 250 = 350: the entry whose key is the number 1002000 instead of a
    // text, the one without a key and the bare 3 are passed over. In the first TRC-20 row the "5x"
    // of the other contract does no harm, since only the amount of the contract asked for is
    // parsed.
    const struct Case {
        const char* name;
        std::string contract;
        std::string body;
        bool used;
        uint256_t balance;
    } cases[] = {
        {"TRX balance in sun", "", R"({"data":[{"address":"41608f","balance":1500000,"assetV2":[{"key":"","value":9}]}],"success":true,"meta":{"at":1,"page_size":1}})",
         true, uint256_t(1500000)},
        {"empty data: balance 0", "", R"({"data":[],"success":true,"meta":{"at":1,"page_size":0}})", true, uint256_t(0)},
        {"every element summed, non-objects skipped", "", R"({"data":[{"balance":1},7,{"balance":2},{"address":"41608f"}]})",
         true, uint256_t(3)},
        {"TRC-10: every assetV2 entry of the id", "1002000",
         R"({"data":[{"balance":99,"assetV2":[{"key":"1002000","value":100},{"key":"1000001","value":5},{"key":"1002000","value":250},{"key":1002000,"value":7},{"value":7},3]}]})",
         true, uint256_t(350)},
        {"TRC-20: the entry named after the contract", kUsdt,
         R"({"data":[{"balance":99,"trc20":[{")" + kUsdt + R"(":"1000000"},{")" + kOtherContract + R"(":"5x"},{},"text"]}]})",
         true, uint256_t(1000000)},
        {"TRC-20: only the first member counts", kUsdt,
         R"({"data":[{"trc20":[{")" + kOtherContract + R"(":"1",")" + kUsdt + R"(":"7"}]}]})", true, uint256_t(0)},
        {"TRC-10 and TRC-20 of one element both add", "1002000",
         R"({"data":[{"assetV2":[{"key":"1002000","value":10}],"trc20":[{"1002000":"5"}]}]})", true, uint256_t(15)},
        {"TRC-20 of 256 bits exactly", kUsdt, R"({"data":[{"trc20":[{")" + kUsdt + R"(":")" + max256 + R"("}]}]})",
         true, uint256_t(max256)},
        {"TRC-20 past 256 bits leaves the address out", kUsdt,
         R"({"data":[{"trc20":[{")" + kUsdt + R"(":")" + over256 + R"("}]}]})", false, uint256_t(0)},
        {"a sum past 256 bits leaves the address out", kUsdt,
         R"({"data":[{"trc20":[{")" + kUsdt + R"(":")" + max256 + R"("},{")" + kUsdt + R"(":"1"}]}]})", false, uint256_t(0)},
        {"no data array", "", R"({"success":false,"error":"account not found"})", false, uint256_t(0)},
        {"data not an array", "", R"({"data":{"balance":1}})", false, uint256_t(0)},
        {"not JSON", "", "Bad Gateway", false, uint256_t(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        balanceReply balance;
        // Filled with a pattern instead of zeros, so that the checks for 0 below pass only if the
        // reader itself wrote "available" and "accountNumber". Callers may hand in uninitialised
        // memory.
        std::memset(&balance, 0xAB, sizeof balance);
        ASSERT_EQ(WebServiceTron::ReadBalance(ReplyOf(c.body), c.contract, &balance), c.used);
        // When the address is left out the return value is the whole answer, so the content of the
        // structure is not looked at.
        if (!c.used)
            continue;
        EXPECT_EQ(BalanceOf(balance), c.balance);
        for (uint64_t word : balance.wide.available)
            EXPECT_EQ(word, 0u);
        EXPECT_EQ(balance.wide.accountNumber, 0u);
    }
    balanceReply balance{};
    EXPECT_FALSE(WebServiceTron::ReadBalance(NoReply(), "", &balance));
    // Word order: least significant first.
    ASSERT_TRUE(WebServiceTron::ReadBalance(ReplyOf(R"({"data":[{"trc20":[{"C":"18446744073709551616"}]}]})"), "C",
                                            &balance));
    // The amount is 2^64, the smallest one that needs a second word: word 0 holds 0 and word 1
    // holds 1. Reversed words would read as 1 and 0.
    EXPECT_EQ(balance.wide.balance[0], 0u);
    EXPECT_EQ(balance.wide.balance[1], 1u);
}

TEST(TronBalanceReader, AmountsThatAreNoNumberOrDoNotFitLeaveTheAddressOut)
{
    // TRX and TRC-10 amounts are JSON integers of 64 bits, TRC-20 ones
    // decimal text; skipped, a bad one would show as a balance of 0 or of
    // the others alone.
    const char* const numbers[] = {"-3", "1.5", "1e6", "18446744073709551621", "\"4\"", "null", "true"};
    // Each bad value stands behind a good one of 1. A reader that merely skipped it would return
    // true with a balance of 1, so the test demands false for the whole address.
    // 18446744073709551621 is 2^64 + 5 and would come out as 5 if it wrapped around.
    for (const char* number : numbers) {
        SCOPED_TRACE(number);
        balanceReply balance{};
        EXPECT_FALSE(WebServiceTron::ReadBalance(
            ReplyOf(std::string(R"({"data":[{"balance":1},{"balance":)") + number + "}]}"), "", &balance));
        EXPECT_FALSE(WebServiceTron::ReadBalance(
            ReplyOf(std::string(R"({"data":[{"assetV2":[{"key":"1002000","value":1},{"key":"1002000","value":)")
                    + number + "}]}]}"),
            "1002000", &balance));
    }
    // Only plain decimal digits are an amount: no sign, no blank, no exponent, no prefix and no
    // empty text. The last entry is 2^256, one more than the largest value that fits.
    const char* const texts[] = {"12x", "", "-1", "1.5", "1e6", "0x10", " 1", "115792089237316195423570985008687907853269984665640564039457584007913129639936"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        balanceReply balance{};
        EXPECT_FALSE(WebServiceTron::ReadBalance(
            ReplyOf(R"({"data":[{"trc20":[{")" + kUsdt + R"(":"1"},{")" + kUsdt + R"(":")" + text + R"("}]}]})"), kUsdt,
            &balance));
    }
    // The reverse mix-up: a TRC-20 amount given as a JSON number is refused, just as a TRX amount
    // given as a text is.
    balanceReply balance{};
    EXPECT_FALSE(WebServiceTron::ReadBalance(ReplyOf(R"({"data":[{"trc20":[{")" + kUsdt + R"(":5}]}]})"), kUsdt,
                                             &balance));
    // 2^64 - 1 is the largest TRX amount that fits, and it has to be read exactly. It fails if the
    // reader goes through a signed or a floating-point type.
    ASSERT_TRUE(
        WebServiceTron::ReadBalance(ReplyOf(R"({"data":[{"balance":18446744073709551615}]})"), "", &balance));
    EXPECT_EQ(BalanceOf(balance), uint256_t(UINT64_MAX));
}

TEST(TronHistoryReader, AmountsAndFeesThatAreNoNumberLeaveTheTransferOut)
{
    // Empty settings are enough here, because ReadHistoryPage and ReadTransaction work only on the
    // reply or element handed to them and send no request.
    WebServiceTron client(nullptr, {}, {});
    const std::string good = TransferElement("g1", 5);
    // The amount, in sun, and the fee are JSON integers of 64 bits.
    const char* const numbers[] = {"-1", "0.5", "1e6", "18446744073709551621", "\"5\"", "null"};
    for (const char* number : numbers) {
        for (const char* field : {"\"amount\":", "\"fee\":"}) {
            SCOPED_TRACE(std::string(field) + number);
            std::string bad = TransferElement("b1", 7);
            // "at" is the first character of the value. The replacement runs up to the next comma
            // or closing brace, which covers both places: "amount":7, is followed by a comma and
            // "fee":0} by a brace. With "-1" they become "amount":-1, and "fee":-1}.
            const size_t at = bad.find(field) + std::strlen(field);
            bad.replace(at, bad.find_first_of(",}", at) - at, number);
            // Declared once per bad value and handed to both calls below, because the second call
            // depends on what the first one entered here.
            std::set<std::string> seen;
            std::vector<transactionDataS> records;
            WebServiceTron::PageResult result;
            // A good transfer behind the bad one shows that reading goes on after a refusal
            // instead of stopping at it.
            const std::string last = TransferElement("g2", 6);
            ASSERT_EQ(client.ReadHistoryPage(WT_tron, ReplyOf(R"({"data":[)" + good + "," + bad + "," + last
                                                                  + R"(],"success":true,"meta":{"at":1}})"),
                                             "", seen, &records, &result),
                      0x9000);
            EXPECT_EQ(result.leftOut, 1u);
            ASSERT_EQ(records.size(), 2u) << "the good transfers are kept beside the refused one";
            EXPECT_EQ(records[0].txId, "g1");
            EXPECT_EQ(records[1].txId, "g2");
            // A later page that repeats it counts it no more.
            WebServiceTron::PageResult again;
            ASSERT_EQ(client.ReadHistoryPage(WT_tron, ReplyOf(R"({"data":[)" + bad
                                                                  + R"(],"success":true,"meta":{"at":1}})"),
                                             "", seen, &records, &again),
                      0x9000);
            // b1 went into "seen" when it was first refused, so the repeat is recognised by its id
            // before its numbers matter. Without that, overlapping pages would count one
            // unreadable transfer several times.
            EXPECT_EQ(again.leftOut, 0u);
        }
    }
    // A TRC-10 transfer's amount likewise.
    const std::string trc10 =
        R"({"ret":[{"contractRet":"SUCCESS","fee":0}],"txID":"t1","raw_data":{"contract":[{"parameter":{"value":)"
        R"({"amount":-2,"asset_name":"1002000","owner_address":"41608f8da72479edc7dd921e4c30bb7e7cddbe722e",)"
        R"("to_address":"41e9d79cc47518930bc322d9bf7cddd260a0260a8d"},"type_url":"x"},"type":"TransferAssetContract"}],)"
        R"("timestamp":1690000000000}})";
    // ReadTransaction takes a single element of "data" and not a page, so the element is parsed
    // here directly.
    rapidjson::Document parsed;
    parsed.Parse(trc10.c_str());
    transactionDataS record;
    // The filter decides before the amount does. Asked for the asset 1002000, the transfer belongs
    // to the history and its amount of -2 makes it "refused"; asked for TRX, the same element does
    // not belong to the history and is "skipped". Only the former may count as left out.
    EXPECT_EQ(client.ReadTransaction(WT_tron, parsed, "1002000", &record), replyjson::ElementE::refused);
    EXPECT_EQ(client.ReadTransaction(WT_tron, parsed, "", &record), replyjson::ElementE::skipped)
        << "not of the TRX history";
}

TEST(TronHistoryReader, FilterSelectsTheTransfers)
{
    const std::string page = ReadFixture("tron_transactions.json");
    ASSERT_FALSE(page.empty());
    WebServiceTron client(nullptr, {}, {});
    // One fixture page is read with every filter, so each case shows both what is picked and what
    // is passed over.
    const struct Case {
        const char* name;
        std::string filter;
        std::vector<std::string> ids;
    } cases[] = {
        // TRX: TransferContract only; an amount text, an empty "ret" and a
        // "ret" element that is no object are skipped.
        {"TRX", "", {"a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1",
                     "d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4"}},
        {"TRC-10 by its id", "1002000", {"b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2"}},
        {"another TRC-10", "1000001", {"f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6"}},
        {"TRC-20 by its contract", kUsdt, {"c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3"}},
        {"another contract", kOtherContract, {"e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5"}},
        {"a contract in hexadecimal matches nothing", "41a614f803b6fd780986a42c78ec9c7f77e6ded13c", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> seen;
        std::vector<transactionDataS> records(1);  // appended after what is there
        WebServiceTron::PageResult result;
        ASSERT_EQ(client.ReadHistoryPage(WT_tron, ReplyOf(page), c.filter, seen, &records, &result), 0x9000);
        EXPECT_TRUE(result.success);
        // Holds for the last case too, where no record is picked. A page counts as new because of
        // the ids in it and not because of the matches, so a page without a transfer of the token
        // asked for does not end the paging.
        EXPECT_TRUE(result.addedNew);
        EXPECT_EQ(result.fingerprint, "") << "a page of fewer than 200 is the last";
        // The set collects the ids of the transactions the filter passes over as well, which is
        // why the number is 10 for every filter.
        EXPECT_EQ(seen.size(), 10u);
        // Takes away the blank record that was put in before the call. Had the reader cleared or
        // overwritten the vector, the comparison below would miss an id.
        records.erase(records.begin());
        EXPECT_EQ(IdsOf(records), c.ids);
    }
}

TEST(TronHistoryReader, RecordFields)
{
    const std::string page = ReadFixture("tron_transactions.json");
    WebServiceTron client(nullptr, {}, {});
    // EXPECT_EQ and not ASSERT_EQ, because the lambda returns a value and a fatal GoogleTest
    // assertion can only stand in a function returning void. The callers assert the number of
    // records before they index them.
    auto read = [&](const std::string& filter) {
        std::set<std::string> seen;
        std::vector<transactionDataS> records;
        WebServiceTron::PageResult result;
        EXPECT_EQ(client.ReadHistoryPage(WT_tron, ReplyOf(page), filter, seen, &records, &result), 0x9000);
        return records;
    };

    const std::vector<transactionDataS> trx = read("");
    ASSERT_EQ(trx.size(), 2u);
    const transactionDataS& sent = trx[0];
    EXPECT_EQ(sent.time, 1690000000) << "milliseconds rounded down";
    EXPECT_EQ(sent.feeUnits, 1100000u);
    EXPECT_EQ(sent.feePrice, 0u);
    EXPECT_EQ(sent.confirmations, 20u);
    EXPECT_EQ(sent.size, 0u);
    EXPECT_EQ(sent.nonce, 0);
    EXPECT_EQ(sent.chainId, 0);
    EXPECT_EQ(sent.status, 1);
    EXPECT_EQ(sent.extraInfo, "");
    ASSERT_EQ(sent.inputs.size(), 1u);
    ASSERT_EQ(sent.outputs.size(), 1u);
    EXPECT_EQ(sent.inputs[0].address, kOwner);
    // Input and output both carry the bare transfer amount of 1500000. The fee of 1100000 is found
    // in feeUnits alone and is not added to what the sender paid.
    EXPECT_EQ(sent.inputs[0].amount, uint256_t(1500000));
    EXPECT_EQ(sent.inputs[0].operation, "");
    EXPECT_EQ(sent.inputs[0].addressType, 24);
    EXPECT_EQ(sent.inputs[0].reserved1, 0);
    EXPECT_EQ(sent.outputs[0].address, kOther);
    EXPECT_EQ(sent.outputs[0].amount, uint256_t(1500000));
    EXPECT_EQ(sent.outputs[0].addressType, 24);
    // No "contractRet": status 1; no "fee": 0.
    EXPECT_EQ(trx[1].status, 1);
    EXPECT_EQ(trx[1].feeUnits, 0u);
    EXPECT_EQ(trx[1].time, 1690000300);
    EXPECT_EQ(trx[1].outputs[0].address, kOwner);

    // The transfer goes from kOther to kOwner, the opposite direction of the first TRX one, so
    // swapped sides would show. The operation stays empty: nothing in it tells a TRC-10 record
    // from a TRX one, and the caller has to remember the filter it asked with.
    const std::vector<transactionDataS> trc10 = read("1002000");
    ASSERT_EQ(trc10.size(), 1u);
    EXPECT_EQ(trc10[0].inputs[0].address, kOther);
    EXPECT_EQ(trc10[0].inputs[0].amount, uint256_t(700));
    EXPECT_EQ(trc10[0].inputs[0].operation, "");
    EXPECT_EQ(trc10[0].outputs[0].address, kOwner);

    // The contract call: the caller with the contract as operation, the
    // transfer read from the call data; failed on chain: status 3.
    const std::vector<transactionDataS> trc20 = read(kUsdt);
    ASSERT_EQ(trc20.size(), 1u);
    const transactionDataS& call = trc20[0];
    EXPECT_EQ(call.status, 3);
    // A failed call still has its fee, so status 3 must not lead to a record without one.
    EXPECT_EQ(call.feeUnits, 27255900u);
    ASSERT_FALSE(call.inputs.empty());
    ASSERT_FALSE(call.outputs.empty());
    EXPECT_EQ(call.inputs[0].address, kOwner);
    EXPECT_EQ(call.inputs[0].operation, kUsdt);
    // The caller's side carries the contract and amount 0; the amount moved is in outputs[0]. Code
    // that adds up token transfers has to read the output.
    EXPECT_EQ(call.inputs[0].amount, uint256_t(0));
    EXPECT_EQ(call.outputs[0].operation, "TRANSFER");
    // The recipient is given as the 40 hexadecimal digits found in the call data, unlike the other
    // addresses in these records, which are Base58Check text. The two forms cannot be compared
    // directly.
    EXPECT_EQ(call.outputs[0].address, kCallRecipient);
    EXPECT_EQ(call.outputs[0].amount, uint256_t(kCallAmount));
}

TEST(TronHistoryReader, PageChecksAndFingerprint)
{
    WebServiceTron client(nullptr, {}, {});
    // Three kinds of failure with a status of their own: no reply at all gives 0x6385, a body that
    // does not parse as JSON gives 0x6602, and JSON without the expected members or with members
    // of the wrong type gives 0x6A83. Transactions passes these on to its caller.
    const struct Case {
        const char* name;
        AsioReplyS reply;
        uint16_t status;
    } failures[] = {
        {"no reply", NoReply(), 0x6385},
        {"not JSON", ReplyOf("<html>"), 0x6602},
        {"no meta", ReplyOf(R"({"data":[],"success":true})"), 0x6A83},
        {"meta not an object", ReplyOf(R"({"data":[],"success":true,"meta":[]})"), 0x6A83},
        {"data not an array", ReplyOf(R"({"data":{},"success":true,"meta":{}})"), 0x6A83},
        {"success not boolean", ReplyOf(R"({"data":[],"success":"true","meta":{}})"), 0x6A83},
        {"an array", ReplyOf("[]"), 0x6A83},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        std::set<std::string> seen;
        std::vector<transactionDataS> records;
        WebServiceTron::PageResult result;
        EXPECT_EQ(client.ReadHistoryPage(WT_tron, c.reply, "", seen, &records, &result), c.status);
        EXPECT_TRUE(records.empty());
    }

    // 200 is the "limit" sent with every history request, so a page with fewer elements is the
    // last one and its fingerprint is dropped: 200 elements with "fp1" give "fp1", 199 with the
    // same text give an empty one. A reply with "success" false is still read with status 0x9000
    // but yields no records.
    const struct Paging {
        const char* name;
        std::string body;
        bool success;
        std::string fingerprint;
        size_t records;
    } pages[] = {
        {"full page with a fingerprint", Page("t", 200, "fp1"), true, "fp1", 200},
        {"full page, fingerprint not a text", [] {
             // Page() is asked for no fingerprint, so the one put in here is the only one.
             // Replacing 0 characters in front of "page_size" is an insertion; the number 7 then
             // stands where a text is expected and is treated as no fingerprint.
             std::string p = Page("t", 200, nullptr);
             return p.replace(p.find(R"("page_size")"), 0, R"("fingerprint":7,)");
         }(), true, "", 200},
        {"199 elements end the address", Page("t", 199, "fp1"), true, "", 199},
        {"success false: nothing read", Page("t", 3, "fp1", false), false, "", 0},
    };
    for (const Paging& c : pages) {
        SCOPED_TRACE(c.name);
        std::set<std::string> seen;
        std::vector<transactionDataS> records;
        WebServiceTron::PageResult result;
        ASSERT_EQ(client.ReadHistoryPage(WT_tron, ReplyOf(c.body), "", seen, &records, &result), 0x9000);
        EXPECT_EQ(result.success, c.success);
        EXPECT_EQ(result.fingerprint, c.fingerprint);
        EXPECT_EQ(records.size(), c.records);
    }

    // The same page again adds nothing and lists nothing twice.
    std::set<std::string> seen;
    std::vector<transactionDataS> records;
    WebServiceTron::PageResult result;
    ASSERT_EQ(client.ReadHistoryPage(WT_tron, ReplyOf(Page("t", 200, "fp")), "", seen, &records, &result), 0x9000);
    EXPECT_TRUE(result.addedNew);
    // The same "seen" set goes into both calls, and that is what makes the second page old.
    // "result" is reused as well and still holds addedNew true, so the reader has to set it anew
    // instead of only ever raising it.
    ASSERT_EQ(client.ReadHistoryPage(WT_tron, ReplyOf(Page("t", 200, "fp")), "", seen, &records, &result), 0x9000);
    EXPECT_FALSE(result.addedNew);
    EXPECT_EQ(records.size(), 200u);
}

// The buffer goes both ways: it brings the transaction in and takes the answer text out. These
// cases fix what is in it after each kind of reply.
TEST(TronSendReader, AnswerTextInTheCallersBuffer)
{
    // Only "result" decides. If it is present and not false, the status is 0x9000 and the text is
    // the "txid", or empty when that is missing or no text. In every other case the status is
    // 0x6602 and the text is the body as received, even if it is no JSON, so that the caller can
    // show the reason.
    const struct Case {
        const char* name;
        std::string body;
        uint16_t status;
        std::string text;
    } cases[] = {
        {"accepted with its id", R"({"result":true,"code":"SUCCESS","txid":"d5ec7","transaction":"{}"})", 0x9000, "d5ec7"},
        // The caller never reads its own transaction bytes back as an answer.
        {"accepted without an id: empty text", R"({"result":true})", 0x9000, ""},
        {"an id that is no text: empty text", R"({"result":true,"txid":5})", 0x9000, ""},
        {"result not false counts as accepted", R"({"result":"yes","txid":"ab"})", 0x9000, "ab"},
        {"refused: the reply itself", R"({"result":false,"code":"SIGERROR","txid":"ab","message":"7369"})", 0x6602,
         R"({"result":false,"code":"SIGERROR","txid":"ab","message":"7369"})"},
        {"no result", R"({"code":"TAPOS_ERROR"})", 0x6602, R"({"code":"TAPOS_ERROR"})"},
        {"not an object", R"(["result"])", 0x6602, R"(["result"])"},
        {"not JSON", "Service Unavailable", 0x6602, "Service Unavailable"},
        {"empty body", "", 0x6602, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint8_t buffer[128];
        // The fill holds no zero byte, so the text read back below ends only where ReadSendReply
        // has put its terminator.
        std::memset(buffer, 0xAA, sizeof buffer);
        ASSERT_EQ(WebServiceTron::ReadSendReply(ReplyOf(c.body), buffer, sizeof buffer), c.status);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer)), c.text);
    }

    // Cut to the length minus one, always terminated.
    uint8_t small[4];
    std::memset(small, 0xAA, sizeof small);
    // With a length of 4, three characters and the terminator fit: "abcdef" becomes "abc". The
    // status does not tell that the text was cut.
    EXPECT_EQ(WebServiceTron::ReadSendReply(ReplyOf(R"({"result":true,"txid":"abcdef"})"), small, 4), 0x9000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(small)), "abc");
    // The smallest useful length: with 1 there is room for the terminator alone, so nothing of
    // "refused" is stored but the buffer still holds a valid empty text.
    EXPECT_EQ(WebServiceTron::ReadSendReply(ReplyOf("refused"), small, 1), 0x6602);
    EXPECT_EQ(small[0], 0);

    // No reply: the buffer keeps the transaction.
    uint8_t kept[3] = {1, 2, 3};
    EXPECT_EQ(WebServiceTron::ReadSendReply(NoReply(), kept, sizeof kept), 0x6385);
    EXPECT_EQ(kept[0], 1);
    EXPECT_EQ(kept[2], 3);
}

// Readers for three small replies. The block and account readers report a status and write through
// a pointer; the transaction reader returns its 0 or 1 directly.
TEST(TronChainReaders, BlockTransactionInfoAndAccount)
{
    // An arbitrary start value, set again after the successful read, so that the last check can
    // tell "left alone" from "set to 0".
    uint64_t stamp = 77;
    EXPECT_EQ(WebServiceTron::ReadBlockTimestamp(
                  ReplyOf(R"({"blockID":"00","block_header":{"raw_data":{"number":52000000,"timestamp":1690000000123},"witness_signature":"00"}})"),
                  &stamp),
              0x9000);
    EXPECT_EQ(stamp, 1690000000123u);
    stamp = 77;
    // Each body is valid JSON in which the timestamp cannot be reached or is no unsigned integer:
    // a text, a missing member, a header that is an array, an empty object, an array as the whole
    // reply and a negative number.
    for (const char* body : {R"({"block_header":{"raw_data":{"timestamp":"1690000000123"}}})",
                             R"({"block_header":{"raw_data":{}}})", R"({"block_header":[]})", R"({})", R"([])",
                             R"({"block_header":{"raw_data":{"timestamp":-1}}})"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(WebServiceTron::ReadBlockTimestamp(ReplyOf(body), &stamp), 0x6A83);
    }
    EXPECT_EQ(WebServiceTron::ReadBlockTimestamp(ReplyOf("nope"), &stamp), 0x6602);
    EXPECT_EQ(WebServiceTron::ReadBlockTimestamp(NoReply(), &stamp), 0x6385);
    EXPECT_EQ(stamp, 77u) << "unchanged on failure";

    // Only the presence of "blockNumber" in an object counts, so even null gives 1. There is no
    // separate error value: a body that is no JSON gives 0, the same as {} does for an unknown id.
    EXPECT_EQ(WebServiceTron::ReadTransactionInfo(ReplyOf(R"({"id":"ab","blockNumber":52000000,"blockTimeStamp":1})")), 1);
    EXPECT_EQ(WebServiceTron::ReadTransactionInfo(ReplyOf(R"({"blockNumber":null})")), 1) << "the member decides";
    EXPECT_EQ(WebServiceTron::ReadTransactionInfo(ReplyOf("{}")), 0);
    EXPECT_EQ(WebServiceTron::ReadTransactionInfo(ReplyOf("[{\"blockNumber\":1}]")), 0);
    EXPECT_EQ(WebServiceTron::ReadTransactionInfo(ReplyOf("busy")), 0);

    // The empty object is a good answer that means "no such account": status 0x9000 with exists
    // false. Callers have to look at the status first, since only then does the flag say anything.
    bool exists = false;
    EXPECT_EQ(WebServiceTron::ReadAccountNet(ReplyOf(R"({"freeNetLimit":600,"TotalNetLimit":43200000000,"TotalNetWeight":1})"), &exists), 0x9000);
    EXPECT_TRUE(exists);
    EXPECT_EQ(WebServiceTron::ReadAccountNet(ReplyOf("{}"), &exists), 0x9000);
    EXPECT_FALSE(exists);
    EXPECT_EQ(WebServiceTron::ReadAccountNet(ReplyOf("<"), &exists), 0x6602);
    EXPECT_EQ(WebServiceTron::ReadAccountNet(NoReply(), &exists), 0x6385);
}

TEST(TronClient, IdentityAndSlotsNotOffered)
{
    // A base URL is configured so that the codes below are not just those of a missing one, and no
    // server is needed because no call here gets as far as a request.
    WebServiceTron client(nullptr, Settings("https://127.0.0.1:1"), {});
    EXPECT_EQ(client.ServiceId(), 7);
    EXPECT_EQ(client.DisplayName(), "Trongrid");
    // The header name reads as a secret wherever a name is redacted.
    EXPECT_TRUE(HttpUrlPolicy::IsSecretName(WebServiceTron::kApiKeyHeader));

    EXPECT_EQ(client.SpenderBalance(WT_tron, {kOwner}, nullptr, 0, "", ""), 0x6D00);
    std::vector<uint8_t> raw;
    EXPECT_EQ(client.RawTransaction(WT_tron, {"ab"}, &raw, nullptr), 0x6D00);
    transactionDataS details;
    EXPECT_EQ(client.TransactionDetails(WT_tron, "ab", &details, nullptr), 0x6D00);
    std::vector<tokenInfoS> tokens;
    EXPECT_EQ(client.TokenSearch("TRX", nullptr, &tokens), 0x6D00);
    EXPECT_EQ(client.MinMaxFees({WT_tron}, {}), 0x6D00);
    uint256_t fee;
    // This one answers 0x9407 although a base URL is set, unlike the operations above with their
    // 0x6D00. Callers that test for "not offered" have to expect both codes.
    EXPECT_EQ(client.FeeForTransaction(WT_tron, {1, 2}, &fee), 0x9407);

    // The key header only when a key is configured.
    EXPECT_TRUE(client.apiKeyHeaders(WT_tron).empty());
    WebServiceTron keyed(nullptr, Settings("https://127.0.0.1:1", kApiKey), {});
    // The extra parentheses are needed because the preprocessor would otherwise split the macro
    // arguments at the comma inside the braces.
    EXPECT_EQ(keyed.apiKeyHeaders(WT_tron), (AsioHeaderList{{"TRON-PRO-API-KEY", kApiKey}}));
    // TRC-10 and TRC-20 types read the settings of their parent, Tron.
    const auto trc10 = static_cast<walletTypeE>(uint32_t{WT_tron} | uint32_t{TS_trc10} | WalletTypeMask::Custom);
    // Settings() has an entry for WT_tron only, so the header can come only from the parent type.
    // If the lookup used the full token type, the list would be empty and token requests would go
    // out without the key.
    EXPECT_EQ(keyed.apiKeyHeaders(trc10).size(), 1u);
}

TEST(TronClient, NoBaseUrlAnswersBadCurrencyFirst)
{
    // The RPC settings are never read.
    WebServiceTron client(nullptr, {}, Settings("https://127.0.0.1:1"));
    // Shows that the completion is not run when Balance itself returns an error. The caller learns
    // of the failure from the return value alone and must not wait for a call.
    bool called = false;
    EXPECT_EQ(client.Balance(WT_tron, {kOwner}, "", [&](uint16_t, const auto&) { called = true; }), 0x9407);
    EXPECT_FALSE(called);
    std::vector<transactionDataS> history;
    // Starts with a text so that the check below proves that Transactions clears it, instead of
    // leaving a stale source behind on failure.
    std::string source = "old";
    EXPECT_EQ(client.Transactions(WT_tron, {kOwner}, &history, nullptr, &source), 0x9407);
    EXPECT_EQ(source, "");
    EXPECT_EQ(client.Transactions(WT_tron, {kOwner}, nullptr, nullptr, nullptr), 0x6AF0) << "output checked first";
    std::vector<unspentOutputS> unspent;
    EXPECT_EQ(client.UnspentTransactions(WT_tron, {kOwner}, &unspent, false, nullptr), 0x9407);
    // Null data, zero length, null outputs and "not an address" would each give 0x6AF0 or another
    // code with a base URL configured. Here 0x9407 comes out each time, so these methods look up
    // the base URL before they check their arguments; Transactions above does its output check
    // before that.
    EXPECT_EQ(client.SendTransaction(WT_tron, nullptr, 0, false), 0x9407);
    EXPECT_EQ(client.OutboundTransactionsCount(WT_tron, kOwner, nullptr), 0x9407);
    EXPECT_EQ(client.TransactionStatus(WT_tron, {}, nullptr, 0), 0x9407);
    EXPECT_EQ(client.AddressExists(WT_tron, "not an address", nullptr), 0x9407);
}

// ---------------------------------------------------------------------------
// Against the local HTTPS server
// ---------------------------------------------------------------------------

namespace {

using wstest::gLog;
using wstest::gLogMutex;
using wstest::CaptureLog;
using Answer = wstest::BalanceWaiter;

// Runs each test against the local server. A test scripts the routes, makes a client, calls one
// operation and then compares the requests the server has logged. The routes must be scripted
// before the client is used, because the server answers only what it was told.
class TronOnServer : public wstest::ServerTest {
protected:
    void TearDown() override
    {
        // Whatever the test did, the API key never reached the log.
        std::lock_guard lock(gLogMutex);
        // The lock is held over the whole loop because the log is shared with code that may still
        // be writing to it. The offending line is printed on failure.
        for (const std::string& line : gLog)
            EXPECT_EQ(line.find(kApiKey), std::string::npos) << line;
    }

    // New routes and an empty request log.
    static bool Script(const std::string& routes)
    {
        // Reset comes first and the routes are sent only if it succeeded, so a test never counts
        // requests of the case before it. Both results go back to the caller, who asserts them.
        return server_->Reset() && server_->Script(R"({"routes":[)" + routes + "]}");
    }
    // "replies" is a list of reply objects separated by commas, used up one per request; a single
    // one serves any number of requests. The path is given without a query, which the tests check
    // in the request log instead.
    static std::string Route(const char* method, const std::string& path, const std::string& replies)
    {
        return std::string(R"({"method":")") + method + R"(","path":")" + path + R"(","replies":[)" + replies + "]}";
    }
    // The body is embedded as JSON, so it must be valid JSON itself. Replies that are meant to be
    // unreadable are written with a "body" text instead.
    static std::string Json(const std::string& body) { return R"({"json":)" + body + "}"; }
    static std::string HistoryPath(const std::string& address) { return "/v1/accounts/" + address + "/transactions"; }

    WebServiceTron Client(const std::string& key = kApiKey) const
    {
        return WebServiceTron(nullptr, Settings(server_->Url(""), key), {});
    }

    // Takes gLogMutex itself, so the caller must not hold it. It counts lines and not occurrences:
    // a line with the text twice counts once.
    static size_t LogLinesWith(const std::string& text)
    {
        std::lock_guard lock(gLogMutex);
        return static_cast<size_t>(std::count_if(gLog.begin(), gLog.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

};

// The exact query of a first page; later pages add "&fingerprint=" to it. Its limit of 200 has to
// agree with the number from which ReadHistoryPage regards a page as full, or paging would stop
// too early.
constexpr const char* kHistoryQuery = "type=Payment&result=tesSUCCESS&limit=200";

} // namespace

TEST_F(TronOnServer, BalanceFansOutWithTheKeyHeader)
{
    const std::string third = "TLa2f6VPqDgRE67v1736s7bJ8Ray5wYjU7";
    // Three addresses with three outcomes. The 404 reply carries a readable balance of 5 on
    // purpose: it must be dropped because of its HTTP status and must not appear in the result.
    ASSERT_TRUE(Script(Route("GET", "/v1/accounts/" + kOwner,
                             Json(R"({"data":[{"address":"41608f","balance":1500000,"trc20":[{")" + kUsdt
                                  + R"(":"1000000"}]}],"success":true,"meta":{"at":1,"page_size":1}})"))
                       + "," + Route("GET", "/v1/accounts/" + kOther, R"({"status":404,"json":{"data":[{"balance":5}]}})")
                       + "," + Route("GET", "/v1/accounts/" + third, R"({"close":true})")));
    WebServiceTron client = Client();
    Answer answer;
    // The return value only says that the requests were started. The balances arrive through the
    // completion, so the test has to wait before it reads anything.
    ASSERT_EQ(client.Balance(WT_tron, {kOwner, kOther, third}, "", answer.Completion()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    // Gives a second completion call time to arrive. Without the pause the check for exactly one
    // call could pass before a surplus one shows.
    std::this_thread::sleep_for(100ms);
    {
        std::lock_guard lock(answer.mutex);
        EXPECT_EQ(answer.calls, 1);
        // The overall status stays 0x9000 although two of three addresses failed. A caller finds
        // out which ones by looking for addresses missing from the map.
        EXPECT_EQ(answer.status, 0x9000);
        ASSERT_EQ(answer.map.size(), 1u) << "an HTTP error and a dropped connection leave their addresses out";
        EXPECT_EQ(BalanceOf(answer.map.at(kOwner)), uint256_t(1500000));
    }
    const auto log = server_->Log(6);
    // A lower bound and not an exact count, so further requests are allowed, but whatever was
    // logged must have the key, the content type and an empty query.
    ASSERT_GE(log.size(), 3u);
    for (const wstest::LoggedRequest& request : log) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.query, "");
        EXPECT_EQ(request.Header("TRON-PRO-API-KEY"), kApiKey);
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
    }
    EXPECT_EQ(LogLinesWith("/v1/accounts/" + kOwner), 1u) << "the request is logged, without its key";

    // A TRC-20 balance from the same reply; no key configured: no header.
    ASSERT_TRUE(server_->Reset());
    WebServiceTron keyless = Client("");
    Answer token;
    ASSERT_EQ(keyless.Balance(WT_tron, {kOwner}, kUsdt, token.Completion()), 0x9000);
    ASSERT_TRUE(token.Wait());
    {
        std::lock_guard lock(token.mutex);
        ASSERT_EQ(token.map.size(), 1u);
        // The same reply holds 1500000 sun and 1000000 units of the token. The contract handed to
        // Balance decides which of them is read, while the request path stays the same.
        EXPECT_EQ(BalanceOf(token.map.at(kOwner)), uint256_t(1000000));
    }
    const auto plain = server_->Log(1);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].Header("TRON-PRO-API-KEY"), "");
}

TEST_F(TronOnServer, HistoryPagesByFingerprint)
{
    // Two pages for the owner (a full one with a fingerprint, then a short
    // one); the second address answers "success" false at once, the third
    // on its second page.
    const std::string third = "TLa2f6VPqDgRE67v1736s7bJ8Ray5wYjU7";
    ASSERT_TRUE(Script(Route("GET", HistoryPath(kOwner), Json(Page("a", 200, "fp/1+2")) + "," + Json(Page("b", 5, "ignored")))
                       + "," + Route("GET", HistoryPath(kOther), Json(Page("c", 3, nullptr, false)))
                       + "," + Route("GET", HistoryPath(third),
                                     Json(Page("d", 200, "next")) + "," + Json(Page("e", 3, nullptr, false)))));
    WebServiceTron client = Client();
    std::vector<transactionDataS> history;
    std::string source;
    // A "success" of false ends only the address it came for. The call goes on with the next
    // address and still returns 0x9000, unlike the failures in
    // HistoryFailuresStopAndKeepWhatWasRead.
    ASSERT_EQ(client.Transactions(WT_tron, {kOwner, kOther, third}, &history, "", &source), 0x9000);
    EXPECT_EQ(source, "TronGrid");
    // 200 + 5 from the owner, nothing from the second address and 200 from the third make 405; the
    // three transfers in the reply with "success" false are not read. So b0 is at index 200 and d0
    // at 205.
    ASSERT_EQ(history.size(), 405u);
    EXPECT_EQ(history[0].txId, "a0");
    EXPECT_EQ(history[200].txId, "b0");
    EXPECT_EQ(history[205].txId, "d0");

    const auto log = server_->Log(5);
    // Two requests for the owner, one for the second address and two for the third, in this order:
    // the addresses are read one after the other. The fingerprint "ignored" of the short page
    // leads to no sixth request.
    ASSERT_EQ(log.size(), 5u);
    const std::string expected[][2] = {
        {HistoryPath(kOwner), kHistoryQuery},
        // The server's text travels percent-encoded (RFC 3986, section 2.3).
        {HistoryPath(kOwner), std::string(kHistoryQuery) + "&fingerprint=fp%2F1%2B2"},
        {HistoryPath(kOther), kHistoryQuery},
        {HistoryPath(third), kHistoryQuery},
        {HistoryPath(third), std::string(kHistoryQuery) + "&fingerprint=next"},
    };
    for (size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].method, "GET");
        EXPECT_EQ(log[i].path, expected[i][0]);
        EXPECT_EQ(log[i].query, expected[i][1]);
        EXPECT_EQ(log[i].Header("TRON-PRO-API-KEY"), kApiKey);
    }
}

TEST_F(TronOnServer, PagingEndsWhenAPageAddsNothingNew)
{
    // The number of requests matters as much as the number of records. In the first two cases page
    // 2 adds nothing, so 2 requests and 200 records are right, and z0 is never fetched. In the
    // third, page 2 brings one new id and page 3 another: 200 + 1 + 1 = 202 records from 3
    // requests.
    const struct Case {
        const char* name;
        std::string replies;
        size_t requests;
        size_t records;
    } cases[] = {
        // The same full page with the same fingerprint, for ever.
        {"the same page again", Json(Page("a", 200, "same")), 2, 200},
        // A new fingerprint, but only transactions already listed.
        {"new fingerprint, old transactions", Json(Page("a", 200, "one")) + "," + Json(Page("a", 200, "two")) + ","
             + Json(Page("z", 1, nullptr)), 2, 200},
        // Partly new: paging goes on, the repeated ones are not listed twice.
        {"overlapping pages", Json(Page("a", 200, "one")) + "," + [] {
             // Only the id of the first element is changed, so 199 of the 200 transactions repeat
             // page 1 and one is new. That single one has to be enough to keep the paging going.
             std::string p = Page("a", 200, "two");
             const std::string first = R"("txID":"a0")";
             return Json(p.replace(p.find(first), first.size(), R"("txID":"new")"));
         }() + "," + Json(Page("z", 1, nullptr)), 3, 202},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Script(Route("GET", HistoryPath(kOwner), c.replies)));
        WebServiceTron client = Client();
        std::vector<transactionDataS> history;
        ASSERT_EQ(client.Transactions(WT_tron, {kOwner}, &history, nullptr, nullptr), 0x9000);
        EXPECT_EQ(history.size(), c.records);
        // Leaves time for a request too many to reach the server before the log is counted.
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(server_->Log().size(), c.requests);
    }
}

TEST_F(TronOnServer, HistoryFailuresStopAndKeepWhatWasRead)
{
    // All three failures strike on the second page, when 200 records have already been read. The
    // status is that of the page reader, and the records read so far are still delivered with it.
    const struct Case {
        const char* name;
        std::string secondPage;
        uint16_t status;
    } cases[] = {
        {"dropped connection", R"({"close":true})", 0x6385},
        {"not JSON, whatever the status", R"({"status":200,"body":"upstream timeout"})", 0x6602},
        {"no meta", Json(R"({"data":[],"success":true})"), 0x6A83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // kOther has a working route, so asking for it would succeed and add b0. The record count
        // and the request log would both show it.
        ASSERT_TRUE(Script(Route("GET", HistoryPath(kOwner), Json(Page("a", 200, "fp")) + "," + c.secondPage)
                           + "," + Route("GET", HistoryPath(kOther), Json(Page("b", 1, nullptr)))));
        WebServiceTron client = Client();
        std::vector<transactionDataS> history;
        EXPECT_EQ(client.Transactions(WT_tron, {kOwner, kOther}, &history, nullptr, nullptr), c.status);
        EXPECT_EQ(history.size(), 200u) << "the first page stays; the next address is not asked";
        for (const wstest::LoggedRequest& request : server_->Log())
            EXPECT_EQ(request.path, HistoryPath(kOwner));
    }

    // A refused connection, and the arguments checked before any request.
    WebServiceTron closed(nullptr, Settings(server_->ClosedUrl(""), kApiKey), {});
    std::vector<transactionDataS> history;
    EXPECT_EQ(closed.Transactions(WT_tron, {kOwner}, &history, nullptr, nullptr), 0x6385);
    ASSERT_TRUE(server_->Reset());
    WebServiceTron client = Client();
    std::string source;
    // The source is written before the output pointer is checked, so it is filled in even though
    // the call fails with 0x6AF0.
    EXPECT_EQ(client.Transactions(WT_tron, {kOwner}, nullptr, nullptr, &source), 0x6AF0);
    EXPECT_EQ(source, "TronGrid") << "the source text comes first";
    // An empty list of addresses is no error: 0x9000 with nothing to do and no request.
    EXPECT_EQ(client.Transactions(WT_tron, {}, &history, nullptr, nullptr), 0x9000);
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(server_->Log().empty());
}

// There is no call of its own for unspent outputs: they are derived from the TRX history, by
// keeping the transfers whose recipient is the address asked for. An entry therefore stands for an
// incoming transfer, whether or not the money has been spent since.
TEST_F(TronOnServer, UnspentOutputsAreTheIncomingTrxTransfers)
{
    ASSERT_TRUE(Script(Route("GET", HistoryPath(kOwner), Json(ReadFixture("tron_transactions.json")))));
    WebServiceTron client = Client();
    std::vector<unspentOutputS> unspent;
    // Here the source goes into a plain character buffer supplied by the caller, unlike the
    // std::string of Transactions.
    char source[128] = "";
    ASSERT_EQ(client.UnspentTransactions(WT_tron, {kOwner}, &unspent, false, source), 0x9000);
    EXPECT_STREQ(source, "TronGrid");
    // Of the two TRX transfers only the one paying the owner.
    ASSERT_EQ(unspent.size(), 1u);
    EXPECT_EQ(unspent[0].txId, "d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4d4");
    EXPECT_EQ(unspent[0].amount, uint256_t(42));
    EXPECT_EQ(unspent[0].outputIndex, 0u);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].query, kHistoryQuery) << "no filter";
}

TEST_F(TronOnServer, SendTransactionBroadcastsHex)
{
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
        std::string text;
    } cases[] = {
        {"accepted", Json(R"({"result":true,"code":"SUCCESS","message":"","txid":"d5ec7","transaction":"{}"})"), 0x9000,
         "d5ec7"},
        {"accepted without an id", Json(R"({"result":true})"), 0x9000, ""},
        {"refused", Json(R"({"result":false,"code":"SIGERROR","message":"76616c6964617465"})"), 0x6602,
         R"({"result":false,"code":"SIGERROR","message":"76616c6964617465"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Script(Route("POST", "/wallet/broadcasthex", c.reply)));
        WebServiceTron client = Client();
        // The buffer is larger than the length of 3 given to SendTransaction below. The method may
        // use only those 3 bytes, for the transaction and for the answer alike, so "d5ec7" comes
        // back as "d5" with its terminator.
        uint8_t buffer[128];
        std::memset(buffer, 0xEE, sizeof buffer);
        buffer[0] = 0x0A;
        buffer[1] = 0x02;
        buffer[2] = 0xDB;
        EXPECT_EQ(client.SendTransaction(WT_tron, buffer, 3, true), c.status) << "broadcast even with the test flag";
        // The answer is cut to the length the caller gave: 2 characters.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer)), c.text.substr(0, 2));
        const auto log = server_->Log(1);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].method, "POST");
        // The bytes 0A 02 DB travel as upper-case hexadecimal with two digits each, leading zeros
        // included.
        EXPECT_EQ(log[0].body, R"({"transaction":"0A02DB"})");
        EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
        EXPECT_EQ(log[0].Header("TRON-PRO-API-KEY"), kApiKey);
    }

    // Room for the whole id.
    ASSERT_TRUE(Script(Route("POST", "/wallet/broadcasthex", Json(R"({"result":true,"txid":"d5ec7"})"))));
    WebServiceTron client = Client();
    // The length passed below is the size of the transaction as well as the room for the answer.
    // All 64 bytes are thus broadcast, 62 of them zero, which does not matter to this server.
    uint8_t buffer[64] = {0x0A, 0x02};
    EXPECT_EQ(client.SendTransaction(WT_tron, buffer, sizeof buffer, false), 0x9000);
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer), "d5ec7");
    // A null buffer and a length of 0 are each refused with 0x6AF0, now that a base URL is
    // configured.
    EXPECT_EQ(client.SendTransaction(WT_tron, nullptr, 5, false), 0x6AF0);
    EXPECT_EQ(client.SendTransaction(WT_tron, buffer, 0, false), 0x6AF0);

    // No reply: the transaction stays in the buffer.
    WebServiceTron closed(nullptr, Settings(server_->ClosedUrl(""), kApiKey), {});
    // The buffer must survive a failed connection because the caller needs the same bytes for
    // another attempt. The first and last byte stand for the rest.
    uint8_t kept[4] = {0x0A, 0x02, 0xDB, 0x01};
    EXPECT_EQ(closed.SendTransaction(WT_tron, kept, sizeof kept, false), 0x6385);
    EXPECT_EQ(kept[0], 0x0A);
    EXPECT_EQ(kept[3], 0x01);
}

TEST_F(TronOnServer, NewestBlockTimestampForEveryAddress)
{
    ASSERT_TRUE(Script(Route("GET", "/wallet/getnowblock",
                             Json(R"({"blockID":"0000","block_header":{"raw_data":{"number":52000000,"timestamp":1690000000123,"version":28},"witness_signature":"00"}})"))));
    WebServiceTron client = Client();
    // The address has no influence on the answer, so even an empty one is accepted. The value is
    // the time of the newest block in milliseconds and not a count of transactions, whatever the
    // method is called.
    for (const std::string& address : {kOwner, kOther, std::string()}) {
        uint64_t value = 0;
        EXPECT_EQ(client.OutboundTransactionsCount(WT_tron, address, &value), 0x9000);
        EXPECT_EQ(value, 1690000000123u);
    }
    EXPECT_EQ(client.OutboundTransactionsCount(WT_tron, kOwner, nullptr), 0x6AF0);
    const auto log = server_->Log(3);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].query, "");

    ASSERT_TRUE(Script(Route("GET", "/wallet/getnowblock", Json("{}"))));
    // Starts at 5 to show that a reply without a block header leaves the caller's value as it was.
    uint64_t value = 5;
    EXPECT_EQ(client.OutboundTransactionsCount(WT_tron, kOwner, &value), 0x6A83);
    EXPECT_EQ(value, 5u);
}

TEST_F(TronOnServer, TransactionStatusOnePerId)
{
    // Attempts in request order: id1, id2, id1 again.
    ASSERT_TRUE(Script(Route("GET", "/wallet/gettransactioninfobyid",
                             Json(R"({"id":"id1","blockNumber":52000000,"blockTimeStamp":1690000000000})") + ","
                                 + Json("{}") + ","
                                 + Json(R"({"id":"id1","blockNumber":52000000})"))));
    WebServiceTron client = Client();
    uint8_t statuses[5];
    // Filled with 9, which is neither of the two answers, so a byte that was never written would
    // show.
    std::memset(statuses, 9, sizeof statuses);
    // Four ids and five bytes: id1 has a block and gives 1, the empty id gives 0 without a
    // request, id2 gets {} and gives 0, and id1 is asked again and gives 1. That makes 3 requests
    // for 4 ids.
    ASSERT_EQ(client.TransactionStatus(WT_tron, {"id1", "", "id2", "id1"}, statuses, 5), 0x9000);
    EXPECT_EQ(std::vector<uint8_t>(statuses, statuses + 5), (std::vector<uint8_t>{1, 0, 0, 1, 0}))
        << "a repeated id gets its answer at its own position; the byte past the ids is cleared";
    const auto log = server_->Log(3);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].query, "value=id1");
    EXPECT_EQ(log[1].query, "value=id2");
    EXPECT_EQ(log[2].query, "value=id1");

    // Counts and arguments, checked before any request.
    ASSERT_TRUE(server_->Reset());
    // The array must have at least one byte per id. Three ids with room for 2, or one id with room
    // for 0, give 0x6700, while an empty list or a null array gives 0x6AF0.
    EXPECT_EQ(client.TransactionStatus(WT_tron, {"a", "b", "c"}, statuses, 2), 0x6700);
    EXPECT_EQ(client.TransactionStatus(WT_tron, {"a"}, statuses, 0), 0x6700);
    EXPECT_EQ(client.TransactionStatus(WT_tron, {}, statuses, 2), 0x6AF0);
    EXPECT_EQ(client.TransactionStatus(WT_tron, {"a"}, nullptr, 2), 0x6AF0);
    // An id from outside stays one query value.
    ASSERT_TRUE(Script(Route("GET", "/wallet/gettransactioninfobyid", Json("{}"))));
    EXPECT_EQ(client.TransactionStatus(WT_tron, {"ab&visible=true"}, statuses, 1), 0x9000);
    const auto escaped = server_->Log(1);
    ASSERT_EQ(escaped.size(), 1u);
    // "&" becomes %26 and "=" becomes %3D. Left as they are, they would end the value and add a
    // parameter "visible" to the request.
    EXPECT_EQ(escaped[0].query, "value=ab%26visible%3Dtrue");

    // No reply ends the operation; bytes already written stay.
    WebServiceTron closed(nullptr, Settings(server_->ClosedUrl(""), kApiKey), {});
    std::memset(statuses, 9, sizeof statuses);
    EXPECT_EQ(closed.TransactionStatus(WT_tron, {"", "a"}, statuses, 2), 0x6385);
    EXPECT_EQ(statuses[0], 0);
    // The request for "a" failed, and yet its byte is 0 and no longer the 9 from above. After an
    // error a 0 therefore does not mean that the id was looked up, and the status has to be
    // checked first.
    EXPECT_EQ(statuses[1], 0);
}

TEST_F(TronOnServer, AddressExistsAsksWithTheHexAddress)
{
    ASSERT_TRUE(Script(Route("GET", "/wallet/getaccountnet",
                             Json(R"({"freeNetLimit":600,"TotalNetLimit":43200000000,"TotalNetWeight":84687233463})")
                                 + "," + Json("{}") + R"(,{"body":"<html>"})")));
    WebServiceTron client = Client();
    bool exists = false;
    // The three calls are the same and differ only in the scripted reply: an account, an empty
    // object and a body that is no JSON. The order of the calls has to follow the order of the
    // replies.
    EXPECT_EQ(client.AddressExists(WT_tron, kOwner, &exists), 0x9000);
    EXPECT_TRUE(exists);
    EXPECT_EQ(client.AddressExists(WT_tron, kOwner, &exists), 0x9000);
    EXPECT_FALSE(exists) << "an unknown account";
    EXPECT_EQ(client.AddressExists(WT_tron, kOwner, &exists), 0x6602);
    const auto log = server_->Log(3);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].query, "address=" + kOwnerHex);

    // Not a Tron address: no request.
    ASSERT_TRUE(server_->Reset());
    // The first address differs from kOwner only in its last character, so it has the right length
    // and alphabet and fails on its checksum alone. The third has the hexadecimal digits of the
    // owner behind 0x, a form that is not accepted here.
    for (const std::string& address : {std::string("TJmmqjb1DK9TTZbQXzRQ2AuA94z4gKAPFi"), std::string(""),
                                       std::string("0x608f8da72479edc7dd921e4c30bb7e7cddbe722e")}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(client.AddressExists(WT_tron, address, &exists), 0x6AF0);
    }
    EXPECT_EQ(client.AddressExists(WT_tron, kOwner, nullptr), 0x6AF0);
    // Leaves time for an unwanted request to arrive, as otherwise the log could be empty merely
    // because it was read too early.
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(server_->Log().empty());
}
