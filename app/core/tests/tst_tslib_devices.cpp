// The gateway's device queries and wallet lookups against the real library
// with simulated devices: what a device is and can do, the wallets it keeps
// as the wallet list reads them, status words, the library's address checks,
// and the address-type queue serving each device with its own answer. The
// packed records of the wallet list are also read from bytes laid out by
// hand, truncated ones included.

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/WalletRecords.h"
#include "app/core/tests/SimWalletDevice.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/QueuedSpy.h"
#include "devicelib/device/simulator/SimDevice.h"

using apptest::LibraryEnvironment;
using apptest::NoWorkerLeft;
using apptest::PermitsBack;
using apptest::SimWalletBook;
using sim::SimReply;
using Details = TSLib::libWalletDetailsS;
using AddressTypes = QList<TSInfo::AddressTypeE>;

namespace {

// An id no device has.
constexpr uchar kNoDevice = 200;

const std::string kBitcoinWallet = "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2";
const std::string kEthereumWallet = "52908400098527886E0F7030069857D2E4169EE7";  // EIP-55's example, as the device keeps it

// The key hash 751e76e8199196d454941c45d1b3a323f1433bd6 as a P2PKH address
// and as the P2WPKH address of BIP 173's test vectors.
const char* const kKeyHashAddress = "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH";
const char* const kWitnessAddress = "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4";

QString Describe(const Details& d)
{
    return QStringLiteral("%1 %2 status %3 pass %4 user %5 extra %6")
        .arg(d.address)
        .arg(uint32_t(d.type), 0, 16)
        .arg(d.status)
        .arg(d.passId)
        .arg(QString::fromLatin1(d.userData.toHex()))
        .arg(QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(d.extraFields)).toJson(QJsonDocument::Compact)));
}

QStringList Describe(const QList<Details>& list)
{
    QStringList out;
    for (const Details& d : list)
        out.append(Describe(d));
    return out;
}

Details Wallet(const QString& address, uint32_t type, quint16 status, uint8_t passId, const QByteArray& userData,
               const QVariantMap& extraFields)
{
    Details d;
    d.address = address;
    d.type = static_cast<TSInfo::WalletTypeE>(type);
    d.status = status;
    d.passId = passId;
    d.userData = userData;
    d.extraFields = extraFields;
    return d;
}

// Record headers of the wallet list, little-endian: type, status word,
// password number, an unused byte, then the address, data and user-data
// lengths A, D and U.
const QByteArray kSavings = QByteArray::fromHex("00000000" "0500" "02" "aa" "2200" "1b00" "0400")
                            + "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2" + QByteArray::fromHex("0001feff")
                            + R"({"account":"Sparkonto"})";
const QByteArray kBare = QByteArray::fromHex("00200001" "0000" "00" "00" "2a00" "0000" "0000")
                         + "0x52908400098527886E0F7030069857D2E4169EE7";
const QByteArray kCyrillic = QByteArray::fromHex("00000001" "0200" "07" "00" "2a00" "2500" "0300")
                             + "0x52908400098527886E0F7030069857D2E4169EE7" + "ETH"
                             + QStringLiteral(u"{\"account\":\"Сбережения\"}").toUtf8();

}  // namespace

class TestTSLibDevices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
        book = std::make_shared<SimWalletBook>();
        id = LibraryEnvironment::plugDevice(
            [this](sim::SimDevice& d) {
                SimWalletBook::Script(d, book);
                d.SetReply(0x00, SimReply::Ok(R"({"type":"SIM","major":3,"minor":4,"revision":513,)"
                                              R"("protoVer":"1.2","date":"2024-05-17"})"));
                d.SetReply(0x01, SimReply::Ok(R"({"free":786432,"complete":4194304})"));
                d.SetReply(0x06, SimReply::Ok(R"({"savedWalletTypes":["BitCoin1","Ethereum"]})"));
                d.SetReply(0x12, SimReply::Ok(R"({"addressTypes":["PubKeyHa","ScriptHa","WPubKeyH"]})"));
                d.SetReply(0x13, SimReply::Ok(R"({"exchangeSignatures":["CHANGE01","URL_REF1","NEWPART1"]})"));
                d.SetReply(0x0D, SimReply::Ok(R"({"MaxInputs":14})"));
                // "Hello World!" in Base58, the vector of the Base58 encoding draft.
                d.SetReply(0x52, SimReply::Ok(R"({"deviceID":"2NEpo7TZRRrLZSi2U"})"));
            },
            &device);
        QVERIFY(id != 0);
    }

    void cleanupTestCase()
    {
        lib.reset();
        LibraryEnvironment::stop();
    }

    void deviceIdentity()
    {
        const QList<int> devices = lib->Devices();
        QVERIFY(devices.contains(id));
        QVERIFY(!devices.contains(kNoDevice));

        const QVariantMap version = lib->FirmwareVersion(id);
        QCOMPARE(version.value("major"), QVariant(3));
        QCOMPARE(version.value("minor"), QVariant(4));
        QCOMPARE(version.value("revision"), QVariant(513));
        QCOMPARE(version.value("date"), QVariant(QDate(2024, 5, 17)));
        QCOMPARE(version.value("protoMajor"), QVariant(1));
        QCOMPARE(version.value("protoMinor"), QVariant(2));
        QCOMPARE(version.value("viewOnly"), QVariant(false));
        QCOMPARE(version.size(), 7);

        // No such device: zeros, protocol 1.2, and counted as view-only.
        const QVariantMap none = lib->FirmwareVersion(kNoDevice);
        QCOMPARE(none.value("major"), QVariant(0));
        QCOMPARE(none.value("revision"), QVariant(0));
        QVERIFY(!none.value("date").toDate().isValid());
        QCOMPARE(none.value("protoMajor"), QVariant(1));
        QCOMPARE(none.value("protoMinor"), QVariant(2));
        QCOMPARE(none.value("viewOnly"), QVariant(true));

        const QVariantMap space = lib->AvailableSpace(id);
        QCOMPARE(space.value("available"), QVariant(qint64(786432)));
        QCOMPARE(space.value("complete"), QVariant(qint64(4194304)));
        QCOMPARE(lib->AvailableSpace(kNoDevice).value("available"), QVariant(qint64(0)));

        QByteArray deviceId = "stale";
        QCOMPARE(lib->DeviceID(id, &deviceId), TSInfo::EC_NO_ERROR);
        QCOMPARE(deviceId, QByteArray("Hello World!"));
        deviceId = "stale";
        QCOMPARE(lib->DeviceID(kNoDevice, &deviceId), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QVERIFY(deviceId.isEmpty());
        // Without a place for the answer the device is not asked.
        const size_t asked = device->RequestsFor(0x52).size();
        QCOMPARE(lib->DeviceID(id, nullptr), TSInfo::EC_WRONG_DATA);
        QCOMPARE(device->RequestsFor(0x52).size(), asked);
    }

    void listQueries()
    {
        // A partner the library does not know is left out by the library.
        QCOMPARE(lib->ExchangeSignatureTypes(id), (QStringList{"CHANGE01", "URL_REF1"}));
        QVERIFY(lib->ExchangeSignatureTypes(kNoDevice).isEmpty());

        QCOMPARE(lib->SavedWalletTypes(id), (QList<TSInfo::WalletTypeE>{TSInfo::WT_bitCoin, TSInfo::WT_ethereum}));
        QVERIFY(lib->SavedWalletTypes(kNoDevice).isEmpty());

        QCOMPARE(lib->WalletAddressTypes(id, TSInfo::WT_bitCoin),
                 (AddressTypes{TSInfo::AT_PKH, TSInfo::AT_PSH, TSInfo::AT_P2WPKH}));
        QCOMPARE(apptest::Member(apptest::LastRequest(*device, 0x12), "type"), std::string("BitCoin1"));
        QVERIFY(lib->WalletAddressTypes(kNoDevice, TSInfo::WT_bitCoin).isEmpty());

        quint32 maxInputs = 0;
        QCOMPARE(lib->MaxInputsForOutputs(id, TSInfo::WT_bitCoin, 2, &maxInputs), TSInfo::EC_NO_ERROR);
        QCOMPARE(maxInputs, 14u);
        const auto json = apptest::LastRequest(*device, 0x0D);
        QVERIFY(json.HasMember("outputs") && json["outputs"].GetUint() == 2);
    }

    // A device that refuses while it is locked gives empty lists.
    void lockedDevice()
    {
        std::shared_ptr<sim::SimDevice> locked;
        const uint8_t lockedId = LibraryEnvironment::plugDevice(
            [](sim::SimDevice& d) {
                for (uint8_t ins : {0x06, 0x07, 0x12, 0x13})
                    d.SetReply(ins, SimReply::Status(0x6982));
            },
            &locked);
        QVERIFY(lockedId != 0);
        QVERIFY(lib->SavedWalletTypes(lockedId).isEmpty());
        QVERIFY(lib->ExchangeSignatureTypes(lockedId).isEmpty());
        // The library reads a refused address-type query as "key hashes only".
        QCOMPARE(lib->WalletAddressTypes(lockedId, TSInfo::WT_bitCoin), AddressTypes{TSInfo::AT_PKH});
        const auto list = lib->WalletsOfTypes(lockedId, {TSInfo::WT_bitCoin});
        QCOMPARE(list.err, TSInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);
        QVERIFY(list.wallets.isEmpty());
        locked->Unplug();
    }

    void walletsOfTypes()
    {
        SimWalletBook::Wallet savings;
        savings.type = "BitCoin1";
        savings.userData = "6e6XPTGMhqwBPe";  // Base58 of "day-to-day"
        savings.extraFields = R"({"account":"Сбережения 💰"})";
        savings.passId = 3;
        savings.hidden = 1;
        savings.backedUp = 1;
        book->Put(kBitcoinWallet, savings);
        SimWalletBook::Wallet bare;
        bare.type = "Ethereum";
        book->Put(kEthereumWallet, bare);

        const auto list = lib->WalletsOfTypes(id, {TSInfo::WT_bitCoin, TSInfo::WT_ethereum});
        QCOMPARE(list.err, TSInfo::EC_NO_ERROR);
        QCOMPARE(Describe(list.wallets),
                 Describe(QList<Details>{
                     Wallet(QString::fromStdString(kBitcoinWallet), TSInfo::WT_bitCoin, 0x5, 3, "day-to-day",
                            {{"account", QStringLiteral(u"Сбережения 💰")}}),
                     // No user data and no extra fields (U = D = 0).
                     Wallet(QString::fromStdString(kEthereumWallet), TSInfo::WT_ethereum, 0, 1, {}, {}),
                 }));
        QCOMPARE(apptest::Member(apptest::LastRequest(*device, 0x07), "details"), std::string("all"));

        // Each storage form asked for once, in the order first given.
        lib->WalletsOfTypes(id, {TSInfo::WT_ethereum, TSInfo::WalletTypeE(TSInfo::WT_polygonErc20Custom + 5),
                                 TSInfo::WT_ethereum, TSInfo::WT_polygon});
        QCOMPARE(apptest::Member(apptest::LastRequest(*device, 0x07), "type"), std::string("Ethereum,Polygon1"));

        // No types: the library is asked all the same and refuses.
        const auto none = lib->WalletsOfTypes(id, {});
        QCOMPARE(none.err, TSInfo::EC_WRONG_PARAMETER_VALUE);
        QVERIFY(none.wallets.isEmpty());
        const auto unknown = lib->WalletsOfTypes(kNoDevice, {TSInfo::WT_bitCoin});
        QCOMPARE(unknown.err, TSInfo::EC_WRONG_PARAMETER_VALUE);
        QVERIFY(unknown.wallets.isEmpty());
    }

    // A list longer than the first 65,536 bytes is read with one more call
    // at the size the library asks for.
    void longWalletList()
    {
        const QString memo(2000, QLatin1Char('m'));
        std::shared_ptr<sim::SimDevice> full;
        const uint8_t fullId = LibraryEnvironment::plugDevice(
            [memo](sim::SimDevice& d) {
                std::string reply = "[";
                for (int i = 0; i < 40; ++i) {
                    reply += std::string(i ? "," : "") + R"({"type":"BitCoin1","address":"1Wallet)" + std::to_string(i)
                             + R"(","passId":1,"status":{"hidden":0,"secure":0,"backedUp":0},"userData":"",)"
                             + R"("extraFields":{"memo":")" + memo.toStdString() + R"("}})";
                }
                d.SetReply(0x07, SimReply::Ok(reply + "]"));
            },
            &full);
        QVERIFY(fullId != 0);
        const auto list = lib->WalletsOfTypes(fullId, {TSInfo::WT_bitCoin});
        QCOMPARE(list.err, TSInfo::EC_NO_ERROR);
        QCOMPARE(list.wallets.size(), 40);
        QCOMPARE(list.wallets.last().address, QStringLiteral("1Wallet39"));
        QCOMPARE(list.wallets.last().extraFields.value("memo").toString(), memo);
        // The first answer was too long for its room: the device was asked twice.
        QCOMPARE(full->RequestsFor(0x07).size(), size_t(2));
        full->Unplug();
    }

    // Names stored by earlier versions of the program as 8-bit text read back
    // as they were written, not as replacement characters.
    void latinStoredName()
    {
        std::shared_ptr<sim::SimDevice> old;
        const uint8_t oldId = LibraryEnvironment::plugDevice(
            [](sim::SimDevice& d) {
                d.SetReply(0x07, SimReply::Ok(R"([{"type":"BitCoin1","address":"1Old","passId":1,)"
                                              R"("status":{"hidden":0,"secure":0,"backedUp":0},"userData":"",)"
                                              "\"extraFields\":{\"account\":\"M\xFCller\"}}]"));
            },
            &old);
        QVERIFY(oldId != 0);
        const auto list = lib->WalletsOfTypes(oldId, {TSInfo::WT_bitCoin});
        QCOMPARE(list.err, TSInfo::EC_NO_ERROR);
        QCOMPARE(list.wallets.size(), 1);
        QCOMPARE(list.wallets.first().extraFields.value("account").toString(), QStringLiteral(u"Müller"));
        old->Unplug();
    }

    void walletStatus()
    {
        SimWalletBook::Wallet wallet;
        wallet.type = "LiteCoi1";
        const std::string address = "LVg2kJoFNg45Nbpy53h7Fe1wKyeXVRhMH9";
        book->Put(address, wallet);
        const QString source = QString::fromStdString(address);

        // Only the flags of the mask travel.
        QCOMPARE(lib->SetWalletStatus(id, TSInfo::WT_liteCoin, source, 0x1 | 0x4, 0x1 | 0x4), TSInfo::EC_NO_ERROR);
        QCOMPARE(apptest::CompactJson(apptest::LastRequest(*device, 0x0F)["status"]),
                 std::string(R"({"hidden":1,"backedUp":1})"));
        quint16 status = 0xFFFF;
        QCOMPARE(lib->WalletStatus(id, TSInfo::WT_liteCoin, source, &status), TSInfo::EC_NO_ERROR);
        QCOMPARE(status, quint16(0x5));
        QCOMPARE(lib->WalletStatus(id, TSInfo::WT_liteCoin, "LNoSuchWallet", &status),
                 TSInfo::ErrorCodeE(apptest::kSimNoWallet));
        QCOMPARE(lib->SetWalletStatus(kNoDevice, TSInfo::WT_liteCoin, source, 1, 1),
                 TSInfo::EC_WRONG_PARAMETER_VALUE);
    }

    void addressChecks()
    {
        QCOMPARE(lib->IsInputValid(id, TSInfo::WT_bitCoin, TSInfo::IT_address, kKeyHashAddress), TSInfo::EC_NO_ERROR);
        // One character off: the checksum fails.
        QCOMPARE(lib->IsInputValid(id, TSInfo::WT_bitCoin, TSInfo::IT_address, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMj"),
                 TSInfo::EC_WRONG_DATA);
        QCOMPARE(lib->IsInputValid(kNoDevice, TSInfo::WT_bitCoin, TSInfo::IT_address, kKeyHashAddress),
                 TSInfo::EC_WRONG_PARAMETER_VALUE);

        QCOMPARE(lib->AddressType(id, TSInfo::WT_bitCoin, kKeyHashAddress), TSInfo::AT_PKH);
        QCOMPARE(lib->AddressType(id, TSInfo::WT_bitCoin, kWitnessAddress), TSInfo::AT_P2WPKH);
        QCOMPARE(lib->AddressType(id, TSInfo::WT_bitCoin, "not an address"), TSInfo::AT_errType);

        // The library counts the text's terminating zero; the text has none.
        QCOMPARE(lib->AddressToType(id, TSInfo::WT_bitCoin, kKeyHashAddress, TSInfo::AT_P2WPKH, QString()),
                 QString::fromLatin1(kWitnessAddress));
        QCOMPARE(lib->AddressToType(id, TSInfo::WT_bitCoin, kWitnessAddress, TSInfo::AT_PKH, QString()),
                 QString::fromLatin1(kKeyHashAddress));
        QVERIFY(lib->AddressToType(id, TSInfo::WT_bitCoin, "not an address", TSInfo::AT_PKH, QString()).isEmpty());
        QVERIFY(lib->AddressToType(kNoDevice, TSInfo::WT_bitCoin, kKeyHashAddress, TSInfo::AT_P2WPKH, QString())
                    .isEmpty());
    }

    void addressTypesAsync()
    {
        QueuedSpy filled(lib.get(), &TSLib::addressTypesFilled);
        lib->WalletAddressTypesAsync(id, TSInfo::WT_bitCoin);
        QVERIFY(filled.wait());
        QCOMPARE(filled.threads.first(), QThread::currentThread());
        QCOMPARE(filled.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(filled.at(0).at(1).value<uchar>(), uchar(id));
        QCOMPARE(filled.at(0).at(2).value<TSInfo::WalletTypeE>(), TSInfo::WT_bitCoin);
        QCOMPARE(filled.at(0).at(3).value<AddressTypes>(),
                 (AddressTypes{TSInfo::AT_PKH, TSInfo::AT_PSH, TSInfo::AT_P2WPKH}));

        // A failed query is an empty list, still under EC_NO_ERROR.
        lib->WalletAddressTypesAsync(kNoDevice, TSInfo::WT_bitCoin);
        QVERIFY(filled.wait(2));
        QCOMPARE(filled.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(filled.at(1).at(1).value<uchar>(), kNoDevice);
        QVERIFY(filled.at(1).at(3).value<AddressTypes>().isEmpty());
        QVERIFY(PermitsBack());
    }

    // Requests for two devices waiting in the queue together: each device
    // gets its own answer, and a request equal to one still waiting is
    // served once.
    void addressTypesPerDevice()
    {
        const uint8_t other = LibraryEnvironment::plugDevice([](sim::SimDevice& d) {
            d.SetReply(0x12, SimReply::Ok(R"({"addressTypes":["WPubKeyH","ScriptHa"]})"));
        });
        QVERIFY(other != 0 && other != id);
        QVERIFY(PermitsBack());
        QCOMPARE(lib->runningWorkerCount(), 0);

        QueuedSpy filled(lib.get(), &TSLib::addressTypesFilled);
        // No worker can start until the permits come back, so the requests
        // wait in the queue together.
        threadLimiter().acquire(kWorkerPermits);
        std::thread first([&] { lib->WalletAddressTypesAsync(id, TSInfo::WT_bitCoin); });
        QTRY_COMPARE_WITH_TIMEOUT(lib->runningWorkerCount(), 1, 90000);
        // Behind a waiting request: queued, no further worker.
        lib->WalletAddressTypesAsync(id, TSInfo::WT_ethereum);
        lib->WalletAddressTypesAsync(other, TSInfo::WT_bitCoin);
        // Equal to requests still waiting: dropped.
        lib->WalletAddressTypesAsync(id, TSInfo::WT_bitCoin);
        lib->WalletAddressTypesAsync(other, TSInfo::WT_bitCoin);
        QCOMPARE(lib->runningWorkerCount(), 1);
        threadLimiter().release(kWorkerPermits);
        first.join();

        QTRY_COMPARE_WITH_TIMEOUT(lib->runningWorkerCount(), 0, 90000);
        QVERIFY(PermitsBack());
        QCoreApplication::processEvents();
        QStringList answers;
        for (const QVariantList& args : filled.calls) {
            QStringList types;
            for (TSInfo::AddressTypeE type : args.at(3).value<AddressTypes>())
                types.append(QString::number(type));
            answers.append(QStringLiteral("%1 %2: %3")
                               .arg(args.at(1).value<uchar>())
                               .arg(uint32_t(args.at(2).value<TSInfo::WalletTypeE>()), 0, 16)
                               .arg(types.join(',')));
        }
        QCOMPARE(answers, (QStringList{QStringLiteral("%1 0: 2,3,4").arg(id), QStringLiteral("%1 1000000: 2,3,4").arg(id),
                                       QStringLiteral("%1 0: 4,3").arg(other)}));
    }

    // The wallet list's records laid out by hand.
    void packedRecords_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("wallets");
        const Details savings = Wallet("1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2", TSInfo::WT_bitCoin, 5, 2,
                                       QByteArray::fromHex("0001feff"), {{"account", "Sparkonto"}});
        const Details bare =
            Wallet("0x52908400098527886E0F7030069857D2E4169EE7", TSInfo::WT_polygon, 0, 0, {}, {});
        const Details cyrillic = Wallet("0x52908400098527886E0F7030069857D2E4169EE7", TSInfo::WT_ethereum, 2, 7,
                                        "ETH", {{"account", QStringLiteral(u"Сбережения")}});
        QTest::newRow("three records") << kSavings + kBare + kCyrillic
                                       << Describe(QList<Details>{savings, bare, cyrillic});
        QTest::newRow("nothing") << QByteArray() << QStringList();
        QTest::newRow("a header cut short") << kSavings + kBare.left(10) << Describe(QList<Details>{savings});
        QTest::newRow("data reaching past the end")
            << kSavings + kCyrillic.chopped(1) << Describe(QList<Details>{savings});
        QTest::newRow("an address reaching past the end")
            << kBare + kSavings.left(20) << Describe(QList<Details>{bare});
        // U = 9 beyond D = 4: the four bytes are the user data, no extra
        // fields, and the next record is still found.
        QByteArray userBeyondData = QByteArray::fromHex("00000000" "0000" "01" "00" "0300" "0400" "0900") + "abc"
                                    + "\x01\x02\x03\x04";
        QTest::newRow("user data longer than the data")
            << userBeyondData + kBare
            << Describe(QList<Details>{Wallet("abc", TSInfo::WT_bitCoin, 0, 1, "\x01\x02\x03\x04", {}), bare});
        // Extra fields that are no JSON object read as none.
        QByteArray notJson = QByteArray::fromHex("00000000" "0000" "01" "00" "0100" "0500" "0000") + "a" + "[1,2]";
        QTest::newRow("extra fields not an object")
            << notJson << Describe(QList<Details>{Wallet("a", TSInfo::WT_bitCoin, 0, 1, {}, {})});
    }
    void packedRecords()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, wallets);
        // A copy of exactly the reply's bytes, so that a read past them is
        // caught by the address sanitizer.
        std::vector<char> exact(reply.begin(), reply.end());
        QCOMPARE(Describe(walletrecords::read(QByteArrayView(exact.data(), qsizetype(exact.size())))), wallets);
    }

private:
    std::unique_ptr<TSLib> lib;
    std::shared_ptr<SimWalletBook> book;
    std::shared_ptr<sim::SimDevice> device;
    uint8_t id = 0;
};

QTEST_MAIN(TestTSLibDevices)
#include "tst_tslib_devices.moc"
