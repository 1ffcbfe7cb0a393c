// CurrencyBnbBsc: the bridge slots against Bech32 addresses made in python
// (data/evm_vectors.py, BIP 173 written from its definition), and a transfer
// to the BNB Beacon Chain built, signed by the test device, read back and
// decoded for display.
#include <gtest/gtest.h>

#include "devicelib/currency/CurrencyBnbBsc.h"
#include "devicelib/currency/tests/EvmTestSupport.h"

using namespace evmtest;

namespace {

const char kAccount[] = "751E76E8199196D454941C45D1B3A323F1433BD6";
const char kTokenHub[] = "0000000000000000000000000000000000001004";
const uint256_t kEther(1000000000000000000ull);

} // namespace

TEST(BnbBsc, BridgeAddressConversions)
{
    const CurrencyBnbBsc bsc(false, "BNB", 56, true);
    const CurrencyBnbBsc testnet(true, "BNB", 97, true);
    EXPECT_EQ(bsc.BridgeAddressToHex(Text("bnb_recipient")), kAccount);
    EXPECT_EQ(testnet.BridgeAddressToHex(Text("tbnb_recipient")), kAccount);
    EXPECT_EQ(bsc.HexToBridgeAddress("751e76e8199196d454941c45d1b3a323f1433bd6"), Text("bnb_recipient"));
    EXPECT_EQ(testnet.HexToBridgeAddress(kAccount), Text("tbnb_recipient"));

    // Not a Beacon Chain address of this network: empty.
    for (const std::string& text : {std::string("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"), Text("tbnb_recipient"),
                                    std::string("bnb1qqqq"), std::string()})
        EXPECT_EQ(bsc.BridgeAddressToHex(text), "") << text;

    // Missing bytes count as zero.
    EXPECT_EQ(bsc.HexToBridgeAddress(""), bsc.HexToBridgeAddress(std::string(40, '0')));
    EXPECT_EQ(bsc.HexToBridgeAddress("751e76e8199196d454941c45d1b3a323f1433bd6ffff"), Text("bnb_recipient"));
}

TEST(BnbBsc, TransferOutEndToEnd)
{
    CurrencyBnbBsc bsc(false, "BNB", 56, true);
    currencyExtraInfoS state{};
    state.headBlockTime = 1700000000;
    state.evm.relayFee = 2000000000000000ull; // 0.002 BNB

    // The facade's steps: the destination is the Beacon Chain address, the
    // encoder turns the request into a call of the token hub.
    generateTransactionParameters p = Request(Text("bnb_recipient"), 0);
    AmountToWords(kEther, p.evm.destination.amount);
    p.evm.gasLimit = 100000;
    p.evm.callFunction = static_cast<int32_t>(ETHC_TransferOut);
    const std::string coin(40, '0');
    p.evm.data = reinterpret_cast<const uint8_t*>(coin.data());
    p.evm.dataLength = static_cast<uint32_t>(coin.size());
    ContractCallRequest request;
    request.call = p.evm.callFunction;
    request.parameters = &p;
    request.callData = &p.evm.data;
    request.callDataLength = &p.evm.dataLength;
    request.destination = bsc.BridgeAddressToHex(Text("bnb_recipient"));
    request.chainState = &state;
    request.bridgeContract = bsc.BridgeContractAddress();
    request.bridgeRecipient = bsc.BridgeAddressToHex(Text("bnb_recipient"));
    Bytes callData;
    std::string contract;
    ASSERT_EQ(CurrencyEthereum::EncodeContractCall(request, &callData, &contract), EC_NO_ERROR);
    EXPECT_STREQ(p.evm.destination.address, kTokenHub);

    const Bytes blob = TokenBlob({Bytes(20, 0), "BNB", 18, 0, {0x01}});
    Bytes unsignedBuffer;
    ASSERT_EQ(bsc.GenerateUnsignedTransaction("", &unsignedBuffer, &p, blob), EC_NO_ERROR);
    const Bytes signedBuffer = DeviceSign(unsignedBuffer);

    const std::vector<std::string> details = {"Transfer to Binance chain", "Recipient:\n" + Text("bnb_recipient"),
                                              "Amount (BNB):\n1", "Relay fee (BNB):\n0.002"};
    parsedTransactionS before, after;
    ASSERT_EQ(bsc.ParseTransaction(unsignedBuffer.data(), static_cast<uint32_t>(unsignedBuffer.size()), &before, false,
                                   nullptr, kEther, "BNB"),
              unsignedBuffer.size());
    const uint32_t cut = bsc.ParseTransaction(signedBuffer.data(), static_cast<uint32_t>(signedBuffer.size()), &after,
                                              true, nullptr, kEther, "BNB");
    size_t deviceEnd = 0;
    RlpItems(signedBuffer, 0, &deviceEnd);
    EXPECT_EQ(cut, deviceEnd);
    EXPECT_EQ(before.detailLines, details);
    EXPECT_EQ(after.detailLines, details);
    EXPECT_TRUE(before.entries.empty());
    EXPECT_TRUE(before.infoLines.empty());

    // The test network says so.
    CurrencyBnbBsc testnet(true, "BNB", 56, true);
    parsedTransactionS t;
    ASSERT_NE(testnet.ParseTransaction(unsignedBuffer.data(), static_cast<uint32_t>(unsignedBuffer.size()), &t, false,
                                       nullptr, kEther, "BNB"),
              0u);
    EXPECT_EQ(t.detailLines.at(0), "Transfer to Binance chain test");

    // Without token info, or with token info lacking its extra bytes: refused.
    for (const Bytes& token : {Bytes{}, TokenBlob({Bytes(20, 0), "BNB", 18, 0, {}})}) {
        Bytes other;
        generateTransactionParameters again = p;
        ASSERT_EQ(bsc.GenerateUnsignedTransaction("", &other, &again, token), EC_NO_ERROR);
        EXPECT_EQ(bsc.ParseTransaction(other.data(), static_cast<uint32_t>(other.size()), nullptr, false, nullptr,
                                       kEther, "BNB"),
                  0u);
    }
    // A transferOut to any other contract than the token hub: refused.
    generateTransactionParameters elsewhere = p;
    std::strcpy(elsewhere.evm.destination.address, "0000000000000000000000000000000000001005");
    Bytes other;
    ASSERT_EQ(bsc.GenerateUnsignedTransaction("", &other, &elsewhere, blob), EC_NO_ERROR);
    EXPECT_EQ(bsc.ParseTransaction(other.data(), static_cast<uint32_t>(other.size()), nullptr, false, nullptr, kEther,
                                   "BNB"),
              0u);

    // Decoding for display: the call, its token, the Beacon Chain recipient.
    transactionDataS d;
    ASSERT_TRUE(bsc.DecodeTransaction(signedBuffer.data(), cut, true, &d));
    EXPECT_EQ(d.chainId, 56);
    ASSERT_EQ(d.inputs.size(), 2u);
    EXPECT_EQ(d.inputs[0].operation, "ethcTransferOut");
    EXPECT_EQ(d.inputs[1].address, std::string(40, '0'));
    EXPECT_EQ(d.inputs[1].amount, kEther);
    EXPECT_EQ(d.outputs.at(0).address, Text("bnb_recipient"));
    EXPECT_EQ(d.outputs.at(0).amount, kEther + uint256_t(state.evm.relayFee));
}

TEST(BnbBsc, ApproveOfTheTokenHubSaysTransferOut)
{
    CurrencyBnbBsc bsc(false, "BNB", 56, true);
    generateTransactionParameters p = Request("", 7);
    p.evm.gasLimit = 60000;
    const std::string token = "dAC17F958D2ee523a2206206994597C13D831ec7";
    p.evm.data = reinterpret_cast<const uint8_t*>(token.data());
    p.evm.dataLength = static_cast<uint32_t>(token.size());
    ContractCallRequest request;
    request.call = static_cast<int32_t>(ETHC_Approve);
    request.parameters = &p;
    request.callData = &p.evm.data;
    request.callDataLength = &p.evm.dataLength;
    request.destination = bsc.BridgeContractAddress(); // the facade's choice for an empty destination
    Bytes callData;
    std::string contract;
    ASSERT_EQ(CurrencyEthereum::EncodeContractCall(request, &callData, &contract), EC_NO_ERROR);
    Bytes out;
    ASSERT_EQ(bsc.GenerateUnsignedTransaction("", &out, &p, TokenBlob({FromHex(token), "USDT", 0, 0, {}})), EC_NO_ERROR);
    parsedTransactionS s;
    ASSERT_NE(bsc.ParseTransaction(out.data(), static_cast<uint32_t>(out.size()), &s, false, nullptr, uint256_t(1u),
                                   nullptr),
              0u);
    EXPECT_EQ(s.detailLines, (std::vector<std::string>{"Approve:\nTransfer Out", "Amount (USDT):\n7"}));
}
