// Cardano staking through the gateway, against the real library with the
// local HTTPS server playing the node service: the stake pools, the
// delegated representatives and the staking state of stake addresses, as
// records of the program, with the network status that follows each answer.

#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;

namespace {

// Sends pool, representative and staking-state requests through one gateway object and checks what
// comes back as signals. In the tests that reach the service, a reply is scripted for the route
// first, then the spies are attached, then the request is made, and the arguments of the recorded
// signals are unpacked and compared field by field. The pool and staking-state tests also read the
// server's request log to check what was sent. The last test scripts nothing, since its request is
// refused before it is sent.
constexpr const char* kPoolsPath = "/api-live/rates/StakePoolInfo";
constexpr const char* kDrepsPath = "/api-live/rates/DrepInfo";
constexpr const char* kStakingPath = "/api-live/blockChain/ADA/getStakingInfo";
// A credential hash and its representative id, Bech32 with the prefix
// "drep" as the BIP-173 reference encoder gives it.
const std::string kDrepHash = "101112131415161718191a1b1c1d1e1f202122232425262728292a2b";
// Encodes the 28 bytes of kDrepHash alone: 224 bits give 45 symbols, and with the 6 checksum
// symbols 51 follow "drep1". The type byte that precedes the hash in a record's
// delegatedRepresentative is not part of it, so the two forms must not be compared with each
// other.
const QString kDrepId = QStringLiteral("drep1zqg3yyc5z5tpwxqergd3c8g7ruszzg3rysjjvfeg9y4zk32vpvn");

// The body is pasted in unquoted, so it has to be valid JSON already, such as an array of records.
std::string Envelope(const std::string& body) { return R"({"errorCode":null,"responseBody":)" + body + "}"; }

// Sets up one POST route with a single reply. The reply is a JSON object pasted in as it stands:
// either the result of Json() or a bare status such as the 500 of the failure test.
bool Script(const char* path, const std::string& reply)
{
    return LibraryEnvironment::script(R"({"routes":[{"method":"POST","path":")" + std::string(path)
                                      + R"(","replies":[)" + reply + "]}]}");
}

std::string Json(const std::string& json) { return R"({"json":)" + json + "}"; }

// The retirement argument is raw JSON, an object with both epochs or the word null, while the
// pledge is put in quotes and travels as text. Fixed cost and active stake are text too, but
// margin and saturation level are plain numbers, so both notations are exercised. An empty id
// still yields an otherwise complete record.
std::string Pool(const std::string& id, const std::string& pledge, const std::string& retirement)
{
    return R"({"currency":"ADA","details":{"id":")" + id + R"(","name":"Pool )" + id
           + R"(","description":"d","ticker":"TSR","hash":"h-)" + id
           + R"(","fixedCost":"340000000","margin":2500,"pledge":")" + pledge + R"(","retirement":)" + retirement
           + R"(,"activeStake":"123456789012","saturationLevel":87000}})";
}

// Filtering by path keeps requests to other routes out of the counts that the tests compare.
std::vector<wstest::LoggedRequest> RequestsTo(const std::string& path)
{
    std::vector<wstest::LoggedRequest> found;
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(1, 5000))
        if (request.path == path)
            found.push_back(request);
    return found;
}

// Raw JSON texts are kept from moc, whose tokenizer does not read raw strings.
#ifndef Q_MOC_RUN
std::string RepsReply()
{
    // Both representatives share one hash, so only the leading type byte can tell their
    // credentials apart. They sit in the details array of a single currency entry, and the second
    // has a null image URL.
    return
            R"([{"currency":"ADA","details":[{"id":"drep1script","hash":")" + kDrepHash
            + R"(","isScript":1,"active":1,"deposit":500000000,"amount":98765,"paymentAddress":"addr1alice",)"
              R"("givenName":"Alice","objectives":"o","motivations":"m","qualifications":"q","imageUrl":"img:i"},)"
              R"({"id":"drep1key","hash":")" + kDrepHash
            + R"(","isScript":0,"active":0,"deposit":1,"amount":2,"paymentAddress":"p","givenName":"Bob",)"
              R"("objectives":"","motivations":"","qualifications":"","imageUrl":null}]}])";
}

std::string StatesReply()
{
    // The address addr1qa comes twice, first unregistered and bare, then registered with
    // delegations, so keeping the wrong one shows in every field. The record of addr1qb holds
    // nothing but its address, which exercises the defaults. The reward is 2^64 - 1, sent as text.
    return
            R"([{"address":"addr1qa","stakeAddressRegistered":false},)"
            R"({"address":"addr1qb"},)"
            R"({"address":"addr1qa","stakeAddressRegistered":true,)"
            R"("currentlyDelegatedTo":{"poolHash":"a1b2","epoch":480},"nextDelegatedTo":{"poolHash":"c3d4","epoch":482},)"
            R"("delegatedRepresentative":{"type":0,"hash":")" + kDrepHash + R"("},"stakeReward":"18446744073709551615"}])";
}

#endif

using StakingHash = QHash<QString, TSInfo::walletStakingInfoS>;

// A QVariant that cannot be converted gives a default-constructed T instead of an error, so a
// wrong index or type shows up as a zero or empty value. The index must lie within the recorded
// arguments.
template <class T>
T Arg(const QVariantList& call, int i)
{
    return call.at(i).value<T>();
}

}  // namespace

// The slots run in the order of their declaration and share the gateway, while the spies are local
// to each test and so record only what is emitted after they are created.
class TestTSLibStaking : public QObject {
    Q_OBJECT

    std::unique_ptr<TSLib> lib;

private slots:
    // The types are registered before the gateway exists, because a queued signal can carry only
    // argument types known to the meta-type system.
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
    }

    // The gateway goes first, so that it no longer exists when the environment it works against is
    // stopped. This also runs after a failed initTestCase, where resetting an empty pointer does
    // nothing.
    void cleanupTestCase()
    {
        lib.reset();
        LibraryEnvironment::stop();
    }

    // Three pools of which one has no id: two records, every field, the
    // pledge whole beyond 32 bits (5,000 ADA), and a pool without
    // retirement data at epoch 0. The request names no pool.
    void stakePoolsOfCardano()
    {
        QVERIFY(Script(kPoolsPath, Json(Envelope("[" + Pool("pool1a", "5000000000", R"({"announced":500,"effectiveFrom":502})")
                                                  + "," + Pool("", "1", "null") + ","
                                                  + Pool("pool1c", "100000000000", "null") + "]"))));
        QueuedSpy filled(lib.get(), &TSLib::stakePoolInfoFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        // The id passed here does not narrow the result: pool1c is expected in the answer as well.
        lib->StakePoolInfo(TSInfo::WT_cardano, QStringLiteral("pool1a"));
        QVERIFY(filled.wait());
        QVERIFY(status.wait());
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(filled.at(0), 0), TSInfo::EC_NO_ERROR);
        QCOMPARE(Arg<TSInfo::WalletTypeE>(filled.at(0), 1), TSInfo::WT_cardano);
        const auto pools = Arg<QList<TSInfo::stakePoolInfoS>>(filled.at(0), 2);
        QCOMPARE(pools.size(), 2);
        const TSInfo::stakePoolInfoS& a = pools[0];
        QCOMPARE(a.id, QStringLiteral("pool1a"));
        QCOMPARE(a.name, QStringLiteral("Pool pool1a"));
        QCOMPARE(a.description, QStringLiteral("d"));
        QCOMPARE(a.ticker, QStringLiteral("TSR"));
        QCOMPARE(a.hash, QStringLiteral("h-pool1a"));
        QCOMPARE(a.fixedCost, quint64(340000000));
        QCOMPARE(a.margin, quint64(2500));
        // A 32-bit field would hold 5000000000 - 4294967296 = 705032704 instead.
        QCOMPARE(a.pledge, quint64(5000000000));
        QCOMPARE(a.retirementAnnounced, 500u);
        QCOMPARE(a.retirementEffective, 502u);
        QCOMPARE(a.activeStake, quint64(123456789012));
        QCOMPARE(a.saturationLevel, quint64(87000));
        // Index 1 is the third pool sent, since the one without an id leaves no gap in the list.
        QCOMPARE(pools[1].id, QStringLiteral("pool1c"));
        QCOMPARE(pools[1].pledge, quint64(100000000000));
        QCOMPARE(pools[1].retirementAnnounced, 0u);
        QCOMPARE(pools[1].retirementEffective, 0u);
        QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_OK);
        // A success reports the error wallet type here; a failure carries the type of the caller.
        QCOMPARE(Arg<TSInfo::WalletTypeE>(status.at(0), 3), TSInfo::WT_err_walletType);

        const auto requests = RequestsTo(kPoolsPath);
        QCOMPARE(requests.size(), size_t(1));
        rapidjson::Document body;
        body.Parse(requests[0].body.c_str());
        // Must come before HasMember, which rapidjson allows only on an object; a failed QVERIFY
        // leaves the test at once.
        QVERIFY(body.IsObject());
        QVERIFY(!body.HasMember("poolId"));
    }

    // Representatives: a script credential starts with 1, a key credential
    // with 0; every field reaches the record.
    void representatives()
    {
        const std::string reps = RepsReply();
        QVERIFY(Script(kDrepsPath, Json(Envelope(reps))));
        QueuedSpy filled(lib.get(), &TSLib::dRepInfoFilled);
        lib->DrepInfo(TSInfo::WT_cardano, QString());
        QVERIFY(filled.wait());
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(filled.at(0), 0), TSInfo::EC_NO_ERROR);
        const auto list = Arg<QList<TSInfo::dRepInfoS>>(filled.at(0), 2);
        QCOMPARE(list.size(), 2);
        const QByteArray hash = QByteArray::fromHex(QByteArray::fromStdString(kDrepHash));
        QCOMPARE(list[0].id, QStringLiteral("drep1script"));
        // One type byte and the 28 hash bytes, 29 in all.
        QCOMPARE(list[0].delegatedRepresentative, QByteArray(1, char(TSInfo::DRT_ScriptHash)) + hash);
        QCOMPARE(list[0].paymentAddress, QStringLiteral("addr1alice"));
        QCOMPARE(list[0].givenName, QStringLiteral("Alice"));
        QCOMPARE(list[0].objectives, QStringLiteral("o"));
        QCOMPARE(list[0].motivations, QStringLiteral("m"));
        QCOMPARE(list[0].qualifications, QStringLiteral("q"));
        QCOMPARE(list[0].imageUrl, QStringLiteral("img:i"));
        QCOMPARE(list[0].deposit, quint64(500000000));
        // The reply calls this value "amount".
        QCOMPARE(list[0].power, quint64(98765));
        QVERIFY(list[0].active);
        QCOMPARE(list[1].delegatedRepresentative, QByteArray(1, char(TSInfo::DRT_KeyHash)) + hash);
        QVERIFY(!list[1].active);
    }

    // The staking state keyed by stake address: a later record of the same
    // address replaces the earlier; an address without delegations has the
    // epochs -1 and the representative byte 255 with no id.
    void stakingStates()
    {
        const std::string states = StatesReply();
        QVERIFY(Script(kStakingPath, Json(Envelope(states))));
        QueuedSpy filled(lib.get(), &TSLib::walletStakingInfoFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        lib->WalletStakingInfo(TSInfo::WT_cardano, {QStringLiteral("addr1qa"), QStringLiteral("addr1qb")});
        QVERIFY(filled.wait());
        QVERIFY(status.wait());
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(filled.at(0), 0), TSInfo::EC_NO_ERROR);
        const auto hash = Arg<StakingHash>(filled.at(0), 2);
        // Three records were sent, but two share an address.
        QCOMPARE(hash.size(), 2);
        const TSInfo::walletStakingInfoS a = hash.value(QStringLiteral("addr1qa"));
        QVERIFY(a.registered);
        QCOMPARE(a.curDelegatedPoolHash, QStringLiteral("a1b2"));
        QCOMPARE(a.curDelegatedEpoch, qint64(480));
        QCOMPARE(a.nextDelegatedPoolHash, QStringLiteral("c3d4"));
        QCOMPARE(a.nextDelegatedEpoch, qint64(482));
        // The top of the 64-bit range has to arrive exactly; a detour through a double would round
        // it to 2^64.
        QVERIFY(a.stakeReward == uint256_t(std::numeric_limits<uint64_t>::max()));
        QCOMPARE(a.delegatedRepresentative,
                 QByteArray(1, char(TSInfo::DRT_KeyHash)) + QByteArray::fromHex(QByteArray::fromStdString(kDrepHash)));
        // The reply holds only the type and the hash, so the id has to be worked out from them
        // before the record arrives.
        QCOMPARE(a.delegatedRepresentativeId, kDrepId);
        const TSInfo::walletStakingInfoS b = hash.value(QStringLiteral("addr1qb"));
        // The reply leaves the registration flag out for this address, and its absence counts as
        // not registered.
        QVERIFY(!b.registered);
        QCOMPARE(b.curDelegatedEpoch, qint64(-1));
        QVERIFY(b.curDelegatedPoolHash.isEmpty());
        QCOMPARE(b.nextDelegatedEpoch, qint64(-1));
        // A single byte with no hash behind it, unlike the 29 bytes of a real credential.
        QCOMPARE(b.delegatedRepresentative, QByteArray(1, char(0xFF)));
        QVERIFY(b.delegatedRepresentativeId.isEmpty());
        QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_OK);

        const auto requests = RequestsTo(kStakingPath);
        QCOMPARE(requests.size(), size_t(1));
        rapidjson::Document body;
        body.Parse(requests[0].body.c_str());
        // The order of the conditions matters: each one makes the next legal, as rapidjson must
        // not look up a member of a non-object or one that is missing.
        QVERIFY(body.IsObject() && body.HasMember("address") && body["address"].IsString());
        // Both addresses travel in one request, joined by a comma in the order given.
        QCOMPARE(QString::fromUtf8(body["address"].GetString()), QStringLiteral("addr1qa,addr1qb"));
    }

    // A failed staking request: an empty hash, the caller's type in the
    // failure report and in hexadecimal in the log with the addresses.
    void stakingFailure()
    {
        QVERIFY(Script(kStakingPath, R"({"status":500})"));
        QueuedSpy filled(lib.get(), &TSLib::walletStakingInfoFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);
        lib->WalletStakingInfo(TSInfo::WT_cardano, {QStringLiteral("addr1qx"), QStringLiteral("addr1qy")});
        QVERIFY(filled.wait());
        QVERIFY(logged.wait());
        const auto err = Arg<TSInfo::ErrorCodeE>(filled.at(0), 0);
        // The exact code is left open, but the status signal has to repeat the same one.
        QVERIFY(err != TSInfo::EC_NO_ERROR);
        QVERIFY(Arg<StakingHash>(filled.at(0), 2).isEmpty());
        QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_Failed);
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(status.at(0), 1), err);
        QCOMPARE(Arg<TSInfo::WalletTypeE>(status.at(0), 3), TSInfo::WT_cardano);
        // The type is printed in hexadecimal without a prefix: e0000 is 917504 in decimal.
        QCOMPARE(Arg<QString>(logged.at(0), 1), QStringLiteral("WalletStakingInfo failed for e0000 : addr1qx,addr1qy"));
    }

    // The library refuses a request without addresses at once, before the
    // call returns, and never completes it: the model still hears the
    // refusal with its status, and as nothing was sent nothing is said of
    // the network.
    void refusedAtOnceIsAnswered()
    {
        QueuedSpy filled(lib.get(), &TSLib::walletStakingInfoFilled);
        // QSignalSpy records in the emitting call itself, so the counts can be read right after
        // the request, with no event processing between.
        QSignalSpy status(lib.get(), &TSLib::networkStatus);
        QSignalSpy logged(lib.get(), &TSLib::logIt);
        lib->WalletStakingInfo(TSInfo::WT_cardano, {});
        QCOMPARE(logged.count(), 1);
        QCOMPARE(status.count(), 0);
        QVERIFY(filled.wait(1, 3000));
        QCOMPARE(Arg<TSInfo::ErrorCodeE>(filled.at(0), 0), TSInfo::EC_WRONG_PARAMETER_VALUE);
        QVERIFY(Arg<StakingHash>(filled.at(0), 2).isEmpty());
    }
};

QTEST_MAIN(TestTSLibStaking)
#include "tst_tslib_staking.moc"
