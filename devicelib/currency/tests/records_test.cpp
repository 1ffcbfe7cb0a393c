// The records the currency engine shares with the wallet facade and the
// program: field order and widths that static_assert cannot reach (records
// with std::string members are not standard layout), the fixed array stride
// of nftBalanceS, and the two amount layouts.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <type_traits>

#include "devicelib/api/TLRecords.h"
#include "devicelib/currency/CurrencyRecords.h"

namespace {

// Offsets of members in declaration order must rise.
template <typename R>
std::ptrdiff_t At(const R& record, const void* member)
{
    return static_cast<const char*>(member) - reinterpret_cast<const char*>(&record);
}

void ExpectRising(const std::vector<std::ptrdiff_t>& offsets)
{
    for (size_t i = 1; i < offsets.size(); ++i)
        EXPECT_LT(offsets[i - 1], offsets[i]) << "member " << i << " is out of order";
}

TEST(Records, TransactionEntryOrderAndWidths)
{
    static_assert(std::is_same_v<decltype(transactionEntryS::amount), uint256_t>);
    static_assert(std::is_same_v<decltype(transactionEntryS::reserved1), int32_t>);
    static_assert(std::is_same_v<decltype(transactionEntryS::reserved2), int32_t>);
    static_assert(std::is_same_v<decltype(transactionEntryS::addressType), uint8_t>);
    const transactionEntryS e;
    ExpectRising({At(e, &e.address), At(e, &e.amount), At(e, &e.operation), At(e, &e.memo), At(e, &e.reserved1),
                  At(e, &e.reserved2), At(e, &e.addressType)});
    // A writer starts from zero.
    EXPECT_EQ(e.reserved1, 0);
    EXPECT_EQ(e.reserved2, 0);
    EXPECT_EQ(e.addressType, 0);
    EXPECT_EQ(e.amount, uint256_t(0));
}

TEST(Records, TransactionDataOrderAndWidths)
{
    static_assert(std::is_same_v<decltype(transactionDataS::feeUnits), uint64_t>);
    static_assert(std::is_same_v<decltype(transactionDataS::feePrice), uint64_t>);
    static_assert(std::is_same_v<decltype(transactionDataS::confirmations), uint64_t>);
    static_assert(std::is_same_v<decltype(transactionDataS::time), int64_t>);
    static_assert(std::is_same_v<decltype(transactionDataS::size), uint64_t>);
    static_assert(std::is_same_v<decltype(transactionDataS::nonce), int64_t>);
    static_assert(std::is_same_v<decltype(transactionDataS::chainId), int64_t>);
    static_assert(std::is_same_v<decltype(transactionDataS::status), uint8_t>);
    const transactionDataS d;
    ExpectRising({At(d, &d.txId), At(d, &d.inputs), At(d, &d.outputs), At(d, &d.feeUnits), At(d, &d.feePrice),
                  At(d, &d.confirmations), At(d, &d.time), At(d, &d.size), At(d, &d.nonce), At(d, &d.chainId),
                  At(d, &d.status), At(d, &d.extraInfo)});
    // The seven numbers sit side by side, so the currencies' n1 to n7 are
    // these words in this order.
    EXPECT_EQ(At(d, &d.chainId) - At(d, &d.feeUnits), 6 * 8);
    EXPECT_EQ(d.feeUnits | d.feePrice | d.confirmations | d.size, 0u);
    EXPECT_EQ(d.time | d.nonce | d.chainId, 0);
    EXPECT_EQ(d.status, 0);
}

TEST(Records, UnspentOutputAndOtherStringRecords)
{
    static_assert(std::is_same_v<decltype(unspentOutputS::outputIndex), uint32_t>);
    static_assert(std::is_same_v<decltype(unspentOutputS::addressType), uint32_t>);
    static_assert(std::is_same_v<decltype(unspentOutputS::amount), uint256_t>);
    const unspentOutputS u;
    ExpectRising({At(u, &u.txId), At(u, &u.outputIndex), At(u, &u.amount), At(u, &u.address), At(u, &u.addressType),
                  At(u, &u.script)});

    static_assert(std::is_same_v<decltype(tokenInfoS::signedBlob), uint8_t[192]>);
    const tokenInfoS t;
    ExpectRising({At(t, &t.contractAddress), At(t, &t.name), At(t, &t.shortName), At(t, &t.decimals),
                  At(t, &t.isDeprecated), At(t, &t.canTransferTo), At(t, &t.type), At(t, &t.signedBlob),
                  At(t, &t.signedBlobLength)});

    const backupEraseResultS b;
    ExpectRising({At(b, &b.name), At(b, &b.result)});

    const destinationS dest;
    ExpectRising({At(dest, &dest.address), At(dest, &dest.amount)});
}

TEST(Records, ParsedTransactionStartsAsAReaderExpects)
{
    const parsedTransactionS p;
    ExpectRising({At(p, &p.valid), At(p, &p.entries), At(p, &p.infoLines), At(p, &p.detailLines),
                  At(p, &p.unknownDataWarnings), At(p, &p.decimalsWarnings), At(p, &p.multiplier), At(p, &p.fee),
                  At(p, &p.feePrice), At(p, &p.maxPriorityFee), At(p, &p.size), At(p, &p.currencyName)});
    EXPECT_EQ(p.valid, 0);
    EXPECT_EQ(p.fee, UINT64_MAX);
    EXPECT_EQ(p.feePrice, 1u);
    EXPECT_EQ(p.maxPriorityFee, -1);
}

// The caller passes an array of nftBalanceS and the library writes it by
// hand: every element is 289 bytes, whatever family filled it.
TEST(Records, NftBalanceArrayStride)
{
    nftBalanceS holdings[3];
    std::memset(holdings, 0, sizeof holdings);
    ASSERT_EQ(sizeof holdings, 3u * 289u);

    std::strcpy(holdings[1].cardano.owner, "owner");
    std::memset(holdings[1].cardano.contract, 'c', sizeof holdings[1].cardano.contract - 1);
    const auto* bytes = reinterpret_cast<const uint8_t*>(holdings);
    EXPECT_EQ(bytes[289], 'o');
    EXPECT_EQ(bytes[289 + 129], 'c');
    EXPECT_EQ(bytes[289 + 288 - 1], 'c'); // the contract fills its element to the last byte but its NUL
    EXPECT_EQ(bytes[289 + 288], 0);
    EXPECT_EQ(bytes[2 * 289], 0);

    holdings[2].evm.tokenId[31] = 0x2A;
    EXPECT_EQ(bytes[2 * 289 + 129 + 20 + 31], 0x2A);
    holdings[0].solana.contract[0] = 'M';
    EXPECT_EQ(bytes[97], 'M');
}

// Where amounts are four 64-bit words the least significant comes first;
// uint256_t keeps its upper half first. The reference values are built from
// decimal text, independently of either layout.
TEST(Records, AmountWordOrder)
{
    struct AmountCase {
        const char* why;
        uint256_t value;
        uint64_t words[4];
    };
    const AmountCase cases[] = {
        {"2^64: an EVM balance just past one word", uint256_t(std::string("18446744073709551616")), {0, 1, 0, 0}},
        {"2^200", uint256_t(std::string("1606938044258990275541962092341162602522202993782792835301376")),
         {0, 0, 0, uint64_t{1} << 8}},
        {"one below 2^256",
         uint256_t(std::string("0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff")),
         {UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX}},
        {"each word distinct",
         uint256_t(std::string("0x0000000000000004000000000000000300000000000000020000000000000001")),
         {1, 2, 3, 4}},
        {"one satoshi", uint256_t(1), {1, 0, 0, 0}},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.why);
        uint64_t words[4] = {9, 9, 9, 9};
        AmountToWords(c.value, words);
        EXPECT_EQ(std::vector<uint64_t>(words, words + 4), std::vector<uint64_t>(c.words, c.words + 4));
        EXPECT_EQ(AmountFromWords(c.words), c.value);
    }
}

TEST(Records, AmountWordsInsideRecords)
{
    // The Part-wide example: an EVM address holding 2^64 units.
    balanceReply reply{};
    const uint256_t twoTo64 = uint256_t(1) << 64;
    AmountToWords(twoTo64, reply.wide.balance);
    EXPECT_EQ(reply.words[0], 0u);
    EXPECT_EQ(reply.words[1], 1u);
    EXPECT_EQ(reply.words[2], 0u);
    EXPECT_EQ(reply.words[3], 0u);

    generateTransactionParameters parameters{};
    const uint256_t big = uint256_t(1) << 200;
    AmountToWords(big, parameters.evm.destination.amount);
    AmountToWords(twoTo64, parameters.evm.multiplier);
    EXPECT_EQ(parameters.evm.destination.amount[3], uint64_t{1} << 8);
    EXPECT_EQ(AmountFromWords(parameters.evm.destination.amount), big);
    EXPECT_EQ(AmountFromWords(parameters.evm.multiplier), twoTo64);
}

static_assert(AmountFromWords(std::array<uint64_t, 4>{0, 1, 0, 0}.data()) == uint256_t(1) << 64);

} // namespace

namespace {

// `{}` is how a writer starts a record: every byte of every form reads 0,
// whichever form the chain later fills.
template <typename R>
void ExpectBracesClearAll()
{
    alignas(R) unsigned char storage[sizeof(R)];
    std::memset(storage, 0xAA, sizeof storage);
    R* record = new (storage) R{};
    for (size_t i = 0; i < sizeof(R); ++i)
        ASSERT_EQ(storage[i], 0) << "byte " << i;
    record->~R();
}

TEST(Records, BracesClearEveryForm)
{
    ExpectBracesClearAll<generateTransactionParameters>();
    ExpectBracesClearAll<balanceReply>();
    ExpectBracesClearAll<nftBalanceS>();
}

TEST(Records, CurrencyExtraInfoFormsClearedByBraces)
{
    alignas(currencyExtraInfoS) unsigned char storage[sizeof(currencyExtraInfoS)];
    std::memset(storage, 0xAA, sizeof storage);
    auto* info = new (storage) currencyExtraInfoS{};
    EXPECT_EQ(info->polkadot.runtimeDataLength, 0u);
    EXPECT_EQ(info->polkadot.genesisHash[31], 0);
    EXPECT_EQ(info->evm.chainId, 0u);
    EXPECT_EQ(info->eos.recommendedNetwork, 0u);
}

} // namespace
