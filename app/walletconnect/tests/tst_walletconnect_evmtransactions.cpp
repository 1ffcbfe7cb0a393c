// EVM transaction requests over the real library, device, currency and wallet
// models, with the local HTTPS server answering the token search: every call
// kind the library's decoder reports against every answer of the search, the
// Ethereum JSON-RPC documentation's eth_sendTransaction example, the members
// read and ignored, the order of the parameter set's writes around the search
// running on a worker, and raw transactions (EIP-155's signed example).

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <string>
#include <vector>

#include "app/core/ExpandedNames.h"
#include "app/core/tests/TokenTestReplies.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/walletconnect/EvmSigner.h"
#include "app/walletconnect/tests/WalletConnectTestSupport.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;
using apptest::RequestSpies;
using apptest::TestProtocol;
using apptest::walletconnect::kRefAddress;
using apptest::walletconnect::kWait;

namespace {

constexpr auto kEth = apptest::wallets::kEth;
constexpr const char* kSearchPath = "/api-live/blockChain/token/search";
// USDC's contract, a recipient and a holder (addresses of the Ethereum
// JSON-RPC documentation's example).
const QString kContract = QStringLiteral("a0b86991c6218b36c1d19d4a2e9eb0ce3606eb48");
const QString kRecipient = QStringLiteral("d46e8dd67c5d32be8058bb8eb970870f07244567");
const QString kHolder = QStringLiteral("b60e8dd61c5d32be8058bb8eb970870f07233155");
// The chain's own ticker and multiplier, as the currency model gives them.
const QString kChain = QStringLiteral("<chain>");

// One 32-byte ABI word of hexadecimal digits.
QString Word(const QString& hex)
{
    return hex.rightJustified(64, QLatin1Char('0'));
}

// The token search's answers, in the node service's envelope.
std::string Found(const char* ticker, int decimals, int kind)
{
    return tokentest::Node("[{\"contractAddress\":\"0x" + kContract.toStdString() + "\",\"name\":\"" + ticker
                           + " token\",\"shortName\":\"" + ticker + "\",\"decimals\":" + std::to_string(decimals)
                           + ",\"isDeprecated\":false,\"canTransferTo\":[\"ETH\"],\"type\":" + std::to_string(kind)
                           + "}]");
}

bool ScriptSearch(const std::string& reply)
{
    return LibraryEnvironment::script(std::string("{\"routes\":[{\"method\":\"POST\",\"path\":\"") + kSearchPath
                                      + "\",\"replies\":[" + reply + "]}]}");
}

// The reply with the service's delay, so that the search is still running
// when the handler returns.
std::string Delayed(const std::string& reply)
{
    return reply.substr(0, reply.size() - 1) + ",\"delayMs\":300}";
}

// The token searches the service answered since the last script, once at
// least `atLeast` of them are there (other services' requests do not count).
std::vector<wstest::LoggedRequest> Searches(size_t atLeast)
{
    std::vector<wstest::LoggedRequest> found;
    const auto collect = [&found] {
        found.clear();
        for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(0, 0))
            if (request.path == kSearchPath)
                found.push_back(request);
        return found;
    };
    // A wait that runs out leaves fewer requests, which the caller sees.
    (void)QTest::qWaitFor([&] { return collect().size() >= atLeast; }, atLeast == 0 ? 0 : kWait);
    return found;
}

QJsonObject Request(const QString& data, const QString& to = QStringLiteral("0x") + kContract,
                    const QString& value = QStringLiteral("0x7"))
{
    QJsonObject request{{"from", QStringLiteral("0x") + kRefAddress}, {"to", to}, {"value", value}};
    if (!data.isNull())
        request.insert(QStringLiteral("data"), data);
    return request;
}

QString Text(const uint256_t& value)
{
    return QString::fromStdString(value.str(10));
}

// A signed transaction of tests/data/raw_transactions.json (made outside
// the program, raw_transactions.js says how); empty when there is none.
QString RawTransaction(const char* name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("tests/data/raw_transactions.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1StringView(name)).toString();
}

}  // namespace

// EIP-155's signed example: nonce 9, 20 gwei, 21000 gas, 1 ether to
// 0x3535...35 on chain 1, signed with the key 0x4646...46.
const QString kEip155Hex = QStringLiteral(
    "f86c098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a76400008025a028ef61340bd939bc"
    "2195fe537567866003e1a15d3c71ff63e1590620aa636276a067cbe9d8997f761aecb703304b3800ccf555c9f3dc64214b297fb"
    "1966a3b6d83");

class TestWalletConnectEvmTransactions : public QObject {
    Q_OBJECT

    apptest::WalletConnectWorld world;

    TPEthereum* eth() { return world.parameters->ethereum(); }

    // Runs one request and waits for its announcement; false when it was
    // refused or never announced.
    bool Send(TestProtocol* p, RequestSpies& spies, const QJsonValue& params,
              const char* method = "eth_sendTransaction")
    {
        const int before = spies.transaction.count();
        if (!p->processSessionRequest(5, QStringLiteral("topic"), kEth, QString::fromLatin1(method), params))
            return false;
        return spies.transaction.count() > before || spies.transaction.wait(kWait);
    }

private slots:
    void initTestCase()
    {
        world.Start();
        // The chain's own values, which no token answer gives.
        QCOMPARE(world.currencies->customTicker(kEth), QStringLiteral("ETH"));
        QCOMPARE(Text(world.currencies->walletMultiplier(kEth)), QStringLiteral("1000000000000000000"));
    }
    void cleanupTestCase() { world.Stop(); }

    // Every call kind the decoder names against every answer of the token
    // search (six decimals, a collection of kind 2, no token, a failure),
    // and every value of the parameter set that follows; a token call that
    // carries ether of its own is the site's call with its value.
    void callKinds_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QByteArray>("reply");  // empty: no search is made
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("currencyAddress");
        QTest::addColumn<QString>("ticker");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<int>("currencyType");

        const QString recipient = kRecipient.toUpper();
        QTest::newRow("no data: the coin") << "0x7" << QString() << QByteArray() << int(TSInfo::ETHC_None) << kContract << "7"
                                           << QString() << kChain << kChain << int(TSInfo::CCT_None);
        QTest::newRow("unknown call") << "0x7" << QStringLiteral("0xd46e8dd67c5d32be8d46e8dd67c5d32be8058bb8eb970870f0724456")
                                      << QByteArray() << int(TSInfo::ETHC_Unknown) << kContract << "7" << QString()
                                      << kChain << kChain << int(TSInfo::CCT_None);
        QTest::newRow("unreadable call") << "0x7" << QStringLiteral("0xa905") << QByteArray() << int(TSInfo::ETHC_errCall)
                                         << kContract << "7" << QString() << kChain << kChain << int(TSInfo::CCT_None);
        // A bridge's transfer-out: the token and amount from the call, no
        // token contract looked up.
        QTest::newRow("transfer out")
            << "0x7" << QStringLiteral("0xaa7415f5") + Word(kHolder) + Word(kRecipient) + Word("1f4") + Word("10")
            << QByteArray() << int(TSInfo::ETHC_TransferOut) << QString() << "500" << kHolder.toUpper() << kChain
            << kChain << int(TSInfo::CCT_None);

        struct Kind {
            const char* name;
            TSInfo::EthCallE call;
            QString data;
            const char* amount;
        };
        const Kind kinds[] = {
            {"transfer", TSInfo::ETHC_Transfer, "0xa9059cbb" + Word(kRecipient) + Word("f4240"), "1000000"},
            {"approve", TSInfo::ETHC_Approve, "0x095ea7b3" + Word(kRecipient) + Word("ffffffff"), "4294967295"},
            {"transferFrom", TSInfo::ETHC_TransferFrom, "0x23b872dd" + Word(kHolder) + Word(kRecipient) + Word("2a"),
             "42"},
            {"safeTransferFrom", TSInfo::ETHC_SafeTransferFrom,
             "0x42842e0e" + Word(kHolder) + Word(kRecipient) + Word("9"), "9"},
        };
        struct Outcome {
            const char* name;
            std::string reply;
            QString ticker, multiplier;
            TSInfo::CustomizableCurrencyTypeE type;
        };
        const Outcome outcomes[] = {
            {"six decimals", Found("USDC", 6, 1), "USDC", "1000000", TSInfo::CCT_Erc20},
            {"kind 2", Found("CATS", 0, 2), "CATS", "1", TSInfo::CCT_Erc721},
            {"no token", tokentest::Node("[]"), QString(), "1", TSInfo::CCT_Erc20},
            {"failure", tokentest::NotFound(), kChain, kChain, TSInfo::CCT_Erc20},
            // No 256-bit multiplier holds 10^78: taken as not found out
            // rather than wrapped.
            {"78 decimals", Found("HUGE", 78, 1), kChain, kChain, TSInfo::CCT_Erc20},
            {"77 decimals", Found("BIG", 77, 1), "BIG", "1" + QString(77, QLatin1Char('0')), TSInfo::CCT_Erc20},
        };
        for (const Kind& kind : kinds) {
            for (const Outcome& outcome : outcomes)
                QTest::addRow("%s, %s", kind.name, outcome.name)
                    << "0x0" << kind.data << QByteArray::fromStdString(outcome.reply) << int(kind.call) << recipient
                    << kind.amount << kContract << outcome.ticker << outcome.multiplier << int(outcome.type);
        }
    }

    // A token call that carries ether of its own would be built again
    // without it: it is refused at once, the site reading why and the user
    // which site asked for what; nothing is announced or looked up.
    void tokenCallsCarryingEther_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("value");
        const QStringList calls{"0xa9059cbb" + Word(kRecipient) + Word("f4240"),
                                "0x095ea7b3" + Word(kRecipient) + Word("ffffffff"),
                                "0x23b872dd" + Word(kHolder) + Word(kRecipient) + Word("2a"),
                                "0x42842e0e" + Word(kHolder) + Word(kRecipient) + Word("9")};
        const char* names[] = {"transfer", "approve", "transferFrom", "safeTransferFrom"};
        for (qsizetype i = 0; i < calls.size(); ++i)
            for (const char* value : {"0x7", "0x07", "0x1"})
                QTest::addRow("%s carrying %s wei", names[i], value) << calls.at(i) << QString::fromLatin1(value);
    }

    void tokenCallsCarryingEther()
    {
        QFETCH(QString, data);
        QFETCH(QString, value);
        QVERIFY(ScriptSearch(Found("USDC", 6, 1)));
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        QSignalSpy refused(p.get(), &WalletConnectBase::requestRefused);
        eth()->setCurrencyTicker(QStringLiteral("before"));
        QVERIFY(!p->processSessionRequest(5, QStringLiteral("topic"), kEth, QStringLiteral("eth_sendTransaction"),
                                          QJsonArray{Request(data, QStringLiteral("0x") + kContract, value)}));
        QCOMPARE(p->lastRefusal(), WalletConnectBase::RF_TransactionError);
        QCOMPARE(p->lastRefusalDetail(), QStringLiteral("A token call that also sends the chain's coin is not supported."));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0), QVariant(5));
        QCOMPARE(refused.at(0).at(1).toString(), QStringLiteral("topic"));
        QCOMPARE(refused.at(0).at(2).toString(),
                 QStringLiteral("It asked to send a token call that also sends ETH of its own, which this wallet "
                                "cannot sign. The site was told so."));
        QTRY_COMPARE(eth()->currencyTicker(), QString());
        QCOMPARE(spies.total(), 0);
        QCOMPARE(Searches(0).size(), size_t(0));
    }

    void callKinds()
    {
        QFETCH(QString, value);
        QFETCH(QString, data);
        QFETCH(QByteArray, reply);
        QFETCH(int, call);
        QFETCH(QString, destination);
        QFETCH(QString, amount);
        QFETCH(QString, currencyAddress);
        QFETCH(QString, ticker);
        QFETCH(QString, multiplier);
        QFETCH(int, currencyType);

        QVERIFY(ScriptSearch(reply.isEmpty() ? tokentest::NotFound() : reply.toStdString()));
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        QVERIFY(Send(p.get(), spies, QJsonArray{Request(data, QStringLiteral("0x") + kContract, value)}));
        QCOMPARE(spies.transaction.count(), 1);
        QCOMPARE(spies.total(), 1);
        const QList<QVariant> announced = spies.transaction.at(0);
        QCOMPARE(announced.at(0), QVariant(5));
        QCOMPARE(announced.at(1).toString(), QStringLiteral("topic"));
        QCOMPARE(announced.at(2).value<TSInfo::WalletTypeE>(), kEth);
        QCOMPARE(announced.at(3).toString(), kRefAddress);
        QCOMPARE(announced.at(4).toBool(), true);

        const TPEthereum::Values& v = eth()->values();
        QCOMPARE(int(v.callFunction), call);
        QCOMPARE(v.destination, destination);
        QCOMPARE(Text(v.amount.value()), amount);
        QCOMPARE(v.currencyAddress, currencyAddress);
        const QString chainTicker = world.currencies->customTicker(kEth);
        const QString chainMultiplier = Text(world.currencies->walletMultiplier(kEth));
        QCOMPARE(v.currencyTicker, ticker == kChain ? chainTicker : ticker);
        QCOMPARE(Text(v.multiplier.value()), multiplier == kChain ? chainMultiplier : multiplier);
        QCOMPARE(int(v.currencyType), currencyType);
        QCOMPARE(v.chainId, world.currencies->chainId(kEth));
        QCOMPARE(v.customData, QByteArray::fromHex(data.mid(2).toLatin1()));
        QCOMPARE(v.gasLimit.value(), uint256_t(0u));
        QCOMPARE(v.nonce.value(), uint256_t(UINT64_MAX));
        // The token details come from the request when it names a token.
        QCOMPARE(v.autoParameters, reply.isEmpty());

        // The search asks for the chain's tokens of any kind, with the
        // request's recipient as the one contract.
        const auto searches = Searches(reply.isEmpty() ? 0 : 1);
        QCOMPARE(searches.size(), size_t(reply.isEmpty() ? 0 : 1));
        if (!reply.isEmpty()) {
            const std::string type = expandedTypeFromCustomType({kEth, TSInfo::CCT_ANY, QString()}).toStdString();
            QCOMPARE(QByteArray::fromStdString(searches[0].body),
                     QByteArray::fromStdString("{\"type\":\"" + type + "\",\"contractAddress\":\""
                                               + kContract.toStdString() + "\"}"));
        }
    }

    // The Ethereum JSON-RPC documentation's eth_sendTransaction example: an
    // unknown call whose gas, price and value come through as given;
    // eth_signTransaction gives the same set, to be returned signed.
    void jsonRpcExample()
    {
        QVERIFY(ScriptSearch(tokentest::NotFound()));
        auto p = world.Protocol();
        p->confirmedWallets[kEth].append(kHolder);
        RequestSpies spies(p.get());
        const QJsonObject example{
            {"from", "0xb60e8dd61c5d32be8058bb8eb970870f07233155"},
            {"to", "0xd46e8dd67c5d32be8058bb8eb970870f07244567"},
            {"gas", "0x76c0"},
            {"gasPrice", "0x9184e72a000"},
            {"value", "0x9184e72a"},
            {"data", "0xd46e8dd67c5d32be8d46e8dd67c5d32be8058bb8eb970870f072445675058bb8eb970870f072445675"}};
        for (const char* method : {"eth_sendTransaction", "eth_signTransaction"}) {
            QVERIFY2(Send(p.get(), spies, QJsonArray{example}, method), method);
            const TPEthereum::Values& v = eth()->values();
            QCOMPARE(v.destination, kRecipient);
            QCOMPARE(v.gasLimit.value(), uint256_t(30400u));
            QCOMPARE(v.gasPrice.value(), uint256_t(10000000000000ull));
            QCOMPARE(v.amount.value(), uint256_t(2441406250ull));
            QCOMPARE(v.customData,
                     QByteArray::fromHex("d46e8dd67c5d32be8d46e8dd67c5d32be8058bb8eb970870f072445675058bb8eb970870f0"
                                         "72445675"));
            QCOMPARE(v.callFunction, TSInfo::ETHC_Unknown);
            QCOMPARE(v.currencyType, TSInfo::CCT_None);
            QCOMPARE(v.currencyAddress, QString());
            QCOMPARE(v.nonce.value(), uint256_t(UINT64_MAX));
        }
        QCOMPARE(spies.transaction.count(), 2);
        QCOMPARE(spies.transaction.at(0).at(3).toString(), kHolder);
        QCOMPARE(spies.transaction.at(0).at(4).toBool(), true);
        QCOMPARE(spies.transaction.at(1).at(4).toBool(), false);
        QCOMPARE(spies.total(), 2);
        QVERIFY(Searches(0).empty());
    }

    // Each quantity as JSON-RPC writes it, hexadecimal after a lower-case
    // "0x" (leading zeros taken), up to its field's limit: 256 bits for the
    // value, 64 for gas and fees, below 2^64 - 1 for the nonce.
    void quantities_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        const QString max256 = QStringLiteral(
            "115792089237316195423570985008687907853269984665640564039457584007913129639935");
        QTest::newRow("value 10^18") << "value" << "0xde0b6b3a7640000" << "1000000000000000000";
        QTest::newRow("value 0") << "value" << "0x0" << "0";
        QTest::newRow("value upper-case digits") << "value" << "0xDE0B6B3A7640000" << "1000000000000000000";
        QTest::newRow("value 2^256 - 1") << "value" << "0x" + QString(64, QLatin1Char('f')) << max256;
        QTest::newRow("value with leading zeros")
            << "value" << "0x000000" + QString(64, QLatin1Char('f')) << max256;
        QTest::newRow("gas 21000") << "gas" << "0x5208" << "21000";
        QTest::newRow("gas 2^64 - 1") << "gas" << "0xffffffffffffffff" << "18446744073709551615";
        QTest::newRow("gasPrice 2 gwei") << "gasPrice" << "0x77359400" << "2000000000";
        QTest::newRow("nonce 8") << "nonce" << "0x8" << "8";
        QTest::newRow("nonce 2^64 - 2") << "nonce" << "0xfffffffffffffffe" << "18446744073709551614";
    }

    void quantities()
    {
        QFETCH(QString, member);
        QFETCH(QString, text);
        QFETCH(QString, read);
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        QJsonObject request{{"from", QStringLiteral("0x") + kRefAddress}, {"to", QStringLiteral("0x") + kRecipient}};
        request.insert(member, text);
        QVERIFY(Send(p.get(), spies, QJsonArray{request}));
        const TPEthereum::Values& v = eth()->values();
        const TSAmount& field = member == "value"  ? v.amount
                                : member == "gas"  ? v.gasLimit
                                : member == "nonce" ? v.nonce
                                                    : v.gasPrice;
        QCOMPARE(Text(field.value()), read);
        QCOMPARE(Text(v.maxPriorityFee.value()), QString::number(UINT64_MAX));
        QCOMPARE(v.callFunction, TSInfo::ETHC_None);
        QCOMPARE(v.currencyType, TSInfo::CCT_None);
        QCOMPARE(v.currencyTicker, world.currencies->customTicker(kEth));
        QVERIFY(v.multiplier.value() == world.currencies->walletMultiplier(kEth));
    }

    // A member the wallet cannot read is refused at once with JSON-RPC's
    // "Invalid params", the member named, for a send and a signing alike:
    // nothing is announced, the parameter set is reset, and the user reads
    // which site sent what. Before, each was read as 0 (or ignored, or
    // replaced by the program's own fee) and signed.
    void unreadableMembers_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        const QString f70(70, QLatin1Char('f'));
        const struct {
            const char* member;
            QJsonValue value;
        } rows[] = {
            {"value", "abc"},
            {"value", "-1"},
            {"value", "de0b6b3a7640000"},  // 1 ETH without its 0x
            {"value", "1000"},
            {"value", "0x1" + QString(64, QLatin1Char('0'))},  // 2^256
            {"value", 1e18},
            {"value", true},
            {"value", ""},
            {"value", "0x"},
            {"value", "0X10"},
            {"value", "1.5"},
            {"value", " 0x1"},
            {"nonce", "-1"},
            {"nonce", "0xffffffffffffffff"},
            {"nonce", 8},
            {"gas", "-21000"},
            {"gas", "0x10000000000000000"},
            {"gas", 21000},
            {"gasPrice", "abc"},
            {"gasPrice", "1.000.5"},
            {"gasPrice", "-0x5"},
            {"gasPrice", "0xzz"},
            {"gasPrice", "0x" + f70},
            {"gasPrice", 1e30},
            {"gasPrice", ""},
            {"maxFeePerGas", "abc"},
            {"maxFeePerGas", ""},
            {"maxPriorityFeePerGas", "xyz"},
            {"maxPriorityFeePerGas", ""},
            // The library's mark of a legacy transaction.
            {"maxPriorityFeePerGas", "0xffffffffffffffff"},
            {"to", "0x1234"},
            {"to", kRecipient},  // no 0x
            {"to", "0x" + kRecipient + "00"},
            {"to", "0x" + kRecipient.left(39) + "z"},
            {"to", 5},
            {"data", "0xa9059cbb0"},
            {"data", "0xa9059cbz"},
            {"data", "0xa9059c bb"},
            {"data", "a9059cbb"},
            {"data", ""},
            {"data", 7},
            {"chainId", "mainnet"},
            {"chainId", "1"},
            {"chainId", ""},
            {"chainId", 1.5},
            {"chainId", true},
            {"type", "2"},
            {"type", "0xg"},
            {"type", 2},
        };
        for (const auto& row : rows)
            QTest::addRow("%s %s", row.member,
                          qPrintable(QString::fromUtf8(QJsonDocument(QJsonArray{row.value}).toJson(QJsonDocument::Compact))
                                         .left(40)))
                << QString::fromLatin1(row.member) << row.value;
    }

    void unreadableMembers()
    {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        for (const char* method : {"eth_sendTransaction", "eth_signTransaction"}) {
            auto p = world.Protocol();
            RequestSpies spies(p.get());
            QSignalSpy refused(p.get(), &WalletConnectBase::requestRefused);
            QJsonObject request = Request(QString(), QStringLiteral("0x") + kRecipient);
            request.insert(member, value);
            eth()->setDestination(QStringLiteral("left over"));
            QVERIFY(!p->processSessionRequest(9, "topic", kEth, QString::fromLatin1(method), QJsonArray{request}));
            QCOMPARE(p->lastRefusal(), WalletConnectBase::RF_InvalidParams);
            QCOMPARE(p->lastRefusalDetail(), "Invalid params: " + member);
            QCOMPARE(refused.count(), 1);
            QCOMPARE(refused.at(0).at(0).toInt(), 9);
            QCOMPARE(refused.at(0).at(2).toString(),
                     QStringLiteral("It sent a transaction whose \"%1\" this wallet cannot read, so nothing was "
                                    "signed. The site was told so.")
                         .arg(member));
            QTRY_COMPARE_WITH_TIMEOUT(eth()->destination(), QString(), kWait);
            QCOMPARE(spies.total(), 0);
            QVERIFY(!p->requestOpen(9, "topic"));
        }
    }

    // The fees of one transaction: a legacy gas price, or an EIP-1559 max
    // fee and priority fee, which are what the device signs (the max fee as
    // the gas price), with or without the type the site named. Fees of both
    // kinds, half a pair, a priority fee above the max fee or a type that
    // says otherwise have no one reading and are refused, naming the member.
    void fees_data()
    {
        QTest::addColumn<QJsonObject>("fees");
        QTest::addColumn<QString>("refused");  // the member named; empty when read
        QTest::addColumn<QString>("gasPrice");
        QTest::addColumn<QString>("priorityFee");
        const QString legacy = QString::number(UINT64_MAX);
        const QString gwei30 = QStringLiteral("0x6fc23ac00");
        const QString gwei1 = QStringLiteral("0x3b9aca00");
        QTest::newRow("legacy") << QJsonObject{{"gasPrice", "0x77359401"}} << "" << "2000000001" << legacy;
        QTest::newRow("legacy, type 0") << QJsonObject{{"gasPrice", "0x77359401"}, {"type", "0x0"}} << ""
                                        << "2000000001" << legacy;
        QTest::newRow("no fee") << QJsonObject{} << "" << "0" << legacy;
        // Signed as type 2 at the program's price, as max fee and priority
        // fee alike; before, as a legacy transaction.
        QTest::newRow("type 2 without fees") << QJsonObject{{"type", "0x2"}} << ""
                                             << "0" << QString::number(TPEthereum::kWholeMaxFee);
        QTest::newRow("EIP-1559") << QJsonObject{{"maxFeePerGas", gwei30}, {"maxPriorityFeePerGas", gwei1}} << ""
                                  << "30000000000" << "1000000000";
        QTest::newRow("EIP-1559, type 2")
            << QJsonObject{{"maxFeePerGas", gwei30}, {"maxPriorityFeePerGas", gwei1}, {"type", "0x2"}} << ""
            << "30000000000" << "1000000000";
        QTest::newRow("EIP-1559, no tip")
            << QJsonObject{{"maxFeePerGas", gwei30}, {"maxPriorityFeePerGas", "0x0"}} << "" << "30000000000" << "0";
        QTest::newRow("EIP-1559, tip the whole fee")
            << QJsonObject{{"maxFeePerGas", gwei1}, {"maxPriorityFeePerGas", gwei1}} << "" << "1000000000"
            << "1000000000";
        QTest::newRow("both kinds")
            << QJsonObject{{"gasPrice", gwei1}, {"maxFeePerGas", gwei30}, {"maxPriorityFeePerGas", gwei1}}
            << "gasPrice" << "" << "";
        QTest::newRow("max fee alone") << QJsonObject{{"maxFeePerGas", gwei30}} << "maxPriorityFeePerGas" << ""
                                       << "";
        QTest::newRow("priority fee alone") << QJsonObject{{"maxPriorityFeePerGas", gwei1}} << "maxFeePerGas" << ""
                                            << "";
        QTest::newRow("tip above the max fee")
            << QJsonObject{{"maxFeePerGas", gwei1}, {"maxPriorityFeePerGas", gwei30}} << "maxPriorityFeePerGas"
            << "" << "";
        QTest::newRow("type 0 with EIP-1559 fees")
            << QJsonObject{{"maxFeePerGas", gwei30}, {"maxPriorityFeePerGas", gwei1}, {"type", "0x0"}} << "type"
            << "" << "";
        QTest::newRow("type 2 with a gas price") << QJsonObject{{"gasPrice", gwei1}, {"type", "0x2"}} << "type" << ""
                                                 << "";
    }

    void fees()
    {
        QFETCH(QJsonObject, fees);
        QFETCH(QString, refused);
        QFETCH(QString, gasPrice);
        QFETCH(QString, priorityFee);
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        QJsonObject request = Request(QString(), QStringLiteral("0x") + kRecipient);
        for (auto it = fees.begin(); it != fees.end(); ++it)
            request.insert(it.key(), it.value());
        const bool sent = Send(p.get(), spies, QJsonArray{request});
        if (!refused.isEmpty()) {
            QVERIFY(!sent);
            QCOMPARE(p->lastRefusal(), WalletConnectBase::RF_InvalidParams);
            QCOMPARE(p->lastRefusalDetail(), "Invalid params: " + refused);
            QCOMPARE(spies.total(), 0);
            return;
        }
        QVERIFY(sent);
        QCOMPARE(Text(eth()->values().gasPrice.value()), gasPrice);
        QCOMPARE(Text(eth()->values().maxPriorityFee.value()), priorityFee);
        QCOMPARE(eth()->ownFeeMarket(), priorityFee == QString::number(TPEthereum::kWholeMaxFee));
        // The next request starts from a legacy transaction again.
        QVERIFY(Send(p.get(), spies, QJsonArray{Request(QString(), QStringLiteral("0x") + kRecipient)}));
        QCOMPARE(Text(eth()->values().maxPriorityFee.value()), QString::number(UINT64_MAX));
    }

    // A transaction type the wallet does not build (an access-list one, a
    // blob one) is refused with its type named, not signed as legacy.
    void otherTransactionTypes()
    {
        for (const char* type : {"0x1", "0x3", "0x04"}) {
            auto p = world.Protocol();
            RequestSpies spies(p.get());
            QSignalSpy refused(p.get(), &WalletConnectBase::requestRefused);
            QJsonObject request = Request(QString(), QStringLiteral("0x") + kRecipient);
            request.insert(QStringLiteral("type"), QString::fromLatin1(type));
            QVERIFY(!p->processSessionRequest(3, "topic", kEth, "eth_sendTransaction", QJsonArray{request}));
            const QString named = QStringLiteral("0x%1").arg(QString::fromLatin1(type).mid(2).toInt());
            QCOMPARE(p->lastRefusal(), WalletConnectBase::RF_TransactionError);
            QCOMPARE(p->lastRefusalDetail(), QStringLiteral("Transaction type %1 is not supported.").arg(named));
            QCOMPARE(refused.count(), 1);
            QCOMPARE(refused.at(0).at(2).toString(),
                     QStringLiteral("It sent a transaction of type %1, which this wallet does not sign. The site was "
                                    "told so.")
                         .arg(named));
            QCOMPARE(spies.total(), 0);
        }
    }

    // The members the execution APIs and the libraries name otherwise:
    // "input" (call data, "data" its older name) and "gasLimit" (for
    // "gas"). Each is read as its other name is; both given and equal are
    // one reading, both given and different none (refused, the later name
    // named). Before, "input" and "gasLimit" were left out: an ERC-20
    // transfer in "input" was signed as a plain call with data 0x, and gas
    // 21000 was signed for the site's limit.
    void otherNames_data()
    {
        QTest::addColumn<QJsonObject>("members");
        QTest::addColumn<QString>("refused");  // the member named; empty when read
        QTest::addColumn<QString>("data");     // the call data read, in hexadecimal
        QTest::addColumn<QString>("gasLimit");
        const QString transfer = "0xa9059cbb" + Word(kRecipient) + Word("f4240");
        QTest::newRow("transfer in input") << QJsonObject{{"input", transfer}} << "" << transfer << "0";
        QTest::newRow("input and data alike")
            << QJsonObject{{"input", transfer}, {"data", transfer.toUpper().replace("0X", "0x")}} << "" << transfer
            << "0";
        QTest::newRow("input beside data 0x") << QJsonObject{{"input", transfer}, {"data", "0x"}} << "input" << ""
                                              << "";
        QTest::newRow("input and data differ")
            << QJsonObject{{"input", transfer}, {"data", "0x095ea7b3" + Word(kRecipient) + Word("f4240")}} << "input"
            << "" << "";
        QTest::newRow("input null, data") << QJsonObject{{"input", QJsonValue()}, {"data", transfer}} << ""
                                          << transfer << "0";
        QTest::newRow("input unreadable") << QJsonObject{{"input", "0xa9059cbb0"}} << "input" << "" << "";
        QTest::newRow("gasLimit") << QJsonObject{{"gasLimit", "0x186a0"}} << "" << "0x" << "100000";
        QTest::newRow("gas and gasLimit alike") << QJsonObject{{"gas", "0x186a0"}, {"gasLimit", "0x0186a0"}} << ""
                                                << "0x" << "100000";
        QTest::newRow("gas and gasLimit differ") << QJsonObject{{"gas", "0x5208"}, {"gasLimit", "0x186a0"}}
                                                 << "gasLimit" << "" << "";
        QTest::newRow("gasLimit unreadable") << QJsonObject{{"gasLimit", 100000}} << "gasLimit" << "" << "";
        // A member no transaction has changes nothing.
        QTest::newRow("unknown members")
            << QJsonObject{{"gasPriceTip", "0x5"}, {"dataHex", "0xff"}, {"memo", QJsonObject{{"a", 1}}}} << "" << "0x"
            << "0";
    }

    void otherNames()
    {
        QFETCH(QJsonObject, members);
        QFETCH(QString, refused);
        QFETCH(QString, data);
        QFETCH(QString, gasLimit);
        QVERIFY(ScriptSearch(Found("USDC", 6, 1)));
        for (const char* method : {"eth_sendTransaction", "eth_signTransaction"}) {
            auto p = world.Protocol();
            RequestSpies spies(p.get());
            QJsonObject request = Request(QString(), QStringLiteral("0x") + kContract, QStringLiteral("0x0"));
            for (auto it = members.begin(); it != members.end(); ++it)
                request.insert(it.key(), it.value());
            const bool sent = Send(p.get(), spies, QJsonArray{request}, method);
            if (!refused.isEmpty()) {
                QVERIFY(!sent);
                QCOMPARE(p->lastRefusal(), WalletConnectBase::RF_InvalidParams);
                QCOMPARE(p->lastRefusalDetail(), "Invalid params: " + refused);
                QCOMPARE(spies.total(), 0);
                continue;
            }
            QVERIFY2(sent, method);
            const TPEthereum::Values& v = eth()->values();
            QCOMPARE(v.customData, QByteArray::fromHex(data.mid(2).toLatin1()));
            QCOMPARE(Text(v.gasLimit.value()), gasLimit);
            if (data == "0x") {
                QCOMPARE(v.callFunction, TSInfo::ETHC_None);
                QCOMPARE(v.destination, kContract);
                QCOMPARE(Text(v.amount.value()), QStringLiteral("0"));
            } else {
                // The site's transfer: its recipient and amount, of the token.
                QCOMPARE(v.callFunction, TSInfo::ETHC_Transfer);
                QCOMPARE(v.destination.toLower(), kRecipient);
                QCOMPARE(Text(v.amount.value()), QStringLiteral("1000000"));
                QCOMPARE(v.currencyAddress, kContract);
                QCOMPARE(v.currencyType, TSInfo::CCT_Erc20);
            }
        }
    }

    // A recipient's letter case is EIP-55's checksum where it is mixed:
    // EIP-55's own examples (all upper, all lower and checksummed) are
    // taken as written; one letter of them turned to the other case fails
    // the checksum and is refused before any prompt, as other unreadable
    // members are. Before, the form opened with "That is not a valid
    // Ethereum address." and the site heard only the user's cancel.
    void recipientCase_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("read");
        // EIP-55, "Test Cases".
        const char* examples[] = {"52908400098527886E0F7030069857D2E4169EE7",
                                  "8617E340B3D01FA5F11F306F4090FD50E238070D",
                                  "de709f2102306220921060314715629080e2fb77",
                                  "27b1fdb04752bbc536007a920d24acb045561c26",
                                  "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed",
                                  "fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359",
                                  "dbF03B407c01E7cD3CBea99509d93f8DDDC8C6FB",
                                  "D1220A0cf47c7B9Be7A2E6BA89F429762e7b9aDb"};
        for (const char* example : examples)
            QTest::addRow("%s", example) << QString::fromLatin1(example) << true;
        // The checksummed ones with their first letter, then their last,
        // in the other case.
        for (const char* example : {examples[4], examples[5], examples[6], examples[7]}) {
            const QString text = QString::fromLatin1(example);
            for (const bool last : {false, true}) {
                QString flipped = text;
                qsizetype i = last ? text.size() - 1 : 0;
                while (!flipped.at(i).isLetter())
                    i += last ? -1 : 1;
                const QChar c = flipped.at(i);
                flipped[i] = c.isUpper() ? c.toLower() : c.toUpper();
                QTest::addRow("%s, %s letter's case turned", example, last ? "last" : "first") << flipped << false;
            }
        }
    }

    void recipientCase()
    {
        QFETCH(QString, to);
        QFETCH(bool, read);
        for (const char* method : {"eth_sendTransaction", "eth_signTransaction"}) {
            auto p = world.Protocol();
            RequestSpies spies(p.get());
            const bool sent = Send(p.get(), spies, QJsonArray{Request(QString(), "0x" + to)}, method);
            QCOMPARE(sent, read);
            if (read) {
                QCOMPARE(eth()->values().destination, to);
            } else {
                QCOMPARE(p->lastRefusal(), WalletConnectBase::RF_InvalidParams);
                QCOMPARE(p->lastRefusalDetail(), QStringLiteral("Invalid params: to"));
                QCOMPARE(spies.total(), 0);
            }
        }
    }

    // An access list (EIP-2930): the device signs a type-2 transaction's
    // empty one and no other, so an empty one beside EIP-1559 fees (or
    // none, the wallet's own) is the transaction it signs; one with an
    // entry, or any beside a legacy gas price (an EIP-2930 transaction), is
    // refused naming it. Before, the site's entries were dropped and the
    // transaction signed as type 2 without them.
    void accessLists_data()
    {
        QTest::addColumn<QJsonObject>("members");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("userLine");  // what the user reads of a refusal
        const QString gwei30 = QStringLiteral("0x6fc23ac00");
        const QString gwei1 = QStringLiteral("0x3b9aca00");
        const QJsonObject fees{{"maxFeePerGas", gwei30}, {"maxPriorityFeePerGas", gwei1}};
        const auto with = [](QJsonObject object, const char* key, const QJsonValue& value) {
            object.insert(QString::fromLatin1(key), value);
            return object;
        };
        // EIP-2930's example entry: an address and one storage key.
        const QJsonArray entry{QJsonObject{
            {"address", "0xde0b295669a9fd93d5f28d9ec85e40f4cb697bae"},
            {"storageKeys", QJsonArray{"0x0000000000000000000000000000000000000000000000000000000000000003"}}}};
        const QString cannotSign = QStringLiteral(
            "It sent a transaction with an access list, which this wallet cannot sign, so nothing was signed. The "
            "site was told so.");
        const QString cannotRead = QStringLiteral(
            "It sent a transaction whose \"accessList\" this wallet cannot read, so nothing was signed. The site "
            "was told so.");
        QTest::newRow("empty, EIP-1559 fees") << with(fees, "accessList", QJsonArray{}) << true << "";
        QTest::newRow("empty, type 2") << with(with(fees, "type", "0x2"), "accessList", QJsonArray{}) << true << "";
        QTest::newRow("empty, no fees") << with({}, "accessList", QJsonArray{}) << true << "";
        QTest::newRow("null") << with(fees, "accessList", QJsonValue()) << true << "";
        QTest::newRow("one entry, EIP-1559 fees") << with(fees, "accessList", entry) << false << cannotSign;
        QTest::newRow("one entry, no fees") << with({}, "accessList", entry) << false << cannotSign;
        QTest::newRow("empty, gas price") << with({{"gasPrice", gwei1}}, "accessList", QJsonArray{}) << false
                                          << cannotSign;
        QTest::newRow("empty, type 0") << with({{"type", "0x0"}}, "accessList", QJsonArray{}) << false
                                       << cannotSign;
        QTest::newRow("not a list") << with(fees, "accessList", "0x") << false << cannotRead;
    }

    void accessLists()
    {
        QFETCH(QJsonObject, members);
        QFETCH(bool, read);
        QFETCH(QString, userLine);
        for (const char* method : {"eth_sendTransaction", "eth_signTransaction"}) {
            auto p = world.Protocol();
            RequestSpies spies(p.get());
            QSignalSpy refused(p.get(), &WalletConnectBase::requestRefused);
            QJsonObject request = Request(QString(), QStringLiteral("0x") + kRecipient);
            for (auto it = members.begin(); it != members.end(); ++it)
                request.insert(it.key(), it.value());
            const bool sent = Send(p.get(), spies, QJsonArray{request}, method);
            QCOMPARE(sent, read);
            if (read) {
                // An empty list without fees is a type-2 transaction at the
                // program's price.
                const bool feeMarket = members.contains("maxFeePerGas");
                const bool own = !feeMarket && !members.value("accessList").isNull();
                QCOMPARE(Text(eth()->values().maxPriorityFee.value()), feeMarket ? QStringLiteral("1000000000")
                                                                       : own ? QString::number(TPEthereum::kWholeMaxFee)
                                                                             : QString::number(UINT64_MAX));
                QCOMPARE(eth()->ownFeeMarket(), own);
                continue;
            }
            QCOMPARE(p->lastRefusal(), WalletConnectBase::RF_InvalidParams);
            QCOMPARE(p->lastRefusalDetail(), QStringLiteral("Invalid params: accessList"));
            QCOMPARE(refused.count(), 1);
            QCOMPARE(refused.at(0).at(2).toString(), userLine);
            QCOMPARE(spies.total(), 0);
        }
    }

    // Refusals: no signal, false; the parameter set is reset before the
    // wallet is checked, so a refused request leaves no earlier values.
    void refusals()
    {
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        const QJsonObject good = Request(QString());
        const QJsonValue refused[] = {
            QJsonValue(good),
            QJsonArray{good, good},
            QJsonArray{QJsonValue(QJsonArray{QJsonValue(good)})},
            QJsonArray{QJsonObject{{"to", "0x" + kRecipient}}},
            QJsonArray{QJsonObject{{"from", 7}, {"to", "0x" + kRecipient}}},
            QJsonArray{},
        };
        for (const QJsonValue& params : refused)
            QVERIFY(!p->processSessionRequest(1, "t", kEth, "eth_sendTransaction", params));
        // Not an EVM wallet type.
        QVERIFY(!p->processSessionRequest(1, "t", apptest::wallets::kBtc, "eth_sendTransaction", QJsonArray{good}));

        eth()->setDestination(QStringLiteral("left over"));
        eth()->setAmount(TSAmount(uint256_t(5u)));
        eth()->setAutoParameters(false);
        QJsonObject stranger = good;
        stranger.insert(QStringLiteral("from"), QStringLiteral("0x") + kHolder);
        QVERIFY(!p->processSessionRequest(1, "t", kEth, "eth_sendTransaction", QJsonArray{stranger}));
        QCOMPARE(eth()->destination(), QString());
        QCOMPARE(eth()->amount().value(), uint256_t(0u));
        QVERIFY(eth()->autoParameters());
        QCOMPARE(spies.total(), 0);
    }

    // A transaction that names its chain is signed only for the request's
    // chain (Ethereum, 1), in any form the chain is written; another chain
    // is refused as an unsupported one and the parameter set is reset.
    void chainOfTheTransaction_data()
    {
        QTest::addColumn<QJsonValue>("chainId");
        QTest::addColumn<bool>("announced");
        QTest::newRow("Polygon in hexadecimal") << QJsonValue("0x89") << false;
        QTest::newRow("Polygon as a number") << QJsonValue(137) << false;
        QTest::newRow("Ethereum in hexadecimal") << QJsonValue("0x1") << true;
        QTest::newRow("Ethereum with a leading zero") << QJsonValue("0x01") << true;
        QTest::newRow("Ethereum as a number") << QJsonValue(1) << true;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << true;
    }

    void chainOfTheTransaction()
    {
        QFETCH(QJsonValue, chainId);
        QFETCH(bool, announced);
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        QJsonObject request = Request(QString());
        request.insert(QStringLiteral("chainId"), chainId);
        eth()->setDestination(QStringLiteral("left over"));
        QCOMPARE(Send(p.get(), spies, QJsonArray{request}), announced);
        if (announced) {
            QCOMPARE(eth()->chainId(), qint64(1));
            return;
        }
        QCOMPARE(p->lastRefusal(), WalletConnectBase::RF_UnsupportedChain);
        QTRY_COMPARE_WITH_TIMEOUT(eth()->destination(), QString(), kWait);
        QCOMPARE(spies.total(), 0);
    }

    // A transaction with no recipient creates a contract: the form has no
    // address to show for it. Refused at once, for a send and a signing
    // alike, as a method not served with its reason, the user told which;
    // nothing is announced and the parameter set is reset. Whose account
    // it is still comes first.
    void contractCreation_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonValue>("to");
        QTest::addColumn<QString>("data");
        const QJsonValue none(QJsonValue::Undefined);
        const QString code = QStringLiteral("0x6080604052348015600f57600080fd5b50");
        QTest::newRow("send, no recipient") << "eth_sendTransaction" << none << code;
        QTest::newRow("sign, no recipient") << "eth_signTransaction" << none << code;
        QTest::newRow("null recipient") << "eth_sendTransaction" << QJsonValue(QJsonValue::Null) << code;
        QTest::newRow("empty recipient") << "eth_sendTransaction" << QJsonValue("") << code;
        QTest::newRow("0x recipient") << "eth_signTransaction" << QJsonValue("0x") << code;
        QTest::newRow("no recipient, no data") << "eth_sendTransaction" << none << QString();
    }

    void contractCreation()
    {
        QFETCH(QString, method);
        QFETCH(QJsonValue, to);
        QFETCH(QString, data);
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        QSignalSpy refused(p.get(), &WalletConnectBase::requestRefused);
        QJsonObject request = Request(data);
        request.remove(QStringLiteral("to"));
        if (!to.isUndefined())
            request.insert(QStringLiteral("to"), to);
        eth()->setDestination(QStringLiteral("left over"));
        QVERIFY(!p->processSessionRequest(9, "topic", kEth, method, QJsonArray{request}));
        QCOMPARE(p->lastRefusal(), WalletConnectBase::RF_UnsupportedMethod);
        QCOMPARE(p->lastRefusalDetail(), QStringLiteral("Contract creation is not supported."));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).toInt(), 9);
        QCOMPARE(refused.at(0).at(1).toString(), QStringLiteral("topic"));
        QCOMPARE(refused.at(0).at(2).toString(),
                 QStringLiteral("It asked to create a contract (a transaction with no recipient), which this wallet "
                                "does not do. The site was told so."));
        QTRY_COMPARE_WITH_TIMEOUT(eth()->destination(), QString(), kWait);
        QCOMPARE(spies.total(), 0);
        QVERIFY(!p->requestOpen(9, "topic"));

        // Another account's creation is refused as that account's.
        request.insert(QStringLiteral("from"), QStringLiteral("0x") + kHolder);
        QVERIFY(!p->processSessionRequest(10, "topic", kEth, method, QJsonArray{request}));
        QCOMPARE(p->lastRefusal(), WalletConnectBase::RF_UnsupportedAccount);
        QCOMPARE(refused.count(), 1);
    }

    // The search runs on a worker: the handler returns at once with the
    // contract already in place, the ticker and multiplier follow the
    // search, and the one announcement comes last. A second request that
    // arrives meanwhile waits: its reset does not reach the parameter set
    // before the first request has been announced with its own values.
    void writesKeepTheirOrder()
    {
        QVERIFY(ScriptSearch(Delayed(Found("USDC", 6, 1))));
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        QStringList order;
        TPEthereum* e = eth();
        const auto note = [&order](const char* what) { return [&order, what] { order.append(what); }; };
        QList<QMetaObject::Connection> connections{
            connect(e, &TPEthereum::destinationChanged, this, note("destination")),
            connect(e, &TPEthereum::currencyAddressChanged, this, note("currencyAddress")),
            connect(e, &TPEthereum::currencyTickerChanged, this, note("currencyTicker")),
            connect(e, &TPEthereum::multiplierChanged, this, note("multiplier")),
            connect(e, &TPEthereum::currencyTypeChanged, this, note("currencyType")),
        };
        QStringList seenAtAnnouncement;
        connections.append(connect(p.get(), &WalletConnectBase::generateTransactionRequest, this,
                                   [&](const QVariant& id) {
                                       order.append(QStringLiteral("request %1").arg(id.toInt()));
                                       seenAtAnnouncement.append(e->currencyTicker() + QLatin1Char('/')
                                                                 + e->destination());
                                   }));
        e->reset();
        e->setCurrencyTicker(QStringLiteral("before"));
        order.clear();

        const QString transfer = "0xa9059cbb" + Word(kRecipient) + Word("f4240");
        QVERIFY(p->processSessionRequest(1, "t", kEth, "eth_sendTransaction", QJsonArray{Request(transfer, QStringLiteral("0x") + kContract, QStringLiteral("0x0"))}));
        QCOMPARE(spies.transaction.count(), 0);
        QCOMPARE(e->currencyAddress(), kContract);
        QVERIFY(!e->autoParameters());
        const QJsonObject coin{{"from", QStringLiteral("0x") + kRefAddress}, {"to", QStringLiteral("0x") + kHolder},
                               {"value", "0x1"}};
        QVERIFY(p->processSessionRequest(2, "t", kEth, "eth_sendTransaction", QJsonArray{coin}));
        QCOMPARE(e->currencyAddress(), kContract);
        QCOMPARE(spies.transaction.count(), 0);

        QTRY_COMPARE_WITH_TIMEOUT(spies.transaction.count(), 2, kWait);
        for (const QMetaObject::Connection& c : std::as_const(connections))
            disconnect(c);
        QCOMPARE(seenAtAnnouncement.at(0), QStringLiteral("USDC/") + kRecipient.toUpper());
        QCOMPARE(seenAtAnnouncement.at(1), world.currencies->customTicker(kEth) + QLatin1Char('/') + kHolder);
        const qsizetype address = order.indexOf(QStringLiteral("currencyAddress"));
        const qsizetype ticker = order.indexOf(QStringLiteral("currencyTicker"), address);
        const qsizetype first = order.indexOf(QStringLiteral("request 1"));
        const qsizetype second = order.indexOf(QStringLiteral("request 2"));
        QVERIFY2(address >= 0 && address < ticker && ticker < first && first < second, qPrintable(order.join(',')));
        QVERIFY(order.indexOf(QStringLiteral("multiplier"), address) < first);
        QCOMPARE(e->destination(), kHolder);
        QCOMPARE(e->currencyAddress(), QString());
        QCOMPARE(e->amount().value(), uint256_t(1u));
        QCOMPARE(Searches(1).size(), size_t(1));
    }

    // A protocol object that goes while its search runs hears nothing of it
    // afterwards.
    void searchOutlivesTheProtocol()
    {
        QVERIFY(ScriptSearch(Delayed(Found("USDC", 6, 1))));
        {
            auto p = world.Protocol();
            const QString transfer = "0xa9059cbb" + Word(kRecipient) + Word("f4240");
            QVERIFY(p->processSessionRequest(1, "t", kEth, "eth_sendTransaction", QJsonArray{Request(transfer, QStringLiteral("0x") + kContract, QStringLiteral("0x0"))}));
        }
        QCOMPARE(Searches(1).size(), size_t(1));
        const QString ticker = eth()->currencyTicker();
        // The worker has ended (every permit is back) and its answer went to
        // no one.
        QVERIFY(apptest::NoWorkerLeft(*world.lib));
        QTRY_COMPARE_WITH_TIMEOUT(threadLimiter().available(), kWorkerPermits, kWait);
        QCoreApplication::processEvents();
        QCOMPARE(eth()->currencyTicker(), ticker);
    }

    // A raw transaction is handed on as its bytes when it is a signed
    // transaction of the request's chain: EIP-155's signed example, which
    // the library decodes back to the example's own values and whose hash
    // and sender are the example's.
    void rawTransaction()
    {
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        QVERIFY(p->processSessionRequest(3, "t", kEth, "eth_sendRawTransaction", QJsonArray{"0x" + kEip155Hex}));
        QCOMPARE(spies.send.count(), 1);
        QCOMPARE(spies.total(), 1);
        const QByteArray bytes = spies.send.at(0).at(3).toByteArray();
        QCOMPARE(bytes, QByteArray::fromHex(kEip155Hex.toLatin1()));
        QCOMPARE(spies.send.at(0).at(0), QVariant(3));
        // What the user reads once it is broadcast.
        QCOMPARE(spies.send.at(0).at(4).toString(),
                 "From: 0x9d8a62f656a8d1615c1294fd71e9cfb3e4855a4f\nTo: 0x3535353535353535353535353535353535353535\n"
                 "Amount: 1 ETH\nTransaction: 0x33469b22e9f636356c4160a87eb19df52b7412e8eac32a4a55ffe88ea8350788");

        transactionDataS decoded;
        QCOMPARE(world.lib->DecodeTransaction(world.device.id, kEth, bytes, true, &decoded), TSInfo::EC_NO_ERROR);
        QCOMPARE(decoded.nonce, qint64(9));
        QCOMPARE(decoded.feePrice, uint64_t(20000000000));
        QCOMPARE(decoded.feeUnits, uint64_t(21000));
        QCOMPARE(decoded.chainId, qint64(1));
        QVERIFY(!decoded.outputs.empty());
        QCOMPARE(decoded.outputs.front().address, std::string("3535353535353535353535353535353535353535"));
        QCOMPARE(Text(decoded.outputs.front().amount), QStringLiteral("1000000000000000000"));

        const std::optional<evmsigner::TransactionSummary> read = evmsigner::readTransaction(bytes);
        QVERIFY(read);
        QCOMPARE(read->chainId, std::optional<quint64>(1));
        QCOMPARE(read->signer, QStringLiteral("9d8a62f656a8d1615c1294fd71e9cfb3e4855a4f"));
        QCOMPARE(read->to, QStringLiteral("3535353535353535353535353535353535353535"));
        QCOMPARE(read->value, QStringLiteral("0x0de0b6b3a7640000"));
        QCOMPARE(read->dataSize, qsizetype(0));
        // Keccak-256 of the bytes, by the walks' own pure-Python Keccak.
        QCOMPARE(read->hash, QStringLiteral("0x33469b22e9f636356c4160a87eb19df52b7412e8eac32a4a55ffe88ea8350788"));
    }

    // Signed transactions from outside the program, read as a node reads
    // them: the amount told is the one the chain moves, up to the widest a
    // node takes (2^256 - 1 wei).
    void rawTransactionsRead_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("told");
        const QString from = QStringLiteral("From: 0x9d8a62f656a8d1615c1294fd71e9cfb3e4855a4f\nTo: 0x"
                                            "3535353535353535353535353535353535353535\n");
        QTest::newRow("EIP-1559, 1 ETH") << RawTransaction("eip1559_one_eth")
                                         << from + "Amount: 1 ETH\nTransaction: 0x24498ddd5206baab07c1b0037b6d142b1088"
                                                   "0f6ae0630b97e67e67732044028e";
        QTest::newRow("legacy, 2^256 - 1 wei")
            << RawTransaction("legacy_value_2p256_minus_1")
            << from + "Amount: 115792089237316195423570985008687907853269984665640564039457.584007913129639935 ETH\n"
                      "Transaction: 0xaf07e24ee9292546aae28e28eb63271241a9909c0a3ee1c061d557a90b75f4d7";
    }

    void rawTransactionsRead()
    {
        QFETCH(QString, hex);
        QFETCH(QString, told);
        QVERIFY(!hex.isEmpty());
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        QVERIFY(p->processSessionRequest(3, "t", kEth, "eth_sendRawTransaction", QJsonArray{"0x" + hex}));
        QCOMPARE(spies.send.count(), 1);
        QCOMPARE(spies.send.at(0).at(3).toByteArray(), QByteArray::fromHex(hex.toLatin1()));
        QCOMPARE(spies.send.at(0).at(4).toString(), told);
    }

    // What is no signed transaction of the request's chain is refused
    // before anything is shown or broadcast: bytes that are none, one
    // signed for another chain, and a legacy one signed for no chain,
    // which every chain takes.
    void refusesRawTransactions_data()
    {
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("detail");
        const int unreadable = WalletConnectBase::RF_TransactionError;
        const int chain = WalletConnectBase::RF_UnsupportedChain;
        const QString none = QStringLiteral("The raw transaction is no signed transaction.");
        QTest::newRow("0x00") << QJsonValue(QJsonArray{"0x00"}) << unreadable << none;
        QTest::newRow("empty") << QJsonValue(QJsonArray{""}) << unreadable << none;
        QTest::newRow("not hexadecimal") << QJsonValue(QJsonArray{"0xzz"}) << unreadable << none;
        QTest::newRow("cut short") << QJsonValue(QJsonArray{"0x" + kEip155Hex.left(100)}) << unreadable << none;
        QTest::newRow("bytes after it") << QJsonValue(QJsonArray{"0x" + kEip155Hex + "00"}) << unreadable << none;
        QTest::newRow("unsigned list") << QJsonValue(QJsonArray{"0xc0"}) << unreadable << none;
        // The example's r and s with v for chain 137 (309) and with 27.
        QTest::newRow("Polygon's chain")
            << QJsonValue(QJsonArray{"0xf86e098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a"
                                     "764000080820135a028ef61340bd939bc2195fe537567866003e1a15d3c71ff63e1590620aa6362"
                                     "76a067cbe9d8997f761aecb703304b3800ccf555c9f3dc64214b297fb1966a3b6d83"})
            << chain << QString();
        QTest::newRow("no chain")
            << QJsonValue(QJsonArray{"0xf86c098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a"
                                     "7640000801ba028ef61340bd939bc2195fe537567866003e1a15d3c71ff63e1590620aa636276a0"
                                     "67cbe9d8997f761aecb703304b3800ccf555c9f3dc64214b297fb1966a3b6d83"})
            << chain << QString();
        // Signed as they stand, and still no transaction a node reads: an
        // integer wider than its field or padded with zero bytes, a length
        // not told in its shortest form, an access list that is no list.
        // The amount would have been told wrapped at 2^256, or as 1 ETH.
        for (const char* name : {"legacy_value_2p256_plus_1", "legacy_value_40_ff",
                                 "legacy_value_33_leading_zeros_1eth", "legacy_value_leading_zero",
                                 "legacy_value_zero_byte", "legacy_nonce_leading_zero", "legacy_gas_price_33",
                                 "legacy_gas_9_bytes", "legacy_nonce_single_byte_long_form",
                                 "legacy_value_long_size_form", "eip1559_value_33", "eip1559_chain_leading_zero",
                                 "eip1559_max_fee_33", "eip1559_access_list_not_list"}) {
            QVERIFY(!RawTransaction(name).isEmpty());
            QTest::newRow(name) << QJsonValue(QJsonArray{"0x" + RawTransaction(name)}) << unreadable << none;
        }
        QTest::newRow("no list") << QJsonValue(QJsonArray{}) << unreadable << QString();
        QTest::newRow("two transactions") << QJsonValue(QJsonArray{"0x00", "0x00"}) << unreadable << QString();
        QTest::newRow("a number") << QJsonValue(QJsonArray{7}) << unreadable << QString();
        QTest::newRow("a text alone") << QJsonValue("0x00") << unreadable << QString();
    }

    void refusesRawTransactions()
    {
        QFETCH(QJsonValue, params);
        QFETCH(int, refusal);
        QFETCH(QString, detail);
        auto p = world.Protocol();
        RequestSpies spies(p.get());
        QVERIFY(!p->processSessionRequest(5, "t", kEth, "eth_sendRawTransaction", params));
        QCOMPARE(spies.total(), 0);
        QCOMPARE(int(p->lastRefusal()), refusal);
        QCOMPARE(p->lastRefusalDetail(), detail);
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestWalletConnectEvmTransactions>(argc, argv);
}

#include "tst_walletconnect_evmtransactions.moc"
