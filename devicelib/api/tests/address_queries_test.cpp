// The address and transaction queries: the gate (tl_AddressType answers 24,
// not a status word), the device lookup, address conversion with the size
// protocol, the check of typed addresses, private keys and token contracts
// per chain family, decoding for display, and the size estimate with the
// export's per-family record turned into the form each chain's estimate
// reads.
//
// Every test of this binary shares one library, started once with one
// simulated device plugged in; the device is only looked up, never asked.

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/api/tests/ApiTestSupport.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "shared/tools/TSTools.h"

namespace {

// An id the library must not know. Only one simulated device is plugged, so the lookup of 200
// fails, which the failure rows below rely on.
constexpr uint8_t kUnknownId = 200;

// The exports take walletTypeE, while the tests hold plain 32-bit codes. The cast also lets a test
// pass a code that has no currency behind it, as kNoCurrency does.
walletTypeE W(uint32_t code)
{
    return static_cast<walletTypeE>(code);
}

// A fiat code: no currency object.
const walletTypeE kNoCurrency = W(0x1FE0001);

// XLS-5d (the XRP Ledger's X-address proposal), test vectors: the classic
// address and its X-address without a tag.
const char* const kXrpClassic = "rGWrZyQqhTp9Xu7G5Pkayo7bXjH4k4QYpf";
// 47 characters long, 48 with the NUL. The size-protocol test derives its buffer and expected
// lengths from this string.
const char* const kXrpXAddress = "XVLhHMPHU98es4dbozjVtdWzVrDjtV5fdx1mHp98tDMoQXb";

// A Tron TRX transfer of 1 TRX as unsigned raw data: the case "trx" of
// devicelib/currency/tests/data/tron_transactions.txt (tron_transactions.py,
// from the Tron protocol's protobuf definitions).
const char* const kTronTrxRaw =
    "0a023c1a2208001122334455667740c09fbaffbc315a67080112630a2d747970652e676f6f676c65617069732e636f6d2f70726f"
    "746f636f6c2e5472616e73666572436f6e747261637412320a154138372fc770724010630bb3aa51747b4fd2ec3bcb121541f6"
    "ee9b52ccfb51fcf951d6c21066f29ac1ac15a018c0843d7080d095ffbc31";
// The recipient as the decoder must print it. DecodeTransaction compares it with the single output
// found in kTronTrxRaw, so the two constants have to change together.
const char* const kTronTrxTo = "TYUs4wDsrnA4UfJHzw4VasgYHZpUBEm8FQ";

// The library of this process: one simulated device plugged in before
// tl_Init.
struct Library {
    // Held for the life of the process, next to the id that the library gave the device.
    std::shared_ptr<sim::SimDevice> device;
    // 0 stands for "no device found", and SetUp refuses to run a test with it.
    uint8_t deviceId = 0;
    // Stays -1 until tl_Init has answered; 0 is success.
    int initResult = -1;
};

// Starts the library on the first call and hands out the same object afterwards.
// Wallet::Initialised() must still be false in QueriesGate, so nothing may call this before that
// test, not even a static initialiser. The object is allocated and never deleted, so no destructor
// of it runs while the process exits.
Library& Lib()
{
    static Library* library = [] {
        auto* lib = new Library;
        // The data folder has to be replaced before tl_Init, and the device plugged before it too,
        // because tl_Devices is asked right after the start with no wait for a later arrival.
        apitest::UseTemporaryDataFolder();
        lib->device = sim::SimDevices::Plug();
        lib->initResult = tl_Init(nullptr, nullptr, 1, 0, 0);
        std::array<uint8_t, 255> ids{};
        // In and out: the room in ids on the way in, the number of registered devices on the way
        // out. The check for count > 0 keeps the zero that fills ids from being taken for a device
        // on an empty list.
        uint8_t count = static_cast<uint8_t>(ids.size());
        if (lib->initResult == 0 && tl_Devices(ids.data(), &count) == EC_NO_ERROR && count > 0)
            lib->deviceId = ids[0];
        return lib;
    }();
    return *library;
}

class Queries : public ::testing::Test {
protected:
    // The first fixture test to run starts the library here; later ones only read the stored
    // outcome. A failed ASSERT in SetUp makes googletest skip the test body, so no query runs with
    // id 0.
    void SetUp() override
    {
        ASSERT_EQ(Lib().initResult, 0);
        ASSERT_NE(Lib().deviceId, 0) << "the simulated device was not registered by tl_Init";
        id = Lib().deviceId;
    }
    uint8_t id = 0;
};

// ---------------------------------------------------------------------------
// Before tl_Init (runs first)
// ---------------------------------------------------------------------------

TEST(QueriesGate, BeforeInit)
{
    // googletest runs suites in the order of their definition unless told to shuffle, so this one
    // comes before the first Queries test starts the library. If that order is broken, this
    // assertion stops the test at once instead of letting the gate checks fail one after the
    // other.
    ASSERT_FALSE(Wallet::Initialised());
    char output[64];
    // Set to 64 so that the check at the end can tell whether a refused call touched it. size
    // starts at 0 for the same reason.
    uint16_t length = sizeof output;
    transactionDataS decoded;
    const uint8_t bytes[1] = {0};
    transactionSizeParameters parameters{};
    uint32_t size = 0;
    // The arguments are ones that could succeed after the start, and the id is arbitrary: the gate
    // has to answer before any device or currency is looked up.
    EXPECT_EQ(tl_AddressToType(1, W(WT_ripple), kXrpClassic, AT_XRipple, output, &length, nullptr),
              EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_IsInputValid(1, W(WT_bitCoin), 0, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2"),
              EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_DecodeTransaction(1, W(WT_tron), bytes, 1, false, &decoded), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_TransactionSize(1, W(WT_polkadot), &parameters, &size), EC_CONDITIONS_NOT_SATISFIED);
    // Not a status word: "no type".
    EXPECT_EQ(tl_AddressType(1, W(WT_bitCoin), "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2"), AT_errType);
    EXPECT_EQ(length, sizeof output) << "nothing written";
    EXPECT_EQ(size, 0u);
}

// ---------------------------------------------------------------------------
// Address conversion and classification
// ---------------------------------------------------------------------------

TEST_F(Queries, AddressToTypeConvertsWithTheSizeProtocol)
{
    const size_t textLength = std::strlen(kXrpXAddress);
    // 55 bytes filled with '#', a character that does not occur in an address, so each byte the
    // export writes, or leaves alone, can be told apart.
    std::vector<char> output(textLength + 8, '#');

    // Room for the text but not its NUL: nothing copied, the needed length
    // (with the NUL) reported.
    uint16_t length = static_cast<uint16_t>(textLength);
    EXPECT_EQ(tl_AddressToType(id, W(WT_ripple), kXrpClassic, AT_XRipple, output.data(), &length, nullptr),
              EC_WRONG_LENGTH);
    // The call said 47 and needs 48. A caller can use the reported number directly as the size for
    // its second try, without adding one for the NUL.
    EXPECT_EQ(length, textLength + 1);
    EXPECT_EQ(output[0], '#');

    // The smallest room that works: 48 bytes for 47 characters and the NUL. One less was refused
    // above.
    length = static_cast<uint16_t>(textLength + 1);
    ASSERT_EQ(tl_AddressToType(id, W(WT_ripple), kXrpClassic, AT_XRipple, output.data(), &length, nullptr),
              EC_NO_ERROR);
    EXPECT_EQ(length, textLength + 1);
    EXPECT_STREQ(output.data(), kXrpXAddress);
    // The NUL sits at index 47, so index 48 is the first byte beyond the text and must still hold
    // the filler.
    EXPECT_EQ(output[textLength + 1], '#') << "nothing past the NUL";

    // And back.
    length = static_cast<uint16_t>(output.size());
    // The length has to be set again, since the previous call left 48 in it. The extra data is an
    // empty string here and null above; a chain that needs none accepts both.
    ASSERT_EQ(tl_AddressToType(id, W(WT_ripple), kXrpXAddress, AT_PKH, output.data(), &length, ""), EC_NO_ERROR);
    EXPECT_STREQ(output.data(), kXrpClassic);
}

TEST_F(Queries, AddressToTypeHandsTheExtraDataOver)
{
    // A Solana token account is derived from the owner and the mint that
    // comes as the extra data (the USDC and USDT mints, both wallet keys).
    const char* owner = "EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v";
    const char* mint = "Es9vMFrzaCERmJfrF4H2FYD4KCoNkY11McCe8BenwNYB";
    char output[64];
    uint16_t length = sizeof output;
    ASSERT_EQ(tl_AddressToType(id, W(WT_solana), owner, AT_SolanaToken, output, &length, mint), EC_NO_ERROR);
    // The reported length counts the NUL on success as well, the same convention as in the refusal
    // for too little room.
    EXPECT_EQ(length, std::strlen(output) + 1);
    // Feeding the result back shows that it is a valid address which the chain itself classifies
    // as a token account, without a fixed expected string.
    EXPECT_EQ(tl_AddressType(id, W(WT_solana), output), AT_SolanaToken);
    length = sizeof output;
    // Same owner and same room as the successful call, so the missing mint is the only reason left
    // for the failure.
    EXPECT_EQ(tl_AddressToType(id, W(WT_solana), owner, AT_SolanaToken, output, &length, nullptr),
              EC_RECORD_NOT_FOUND)
        << "no mint, no token account";
}

TEST_F(Queries, AddressToTypeFailures)
{
    char output[64];
    // One changed argument per row. withLength chooses between a real length pointer and null,
    // because the address of the loop's own variable cannot be stored in the table.
    struct Row {
        const char* why;
        uint8_t device;
        walletTypeE type;
        const char* source;
        char* output;
        bool withLength;
        uint16_t answer;
    };
    // Two kinds of refusal: a missing argument or unknown device is a wrong parameter value, while
    // a type without a currency and an address that does not convert both answer "record not
    // found".
    const Row rows[] = {
        {"no source", id, W(WT_ripple), nullptr, output, true, EC_WRONG_PARAMETER_VALUE},
        {"an empty source", id, W(WT_ripple), "", output, true, EC_WRONG_PARAMETER_VALUE},
        {"no length", id, W(WT_ripple), kXrpClassic, output, false, EC_WRONG_PARAMETER_VALUE},
        {"no output", id, W(WT_ripple), kXrpClassic, nullptr, true, EC_WRONG_PARAMETER_VALUE},
        {"an unknown device", kUnknownId, W(WT_ripple), kXrpClassic, output, true, EC_WRONG_PARAMETER_VALUE},
        {"no currency object", id, kNoCurrency, kXrpClassic, output, true, EC_RECORD_NOT_FOUND},
        {"not an address of the chain", id, W(WT_ripple), "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2", output, true,
         EC_RECORD_NOT_FOUND},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // A marker to detect writes, not a true size: it claims 23130 bytes while output holds 64.
        // Rows in this table therefore have to be ones that fail before anything is copied.
        uint16_t length = 0x5A5A;
        EXPECT_EQ(tl_AddressToType(row.device, row.type, row.source, AT_XRipple, row.output,
                                   row.withLength ? &length : nullptr, nullptr),
                  row.answer);
        EXPECT_EQ(length, 0x5A5A) << "the length is written only for an address that converts";
    }
}

TEST_F(Queries, AddressType)
{
    EXPECT_EQ(tl_AddressType(id, W(WT_bitCoin), "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2"), AT_PKH);
    // BIP 173, test vectors: a version-0 key-hash program.
    EXPECT_EQ(tl_AddressType(id, W(WT_bitCoin), "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4"), AT_P2WPKH);
    EXPECT_EQ(tl_AddressType(id, W(WT_ripple), kXrpXAddress), AT_XRipple);
    // The first address with its last character changed from 2 to 3, which breaks the Base58
    // checksum. From here on each failure, whatever its cause, gives AT_errType, so a caller
    // cannot tell a bad address from an unknown device.
    EXPECT_EQ(tl_AddressType(id, W(WT_bitCoin), "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN3"), AT_errType);
    EXPECT_EQ(tl_AddressType(id, W(WT_bitCoin), nullptr), AT_errType);
    EXPECT_EQ(tl_AddressType(kUnknownId, W(WT_bitCoin), "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2"), AT_errType);
    EXPECT_EQ(tl_AddressType(id, kNoCurrency, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2"), AT_errType);
}

// ---------------------------------------------------------------------------
// Typed input
// ---------------------------------------------------------------------------

constexpr uint8_t kAddress = 0;
// The kinds are the raw numbers 0, 1 and 2 that tl_IsInputValid takes; InputArgumentsAndKinds
// checks that 3 and 0xFF are refused.
constexpr uint8_t kPrivateKey = 1;
constexpr uint8_t kContract = 2;

// The input is a std::string, so rows can be built by joining and cutting. It cannot express a
// null pointer, which is why that case is tested apart in InputArgumentsAndKinds.
struct InputRow {
    const char* why;
    walletTypeE type;
    uint8_t kind;
    std::string input;
    uint16_t answer;
};

// Runs each row through the export with the same device. EXPECT rather than ASSERT lets the
// remaining rows run after a mismatch, and the trace names the row that failed.
void CheckInputs(uint8_t id, const std::vector<InputRow>& rows)
{
    for (const InputRow& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(tl_IsInputValid(id, row.type, row.kind, row.input.c_str()), row.answer);
    }
}

TEST_F(Queries, AddressesMustBeDestinations)
{
    // A type without a currency object answers "conditions not satisfied" for addresses and
    // contracts, but "wrong data" for private keys, and tl_AddressToType answers "record not
    // found" for it. Callers may depend on these differences, so keep them apart.
    CheckInputs(id, {
        {"a key-hash address", W(WT_bitCoin), kAddress, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2", EC_NO_ERROR},
        {"BIP 173, a segwit address", W(WT_bitCoin), kAddress, "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4",
         EC_NO_ERROR},
        {"a broken checksum", W(WT_bitCoin), kAddress, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN3", EC_WRONG_DATA},
        {"another chain's address", W(WT_ripple), kAddress, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2",
         EC_WRONG_DATA},
        {"XLS-5d, an X-address", W(WT_ripple), kAddress, kXrpXAddress, EC_NO_ERROR},
        {"no currency object", kNoCurrency, kAddress, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2",
         EC_CONDITIONS_NOT_SATISFIED},
    });
}

TEST_F(Queries, PrivateKeys)
{
    // The rows below are cut from these 64 digits so that one rule fails at a time: substr(2)
    // leaves 62 digits, substr(1) leaves 63, and substr(0, 63) + "g" keeps the length at 64 but
    // spoils a digit. With "zz" in front the text has 66 characters, as many as the accepted 0x
    // form, so only the prefix differs.
    const std::string hex64 = "e9873d79c6d87dc0fb6a5778633389f4453213303da61f20bd67fc233aa33262";
    CheckInputs(id, {
        {"64 hexadecimal digits: 32 bytes", W(WT_ethereum), kPrivateKey, hex64, EC_NO_ERROR},
        {"the same with 0x", W(WT_ethereum), kPrivateKey, "0x" + hex64, EC_NO_ERROR},
        {"upper case", W(WT_ethereum), kPrivateKey, TSTools::MakeHex(TSTools::DecodeHex(hex64), false),
         EC_NO_ERROR},
        {"64 bytes, two scalars", W(WT_ethereum), kPrivateKey, hex64 + hex64, EC_NO_ERROR},
        {"62 digits: 31 bytes", W(WT_ethereum), kPrivateKey, hex64.substr(2), EC_WRONG_DATA},
        {"an odd number of digits", W(WT_ethereum), kPrivateKey, hex64.substr(1), EC_WRONG_DATA},
        {"a character that is no digit", W(WT_ethereum), kPrivateKey, hex64.substr(0, 63) + "g",
         EC_WRONG_DATA},
        {"two characters other than 0x in front", W(WT_ethereum), kPrivateKey, "zz" + hex64, EC_WRONG_DATA},
        {"shorter than 16 characters", W(WT_ethereum), kPrivateKey, "0123456789abcde", EC_WRONG_DATA},
        // The Bitcoin wiki's "Wallet import format" example.
        {"a WIF key of the chain", W(WT_bitCoin), kPrivateKey, "5HqlKDQ3eQqjKJhwTyI0CJuo9PuYohUmb3qU2rmiKQumzUDbxHY",
         EC_NO_ERROR},
        {"no currency object gives no key", kNoCurrency, kPrivateKey, hex64, EC_WRONG_DATA},
    });
}

TEST_F(Queries, ContractsByFamily)
{
    // Most rows sit on either side of a limit. For BNB, nine letters, a dash and three characters
    // make 13 and pass; a tenth letter makes 14 and fails although both parts look right. For
    // Cardano, 57 digits lie inside the 56 to 120 range and fail for being odd, while 55 digits
    // plus "x" have the right length and fail only for the character. "0OIl" consists of the four
    // characters that Base58 leaves out.
    CheckInputs(id, {
        // EIP-55, test vectors: a checksummed address.
        {"EVM, a contract", W(WT_ethereum), kContract, "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", EC_NO_ERROR},
        {"EVM, the chain calls it no address", W(WT_ethereum), kContract, "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeA",
         EC_WRONG_DATA},
        {"EVM token type, its chain's rule", W(WT_ethErc20Custom), kContract,
         "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", EC_NO_ERROR},
        {"Solana, a mint", W(WT_solana), kContract, "EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v", EC_NO_ERROR},
        {"Solana, not Base58", W(WT_solana), kContract, "0OIl", EC_WRONG_DATA},
        {"BNB, four letters, dash, three", W(WT_bnb), kContract, "ABCD-123", EC_NO_ERROR},
        {"BNB, no dash", W(WT_bnb), kContract, "ABCD123", EC_WRONG_DATA},
        {"BNB, two dashes", W(WT_bnb), kContract, "AB-CD-123", EC_WRONG_DATA},
        {"BNB, starting with the dash", W(WT_bnb), kContract, "-ABC", EC_WRONG_DATA},
        {"BNB, five after the dash", W(WT_bnb), kContract, "ABCD-12345", EC_WRONG_DATA},
        {"BNB, one after the dash", W(WT_bnb), kContract, "ABCD-1", EC_NO_ERROR},
        {"BNB, a dash at the end", W(WT_bnb), kContract, "ABCD-", EC_WRONG_DATA},
        {"BNB, 13 characters", W(WT_bnb), kContract, "ABCDEFGHI-123", EC_NO_ERROR},
        {"BNB, 14 characters", W(WT_bnb), kContract, "ABCDEFGHIJ-123", EC_WRONG_DATA},
        {"Tron, a TRC-20 contract", W(WT_tron), kContract, "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t", EC_NO_ERROR},
        {"Tron, a TRC-10 id", W(WT_tron), kContract, "1002000", EC_NO_ERROR},
        {"Tron, neither", W(WT_tron), kContract, "hello", EC_WRONG_DATA},
        {"Cardano, 56 digits", W(WT_cardano), kContract, std::string(56, 'a'), EC_NO_ERROR},
        {"Cardano, 120 digits", W(WT_cardano), kContract, std::string(120, 'F'), EC_NO_ERROR},
        {"Cardano, 55 digits", W(WT_cardano), kContract, std::string(55, 'a'), EC_WRONG_DATA},
        {"Cardano, 121 digits", W(WT_cardano), kContract, std::string(121, 'a'), EC_WRONG_DATA},
        {"Cardano, odd length", W(WT_cardano), kContract, std::string(57, 'a'), EC_WRONG_DATA},
        {"Cardano, no hexadecimal digit", W(WT_cardano), kContract, std::string(55, 'a') + "x", EC_WRONG_DATA},
        {"another family has no contracts", W(WT_ripple), kContract, kXrpClassic, EC_WRONG_DATA},
        {"no currency object", kNoCurrency, kContract, "ABCD-123", EC_CONDITIONS_NOT_SATISFIED},
    });
}

TEST_F(Queries, InputArgumentsAndKinds)
{
    // The null check, the device lookup and the kind check all give the same code, so each call
    // has just one thing wrong with it.
    EXPECT_EQ(tl_IsInputValid(id, W(WT_bitCoin), kAddress, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_IsInputValid(kUnknownId, W(WT_bitCoin), kAddress, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2"),
              EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_IsInputValid(id, W(WT_bitCoin), 3, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2"),
              EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_IsInputValid(id, W(WT_bitCoin), 0xFF, "x"), EC_WRONG_PARAMETER_VALUE);
}

// ---------------------------------------------------------------------------
// Decoding for display
// ---------------------------------------------------------------------------

TEST_F(Queries, DecodeTransaction)
{
    const std::vector<uint8_t> raw = TSTools::DecodeHex(kTronTrxRaw);
    // Filled by the successful call and then passed again to the failing rows, which compare
    // status words only and not its contents.
    transactionDataS decoded;
    ASSERT_EQ(tl_DecodeTransaction(id, W(WT_tron), raw.data(), uint32_t(raw.size()), false, &decoded),
              EC_NO_ERROR);
    // ASSERT, because the next lines index the first output and must not run on an empty list.
    ASSERT_EQ(decoded.outputs.size(), 1u);
    EXPECT_EQ(decoded.outputs[0].address, kTronTrxTo);
    // Amounts are in the chain's smallest unit: 1 TRX is 1000000 sun.
    EXPECT_EQ(decoded.outputs[0].amount, uint256_t(1000000));
    EXPECT_EQ(decoded.time, 1700000000000);

    struct Row {
        const char* why;
        uint8_t device;
        walletTypeE type;
        const uint8_t* data;
        uint32_t length;
        bool isSigned;
        transactionDataS* output;
        uint16_t answer;
    };
    // A null pointer is judged together with its length: null with 100 is a wrong parameter, while
    // null with 0 passes as empty input and then fails as data, because an empty transaction
    // cannot be decoded. The 20-byte row uses the start of the good transaction, so only the cut
    // makes it fail.
    const Row rows[] = {
        {"unsigned bytes read as signed", id, W(WT_tron), raw.data(), uint32_t(raw.size()), true, &decoded,
         EC_WRONG_DATA},
        {"cut short", id, W(WT_tron), raw.data(), 20, false, &decoded, EC_WRONG_DATA},
        {"a chain that decodes nothing", id, W(WT_ripple), raw.data(), uint32_t(raw.size()), false, &decoded,
         EC_WRONG_DATA},
        {"no output", id, W(WT_tron), raw.data(), uint32_t(raw.size()), false, nullptr, EC_WRONG_PARAMETER_VALUE},
        {"a length without bytes", id, W(WT_tron), nullptr, 100, false, &decoded, EC_WRONG_PARAMETER_VALUE},
        {"no bytes at all", id, W(WT_tron), nullptr, 0, false, &decoded, EC_WRONG_DATA},
        {"an unknown device", kUnknownId, W(WT_tron), raw.data(), uint32_t(raw.size()), false, &decoded,
         EC_WRONG_PARAMETER_VALUE},
        {"no currency object", id, kNoCurrency, raw.data(), uint32_t(raw.size()), false, &decoded,
         EC_CONDITIONS_NOT_SATISFIED},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(tl_DecodeTransaction(row.device, row.type, row.data, row.length, row.isSigned, row.output),
                  row.answer);
    }
}

// ---------------------------------------------------------------------------
// Size estimate
// ---------------------------------------------------------------------------

// The export's record as a caller that leaves bytes outside its family's
// fields untidy: only the family's fields may be read.
transactionSizeParameters Untidy()
{
    transactionSizeParameters parameters;
    // Fills pointers as well as numbers with 0xA5, so an estimate that follows a pointer of
    // another family's record reads a bad address or gives a wrong size instead of passing by
    // luck, as it could with zeros.
    std::memset(&parameters, 0xA5, sizeof parameters);
    return parameters;
}

// parameters is stored by value, so a test can change its local record after adding a row without
// altering the rows already in the list.
struct SizeRow {
    const char* why;
    walletTypeE type;
    transactionSizeParameters parameters;
    uint32_t size;
    uint32_t result; // through sizeResult; kNotWritten when the estimate writes none
};

// Put into both outputs before each call. It matches none of the expected sizes, so an expected 0
// proves that the export really wrote 0.
constexpr uint32_t kNotWritten = 0xDEADBEEF;

TEST_F(Queries, TransactionSizeByFamily)
{
    // The records keep only pointers to these type lists, and the rows are run after the blocks
    // that build them have ended, so the lists must outlive those blocks. Their lengths have to
    // match the counts given in the records.
    static const uint8_t btcInputs[] = {AT_PKH};
    static const uint8_t btcOutputs[] = {AT_PKH, AT_P2WPKH};
    static const uint8_t shelley[] = {AT_CardanoShelley};
    // One variable serves the rows that ask for a result, since their records hold its address.
    // The loop must reset it, or a row that writes nothing would show the value of the row before.
    uint32_t result = kNotWritten;

    std::vector<SizeRow> rows;
    {
        // One key-hash input, a key-hash and a segwit output, signed:
        // 5 + 1 + 66 + 68 + 8, plus 97 and 105 per input; the fee size
        // 5 + 1 + 8 + 149 + 34 + 31.
        auto p = Untidy();
        // One input, two outputs, signed. The first sum is 148, and 97 and 105 bring it to 350;
        // the fee size adds up to 228. This is the row where the returned size and the value
        // written through the result pointer differ, so it would reveal the two being swapped.
        p.bitcoin = {1, 2, 1, btcInputs, btcOutputs, &result};
        rows.push_back({"Bitcoin", W(WT_bitCoin), p, 350, 228});
    }
    {
        // One signature, one Payment, signed: 132 + 56 + 72 - 32.
        auto p = Untidy();
        p.stellar = {1, 1, 1, &result};
        rows.push_back({"Stellar, signed", W(WT_stellar), p, 228, 228});
        // Without signatures only the base and the operations remain: 132 + 2 × 56 = 244.
        p.stellar = {2, 2, 0, &result};
        rows.push_back({"Stellar, unsigned", W(WT_stellar), p, 244, 244});
    }
    {
        // One Shelley input and one base-address output, no task, with
        // witnesses: 33 + 40 + 69 + 101 + 35.
        auto p = Untidy();
        p.cardano = {1, 1, 0, 1, shelley, shelley, &result};
        rows.push_back({"Cardano", W(WT_cardano), p, 278, 278});
    }
    {
        // 138 and the compact lengths of nonce, tip and amount (1 each);
        // Kusama one more.
        auto p = Untidy();
        // With zero in each field every compact length is at its minimum of one byte: 138 + 3 =
        // 141, and 142 for Kusama from the same record.
        p.polkadot = {{0, 0}, {0, 0, 0, 0}, &result};
        rows.push_back({"Polkadot", W(WT_polkadot), p, 141, 141});
        rows.push_back({"Kusama", W(WT_kusama), p, 142, 142});
    }
    {
        auto p = Untidy();
        // Several families share this small record of a signed flag and a result pointer, so one p
        // serves them all; only the wallet type decides how it is read.
        p.flag = {1, &result};
        rows.push_back({"XRP, signed", W(WT_ripple), p, 188, 188});
        // 148 for a TRX transfer and 69 for the signature.
        rows.push_back({"Tron, signed", W(WT_tron), p, 217, 217});
        // 111 + 102 + 2: a signed plain transfer.
        rows.push_back({"Solana, signed", W(WT_solana), p, 215, 215});
        // Having no estimate is not a failure: the call still succeeds, returns 0 and leaves the
        // result alone.
        rows.push_back({"EOS: no estimate", W(WT_eos), p, 0, kNotWritten});
        // The unsigned sizes are the signed ones less the signature part: 217 - 69 = 148 for Tron
        // and 215 - 65 = 150 for Solana.
        p.flag = {0, &result};
        rows.push_back({"XRP, unsigned", W(WT_ripple), p, 115, 115});
        rows.push_back({"Tron, unsigned", W(WT_tron), p, 148, 148});
        rows.push_back({"Solana, unsigned", W(WT_solana), p, 150, 150});
        // The result pointer is optional. Without it the size is still 217, and result keeps its
        // marker because nothing points to it.
        p.flag = {1, nullptr};
        rows.push_back({"Tron without a result place", W(WT_tron), p, 217, kNotWritten});
    }
    {
        auto p = Untidy();
        p.bnb = {&result};
        rows.push_back({"BNB Beacon: no estimate", W(WT_bnb), p, 0, kNotWritten});
    }
    {
        // Nothing filled: an estimate of 0 is still an answer.
        auto p = Untidy();
        // No field is set here, so the record is 0xA5 throughout, including whatever would be read
        // as a result pointer. These families must answer without looking at it.
        rows.push_back({"Ethereum", W(WT_ethereum), p, 0, kNotWritten});
        rows.push_back({"TON", W(WT_ton), p, 256, kNotWritten});
        rows.push_back({"Crypto.org", W(WT_cryptoOrg), p, 512, kNotWritten});
    }

    for (const SizeRow& row : rows) {
        SCOPED_TRACE(row.why);
        result = kNotWritten;
        uint32_t size = kNotWritten;
        // ASSERT stops the whole test at the first refused row, since the sizes after a refusal
        // would mean nothing.
        ASSERT_EQ(tl_TransactionSize(id, row.type, &row.parameters, &size), EC_NO_ERROR);
        EXPECT_EQ(size, row.size);
        EXPECT_EQ(result, row.result);
    }
}

TEST_F(Queries, TransactionSizeFailures)
{
    transactionSizeParameters parameters{};
    uint32_t size = kNotWritten;
    // Polkadot with zeroed parameters is a request that can be estimated, so each call fails only
    // for the argument it changes.
    EXPECT_EQ(tl_TransactionSize(id, W(WT_polkadot), &parameters, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_TransactionSize(id, W(WT_polkadot), nullptr, &size), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_TransactionSize(kUnknownId, W(WT_polkadot), &parameters, &size), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_TransactionSize(id, kNoCurrency, &parameters, &size), EC_RECORD_NOT_FOUND);
    // Checked once for the three calls that received &size: a refused estimate leaves the caller's
    // value as it was.
    EXPECT_EQ(size, kNotWritten);
}

} // namespace
