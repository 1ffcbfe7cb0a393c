// The wallet model over a device that also keeps wallets of Tron, Polkadot,
// Stellar, Solana, BNB Beacon Chain and Velas (WalletsMoreChains.h), against
// the real library: each of those families' reply words made into the two
// amounts (expectations by tests/data/make_balance_words.py with Python's
// integers), Velas asking for the balance of its EVM form alone, the device's
// limit of inputs, and a fiat change making the views read the fiat values
// anew.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSFiatCurrencies.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsMoreChains.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"

using namespace apptest::wallets;
using Balances = QHash<QString, balanceReply>;

namespace {

constexpr int kWait = 90000;

using apptest::Text;
using apptest::Words;

}  // namespace

class TestTSWalletsChains : public QObject, public apptest::WalletTestCase {
    Q_OBJECT

    struct Model : apptest::TestedWallets {
        explicit Model(TestTSWalletsChains& t, TSFiatCurrencies* fiat = nullptr) : TestedWallets(t, fiat, &t.clock) {}
    };

private slots:
    void initTestCase()
    {
        openSession([] { return apptest::PlugMoreChainsDevice("TS-chains-A"); }, apptest::kMoreChainsTypeCount,
                    apptest::StoreMoreChainsEnabledSet, kVlx);
        if (QTest::currentTestFailed())
            return;
        for (const auto type : {kTrx, kDot, kXlm, kSol, kBnb, kVlx})
            QVERIFY2(currencies->isEnabled(type, false), qPrintable(QString::number(quint32(type), 16)));
    }

    void cleanup() { checkSettled(); }

    void cleanupTestCase() { closeSession(); }

    // Each further family's table: the reply words of the row's address and
    // the two amounts they make; BNB's account number is kept beside them.
    void familyTables_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("address");
        QTest::newRow("tron") << "tron" << int(kTrx) << kTrxAddress;
        QTest::newRow("polkadot") << "polkadot" << int(kDot) << kDotAddress;
        QTest::newRow("stellar") << "stellar" << int(kXlm) << kXlmAddress;
        QTest::newRow("solana") << "solana" << int(kSol) << kSolAddress;
        QTest::newRow("bnb") << "bnb" << int(kBnb) << kBnbAddress;
    }
    void familyTables()
    {
        QFETCH(QString, family);
        QFETCH(int, type);
        QFETCH(QString, address);
        const QJsonArray cases = apptest::BalanceCases(family);
        QVERIFY(!cases.isEmpty());

        Model m(*this);
        QVERIFY(m.load());
        const auto walletType = static_cast<TSInfo::WalletTypeE>(type);
        const int r = m.row(walletType, address);
        QVERIFY(r >= 0);
        const QStringList addresses = m.balanceAddresses(r);
        QCOMPARE(addresses, QStringList{address});
        for (const QJsonValue& entry : cases) {
            const QJsonObject c = entry.toObject();
            const QJsonArray words = c.value("words").toArray();
            QCOMPARE(words.size(), 1);
            const balanceReply reply = Words(words.at(0).toArray());
            emit lib->walletBalanceFinished(TSInfo::EC_NO_ERROR, currencies->typeWithAddress(walletType), addresses,
                                            Balances{{address.toLower(), reply}});
            const TSAmount full = m.amount(r, TSWallets::FullAmountRole);
            const TSAmount available = m.amount(r, TSWallets::AvailableAmountRole);
            QCOMPARE(Text(full), c.value("full").toString());
            QCOMPARE(Text(available), c.value("available").toString());
            QCOMPARE(full.state(), TSAmount::BS_Normal);
            QCOMPARE(available.state(), TSAmount::BS_Normal);
            if (walletType == kBnb)
                QCOMPARE(m.at(r, TSWallets::ExtraBalancesRole).toMap().value("accountNumber").toULongLong(),
                         quint64(reply.words[2]));
        }
    }

    // A Velas wallet shows its EVM and legacy forms, yet its balance is that
    // of the EVM form alone: asked for by either form, the request names the
    // EVM form only.
    void velasAsksForItsEvmFormOnly()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int r = m.row(kVlx, kVlxAddress);
        QVERIFY(r >= 0);
        const QString legacy = m.model.addressToType(kVlx, kVlxAddress, TSInfo::AT_VelasLegacy);
        QVERIFY(!legacy.isEmpty() && legacy != kVlxAddress);
        const QStringList forms = m.at(r, TSWallets::AddressListRole).toStringList();
        QVERIFY(forms.contains(legacy) && forms.contains(kVlxAddress));
        QCOMPARE(m.balanceAddresses(r), QStringList{kVlxAddress});
        // Ethereum's wallet on the same key asks for every form it has.
        const int eth = m.row(kEth, kEthAddress);
        QCOMPARE(m.balanceAddresses(eth), m.at(eth, TSWallets::AddressListRole).toStringList());

        QueuedSpy finished(lib.get(), &TSLib::walletBalanceFinished);
        m.model.updateBalance(kVlx, {legacy}, false);
        QVERIFY(finished.wait(1, kWait));
        QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingBalance(), kWait);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(1).value<TSInfo::walletTypeWithAddressS>().type, kVlx);
        QCOMPARE(finished.at(0).at(2).toStringList(), QStringList{kVlxAddress});
    }

    // The device's limit of inputs for a number of outputs: what it answers,
    // 0 when it refuses, 0 without a device; the query names the storage
    // type and the outputs.
    void maxInputsForOutputs()
    {
        Model m(*this);
        device.device->ClearRequests();
        device.device->SetReply(0x0D, sim::SimReply::Ok(R"({"MaxInputs":14})"));
        QCOMPARE(m.model.MaxInputsForOutputs(kBtc, 2), 14u);
        const auto asked = device.device->RequestsFor(0x0D);
        QCOMPARE(asked.size(), size_t(1));
        const QJsonObject query = QJsonDocument::fromJson(QByteArray::fromStdString(asked.at(0).Text())).object();
        QCOMPARE(query.value("type").toString(), QStringLiteral("BitCoin1"));
        QCOMPARE(query.value("outputs").toInt(), 2);

        device.device->SetReply(0x0D, sim::SimReply::Ok(R"({"MaxInputs":4294967295})"));
        QCOMPARE(m.model.MaxInputsForOutputs(kBtc, 1), 4294967295u);
        device.device->SetReply(0x0D, sim::SimReply::Status(0x6A80));
        QCOMPARE(m.model.MaxInputsForOutputs(kBtc, 2), 0u);

        lib->setCurrentDevice(255);
        // The currency model has followed, so that its state seen below is
        // that of the device's return.
        QTRY_VERIFY_WITH_TIMEOUT(!currencies->isEnabled(kBtc, false), kWait);
        device.device->ClearRequests();
        device.device->SetReply(0x0D, sim::SimReply::Ok(R"({"MaxInputs":14})"));
        QCOMPARE(m.model.MaxInputsForOutputs(kBtc, 2), 0u);
        QCOMPARE(device.device->RequestsFor(0x0D).size(), size_t(0));
        lib->setCurrentDevice(device.id);
        QTRY_VERIFY_WITH_TIMEOUT(currencies->isEnabled(kBtc, false) && currencies->isEnabled(kVlx, false), kWait);
        // The device back for the tests that follow; the model's requests are
        // answered before it goes.
        QVERIFY(m.load());
        QVERIFY(m.model.rowCount() > 0);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    // Another fiat currency: one announcement of both fiat roles over every
    // row, and none while the model has no rows.
    void fiatChangeAnnouncesTheFiatRoles()
    {
        TSFiatCurrencies fiat(lib.get(), settings.get(), currencies.get());
        Model m(*this, &fiat);
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        emit fiat.fiatChanged(TSInfo::FT_Euro);
        QCOMPARE(changed.count(), 0);

        QVERIFY(m.load());
        QVERIFY(m.model.rowCount() > 1);
        changed.clear();
        emit fiat.fiatChanged(TSInfo::FT_USDollar);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(changed.at(0).at(1).value<QModelIndex>().row(), m.model.rowCount() - 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(),
                 (QList<int>{TSWallets::FullFiatRole, TSWallets::AvailableFiatRole}));
    }

};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSWalletsChains>(argc, argv);
}

#include "tst_tswallets_chains.moc"
