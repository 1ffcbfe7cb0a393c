// EVM transaction requests against decoder answers the real library never
// gives: a refusal of the call data, and decoded lists shorter than the call
// kind needs, which must be refused with the decoding error and never read
// past.

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/core/TSTransactionParameters.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeSend.h"
#include "app/testing/fakelib/FakeTokens.h"
#include "app/walletconnect/tests/WalletConnectTestSupport.h"

using apptest::LibraryEnvironment;
using apptest::RequestSpies;
using apptest::TestProtocol;

namespace {

// Both addresses are bare lower-case hex. The request puts "0x" in front of them, and the stored
// destination is later compared with kTo without the prefix.
const QString kFrom = QStringLiteral("9b2055d370f73ec7d8a03e965129118dc8f5bf83");
const QString kTo = QStringLiteral("a0b86991c6218b36c1d19d4a2e9eb0ce3606eb48");

// Builds one element of a decoded list. The operation stays empty unless a name is given, so an
// entry is either a call's name or an address with an amount.
transactionEntryS Entry(const std::string& address, uint64_t amount, const std::string& operation = {})
{
    transactionEntryS entry;
    entry.address = address;
    entry.amount = uint256_t(amount);
    entry.operation = operation;
    return entry;
}

}  // namespace

// QTest::addColumn and QFETCH carry the lists as meta types, so this declaration must stand at
// global scope, ahead of the class that uses them.
Q_DECLARE_METATYPE(std::vector<transactionEntryS>)

class TestWalletConnectEvmTransactionsFake : public QObject {
    Q_OBJECT

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    // One object serves all rows, and nothing in this class resets it between them. Each protocol
    // gets its address, and a refused row reads back from it what the request left.
    TSTransactionParameters parameters;

    // Each row gets a new protocol over the shared models, with kFrom as its one confirmed
    // Ethereum wallet, the same address the request names as "from".
    std::unique_ptr<TestProtocol> Protocol()
    {
        auto p = std::make_unique<TestProtocol>(lib.get(), currencies.get(), nullptr, &parameters);
        p->confirmedWallets[TSInfo::WT_ethereum] = QStringList{kFrom};
        return p;
    }

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
        settings = std::make_unique<TSSettings>(lib.get());
        devices = std::make_unique<TSDevices>(lib.get());
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
    }

    void cleanupTestCase()
    {
        // This comes before the resets below: a worker still running could otherwise use the
        // fake's state or the models while they are taken away.
        QVERIFY(apptest::NoWorkerLeft(*lib));
        fakelib::reset();
        fakelib::send::reset();
        // Users go before what they use: currencies was given pointers to the settings, the
        // devices and the library, and the other two hold the library's.
        currencies.reset();
        devices.reset();
        settings.reset();
        lib.reset();
    }

    // What the decoder answered, and whether the request goes on: a refusal
    // or lists too short for the kind give the decoding error, false, no
    // announcement, and the parameter set as the request's own members left
    // it.
    void decoderAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<std::vector<transactionEntryS>>("inputs");
        QTest::addColumn<std::vector<transactionEntryS>>("outputs");
        QTest::addColumn<bool>("accepted");

        // The amount 42 differs from the 7 that a refused request carries, so a 7 found afterwards
        // shows that this output was not taken over.
        const transactionEntryS recipient = Entry("D46E8DD67C5D32BE8058BB8EB970870F07244567", 42);
        const transactionEntryS argument = Entry("", 0);
        // The call's name travels in the operation of the first input, so a call's own argument
        // can only be the second one.
        const auto name = [](const char* call) { return Entry("", 0, call); };
        using Entries = std::vector<transactionEntryS>;
        QTest::newRow("decoder refuses") << 0x6A80 << Entries{} << Entries{} << false;
        QTest::newRow("transfer without output") << 0x9000 << Entries{name("ethcTransfer"), argument} << Entries{}
                                                 << false;
        // The list holds the name alone, so its size is 1 and reading element 1 would run past its
        // end.
        QTest::newRow("transfer without argument") << 0x9000 << Entries{name("ethcTransfer")} << Entries{recipient}
                                                   << false;
        QTest::newRow("transferFrom without argument")
            << 0x9000 << Entries{name("ethcTransferFrom")} << Entries{recipient} << false;
        QTest::newRow("safeTransferFrom without output")
            << 0x9000 << Entries{name("ethcSafeTransferFrom"), argument} << Entries{} << false;
        QTest::newRow("transferOut without argument")
            << 0x9000 << Entries{name("ethcTransferOut")} << Entries{recipient} << false;
        // No argument is missing here: the accepted approve row below has the same single input,
        // so the absent output alone decides.
        QTest::newRow("approve without output") << 0x9000 << Entries{name("ethcApprove")} << Entries{} << false;
        // What each kind needs, and no more.
        QTest::newRow("approve with its output") << 0x9000 << Entries{name("ethcApprove")} << Entries{recipient}
                                                 << true;
        QTest::newRow("transfer with both") << 0x9000 << Entries{name("ethcTransfer"), argument}
                                            << Entries{recipient} << true;
        QTest::newRow("unknown needs nothing") << 0x9000 << Entries{name("ethcUnknown")} << Entries{} << true;
    }

    void decoderAnswers()
    {
        QFETCH(int, status);
        QFETCH(std::vector<transactionEntryS>, inputs);
        QFETCH(std::vector<transactionEntryS>, outputs);
        QFETCH(bool, accepted);
        // The fake's state outlives a row. Without both resets, calls recorded by earlier rows
        // would add to the single decoder call expected at the end, and they must precede the
        // answers set next.
        fakelib::reset();
        fakelib::send::reset();
        fakelib::setStatuses("tl_DecodeTransaction", {uint16_t(status)});
        transactionDataS decoded;
        decoded.inputs = inputs;
        decoded.outputs = outputs;
        fakelib::send::setDecoded(decoded);

        auto p = Protocol();
        // The spies must be attached before the request is processed, because the refusal's error
        // is counted right after the call, with no waiting.
        RequestSpies spies(p.get());
        // The accepted token calls carry no ether: one that does is refused
        // for that alone.
        const QJsonObject request{{"from", "0x" + kFrom}, {"to", "0x" + kTo}, {"value", accepted ? "0x0" : "0x7"},
                                  {"data", "0xa9059cbb"}};
        QCOMPARE(p->processSessionRequest(1, "t", TSInfo::WT_ethereum, "eth_sendTransaction", QJsonArray{request}),
                 accepted);
        if (accepted) {
            // The announcement may come during the call or later from the event loop. The count is
            // looked at first, since waiting for a signal that has already come would run into the
            // timeout.
            QVERIFY(spies.transaction.count() == 1 || spies.transaction.wait(90000));
            QCOMPARE(spies.total(), 1);
            // An accepted row ends here; the checks below describe the state after a refusal.
            return;
        }
        QCOMPARE(spies.error.count(), 1);
        QCOMPARE(spies.error.at(0).at(0).toString(), QStringLiteral("Error decoding transaction data"));
        // With one error counted above, a total of 1 leaves no room for a transaction announcement
        // or any other spied signal.
        QCOMPARE(spies.total(), 1);
        const TPEthereum::Values& v = parameters.ethereum()->values();
        QCOMPARE(v.destination, kTo);
        // This is the request's own "0x7", not the 42 of the decoded recipient.
        QCOMPARE(v.amount.value(), uint256_t(7u));
        QCOMPARE(v.customData, QByteArray::fromHex("a9059cbb"));
        QCOMPARE(v.callFunction, TSInfo::ETHC_None);
        QCOMPARE(v.currencyAddress, QString());
        QVERIFY(v.autoParameters);
        // The refusal comes before any token is looked up.
        QVERIFY(fakelib::tokenSearchCalls().empty());

        // The decoder was handed the call data behind its marker, unsigned.
        const auto seen = fakelib::send::seen("tl_DecodeTransaction");
        // QCOMPARE leaves the function on a mismatch, so seen[0] below is read only when there is
        // exactly one call.
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen[0].data, (std::vector<uint8_t>{0x02, 0x00, 0xED, 0xFE, 0xa9, 0x05, 0x9c, 0xbb}));
        QCOMPARE(seen[0].flag, false);
        QCOMPARE(seen[0].device, lib->currentDevice());
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestWalletConnectEvmTransactionsFake>(argc, argv);
}

#include "tst_walletconnect_evmtransactions_fake.moc"
