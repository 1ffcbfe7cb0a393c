// The Stellar Horizon client: its exact amount and time readers, its reply
// readers fed in memory, and every operation against the local HTTPS server
// answering in Horizon's documented shapes (developers.stellar.org, Horizon
// API reference: Accounts, Transactions, Payments, "Submit a Transaction",
// Errors; an error is an RFC 7807 problem document {"type", "title",
// "status", "detail"}; a list is {"_links", "_embedded": {"records": [...]}}).

#include "devicelib/webservice/WebServiceStellar.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Three fixed addresses play the parts in the fixtures. kMine is the account asked about, and
// kOther is the usual counterpart. kIssuer issues the USDC balances and payments, and also serves
// as a third account, for instance the unfunded one in the balance test.
constexpr const char* kMine = "GAAZI4TCR3TY5OJHCTJC2A4QSY6CJWJH5IAJTGKIN2ER7LBNVKOCCWN7";
constexpr const char* kOther = "GBRPYHIL2CI3FNQ4BXLFMNDLFJUNPU2HY3ZMFSHONUCEOASW7QC7OX2H";
constexpr const char* kIssuer = "GA5ZSEJYB37JRC5AVCIA5MOP4RHTM335X2KGX3IHOJAPP5RE34K4KZVN";
// This label goes into the endpoint settings and is expected back from the client as the source of
// a history and as the label of the unspent outputs.
constexpr const char* kLabel = "Horizon";

using wstest::ReplyOf;

// Horizon's "Resource Missing" problem (Errors: not_found).
const std::string kNotFoundProblem =
    R"({"type":"https://stellar.org/horizon-errors/not_found","title":"Resource Missing","status":404,)"
    R"("detail":"The resource at the url requested was not found."})";
// Horizon's rate limit and server failure problems.
const std::string kRateLimitProblem =
    R"({"type":"https://stellar.org/horizon-errors/rate_limit_exceeded","title":"Rate Limit Exceeded",)"
    R"("status":429,"detail":"The rate limit for the requesting IP address is over its alloted limit."})";
const std::string kServerErrorProblem =
    R"({"type":"https://stellar.org/horizon-errors/server_error","title":"Internal Server Error","status":500,)"
    R"("detail":"An error occurred while processing this request."})";

// Builds an account reply. The sequence goes in between quotes, so a test can pass "12a", "-1" or
// an empty text and still get valid JSON with a text member. The balances go in as raw JSON,
// brackets included, which lets a test place numbers or incomplete objects among the entries.
std::string Account(const std::string& id, const std::string& sequence, const std::string& balances)
{
    return R"({"_links":{"self":{"href":"https://horizon.example/accounts/)" + id + R"("}},"id":")" + id
           + R"(","account_id":")" + id + R"(","sequence":")" + sequence
           + R"(","subentry_count":1,"last_modified_ledger":7654321,"thresholds":{"low_threshold":0,)"
             R"("med_threshold":0,"high_threshold":0},"flags":{"auth_required":false,"auth_revocable":false},)"
             R"("balances":)"
           + balances + R"(,"signers":[{"weight":1,"key":")" + id + R"(","type":"ed25519_public_key"}],)"
           + R"("data":{},"paging_token":")" + id + R"("})";
}

// The amount is quoted but not checked, so "-1.0000000" makes a well-formed entry with an unusable
// amount.
std::string NativeBalance(const std::string& amount)
{
    return R"({"balance":")" + amount
           + R"(","buying_liabilities":"0.0000000","selling_liabilities":"0.0000000","asset_type":"native"})";
}

// An entry in another asset, to be told from the native one by its asset_type. Its limit is 2^63 -
// 1 written with seven decimals.
std::string IssuedBalance(const std::string& amount)
{
    return R"({"balance":")" + amount
           + R"(","limit":"922337203685.4775807","buying_liabilities":"0.0000000",)"
             R"("selling_liabilities":"0.0000000","asset_type":"credit_alphanum4","asset_code":"USDC",)"
             R"("asset_issuer":")"
           + std::string(kIssuer) + R"("})";
}

// A transaction hash of 64 hexadecimal digits made from n: Hash(1) is 58 zeros followed by
// "abc001". The added constant puts the letters a, b and c into the text, without which the
// upper-case test on transaction status would change nothing. The buffer holds the 64 digits and
// the terminator.
std::string Hash(int n)
{
    char text[65];
    std::snprintf(text, sizeof text, "%064x", n + 0xabc000);
    return text;
}

// The paging token of element n, different for each n and rising with it: Token(0) is
// "12884905985" and Token(1) is "12884910081". The values exceed 32 bits, hence the long long
// arithmetic.
std::string Token(int n)
{
    return std::to_string(12884905985LL + 4096LL * n);
}

// Writes the members common to the operations and leaves the JSON object open after the
// transaction hash. A caller has to append its own members, starting with a comma, and the closing
// brace. Token(n) and Hash(n) tie the operation to its place in the paging and to the memo
// transaction with the same n. The fixed created_at is what the readers must turn into 1552584565.
std::string OperationHead(int n, const char* type, int typeI, const std::string& source)
{
    return R"({"_links":{"self":{"href":"https://horizon.example/operations/)" + Token(n) + R"("}},"id":")"
           + Token(n) + R"(","paging_token":")" + Token(n)
           + R"(","transaction_successful":true,"source_account":")" + source + R"(","type":")" + type
           + R"(","type_i":)" + std::to_string(typeI) + R"(,"created_at":"2019-03-14T17:29:25Z",)"
           + R"("transaction_hash":")" + Hash(n) + "\"";
}

// A transfer of the native asset, the kind of payment the history lists. The sender is also the
// source account of the operation.
std::string NativePayment(int n, const std::string& from, const std::string& to, const std::string& amount)
{
    return OperationHead(n, "payment", 1, from) + R"(,"asset_type":"native","from":")" + from + R"(","to":")" + to
           + R"(","amount":")" + amount + "\"}";
}

// A payment that differs from a native one in its asset. The history has to leave it out, yet
// still take its paging token as the cursor.
std::string IssuedPayment(int n, const std::string& from, const std::string& to)
{
    return OperationHead(n, "payment", 1, from) + R"(,"asset_type":"credit_alphanum4","asset_code":"USDC",)"
           + R"("asset_issuer":")" + kIssuer + R"(","from":")" + from + R"(","to":")" + to
           + R"(","amount":"5.0000000"})";
}

// A creation names its parties and its amount differently from a payment: "funder", "account" and
// "starting_balance" stand where a payment has "from", "to" and "amount". The reader has to map
// them onto the same record.
std::string CreateAccount(int n, const std::string& funder, const std::string& account, const std::string& amount)
{
    return OperationHead(n, "create_account", 0, funder) + R"(,"starting_balance":")" + amount
           + R"(","funder":")" + funder + R"(","account":")" + account + "\"}";
}

// An operation that moves no money. It stands for whatever the history must skip while paging past
// it.
std::string ChangeTrust(int n, const std::string& source)
{
    return OperationHead(n, "change_trust", 6, source) + R"(,"asset_type":"credit_alphanum4","asset_code":"USDC",)"
           + R"("asset_issuer":")" + kIssuer + R"(","limit":"922337203685.4775807","trustor":")" + source
           + R"(","trustee":")" + kIssuer + "\"}";
}

// A transaction as the memo request returns it. Its hash is Hash(n), the same text that
// OperationHead(n) writes as transaction_hash, and that match is how a memo finds its payment.
std::string MemoTransaction(int n, const std::string& memo)
{
    return R"({"memo":")" + memo + R"(","memo_type":"text","id":")" + Hash(n) + R"(","paging_token":")" + Token(n)
           + R"(","successful":true,"hash":")" + Hash(n) + R"(","ledger":26684291,)"
           + R"("created_at":"2019-03-14T17:29:25Z","source_account":")" + kOther
           + R"(","fee_charged":"100","max_fee":"100","operation_count":1,"memo_bytes":"")"
           + R"(,"signatures":[]})";
}

// Wraps the records in a Horizon list; an empty vector gives "records":[], a valid page without
// elements. The links are left blank, so the client has to build the address of the next page from
// the paging tokens.
std::string Page(const std::vector<std::string>& records)
{
    std::string list;
    for (const std::string& record : records)
        list += (list.empty() ? "" : ",") + record;
    return R"({"_links":{"self":{"href":""},"next":{"href":""},"prev":{"href":""}},"_embedded":{"records":[)" + list
           + "]}}";
}

// One scripted reply for the test server. The body is inserted as raw JSON and so has to be valid
// itself; for a reply that is not JSON the tests write {"body":"..."} by hand instead.
std::string Json(const std::string& body, int status = 200)
{
    return R"({"status":)" + std::to_string(status) + R"(,"json":)" + body + "}";
}

// One scripted route with its replies in the order they are given out, which is how successive
// pages are served. A route with a single reply answers with it again on later requests: the
// retried 404s and the repeated page in the paging test depend on that.
std::string Route(const char* method, const std::string& path, const std::vector<std::string>& replies)
{
    std::string list;
    for (const std::string& reply : replies)
        list += (list.empty() ? "" : ",") + reply;
    return std::string(R"({"method":")") + method + R"(","path":")" + path + R"(","replies":[)" + list + "]}";
}

// RapidJSON copies the strings while parsing from a const buffer, so the text may be a temporary.
// The values belong to the returned document, which therefore has to outlive any reference to its
// records. A parse error is reported but does not end the test here.
rapidjson::Document Parsed(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

// Settings with Stellar as the single configured service. The API key is empty unless a test wants
// to see that it is not passed on.
WebService::EndpointSettingsMap Settings(const std::string& base, const std::string& apiKey = "")
{
    return {{WT_stellar, endpointSettingS{base, kLabel, apiKey, ""}}};
}

} // namespace

// ---------------------------------------------------------------------------
// Amount and time text
// ---------------------------------------------------------------------------

TEST(StellarAmounts, ExactStroopsFromDecimalText)
{
    // Rows printed by tests/data/stellar_oracle.py (Python's Decimal). Among
    // them amounts a long double detour reads one stroop short ("0.0000015",
    // "1.0000003") and the bounds of Horizon's int64 and of 64 bits.
    const struct {
        // One unit is 10^7 stroops, so "1.5" gives 15000000. Digits after the seventh decimal are
        // cut, not rounded: "0.00000019" gives 1 and not 2. For "1844674407370.95516159" the cut
        // matters more, since rounding the last 9 up would go past 64 bits.
        const char* text;
        uint64_t stroops;
    } amounts[] = {
        {"0", 0ull},
        {"1.5", 15000000ull},
        {"0.0000001", 1ull},
        {"1.1", 11000000ull},
        {"0.0000015", 15ull},
        {"1.0000003", 10000003ull},
        {"4.35", 43500000ull},
        {"922337203685.4775807", 9223372036854775807ull},
        {"1844674407370.9551615", 18446744073709551615ull},
        {"100", 1000000000ull},
        {"100.", 1000000000ull},
        {".5", 5000000ull},
        {"0.00000019", 1ull},
        {"007.0000000", 70000000ull},
        {"1844674407370.95516159", 18446744073709551615ull},
    };
    for (const auto& row : amounts) {
        SCOPED_TRACE(row.text);
        // 77 is in none of the rows, so a reader that reports success without writing its result
        // is caught.
        uint64_t stroops = 77;
        ASSERT_TRUE(WebServiceStellar::decimalStroops(row.text, &stroops));
        EXPECT_EQ(stroops, row.stroops);
    }

    // Not amounts: no sign (a negative text must never wrap), no exponent,
    // no blanks, nothing above 2^64 - 1 stroops.
    for (const char* text : {"", ".", "-1", "-0.0000001", "+1", "1e7", " 1", "1 ", "1.2.3", "abc", "0x10", "1,5",
                             "1844674407370.9551616", "1844674407371", "18446744073709551616", "NaN", "inf"}) {
        // Several of these, such as "1e7", " 1", "0x10", "NaN" and "inf", are accepted by strtod,
        // so a reader built on it would let them through. The overflow is tried in three ways:
        // "1844674407370.9551616" is exactly 2^64 stroops, "1844674407371" passes the bound
        // through its whole part, and "18446744073709551616" does not fit even before it is
        // scaled.
        SCOPED_TRACE(text);
        uint64_t stroops = 77;
        EXPECT_FALSE(WebServiceStellar::decimalStroops(text, &stroops));
        // A refused text must leave the caller's value as it was.
        EXPECT_EQ(stroops, 77u);
    }
}

TEST(StellarTime, CreatedAtIsReadAsUtc)
{
    // Rows printed by tests/data/stellar_oracle.py (calendar.timegm).
    const struct {
        // The rows cover a leap day in a century year, the first second that no longer fits a
        // signed 32-bit time (2^31), and a fraction of a second, which is dropped.
        const char* text;
        int64_t seconds;
    } times[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2019-03-14T17:29:25Z", 1552584565},
        {"2000-02-29T23:59:59Z", 951868799},
        {"2038-01-19T03:14:08Z", 2147483648},
        {"2024-12-31T12:00:00.123Z", 1735646400},
    };
    // Whatever the machine's zone: the epoch's text is 0.
    const char* saved = std::getenv("TZ");
    // The text is copied because setenv may invalidate what getenv returned. After that the
    // pointer serves just to tell an unset variable from an empty one, which are restored
    // differently.
    const std::string previous = saved ? saved : "";
    // A zone west of Greenwich with summer time and one east of it with a half-hour offset, as
    // POSIX writes them with the sign reversed. A reader that took the text as local time would
    // give 18000 for the epoch under EST5EDT.
    for (const char* zone : {"UTC0", "EST5EDT", "IST-5:30"}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        // Makes the C library take up the changed variable, for functions that do not look at it
        // by themselves.
        tzset();
        for (const auto& row : times) {
            SCOPED_TRACE(row.text);
            EXPECT_EQ(WebServiceStellar::CreatedAtSeconds(row.text), row.seconds);
        }
    }
    // The zone belongs to the whole process, so it is put back before the remaining checks;
    // otherwise later tests would run under the last zone of the loop.
    if (saved)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    // Each text breaks one rule: a missing time, a blank for the "T", month 13, day 0, hour 24, a
    // letter in the year, or a cut last digit. The answer -1 marks a text that is no time.
    for (const char* text : {"", "2019-03-14", "2019-03-14 17:29:25", "2019-13-14T17:29:25Z", "2019-03-00T17:29:25Z",
                             "2019-03-14T24:00:00Z", "20x9-03-14T17:29:25Z", "2019-03-14T17:29:2"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(WebServiceStellar::CreatedAtSeconds(text), -1);
    }
}

// ---------------------------------------------------------------------------
// Reply readers
// ---------------------------------------------------------------------------

TEST(StellarReaders, BalanceOfAnAccountReply)
{
    // "used" is the expected return value: whether the reply says something about the balance. An
    // account without a native entry is used and has balance 0. A 404, an error status or a
    // malformed reply is not used, which lets the caller leave the address out instead of showing
    // it as empty.
    const struct {
        const char* name;
        std::string body;
        int32_t status;
        bool used;
        uint64_t balance;
    } cases[] = {
        {"native after an issued asset", Account(kMine, "1", "[" + IssuedBalance("3.0000000") + ","
                                                                 + NativeBalance("1.5000000") + "]"),
         200, true, 15000000},
        {"issued asset only", Account(kMine, "1", "[" + IssuedBalance("3.0000000") + "]"), 200, true, 0},
        {"no balances at all", Account(kMine, "1", "[]"), 200, true, 0},
        {"entries that are no balance are passed over",
         Account(kMine, "1", R"([1,{"asset_type":"native"},{"balance":2,"asset_type":"native"},)"
                             + NativeBalance("2.0000000") + "]"),
         200, true, 20000000},
        {"byte-order mark", "\xEF\xBB\xBF" + Account(kMine, "1", "[" + NativeBalance("0.0000001") + "]"), 200, true,
         1},
        {"a native balance that is no amount", Account(kMine, "1", "[" + NativeBalance("-1.0000000") + "]"), 200,
         false, 0},
        {"Horizon's 404 problem", kNotFoundProblem, 404, false, 0},
        {"a 500 body that looks like an account",
         Account(kMine, "1", "[" + NativeBalance("9.0000000") + "]"), 500, false, 0},
        {"balances no array", R"({"balances":{}})", 200, false, 0},
        {"no object", "[]", 200, false, 0},
        {"not JSON", "<html>", 200, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string key = kMine;
        balanceReply balance{};
        // The reply starts zeroed, so the loop over the other words below can tell whether the
        // reader wrote anything besides the balance, in the refused cases too.
        balance.basic.available = 0;
        EXPECT_EQ(WebServiceStellar::ReadBalance(ReplyOf(c.body, c.status), &key, &balance), c.used);
        if (c.used) {
            EXPECT_EQ(balance.basic.balance, c.balance);
            EXPECT_EQ(key, kMine) << "keyed by the address as requested";
        }
        // Only the balance is written: "available" never holds a computed,
        // let alone a wrapped, value.
        for (int w = 1; w < 10; ++w)
            EXPECT_EQ(balance.words[w], 0u) << w;
    }
}

TEST(StellarReaders, PaymentsPageMovesTheCursorAndListsNativeTransfers)
{
    // Nine elements, seven of them counted: operations 0, 1, 2, 3, 4, 6 and 7. The bare element
    // with paging token "1" and the second copy of payment 1 do not count. Three of the seven
    // become records: the creation and the native payments 1 and 3.
    const std::string page = Page({
        CreateAccount(0, kOther, kMine, "10000.0000000"),
        NativePayment(1, kOther, kMine, "1.0000003"),
        IssuedPayment(2, kOther, kMine),
        R"({"paging_token":"1","type_i":1})",  // lacks the members of an operation: the cursor stays
        NativePayment(3, kMine, kOther, "0.0000015"),
        OperationHead(4, "payment", 1, kOther) + R"(,"asset_type":"native","amount":"1.0000000"})",  // no "to"
        OperationHead(6, "create_account", 0, kOther) + R"(,"starting_balance":"1.0000000"})",  // no "account"
        NativePayment(1, kOther, kMine, "1.0000003"),  // repeated: listed once
        ChangeTrust(7, kMine),
    });
    const rapidjson::Document document = Parsed(page);
    // A reference into the document above, which has to stay alive while the records are read.
    const rapidjson::Value& records = document["_embedded"]["records"];
    // Memos are keyed by transaction hash. The entry for Hash(99) belongs to no payment on the
    // page and must not turn up anywhere.
    const WebServiceStellar::MemoMap memos = {{Hash(1), "invoice 42"}, {Hash(99), "elsewhere"}};
    std::string cursor;
    std::set<std::string> seen;
    std::vector<transactionDataS> out(1);  // appended after what the caller holds
    // The return value counts the operations not seen before, not the records added. A page full
    // of skipped operations therefore still counts as progress, and paging goes on after it.
    EXPECT_EQ(WebServiceStellar::ReadPayments(records, memos, &cursor, seen, &out), 7u);
    EXPECT_EQ(cursor, Token(7)) << "a trust line change is not listed but moves the cursor";
    // One record held beforehand and the three transfers.
    ASSERT_EQ(out.size(), 4u);

    const transactionDataS& creation = out[1];
    EXPECT_EQ(creation.txId, Hash(0));
    ASSERT_EQ(creation.inputs.size(), 1u);
    ASSERT_EQ(creation.outputs.size(), 1u);
    EXPECT_EQ(creation.inputs[0].address, kOther);
    EXPECT_EQ(creation.outputs[0].address, kMine) << "the created account is the recipient";
    // 10000.0000000 units times 10^7 are 100000000000 stroops. Input and output carry the same
    // amount, the fee not being part of either.
    EXPECT_EQ(creation.outputs[0].amount, uint256_t(100000000000ull));
    EXPECT_EQ(creation.inputs[0].amount, uint256_t(100000000000ull));
    EXPECT_EQ(creation.time, 1552584565);
    // The operation's JSON has neither a fee nor a number of confirmations, so 100, 1 and 20 are
    // values the reader fills in itself. The nonce of -1 and the zero size are likewise fixed for
    // this chain.
    EXPECT_EQ(creation.feeUnits, 100u);
    EXPECT_EQ(creation.feePrice, 1u);
    EXPECT_EQ(creation.confirmations, 20u);
    EXPECT_EQ(creation.status, 1);
    EXPECT_EQ(creation.nonce, -1);
    EXPECT_EQ(creation.size, 0u);
    EXPECT_EQ(creation.chainId, 0);
    EXPECT_EQ(creation.outputs[0].memo, "");

    EXPECT_EQ(out[2].txId, Hash(1));
    EXPECT_EQ(out[2].outputs[0].amount, uint256_t(10000003));
    // The memo goes to the output alone; the input of the same record stays without one.
    EXPECT_EQ(out[2].outputs[0].memo, "invoice 42");
    EXPECT_EQ(out[2].inputs[0].memo, "");
    EXPECT_EQ(out[2].outputs[0].operation, "");
    EXPECT_EQ(out[3].txId, Hash(3));
    EXPECT_EQ(out[3].inputs[0].address, kMine);
    EXPECT_EQ(out[3].outputs[0].amount, uint256_t(15));

    // The same page again brings nothing new.
    EXPECT_EQ(WebServiceStellar::ReadPayments(records, memos, &cursor, seen, &out), 0u);
    // The set of seen operations persists between calls and stops the second listing. The count of
    // 0 is also what lets the client end its paging when a server repeats a page.
    EXPECT_EQ(out.size(), 4u);
}

TEST(StellarReaders, APaymentAmountThatIsNoAmountIsLeftOut)
{
    // A payment's "amount" or a creation's "starting_balance" that is no
    // amount, between good payments: it is left out and counted, once
    // however often a page repeats it; the good ones are listed.
    const char* const bad[] = {"\"-1.0000000\"", "\"1e7\"", "\"\"", "\"12abc\"", "\"1844674407370.9551616\"",
                               "\"18446744073709551616\"", "5", "1.5", "null", "true"};
    // The values are raw JSON, with their own quotes where they are texts. The set thus covers
    // both a text that is no amount and a member of another type, such as the number 1.5 or null.
    for (const char* value : bad) {
        for (const bool creation : {false, true}) {
            SCOPED_TRACE(std::string(value) + (creation ? " as a starting balance" : " as a payment amount"));
            const std::string element =
                creation ? OperationHead(2, "create_account", 0, kOther) + R"(,"starting_balance":)" + value
                               + R"(,"funder":")" + kOther + R"(","account":")" + kMine + "\"}"
                         : OperationHead(2, "payment", 1, kOther) + R"(,"asset_type":"native","to":")" + kMine
                               + R"(","amount":)" + value + "}";
            const rapidjson::Document document = Parsed(
                Page({NativePayment(1, kOther, kMine, "1.0000000"), element,
                      NativePayment(3, kOther, kMine, "2.0000000")}));
            std::string cursor = "before";
            // The foreign entry shows that the set is added to and not replaced. It ends with four
            // entries: this one and all three operations, the left-out one included.
            std::set<std::string> seen = {"kept"};
            std::vector<transactionDataS> out(1);
            size_t leftOut = 0;
            EXPECT_EQ(
                WebServiceStellar::ReadPayments(document["_embedded"]["records"], {}, &cursor, seen, &out, &leftOut),
                3u);
            // The bad element is counted among the three operations and once in leftOut, while out
            // grows by the two good payments to three records.
            EXPECT_EQ(leftOut, 1u);
            EXPECT_EQ(out.size(), 3u);
            EXPECT_EQ(seen.size(), 4u);
            EXPECT_EQ(
                WebServiceStellar::ReadPayments(document["_embedded"]["records"], {}, &cursor, seen, &out, &leftOut),
                0u);
            // The counter is carried on from call to call and not reset. The repeated element is
            // already in the set, so it is not counted a second time.
            EXPECT_EQ(leftOut, 1u);
            EXPECT_EQ(out.size(), 3u);
        }
    }
    // A payment of an issued asset is not listed, so its amount is not read.
    const rapidjson::Document issued = Parsed(Page({OperationHead(1, "payment", 1, kOther)
                                                    + R"(,"asset_type":"credit_alphanum4","to":")" + kMine
                                                    + R"(","amount":"x"})"}));
    // The amount "x" would count as left out if it were read. The operation is new and so returns
    // 1, although nothing is listed. The counter is omitted here, as callers may do.
    std::string cursor;
    std::set<std::string> seen;
    std::vector<transactionDataS> out;
    EXPECT_EQ(WebServiceStellar::ReadPayments(issued["_embedded"]["records"], {}, &cursor, seen, &out), 1u);
    EXPECT_TRUE(out.empty());
}

TEST(StellarReaders, MemosNeedHashAndPagingToken)
{
    // The second element lacks a paging token, the third a memo. The fourth has an empty memo and
    // is kept, because an empty text is still a memo.
    const rapidjson::Document document = Parsed(Page({
        MemoTransaction(1, "first"),
        R"({"memo":"no token","hash":"aa"})",
        R"({"memo_type":"none","hash":"bb","paging_token":"2"})",
        R"({"memo":"","hash":"cc","paging_token":"3"})",
    }));
    WebServiceStellar::MemoMap memos;
    WebServiceStellar::ReadMemos(document["_embedded"]["records"], memos);
    // The size is checked before the lookup below, since operator[] on a map inserts an entry for
    // a missing key.
    EXPECT_EQ(memos.size(), 2u);
    EXPECT_EQ(memos[Hash(1)], "first");
    EXPECT_EQ(memos.count("cc"), 1u);
}

TEST(StellarReaders, ErrorBodiesNeverCountAsFound)
{
    // Absence is an answer and not a failure: a 404 gives 0x9000 with found set to false, and so
    // does a problem document saying 404 inside a 200 reply. Rate limits, server errors,
    // unreadable bodies and missing replies each give an error code and leave the question open.
    const struct {
        const char* name;
        AsioReplyS reply;
        uint16_t status;
        bool found;
    } cases[] = {
        {"a transaction", ReplyOf(MemoTransaction(1, "m")), 0x9000, true},
        {"404 whatever the body", ReplyOf("<html>not found</html>", 404), 0x9000, false},
        {"404 problem in a 200", ReplyOf(kNotFoundProblem), 0x9000, false},
        {"rate limit problem", ReplyOf(kRateLimitProblem, 429), 0x91CA, false},
        {"server error problem", ReplyOf(kServerErrorProblem, 500), 0x6602, false},
        {"server error problem in a 200", ReplyOf(kServerErrorProblem), 0x6602, false},
        {"an object under 503", ReplyOf(R"({"hash":"aa"})", 503), 0x6602, false},
        {"not an object", ReplyOf("[]"), 0x6602, false},
        {"not JSON", ReplyOf("busy"), 0x6602, false},
        {"no reply", [] { AsioReplyS r; r.networkError = 1; return r; }(), 0x6385, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from the opposite of the expected value shows both that a success writes the
        // flag and that a failure does not.
        bool found = !c.found;
        EXPECT_EQ(WebServiceStellar::ReadFound(c.reply, &found), c.status);
        EXPECT_EQ(found, c.status == 0x9000 ? c.found : !c.found) << "unchanged on failure";
    }
}

TEST(StellarReaders, SequenceIsReadInSixtyFourBits)
{
    // The reader returns the account's sequence plus one, the number the next transaction needs.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through floating point
    // would show. 2^63 - 1 still has a successor in unsigned 64 bits, while 2^64 - 1 has none and
    // is refused instead of wrapping to 0.
    const struct {
        const char* name;
        AsioReplyS reply;
        uint16_t status;
        uint64_t next;
    } cases[] = {
        {"above 2^53", ReplyOf(Account(kMine, "9007199254740993", "[]")), 0x9000, 9007199254740994ull},
        {"Horizon's int64 bound", ReplyOf(Account(kMine, "9223372036854775807", "[]")), 0x9000,
         9223372036854775808ull},
        {"zero", ReplyOf(Account(kMine, "0", "[]")), 0x9000, 1},
        {"no successor in 64 bits", ReplyOf(Account(kMine, "18446744073709551615", "[]")), 0x6A80, 0},
        {"beyond 64 bits", ReplyOf(Account(kMine, "18446744073709551616", "[]")), 0x6A80, 0},
        {"not decimal", ReplyOf(Account(kMine, "12a", "[]")), 0x6A80, 0},
        {"signed", ReplyOf(Account(kMine, "-1", "[]")), 0x6A80, 0},
        {"empty", ReplyOf(Account(kMine, "", "[]")), 0x6A80, 0},
        {"a number, not a text", ReplyOf(R"({"sequence":5})"), 0x6A83, 0},
        {"404 problem", ReplyOf(kNotFoundProblem, 404), 0x6A83, 0},
        {"an account under 500", ReplyOf(Account(kMine, "5", "[]"), 500), 0x6A83, 0},
        {"not JSON", ReplyOf("oops"), 0x6602, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uint64_t next = 77;
        EXPECT_EQ(WebServiceStellar::ReadSequence(c.reply, &next), c.status);
        // No row expects 77, so the value left after a failure is clearly the caller's own.
        EXPECT_EQ(next, c.status == 0x9000 ? c.next : 77u) << "unchanged on failure";
    }
}

TEST(StellarReaders, SubmissionAndFormText)
{
    std::string hash;
    EXPECT_EQ(WebServiceStellar::ReadSubmission(ReplyOf(R"({"hash":"6e5b","ledger":1})"), &hash), 0x9000);
    EXPECT_EQ(hash, "6e5b");
    // A "hash" counts only as a text and under a success status: the last reply has a proper one
    // but status 400, and is refused like the empty body.
    for (const AsioReplyS& reply : {ReplyOf(""), ReplyOf("{"), ReplyOf(R"({"hash":1})"), ReplyOf(kServerErrorProblem, 500),
                                    ReplyOf(R"({"hash":"6e5b"})", 400)}) {
        hash = "kept";
        EXPECT_EQ(WebServiceStellar::ReadSubmission(reply, &hash), 0x6602);
        EXPECT_EQ(hash, "kept");
    }

    // RFC 4648, section 10 ("fo" is "Zm8="), and the three characters a form
    // value cannot carry as they are.
    EXPECT_EQ(WebServiceStellar::FormBase64({'f', 'o'}), "Zm8%3D");
    EXPECT_EQ(WebServiceStellar::FormBase64({'f', 'o', 'o', 'b', 'a', 'r'}), "Zm9vYmFy");
    // The bytes FB FF give "+/8=", which holds all three characters at once.
    EXPECT_EQ(WebServiceStellar::FormBase64({0xFB, 0xFF}), "%2B%2F8%3D");
}

// ---------------------------------------------------------------------------
// Against the local server
// ---------------------------------------------------------------------------

namespace {

using wstest::gLog;
using wstest::gLogMutex;
using wstest::CaptureLog;
using Answer = wstest::BalanceWaiter;

// Runs the real client against the shared local server. A test scripts the replies, calls an
// operation, then reads the server's log to see what was sent. The server outlives the single test
// and its log grows with each request, so a test that counts requests in several steps calls Reset
// in between.
class StellarOnServer : public wstest::ServerTest {
protected:
    static bool Script(const std::vector<std::string>& routes)
    {
        std::string list;
        for (const std::string& route : routes)
            list += (list.empty() ? "" : ",") + route;
        // Requests without a scripted route get status 599 with a body that is not JSON, so an
        // unexpected request shows up as a failure and does not pass for an empty answer.
        return server_->Script(R"({"routes":[)" + list + R"(],"default":{"status":599,"body":"unscripted"}})");
    }
    static std::string AccountPath(const std::string& address) { return "/horizon/accounts/" + address; }
    // The requests that reached the server, in order; none stray.
    static std::vector<wstest::LoggedRequest> Requests(size_t expected)
    {
        // The count is checked without ending the test, so callers that index several entries
        // check the size again with ASSERT.
        auto log = server_->Log(expected, 3000);
        EXPECT_EQ(log.size(), expected);
        return log;
    }

    WebServiceStellar client{nullptr, Settings(server_->Url("/horizon")), {}};
    // A client without any endpoint, for the checks that must refuse with 0x9407 before anything
    // is sent.
    WebServiceStellar unconfigured{nullptr, {}, {}};
};

// The exact query of a first payments page. Later pages must send the same text followed by the
// cursor, which is why the tests append to it.
const std::string kPaymentsQuery = "type=Payment&result=tesSUCCESS&limit=200";

} // namespace

TEST_F(StellarOnServer, BalanceOfFundedIssuedOnlyAndUnfundedAccounts)
{
    const std::string funded = kMine, issuedOnly = kOther, unfunded = kIssuer;
    ASSERT_TRUE(Script({
        Route("GET", AccountPath(funded),
              {Json(Account(funded, "1", "[" + IssuedBalance("7.0000000") + "," + NativeBalance("1.5000000") + "]"))}),
        Route("GET", AccountPath(issuedOnly), {Json(Account(issuedOnly, "1", "[" + IssuedBalance("7.0000000") + "]"))}),
        Route("GET", AccountPath(unfunded), {Json(kNotFoundProblem, 404)}),
    }));
    Answer answer;
    // The returned 0x9000 says that the request was taken on; the balances and their own status
    // arrive through the completion.
    ASSERT_EQ(client.Balance(WT_stellar, {funded, issuedOnly, unfunded}, "ignored", answer.Completion()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    std::this_thread::sleep_for(100ms);  // a second completion would land here
    {
        // The completion may run on another thread, so its results are read under the lock it
        // shares with the test.
        std::lock_guard lock(answer.mutex);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.status, 0x9000);
        ASSERT_EQ(answer.map.size(), 2u) << "the unfunded account is left out";
        EXPECT_EQ(answer.map.at(funded).basic.balance, 15000000u);
        EXPECT_EQ(answer.map.at(funded).basic.available, 0u);
        EXPECT_EQ(answer.map.at(issuedOnly).basic.balance, 0u);
    }
    // Six requests for three addresses: one for each of the two accounts found and four for the
    // unfunded one, whose 404 is retried.
    for (const auto& request : server_->Log(6)) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.query, "");
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
        EXPECT_TRUE(request.body.empty());
    }

    // No base URL: refused at once, the completion never runs.
    Answer none;
    EXPECT_EQ(unconfigured.Balance(WT_stellar, {funded}, "", none.Completion()), 0x9407);
    std::lock_guard lock(none.mutex);
    EXPECT_EQ(none.calls, 0);
}

TEST_F(StellarOnServer, HistoryOf450PaymentsInThreePages)
{
    // 450 operations of the account: its creation first, then payments both
    // ways; element 199 (the last of page one) is a trust line change and
    // element 399 (the last of page two) a payment in an issued asset.
    std::vector<std::string> pages[3];
    // Operations 0 to 199, 200 to 399 and 400 to 449 make pages of 200, 200 and 50. A full page
    // makes the client ask for another, and the short one ends the history. Each full page ends in
    // an operation that is not listed, so a cursor taken from the last listed record would be
    // Token(198) and not Token(199).
    for (int i = 0; i < 450; ++i) {
        std::string op;
        if (i == 0)
            op = CreateAccount(i, kOther, kMine, "10000.0000000");
        else if (i == 199)
            op = ChangeTrust(i, kMine);
        else if (i == 399)
            op = IssuedPayment(i, kOther, kMine);
        else if (i % 2)
            op = NativePayment(i, kOther, kMine, std::to_string(i) + ".0000001");
        else
            op = NativePayment(i, kMine, kOther, "0.0000015");
        pages[i / 200].push_back(op);
    }
    // Memos of the latest transactions only: the one of operation 440 is
    // among them, the one of operation 5 is not.
    ASSERT_TRUE(Script({
        Route("GET", AccountPath(kMine) + "/transactions",
              {Json(Page({MemoTransaction(440, "latest"), MemoTransaction(441, "not a payment of mine")}))}),
        Route("GET", AccountPath(kMine) + "/payments",
              {Json(Page(pages[0])), Json(Page(pages[1])), Json(Page(pages[2]))}),
    }));
    std::vector<transactionDataS> history;
    std::string source = "before";
    ASSERT_EQ(client.Transactions(WT_stellar, {kMine}, &history, nullptr, &source), 0x9000);
    EXPECT_EQ(source, kLabel);
    // 450 operations less the trust line change and the issued-asset payment.
    ASSERT_EQ(history.size(), 448u);

    // One request for the memos, then three for the pages.
    const auto log = Requests(4);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].path, AccountPath(kMine) + "/transactions");
    EXPECT_EQ(log[0].query, "limit=200&order=desc");
    EXPECT_EQ(log[1].path, AccountPath(kMine) + "/payments");
    EXPECT_EQ(log[1].query, kPaymentsQuery);
    EXPECT_EQ(log[2].query, kPaymentsQuery + "&cursor=" + Token(199)) << "the trust line change moved the cursor";
    EXPECT_EQ(log[3].query, kPaymentsQuery + "&cursor=" + Token(399)) << "so did the issued-asset payment";
    for (const auto& request : log) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.Header("Content-Type"), "") << "a GET carries no content type";
    }

    EXPECT_EQ(history.front().txId, Hash(0));
    EXPECT_EQ(history.front().outputs[0].address, kMine);
    EXPECT_EQ(history.front().outputs[0].amount, uint256_t(100000000000ull));
    // Pointers into the vector, valid because the history is not changed after the search.
    const transactionDataS* five = nullptr;
    const transactionDataS* latest = nullptr;
    for (const transactionDataS& record : history) {
        if (record.txId == Hash(5))
            five = &record;
        if (record.txId == Hash(440))
            latest = &record;
        EXPECT_NE(record.txId, Hash(199));
        EXPECT_NE(record.txId, Hash(399));
    }
    ASSERT_NE(five, nullptr);
    ASSERT_NE(latest, nullptr);
    // Odd operations pay their own number plus one stroop: 5.0000001 units are 50000001 stroops. A
    // mixed-up or rounded record would show in the amount.
    EXPECT_EQ(five->outputs[0].amount, uint256_t(50000001));
    EXPECT_EQ(five->outputs[0].memo, "") << "older than the latest transactions";
    EXPECT_EQ(latest->outputs[0].memo, "latest");
    EXPECT_EQ(latest->outputs[0].amount, uint256_t(15));

    // The incoming payments of the same history are the unspent outputs.
    server_->Reset();
    std::vector<unspentOutputS> unspent;
    char label[128] = "";
    ASSERT_EQ(client.UnspentTransactions(WT_stellar, {kMine}, &unspent, false, label), 0x9000);
    EXPECT_STREQ(label, kLabel);
    // There are 225 odd numbers below 450. Without 199 and 399 that leaves 223 payments to the
    // account, and its creation makes 224. The even operations are sent by the account and do not
    // count.
    ASSERT_EQ(unspent.size(), 224u) << "the creation and 223 incoming payments";
    EXPECT_EQ(unspent[0].txId, Hash(0));
    EXPECT_EQ(unspent[1].txId, Hash(1));
    EXPECT_EQ(unspent[1].amount, uint256_t(10000001));
}

TEST_F(StellarOnServer, AnUnfundedAccountIsSkippedNotTheEndOfTheHistory)
{
    ASSERT_TRUE(Script({
        Route("GET", AccountPath(kIssuer) + "/transactions", {Json(kNotFoundProblem, 404)}),
        Route("GET", AccountPath(kMine) + "/transactions", {Json(Page({}))}),
        // The account is merged away between its two requests.
        Route("GET", AccountPath(kMine) + "/payments", {Json(kNotFoundProblem, 404)}),
        Route("GET", AccountPath(kOther) + "/transactions", {Json(Page({}))}),
        Route("GET", AccountPath(kOther) + "/payments",
              {Json(Page({NativePayment(1, kIssuer, kOther, "2.0000000"), NativePayment(2, kOther, kIssuer, "1.0")}))}),
    }));
    std::vector<transactionDataS> history;
    // The three addresses fail in different places: the first at its memo request, the second at
    // its payments, the third not at all. A 404 at either point ends that address, not the call.
    ASSERT_EQ(client.Transactions(WT_stellar, {kIssuer, kMine, kOther}, &history, nullptr, nullptr), 0x9000);
    ASSERT_EQ(history.size(), 2u) << "the third address is still read";
    EXPECT_EQ(history[0].outputs[0].amount, uint256_t(20000000));
    EXPECT_EQ(history[1].outputs[0].amount, uint256_t(10000000));

    bool askedPaymentsOfUnfunded = false;
    bool askedThird = false;
    // 404 is retried by the HTTP client: four requests each.
    for (const auto& request : Requests(4 + 1 + 4 + 1 + 1)) {
        askedPaymentsOfUnfunded = askedPaymentsOfUnfunded || request.path == AccountPath(kIssuer) + "/payments";
        askedThird = askedThird || request.path == AccountPath(kOther) + "/payments";
    }
    EXPECT_FALSE(askedPaymentsOfUnfunded);
    EXPECT_TRUE(askedThird);
}

TEST_F(StellarOnServer, PagingEndsWhenNothingMoves)
{
    // A full page none of whose elements identifies an operation: the cursor
    // cannot move, so the same page would come back for ever.
    std::vector<std::string> anonymous(200, R"({"type_i":1,"amount":"1.0000000"})");
    // A server that ignores the cursor and answers the first page again.
    std::vector<std::string> full;
    // The page has to be full, as a shorter one would end the paging by itself and the repeated
    // page would never be asked for.
    for (int i = 0; i < 200; ++i)
        full.push_back(NativePayment(i, kOther, kMine, "1.0000000"));
    // Two separate stops. With the anonymous page the cursor stays empty after one request, so
    // asking again is pointless. With the full page the cursor moves to Token(199), the second
    // request brings the same elements, and a page on which everything has been seen ends the
    // loop.
    const struct {
        const char* name;
        std::vector<std::string> page;
        size_t requests;
        size_t records;
    } cases[] = {
        {"cursor does not move", anonymous, 1, 0},
        {"page adds nothing new", full, 2, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Script({
            Route("GET", AccountPath(kMine) + "/transactions", {Json(Page({}))}),
            Route("GET", AccountPath(kMine) + "/payments", {Json(Page(c.page))}),
        }));
        // Empties the log of the previous case, so that the number of requests below belongs to
        // this case alone.
        ASSERT_TRUE(server_->Reset());
        std::vector<transactionDataS> history;
        ASSERT_EQ(client.Transactions(WT_stellar, {kMine}, &history, nullptr, nullptr), 0x9000);
        EXPECT_EQ(history.size(), c.records) << "nothing listed twice";
        EXPECT_EQ(Requests(1 + c.requests).size(), 1 + c.requests);
    }
}

// The memos and every page of payments may be as long as a history reply; a
// reply over its limit is said to be too large. The hook shows which limit
// each request asked for and stands a small one in.
TEST_F(StellarOnServer, HistoryRepliesTakeTheHistoryLimit)
{
    // With 0 the hook passes on the limit the client asked for and the history is read. With 10
    // bytes even the empty memo page is too long, so the call ends with 0x6581 and no record.
    for (const size_t limit : {size_t(0), size_t(10)}) {
        SCOPED_TRACE(limit);
        ASSERT_TRUE(Script({Route("GET", AccountPath(kMine) + "/transactions", {Json(Page({}))}),
                            Route("GET", AccountPath(kMine) + "/payments",
                                  {Json(Page({NativePayment(1, kOther, kMine, "1.0000000")})), Json(Page({}))})}));
        std::vector<size_t> asked;
        HttpAsioClientTesting::SetReplyLimitHook([&](size_t requested) {
            asked.push_back(requested);
            return limit == 0 ? requested : limit;
        });
        std::vector<transactionDataS> history;
        const uint16_t status = client.Transactions(WT_stellar, {kMine}, &history, nullptr, nullptr);
        // The hook refers to local variables of this loop, so it is removed straight after the
        // call, before a failing ASSERT could leave the test with the hook still in place.
        HttpAsioClientTesting::SetReplyLimitHook({});
        EXPECT_EQ(status, limit == 0 ? 0x9000 : 0x6581);
        EXPECT_EQ(history.size(), limit == 0 ? 1u : 0u);
        ASSERT_FALSE(asked.empty());
        // Compares each recorded limit with the history limit, whatever the number of requests
        // was.
        EXPECT_EQ(asked, std::vector<size_t>(asked.size(), HttpAsioClientBase::kMaxHistoryReplyBytes));
    }
}

TEST_F(StellarOnServer, HistoryFailuresStopWithTheirStatus)
{
    std::vector<std::string> first;
    for (int i = 0; i < 200; ++i)
        first.push_back(NativePayment(i, kOther, kMine, "1.0000000"));
    // "kept" is the number of records still in the history after the failure: what earlier pages
    // brought stays with the caller. In these rows an unreadable body or records that are no array
    // give 0x6602, while an object without "_embedded" gives 0x6A83; the 500 problem from the
    // payments falls under the latter.
    const struct {
        const char* name;
        std::string memos;
        std::vector<std::string> payments;
        uint16_t status;
        size_t kept;
    } cases[] = {
        {"memos not JSON", R"({"body":"<html>"})", {}, 0x6602, 0},
        {"memos rate limited", Json(kRateLimitProblem, 429), {}, 0x91CA, 0},
        {"memos without _embedded", Json(R"({"_links":{}})"), {}, 0x6A83, 0},
        {"memos records no array", Json(R"({"_embedded":{"records":{}}})"), {}, 0x6602, 0},
        {"payments server error", Json(Page({})), {Json(kServerErrorProblem, 500)}, 0x6A83, 0},
        {"second page not JSON; the first stays", Json(Page({})), {Json(Page(first)), R"({"body":"oops"})"}, 0x6602,
         200},
        {"second page records no array", Json(Page({})), {Json(Page(first)), Json(R"({"_embedded":{"records":1}})")},
         0x6602, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second address could be read as far as its memos, but the failure of the first has
        // to end the whole call with its own status.
        std::vector<std::string> routes = {Route("GET", AccountPath(kMine) + "/transactions", {c.memos}),
                                           Route("GET", AccountPath(kOther) + "/transactions", {Json(Page({}))})};
        // Where the memos already fail there is no payments route, because the client must not get
        // that far.
        if (!c.payments.empty())
            routes.push_back(Route("GET", AccountPath(kMine) + "/payments", c.payments));
        ASSERT_TRUE(Script(routes));
        std::vector<transactionDataS> history;
        EXPECT_EQ(client.Transactions(WT_stellar, {kMine, kOther}, &history, nullptr, nullptr), c.status);
        EXPECT_EQ(history.size(), c.kept);
    }
    ASSERT_TRUE(server_->Reset());

    // A second page with an amount that is no amount: that payment is left
    // out and counted, the others stay.
    ASSERT_TRUE(Script({Route("GET", AccountPath(kMine) + "/transactions", {Json(Page({}))}),
                        Route("GET", AccountPath(kMine) + "/payments",
                              {Json(Page(first)), Json(Page({NativePayment(200, kOther, kMine, "2.0000000"),
                                                             NativePayment(201, kOther, kMine, "1.5e3")}))})}));
    {
        std::vector<transactionDataS> kept;
        size_t leftOut = 0;
        // "1.5e3" is a number to most parsers but no Horizon amount. Unlike an unreadable page it
        // does not fail the call: 200 payments of page one and one of page two are kept, and the
        // other is reported through the counter.
        EXPECT_EQ(client.Transactions(WT_stellar, {kMine}, &kept, nullptr, nullptr, &leftOut), 0x9000);
        EXPECT_EQ(kept.size(), 201u);
        EXPECT_EQ(leftOut, 1u);
    }
    ASSERT_TRUE(server_->Reset());

    // No reply at all.
    WebServiceStellar closed(nullptr, Settings(server_->ClosedUrl("")), {});
    std::vector<transactionDataS> history;
    EXPECT_EQ(closed.Transactions(WT_stellar, {kMine}, &history, nullptr, nullptr), 0x6385);

    // Argument checks, before any request.
    std::string source = "before";
    // The source is written before the arguments are checked: it holds the label even when the
    // missing history pointer is refused, and is cleared when no endpoint is configured.
    EXPECT_EQ(client.Transactions(WT_stellar, {kMine}, nullptr, nullptr, &source), 0x6AF0);
    EXPECT_EQ(source, kLabel);
    EXPECT_EQ(unconfigured.Transactions(WT_stellar, {kMine}, &history, nullptr, &source), 0x9407);
    EXPECT_EQ(source, "");
    // No addresses means an empty history, not an error.
    EXPECT_EQ(client.Transactions(WT_stellar, {}, &history, nullptr, nullptr), 0x9000);
    std::vector<unspentOutputS> unspent;
    EXPECT_EQ(client.UnspentTransactions(WT_stellar, {kMine}, nullptr, false, nullptr), 0x6AF0);
    EXPECT_EQ(unconfigured.UnspentTransactions(WT_stellar, {kMine}, &unspent, false, nullptr), 0x9407);
    // The log was emptied before this group, so one single request from the refused calls would
    // show here.
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(StellarOnServer, SendTransactionPostsTheFormAndWritesTheAnswerBack)
{
    const std::string hash = "3389e9f0f1a65f19736cacf544c2e825313e8447f569233bb8db39aa607c8889";
    const std::string refusal =
        R"({"type":"https://stellar.org/horizon-errors/transaction_failed","title":"Transaction Failed",)"
        R"("status":400,"detail":"The transaction failed when submitted to the stellar network.",)"
        R"("extras":{"envelope_xdr":"AAAA","result_codes":{"transaction":"tx_bad_seq"},"result_xdr":"AAAAAAAAAGT////7AAAAAA=="}})";
    ASSERT_TRUE(Script({Route("POST", "/horizon/transactions",
                              {Json(R"({"hash":")" + hash + R"(","ledger":26684291,"envelope_xdr":"AAAA"})")})}));

    // Bytes whose Base64 text holds "+", "/" and "=": "+/8=".
    uint8_t buffer[128] = {0xFB, 0xFF};
    // The buffer is input and output at once, and the length given is that of the transaction.
    // With a length of 2 the answer has room for one character and the terminator, hence "3" from
    // the hash that begins with "33".
    ASSERT_EQ(client.SendTransaction(WT_stellar, buffer, 2, false), 0x9000);
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), "3") << "cut to length - 1 and zero-terminated";
    auto log = Requests(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, "/horizon/transactions");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(log[0].body, "tx=%2B%2F8%3D");

    ASSERT_TRUE(server_->Reset());
    buffer[0] = 0xFB;
    buffer[1] = 0xFF;
    // With 128 bytes the hash of 64 characters fits whole, so the same call now returns all of it.
    ASSERT_EQ(client.SendTransaction(WT_stellar, buffer, sizeof buffer, true), 0x9000) << "the test flag still sends";
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), hash);
    // FB FF and 126 zero bytes: "+/8A", 41 times "AAAA", then "AAA=".
    std::string zeros;
    for (int i = 0; i < 41; ++i)
        zeros += "AAAA";
    EXPECT_EQ(Requests(1)[0].body, "tx=%2B%2F8A" + zeros + "AAA%3D") << "the whole buffer is the transaction";

    // Horizon's refusal: its text for the caller, and a failure.
    const struct {
        const char* name;
        std::string reply;
        std::string text;
    } refusals[] = {
        {"transaction_failed problem", Json(refusal, 400), refusal},
        {"a \"hash\" under an error status is no success", Json(R"({"hash":")" + hash + "\"}", 504),
         R"({"hash":")" + hash + "\"}"},
        {"empty", R"({"body":""})", ""},
        {"not JSON", R"({"body":"Bad Gateway"})", "Bad Gateway"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(Script({Route("POST", "/horizon/transactions", {r.reply})}));
        // The nonzero start matters for the empty reply: the buffer reads as an empty text
        // afterwards only if a terminator was written.
        uint8_t out[512] = {1, 2, 3};
        EXPECT_EQ(client.SendTransaction(WT_stellar, out, sizeof out, false), 0x6602);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out)), r.text);
    }

    // No reply: the buffer is untouched.
    WebServiceStellar closed(nullptr, Settings(server_->ClosedUrl("")), {});
    // With no reply there is no text to hand over, so the transaction bytes have to survive, for
    // instance for another attempt.
    uint8_t kept[4] = {1, 2, 3, 4};
    EXPECT_EQ(closed.SendTransaction(WT_stellar, kept, sizeof kept, false), 0x6385);
    EXPECT_EQ(kept[0], 1);
    EXPECT_EQ(kept[3], 4);

    EXPECT_EQ(client.SendTransaction(WT_stellar, nullptr, 10, false), 0x6AF0);
    EXPECT_EQ(client.SendTransaction(WT_stellar, kept, 0, false), 0x6AF0);
    EXPECT_EQ(unconfigured.SendTransaction(WT_stellar, kept, sizeof kept, false), 0x9407);
}

TEST_F(StellarOnServer, NextSequenceNumber)
{
    ASSERT_TRUE(Script({
        Route("GET", AccountPath(kMine), {Json(Account(kMine, "9007199254740993", "[]"))}),
        Route("GET", AccountPath(kOther), {Json(kNotFoundProblem, 404)}),
        Route("GET", AccountPath(kIssuer), {R"({"body":"<html>"})"}),
    }));
    uint64_t next = 0;
    ASSERT_EQ(client.OutboundTransactionsCount(WT_stellar, kMine, &next), 0x9000);
    EXPECT_EQ(next, 9007199254740994ull) << "no digit lost above 2^53";
    auto log = Requests(1);
    EXPECT_EQ(log[0].path, AccountPath(kMine));
    EXPECT_EQ(log[0].Header("Content-Type"), "");

    // The value must outlast both failures below. An account that does not exist has no next
    // sequence, so here a 404 is an error and not the answer 0.
    next = 5;
    EXPECT_EQ(client.OutboundTransactionsCount(WT_stellar, kOther, &next), 0x6A83);
    EXPECT_EQ(client.OutboundTransactionsCount(WT_stellar, kIssuer, &next), 0x6602);
    EXPECT_EQ(next, 5u);
    WebServiceStellar closed(nullptr, Settings(server_->ClosedUrl("")), {});
    EXPECT_EQ(closed.OutboundTransactionsCount(WT_stellar, kMine, &next), 0x6385);
    // This operation checks the result pointer before the endpoint, whereas AddressExists does it
    // the other way round; callers see the difference in the code they get.
    EXPECT_EQ(unconfigured.OutboundTransactionsCount(WT_stellar, kMine, nullptr), 0x6AF0) << "checked first";
    EXPECT_EQ(unconfigured.OutboundTransactionsCount(WT_stellar, kMine, &next), 0x9407);
}

TEST_F(StellarOnServer, TransactionStatusPerHash)
{
    const std::string known = Hash(1), missing = Hash(2), inside200 = Hash(3), failing = Hash(4);
    std::string upper = known;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_TRUE(Script({
        Route("GET", "/horizon/transactions/" + known, {Json(MemoTransaction(1, "m"))}),
        Route("GET", "/horizon/transactions/" + missing, {Json(kNotFoundProblem, 404)}),
        Route("GET", "/horizon/transactions/" + inside200, {Json(kNotFoundProblem)}),
        Route("GET", "/horizon/transactions/" + failing, {Json(kServerErrorProblem, 500)}),
    }));
    uint8_t statuses[5] = {9, 9, 9, 9, 9};
    // Four hashes but a count of 3: the count bounds what is written, so the fourth entry keeps
    // its 9 even though that transaction is known.
    ASSERT_EQ(client.TransactionStatus(WT_stellar, {upper, missing, inside200, known}, statuses, 3), 0x9000);
    EXPECT_EQ(statuses[0], 1);
    EXPECT_EQ(statuses[1], 0);
    EXPECT_EQ(statuses[2], 0);
    EXPECT_EQ(statuses[3], 9) << "beyond the count";
    bool lowerCase = false;
    // Six requests: one for the upper-case hash, four for the retried 404, and one for the problem
    // inside a 200 reply.
    for (const auto& request : server_->Log(6))
        lowerCase = lowerCase || request.path == "/horizon/transactions/" + known;
    EXPECT_TRUE(lowerCase) << "the upper-case hash is asked for in lower case";

    // A server failure is no answer about the transaction: it must not pass
    // for "known".
    std::fill_n(statuses, 5, 9);
    // The call stops at the first failure. The first entry has its answer, the failing one and the
    // one after it keep their mark, although the last hash is known.
    EXPECT_EQ(client.TransactionStatus(WT_stellar, {known, failing, known}, statuses, 3), 0x6602);
    EXPECT_EQ(statuses[0], 1);
    EXPECT_EQ(statuses[1], 9);
    EXPECT_EQ(statuses[2], 9);

    WebServiceStellar closed(nullptr, Settings(server_->ClosedUrl("")), {});
    EXPECT_EQ(closed.TransactionStatus(WT_stellar, {known}, statuses, 1), 0x6385);
    ASSERT_TRUE(server_->Reset());
    // With no hashes there is nothing to ask, and the call succeeds even though the count says 5.
    EXPECT_EQ(client.TransactionStatus(WT_stellar, {}, statuses, 5), 0x9000);
    EXPECT_EQ(client.TransactionStatus(WT_stellar, {known}, nullptr, 1), 0x6AF0);
    EXPECT_EQ(unconfigured.TransactionStatus(WT_stellar, {known}, statuses, 1), 0x9407);
    EXPECT_TRUE(server_->Log().empty());
}

TEST_F(StellarOnServer, AddressExists)
{
    ASSERT_TRUE(Script({
        Route("GET", AccountPath(kMine), {Json(Account(kMine, "1", "[" + NativeBalance("1.0") + "]"))}),
        Route("GET", AccountPath(kOther), {Json(kNotFoundProblem, 404)}),
        Route("GET", AccountPath(kIssuer), {Json(kRateLimitProblem, 429)}),
    }));
    const struct {
        const char* address;
        uint16_t status;
        bool exists;
    } cases[] = {
        {kMine, 0x9000, true},
        {kOther, 0x9000, false},
        {kIssuer, 0x91CA, false},  // rate limited: neither yes nor no, told as the rate limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Both starting values are tried, so a result that was left unwritten cannot match by
        // chance, and a rate limit is seen to change neither.
        for (const bool before : {false, true}) {
            bool exists = before;
            EXPECT_EQ(client.AddressExists(WT_stellar, c.address, &exists), c.status);
            EXPECT_EQ(exists, c.status == 0x9000 ? c.exists : before);
        }
    }
    EXPECT_EQ(unconfigured.AddressExists(WT_stellar, kMine, nullptr), 0x9407) << "the base URL first";
    EXPECT_EQ(client.AddressExists(WT_stellar, kMine, nullptr), 0x6AF0);
}

TEST_F(StellarOnServer, OutsideTextsCannotReshapeARequestAndNoKeyIsLogged)
{
    WebServiceStellar keyed(nullptr, Settings(server_->Url("/horizon"), "sk-never-logged"), {});
    // No routes at all: each request gets the default 599, which is enough here since only the
    // path that arrived is of interest.
    ASSERT_TRUE(Script({}));
    bool exists = false;
    // The text tries to climb out of the accounts path and to add a query and a fragment. It must
    // arrive as one path segment with "/", "?", "=" and "#" encoded; the dots may stay, being
    // harmless without a slash beside them.
    keyed.AddressExists(WT_stellar, "G/../../admin?x=1#y", &exists);
    auto log = Requests(4);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].path, "/horizon/accounts/G%2F..%2F..%2Fadmin%3Fx%3D1%23y");
    EXPECT_EQ(log[0].query, "");

    // A cursor from the server goes back as one query value.
    std::vector<std::string> page(199, R"({})");
    page.push_back(OperationHead(0, "payment", 1, kOther) + "}");
    std::string hostile = page.back();
    const std::string token = "\"paging_token\":\"" + Token(0) + "\"";
    // The search includes the member's name because the same token also stands in the link and the
    // id, which should stay as they are.
    hostile.replace(hostile.find(token), token.size(), R"("paging_token":"1&limit=1&cursor=now")");
    page.back() = hostile;
    ASSERT_TRUE(Script({
        Route("GET", AccountPath(kMine) + "/transactions", {Json(Page({}))}),
        Route("GET", AccountPath(kMine) + "/payments", {Json(Page(page)), Json(Page({}))}),
    }));
    ASSERT_TRUE(server_->Reset());
    std::vector<transactionDataS> history;
    ASSERT_EQ(keyed.Transactions(WT_stellar, {kMine}, &history, nullptr, nullptr), 0x9000);
    log = Requests(3);
    ASSERT_EQ(log.size(), 3u);
    // The "&" and "=" inside the token are encoded, so the server sees one cursor and not a second
    // limit parameter.
    EXPECT_EQ(log[2].query, kPaymentsQuery + "&cursor=1%26limit%3D1%26cursor%3Dnow");

    // Horizon takes no API key: none is sent, none is logged.
    std::lock_guard lock(gLogMutex);
    // With an empty log the search below would pass without having looked at anything.
    EXPECT_FALSE(gLog.empty());
    for (const std::string& line : gLog)
        EXPECT_EQ(line.find("sk-never-logged"), std::string::npos) << line;
    for (const auto& request : log) {
        EXPECT_EQ(request.query.find("sk-never-logged"), std::string::npos);
        for (const auto& [name, value] : request.headers)
            EXPECT_EQ(value.find("sk-never-logged"), std::string::npos) << name;
    }
}

TEST_F(StellarOnServer, OperationsNotOfferedSendNothing)
{
    EXPECT_EQ(client.ServiceId(), 4);
    EXPECT_EQ(client.DisplayName(), "Stellar");
    // The operations are called through the base class, the way a caller that knows just the
    // interface would reach them.
    WebService& service = client;
    balanceReply replies[1] = {};
    EXPECT_EQ(service.SpenderBalance(WT_stellar, {kMine}, replies, 1, "", ""), 0x6D00);
    std::vector<uint8_t> raw;
    EXPECT_EQ(service.RawTransaction(WT_stellar, {Hash(1)}, &raw, nullptr), 0x6D00);
    transactionDataS details;
    EXPECT_EQ(service.TransactionDetails(WT_stellar, Hash(1), &details, nullptr), 0x6D00);
    std::vector<tokenInfoS> tokens;
    EXPECT_EQ(service.TokenSearch("XLM", nullptr, &tokens), 0x6D00);
    EXPECT_EQ(service.MinMaxFees({WT_stellar}, {}), 0x6D00);
    uint256_t fee;
    // The fee for a transaction answers 0x9407 even with a configured endpoint, unlike the 0x6D00
    // of the other operations here.
    EXPECT_EQ(service.FeeForTransaction(WT_stellar, {1, 2}, &fee), 0x9407);
    EXPECT_TRUE(server_->Log().empty());
}
