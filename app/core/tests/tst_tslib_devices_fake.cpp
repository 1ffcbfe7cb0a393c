// Device queries against the fake library, for answers the real one never
// gives and for exactly what the library is handed: the wallet list's
// request, its one retry and a too-small answer twice, exchange codes
// without a name, converted addresses with and without a terminating zero,
// and the form in which each query hands over a wallet type.

#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/core/TSLib.h"
#include "app/core/tests/FakeGatewaySupport.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeOutputs.h"

using apptest::StartFake;
using apptest::ClearFake;
using Bytes = std::vector<uint8_t>;
using Numbers = std::vector<uint32_t>;

namespace {

constexpr uchar kDevice = 7;
// Handed over after the wallet types, so it is the last number of a list request, and the sole one
// when no types are given.
constexpr uint32_t kAllDetails = 0xFFFFFFFF;

// Takes the length from the array, so zeros inside or at the end are kept; convertedAddress
// depends on that.
Bytes BytesOf(const QByteArray& bytes) { return Bytes(bytes.begin(), bytes.end()); }

// Copies the entries as they lie in memory, in the byte order of the machine. T must therefore be
// a plain type without pointers. Five uint32_t entries become 20 bytes, and an empty vector
// becomes no bytes.
template <class T>
Bytes Raw(const std::vector<T>& entries)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(entries.data());
    return Bytes(bytes, bytes + entries.size() * sizeof(T));
}

// One wallet record: Bitcoin, status 5, password 2, address "1A", user data
// "ud", extra fields {"k":"v"}.
const QByteArray kRecord = QByteArray::fromHex("00000000" "0500" "02" "00" "0200" "0b00" "0200") + "1A" + "ud"
                           + R"({"k":"v"})";

}  // namespace

// The tests share one gateway and differ in what they tell the fake to answer, so outputs, sizes
// and statuses are set before the call they are meant for. Afterwards the fake's record tells what
// was handed over and how large each buffer was.
class TestTSLibDevicesFake : public QObject {
    Q_OBJECT

private slots:
    // One gateway for the whole program: the fake is cleared before each test.
    void initTestCase()
    {
        // A failed QVERIFY leaves initTestCase at once, and Qt Test then runs none of the test
        // functions, so they need not check lib for null.
        QVERIFY(StartFake());
        lib = std::make_unique<TSLib>();
    }

    void init() { ClearFake(); }

    void cleanupTestCase()
    {
        fakelib::reset();
        lib.reset();
    }

    void walletListRequest()
    {
        // Each storage form once, in the order first given; every detail.
        lib->WalletsOfTypes(kDevice, {TSInfo::WT_ethereum, TSInfo::WalletTypeE(TSInfo::WT_polygonErc20Custom + 5),
                                      TSInfo::WT_ethereum});
        auto calls = fakelib::handed("tl_WalletsOfTypes");
        // The size is checked before front() is used: QCOMPARE returns on a mismatch, and front()
        // of an empty vector is undefined.
        QCOMPARE(calls.size(), size_t(1));
        // Three types go in and two come out: the Polygon token with index 5 becomes plain
        // Polygon, and the second Ethereum is dropped as a duplicate.
        QCOMPARE(calls.front().numbers, (Numbers{TSInfo::WT_ethereum, TSInfo::WT_polygon, kAllDetails}));
        QCOMPARE(fakelib::capacities("tl_WalletsOfTypes"), (Numbers{65536}));

        // No types: the library is asked all the same, and answers.
        fakelib::resetOutputs();
        fakelib::setStatuses("tl_WalletsOfTypes", {0x6AF0});
        const auto none = lib->WalletsOfTypes(kDevice, {});
        QCOMPARE(none.err, TSInfo::EC_WRONG_PARAMETER_VALUE);
        calls = fakelib::handed("tl_WalletsOfTypes");
        // One call, not two: the record of the request above went with resetOutputs().
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls.front().numbers, (Numbers{kAllDetails}));
    }

    // One row gives the status of each successive call, the buffer sizes the gateway should offer,
    // and the error and number of wallets that should come back.
    void walletListSizes_data()
    {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QList<uint>>("capacities");
        QTest::addColumn<int>("err");
        QTest::addColumn<int>("wallets");
        QTest::newRow("fits") << QList<int>{0x9000} << QList<uint>{65536} << 0x9000 << 1;
        QTest::newRow("needs 70000: one more call")
            << QList<int>{0x6700, 0x9000} << QList<uint>{65536, 70000} << 0x9000 << 1;
        // The third status would let another call succeed. A surplus retry would thus show up
        // twice, as error 0x9000 instead of 0x6700 and as a third capacity.
        QTest::newRow("too small twice: no third call")
            << QList<int>{0x6700, 0x6700, 0x9000} << QList<uint>{65536, 70000} << 0x6700 << 0;
        QTest::newRow("refused") << QList<int>{0x6982} << QList<uint>{65536} << 0x6982 << 0;
    }
    void walletListSizes()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(QList<uint>, capacities);
        QFETCH(int, err);
        QFETCH(int, wallets);
        fakelib::setStatuses("tl_WalletsOfTypes", std::vector<uint16_t>(statuses.begin(), statuses.end()));
        // Set for every row, also for those that never report a too-small buffer. It matters after
        // 0x6700, when the retry must offer exactly 70000 instead of a guess such as twice 65536.
        fakelib::setNeededSize("tl_WalletsOfTypes", 70000);
        fakelib::setOutput("tl_WalletsOfTypes", BytesOf(kRecord));
        const auto list = lib->WalletsOfTypes(kDevice, {TSInfo::WT_bitCoin});
        QCOMPARE(int(list.err), err);
        QCOMPARE(list.wallets.size(), wallets);
        // Rows that end in an error expect an empty list, on which first() must not be called.
        if (wallets > 0) {
            const TSLib::libWalletDetailsS& wallet = list.wallets.first();
            QCOMPARE(wallet.address, QStringLiteral("1A"));
            QCOMPARE(wallet.status, quint16(5));
            QCOMPARE(wallet.passId, uint8_t(2));
            QCOMPARE(wallet.userData, QByteArray("ud"));
            QCOMPARE(wallet.extraFields, (QVariantMap{{"k", "v"}}));
        }
        // Comparing the whole list also fixes the number of calls: {65536, 70000} means one try
        // and one retry.
        const auto given = fakelib::capacities("tl_WalletsOfTypes");
        QCOMPARE(QList<uint>(given.begin(), given.end()), capacities);
    }

    void exchangeSignatureNames()
    {
        // Code 7 has no name but keeps its place as an empty text, so the result stays as long as
        // the library's list and positions still match.
        fakelib::setOutput("tl_ExchangeSignatureTypes", Raw(Numbers{0, 1, 2, 3, 7}));
        QCOMPARE(lib->ExchangeSignatureTypes(kDevice),
                 (QStringList{"CHANGE01", "CHGNOW01", "CHGHER01", "URL_REF1", ""}));

        fakelib::setStatuses("tl_ExchangeSignatureTypes", {0x6700, 0x9000});
        fakelib::setNeededSize("tl_ExchangeSignatureTypes", 3000);
        QCOMPARE(lib->ExchangeSignatureTypes(kDevice).size(), 5);
        // The first 2048 belongs to the successful query above. The second query adds 2048 for its
        // refused try and 3000 for the retry.
        QCOMPARE(fakelib::capacities("tl_ExchangeSignatureTypes"), (Numbers{2048, 2048, 3000}));
    }

    // The lengths are given explicitly because QByteArray would otherwise stop at the first zero.
    // "bc1qabc" has 7 characters, so 8 includes one zero and 9 includes two, of which one must
    // survive in the address.
    void convertedAddress_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("address");
        QTest::newRow("with its zero") << QByteArray("bc1qabc\0", 8) << "bc1qabc";
        QTest::newRow("without a zero") << QByteArray("bc1qabc") << "bc1qabc";
        QTest::newRow("two zeros: one goes") << QByteArray("bc1qabc\0\0", 9) << QString::fromLatin1("bc1qabc\0", 8);
        // The byte E9 is é in Latin-1 but not valid UTF-8 on its own, so this row fails if the
        // answer is decoded as UTF-8.
        QTest::newRow("8-bit text") << QByteArray("caf\xE9\0", 5) << QStringLiteral(u"café");
    }
    void convertedAddress()
    {
        QFETCH(QByteArray, written);
        QFETCH(QString, address);
        fakelib::setOutput("tl_AddressToType", BytesOf(written));
        QCOMPARE(lib->AddressToType(kDevice, TSInfo::WT_bitCoin, "1Source", TSInfo::AT_P2WPKH, "extra"), address);
        const auto calls = fakelib::handed("tl_AddressToType");
        QCOMPARE(calls.size(), size_t(1));
        // The target address type follows the wallet type; the source address and the extra text
        // travel separately, in that order.
        QCOMPARE(calls.front().numbers, (Numbers{TSInfo::WT_bitCoin, TSInfo::AT_P2WPKH}));
        QCOMPARE(calls.front().texts, (std::vector<std::string>{"1Source", "extra"}));
    }

    void devices()
    {
        // The answer holds one byte per device number, unlike the signature types with four bytes
        // per entry.
        fakelib::setOutput("tl_Devices", Bytes{3, 9});
        QCOMPARE(lib->Devices(), (QList<int>{3, 9}));
        QCOMPARE(fakelib::capacities("tl_Devices"), (Numbers{255}));
        // Before the library is initialised every export answers 0x6985.
        fakelib::setStatuses("tl_Devices", {0x6985});
        // An error is not reported separately here: the caller sees the same empty list as with no
        // device connected.
        QVERIFY(lib->Devices().isEmpty());
    }

    void deviceIdWithoutPlace()
    {
        // The gateway itself refuses a null place for the answer; the call count of zero shows
        // that the library was not reached.
        QCOMPARE(lib->DeviceID(kDevice, nullptr), TSInfo::EC_WRONG_DATA);
        QCOMPARE(fakelib::callCount("tl_DeviceID"), size_t(0));
    }

    // The wallet store's queries hand over the storage form; the others the
    // library form (a custom token without the program's index), except the
    // address types, which take the type as given.
    void typeForms_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<uint>("stored");
        QTest::addColumn<uint>("library");
        QTest::newRow("a custom ERC-20 token with index 5")
            << uint(TSInfo::WT_ethErc20Custom + 5) << uint(TSInfo::WT_ethereum) << uint(TSInfo::WT_ethErc20Custom);
        QTest::newRow("a Polygon ERC-20 token with index 5") << uint(TSInfo::WT_polygonErc20Custom + 5)
                                                             << uint(TSInfo::WT_polygon)
                                                             << uint(TSInfo::WT_polygonErc20Custom);
        // Unlike a custom token, a user-defined network keeps its offset of 0x3000 in the library
        // form, while the store gets the bare WT_ethCustom.
        QTest::newRow("a user-defined network")
            << uint(TSInfo::WT_ethCustom + 0x3000) << uint(TSInfo::WT_ethCustom) << uint(TSInfo::WT_ethCustom + 0x3000);
        QTest::newRow("Ripple") << uint(TSInfo::WT_ripple) << uint(TSInfo::WT_ripple) << uint(TSInfo::WT_ripple);
        QTest::newRow("Kusama") << uint(TSInfo::WT_kusama) << uint(TSInfo::WT_kusama) << uint(TSInfo::WT_kusama);
        QTest::newRow("any type") << uint(TSInfo::WT_any_walletType) << uint(TSInfo::WT_any_walletType)
                                  << uint(TSInfo::WT_any_walletType);
        // In the library form this value is replaced by 0xFFFFF000; the store's queries pass it on
        // unchanged.
        QTest::newRow("no type") << uint(TSInfo::WT_err_walletType) << uint(TSInfo::WT_err_walletType) << 0xFFFFF000u;
    }
    void typeForms()
    {
        QFETCH(uint, type);
        QFETCH(uint, stored);
        QFETCH(uint, library);
        const auto given = TSInfo::WalletTypeE(type);
        quint16 status = 0;
        quint32 maxInputs = 0;
        // The results are ignored on purpose of this test: what counts is the first number each
        // export was handed, whatever the fake answers.
        lib->WalletsOfTypes(kDevice, {given});
        lib->WalletStatus(kDevice, given, "1A", &status);
        lib->SetWalletStatus(kDevice, given, "1A", 1, 1);
        lib->MaxInputsForOutputs(kDevice, given, 2, &maxInputs);
        lib->IsInputValid(kDevice, given, TSInfo::IT_address, "1A");
        lib->AddressType(kDevice, given, "1A");
        lib->AddressToType(kDevice, given, "1A", TSInfo::AT_PKH, QString());
        lib->WalletAddressTypes(kDevice, given);
        // Gives 0 if the export was not called or got no numbers, so such a case ends in a failed
        // comparison instead of front() on an empty vector.
        const auto first = [](const char* name) {
            const auto calls = fakelib::handed(name);
            return calls.empty() || calls.front().numbers.empty() ? 0u : calls.front().numbers.front();
        };
        QCOMPARE(first("tl_WalletsOfTypes"), stored);
        QCOMPARE(first("tl_WalletStatus"), stored);
        QCOMPARE(first("tl_SetWalletStatus"), stored);
        QCOMPARE(first("tl_MaxInputsForOutputs"), library);
        QCOMPARE(first("tl_IsInputValid"), library);
        QCOMPARE(first("tl_AddressType"), library);
        QCOMPARE(first("tl_AddressToType"), library);
        // Compared with the type as given: the token with index 5 arrives with its index, where
        // tl_AddressType above gets it without.
        QCOMPARE(first("tl_WalletAddressTypes"), type);
    }

private:
    std::unique_ptr<TSLib> lib;
};

// The Q_OBJECT class is defined in this .cpp, so moc's output has to be included below it;
// otherwise its meta-object is undefined at link time.
QTEST_MAIN(TestTSLibDevicesFake)
#include "tst_tslib_devices_fake.moc"
