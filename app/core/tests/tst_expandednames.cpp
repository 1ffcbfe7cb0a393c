// Expanded names and expanded type names of currencies: real names of every
// kind of currency written out by hand, the readings back, and the names that
// mean nothing.

#include <QtTest>

#include "app/core/ExpandedNames.h"
#include "app/core/TSInfo.h"
#include "shared/tools/TSTools.h"

using Type = TSInfo::WalletTypeE;
using Custom = TSInfo::CustomizableCurrencyTypeE;
using Record = TSInfo::walletTypeWithAddressS;
using FullCustom = TSInfo::fullCustomTypeS;


namespace {

// The cast looks nothing up: a code for which TSInfo has no enumerator passes through as a plain
// value, which the constants below rely on. The same conversion serves the fiat codes, the custom
// token indexes and the rows of the built-in table.
Type T(uint32_t code)
{
    // The unsigned code goes through int32_t first. The codes written out in this test all lie
    // below 0x80000000, so that step keeps their value.
    return static_cast<Type>(static_cast<int32_t>(code));
}

// Types the program has no enumerator for.
const Type kTon = T(0x160000);
// Each token code from here to kTronTrc20 has bit 0x20000000 set, the bit by which
// everyTableCurrencyRoundTrips tells a token from a coin; kTon lacks it. The low 12 bits are zero
// throughout, so no code carries a custom token index. A code with an index could not pass
// realNames, because the name drops the index and the reading could not restore it.
const Type kVelasErc20 = T(0x220c0000);
const Type kVelasErc721 = T(0x2a0c0000);
// Holds no number of a particular user network: 0x1023000, used further down, has 0x3000 set in
// those bits, and here they are clear. That makes it the general type which a name such as
// ETHCUSTOM_250~ERC20~... can read back to.
const Type kUserNetworkErc20 = T(0x23020000);
const Type kSolanaSplNft = T(0x2c120000);
const Type kVelasNativeSpl = T(0x28121000);
const Type kTronTrc10 = T(0x2e0a0000);
const Type kTronTrc20 = T(0x220a0000);
// Fiat currencies: all family bits set, the fiat table's row in the low bits.
Type fiat(TSInfo::FiatTypeE f)
{
    // The OR adds up correctly only while the row stays clear of the bits of 0x1fe0000, so below
    // 0x20000. Row 18, for example, gives 0x1fe0012.
    return T(0x1fe0000u | static_cast<uint32_t>(f));
}

// Real contract addresses and token identifiers.
const QString kUsdtEth = QStringLiteral("0xdAC17F958D2ee523a2206206994597C13D831ec7");
// The mixed letter case in these addresses matters: a conversion that folded the address to one
// case would fail the exact comparisons in realNames.
const QString kBaycEth = QStringLiteral("0xBC4CA0EdA7647A8aB7C2061c2E118A18a936f13D");
const QString kUsdcPolygon = QStringLiteral("0x2791Bca1f2de4661ED88A30C99A7a9449Aa84174");
const QString kUsdtBsc = QStringLiteral("0x55d398326f99059fF775485246999027B3197955");
const QString kUsdcSolana = QStringLiteral("EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v");
const QString kUsdtTron = QStringLiteral("TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t");
const QString kAdaAsset = QStringLiteral("f43a62fdc3965df486de8a0d32fe800963589c41b38946602a0dc53541474958");
// A token identifier need not look like an address. This one contains a hyphen, which must pass
// through as ordinary text; only the tilde and the underscore act as separators in the names
// tested here.
const QString kBusdBep2 = QStringLiteral("BUSD-BD1");

} // namespace

// Checks four conversions against each other: record to name, name to record, name to kind of
// token, and kind of token to type name. Qt Test runs a slot once for each row that the slot of
// the same name ending in _data supplies; slots without such a partner run once. The class holds
// no state, so the tests do not depend on their order.
class TestExpandedNames : public QObject {
    Q_OBJECT

private slots:
    void realNames_data();
    void realNames();
    void namesReadAsOtherRecords_data();
    void namesReadAsOtherRecords();
    void meaninglessNames_data();
    void meaninglessNames();
    void customTokenIndexIsNotNamed();
    void anyTypeGoesUnchanged();
    void noTypeHasNoName();
    void everyTableCurrencyRoundTrips();
    void everyFiatRoundTrips();
    void customTypes_data();
    void customTypes();
    void typeNamesOfCustomTypes_data();
    void typeNamesOfCustomTypes();
};

// Each record and its expanded name, both ways.
void TestExpandedNames::realNames_data()
{
    // Each row must stream its values in the order and with the types of these columns, since Qt
    // Test checks the types only at run time. Plain string literals are converted to QString for
    // the text columns.
    QTest::addColumn<Type>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("chainId");
    QTest::addColumn<QString>("name");

    // Stands for an absent address or chain id. QCOMPARE treats a null and an empty QString as
    // equal, so these rows do not fix which of the two a reading returns.
    const QString none;
    // Coins: the parent chain's internal name, which is not always the ticker.
    QTest::newRow("Bitcoin") << TSInfo::WT_bitCoin << none << none << "BTC";
    QTest::newRow("Bitcoin Cash") << TSInfo::WT_bitCoinCash << none << none << "BCH";
    QTest::newRow("Litecoin") << TSInfo::WT_liteCoin << none << none << "LTC";
    QTest::newRow("Dash") << TSInfo::WT_dash << none << none << "DASH";
    QTest::newRow("Dogecoin") << TSInfo::WT_dogeCoin << none << none << "DOGE";
    QTest::newRow("Groestlcoin") << TSInfo::WT_groestlCoin << none << none << "GRS";
    QTest::newRow("XRP") << TSInfo::WT_ripple << none << none << "XRP";
    QTest::newRow("Stellar") << TSInfo::WT_stellar << none << none << "XLM";
    QTest::newRow("EOS") << TSInfo::WT_eos << none << none << "EOS";
    QTest::newRow("BNB Beacon Chain") << TSInfo::WT_bnb << none << none << "BNB";
    QTest::newRow("Tron") << TSInfo::WT_tron << none << none << "TRX";
    QTest::newRow("Velas") << TSInfo::WT_velas << none << none << "VLX";
    // Velas has two chains, and each needs its own name: VLX for one and VLS for the other. If
    // they shared a name, one of the two rows could not read back to its own type.
    QTest::newRow("Velas native") << TSInfo::WT_velasNative << none << none << "VLS";
    QTest::newRow("Cardano") << TSInfo::WT_cardano << none << none << "ADA";
    QTest::newRow("Polkadot") << TSInfo::WT_polkadot << none << none << "DOT";
    QTest::newRow("Kusama") << TSInfo::WT_kusama << none << none << "KSM";
    QTest::newRow("Ethereum") << TSInfo::WT_ethereum << none << none << "ETH";
    QTest::newRow("Polygon") << TSInfo::WT_polygon << none << none << "MATIC";
    // BNB is already the name of the Beacon Chain above, so the Smart Chain goes by BSC. Cronos
    // and Crypto.org are kept apart in the same way, as CRO and CRORG.
    QTest::newRow("BNB Smart Chain") << TSInfo::WT_bsc << none << none << "BSC";
    QTest::newRow("HECO") << TSInfo::WT_huobi << none << none << "HT";
    QTest::newRow("Fantom") << TSInfo::WT_fantom << none << none << "FTM";
    QTest::newRow("Cronos") << TSInfo::WT_cronos << none << none << "CRO";
    QTest::newRow("Avalanche") << TSInfo::WT_avalanche << none << none << "AVAX";
    QTest::newRow("Solana") << TSInfo::WT_solana << none << none << "SOL";
    QTest::newRow("Crypto.org") << TSInfo::WT_cryptoOrg << none << none << "CRORG";
    QTest::newRow("TON") << kTon << none << none << "TON";

    // Tokens: chain, standard, contract address as given.
    QTest::newRow("USDT on Ethereum") << TSInfo::WT_ethErc20Custom << kUsdtEth << none << "ETH~ERC20~" + kUsdtEth;
    QTest::newRow("BAYC on Ethereum") << TSInfo::WT_ethErc721Custom << kBaycEth << none << "ETH~ERC721~" + kBaycEth;
    QTest::newRow("USDC on Polygon") << TSInfo::WT_polygonErc20Custom << kUsdcPolygon << none
                                     << "MATIC~ERC20~" + kUsdcPolygon;
    QTest::newRow("USDT on BSC") << TSInfo::WT_bscErc20Custom << kUsdtBsc << none << "BSC~ERC20~" + kUsdtBsc;
    QTest::newRow("NFT on Avalanche") << TSInfo::WT_avalancheErc721Custom << kBaycEth << none
                                      << "AVAX~ERC721~" + kBaycEth;
    // The address is that of an Ethereum contract, used here only as text. The conversion has to
    // carry it through unchanged whatever chain the type names, so it need not exist on Velas. The
    // Avalanche row above does the same.
    QTest::newRow("ERC-20 on Velas") << kVelasErc20 << kUsdtEth << none << "VLX~ERC20~" + kUsdtEth;
    QTest::newRow("ERC-721 on Velas") << kVelasErc721 << kBaycEth << none << "VLX~ERC721~" + kBaycEth;
    QTest::newRow("BUSD on BNB Beacon Chain") << TSInfo::WT_bnbBep2Custom << kBusdBep2 << none
                                              << "BNB~BEP2~" + kBusdBep2;
    QTest::newRow("Cardano native token") << TSInfo::WT_cardanoNativeCustom << kAdaAsset << none
                                          << "ADA~NATIVE~" + kAdaAsset;
    QTest::newRow("Cardano NFT") << TSInfo::WT_cardanoNativeNftCustom << kAdaAsset << none
                                 << "ADA~NATIVENFT~" + kAdaAsset;
    QTest::newRow("USDC on Solana") << TSInfo::WT_solanaSplCustom << kUsdcSolana << none << "SOL~SPL~" + kUsdcSolana;
    // Uses the same address as the row above, so the standard alone separates the two names: SPL
    // must lead to one type and SPLNFT to the other. A reading that matched only the beginning of
    // the standard would mix them up.
    QTest::newRow("Solana NFT") << kSolanaSplNft << kUsdcSolana << none << "SOL~SPLNFT~" + kUsdcSolana;
    QTest::newRow("SPL on Velas native") << kVelasNativeSpl << kUsdcSolana << none << "VLS~SPL~" + kUsdcSolana;
    // Tron's TRC-20 tokens carry the ERC-20 standard.
    QTest::newRow("USDT on Tron") << kTronTrc20 << kUsdtTron << none << "TRX~ERC20~" + kUsdtTron;
    // The part after the standard is a number here, yet it stays text in both directions.
    QTest::newRow("BitTorrent TRC-10") << kTronTrc10 << QStringLiteral("1002000") << none << "TRX~TRC10~1002000";

    // User-defined EVM networks: their chain id follows the chain name.
    QTest::newRow("user network") << TSInfo::WT_ethCustom << none << QStringLiteral("2222") << "ETHCUSTOM_2222";
    // Without a chain id the underscore is left out too. The form with a trailing underscore is
    // also readable, but it is never the one written; see namesReadAsOtherRecords.
    QTest::newRow("user network, no chain id") << TSInfo::WT_ethCustom << none << none << "ETHCUSTOM";
    // The chain id belongs to the chain part and therefore comes before the first tilde:
    // ETHCUSTOM_250, then ERC20, then the address. All three fields of the record are filled, so
    // this row shows that none displaces another.
    QTest::newRow("ERC-20 on a user network") << kUserNetworkErc20 << kUsdtEth << QStringLiteral("250")
                                              << "ETHCUSTOM_250~ERC20~" + kUsdtEth;

    // Fiat currencies: their ISO 4217 code.
    QTest::newRow("euro") << fiat(TSInfo::FT_Euro) << none << none << "FIAT~EUR";
    // The currency code stands where a token has its standard, and nothing follows it. The address
    // therefore reads back empty, although the name has two parts.
    QTest::newRow("US dollar") << fiat(TSInfo::FT_USDollar) << none << none << "FIAT~USD";
    QTest::newRow("yen") << fiat(TSInfo::FT_Yen) << none << none << "FIAT~JPY";
    QTest::newRow("Swiss franc") << fiat(TSInfo::FT_SwissFranc) << none << none << "FIAT~CHF";
    QTest::newRow("pound") << fiat(TSInfo::FT_BritishPound) << none << none << "FIAT~GBP";
    QTest::newRow("New Zealand dollar") << fiat(TSInfo::FT_NewZealandDollar) << none << none << "FIAT~NZD";

    // Texts cross as UTF-8 both ways.
    QTest::newRow("non-Latin-1 address") << TSInfo::WT_cardanoNativeCustom << QStringLiteral("ab.\u20ac\u03a9\u00e4")
                                         << none << QStringLiteral("ADA~NATIVE~ab.\u20ac\u03a9\u00e4");
    // The escape takes exactly four hexadecimal digits, so the 1 after it is a character of its
    // own and the chain id is two characters long.
    QTest::newRow("non-Latin-1 chain id") << TSInfo::WT_ethCustom << none << QStringLiteral("\u4e2d1")
                                          << QStringLiteral("ETHCUSTOM_\u4e2d1");
}

// Tests one record in both directions. QCOMPARE leaves the function at the first mismatch, so when
// writing the name fails, the reading of that row is not tested.
void TestExpandedNames::realNames()
{
    QFETCH(Type, type);
    QFETCH(QString, address);
    QFETCH(QString, chainId);
    QFETCH(QString, name);

    QCOMPARE(expandedNameFromTypeWithAddress({type, address, chainId}), name);

    // Reads the name from the table, not the result of the call above, so the expected text itself
    // is what has to be readable.
    const Record read = typeWithAddressFromExpandedName(name);
    QCOMPARE(read.type, type);
    // The exact texts, letter case included.
    QCOMPARE(read.address, address);
    QCOMPARE(read.chainId, chainId);
}

// Names that read back as a record other than the one that was written:
// letter case of the chain and the standard, a user network's own index, an
// empty chain id.
void TestExpandedNames::namesReadAsOtherRecords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Type>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("chainId");

    const QString none;
    QTest::newRow("lower-case chain") << "eth" << TSInfo::WT_ethereum << none << none;
    QTest::newRow("mixed-case chain") << "Matic" << TSInfo::WT_polygon << none << none;
    // The chain and the standard are matched without regard to case, but the address keeps its
    // mixed case. Folding the whole name before splitting it would break this row.
    QTest::newRow("lower-case token") << "matic~erc20~" + kUsdcPolygon << TSInfo::WT_polygonErc20Custom
                                      << kUsdcPolygon << none;
    QTest::newRow("lower-case user network") << "ethcustom_5" << TSInfo::WT_ethCustom << none << "5";
    QTest::newRow("empty chain id") << "ETHCUSTOM_" << TSInfo::WT_ethCustom << none << none;
    // An expanded type name reads as the first token of its kind, without an
    // address.
    QTest::newRow("type name") << "ETH~ERC20" << TSInfo::WT_ethErc20Custom << none << none;
    // The trailing tilde leaves an empty address part, which is accepted. The result is the same
    // kind of record as for a type name without that tilde.
    QTest::newRow("token, empty address") << "SOL~SPL~" << TSInfo::WT_solanaSplCustom << none << none;
}

// Tests the reading only, because writing the record gives the normal form and not the text that
// was read: eth reads as WT_ethereum, whose name is ETH.
void TestExpandedNames::namesReadAsOtherRecords()
{
    QFETCH(QString, name);
    QFETCH(Type, type);
    QFETCH(QString, address);
    QFETCH(QString, chainId);

    const Record read = typeWithAddressFromExpandedName(name);
    QCOMPARE(read.type, type);
    QCOMPARE(read.address, address);
    QCOMPARE(read.chainId, chainId);
}

void TestExpandedNames::meaninglessNames_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("empty") << QString();
    QTest::newRow("unknown chain") << "FOO";
    // Polygon is known here only as MATIC, so this other ticker must not be accepted as a second
    // name for it.
    QTest::newRow("ticker, not internal name") << "POL";
    // Names are not trimmed: one trailing blank is enough to make a known chain unknown.
    QTest::newRow("chain with a blank") << "ETH ";
    QTest::newRow("no chain before the chain id") << "_5";
    QTest::newRow("no chain before the standard") << "~ERC20~" + kUsdtEth;
    QTest::newRow("unknown standard") << "ETH~ERC1155~" + kUsdtEth;
    // expandedTypeFromCustomType does write ETH~ANY for CCT_ANY, as typeNamesOfCustomTypes shows.
    // With an address behind it, such a name reads as nothing, because no token type stands for
    // any kind.
    QTest::newRow("standard without a token row") << "ETH~ANY~" + kUsdtEth;
    // Both parts are known, but not as a pair. Chain and standard have to be looked up together:
    // ERC20 is valid after TRX and not after SOL.
    QTest::newRow("standard of another chain") << "SOL~ERC20~" + kUsdcSolana;
    QTest::newRow("coin without tokens") << "BTC~ERC20~x";
    QTest::newRow("fiat without a code") << "FIAT";
    QTest::newRow("unknown fiat code") << "FIAT~XXX";
    // Unlike chains and token standards, the fiat prefix and the currency codes are matched with
    // their letter case. This row and the next hold each half to that.
    QTest::newRow("lower-case fiat code") << "FIAT~eur";
    QTest::newRow("lower-case fiat prefix") << "fiat~EUR";
    QTest::newRow("bare standard") << "ERC20";
}

void TestExpandedNames::meaninglessNames()
{
    QFETCH(QString, name);

    const Record read = typeWithAddressFromExpandedName(name);
    QCOMPARE(read.type, TSInfo::WT_err_walletType);
    // A failed reading must not leave parts behind. ETH~ERC1155~0x... contains a complete address,
    // and _5 a chain id, yet both fields have to come back empty together with the error type.
    QVERIFY(read.address.isEmpty());
    QVERIFY(read.chainId.isEmpty());

    // The bare standard is the one exception of the custom-type reading.
    if (name == QLatin1String("ERC20"))
        return;
    // The second reader has to refuse the same names, with no parent, no kind and no chain id,
    // even where the chain alone would be known, as in BTC~ERC20~x.
    const FullCustom custom = customTypeFromExpandedName(name);
    QCOMPARE(custom.parentType, TSInfo::WT_err_walletType);
    QCOMPARE(custom.customType, TSInfo::CCT_None);
    QVERIFY(custom.chainId.isEmpty());
}

// The program numbers its custom tokens in the low 12 bits of the type; the
// library does not know that index.
void TestExpandedNames::customTokenIndexIsNotNamed()
{
    // Sets the index by OR, which requires the low 12 bits of the type to be clear beforehand;
    // otherwise the two values would merge.
    const auto withIndex = [](Type type, uint32_t index) { return T(static_cast<uint32_t>(type) | index); };

    QCOMPARE(expandedNameFromTypeWithAddress({withIndex(TSInfo::WT_ethErc20Custom, 0x7), kUsdtEth, {}}),
             "ETH~ERC20~" + kUsdtEth);
    // 0xfff is the largest index that fits in 12 bits. Together with 0x7 and 0x12 it shows that
    // the whole field is ignored and not just a few small values.
    QCOMPARE(expandedNameFromTypeWithAddress({withIndex(TSInfo::WT_polygonErc20Custom, 0xfff), kUsdcPolygon, {}}),
             "MATIC~ERC20~" + kUsdcPolygon);
    QCOMPARE(expandedNameFromTypeWithAddress({withIndex(TSInfo::WT_solanaSplCustom, 0x12), kUsdcSolana, {}}),
             "SOL~SPL~" + kUsdcSolana);
    QCOMPARE(expandedNameFromTypeWithAddress({withIndex(kUserNetworkErc20, 0x1), kUsdtEth, "250"}),
             "ETHCUSTOM_250~ERC20~" + kUsdtEth);

    // A user network's own number in the chain bits is no part of the name
    // either; the name reads back as the one user-network type.
    const Record network{T(0x1023000), {}, QStringLiteral("2222")};
    // The number 0x3000 lies above the low 12 bits, so clearing the token index alone would not
    // remove it. The digits in the name come from the record's chainId and not from the type.
    QCOMPARE(expandedNameFromTypeWithAddress(network), QStringLiteral("ETHCUSTOM_2222"));
    const Record read = typeWithAddressFromExpandedName(QStringLiteral("ETHCUSTOM_2222"));
    QCOMPARE(read.type, TSInfo::WT_ethCustom);
    QCOMPARE(read.chainId, QStringLiteral("2222"));
}

// WT_any_walletType has the custom-token bit but is no custom token: it goes
// to the foundation as it is. With its low bits cleared it would read as the
// first fiat currency.
void TestExpandedNames::anyTypeGoesUnchanged()
{
    QCOMPARE(expandedNameFromTypeWithAddress({TSInfo::WT_any_walletType, {}, {}}), QString());
    // An address and a chain id do not help: without a nameable type the result is empty, not a
    // name made of the remaining parts.
    QCOMPARE(expandedNameFromTypeWithAddress({TSInfo::WT_any_walletType, kUsdtEth, QStringLiteral("1")}), QString());
}

// "No type" also has the custom-token bit; it must not name the euro.
void TestExpandedNames::noTypeHasNoName()
{
    QCOMPARE(expandedNameFromTypeWithAddress({TSInfo::WT_err_walletType, {}, {}}), QString());
    QCOMPARE(expandedNameFromTypeWithAddress({TSInfo::WT_err_walletType, kUsdtEth, {}}), QString());
}

// Every currency of the built-in table: its name reads back as itself.
void TestExpandedNames::everyTableCurrencyRoundTrips()
{
    for (int i = 0; i < TSTools::kCryptoDetailsCount; ++i) {
        // Type and name must match one to one across the table. If two rows with different types
        // shared a name, that name could read back as only one of them, and the other row would
        // fail.
        const Type type = T(TSTools::cryptoDetails[i].type);
        const bool token = (static_cast<uint32_t>(type) & 0x20000000u) != 0;
        // Tokens get a made-up address containing the row number, for example addr12 for row 12,
        // so an address that was lost or kept from an earlier row shows up. Coins get none,
        // because their names have no place for one.
        const Record record{type, token ? QStringLiteral("addr%1").arg(i) : QString(), {}};
        const QString name = expandedNameFromTypeWithAddress(record);
        // Reports the row number, since the name, which identifies the row in the later check, is
        // empty when this one fails.
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(i)));
        const Record read = typeWithAddressFromExpandedName(name);
        QVERIFY2(read.type == type, qPrintable(name));
        QCOMPARE(read.address, record.address);
        QVERIFY(read.chainId.isEmpty());
    }
}

void TestExpandedNames::everyFiatRoundTrips()
{
    // Counts through the enumerator values, so it relies on the fiat rows being numbered without
    // gaps from FT_Euro to FT_NewZealandDollar. A currency added after the last one needs a new
    // upper bound here and a new value in the check after the loop.
    for (int f = TSInfo::FT_Euro; f <= TSInfo::FT_NewZealandDollar; ++f) {
        const Type type = fiat(static_cast<TSInfo::FiatTypeE>(f));
        const QString name = expandedNameFromTypeWithAddress({type, {}, {}});
        // Eight characters are the five of the prefix and its tilde plus a three-letter code, as
        // in FIAT~EUR.
        QVERIFY2(name.startsWith(QLatin1String("FIAT~")) && name.size() == 8, qPrintable(name));
        const Record read = typeWithAddressFromExpandedName(name);
        QCOMPARE(read.type, type);
        QVERIFY(read.address.isEmpty());
        QVERIFY(read.chainId.isEmpty());
    }
    // Past the table's last row there is no fiat name.
    QCOMPARE(expandedNameFromTypeWithAddress({fiat(static_cast<TSInfo::FiatTypeE>(18)), {}, {}}), QString());
}

// From a name to its kind of token and back to the kind's type name: the
// contract address is dropped, the chain and standard and a user network's
// chain id are kept.
void TestExpandedNames::customTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Type>("parent");
    QTest::addColumn<Custom>("custom");
    QTest::addColumn<QString>("chainId");
    QTest::addColumn<QString>("typeName");

    const QString none;
    QTest::newRow("USDT on Ethereum") << "ETH~ERC20~" + kUsdtEth << TSInfo::WT_ethereum << TSInfo::CCT_Erc20 << none
                                      << "ETH~ERC20";
    QTest::newRow("BAYC on Ethereum") << "ETH~ERC721~" + kBaycEth << TSInfo::WT_ethereum << TSInfo::CCT_Erc721
                                      << none << "ETH~ERC721";
    QTest::newRow("USDC on Polygon") << "MATIC~ERC20~" + kUsdcPolygon << TSInfo::WT_polygon << TSInfo::CCT_Erc20
                                     << none << "MATIC~ERC20";
    QTest::newRow("NFT on BSC") << "BSC~ERC721~" + kBaycEth << TSInfo::WT_bsc << TSInfo::CCT_Erc721 << none
                                << "BSC~ERC721";
    QTest::newRow("ERC-20 on Velas") << "VLX~ERC20~" + kUsdtEth << TSInfo::WT_velas << TSInfo::CCT_Erc20 << none
                                     << "VLX~ERC20";
    QTest::newRow("BUSD on BNB Beacon Chain") << "BNB~BEP2~" + kBusdBep2 << TSInfo::WT_bnb << TSInfo::CCT_Bep2
                                              << none << "BNB~BEP2";
    QTest::newRow("Cardano native token") << "ADA~NATIVE~" + kAdaAsset << TSInfo::WT_cardano << TSInfo::CCT_Native
                                          << none << "ADA~NATIVE";
    QTest::newRow("Cardano NFT") << "ADA~NATIVENFT~" + kAdaAsset << TSInfo::WT_cardano << TSInfo::CCT_NativeNft
                                 << none << "ADA~NATIVENFT";
    QTest::newRow("USDC on Solana") << "SOL~SPL~" + kUsdcSolana << TSInfo::WT_solana << TSInfo::CCT_Spl << none
                                    << "SOL~SPL";
    QTest::newRow("Solana NFT") << "SOL~SPLNFT~" + kUsdcSolana << TSInfo::WT_solana << TSInfo::CCT_SplNft << none
                                << "SOL~SPLNFT";
    QTest::newRow("SPL on Velas native") << "VLS~SPL~" + kUsdcSolana << TSInfo::WT_velasNative << TSInfo::CCT_Spl
                                         << none << "VLS~SPL";
    QTest::newRow("USDT on Tron") << "TRX~ERC20~" + kUsdtTron << TSInfo::WT_tron << TSInfo::CCT_Erc20 << none
                                  << "TRX~ERC20";
    QTest::newRow("TRC-10 on Tron") << "TRX~TRC10~1002000" << TSInfo::WT_tron << TSInfo::CCT_Trc10 << none
                                    << "TRX~TRC10";
    // Here the chain id has to survive while the address is dropped. Without it, the type names of
    // different user networks would all be the same.
    QTest::newRow("ERC-20 on a user network") << "ETHCUSTOM_250~ERC20~" + kUsdtEth << TSInfo::WT_ethCustom
                                              << TSInfo::CCT_Erc20 << "250" << "ETHCUSTOM_250~ERC20";
    // The input is already a type name and must come out unchanged.
    QTest::newRow("type name") << "MATIC~ERC721" << TSInfo::WT_polygon << TSInfo::CCT_Erc721 << none
                               << "MATIC~ERC721";
    // Coins are no kind of token.
    QTest::newRow("Bitcoin") << "BTC" << TSInfo::WT_bitCoin << TSInfo::CCT_None << none << "BTC";
    QTest::newRow("Polygon") << "MATIC" << TSInfo::WT_polygon << TSInfo::CCT_None << none << "MATIC";
    QTest::newRow("user network") << "ETHCUSTOM_2222" << TSInfo::WT_ethCustom << TSInfo::CCT_None << "2222"
                                  << "ETHCUSTOM_2222";
    // The bare standard stands for Ethereum's ERC-20 tokens, in any letter case.
    QTest::newRow("erc20") << "erc20" << TSInfo::WT_ethereum << TSInfo::CCT_Erc20 << none << "ETH~ERC20";
    // The case of the input leaves no trace: all three spellings give the full form ETH~ERC20,
    // which then reads back through the ordinary chain and standard path.
    QTest::newRow("ERC20") << "ERC20" << TSInfo::WT_ethereum << TSInfo::CCT_Erc20 << none << "ETH~ERC20";
    QTest::newRow("Erc20") << "Erc20" << TSInfo::WT_ethereum << TSInfo::CCT_Erc20 << none << "ETH~ERC20";
}

void TestExpandedNames::customTypes()
{
    QFETCH(QString, name);
    QFETCH(Type, parent);
    QFETCH(Custom, custom);
    QFETCH(QString, chainId);
    QFETCH(QString, typeName);

    const FullCustom read = customTypeFromExpandedName(name);
    QCOMPARE(read.parentType, parent);
    QCOMPARE(read.customType, custom);
    QCOMPARE(read.chainId, chainId);
    // Takes the record just read, so this checks the reader and the writer as a pair. Its result
    // equals the input only for coins and for names that were type names to begin with.
    QCOMPARE(expandedTypeFromCustomType(read), typeName);
    // The type name reads as the same kind again.
    QVERIFY(customTypeFromExpandedName(typeName) == read);
}

// Type names of kinds of token given as records.
void TestExpandedNames::typeNamesOfCustomTypes_data()
{
    QTest::addColumn<Type>("parent");
    QTest::addColumn<Custom>("custom");
    QTest::addColumn<QString>("chainId");
    QTest::addColumn<QString>("typeName");

    const QString none;
    QTest::newRow("ERC-20 on Avalanche") << TSInfo::WT_avalanche << TSInfo::CCT_Erc20 << none << "AVAX~ERC20";
    QTest::newRow("ERC-721 on Fantom") << TSInfo::WT_fantom << TSInfo::CCT_Erc721 << none << "FTM~ERC721";
    // CCT_ANY has a written form but no row in customTypes, so it is tested in this direction
    // only.
    QTest::newRow("any kind on Ethereum") << TSInfo::WT_ethereum << TSInfo::CCT_ANY << none << "ETH~ANY";
    QTest::newRow("Cronos coin") << TSInfo::WT_cronos << TSInfo::CCT_None << none << "CRO";
    // A chain id counts only for user-defined networks.
    QTest::newRow("chain id on Ethereum") << TSInfo::WT_ethereum << TSInfo::CCT_Erc20 << "5" << "ETH~ERC20";
    QTest::newRow("user network without chain id") << TSInfo::WT_ethCustom << TSInfo::CCT_Erc20 << none
                                                   << "ETHCUSTOM~ERC20";
    QTest::newRow("user network with chain id") << TSInfo::WT_ethCustom << TSInfo::CCT_Erc721 << "56"
                                                << "ETHCUSTOM_56~ERC721";
    // No parent gives an empty text, which lets callers tell a missing type from a coin, whose
    // name is never empty in these tables.
    QTest::newRow("no parent") << TSInfo::WT_err_walletType << TSInfo::CCT_None << none << "";
}

// Tests the writing only, since not every record could come back: Ethereum with chain id 5 gives
// ETH~ERC20, and the 5 is gone.
void TestExpandedNames::typeNamesOfCustomTypes()
{
    QFETCH(Type, parent);
    QFETCH(Custom, custom);
    QFETCH(QString, chainId);
    QFETCH(QString, typeName);

    QCOMPARE(expandedTypeFromCustomType({parent, custom, chainId}), typeName);
}

// Generates a main function with a QCoreApplication, so the test runs without a display. The moc
// output is included after it because a class with Q_OBJECT defined in a source file needs its
// generated code in the same translation unit.
QTEST_GUILESS_MAIN(TestExpandedNames)
#include "tst_expandednames.moc"
