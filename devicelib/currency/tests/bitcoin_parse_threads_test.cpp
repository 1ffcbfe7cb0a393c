// One currency object serves every thread of the library: parses of unsigned
// and signed data, ids, decodings and builds run on one object at once and
// each answers as if it ran alone. Also run under ThreadSanitizer.

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "devicelib/currency/tests/BitcoinTestSupport.h"

using namespace btctest;

namespace {

struct Expected {
    Bytes data;
    bool isSigned;
    uint32_t result;
    std::string firstAddress;
    std::string id;
};

} // namespace

TEST(BitcoinParseThreads, OneObjectManyParses)
{
    CurrencyBitCoin btc(false, "BTC");
    const Bytes keyHash = FromHex("010966776006953d5567439e5e39f86a0d273bee");
    const Bytes publicKey(33, 0x02);

    // Work items of different shapes: the hand-made unsigned buffer, the
    // BIP 143 signed examples, an unsigned buffer signed by the stand-in
    // device, and bytes that do not parse.
    std::vector<Expected> work;
    Bytes fixture;
    for (const auto& row : ReadFixture("bitcoin_unsigned_fixture.txt")) {
        if (row[0] == "unsigned")
            fixture = FromHex(row.at(1));
    }
    for (const auto& row : ReadFixture("bip143_txids.txt"))
        work.push_back({FromHex(row.at(3)), true, 0, "", row.at(2)});
    work.push_back({fixture, false, 0, "", ""});
    unspentOutputS coin;
    Bytes built;
    {
        Tx prev;
        prev.inputs.push_back({Bytes(32, 0x55), 0, {}, 0xFFFFFFFF, {}});
        Bytes script = {0x00, 0x14};
        script.insert(script.end(), keyHash.begin(), keyHash.end());
        prev.outputs.push_back({90000, script});
        coin.txId = DisplayId(prev);
        coin.amount = uint256_t(90000);
        coin.addressType = AT_P2WPKH;
        const Bytes raw = Serialize(prev, false);
        coin.script.assign(raw.begin(), raw.end());
        Bytes unsignedData;
        ASSERT_EQ(btc.GenerateUtxoTransaction("16UwLL9Risc3QfPqBUvKofHmBQ7wMtjvM", &unsignedData,
                                              {{"bc1qqyykvamqq62n64t8gw09uw0cdgxjwwlw7mypam", uint256_t(80000)}},
                                              {coin}),
                  EC_NO_ERROR);
        const Tx signedTx = SignLikeDevice(unsignedData, {4}, publicKey);
        work.push_back({unsignedData, false, 0, "", ""});
        built = unsignedData;
        work.push_back({Serialize(signedTx, true), true, 0, "", DisplayId(signedTx)});
    }
    work.push_back({Bytes(fixture.begin(), fixture.begin() + 300), false, 0, "", ""});

    // Answers of the calls made one at a time.
    for (Expected& e : work) {
        parsedTransactionS parsed;
        e.result = btc.ParseTransaction(e.data.data(), static_cast<uint32_t>(e.data.size()), &parsed, e.isSigned,
                                        nullptr, uint256_t(100000000), nullptr);
        if (!parsed.entries.empty())
            e.firstAddress = parsed.entries[0].address;
    }
    ASSERT_EQ(work.back().result, 0u);

    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 40; ++round) {
                const Expected& e = work[(t + round) % work.size()];
                parsedTransactionS parsed;
                const uint32_t result =
                    btc.ParseTransaction(e.data.data(), static_cast<uint32_t>(e.data.size()), &parsed, e.isSigned,
                                         nullptr, uint256_t(100000000), nullptr);
                const std::string first = parsed.entries.empty() ? "" : parsed.entries[0].address;
                if (result != e.result || first != e.firstAddress)
                    ++mismatches;
                if (e.isSigned) {
                    char text[65];
                    uint32_t length = sizeof text;
                    btc.TransactionIdFromData(e.data.data(), static_cast<uint32_t>(e.data.size()), text, &length);
                    if (std::string(text) != e.id)
                        ++mismatches;
                } else {
                    transactionDataS decoded;
                    const bool ok =
                        btc.DecodeTransaction(e.data.data(), static_cast<uint32_t>(e.data.size()), false, &decoded);
                    if (ok != (e.result != 0))
                        ++mismatches;
                }
                if (btc.AddressType("16UwLL9Risc3QfPqBUvKofHmBQ7wMtjvM") != AT_PKH)
                    ++mismatches;
                if (round % 8 == 0) {
                    // A build reads its own result back as part of its work.
                    Bytes out;
                    if (btc.GenerateUtxoTransaction("16UwLL9Risc3QfPqBUvKofHmBQ7wMtjvM", &out,
                                                    {{"bc1qqyykvamqq62n64t8gw09uw0cdgxjwwlw7mypam",
                                                      uint256_t(80000)}},
                                                    {coin})
                            != EC_NO_ERROR
                        || out != built)
                        ++mismatches;
                }
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    EXPECT_EQ(mismatches.load(), 0);
}
