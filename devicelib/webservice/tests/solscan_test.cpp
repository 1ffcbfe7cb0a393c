// The Solana JSON-RPC client: request texts, the readers of the node's
// documented reply shapes (Solana JSON-RPC: getBalance,
// getTokenAccountBalance, getSignaturesForAddress, getTransaction,
// getSignatureStatuses, sendTransaction, getAccountInfo,
// getTokenAccountsByOwner, getFeeForMessage, getLatestBlockhash, getVersion),
// and every operation against the local HTTPS test server, including the
// hand-over from the node service.
//
// The transaction fixtures come from data/solscan_make_fixtures.py, which
// encodes the instruction data and Base58 texts from their definitions.

#include "devicelib/webservice/WebServiceSolScan.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "shared/tools/JsonText.h"
#include "shared/tools/TSTools.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Token work for this type needs no endpoint of its own. The tests below configure WT_solana alone
// and still get answers for kSplToken, and CurrencyInfo files a token's answer under WT_solana.
// The reverse does not hold for CheckProvider, which finds nothing when the endpoint is entered
// under this type.
constexpr walletTypeE kSplToken = WT_solanaSplCustom;
// Made by a cast from the number. Only the token search uses it, where the type is passed on as
// its expanded name and switches the listing to single units of mints without decimals.
constexpr walletTypeE kSplNft = static_cast<walletTypeE>(0x2c120000);

using wstest::ReplyOf;

// Parse copies the strings into the document's own allocator, so a temporary text may be passed
// and the result outlives it. A parse error is not reported here: the document then stays null,
// which lets a test hand unusable text to a reader, or look at HasParseError itself.
rapidjson::Document Doc(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    return document;
}

// The file is read on the first call and kept for the whole run. Its path is relative, so the
// tests must run from the folder that holds data/. The document is shared by all tests and
// therefore const: a test that needs a changed fixture must copy it first, as
// MalformedTransactionsAndInstructions does.
const rapidjson::Document& Fixtures()
{
    static const rapidjson::Document fixtures = [] {
        std::ifstream file("data/solscan_fixtures.json");
        std::stringstream text;
        text << file.rdbuf();
        return Doc(text.str());
    }();
    return fixtures;
}

// Looks up an address by the name the fixtures give it, such as "alice" or "mint". The name must
// be in the file, because indexing a const RapidJSON value with a missing member is an assertion
// failure and not an empty result.
std::string Key(const char* name)
{
    return Fixtures()["keys"][name].GetString();
}

// Gives the transaction signature belonging to a fixture name, so Sig("pay") is the txId expected
// from the record read out of Fixtures()["pay"]. The same rule about missing names applies as for
// Key.
std::string Sig(const char* name)
{
    return Fixtures()["signatures"][name].GetString();
}

// Turns a fixture back into text so that it can be spliced into a larger reply as the result of an
// Answer. The compact form matters to one caller, which searches the text for a member name
// directly followed by its colon.
std::string FixtureJson(const char* name)
{
    return CompactJson(Fixtures()[name]);
}

// One JSON-RPC 2.0 answer.
std::string Answer(const std::string& id, const std::string& result)
{
    // Both arguments are raw JSON and are inserted as they stand, so a text id or a text result
    // has to go through Quoted first. Answer("1", "null") gives a null result with the number 1 as
    // id, while Answer(Quoted("x"), "null") has the id "x".
    return R"({"jsonrpc":"2.0","result":)" + result + R"(,"id":)" + id + "}";
}

std::string Quoted(const std::string& text)
{
    // Adds the quotes and escapes nothing. It suits the Base58 texts and plain words used here,
    // but a text containing a quote or a backslash would break the reply it is put into.
    return "\"" + text + "\"";
}

// A "getSignaturesForAddress" entry as the node writes it.
std::string SignatureEntry(const std::string& signature)
{
    return R"({"blockTime":1700000000,"confirmationStatus":"finalized","err":null,"memo":null,"signature":")"
           + signature + R"(","slot":250000000})";
}

std::string SignatureList(const std::vector<std::string>& signatures)
{
    // The list starts as "[" and so has length 1 until the first entry is added. That is what the
    // size test in the loop relies on to leave out the comma before the first entry. No signatures
    // give "[]".
    std::string list = "[";
    for (const std::string& signature : signatures)
        list += (list.size() > 1 ? "," : "") + SignatureEntry(signature);
    return list + "]";
}

// Completion recorder of the asynchronous operations.
template <typename Map>
struct Completion {
    // Guards the fields below, because the completion may run on another thread than the test. A
    // test takes it again after Wait before it reads them. Where a completion has already run
    // inside the call, or must not run at all, the tests read calls without it.
    std::mutex mutex;
    std::condition_variable cv;
    // A count and not a flag, so that a completion which runs twice can be told from one that runs
    // once. Tests that care sleep briefly after Wait and then expect exactly 1.
    int calls = 0;
    uint16_t status = 0;
    Map result;

    // The returned function holds a pointer to this object and copies the result map into it. The
    // recorder must therefore stay alive until the completion has run, which is why tests wait for
    // an accepted request before the recorder goes out of scope.
    std::function<void(uint16_t, const Map&)> Make()
    {
        return [this](uint16_t s, const Map& r) {
            std::lock_guard lock(mutex);
            ++calls;
            status = s;
            result = r;
            cv.notify_all();
        };
    }
    bool Wait()
    {
        // The predicate looks at calls, so a completion that ran before Wait was entered is not
        // missed and a spurious wake-up does not end the wait. False means 90 seconds passed
        // without a completion. The lock is released on return.
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, 90s, [&] { return calls > 0; });
    }
};
using BalanceAnswer = Completion<std::unordered_map<std::string, balanceReply>>;
using InfoAnswer = Completion<std::unordered_map<walletTypeE, currencyExtraInfoS>>;

using wstest::gLog;
using wstest::gLogMutex;
using wstest::CaptureLog;

} // namespace

// ---------------------------------------------------------------------------
// Request texts

TEST(SolScanBodies, TheNodesRequestShapesWithOutsideTextQuoted)
{
    const std::string a = "9WzDXwBbmkg8ZTbNMqUxvQRAyrZzDsGYdLVL9zYtAWWM";
    // Every row pairs the text a builder made with the exact text expected, blanks included. The
    // server tests compare logged bodies with these same builders, so this table is what pins down
    // the actual wording of the requests.
    const struct Case {
        const char* name;
        std::string body;
        std::string expected;
    } cases[] = {
        {"getBalance", WebServiceSolScan::BalanceBody("getBalance", a),
         R"({"jsonrpc":"2.0", "id":1, "method":"getBalance", "params":[")" + a + R"("]})"},
        {"getTokenAccountBalance", WebServiceSolScan::BalanceBody("getTokenAccountBalance", a),
         R"({"jsonrpc":"2.0", "id":1, "method":"getTokenAccountBalance", "params":[")" + a + R"("]})"},
        {"getSignaturesForAddress", WebServiceSolScan::SignaturesCall(a),
         R"({"jsonrpc":"2.0", "id":")" + a + R"(", "method":"getSignaturesForAddress", "params":[")" + a
             + R"(", { "limit": 20 }]})"},
        {"getTransaction", WebServiceSolScan::TransactionCall("5sig"),
         R"({"jsonrpc":"2.0", "id":"5sig", "method":"getTransaction", "params":["5sig", { "encoding": "json", "commitment":"confirmed" }]})"},
        {"batch", WebServiceSolScan::Batch({"{\"a\":1}", "{}"}), "[{\"a\":1},{}]"},
        // RFC 4648, section 10: BASE64("foobar") = "Zm9vYmFy", BASE64("fo") = "Zm8=".
        {"sendTransaction", WebServiceSolScan::SendBody({'f', 'o', 'o', 'b', 'a', 'r'}),
         R"({"jsonrpc":"2.0", "id":1, "method":"sendTransaction", "params":["Zm9vYmFy",{"encoding": "base64", "preflightCommitment": "confirmed"}]})"},
        {"getFeeForMessage", WebServiceSolScan::FeeBody({'f', 'o'}),
         R"({"jsonrpc":"2.0", "id":1, "method":"getFeeForMessage", "params":["Zm8=", {"commitment":"processed"}]})"},
        {"getSignatureStatuses, empty ones dropped", WebServiceSolScan::StatusBody({"s1", "", "s2"}),
         R"({"jsonrpc":"2.0", "id":1, "method":"getSignatureStatuses", "params":[["s1","s2"], {"searchTransactionHistory":true}] })"},
        {"getAccountInfo", WebServiceSolScan::AccountInfoBody(a),
         R"({"jsonrpc":"2.0", "id":1, "method":"getAccountInfo", "params":[")" + a + R"(", {"encoding":"base64"}]})"},
        {"getTokenAccountsByOwner", WebServiceSolScan::TokenAccountsBody(a),
         R"({"jsonrpc":"2.0", "id":1, "method":"getTokenAccountsByOwner", "params":[")" + a
             + R"(", {"programId":"TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA"}, {"encoding":"jsonParsed"}]})"},
        {"getLatestBlockhash", WebServiceSolScan::LatestBlockhashBody(),
         R"({"jsonrpc":"2.0", "id":1, "method":"getLatestBlockhash", "params":[{"commitment":"confirmed"}]})"},
        {"getVersion", WebServiceSolScan::VersionBody(),
         R"({"jsonrpc":"2.0", "id":1, "method":"getVersion", "params":null})"},
        // Outside text cannot close the string and add members of its own.
        {"hostile address", WebServiceSolScan::BalanceBody("getBalance", "x\"],\"method\":\"evil\\"),
         R"({"jsonrpc":"2.0", "id":1, "method":"getBalance", "params":["x\"],\"method\":\"evil\\"]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.body, c.expected);
        // Equality alone would accept an expected text that is itself malformed, so each body must
        // also parse. This matters most for the row with quotes and a backslash in the address.
        EXPECT_FALSE(Doc(c.body).HasParseError());
    }
    // The signatures call uses the address twice, as id and as first parameter. Parsing it back
    // shows that the quote and comma inside the address stayed data: the id is the same text
    // again, and params still has two members, the address and the options object.
    rapidjson::Document hostile = Doc(WebServiceSolScan::SignaturesCall("a\",\"b"));
    ASSERT_TRUE(hostile.IsObject());
    EXPECT_STREQ(hostile["id"].GetString(), "a\",\"b");
    EXPECT_EQ(hostile["params"].Size(), 2u);
}

// ---------------------------------------------------------------------------
// Readers

TEST(SolScanReaders, BalanceValues)
{
    // The rows fall into three groups: a plain number (lamports), an object whose amount is text
    // (a token account), and replies without a usable number. The two forms do not mix: lamports
    // given as text and a token amount given as a number are both refused. A null value counts as
    // a balance of 0, but a missing value does not.
    const struct Case {
        const char* name;
        std::string body;
        int32_t status;
        // The return value expected from ReadBalance: whether the address gets a balance at all.
        // False differs from a balance of 0. For example, 2^64 + 5 would wrap to a believable 5,
        // so that row must be refused instead of reported.
        bool used;
        // Compared only when used is true. In the refused rows the 0 is a filler.
        uint64_t balance;
    } cases[] = {
        {"lamports", Answer("1", R"({"context":{"slot":1},"value":1500000000})"), 200, true, 1500000000},
        {"token amount text", Answer("1", R"({"context":{"slot":1},"value":{"amount":"12345","decimals":2,"uiAmount":123.45,"uiAmountString":"123.45"}})"),
         200, true, 12345},
        // An amount that is no whole 64-bit number leaves the address out,
        // rather than show as its leading digits or as 0.
        {"leading digits only", Answer("1", R"({"context":{"slot":1},"value":{"amount":"12abc"}})"), 200, false, 0},
        {"no digits", Answer("1", R"({"context":{"slot":1},"value":{"amount":"x1"}})"), 200, false, 0},
        {"token amount empty", Answer("1", R"({"context":{"slot":1},"value":{"amount":""}})"), 200, false, 0},
        {"token amount negative", Answer("1", R"({"context":{"slot":1},"value":{"amount":"-5"}})"), 200, false, 0},
        {"token amount with a fraction", Answer("1", R"({"context":{"slot":1},"value":{"amount":"1.5"}})"), 200,
         false, 0},
        {"token amount in exponent form", Answer("1", R"({"context":{"slot":1},"value":{"amount":"1e3"}})"), 200,
         false, 0},
        {"token amount 2^64 + 5",
         Answer("1", R"({"context":{"slot":1},"value":{"amount":"18446744073709551621"}})"), 200, false, 0},
        {"token amount a number", Answer("1", R"({"context":{"slot":1},"value":{"amount":5}})"), 200, false, 0},
        {"token amount missing", Answer("1", R"({"context":{"slot":1},"value":{"decimals":2}})"), 200, false, 0},
        {"lamports with a fraction", Answer("1", R"({"context":{"slot":1},"value":1.5})"), 200, false, 0},
        {"lamports in exponent form", Answer("1", R"({"context":{"slot":1},"value":1e9})"), 200, false, 0},
        {"lamports 2^64 + 5", Answer("1", R"({"context":{"slot":1},"value":18446744073709551621})"), 200, false, 0},
        {"lamports as text", Answer("1", R"({"context":{"slot":1},"value":"5"})"), 200, false, 0},
        {"largest 64-bit amount", Answer("1", R"({"context":{"slot":1},"value":{"amount":"18446744073709551615"}})"),
         200, true, UINT64_MAX},
        // Beyond 64 bits no wrapped amount is reported: the address is left out.
        {"amount past 64 bits", Answer("1", R"({"context":{"slot":1},"value":{"amount":"18446744073709551616"}})"),
         200, false, 0},
        {"null value", Answer("1", R"({"context":{"slot":1},"value":null})"), 200, true, 0},
        {"negative number", Answer("1", R"({"context":{"slot":1},"value":-5})"), 200, false, 0},
        {"no value", Answer("1", R"({"context":{"slot":1}})"), 200, false, 0},
        {"error answer",
         R"({"jsonrpc":"2.0","error":{"code":-32602,"message":"Invalid param: could not find account"},"id":1})", 200,
         false, 0},
        {"HTTP error", Answer("1", R"({"context":{"slot":1},"value":7})"), 503, false, 0},
        {"not JSON", "<html>", 200, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        balanceReply balance{};
        balance.words[1] = 99;
        ASSERT_EQ(WebServiceSolScan::ReadBalance(ReplyOf(c.body, c.status), &balance), c.used);
        if (c.used) {
            EXPECT_EQ(balance.basic.balance, c.balance);
            EXPECT_EQ(balance.basic.available, 0u) << "only the balance word is written";
        }
    }
    // A reply that failed on the network is refused on its networkError alone, with no body or
    // status set.
    AsioReplyS failed;
    failed.networkError = 1;
    balanceReply balance{};
    EXPECT_FALSE(WebServiceSolScan::ReadBalance(failed, &balance));
}

TEST(SolScanReaders, HistoryRecordsPerFilter)
{
    const std::string mint = Key("mint");
    const std::string otherMint = Key("otherMint");
    // The filter decides which history is read: empty text lists SOL transfers, a mint lists
    // transfers of that token. The "both" fixture shows the split, giving the amount 5 between the
    // wallets for the empty filter and 9 between the token accounts for the mint.
    const struct Case {
        const char* name;
        const char* fixture;
        std::string filter;
        bool listed;
        uint64_t amount;
        // A fixture name, turned into the address by Key when the record is checked. Token
        // transfers name the token accounts here and not the wallets that own them. Rows that are
        // not listed leave it empty, since they skip those checks.
        const char* from;
        const char* to;
        uint8_t status;
    } cases[] = {
        {"SOL transfer", "pay", "", true, 1500000000, "alice", "bob", 1},
        {"failed SOL transfer is listed as failed", "fail", "", true, 42, "alice", "carol", 3},
        {"program call without transfer", "call", "", false, 0, "", "", 0},
        {"program call, token history", "call", mint, false, 0, "", "", 0},
        {"token transfer in the SOL history", "token", "", false, 0, "", "", 0},
        {"token transfer", "token", mint, true, 777, "aliceToken", "bobToken", 1},
        {"token transfer of another filter", "token", otherMint, false, 0, "", "", 0},
        {"first token balance names another mint", "otherMint", mint, false, 0, "", "", 0},
        {"SOL part of a mixed transaction", "both", "", true, 5, "alice", "bob", 1},
        {"token part of a mixed transaction", "both", mint, true, 9, "aliceToken", "bobToken", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebServiceSolScan client(nullptr, {}, {});
        // One record is already in the vector, so a listed transaction makes two and an unlisted
        // one leaves one. A reader that cleared the caller's vector would give 1 and 0 and fail
        // the size check.
        std::vector<transactionDataS> records(1);  // appended after what the caller had
        // True means the transaction could be read, not that it was listed. Program calls and
        // transfers belonging to another filter return true as well and add nothing.
        ASSERT_TRUE(client.ReadTransaction(Fixtures()[c.fixture], &records, c.filter));
        ASSERT_EQ(records.size(), c.listed ? 2u : 1u);
        if (!c.listed)
            continue;
        const transactionDataS& r = records[1];
        EXPECT_EQ(r.txId, Sig(c.fixture == std::string("otherMint") ? "token" : c.fixture));
        EXPECT_EQ(r.feeUnits, 5000u);
        EXPECT_EQ(r.feePrice, 1u);
        EXPECT_EQ(r.confirmations, 20u);
        EXPECT_EQ(r.time, 1700000000);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.nonce, 0);
        EXPECT_EQ(r.chainId, 0);
        ASSERT_EQ(r.inputs.size(), 1u);
        ASSERT_EQ(r.outputs.size(), 1u);
        EXPECT_EQ(r.inputs[0].address, Key(c.from));
        EXPECT_EQ(r.outputs[0].address, Key(c.to));
        // A transfer becomes one input and one output carrying the same amount, so both entries
        // get the same checks. Only their addresses differ.
        for (const transactionEntryS* e : {&r.inputs[0], &r.outputs[0]}) {
            EXPECT_EQ(e->amount, uint256_t(c.amount));
            EXPECT_EQ(e->addressType, 21);
            EXPECT_TRUE(e->operation.empty());
            EXPECT_EQ(e->reserved1, 0);
        }
    }
}

TEST(SolScanReaders, MalformedTransactionsAndInstructions)
{
    using Mutate = std::function<void(rapidjson::Document&)>;
    // Returns a reference into the document, so a mutation through it changes the transaction that
    // run is about to read. The "pay" fixture's transfer is its first instruction.
    auto instruction = [](rapidjson::Document& d) -> rapidjson::Value& {
        return d["transaction"]["message"]["instructions"][0];
    };
    // Whole results the reader rejects.
    const struct Rejected {
        const char* name;
        Mutate mutate;
    } rejected[] = {
        {"no blockTime", [](rapidjson::Document& d) { d.RemoveMember("blockTime"); }},
        {"null blockTime", [](rapidjson::Document& d) { d["blockTime"].SetNull(); }},
        {"negative blockTime", [](rapidjson::Document& d) { d["blockTime"].SetInt(-1); }},
        {"fee as text", [](rapidjson::Document& d) { d["meta"]["fee"].SetString("5000"); }},
        {"meta not an object", [](rapidjson::Document& d) { d["meta"].SetArray(); }},
        {"no signatures", [](rapidjson::Document& d) { d["transaction"]["signatures"].Clear(); }},
        {"signature not text", [](rapidjson::Document& d) { d["transaction"]["signatures"][0].SetInt(1); }},
        {"account keys not an array",
         [](rapidjson::Document& d) { d["transaction"]["message"]["accountKeys"].SetObject(); }},
        {"no instructions", [](rapidjson::Document& d) { d["transaction"]["message"].RemoveMember("instructions"); }},
    };
    // Instructions the reader ignores: the transaction is accepted, not listed.
    const struct Ignored {
        const char* name;
        Mutate mutate;
    } ignored[] = {
        {"program index out of range", [&](rapidjson::Document& d) { instruction(d)["programIdIndex"].SetUint(3); }},
        {"program index negative", [&](rapidjson::Document& d) { instruction(d)["programIdIndex"].SetInt(-1); }},
        {"one account", [&](rapidjson::Document& d) { instruction(d)["accounts"].PopBack(); }},
        {"account index out of range", [&](rapidjson::Document& d) { instruction(d)["accounts"][1].SetUint(3); }},
        {"account index as text", [&](rapidjson::Document& d) { instruction(d)["accounts"][0].SetString("0"); }},
        {"account key not text",
         [](rapidjson::Document& d) { d["transaction"]["message"]["accountKeys"][1].SetInt(7); }},
        // A transfer of 1 lamport without its last byte, and the same with index 3.
        {"11 data bytes", [&](rapidjson::Document& d) {
             // The bytes are a four-byte little-endian index, 2 for a transfer, then the lamports
             // in eight bytes. Here 4 + 7 = 11 bytes are given where 12 are needed. The string is
             // static because StringRef stores only the pointer: the text must live as long as the
             // document that refers to it.
             static const std::string data = TSTools::EncodeBase58({2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, B58_bitcoin);
             instruction(d)["data"].SetString(rapidjson::StringRef(data.c_str()));
         }},
        {"not a transfer", [&](rapidjson::Document& d) {
             // This one has the full 12 bytes and differs from a transfer only in its index, 3
             // instead of 2. The index alone must therefore be enough to ignore it.
             static const std::string data = TSTools::EncodeBase58({3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, B58_bitcoin);
             instruction(d)["data"].SetString(rapidjson::StringRef(data.c_str()));
         }},
        {"data not Base58", [&](rapidjson::Document& d) { instruction(d)["data"].SetString("0OIl"); }},
        {"data very long", [&](rapidjson::Document& d) {
             // Each '2' is a valid Base58 digit, so what sets this row apart is its length. The
             // instruction must be ignored like any other that does not hold a transfer.
             static const std::string data(100000, '2');
             instruction(d)["data"].SetString(rapidjson::StringRef(data.c_str()));
         }},
        {"instruction not an object", [&](rapidjson::Document& d) { instruction(d).SetNull(); }},
    };
    // Copies the "pay" fixture into a document of its own, applies the change and reads it with
    // the SOL filter. The deep copy keeps one row's change from reaching the next row or the
    // shared fixtures. The record count is returned and the reader's verdict goes to accepted.
    auto run = [](const Mutate& mutate, bool* accepted) {
        rapidjson::Document d;
        d.CopyFrom(Fixtures()["pay"], d.GetAllocator());
        mutate(d);
        WebServiceSolScan client(nullptr, {}, {});
        std::vector<transactionDataS> records;
        *accepted = client.ReadTransaction(d, &records, "");
        return records.size();
    };
    for (const Rejected& c : rejected) {
        SCOPED_TRACE(c.name);
        // Starts at the opposite of what is expected, as in the loop below, so the check depends
        // on run having stored the reader's answer.
        bool accepted = true;
        EXPECT_EQ(run(c.mutate, &accepted), 0u);
        EXPECT_FALSE(accepted);
    }
    for (const Ignored& c : ignored) {
        SCOPED_TRACE(c.name);
        bool accepted = false;
        EXPECT_EQ(run(c.mutate, &accepted), 0u);
        EXPECT_TRUE(accepted);
    }
    // The control for both tables: without a change the same fixture gives one record. The zero
    // counts above are thus caused by the mutations and not by a fixture that would not be listed
    // anyway.
    bool accepted = false;
    EXPECT_EQ(run([](rapidjson::Document&) {}, &accepted), 1u) << "the unchanged fixture is listed";
}

TEST(SolScanReaders, TransactionBatchSkipsNullResultsAndErrors)
{
    WebServiceSolScan client(nullptr, {}, {});
    std::vector<transactionDataS> records;
    // A null result (not found at this commitment) leaves that one out; the
    // rest of the history stands.
    const rapidjson::Document batch = Doc(
        "[" + Answer(Quoted(Sig("fail")), "null") + ","
        + R"({"jsonrpc":"2.0","error":{"code":-32015,"message":"Transaction version (0) is not supported"},"id":"x"})"
        + "," + Answer(Quoted(Sig("pay")), FixtureJson("pay")) + "," + R"({"jsonrpc":"2.0","id":"noresult"})" + "]");
    // Of the four entries only "pay" has a usable result. The null result, the error entry and the
    // entry without a result add nothing, and the batch as a whole still succeeds.
    ASSERT_EQ(client.ReadTransactionBatch(batch, &records, ""), 0x9000);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].txId, Sig("pay"));

    // A result that is not a transaction, or one whose fee or time cannot
    // be read, is left out and counted; the transactions around it stay.
    const std::string pay = FixtureJson("pay");
    std::string negativeFee = pay;
    // Puts a minus sign in front of the fee, so 5000 becomes -5000. The 6 is the length of the
    // searched text, quotes and colon included. This relies on the compact form having no blank
    // after the colon; if the text were not found, replace would throw.
    negativeFee.replace(negativeFee.find("\"fee\":"), 6, "\"fee\":-");
    for (const std::string& odd : {std::string("[]"), negativeFee}) {
        SCOPED_TRACE(odd.substr(0, 40));
        records.clear();
        // Receives the number of results that were present but could not be read. Here it is 1,
        // for the odd entry in the middle.
        size_t leftOut = 0;
        const rapidjson::Document bad = Doc("[" + Answer(Quoted(Sig("pay")), pay) + "," + Answer("\"b\"", odd) + ","
                                            + Answer(Quoted(Sig("pay")), pay) + "]");
        ASSERT_EQ(client.ReadTransactionBatch(bad, &records, "", &leftOut), 0x9000);
        EXPECT_EQ(leftOut, 1u);
        // The same transaction stands on both sides of the odd one and is listed twice. This
        // reader does not merge repeats; the history tests show Transactions asking for a shared
        // signature only once.
        EXPECT_EQ(records.size(), 2u);
    }
    // A reply that is no batch still fails.
    EXPECT_EQ(client.ReadTransactionBatch(Doc(R"({"result":[]})"), &records, ""), 0x6602);
}

TEST(SolScanReaders, SignatureListsInReplyOrder)
{
    std::vector<std::string> many;
    // Five more than the limit of 20 in the signatures request, so the cut at one page can be
    // seen.
    for (int i = 0; i < 25; ++i)
        many.push_back("s" + std::to_string(i));
    const rapidjson::Document batch = Doc(
        "[" + Answer("\"a\"", SignatureList({"x", "y"})) + ","
        + R"({"jsonrpc":"2.0","error":{"code":-32602,"message":"Invalid param: WrongSize"},"id":"bad"})" + ","
        + Answer("\"b\"", R"([{"signature":"y"},{"signature":7},{"memo":null},"z",{"signature":"w"}])") + ","
        + Answer("\"c\"", SignatureList(many)) + "]");
    const std::vector<std::string> signatures = WebServiceSolScan::ReadSignatures(batch);
    // List "a" gives x and y. The error entry gives nothing. List "b" gives y and w, passing over
    // the numeric signature, the entry without one and the bare text. List "c" is cut from 25 to
    // 20, which makes s19 the last. The repeated y stays, since repeats are not removed at this
    // step.
    ASSERT_EQ(signatures.size(), 4u + 20u) << "a node sending more than asked adds no more than the page";
    EXPECT_EQ(std::vector<std::string>(signatures.begin(), signatures.begin() + 4),
              (std::vector<std::string>{"x", "y", "y", "w"}));
    EXPECT_EQ(signatures.back(), "s19");
    // A reply that is an object instead of a batch array gives no signatures.
    EXPECT_TRUE(WebServiceSolScan::ReadSignatures(Doc(R"({"result":[]})")).empty());
}

TEST(SolScanReaders, StatusesGoBackToTheirSignaturesPositions)
{
    // Three answers covering the states that matter: null for a signature the node does not know,
    // a finalized one without error, and one whose err is set. The last must read as failed
    // although its confirmationStatus is "confirmed".
    const std::string reply3 = Answer("1", R"({"context":{"slot":82},"value":[null,
        {"slot":48,"confirmations":null,"err":null,"status":{"Ok":null},"confirmationStatus":"finalized"},
        {"slot":49,"confirmations":3,"err":{"InstructionError":[0,{"Custom":1}]},"status":{"Err":{}},"confirmationStatus":"confirmed"}]})");
    const std::string reply2 = Answer("1", R"({"context":{"slot":82},"value":[
        {"slot":48,"confirmations":null,"err":null,"confirmationStatus":"finalized"},
        {"slot":50,"confirmations":1,"err":null,"confirmationStatus":"processed"}]})");
    const struct Case {
        const char* name;
        std::string reply;
        // Where each answer belongs: answer i goes to byte positions[i]. Empty signatures are not
        // sent, so the answers are fewer than the caller's signatures. With positions {1, 3} the
        // two answers land in bytes 1 and 3, and bytes 0 and 2 stay 0.
        std::vector<size_t> positions;
        // The number of bytes the caller offers, which limits the writing. With positions {1, 3}
        // and a count of 2 the second answer has no place and is dropped.
        uint32_t count;
        uint16_t status;
        // From the replies above, 0 is unknown, 1 finalized, 2 seen but not yet finalized, and 3
        // failed. An entry without an err member stays 0 even when it says finalized, because
        // success cannot be read from it.
        std::vector<uint8_t> bytes;  // count bytes, then one guard byte
    } cases[] = {
        {"unknown, finalized, failed", reply3, {0, 1, 2}, 3, 0x9000, {0, 1, 3, 0xEE}},
        // Signatures "", a, "", b: a's answer at 1, b's at 3.
        {"empty signatures keep their places", reply2, {1, 3}, 4, 0x9000, {0, 1, 0, 2, 0xEE}},
        {"count cuts the answers", reply2, {1, 3}, 2, 0x9000, {0, 1, 0xEE}},
        {"more answers than signatures", reply3, {0}, 1, 0x9000, {0, 0xEE}},
        {"error answer", R"({"jsonrpc":"2.0","error":{"code":-32602,"message":"x"},"id":1})", {0}, 1, 0x6602, {0, 0xEE}},
        {"no slot", Answer("1", R"({"context":{},"value":[]})"), {0}, 1, 0x6602, {0, 0xEE}},
        {"value not an array", Answer("1", R"({"context":{"slot":1},"value":null})"), {0}, 1, 0x6602, {0, 0xEE}},
        {"status without err", Answer("1", R"({"context":{"slot":1},"value":[{"confirmationStatus":"finalized"}]})"),
         {0}, 1, 0x9000, {0, 0xEE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One byte more than count is allocated and filled with 0xEE, then only the first count
        // bytes are set to 0. Comparing the whole vector thus checks the statuses and shows a
        // write past the end as well.
        std::vector<uint8_t> bytes(c.count + 1, 0xEE);
        std::fill_n(bytes.begin(), c.count, 0);
        EXPECT_EQ(WebServiceSolScan::ReadStatuses(Doc(c.reply), c.positions, bytes.data(), c.count), c.status);
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(SolScanReaders, BroadcastReplyIntoTheCallersBuffer)
{
    const std::string signature =
        "2id3YC2jK9G5Wo2phDx4gJVAew8DcY5NAojnVuao8rkxwPYPe8cSwE5GzhEgJA2y8fVjDEo6iR6ykBvDxrTQrtpb";
    const std::string error =
        R"({"jsonrpc":"2.0","error":{"code":-32002,"message":"Transaction simulation failed: Blockhash not found"},"id":1})";
    const struct Case {
        const char* name;
        std::string body;
        // The room passed to the reader, terminating zero included. A length of 11 leaves 10
        // characters of the signature, 40 leaves 39 of the error text, and 1 leaves only the zero.
        size_t length;
        uint16_t status;
        // What the buffer must hold as text. On success it is the signature without its JSON
        // quotes. When the reply has no text result, it is the start of the raw body, so the
        // caller can show what the node said along with the failing status.
        std::string text;
    } cases[] = {
        {"signature", Answer("1", Quoted(signature)), 200, 0x9000, signature},
        {"signature cut to the buffer", Answer("1", Quoted(signature)), 11, 0x9000, signature.substr(0, 10)},
        {"error object: the start of the reply", error, 40, 0x6602, error.substr(0, 39)},
        {"result not text", Answer("1", "null"), 100, 0x6602, Answer("1", "null")},
        {"empty body", "", 10, 0x6602, ""},
        {"not JSON", "Bad Gateway", 100, 0x6602, "Bad Gateway"},
        {"one byte of room", error, 1, 0x6602, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The extra last byte lies outside the length passed on and must keep its 0xEE.
        std::vector<uint8_t> buffer(c.length + 1, 0xEE);
        EXPECT_EQ(WebServiceSolScan::ReadSendReply(ReplyOf(c.body), buffer.data(), c.length), c.status);
        // Reads up to the first zero byte. The buffer was filled with 0xEE, so the text matches
        // only if the reader wrote the terminator itself, for an empty body too.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), c.text);
        EXPECT_EQ(buffer.back(), 0xEE) << "nothing past the length passed";
    }
    // A network failure has no reply text to copy. The status differs from that of an unusable
    // answer, and the caller's buffer keeps its content.
    AsioReplyS failed;
    failed.networkError = 1;
    uint8_t untouched[4] = {1, 2, 3, 4};
    EXPECT_EQ(WebServiceSolScan::ReadSendReply(failed, untouched, 4), 0x6385);
    EXPECT_EQ(untouched[0], 1);
}

TEST(SolScanReaders, TokenAccountsOncePerMint)
{
    // Builds one token account in the node's parsed form. The arguments tokenAmount and extra are
    // raw members placed inside "info", so each must be empty or begin with a comma. An empty
    // tokenAmount gives the account without an amount used for MintBare.
    auto account = [](const std::string& mint, const std::string& tokenAmount, const std::string& extra = "") {
        return R"({"account":{"data":{"parsed":{"info":{"isNative":false,"mint":")" + mint
               + R"(","owner":"Owner1","state":"initialized")" + tokenAmount + extra
               + R"(},"type":"account"},"program":"spl-token","space":165},"executable":false,"lamports":2039280,"owner":"TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA","rentEpoch":0},"pubkey":"Acc"})";
    };
    auto amount = [](const char* text, int decimals) {
        return R"(,"tokenAmount":{"amount":")" + std::string(text) + R"(","decimals":)" + std::to_string(decimals)
               + R"(,"uiAmount":1,"uiAmountString":"1"})";
    };
    auto reply = [](const std::vector<std::string>& accounts) {
        std::string value;
        for (const std::string& a : accounts)
            value += (value.empty() ? "" : ",") + a;
        return Doc(Answer("1", R"({"context":{"slot":1114},"value":[)" + value + "]}"));
    };
    // One account per rule: an ordinary token, a zero amount, a single unit without decimals, no
    // amount at all, an explicit type, and finally data in base64 form, which has no parsed info
    // and is passed over.
    const rapidjson::Document first = reply({account("MintA", amount("500", 6)), account("MintZero", amount("0", 6)),
                                             account("MintNft", amount("1", 0)),
                                             account("MintBare", ""),
                                             account("MintTyped", amount("3", 2), R"(,"type":5)"),
                                             R"({"account":{"data":["AAAA","base64"]}})"});
    const rapidjson::Document second = reply({account("MintA", amount("7", 6)), account("MintB", amount("1", 0))});

    // Carries the mints already met from one reply to the next, as a search over several owners
    // needs. MintA is in both replies, and the set is what keeps the second one from being listed
    // again.
    std::set<std::string> seen;
    std::vector<tokenInfoS> tokens;
    ASSERT_EQ(WebServiceSolScan::ReadTokenAccounts(first, false, &seen, &tokens), 0x9000);
    ASSERT_EQ(WebServiceSolScan::ReadTokenAccounts(second, false, &seen, &tokens), 0x9000);
    const struct Row {
        const char* mint;
        // MintBare expects 8 here although its account names no decimals: that is the value the
        // reader uses when the amount is missing. Such an account is still listed, unlike one
        // whose amount is "0".
        int32_t decimals;
        int32_t type;
    } rows[] = {{"MintA", 6, 0}, {"MintNft", 0, 0}, {"MintBare", 8, 0}, {"MintTyped", 2, 5}, {"MintB", 0, 0}};
    ASSERT_EQ(tokens.size(), std::size(rows)) << "a zero amount is not listed, a repeated mint once";
    for (size_t i = 0; i < tokens.size(); ++i) {
        SCOPED_TRACE(rows[i].mint);
        EXPECT_EQ(tokens[i].contractAddress, rows[i].mint);
        EXPECT_EQ(tokens[i].name, "UNKNOWN");
        EXPECT_EQ(tokens[i].shortName, "UNK");
        EXPECT_EQ(tokens[i].decimals, rows[i].decimals);
        EXPECT_EQ(tokens[i].type, rows[i].type);
        EXPECT_FALSE(tokens[i].isDeprecated);
        EXPECT_EQ(tokens[i].signedBlobLength, 0u);
    }

    // NFTs: no decimals, exactly one unit, the holder in the name.
    seen.clear();
    // Both the set and the list are emptied before the second pass. MintNft and MintB were met in
    // the first pass, so with the old set they would be skipped as repeats and the NFT list would
    // come out empty.
    tokens.clear();
    ASSERT_EQ(WebServiceSolScan::ReadTokenAccounts(first, true, &seen, &tokens), 0x9000);
    ASSERT_EQ(WebServiceSolScan::ReadTokenAccounts(second, true, &seen, &tokens), 0x9000);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].contractAddress, "MintNft");
    EXPECT_EQ(tokens[0].name, "Owner1");
    EXPECT_EQ(tokens[1].contractAddress, "MintB");

    EXPECT_EQ(WebServiceSolScan::ReadTokenAccounts(Doc(Answer("1", R"({"value":{}})")), false, &seen, &tokens),
              0x6602);
    EXPECT_EQ(WebServiceSolScan::ReadTokenAccounts(Doc(R"({"error":{"code":-32602}})"), false, &seen, &tokens),
              0x6602);
}

TEST(SolScanReaders, FeeAccountVersionAndBlockhash)
{
    // Starts at a value no reply contains. After the good reply it holds 5000, and the loop
    // expects that same number after each bad one, which shows that a failing read writes nothing.
    uint256_t fee(77);
    EXPECT_EQ(WebServiceSolScan::ReadFee(Doc(Answer("1", R"({"context":{"slot":5068},"value":5000})")), &fee), 0x9000);
    EXPECT_EQ(fee, uint256_t(5000));
    for (const char* bad : {R"({"context":{"slot":1},"value":null})", R"({"context":{"slot":1},"value":-1})", "null"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(WebServiceSolScan::ReadFee(Doc(Answer("1", bad)), &fee), 0x6602);
        EXPECT_EQ(fee, uint256_t(5000)) << "unchanged";
    }

    bool exists = false;
    const std::string account =
        R"({"context":{"slot":1},"value":{"data":["","base64"],"executable":false,"lamports":1000000000,"owner":"11111111111111111111111111111111","rentEpoch":2,"space":0}})";
    EXPECT_EQ(WebServiceSolScan::ReadAccountInfo(Doc(Answer("1", account)), &exists), 0x9000);
    EXPECT_TRUE(exists);
    // A null value is a proper answer meaning that the account does not exist: the status is
    // success and exists turns false. Only a missing value or an error makes the call itself fail.
    EXPECT_EQ(WebServiceSolScan::ReadAccountInfo(Doc(Answer("1", R"({"context":{"slot":1},"value":null})")), &exists),
              0x9000);
    EXPECT_FALSE(exists);
    // The error wins even though a result with a value stands beside it.
    EXPECT_EQ(WebServiceSolScan::ReadAccountInfo(Doc(R"({"jsonrpc":"2.0","error":{"code":-32602},"result":{"value":1}})"),
                                                 &exists),
              0x6602);
    EXPECT_EQ(WebServiceSolScan::ReadAccountInfo(Doc(Answer("1", "{}")), &exists), 0x6602);

    EXPECT_EQ(WebServiceSolScan::ReadVersion(Doc(Answer("1", R"({"feature-set":2891131721,"solana-core":"1.16.7"})"))),
              0x9000);
    // The version must be text, and in the line below the result must be an object. This is how a
    // Solana node is told from another JSON-RPC service that answers getVersion in its own way.
    EXPECT_EQ(WebServiceSolScan::ReadVersion(Doc(Answer("1", R"({"solana-core":1})"))), 0x6602);
    EXPECT_EQ(WebServiceSolScan::ReadVersion(Doc(R"({"jsonrpc":"2.0","result":"2.0","id":1})")), 0x6602);

    const std::string blockhash = Fixtures()["blockhash"].GetString();
    const std::vector<uint8_t> bytes = TSTools::DecodeHex(Fixtures()["blockhashBytes"].GetString());
    currencyExtraInfoS info{};
    const std::string good = Answer(
        "1", R"({"context":{"slot":2792},"value":{"blockhash":")" + blockhash + R"(","lastValidBlockHeight":3090}})");
    ASSERT_TRUE(WebServiceSolScan::ReadBlockhash(ReplyOf(good, 500), &info)) << "the HTTP status is not looked at";
    // The 32 decoded bytes go to the start of headBlockId. The block number stays 0, although the
    // reply contains both a slot and a last valid block height.
    EXPECT_EQ(std::vector<uint8_t>(info.headBlockId, info.headBlockId + 32), bytes);
    EXPECT_EQ(info.headBlockNumber, 0u);
    const std::string shortHash = Fixtures()["shortBlockhash"].GetString();
    // In order: a hash of the wrong length, characters outside Base58, an error beside an
    // otherwise good hash, and a null value. The third shows that an error member is enough to
    // refuse the reply, whatever its result holds.
    for (const std::string& bad :
         {Answer("1", R"({"context":{"slot":1},"value":{"blockhash":")" + shortHash + "\"}}"),
          Answer("1", R"({"context":{"slot":1},"value":{"blockhash":"0OIl"}})"),
          R"({"jsonrpc":"2.0","error":{"code":-1},"result":{"value":{"blockhash":")" + blockhash + "\"}}}",
          Answer("1", R"({"context":{"slot":1},"value":null})")}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(WebServiceSolScan::ReadBlockhash(ReplyOf(bad), &info));
    }
}

// ---------------------------------------------------------------------------
// Against the local HTTPS server

namespace {

constexpr const char* kPath = "/rpc";

// Runs the client against the local server on a single path. It derives from ServerTest directly
// because its Script takes plain reply bodies. The base supplies the shared server, clears the
// request log before each test and makes the HTTP client's retries wait 0.
class SolScanOnServer : public wstest::ServerTest {
protected:

    static WebService::EndpointSettingsMap Rpc(const std::string& url, walletTypeE type = WT_solana)
    {
        // A map with one endpoint. Its name, "Solana RPC", is what Transactions must report back
        // as the source of the history.
        return {{type, endpointSettingS{url, "Solana RPC", "", ""}}};
    }
    static std::unique_ptr<WebServiceSolScan> Client(const std::string& path = kPath)
    {
        // Each call gives a client of its own, starting with an empty history cache. A test about
        // the cache must therefore keep using one client. The server must be running already,
        // since its port is part of the URL.
        return std::make_unique<WebServiceSolScan>(nullptr, WebService::EndpointSettingsMap{}, Rpc(server_->Url(path)));
    }
    // Replies to the attempts of POST kPath, in order.
    static bool Script(const std::vector<std::string>& bodies)
    {
        // Wraps each body as a JSON reply; the first answers the first request, the second the
        // next, and so on. The request log is left as it is, so a test that counts requests from
        // zero also calls Reset. Replies with another HTTP status need server_->Script directly.
        std::string replies;
        for (const std::string& body : bodies)
            replies += (replies.empty() ? "" : ",") + (R"({"json":)" + body + "}");
        return server_->Script(std::string(R"({"routes":[{"method":"POST","path":")") + kPath + R"(","replies":[)"
                               + replies + "]}]}");
    }
    static std::vector<std::string> Bodies(size_t atLeast)
    {
        // Gives the request bodies in log order after waiting until at least that many have
        // arrived. More may come back, and none if the server does not answer, so tests check the
        // size before they index.
        std::vector<std::string> bodies;
        for (const wstest::LoggedRequest& r : server_->Log(atLeast))
            bodies.push_back(r.body);
        return bodies;
    }

};

} // namespace

TEST_F(SolScanOnServer, BalanceOfCoinAndToken)
{
    const std::string address = Key("alice");
    const struct Case {
        const char* name;
        std::string contract;
        const char* method;
        std::string reply;
        uint64_t balance;
    } cases[] = {
        {"SOL", "", "getBalance", Answer("1", R"({"context":{"slot":1},"value":1500000000})"), 1500000000},
        {"token account", Key("mint"), "getTokenAccountBalance",
         Answer("1", R"({"context":{"slot":1},"value":{"amount":"12345","decimals":2,"uiAmount":123.45,"uiAmountString":"123.45"}})"),
         12345},
    };
    auto client = Client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Script({c.reply}));
        // Empties the log between the cases. Without it the second case would find the first one's
        // request as well, and the expected size of 1 would not hold.
        ASSERT_TRUE(server_->Reset());
        BalanceAnswer answer;
        // 0x9000 here only says that the request was accepted. The balance arrives through the
        // completion, whose own status is checked further down.
        ASSERT_EQ(client->Balance(c.contract.empty() ? WT_solana : kSplToken, {address}, c.contract, answer.Make()),
                  0x9000);
        ASSERT_TRUE(answer.Wait());
        const std::vector<wstest::LoggedRequest> log = server_->Log(1);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].method, "POST");
        EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
        EXPECT_EQ(log[0].body, WebServiceSolScan::BalanceBody(c.method, address));
        EXPECT_EQ(log[0].body.find(Key("mint")), std::string::npos) << "the contract text is not sent";
        std::lock_guard lock(answer.mutex);
        EXPECT_EQ(answer.status, 0x9000);
        ASSERT_EQ(answer.result.count(address), 1u);
        EXPECT_EQ(answer.result.at(address).basic.balance, c.balance);
    }

    // A failing node leaves the address out; the caller still hears once.
    ASSERT_TRUE(Script({R"({"jsonrpc":"2.0","error":{"code":-32005,"message":"Node is behind"},"id":1})"}));
    BalanceAnswer failed;
    // Two addresses mean two failing lookups but only one completion. The short sleep after Wait
    // gives a second one time to show up before calls is compared with 1.
    ASSERT_EQ(client->Balance(WT_solana, {"a", "b"}, "", failed.Make()), 0x9000);
    ASSERT_TRUE(failed.Wait());
    std::this_thread::sleep_for(100ms);
    std::lock_guard lock(failed.mutex);
    EXPECT_EQ(failed.calls, 1);
    EXPECT_TRUE(failed.result.empty());

    // No endpoint: refused, and the completion never runs.
    WebServiceSolScan none(nullptr, {}, {});
    BalanceAnswer never;
    EXPECT_EQ(none.Balance(WT_solana, {"a"}, "", never.Make()), 0x9407);
    EXPECT_EQ(never.calls, 0);
}

TEST_F(SolScanOnServer, HistoryBatchesCacheAndRepeatedRequests)
{
    const std::string alice = Key("alice");
    const std::string bob = Key("bob");
    const std::string pay = Sig("pay");
    const std::string fail = Sig("fail");
    const std::string call = Sig("call");
    // Alice's page: pay, call, fail; Bob's: pay again (the shared transaction).
    const std::string lists = "[" + Answer(Quoted(alice), SignatureList({pay, call, fail})) + ","
                              + Answer(Quoted(bob), SignatureList({pay})) + "]";
    // The node answers the batch in its own order.
    const std::string details = "[" + Answer(Quoted(fail), FixtureJson("fail")) + ","
                                + Answer(Quoted(call), FixtureJson("call")) + ","
                                + Answer(Quoted(pay), FixtureJson("pay")) + "]";
    const std::string callOnly = "[" + Answer(Quoted(call), FixtureJson("call")) + "]";
    // Replies for two runs of the same question: list and details for the first, then the list
    // again and a batch holding only the program call. The order has to match the order of the
    // client's requests.
    ASSERT_TRUE(Script({lists, details, lists, callOnly}));
    auto client = Client();

    std::vector<transactionDataS> records;
    std::string source = "old";
    // Returns after the requests are done, so records and source can be read at once. The empty
    // address between the two real ones must be passed over.
    ASSERT_EQ(client->Transactions(WT_solana, {alice, "", bob}, &records, nullptr, &source), 0x9000);
    EXPECT_EQ(source, "Solana RPC");
    std::vector<std::string> bodies = Bodies(2);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], "[" + WebServiceSolScan::SignaturesCall(alice) + "," + WebServiceSolScan::SignaturesCall(bob)
                             + "]")
        << "one list per non-empty address";
    EXPECT_EQ(bodies[1], "[" + WebServiceSolScan::TransactionCall(pay) + "," + WebServiceSolScan::TransactionCall(call)
                             + "," + WebServiceSolScan::TransactionCall(fail) + "]")
        << "the shared transaction once";
    ASSERT_EQ(records.size(), 2u) << "the program call is not listed";
    // The first run lists records in the order of the details reply, fail before pay, and not in
    // the order of the signature list.
    EXPECT_EQ(records[0].txId, fail);
    EXPECT_EQ(records[0].status, 3);
    EXPECT_EQ(records[1].txId, pay);

    // Again: the listed ones come from the cache, in the order they were met;
    // only the unlisted program call is asked for again.
    records.clear();
    ASSERT_EQ(client->Transactions(WT_solana, {alice, bob}, &records, "", nullptr), 0x9000);
    bodies = Bodies(4);
    ASSERT_EQ(bodies.size(), 4u);
    EXPECT_EQ(bodies[3], "[" + WebServiceSolScan::TransactionCall(call) + "]");
    ASSERT_EQ(records.size(), 2u);
    // Now the signature list sets the order: pay, call, fail, with the call left out. Both records
    // come from the cache, which is why the order differs from the first run.
    EXPECT_EQ(records[0].txId, pay);
    EXPECT_EQ(records[1].txId, fail);
}

TEST_F(SolScanOnServer, APageOfNothingNewEndsTheHistory)
{
    const std::string alice = Key("alice");
    const std::string pay = Sig("pay");
    // The page names the same signature twice, yet one record is expected: repeats are merged
    // before the details are asked for.
    const std::string lists = "[" + Answer(Quoted(alice), SignatureList({pay, pay})) + "]";
    ASSERT_TRUE(Script({lists, "[" + Answer(Quoted(pay), FixtureJson("pay")) + "]", lists}));
    auto client = Client();
    std::vector<transactionDataS> records;
    ASSERT_EQ(client->Transactions(WT_solana, {alice}, &records, nullptr, nullptr), 0x9000);
    ASSERT_EQ(records.size(), 1u);

    // Every signature of the page is listed already: one request, no second batch.
    ASSERT_TRUE(server_->Reset());
    records.clear();
    ASSERT_EQ(client->Transactions(WT_solana, {alice}, &records, nullptr, nullptr), 0x9000);
    // Log() without a minimum does not wait. The pause gives an unwanted second request time to
    // reach the log before the entries are counted.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(server_->Log().size(), 1u);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].txId, pay);

    // An empty page, and no address at all, end it as well.
    ASSERT_TRUE(Script({"[" + Answer(Quoted(alice), "[]") + "]"}));
    ASSERT_TRUE(server_->Reset());
    records.clear();
    EXPECT_EQ(client->Transactions(WT_solana, {alice}, &records, nullptr, nullptr), 0x9000);
    // With only empty addresses there is nothing to ask. The call succeeds without a request, and
    // the count below stays at the one from the empty page.
    EXPECT_EQ(client->Transactions(WT_solana, {"", ""}, &records, nullptr, nullptr), 0x9000);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(server_->Log().size(), 1u);
    EXPECT_TRUE(records.empty());
}

TEST_F(SolScanOnServer, HistoryPerFilterAndFailures)
{
    const std::string alice = Key("alice");
    const std::string both = Sig("both");
    const std::string mint = Key("mint");
    const std::string lists = "[" + Answer(Quoted(alice), SignatureList({both})) + "]";
    const std::string details = "[" + Answer(Quoted(both), FixtureJson("both")) + "]";
    // Token history first, then SOL: each lists only its own entries.
    ASSERT_TRUE(Script({lists, details, lists, details, lists, details}));
    auto client = Client();
    std::vector<transactionDataS> token;
    ASSERT_EQ(client->Transactions(kSplToken, {alice}, &token, mint.c_str(), nullptr), 0x9000);
    std::vector<transactionDataS> sol;
    ASSERT_EQ(client->Transactions(WT_solana, {alice}, &sol, nullptr, nullptr), 0x9000);
    ASSERT_EQ(token.size(), 1u);
    ASSERT_EQ(sol.size(), 1u);
    EXPECT_EQ(token[0].outputs[0].amount, uint256_t(9));
    EXPECT_EQ(sol[0].outputs[0].amount, uint256_t(5));
    // Two runs with a list and a details request each make four. Had the token run filled a cache
    // shared by both filters, the SOL run would have sent only its list, giving three.
    EXPECT_EQ(server_->Log(4).size(), 4u) << "one cache entry per filter";

    // Unspent outputs: one per SOL record, from the cache now.
    std::vector<unspentOutputS> outputs;
    // Uses the fifth scripted reply, the signature list, and then finds the transaction in the SOL
    // cache. The token amount of 9 must not appear among the outputs.
    ASSERT_EQ(client->UnspentTransactions(WT_solana, {alice}, &outputs, true, nullptr), 0x9000);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].txId, both);
    EXPECT_EQ(outputs[0].amount, uint256_t(5));

    const struct Case {
        const char* name;
        std::vector<std::string> replies;
        uint16_t status;
    } cases[] = {
        {"list not an array", {R"({"jsonrpc":"2.0","error":{"code":-32600,"message":"batch"},"id":null})"}, 0x6602},
        {"list not JSON", {"\"<html>\""}, 0x6602},
        {"details not an array", {"[" + Answer(Quoted(alice), SignatureList({"newsig"})) + "]", "{}"}, 0x6602},
        {"a rejected result is left out", {"[" + Answer(Quoted(alice), SignatureList({"newsig"})) + "]",
                                           "[" + Answer("\"n\"", "{}") + "]"},
         0x9000},
        {"null result is skipped",
         {"[" + Answer(Quoted(alice), SignatureList({"newsig"})) + "]", "[" + Answer("\"newsig\"", "null") + "]"}, 0x9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Script(c.replies));
        std::vector<transactionDataS> records;
        EXPECT_EQ(client->Transactions(WT_solana, {alice}, &records, nullptr, nullptr), c.status);
    }

    std::vector<transactionDataS> records;
    // The same history call separates three failures: 0x6AF0 for a null output, 0x9407 when no
    // endpoint is configured, and 0x6385 when the connection is refused.
    EXPECT_EQ(client->Transactions(WT_solana, {alice}, nullptr, nullptr, nullptr), 0x6AF0);
    WebServiceSolScan none(nullptr, {}, {});
    EXPECT_EQ(none.Transactions(WT_solana, {alice}, &records, nullptr, nullptr), 0x9407);
    WebServiceSolScan closed(nullptr, {}, Rpc(server_->ClosedUrl(kPath)));
    EXPECT_EQ(closed.Transactions(WT_solana, {alice}, &records, nullptr, nullptr), 0x6385);
}

TEST_F(SolScanOnServer, BroadcastStatusExistenceAndFee)
{
    auto client = Client();
    const std::string signature =
        "2id3YC2jK9G5Wo2phDx4gJVAew8DcY5NAojnVuao8rkxwPYPe8cSwE5GzhEgJA2y8fVjDEo6iR6ykBvDxrTQrtpb";
    ASSERT_TRUE(Script({Answer("1", Quoted(signature))}));
    std::vector<uint8_t> buffer(120, 0);
    const std::string raw = "foobar";
    std::memcpy(buffer.data(), raw.data(), raw.size());
    // The buffer is both input and output: the six raw bytes are sent as Base64, then overwritten
    // by the node's answer. The answer may use no more than the length passed, so only five
    // characters of the signature and a terminating zero fit, although the vector has 120 bytes.
    ASSERT_EQ(client->SendTransaction(WT_solana, buffer.data(), raw.size(), false), 0x9000);
    EXPECT_EQ(server_->Log(1)[0].body, WebServiceSolScan::SendBody({'f', 'o', 'o', 'b', 'a', 'r'}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), signature.substr(0, raw.size() - 1))
        << "the answer fits the length passed";
    EXPECT_EQ(client->SendTransaction(WT_solana, buffer.data(), 0, false), 0x6AF0);
    EXPECT_EQ(client->SendTransaction(WT_solana, nullptr, 4, false), 0x6AF0);

    // Statuses of "", a, "", b: only a and b are sent, and answered in place.
    ASSERT_TRUE(server_->Reset());
    ASSERT_TRUE(Script({Answer("1", R"({"context":{"slot":82},"value":[
        {"slot":48,"confirmations":null,"err":null,"status":{"Ok":null},"confirmationStatus":"finalized"},
        {"slot":49,"confirmations":2,"err":null,"status":{"Ok":null},"confirmationStatus":"confirmed"}]})")}));
    // The 9s stand for old content. Bytes 0 and 2 belong to empty signatures and must still become
    // 0, so the call has to set all four and not just those it has answers for. The fifth byte
    // lies beyond the count and must keep its 0xEE.
    uint8_t statuses[5] = {9, 9, 9, 9, 0xEE};
    ASSERT_EQ(client->TransactionStatus(WT_solana, {"", "a", "", "b"}, statuses, 4), 0x9000);
    EXPECT_EQ(server_->Log(1)[0].body, WebServiceSolScan::StatusBody({"a", "b"}));
    EXPECT_EQ(std::vector<uint8_t>(statuses, statuses + 5), (std::vector<uint8_t>{0, 1, 0, 2, 0xEE}));
    // Nothing but empty signatures: nothing to ask, every state unknown.
    ASSERT_TRUE(server_->Reset());
    std::fill_n(statuses, 2, 9);
    EXPECT_EQ(client->TransactionStatus(WT_solana, {"", ""}, statuses, 2), 0x9000);
    // Both bytes are unsigned, so the sum is 0 only if each of them is.
    EXPECT_EQ(statuses[0] + statuses[1], 0);
    EXPECT_EQ(client->TransactionStatus(WT_solana, {}, statuses, 2), 0x6AF0);
    EXPECT_EQ(client->TransactionStatus(WT_solana, {"a"}, statuses, 0), 0x6AF0);
    EXPECT_EQ(client->TransactionStatus(WT_solana, {"a"}, nullptr, 1), 0x6AF0);
    // None of the calls since the last Reset should have sent anything. The pause lets a stray
    // request arrive before the log is expected to be empty.
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(server_->Log().empty());

    ASSERT_TRUE(Script({Answer("1", R"({"context":{"slot":1},"value":null})")}));
    // Starts as true, so the false expected below can only come from the call having written it.
    bool exists = true;
    ASSERT_EQ(client->AddressExists(WT_solana, "Addr", &exists), 0x9000);
    EXPECT_FALSE(exists);
    EXPECT_EQ(server_->Log(1)[0].body, WebServiceSolScan::AccountInfoBody("Addr"));
    EXPECT_EQ(client->AddressExists(WT_solana, "", &exists), 0x6AF0);
    EXPECT_EQ(client->AddressExists(WT_solana, "Addr", nullptr), 0x6AF0);

    ASSERT_TRUE(server_->Reset());
    ASSERT_TRUE(Script({Answer("1", R"({"context":{"slot":5068},"value":5000})")}));
    uint256_t fee;
    ASSERT_EQ(client->FeeForTransaction(kSplToken, {'f', 'o'}, &fee), 0x9000);
    EXPECT_EQ(fee, uint256_t(5000));
    EXPECT_EQ(server_->Log(1)[0].body, WebServiceSolScan::FeeBody({'f', 'o'}));
    EXPECT_EQ(client->FeeForTransaction(WT_solana, {1}, nullptr), 0x6AF0);

    // Without an endpoint the lookup answers first; a refused connection is a network error.
    WebServiceSolScan none(nullptr, {}, {});
    EXPECT_EQ(none.AddressExists(WT_solana, "", nullptr), 0x9407);
    EXPECT_EQ(none.FeeForTransaction(WT_solana, {1}, nullptr), 0x9407);
    EXPECT_EQ(none.SendTransaction(WT_solana, buffer.data(), 4, false), 0x9407);
    EXPECT_EQ(none.TransactionStatus(WT_solana, {"a"}, statuses, 1), 0x9407);
    WebServiceSolScan closed(nullptr, {}, Rpc(server_->ClosedUrl(kPath)));
    // Copies five bytes to include the terminating zero, which the text comparison after the
    // failed call needs. Only four are passed as the length.
    std::memcpy(buffer.data(), "keep", 5);
    EXPECT_EQ(closed.SendTransaction(WT_solana, buffer.data(), 4, false), 0x6385);
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer.data()), "keep") << "the buffer is left alone";
    EXPECT_EQ(closed.TransactionStatus(WT_solana, {"a"}, statuses, 1), 0x6385);
    EXPECT_EQ(closed.AddressExists(WT_solana, "a", &exists), 0x6385);
    EXPECT_EQ(closed.FeeForTransaction(WT_solana, {1}, &fee), 0x6385);
    EXPECT_EQ(closed.CheckProvider(nullptr), 0x6385);

    // The operations this node does not offer ask nothing.
    EXPECT_EQ(client->TransactionDetails(WT_solana, "h", nullptr, nullptr), 0x6D00);
    EXPECT_EQ(client->SpenderBalance(WT_solana, {"a"}, nullptr, 0, "", ""), 0x6D00);
    EXPECT_EQ(client->MinMaxFees({WT_solana}, {}), 0x6D00);
    EXPECT_EQ(client->ServiceId(), 10);
    EXPECT_EQ(client->DisplayName(), "SolScan");
}

TEST_F(SolScanOnServer, TokenSearchOverTheOwners)
{
    // Builds a reply with one token account held by "Holder". Each scripted reply answers for one
    // owner, so the mint in a row shows which owner it came from.
    auto accounts = [](const char* mint, const char* amount, int decimals) {
        return Answer("1", std::string(R"({"context":{"slot":1},"value":[{"account":{"data":{"parsed":{"info":{"mint":")")
                               + mint + R"(","owner":"Holder","tokenAmount":{"amount":")" + amount
                               + R"(","decimals":)" + std::to_string(decimals)
                               + R"(}},"type":"account"},"program":"spl-token"}},"pubkey":"P"}]})");
    };
    // o2's 404 comes back on the HTTP client's three retries as well.
    std::string notFound;
    // One 404 for the first attempt and three for the retries. Each attempt uses up one scripted
    // reply, so with fewer of them o2 would take the replies meant for o3 and o4.
    for (int i = 0; i < 4; ++i)
        notFound += R"({"status":404,"body":"not found"},)";
    std::string replies = R"({"json":)" + accounts("MintA", "5", 6) + "}," + notFound + R"({"json":)"
                          + accounts("MintA", "9", 6) + "}," + R"({"json":)" + accounts("MintN", "1", 0) + "}";
    // Calls the server directly because the fixture's Script can only make JSON replies, and this
    // list mixes them with plain 404 answers.
    ASSERT_TRUE(server_->Script(std::string(R"({"routes":[{"method":"POST","path":")") + kPath
                                + R"(","replies":[)" + replies + "]}]}"));
    auto client = Client();
    const std::string splName = TSTools::WalletExpandedTypeFromType(kSplToken, "");
    tokenSearchRequestS request{nullptr, "o1,o2,,o3,o4", nullptr, false};
    std::vector<tokenInfoS> tokens;
    ASSERT_EQ(client->TokenSearch(splName, &request, &tokens), 0x9000);
    std::vector<std::string> bodies = Bodies(7);
    // One request for o1, four for o2, and one each for o3 and o4 make seven. That puts o3 at
    // index 5 and o4 at index 6. MintA comes back for o1 and o3 but is listed once.
    ASSERT_EQ(bodies.size(), 7u) << "404 moves on; the empty owner is not asked about";
    EXPECT_EQ(bodies[5], WebServiceSolScan::TokenAccountsBody("o3"));
    EXPECT_EQ(bodies[6], WebServiceSolScan::TokenAccountsBody("o4"));
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].contractAddress, "MintA");
    EXPECT_EQ(tokens[1].contractAddress, "MintN");

    // The NFT type lists only the single unit of a mint without decimals.
    ASSERT_TRUE(server_->Script(std::string(R"({"routes":[{"method":"POST","path":")") + kPath
                                + R"(","replies":[{"json":)" + accounts("MintA", "5", 6) + R"(},{"json":)"
                                + accounts("MintN", "1", 0) + "}]}]}"));
    tokens.clear();
    request.address = "o1,o2";
    ASSERT_EQ(client->TokenSearch(TSTools::WalletExpandedTypeFromType(kSplNft, ""), &request, &tokens), 0x9000);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].contractAddress, "MintN");
    EXPECT_EQ(tokens[0].name, "Holder");

    // A malformed answer ends the search, keeping what was found.
    ASSERT_TRUE(Script({accounts("MintA", "5", 6), R"({"jsonrpc":"2.0","error":{"code":-32602},"id":1})"}));
    tokens.clear();
    request.address = "o1,o2,o3";
    EXPECT_EQ(client->TokenSearch(splName, &request, &tokens), 0x6602);
    EXPECT_EQ(tokens.size(), 1u);

    request.address = "";
    EXPECT_EQ(client->TokenSearch(splName, &request, &tokens), 0x9000);
    EXPECT_EQ(client->TokenSearch(splName, nullptr, &tokens), 0x6AF0);
    EXPECT_EQ(client->TokenSearch(splName, &request, nullptr), 0x6AF0);
    EXPECT_EQ(client->TokenSearch("no such chain", &request, &tokens), 0x9407);
    WebServiceSolScan closed(nullptr, {}, Rpc(server_->ClosedUrl(kPath)));
    request.address = "o1";
    EXPECT_EQ(closed.TokenSearch(splName, &request, &tokens), 0x6385);
}

TEST_F(SolScanOnServer, CurrencyInfoCompletesOncePerRequest)
{
    const std::string blockhash = Fixtures()["blockhash"].GetString();
    const std::vector<uint8_t> bytes = TSTools::DecodeHex(Fixtures()["blockhashBytes"].GetString());
    const std::string good = Answer(
        "1", R"({"context":{"slot":2792},"value":{"blockhash":")" + blockhash + R"(","lastValidBlockHeight":3090}})");
    auto client = Client();

    // SOL and one of its tokens, and a type without an endpoint.
    ASSERT_TRUE(Script({good}));
    InfoAnswer answer;
    // Two of the three types have an endpoint, so two requests go out, one for the token and one
    // for SOL. Both answers belong to the same network, which leaves one entry, and the caller
    // hears only once, after the last of them.
    ASSERT_EQ(client->CurrencyInfo({kSplToken, WT_ethereum, WT_solana}, answer.Make()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    const std::vector<wstest::LoggedRequest> log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].body, WebServiceSolScan::LatestBlockhashBody());
    std::this_thread::sleep_for(100ms);
    {
        std::lock_guard lock(answer.mutex);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.status, 0x9000);
        ASSERT_EQ(answer.result.size(), 1u) << "keyed by the network";
        const currencyExtraInfoS& info = answer.result.at(WT_solana);
        EXPECT_EQ(std::vector<uint8_t>(info.headBlockId, info.headBlockId + 32), bytes);
        EXPECT_EQ(info.minAccountBalance, 0u);
    }

    // A hash that is not 32 bytes: still one completion, without the entry.
    ASSERT_TRUE(Script({Answer("1", R"({"context":{"slot":1},"value":{"blockhash":")"
                                        + std::string(Fixtures()["shortBlockhash"].GetString()) + "\"}}")}));
    InfoAnswer shortHash;
    ASSERT_EQ(client->CurrencyInfo({WT_solana}, shortHash.Make()), 0x9000);
    ASSERT_TRUE(shortHash.Wait());
    {
        std::lock_guard lock(shortHash.mutex);
        EXPECT_EQ(shortHash.status, 0x9000);
        EXPECT_TRUE(shortHash.result.empty());
    }

    // No endpoint at all: answered at once, once; an empty list never completes.
    InfoAnswer none;
    EXPECT_EQ(client->CurrencyInfo({WT_ethereum, WT_bitCoin}, none.Make()), 0x9000);
    // Read right after the call and without Wait: with nothing to ask, the completion has already
    // run when CurrencyInfo returns.
    EXPECT_EQ(none.calls, 1);
    InfoAnswer empty;
    EXPECT_EQ(client->CurrencyInfo({}, empty.Make()), 0x6A80);
    // A refused connection counts as answered.
    WebServiceSolScan closed(nullptr, {}, Rpc(server_->ClosedUrl(kPath)));
    InfoAnswer refused;
    ASSERT_EQ(closed.CurrencyInfo({WT_solana}, refused.Make()), 0x9000);
    ASSERT_TRUE(refused.Wait());
    std::this_thread::sleep_for(100ms);
    std::lock_guard lock(refused.mutex);
    EXPECT_EQ(refused.calls, 1);
    EXPECT_TRUE(refused.result.empty());
    // Checked last, after the waits above, so a late completion for the empty list would have had
    // time to arrive.
    EXPECT_EQ(empty.calls, 0);
}

TEST_F(SolScanOnServer, ProbeOfAUserEnteredEndpoint)
{
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
    } cases[] = {
        {"a Solana node", Answer("1", R"({"feature-set":2891131721,"solana-core":"1.16.7"})"), 0x9000},
        {"another JSON-RPC node", Answer("1", R"("Geth/v1.13.5")"), 0x6602},
        {"an error answer", R"({"jsonrpc":"2.0","error":{"code":-32601,"message":"Method not found"},"id":1})", 0x6602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Script({c.reply}));
        ASSERT_TRUE(server_->Reset());
        WebServiceSolScan probe(nullptr, {}, Rpc(server_->Url(kPath)));
        // A number the probe must leave alone. The check below expects 77 after success and after
        // failure, so a caller cannot learn a chain id from this client.
        uint64_t chainId = 77;
        EXPECT_EQ(probe.CheckProvider(&chainId), c.status);
        EXPECT_EQ(chainId, 77u);
        EXPECT_EQ(server_->Log(1)[0].body, WebServiceSolScan::VersionBody());
    }
    // The probe reads the SOL network's endpoint only.
    WebServiceSolScan tokenOnly(nullptr, {}, Rpc(server_->Url(kPath), kSplToken));
    EXPECT_EQ(tokenOnly.CheckProvider(nullptr), 0x9407);
}

TEST_F(SolScanOnServer, AnApiKeyInTheEndpointIsNotLogged)
{
    ASSERT_TRUE(Script({Answer("1", R"({"context":{"slot":1},"value":null})")}));
    {
        std::lock_guard lock(gLogMutex);
        // Starts the capture afresh so that only lines from the request below are examined. The
        // lock is the one CaptureLog takes when it adds a line.
        gLog.clear();
    }
    WebServiceSolScan client(nullptr, {}, Rpc(server_->Url(kPath) + "?api-key=s3cr3t-value"));
    bool exists = true;
    ASSERT_EQ(client.AddressExists(WT_solana, "Addr", &exists), 0x9000);
    EXPECT_EQ(server_->Log(1)[0].query, "api-key=s3cr3t-value") << "the node gets its key";
    std::lock_guard lock(gLogMutex);
    ASSERT_FALSE(gLog.empty());
    // Finding no key in the log would also hold for a log that never mentions the URL. At least
    // one line must therefore show the parameter with its value masked.
    bool redacted = false;
    for (const std::string& line : gLog) {
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
        redacted = redacted || line.find("api-key=***") != std::string::npos;
    }
    EXPECT_TRUE(redacted);
}

// ---------------------------------------------------------------------------
// The node service hands its Solana work to this client

TEST_F(SolScanOnServer, NodeServiceHandsSolanaCurrencyInfoAndBalancesOver)
{
    // Declared before the node service, which gets only a plain pointer to it through the
    // delegates. Locals are destroyed in reverse order, so the client outlives the service that
    // calls it.
    auto solScan = Client();
    int handOvers = 0;
    WebServiceQuennic::Delegates delegates;
    delegates.solScan = solScan.get();
    // Currency info is handed over through this function and balances through the solScan pointer.
    // The counter shows that the function itself was used, once for the one request.
    delegates.solScanCurrencyInfo = [&](const std::vector<walletTypeE>& types,
                                        WebServiceQuennic::CurrencyInfoCompletion completion) {
        ++handOvers;
        return solScan->CurrencyInfo(types, std::move(completion));
    };
    // The node service's own address answers nothing: the calls must not go there.
    WebServiceQuennic node(nullptr, delegates, server_->Url("/node"));
    // Gives the node service an explorer address for SOL. The request must still arrive at kPath,
    // the endpoint of the client it hands over to, and neither there nor at the service's own
    // /node path.
    node.SetEndpointSettings({{WT_solana, endpointSettingS{"https://explorer.example/api", "", "", ""}}}, false);

    const std::string blockhash = Fixtures()["blockhash"].GetString();
    ASSERT_TRUE(Script({Answer("1", R"({"context":{"slot":2792},"value":{"blockhash":")" + blockhash
                                        + R"(","lastValidBlockHeight":3090}})")}));
    InfoAnswer answer;
    ASSERT_EQ(node.CurrencyInfo({WT_solana}, answer.Make()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    std::this_thread::sleep_for(100ms);
    const std::vector<wstest::LoggedRequest> log = server_->Log(1);
    // One entry in all: the request to kPath. A further request from the node service to its own
    // path on this server would show up here as a second one.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, kPath);
    EXPECT_EQ(log[0].body, WebServiceSolScan::LatestBlockhashBody());
    EXPECT_EQ(handOvers, 1);
    {
        std::lock_guard lock(answer.mutex);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.status, 0x9000);
        EXPECT_EQ(answer.result.count(WT_solana), 1u);
    }

    // The log still holds the currency info request. It is cleared so that index 0 below is the
    // balance request.
    ASSERT_TRUE(server_->Reset());
    ASSERT_TRUE(Script({Answer("1", R"({"context":{"slot":1},"value":42})")}));
    BalanceAnswer balance;
    ASSERT_EQ(node.Balance(WT_solana, {"Addr"}, "", balance.Make()), 0x9000);
    ASSERT_TRUE(balance.Wait());
    EXPECT_EQ(server_->Log(1)[0].body, WebServiceSolScan::BalanceBody("getBalance", "Addr"));
    std::lock_guard lock(balance.mutex);
    EXPECT_EQ(balance.calls, 1);
    EXPECT_EQ(balance.result.at("Addr").basic.balance, 42u);
}
