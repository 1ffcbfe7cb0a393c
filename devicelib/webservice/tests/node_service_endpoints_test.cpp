// The node service's signed endpoint list, the debug-log upload and the EVM
// chain list: their reply readers on replies built in memory, the secret
// redaction of the uploaded log, and the three requests against the local
// HTTPS test server.
//
// Signed items and gzip logs come from data/endpoints_fixtures.json, made once
// by data/make_endpoints.py (python3-cryptography, pycryptodome's Keccak-256,
// Python's gzip), independently of the library.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "shared/tools/JsonText.h"
#include "shared/tools/TSTools.h"
#include "shared/tools/tests/LocaleFromEnvironment.h"
#include "server/ReplyFixtures.h"
#include "UrlRedactionCases.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

using wstest::ReplyOf;

// The argument is pasted in as raw JSON, so a text value has to bring its own quotes:
// Envelope("[]") gives {"errorCode":null,"responseBody":[]}, while a bare word would make the
// whole reply unparsable. The null errorCode is the success form; a 0 in its place is read as a
// failure.
std::string Envelope(const std::string& responseBody)
{
    return R"({"errorCode":null,"responseBody":)" + responseBody + "}";
}

// Parsed on first use and kept until the program ends, so references into it stay valid across
// tests. The path is relative, so the tests must run from the directory that holds data/. If the
// file can't be opened, the empty text leaves a document that is not an object.
const rapidjson::Document& Fixtures()
{
    static const rapidjson::Document document = [] {
        std::ifstream in("data/endpoints_fixtures.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document d;
        d.Parse(text.str().c_str());
        return d;
    }();
    return document;
}

// Keeps JSON null and "" apart: null becomes nullopt, "" becomes an optional holding an empty
// string. A value that is not null must be a JSON string. The length is passed along so that a
// zero character inside the text would not cut it short.
std::optional<std::string> OptionalText(const rapidjson::Value& value)
{
    if (value.IsNull())
        return std::nullopt;
    return std::string(value.GetString(), value.GetStringLength());
}

// Compares optionals, not texts, so a field delivered as "" where the fixture has null fails here.
void ExpectEndpoint(const optWebServiceSettingS& got, const rapidjson::Value& want)
{
    EXPECT_EQ(got.url, OptionalText(want["url"]));
    EXPECT_EQ(got.providerName, OptionalText(want["providerName"]));
    EXPECT_EQ(got.apiKey, OptionalText(want["apiKey"]));
}

// Gzip members of a text, independently of the library's reader.
std::string Gunzip(const std::vector<uint8_t>& bytes)
{
    // 15 selects the largest window and adding 16 makes zlib expect a gzip header and trailer. A
    // raw deflate or zlib stream therefore fails instead of being accepted.
    z_stream zs{};
    EXPECT_EQ(inflateInit2(&zs, 15 + 16), Z_OK);
    // zlib declares next_in without const by default; inflate reads the input and does not write
    // to it.
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char chunk[4096];
    int rc = Z_OK;
    // inflate returns Z_OK as long as it makes progress. It returns Z_STREAM_END at the end of the
    // first gzip member, which ends the loop. Input cut short runs dry with Z_BUF_ERROR, which
    // also ends the loop and then fails the check below.
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        // avail_out is what inflate left unused, so the difference is what it wrote. If 96 of the
        // 4096 bytes are left, 4000 are appended.
        out.append(chunk, sizeof chunk - zs.avail_out);
    }
    EXPECT_EQ(rc, Z_STREAM_END);
    inflateEnd(&zs);
    return out;
}

// Builds one gzip member in memory. An empty text still gives a complete member with header, empty
// block and trailer, so its Base64 form is not an empty string.
std::vector<uint8_t> GzipOf(const std::string& text)
{
    z_stream zs{};
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the worst-case size for these settings and so has to follow deflateInit2.
    // With that much room, a single deflate call with Z_FINISH completes the stream and no output
    // loop is needed.
    std::vector<uint8_t> out(deflateBound(&zs, text.size()));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = static_cast<uInt>(text.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    // The bound is larger than the real output. Without this cut, unused zero bytes would follow
    // the gzip trailer and end up in the Base64 text.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// The plain log a Base64-of-gzip upload carries.
std::string PlainLog(const std::string& uploaded)
{
    return Gunzip(TSTools::Base64Decode(uploaded));
}

std::string Compact(const rapidjson::Value& value)
{
    return CompactJson(value);
}

} // namespace

// ---------------------------------------------------------------------------
// Envelope, shared by the three readers

TEST(NodeServiceEndpointsEnvelope, FailuresOfEachReader)
{
    // The UTF-8 byte-order mark. A reply that starts with it must be read like one without it.
    const std::string bom = "\xEF\xBB\xBF";
    // One reply body with the status expected from each of the three readers. The endpoint and
    // chain readers need an array as responseBody, while the debug-log reader takes any value once
    // errorCode is null; hence {} gives 0x6602, 0x9000 and 0x6602. Code 3005 becomes 0x6985 and
    // 3009 becomes 0x9407. debugText is the text the debug-log reader must deliver, which is empty
    // when the body is not a text.
    const struct Case {
        const char* name;
        std::string body;
        bool networkError;
        uint16_t endpoints;
        uint16_t debugLog;
        const char* debugText;
        uint16_t evm;
    } cases[] = {
        {"network error", Envelope("[]"), true, 0x6385, 0x6385, "", 0x6385},
        {"not JSON", "busy", false, 0x6602, 0x6602, "", 0x6602},
        {"empty body", "", false, 0x6602, 0x6602, "", 0x6602},
        {"root is an array", "[]", false, 0x6602, 0x6602, "", 0x6602},
        {"no responseBody", R"({"errorCode":null})", false, 0x6602, 0x6602, "", 0x6602},
        {"no errorCode", R"({"responseBody":"x"})", false, 0x6602, 0x6602, "", 0x6602},
        {"error code 3005 with a text", R"({"errorCode":3005,"responseBody":"ticket closed"})", false, 0x6985,
         0x6985, "ticket closed", 0x6985},
        {"error code 3009", R"({"errorCode":3009,"responseBody":null})", false, 0x9407, 0x9407, "", 0x9407},
        {"error code 0 is no success", R"({"errorCode":0,"responseBody":[]})", false, 0x6602, 0x6602, "", 0x6602},
        {"body is an object", Envelope("{}"), false, 0x6602, 0x9000, "", 0x6602},
        {"body is null", Envelope("null"), false, 0x6602, 0x9000, "", 0x6602},
        {"body is the number 5", Envelope("5"), false, 0x6602, 0x9000, "", 0x6602},
        {"body is a text", Envelope(R"("stored")"), false, 0x6602, 0x9000, "stored", 0x6602},
        {"empty array", Envelope("[]"), false, 0x9000, 0x9000, "", 0x9000},
        {"byte-order mark", bom + Envelope("[]"), false, 0x9000, 0x9000, "", 0x9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AsioReplyS reply = ReplyOf(c.body);
        // The network-error row carries a body that would otherwise succeed, so its 0x6385 shows
        // that the flag wins over the content.
        reply.networkError = c.networkError ? 1 : 0;

        WebServiceQuennic::EndpointsMap endpoints;
        // An entry is put in beforehand, so the empty map expected after a successful empty list
        // shows that the reader replaces old content and does not add to it.
        endpoints[WT_bitCoin] = {};
        EXPECT_EQ(WebServiceQuennic::ReadEndpointsReply(&reply, &endpoints), c.endpoints);
        if (c.endpoints == 0x9000) {
            EXPECT_TRUE(endpoints.empty());
        }

        // The text is compared on failing rows too, so the reader must overwrite it in each case:
        // with the server's text for code 3005, with an empty text for a body such as "busy".
        std::string text = "untouched";
        EXPECT_EQ(WebServiceQuennic::ReadDebugLogReply(&reply, &text), c.debugLog);
        EXPECT_EQ(text, c.debugText);

        // Starts with one default element for the same reason as the map above: an empty list has
        // to remove it.
        std::vector<evmChainInfoS> chains(1);
        EXPECT_EQ(WebServiceQuennic::ReadEvmChainListReply(&reply, &chains), c.evm);
        if (c.evm == 0x9000) {
            EXPECT_TRUE(chains.empty());
        }
    }
    // A null reply counts as a network error, and the null output pointer passed with it must not
    // be written through.
    EXPECT_EQ(WebServiceQuennic::ReadEndpointsReply(nullptr, nullptr), 0x6385);
    EXPECT_EQ(WebServiceQuennic::ReadDebugLogReply(nullptr, nullptr), 0x6385);
    EXPECT_EQ(WebServiceQuennic::ReadEvmChainListReply(nullptr, nullptr), 0x6385);
}

// ---------------------------------------------------------------------------
// Endpoint list

TEST(NodeServiceEndpointList, OnlyVerifiedCompleteItemsAreDelivered)
{
    const rapidjson::Document& fixtures = Fixtures();
    // Stops here with the file's name when the fixtures could not be read, since indexing a
    // document that is not an object is invalid in RapidJSON.
    ASSERT_TRUE(fixtures.IsObject()) << "data/endpoints_fixtures.json";
    // All items travel in one reply. The status must still be 0x9000, because a bad item is
    // dropped by itself and does not fail the list.
    const AsioReplyS reply = ReplyOf(Envelope(Compact(fixtures["endpointItems"])));
    WebServiceQuennic::EndpointsMap endpoints;
    ASSERT_EQ(WebServiceQuennic::ReadEndpointsReply(&reply, &endpoints), 0x9000);

    // BTC (null and empty API keys), DASH ("0x" signature, null RPC fields),
    // LTC (high S) and the second of two ETH items; every tampered, foreign,
    // incomplete, unknown or 65-byte item is left out.
    const rapidjson::Value& expected = fixtures["endpointExpected"];
    // Equal sizes together with the lookups below also rule out an extra wallet type, as long as
    // the fixture names each expected type once.
    ASSERT_EQ(endpoints.size(), expected.Size());
    for (const rapidjson::Value& want : expected.GetArray()) {
        const auto type = static_cast<walletTypeE>(want["walletType"].GetUint());
        SCOPED_TRACE(static_cast<uint32_t>(type));
        ASSERT_EQ(endpoints.count(type), 1u);
        // The order within the pair is fixed: first is the explorer, second is the RPC endpoint.
        ExpectEndpoint(endpoints.at(type).first, want["explorer"]);
        ExpectEndpoint(endpoints.at(type).second, want["rpc"]);
    }
    // Null against empty, spelled out.
    const auto& btc = endpoints.at(WT_bitCoin);
    EXPECT_FALSE(btc.first.apiKey.has_value());
    ASSERT_TRUE(btc.second.apiKey.has_value());
    EXPECT_EQ(*btc.second.apiKey, "");
    // The map has one entry per wallet type, so the two ETH items compete for it. This URL tells
    // which of them was kept.
    EXPECT_EQ(*endpoints.at(WT_ethereum).first.url, "https://eth.example");
}

TEST(NodeServiceEndpointList, EachItemAloneAndTheSignatureForms)
{
    const rapidjson::Value& items = Fixtures()["endpointItems"];
    ASSERT_TRUE(items.IsArray());
    // Counted over separate replies, so items of the same wallet type don't replace one another.
    // The five accepted here shrink to four entries when all items come in one reply, because both
    // ETH items share a key.
    size_t accepted = 0;
    for (const rapidjson::Value& item : items.GetArray()) {
        const AsioReplyS reply = ReplyOf(Envelope("[" + Compact(item) + "]"));
        WebServiceQuennic::EndpointsMap endpoints;
        ASSERT_EQ(WebServiceQuennic::ReadEndpointsReply(&reply, &endpoints), 0x9000);
        accepted += endpoints.size();
    }
    // BTC, DASH, LTC and both ETH items verify on their own.
    EXPECT_EQ(accepted, 5u);

    // The BTC item with its signature cut, lengthened, in upper case, or
    // with an odd digit: only the upper-case form is still the signature.
    rapidjson::Document btc;
    // A deep copy into this document's own allocator. The signature is overwritten below, and the
    // shared fixtures must stay as they were read.
    btc.CopyFrom(items[0], btc.GetAllocator());
    const std::string signature = btc["signature"].GetString();
    // The signature's exact byte length matters, not just its leading bytes: 126 digits are 63
    // bytes, one added digit makes the count odd, and an added "00" is a whole extra byte. The
    // "zz" form keeps the length but is not hex. Letter case and a leading "0x" make no
    // difference.
    const struct Case {
        std::string signature;
        bool accepted;
    } cases[] = {
        {signature, true},
        {"0x" + signature, true},
        {TSTools::MakeHex(TSTools::DecodeHex(signature), false), true},
        {signature.substr(0, 126), false},
        {signature + "0", false},
        {signature + "00", false},
        {"", false},
        {"zz" + signature.substr(2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        btc["signature"].SetString(c.signature.c_str(), static_cast<rapidjson::SizeType>(c.signature.size()),
                                   btc.GetAllocator());
        const AsioReplyS reply = ReplyOf(Envelope("[" + Compact(btc) + "]"));
        WebServiceQuennic::EndpointsMap endpoints;
        // A refused signature still gives 0x9000, so the size of the map is what tells acceptance
        // from refusal.
        ASSERT_EQ(WebServiceQuennic::ReadEndpointsReply(&reply, &endpoints), 0x9000);
        EXPECT_EQ(endpoints.size(), c.accepted ? 1u : 0u);
    }
}

TEST(NodeServiceEndpointList, RequestBody)
{
    // The exact text is compared, including the blank after the opening brace. An empty
    // application name is still sent as a member and not left out.
    EXPECT_EQ(WebServiceQuennic::EndpointsBody(""), R"({ "application":""})");
    EXPECT_EQ(WebServiceQuennic::EndpointsBody("Tessaro \"desk\"\n"), R"({ "application":"Tessaro \"desk\"\n"})");
}

// ---------------------------------------------------------------------------
// Debug log

TEST(NodeServiceDebugLog, RequestBodyKeepsEveryText)
{
    // The blanks after the brace and the commas are part of the expected text, and the upload test
    // further down relies on the same layout to cut the log out of the request.
    EXPECT_EQ(WebServiceQuennic::DebugLogBody("T-1", "d", "H4sI"),
              R"({ "ticketId":"T-1", "description":"d", "debugLog":"H4sI"})");
    EXPECT_EQ(WebServiceQuennic::DebugLogBody("", "", ""), R"({ "ticketId":"", "description":"", "debugLog":""})");
    // A line break, a quote and a backslash come back unchanged after JSON
    // decoding.
    const std::string description = "line one\nsaid \"hi\" C:\\path\t\x01";
    const std::string body = WebServiceQuennic::DebugLogBody("7", description, "x");
    rapidjson::Document decoded;
    // RapidJSON rejects an unescaped control character inside a string. A parse without error
    // therefore already shows that the line break, the tab and the 0x01 byte were escaped.
    decoded.Parse(body.c_str());
    ASSERT_FALSE(decoded.HasParseError()) << body;
    EXPECT_EQ(std::string(decoded["description"].GetString()), description);
    EXPECT_EQ(body.find('\n'), std::string::npos) << "one line";
}

TEST(NodeServiceDebugLog, SecretsAreRedactedBeforeUpload)
{
    const rapidjson::Value& logs = Fixtures()["debugLogs"];
    const rapidjson::Value& secrets = Fixtures()["secrets"];
    ASSERT_TRUE(logs.IsArray());
    // A fixture log has one of three outcomes: refused (ok is false), unchanged (redacted is
    // null), or redacted to the given text.
    for (const rapidjson::Value& c : logs.GetArray()) {
        SCOPED_TRACE(c["name"].GetString());
        const std::string log = c["log"].GetString();
        std::string out = "untouched";
        const bool ok = WebServiceQuennic::RedactDebugLog(log, &out);
        // A wrong verdict ends the test at this point, because the checks below need to know
        // whether out holds a result.
        ASSERT_EQ(ok, c["ok"].GetBool());
        if (!ok)
            continue;
        // The comparison is on the returned text itself, not on its inflated content: compressing
        // the same log again could give other bytes, which would show up here.
        if (c["redacted"].IsNull()) {
            EXPECT_EQ(out, log) << "nothing to redact: the caller's text, byte for byte";
            continue;
        }
        // The plain member is optional and counts as false when absent. It marks logs that come
        // back as readable text; the others return as Base64 of gzip and must be unpacked before
        // comparing.
        const bool plain = c.HasMember("plain") && c["plain"].GetBool();
        const std::string sent = plain ? out : PlainLog(out);
        EXPECT_EQ(sent, c["redacted"].GetString());
        // The whole secret list is searched in each redacted log, so a value is caught even if it
        // is listed for another log.
        for (const rapidjson::Value& secret : secrets.GetArray())
            EXPECT_EQ(sent.find(secret.GetString()), std::string::npos) << secret.GetString();
        if (!plain) {
            // The Base64 text has to be one unbroken line, without the breaks some encoders
            // insert.
            EXPECT_EQ(out.find('\n'), std::string::npos);
            EXPECT_FALSE(TSTools::Base64Decode(out).empty()) << "sent again as Base64 of gzip";
        }
    }
}

TEST(NodeServiceDebugLog, RedactionRules)
{
    // The input is plain text here. In "a\"b" the escaped quote does not end the value, so all of
    // it goes. In "a\\" the two backslashes are one escaped backslash, so the next quote does end
    // it and "x":"y" survives. Names must match as a whole: tokenName and publicKey stay although
    // token is a redacted name. A header value runs to the end of its line, or to the closing
    // quote when it stands inside a quoted text.
    const struct Case {
        const char* name;
        std::string in;
        std::string out;
    } cases[] = {
        {"query key by the HTTP client's rule", "GET /x?API-KEY=abc&b=2", "GET /x?API-KEY=***&b=2"},
        {"bare query run", "form token=t1&user=me", "form token=***&user=me"},
        {"JSON members any case", R"({"APIKEY":"a","Api_Key":"b","Password":"c","PIN":"d","Token":""})",
         R"({"APIKEY":"***","Api_Key":"***","Password":"***","PIN":"***","Token":"***"})"},
        {"escaped quote inside a value", R"({"password":"a\"b"})", R"({"password":"***"})"},
        {"backslash ending a value", R"({"password":"a\\","x":"y"})", R"({"password":"***","x":"y"})"},
        {"unterminated value cut to the end", R"({"mnemonic":"word word)", R"({"mnemonic":"***)"},
        {"a public member is kept", R"({"publicKey":"03ab","tokenName":"USDT"})",
         R"({"publicKey":"03ab","tokenName":"USDT"})"},
        {"header names any case", "authorization: Basic dXNlcg==\r\nx-auth-token:zz\r\nAccept: */*",
         "authorization: ***\r\nx-auth-token:***\r\nAccept: */*"},
        {"header names in capitals", "AUTHORIZATION: Bearer q\r\nPROXY-AUTHORIZATION: Basic r\r\nX-API-KEY: s",
         "AUTHORIZATION: ***\r\nPROXY-AUTHORIZATION: ***\r\nX-API-KEY: ***"},
        {"header inside a quoted text", R"(headers "Authorization: Bearer q" sent)",
         R"(headers "Authorization: ***" sent)"},
        {"already redacted stays", R"({"apiKey":"***"} Authorization: ***)", R"({"apiKey":"***"} Authorization: ***)"},
        {"nothing secret", "balance 5 of bc1qxyz at 10:00:01", "balance 5 of bc1qxyz at 10:00:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        // The result is true whether or not anything was replaced; false is kept for a log that
        // cannot be handled.
        ASSERT_TRUE(WebServiceQuennic::RedactDebugLog(c.in, &out));
        EXPECT_EQ(out, c.out);
    }
    // Without a place for the result the call fails, even though the text itself holds nothing to
    // redact.
    EXPECT_FALSE(WebServiceQuennic::RedactDebugLog("x", nullptr));
}

// The URLs of a log go through the HTTP client's own rule, wherever the log
// line came from and however the URL is quoted.
TEST(NodeServiceDebugLog, UrlsAsTheHttpClientLogsThem)
{
    // Each URL is tried in two surroundings, because finding its end differs: a blank ends it in
    // the log line, a quote ends it in the JSON string. The text after it, " (12)" or the closing
    // quote and brace, must come through unchanged.
    for (const wstest::UrlRedactionCase& c : wstest::UrlRedactionCases()) {
        SCOPED_TRACE(c.form);
        std::string out;
        ASSERT_TRUE(WebServiceQuennic::RedactDebugLog("OPEN URL - Data: " + c.url + " (12)\n", &out));
        EXPECT_EQ(out, "OPEN URL - Data: " + c.redacted + " (12)\n");
        ASSERT_TRUE(WebServiceQuennic::RedactDebugLog(R"({"rpc":")" + c.url + R"("})", &out));
        EXPECT_EQ(out, R"({"rpc":")" + c.redacted + R"("})");
    }
    // 64 hex digits, the same form as a transaction hash. The form alone therefore can't decide:
    // the value is replaced as part of a URL or request path and kept when it stands alone after
    // "sent".
    const std::string token = "9a3f5c2e1b7d4a6f8e0c9b2d4f6a8c1e3b5d7f9a0c2e4b6d8f1a3c5e7b9d0f2a";
    // Covers where a URL begins and ends. Escaped slashes still form a URL, and a request line
    // counts although it has no host. A closing bracket, comma or full stop after the last path
    // part is not swallowed: the row ending in "123456." must give "***." with its full stop.
    const struct Case {
        const char* name;
        std::string in;
        std::string out;
    } cases[] = {
        {"URL in a JSON string, slashes escaped", R"({"url":"https:\/\/rpc.ankr.com\/eth\/)" + token + R"("})",
         R"({"url":"https:\/\/rpc.ankr.com\/eth\/***"})"},
        {"a request line", "POST /eth/" + token + " HTTP/1.1", "POST /eth/*** HTTP/1.1"},
        {"punctuation after the URL", "node (https://rpc.ankr.com/eth/" + token + "), failed",
         "node (https://rpc.ankr.com/eth/***), failed"},
        {"after a version, punctuation after", "node https://h.example/v1/Abc_DEF-ghi_123456.",
         "node https://h.example/v1/***."},
        {"a transaction hash outside a URL stays", "sent " + token, "sent " + token},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        ASSERT_TRUE(WebServiceQuennic::RedactDebugLog(c.in, &out));
        EXPECT_EQ(out, c.out);
    }
}

TEST(NodeServiceDebugLog, GzipLogsThroughZlib)
{
    // A log line holding an API key, compressed here with zlib.
    const std::string line = "[debug] GET https://explorer.example/api?module=tx&apikey=ZX81SECRET\n";
    std::string out;
    // The Base64 of gzip form is recognised from the text alone; no argument announces it.
    ASSERT_TRUE(WebServiceQuennic::RedactDebugLog(TSTools::Base64Encode(GzipOf(line)), &out));
    // Compared after unpacking, since the compressed bytes depend on the compressor's settings.
    // The value after apikey= is replaced, while the parameters before it and the line break stay.
    EXPECT_EQ(PlainLog(out), "[debug] GET https://explorer.example/api?module=tx&apikey=***\n");

    // Base64 without its padding is still the program's form.
    std::string unpadded = TSTools::Base64Encode(GzipOf(line));
    // Base64 ends in at most two '=' signs, and in none when the byte count is a multiple of
    // three.
    while (!unpadded.empty() && unpadded.back() == '=')
        unpadded.pop_back();
    ASSERT_TRUE(WebServiceQuennic::RedactDebugLog(unpadded, &out));
    EXPECT_EQ(PlainLog(out), "[debug] GET https://explorer.example/api?module=tx&apikey=***\n");

    // An empty log, compressed or not, goes as it is.
    const std::string emptyGzip = TSTools::Base64Encode(GzipOf(""));
    ASSERT_TRUE(WebServiceQuennic::RedactDebugLog(emptyGzip, &out));
    // The compressed empty log is a non-empty text, and it must come back as that same text, not
    // as "" and not compressed anew.
    EXPECT_EQ(out, emptyGzip);
    ASSERT_TRUE(WebServiceQuennic::RedactDebugLog("", &out));
    EXPECT_EQ(out, "");

    // A compressed log that inflates beyond 64 MiB cannot be checked and is
    // refused: here 65 gzip members of 1 MiB each (RFC 1952, section 2.2).
    const std::vector<uint8_t> member = GzipOf(std::string(size_t{1} << 20, 'a'));
    std::vector<uint8_t> members;
    // Gzip members placed one after another form a valid gzip stream, so 65 copies of 1 MiB
    // inflate to 65 MiB, one more than the limit. A reader that stopped after the first member
    // would see 1 MiB and let the log pass.
    for (int i = 0; i < 65; ++i)
        members.insert(members.end(), member.begin(), member.end());
    const std::string bomb = TSTools::Base64Encode(members);
    // 65 MiB of text fits into fewer than 200,000 Base64 characters. The length of the upload
    // gives no warning, so the limit has to be applied to the inflated bytes.
    EXPECT_LT(bomb.size(), 200000u);
    EXPECT_FALSE(WebServiceQuennic::RedactDebugLog(bomb, &out));
    // Three of them are read whole (and hold nothing to redact).
    members.resize(member.size() * 3);
    const std::string large = TSTools::Base64Encode(members);
    ASSERT_TRUE(WebServiceQuennic::RedactDebugLog(large, &out));
    EXPECT_EQ(out, large);
}

// ---------------------------------------------------------------------------
// EVM chain list

TEST(NodeServiceEvmChainList, RequestBody)
{
    // The caller's text must parse as exactly one JSON value and is written out again, not pasted
    // in. Pasted in, true,"admin":true would give {"testnets":true,"admin":true} and smuggle in a
    // second member. Blanks alone are refused, while an empty text means no filter and gives {}.
    // The text with the zero byte needs its length of 5, or it would shrink to a valid true.
    const struct Case {
        const char* name;
        std::string testnets;
        bool ok;
        std::string body;
    } cases[] = {
        {"empty text gives the empty object", "", true, "{}"},
        {"true", "true", true, R"({"testnets":true})"},
        {"re-emitted compact", " { \"ids\" : [ 1 , 5 ] ,\n \"all\":false } ", true,
         R"({"testnets":{"ids":[1,5],"all":false}})"},
        {"a text value", R"("all")", true, R"({"testnets":"all"})"},
        {"cannot end the object early", R"(true,"admin":true)", false, ""},
        {"cannot close the object", R"(1}, "x": {)", false, ""},
        {"not JSON", "yes please", false, ""},
        {"only white space", "  ", false, ""},
        {"zero byte", std::string("true\0", 5), false, ""},
        {"nested too deep", std::string(200, '[') + std::string(200, ']'), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string body = "untouched";
        EXPECT_EQ(WebServiceQuennic::EvmChainListBody(c.testnets, &body), c.ok);
        // The body is compared for accepted texts; on refusal this test makes no demand on its
        // content.
        if (c.ok) {
            EXPECT_EQ(body, c.body);
        }
    }
}

TEST(NodeServiceEvmChainList, ElementsAreReadOrLeftOut)
{
    // Holds stray entries inside valid lists: the number 7 among the RPC addresses, and an
    // explorer without url and the number 5 among the explorers. They must be skipped without
    // losing the chain, which leaves two addresses and two explorers.
    const std::string full =
        R"({"name":"Ethereum","shortName":"eth","chainId":1,"decimals":18,"testnet":false,"status":1,)"
        R"("rpc":["https://a.example",7,"https://b.example"],)"
        R"("explorer":[{"name":"Scan","url":"https://scan.example"},{"name":"NoUrl"},5,)"
        R"({"name":"Two","url":"https://two.example"}]})";
    // Each refused object breaks a single required member, so that member is the cause. 4294967295
    // does not fit a signed 32-bit number, whose largest value is 2147483647, and
    // 9223372036854775808 is 2^63, one more than a signed 64-bit number holds. The missing status
    // and explorer are not the reason: both are optional, as the elements below show.
    const struct Case {
        const char* name;
        std::string element;
        bool kept;
    } cases[] = {
        {"full", full, true},
        {"decimals -1", R"({"name":"a","shortName":"a","chainId":1,"decimals":-1,"testnet":false,"rpc":[]})", false},
        {"decimals fraction", R"({"name":"a","shortName":"a","chainId":1,"decimals":1.5,"testnet":false,"rpc":[]})",
         false},
        {"decimals beyond 32 signed bits",
         R"({"name":"a","shortName":"a","chainId":1,"decimals":4294967295,"testnet":false,"rpc":[]})", false},
        {"testnet as text", R"({"name":"a","shortName":"a","chainId":1,"decimals":1,"testnet":"true","rpc":[]})",
         false},
        {"no rpc", R"({"name":"a","shortName":"a","chainId":1,"decimals":1,"testnet":false})", false},
        {"rpc not an array", R"({"name":"a","shortName":"a","chainId":1,"decimals":1,"testnet":false,"rpc":"x"})",
         false},
        {"no name", R"({"shortName":"a","chainId":1,"decimals":1,"testnet":false,"rpc":[]})", false},
        {"short name a number", R"({"name":"a","shortName":2,"chainId":1,"decimals":1,"testnet":false,"rpc":[]})",
         false},
        {"chain id text", R"({"name":"a","shortName":"a","chainId":"1","decimals":1,"testnet":false,"rpc":[]})",
         false},
        {"chain id fraction", R"({"name":"a","shortName":"a","chainId":1.5,"decimals":1,"testnet":false,"rpc":[]})",
         false},
        {"chain id beyond 63 bits",
         R"({"name":"a","shortName":"a","chainId":9223372036854775808,"decimals":1,"testnet":false,"rpc":[]})",
         false},
        {"not an object", R"("Ethereum")", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AsioReplyS reply = ReplyOf(Envelope("[" + c.element + "]"));
        std::vector<evmChainInfoS> chains;
        // Dropping an element does not fail the list, so the status is 0x9000 for the refused rows
        // as well.
        ASSERT_EQ(WebServiceQuennic::ReadEvmChainListReply(&reply, &chains), 0x9000);
        EXPECT_EQ(chains.size(), c.kept ? 1u : 0u);
    }

    // The full element, field by field; then the defaults of the optional
    // members.
    const AsioReplyS reply = ReplyOf(Envelope(
        "[" + full + R"(,{"name":"Neg","shortName":"n","chainId":-5,"decimals":0,"testnet":true,"rpc":[]},)"
        R"({"name":"S","shortName":"s","chainId":2,"decimals":6,"testnet":false,"rpc":[],"status":"1",)"
        R"("explorer":{"name":"x","url":"y"}}])"));
    std::vector<evmChainInfoS> chains;
    ASSERT_EQ(WebServiceQuennic::ReadEvmChainListReply(&reply, &chains), 0x9000);
    // All three are kept, in the order of the reply, which the indexes below depend on.
    ASSERT_EQ(chains.size(), 3u);
    EXPECT_EQ(chains[0].name, "Ethereum");
    EXPECT_EQ(chains[0].shortName, "eth");
    EXPECT_EQ(chains[0].chainId, 1);
    EXPECT_EQ(chains[0].decimals, 18);
    EXPECT_FALSE(chains[0].testnet);
    EXPECT_EQ(chains[0].status, 1);
    EXPECT_EQ(chains[0].rpc, (std::vector<std::string>{"https://a.example", "https://b.example"}));
    using Explorers = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(chains[0].explorer, (Explorers{{"Scan", "https://scan.example"}, {"Two", "https://two.example"}}));
    // Chain ids are signed and a negative one is kept, unlike negative decimals, which cost the
    // element its place.
    EXPECT_EQ(chains[1].chainId, -5);
    EXPECT_EQ(chains[1].decimals, 0);
    EXPECT_TRUE(chains[1].testnet);
    EXPECT_EQ(chains[1].status, 0) << "no status";
    EXPECT_TRUE(chains[1].explorer.empty()) << "no explorer";
    EXPECT_EQ(chains[2].status, 0) << "a text status";
    EXPECT_TRUE(chains[2].explorer.empty()) << "explorer not an array";
}

// ---------------------------------------------------------------------------
// Against the local HTTPS server

namespace {

using wstest::gLog;
using wstest::gLogMutex;
using wstest::CaptureLog;

// Returns a copy taken under the mutex, so a caller can search the lines without holding the lock
// while the client may still be logging from another thread.
std::vector<std::string> LogLines()
{
    std::lock_guard lock(gLogMutex);
    return gLog;
}

using wstest::Answer;

using EndpointsAnswer = Answer<WebServiceQuennic::EndpointsMap>;
using DebugLogAnswer = Answer<std::string>;
using EvmAnswer = Answer<std::vector<evmChainInfoS>>;

// The test server's routes are set up with these paths, so a request is answered as scripted when
// the service appends exactly this text to its base address. The log checks search for the last
// part of each path.
constexpr const char* kEndpointsPath = "/api-live/blockChain/application/endpointsInfo";
constexpr const char* kDebugLogPath = "/api-live/blockChain/application/submitDebugLog";
constexpr const char* kEvmPath = "/api-live/blockChain/crypto/evmChainList";

// Adds to the server fixture a one-route script and a search of the captured client log. The tests
// set the route first, then make the call, wait for its completion, and after that read the
// server's record and the log.
class EndpointsOnServer : public wstest::ServerTest {
protected:
    // Loads a script with one POST route and one reply. replyJson is pasted in as a JSON object,
    // for instance {"json":...} for a reply body given as JSON, so it must be valid JSON itself.
    static bool Route(const std::string& path, const std::string& replyJson)
    {
        return server_->Script(R"({"routes":[{"method":"POST","path":")" + path + R"(","replies":[)" + replyJson
                               + "]}]}");
    }
    // Plain, case-sensitive substring search over the captured lines. An empty log also gives
    // true, so the answer has weight only while capturing works; the chain-list test shows that by
    // expecting false.
    static bool NoLineNames(const std::string& text)
    {
        for (const std::string& line : LogLines())
            if (line.find(text) != std::string::npos)
                return false;
        return true;
    }
    std::string Base() const { return server_->Url(""); }

};

} // namespace

TEST_F(EndpointsOnServer, EndpointListRequestAndVerifiedAnswer)
{
    const rapidjson::Document& fixtures = Fixtures();
    ASSERT_TRUE(Route(kEndpointsPath, R"({"json":)" + Envelope(Compact(fixtures["endpointItems"])) + "}"));
    WebServiceQuennic node(nullptr, {}, Base());
    EndpointsAnswer answer;
    // This 0x9000 says that the request was accepted. The outcome of the reply arrives later
    // through the completion, in answer.status.
    ASSERT_EQ(node.EndpointSInfo("Tessaro \"desk\"", answer.Make<WebServiceQuennic::EndpointsCompletion>()),
              0x9000);
    // Must come before the result is read: the completion runs on another thread, as checked
    // below, and until then status and result are not filled in.
    ASSERT_TRUE(answer.Wait());
    EXPECT_EQ(answer.status, 0x9000);
    EXPECT_EQ(answer.result.size(), fixtures["endpointExpected"].Size());
    EXPECT_EQ(answer.result.count(WT_ethereum), 1u);
    EXPECT_NE(answer.thread, std::this_thread::get_id());

    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    // What the server received, with the quotes in the application name still escaped.
    EXPECT_EQ(log[0].body, R"({ "application":"Tessaro \"desk\""})");
    // Skip-log: no line for this request, and none of its API keys.
    EXPECT_TRUE(NoLineNames("endpointsInfo"));
    EXPECT_TRUE(NoLineNames("ethkey"));
    EXPECT_EQ(answer.Calls(), 1);
}

TEST_F(EndpointsOnServer, DebugLogUploadIsRedactedAndNotLogged)
{
    ASSERT_TRUE(Route(kDebugLogPath, R"({"json":{"errorCode":null,"responseBody":"ticket T-9 stored"}})"));
    const rapidjson::Value& secretLog = Fixtures()["debugLogs"][1];
    // The log is picked by its position in the fixture file. This stops the test if the entries
    // were reordered and another log now stands there.
    ASSERT_STREQ(secretLog["name"].GetString(), "gzip log with secrets");
    WebServiceQuennic node(nullptr, {}, Base());
    DebugLogAnswer answer;
    ASSERT_EQ(node.SubmitDebugLog("T-9", "app \"froze\"\n", secretLog["log"].GetString(),
                                  answer.Make<WebServiceQuennic::DebugLogCompletion>()),
              0x9000);
    ASSERT_TRUE(answer.Wait());
    EXPECT_EQ(answer.status, 0x9000);
    EXPECT_EQ(answer.result, "ticket T-9 stored");

    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    // Everything in the body up to the log itself. The quotes and the line break of the
    // description are escaped here, as they must be on the wire.
    const std::string prefix = R"({ "ticketId":"T-9", "description":"app \"froze\"\n", "debugLog":")";
    // These two checks come first because the cut below relies on them: they make sure that the
    // body starts with the prefix and ends in the quote and brace.
    ASSERT_EQ(log[0].body.compare(0, prefix.size(), prefix), 0) << log[0].body;
    ASSERT_EQ(log[0].body.substr(log[0].body.size() - 2), "\"}");
    // Takes what lies between the prefix and the closing two characters. With a prefix of 70
    // characters and a body of 172, that is 100 characters from position 70.
    const std::string uploaded = log[0].body.substr(prefix.size(), log[0].body.size() - prefix.size() - 2);
    // Shows that the redaction is part of the call itself: the raw log was passed in, and the
    // server received the redacted one.
    EXPECT_EQ(PlainLog(uploaded), secretLog["redacted"].GetString());

    // Skip-log: the upload writes nothing into the log it uploads.
    EXPECT_TRUE(NoLineNames("submitDebugLog"));
    // Looks at the client's own log, not at the upload: the secrets passed to the call must not
    // turn up there either.
    for (const rapidjson::Value& secret : Fixtures()["secrets"].GetArray())
        EXPECT_TRUE(NoLineNames(secret.GetString())) << secret.GetString();
    EXPECT_EQ(answer.Calls(), 1);
}

TEST_F(EndpointsOnServer, CleanDebugLogIsSentByteForByte)
{
    // An error reply with a text, which also shows that the text reaches the completion when the
    // status is not 0x9000.
    ASSERT_TRUE(Route(kDebugLogPath, R"({"json":{"errorCode":3005,"responseBody":"ticket closed"}})"));
    const std::string clean = Fixtures()["debugLogs"][0]["log"].GetString();
    WebServiceQuennic node(nullptr, {}, Base());
    DebugLogAnswer answer;
    // The library checks none of the texts: empty ones go as they are.
    ASSERT_EQ(node.SubmitDebugLog("", "", clean, answer.Make<WebServiceQuennic::DebugLogCompletion>()), 0x9000);
    ASSERT_TRUE(answer.Wait());
    EXPECT_EQ(answer.status, 0x6985);
    EXPECT_EQ(answer.result, "ticket closed");
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    // Builds the expected body from the caller's original text, so compressing or rewriting a log
    // that needs no redaction would fail here.
    EXPECT_EQ(log[0].body, WebServiceQuennic::DebugLogBody("", "", clean));
}

TEST_F(EndpointsOnServer, DebugLogThatCannotBeCheckedIsRefused)
{
    // A working route is set up all the same, so a request sent by mistake would be answered and
    // recorded rather than fail for lack of a route.
    ASSERT_TRUE(Route(kDebugLogPath, R"({"json":{"errorCode":null,"responseBody":""}})"));
    // Chosen by position, so this entry has to stay the seventh of debugLogs in the fixture file.
    const std::string truncated = Fixtures()["debugLogs"][6]["log"].GetString();
    WebServiceQuennic node(nullptr, {}, Base());
    DebugLogAnswer answer;
    // The refusal is the return value of the call, given before anything is sent, so there is no
    // completion to wait for.
    EXPECT_EQ(node.SubmitDebugLog("1", "d", truncated, answer.Make<WebServiceQuennic::DebugLogCompletion>()),
              0x6AF0);
    EXPECT_EQ(answer.Calls(), 0);
    EXPECT_TRUE(server_->Log(0, 0).empty());
}

TEST_F(EndpointsOnServer, EvmChainListRequestsAndLogs)
{
    const WebServiceQuennic node(nullptr, {}, Base());
    const struct Case {
        std::string testnets;
        std::string body;
    } cases[] = {
        {"", "{}"},
        {" [ 5 , 97 ] ", R"({"testnets":[5,97]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Both cases expect exactly one recorded request, so the first one's record has to be gone
        // before the second runs. The route is set after the reset.
        ASSERT_TRUE(server_->Reset());
        // The second element has a name and nothing else, so it is left out and one chain remains
        // in the result.
        ASSERT_TRUE(Route(kEvmPath, R"({"json":{"errorCode":null,"responseBody":[)"
                                    R"({"name":"Ethereum","shortName":"eth","chainId":1,"decimals":18,)"
                                    R"("testnet":false,"rpc":["https://rpc.example"]},{"name":"broken"}]}})"));
        EvmAnswer answer;
        ASSERT_EQ(node.EvmChainList(c.testnets, answer.Make<WebServiceQuennic::EvmChainListCompletion>()), 0x9000);
        ASSERT_TRUE(answer.Wait());
        EXPECT_EQ(answer.status, 0x9000);
        ASSERT_EQ(answer.result.size(), 1u);
        EXPECT_EQ(answer.result[0].rpc, std::vector<std::string>{"https://rpc.example"});
        EXPECT_NE(answer.thread, std::this_thread::get_id());
        const auto log = server_->Log(1);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
        EXPECT_EQ(log[0].body, c.body);
        EXPECT_EQ(answer.Calls(), 1);
    }
    // This call is logged.
    EXPECT_FALSE(NoLineNames("evmChainList"));

    // Caller text that is not JSON: refused, no request, no completion.
    ASSERT_TRUE(server_->Reset());
    EvmAnswer refused;
    // The same status as for a debug log that cannot be checked: the caller's input is refused
    // before a request is made.
    EXPECT_EQ(node.EvmChainList(R"(true, "admin":true)", refused.Make<WebServiceQuennic::EvmChainListCompletion>()),
              0x6AF0);
    EXPECT_EQ(refused.Calls(), 0);
    EXPECT_TRUE(server_->Log(0, 0).empty());
}

TEST_F(EndpointsOnServer, FailuresReachEachCompletionOnce)
{
    // One scripted reply, used for all three requests. The HTTP status does not decide: a 500 with
    // a readable envelope gives the status for its code 3009, and a 503 with "busy" gives 0x6602
    // for not being JSON. A dropped connection gives 0x6385.
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
        const char* text;  // of the debug-log upload
    } cases[] = {
        {"dropped connection", R"({"close":true})", 0x6385, ""},
        {"500 with an envelope is read", R"({"status":500,"json":{"errorCode":3009,"responseBody":"no"}})", 0x9407,
         "no"},
        {"not JSON whatever the status", R"({"status":503,"body":"busy"})", 0x6602, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three routes in a single script, because the three requests are started together and
        // each needs its own path answered.
        ASSERT_TRUE(server_->Script(std::string(R"({"routes":[)") + R"({"method":"POST","path":")" + kEndpointsPath
                                    + R"(","replies":[)" + c.reply + R"(]},{"method":"POST","path":")"
                                    + kDebugLogPath + R"(","replies":[)" + c.reply
                                    + R"(]},{"method":"POST","path":")" + kEvmPath + R"(","replies":[)" + c.reply
                                    + "]}]}"));
        WebServiceQuennic node(nullptr, {}, Base());
        EndpointsAnswer endpoints;
        DebugLogAnswer debugLog;
        EvmAnswer evm;
        ASSERT_EQ(node.EndpointSInfo("", endpoints.Make<WebServiceQuennic::EndpointsCompletion>()), 0x9000);
        // The text "log" has nothing to redact, so the call gets past the redaction step and the
        // scripted reply alone decides the outcome.
        ASSERT_EQ(node.SubmitDebugLog("1", "d", "log", debugLog.Make<WebServiceQuennic::DebugLogCompletion>()),
                  0x9000);
        ASSERT_EQ(node.EvmChainList("", evm.Make<WebServiceQuennic::EvmChainListCompletion>()), 0x9000);
        // All three requests are started before the first wait. They may finish in any order,
        // which does no harm as each has its own answer object.
        ASSERT_TRUE(endpoints.Wait());
        ASSERT_TRUE(debugLog.Wait());
        ASSERT_TRUE(evm.Wait());
        EXPECT_EQ(endpoints.status, c.status);
        EXPECT_TRUE(endpoints.result.empty());
        EXPECT_EQ(debugLog.status, c.status);
        EXPECT_EQ(debugLog.result, c.text);
        EXPECT_EQ(evm.status, c.status);
        EXPECT_TRUE(evm.result.empty());
        // A failure must be reported exactly once as well: neither left out nor repeated.
        EXPECT_EQ(endpoints.Calls(), 1);
        EXPECT_EQ(debugLog.Calls(), 1);
        EXPECT_EQ(evm.Calls(), 1);
    }
}

TEST_F(EndpointsOnServer, RefusedOrUnconfiguredAnswerWithoutCompletion)
{
    // Shared by all nine calls below, so the zero counts at the end cover each of them.
    EndpointsAnswer endpoints;
    DebugLogAnswer debugLog;
    EvmAnswer evm;
    // No node service configured.
    WebServiceQuennic none(nullptr, {}, "");
    // An empty base address means no service, and the call answers 0x9407 itself. It is the same
    // status that a reply with code 3009 produces.
    EXPECT_EQ(none.EndpointSInfo("", endpoints.Make<WebServiceQuennic::EndpointsCompletion>()), 0x9407);
    EXPECT_EQ(none.SubmitDebugLog("1", "d", "log", debugLog.Make<WebServiceQuennic::DebugLogCompletion>()), 0x9407);
    EXPECT_EQ(none.EvmChainList("", evm.Make<WebServiceQuennic::EvmChainListCompletion>()), 0x9407);
    // The HTTP client refuses: stopped, or an address it will not fetch.
    WebServiceQuennic node(nullptr, {}, Base());
    // Stops the client for the whole process, not just for this node object, so it has to be
    // started again before the remaining checks.
    HttpAsioClient::Stop();
    EXPECT_EQ(node.EndpointSInfo("", endpoints.Make<WebServiceQuennic::EndpointsCompletion>()), 0x6985);
    EXPECT_EQ(node.SubmitDebugLog("1", "d", "log", debugLog.Make<WebServiceQuennic::DebugLogCompletion>()), 0x6985);
    EXPECT_EQ(node.EvmChainList("", evm.Make<WebServiceQuennic::EvmChainListCompletion>()), 0x6985);
    // The next refusals have the same 0x6985 as a stopped client. Only with the client running do
    // they show that the address was the cause.
    ASSERT_TRUE(HttpAsioClient::Start(&CaptureLog));
    WebServiceQuennic plain(nullptr, {}, "http://node.example");
    EXPECT_EQ(plain.EndpointSInfo("", endpoints.Make<WebServiceQuennic::EndpointsCompletion>()), 0x6985);
    EXPECT_EQ(plain.SubmitDebugLog("1", "d", "log", debugLog.Make<WebServiceQuennic::DebugLogCompletion>()), 0x6985);
    EXPECT_EQ(plain.EvmChainList("", evm.Make<WebServiceQuennic::EvmChainListCompletion>()), 0x6985);
    EXPECT_EQ(endpoints.Calls(), 0);
    EXPECT_EQ(debugLog.Calls(), 0);
    EXPECT_EQ(evm.Calls(), 0);
    EXPECT_TRUE(server_->Log(0, 0).empty());
}
