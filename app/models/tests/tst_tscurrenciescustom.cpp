// Tokens the user adds, against the real library with a simulated device:
// the checks and their result codes, the run-time wallet types, the stored
// entries (and the older "erc20" ones), changes that keep what the user did
// not type, removal, and the JSON form carried to another store. A model
// tester watches every change.

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/core/ExpandedNames.h"
#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSFiatCurrencies.h"
#include "app/models/tests/CurrenciesTestSupport.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/webservice/tests/server/TestServer.h"
#include "shared/tools/TSTools.h"

using apptest::Announcements;
using apptest::LibraryEnvironment;
using apptest::Plug;
using apptest::Plugged;
using apptest::SmallWallets;
using Types = QList<TSInfo::WalletTypeE>;

namespace {

// An upper limit in milliseconds, not a delay: a wait that polls, such as
// QTRY_COMPARE_WITH_TIMEOUT, ends as soon as its condition holds.
constexpr int kWait = 90000;
constexpr auto kEth = TSInfo::WT_ethereum;
// The lookup result that means "no such token"; a test compares against it before it relies on a
// type it has just looked up.
constexpr auto kNoType = static_cast<TSInfo::WalletTypeE>(-1);
// Entries lie below this path as kind, dot, escaped name, for example "ETH~ERC20.Beta". Removing
// the path removes every kind at once.
const QString kRoot = QStringLiteral("programSettings.customCurrencies");
// Forty hex digits without the "0x". This one has letters, so upper-casing it gives a different
// string for the same address; kBeta has digits only.
const QString kAlpha = QStringLiteral("abcdef0123456789abcdef0123456789abcdef01");
const QString kBeta = QStringLiteral("1111111111111111111111111111111111111111");

// An ERC-20 type on Ethereum, with the index in the low digits: Erc20(9) is 0x23000009.
// Erc20(0xFFF) serves as a type that the table does not hold.
TSInfo::WalletTypeE Erc20(int index)
{
    return static_cast<TSInfo::WalletTypeE>(0x23000000 + index);
}

// One model for the current device, with a wallet model attached.
struct Fixture {
    // The tester is attached before the first refresh, so it also watches the rows being filled
    // in; Fatal mode ends the program at the first inconsistency. The wallet model is set before
    // the refresh too, so no row is built without it.
    Fixture(TSLib* lib, TSSettings* settings, TSDevices* devices)
        : model(lib, settings, devices), tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        model.setWallets(&wallets);
        model.onRefresh();
    }
    // The address is given without "0x", even for a token that was added with the prefix.
    TSInfo::WalletTypeE token(TSInfo::WalletTypeE parent, const QString& address) const
    {
        return model.findCurrency(parent, address);
    }
    // The row is looked up again on every call, because adding and removing tokens moves rows. A
    // row number kept from before such a change could point at another currency.
    QVariant value(TSInfo::WalletTypeE type, int role) const
    {
        return model.data(model.index(model.findCurrency(type), 0), role);
    }

    // The order of these members matters. The model receives the address of wallets and the tester
    // the address of the model, and members are destroyed in reverse order, so the tester goes
    // first and wallets last.
    SmallWallets wallets;
    TSCurrencies model;
    QAbstractItemModelTester tester;
};

}  // namespace

// The session, settings and device list are created once and shared by all tests; models are
// created inside each test. What could pass from one test to the next is therefore the stored
// settings, which init() clears, and running workers, which cleanup() waits out.
class TestTSCurrenciesCustom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        // The four names in this list are the four wallet types that the wait below expects;
        // changing one means changing the other.
        device = Plug("TS-custom-A", R"(["BitCoin1","Ethereum","Bnb____1","BnbBsc_1"])");
        QVERIFY(device.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        // The device's wallet types arrive some time after it is plugged in. Making it current
        // earlier would let the tests start with an incomplete set of currencies.
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), 4, kWait);
        lib->setCurrentDevice(device.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    // Qt Test runs this before each test function. Without it a token stored by one test would be
    // read back by a later one that calls readCustomCurrencies() and would shift the indexes
    // expected there.
    void init()
    {
        settings->removeSetting(kRoot);
        settings->removeSetting(QStringLiteral("programSettings.availableCurrencies"));
    }
    // Runs after the test's own models are gone, so work they started has ended before the next
    // test clears the settings.
    void cleanup() { QVERIFY(apptest::NoWorkerLeft(*lib)); }

    void cleanupTestCase()
    {
        apptest::StopSession(lib, settings, devices);
    }

    // What an insert, a change and a removal answer; a refusal changes
    // nothing at all.
    void resultCodes()
    {
        Fixture f(lib.get(), settings.get(), devices.get());
        TSCurrencies& m = f.model;
        // Added with the "0x" prefix and found below without it, so the prefix is not part of the
        // address the model keeps.
        QCOMPARE(m.addCustomCurrency(kEth, TSInfo::CCT_Erc20, "Alpha", "ALP", "0x" + kAlpha, 18),
                 TSInfo::EC_NO_ERROR);
        const TSInfo::WalletTypeE alpha = f.token(kEth, kAlpha);
        // The built-in Ethereum tokens use the indexes 0 to 8, so the first token a user adds gets
        // 9. The other tests count on this number too.
        QCOMPARE(alpha, Erc20(9));
        // A model of no device: the built-in tokens have no row there.
        TSCurrencies bare(lib.get(), settings.get(), devices.get());

        // The call is stored, not made, while the table is being built. The snapshots and spies
        // set up after the table therefore see the effect of every refused call.
        struct Case {
            const char* what;
            std::function<TSInfo::ErrorCodeE()> call;
            TSInfo::ErrorCodeE expected;
        };
        // Two kinds of duplicate have different codes: a known address gives
        // EC_DF_NAME_ALREADY_EXISTS, a known name and ticker give EC_FILE_ALREADY_EXISTS. An
        // unknown type also differs by operation: a change answers EC_RECORD_NOT_FOUND, a removal
        // EC_BAD_CURRENCY. The lambdas capture by reference, so m, bare and alpha must outlive
        // this list.
        const QList<Case> cases = {
            {"the same address in other letters",
             [&] { return m.addCustomCurrency(kEth, TSInfo::CCT_Erc20, "Beta", "BET", kAlpha.toUpper(), 18); },
             TSInfo::EC_DF_NAME_ALREADY_EXISTS},
            {"the same address with an upper-case prefix",
             [&] { return m.addCustomCurrency(kEth, TSInfo::CCT_Erc20, "Beta", "BET", "0X" + kAlpha, 18); },
             TSInfo::EC_DF_NAME_ALREADY_EXISTS},
            {"the chain's own name and ticker",
             [&] { return m.addCustomCurrency(kEth, TSInfo::CCT_Erc20, "ethereum", "eth", kBeta, 18); },
             TSInfo::EC_FILE_ALREADY_EXISTS},
            {"a chain without tokens",
             [&] { return m.addCustomCurrency(TSInfo::WT_bitCoin, TSInfo::CCT_Erc20, "Beta", "BET", kBeta, 8); },
             TSInfo::EC_BAD_CURRENCY},
            {"a standard the chain does not take",
             [&] { return m.addCustomCurrency(kEth, TSInfo::CCT_Bep2, "Beta", "BET", "BET-001", 8); },
             TSInfo::EC_BAD_CURRENCY},
            {"a complete type of a group no list shows (a test network)",
             [&] {
                 // This call takes a finished wallet type instead of a chain to number the token
                 // under. The refusal must also leave no record behind, which the empty name
                 // checked after the loop confirms.
                 return m.addCustomCurrencyInt(static_cast<TSInfo::WalletTypeE>(0x41000000), TSInfo::CCT_None,
                                               "Test", "TST", QString(), 18, true, "5", QDateTime(), false);
             },
             TSInfo::EC_RECORD_NOT_FOUND},
            {"change: a type the table does not hold",
             [&] { return m.changeCustomCurrency(Erc20(0xFFF), "Beta", "BET", kBeta, 18); },
             TSInfo::EC_RECORD_NOT_FOUND},
            {"change: a network", [&] { return m.changeCustomCurrency(kEth, "Beta", "BET", kBeta, 18); },
             TSInfo::EC_BAD_CURRENCY},
            {"change: another token's address",
             [&] {
                 // Alpha is the only user token at this point, so this address belongs to a
                 // built-in token: built-in and user tokens share one check for duplicates.
                 return m.changeCustomCurrency(alpha, "Alpha", "ALP", "4156d3342d5c385a87d264f90653733592000581", 18);
             },
             TSInfo::EC_DF_NAME_ALREADY_EXISTS},
            {"change: another token's name and ticker",
             [&] { return m.changeCustomCurrency(alpha, "SALT", "salt", kAlpha, 18); },
             TSInfo::EC_FILE_ALREADY_EXISTS},
            {"change: a token without a row", [&] { return bare.changeCustomCurrency(Erc20(0), "S", "S", kBeta, 8); },
             TSInfo::EC_RECORD_NOT_FOUND},
            {"remove: a network", [&] { return m.removeCustomCurrency(kEth); }, TSInfo::EC_BAD_CURRENCY},
            {"remove: a type the table does not hold", [&] { return m.removeCustomCurrency(Erc20(0xFFF)); },
             TSInfo::EC_BAD_CURRENCY},
            {"remove: a token without a row", [&] { return bare.removeCustomCurrency(Erc20(0)); },
             TSInfo::EC_RECORD_NOT_FOUND},
        };
        // Taken after Alpha was added, so the state that has to survive each refusal is one stored
        // token, not an empty store.
        const QJsonObject stored = m.customCurrencyData();
        QCOMPARE(stored.size(), 1);
        const int rows = m.rowCount();
        QSignalSpy added(&m, &TSCurrencies::customCurrencyAdded);
        QSignalSpy removed(&m, &TSCurrencies::customCurrencyRemoved);
        Announcements announced(&m);
        // Rows and stored data are compared after each call and not once at the end, so a refusal
        // that changes something is reported under its own description.
        for (const Case& c : cases) {
            QVERIFY2(c.call() == c.expected, c.what);
            QVERIFY2(m.rowCount() == rows && m.customCurrencyData() == stored, c.what);
        }
        QVERIFY(announced.seen.isEmpty());
        // Counts cannot be negative, so a sum of zero means that neither signal was sent.
        QCOMPARE(added.count() + removed.count(), 0);
        QCOMPARE(m.currencyName(QVariant::fromValue(0x41000000)), QString());
        QCOMPARE(m.currencyName(QVariant::fromValue(alpha)), QStringLiteral("Alpha"));
        // Alpha can still be removed under its first type, so the refused changes above did not
        // damage its record.
        QCOMPARE(m.removeCustomCurrency(alpha), TSInfo::EC_NO_ERROR);
    }

    // A token's wallet type: one above the highest of its chain and
    // standard; a freed index is used again only when it was the highest.
    // Adding loads the token's wallets, removing drops them.
    void tokenIndexes()
    {
        Fixture f(lib.get(), settings.get(), devices.get());
        QSignalSpy added(&f.model, &TSCurrencies::customCurrencyAdded);
        QSignalSpy removed(&f.model, &TSCurrencies::customCurrencyRemoved);
        const int rows = f.model.rowCount();

        QCOMPARE(f.model.addCustomCurrency(kEth, TSInfo::CCT_Erc20, "Alpha", "ALP", kAlpha, 18), TSInfo::EC_NO_ERROR);
        QCOMPARE(f.token(kEth, kAlpha), Erc20(9));
        QCOMPARE(f.model.rowCount(), rows + 1);
        QCOMPARE(f.value(Erc20(9), 300), QVariant(true));
        QCOMPARE(f.value(Erc20(9), 260), QVariant(QStringLiteral("Ethereum")));
        QCOMPARE(f.value(Erc20(9), 264), QVariant(QStringLiteral("eth_token")));
        QCOMPARE(f.value(Erc20(9), 311), QVariant(quint32(TSInfo::WG_EthCustom)));
        // One list holding one type: the wallet model was asked once, and only for the new token.
        QCOMPARE(f.wallets.added, QList<Types>{Types{Erc20(9)}});
        QCOMPARE(added.count(), 1);
        // The signal carries the type together with the address, so a receiver can identify the
        // token without asking the model.
        const auto id = added.at(0).at(0).value<TSInfo::walletTypeWithAddressS>();
        QCOMPARE(id.type, Erc20(9));
        QCOMPARE(id.address, kAlpha);

        QCOMPARE(f.model.removeCustomCurrency(Erc20(9)), TSInfo::EC_NO_ERROR);
        QCOMPARE(f.model.rowCount(), rows);
        QCOMPARE(f.wallets.removed, QList<Types>{Types{Erc20(9)}});
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).value<TSInfo::WalletTypeE>(), Erc20(9));
        // The row count above shows that the row is gone; the empty name shows that the record
        // behind it is gone as well.
        QCOMPARE(f.model.currencyName(QVariant::fromValue(Erc20(9))), QString());

        QCOMPARE(f.model.addCustomCurrency(kEth, TSInfo::CCT_Erc20, "Beta", "BET", kBeta, 18), TSInfo::EC_NO_ERROR);
        // Removing Alpha left 8 as the highest index, so Beta gets 9 again.
        QCOMPARE(f.token(kEth, kBeta), Erc20(9));
        // A built-in token removed from the middle: its index stays free.
        QCOMPARE(f.model.removeCustomCurrency(Erc20(3)), TSInfo::EC_NO_ERROR);
        QCOMPARE(f.model.addCustomCurrency(kEth, TSInfo::CCT_Erc20, "Alpha", "ALP", kAlpha, 18), TSInfo::EC_NO_ERROR);
        // Beta holds 9, the highest index, so Alpha gets 10 although 3 is free.
        QCOMPARE(f.token(kEth, kAlpha), Erc20(10));
        // Another chain counts its own tokens.
        QCOMPARE(f.model.addCustomCurrency(TSInfo::WT_bsc, TSInfo::CCT_Erc20, "Alpha", "ALP", kAlpha, 18),
                 TSInfo::EC_NO_ERROR);
        // The first user token here starts at 0x23003000, apart from the Ethereum range. The same
        // address is already in use on Ethereum, so addresses have to be unique per chain only.
        QCOMPARE(f.token(TSInfo::WT_bsc, kAlpha), static_cast<TSInfo::WalletTypeE>(0x23003000));
    }

    // The stored entry: the chain and standard, the escaped name, then the
    // escaped ticker, the address without "0x" and the multiplier. BEP-2
    // tokens always count 8 decimal places.
    void storedEntries()
    {
        Fixture f(lib.get(), settings.get(), devices.get());
        // Mixed letters on purpose: the stored entry must keep the address as typed, although the
        // check for duplicates ignores case.
        const QString address = QStringLiteral("AbCdEf0123456789aBcDeF0123456789AbCdEf01");
        QCOMPARE(f.model.addCustomCurrency(kEth, TSInfo::CCT_Erc20, "My.Token/1", "MT;", "0x" + address, 6),
                 TSInfo::EC_NO_ERROR);
        // A dot separates the levels of a settings path, so the one in the name is stored as \2e,
        // and the slash as \2f. In the value ";;" separates the fields, so the ticker "MT;"
        // becomes "MT\;" and is followed by the separator. Six decimal places give the multiplier
        // 1000000.
        QCOMPARE(settings->readSetting(kRoot + QStringLiteral(".ETH~ERC20.My\\2eToken\\2f1"), TSInfo::ST_String),
                 QVariant(QStringLiteral("MT\\;;;") + address + QStringLiteral(";;1000000")));
        const TSInfo::WalletTypeE token = f.token(kEth, address);
        // Roles 262 and 263 give the name and ticker as the user typed them; the escapes exist
        // only in the stored form.
        QCOMPARE(f.value(token, 262), QVariant(QStringLiteral("My.Token/1")));
        QCOMPARE(f.value(token, 263), QVariant(QStringLiteral("MT;")));

        QCOMPARE(f.model.addCustomCurrency(TSInfo::WT_bnb, TSInfo::CCT_Bep2, "Bee", "BEE", "BEE-123", 18),
                 TSInfo::EC_NO_ERROR);
        const TSInfo::WalletTypeE bee = f.token(TSInfo::WT_bnb, QStringLiteral("BEE-123"));
        QVERIFY(bee != kNoType);
        // The call asked for 18 places, but the multiplier is that of 8, which is 100000000.
        QVERIFY(f.model.walletMultiplier(bee) == TSTools::DecimalPlacesToMultiplier(8));
        QCOMPARE(f.value(bee, 311), QVariant(quint32(TSInfo::WG_BnbCustom)));
        const QJsonObject stored = f.model.customCurrencyData();
        QCOMPARE(stored.size(), 2);
        // Keys in the JSON form are the settings paths without the root. The chain and standard
        // part comes from the library's own conversion, given an empty address.
        const QString beeKey = expandedTypeFromCustomType({TSInfo::WT_bnb, TSInfo::CCT_Bep2, QString()})
                               + QStringLiteral(".Bee");
        QCOMPARE(stored.value(beeKey), QJsonValue(QStringLiteral("BEE;;BEE-123;;100000000")));
        QCOMPARE(stored.value(QStringLiteral("ETH~ERC20.My\\2eToken\\2f1")),
                 QJsonValue(QStringLiteral("MT\\;;;") + address + QStringLiteral(";;1000000")));
    }

    // Changing a token starts from its record: what the user did not type
    // (fee handling, group, chain id, the enabled choice) stays, BEP-2 keeps
    // 8 decimal places, only the changed roles are announced, and the entry
    // moves with the name.
    void changeKeepsTheRest()
    {
        Fixture f(lib.get(), settings.get(), devices.get());
        QCOMPARE(f.model.addCustomCurrency(TSInfo::WT_bnb, TSInfo::CCT_Bep2, "Bee", "BEE", "BEE-123", 8),
                 TSInfo::EC_NO_ERROR);
        const TSInfo::WalletTypeE bee = f.token(TSInfo::WT_bnb, QStringLiteral("BEE-123"));
        const QString kind = expandedTypeFromCustomType({TSInfo::WT_bnb, TSInfo::CCT_Bep2, QString()});
        QCOMPARE(f.value(bee, 307), QVariant(quint32(TSInfo::FT_Fixed)));
        QCOMPARE(f.value(bee, 299), QVariant(false));

        // Created after the token was added, so it records the changes alone.
        Announcements announced(&f.model);
        QCOMPARE(f.model.changeCustomCurrency(bee, "Bee", "BZZ", "BEE-123", 8), TSInfo::EC_NO_ERROR);
        QCOMPARE(announced.seen.size(), 1);
        // Name, address and decimal places are passed again with their old values, so the ticker's
        // role is the only one announced.
        QCOMPARE(announced.seen.at(0).roles, QList<int>{263});
        QCOMPARE(settings->readSetting(kRoot + "." + kind + ".Bee", TSInfo::ST_String),
                 QVariant(QStringLiteral("BZZ;;BEE-123;;100000000")));

        announced.seen.clear();
        QCOMPARE(f.model.changeCustomCurrency(bee, "Bee two", "BZZ", "BEE-124", 18), TSInfo::EC_NO_ERROR);
        QCOMPARE(announced.seen.size(), 1);
        // Name and address changed. The 18 places asked for come down to 8, which the token
        // already had, so no role for the multiplier is announced.
        QCOMPARE(announced.seen.at(0).roles, (QList<int>{262, 306}));
        // The name is part of the path, so a rename has to delete the old entry; left in place, it
        // would be read as a second token.
        QVERIFY(!settings->readSetting(kRoot + "." + kind + ".Bee").isValid());
        QCOMPARE(settings->readSetting(kRoot + "." + kind + ".Bee two", TSInfo::ST_String),
                 QVariant(QStringLiteral("BZZ;;BEE-124;;100000000")));

        // The table record, as the next refresh shows it.
        f.model.onRefresh();
        QCOMPARE(f.value(bee, 262), QVariant(QStringLiteral("Bee two")));
        QCOMPARE(f.value(bee, 306), QVariant(QStringLiteral("BEE-124")));
        QVERIFY(f.model.walletMultiplier(bee) == TSTools::DecimalPlacesToMultiplier(8));
        QCOMPARE(f.value(bee, 307), QVariant(quint32(TSInfo::FT_Fixed)));
        QCOMPARE(f.value(bee, 299), QVariant(false));
        QCOMPARE(f.value(bee, 311), QVariant(quint32(TSInfo::WG_BnbCustom)));
        QCOMPARE(f.value(bee, 264), QVariant(QStringLiteral("bnb_token")));
    }

    // A token whose contract changes is priced under the new contract: the
    // fiat model asks the rate service for it at once, and its next request
    // for every tracked currency names the new contract, not the old one.
    void changedContractIsPriced()
    {
        // The rate service knows the fiat money and answers no price.
        const std::string route =
            R"({"routes":[{"method":"GET","path":"/api-live/rates/SupportedCrypto",)"
            R"("replies":[{"json":{"currencies":["eth"]}}]},)"
            R"({"method":"GET","path":"/api-live/rates/SupportedFiat","replies":[{"json":{"currencies":["usd","eur"]}}]},)"
            R"({"method":"POST","path":"/api-live/rates/CryptoFiatValueBatch","replies":[{"json":[]}]}]})";
        // The replies must be in place before the fiat model exists, so that its first requests
        // already find an answer.
        QVERIFY(LibraryEnvironment::script(route));
        Fixture f(lib.get(), settings.get(), devices.get());
        QCOMPARE(f.model.addCustomCurrency(kEth, TSInfo::CCT_Erc20, "Priced", "PRC", kAlpha, 6), TSInfo::EC_NO_ERROR);
        const TSInfo::WalletTypeE token = f.token(kEth, kAlpha);
        // Declared after the fixture and therefore destroyed before it, while the currency model
        // still holds its address. That is why the pointer is cleared at the end of the test.
        TSFiatCurrencies fiat(lib.get(), settings.get(), &f.model);
        f.model.setFiatCurrencies(&fiat);
        // The fiat model tracks the rows a refresh announces, the token with
        // its first contract among them.
        f.model.onRefresh();
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QVERIFY(LibraryEnvironment::requests(1, kWait).size() >= 1);
        // Past the spacing of requests for the same currency.
        fiat.setClock([] { return QDateTime::currentDateTimeUtc().addDays(1); });
        QVERIFY(apptest::NoWorkerLeft(*lib));
        // Done while no worker is running, so a late request from the first round cannot mix with
        // those counted below.
        QVERIFY(LibraryEnvironment::script(route));

        // Both names use the same wallet type and differ only in the address, so the request shows
        // which contract was meant. They are upper-cased to match the form used in the request.
        const QString oldName = expandedNameFromTypeWithAddress({token, kAlpha, QString()}).toUpper();
        const QString newName = expandedNameFromTypeWithAddress({token, kBeta, QString()}).toUpper();
        QCOMPARE(f.model.changeCustomCurrency(token, "Priced", "PRC", "0x" + kBeta, 6), TSInfo::EC_NO_ERROR);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        // Waits for at least the given number of requests, keeps those for batch prices and
        // returns the currency list of each. The results add up: asking for two later returns the
        // first request again, followed by the second.
        const auto asked = [](size_t atLeast) {
            QStringList names;
            for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(atLeast, kWait))
                if (request.path == "/api-live/rates/CryptoFiatValueBatch")
                    names.append(QJsonDocument::fromJson(QByteArray::fromStdString(request.body))
                                     .object()
                                     .value("fromCrypto")
                                     .toString());
            return names;
        };
        const QStringList first = asked(1);
        QCOMPARE(first.size(), 1);
        // The whole list equals one name, so the change asks for this token alone and not for
        // every tracked currency.
        QCOMPARE(first.at(0), newName);

        // The timer's round.
        QVERIFY(QMetaObject::invokeMethod(&fiat, "fiatAutoUpdate"));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        const QStringList all = asked(2);
        QCOMPARE(all.size(), 2);
        // Split at the commas so that whole names are compared; a plain text search could also
        // match part of a longer name.
        QVERIFY2(all.at(1).split(',').contains(newName), qPrintable(all.at(1)));
        QVERIFY2(!all.at(1).split(',').contains(oldName), qPrintable(all.at(1)));
        f.model.setFiatCurrencies(nullptr);
    }

    // Entries of the older "erc20" kind are read like the others and go with
    // their token.
    void legacyEntries()
    {
        // The key has the older kind "erc20" in place of the chain and standard, but its name is
        // escaped in the same way.
        const QString legacy = kRoot + QStringLiteral(".erc20.Old\\2eone");
        settings->writeSetting(legacy, QStringLiteral("OLD;;0x") + kBeta + QStringLiteral(";;1000"));
        Fixture f(lib.get(), settings.get(), devices.get());
        QSignalSpy added(&f.model, &TSCurrencies::customCurrencyAdded);
        f.model.readCustomCurrencies();
        // Reading stored tokens is not an addition by the user, so the signal stays silent.
        QCOMPARE(added.count(), 0);
        const TSInfo::WalletTypeE old = f.token(kEth, kBeta);
        QCOMPARE(old, Erc20(9));
        QCOMPARE(f.value(old, 262), QVariant(QStringLiteral("Old.one")));
        QCOMPARE(f.value(old, 263), QVariant(QStringLiteral("OLD")));
        // The entry held the address with "0x"; reading it removes the prefix, as adding a token
        // does.
        QCOMPARE(f.value(old, 306), QVariant(kBeta));
        QVERIFY(f.model.walletMultiplier(old) == uint256_t(1000));
        const QString current = kRoot + QStringLiteral(".ETH~ERC20.Old\\2eone");
        // Only the older entry was written above, so reading it created the current one. Both
        // exist from then on, and a later change or removal has to deal with both.
        QVERIFY(settings->readSetting(current).isValid());
        QVERIFY(settings->readSetting(legacy).isValid());
        // The token counts once although two entries now describe it.
        QCOMPARE(f.model.allOfParentType(kEth).size(), 11);

        QCOMPARE(f.model.removeCustomCurrency(old), TSInfo::EC_NO_ERROR);
        // If either entry stayed, the next read would bring the removed token back.
        QVERIFY(!settings->readSetting(legacy).isValid());
        QVERIFY(!settings->readSetting(current).isValid());
        QCOMPARE(f.model.customCurrencyData(), QJsonObject());
    }

    // A token changed after it was read from an older entry stays changed:
    // the older entry, read after the current one at the next start, would
    // bring the old values back.
    void changedLegacyTokenStaysChanged()
    {
        const QString legacy = kRoot + QStringLiteral(".erc20.Old");
        settings->writeSetting(legacy, QStringLiteral("OLD;;") + kBeta + QStringLiteral(";;1000"));
        {
            // The inner block ends this model's life, so the next one knows only what the settings
            // hold, as after a restart.
            Fixture f(lib.get(), settings.get(), devices.get());
            f.model.readCustomCurrencies();
            // Three decimal places equal the stored multiplier 1000, so the ticker is the only
            // value that really changes.
            QCOMPARE(f.model.changeCustomCurrency(f.token(kEth, kBeta), "Old", "NEW", kBeta, 3),
                     TSInfo::EC_NO_ERROR);
            QVERIFY(!settings->readSetting(legacy).isValid());
        }
        Fixture next(lib.get(), settings.get(), devices.get());
        next.model.readCustomCurrencies();
        QCOMPARE(next.value(next.token(kEth, kBeta), 263), QVariant(QStringLiteral("NEW")));
    }

    // The JSON form carries the tokens to a fresh store, where they come
    // back the same; a member that does not fit is skipped.
    void exportImport()
    {
        QJsonObject exported;
        QList<QStringList> tokens;
        {
            Fixture f(lib.get(), settings.get(), devices.get());
            // The name holds a dot, a slash and the literal text \2e, which looks like an escape;
            // the ticker holds a character from the field separator. A backslash left unescaped
            // would turn that \2e into a dot on the way back.
            QCOMPARE(f.model.addCustomCurrency(kEth, TSInfo::CCT_Erc20, "A.b/c\\2e", "A;", kAlpha, 6),
                     TSInfo::EC_NO_ERROR);
            QCOMPARE(f.model.addCustomCurrency(TSInfo::WT_bsc, TSInfo::CCT_Erc20, "Beta", "BET", kBeta, 18),
                     TSInfo::EC_NO_ERROR);
            QCOMPARE(f.model.addCustomCurrency(TSInfo::WT_bnb, TSInfo::CCT_Bep2, "Bee", "BEE", "BEE-1", 8),
                     TSInfo::EC_NO_ERROR);
            exported = f.model.customCurrencyData();
            tokens = described(f.model);
        }
        QCOMPARE(exported.size(), 3);
        QCOMPARE(tokens.size(), 3);
        // With the stored entries gone, the JSON is the only source the new model can get these
        // tokens from.
        settings->removeSetting(kRoot);

        Fixture fresh(lib.get(), settings.get(), devices.get());
        QSignalSpy added(&fresh.model, &TSCurrencies::customCurrencyAdded);
        QJsonObject withNoise = exported;
        // Each extra member breaks one rule: an unescaped dot adds a path level, a number is not a
        // string, an empty value has no fields, one entry lacks the multiplier, and one kind names
        // a chain without a token standard. On Ethereum kBeta is not in use, so none of them is
        // skipped merely as a duplicate.
        withNoise.insert(QStringLiteral("ETH~ERC20.Two.parts"), QStringLiteral("X;;") + kBeta + QStringLiteral(";;1"));
        withNoise.insert(QStringLiteral("ETH~ERC20.Number"), 5);
        withNoise.insert(QStringLiteral("ETH~ERC20.Empty"), QString());
        withNoise.insert(QStringLiteral("ETH~ERC20.Short"), QStringLiteral("S;;") + kBeta);
        withNoise.insert(QStringLiteral("ETH.Coin"), QStringLiteral("C;;;;1"));
        fresh.model.customCurrencyImport(withNoise, true);
        QCOMPARE(added.count(), 0);
        // Equality covers both directions: no exported token was lost and none of the extra
        // members was stored.
        QCOMPARE(fresh.model.customCurrencyData(), exported);
        QCOMPARE(described(fresh.model), tokens);
        // The lookalike escape came back as the characters typed, not as a dot.
        QCOMPARE(fresh.value(fresh.token(kEth, kAlpha), 262), QVariant(QStringLiteral("A.b/c\\2e")));
    }

private:
    // Each user token's chain, name, ticker, address and multiplier.
    static QList<QStringList> described(const TSCurrencies& model)
    {
        QList<QStringList> tokens;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex at = model.index(row, 0);
            const quint32 group = model.data(at, 311).toUInt();
            // Networks and built-in tokens are left out; every other group counts as a user token.
            if (group == TSInfo::WG_Base || group == TSInfo::WG_Token)
                continue;
            // The multiplier is compared as decimal text, which keeps all its digits and makes a
            // failed comparison readable.
            tokens.append({model.data(at, 259).toString(), model.data(at, 262).toString(),
                           model.data(at, 263).toString(), model.data(at, 306).toString(),
                           QString::fromStdString(model.data(at, 265).value<TSAmount>().value().str(10))});
        }
        // Sorted because two models may hold the same tokens in a different row order, which the
        // comparison should not depend on.
        std::sort(tokens.begin(), tokens.end());
        return tokens;
    }

    // Declared first and so destroyed last: the device list is built on this library object and
    // must not outlive it.
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    // An id of 0 means that plugging in failed; initTestCase() checks this before the id is used.
    Plugged device;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSCurrenciesCustom>(argc, argv);
}
#include "tst_tscurrenciescustom.moc"
