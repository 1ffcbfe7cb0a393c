// The shared vocabulary: every enumeration as QML and the library see it,
// the two wallet-type forms handed to the library, the records' equality
// and the zero-padded amount text.

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include <memory>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSInfo.h"

namespace {

// One expected enumeration: its name and its enumerators as they must appear in the meta-object.
// Position counts as well as content, because the test pairs the n-th entry of the table with the
// n-th enumeration of TSInfo.
struct Enumeration {
    // Points at a string literal, which lives as long as the program, so nothing here owns or
    // frees it.
    const char* name;
    // Kept as a list of pairs rather than a map, so that declaration order can be checked too. The
    // values are signed because QMetaEnum reports an int: the code 0xA9059CBB (2835717307) stands
    // in the table as 2835717307 - 4294967296 = -1459249989.
    std::vector<std::pair<const char*, int>> enumerators;
};

// The enumerations in their declaration order, each with its enumerators in
// order and their 32-bit values (codes above 2^31 as the negative numbers QML
// reads); transcribed from the enumeration tables of the design.
const std::vector<Enumeration> kEnumerations = {
    {"BackupTypeE", {{"BT_host", 0}, {"BT_microSD", 1}}},
    {"WalletTypeE", {{"WT_bitCoin", 0}, {"WT_bitCoinCash", 1}, {"WT_liteCoin", 3}, {"WT_dash", 4}, {"WT_dogeCoin", 5}, {"WT_groestlCoin", 8}, {"WT_ripple", 6}, {"WT_stellar", 7}, {"WT_eos", 393216}, {"WT_bnb", 524288}, {"WT_tron", 655360}, {"WT_velas", 786432}, {"WT_cardano", 917504}, {"WT_polkadot", 1048576}, {"WT_kusama", 1052672}, {"WT_polygon", 16785408}, {"WT_bsc", 16789504}, {"WT_huobi", 16793600}, {"WT_fantom", 16797696}, {"WT_cronos", 16801792}, {"WT_avalanche", 16805888}, {"WT_solana", 1179648}, {"WT_velasNative", 1183744}, {"WT_cryptoOrg", 1310720}, {"WT_ethereum", 16777216}, {"WT_ethErc20Custom", 587202560}, {"WT_ethErc721Custom", 721420288}, {"WT_polygonErc20Custom", 587210752}, {"WT_polygonErc721Custom", 721428480}, {"WT_bscErc20Custom", 587214848}, {"WT_bscErc721Custom", 721432576}, {"WT_huobiErc20Custom", 587218944}, {"WT_huobiErc721Custom", 721436672}, {"WT_fantomErc20Custom", 587223040}, {"WT_fantomErc721Custom", 721440768}, {"WT_cronosErc20Custom", 587227136}, {"WT_cronosErc721Custom", 721444864}, {"WT_avalancheErc20Custom", 587231232}, {"WT_avalancheErc721Custom", 721448960}, {"WT_bnbBep2Custom", 604504064}, {"WT_cardanoNativeCustom", 638451712}, {"WT_cardanoNativeNftCustom", 806223872}, {"WT_solanaSplCustom", 672268288}, {"WT_ethCustom", 16908288}, {"WT_any_walletType", -2}, {"WT_err_walletType", -1}}},
    {"CustomizableCurrencyTypeE", {{"CCT_Erc20", 570425344}, {"CCT_Bep2", 603979776}, {"CCT_Native", 637534208}, {"CCT_NativeNft", 805306368}, {"CCT_Spl", 671088640}, {"CCT_Erc721", 704643072}, {"CCT_SplNft", 738197504}, {"CCT_Trc10", 771751936}, {"CCT_ANY", 1040187392}, {"CCT_None", 0}}},
    {"WalletGroupE", {{"WG_Base", 0}, {"WG_Token", 1}, {"WG_EthCustom", 2}, {"WG_EthTCustom", 3}, {"WG_PolygonCustom", 4}, {"WG_PolygonTCustom", 5}, {"WG_BscCustom", 6}, {"WG_BscTCustom", 7}, {"WG_HuobiCustom", 8}, {"WG_HuobiTCustom", 9}, {"WG_FantomCustom", 10}, {"WG_FantomTCustom", 11}, {"WG_CronosCustom", 12}, {"WG_CronosTCustom", 13}, {"WG_AvalancheCustom", 14}, {"WG_AvalancheTCustom", 15}, {"WG_BnbCustom", 16}, {"WG_BnbTCustom", 17}, {"WG_CardanoCustom", 18}, {"WG_CardanoTCustom", 19}, {"WG_SolanaCustom", 20}, {"WG_SolanaTCustom", 21}, {"WG_VelasCustom", 22}, {"WG_VelasTCustom", 23}, {"WG_VelasNativeCustom", 24}, {"WG_VelasNativeTCustom", 25}, {"WG_TronCustom", 26}, {"WG_TronTCustom", 27}, {"WG_CustomNetwork", 28}, {"WG_CustomNetworkCustom", 29}, {"WG_unknownGroup", -1}}},
    {"FiatTypeE", {{"FT_Euro", 0}, {"FT_USDollar", 1}, {"FT_Yen", 2}, {"FT_Yuan", 3}, {"FT_Ruble", 4}, {"FT_SwissFranc", 5}, {"FT_AustralianDollar", 6}, {"FT_CanadianDollar", 7}, {"FT_IndianRupee", 8}, {"FT_HongKongDollar", 9}, {"FT_SouthKoreanWon", 10}, {"FT_SouthAfricanRand", 11}, {"FT_MexicanPeso", 12}, {"FT_SingaporeDollar", 13}, {"FT_TurkishLira", 14}, {"FT_BrazilianReal", 15}, {"FT_BritishPound", 16}, {"FT_NewZealandDollar", 17}, {"FT_unknown", -1}}},
    {"TransactionDirectionE", {{"TD_None", 0}, {"TD_Sent", 1}, {"TD_Received", 2}, {"TD_Network", 3}}},
    {"TransactionTypeE", {{"TT_Transfer", 0}, {"TT_BuyRam", 1}, {"TT_BuyRamBytes", 2}, {"TT_SellRam", 3}, {"TT_NetStake", 4}, {"TT_CpuStake", 5}, {"TT_NetUnstake", 6}, {"TT_CpuUnstake", 7}, {"TT_CreateAccount", 8}, {"TT_Register", 9}, {"TT_Unregister", 10}, {"TT_Delegate", 11}, {"TT_DelegateDrep", 12}, {"TT_Approve", 13}, {"TT_TransferOut", 14}, {"TT_TransferFunction", 15}, {"TT_Exchange", 128}, {"TT_Unknown", 129}}},
    {"TransactionStatusE", {{"TS_Finished", 0}, {"TS_Pending", 1}, {"TS_Rejected", 2}, {"TS_NonExistant", 3}}},
    {"WebServiceTypeE", {{"WS_blockCypher", 0}, {"WS_Quennic", 1}, {"WS_ethereum", 2}, {"WS_rippleApi", 3}, {"WS_stellarHorizon", 4}, {"WS_binanceApi", 5}, {"WS_groestlApi", 6}, {"WS_tronGrid", 7}, {"WS_subscan", 8}, {"WS_EtherScan", 9}, {"WS_SolScan", 10}, {"WS_err_webServiceType", -1}}},
    {"ErrorCodeE", {{"EC_RESPONSE_STILL_AVAILABLE", 24832}, {"EC_NO_INFORMATION_GIVEN", 25344}, {"EC_SECURED_TRANSMISSION_NOT_SUPPORTED", 25477}, {"EC_COMMAND_TIMEOUT", 25601}, {"EC_WRITE_ERROR", 25857}, {"EC_MEMORY_FAILURE", 25985}, {"EC_WRONG_CHECKSUM", 26114}, {"EC_WRONG_LENGTH", 26368}, {"EC_COMMAND_NOT_ACCEPTED", 26881}, {"EC_SECURITY_CONDITION_NOT_SATISFIED", 27010}, {"EC_FILE_INVALID", 27011}, {"EC_CONDITIONS_NOT_SATISFIED", 27013}, {"EC_DATA_MUST_BE_UPDATED", 27030}, {"EC_RECORD_NOT_FOUND", 27267}, {"EC_WRONG_DATA", 27264}, {"EC_REFERENCED_DATA_NOT_FOUND", 27272}, {"EC_FILE_ALREADY_EXISTS", 27273}, {"EC_DF_NAME_ALREADY_EXISTS", 27274}, {"EC_WRONG_PARAMETER_VALUE", 27376}, {"EC_INS_NOT_SUPPORTED", 27904}, {"EC_CLA_NOT_SUPPORTED", 28160}, {"EC_UNKNOWN", 28416}, {"EC_NO_ERROR", 36864}, {"EC_INSUFFICIENT_MEMORY", 37134}, {"EC_COMMAND_NOT_ALLOWED", 37148}, {"EC_PREVIOUS_COMMAND_NOT_COMPLETED", 37322}, {"EC_UNRECOVERABLE_ERROR_IN_FILE", 37361}, {"EC_INTEGRITY_ERROR", 37633}, {"EC_CANDIDATE_S2_INVALID", 37634}, {"EC_CANDIDATE_AMOUNT_TOO_LOW", 37891}, {"EC_BAD_CURRENCY", 37895}, {"EC_SERVICE_NOT_AVAILABLE", 38793}, {"EC_INVALID_SIGNATURE", 40218}, {"EC_USER_CANCELLED_AUTH", 40449}}},
    {"ExchangeCurrencyTypeE", {{"XC_excCrypto", 0}, {"XC_excFiat", 1}}},
    {"UpdateCodeE", {{"UC_firmware", 0}, {"UC_cApi", 1}, {"UC_app", 2}, {"UC_daemon", 3}}},
    {"RestoreErrorE", {{"RE_noError", 0}, {"RE_differentBackup", 1}, {"RE_notBackup", 2}, {"RE_wrongBackupVersion", 3}, {"RE_crcError", 4}}},
    {"NetworkStatusE", {{"NS_OK", 0}, {"NS_Limited", 1}, {"NS_Failed", 2}}},
    {"SettingTypeE", {{"ST_Default", 0}, {"ST_Int", 1}, {"ST_Bool", 2}, {"ST_String", 3}, {"ST_Uint64", 4}, {"ST_Float", 5}, {"ST_Double", 6}}},
    {"AddressTypeE", {{"AT_All", 0}, {"AT_Base", 1}, {"AT_PKH", 2}, {"AT_PSH", 3}, {"AT_P2WPKH", 4}, {"AT_B32", 7}, {"AT_BCHPKH", 8}, {"AT_BCHPSH", 9}, {"AT_EOSAccount", 10}, {"AT_EOSOwner", 11}, {"AT_EOSActive", 12}, {"AT_CardanoByron", 15}, {"AT_CardanoShelley", 16}, {"AT_CardanoShelleyJustStake", 18}, {"AT_CardanoToken", 19}, {"AT_XRipple", 20}, {"AT_Solana", 21}, {"AT_SolanaToken", 22}, {"AT_VelasLegacy", 23}, {"AT_errType", 24}}},
    {"AddressVerifiedE", {{"AV_OK", 0}, {"AV_Unknown", 1}, {"AV_Mismatched", 2}, {"AV_errAddressVerified", 3}}},
    {"FeeTypeE", {{"FT_Normal", 0}, {"FT_Fixed", 1}, {"FT_None", 2}}},
    {"TransactionErrorE", {{"TE_noError", 0}, {"TE_amountTooLow", 1}, {"TE_unknownCurrency", 2}, {"TE_incorrectFixedFee", 3}, {"TE_errorFetchingData", 4}}},
    {"DebugLevelE", {{"DL_None", 0}, {"DL_Error", 1}, {"DL_Warning", 2}, {"DL_Info", 3}, {"DL_Verbose", 4}, {"DL_Extended", 5}}},
    {"InputTypeE", {{"IT_address", 0}, {"IT_privateKey", 1}, {"IT_contractAddress", 2}}},
    {"ThemeErrorE", {{"THE_NoError", 0}, {"THE_DuplicateThemeID", 1}, {"THE_MissingBaseClass", 2}, {"THE_BaseClassLoop", 3}, {"THE_ParseError", 100}, {"THE_WrongMemberType", 101}}},
    {"ExchangeSigTypeE", {{"EST_changelly", 0}, {"EST_changeNow", 1}, {"EST_changeHero", 2}, {"EST_refLink1", 3}, {"EST_unknown", 4}}},
    {"DeviceConnectionChangeE", {{"DCC_Added", 0}, {"DCC_Removed", 1}, {"DCC_Changed", 2}}},
    {"BaseTypeE", {{"BT_bitcoin", 0}, {"BT_stellar", 131072}, {"BT_ripple", 262144}, {"BT_eos", 393216}, {"BT_bnb", 524288}, {"BT_tron", 655360}, {"BT_cardano", 917504}, {"BT_ethereum", 16777216}, {"BT_ethereumCustom", 16908288}, {"BT_polkadot", 1048576}, {"BT_solana", 1179648}, {"BT_cryptoOrg", 1310720}, {"BT_fiat", 33423360}}},
    {"DotFunctionE", {{"DF_BalanceSend", 0}, {"DF_BalanceSendKeepAlive", 1}}},
    {"EthCallE", {{"ETHC_None", 0}, {"ETHC_Unknown", 1}, {"ETHC_Transfer", -1459249989}, {"ETHC_Approve", 157198259}, {"ETHC_TransferOut", -1435232779}, {"ETHC_SafeTransferFrom", 1115958798}, {"ETHC_TransferFrom", 599290589}, {"ETHC_errCall", -1}}},
    {"SolFunctionE", {{"SF_Transfer", 0}, {"SF_TransferToken", 1}, {"SF_CustomInstructions", 254}}},
    {"BnbCallE", {{"BNBC_Unknown", 1}, {"BNBC_Transfer", 707561466}, {"BNBC_TransferOut", -2146952768}, {"BNBC_errCall", -1}}},
    {"WalletConnectStateE", {{"WC_Disconnected", 0}, {"WC_StartConnecting", 1}, {"WC_ConnectionHadshake", 2}, {"WC_ApproveConnecting", 3}, {"WC_Connected", 4}}},
    {"WalletConnectMessageStatusE", {{"WCMS_Normal", 0}, {"WCMS_NonText", 1}, {"WCMS_WarnSignIn", 2}, {"WCMS_MismatchedDomain", 3}}},
    {"WalletConnectSiteStateE", {{"WCSS_Checking", 0}, {"WCSS_DomainMatched", 1}, {"WCSS_Unverified", 2}, {"WCSS_DomainMismatched", 3}, {"WCSS_KnownMalicious", 4}, {"WCSS_NetworkError", 5}}},
    {"SignDataTypeE", {{"SDT_Default", 0}, {"SDT_Eip712", 1}, {"SDT_BtcPKH", 2}, {"SDT_BtcPSH", 3}, {"SDT_BtcWPKH", 4}, {"SDT_CardanoShelley", 5}, {"SDT_CardanoStaking", 6}, {"SDT_CardanoNoStaking", 7}}},
    {"MobileDeviceDataTypeE", {{"MDDT_WalletData", 1}, {"MDDT_CustomNetworksData", 2}, {"MDDT_CustomTokensData", 4}, {"MDDT_PreferencesData", 8}, {"MDDT_EnabledCurrenciesData", 16}, {"MDDT_error", -1}}},
    {"OSTypeE", {{"OST_Windows", 1}, {"OST_Mac", 2}, {"OST_Linux", 3}, {"OST_Android", 4}, {"OST_Unknown", 5}}},
    {"TextEncodingTypeE", {{"TET_Utf8", 0}, {"TET_Hex", 1}, {"TET_Base64", 2}}},
    {"FileOperationResultE", {{"FOR_Success", 0}, {"FOR_NotFound", 1}, {"FOR_WriteError", 2}}},
    {"ExchangeOfferTypeE", {{"EOT_Floating", 0}, {"EOT_Fixed", 1}, {"EOT_Invalid", 2}}},
    {"DelegationTaskE", {{"DT_None", 0}, {"DT_Register", 1}, {"DT_Unregister", 2}, {"DT_Delegate", 4}, {"DT_Withdraw", 8}, {"DT_DelegateRep", 16}, {"DT_FixByron", 65536}}},
    {"DRepTypeE", {{"DRT_KeyHash", 0}, {"DRT_ScriptHash", 1}, {"DRT_Abstain", 2}, {"DRT_NoConfidence", 3}, {"DRT_None", 255}}},
    {"ExchangeTxStatusE", {{"ETS_Waiting", 0}, {"ETS_Confirming", 1}, {"ETS_Exchanging", 2}, {"ETS_Sending", 3}, {"ETS_Finished", 4}, {"ETS_Failed", 5}, {"ETS_Refunded", 6}, {"ETS_Overdue", 7}, {"ETS_Hold", 8}, {"ETS_Expired", 9}, {"ETS_Invalid", 10}}},
    {"ExchangeDirectionE", {{"ED_Buy", 0}, {"ED_Sell", 1}}},
    {"EvmChainStatusE", {{"ECS_Active", 0}, {"ECS_Deprecated", 1}, {"ECS_Incubating", 2}}},
    {"EvmRpcStatusE", {{"ERS_OK", 0}, {"ERS_Behind", 1}, {"ERS_Unresponsive", 2}}},
    {"BiometricsAvailability", {{"BA_Available", 0}, {"BA_Unavailable", 1}, {"BA_CurrentlyUnavailable", 2}, {"BA_HwNeedsUpdate", 3}, {"BA_NotSetUp", 4}}},
    {"BiometricsError", {{"BE_NoError", 0}, {"BE_Cancelled", 1}, {"BE_DontUse", 2}, {"BE_Lockout", 3}, {"BE_Timeout", 4}, {"BE_InvalidBio", 5}, {"BE_UnknownError", 6}}},
};

}  // namespace

// Pins the parts of TSInfo that other code reads by name or by number. One table drives the check
// of the meta-object, a small QML document checks the same enumerators from the script side, and
// rows of hand-worked values check the wallet-type forms and the amount text. Qt Test runs each
// X_data() function first and then X() once per row. The cases share no state beyond the
// registrations of initTestCase() and the QML type registration, which last for the whole process.
class TestTSInfo : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first case, also when a single case is picked on the
    // command line. The lookups by type name and the QVariant conversion further down can
    // therefore count on the registration having run.
    void initTestCase() { registerSharedMetaTypes(); }

    // Walks the meta-object and the table side by side. A new enumeration or enumerator in TSInfo
    // needs its entry at the same place in the table, otherwise the counts or the names part.
    // QCOMPARE leaves the function at the first mismatch, so one run reports one difference.
    void enumerationsInOrder()
    {
        const QMetaObject& meta = TSInfo::staticMetaObject;
        // enumeratorCount() includes what a base class declares; subtracting the offset leaves the
        // enumerations of TSInfo itself. Comparing the sizes first also keeps the loop below from
        // passing over an enumeration that has no entry in the table.
        QCOMPARE(meta.enumeratorCount() - meta.enumeratorOffset(), static_cast<int>(kEnumerations.size()));
        for (size_t i = 0; i < kEnumerations.size(); ++i) {
            const auto& expected = kEnumerations[i];
            // Indexes of enumerations start after those of the base classes, hence the offset
            // added to the table position.
            const QMetaEnum e = meta.enumerator(meta.enumeratorOffset() + static_cast<int>(i));
            // Both sides are C strings, and QCOMPARE compares their text, not their addresses.
            QCOMPARE(e.name(), expected.name);
            // Unscoped enumerations let C++ write TSInfo::WT_polygon without the name of the
            // enumeration. None may be declared as a flag either, not even DelegationTaskE, whose
            // values are mostly single bits. The message carries the name, since a bare failed
            // condition would not tell which entry it was.
            QVERIFY2(!e.isFlag() && !e.isScoped(), expected.name);
            // Has to hold before the inner loop, which indexes the expected list up to keyCount();
            // a longer enumeration would otherwise read past its end.
            QCOMPARE(e.keyCount(), static_cast<int>(expected.enumerators.size()));
            for (int k = 0; k < e.keyCount(); ++k) {
                // Read by index and not looked up by value, so a swap of two enumerators shows
                // even when both keep their numbers.
                QCOMPARE(e.key(k), expected.enumerators[static_cast<size_t>(k)].first);
                QCOMPARE(e.value(k), expected.enumerators[static_cast<size_t>(k)].second);
            }
        }
    }

    // Checks the class infos that the QML_ELEMENT and QML_UNCREATABLE macros leave in the
    // meta-object. The registration in qmlReadsTheEnumerations() works from these entries, so a
    // failure here explains one there.
    void qmlRegistrationInfo()
    {
        const QMetaObject& meta = TSInfo::staticMetaObject;
        // Gives an empty array for a missing key, so that an absent entry fails as an ordinary
        // comparison with the expected text.
        const auto info = [&](const char* name) {
            const int index = meta.indexOfClassInfo(name);
            return index < 0 ? QByteArray() : QByteArray(meta.classInfo(index).value());
        };
        // "auto" means that the QML name is taken from the class name, which is why the documents
        // below can write TSInfo.
        QCOMPARE(info("QML.Element"), QByteArray("auto"));
        QCOMPARE(info("QML.Creatable"), QByteArray("false"));
        QCOMPARE(info("QML.UncreatableReason"), QByteArray("Enums"));
        // The type offers QML enumerators and nothing else. As with the enumerations, the offsets
        // leave out whatever a base class brings.
        QCOMPARE(meta.propertyCount() - meta.propertyOffset(), 0);
        QCOMPARE(meta.methodCount() - meta.methodOffset(), 0);
    }

    // QML reads the enumerators by name (codes above 2^31 included, which it
    // compares by name, not by literal) and cannot make a TSInfo.
    void qmlReadsTheEnumerations()
    {
        // Has to come before a document that imports the module is loaded. The 1 is the major
        // version, which the "1.0" in the import lines must match.
        qmlRegisterTypesAndRevisions<TSInfo>("com.quennic.tessaro", 1);
        QQmlEngine engine;
        // Hands the selector over as a C++ enum value, the way a property or signal argument would
        // arrive. It is set on the root context because create() without an argument builds the
        // object there.
        engine.rootContext()->setContextProperty(QStringLiteral("transferSelector"),
                                                 QVariant::fromValue(TSInfo::ETHC_Transfer));
        QQmlComponent reader(&engine);
        // The document copies what the script sees into plain properties, so that C++ can check
        // them one by one. The last two compare the same value once with the enumerator and once
        // with the hexadecimal literal.
        reader.setData(R"(
            import QtQml
            import com.quennic.tessaro 1.0
            QtObject {
                property int ok: TSInfo.EC_NO_ERROR
                property int any: TSInfo.WT_any_walletType
                property int polygon: TSInfo.WT_polygon
                property bool isTransfer: transferSelector === TSInfo.ETHC_Transfer
                property bool literalMatches: transferSelector === 0xA9059CBB
            })",
                       QUrl(QStringLiteral("qrc:/reader.qml")));
        // create() hands the object to the caller. The pointers are declared after the engine and
        // the components and are thus destroyed before them.
        std::unique_ptr<QObject> object(reader.create());
        // A null object means that the document did not load or could not be built; the
        // component's error text then becomes the failure message.
        QVERIFY2(object, qPrintable(reader.errorString()));
        QCOMPARE(object->property("ok").toInt(), 36864);
        QCOMPARE(object->property("any").toInt(), -2);
        // 0x1002000 is 16785408, the value the table lists for WT_polygon.
        QCOMPARE(object->property("polygon").toInt(), 0x1002000);
        QVERIFY(object->property("isTransfer").toBool());
        // In JavaScript 0xA9059CBB is the positive number 2835717307, while the enumerator arrives
        // as -1459249989, so === gives false. Scripts must compare such codes by name.
        QVERIFY(!object->property("literalMatches").toBool());

        // The second document uses the same import but tries to make a TSInfo.
        QQmlComponent maker(&engine);
        maker.setData("import QtQml\nimport com.quennic.tessaro 1.0\nTSInfo {}\n",
                      QUrl(QStringLiteral("qrc:/maker.qml")));
        std::unique_ptr<QObject> made(maker.create());
        QVERIFY(!made);
        // Looking for the reason text from the class info shows that creation was refused because
        // the type is uncreatable; a failed import would also give a null object, but with another
        // message.
        QVERIFY2(maker.errorString().contains(QStringLiteral("Enums")), qPrintable(maker.errorString()));
    }

    // The rows fix the rule that the low 12 bits, the index of a custom token, are cleared and the
    // rest stays. Column names and types have to match the QFETCH lines in libraryForm().
    void libraryForm_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("expected");
        // 0x23000005 is WT_ethErc20Custom (0x23000000) plus the index 5; the index goes and the
        // kind of token stays.
        QTest::newRow("custom ERC-20 with index 5") << 0x23000005 << 0x23000000;
        QTest::newRow("Polygon") << int(TSInfo::WT_polygon) << 0x1002000;
        // The one exception to the masking among these rows: -2 would otherwise become 0xFFFFF000
        // and could no longer be told from the masked form of WT_err_walletType.
        QTest::newRow("any type stays") << int(TSInfo::WT_any_walletType) << int(0xFFFFFFFE);
        // -1 is 0xFFFFFFFF, and without its low 12 bits 0xFFFFF000, or -4096, which is not an
        // enumerator. Code that compares a result with WT_err_walletType has to allow for this.
        QTest::newRow("no type loses its low bits") << int(TSInfo::WT_err_walletType) << int(0xFFFFF000);
        // 0xFFF is the largest index that 12 bits hold; the row shows that the mask covers all of
        // them and spares the bit above.
        QTest::newRow("custom SPL with index 0xFFF") << 0x28120FFF << 0x28120000;
        QTest::newRow("Bitcoin") << int(TSInfo::WT_bitCoin) << 0;
    }
    void libraryForm()
    {
        QFETCH(int, type);
        QFETCH(int, expected);
        // The rows hold plain ints because values with an index have no enumerator; comparing as
        // int also makes a failure print numbers.
        QCOMPARE(int(TSInfo::libraryForm(static_cast<TSInfo::WalletTypeE>(type))), expected);
    }

    // This form goes further than libraryForm(): it drops the token kind as well as the index and
    // leaves the chain the token lives on. Base coins stay as they are, even those whose number
    // sits in the low bits.
    void storageForm_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("expected");
        // 0x23002005 is CCT_Erc20 (0x22000000) plus WT_polygon (0x1002000) plus the index 5. The
        // bit 0x1000000 belongs to the chain and not to the token kind, so it must survive.
        QTest::newRow("Polygon ERC-20 with index 5") << 0x23002005 << 0x1002000;
        // The 3 in 0x1023000 is the number of the network, in bits 12 to 15. User-defined networks
        // all fall back to WT_ethCustom, 0x1020000.
        QTest::newRow("user-defined network 3") << 0x1023000 << 0x1020000;
        // Three parts go at once: the token kind 0x22000000, the network number 0x3000 and the
        // index 7.
        QTest::newRow("token on a user-defined network") << 0x23023007 << 0x1020000;
        // Ripple is 6, wholly within the low 12 bits. Clearing them as for a token would give 0,
        // which is WT_bitCoin; Stellar (7) and Litecoin (3) guard the same point.
        QTest::newRow("Ripple") << int(TSInfo::WT_ripple) << int(TSInfo::WT_ripple);
        QTest::newRow("Stellar") << int(TSInfo::WT_stellar) << int(TSInfo::WT_stellar);
        // The counterpart of the user-defined network: here bits 12 to 15 tell Kusama (0x101000)
        // from Polkadot (0x100000), so they may not be cleared for every type.
        QTest::newRow("Kusama keeps its chain") << 0x101000 << 0x101000;
        // A token whose chain lacks the bit 0x1000000: 0x220C0003 less 0x22000000 and the index 3
        // leaves 0xC0000, WT_velas. The next four rows do the same with other token kinds.
        QTest::newRow("Velas EVM token") << 0x220C0003 << int(TSInfo::WT_velas);
        QTest::newRow("Cardano native token") << 0x260E0002 << int(TSInfo::WT_cardano);
        QTest::newRow("Solana SPL token") << 0x28120001 << int(TSInfo::WT_solana);
        QTest::newRow("Tron TRC-10 token") << 0x2E0A0004 << int(TSInfo::WT_tron);
        QTest::newRow("BNB BEP-2 token") << 0x24080009 << int(TSInfo::WT_bnb);
        QTest::newRow("Litecoin") << int(TSInfo::WT_liteCoin) << int(TSInfo::WT_liteCoin);
    }
    void storageForm()
    {
        QFETCH(int, type);
        QFETCH(int, expected);
        QCOMPARE(int(TSInfo::storageForm(static_cast<TSInfo::WalletTypeE>(type))), expected);
    }

    // Covers the two records used as keys and their different rules: walletTypeWithAddressS
    // ignores the case of the address, fullCustomTypeS does not ignore the case of its text.
    void recordsEqualAndHash()
    {
        const TSInfo::walletTypeWithAddressS lower{TSInfo::WT_ethErc20Custom, "0xdac17f958d2ee523a2206206994597c13d831ec7", ""};
        const TSInfo::walletTypeWithAddressS upper{TSInfo::WT_ethErc20Custom, "0xDAC17F958D2EE523A2206206994597C13D831EC7", ""};
        QVERIFY(lower == upper);
        // Equal keys must hash alike, or QHash would look in the wrong bucket and miss the entry;
        // the lookup with the other spelling below relies on it.
        QCOMPARE(qHash(lower), qHash(upper));
        QHash<TSInfo::walletTypeWithAddressS, int> byCurrency;
        byCurrency.insert(lower, 1);
        QCOMPARE(byCurrency.value(upper), 1);
        // The same address on another chain is another currency. The extra parentheses are needed
        // because the preprocessor would split the macro argument at the commas within the braces.
        QVERIFY(lower != (TSInfo::walletTypeWithAddressS{TSInfo::WT_bscErc20Custom, lower.address, ""}));

        // A record made without values must say "no type". Zero would not do, as it is WT_bitCoin.
        const TSInfo::walletTypeWithAddressS fresh;
        QCOMPARE(fresh.type, TSInfo::WT_err_walletType);
        QVERIFY(fresh.address.isEmpty() && fresh.chainId.isEmpty());

        const TSInfo::fullCustomTypeS a{TSInfo::WT_ethCustom, TSInfo::CCT_Erc20, "abc"};
        const TSInfo::fullCustomTypeS b{TSInfo::WT_ethCustom, TSInfo::CCT_Erc20, "ABC"};
        QVERIFY(a != b);
        QVERIFY(a == (TSInfo::fullCustomTypeS{TSInfo::WT_ethCustom, TSInfo::CCT_Erc20, "abc"}));
    }

    // The text is padded with zeros to at least 48 digits, and longer numbers are kept whole. The
    // rows take zero, a short number, one that fills the width exactly and the largest 256-bit
    // value.
    void amountText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << "0" << QString(48, QLatin1Char('0'));
        QTest::newRow("seven") << "7" << QString(47, QLatin1Char('0')) + "7";
        QTest::newRow("48 digits") << QString(48, QLatin1Char('9')) << QString(48, QLatin1Char('9'));
        // The value is given in hexadecimal and expected in decimal, so the row also shows that
        // the text form does not depend on how the number was entered. Its 78 digits exceed the
        // width and must come out uncut and without padding.
        QTest::newRow("2^256-1")
            << "0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
            << "115792089237316195423570985008687907853269984665640564039457584007913129639935";
    }
    void amountText()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const uint256_t number(value.toStdString());
        QCOMPARE(TSInfo::uint256_tToString(number), expected);
        // A value held in a QVariant converts to the same text.
        QCOMPARE(QVariant::fromValue(number).toString(), expected);
    }

    // The reason for the padding: as plain texts "9" sorts after "10", because '9' is greater than
    // '1'. With leading zeros the texts end in "09" and "10" and sort like the numbers. This holds
    // as long as both fit in 48 digits.
    void padTextsSortNumerically()
    {
        QVERIFY(TSInfo::uint256_tToString(uint256_t(uint64_t{9})) < TSInfo::uint256_tToString(uint256_t(uint64_t{10})));
    }

    // Makes one row per type name and names the row after it, so that a failure tells which type
    // is missing. The spelling matters, with its TSInfo:: prefix, because the lookup goes by text.
    void metaTypeNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const char* name :
             {"callbackMsgE", "QByteArray", "qulonglong", "uint256_t", "TSAmount", "TSInfo::WalletTypeE",
              "TSInfo::CustomizableCurrencyTypeE", "TSInfo::DeviceConnectionChangeE", "TSInfo::BaseTypeE",
              "TSInfo::ExchangeSigTypeE", "TSInfo::FiatTypeE", "TSInfo::TransactionStatusE",
              "TSInfo::TransactionDirectionE", "TSInfo::TransactionTypeE", "TSInfo::ErrorCodeE",
              "TSInfo::ExchangeCurrencyTypeE", "TSInfo::BackupTypeE", "TSInfo::NetworkStatusE",
              "TSInfo::UpdateCodeE", "TSInfo::SettingTypeE", "TSInfo::AddressTypeE", "TSInfo::TransactionErrorE",
              "TSInfo::DebugLevelE", "TSInfo::DotFunctionE", "TSInfo::EthCallE", "TSInfo::SolFunctionE",
              "TSInfo::BnbCallE", "TSInfo::WalletConnectStateE", "TSInfo::SignDataTypeE",
              "TSInfo::MobileDeviceDataTypeE", "TSInfo::EvmChainStatusE", "TSInfo::EvmRpcStatusE",
              "TSInfo::FileOperationResultE", "TSInfo::walletTypeWithAddressS",
              "QVector<TSInfo::walletTypeWithAddressS>", "QVector<QVariantMap>", "TSInfo::fullCustomTypeS",
              "QVector<balanceReply>"})
            QTest::newRow(name) << QByteArray(name);
    }
    void metaTypeNames()
    {
        QFETCH(QByteArray, name);
        // fromName() finds built-in types and those registered by then, and gives an invalid type
        // for an unknown name.
        QVERIFY(QMetaType::fromName(name).isValid());
    }
};

// Supplies main() with an application object, which the QML engine needs, and runs the cases in
// the order they are declared.
QTEST_MAIN(TestTSInfo)
#include "tst_tsinfo.moc"
