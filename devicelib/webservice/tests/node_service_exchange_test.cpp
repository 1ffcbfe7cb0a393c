// Exchanges through the node service: offers and details, the creation of an
// exchange with the partner's signed deposit instructions, the report of the
// payment and the table of bundles between the two. Readers are fed replies
// built in memory; requests go to the local HTTPS test server. Partner
// signatures come from data/exchange_signed_replies.json, made by
// data/exchange_make_signed.py with python3-cryptography.

#include "devicelib/webservice/WebServiceQuennic.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/ServerTest.h"
#include "server/TestServer.h"
#include "shared/tools/TSTools.h"
#include "server/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace {

using wstest::ReplyOf;

// Both arguments are spliced in as raw JSON. The default code gives a JSON null, "1400" gives a
// number, and a body that is text has to bring its own quotes, as in R"("OK")".
std::string Envelope(const std::string& responseBody, const std::string& errorCode = "null")
{
    return R"({"errorCode":)" + errorCode + R"(,"responseBody":)" + responseBody + "}";
}

// Packs the first eight bytes of a text into an id, the first byte lowest. "ab" becomes 0x61 |
// 0x62 << 8 = 0x6261 with six zero bytes above it. Text past the eighth byte is dropped, so
// "CHGNOW01xyz" and "CHGNOW01" give the same id.
uint64_t IdOf(const std::string& text)
{
    uint64_t id = 0;
    // The step through uint8_t matters where char is signed: a byte of 0x80 or more would
    // otherwise be sign-extended and set the bits of all the bytes above it.
    for (size_t i = 0; i < 8 && i < text.size(); ++i)
        id |= static_cast<uint64_t>(static_cast<uint8_t>(text[i])) << (8 * i);
    return id;
}

// The complement of zero is the largest 256-bit value. The tests expect it where a conversion
// states no maximum, and as the minimum of a single offer.
const uint256_t kAllBits = ~uint256_t(0u);

// One signed reply of the fixture file. signatureType serves both as the type named in the reply
// and, packed by IdOf, as the id of the partner asked.
struct SignatureCase {
    std::string name;
    std::string signatureType;
    std::string signature;
    std::string payload;
    // Set from whether the fixture gives "sigData" as a string. When false, sigData stays empty
    // and the creation reply has to be refused with 0x6A80.
    bool ok = false;
    // The decoded bytes expected at the front of the record's sigInfo.sigData. The field holds
    // 512, and the bytes behind these must be zero.
    std::vector<uint8_t> sigData;
};

// The committed fixture of exchange_make_signed.py.
struct Fixture {
    // Kept in file order, and the order counts: two tests take element 1 and need it to be a
    // CHGNOW01 case with a signature that verifies. Entries added to the file must not shift it.
    std::vector<SignatureCase> signatures;
    // Maps a bundle's text to the record id expected for it. The tests read it with at(), which
    // throws for a text that is absent, so a bundle name used in such a test has to be in the
    // fixture file.
    std::unordered_map<std::string, uint64_t> bundleIds;
    std::unordered_map<std::string, uint64_t> exchangeIds;
};

// Loads the file on the first call and returns the same object afterwards. The path is relative,
// so the tests have to run from the directory that holds data/.
const Fixture& Fixtures()
{
    static const Fixture fixture = [] {
        Fixture f;
        std::ifstream in("data/exchange_signed_replies.json");
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document d;
        d.Parse(text.str().c_str());
        // A file that cannot be opened leaves the text empty, which rapidjson reports as a parse
        // error, so it also ends here with an empty fixture. The signature tests therefore assert
        // that the list has entries before they use it.
        if (d.HasParseError() || !d.IsObject())
            return f;
        // Members are read by operator[], which in rapidjson asserts when the name is absent. Each
        // entry must have all five members; a refused case says so with a "sigData" that is no
        // string, not by leaving it out.
        for (const auto& e : d["signatures"].GetArray()) {
            SignatureCase c;
            c.name = e["name"].GetString();
            c.signatureType = e["signatureType"].GetString();
            c.signature = e["signature"].GetString();
            c.payload = e["binaryPayload"].GetString();
            c.ok = e["sigData"].IsString();
            // Decoding only when the member is a string keeps GetString from being called on a
            // null or another type, which rapidjson does not allow.
            if (c.ok)
                c.sigData = TSTools::DecodeHex(e["sigData"].GetString());
            f.signatures.push_back(std::move(c));
        }
        // The ids are decimal text in the file, so all 64 bits arrive unrounded. std::stoull
        // throws if the text does not start with a number.
        for (const auto& m : d["bundleIds"].GetObject())
            f.bundleIds[m.name.GetString()] = std::stoull(m.value.GetString());
        for (const auto& m : d["exchangeIds"].GetObject())
            f.exchangeIds[m.name.GetString()] = std::stoull(m.value.GetString());
        return f;
    }();
    return fixture;
}

// A creation reply of a partner that signs, with the members each case may
// replace.
std::string CreationBody(const std::string& signatureType, const std::string& providedSignature,
                         const std::string& bundle = "bundle-one", const std::string& extra = "")
{
    // The signature type and the bundle are put between quotes without escaping, so the caller
    // escapes them. providedSignature is raw JSON: an object, a quoted string or null. extra lands
    // just before the closing brace and has to start with its own comma.
    return R"({"signatureType":")" + signatureType + R"(","expectedTo":"250000000000000000",)"
           R"("destination":{"publicAddress":"0xDeposit","extraId":"tag-9"},"providedSignature":)"
           + providedSignature + R"(,"validUntil":1700000600,"kycRequired":false,)"
           R"("exchangeTxString":"tx-string","txInfoBundle":")" + bundle + "\"" + extra + "}";
}

std::string Provided(const SignatureCase& c)
{
    // Builds the object form of "providedSignature". Neither text is escaped here, so both must be
    // free of quotes and backslashes.
    return R"({"signature":")" + c.signature + R"(","binaryPayload":")" + c.payload + R"("})";
}

// Gives each field that SameRecord compares a value a fresh record would not have, so a reader
// that writes or clears one of them before failing is noticed. A field added to the record belongs
// in both functions.
exchangeTransactionReplyS SentinelRecord()
{
    exchangeTransactionReplyS r;
    r.id = 77;
    r.exchangeTxString = "old";
    r.expectedTo = uint256_t(5u);
    r.destination = {"old-address", "old-extra"};
    // None of the successful replies in these tests yields signature type 9; they yield 0 to 4.
    r.sigInfo.sigType = 9;
    // A non-zero filler in the whole field shows two things: after a failure it must still be
    // there, and after a success the bytes behind the signature data must have been zeroed.
    std::memset(r.sigInfo.sigData, 0xAB, sizeof r.sigInfo.sigData);
    r.sigInfo.sigDestType = 0x1234;
    r.sigInfo.sigDestMultiplier = uint256_t(42u);
    r.validUntil = 3;
    r.kycRequired = true;
    r.kycAddress = "old-kyc";
    return r;
}

bool SameRecord(const exchangeTransactionReplyS& a, const exchangeTransactionReplyS& b)
{
    // sigData is compared over its full size and not as text, so a change behind a zero byte
    // counts too.
    return a.id == b.id && a.exchangeTxString == b.exchangeTxString && a.expectedTo == b.expectedTo
        && a.destination.publicAddress == b.destination.publicAddress
        && a.destination.extraId == b.destination.extraId && a.sigInfo.sigType == b.sigInfo.sigType
        && std::memcmp(a.sigInfo.sigData, b.sigInfo.sigData, sizeof a.sigInfo.sigData) == 0
        && a.sigInfo.sigDestType == b.sigInfo.sigDestType
        && a.sigInfo.sigDestMultiplier == b.sigInfo.sigDestMultiplier && a.validUntil == b.validUntil
        && a.kycRequired == b.kycRequired && a.kycAddress == b.kycAddress;
}

// Wraps the body in an envelope without an error code and runs the creation reader on it. The
// record is input as well as output: several tests check which of its old values survive.
uint16_t ReadCreation(const std::string& responseBody, uint64_t exchangeId, exchangeTransactionReplyS* record,
                      const std::string& toCurrency = "ETH", std::string* bundle = nullptr,
                      bool* hasBundle = nullptr)
{
    std::string b;
    bool has = false;
    // The reply is a local that lives until the reader returns. The fixed 1000 passed below is the
    // multiplier that tests later expect in sigInfo.sigDestMultiplier.
    const AsioReplyS reply = ReplyOf(Envelope(responseBody));
    return WebServiceQuennic::ReadExchangeCreationReply(&reply, exchangeId, toCurrency, uint256_t(1000u), record,
                                                        bundle ? bundle : &b, hasBundle ? hasBundle : &has);
}

// The device's exchange transaction id in sigData, as the program puts it.
void PutDeviceTxId(exchangeTransactionReplyS* record, const std::string& json)
{
    // Zeroing first keeps the tail of a longer earlier text from following a shorter one, which
    // matters where one record is reused from case to case.
    std::memset(record->sigInfo.sigData, 0, sizeof record->sigInfo.sigData);
    // The copy stops at the size of the field. A text of 512 bytes or more leaves no terminating
    // zero, which one test uses on purpose.
    std::memcpy(record->sigInfo.sigData, json.data(), std::min(json.size(), sizeof record->sigInfo.sigData));
}

} // namespace

// ---------------------------------------------------------------------------
// Envelope failures of the three readers

TEST(NodeServiceExchangeReplies, EnvelopeFailures)
{
    // Runs the same reply through all three readers. They agree on a transport failure (0x6385)
    // and a malformed envelope (0x6602), but may differ on an error code: 3009 with a text body is
    // 0x9407 for creation and report and 0x6602 for the details.
    const struct Case {
        const char* name;
        std::string body;
        bool networkError;
        uint16_t details, creation, sent; // details 0: that reader reads this body otherwise
    } cases[] = {
        {"transport failure", "", true, 0x6385, 0x6385, 0x6385},
        {"not JSON", "<html>busy</html>", false, 0x6602, 0x6602, 0x6602},
        {"root an array", "[1]", false, 0x6602, 0x6602, 0x6602},
        {"no errorCode", R"({"responseBody":{}})", false, 0x6602, 0x6602, 0x6602},
        {"no responseBody", R"({"errorCode":null})", false, 0x6602, 0x6602, 0x6602},
        {"responseBody null", Envelope("null"), false, 0x6602, 0x6602, 0x6602},
        {"error table 1400", Envelope("{}", "1400"), false, 0x6AF0, 0x6AF0, 0x6AF0},
        {"error table 3009", Envelope(R"("x")", "3009"), false, 0x6602, 0x9407, 0x9407},
        {"2001 is an error for the creation and the report", Envelope(R"("OK")", "2001"), false, 0x6602, 0x6602,
         0x6602},
        {"creation without signatureType", Envelope("{}"), false, 0, 0x6602, 0x6602},
        {"signatureType not a string", Envelope(R"({"signatureType":3})"), false, 0, 0x6602, 0x6602},
        {"report body a number", Envelope("1"), false, 0x6602, 0x6602, 0x6602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AsioReplyS reply = ReplyOf(c.body);
        // The transport failure is a flag on the reply and not part of the body, so it is set
        // after the reply is built.
        reply.networkError = c.networkError ? 1 : 0;

        WebServiceQuennic::ExchangeOffers offers;
        // Seeds an entry that should outlive the failure: a reader that clears the map before it
        // has accepted the envelope would lose it.
        offers["KEEP"]["ME"].emplace_back();
        const uint16_t details =
            WebServiceQuennic::ReadExchangeDetailsReply(&reply, {"BTC"}, {"ETH"}, uint256_t(1u), 0, 0, &offers);
        // Rows with 0 hold an object without an error, which gets past the envelope checks of the
        // details reader. Its status and the fate of the map are covered by the details tests
        // instead.
        if (c.details != 0) {
            EXPECT_EQ(details, c.details);
            EXPECT_EQ(offers.count("KEEP"), 1u) << "the caller's map is kept";
        }

        exchangeTransactionReplyS record = SentinelRecord();
        std::string bundle;
        // Starts as true so that the check for false proves the reader resets the flag itself,
        // even when it fails early.
        bool hasBundle = true;
        EXPECT_EQ(WebServiceQuennic::ReadExchangeCreationReply(&reply, IdOf("CHGNOW01"), "ETH", uint256_t(1u),
                                                               &record, &bundle, &hasBundle),
                  c.creation);
        EXPECT_TRUE(SameRecord(record, SentinelRecord()));
        EXPECT_FALSE(hasBundle);

        // The report reader has only a status to give, so there is no output to compare.
        EXPECT_EQ(WebServiceQuennic::ReadExchangeSentReply(&reply), c.sent);
    }
}

// ---------------------------------------------------------------------------
// Offers and details

TEST(NodeServiceExchangeDetails, RequestBodies)
{
    // About 1.2e29, far past 64 bits, so an amount narrowed on its way into the body would show.
    const uint256_t amount("123456789012345678901234567890");
    // Two inputs shape the body. Exchange id 0 leaves only the tickers, without amount or type.
    // With an id, getOffer chooses between "txType" as a number and "txTypeFilterValue" as a
    // string. Empty tickers are dropped before joining, so {"BTC", "", "ETH"} gives "BTC,ETH" with
    // no double comma.
    const struct Case {
        const char* name;
        std::vector<std::string> from, to;
        uint64_t exchangeId;
        bool getOffer;
        uint32_t txType;
        std::string body;
    } cases[] = {
        {"no partner: only the tickers", {"BTC", "", "ETH"}, {"LTC"}, 0, true, 1,
         R"({ "fromCurrency":"BTC,ETH", "toCurrency":"LTC"})"},
        {"one binding offer", {"BTC"}, {"ETH"}, IdOf("CHGNOW01"), true, 1,
         R"({ "fromCurrency":"BTC", "toCurrency":"ETH", "exchangeId":"CHGNOW01", )"
         R"("fromAmount":"123456789012345678901234567890", "txType":1})"},
        {"offers of one partner", {"BTC"}, {"ETH", "XRP"}, IdOf("CHGNOW01"), false, 1,
         R"({ "fromCurrency":"BTC", "toCurrency":"ETH,XRP", "exchangeId":"CHGNOW01", )"
         R"("fromAmount":"123456789012345678901234567890", "txTypeFilterValue":"1"})"},
        {"a short id and the largest offer type", {"BTC"}, {"ETH"}, IdOf("ab"), true, 4294967295u,
         R"({ "fromCurrency":"BTC", "toCurrency":"ETH", "exchangeId":"ab", )"
         R"("fromAmount":"123456789012345678901234567890", "txType":4294967295})"},
        {"outside text stays inside its string", {"B\"TC"}, {"E\\TH\n"}, 0, false, 0,
         R"({ "fromCurrency":"B\"TC", "toCurrency":"E\\TH\n"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison is on the exact text, spacing included, so a change of layout in the
        // builder fails here even if the JSON means the same.
        EXPECT_EQ(WebServiceQuennic::ExchangeDetailsBody(c.from, c.to, amount, c.txType, c.exchangeId, c.getOffer),
                  c.body);
    }
    // The fixture's ids were packed by python from the text's bytes.
    for (const auto& [text, id] : Fixtures().exchangeIds)
        EXPECT_EQ(IdOf(text), id) << text;
}

TEST(NodeServiceExchangeDetails, OfferListConversionsAndPartialAnswer)
{
    // Mixes good entries with ones to be skipped. A conversion with a type outside 0 to
    // 4294967295, a type given as text, a numeric "toAmount" or no "signatureType" is dropped
    // alone, as are array elements that are no objects. The partners around it are still read. Of
    // the first partner's eight elements two remain, and CHANGE01 adds one.
    const std::string list = R"({"exchangeDetails":[)"
        R"({"exchangeId":"CHGNOW01xyz","exchangeName":"ChangeNow","supportedConversions":[)"
        R"({"fromCurrency":"btc","toCurrency":"eth","toAmount":"31","minAmountFrom":"5","maxAmountFrom":"900",)"
        R"("txType":1,"signatureType":"CHGNOW01"},)"
        R"({"fromCurrency":"btc","toCurrency":"eth","toAmount":"32","minAmountFrom":"6",)"
        R"("txType":0,"signatureType":"OTHER"},)"
        R"({"fromCurrency":"btc","toCurrency":"xrp","toAmount":"1","minAmountFrom":"1","txType":-1,"signatureType":"X"},)"
        R"({"fromCurrency":"btc","toCurrency":"xrp","toAmount":"1","minAmountFrom":"1","txType":"1","signatureType":"X"},)"
        R"({"fromCurrency":"btc","toCurrency":"xrp","toAmount":"1","minAmountFrom":"1","txType":4294967296,"signatureType":"X"},)"
        R"({"fromCurrency":"btc","toCurrency":"xrp","toAmount":1,"minAmountFrom":"1","txType":0,"signatureType":"X"},)"
        R"({"fromCurrency":"btc","toCurrency":"xrp","toAmount":"1","minAmountFrom":"1","txType":0},)"
        R"(7]},)"
        R"({"exchangeId":"SWAP","exchangeName":"Swap","supportedConversions":{}},)"
        R"({"exchangeId":"SWAP","supportedConversions":[]},)"
        R"("junk",)"
        R"({"exchangeId":"CHANGE01","exchangeName":"Changelly","supportedConversions":[)"
        R"({"fromCurrency":"Btc","toCurrency":"ltc","toAmount":"7","minAmountFrom":"2","maxAmountFrom":9,)"
        R"("txType":0,"signatureType":"CHANGE01"}]}]})";
    const uint256_t amount(1000u);
    // The same list is read under both codes. Code 2001 changes only the status, from 0x9000 to
    // 0x91CA; the offers delivered must be identical.
    for (const auto& [code, status] : {std::pair<const char*, uint16_t>{"null", 0x9000}, {"2001", 0x91CA}}) {
        SCOPED_TRACE(code);
        const AsioReplyS reply = ReplyOf(Envelope(list, code));
        WebServiceQuennic::ExchangeOffers offers;
        offers["OLD"]["X"].emplace_back();
        ASSERT_EQ(WebServiceQuennic::ReadExchangeDetailsReply(&reply, {"btc"}, {"eth"}, amount, 0, 1700000000,
                                                              &offers),
                  status);
        EXPECT_EQ(offers.count("OLD"), 0u) << "the map is replaced";
        // The sizes are checked before the map is indexed further, because operator[] creates
        // missing keys and would change the counts.
        ASSERT_EQ(offers.size(), 1u);
        // The two keys are ETH and LTC. XRP has none, since its conversions were all skipped and a
        // key must not be made for a destination without an offer.
        ASSERT_EQ(offers["BTC"].size(), 2u) << "keys in upper case; skipped conversions absent";
        const auto& eth = offers["BTC"]["ETH"];
        ASSERT_EQ(eth.size(), 2u);
        EXPECT_EQ(eth[0].exchangeId, IdOf("CHGNOW01")) << "the first 8 bytes of the id";
        EXPECT_EQ(eth[0].exchangeName, "ChangeNow");
        EXPECT_EQ(eth[0].fromCurrency, "BTC");
        EXPECT_EQ(eth[0].toCurrency, "ETH");
        // The source amount is the caller's argument; the list has no such member.
        EXPECT_EQ(eth[0].fromAmount, amount);
        EXPECT_EQ(eth[0].toAmount, uint256_t(31u));
        EXPECT_EQ(eth[0].minAmountFrom, uint256_t(5u));
        EXPECT_EQ(eth[0].maxAmountFrom, uint256_t(900u));
        // For a list the time is the one passed in by the caller, unlike a single offer, which
        // brings its own validity.
        EXPECT_EQ(eth[0].time, 1700000000);
        EXPECT_EQ(eth[0].txType, 1u);
        // The text of "signatureType" is turned into a number: CHGNOW01 gives 1 here, CHANGE01
        // gives 0 and the unknown "OTHER" gives 4.
        EXPECT_EQ(eth[0].signatureType, 1);
        EXPECT_EQ(eth[1].toAmount, uint256_t(32u)) << "reply order";
        EXPECT_EQ(eth[1].maxAmountFrom, kAllBits) << "no maximum: the largest value";
        EXPECT_EQ(eth[1].signatureType, 4);
        const auto& ltc = offers["BTC"]["LTC"];
        ASSERT_EQ(ltc.size(), 1u);
        EXPECT_EQ(ltc[0].exchangeId, IdOf("CHANGE01"));
        EXPECT_EQ(ltc[0].maxAmountFrom, uint256_t(9u)) << "a maximum sent as a JSON integer is read exactly";
        EXPECT_EQ(ltc[0].signatureType, 0);
    }
}

// Shows the point from which the caller's map is no longer kept. Error codes and a body that is no
// object leave it alone. Once the body is an object with "exchangeDetails", the map is cleared
// even if that member then turns out not to be an array.
TEST(NodeServiceExchangeDetails, ListShapes)
{
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
        bool cleared;
    } cases[] = {
        {"empty list", Envelope(R"({"exchangeDetails":[]})"), 0x9000, true},
        {"empty list, partial answer", Envelope(R"({"exchangeDetails":[]})", "2001"), 0x91CA, true},
        {"list not an array", Envelope(R"({"exchangeDetails":{}})"), 0x6602, true},
        {"list null", Envelope(R"({"exchangeDetails":null})"), 0x6602, true},
        {"error code with a list", Envelope(R"({"exchangeDetails":[]})", "1400"), 0x6AF0, false},
        {"2001 with a body that is no object", Envelope("[]", "2001"), 0x6602, false},
        {"byte-order mark", "\xEF\xBB\xBF" + Envelope(R"({"exchangeDetails":[]})"), 0x9000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AsioReplyS reply = ReplyOf(c.reply);
        WebServiceQuennic::ExchangeOffers offers;
        offers["OLD"]["X"].emplace_back();
        EXPECT_EQ(WebServiceQuennic::ReadExchangeDetailsReply(&reply, {"BTC"}, {"ETH"}, uint256_t(1u), 0, 0, &offers),
                  c.status);
        EXPECT_EQ(offers.empty(), c.cleared);
    }
    // The body itself is good, so the 0x6AF0 can only come from the missing output map.
    const AsioReplyS reply = ReplyOf(Envelope(R"({"exchangeDetails":[]})"));
    EXPECT_EQ(WebServiceQuennic::ReadExchangeDetailsReply(&reply, {"BTC"}, {"ETH"}, uint256_t(1u), 0, 0, nullptr),
              0x6AF0);
    // 0x91CA is this call's partial answer: a rate limit is none.
    const AsioReplyS limited = ReplyOf("<html>Too Many Requests</html>", 429);
    WebServiceQuennic::ExchangeOffers offers;
    EXPECT_EQ(WebServiceQuennic::ReadExchangeDetailsReply(&limited, {"BTC"}, {"ETH"}, uint256_t(1u), 0, 0, &offers),
              0x6602);
}

TEST(NodeServiceExchangeDetails, AnOfferAmountThatIsNoNumberFailsTheReply)
{
    // After a good conversion, one whose "toAmount", "minAmountFrom" or
    // "maxAmountFrom" is bad text fails the list with none of its offers;
    // the same for a single offer's "amountTo".
    const char* const bad[] = {"", "-5", "1.5", "1e3", "12abc", " 1", "0x", "1000000000000000000000000000000000000000"
                               "00000000000000000000000000000000000000000"};
    // Builds a conversion whose three amounts are JSON strings. A malformed text in them is a
    // different case from a "toAmount" of the wrong JSON type, which only drops its own
    // conversion.
    const auto conversion = [](const std::string& to, const std::string& min, const std::string& max) {
        return R"({"fromCurrency":"btc","toCurrency":"eth","toAmount":")" + to + R"(","minAmountFrom":")" + min
               + R"(","maxAmountFrom":")" + max + R"(","txType":0,"signatureType":"X"})";
    };
    // Eight texts in four places make 32 replies. The last text is two adjacent literals joined by
    // the compiler: one number too large for 256 bits, not two entries.
    for (const char* value : bad) {
        // Places 0 to 2 put the bad text into "toAmount", "minAmountFrom" or "maxAmountFrom" of
        // the second conversion while the other two keep good values. Place 3 switches to a single
        // offer and its "amountTo".
        for (int place = 0; place < 4; ++place) {
            SCOPED_TRACE(std::string(value) + " in place " + std::to_string(place));
            const std::string body =
                place < 3 ? R"({"exchangeDetails":[{"exchangeId":"CHANGENOW","exchangeName":"n",)"
                                R"("supportedConversions":[)"
                                + conversion("31", "5", "900") + ","
                                + conversion(place == 0 ? value : "1", place == 1 ? value : "2",
                                             place == 2 ? value : "3")
                                + "]}]}"
                          : R"({"offerId":"o","amountFrom":"1","amountTo":")" + std::string(value)
                                + R"(","validUntil":1,"signatureType":"X","txType":1})";
            const AsioReplyS reply = ReplyOf(Envelope(body));
            WebServiceQuennic::ExchangeOffers offers;
            // Amount text that cannot be read gives 0x6A80, which sets it apart from the 0x6602 of
            // a reply with the wrong shape.
            EXPECT_EQ(
                WebServiceQuennic::ReadExchangeDetailsReply(&reply, {"BTC"}, {"ETH"}, uint256_t(1u), 0, 0, &offers),
                0x6A80);
            // The first conversion, with 31, was readable. Finding nothing here shows that offers
            // already gathered are not handed over with a failure.
            EXPECT_TRUE(offers.empty());
        }
    }
}

TEST(NodeServiceExchangeDetails, AMaximumAsAJsonValue)
{
    // "maxAmountFrom" absent or null bounds nothing; a JSON integer within
    // 64 bits is read exactly; any other value fails the list with none of
    // its offers, after a good conversion.
    const auto list = [](const std::string& max) {
        // max is raw JSON, so the cases can pass null, a number or a quoted string; an empty text
        // leaves the member out. The first conversion has no maximum and must read the same in
        // each good case.
        return R"({"exchangeDetails":[{"exchangeId":"CHANGENOW","exchangeName":"n","supportedConversions":[)"
               R"({"fromCurrency":"btc","toCurrency":"eth","toAmount":"31","minAmountFrom":"5","txType":0,)"
               R"("signatureType":"X"},)"
               R"({"fromCurrency":"btc","toCurrency":"eth","toAmount":"1","minAmountFrom":"2",)"
               + (max.empty() ? std::string() : R"("maxAmountFrom":)" + max + ",")
               + R"("txType":0,"signatureType":"X"}]}]})";
    };
    // 18446744073709551615 is the largest 64-bit value and still passes as a number. One more
    // passes only in quotes, since rapidjson holds a larger bare number as a double. 9.0 is a
    // double too and is refused although its value is whole.
    const struct Case {
        const char* max;
        uint16_t status;
        uint256_t read;
    } cases[] = {
        {"", 0x9000, kAllBits},
        {"null", 0x9000, kAllBits},
        {"0", 0x9000, uint256_t(0u)},
        {"9", 0x9000, uint256_t(9u)},
        {"18446744073709551615", 0x9000, uint256_t(UINT64_MAX)},
        {R"("18446744073709551616")", 0x9000, uint256_t(std::string("18446744073709551616"))},
        {"18446744073709551616", 0x6A80, 0},
        {"-9", 0x6A80, 0},
        {"9.5", 0x6A80, 0},
        {"9.0", 0x6A80, 0},
        {"true", 0x6A80, 0},
        {"[9]", 0x6A80, 0},
        {R"({"value":"9"})", 0x6A80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("maxAmountFrom ") + (*c.max ? c.max : "absent"));
        const AsioReplyS reply = ReplyOf(Envelope(list(c.max)));
        WebServiceQuennic::ExchangeOffers offers;
        ASSERT_EQ(WebServiceQuennic::ReadExchangeDetailsReply(&reply, {"BTC"}, {"ETH"}, uint256_t(1u), 0, 0, &offers),
                  c.status);
        // Where the status is a failure the expected value is just a placeholder, so the loop goes
        // on before it is compared.
        if (c.status != 0x9000) {
            EXPECT_TRUE(offers.empty());
            continue;
        }
        const auto& eth = offers["BTC"]["ETH"];
        ASSERT_EQ(eth.size(), 2u);
        // The conversion without the member keeps its unlimited maximum beside a neighbour that
        // states one, so the value read for one does not leak into the other.
        EXPECT_EQ(eth[0].maxAmountFrom, kAllBits);
        EXPECT_EQ(eth[1].maxAmountFrom, c.read);
    }
}

TEST(NodeServiceExchangeDetails, SingleOffer)
{
    // "amountFrom" is 1 while the request's amount is 77, so the fromAmount check below tells
    // which of the two is used: the request's.
    const std::string good = R"("amountFrom":1,"amountTo":"4000","validUntil":1700000900,"signatureType":"CHGHER01")";
    const uint64_t partner = IdOf("CHGHER01");
    const uint256_t amount(77u);
    {
        // A fixed-rate offer is named by its id and filed under the
        // request's first tickers as they were spelled.
        const AsioReplyS reply = ReplyOf(Envelope(R"({"offerId":"off-1","txType":1,)" + good + "}", "2001"));
        WebServiceQuennic::ExchangeOffers offers;
        // The empty first ticker is passed over and "btc" becomes the key. It stays in lower case
        // here, whereas offers from a list are filed in upper case.
        ASSERT_EQ(WebServiceQuennic::ReadExchangeDetailsReply(&reply, {"", "btc", "LTC"}, {"eth"}, amount, partner,
                                                              5, &offers),
                  0x91CA);
        ASSERT_EQ(offers["btc"]["eth"].size(), 1u);
        const exchangeOfferS& o = offers["btc"]["eth"][0];
        EXPECT_EQ(o.exchangeName, "off-1");
        EXPECT_EQ(o.exchangeId, partner);
        EXPECT_EQ(o.fromAmount, amount);
        EXPECT_EQ(o.toAmount, uint256_t(4000u));
        // The reply has no bounds. With the minimum at the largest value and the maximum at zero
        // no amount lies between them, so code that checks offers against this range cannot treat
        // a single offer like one from a list.
        EXPECT_EQ(o.minAmountFrom, kAllBits);
        EXPECT_EQ(o.maxAmountFrom, uint256_t(0u));
        EXPECT_EQ(o.time, 1700000900) << "the offer's own validity, not the time read";
        EXPECT_EQ(o.txType, 1u);
        EXPECT_EQ(o.signatureType, 2);
    }
    const struct Case {
        const char* name;
        std::string body;
        uint16_t status;
        // The expected exchangeName; nullptr marks a reply that is refused. An empty name is a
        // success, reached with type 0 or with an "offerId" that is no text. Leaving "offerId" out
        // altogether is a failure.
        const char* name_;
    } cases[] = {
        {"floating rate has no name", R"({"offerId":"off-1","txType":0,)" + good + "}", 0x9000, ""},
        {"an offer id that is not text", R"({"offerId":12,"txType":1,)" + good + "}", 0x9000, ""},
        {"no offerId", R"({"txType":1,)" + good + "}", 0x6602, nullptr},
        {"no amountFrom", R"({"offerId":"o","txType":1,"amountTo":"1","validUntil":1,"signatureType":"X"})", 0x6602,
         nullptr},
        {"amountTo a number", R"({"offerId":"o","txType":1,"amountFrom":1,"amountTo":1,"validUntil":1,"signatureType":"X"})",
         0x6602, nullptr},
        {"validUntil negative",
         R"({"offerId":"o","txType":1,"amountFrom":1,"amountTo":"1","validUntil":-1,"signatureType":"X"})", 0x6602,
         nullptr},
        {"validUntil a string",
         R"({"offerId":"o","txType":1,"amountFrom":1,"amountTo":"1","validUntil":"1","signatureType":"X"})", 0x6602,
         nullptr},
        {"txType past 32 bits",
         R"({"offerId":"o","txType":4294967296,"amountFrom":1,"amountTo":"1","validUntil":1,"signatureType":"X"})",
         0x6602, nullptr},
        {"no signatureType", R"({"offerId":"o","txType":1,"amountFrom":1,"amountTo":"1","validUntil":1})", 0x6602,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AsioReplyS reply = ReplyOf(Envelope(c.body));
        WebServiceQuennic::ExchangeOffers offers;
        // Seeds the map so that the refused cases show it being emptied; without this entry the
        // check for an empty map would prove nothing.
        offers["OLD"]["X"].emplace_back();
        ASSERT_EQ(WebServiceQuennic::ReadExchangeDetailsReply(&reply, {"BTC"}, {"ETH"}, amount, partner, 5, &offers),
                  c.status);
        if (c.name_) {
            ASSERT_EQ(offers["BTC"]["ETH"].size(), 1u);
            EXPECT_EQ(offers["BTC"]["ETH"][0].exchangeName, c.name_);
        } else {
            EXPECT_TRUE(offers.empty()) << "cleared before the offer was refused";
        }
    }
}

// ---------------------------------------------------------------------------
// Creation: request

TEST(NodeServiceExchangeCreation, DeviceTransactionIdOnlyForSigningPartners)
{
    // For this function the signature field is an input: the program puts a small JSON object into
    // sigData, and the creation reply later overwrites it. One record serves all cases.
    exchangeTransactionReplyS record;
    // The id is handed out for CHGNOW01, CHANGE01 and CHGHER01 only. Other partners, and texts
    // without a usable "deviceTxId" string, yield an empty text and not an error. An escaped quote
    // in the JSON comes back unescaped.
    const struct Case {
        const char* name;
        const char* exchangeId;
        std::string sigData;
        std::string expected;
    } cases[] = {
        {"ChangeNow", "CHGNOW01", R"({"deviceTxId":"abc"})", "abc"},
        {"Changelly", "CHANGE01", R"({"other":"1","deviceTxId":"d\"q"})", "d\"q"},
        {"ChangeHero", "CHGHER01", R"({"deviceTxId":"h"})", "h"},
        {"referral link", "URL_REF1", R"({"deviceTxId":"abc"})", ""},
        {"unknown partner", "SWAPZONE", R"({"deviceTxId":"abc"})", ""},
        {"empty id", "CHGNOW01", R"({"deviceTxId":""})", ""},
        {"not a string", "CHGNOW01", R"({"deviceTxId":5})", ""},
        {"not JSON", "CHGNOW01", "deviceTxId", ""},
        {"nothing", "CHGNOW01", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutDeviceTxId(&record, c.sigData);
        EXPECT_EQ(WebServiceQuennic::DeviceTransactionId(IdOf(c.exchangeId), record.sigInfo), c.expected);
    }
    // A text that fills all 512 bytes without a zero byte is read within
    // the field and no further (it then is no complete JSON object).
    std::memset(record.sigInfo.sigData, '{', sizeof record.sigInfo.sigData);
    EXPECT_EQ(WebServiceQuennic::DeviceTransactionId(IdOf("CHGNOW01"), record.sigInfo), "");
    // The frame {"deviceTxId":" takes 15 bytes and the closing quote and brace 2, so 512 - 17 =
    // 495 digits fill the field exactly. The JSON is complete but has no zero byte after it, so
    // reading must be bounded by the field's size and still use its last byte.
    const std::string exact = R"({"deviceTxId":")" + std::string(512 - 17, '7') + "\"}";
    ASSERT_EQ(exact.size(), 512u);
    PutDeviceTxId(&record, exact);
    EXPECT_EQ(WebServiceQuennic::DeviceTransactionId(IdOf("CHGNOW01"), record.sigInfo),
              std::string(512 - 17, '7'));
}

TEST(NodeServiceExchangeCreation, RequestBodies)
{
    // 10^21 does not fit in 64 bits and has to appear as full decimal digits.
    const uint256_t amount("1000000000000000000000");
    // The part that is the same in both cases. The sender's "extraId" is a constant null here; the
    // builder is given no value for it.
    const std::string head = R"({"exchangeId": "CHGNOW01", "fromCurrency": "BTC", "toCurrency": "ETH", )"
                             R"("fromAmount": "1000000000000000000000", "fromAddress": { "publicAddress": "bc1from", )"
                             R"("extraId": null}, )";
    // Empty inputs are treated in different ways. An empty extra id becomes null, an empty refund
    // address stays an empty string inside its object, and "offerId" and "providedInfo" disappear
    // entirely.
    const struct Case {
        const char* name;
        std::string toExtraId, refundAddress, refundExtraId, offerId, deviceTxId;
        std::string tail;
    } cases[] = {
        {"everything", "memo 1", "bc1refund", "r\"x", "off-9", "abc",
         R"("toAddress": {"publicAddress": "0xTo", "extraId": "memo 1"}, )"
         R"("refundAddress": {"publicAddress": "bc1refund", "extraId": "r\"x"}, "offerId": "off-9", )"
         R"("providedInfo":{ "device_transaction_id": "abc" }})"},
        {"nothing optional", "", "", "", "", "",
         R"("toAddress": {"publicAddress": "0xTo", "extraId": null}, )"
         R"("refundAddress": {"publicAddress": "", "extraId": null}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WebServiceQuennic::CreateExchangeBody(IdOf("CHGNOW01"), "BTC", "ETH", amount, "bc1from", "0xTo",
                                                        c.toExtraId, c.refundAddress, c.refundExtraId, c.offerId,
                                                        c.deviceTxId),
                  head + c.tail);
    }
    // Outside text cannot end its string and add members.
    const std::string body = WebServiceQuennic::CreateExchangeBody(
        IdOf("CHGNOW01"), "BTC", "ETH", amount, "a\", \"x\": \"y", "b", "", "", "", "", "\"}, \"evil\": 1, \"z\":{");
    // Parsing the result tests its meaning: the hostile texts contain quotes and braces that would
    // add the members "x" and "evil" if they were pasted in unescaped.
    rapidjson::Document d;
    d.Parse(body.c_str());
    ASSERT_FALSE(d.HasParseError());
    EXPECT_FALSE(d.HasMember("x"));
    EXPECT_FALSE(d.HasMember("evil"));
    // The value must also come back unchanged, so dropping or replacing the awkward characters
    // would not do.
    EXPECT_EQ(std::string(d["providedInfo"]["device_transaction_id"].GetString()), "\"}, \"evil\": 1, \"z\":{");
}

// ---------------------------------------------------------------------------
// Creation: reply

TEST(NodeServiceExchangeCreation, ReferralLink)
{
    // For URL_REF1 the "destination" must be a plain string holding the link, where other replies
    // need an object. The same record goes through two refused replies first, so one comparison
    // covers both.
    exchangeTransactionReplyS record = SentinelRecord();
    EXPECT_EQ(ReadCreation(R"({"signatureType":"URL_REF1"})", IdOf("URL_REF1"), &record), 0x6602);
    EXPECT_EQ(ReadCreation(R"({"signatureType":"URL_REF1","destination":{"publicAddress":"x"}})", IdOf("URL_REF1"),
                           &record),
              0x6602);
    EXPECT_TRUE(SameRecord(record, SentinelRecord()));

    std::string bundle;
    bool hasBundle = true;
    // "destination" and "signatureType" are enough here; the members an ordinary creation reply
    // must have, such as "expectedTo" or "txInfoBundle", are not asked for.
    ASSERT_EQ(ReadCreation(R"({"signatureType":"URL_REF1","destination":"https://partner.example/ref?x=1"})",
                           IdOf("URL_REF1"), &record, "ETH", &bundle, &hasBundle),
              0x9000);
    EXPECT_FALSE(hasBundle) << "nothing to report later";
    EXPECT_EQ(record.destination.publicAddress, "https://partner.example/ref?x=1");
    EXPECT_EQ(record.destination.extraId, "");
    // No bundle means no id: 0 replaces the old 77, so the caller has nothing to pass to the
    // report.
    EXPECT_EQ(record.id, 0u);
    EXPECT_EQ(record.sigInfo.sigType, 3u);
    // Only the first byte is checked, which is enough to make the field an empty text.
    EXPECT_EQ(record.sigInfo.sigData[0], 0) << "an empty list";
    // The two destination fields are the exception to the clearing: other members go back to empty
    // or zero, while these keep the caller's values.
    EXPECT_EQ(record.sigInfo.sigDestType, 0x1234u) << "kept from the input";
    EXPECT_EQ(record.sigInfo.sigDestMultiplier, uint256_t(42u));
    EXPECT_EQ(record.expectedTo, uint256_t(0u));
    EXPECT_EQ(record.validUntil, 0u);
    EXPECT_FALSE(record.kycRequired);
    EXPECT_EQ(record.kycAddress, "");
    EXPECT_EQ(record.exchangeTxString, "");
}

TEST(NodeServiceExchangeCreation, UnsignedPartnerReply)
{
    // A partner that signs nothing (neither by its id nor by the reply).
    const uint64_t partner = IdOf("SWAPZONE");
    // Starting from the sentinel shows that a success overwrites the old id, strings and signature
    // bytes instead of merging with them.
    exchangeTransactionReplyS record = SentinelRecord();
    std::string bundle;
    bool hasBundle = false;
    // "providedSignature" must be present but its content does not matter for this partner: a
    // string passes here and null passes in the loop below.
    ASSERT_EQ(ReadCreation(CreationBody("SWAPZONE", R"("no signature")", "bundle-one", R"(,"kycAddress":"https://k")"),
                           partner, &record, "ETH", &bundle, &hasBundle),
              0x9000);
    EXPECT_TRUE(hasBundle);
    EXPECT_EQ(bundle, "bundle-one");
    // The id depends on the bundle's text alone, so the same bundle always gives the same id. The
    // table of bundles relies on this when an entry is replaced.
    EXPECT_EQ(record.id, Fixtures().bundleIds.at("bundle-one")) << "SHA-256 of the bundle, python's hashlib";
    EXPECT_EQ(record.exchangeTxString, "tx-string");
    EXPECT_EQ(record.expectedTo, uint256_t("250000000000000000"));
    EXPECT_EQ(record.destination.publicAddress, "0xDeposit");
    EXPECT_EQ(record.destination.extraId, "tag-9");
    EXPECT_EQ(record.sigInfo.sigType, 4u);
    for (const uint8_t b : record.sigInfo.sigData)
        ASSERT_EQ(b, 0) << "the caller's text is overwritten";
    EXPECT_EQ(record.sigInfo.sigDestType, uint32_t{WT_ethereum}) << "the wallet type of the destination ticker";
    // The multiplier comes from the caller's argument, the 1000 in ReadCreation, and not from the
    // reply.
    EXPECT_EQ(record.sigInfo.sigDestMultiplier, uint256_t(1000u));
    EXPECT_EQ(record.validUntil, 1700000600u);
    EXPECT_FALSE(record.kycRequired);
    // The address is taken over even though "kycRequired" is false in the same reply.
    EXPECT_EQ(record.kycAddress, "https://k");

    for (const auto& [text, id] : Fixtures().bundleIds) {
        SCOPED_TRACE(text);
        std::string escaped;
        // CreationBody does not escape the bundle, so a quote in a fixture text needs a backslash.
        // The id must match the text after JSON decoding. Only quotes are handled, so a fixture
        // text with a backslash or control character would need more here.
        for (const char ch : text)
            escaped += ch == '"' ? std::string("\\\"") : std::string(1, ch);
        ASSERT_EQ(ReadCreation(CreationBody("SWAPZONE", "null", escaped), partner, &record),
                  0x9000);
        EXPECT_EQ(record.id, id);
    }
}

TEST(NodeServiceExchangeCreation, ReplyMembers)
{
    const uint64_t partner = IdOf("SWAPZONE");
    // Left open on purpose: each case adds the value of "extraId" and the brace that closes the
    // destination.
    const std::string dest = R"("destination":{"publicAddress":"D","extraId":)";
    // Begins with a comma and leaves the outer object open, so a case can leave out or replace
    // members before it and then add the last brace.
    const std::string rest = R"(,"providedSignature":null,"validUntil":1,"kycRequired":true,"exchangeTxString":"s",)"
                             R"("txInfoBundle":"b")";
    // Two kinds of failure are kept apart. A member that is missing or of the wrong type gives
    // 0x6602, while an "expectedTo" that is present but cannot be read exactly gives 0x6A80. A one
    // with 78 zeros is 10^78, above the 256-bit limit of about 1.16 * 10^77.
    const struct Case {
        const char* name;
        std::string body;
        uint16_t status;
        std::string extraId;
        uint256_t expectedTo;
    } cases[] = {
        {"extra id a number", R"({"signatureType":"X","expectedTo":"9",)" + dest + "12345}" + rest + "}", 0x9000,
         "12345", uint256_t(9u)},
        {"extra id null", R"({"signatureType":"X","expectedTo":"9",)" + dest + "null}" + rest + "}", 0x9000, "",
         uint256_t(9u)},
        {"extra id negative", R"({"signatureType":"X","expectedTo":"9",)" + dest + "-5}" + rest + "}", 0x9000, "",
         uint256_t(9u)},
        // A JSON integer is read exactly; null says nothing.
        {"expectedTo a number", R"({"signatureType":"X","expectedTo":9,)" + dest + "\"e\"}" + rest + "}", 0x9000,
         "e", uint256_t(9u)},
        {"expectedTo null", R"({"signatureType":"X","expectedTo":null,)" + dest + "\"e\"}" + rest + "}", 0x9000,
         "e", uint256_t(0u)},
        // Any other value fails the reply, the record untouched.
        {"expectedTo a fraction", R"({"signatureType":"X","expectedTo":9.5,)" + dest + "\"e\"}" + rest + "}",
         0x6A80, "", 0},
        {"expectedTo negative", R"({"signatureType":"X","expectedTo":-9,)" + dest + "\"e\"}" + rest + "}", 0x6A80,
         "", 0},
        {"expectedTo past 64 bits as a number",
         R"({"signatureType":"X","expectedTo":18446744073709551616,)" + dest + "\"e\"}" + rest + "}", 0x6A80, "", 0},
        {"expectedTo text with a fraction", R"({"signatureType":"X","expectedTo":"9.5",)" + dest + "\"e\"}" + rest
         + "}", 0x6A80, "", 0},
        {"expectedTo leading digits", R"({"signatureType":"X","expectedTo":"9x",)" + dest + "\"e\"}" + rest + "}",
         0x6A80, "", 0},
        {"expectedTo past 256 bits", R"({"signatureType":"X","expectedTo":"1)" + std::string(78, '0') + "\","
         + dest + "\"e\"}" + rest + "}", 0x6A80, "", 0},
        {"expectedTo true", R"({"signatureType":"X","expectedTo":true,)" + dest + "\"e\"}" + rest + "}", 0x6A80, "",
         0},
        {"no expectedTo", R"({"signatureType":"X",)" + dest + "\"e\"}" + rest + "}", 0x6602, "", 0},
        {"destination a string", R"({"signatureType":"X","expectedTo":"9","destination":"D")" + rest + "}", 0x6602,
         "", 0},
        {"destination without extraId", R"({"signatureType":"X","expectedTo":"9","destination":{"publicAddress":"D"})"
         + rest + "}", 0x6602, "", 0},
        {"no providedSignature", R"({"signatureType":"X","expectedTo":"9",)" + dest
         + R"("e"},"validUntil":1,"kycRequired":true,"exchangeTxString":"s","txInfoBundle":"b"})", 0x6602, "", 0},
        {"kycRequired 1", R"({"signatureType":"X","expectedTo":"9",)" + dest
         + R"("e"},"providedSignature":null,"validUntil":1,"kycRequired":1,"exchangeTxString":"s","txInfoBundle":"b"})",
         0x6602, "", 0},
        {"validUntil negative", R"({"signatureType":"X","expectedTo":"9",)" + dest
         + R"("e"},"providedSignature":null,"validUntil":-1,"kycRequired":true,"exchangeTxString":"s","txInfoBundle":"b"})",
         0x6602, "", 0},
        {"bundle not a string", R"({"signatureType":"X","expectedTo":"9",)" + dest
         + R"("e"},"providedSignature":null,"validUntil":1,"kycRequired":true,"exchangeTxString":"s","txInfoBundle":1})",
         0x6602, "", 0},
        {"no exchangeTxString", R"({"signatureType":"X","expectedTo":"9",)" + dest
         + R"("e"},"providedSignature":null,"validUntil":1,"kycRequired":true,"txInfoBundle":"b"})", 0x6602, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchangeTransactionReplyS record = SentinelRecord();
        // An ASSERT, because the checks below depend on the status: a wrong one would compare
        // fields that were never filled.
        ASSERT_EQ(ReadCreation(c.body, partner, &record), c.status);
        if (c.status != 0x9000) {
            EXPECT_TRUE(SameRecord(record, SentinelRecord()));
            continue;
        }
        // A non-negative number becomes its decimal text, 12345 to "12345"; null and -5 become an
        // empty text without failing the reply.
        EXPECT_EQ(record.destination.extraId, c.extraId);
        EXPECT_EQ(record.expectedTo, c.expectedTo);
        EXPECT_TRUE(record.kycRequired);
        EXPECT_EQ(record.kycAddress, "old-kyc") << "kept without a kycAddress in the reply";
    }
}

TEST(NodeServiceExchangeCreation, PartnerSignatures)
{
    const Fixture& f = Fixtures();
    ASSERT_FALSE(f.signatures.empty()) << "data/exchange_signed_replies.json";
    for (const SignatureCase& c : f.signatures) {
        SCOPED_TRACE(c.name);
        exchangeTransactionReplyS record = SentinelRecord();
        // The partner asked and the type in the reply agree here, so the outcome depends only on
        // the signature, the payload and the destination.
        const uint16_t status = ReadCreation(CreationBody(c.signatureType, Provided(c)), IdOf(c.signatureType),
                                             &record);
        if (!c.ok) {
            // A signature that does not verify is an error of the whole reply. The deposit address
            // in it must not reach the record either, which the comparison with the sentinel
            // confirms.
            EXPECT_EQ(status, 0x6A80);
            EXPECT_TRUE(SameRecord(record, SentinelRecord()));
            continue;
        }
        ASSERT_EQ(status, 0x9000);
        EXPECT_EQ(record.sigInfo.sigType, static_cast<uint32_t>(TSTools::ExchangeSignatureType(c.signatureType)));
        // Must come before the next line, which forms a range of that length inside the 512-byte
        // field.
        ASSERT_LE(c.sigData.size(), 512u);
        EXPECT_EQ(std::vector<uint8_t>(record.sigInfo.sigData, record.sigInfo.sigData + c.sigData.size()), c.sigData);
        // The field held 0xAB before, so these zeros were written by the reader. Signature data
        // shorter than the field must not be followed by old bytes.
        for (size_t i = c.sigData.size(); i < 512; ++i)
            ASSERT_EQ(record.sigInfo.sigData[i], 0) << i;
        EXPECT_EQ(record.sigInfo.sigDestType, uint32_t{WT_ethereum});
        EXPECT_EQ(record.sigInfo.sigDestMultiplier, uint256_t(1000u));
    }
}

// A partner that signs its deposit instructions must have signed this one:
// without a usable signature the creation fails rather than hand on an
// unvouched deposit address.
TEST(NodeServiceExchangeCreation, MissingSignatureOfASigningPartnerFails)
{
    const Fixture& f = Fixtures();
    ASSERT_FALSE(f.signatures.empty());
    // A genuine signature is reused in the cases below, so they fail because of what surrounds it
    // and not because of the signature. The ASSERT on the type guards against a reordered fixture.
    const SignatureCase& now = f.signatures[1];
    ASSERT_EQ(now.signatureType, "CHGNOW01");
    // Verification is required if either side names a signing partner: the id asked for or the
    // type in the reply. A signing partner therefore cannot be answered as unsigned, as a referral
    // link or under another partner's type. The last two rows are the counterparts that pass, with
    // the same signature.
    const struct Case {
        const char* name;
        const char* exchangeId;
        std::string body;
        const char* toCurrency;
        uint16_t status;
    } cases[] = {
        {"ChangeHero with a string for a signature", "CHGHER01", CreationBody("CHGHER01", R"("sig")"), "ETH", 0x6A80},
        {"ChangeNow with null", "CHGNOW01", CreationBody("CHGNOW01", "null"), "ETH", 0x6A80},
        {"ChangeNow without payload", "CHGNOW01",
         CreationBody("CHGNOW01", R"({"signature":")" + now.signature + R"("})"), "ETH", 0x6A80},
        {"ChangeNow with a payload that is not hexadecimal", "CHGNOW01",
         CreationBody("CHGNOW01", R"({"signature":")" + now.signature + R"(","binaryPayload":"zz"})"), "ETH", 0x6A80},
        {"ChangeNow answered as a referral link", "CHGNOW01",
         R"({"signatureType":"URL_REF1","destination":"https://ref"})", "ETH", 0x6A80},
        {"ChangeNow answered as unsigned", "CHGNOW01", CreationBody("NOSIGN01", Provided(now)), "ETH", 0x6A80},
        {"ChangeNow's signature answered as Changelly's", "CHGNOW01", CreationBody("CHANGE01", Provided(now)), "ETH",
         0x6A80},
        {"a signed reply for an unknown partner id must verify", "SWAPZONE", CreationBody("CHGNOW01", R"("sig")"),
         "ETH", 0x6A80},
        {"a destination currency the library does not know", "CHGNOW01", CreationBody("CHGNOW01", Provided(now)),
         "NOTACOIN", 0x6A80},
        {"the same with a known currency", "CHGNOW01", CreationBody("CHGNOW01", Provided(now)), "ETH", 0x9000},
        {"an unknown partner's verified signature", "SWAPZONE", CreationBody("CHGNOW01", Provided(now)), "ETH",
         0x9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchangeTransactionReplyS record = SentinelRecord();
        // Preset to true, so a refused reply has to withdraw it; otherwise a bundle could be
        // stored for an exchange that was never accepted.
        bool hasBundle = true;
        std::string bundle;
        ASSERT_EQ(ReadCreation(c.body, IdOf(c.exchangeId), &record, c.toCurrency, &bundle, &hasBundle), c.status);
        if (c.status != 0x9000) {
            EXPECT_TRUE(SameRecord(record, SentinelRecord()));
            EXPECT_FALSE(hasBundle);
        } else {
            // The type follows the reply's CHGNOW01, also in the row where the partner id is
            // SWAPZONE.
            EXPECT_EQ(record.sigInfo.sigType, 1u);
        }
    }
}

TEST(NodeServiceExchangeReport, Replies)
{
    // Only the exact text "OK" is a success; the comparison minds upper and lower case. Other text
    // gives 0x6A80, a body that is no text gives 0x6602, and an error code wins even over a body
    // of "OK".
    const struct Case {
        const char* name;
        std::string body;
        uint16_t status;
    } cases[] = {
        {"OK", Envelope(R"("OK")"), 0x9000},
        {"any other text", Envelope(R"("ok")"), 0x6A80},
        {"empty text", Envelope(R"("")"), 0x6A80},
        {"an object", Envelope(R"({"status":"OK"})"), 0x6602},
        {"an error code", Envelope(R"("OK")", "3011"), 0x6A83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AsioReplyS reply = ReplyOf(c.body);
        EXPECT_EQ(WebServiceQuennic::ReadExchangeSentReply(&reply), c.status);
    }
    // The bundle is outside text and is escaped, so a quote in it cannot end the JSON string.
    EXPECT_EQ(WebServiceQuennic::ExchangeSentBody("b\"1"), R"({"txInfoBundle": "b\"1"})");
}

TEST(NodeServiceExchange, ArgumentsAndUnconfiguredService)
{
    // The last argument is the service's URL, empty here, so calls that need the service answer
    // 0x9407.
    WebServiceQuennic unconfigured(nullptr, {}, "");
    WebServiceQuennic::ExchangeOffers offers;
    exchangeTransactionReplyS record;
    // The missing output pointer is noticed before the missing URL: the same call with a map gives
    // 0x9407. The creation calls below show the same order.
    EXPECT_EQ(unconfigured.ExchangeDetails({"BTC"}, {"ETH"}, uint256_t(1u), 0, 0, false, nullptr), 0x6AF0);
    EXPECT_EQ(unconfigured.ExchangeDetails({"BTC"}, {"ETH"}, uint256_t(1u), 0, 0, false, &offers), 0x9407);
    EXPECT_EQ(unconfigured.CreateExchangeTransaction(IdOf("CHGNOW01"), "BTC", "ETH", uint256_t(1u), "a", "b", "", "",
                                                     "", "", uint256_t(1u), nullptr),
              0x6AF0);
    EXPECT_EQ(unconfigured.CreateExchangeTransaction(IdOf("CHGNOW01"), "BTC", "ETH", uint256_t(1u), "a", "b", "", "",
                                                     "", "", uint256_t(1u), &record),
              0x9407);
    // Nothing was stored under id 1, and that is found out first, so the answer is 0x6AF0 and not
    // the 0x9407 of an unconfigured service.
    EXPECT_EQ(unconfigured.ExchangeTransactionSent(1), 0x6AF0);
}

// ---------------------------------------------------------------------------
// Against the local HTTPS server

namespace {

// Fixture for tests that send real requests. A test scripts the replies with Routes, sets now_,
// calls node_ and then reads the server's log. Time is moved only through now_, so the age of
// stored bundles is tested without waiting.
class ExchangeOnServer : public wstest::ServerTest {
protected:
    // The client's real retry waits stay in place here.
    bool ZeroRetryWait() const override { return false; }
    // This suite does not read the client's log.
    HttpLogFunction ClientLog() const override { return nullptr; }

    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // here before server_ is used for the URL.
    void SetUp() override
    {
        ServerTest::SetUp();
        if (HasFatalFailure())
            return;
        node_ = std::make_unique<WebServiceQuennic>(nullptr, WebServiceQuennic::Delegates{}, server_->Url(""));
        // The callback captures the fixture and reads now_ on each call, so a later assignment to
        // now_ takes effect at once. It must not be called after the fixture is gone.
        node_->SetExchangeClock([this] { return now_.load(); });
    }

    // Each route: path under the exchange prefix, then its replies.
    static bool Routes(const std::vector<std::pair<std::string, std::string>>& routes)
    {
        // Each pair becomes one POST route. The second text goes inside the "replies" array as it
        // is, so several replies can be given by joining them with commas.
        std::string script = R"({"routes":[)";
        for (size_t i = 0; i < routes.size(); ++i) {
            script += i ? "," : "";
            script += R"({"method":"POST","path":"/api-live/blockChain/exchange/)" + routes[i].first
                      + R"(","replies":[)" + routes[i].second + "]}";
        }
        return server_->Script(script + "]}");
    }
    // Makes the reply form that carries a JSON value. The other two forms used here are
    // {"body":...} for raw text and {"close":true} for a dropped connection.
    static std::string Json(const std::string& envelope) { return R"({"json":)" + envelope + "}"; }

    // An exchange id of 0 stands for SWAPZONE, a partner that needs no signature, so these tests
    // can use freely chosen bundles.
    uint16_t Create(const char* fromCurrency, exchangeTransactionReplyS* record, uint64_t exchangeId = 0)
    {
        return node_->CreateExchangeTransaction(exchangeId ? exchangeId : IdOf("SWAPZONE"), fromCurrency, "ETH",
                                                uint256_t(5u), "from", "to", "", "", "", "", uint256_t(1u), record);
    }
    uint16_t CreateWithBundle(const std::string& bundle, int64_t at, exchangeTransactionReplyS* record,
                              const char* fromCurrency = "BTC")
    {
        // The clock is set before the creation because the entry's age is later counted from this
        // moment. It stays there afterwards until a test moves it.
        now_ = at;
        // A failed script returns 0, which is none of the statuses the tests expect, so the
        // caller's assertion fails instead of testing an unscripted server.
        if (!Routes({{"createExchangeTransaction", Json(Envelope(CreationBody("SWAPZONE", "null", bundle)))}}))
            return 0;
        return Create(fromCurrency, record);
    }
    // Scripts the report route and then sends the report, by default with the accepting answer.
    // Tests that expect no request call ExchangeTransactionSent directly instead.
    uint16_t Report(uint64_t id, const std::string& answers = Json(Envelope(R"("OK")")))
    {
        if (!Routes({{"exchangeTransactionSent", answers}}))
            return 0;
        return node_->ExchangeTransactionSent(id);
    }
    size_t Requests() { return server_->Log().size(); }

    std::unique_ptr<WebServiceQuennic> node_;
    std::atomic<int64_t> now_{1700000000};
};

} // namespace

TEST_F(ExchangeOnServer, DetailsRequestsAndTheirPaths)
{
    const std::string list = Envelope(R"({"exchangeDetails":[{"exchangeId":"CHGNOW01","exchangeName":"ChangeNow",)"
                                      R"("supportedConversions":[{"fromCurrency":"btc","toCurrency":"eth",)"
                                      R"("toAmount":"3","minAmountFrom":"1","txType":1,"signatureType":"CHGNOW01"}]}]})",
                                      "2001");
    const std::string single = Envelope(R"({"offerId":"o-1","amountFrom":"5","amountTo":"9","validUntil":99,)"
                                        R"("signatureType":"CHGNOW01","txType":1})");
    // The two routes answer with different shapes and codes, so the offers and the status alone
    // show which one was called.
    ASSERT_TRUE(Routes({{"getExchangeDetails", Json(list)}, {"getExchangeOffer", Json(single)}}));

    now_ = 1234;
    WebServiceQuennic::ExchangeOffers offers;
    // getOffer selects the path while the exchange id shapes the body: with id 0 the request goes
    // to getExchangeOffer but carries only the tickers, as the log shows below.
    ASSERT_EQ(node_->ExchangeDetails({"BTC", "", "ETH"}, {"LTC"}, uint256_t(5u), 1, 0, true, &offers), 0x9000)
        << "exchange id 0 still follows getOffer: the single offer";
    ASSERT_EQ(offers["BTC"]["LTC"].size(), 1u);
    EXPECT_EQ(offers["BTC"]["LTC"][0].exchangeName, "o-1");

    // With getOffer false the list route is used, and its code 2001 comes through as 0x91CA. The
    // amount type is sent as text under "txTypeFilterValue".
    ASSERT_EQ(node_->ExchangeDetails({"BTC"}, {"ETH"}, uint256_t(5u), 1, IdOf("CHGNOW01"), false, &offers), 0x91CA);
    ASSERT_EQ(offers["BTC"]["ETH"].size(), 1u);
    EXPECT_EQ(offers["BTC"]["ETH"][0].time, 1234) << "the injected clock";

    const auto log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].path, "/api-live/blockChain/exchange/getExchangeOffer");
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body, R"({ "fromCurrency":"BTC,ETH", "toCurrency":"LTC"})");
    EXPECT_EQ(log[1].path, "/api-live/blockChain/exchange/getExchangeDetails");
    EXPECT_EQ(log[1].body, R"({ "fromCurrency":"BTC", "toCurrency":"ETH", "exchangeId":"CHGNOW01", )"
                           R"("fromAmount":"5", "txTypeFilterValue":"1"})");
}

TEST_F(ExchangeOnServer, DetailsFailuresKeepTheCallersMap)
{
    // All three fail before a list is accepted: by error code, by transport and by a body that is
    // no JSON. The reader's promise to leave the map alone then has to hold through the whole
    // call.
    const struct Case {
        const char* name;
        std::string reply;
        uint16_t status;
    } cases[] = {
        {"error table", Json(Envelope(R"({"exchangeDetails":[]})", "1400")), 0x6AF0},
        {"dropped connection", R"({"close":true})", 0x6385},
        {"not JSON", R"({"body":"busy"})", 0x6602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Routes({{"getExchangeDetails", c.reply}}));
        WebServiceQuennic::ExchangeOffers offers;
        offers["KEEP"]["ME"].emplace_back();
        EXPECT_EQ(node_->ExchangeDetails({"BTC"}, {"ETH"}, uint256_t(1u), 0, 0, false, &offers), c.status);
        EXPECT_EQ(offers.count("KEEP"), 1u);
    }
}

TEST_F(ExchangeOnServer, CreationRequestAndReportRoundTrip)
{
    const Fixture& f = Fixtures();
    // Element 1 is used next, so at least two entries are needed.
    ASSERT_GE(f.signatures.size(), 2u);
    const SignatureCase& now = f.signatures[1];
    ASSERT_TRUE(Routes({{"createExchangeTransaction",
                         Json(Envelope(CreationBody("CHGNOW01", Provided(now), "bundle-two")))}}));
    exchangeTransactionReplyS record;
    // The device's id goes in through the record that later receives the reply. It has to be read
    // before sigData is overwritten with the signature data, and the "providedInfo" in the logged
    // body shows that it was.
    PutDeviceTxId(&record, R"({"deviceTxId":"abc"})");
    ASSERT_EQ(node_->CreateExchangeTransaction(IdOf("CHGNOW01"), "BTC", "ETH", uint256_t("123456789012345678901"),
                                               "bc1from", "0xTo", "", "bc1refund", "", "", uint256_t(1000u), &record),
              0x9000);
    EXPECT_EQ(record.id, f.bundleIds.at("bundle-two"));
    EXPECT_EQ(record.sigInfo.sigType, 1u);
    auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/api-live/blockChain/exchange/createExchangeTransaction");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body,
              R"({"exchangeId": "CHGNOW01", "fromCurrency": "BTC", "toCurrency": "ETH", )"
              R"("fromAmount": "123456789012345678901", "fromAddress": { "publicAddress": "bc1from", "extraId": null}, )"
              R"("toAddress": {"publicAddress": "0xTo", "extraId": null}, )"
              R"("refundAddress": {"publicAddress": "bc1refund", "extraId": null}, )"
              R"("providedInfo":{ "device_transaction_id": "abc" }})");

    // Empties the log so that the next reading holds the report alone. Report scripts its own
    // route afterwards.
    ASSERT_TRUE(server_->Reset());
    // The report is given only the id; the bundle text in the logged body comes from what the
    // creation stored.
    EXPECT_EQ(Report(record.id), 0x9000);
    log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/api-live/blockChain/exchange/exchangeTransactionSent");
    EXPECT_EQ(log[0].body, R"({"txInfoBundle": "bundle-two"})");

    ASSERT_TRUE(server_->Reset());
    EXPECT_EQ(node_->ExchangeTransactionSent(record.id), 0x6AF0) << "reported already";
    // No request went out: an id without an entry is answered locally.
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(ExchangeOnServer, FailedReportKeepsTheEntry)
{
    exchangeTransactionReplyS record;
    ASSERT_EQ(CreateWithBundle("bundle-one", 1700000000, &record), 0x9000);
    // (A dropped connection would be retried by the client and use up the
    // next answer, so the transport failure is shown by the details test.)
    const std::string answers =
        Json(Envelope(R"("PENDING")")) + "," + Json(Envelope(R"("OK")", "1400")) + "," + Json(Envelope(R"("OK")"));
    ASSERT_TRUE(Routes({{"exchangeTransactionSent", answers}}));
    EXPECT_EQ(node_->ExchangeTransactionSent(record.id), 0x6A80);
    // This 0x6AF0 comes from the service's code 1400. The same status after the accepted report
    // means that the entry is gone, so the success between them is what proves it was kept.
    EXPECT_EQ(node_->ExchangeTransactionSent(record.id), 0x6AF0);
    EXPECT_EQ(node_->ExchangeTransactionSent(record.id), 0x9000) << "the report can be repeated";
    EXPECT_EQ(node_->ExchangeTransactionSent(record.id), 0x6AF0);
}

TEST_F(ExchangeOnServer, FiatPurchaseStoresNoBundle)
{
    exchangeTransactionReplyS record;
    // A source currency starting with "FIAT~" succeeds and still returns the id of its bundle, but
    // the later report finds nothing under that id.
    ASSERT_EQ(CreateWithBundle("fiat-bundle", 1700000000, &record, "FIAT~USD"), 0x9000);
    EXPECT_EQ(record.id, Fixtures().bundleIds.at("fiat-bundle"));
    ASSERT_TRUE(server_->Reset());
    EXPECT_EQ(node_->ExchangeTransactionSent(record.id), 0x6AF0);
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(ExchangeOnServer, OldBundlesGoWithTheNextSuccessfulCreation)
{
    const int64_t t0 = 1700000000;
    exchangeTransactionReplyS one, two, three;
    // 300 seconds old is not yet "more than 300 seconds".
    ASSERT_EQ(CreateWithBundle("bundle-one", t0, &one), 0x9000);
    ASSERT_EQ(CreateWithBundle("bundle-two", t0 + 300, &two), 0x9000);
    // A successful report shows that the entry survived the creation 300 seconds later. It also
    // removes it, so the next step stores the bundle again.
    EXPECT_EQ(Report(one.id), 0x9000);

    // By now "bundle-two" is 700 seconds old and goes with this creation, which is why its report
    // fails further down.
    ASSERT_EQ(CreateWithBundle("bundle-one", t0 + 1000, &one), 0x9000);
    // A failed creation purges nothing, and an old entry is still found.
    now_ = t0 + 5000;
    ASSERT_TRUE(Routes({{"createExchangeTransaction", Json(Envelope("{}"))}}));
    EXPECT_EQ(Create("BTC", &three), 0x6602);
    // 0x6A80 means that the request was sent and refused, so the entry was found although it is
    // 4000 seconds old. An entry that was gone would give 0x6AF0. The refusal also keeps the entry
    // for the next step.
    EXPECT_EQ(Report(one.id, Json(Envelope(R"("NO")"))), 0x6A80);

    // The clock goes back to 301 seconds after "bundle-one" was stored, one past the limit, so
    // this successful creation removes it.
    ASSERT_EQ(CreateWithBundle("", t0 + 1301, &three), 0x9000);
    ASSERT_TRUE(server_->Reset());
    EXPECT_EQ(node_->ExchangeTransactionSent(one.id), 0x6AF0) << "stored 301 seconds before";
    EXPECT_EQ(node_->ExchangeTransactionSent(two.id), 0x6AF0);
    EXPECT_EQ(Requests(), 0u);
    // Comes after the request count because it sends a request itself. It also shows that the
    // purge spares the entry stored by the same creation.
    EXPECT_EQ(Report(three.id), 0x9000) << "an empty bundle is a bundle";
}

TEST_F(ExchangeOnServer, ALaterBundleUnderTheSameIdReplacesTheEarlier)
{
    const int64_t t0 = 1700000000;
    exchangeTransactionReplyS first, again, other;
    ASSERT_EQ(CreateWithBundle("bundle-one", t0, &first), 0x9000);
    ASSERT_EQ(CreateWithBundle("bundle-one", t0 + 200, &again), 0x9000);
    // The same bundle text gives the same id, so both creations use one place in the table.
    ASSERT_EQ(again.id, first.id);
    // Had the first entry stayed, its time would make this purge it.
    ASSERT_EQ(CreateWithBundle("bundle-two", t0 + 450, &other), 0x9000);
    // At t0 + 450 the first entry would be 450 seconds old and purged. The second is 250 seconds
    // old and stays, so the success shows that the stored time was renewed with the bundle.
    EXPECT_EQ(Report(first.id), 0x9000);
}
