// One CurrencyCardano object serves every thread of the library: builds,
// read-backs, ids and address checks run on it at once (also under
// ThreadSanitizer).
#include "devicelib/currency/CurrencyCardano.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "devicelib/currency/tests/CardanoTestSupport.h"

namespace {

using namespace CardanoTest;

TEST(CardanoThreads, SharedObject)
{
    CurrencyCardano currency(false);
    const TransactionRow& row = Transactions().rows.at("register_delegate_vote");
    const std::string key = Wallet().KeyMaterial();
    const std::string base = Addresses().addr.at("wallet").at("main 16");
    const std::string byron = Addresses().addr.at("wallet").at("main 15");

    std::vector<transactionEntryS> destinations(1);
    destinations[0].address = base;
    destinations[0].amount = uint256_t(1800000u);
    std::vector<unspentOutputS> unspent(1);
    unspent[0].txId = std::string(64, 'a');
    unspent[0].amount = uint256_t(2000000u);
    unspent[0].address = base;
    cardanoParametersS parameters{};
    parameters.fee = 200000;

    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                std::vector<uint8_t> out;
                if (currency.GenerateCardanoTransaction(key, &out, destinations, unspent, parameters, {}) != EC_NO_ERROR
                    || out.size() != 862)
                    ++failures;
                parsedTransactionS parsed;
                if (currency.ParseTransaction(row.signedBytes.data(), uint32_t(row.signedBytes.size()), &parsed, true,
                                              nullptr, uint256_t(1000000u), nullptr)
                    != row.signedBytes.size())
                    ++failures;
                char id[65];
                uint32_t capacity = sizeof id;
                if (currency.TransactionIdFromData(row.signedBytes.data(), uint32_t(row.signedBytes.size()), id,
                                                   &capacity)
                        != EC_NO_ERROR
                    || row.id != id)
                    ++failures;
                if (currency.ValidatedAddress(key.c_str()) != base || currency.AddressType(byron) != 15)
                    ++failures;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(failures.load(), 0);
}

} // namespace
