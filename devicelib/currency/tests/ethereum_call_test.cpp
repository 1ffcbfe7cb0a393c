// ABI call data of token calls: CurrencyEthereum::EncodeContractCall against
// call data encoded by hand in python from the Solidity contract ABI rules
// (data/evm_vectors.py), its refusals, and the call reader.
#include <gtest/gtest.h>

#include <cstring>

#include "devicelib/currency/CurrencyEthereum.h"
#include "devicelib/currency/tests/EvmTestSupport.h"

using namespace evmtest;

namespace {

const std::string kContract = "dAC17F958D2ee523a2206206994597C13D831ec7";
const std::string kDest = "5AAEB6053F3E94C9B9A09F33669435E7EF1BEAED";
const std::string kSource = "fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359";

struct Call {
    generateTransactionParameters parameters{};
    std::string contractText;
    ContractCallRequest request;
    Bytes callData;
    std::string contract;

    Call(EthCallE call, const std::string& contractText, const uint256_t& amount) : contractText(contractText)
    {
        parameters = Request("original destination", 0);
        AmountToWords(amount, parameters.evm.destination.amount);
        parameters.evm.data = reinterpret_cast<const uint8_t*>(this->contractText.data());
        parameters.evm.dataLength = static_cast<uint32_t>(this->contractText.size());
        request.call = static_cast<int32_t>(call);
        request.parameters = &parameters;
        request.callData = &parameters.evm.data;
        request.callDataLength = &parameters.evm.dataLength;
        request.source = kSource;
        request.destination = kDest;
    }
    uint16_t Encode() { return CurrencyEthereum::EncodeContractCall(request, &callData, &contract); }
};

const uint256_t kBigAmount = (uint256_t(0xAB) << 248) | uint256_t(0x0102);

} // namespace

TEST(EthereumCall, TokenCallsMatchTheAbiFixtures)
{
    const struct {
        EthCallE call;
        const char* fixture;
        uint256_t amount;
    } cases[] = {
        {ETHC_Transfer, "abi_transfer", kBigAmount}, // the top byte of the amount word is not zero
        {ETHC_Approve, "abi_approve", kBigAmount},
        {ETHC_SafeTransferFrom, "abi_safeTransferFrom", uint256_t(42u)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        for (const char* prefix : {"", "0x", "0X"}) {
            Call call(c.call, prefix + kContract, c.amount);
            ASSERT_EQ(call.Encode(), EC_NO_ERROR);
            EXPECT_EQ(ToHex(call.callData), Text(c.fixture));
            // The contract is now the destination, the amount moved into the call data.
            EXPECT_STREQ(call.parameters.evm.destination.address, kContract.c_str());
            EXPECT_EQ(AmountFromWords(call.parameters.evm.destination.amount), uint256_t(0u));
            EXPECT_EQ(call.parameters.evm.data, call.callData.data());
            EXPECT_EQ(call.parameters.evm.dataLength, call.callData.size());
            EXPECT_EQ(call.contract, kContract);
        }
    }
}

// TRC-20 calls use the same encoder with a Tron contract: 0x41 and 20 bytes,
// as hexadecimal or Base58Check text. The contract text stays as given.
TEST(EthereumCall, TronContractsAreAccepted)
{
    for (const std::string& contract : {"41" + kContract, Text("tron_contract_base58")}) {
        SCOPED_TRACE(contract);
        Call call(ETHC_Transfer, contract, kBigAmount);
        ASSERT_EQ(call.Encode(), EC_NO_ERROR);
        EXPECT_EQ(ToHex(call.callData), Text("abi_transfer"));
        EXPECT_STREQ(call.parameters.evm.destination.address, contract.c_str());
        EXPECT_EQ(call.contract, contract);
    }
    std::string badChecksum = Text("tron_contract_base58");
    badChecksum.back() = badChecksum.back() == 'j' ? 'k' : 'j';
    for (const std::string& contract : {"42" + kContract, badChecksum}) {
        Call call(ETHC_Transfer, contract, kBigAmount);
        EXPECT_EQ(call.Encode(), EC_WRONG_PARAMETER_VALUE) << contract;
    }
    // Not for the BNB Smart Chain bridge, whose word 1 is an EVM contract.
    currencyExtraInfoS state{};
    Call out(ETHC_TransferOut, "41" + kContract, kBigAmount);
    out.request.chainState = &state;
    out.request.bridgeContract = "0000000000000000000000000000000000001004";
    out.request.bridgeRecipient = "751E76E8199196D454941C45D1B3A323F1433BD6";
    EXPECT_EQ(out.Encode(), EC_WRONG_PARAMETER_VALUE);
}

TEST(EthereumCall, AddressesThatAreNot20BytesAreRefused)
{
    const std::string longText(300, 'a');
    struct Case {
        const char* what;
        EthCallE call;
        std::string contract;
        std::string destination;
        std::string source;
    } cases[] = {
        // An odd digit count must not become the zero address (tokens burnt).
        {"odd-length destination", ETHC_Transfer, kContract, kDest.substr(1), kSource},
        {"odd-length source", ETHC_SafeTransferFrom, kContract, kDest, kSource.substr(1)},
        {"destination of 19 bytes", ETHC_Approve, kContract, kDest.substr(2), kSource},
        {"destination of 21 bytes", ETHC_Transfer, kContract, kDest + "00", kSource},
        {"empty destination", ETHC_Transfer, kContract, "", kSource},
        {"destination not hexadecimal", ETHC_Transfer, kContract, "zz" + kDest.substr(2), kSource},
        // An undecodable contract must not give an empty `to` (a contract creation).
        {"contract not hexadecimal", ETHC_Transfer, "0xZZC17F958D2ee523a2206206994597C13D831ec7", kDest, kSource},
        {"contract of 19 bytes", ETHC_Transfer, kContract.substr(2), kDest, kSource},
        {"contract shorter than 3 characters", ETHC_Transfer, "0x", kDest, kSource},
        {"contract longer than a destination can hold", ETHC_Transfer, longText, kDest, kSource},
        {"bridge transfer of a one-character contract", ETHC_TransferOut, "0", kDest, kSource},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Call call(c.call, c.contract, uint256_t(5u));
        call.request.destination = c.destination;
        call.request.source = c.source;
        call.request.bridgeRecipient = "751E76E8199196D454941C45D1B3A323F1433BD6";
        call.request.bridgeContract = "0000000000000000000000000000000000001004";
        const currencyExtraInfoS state{};
        call.request.chainState = &state;
        const generateTransactionParameters before = call.parameters;
        EXPECT_EQ(call.Encode(), EC_WRONG_PARAMETER_VALUE);
        EXPECT_EQ(std::memcmp(&before, &call.parameters, sizeof before), 0) << "the request was changed";
        EXPECT_TRUE(call.callData.empty());
    }

    // A missing contract text.
    Call call(ETHC_Transfer, kContract, uint256_t(5u));
    call.parameters.evm.data = nullptr;
    EXPECT_EQ(call.Encode(), EC_WRONG_PARAMETER_VALUE);
    // The contract text ends at its NUL even when the length says more.
    Call withNul(ETHC_Transfer, kContract + std::string(1, '\0') + "junk", uint256_t(5u));
    EXPECT_EQ(withNul.Encode(), EC_NO_ERROR);
    EXPECT_EQ(withNul.contract, kContract);
}

TEST(EthereumCall, OtherCallsChangeNothing)
{
    for (EthCallE c : {ETHC_None, ETHC_Unknown, ETHC_TransferFrom}) {
        Call call(c, "anything", uint256_t(5u));
        const generateTransactionParameters before = call.parameters;
        EXPECT_EQ(call.Encode(), EC_NO_ERROR);
        EXPECT_EQ(std::memcmp(&before, &call.parameters, sizeof before), 0);
        EXPECT_TRUE(call.contract.empty());
    }
}

TEST(EthereumCall, TransferOutNeedsARecipientAndTheBridge)
{
    currencyExtraInfoS state{};
    state.headBlockTime = 1700000000;
    state.evm.relayFee = 2000000000000000ull;
    const uint256_t ether(1000000000000000000ull);

    Call coin(ETHC_TransferOut, "0000000000000000000000000000000000000000", ether);
    coin.request.chainState = &state;
    coin.request.bridgeContract = "0000000000000000000000000000000000001004";
    coin.request.bridgeRecipient = "751E76E8199196D454941C45D1B3A323F1433BD6";
    coin.parameters.evm.destination.addressType = AT_VelasLegacy;
    ASSERT_EQ(coin.Encode(), EC_NO_ERROR);
    EXPECT_EQ(ToHex(coin.callData), Text("abi_transferOut_coin"));
    // The coin itself travels as value, with the relay fee on top.
    EXPECT_EQ(AmountFromWords(coin.parameters.evm.destination.amount), ether + uint256_t(state.evm.relayFee));
    EXPECT_STREQ(coin.parameters.evm.destination.address, "0000000000000000000000000000000000001004");
    EXPECT_EQ(coin.parameters.evm.destination.addressType, AT_PKH);
    EXPECT_EQ(coin.contract, "0000000000000000000000000000000000000000");

    Call token(ETHC_TransferOut, "0x" + kContract, uint256_t(5) * ether);
    token.request.chainState = &state;
    token.request.bridgeContract = "0000000000000000000000000000000000001004";
    token.request.bridgeRecipient = "751e76e8199196d454941c45d1b3a323f1433bd6";
    ASSERT_EQ(token.Encode(), EC_NO_ERROR);
    EXPECT_EQ(ToHex(token.callData), Text("abi_transferOut_token"));
    EXPECT_EQ(AmountFromWords(token.parameters.evm.destination.amount), uint256_t(state.evm.relayFee));
    EXPECT_EQ(token.contract, kContract);

    // No recipient, a recipient that is not 20 bytes, or no bridge: refused.
    for (const auto& [recipient, bridge] : {std::pair<std::string, std::string>{"", "0000000000000000000000000000000000001004"},
                                            {"751E76", "0000000000000000000000000000000000001004"},
                                            {"751E76E8199196D454941C45D1B3A323F1433BD6", ""}}) {
        Call refused(ETHC_TransferOut, kContract, ether);
        refused.request.chainState = &state;
        refused.request.bridgeRecipient = recipient;
        refused.request.bridgeContract = bridge;
        EXPECT_EQ(refused.Encode(), EC_WRONG_PARAMETER_VALUE) << recipient << " / " << bridge;
    }
}

TEST(EthereumCall, CallReader)
{
    const Bytes transfer = Vec("abi_transfer");
    const Bytes transferFrom = Vec("abi_transferFrom");
    const Bytes transferOut = Vec("abi_transferOut_token");
    struct Case {
        const char* what;
        Bytes data;
        uint256_t value;
        int32_t call;
        std::vector<std::string> arguments;
    } cases[] = {
        {"empty", {}, uint256_t(7u), ETHC_None, {}},
        {"one byte", {0xa9}, uint256_t(0u), kEthCallUnreadable, {}},
        {"three bytes", {0xa9, 0x05, 0x9c}, uint256_t(0u), kEthCallUnreadable, {}},
        {"unknown selector", {1, 2, 3, 4}, uint256_t(7u), ETHC_Unknown, {}},
        {"transfer", transfer, uint256_t(0u), static_cast<int32_t>(ETHC_Transfer), {Upper(kContract), "0"}},
        {"transfer with a value", transfer, uint256_t(1u), kEthCallUnreadable, {}},
        {"transfer of 67 bytes", Bytes(transfer.begin(), transfer.end() - 1), uint256_t(0u), kEthCallUnreadable, {}},
        {"transferFrom", transferFrom, uint256_t(0u), static_cast<int32_t>(ETHC_TransferFrom),
         {Upper(kSource), Upper(kContract), "0"}},
        {"transferFrom of 99 bytes", Bytes(transferFrom.begin(), transferFrom.end() - 1), uint256_t(0u),
         kEthCallUnreadable, {}},
        {"transferOut", transferOut, uint256_t(3u), static_cast<int32_t>(ETHC_TransferOut),
         {Upper(kContract), "751E76E8199196D454941C45D1B3A323F1433BD6", "5000000000000000000", "1700003600"}},
        {"transferOut of 131 bytes", Bytes(transferOut.begin(), transferOut.end() - 1), uint256_t(0u),
         kEthCallUnreadable, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EvmTransaction tx;
        tx.contract = FromHex(kContract);
        tx.destination = tx.contract;
        tx.value = c.value;
        EXPECT_EQ(CurrencyEthereum::DecodeCall(c.data, &tx), c.call);
        EXPECT_EQ(tx.call, c.call);
        if (c.call != kEthCallUnreadable) {
            EXPECT_EQ(tx.arguments, c.arguments);
        }
    }

    EvmTransaction tx;
    tx.contract = FromHex(kContract);
    ASSERT_EQ(CurrencyEthereum::DecodeCall(transfer, &tx), static_cast<int32_t>(ETHC_Transfer));
    EXPECT_EQ(ToHex(tx.destination), "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed");
    EXPECT_EQ(tx.value, kBigAmount);
    tx.value = uint256_t(0u);
    ASSERT_EQ(CurrencyEthereum::DecodeCall(transferFrom, &tx), static_cast<int32_t>(ETHC_TransferFrom));
    EXPECT_EQ(ToHex(tx.destination), "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed");
    EXPECT_EQ(tx.value, uint256_t(42u));
}

TEST(EthereumCall, BigEndianToUint256ReadsWhatIsThere)
{
    const Bytes bytes = {0x01, 0x02, 0x03};
    const uint8_t* p = bytes.data();
    EXPECT_EQ(BigEndianToUint256(&p, 2, bytes.data() + bytes.size()), uint256_t(0x0102u));
    EXPECT_EQ(p, bytes.data() + 2);
    EXPECT_EQ(BigEndianToUint256(&p, 8, bytes.data() + bytes.size()), uint256_t(0x03u));
    EXPECT_EQ(p, bytes.data() + 3);
    EXPECT_EQ(BigEndianToUint256(&p, 8, bytes.data() + bytes.size()), uint256_t(0u));
}
