// The gateway's wallet management against the real library with a
// simulated device that keeps wallets: creation and import with user data
// and extra fields (names in any script among them), reading and replacing
// them, passwords, removal, copies and the two displays. What the device was
// sent is compared with values worked out independently (the password
// hashes and Base58 texts below were computed with Python's hashlib and a
// from-the-definition Base58 encoder).

#include <QtTest>

#include <functional>
#include <memory>
#include <string>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/tests/SimWalletDevice.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "devicelib/device/simulator/SimDevice.h"

using apptest::LastRequest;
using apptest::LibraryEnvironment;
using apptest::Member;
using apptest::SimWalletBook;
using sim::SimReply;

namespace {

constexpr uchar kNoDevice = 200;

// Passwords and what a protocol 1.2 device receives of them:
// Base58(SHA-256(Base58(UTF-8 bytes))).
const QString kPassword = QStringLiteral("correct horse battery staple");
const char* const kPasswordHash = "HtPZw7fFWRw3cjzpLcoxHr49XGjwUbBGnTEvo8GGgT9V";
const QString kNewPassword = QStringLiteral("Tr0ub4dor&3");
const char* const kNewPasswordHash = "DT5ukrADiqPfEQ2gnvsKw5xJmf5rSaeR1HsKHRKPxcu";
const QString kAccentedPassword = QStringLiteral(u"Pässwörd €");
const char* const kAccentedPasswordHash = "7KwGsoedhUgECueWxM5xRTvSEURNb4Fug79FG1vJTCDK";

// Forty bytes of user data; the device keeps the first 32, which travel as
// this Base58 text.
const QByteArray kLongUserData = "My everyday wallet for small payments!!!";
const char* const kFirst32Base58 = "6DRX2QrETz8QbCgCvjh762HjdNPBsduruTidYXfNBc56";

// The Bitcoin wiki's "Wallet import format" example key, and the Base58
// text of its 32 key bytes.
const QString kWifKey = QStringLiteral("5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ");
const char* const kWifKeyBase58 = "pU9CZmxPZKqcp9Y4d1kaThFkPCdTqgaXEYgJwDnnYQt";

// The first result of a worker operation started by `start`, as received on
// the test's thread; empty when none came.
template <class... Args>
QVariantList Await(TSLib* lib, void (TSLib::*signal)(Args...), const std::function<void()>& start)
{
    QueuedSpy spy(lib, signal);
    start();
    if (!spy.wait() || spy.threads.first() != QThread::currentThread())
        return {};
    return spy.at(0);
}

TSInfo::ErrorCodeE StatusOf(const QVariantList& args)
{
    return args.isEmpty() ? TSInfo::EC_UNKNOWN : args.at(0).value<TSInfo::ErrorCodeE>();
}

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

class TestTSLibWallets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
        book = std::make_shared<SimWalletBook>();
        id = LibraryEnvironment::plugDevice([this](sim::SimDevice& d) { SimWalletBook::Script(d, book); }, &device);
        QVERIFY(id != 0);
    }

    void cleanupTestCase()
    {
        lib.reset();
        LibraryEnvironment::stop();
    }

    // A wallet's name in Cyrillic with an emoji, a note with a quote and a
    // backslash, and a number: the device receives them as texts and they
    // come back unchanged through every way of reading them.
    void createAndReadBack()
    {
        const QVariantMap extra{{"account", QStringLiteral(u"Сбережения 💰")},
                                {"note", QStringLiteral("say \"hi\" \\ bye")},
                                {"index", 12}};
        const QVariantMap asTexts{{"account", QStringLiteral(u"Сбережения 💰")},
                                  {"note", QStringLiteral("say \"hi\" \\ bye")},
                                  {"index", QStringLiteral("12")}};
        const QVariantList created = Await(lib.get(), &TSLib::walletCreated, [&] {
            lib->GenerateWallet(id, TSInfo::WT_bitCoin, kAccentedPassword, kLongUserData, extra, "ui-7");
        });
        QCOMPARE(created.size(), 7);
        QCOMPARE(StatusOf(created), TSInfo::EC_NO_ERROR);
        QCOMPARE(created.at(1).value<uchar>(), uchar(id));
        QCOMPARE(created.at(2).value<TSInfo::WalletTypeE>(), TSInfo::WT_bitCoin);
        const QString address = QString::fromStdString(book->created);
        QCOMPARE(created.at(3).toString(), address);
        QCOMPARE(created.at(4).toByteArray(), kLongUserData.left(32));
        QCOMPARE(created.at(5).toMap(), asTexts);
        QCOMPARE(created.at(6).toString(), QStringLiteral("ui-7"));

        const auto sent = LastRequest(*device, 0x08);
        QCOMPARE(Member(sent, "type"), std::string("BitCoin1"));
        QCOMPARE(Member(sent, "passwordHash"), std::string(kAccentedPasswordHash));
        QCOMPARE(Member(sent, "userData"), std::string(kFirst32Base58));
        QVERIFY(sent.HasMember("extraFields") && sent["extraFields"].IsObject());
        const auto& fields = sent["extraFields"];
        QCOMPARE(fields.MemberCount(), 3u);
        QCOMPARE(Member(fields, "account"), Utf8(QStringLiteral(u"Сбережения 💰")));
        QCOMPARE(Member(fields, "note"), std::string("say \"hi\" \\ bye"));
        QCOMPARE(Member(fields, "index"), std::string("12"));

        const auto list = lib->WalletsOfTypes(id, {TSInfo::WT_bitCoin});
        QCOMPARE(list.err, TSInfo::EC_NO_ERROR);
        QCOMPARE(list.wallets.size(), 1);
        QCOMPARE(list.wallets.first().address, address);
        QCOMPARE(list.wallets.first().userData, kLongUserData.left(32));
        QCOMPARE(list.wallets.first().extraFields, asTexts);

        QByteArray userData;
        QVariantMap fieldsRead;
        uint8_t passId = 0xEE;
        QCOMPARE(lib->WalletUserData(id, TSInfo::WT_bitCoin, address, &userData, &fieldsRead, &passId),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(userData, kLongUserData.left(32));
        QCOMPARE(fieldsRead, asTexts);
        QCOMPARE(passId, uint8_t(1));
    }

    // No extra fields travel as an empty text (the library refuses "{}").
    void noExtraFields()
    {
        book->created = "1CreatedWithoutFields";
        const QVariantList created = Await(lib.get(), &TSLib::walletCreated, [&] {
            lib->GenerateWallet(id, TSInfo::WT_bitCoin, kPassword, "plain", {});
        });
        QCOMPARE(StatusOf(created), TSInfo::EC_NO_ERROR);
        QCOMPARE(created.at(3).toString(), QStringLiteral("1CreatedWithoutFields"));
        QVERIFY(created.at(5).toMap().isEmpty());
        QVERIFY(created.at(6).toString().isEmpty());
        QVERIFY(!LastRequest(*device, 0x08).HasMember("extraFields"));
    }

    void importWallet()
    {
        const size_t creations = device->RequestsFor(0x08).size();
        const QVariantList imported = Await(lib.get(), &TSLib::walletCreated, [&] {
            lib->GenerateWallet(id, TSInfo::WT_bitCoin, kPassword, "imported", {}, "ui-8", kWifKey);
        });
        QCOMPARE(StatusOf(imported), TSInfo::EC_NO_ERROR);
        QCOMPARE(imported.at(3).toString(), QString::fromStdString(book->imported));
        QCOMPARE(imported.at(6).toString(), QStringLiteral("ui-8"));
        const auto sent = LastRequest(*device, 0x30);
        QCOMPARE(Member(sent, "privateKey"), std::string(kWifKeyBase58));
        QCOMPARE(Member(sent, "passwordHash"), std::string(kPasswordHash));
        QCOMPARE(device->RequestsFor(0x08).size(), creations);

        // A key the library cannot read: nothing reaches the device, the
        // answer still echoes what was asked.
        const size_t imports = device->RequestsFor(0x30).size();
        const QVariantList refused = Await(lib.get(), &TSLib::walletCreated, [&] {
            lib->GenerateWallet(id, TSInfo::WT_bitCoin, kPassword, "short", {{"account", "A"}}, "ui-9", "0123");
        });
        QCOMPARE(StatusOf(refused), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QVERIFY(refused.at(3).toString().isEmpty());
        QCOMPARE(refused.at(4).toByteArray(), QByteArray("short"));
        QCOMPARE(refused.at(5).toMap(), (QVariantMap{{"account", "A"}}));
        QCOMPARE(refused.at(6).toString(), QStringLiteral("ui-9"));
        QCOMPARE(device->RequestsFor(0x30).size(), imports);
    }

    // A creation answered 0x6700 is not asked again: the device might make
    // a second wallet.
    void creationNotRetried()
    {
        const size_t creations = device->RequestsFor(0x08).size();
        device->PushReply(0x08, SimReply::Status(0x6700, R"({"neededSize":600})"));
        const QVariantList created = Await(lib.get(), &TSLib::walletCreated, [&] {
            lib->GenerateWallet(id, TSInfo::WT_bitCoin, kPassword, "once", {}, "ui-10");
        });
        QCOMPARE(StatusOf(created), TSInfo::EC_WRONG_LENGTH);
        QVERIFY(created.at(3).toString().isEmpty());
        QCOMPARE(created.at(6).toString(), QStringLiteral("ui-10"));
        QCOMPARE(device->RequestsFor(0x08).size(), creations + 1);
    }

    // A name longer than the device's 32 bytes is cut where a character
    // ends, a combining sequence counted as one: a character that does not
    // fit whole is left out whole, both when a wallet is made and when it
    // is renamed. The expected bytes are written out by hand from the UTF-8
    // definition.
    void userDataCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("40 ASCII") << QString(40, QLatin1Char('a')) << QByteArray(32, 'a');
        // U+00E9, C3 A9: 16 whole characters make 32 bytes.
        QTest::newRow("20 two-byte") << QString(20, QChar(0x00E9)) << QByteArray("\xC3\xA9").repeated(16);
        // 30 ASCII bytes, then U+20AC (E2 82 AC) at bytes 31 to 33.
        QTest::newRow("three-byte at 31-33") << QString(30, QLatin1Char('b')) + QChar(0x20AC) + QStringLiteral("cc")
                                             << QByteArray(30, 'b');
        // 29 ASCII bytes, then U+1F4B0 (F0 9F 92 B0) at bytes 30 to 33.
        QTest::newRow("four-byte emoji") << QString(29, QLatin1Char('c')) + QStringLiteral(u"\U0001F4B0")
                                         << QByteArray(29, 'c');
        QTest::newRow("exactly 32 with a two-byte end") << QString(30, QLatin1Char('d')) + QChar(0x00E9)
                                                        << QByteArray(30, 'd') + "\xC3\xA9";
        // A combining sequence goes whole: 31 ASCII bytes, "e" at byte 32 and
        // U+0301 (CC 81) at bytes 33 and 34; an "e" kept without its accent
        // would be another letter.
        QTest::newRow("e and a combining acute at 32-34")
            << QString(31, QLatin1Char('f')) + QStringLiteral(u"e\u0301") << QByteArray(31, 'f');
        // A flag is two regional indicators (F0 9F 87 A9, F0 9F 87 AA: "DE"),
        // at bytes 29 to 36: one of them alone would show as a letter.
        QTest::newRow("a flag at 29-36") << QString(28, QLatin1Char('g')) + QStringLiteral(u"\U0001F1E9\U0001F1EA")
                                         << QByteArray(28, 'g');
    }

    void userDataCut()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);

        SimWalletBook::Wallet wallet;
        wallet.type = "LiteCoi1";
        book->Put("LCutName", wallet);
        const QVariantList set = Await(lib.get(), &TSLib::walletUserDataset, [&] {
            lib->SetWalletUserData(id, TSInfo::WT_liteCoin, "LCutName", name.toUtf8(), {});
        });
        QCOMPARE(StatusOf(set), TSInfo::EC_NO_ERROR);
        QCOMPARE(set.at(4).toByteArray(), stored);
        QByteArray readBack;
        QCOMPARE(lib->WalletUserData(id, TSInfo::WT_liteCoin, "LCutName", &readBack, nullptr, nullptr),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(readBack, stored);

        book->created = "1CreatedWithACutName";
        const QVariantList created = Await(lib.get(), &TSLib::walletCreated, [&] {
            lib->GenerateWallet(id, TSInfo::WT_bitCoin, kPassword, name.toUtf8(), {}, "ui-cut");
        });
        QCOMPARE(StatusOf(created), TSInfo::EC_NO_ERROR);
        QCOMPARE(created.at(4).toByteArray(), stored);
        QCOMPARE(lib->WalletUserData(id, TSInfo::WT_bitCoin, "1CreatedWithACutName", &readBack, nullptr, nullptr),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(readBack, stored);
    }

    void userData()
    {
        SimWalletBook::Wallet wallet;
        wallet.type = "LiteCoi1";
        book->Put("LUserData", wallet);

        const QVariantList set = Await(lib.get(), &TSLib::walletUserDataset, [&] {
            lib->SetWalletUserData(id, TSInfo::WT_liteCoin, "LUserData", kLongUserData,
                                   {{"account", QStringLiteral(u"Cold €")}});
        });
        QCOMPARE(StatusOf(set), TSInfo::EC_NO_ERROR);
        QCOMPARE(set.at(3).toString(), QStringLiteral("LUserData"));
        QCOMPARE(set.at(4).toByteArray(), kLongUserData.left(32));
        QCOMPARE(set.at(5).toMap(), (QVariantMap{{"account", QStringLiteral(u"Cold €")}}));
        QCOMPARE(book->Get("LUserData").userData, std::string(kFirst32Base58));
        QCOMPARE(book->Get("LUserData").extraFields, "{\"account\":\"" + Utf8(QStringLiteral(u"Cold €")) + "\"}");

        QByteArray userData;
        QCOMPARE(lib->WalletUserData(id, TSInfo::WT_liteCoin, "LUserData", &userData, nullptr, nullptr),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(userData, kLongUserData.left(32));

        // A failed read leaves every output as it was.
        userData = "before";
        QVariantMap fields{{"kept", "yes"}};
        uint8_t passId = 9;
        QCOMPARE(lib->WalletUserData(id, TSInfo::WT_liteCoin, "LNoSuchWallet", &userData, &fields, &passId),
                 TSInfo::ErrorCodeE(apptest::kSimNoWallet));
        QCOMPARE(userData, QByteArray("before"));
        QCOMPARE(fields, (QVariantMap{{"kept", "yes"}}));
        QCOMPARE(passId, uint8_t(9));
    }

    // User data and extra fields longer than the first 2048 bytes: one
    // more call with the size the library reports.
    void longUserData()
    {
        const QString memo(3000, QLatin1Char('m'));
        SimWalletBook::Wallet wallet;
        wallet.type = "BitCoin1";
        wallet.userData = "6e6XPTGMhqwBPe";  // "day-to-day"
        wallet.extraFields = "{\"memo\":\"" + Utf8(memo) + "\"}";
        book->Put("1LongMemo", wallet);
        const size_t reads = device->RequestsFor(0x0B).size();
        QByteArray userData;
        QVariantMap fields;
        QCOMPARE(lib->WalletUserData(id, TSInfo::WT_bitCoin, "1LongMemo", &userData, &fields, nullptr),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(userData, QByteArray("day-to-day"));
        QCOMPARE(fields, (QVariantMap{{"memo", memo}}));
        QCOMPARE(device->RequestsFor(0x0B).size(), reads + 2);
    }

    void passwordsAndRemoval()
    {
        SimWalletBook::Wallet wallet;
        wallet.type = "BitCoin1";
        wallet.passwordHash = kPasswordHash;
        book->Put("1Guarded", wallet);
        const auto check = [&](const QString& password) {
            return StatusOf(Await(lib.get(), &TSLib::passwordChecked, [&] {
                lib->CheckWalletPassword(id, TSInfo::WT_bitCoin, "1Guarded", password);
            }));
        };
        QCOMPARE(check(kPassword), TSInfo::EC_NO_ERROR);
        QCOMPARE(check(kNewPassword), TSInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);

        const QVariantList changed = Await(lib.get(), &TSLib::passwordChanged, [&] {
            lib->ChangeWalletPassword(id, TSInfo::WT_bitCoin, "1Guarded", kPassword, kNewPassword);
        });
        QCOMPARE(StatusOf(changed), TSInfo::EC_NO_ERROR);
        QCOMPARE(changed.at(3).toString(), QStringLiteral("1Guarded"));
        const auto sent = LastRequest(*device, 0x0A);
        QCOMPARE(Member(sent, "oldPasswordHash"), std::string(kPasswordHash));
        QCOMPARE(Member(sent, "newPasswordHash"), std::string(kNewPasswordHash));
        QCOMPARE(check(kNewPassword), TSInfo::EC_NO_ERROR);
        QCOMPARE(check(kPassword), TSInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);

        const auto remove = [&](const QString& password) {
            return Await(lib.get(), &TSLib::walletRemoved, [&] {
                lib->RemoveWallet(id, TSInfo::WT_bitCoin, "1Guarded", password);
            });
        };
        QCOMPARE(StatusOf(remove(kPassword)), TSInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);
        QVERIFY(book->Has("1Guarded"));
        const QVariantList removed = remove(kNewPassword);
        QCOMPARE(StatusOf(removed), TSInfo::EC_NO_ERROR);
        QCOMPARE(removed.at(2).value<TSInfo::WalletTypeE>(), TSInfo::WT_bitCoin);
        QCOMPARE(removed.at(3).toString(), QStringLiteral("1Guarded"));
        QVERIFY(!book->Has("1Guarded"));

        const QVariantList nowhere = Await(lib.get(), &TSLib::walletRemoved, [&] {
            lib->RemoveWallet(kNoDevice, TSInfo::WT_bitCoin, "1Guarded", kPassword);
        });
        QCOMPARE(StatusOf(nowhere), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QCOMPARE(nowhere.at(1).value<uchar>(), kNoDevice);
    }

    void copyToType()
    {
        SimWalletBook::Wallet wallet;
        wallet.type = "BitCoin1";
        wallet.passwordHash = kPasswordHash;
        wallet.userData = "6e6XPTGMhqwBPe";  // "day-to-day"
        wallet.extraFields = R"({"account":"Daily"})";
        book->Put("1ToCopy", wallet);
        book->copied = "LVg2kJoFNg45Nbpy53h7Fe1wKyeXVRhMH9";

        const QVariantList copied = Await(lib.get(), &TSLib::walletCopied, [&] {
            lib->CopyWalletToType(id, TSInfo::WT_bitCoin, TSInfo::WT_liteCoin, "1ToCopy", kPassword);
        });
        QCOMPARE(StatusOf(copied), TSInfo::EC_NO_ERROR);
        QCOMPARE(copied.at(2).value<TSInfo::WalletTypeE>(), TSInfo::WT_bitCoin);
        QCOMPARE(copied.at(3).value<TSInfo::WalletTypeE>(), TSInfo::WT_liteCoin);
        QCOMPARE(copied.at(4).toString(), QStringLiteral("1ToCopy"));
        QCOMPARE(copied.at(5).toString(), QStringLiteral("LVg2kJoFNg45Nbpy53h7Fe1wKyeXVRhMH9"));
        // The copy's own user data, read from the device.
        QCOMPARE(copied.at(6).toByteArray(), QByteArray("day-to-day"));
        QCOMPARE(copied.at(7).toMap(), (QVariantMap{{"account", "Daily"}}));
        const auto sent = LastRequest(*device, 0x31);
        QCOMPARE(Member(sent, "type"), std::string("BitCoin1"));
        QCOMPARE(Member(sent, "newType"), std::string("LiteCoi1"));
        QCOMPARE(Member(LastRequest(*device, 0x0B), "wallet"), std::string("LVg2kJoFNg45Nbpy53h7Fe1wKyeXVRhMH9"));

        const QVariantList refused = Await(lib.get(), &TSLib::walletCopied, [&] {
            lib->CopyWalletToType(id, TSInfo::WT_bitCoin, TSInfo::WT_liteCoin, "1ToCopy", kNewPassword);
        });
        QCOMPARE(StatusOf(refused), TSInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);
        QCOMPARE(refused.at(5).toString(), QStringLiteral("1ToCopy"));
        QVERIFY(refused.at(6).toByteArray().isEmpty());
        QVERIFY(refused.at(7).toMap().isEmpty());
    }

    // A copy whose id does not fit its room exists on the device all the
    // same: it is not asked for again, which would copy the wallet twice.
    void copyNotRetried()
    {
        SimWalletBook::Wallet wallet;
        wallet.type = "BitCoin1";
        wallet.passwordHash = kPasswordHash;
        book->Put("1CopiedOnce", wallet);
        book->copied = std::string(600, 'L');
        const size_t copies = device->RequestsFor(0x31).size();
        const QVariantList copied = Await(lib.get(), &TSLib::walletCopied, [&] {
            lib->CopyWalletToType(id, TSInfo::WT_bitCoin, TSInfo::WT_liteCoin, "1CopiedOnce", kPassword);
        });
        QCOMPARE(StatusOf(copied), TSInfo::EC_WRONG_LENGTH);
        QCOMPARE(copied.at(5).toString(), QStringLiteral("1CopiedOnce"));
        QCOMPARE(device->RequestsFor(0x31).size(), copies + 1);
    }

    void displays()
    {
        SimWalletBook::Wallet wallet;
        wallet.type = "BitCoin1";
        wallet.passwordHash = kPasswordHash;
        book->Put("1Shown", wallet);
        const auto showKey = [&](const QString& password) {
            return Await(lib.get(), &TSLib::privateKeyDisplayed, [&] {
                lib->DisplayPrivateKey(id, TSInfo::WT_bitCoin, "1Shown", password);
            });
        };
        const QVariantList shown = showKey(kPassword);
        QCOMPARE(StatusOf(shown), TSInfo::EC_NO_ERROR);
        QCOMPARE(shown.at(3).toString(), QStringLiteral("1Shown"));
        QCOMPARE(Member(LastRequest(*device, 0x33), "passwordHash"), std::string(kPasswordHash));
        QCOMPARE(StatusOf(showKey(kNewPassword)), TSInfo::EC_SECURITY_CONDITION_NOT_SATISFIED);
    }

    void displayAddress_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("extraInfo");
        const QString mint = QStringLiteral("EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v");
        QTest::newRow("an SPL token: shown with its mint")
            << int(TSInfo::WT_solanaSplCustom + 3) << mint << "Solana_1" << mint;
        QTest::newRow("Solana itself") << int(TSInfo::WT_solana) << QString() << "Solana_1" << QString();
        QTest::newRow("an ERC-20 token") << int(TSInfo::WT_ethErc20Custom + 2)
                                         << "0xdAC17F958D2ee523a2206206994597C13D831ec7" << "Ethereum" << QString();
        QTest::newRow("Bitcoin") << int(TSInfo::WT_bitCoin) << QString() << "BitCoin1" << QString();
    }
    void displayAddress()
    {
        QFETCH(int, type);
        QFETCH(QString, contract);
        QFETCH(QString, deviceType);
        QFETCH(QString, extraInfo);
        const TSInfo::walletTypeWithAddressS record{TSInfo::WalletTypeE(type), contract, QString()};
        const QString publicId = QStringLiteral("9WzDXwBbmkg8ZTbNMqUxvQRAyrZzDsGYdLVL9zYtAWWM");
        const QVariantList shown = Await(lib.get(), &TSLib::addressDisplayed,
                                         [&] { lib->DisplayAddress(id, record, publicId); });
        QCOMPARE(StatusOf(shown), TSInfo::EC_NO_ERROR);
        QCOMPARE(shown.at(2).value<TSInfo::walletTypeWithAddressS>(), record);
        QCOMPARE(shown.at(3).toString(), publicId);
        const auto sent = LastRequest(*device, 0x32);
        QCOMPARE(Member(sent, "type"), Utf8(deviceType));
        QCOMPARE(Member(sent, "address"), Utf8(publicId));
        if (extraInfo.isEmpty())
            QVERIFY(!sent.HasMember("extraInfo"));
        else
            QCOMPARE(Member(sent, "extraInfo"), Utf8(extraInfo));
    }

private:
    std::unique_ptr<TSLib> lib;
    std::shared_ptr<SimWalletBook> book;
    std::shared_ptr<sim::SimDevice> device;
    uint8_t id = 0;
};

QTEST_MAIN(TestTSLibWallets)
#include "tst_tslib_wallets.moc"
