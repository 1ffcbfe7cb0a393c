// Transaction assembly against the local HTTPS test server and a simulated
// device: the gate, the common start (device, record, source, currency,
// family), each account chain's completion of open fields with the values
// written back and the built bytes held against an independent encoding or
// the chain's builder run on the completed record, the bounded wait for
// currency information, the pointers written into the caller's record (read
// after the call, which the sanitizer build checks), the last unspent-output
// request and the argument checks of the remaining exports.

#include "ApiTestSupport.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>

#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/currency/CurrencyPolkadot.h"
#include "devicelib/currency/CurrencyRipple.h"
#include "devicelib/currency/CurrencySolana.h"
#include "devicelib/currency/CurrencyStellar.h"
#include "devicelib/currency/CurrencyTron.h"
#include "devicelib/currency/tests/EvmTestSupport.h"
#include "devicelib/currency/tests/PolkadotTestSupport.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/WebServiceQuennic.h"
#include "shared/tools/TSTools.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

// An id that the simulated device is not expected to get; the refusals below use it to show that
// the device is looked up before the record is completed.
constexpr uint8_t kUnknownDevice = 200;
// All ones in a 64-bit field of a request marks it as open, so the library fills it in and writes
// the value back. Narrower fields have their own mark: refBlockBytes uses UINT32_MAX and Stellar's
// createDestination uses 255. Some fields need no mark: Crypto.org's account number and Tron's
// token kind are replaced whatever they held.
constexpr uint64_t kOpen = UINT64_MAX;
// One path serves the currency information of several chains; the "currency" member inside the
// reply tells which chain an element belongs to.
constexpr const char* kInfoPath = "/api-live/rates/CryptoInfoBatch";
constexpr const char* kTokenSearchPath = "/api-live/blockChain/token/search";
// The tests use this instruction byte in two ways: to script the device's answer and to count the
// requests of that kind which reached it.
constexpr uint8_t kInsWalletUserData = 0x0B;

// Independent encodings, read from the currency engine's fixtures (each made
// once by its generator script beside it).
constexpr const char* kCurrencyData = "../../currency/tests/data/";

// Splits each row at white space and returns the columns of the first row whose first column
// equals the first argument and, when a second is given, whose second column equals that. The
// tests pick columns by index, so a changed column order in a fixture must be followed here. With
// no match the test is marked as failed and the result is empty.
std::vector<std::string> FixtureRow(const std::string& file, const std::string& first, const std::string& second = {})
{
    // The path is relative, so the program has to run from a folder from which it resolves. A file
    // that cannot be opened gives no lines and ends in the same failure as a row that is not
    // there.
    std::ifstream in(std::string(kCurrencyData) + file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<std::string> row;
        for (std::string f; fields >> f;)
            row.push_back(f);
        // The size test comes first so that row[1] exists when it is compared; it also drops blank
        // lines and single words.
        if (row.size() >= 2 && row[0] == first && (second.empty() || row[1] == second))
            return row;
    }
    // ADD_FAILURE lets the function go on to its return. A fatal ASSERT would not compile here,
    // since it returns without a value.
    ADD_FAILURE() << "no row " << first << " " << second << " in " << file;
    return {};
}

Bytes Hex(const std::string& text)
{
    return TSTools::DecodeHex(text);
}

// Joins the replies with commas into one JSON route. Route("/p", {A, B}) gives
// {"method":"POST","path":"/p","replies":[A,B]}. The texts are pasted in unescaped, so each reply
// must already be valid JSON. One scripted reply can answer several requests: the unspent output
// test is answered four times from a route with a single reply.
std::string Route(const std::string& path, const std::vector<std::string>& replies)
{
    std::string joined;
    for (const std::string& reply : replies)
        joined += (joined.empty() ? "" : ",") + reply;
    return R"({"method":"POST","path":")" + path + R"(","replies":[)" + joined + "]}";
}

// The Stellar and BNB endpoints are read with GET, while the node service's calls and Solana's are
// scripted as POST through Route.
std::string GetRoute(const std::string& path, const std::string& reply)
{
    return R"({"method":"GET","path":")" + path + R"(","replies":[)" + reply + "]}";
}

// Puts a body into the envelope of the node service: a null errorCode and the result under
// responseBody. The body is pasted in as JSON, so a list needs its own brackets.
std::string NodeReply(const std::string& body)
{
    return R"({"json":{"errorCode":null,"responseBody":)" + body + R"(,"metadata":{"providedBy":"node-test"}}})";
}

// A reply without the node service's envelope, as the Solana JSON-RPC endpoint needs it.
std::string JsonReply(const std::string& json)
{
    return R"({"json":)" + json + "}";
}

// The nonce travels as a JSON string, not as a number. The "from" value "x" matches no source used
// in these tests, so a build that succeeds does not depend on it.
std::string NonceReply(uint64_t nonce)
{
    return NodeReply(R"([{"from":"x","nonce":")" + std::to_string(nonce) + R"("}])");
}

// Path("XRP", "getNonce") gives "/api-live/blockChain/XRP/getNonce". The ticker is the service's
// own name for the chain, such as CRORG for Crypto.org.
std::string Path(const std::string& ticker, const std::string& call)
{
    return "/api-live/blockChain/" + ticker + "/" + call;
}

// Takes the array by reference so that N is the field's real size; a plain pointer does not
// compile.
template <size_t N>
void Put(char (&field)[N], const std::string& text)
{
    // The text must be shorter than the field to leave room for the terminating zero, so a field
    // of N characters takes at most N - 1. On failure the assertion leaves only this function: the
    // field keeps its old content and the calling test goes on.
    ASSERT_LT(text.size(), N);
    // One byte more than the text is copied, which is the terminator. When a shorter text replaces
    // a longer one, the old tail stays behind it but is no longer part of the string.
    std::memcpy(field, text.c_str(), text.size() + 1);
}

// The tests set only the fields that matter to them and count on the others starting out empty,
// for example callFunction 0 for a plain transfer, or a zero refBlockHash, which makes Solana ask
// for a recent one.
generateTransactionParameters Request()
{
    generateTransactionParameters request{};
    return request;
}

// The library of this process: a private data folder, a simulated device
// plugged before tl_Init, services on the test server, the clock injected.
class Assembly : public ::testing::Test {
protected:
    // Runs once for the whole suite, so all it prepares is static and shared by the tests. The
    // data folder and the device have to be in place before tl_Init. A failed assertion ends only
    // this function, which is why SetUp looks at server_ again.
    static void SetUpTestSuite()
    {
        apitest::UseTemporaryDataFolder();
        device_ = sim::SimDevices::Plug();
        server_ = apitest::StartTrustedServer();
        ASSERT_NE(server_, nullptr);
        ASSERT_EQ(tl_Init(&apitest::Host::Callback, &host_, 1, 0, 0), 0);
        // Sends the node service's calls to the local server, where the "/api-live/..." paths meet
        // the scripted routes.
        Wallet::Instance()->NodeService()->SetBaseAddress(server_->Url(""));
        // While ticking_, every reading of the clock is ten seconds later
        // than the one before.
        Wallet::Instance()->SetWallClock([] { return ticking_ ? now_ += 10 : now_.load(); });
        uint8_t ids[255];
        // Goes in as the room in ids and comes back as the number of devices found, which then
        // bounds the loop.
        uint8_t count = 255;
        ASSERT_EQ(tl_Devices(ids, &count), EC_NO_ERROR);
        // The list may hold other devices than the simulated one, so the match is made by path. An
        // id whose module is null is passed over.
        for (uint8_t i = 0; i < count; ++i)
            if (auto module = Wallet::Instance()->Device(ids[i]); module && module->Path() == device_->Path())
                id_ = ids[i];
        // Zero is the starting value of id_ and here means that no listed device had the simulated
        // device's path.
        ASSERT_NE(id_, 0);
        const endpointSettingS none{};
        const endpointSettingS solana{server_->Url("/solana"), "solana test", "", ""};
        // The two endpoints of a chain are set together. Solana uses the second one and leaves the
        // first empty; the Stellar and BNB tests fill the first. The BNB test names them explorer
        // and rpc.
        ASSERT_EQ(tl_SetWebServiceInfo(WT_solana, 0, &none, &solana), EC_NO_ERROR);
    }
    static void TearDownTestSuite()
    {
        // Takes the injected clock out of the library, so that it no longer reads the suite's
        // static members.
        Wallet::Instance()->SetWallClock({});
        // The suite owns the server through a plain pointer, so it must be deleted here.
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(server_, nullptr);
        // Clears the request log, so each test can count its own requests from zero. The device's
        // list of requests is cleared next for the same reason.
        ASSERT_TRUE(server_->Reset());
        device_->ClearRequests();
        // The clock otherwise stands still during a test. Unspent outputs are remembered for the
        // second in which they were fetched, so without this step an answer from one test could
        // still count as current in the next.
        now_ += 1000;
    }
    // Hands the server a complete set of routes. A test may call it again without a Reset: the
    // Solana test does so to change the answer of "/solana" from an existing account to none and
    // then to a failure.
    static bool Script(const std::vector<std::string>& routes)
    {
        std::string joined;
        for (const std::string& route : routes)
            joined += (joined.empty() ? "" : ",") + route;
        return server_->Script(R"({"routes":[)" + joined + "]}");
    }
    // Wraps a single element in the list that the currency information call returns.
    static std::string InfoReply(const std::string& element) { return NodeReply("[" + element + "]"); }

    static inline wstest::TestServer* server_ = nullptr;
    static inline apitest::Host host_;
    // An atomic, so the clock function can read and advance it from whichever thread asks the
    // time. A test that needs a certain second saves or sets it directly.
    static inline std::atomic<int64_t> now_{1700000000};
    // Must be turned off again by the test that turns it on, since it is shared by the whole
    // suite.
    static inline std::atomic<bool> ticking_{false};
    static inline std::shared_ptr<sim::SimDevice> device_;
    static inline uint8_t id_ = 0;
};

// ---------------------------------------------------------------------------
// The gate: runs first, before the suite above starts the library.
// ---------------------------------------------------------------------------

TEST(AssemblyGate, EveryExportAnswers6985BeforeInit)
{
    // The codes below mean something only while the library is not started. GoogleTest runs suites
    // in the order of their definition by default; a shuffled run could start the library first,
    // and this assertion would then end the test instead of comparing unrelated answers.
    ASSERT_FALSE(Wallet::Initialised());
    std::vector<uint8_t> bytes;
    generateTransactionParameters request = Request();
    uint256_t fee;
    balanceReply replies[1];
    std::vector<unspentOutputS> outputs;
    // Each call gets usable pointers and a known currency, so that the status comes from the gate
    // and not from an argument check.
    EXPECT_EQ(tl_GenerateTransaction(1, WT_ripple, &bytes, "r", nullptr, 0, &request, nullptr),
              EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_GenerateUnsignedTransaction(1, WT_ripple, &bytes, "r", &request), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_FeeForTransaction(1, WT_ripple, "r", &request, &fee), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_SpenderBalance(WT_ethereum, "a", replies, 1, "c", "s"), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_UnspentTransactions(WT_bitCoin, "a", &outputs, false, nullptr), EC_CONDITIONS_NOT_SATISFIED);
}

// ---------------------------------------------------------------------------
// Common start
// ---------------------------------------------------------------------------

constexpr const char* kXrpSource = "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh";
constexpr const char* kXrpDestination = "rGWrZyQqhTp9Xu7G5Pkayo7bXjH4k4QYpf";

// Each row spoils one thing in an otherwise usable call. The checks after the loop show that no
// refusal left a trace: not in the vector, the open sequence, the server's log or the device's
// requests.
TEST_F(Assembly, TheCommonStartRefusesBeforeAnyRequest)
{
    const std::string ton = FixtureRow("ton_vectors.txt", "addr")[1];
    // A marker byte: if a refused call cleared or wrote the vector, the later comparison with
    // {0xAA} would fail.
    std::vector<uint8_t> bytes = {0xAA};
    generateTransactionParameters request = Request();
    Put(request.ripple.destination.address, kXrpDestination);
    request.ripple.nonce = kOpen;
    generateTransactionParameters tonRequest = Request();
    Put(tonRequest.ton.destination.address, ton);

    // Holds the call as a function so that it runs inside the loop, where a failure can be
    // reported with the row's name.
    struct Row {
        const char* name;
        std::function<uint16_t()> call;
    } rows[] = {
        {"unknown device", [&] { return tl_GenerateUnsignedTransaction(kUnknownDevice, WT_ripple, &bytes, kXrpSource, &request); }},
        {"no record", [&] { return tl_GenerateUnsignedTransaction(id_, WT_ripple, &bytes, kXrpSource, nullptr); }},
        {"no source", [&] { return tl_GenerateUnsignedTransaction(id_, WT_ripple, &bytes, nullptr, &request); }},
        {"no vector", [&] { return tl_GenerateUnsignedTransaction(id_, WT_ripple, nullptr, kXrpSource, &request); }},
        {"no currency", [&] { return tl_GenerateUnsignedTransaction(id_, static_cast<walletTypeE>(0x1FE0001), &bytes, kXrpSource, &request); }},
        {"source of another chain", [&] { return tl_GenerateUnsignedTransaction(id_, WT_ripple, &bytes, "0x3535353535353535353535353535353535353535", &request); }},
        // TON transfers are built through the currency slots only.
        {"TON", [&] { return tl_GenerateUnsignedTransaction(id_, WT_ton, &bytes, ton.c_str(), &tonRequest); }},
        {"sign: build refused first", [&] { return tl_GenerateTransaction(kUnknownDevice, WT_ripple, &bytes, kXrpSource, nullptr, 0, &request, nullptr); }},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.call(), EC_WRONG_PARAMETER_VALUE) << row.name;
    EXPECT_EQ(bytes, Bytes{0xAA});
    EXPECT_EQ(request.ripple.nonce, kOpen);
    EXPECT_TRUE(server_->Log().empty());
    EXPECT_TRUE(device_->RequestsFor(kInsWalletUserData).empty());
}

// ---------------------------------------------------------------------------
// XRP and signing
// ---------------------------------------------------------------------------

TEST_F(Assembly, XrpCompletesTheSequenceAndBuildsWhatTheBuilderBuilds)
{
    // Two different replies are scripted so that a second request would show: the sequence would
    // then be 78 instead of 77.
    ASSERT_TRUE(Script({Route(Path("XRP", "getNonce"), {NonceReply(77), NonceReply(78)})}));
    generateTransactionParameters request = Request();
    Put(request.ripple.destination.address, kXrpDestination);
    request.ripple.destination.amount[0] = 1500000;
    request.ripple.fee = 12;
    request.ripple.nonce = kOpen;
    request.ripple.destinationTag = "42";
    std::vector<uint8_t> bytes;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(id_, WT_ripple, &bytes, kXrpSource, &request), EC_NO_ERROR);
    EXPECT_EQ(request.ripple.nonce, 77u);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].body, std::string(R"({"address":")") + kXrpSource + R"("})");

    CurrencyRipple builder(false);
    // The builder takes a pointer to a record it may change, so it works on a copy. That record
    // already carries the completed sequence 77, so the builder has nothing left to fill in.
    generateTransactionParameters copy = request;
    std::vector<uint8_t> expected;
    ASSERT_EQ(builder.GenerateUnsignedTransaction(kXrpSource, &expected, &copy, {}), EC_NO_ERROR);
    EXPECT_EQ(bytes, expected);

    // A given sequence is not asked for.
    request.ripple.nonce = 5;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(id_, WT_ripple, &bytes, kXrpSource, &request), EC_NO_ERROR);
    EXPECT_EQ(request.ripple.nonce, 5u);
    // The log still holds the one request of the first build, so the sequence 5 went into the
    // transaction without asking the service.
    EXPECT_EQ(server_->Log().size(), 1u);

    // A destination that is no XRP address.
    Put(request.ripple.destination.address, "not an address");
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_ripple, &bytes, kXrpSource, &request), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(Assembly, GenerateTransactionBuildsThenSigns)
{
    ASSERT_TRUE(Script({Route(Path("XRP", "getNonce"), {NonceReply(9)})}));
    generateTransactionParameters request = Request();
    Put(request.ripple.destination.address, kXrpDestination);
    request.ripple.destination.amount[0] = 1;
    request.ripple.nonce = kOpen;
    std::vector<uint8_t> bytes;
    // Passed with its length and without a terminating zero, so the call must go by the length.
    const uint8_t password[] = {'p', 'w'};
    const uint16_t status =
        tl_GenerateTransaction(id_, WT_ripple, &bytes, kXrpSource, password, sizeof password, &request, nullptr);
    // The build ran (its completed sequence is written back); what signing
    // answers is signing's: the simulated device has no scripted signature.
    EXPECT_EQ(request.ripple.nonce, 9u);
    // Only a failure is expected, not a certain code, because which one comes back is up to the
    // signing step.
    EXPECT_NE(status, EC_NO_ERROR);
}

// ---------------------------------------------------------------------------
// Stellar: the library decides whether the account is created
// ---------------------------------------------------------------------------

TEST_F(Assembly, StellarCreatesAMissingAccountWithTheNextSequence)
{
    // stellar_vectors.txt "strkey" rows: two valid account ids.
    const std::string source = "GA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVSGZ";
    const std::string destination = "GCEMDXUSAS5QSKG2CPKIBGMBQGVDPQPH3XKCBV7NN3ZDRJ6PAMQ6ZTYA";
    const endpointSettingS horizon{server_->Url("/horizon"), "horizon test", "", ""};
    const endpointSettingS none{};
    // Horizon is the first of the two endpoints here. The setting stays in the library after this
    // test, because the suite shares one instance.
    ASSERT_EQ(tl_SetWebServiceInfo(WT_stellar, 0, &horizon, &none), EC_NO_ERROR);
    // The 404 for the destination is what makes the library create the account. The source's
    // sequence 4294967300 is 2^32 + 4, so it does not fit into 32 bits.
    ASSERT_TRUE(Script({GetRoute("/horizon/accounts/" + destination, R"({"status":404,"json":{"status":404}})"),
                        GetRoute("/horizon/accounts/" + source, R"({"json":{"id":")" + source
                                                                    + R"(","sequence":"4294967300"}})")}));
    generateTransactionParameters request = Request();
    Put(request.stellar.destination.address, destination);
    request.stellar.destination.amount[0] = 20000000;
    request.stellar.fee = 100;
    request.stellar.nonce = kOpen;
    // 255 leaves the decision to the library, which writes back 1 for create. A caller's own 0 or
    // 1 is the other valid input.
    request.stellar.createDestination = 255;
    request.stellar.memo = "rent";
    std::vector<uint8_t> bytes;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(id_, WT_stellar, &bytes, source.c_str(), &request), EC_NO_ERROR);
    EXPECT_EQ(request.stellar.createDestination, 1);
    // The expected sequence comes from the export for the outbound count instead of being written
    // out, which ties both to the same rule for the next number. If one of them changes alone,
    // this comparison fails.
    uint64_t next = 0;
    ASSERT_EQ(tl_OutboundTransactionsCount(WT_stellar, source.c_str(), &next), EC_NO_ERROR);
    EXPECT_EQ(request.stellar.nonce, next);

    CurrencyStellar builder(false);
    generateTransactionParameters copy = request;
    std::vector<uint8_t> expected;
    ASSERT_EQ(builder.GenerateUnsignedTransaction(source.c_str(), &expected, &copy, {}), EC_NO_ERROR);
    EXPECT_EQ(bytes, expected);

    // Only 0, 1 and 255 mean something.
    request.stellar.createDestination = 2;
    // The record is already completed by the first build, so the value 2 is the only thing wrong
    // with it.
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_stellar, &bytes, source.c_str(), &request),
              EC_WRONG_PARAMETER_VALUE);
}

// ---------------------------------------------------------------------------
// EVM families
// ---------------------------------------------------------------------------

constexpr const char* kEvmSource = "0x9858EfFD232B4033E47d90003D41EC34EcaEda94";

// EIP-155, "Example": nonce 9, 20 gwei, 21000 gas, to 0x3535...35, 1 ether,
// chain id 1; the nonce comes from the node service.
TEST_F(Assembly, EvmMatchesTheEip155ExampleWithTheServicesNonce)
{
    ASSERT_TRUE(Script({Route(Path("ETH", "getNonce"), {NonceReply(9)})}));
    generateTransactionParameters request = Request();
    Put(request.evm.destination.address, "0x3535353535353535353535353535353535353535");
    // One ether is 10^18 wei, which is below 2^64 and so fills only the lowest of the amount's
    // words.
    AmountToWords(uint256_t(1000000000000000000ULL), request.evm.destination.amount);
    request.evm.gasLimit = 21000;
    // 20 gwei is 20 * 10^9 wei.
    request.evm.gasPrice = 20000000000ULL;
    // With the priority fee left open the build gives the transaction with a single gas price, as
    // the EIP-155 example has it.
    request.evm.maxPriorityFee = kOpen;
    request.evm.nonce = kOpen;
    // Stands for the chain id of the wallet type itself, so the caller need not know the number.
    // The expected bytes are those of chain id 1.
    request.evm.chainId = kEvmOwnChainId;
    std::vector<uint8_t> bytes;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(id_, WT_ethereum, &bytes, kEvmSource, &request), EC_NO_ERROR);
    EXPECT_EQ(bytes, Hex(FixtureRow("evm_vectors.txt", "eip155_unsigned_buffer")[1]));
    EXPECT_EQ(request.evm.nonce, 9u);
    // The completion also writes back how it read the destination: the type of address, and the
    // text without its "0x" prefix. A caller that compares the address afterwards must expect this
    // form.
    EXPECT_EQ(request.evm.destination.addressType, AT_PKH);
    EXPECT_STREQ(request.evm.destination.address, "3535353535353535353535353535353535353535");
    EXPECT_EQ(request.evm.data, nullptr);
}

// The data pointer changes its meaning during the call. Going in, it points at the token
// contract's address as text; coming back, it points at the encoded call, which the library
// stores. The test reads it after the call and once more after another build on the same thread.
TEST_F(Assembly, EvmTokenCallKeepsItsCallDataAliveAfterTheCall)
{
    const std::string contract = "dAC17F958D2ee523a2206206994597C13D831ec7";
    evmtest::TokenInfo info;
    info.tokenId = Hex(contract);
    info.name = "USDT";
    info.decimals = 6;
    // The same signed record is used twice: in hexadecimal in the service's answer, and as raw
    // bytes for the builder that makes the expected result.
    const Bytes blob = evmtest::TokenBlob(info);
    const std::string token = R"({"contractAddress":")" + contract + R"(","name":"Tether","shortName":"USDT",)"
                              R"("decimals":6,"signedBlob":")" + TSTools::MakeHex(blob, true) + R"("})";
    ASSERT_TRUE(Script({Route(Path("ETH", "getNonce"), {NonceReply(3)}),
                        Route(kTokenSearchPath, {NodeReply("[" + token + "]")})}));

    const std::string recipient = "3535353535353535353535353535353535353535";
    generateTransactionParameters request = Request();
    Put(request.evm.destination.address, recipient);
    request.evm.destination.amount[0] = 0x1234;
    request.evm.gasLimit = 60000;
    request.evm.gasPrice = 1;
    request.evm.maxPriorityFee = kOpen;
    request.evm.nonce = kOpen;
    request.evm.chainId = kEvmOwnChainId;
    request.evm.callFunction = static_cast<int32_t>(ETHC_Transfer);
    // Input side of the field: 40 characters of hexadecimal text, not the 20 address bytes, with
    // the text's length in dataLength.
    request.evm.data = reinterpret_cast<const uint8_t*>(contract.c_str());
    request.evm.dataLength = static_cast<uint32_t>(contract.size());
    std::vector<uint8_t> bytes;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(id_, WT_ethereum, &bytes, kEvmSource, &request), EC_NO_ERROR);

    // The call data, read after the call through the record's pointer:
    // transfer(address,uint256), Solidity ABI, written out by hand.
    const Bytes expectedCall = Hex("a9059cbb000000000000000000000000" + recipient
                                   + "0000000000000000000000000000000000000000000000000000000000001234");
    ASSERT_NE(request.evm.data, nullptr);
    // The call is 68 bytes long: 4 for the function selector, 32 for the padded recipient and 32
    // for the amount 0x1234.
    ASSERT_EQ(request.evm.dataLength, expectedCall.size());
    EXPECT_EQ(Bytes(request.evm.data, request.evm.data + request.evm.dataLength), expectedCall);
    // The transaction now goes to the contract. The recipient and the amount have moved into the
    // call data, so the record's own destination and value are replaced and the value is zero.
    EXPECT_STREQ(request.evm.destination.address, "DAC17F958D2EE523A2206206994597C13D831EC7");
    EXPECT_EQ(AmountFromWords(request.evm.destination.amount), uint256_t(0));
    EXPECT_EQ(request.evm.nonce, 3u);

    const auto search = server_->Log(2);
    ASSERT_EQ(search.size(), 2u);
    EXPECT_EQ(search[1].path, kTokenSearchPath);
    // The contract address goes to the service with the letters as the caller wrote them, although
    // the record gets it back in capitals.
    EXPECT_EQ(search[1].body, R"({"type":"ETH~ANY","contractAddress":")" + contract + R"(","signedBlob":true})");

    // The builder on the completed record, with the signed blob as the
    // token information.
    CurrencyEthereum builder(false, "ETH", 1, true);
    // The copy shares the data pointer with the request, so the builder reads the library's stored
    // call data. It must therefore run before anything could replace that storage.
    generateTransactionParameters copy = request;
    std::vector<uint8_t> expected;
    ASSERT_EQ(builder.GenerateUnsignedTransaction(kEvmSource, &expected, &copy, blob), EC_NO_ERROR);
    EXPECT_EQ(bytes, expected);

    // A build on this thread that writes no call data leaves it in place.
    ASSERT_TRUE(Script({Route(Path("XRP", "getNonce"), {NonceReply(1)})}));
    generateTransactionParameters other = Request();
    Put(other.ripple.destination.address, kXrpDestination);
    other.ripple.nonce = kOpen;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(id_, WT_ripple, &bytes, kXrpSource, &other), EC_NO_ERROR);
    // This covers a following build that writes no call data. It says nothing about one that does,
    // so a caller who needs the data for longer should copy it.
    EXPECT_EQ(Bytes(request.evm.data, request.evm.data + request.evm.dataLength), expectedCall);
}

TEST_F(Assembly, EvmRefusesWhatItCannotSend)
{
    std::vector<uint8_t> bytes = {0xAA};
    generateTransactionParameters request = Request();
    // The nonce is given, so a refusal at any later point would still have no need of the service;
    // the empty log at the end confirms that nothing was asked.
    request.evm.nonce = 1;
    request.evm.maxPriorityFee = kOpen;
    request.evm.chainId = kEvmOwnChainId;
    // An approve without a spender on a chain without a bridge.
    request.evm.callFunction = static_cast<int32_t>(ETHC_Approve);
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_ethereum, &bytes, kEvmSource, &request), EC_WRONG_PARAMETER_VALUE);
    // A plain transfer to a text that is no address.
    request.evm.callFunction = 0;
    Put(request.evm.destination.address, "0x12");
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_ethereum, &bytes, kEvmSource, &request), EC_WRONG_PARAMETER_VALUE);
    // A refused build can still change the record: the address type is set to the error value.
    // Only the vector is left as it was.
    EXPECT_EQ(request.evm.destination.addressType, AT_errType);
    EXPECT_EQ(bytes, Bytes{0xAA});
    EXPECT_TRUE(server_->Log().empty());
}

// ---------------------------------------------------------------------------
// Crypto.org: the chain id's pointer, the account number, the time-out block
// ---------------------------------------------------------------------------

TEST_F(Assembly, CryptoOrgMatchesTheIndependentSignDoc)
{
    // cryptoorg_vectors.txt "memo_timeout_other_denom": key, destination,
    // denomination, amount, account, sequence, gas, fee, memo, chain id,
    // time-out height, SignDoc.
    const auto row = FixtureRow("cryptoorg_vectors.txt", "tx", "memo_timeout_other_denom");
    // The highest column read below is 14, so at least 15 are needed.
    ASSERT_GE(row.size(), 15u);
    const std::string source = row[3];
    const std::string bech32 = "cro1w508d6qejxtdg4y5r3zarvary0c5xw7kzxlrnf"; // the same key, "address" rows
    // The reply gives a head block 360 below this height, so the open time-out has to be filled
    // with the head block plus 360 to match the fixture.
    const uint64_t timeOut = std::stoull(row[13]);
    ASSERT_TRUE(Script({
        Route(Path("CRORG", "getNonce"), {NonceReply(std::stoull(row[8]))}),
        Route(Path("CRORG", "getBalances"),
              {NodeReply(R"([{"address":")" + bech32 + R"(","totalBalance":"5","accountId":")" + row[7] + R"("}])")}),
        Route(kInfoPath, {InfoReply(R"({"currency":"CRORG","networkId":")" + row[12] + R"(","headBlockNumber":)"
                                    + std::to_string(timeOut - 360) + "}")}),
    }));

    const Bytes memo = Hex(row[11]);
    // The record holds only a pointer to the memo, so this string has to live as long as the
    // request is used. The fixture stores the memo in hexadecimal because its rows are split at
    // white space.
    const std::string memoText(memo.begin(), memo.end());
    generateTransactionParameters request = Request();
    Put(request.cryptoOrg.destination.address, row[4]);
    AmountToWords(uint256_t(row[6]), request.cryptoOrg.destination.amount);
    Put(request.cryptoOrg.currencyAddress, row[5]);
    request.cryptoOrg.gasLimit = std::stoull(row[9]);
    request.cryptoOrg.gasPrice = std::stoull(row[10]);
    request.cryptoOrg.memo = memoText.c_str();
    request.cryptoOrg.nonce = kOpen;
    request.cryptoOrg.timeOutBlock = kOpen;
    // Not the open mark, and replaced all the same: the account number comes from the balance
    // reply whatever the caller put in.
    request.cryptoOrg.accountNumber = 999;
    std::vector<uint8_t> bytes;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(id_, WT_cryptoOrg, &bytes, source.c_str(), &request), EC_NO_ERROR);

    Bytes expected = Hex(row[14]);
    // The built buffer is the SignDoc followed by 64 zero bytes, so the fixture's document alone
    // would not compare equal.
    expected.insert(expected.end(), 64, 0);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(request.cryptoOrg.nonce, std::stoull(row[8]));
    EXPECT_EQ(request.cryptoOrg.accountNumber, std::stoull(row[7]));
    EXPECT_EQ(request.cryptoOrg.timeOutBlock, timeOut);
    // Read after the call: it must point at live storage.
    ASSERT_NE(request.cryptoOrg.chainId, nullptr);
    EXPECT_STREQ(request.cryptoOrg.chainId, row[12].c_str());
    // The Bech32 form of the source went to the service.
    const auto log = server_->Log(3);
    // Three requests complete this record: the sequence, the balance with the account number, and
    // the currency information with the chain id and the head block.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].body, R"({"address":")" + bech32 + R"("})");

    // A memo longer than 128 characters is refused before any request.
    ASSERT_TRUE(server_->Reset());
    // One character over the limit of 128. The first build asked for the account number although
    // the field was filled, so the empty log shows that the memo is checked before the completion
    // begins.
    const std::string longMemo(129, 'm');
    request.cryptoOrg.memo = longMemo.c_str();
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_cryptoOrg, &bytes, source.c_str(), &request),
              EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(server_->Log().empty());
}

// ---------------------------------------------------------------------------
// BNB Beacon: sequence, account number, network id; descriptors by symbol
// ---------------------------------------------------------------------------

TEST_F(Assembly, BnbCompletesTheAccountAndLooksUpOnlyOtherSymbols)
{
    const std::string source = "bnb1alice";
    const endpointSettingS explorer{server_->Url("/api/v1"), "bnb test", "", ""};
    const endpointSettingS rpc{};
    // Only the first endpoint has an address. The account and the sequence are read from it, while
    // the network id and the token descriptors come from the node service.
    ASSERT_EQ(tl_SetWebServiceInfo(WT_bnb, 5, &explorer, &rpc), EC_NO_ERROR);
    const std::string account =
        R"({"json":{"account_number":321,"address":"bnb1alice","balances":[{"free":"1.00000000",)"
        R"("frozen":"0.00000000","locked":"0.00000000","symbol":"BNB"}],"sequence":17}})";
    // The chain has its own call for the sequence beside the account record; both give 17, so the
    // result does not depend on which one is read.
    ASSERT_TRUE(Script({GetRoute("/api/v1/account/bnb1alice/sequence", R"({"json":{"sequence":17}})"),
                        GetRoute("/api/v1/account/bnb1alice", account),
                        Route(kInfoPath, {InfoReply(R"({"currency":"BNB","networkId":"Binance-Chain-Tigris",)"
                                                    R"("headBlockTime":1700000000})")}),
                        Route(kTokenSearchPath, {NodeReply("[]")})}));

    generateTransactionParameters request = Request();
    Put(request.bnb.destination.address, "bnb1bob");
    request.bnb.accountNumber = kOpen;
    request.bnb.nonce = kOpen;
    request.bnb.expiration = kOpen;
    Put(request.bnb.symbol, "BNB");
    std::vector<uint8_t> bytes = {0xAA};
    // The Beacon chain has no builder: the answer is the currency's.
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_bnb, &bytes, source.c_str(), &request), EC_INS_NOT_SUPPORTED);
    // These values are written back although the call as a whole fails, because the completion
    // runs before the currency gives its answer.
    EXPECT_EQ(request.bnb.nonce, 17u);
    EXPECT_EQ(request.bnb.accountNumber, 321u);
    ASSERT_NE(request.bnb.networkId, nullptr);
    EXPECT_STREQ(request.bnb.networkId, "Binance-Chain-Tigris");
    // Not a transfer out: the expiry stays open, "BNB" needs no descriptor.
    EXPECT_EQ(request.bnb.expiration, kOpen);
    // Goes through the whole log, since a token search at any position would mean that the chain's
    // own coin was looked up.
    for (const auto& entry : server_->Log())
        EXPECT_NE(entry.path, kTokenSearchPath);

    // Another symbol is looked up; a transfer out of the empty symbol looks
    // up "BNB", gets no descriptor and cannot go.
    Put(request.bnb.symbol, "AAA-111");
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_bnb, &bytes, source.c_str(), &request), EC_INS_NOT_SUPPORTED);
    Put(request.bnb.symbol, "");
    // This value selects the transfer out, which needs an expiry and a descriptor even for the
    // chain's own coin. The destination may be empty here.
    request.bnb.callFunction = 0x800819C0;
    Put(request.bnb.destination.address, "");
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_bnb, &bytes, source.c_str(), &request),
              EC_REFERENCED_DATA_NOT_FOUND);
    // The head block time 1700000000 plus 3600 seconds. It comes from the service's block time,
    // not from the injected clock.
    EXPECT_EQ(request.bnb.expiration, 1700003600u);
    // Collects the searches of all three builds so far. Exactly two are expected, in this order:
    // none for "BNB" in a plain call, one for "AAA-111", and one for the empty symbol, which is
    // sent as "BNB".
    std::vector<std::string> searches;
    for (const auto& entry : server_->Log())
        if (entry.path == kTokenSearchPath)
            searches.push_back(entry.body);
    EXPECT_EQ(searches, (std::vector<std::string>{R"({"type":"BNB~ANY","contractAddress":"AAA-111","signedBlob":true})",
                                                  R"({"type":"BNB~ANY","contractAddress":"BNB","signedBlob":true})"}));
    EXPECT_EQ(bytes, Bytes{0xAA});

    // An empty destination of a plain transfer, a memo over 128 characters.
    request.bnb.callFunction = 0;
    // The destination is still empty from the transfer out above. What was accepted there is
    // refused for a plain transfer.
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_bnb, &bytes, source.c_str(), &request), EC_WRONG_PARAMETER_VALUE);
    // Puts a destination back so that the memo of 129 characters is the only reason left to
    // refuse.
    Put(request.bnb.destination.address, "bnb1bob");
    const std::string memo(129, 'm');
    request.bnb.memo = memo.c_str();
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_bnb, &bytes, source.c_str(), &request), EC_WRONG_PARAMETER_VALUE);
}

// ---------------------------------------------------------------------------
// Tron
// ---------------------------------------------------------------------------

TEST_F(Assembly, TronTrxCompletesTheReferenceFromTheHeadBlock)
{
    // The first eight bytes end in 01F4, which is 500, while the reply's headBlockNumber is
    // 305419896. The two differ, so the test can tell which of them the reference number is taken
    // from.
    const std::string blockId = "00000000000001F4A1A2A3A4A5A6A7A8000000000000000000000000000000FF";
    ASSERT_TRUE(Script({Route(kInfoPath, {InfoReply(R"({"currency":"TRX","headBlockTime":1700000123,)"
                                                    R"("headBlockNumber":305419896,"headBlockId32":")"
                                                    + blockId + R"("})")})}));
    const char* source = "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t";
    generateTransactionParameters request = Request();
    // With callFunction 0 only the builder looks at the destination.
    Put(request.tron.destination.address, "TF6SxEf2uXjSk44RWx6CFwWGW6DiJpWyNx");
    request.tron.destination.amount[0] = 1000000;
    request.tron.timeStamp = kOpen;
    request.tron.expiration = kOpen;
    // The field has 32 bits, so its open mark is UINT32_MAX and not kOpen.
    request.tron.refBlockBytes = UINT32_MAX;
    request.tron.refBlockHash = kOpen;
    request.tron.currencyType = kOpen;
    // An arbitrary value that has to disappear: the library sets the kind itself when callFunction
    // is 0.
    request.tron.tokenKind = 77;
    std::vector<uint8_t> bytes;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(id_, WT_tron, &bytes, source, &request), EC_NO_ERROR);
    EXPECT_EQ(request.tron.tokenKind, kTronKindTrx);
    // The service gives seconds and the record holds milliseconds: 1700000123 * 1000. The expiry
    // is 600000 ms, or ten minutes, later.
    EXPECT_EQ(request.tron.timeStamp, 1700000123000u);
    EXPECT_EQ(request.tron.expiration, 1700000123000u + 600000u);
    // The record keeps the whole block number, taken from headBlockNumber and not from the block
    // id.
    EXPECT_EQ(request.tron.refBlockBytes, 305419896u);
    // Bytes 8 to 15 of the block id, in their chain order.
    uint8_t hashBytes[8];
    // Copying the memory shows the bytes in the order in which the field stores them. Comparing
    // the integer instead would make the expected number depend on the machine's byte order.
    std::memcpy(hashBytes, &request.tron.refBlockHash, sizeof hashBytes);
    EXPECT_EQ(Bytes(hashBytes, hashBytes + 8), Hex("A1A2A3A4A5A6A7A8"));

    CurrencyTron builder(false);
    generateTransactionParameters copy = request;
    std::vector<uint8_t> expected;
    ASSERT_EQ(builder.GenerateUnsignedTransaction(source, &expected, &copy, {}), EC_NO_ERROR);
    EXPECT_EQ(bytes, expected);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].body, R"({"crypto":"TRX"})");
}

// ---------------------------------------------------------------------------
// Polkadot: chain information and nonce
// ---------------------------------------------------------------------------

TEST_F(Assembly, PolkadotBuildsWithTheSignedChainInformation)
{
    // polkadot_vectors.txt "ss58" rows of prefix 0.
    const char* source = "14E5nqKAp3oAJcmzgZhUD2RcptBeUBScxKHgJKU4HPNcKVf3";
    const char* destination = "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5";
    // The signed chain information goes in through the service's reply in hexadecimal and to the
    // builder as raw bytes, so both builds work from the same record.
    const Bytes blob = dottest::SignBlob(dottest::ChainInfoPayload(26, dottest::PolkadotTable(), {}));
    ASSERT_LE(blob.size(), 256u);
    const std::string genesis = "91B171BB158E2D3848FA23A9F1C25182FB8E20313B2C1EB49219DA7A70CE90C3";
    const std::string block = "00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF";
    // Everything the extrinsic needs beyond the request comes from this reply: the spec version,
    // the runtime data, the genesis hash and the head block with its number. The nonce comes from
    // a call of its own.
    ASSERT_TRUE(Script({Route(kInfoPath, {InfoReply(R"({"currency":"DOT","specVersion":1002000,"runtimeData":")"
                                                    + TSTools::MakeHex(blob, true) + R"(","genesisHash":")" + genesis
                                                    + R"(","headBlockId32":")" + block
                                                    + R"(","headBlockNumber":64})")}),
                        Route(Path("DOT", "getNonce"), {NonceReply(12)})}));
    generateTransactionParameters request = dottest::Request(destination, 10000000000ULL, DF_BalanceSendKeepAlive,
                                                             0, 64, kOpen);
    std::vector<uint8_t> bytes;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(id_, WT_polkadot, &bytes, source, &request), EC_NO_ERROR);
    EXPECT_EQ(request.polkadot.nonce, 12u);

    CurrencyPolkadot builder(false);
    std::vector<uint8_t> expected;
    // The spans point into temporary vectors that live until the end of this full expression. That
    // is long enough for the call, but a builder that kept a span would hold a dangling one.
    ASSERT_EQ(builder.GenerateExtrinsic(source, &expected, request, blob, 1002000,
                                        std::span<const uint8_t, 32>(Hex(genesis).data(), 32),
                                        std::span<const uint8_t, 32>(Hex(block).data(), 32), 64),
              EC_NO_ERROR);
    EXPECT_EQ(bytes, expected);

    // Only the last character differs from the valid destination, 6 instead of 5, so the text
    // still looks like an address and fails on its checksum.
    Put(request.polkadot.destination.address, "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp6");
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_polkadot, &bytes, source, &request), EC_WRONG_PARAMETER_VALUE);
}

// ---------------------------------------------------------------------------
// EOS: the account from the device, the reference block
// ---------------------------------------------------------------------------

TEST_F(Assembly, EosTakesTheAccountFromTheDeviceAndRefreshesAllThreeReferences)
{
    // The reference number is read from the start of the id, where 0000ABCD gives 0xABCD. The
    // prefix is read from bytes 8 to 11 in little-endian order, so 11 22 33 44 gives 0x44332211.
    const std::string blockId = "0000ABCD000000001122334455667788000000000000000000000000000000FF";
    ASSERT_TRUE(Script({Route(kInfoPath, {InfoReply(R"({"currency":"EOS","headBlockTime":1700000000,)"
                                                    R"("headBlockId32":")" + blockId + R"("})")})}));
    // The sender's account name cannot be derived from the public key given as source; the
    // wallet's user data on the device holds it.
    device_->SetReply(kInsWalletUserData,
                      sim::SimReply::Ok(R"({"userData":"","extraFields":{"account":"alice.gm"},"passId":0})"));
    const char* source = "EOS6MRyAjQq8ud7hVNYcfnVPJqcVpscN5So8BhtHuGYqET5GDW5CV";
    generateTransactionParameters request = Request();
    Put(request.eos.destination.address, "bob");
    request.eos.expiration = kOpen;
    // The number and the prefix are not open marks, yet both are replaced because the expiry is
    // open. The three belong to one block, so keeping the caller's 7 and 8 beside a new expiry
    // would mix references.
    request.eos.refBlockNum = 7;
    request.eos.refBlockPrefix = 8;
    std::vector<uint8_t> bytes = {0xAA};
    // EOS has no builder: the completion is the facade's, the answer the
    // currency's.
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_eos, &bytes, source, &request), EC_INS_NOT_SUPPORTED);
    // The head block time plus 600 seconds.
    EXPECT_EQ(request.eos.expiration, 1700000600u);
    EXPECT_EQ(request.eos.refBlockNum, 0xABCDu);
    EXPECT_EQ(request.eos.refBlockPrefix, 0x44332211u);
    EXPECT_EQ(bytes, Bytes{0xAA});
    EXPECT_EQ(device_->RequestsFor(kInsWalletUserData).size(), 1u);

    // Without the account field the wallet cannot send.
    device_->SetReply(kInsWalletUserData, sim::SimReply::Ok(R"({"userData":"","extraFields":{"other":"x"}})"));
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_eos, &bytes, source, &request), EC_REFERENCED_DATA_NOT_FOUND);
    // RAM bought by bytes and by value at once.
    device_->SetReply(kInsWalletUserData, sim::SimReply::Ok(R"({"userData":"","extraFields":{"account":"a"}})"));
    // Each of the two fields may be used alone; setting both is refused.
    request.eos.ramBytesValue = 1;
    request.eos.ramValue = 1;
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_eos, &bytes, source, &request), EC_WRONG_PARAMETER_VALUE);
    // A device status passes through.
    device_->SetReply(kInsWalletUserData, sim::SimReply::Status(0x6A82));
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_eos, &bytes, source, &request), 0x6A82);
    // Four builds made one request for currency information, the one that filled the references of
    // the first build.
    EXPECT_EQ(server_->Log().size(), 1u);
}

// ---------------------------------------------------------------------------
// Solana: the recipient's token account
// ---------------------------------------------------------------------------

std::string AccountInfo(bool exists)
{
    // In Solana's JSON-RPC an account that does not exist is not an error: the answer is a success
    // whose value is null. A failed query has to stay distinct from that, which the test below
    // covers with a status of 500.
    return JsonReply(std::string(R"({"jsonrpc":"2.0","id":1,"result":{"context":{"slot":1},"value":)")
                     + (exists ? R"({"lamports":1,"owner":"x","data":["","base64"],"executable":false})" : "null")
                     + "}}");
}

// The node service describes a mint with its signed record.
std::string SolanaTokenSearch(const std::string& mint, const Bytes& mintBytes, Bytes* blob)
{
    evmtest::TokenInfo info;
    // The signed record holds the mint as its 32 raw bytes, while the JSON around it gives the
    // same mint in Base58.
    info.tokenId = mintBytes;
    info.name = "Test token";
    info.decimals = 6;
    *blob = evmtest::TokenBlob(info);
    // The route and the blob are made together, so a test can hand the builder exactly the token
    // record that the service sent to the library.
    return Route(kTokenSearchPath, {NodeReply(R"([{"contractAddress":")" + mint + R"(","name":"Test token",)"
                                              R"("shortName":"TT","decimals":6,"signedBlob":")"
                                              + TSTools::MakeHex(*blob, true) + R"("}])")});
}

TEST_F(Assembly, SolanaTokenTransferCreatesAMissingAssociatedAccount)
{
    // solana_vectors.txt "ata": wallet, mint, associated token account.
    const auto ata = FixtureRow("solana_vectors.txt", "ata", "C5xdFCPS9HLmz8oVLRJg53UdVFfLKsgemXx8QRRd1hcQ");
    ASSERT_GE(ata.size(), 4u);
    const std::string wallet = ata[1], mint = ata[2], account = ata[3];
    const char* source = "Bfsj58E5JX6YvU5UoPvid4EpaY2St427AiKHHSAUJxB3";
    Bytes mintBytes;
    // The request carries the mint as raw bytes, so the Base58 text is decoded first. The length
    // check comes before 32 bytes are copied.
    ASSERT_TRUE(TSTools::DecodeBase58(mint, &mintBytes, B58_bitcoin));
    ASSERT_EQ(mintBytes.size(), 32u);

    generateTransactionParameters request = Request();
    Put(request.solana.destination.address, wallet);
    request.solana.destination.amount[0] = 250;
    request.solana.type = TSInfo::SF_TransferToken;
    std::memcpy(request.solana.mint, mintBytes.data(), 32);
    // A hash that is not zero counts as given, so no request for a recent blockhash is made and
    // the log holds just the two requests expected below.
    std::memset(request.solana.refBlockHash, 0x42, 32);
    // Neither 0 nor 1, so the later checks can tell that the library wrote the field.
    request.solana.createAccount = 9;

    Bytes blob;
    const std::string search = SolanaTokenSearch(mint, mintBytes, &blob);
    ASSERT_TRUE(Script({search, Route("/solana", {AccountInfo(false)})}));
    std::vector<uint8_t> bytes;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(id_, WT_solana, &bytes, source, &request), EC_NO_ERROR);
    EXPECT_EQ(request.solana.createAccount, 1);
    const auto log = server_->Log(2);
    // The token search comes first and the question about the account second.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].body, R"({"type":"SOL~ANY","contractAddress":")" + mint + R"(","signedBlob":true})");
    // The account asked about is the wallet's associated token account.
    EXPECT_NE(log[1].body.find(account), std::string::npos) << log[1].body;

    CurrencySolana builder(false);
    generateTransactionParameters copy = request;
    std::vector<uint8_t> expected;
    ASSERT_EQ(builder.GenerateUnsignedTransaction(source, &expected, &copy, blob), EC_NO_ERROR);
    EXPECT_EQ(bytes, expected);

    // An existing account needs no creation.
    ASSERT_TRUE(server_->Reset());
    ASSERT_TRUE(Script({search, Route("/solana", {AccountInfo(true)})}));
    ASSERT_EQ(tl_GenerateUnsignedTransaction(id_, WT_solana, &bytes, source, &request), EC_NO_ERROR);
    // The field held 1 from the build before, so the library decides anew from the service's
    // answer each time and does not keep an earlier value.
    EXPECT_EQ(request.solana.createAccount, 0);

    // Sent to a token account that does not exist.
    ASSERT_TRUE(Script({search, Route("/solana", {AccountInfo(false)})}));
    // The destination is now the token account itself and not the wallet. For a wallet the library
    // can add the creation of its associated account; for a token account that does not exist it
    // refuses.
    Put(request.solana.destination.address, account);
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_solana, &bytes, source, &request), EC_NO_INFORMATION_GIVEN);
    // The existence query failing.
    ASSERT_TRUE(Script({search, Route("/solana", {R"({"status":500,"body":"down"})"})}));
    // Back to the wallet, so that the failed query is the only cause. A failure is not taken for
    // an account that does not exist, which would add a creation on no evidence.
    Put(request.solana.destination.address, wallet);
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_solana, &bytes, source, &request), EC_REFERENCED_DATA_NOT_FOUND);

    // SOL itself to a token account, and to no address at all.
    std::memset(request.solana.mint, 0, 32);
    request.solana.type = TSInfo::SF_Transfer;
    Put(request.solana.destination.address, account);
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_solana, &bytes, source, &request), EC_WRONG_PARAMETER_VALUE);
    // Made of the four characters that the Base58 alphabet leaves out, so it cannot be decoded at
    // all.
    Put(request.solana.destination.address, "0OIl");
    EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, WT_solana, &bytes, source, &request), EC_WRONG_PARAMETER_VALUE);
}

TEST_F(Assembly, SolanaTakesTheRecentBlockhashWhenNoneIsGiven)
{
    constexpr const char* kBlockhash = "6bK9YrhCdhtChzQca6ugpdZXSwBUZi7pfCph2m4Xu7Rs";
    ASSERT_TRUE(Script({Route("/solana", {JsonReply(R"({"jsonrpc":"2.0","id":1,"result":{"context":{"slot":1},)"
                                                    R"("value":{"blockhash":")" + std::string(kBlockhash)
                                                    + R"(","lastValidBlockHeight":9}}})")})}));
    generateTransactionParameters request = Request();
    Put(request.solana.destination.address, "C5xdFCPS9HLmz8oVLRJg53UdVFfLKsgemXx8QRRd1hcQ");
    request.solana.destination.amount[0] = 5000;
    std::vector<uint8_t> bytes;
    ASSERT_EQ(tl_GenerateUnsignedTransaction(id_, WT_solana, &bytes, "Bfsj58E5JX6YvU5UoPvid4EpaY2St427AiKHHSAUJxB3",
                                             &request),
              EC_NO_ERROR);
    Bytes hash;
    ASSERT_TRUE(TSTools::DecodeBase58(kBlockhash, &hash, B58_bitcoin));
    // The hash was all zero in the request, which is this field's way of being open. It is stored
    // as 32 raw bytes, decoded from the service's Base58 text.
    EXPECT_EQ(Bytes(request.solana.refBlockHash, request.solana.refBlockHash + 32), hash);
    EXPECT_EQ(request.solana.createAccount, 0);
}

// ---------------------------------------------------------------------------
// Amounts beyond the chain's field
// ---------------------------------------------------------------------------

// Every account chain whose transfer field is 64 bits refuses a request with
// a higher amount word set instead of building a transfer of the low word
// (2^64 + 5 must never become 5), and leaves the caller's vector as it was.
// Each request first builds with the low word alone, so the refusal is the
// upper word's. Bitcoin and Cardano (coin selection), Polkadot (its call
// builder) and TON (no facade path) have their own tests.
TEST_F(Assembly, AmountWordsBeyondTheTransferFieldAreRefused)
{
    constexpr const char* kSolSource = "Bfsj58E5JX6YvU5UoPvid4EpaY2St427AiKHHSAUJxB3";
    constexpr const char* kSolWallet = "C5xdFCPS9HLmz8oVLRJg53UdVFfLKsgemXx8QRRd1hcQ";
    const std::string xlmSource = "GA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVSGZ";
    const std::string xlmDestination = "GCEMDXUSAS5QSKG2CPKIBGMBQGVDPQPH3XKCBV7NN3ZDRJ6PAMQ6ZTYA";
    const auto ata = FixtureRow("solana_vectors.txt", "ata", kSolWallet);
    ASSERT_GE(ata.size(), 4u);
    Bytes mintBytes;
    ASSERT_TRUE(TSTools::DecodeBase58(ata[2], &mintBytes, B58_bitcoin));
    ASSERT_EQ(mintBytes.size(), 32u);
    Bytes blob;
    // Set up once for all rows. The requests carry their nonces and block hashes, so the token row
    // is the one that uses both routes.
    ASSERT_TRUE(Script({SolanaTokenSearch(ata[2], mintBytes, &blob), Route("/solana", {AccountInfo(true)})}));

    // Makes the filling function for the three rows that share Solana's part of the record. The
    // inner function captures by value because kind and token are parameters of the outer one and
    // are gone when it returns.
    const auto solana = [&](uint8_t kind, bool token) {
        return [=](generateTransactionParameters& r) -> transactionOutputS& {
            Put(r.solana.destination.address, kSolWallet);
            r.solana.type = kind;
            if (token)
                std::memcpy(r.solana.mint, mintBytes.data(), 32);
            std::memset(r.solana.refBlockHash, 0x42, 32);
            return r.solana.destination;
        };
    };
    struct Row {
        const char* name;
        walletTypeE walletType;
        std::string source;
        // Fills a record and returns a reference to the destination inside it, so the loop can set
        // the amount without knowing the chain. The functions name their reference return type
        // explicitly; without it they would return a copy, and the amount would never reach the
        // request.
        std::function<transactionOutputS&(generateTransactionParameters&)> fill;
    } rows[] = {
        {"SOL", WT_solana, kSolSource, solana(TSInfo::SF_Transfer, false)},
        {"SPL token", WT_solana, kSolSource, solana(TSInfo::SF_TransferToken, true)},
        {"Velas native", WT_velasNative, kSolSource, solana(TSInfo::SF_Transfer, false)},
        {"XRP", WT_ripple, kXrpSource,
         [](generateTransactionParameters& r) -> transactionOutputS& {
             Put(r.ripple.destination.address, kXrpDestination);
             r.ripple.fee = 12;
             // A given sequence needs no request, so no XRP route is scripted.
             r.ripple.nonce = 5;
             return r.ripple.destination;
         }},
        {"Stellar", WT_stellar, xlmSource,
         [&](generateTransactionParameters& r) -> transactionOutputS& {
             Put(r.stellar.destination.address, xlmDestination);
             r.stellar.fee = 100;
             r.stellar.nonce = 7;
             // With 0 the library does not have to ask whether the account exists.
             r.stellar.createDestination = 0;
             return r.stellar.destination;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        generateTransactionParameters request = Request();
        row.fill(request).amount[0] = 5;
        std::vector<uint8_t> bytes;
        ASSERT_EQ(tl_GenerateUnsignedTransaction(id_, row.walletType, &bytes, row.source.c_str(), &request),
                  EC_NO_ERROR);
        // The amount is four words of 64 bits, lowest first. With 5 in word 0, a 1 in word 1 makes
        // 2^64 + 5, in word 2 it makes 2^128 + 5, and in word 3 it makes 2^192 + 5. Each word is
        // tested alone so that a check which overlooks one of them is found.
        for (size_t word = 1; word < 4; ++word) {
            SCOPED_TRACE("word " + std::to_string(word));
            // A new record each time, so nothing written back by an earlier build or left in
            // another word plays a part.
            generateTransactionParameters wide = Request();
            transactionOutputS& destination = row.fill(wide);
            destination.amount[0] = 5;
            destination.amount[word] = 1;
            bytes = {0xAA};
            EXPECT_EQ(tl_GenerateUnsignedTransaction(id_, row.walletType, &bytes, row.source.c_str(), &wide),
                      EC_WRONG_PARAMETER_VALUE);
            EXPECT_EQ(bytes, Bytes{0xAA});
        }
    }
}

// ---------------------------------------------------------------------------
// The bounded wait for currency information
// ---------------------------------------------------------------------------

TEST_F(Assembly, CurrencyInfoThatNeverComesEndsTheWaitWithATimeOut)
{
    // The two delays are staggered: the information arrives after 5 seconds and the second answer
    // after 6, so the second one completes behind the late first one.
    ASSERT_TRUE(Script({Route(kInfoPath, {R"({"delayMs":5000,"json":{"errorCode":null,"responseBody":[]}})"}),
                        Route("/late", {R"({"delayMs":6000,"body":"x"})"})}));
    // The wall clock runs fast: the bound passes long before the reply.
    ticking_ = true;
    currencyExtraInfoS info{};
    const uint16_t status = Wallet::Instance()->awaitedCurrencyInfo(WT_tron, &info);
    // Turned off before the status is checked, so that a failing check cannot leave the fast clock
    // running for later tests.
    ticking_ = false;
    EXPECT_EQ(status, EC_COMMAND_TIMEOUT);

    // The late answer finds its state alive: a completion queued behind it
    // runs after it.
    auto done = std::make_shared<std::atomic<bool>>(false);
    // The callback holds its own share of the flag, so the flag outlives this test if the wait
    // below gives up before the answer comes.
    ASSERT_NE(HttpAsioClient::OpenUrl(
                  server_->Url("/late"), "x",
                  [done](const AsioReplyS*) {
                      *done = true;
                      return true;
                  },
                  {}, 10, 0, {}, true),
              nullptr);
    ASSERT_TRUE(apitest::WaitUntil([&] { return done->load(); }, 90s));
}

// A service that limits its callers for a day answers the wait at once with
// its limit, after its one attempt, rather than holding the caller's thread
// until the bound and the service's day.
TEST_F(Assembly, CurrencyInfoLimitedForADayEndsTheWaitAtOnce)
{
    // The second reply would be a success. It is scripted so that a retry would show as a wrong
    // status and a second entry in the log.
    ASSERT_TRUE(Script({Route(kInfoPath, {R"({"status":429,"headers":{"Retry-After":"86400"}})",
                                          InfoReply(R"({"currency":"TRX","baseFee":"1"})")})}));
    // The host collects events for the whole suite, so only those after this point belong to the
    // test.
    const size_t from = host_.Events().size();
    currencyExtraInfoS info{};
    // Real time is measured with the steady clock, because the library's wall clock is the
    // injected one and stands still here.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Wallet::Instance()->awaitedCurrencyInfo(WT_tron, &info), EC_PREVIOUS_COMMAND_NOT_COMPLETED);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    EXPECT_EQ(server_->Log().size(), 1u);
    const auto events = host_.Events();
    std::vector<uint32_t> delays;
    for (size_t i = from; i < events.size(); ++i)
        if (events[i].message == CM_ServiceLimited)
            delays.push_back(events[i].delayMs);
    // 86400 seconds are reported to the host as 86400000 ms, and in a single event.
    EXPECT_EQ(delays, std::vector<uint32_t>{86400000u});
}

TEST_F(Assembly, CurrencyInfoWithoutTheAskedTypeIsNotASuccess)
{
    // The service answers successfully, but for BTC while Tron was asked for. Success of the
    // request alone is not enough; the asked currency has to be in the list.
    ASSERT_TRUE(Script({Route(kInfoPath, {InfoReply(R"({"currency":"BTC","baseFee":"1"})")})}));
    currencyExtraInfoS info{};
    EXPECT_EQ(Wallet::Instance()->awaitedCurrencyInfo(WT_tron, &info), EC_RECORD_NOT_FOUND);
    EXPECT_EQ(Wallet::Instance()->awaitedCurrencyInfo(WT_tron, nullptr), EC_WRONG_PARAMETER_VALUE);
}

// ---------------------------------------------------------------------------
// Unspent outputs, spender balances, fees
// ---------------------------------------------------------------------------

TEST_F(Assembly, UnspentOutputsOfOneSecondAreAskedForOnce)
{
    const std::string utxo = NodeReply(R"([{"address":"1A","txHash":"aa01","amount":"1000","vOut":1}])");
    ASSERT_TRUE(Script({Route(Path("BTC", "getUnspent"), {utxo})}));
    // The injected clock does not move on its own, so all calls up to the change of now_ below
    // fall into the same second.
    const int64_t t0 = now_;
    // What the caller's vector held is replaced by the answer.
    std::vector<unspentOutputS> outputs(3);
    ASSERT_EQ(tl_UnspentTransactions(WT_bitCoin, "1A, 1B", &outputs, false, nullptr), EC_NO_ERROR);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].txId, "aa01");
    const auto first = server_->Log(1);
    ASSERT_EQ(first.size(), 1u);
    // The blank after the comma is removed before the addresses go to the service.
    EXPECT_EQ(first[0].body, R"({"address":"1A,1B"})");

    std::vector<unspentOutputS> again;
    ASSERT_EQ(tl_UnspentTransactions(WT_bitCoin, "1A, 1B", &again, false, nullptr), EC_NO_ERROR);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].outputIndex, 1u);
    // The repeated call was answered from the remembered result: the output is there again, but
    // the log has not grown.
    EXPECT_EQ(server_->Log().size(), 1u);

    // Another flag, another text, or the next second: asked again.
    ASSERT_EQ(tl_UnspentTransactions(WT_bitCoin, "1A, 1B", &again, true, nullptr), EC_NO_ERROR);
    EXPECT_EQ(server_->Log(2).size(), 2u);
    // The remembered request is compared by the caller's text, not by the cleaned list. "1A, 1B"
    // and "1A,1B" ask the service for the same addresses and still count as different.
    ASSERT_EQ(tl_UnspentTransactions(WT_bitCoin, "1A,1B", &again, true, nullptr), EC_NO_ERROR);
    EXPECT_EQ(server_->Log(3).size(), 3u);
    now_ = t0 + 1;
    ASSERT_EQ(tl_UnspentTransactions(WT_bitCoin, "1A,1B", &again, true, nullptr), EC_NO_ERROR);
    EXPECT_EQ(server_->Log(4).size(), 4u);

    // A failure keeps the last answer; an answer replaces what the caller's
    // vector held.
    ASSERT_TRUE(Script({Route(Path("BTC", "getUnspent"), {R"({"status":500,"body":"down"})"})}));
    EXPECT_NE(tl_UnspentTransactions(WT_bitCoin, "1C", &again, true, nullptr), EC_NO_ERROR);
    // The server now answers with a failure, so a success can only come from the remembered
    // answer. It still belongs to the last request that worked, not to the failed one for "1C".
    ASSERT_EQ(tl_UnspentTransactions(WT_bitCoin, "1A,1B", &again, true, nullptr), EC_NO_ERROR);
    EXPECT_EQ(again.size(), 1u);

    EXPECT_EQ(tl_UnspentTransactions(WT_bitCoin, "1A", nullptr, false, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_UnspentTransactions(WT_bitCoin, nullptr, &again, false, nullptr), EC_WRONG_PARAMETER_VALUE);
    // The vector is null here too, but the status is the one for an unknown currency, so the
    // currency is looked up before the vector is checked.
    EXPECT_EQ(tl_UnspentTransactions(static_cast<walletTypeE>(0x1FE0001), "1A", nullptr, false, nullptr),
              EC_REFERENCED_DATA_NOT_FOUND);
}

TEST_F(Assembly, SpenderBalanceAndFeeCheckTheirArguments)
{
    balanceReply replies[2];
    EXPECT_EQ(tl_SpenderBalance(WT_ethereum, nullptr, replies, 2, "c", "s"), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_SpenderBalance(WT_ethereum, "", replies, 2, "c", "s"), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_SpenderBalance(WT_ethereum, "a", nullptr, 2, "c", "s"), EC_WRONG_PARAMETER_VALUE);
    // Room for no replies is refused just like a null array.
    EXPECT_EQ(tl_SpenderBalance(WT_ethereum, "a", replies, 0, "c", "s"), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_SpenderBalance(static_cast<walletTypeE>(0x1FE0001), "a", replies, 2, "c", "s"),
              EC_REFERENCED_DATA_NOT_FOUND);
    // The node service has no spender balances: its answer comes back.
    EXPECT_EQ(tl_SpenderBalance(WT_bitCoin, " a , b ", replies, 2, nullptr, nullptr), EC_INS_NOT_SUPPORTED);

    generateTransactionParameters request = Request();
    uint256_t fee;
    EXPECT_EQ(tl_FeeForTransaction(id_, WT_ripple, kXrpSource, &request, nullptr), EC_WRONG_PARAMETER_VALUE);
    // An unknown currency gives a different status here than in the balance and unspent output
    // calls, because the fee call goes through the common start of a build.
    EXPECT_EQ(tl_FeeForTransaction(id_, static_cast<walletTypeE>(0x1FE0001), kXrpSource, &request, &fee),
              EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_FeeForTransaction(kUnknownDevice, WT_ripple, kXrpSource, &request, &fee), EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(server_->Log().empty());

    // Built and read back; the node service answers fees of Solana only, so
    // its refusal is the answer.
    ASSERT_TRUE(Script({Route(Path("XRP", "getNonce"), {NonceReply(4)})}));
    Put(request.ripple.destination.address, kXrpDestination);
    request.ripple.destination.amount[0] = 10;
    request.ripple.nonce = kOpen;
    // The sequence 4 is written back although the fee itself is refused, so a caller who tries
    // again with the same record keeps that sequence and has to open the field to get a fresh one.
    EXPECT_EQ(tl_FeeForTransaction(id_, WT_ripple, kXrpSource, &request, &fee), EC_BAD_CURRENCY);
    EXPECT_EQ(request.ripple.nonce, 4u);
}

} // namespace
