// Name and address resolution, events and banners of the node-service client:
// the readers fed in memory (signed content from data/names_signed.json, made
// by data/make_names.py with the test build's signing key), the shared
// envelope failures, and the four requests against the local HTTPS server.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

using namespace std::chrono_literals;

namespace {

using TextMap = std::unordered_map<std::string, std::string>;

using wstest::ReplyOf;

// Splices its argument in as the raw value of responseBody beside a null errorCode, so the
// argument must already be JSON: 7 gives {"errorCode":null,"responseBody":7}, and a string has to
// bring its own quotes, as "a.eth" does in the test of bodies of another kind.
std::string Envelope(const std::string& responseBody)
{
    return R"({"errorCode":null,"responseBody":)" + responseBody + "}";
}

// Turns a parsed value back into JSON text without white space, members in their stored order. The
// fixture keeps replies as JSON objects, while the readers and the server script need them as
// text, so a stored reply passes through here first.
std::string Compact(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The member must exist and hold a string: RapidJSON's operator[] and GetString check this by
// assertion, so a misshapen fixture shows up there and not as a failed expectation. Copying by
// length keeps a zero byte inside the text.
std::string Text(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value& v = object[name];
    return std::string(v.GetString(), v.GetStringLength());
}

// Precondition: the value is an object whose members are strings. The map drops the member order,
// and of two members with the same name the later one wins, because the entry is assigned and not
// inserted.
TextMap MapOf(const rapidjson::Value& object)
{
    TextMap out;
    for (const auto& m : object.GetObject())
        out[std::string(m.name.GetString(), m.name.GetStringLength())] =
            std::string(m.value.GetString(), m.value.GetStringLength());
    return out;
}

// The signed fixture, read once.
const rapidjson::Document& Fixture()
{
    // Built on the first call and kept until the program ends. FixtureCase hands out pointers into
    // this document, and they stay valid for a whole test because nothing replaces or changes it.
    static const rapidjson::Document document = [] {
        rapidjson::Document d;
        // The path is relative, so the tests must run from the directory that holds data. A file
        // that cannot be opened leaves the text empty; parsing then fails, the document stays
        // null, and the IsObject checks report it.
        std::ifstream in("data/names_signed.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        d.Parse(text.str().c_str());
        return d;
    }();
    return document;
}

// Searches the cases in file order and returns the first whose name is exactly equal, or null.
// Callers assert on the null before they use the pointer, since renaming a case in the fixture
// would otherwise end in a null dereference.
const rapidjson::Value* FixtureCase(const std::string& name)
{
    for (const rapidjson::Value& c : Fixture()["cases"].GetArray())
        if (Text(c, "name") == name)
            return &c;
    return nullptr;
}

// Compares events and elements by position, so the reader has to keep the order of the reply. An
// ASSERT in here leaves this helper but not the calling test, which goes on to its next check.
void ExpectEvents(const eventsInfoS& events, const rapidjson::Value& expected)
{
    // This has to be fatal: the loop below uses one index for both lists, and a surplus event
    // would read past the end of the expected array.
    ASSERT_EQ(events.size(), expected.Size());
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(Text(expected[i], "name"));
        // The whole head map is compared, so a further key beside name and description fails as
        // surely as a wrong value.
        const TextMap head = {{"name", Text(expected[i], "name")},
                              {"description", Text(expected[i], "description")}};
        EXPECT_EQ(events[i].first, head);
        const rapidjson::Value& elements = expected[i]["elements"];
        ASSERT_EQ(events[i].second.size(), elements.Size());
        for (size_t j = 0; j < elements.Size(); ++j) {
            EXPECT_EQ(events[i].second[j], MapOf(elements[j]));
            // Pins the size on its own, although the maps were just compared: a fixture element
            // written with seven or nine members would agree with a reader that copies it blindly,
            // yet fail here.
            EXPECT_EQ(events[i].second[j].size(), 8u);
        }
    }
}

// The id is checked without stopping, so a wrong digest still lets the list be compared. The list
// size is checked fatally, because the loop runs to the expected size and indexes the banners
// read.
void ExpectBanners(const bannersInfoS& banners, const rapidjson::Value& expected)
{
    EXPECT_EQ(banners.id, Text(expected, "id"));
    const rapidjson::Value& list = expected["banners"];
    ASSERT_EQ(banners.banners.size(), list.Size());
    for (size_t i = 0; i < list.Size(); ++i) {
        EXPECT_EQ(banners.banners[i].name, Text(list[i], "name"));
        EXPECT_EQ(banners.banners[i].description, Text(list[i], "description"));
        EXPECT_EQ(banners.banners[i].image, Text(list[i], "image"));
        EXPECT_EQ(banners.banners[i].link, Text(list[i], "link"));
    }
}

// 40 hexadecimal digits of an EVM address.
constexpr const char* kHex40 = "52908400098527886e0f7030069857d2e4169ee7";
// The Bitcoin address of the all-zero key hash: valid Base58Check of odd
// length (27 characters).
constexpr const char* kOddBase58 = "1111111111111111111114oLvT2";

} // namespace

// ---------------------------------------------------------------------------
// Signed content (fixture made independently in Python)

TEST(NodeServiceSignedContent, FixtureIsPresent)
{
    // Fatal on a null or non-object document, since the lines after it look up members that only
    // an object has.
    const rapidjson::Document& d = Fixture();
    ASSERT_TRUE(d.IsObject()) << "data/names_signed.json missing or unreadable";
    // The key the fixture was signed with is the test build's signing key.
    EXPECT_STREQ(d["publicKey"].GetString(), "03e1501ab84f9768f87fb926a001547967a57d35bbc6a0fe06ee2ccc79034b012f");
    EXPECT_STREQ(d["logoMessage"].GetString(), "logo10-50015X");
}

// The table lives in the fixture: a case names its reader, the reply, the status and the expected
// result. A new case in the file is picked up without a change here, as long as it carries these
// members in the same kinds.
TEST(NodeServiceSignedContent, EveryFixtureCase)
{
    // Rows: events with elements signed over qmlId, margins, rotation, image
    // (the "logo" row signs logo10-50015X), their high-s twins, 65-byte and
    // "0x" forms (accepted), 63-byte forms, tampered and foreign-key copies
    // (left out), baseTheme changes (still accepted); banners whose own
    // signature fails but still count in the bundle digest; an empty
    // "banners" array (the digest of no bytes); malformed bodies.
    ASSERT_TRUE(Fixture().IsObject());
    // The trace holds the case name, so a failure inside ExpectEvents or ExpectBanners can be told
    // apart from the same line failing for another case.
    for (const rapidjson::Value& c : Fixture()["cases"].GetArray()) {
        SCOPED_TRACE(Text(c, "name"));
        const AsioReplyS reply = ReplyOf(Compact(c["reply"]));
        const uint16_t status = static_cast<uint16_t>(c["status"].GetUint());
        // The choice has two ways: the text "events" selects the events reader, and whatever else
        // stands there runs the banners reader.
        if (Text(c, "reader") == "events") {
            // The output starts with one event whose head is {"stale":"x"} and which has no
            // elements. A reader that appended to its output, or left it alone on a failure, would
            // still show that event, and the comparison with the expected list would fail.
            eventsInfoS events = {{{{"stale", "x"}}, {}}};
            EXPECT_EQ(WebServiceQuennic::ReadEventsReply(&reply, &events), status);
            ExpectEvents(events, c["expected"]);
        } else {
            bannersInfoS banners;
            // Both parts of the result are filled beforehand, because the reader has to replace
            // the list and the id separately; a stale id beside a fresh list would pair a digest
            // with banners it does not belong to.
            banners.banners.push_back({"stale", "", "", ""});
            banners.id = "stale";
            EXPECT_EQ(WebServiceQuennic::ReadBannersReply(&reply, &banners), status);
            ExpectBanners(banners, c["expected"]);
        }
    }
}

// Takes one case out of the fixture run and states its digest in the code, so the result does not
// rest on the fixture's own expected value alone.
TEST(NodeServiceSignedContent, EmptyBundleIdIsTheDigestOfNoBytes)
{
    // Keccak-256 of the empty string, as Ethereum's Keccak gives it.
    const rapidjson::Value* c = FixtureCase("banners: empty array, bundle over no bytes");
    ASSERT_NE(c, nullptr);
    const AsioReplyS reply = ReplyOf(Compact((*c)["reply"]));
    bannersInfoS banners;
    ASSERT_EQ(WebServiceQuennic::ReadBannersReply(&reply, &banners), 0x9000);
    // The id is 64 upper-case hexadecimal digits without "0x". An empty list still has an id,
    // which tells this success from a failed reply, where the id is empty too.
    EXPECT_EQ(banners.id, "C5D2460186F7233C927E7DB2DCC703C0E500B653CA82273B7BFAD8045D85A470");
    EXPECT_TRUE(banners.banners.empty());
}

// ---------------------------------------------------------------------------
// Name and address resolution readers

TEST(NodeServiceNames, ResolveNameElements)
{
    // Eleven elements go in and six come out. Those without a string crypto, name or address are
    // skipped, and so is the bare string. They stand between good ones, which shows that a bad
    // element does not end the reading: b.crypto comes last and is still found.
    const std::string body = Envelope(std::string("[") +
        R"({"crypto":"ETH","name":"a.eth","address":"0x)" + kHex40 + R"("},)" +
        R"({"crypto":"BTC","name":"odd.crypto","address":")" + kOddBase58 + R"("},)" +
        R"({"crypto":"ETH","name":"upper.eth","address":"0X)" + kHex40 + R"("},)" +
        R"({"name":"nocrypto.eth","address":"0x)" + kHex40 + R"("},)" +
        R"({"crypto":null,"name":"nullcrypto.eth","address":"a"},)" +
        R"({"crypto":"ETH","name":5,"address":"a"},)" +
        R"({"crypto":"ETH","name":"noaddress.eth"},)" +
        R"("a.eth",)" +
        R"({"crypto":"ETH","name":"bare.eth","address":"0x"},)" +
        R"({"crypto":"ETH","name":"oddhex.eth","address":"0xabc"},)" +
        R"({"crypto":"BTC","name":"b.crypto","address":"bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"}])");
    const AsioReplyS reply = ReplyOf(body);
    WebServiceQuennic::ResolvedNames names = {{"stale", "x"}};
    ASSERT_EQ(WebServiceQuennic::ReadResolveNameReply(&reply, &names), 0x9000);
    // Just the two characters "0x" are cut, with no check of what follows: "0x" becomes an empty
    // address that is still recorded, and "0xabc" becomes "abc" despite its odd number of digits.
    const WebServiceQuennic::ResolvedNames expected = {
        {"a.eth", kHex40},
        // An odd-length Base58 address is handed on whole, never emptied.
        {"odd.crypto", kOddBase58},
        // Only a lower-case "0x" is a prefix.
        {"upper.eth", std::string("0X") + kHex40},
        {"bare.eth", ""},
        {"oddhex.eth", "abc"},
        {"b.crypto", "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"},
    };
    // Both sides are unordered maps, so this compares content and not order. The leftover "stale"
    // entry would make it fail.
    EXPECT_EQ(names, expected);
}

TEST(NodeServiceNames, ResolveAddressElementsAndProviders)
{
    // Ten elements, of which the first five are kept. The others lack a string provider (f.eth and
    // g.eth), a name, or a string address (h.eth), or are not objects at all. An empty provider,
    // as for d.eth, is still a string and keeps its element.
    const std::string body = Envelope(std::string("[") +
        R"({"name":"a.eth","address":"0x)" + kHex40 + R"(","provider":"ENS____1"},)" +
        R"({"name":"b.crypto","address":")" + kOddBase58 + R"(","provider":"UNSTDOM1"},)" +
        R"({"name":"c.eth","address":"x0ab","provider":"ens____1"},)" +
        R"({"name":"d.eth","address":"0Xab","provider":""},)" +
        R"({"name":"e.eth","address":"ab","provider":"ENS____1 "},)" +
        R"({"name":"f.eth","address":"ab"},)" +
        R"({"name":"g.eth","address":"ab","provider":1},)" +
        R"({"address":"ab","provider":"ENS____1"},)" +
        R"({"name":"h.eth","address":null,"provider":"ENS____1"},)" +
        R"(7])");
    const AsioReplyS reply = ReplyOf(body);
    // One default record stands for an earlier result. If the reader did not clear it, the list
    // would have six entries instead of five.
    std::vector<resolveAddressS> resolved(1);
    ASSERT_EQ(WebServiceQuennic::ReadResolveAddressReply(&reply, &resolved), 0x9000);
    // Rows stand in reply order, and the list is compared by index. "ENS____1" maps to 1,
    // "UNSTDOM1" to 0 and other text to -1, so -1 marks an element that was read with an unknown
    // provider, not one that was dropped.
    const struct Row {
        const char* name;
        std::string address;
        int32_t provider;
    } rows[] = {
        {"a.eth", kHex40, 1},
        {"b.crypto", kOddBase58, 0},
        {"c.eth", "x0ab", -1},       // lower-case provider text: another service
        {"d.eth", "0Xab", -1},
        {"e.eth", "ab", -1},         // compared exactly
    };
    ASSERT_EQ(resolved.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(resolved[i].name, rows[i].name);
        EXPECT_EQ(resolved[i].address, rows[i].address);
        EXPECT_EQ(resolved[i].provider, rows[i].provider);
    }
}

TEST(NodeServiceNames, ResponseBodyOfAnotherKindIsAnEmptySuccess)
{
    // The first body is one well-formed element outside an array: it is not taken as a list of
    // one. The status stays 0x9000, so a caller cannot tell this from an empty array and must look
    // at the result itself. The banners reader is not called in this loop.
    for (const char* body : {R"({"crypto":"ETH","name":"a.eth","address":"b"})", R"("a.eth")", "7", "true"}) {
        SCOPED_TRACE(body);
        const AsioReplyS reply = ReplyOf(Envelope(body));
        WebServiceQuennic::ResolvedNames names = {{"stale", "x"}};
        EXPECT_EQ(WebServiceQuennic::ReadResolveNameReply(&reply, &names), 0x9000);
        EXPECT_TRUE(names.empty());
        std::vector<resolveAddressS> addresses(1);
        EXPECT_EQ(WebServiceQuennic::ReadResolveAddressReply(&reply, &addresses), 0x9000);
        EXPECT_TRUE(addresses.empty());
        eventsInfoS events(1);
        EXPECT_EQ(WebServiceQuennic::ReadEventsReply(&reply, &events), 0x9000);
        EXPECT_TRUE(events.empty());
    }
}

// ---------------------------------------------------------------------------
// Envelope failures, the same for all four readers

TEST(NodeServiceNames, EnvelopeFailuresGiveEmptyResults)
{
    // The rows also fix which failure wins. A network error beats a valid envelope, and a null
    // responseBody beats the error code: 3011 gives 0x6A83 beside [] but 0x6602 beside null. Of
    // the codes, 3009 gives 0x9407, 3000 and 3006 give 0x9302, and 0, 3003 and 1.5 fall to 0x6602.
    // Success needs an errorCode that is present and null.
    const struct Case {
        const char* name;
        std::string body;
        bool networkError;
        uint16_t status;
    } cases[] = {
        {"network error", Envelope("[]"), true, 0x6385},
        {"no body", "", false, 0x6602},
        {"not JSON", "<html>busy</html>", false, 0x6602},
        {"root is an array", "[]", false, 0x6602},
        {"no errorCode", R"({"responseBody":[]})", false, 0x6602},
        {"no responseBody", R"({"errorCode":null})", false, 0x6602},
        {"null responseBody", R"({"errorCode":null,"responseBody":null})", false, 0x6602},
        {"null responseBody beside an error code", R"({"errorCode":3011,"responseBody":null})", false, 0x6602},
        {"record not found", R"({"errorCode":3011,"responseBody":[]})", false, 0x6A83},
        {"record not found with an object", R"({"errorCode":3011,"responseBody":{}})", false, 0x6A83},
        {"bad currency", R"({"errorCode":3009,"responseBody":"x"})", false, 0x9407},
        {"errorCode 0 is no success", R"({"errorCode":0,"responseBody":[]})", false, 0x6602},
        {"errorCode 3003", R"({"errorCode":3003,"responseBody":[]})", false, 0x6602},
        {"errorCode 3000", R"({"errorCode":3000,"responseBody":[]})", false, 0x9302},
        {"errorCode 3006", R"({"errorCode":3006,"responseBody":[]})", false, 0x9302},
        {"errorCode a fraction", R"({"errorCode":1.5,"responseBody":[]})", false, 0x6602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AsioReplyS reply = ReplyOf(c.body);
        reply.networkError = c.networkError;

        // The outputs are filled again for each row, so the empty result after each call is the
        // work of that call and not a leftover of the row before.
        WebServiceQuennic::ResolvedNames names = {{"stale", "x"}};
        EXPECT_EQ(WebServiceQuennic::ReadResolveNameReply(&reply, &names), c.status);
        EXPECT_TRUE(names.empty());

        std::vector<resolveAddressS> addresses(1);
        EXPECT_EQ(WebServiceQuennic::ReadResolveAddressReply(&reply, &addresses), c.status);
        EXPECT_TRUE(addresses.empty());

        eventsInfoS events(1);
        EXPECT_EQ(WebServiceQuennic::ReadEventsReply(&reply, &events), c.status);
        EXPECT_TRUE(events.empty());

        // A banners result has two parts, and a failure must clear both, so the id is checked as
        // well as the list.
        bannersInfoS banners;
        banners.banners.resize(1);
        banners.id = "stale";
        EXPECT_EQ(WebServiceQuennic::ReadBannersReply(&reply, &banners), c.status);
        EXPECT_TRUE(banners.banners.empty());
        EXPECT_TRUE(banners.id.empty());
    }
}

TEST(NodeServiceNames, ByteOrderMarkIsSkipped)
{
    // The mark is three bytes ahead of the opening brace, where JSON allows only white space; a
    // reader that passed them to a strict parse would give 0x6602 here. Past the mark the usual
    // rules hold, so "0x12" arrives as "12".
    const std::string body = "\xEF\xBB\xBF" + Envelope(R"([{"crypto":"ETH","name":"a.eth","address":"0x12"}])");
    const AsioReplyS reply = ReplyOf(body);
    WebServiceQuennic::ResolvedNames names;
    ASSERT_EQ(WebServiceQuennic::ReadResolveNameReply(&reply, &names), 0x9000);
    EXPECT_EQ(names, (WebServiceQuennic::ResolvedNames{{"a.eth", "12"}}));
}

// ---------------------------------------------------------------------------
// Against the local HTTPS test server

namespace {

using wstest::gLog;
using wstest::gLogMutex;
using wstest::CaptureLog;

// Looks for the text anywhere in a line. The lock is held for the whole scan, so a line added by
// another thread under the same lock cannot move the strings while they are being read.
bool Logged(const std::string& part)
{
    std::lock_guard lock(gLogMutex);
    for (const std::string& line : gLog)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

using wstest::Answer;

// CRYPTO is a fixed part of the path. The currency asked for travels in the request body, so the
// same route serves ETH and BTC.
constexpr const char* kNamePath = "/api-live/blockChain/CRYPTO/resolveName";
constexpr const char* kAddressPath = "/api-live/blockChain/CRYPTO/resolveAddress";
constexpr const char* kEventsPath = "/api-live/blockChain/application/eventsInfo";
constexpr const char* kBannersPath = "/api-live/blockChain/application/bannersInfo";

// The static RouteAll can reach server_, so the server belongs to the suite and not to a single
// test. A test that expects an answer therefore scripts its own routes before it sends.
class NamesOnServer : public wstest::ServerTest {
protected:
    // The same replies on all four paths.
    static bool RouteAll(const std::string& replies)
    {
        // The argument is the inside of a JSON array: one reply object, or several with commas
        // between them, to be given out in turn. Each path gets its own copy, so the four calls
        // meet the same sequence independently of each other.
        std::string script = R"({"routes":[)";
        const char* paths[] = {kNamePath, kAddressPath, kEventsPath, kBannersPath};
        for (size_t i = 0; i < std::size(paths); ++i)
            script += std::string(i ? "," : "") + R"({"method":"POST","path":")" + paths[i] + R"(","replies":[)"
                + replies + "]}";
        return server_->Script(script + "]}");
    }
    // The bare root of the server. The client adds its own path, which the tests then find in the
    // request log.
    std::string Base() const { return server_->Url(""); }

};

} // namespace

TEST_F(NamesOnServer, ResolveNameRequestAndAnswer)
{
    ASSERT_TRUE(server_->Script(std::string(R"({"routes":[{"method":"POST","path":")") + kNamePath
                                + R"(","replies":[{"json":{"errorCode":null,"responseBody":[)"
                                + R"({"crypto":"ETH","name":"a.eth","address":"0x)" + kHex40 + R"("},)"
                                + R"({"crypto":"BTC","name":"b.crypto","address":")" + kOddBase58 + R"("}]}}]}]})"));
    // The base address is given per object, so a test can point one client at the server and
    // another at nothing, as the last test of this suite does.
    WebServiceQuennic node(nullptr, {}, Base());
    Answer<WebServiceQuennic::ResolvedNames> answer;
    // Two statuses are in play: the returned one says that the request was taken on, and the one
    // in the answer says how it ended. The first can be 0x9000 while the second is a failure.
    ASSERT_EQ(node.ResolveName("ETH", {"a.eth", "", "b.crypto"}, answer.Make()), 0x9000);
    // The answer is filled by the completion on another thread, so the wait has to come before its
    // status, result or thread is read.
    ASSERT_TRUE(answer.Wait());
    EXPECT_EQ(answer.status, 0x9000);
    // The request asked for ETH, yet the BTC record of the reply is in the result: records are not
    // filtered by the currency of the request.
    EXPECT_EQ(answer.result, (WebServiceQuennic::ResolvedNames{{"a.eth", kHex40}, {"b.crypto", kOddBase58}}));
    // The completion runs on a thread other than the caller's, so code that passes one in has to
    // guard the state it shares with it.
    EXPECT_NE(answer.thread, std::this_thread::get_id());

    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, kNamePath);
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    // The empty name is skipped in the joined list.
    EXPECT_EQ(log[0].body, R"({"crypto":"ETH","names":"a.eth,b.crypto"})");
    EXPECT_TRUE(Logged(kNamePath));
    // Counted last, after the server log was read, so that a second delivery has had some time to
    // show up.
    EXPECT_EQ(answer.Calls(), 1);
}

TEST_F(NamesOnServer, RequestBodies)
{
    ASSERT_TRUE(RouteAll(R"({"json":{"errorCode":null,"responseBody":[]}})"));
    WebServiceQuennic node(nullptr, {}, Base());
    // Each row holds a call, so one loop can drive four methods with different parameters. The
    // bodies are compared as exact text, which fixes member order and spacing as well. The
    // addresses travel under "address" as one text joined with commas, and quotes and backslashes
    // come out escaped.
    const struct Case {
        const char* name;
        std::function<uint16_t(WebServiceQuennic&)> call;
        const char* path;
        const char* body;
    } cases[] = {
        {"addresses joined", [](WebServiceQuennic& n) { return n.ResolveAddress("BTC", {"1abc", "", "bc1qxyz"}, {}); },
         kAddressPath, R"({"crypto":"BTC","address":"1abc,bc1qxyz"})"},
        {"no names: an empty text", [](WebServiceQuennic& n) { return n.ResolveName("ETH", {}, {}); }, kNamePath,
         R"({"crypto":"ETH","names":""})"},
        {"texts are JSON strings",
         [](WebServiceQuennic& n) { return n.ResolveName("Ether \"X\"\\", {"a\"b.eth"}, {}); }, kNamePath,
         R"({"crypto":"Ether \"X\"\\","names":"a\"b.eth"})"},
        {"events", [](WebServiceQuennic& n) { return n.FetchEvents("TSR_DESKTOP_V2", {}); }, kEventsPath,
         R"({"application":"TSR_DESKTOP_V2"})"},
        {"banners", [](WebServiceQuennic& n) { return n.FetchBanners("TSR_DESKTOP_V2", {}); }, kBannersPath,
         R"({"application":"TSR_DESKTOP_V2"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the log, so the single entry expected below can come from this row alone.
        ASSERT_TRUE(server_->Reset());
        // An empty completion is allowed: the reply is read and dropped.
        ASSERT_EQ(c.call(node), 0x9000);
        const auto log = server_->Log(1);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].path, c.path);
        EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
        EXPECT_EQ(log[0].body, c.body);
    }
}

TEST_F(NamesOnServer, SignedContentOverTheWireIsNotLogged)
{
    // The names must match the fixture letter for letter. The literal in two pieces is joined by
    // the compiler into one name, so the space before the closing quote of the first piece belongs
    // to it.
    const rapidjson::Value* events = FixtureCase("events: signed, tampered, high-s, 65-byte, 63-byte and malformed "
                                                 "elements");
    const rapidjson::Value* banners = FixtureCase("banners: bundle signature low");
    ASSERT_NE(events, nullptr);
    ASSERT_NE(banners, nullptr);
    // The signed replies are put into the script without change, so what the client receives is
    // what the memory tests feed to the readers, and the same expected values serve for both.
    ASSERT_TRUE(server_->Script(std::string(R"({"routes":[{"method":"POST","path":")") + kEventsPath
                                + R"(","replies":[{"json":)" + Compact((*events)["reply"]) + R"(}]},)"
                                + R"({"method":"POST","path":")" + kBannersPath + R"(","replies":[{"json":)"
                                + Compact((*banners)["reply"]) + "}]}]}"));
    WebServiceQuennic node(nullptr, {}, Base());
    Answer<eventsInfoS> eventAnswer;
    Answer<bannersInfoS> bannerAnswer;
    // Both requests are started before either is waited for. Their completions may come in either
    // order, which is why each has an Answer of its own.
    ASSERT_EQ(node.FetchEvents("TSR_DESKTOP_V2", eventAnswer.Make()), 0x9000);
    ASSERT_EQ(node.FetchBanners("TSR_DESKTOP_V2", bannerAnswer.Make()), 0x9000);
    ASSERT_TRUE(eventAnswer.Wait());
    ASSERT_TRUE(bannerAnswer.Wait());
    EXPECT_EQ(eventAnswer.status, 0x9000);
    ExpectEvents(eventAnswer.result, (*events)["expected"]);
    EXPECT_EQ(bannerAnswer.status, 0x9000);
    ExpectBanners(bannerAnswer.result, (*banners)["expected"]);
    EXPECT_EQ(server_->Log(2).size(), 2u);
    // Events and banners travel without a log line; the resolutions have one.
    EXPECT_FALSE(Logged("eventsInfo"));
    EXPECT_FALSE(Logged("bannersInfo"));
    EXPECT_EQ(eventAnswer.Calls(), 1);
    EXPECT_EQ(bannerAnswer.Calls(), 1);
}

TEST_F(NamesOnServer, FailuresReachEachCompletionOnce)
{
    // attempts is the number of requests one call makes. A dropped connection and an unreadable
    // 200 reply are not tried again, while a 500 is, and its second reply decides the status.
    const struct Case {
        const char* name;
        std::string replies;
        uint16_t status;
        int attempts;
    } cases[] = {
        {"dropped connection", R"({"close":true})", 0x6385, 1},
        {"record not found", R"({"json":{"errorCode":3011,"responseBody":[]}})", 0x6A83, 1},
        {"not JSON", R"({"status":200,"body":"busy"})", 0x6602, 1},
        // A retried 500 is answered once, with the final reply.
        {"500 then an error envelope", R"({"status":500,"body":"x"},{"json":{"errorCode":3009,"responseBody":[]}})",
         0x9407, 2},
    };
    // Each Answer sits behind a pointer, so growing the vectors does not move it while a
    // completion may still be due. The vectors are declared before the client and thus outlive it,
    // and they keep the answers of earlier rows for the final count.
    std::vector<std::unique_ptr<Answer<WebServiceQuennic::ResolvedNames>>> names;
    std::vector<std::unique_ptr<Answer<std::vector<resolveAddressS>>>> addresses;
    std::vector<std::unique_ptr<Answer<eventsInfoS>>> events;
    std::vector<std::unique_ptr<Answer<bannersInfoS>>> banners;
    WebServiceQuennic node(nullptr, {}, Base());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RouteAll(c.replies));
        ASSERT_TRUE(server_->Reset());
        names.push_back(std::make_unique<Answer<WebServiceQuennic::ResolvedNames>>());
        addresses.push_back(std::make_unique<Answer<std::vector<resolveAddressS>>>());
        events.push_back(std::make_unique<Answer<eventsInfoS>>());
        banners.push_back(std::make_unique<Answer<bannersInfoS>>());
        // The calls return 0x9000 even where the exchange is bound to fail: the failure is known
        // only later and reaches the caller through the completion alone.
        ASSERT_EQ(node.ResolveName("ETH", {"a.eth"}, names.back()->Make()), 0x9000);
        ASSERT_EQ(node.ResolveAddress("ETH", {"0x1"}, addresses.back()->Make()), 0x9000);
        ASSERT_EQ(node.FetchEvents("TSR_DESKTOP_V2", events.back()->Make()), 0x9000);
        ASSERT_EQ(node.FetchBanners("TSR_DESKTOP_V2", banners.back()->Make()), 0x9000);
        ASSERT_TRUE(names.back()->Wait());
        ASSERT_TRUE(addresses.back()->Wait());
        ASSERT_TRUE(events.back()->Wait());
        ASSERT_TRUE(banners.back()->Wait());
        EXPECT_EQ(names.back()->status, c.status);
        EXPECT_TRUE(names.back()->result.empty());
        EXPECT_EQ(addresses.back()->status, c.status);
        EXPECT_TRUE(addresses.back()->result.empty());
        EXPECT_EQ(events.back()->status, c.status);
        EXPECT_TRUE(events.back()->result.empty());
        EXPECT_EQ(banners.back()->status, c.status);
        EXPECT_TRUE(banners.back()->result.banners.empty());
        EXPECT_TRUE(banners.back()->result.id.empty());
        // Four calls times the attempts: 4 requests for the rows without a retry and 8 for the 500
        // row. More would mean that a failure was repeated which should end at once.
        EXPECT_EQ(server_->Log(4 * c.attempts).size(), static_cast<size_t>(4 * c.attempts));
    }
    // Every answer above has long been delivered; none came twice.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(names[i]->Calls(), 1);
        EXPECT_EQ(addresses[i]->Calls(), 1);
        EXPECT_EQ(events[i]->Calls(), 1);
        EXPECT_EQ(banners[i]->Calls(), 1);
    }
}

TEST_F(NamesOnServer, RefusedOrUnconfiguredCallsNeverComplete)
{
    // One Answer per kind is shared by all calls of this test. A refused call must leave its
    // completion alone, so the caller has to act on the returned status; waiting for an answer
    // would never end.
    Answer<WebServiceQuennic::ResolvedNames> names;
    Answer<std::vector<resolveAddressS>> addresses;
    Answer<eventsInfoS> events;
    Answer<bannersInfoS> banners;

    // No node service configured: no request at all.
    const WebServiceQuennic none(nullptr, {}, "");
    EXPECT_EQ(none.ResolveName("ETH", {"a.eth"}, names.Make()), 0x9407);
    EXPECT_EQ(none.ResolveAddress("ETH", {"0x1"}, addresses.Make()), 0x9407);
    EXPECT_EQ(none.FetchEvents("TSR_DESKTOP_V2", events.Make()), 0x9407);
    EXPECT_EQ(none.FetchBanners("TSR_DESKTOP_V2", banners.Make()), 0x9407);

    // The HTTP client refuses: while stopped, and for an address it will not
    // fetch.
    const WebServiceQuennic node(nullptr, {}, Base());
    const WebServiceQuennic plain(nullptr, {}, "http://node.example");
    // The order of this part matters. The first pass finds the client stopped and tests node; its
    // last line starts the client again, so the second pass tests plain against a running one.
    // With the two swapped, node would be used after the start and its requests would no longer be
    // refused.
    HttpAsioClient::Stop();
    for (const WebServiceQuennic* n : {&node, &plain}) {
        EXPECT_EQ(n->ResolveName("ETH", {"a.eth"}, names.Make()), 0x6985);
        EXPECT_EQ(n->ResolveAddress("ETH", {"0x1"}, addresses.Make()), 0x6985);
        EXPECT_EQ(n->FetchEvents("TSR_DESKTOP_V2", events.Make()), 0x6985);
        EXPECT_EQ(n->FetchBanners("TSR_DESKTOP_V2", banners.Make()), 0x6985);
        // Starts the client for the next pass, and after the last pass leaves it running. The
        // second call meets a client that is already running and must succeed too.
        ASSERT_TRUE(HttpAsioClient::Start(&CaptureLog));
    }
    EXPECT_EQ(names.Calls() + addresses.Calls() + events.Calls() + banners.Calls(), 0);
    EXPECT_TRUE(server_->Log().empty());
}
