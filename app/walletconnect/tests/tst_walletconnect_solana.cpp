// Solana and Polkadot requests over the real library, device, currency and
// wallet models (the wallet fixture's second configuration, which keeps a
// Solana and a Polkadot wallet): messages in Base58, and Solana transactions
// in both forms. Serialised transactions are the documented wire format of
// the Solana currency fixtures (devicelib/currency/tests/data/
// solana_vectors.py), legacy and version 0, with the fixture's signing key
// replaced by the Solana wallet of the device.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsMoreChains.h"
#include "app/testing/QueuedSpy.h"
#include "app/walletconnect/tests/WalletConnectTestSupport.h"
#include "devicelib/api/tests/SimSigningDevice.h"
#include "shared/tools/TSTools.h"

using apptest::RequestSpies;
using Bytes = std::vector<uint8_t>;
using Status = TSInfo::WalletConnectMessageStatusE;

Q_DECLARE_METATYPE(Bytes)

namespace {

constexpr auto kSol = apptest::wallets::kSol;
constexpr auto kDot = apptest::wallets::kDot;
const QString& kSolAddress = apptest::wallets::kSolAddress;
const QString& kDotAddress = apptest::wallets::kDotAddress;
const QString kUsdcMint = QStringLiteral("EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v");
// The wallet's associated token account of that mint.
const QString kUsdcAccount = QStringLiteral("FZCAT2TUHvJgXrqUkn8nujj7jDUMyTWGbEx6eHABHX3B");

// One "key" or "tx" line of the Solana currency fixtures.
QString FixtureField(const QString& kind, const QString& name)
{
    QFile file(QStringLiteral(TS_SOURCE_DIR "/devicelib/currency/tests/data/solana_vectors.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!file.atEnd()) {
        const QStringList parts = QString::fromLatin1(file.readLine()).trimmed().split(QLatin1Char(' '));
        if (parts.size() == 3 && parts[0] == kind && parts[1] == name)
            return parts[2];
    }
    return {};
}

QByteArray FixtureTx(const QString& name) { return QByteArray::fromHex(FixtureField("tx", name).toLatin1()); }

// The Bitcoin-alphabet Base58 of the fixture keys (their own script's
// encoder wrote them).
QByteArray FixtureKey(const QString& name)
{
    Bytes bytes;
    TSTools::DecodeBase58(FixtureField("key", name).toStdString(), &bytes, B58_bitcoin);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

Bytes ToBytes(const QByteArray& data) { return Bytes(data.begin(), data.end()); }

QByteArray SolanaWalletKey()
{
    Bytes bytes;
    TSTools::DecodeBase58(kSolAddress.toStdString(), &bytes, B58_bitcoin);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// A fixture message signed by the device's Solana wallet in place of the
// fixture's source key.
QByteArray OwnMessage(const QString& name)
{
    QByteArray message = FixtureTx(name);
    return message.replace(FixtureKey("source"), SolanaWalletKey());
}

// The wire format a site sends: the signature count, a place of 64 zero
// bytes per required signature, then the message.
QByteArray WireTransaction(const QByteArray& message, int signatures)
{
    return QByteArray(1, char(signatures)) + QByteArray(64 * signatures, '\0') + message;
}

// A message in Solana's published wire format, written here from the
// format's description (header, compact-u16 counts, account keys,
// blockhash, compiled instructions, version 0's lookup tables), not by the
// library: one instruction is its program's index, its accounts' indexes
// and its data.
struct WireInstruction {
    int program;
    Bytes accounts;
    Bytes data;
};

QByteArray CompactU16(int value)
{
    QByteArray out;
    do {
        uint8_t byte = value & 0x7F;
        value >>= 7;
        if (value)
            byte |= 0x80;
        out.append(char(byte));
    } while (value);
    return out;
}

QByteArray WireMessage(const Bytes& header, const QList<QByteArray>& keys,
                       const QList<WireInstruction>& instructions, bool version0 = false,
                       const QByteArray& lookups = QByteArray(1, '\0'))
{
    QByteArray out;
    if (version0)
        out.append(char(0x80));
    for (uint8_t b : header)
        out.append(char(b));
    out += CompactU16(int(keys.size()));
    for (const QByteArray& key : keys)
        out += key;
    out += QByteArray(32, '\x42');
    out += CompactU16(int(instructions.size()));
    for (const WireInstruction& instruction : instructions) {
        out.append(char(instruction.program));
        out += CompactU16(int(instruction.accounts.size()));
        for (uint8_t index : instruction.accounts)
            out.append(char(index));
        out += CompactU16(int(instruction.data.size()));
        out += QByteArray(reinterpret_cast<const char*>(instruction.data.data()), qsizetype(instruction.data.size()));
    }
    if (version0)
        out += lookups;
    return out;
}

// Little-endian fields of instruction data.
Bytes Le(uint64_t value, int bytes)
{
    Bytes out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
    return out;
}

Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// System Program Transfer (index 2, u32) of `lamports` (u64); the
// compute-budget program's SetComputeUnitLimit (2, u32) and
// SetComputeUnitPrice (3, u64 micro-lamports a unit).
Bytes SystemTransfer(uint64_t lamports) { return Concat(Le(2, 4), Le(lamports, 8)); }
Bytes UnitLimit(uint32_t units) { return Concat(Bytes{2}, Le(units, 4)); }
Bytes UnitPrice(uint64_t microLamports) { return Concat(Bytes{3}, Le(microLamports, 8)); }

QByteArray KeyOf(const QString& base58)
{
    Bytes bytes;
    TSTools::DecodeBase58(base58.toStdString(), &bytes, B58_bitcoin);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QJsonObject Serialised(const QByteArray& bytes)
{
    return {{"transaction", QString::fromLatin1(bytes.toBase64())}};
}

QJsonArray Numbers(int count, int first)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(first + i);
    return list;
}

QJsonObject Key(const QString& pubkey) { return {{"pubkey", pubkey}, {"isSigner", true}, {"isWritable", true}}; }

struct Account {
    Bytes key;
    uint8_t role;
    bool operator==(const Account&) const = default;
};

std::vector<Account> Accounts(const SolanaInstruction& instruction)
{
    std::vector<Account> list;
    for (const SolanaAccountMeta& meta : instruction.accounts)
        list.push_back({meta.key, meta.privilege});
    return list;
}

// Values that no accepted request would leave: a refused one must leave
// them.
void MarkParameters(TPSolana& solana)
{
    solana.reset();
    solana.setDestination(QStringLiteral("marker"));
    solana.setRefBlockHash(QStringLiteral("marker"));
    solana.setSignatureEntries({Bytes{1}});
    solana.setAdditionalData(Bytes{7});
}

bool ParametersMarked(const TPSolana& solana)
{
    return solana.destination() == QLatin1StringView("marker") && solana.refBlockHash() == QLatin1StringView("marker")
           && solana.type() == TSInfo::SF_Transfer && solana.instructionList().empty()
           && solana.signatureEntries() == TPSolana::ByteLists{Bytes{1}} && solana.additionalData() == Bytes{7};
}

}  // namespace

class TestWalletConnectSolana : public QObject {
    Q_OBJECT

    apptest::WalletConnectWorld world;

    std::unique_ptr<apptest::TestProtocol> Protocol()
    {
        auto p = world.Protocol();
        p->confirmedWallets[kSol] = world.wallets->AddressesOfType(kSol);
        p->confirmedWallets[kDot] = world.wallets->AddressesOfType(kDot);
        return p;
    }

    TPSolana& solana() { return *world.parameters->solana(); }

private slots:
    void initTestCase()
    {
        world.Start([] { return apptest::PlugMoreChainsDevice("TS-walletconnect-solana"); },
                    apptest::kMoreChainsTypeCount, apptest::StoreMoreChainsEnabledSet);
        QVERIFY(world.wallets->AddressesOfType(kSol).contains(kSolAddress));
        QVERIFY(world.wallets->AddressesOfType(kDot).contains(kDotAddress));
        QCOMPARE(FixtureKey("source").size(), 32);
        QCOMPARE(SolanaWalletKey().size(), 32);
        // The device signs as each test scripts it.
        world.device.device->SetReply(signtest::kInsSignTransaction, sim::SimReply::Ok());
        world.device.device->SetHandler(signtest::kInsAttachments, signtest::Answer);
        // A Solana token the program lists: the user's own.
        QCOMPARE(world.currencies->addCustomCurrency(kSol, TSInfo::CCT_Spl, QStringLiteral("USD Coin"),
                                                     QStringLiteral("USDC"), kUsdcMint, 6),
                 TSInfo::EC_NO_ERROR);
    }

    void cleanupTestCase() { world.Stop(); }

    // Both message methods: Base58 of the Bitcoin alphabet ("Hello World!"
    // is the Base58 draft's own example), the signing address under the
    // method's own member name and permitted under the request's chain.
    void signsBase58Messages_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("walletType");
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("status");
        const QString sol = QStringLiteral("solana_signMessage");
        const QString dot = QStringLiteral("polkadot_signMessage");
        const QByteArray hello("Hello World!");
        const QByteArray notText("\xff\xfe\x00\x41", 4);
        const auto params = [](const char* message, const char* member, const QString& address) {
            return QJsonValue(QJsonObject{{"message", message}, {member, address}});
        };
        for (const auto& [method, type, member, address] :
             {std::tuple{sol, kSol, "pubkey", kSolAddress}, std::tuple{dot, kDot, "address", kDotAddress}}) {
            const QByteArray tag = method.toLatin1() + ": ";
            QTest::newRow(tag + "Hello World!") << method << int(type) << params("2NEpo7TZRRrLZSi2U", member, address)
                                                << true << hello << int(TSInfo::WCMS_Normal);
            QTest::newRow(tag + "bytes that are no UTF-8")
                << method << int(type) << params("7YXACY", member, address) << true << notText
                << int(TSInfo::WCMS_NonText);
            QTest::newRow(tag + "leading zero bytes")
                << method << int(type) << params("118wr", member, address) << true << QByteArray("\0\0hi", 4)
                << int(TSInfo::WCMS_NonText);
            // Characters outside the Bitcoin alphabet: the digit zero, the
            // capital O, and hexadecimal with its "0x".
            QTest::newRow(tag + "digit zero") << method << int(type) << params("2NEpo70ZRRrLZSi2U", member, address)
                                              << false << QByteArray() << 0;
            QTest::newRow(tag + "capital O") << method << int(type) << params("2NEpoOTZRRrLZSi2U", member, address)
                                             << false << QByteArray() << 0;
            QTest::newRow(tag + "0x hex") << method << int(type) << params("0x48656c6c6f", member, address) << false
                                          << QByteArray() << 0;
            QTest::newRow(tag + "message not a text")
                << method << int(type) << QJsonValue(QJsonObject{{"message", 5}, {member, address}}) << false
                << QByteArray() << 0;
            QTest::newRow(tag + "no address") << method << int(type)
                                              << QJsonValue(QJsonObject{{"message", "2NEpo7TZRRrLZSi2U"}}) << false
                                              << QByteArray() << 0;
            QTest::newRow(tag + "params an array")
                << method << int(type) << QJsonValue(QJsonArray{"2NEpo7TZRRrLZSi2U", address}) << false
                << QByteArray() << 0;
        }
        // Polkadot names the signer "address", never "pubkey"; Solana the
        // other way round.
        QTest::newRow("polkadot with pubkey") << dot << int(kDot) << params("2NEpo7TZRRrLZSi2U", "pubkey", kDotAddress)
                                              << false << QByteArray() << 0;
        QTest::newRow("solana with address") << sol << int(kSol) << params("2NEpo7TZRRrLZSi2U", "address", kSolAddress)
                                             << false << QByteArray() << 0;
        // An address permitted only under another chain.
        QTest::newRow("polkadot with the Solana wallet")
            << dot << int(kDot) << params("2NEpo7TZRRrLZSi2U", "address", kSolAddress) << false << QByteArray() << 0;
        QTest::newRow("solana with the Polkadot wallet")
            << sol << int(kSol) << params("2NEpo7TZRRrLZSi2U", "pubkey", kDotAddress) << false << QByteArray() << 0;
        QTest::newRow("solana request on the Polkadot chain")
            << sol << int(kDot) << params("2NEpo7TZRRrLZSi2U", "pubkey", kSolAddress) << false << QByteArray() << 0;
    }

    void signsBase58Messages()
    {
        QFETCH(QString, method);
        QFETCH(int, walletType);
        QFETCH(QJsonValue, params);
        QFETCH(bool, accepted);
        QFETCH(QByteArray, data);
        QFETCH(int, status);
        auto p = Protocol();
        RequestSpies spies(p.get());
        const auto type = static_cast<TSInfo::WalletTypeE>(walletType);
        QCOMPARE(p->processSessionRequest(7, QStringLiteral("topic"), type, method, params), accepted);
        if (!accepted) {
            QCOMPARE(spies.total(), 0);
            return;
        }
        QCOMPARE(spies.total(), 1);
        QCOMPARE(spies.sign.count(), 1);
        const QList<QVariant> args = spies.sign.takeFirst();
        QCOMPARE(args.at(0), QVariant(7));
        QCOMPARE(args.at(1).toString(), QStringLiteral("topic"));
        QCOMPARE(args.at(2).value<TSInfo::WalletTypeE>(), type);
        QCOMPARE(args.at(3).toString(), type == kSol ? kSolAddress : kDotAddress);
        QCOMPARE(args.at(4).toByteArray(), data);
        QCOMPARE(args.at(5).value<TSInfo::SignDataTypeE>(), TSInfo::SDT_Default);
        QCOMPARE(int(args.at(6).value<Status>()), status);
        // What is not text is shown as the bytes the device signs.
        QCOMPARE(args.at(7).toString(), status == int(TSInfo::WCMS_NonText)
                                            ? "0x" + QString::fromLatin1(data.toHex())
                                            : QString::fromUtf8(data));
    }

    // The serialised form, legacy and version 0, as a site sends it (with
    // places for the signatures) and as the bare message: the library's
    // decoding becomes the custom instructions of TPSolana, each
    // instruction's accounts ending with its program.
    void readsSerialisedTransactions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("instructionAccounts");
        QTest::addColumn<Bytes>("instructionData");
        QTest::addColumn<int>("signatures");
        QTest::addColumn<int>("accountKeys");
        QTest::addColumn<Bytes>("header");
        QTest::addColumn<Bytes>("lookups");
        const QByteArray legacy = OwnMessage("native_message");
        const QByteArray v0 = OwnMessage("v0_message");
        // System Program transfer of 1,234,567,890 lamports (instruction 2).
        const Bytes transfer = ToBytes(QByteArray::fromHex("02000000d202964900000000"));
        QTest::newRow("legacy, as a site sends it")
            << WireTransaction(legacy, 1) << 3 << transfer << 1 << 3 << Bytes{1, 0, 1} << Bytes{};
        QTest::newRow("legacy message alone") << legacy << 3 << transfer << 0 << 3 << Bytes{1, 0, 1} << Bytes{};
        // Header 2 0 1, one compiled instruction whose account indexes and
        // program index the decoding gives as two entries, and the lookup
        // part kept.
        QTest::newRow("version 0, as a site sends it")
            << WireTransaction(v0, 2) << 2 << Bytes{1, 2, 3} << 2 << 3 << Bytes{2, 0, 1}
            << ToBytes(FixtureTx("v0_lookups"));
    }

    void readsSerialisedTransactions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, instructionAccounts);
        QFETCH(Bytes, instructionData);
        QFETCH(int, signatures);
        QFETCH(int, accountKeys);
        QFETCH(Bytes, header);
        QFETCH(Bytes, lookups);
        auto p = Protocol();
        RequestSpies spies(p.get());
        MarkParameters(solana());
        QSignalSpy typeChanged(&solana(), &TPSolana::typeChanged);
        QVERIFY(p->processSessionRequest(11, QStringLiteral("topic"), kSol, QStringLiteral("solana_signTransaction"),
                                         Serialised(bytes)));
        QCOMPARE(spies.total(), 1);
        QCOMPARE(spies.transaction.count(), 1);
        const QList<QVariant> args = spies.transaction.takeFirst();
        QCOMPARE(args.at(0), QVariant(11));
        QCOMPARE(args.at(2).value<TSInfo::WalletTypeE>(), kSol);
        QCOMPARE(args.at(3).toString(), kSolAddress);
        QCOMPARE(args.at(4).toBool(), false);

        const TPSolana& s = solana();
        // The legacy fixture is one System Program transfer of the wallet's:
        // its recipient and amount are shown. The version-0 one runs another
        // program, and two signatures pay the fee.
        QCOMPARE(s.destination(), lookups.empty() ? FixtureField("key", "destination") : QString());
        QCOMPARE(s.amount().value(), uint256_t(lookups.empty() ? 1234567890u : 0u));
        QCOMPARE(s.siteTransfer(), lookups.empty());
        QCOMPARE(s.fee().value(), uint256_t(5000u * header[0]));
        QCOMPARE(s.type(), TSInfo::SF_CustomInstructions);
        QVERIFY(typeChanged.count() >= 1);
        // The fixture's blockhash, as the library writes it: upper-case hex.
        const QByteArray message = bytes.mid(bytes.size() - OwnMessage(lookups.empty() ? "native_message"
                                                                                         : "v0_message").size());
        const int blockhashAt = (lookups.empty() ? 0 : 1) + 3 + 1 + 32 * accountKeys;
        QCOMPARE(s.refBlockHash(), QString::fromLatin1(message.mid(blockhashAt, 32).toHex().toUpper()));
        QCOMPARE(s.instructionList().size(), size_t(1));
        const SolanaInstruction& instruction = s.instructionList().front();
        QCOMPARE(int(instruction.accounts.size()), instructionAccounts);
        for (const SolanaAccountMeta& meta : instruction.accounts)
            QCOMPARE(meta.privilege, uint8_t(2));
        QCOMPARE(instruction.data, instructionData);
        QCOMPARE(int(s.signatureEntries().size()), signatures);
        for (const Bytes& signature : s.signatureEntries())
            QCOMPARE(signature, Bytes(64, 0));
        QCOMPARE(int(s.messageAccountKeys().size()), accountKeys);
        QCOMPARE(s.messageAccountKeys().front(), ToBytes(SolanaWalletKey()));
        QCOMPARE(Bytes(s.headerBytes().begin(), s.headerBytes().end()), header);
        QCOMPARE(s.additionalData(), lookups);
        if (lookups.empty()) {
            // Legacy: the transfer's accounts are the wallet and the
            // recipient, then the System Program.
            QCOMPARE(instruction.accounts[0].key, ToBytes(SolanaWalletKey()));
            QCOMPARE(instruction.accounts[1].key, ToBytes(FixtureKey("destination")));
            QCOMPARE(instruction.accounts[2].key, Bytes(32, 0));
            QCOMPARE(s.messageAccountKeys()[1], ToBytes(FixtureKey("destination")));
            QCOMPARE(s.messageAccountKeys()[2], Bytes(32, 0));
        } else {
            QCOMPARE(instruction.accounts[0].key, (Bytes{0, 1, 3, 4}));
            QCOMPARE(instruction.accounts[1].key, Bytes{2});
        }
    }

    // Refusals of the serialised form leave TPSolana as it was: text that is
    // no Base64 ends without a signal, bytes that the library cannot decode
    // with sessionError, a fee payer the session does not permit without a
    // signal.
    void refusesSerialisedTransactions_data()
    {
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<bool>("decodingError");
        QTest::addColumn<int>("walletType");
        QTest::newRow("not Base64") << QJsonValue(QJsonObject{{"transaction", "abc"}}) << false << int(kSol);
        QTest::newRow("empty text") << QJsonValue(QJsonObject{{"transaction", ""}}) << false << int(kSol);
        QTest::newRow("characters outside Base64")
            << QJsonValue(QJsonObject{{"transaction", "AQID*AAA"}}) << false << int(kSol);
        QTest::newRow("no transaction") << QJsonValue(Serialised(QByteArray("not a Solana transaction"))) << true
                                        << int(kSol);
        QTest::newRow("message cut short")
            << QJsonValue(Serialised(WireTransaction(OwnMessage("native_message").left(120), 1))) << true
            << int(kSol);
        QTest::newRow("fee payer not permitted")
            << QJsonValue(Serialised(WireTransaction(FixtureTx("native_message"), 1))) << false << int(kSol);
        // Not a text: the JSON form is read, and it has no fee payer.
        QTest::newRow("transaction a number") << QJsonValue(QJsonObject{{"transaction", 12}}) << false << int(kSol);
        QTest::newRow("params an array")
            << QJsonValue(QJsonArray{QString::fromLatin1(WireTransaction(OwnMessage("native_message"), 1).toBase64())})
            << false << int(kSol);
    }

    void refusesSerialisedTransactions()
    {
        QFETCH(QJsonValue, params);
        QFETCH(bool, decodingError);
        QFETCH(int, walletType);
        auto p = Protocol();
        RequestSpies spies(p.get());
        MarkParameters(solana());
        QVERIFY(!p->processSessionRequest(12, QStringLiteral("topic"), static_cast<TSInfo::WalletTypeE>(walletType),
                                          QStringLiteral("solana_signTransaction"), params));
        QCOMPARE(spies.error.count(), decodingError ? 1 : 0);
        if (decodingError)
            QCOMPARE(spies.error.takeFirst().at(0).toString(), QStringLiteral("Error decoding transaction data"));
        QCOMPARE(spies.total(), 0);
        QVERIFY(ParametersMarked(solana()));
    }

    // The JSON form: each instruction's keys in order with the program id
    // last, every role byte 2, data as its bytes, and the signature entries
    // of 64 bytes (Ed25519): null is a place of 64 zero bytes, 64 numbers
    // are those bytes; an entry without a signature object gives none.
    void readsJsonTransactions()
    {
        auto p = Protocol();
        RequestSpies spies(p.get());
        MarkParameters(solana());
        const QString memo = FixtureField("key", "memo");
        const QString system = QStringLiteral("11111111111111111111111111111111");
        const QString destination = FixtureField("key", "destination");
        QJsonArray signatures = {
            QJsonObject{{"signature", QJsonValue::Null}, {"publicKey", kSolAddress}},
            QJsonObject{{"signature", QJsonObject{{"type", "Buffer"}, {"data", Numbers(64, 150)}}}},
            QJsonObject{{"signature", "not an object"}}, QJsonObject{{"publicKey", kSolAddress}}, QJsonValue(7)};
        const QJsonObject params{
            {"feePayer", kSolAddress},
            {"recentBlockhash", FixtureField("key", "blockhash")},
            {"instructions",
             QJsonArray{QJsonObject{{"programId", system},
                                    {"keys", QJsonArray{Key(kSolAddress), Key(destination)}},
                                    {"data", QJsonArray{2, 0, 0, 0, 0xD2, 0x96, 0x49, 0, 0, 0, 0, 0}}},
                        QJsonObject{{"programId", memo}, {"keys", QJsonArray{}}}}},
            {"signatures", signatures}};
        QVERIFY(p->processSessionRequest(13, QStringLiteral("topic"), kSol, QStringLiteral("solana_signTransaction"),
                                         params));
        QCOMPARE(spies.transaction.count(), 1);
        QCOMPARE(spies.transaction.first().at(3).toString(), kSolAddress);
        QCOMPARE(spies.total(), 1);

        const TPSolana& s = solana();
        QCOMPARE(s.refBlockHash(), FixtureField("key", "blockhash"));
        QCOMPARE(s.type(), TSInfo::SF_CustomInstructions);
        QCOMPARE(s.instructionList().size(), size_t(2));
        const std::vector<Account> transfer = {{ToBytes(SolanaWalletKey()), 2},
                                               {ToBytes(FixtureKey("destination")), 2},
                                               {Bytes(32, 0), 2}};
        QVERIFY(Accounts(s.instructionList()[0]) == transfer);
        QCOMPARE(s.instructionList()[0].data, ToBytes(QByteArray::fromHex("02000000d296490000000000")));
        // No keys: the program alone; no data is none.
        QVERIFY(Accounts(s.instructionList()[1]) == (std::vector<Account>{{ToBytes(FixtureKey("memo")), 2}}));
        QCOMPARE(s.instructionList()[1].data, Bytes());
        Bytes second;
        for (int i = 0; i < 64; ++i)
            second.push_back(uint8_t(150 + i));
        QCOMPARE(s.signatureEntries(), (TPSolana::ByteLists{Bytes(64, 0), second}));
        QVERIFY(s.messageAccountKeys().empty());
        QCOMPARE(Bytes(s.headerBytes().begin(), s.headerBytes().end()), (Bytes{1, 0, 1}));
        QVERIFY(s.additionalData().empty());
        // Beside the transfer a memo of no text: the transfer is shown, and
        // no memo.
        QVERIFY(s.siteTransfer());
        QCOMPARE(s.destination(), destination);
        QCOMPARE(s.siteMemo(), QString());
        QCOMPARE(s.fee().value(), uint256_t(10000u));
    }

    // What the handler hands over is enough for the library to rebuild the
    // very message the site sent, legacy and version 0, each instruction
    // with its own program: the device signs what the site asked for. The
    // JSON form's signature entries are 64 bytes, which the builder takes.
    void rebuildsTheSitesMessage_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("legacy transfer") << Serialised(WireTransaction(OwnMessage("native_message"), 1))
                                         << OwnMessage("native_message");
        // Token-account creation and token transfer: two programs.
        QTest::newRow("legacy, two instructions") << Serialised(WireTransaction(OwnMessage("create_message"), 1))
                                                  << OwnMessage("create_message");
        QTest::newRow("version 0") << Serialised(WireTransaction(OwnMessage("v0_message"), 2))
                                   << OwnMessage("v0_message");
        // The same transfer described in JSON, as web3.js's legacy
        // Transaction writes it: the fee payer's place not yet signed, or
        // already holding a signature.
        const auto json = [](const QJsonValue& signature) {
            const QJsonArray data = {2, 0, 0, 0, 0xd2, 0x02, 0x96, 0x49, 0, 0, 0, 0};
            return QJsonObject{
                {"feePayer", kSolAddress},
                {"recentBlockhash", FixtureField("key", "blockhash")},
                {"instructions",
                 QJsonArray{QJsonObject{{"programId", "11111111111111111111111111111111"},
                                        {"keys", QJsonArray{Key(kSolAddress), Key(FixtureField("key", "destination"))}},
                                        {"data", data}}}},
                {"signatures", QJsonArray{QJsonObject{{"signature", signature}, {"publicKey", kSolAddress}}}}};
        };
        QTest::newRow("JSON, place not signed") << json(QJsonValue::Null) << OwnMessage("native_message");
        QTest::newRow("JSON, signed place") << json(QJsonObject{{"type", "Buffer"}, {"data", Numbers(64, 1)}})
                                            << OwnMessage("native_message");
    }

    void rebuildsTheSitesMessage()
    {
        QFETCH(QJsonObject, params);
        QFETCH(QByteArray, message);
        auto p = Protocol();
        QVERIFY(p->processSessionRequest(16, QStringLiteral("topic"), kSol, QStringLiteral("solana_signTransaction"),
                                         params));
        QueuedSpy built(world.lib.get(), &TSLib::unsignedTransactionGenerated);
        world.lib->GenerateUnsignedTransaction(world.device.id, kSol, kSolAddress, world.parameters.get());
        QVERIFY(built.wait(1, apptest::walletconnect::kWait));
        QCOMPARE(built.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        // The wallet's records follow the message.
        QCOMPARE(built.at(0).at(3).toByteArray().left(message.size()).toHex(), message.toHex());
    }

    // What the review shows of a site's transaction, read from it and never
    // put in its place: one System Program transfer of the wallet's
    // (compute-budget settings beside it) names its recipient and amount;
    // anything else names none. The fee is what the chain charges: 5000
    // lamports a signature and the compute budget's priority fee, rounded
    // up. Transactions are written here in the wire format.
    void reviewsTransfers_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QString>("recipient");  // empty: no transfer shown
        QTest::addColumn<quint64>("lamports");
        QTest::addColumn<quint64>("fee");
        const QByteArray wallet = SolanaWalletKey();
        const QByteArray to = FixtureKey("destination");
        const QString toText = FixtureField("key", "destination");
        const QByteArray system(32, '\0');
        const QByteArray budget = KeyOf(QStringLiteral("ComputeBudget111111111111111111111111111111"));
        const QByteArray memo = FixtureKey("memo");
        const QByteArray cosigner(32, '\x07');
        const Bytes transfer = SystemTransfer(1234567891);
        const auto wire = [](const QByteArray& message, int signatures = 1) {
            return Serialised(WireTransaction(message, signatures));
        };
        const QList<QByteArray> plainKeys{wallet, to, system};
        const QList<QByteArray> budgetKeys{wallet, to, system, budget};

        QTest::newRow("System transfer of 1.234567891 SOL")
            << wire(WireMessage({1, 0, 1}, plainKeys, {{2, {0, 1}, transfer}})) << toText << quint64(1234567891)
            << quint64(5000);
        // 300,001 units at 10,000 micro-lamports: 3000.01 lamports, 3001.
        QTest::newRow("unit limit and price")
            << wire(WireMessage({1, 0, 2}, budgetKeys,
                                {{3, {}, UnitLimit(300001)}, {3, {}, UnitPrice(10000)}, {2, {0, 1}, transfer}}))
            << toText << quint64(1234567891) << quint64(8001);
        // No limit: 200,000 units for the one other instruction, at 7.
        QTest::newRow("price without a limit")
            << wire(WireMessage({1, 0, 2}, budgetKeys, {{3, {}, UnitPrice(7)}, {2, {0, 1}, transfer}})) << toText
            << quint64(1234567891) << quint64(5002);
        QTest::newRow("two signers")
            << wire(WireMessage({2, 0, 1}, {wallet, cosigner, to, system}, {{3, {0, 2}, transfer}}), 2) << toText
            << quint64(1234567891) << quint64(10000);
        QTest::newRow("version 0")
            << wire(WireMessage({1, 0, 1}, plainKeys, {{2, {0, 1}, transfer}}, true)) << toText
            << quint64(1234567891) << quint64(5000);
        // Compute-budget instructions name no accounts.
        QTest::newRow("version 0 with a price")
            << wire(WireMessage({1, 0, 2}, budgetKeys, {{3, {}, UnitPrice(7)}, {2, {0, 1}, transfer}}, true))
            << toText << quint64(1234567891) << quint64(5002);
        // The recipient is the first address a lookup table loads: the
        // message does not say which it is.
        const QByteArray table = CompactU16(1) + QByteArray(32, '\x09') + CompactU16(1) + QByteArray(1, '\0')
                                 + CompactU16(0);
        QTest::newRow("version 0, recipient from a lookup table")
            << wire(WireMessage({1, 0, 1}, {wallet, system}, {{1, {0, 2}, transfer}}, true, table)) << QString()
            << quint64(0) << quint64(5000);
        QTest::newRow("transfer to the wallet")
            << wire(WireMessage({1, 0, 1}, plainKeys, {{2, {1, 0}, transfer}})) << QString() << quint64(0)
            << quint64(5000);
        // Allocate (index 8, u32 and u64) has a transfer's shape.
        QTest::newRow("another System instruction")
            << wire(WireMessage({1, 0, 1}, plainKeys, {{2, {0, 1}, Concat(Le(8, 4), Le(1234567891, 8))}}))
            << QString() << quint64(0) << quint64(5000);
        QJsonArray data;
        for (uint8_t b : transfer)
            data.append(b);
        QTest::newRow("JSON form")
            << QJsonObject{{"feePayer", kSolAddress},
                           {"recentBlockhash", FixtureField("key", "blockhash")},
                           {"instructions",
                            QJsonArray{QJsonObject{{"programId", "11111111111111111111111111111111"},
                                                   {"keys", QJsonArray{Key(kSolAddress), Key(toText)}},
                                                   {"data", data}}}}}
            << toText << quint64(1234567891) << quint64(5000);
    }

    void reviewsTransfers()
    {
        QFETCH(QJsonObject, params);
        QFETCH(QString, recipient);
        QFETCH(quint64, lamports);
        QFETCH(quint64, fee);
        auto p = Protocol();
        RequestSpies spies(p.get());
        MarkParameters(solana());
        QVERIFY(p->processSessionRequest(17, QStringLiteral("topic"), kSol, QStringLiteral("solana_signTransaction"),
                                         params));
        QCOMPARE(spies.transaction.count(), 1);
        const TPSolana& s = solana();
        QCOMPARE(s.type(), TSInfo::SF_CustomInstructions);
        QCOMPARE(s.siteTransfer(), !recipient.isEmpty());
        QCOMPARE(s.destination(), recipient);
        QCOMPARE(s.amount().value(), uint256_t(lamports));
        QCOMPARE(s.fee().value(), uint256_t(fee));
        QCOMPARE(s.multiplier().value(), uint256_t(1000000000u));
        // Shown or not, the device gets the site's message.
        if (params.contains("transaction")) {
            const QByteArray sent = QByteArray::fromBase64(params.value("transaction").toString().toLatin1());
            const QByteArray message = sent.mid(1 + 64 * int(uint8_t(sent.at(0))));
            QueuedSpy built(world.lib.get(), &TSLib::unsignedTransactionGenerated);
            world.lib->GenerateUnsignedTransaction(world.device.id, kSol, kSolAddress, world.parameters.get());
            QVERIFY(built.wait(1, apptest::walletconnect::kWait));
            QCOMPARE(built.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
            QCOMPARE(built.at(0).at(3).toByteArray().left(message.size()).toHex(), message.toHex());
        }
    }

    // An SPL Token transfer of the wallet's is reviewed as that transfer
    // only where the token is one the program lists (here the user's USDC,
    // 6 decimals): its destination account and its amount in the token's
    // units and ticker, the fee in lamports. A plain Transfer names no
    // mint: its source must be the wallet's associated token account of the
    // listed mint (FZCAT2..., derived apart from the program from the
    // published seeds, as solana_vectors.py derives its accounts). Anything
    // else stays custom instructions. Instruction data is written out byte
    // by byte from the SPL Token layout: Transfer 03 and the u64 amount,
    // TransferChecked 0c, the amount and the decimals.
    void reviewsTokenTransfers_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QString>("recipient");  // empty: custom instructions
        QTest::addColumn<quint64>("units");
        QTest::addColumn<quint64>("fee");
        const QByteArray wallet = SolanaWalletKey();
        const QByteArray source = KeyOf(kUsdcAccount);
        const QString toText = QStringLiteral("A8BSuJzX84cxEuL8tsY5dPe9eCEhvhjrj8qk2Cu42ue8");
        const QByteArray to = KeyOf(toText);
        const QByteArray mint = KeyOf(kUsdcMint);
        const QByteArray token = KeyOf(QStringLiteral("TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA"));
        const QByteArray token2022 = KeyOf(QStringLiteral("TokenzQdBNbLqP5VEhdkAS6EPFLC1PHnBqCXEpPxuEb"));
        const QByteArray ataProgram = KeyOf(QStringLiteral("ATokenGPvbdGVxr1b2hvZbsiqW5xWH25efTNsLJA8knL"));
        const QByteArray budget = KeyOf(QStringLiteral("ComputeBudget111111111111111111111111111111"));
        const QByteArray memo = FixtureKey("memo");
        const QByteArray other(32, '\x07');
        const QByteArray system(32, '\0');
        // 1.234567 USDC: 1,234,567 = 0x12d687.
        const Bytes transfer = ToBytes(QByteArray::fromHex("0387d6120000000000"));
        const Bytes checked = ToBytes(QByteArray::fromHex("0c87d612000000000006"));
        const Bytes checked9 = ToBytes(QByteArray::fromHex("0c87d612000000000009"));
        const Bytes most = ToBytes(QByteArray::fromHex("03ffffffffffffffff"));
        const auto wire = [](const QByteArray& message) { return Serialised(WireTransaction(message, 1)); };
        const QList<QByteArray> keys{wallet, source, to, token};
        const quint64 amount = 1234567;

        QTest::newRow("Transfer of 1.234567 USDC")
            << wire(WireMessage({1, 0, 1}, keys, {{3, {1, 2, 0}, transfer}})) << toText << amount << quint64(5000);
        QTest::newRow("Transfer of the most a u64 holds")
            << wire(WireMessage({1, 0, 1}, keys, {{3, {1, 2, 0}, most}})) << toText
            << quint64(18446744073709551615ULL) << quint64(5000);
        // 200,000 units (no limit, one other instruction) at 10 micro-lamports: 2 lamports.
        QTest::newRow("Transfer with a unit price")
            << wire(WireMessage({1, 0, 2}, {wallet, source, to, token, budget},
                                {{4, {}, UnitPrice(10)}, {3, {1, 2, 0}, transfer}}))
            << toText << amount << quint64(5002);
        QTest::newRow("Transfer, version 0")
            << wire(WireMessage({1, 0, 1}, keys, {{3, {1, 2, 0}, transfer}}, true)) << toText << amount
            << quint64(5000);
        // The form most sites send, in the legacy message.
        QTest::newRow("TransferChecked")
            << wire(WireMessage({1, 0, 2}, {wallet, source, to, mint, token}, {{4, {1, 3, 2, 0}, checked}})) << toText
            << amount << quint64(5000);
        // A memo beside the transfer is named (the payments' table shows
        // its text).
        QTest::newRow("Transfer and a memo")
            << wire(WireMessage({1, 0, 2}, {wallet, source, to, token, memo},
                                {{3, {1, 2, 0}, transfer}, {4, {}, Bytes{'h', 'i'}}}))
            << toText << amount << quint64(5000);
        QTest::newRow("TransferChecked, version 0")
            << wire(WireMessage({1, 0, 2}, {wallet, source, to, mint, token}, {{4, {1, 3, 2, 0}, checked}}, true))
            << toText << amount << quint64(5000);
        const auto json = [&](const QString& program, const QStringList& accounts, const Bytes& data) {
            QJsonArray keyList;
            for (const QString& account : accounts)
                keyList.append(Key(account));
            QJsonArray bytes;
            for (uint8_t b : data)
                bytes.append(b);
            return QJsonObject{{"feePayer", kSolAddress},
                               {"recentBlockhash", FixtureField("key", "blockhash")},
                               {"instructions", QJsonArray{QJsonObject{
                                                    {"programId", program}, {"keys", keyList}, {"data", bytes}}}}};
        };
        const QString tokenText = QStringLiteral("TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA");
        QTest::newRow("TransferChecked, JSON")
            << json(tokenText, {kUsdcAccount, kUsdcMint, toText, kSolAddress}, checked) << toText << amount
            << quint64(5000);
        QTest::newRow("Transfer, JSON")
            << json(tokenText, {kUsdcAccount, toText, kSolAddress}, transfer) << toText << amount << quint64(5000);

        // Custom instructions: nothing is shown.
        const QString none;
        QTest::newRow("owner not the wallet")
            << wire(WireMessage({2, 0, 1}, {wallet, other, source, to, token}, {{4, {2, 3, 1}, transfer}}))
            << none << quint64(0) << quint64(10000);
        QTest::newRow("TransferChecked of an unlisted mint")
            << json(tokenText, {kUsdcAccount, toText, toText, kSolAddress}, checked) << none << quint64(0)
            << quint64(5000);
        QTest::newRow("TransferChecked with 9 decimals")
            << json(tokenText, {kUsdcAccount, kUsdcMint, toText, kSolAddress}, checked9) << none << quint64(0)
            << quint64(5000);
        // The source is the destination's account: no account of the wallet's for a listed mint.
        QTest::newRow("Transfer from an unlisted token's account")
            << wire(WireMessage({1, 0, 1}, {wallet, to, source, token}, {{3, {1, 2, 0}, transfer}})) << none
            << quint64(0) << quint64(5000);
        // Lamports beside the token: no one unit holds both amounts.
        QTest::newRow("TransferChecked and a System transfer")
            << wire(WireMessage({1, 0, 3}, {wallet, source, to, mint, token, system},
                                {{4, {1, 3, 2, 0}, checked}, {5, {0, 2}, SystemTransfer(1000)}}))
            << none << quint64(0) << quint64(5000);
        QTest::newRow("two Transfers")
            << wire(WireMessage({1, 0, 1}, keys, {{3, {1, 2, 0}, transfer}, {3, {1, 2, 0}, transfer}})) << none
            << quint64(0) << quint64(5000);
        QTest::newRow("Token-2022 Transfer")
            << wire(WireMessage({1, 0, 1}, {wallet, source, to, token2022}, {{3, {1, 2, 0}, transfer}})) << none
            << quint64(0) << quint64(5000);
        // A multisignature owner with one signer after it.
        QTest::newRow("Transfer with a signer account")
            << json(tokenText, {kUsdcAccount, toText, kSolAddress, kSolAddress}, transfer) << none << quint64(0)
            << quint64(5000);
        // Approve (4) has a Transfer's shape.
        QTest::newRow("Approve")
            << json(tokenText, {kUsdcAccount, toText, kSolAddress}, ToBytes(QByteArray::fromHex("0487d6120000000000")))
            << none << quint64(0) << quint64(5000);
        // CreateIdempotent (1) of the recipient's account before the
        // transfer: it may cost the account's rent, which is not shown.
        QTest::newRow("Transfer after CreateIdempotent")
            << wire(WireMessage({1, 0, 4}, {wallet, source, to, other, mint, system, token, ataProgram},
                                {{7, {0, 2, 3, 4, 5, 6}, Bytes{1}}, {6, {1, 2, 0}, transfer}}))
            << none << quint64(0) << quint64(5000);
    }

    void reviewsTokenTransfers()
    {
        QFETCH(QJsonObject, params);
        QFETCH(QString, recipient);
        QFETCH(quint64, units);
        QFETCH(quint64, fee);
        auto p = Protocol();
        RequestSpies spies(p.get());
        MarkParameters(solana());
        // What an earlier token send of the program's left.
        solana().setCurrencyTicker(QStringLiteral("OLD"));
        QVERIFY(p->processSessionRequest(19, QStringLiteral("topic"), kSol, QStringLiteral("solana_signTransaction"),
                                         params));
        QCOMPARE(spies.transaction.count(), 1);
        const TPSolana& s = solana();
        QCOMPARE(s.type(), TSInfo::SF_CustomInstructions);
        QCOMPARE(s.siteTransfer(), !recipient.isEmpty());
        QCOMPARE(s.destination(), recipient);
        QCOMPARE(s.amount().value(), uint256_t(units));
        QCOMPARE(s.fee().value(), uint256_t(fee));
        QCOMPARE(s.currencyTicker(), recipient.isEmpty() ? QString() : QStringLiteral("USDC"));
        QCOMPARE(s.multiplier().value(), uint256_t(recipient.isEmpty() ? 1000000000u : 1000000u));
        // The build stays the site's instructions: no mint makes it a token send.
        QVERIFY(s.currencyAddress().isEmpty());
        if (params.contains("transaction")) {
            const QByteArray sent = QByteArray::fromBase64(params.value("transaction").toString().toLatin1());
            const QByteArray message = sent.mid(1 + 64 * int(uint8_t(sent.at(0))));
            QueuedSpy built(world.lib.get(), &TSLib::unsignedTransactionGenerated);
            world.lib->GenerateUnsignedTransaction(world.device.id, kSol, kSolAddress, world.parameters.get());
            QVERIFY(built.wait(1, apptest::walletconnect::kWait));
            QCOMPARE(built.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
            QCOMPARE(built.at(0).at(3).toByteArray().left(message.size()).toHex(), message.toHex());
        }
    }

    // A transaction that only pays from the wallet lists each System
    // transfer, its recipient and amount in the site's order, and the
    // amount is their sum; a memo beside them (either memo program, its text
    // UTF-8) is named with its text. Anything else in it, or a memo that is
    // no text, shows nothing: a part would read as the whole. The data is
    // written out from the System Program's layout (02 00 00 00, the u64
    // lamports) and the memo's text bytes; each transaction is also rebuilt
    // to the site's bytes.
    void reviewsPayments_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QStringList>("transfers");  // "recipient amount"; empty: custom instructions
        QTest::addColumn<QString>("memo");
        QTest::addColumn<quint64>("fee");
        const QByteArray wallet = SolanaWalletKey();
        const QString aText = FixtureField("key", "destination");
        const QString bText = QStringLiteral("A8BSuJzX84cxEuL8tsY5dPe9eCEhvhjrj8qk2Cu42ue8");
        const QByteArray a = KeyOf(aText);
        const QByteArray b = KeyOf(bText);
        const QByteArray system(32, '\0');
        const QByteArray memo = FixtureKey("memo");
        const QByteArray memo1 = KeyOf(QStringLiteral("Memo1UhkJRfHyvLMcVucJwxXeuD728EqVDDwQDxFMNo"));
        const QByteArray budget = KeyOf(QStringLiteral("ComputeBudget111111111111111111111111111111"));
        const QByteArray unknown(32, '\x33');
        const QByteArray cosigner(32, '\x07');
        const Bytes one = ToBytes(QByteArray::fromHex("02000000d302964900000000"));  // 1,234,567,891
        const Bytes two = ToBytes(QByteArray::fromHex("0200000000e1f50500000000"));  // 100,000,000
        const Bytes most = ToBytes(QByteArray::fromHex("02000000ffffffffffffffff"));
        const auto text = [](const char* utf8) {
            const QByteArray bytes(utf8);
            return Bytes(bytes.begin(), bytes.end());
        };
        const auto wire = [](const QByteArray& message, int signatures = 1) {
            return Serialised(WireTransaction(message, signatures));
        };
        const QList<QByteArray> keys{wallet, a, b, system, memo};
        const QString oneTo = aText + " 1234567891";
        const QString twoTo = bText + " 100000000";

        QTest::newRow("two System transfers")
            << wire(WireMessage({1, 0, 1}, {wallet, a, b, system}, {{3, {0, 1}, one}, {3, {0, 2}, two}}))
            << QStringList{oneTo, twoTo} << QString() << quint64(5000);
        QTest::newRow("three, one recipient twice")
            << wire(WireMessage({1, 0, 1}, {wallet, a, b, system},
                                {{3, {0, 2}, two}, {3, {0, 1}, one}, {3, {0, 2}, two}}))
            << QStringList{twoTo, oneTo, twoTo} << QString() << quint64(5000);
        // Two amounts of the most a u64 holds: their sum has 65 bits.
        QTest::newRow("two transfers of the most a u64 holds")
            << wire(WireMessage({1, 0, 1}, {wallet, a, b, system}, {{3, {0, 1}, most}, {3, {0, 2}, most}}))
            << QStringList{aText + " 18446744073709551615", bText + " 18446744073709551615"} << QString()
            << quint64(5000);
        QTest::newRow("a transfer and a memo")
            << wire(WireMessage({1, 0, 3}, keys, {{3, {0, 1}, one}, {4, {}, text("hi")}})) << QStringList{oneTo}
            << QStringLiteral("hi") << quint64(5000);
        // The memo's first program, a text beyond ASCII and a unit price
        // for the three instructions' 600,000 units: 6 lamports.
        QTest::newRow("two transfers, a first-version memo and a price")
            << wire(WireMessage({1, 0, 3}, {wallet, a, b, system, memo1, budget},
                                {{5, {}, UnitPrice(10)}, {3, {0, 1}, one}, {4, {0}, text("Gr\xc3\xbc\xc3\x9f" "e \xe2\x9c\x93")},
                                 {3, {0, 2}, two}}))
            << QStringList{oneTo, twoTo} << QStringLiteral("Gr\u00fc\u00dfe \u2713") << quint64(5006);
        // A memo that holds markup is shown as its text.
        QTest::newRow("a memo of markup")
            << wire(WireMessage({1, 0, 3}, keys, {{3, {0, 1}, one}, {4, {}, text("<b>x</b>")}}))
            << QStringList{oneTo} << QStringLiteral("<b>x</b>") << quint64(5000);
        QJsonArray first;
        QJsonArray second;
        for (uint8_t byte : one)
            first.append(byte);
        for (uint8_t byte : two)
            second.append(byte);
        const QString systemText = QStringLiteral("11111111111111111111111111111111");
        QTest::newRow("JSON form: two transfers and a memo")
            << QJsonObject{{"feePayer", kSolAddress},
                           {"recentBlockhash", FixtureField("key", "blockhash")},
                           {"instructions",
                            QJsonArray{QJsonObject{{"programId", systemText},
                                                   {"keys", QJsonArray{Key(kSolAddress), Key(aText)}},
                                                   {"data", first}},
                                       QJsonObject{{"programId", FixtureField("key", "memo")},
                                                   {"keys", QJsonArray{Key(kSolAddress)}},
                                                   {"data", QJsonArray{'o', 'r', 'd', 'e', 'r', ' ', '7'}}},
                                       QJsonObject{{"programId", systemText},
                                                   {"keys", QJsonArray{Key(kSolAddress), Key(bText)}},
                                                   {"data", second}}}}}
            << QStringList{oneTo, twoTo} << QStringLiteral("order 7") << quint64(5000);

        // Custom instructions: nothing is listed, no sum shown.
        QTest::newRow("two transfers and another program")
            << wire(WireMessage({1, 0, 2}, {wallet, a, b, system, unknown},
                                {{3, {0, 1}, one}, {4, {0}, Bytes{1}}, {3, {0, 2}, two}}))
            << QStringList() << QString() << quint64(5000);
        QTest::newRow("a memo that is no UTF-8")
            << wire(WireMessage({1, 0, 3}, keys, {{3, {0, 1}, one}, {4, {}, Bytes{'h', 0xff}}})) << QStringList()
            << QString() << quint64(5000);
        QTest::newRow("two memos")
            << wire(WireMessage({1, 0, 3}, keys, {{3, {0, 1}, one}, {4, {}, text("a")}, {4, {}, text("b")}}))
            << QStringList() << QString() << quint64(5000);
        QTest::newRow("a memo alone")
            << wire(WireMessage({1, 0, 1}, {wallet, memo}, {{1, {}, text("hi")}})) << QStringList() << QString()
            << quint64(5000);
        QTest::newRow("a second transfer from a cosigner")
            << wire(WireMessage({2, 0, 1}, {wallet, cosigner, a, system}, {{3, {0, 2}, one}, {3, {1, 2}, two}}), 2)
            << QStringList() << QString() << quint64(10000);
    }

    void reviewsPayments()
    {
        QFETCH(QJsonObject, params);
        QFETCH(QStringList, transfers);
        QFETCH(QString, memo);
        QFETCH(quint64, fee);
        auto p = Protocol();
        RequestSpies spies(p.get());
        MarkParameters(solana());
        QVERIFY(p->processSessionRequest(20, QStringLiteral("topic"), kSol, QStringLiteral("solana_signTransaction"),
                                         params));
        QCOMPARE(spies.transaction.count(), 1);
        const TPSolana& s = solana();
        QCOMPARE(s.type(), TSInfo::SF_CustomInstructions);
        QCOMPARE(s.siteTransfer(), !transfers.isEmpty());
        QStringList listed;
        uint256_t sum = 0;
        for (const QVariant& entry : s.siteTransfers()) {
            const QVariantMap transfer = entry.toMap();
            const uint256_t amount = transfer.value(QStringLiteral("amount")).value<TSAmount>().value();
            listed.append(transfer.value(QStringLiteral("recipient")).toString() + ' '
                          + QString::fromStdString(amount.str(10)));
            sum += amount;
        }
        QCOMPARE(listed, transfers);
        QCOMPARE(s.amount().value(), sum);
        // One recipient is the destination; several are none.
        QCOMPARE(s.destination(), transfers.size() == 1 ? transfers.front().section(' ', 0, 0) : QString());
        QCOMPARE(s.siteMemo(), memo);
        QCOMPARE(s.fee().value(), uint256_t(fee));
        QCOMPARE(s.currencyTicker(), QString());
        QCOMPARE(s.multiplier().value(), uint256_t(1000000000u));

        const QByteArray message = params.contains("transaction") ? [&] {
            const QByteArray sent = QByteArray::fromBase64(params.value("transaction").toString().toLatin1());
            return sent.mid(1 + 64 * int(uint8_t(sent.at(0))));
        }() : QByteArray();
        QueuedSpy built(world.lib.get(), &TSLib::unsignedTransactionGenerated);
        world.lib->GenerateUnsignedTransaction(world.device.id, kSol, kSolAddress, world.parameters.get());
        QVERIFY(built.wait(1, apptest::walletconnect::kWait));
        QCOMPARE(built.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        if (!message.isEmpty())
            QCOMPARE(built.at(0).at(3).toByteArray().left(message.size()).toHex(), message.toHex());
    }

    // What the review shows is what the device signs: a site's token
    // transfer (plain and checked, in the legacy message) and its payments
    // with a memo are built to the site's message, handed to the device
    // byte for byte, and the device's signature of them is taken back, the
    // signed transaction being the signature and the site's message.
    void signsTheSitesMessage_data()
    {
        QTest::addColumn<QJsonObject>("params");
        const QByteArray wallet = SolanaWalletKey();
        const QByteArray source = KeyOf(kUsdcAccount);
        const QByteArray to = KeyOf(QStringLiteral("A8BSuJzX84cxEuL8tsY5dPe9eCEhvhjrj8qk2Cu42ue8"));
        const QByteArray mint = KeyOf(kUsdcMint);
        const QByteArray token = KeyOf(QStringLiteral("TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA"));
        const QByteArray system(32, '\0');
        const auto wire = [](const QByteArray& message) { return Serialised(WireTransaction(message, 1)); };
        QTest::newRow("TransferChecked of 1.234567 USDC")
            << wire(WireMessage({1, 0, 2}, {wallet, source, to, mint, token},
                                {{4, {1, 3, 2, 0}, ToBytes(QByteArray::fromHex("0c87d612000000000006"))}}));
        QTest::newRow("Transfer of 1.234567 USDC")
            << wire(WireMessage({1, 0, 1}, {wallet, source, to, token},
                                {{3, {1, 2, 0}, ToBytes(QByteArray::fromHex("0387d6120000000000"))}}));
        QTest::newRow("two System transfers and a memo")
            << wire(WireMessage({1, 0, 2}, {wallet, to, KeyOf(kUsdcAccount), system, FixtureKey("memo")},
                                {{3, {0, 1}, SystemTransfer(1000)}, {4, {}, Bytes{'h', 'i'}},
                                 {3, {0, 2}, SystemTransfer(2000)}}));
    }

    void signsTheSitesMessage()
    {
        QFETCH(QJsonObject, params);
        auto p = Protocol();
        QVERIFY(p->processSessionRequest(21, QStringLiteral("topic"), kSol, QStringLiteral("solana_signTransaction"),
                                         params));
        QVERIFY(solana().siteTransfer());
        const QByteArray sent = QByteArray::fromBase64(params.value("transaction").toString().toLatin1());
        const QByteArray message = sent.mid(65);
        QueuedSpy built(world.lib.get(), &TSLib::unsignedTransactionGenerated);
        world.lib->GenerateUnsignedTransaction(world.device.id, kSol, kSolAddress, world.parameters.get());
        QVERIFY(built.wait(1, apptest::walletconnect::kWait));
        QCOMPARE(built.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        const QByteArray unsignedData = built.at(0).at(3).toByteArray();
        QCOMPARE(unsignedData.left(message.size()).toHex(), message.toHex());

        // The device signs what it is given: the count, a signature and
        // the bytes before the 65 of room.
        const Bytes signature(64, 0x5A);
        signtest::DeviceAnswers([&](const Bytes& data) {
            Bytes out{1};
            out.insert(out.end(), signature.begin(), signature.end());
            out.insert(out.end(), data.begin(), data.end() - std::min<size_t>(65, data.size()));
            return out;
        });
        QueuedSpy signedSpy(world.lib.get(), &TSLib::transactionGenerated);
        world.lib->SignTransactionData(world.device.id, kSol, unsignedData, kSolAddress, QStringLiteral("pw"),
                                       world.parameters.get(), 0, uint256_t(1000000000u));
        QVERIFY(signedSpy.wait(1, apptest::walletconnect::kWait));
        const std::vector<Bytes> received = signtest::DeviceReceived();
        signtest::DeviceAnswers({});
        QCOMPARE(signedSpy.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
        QCOMPARE(received.size(), size_t(1));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(received[0].data()), qsizetype(received[0].size())).toHex(),
                 unsignedData.toHex());
        const QByteArray signedData = signedSpy.at(0).at(3).toByteArray();
        QCOMPARE(signedData.toHex(),
                 (QByteArray(1, '\1') + QByteArray(64, '\x5a') + message).toHex());
    }

    // Instruction data and signatures in the JSON form are lists of bytes:
    // a list holding anything else is refused at once, the site reading
    // which element of what is no byte (the server error the other
    // unreadable transactions get) and the user which site sent what;
    // nothing reaches TPSolana.
    void refusesNumbersThatAreNoBytes_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("told");
        const auto instructions = [](const QJsonValue& first, const QJsonValue& second = QJsonValue::Undefined) {
            QJsonObject one{{"programId", "11111111111111111111111111111111"}, {"keys", QJsonArray{Key(kSolAddress)}}};
            QJsonArray list;
            for (const QJsonValue& data : {first, second}) {
                QJsonObject instruction = one;
                if (!data.isUndefined())
                    instruction.insert("data", data);
                list.append(instruction);
            }
            return QJsonObject{{"feePayer", kSolAddress}, {"recentBlockhash", "blockhash"}, {"instructions", list}};
        };
        const QString data = QStringLiteral("It asked to sign a Solana transaction whose instruction %1 has %2 in "
                                            "its data, which is not a byte. The site was told so.");
        const QString held = QStringLiteral("The data of instruction %1 holds %2, which is not a byte.");
        const auto row = [&](const char* tag, const QJsonObject& params, int instruction, const QString& element) {
            QTest::newRow(tag) << params << held.arg(instruction).arg(element) << data.arg(instruction).arg(element);
        };
        row("the site's list: 300 first", instructions(QJsonArray{2, 0, 0, 0, 300, -1, 2.5, 256, 0, 0, 0, 0}), 1,
            "300");
        row("256", instructions(QJsonArray{2, 256}), 1, "256");
        row("-1", instructions(QJsonArray{2, -1}), 1, "-1");
        row("2.5", instructions(QJsonArray{2, 2.5}), 1, "2.5");
        row("a number as text", instructions(QJsonArray{2, "1"}), 1, "\"1\"");
        row("true", instructions(QJsonArray{true}), 1, "true");
        row("null in the list", instructions(QJsonArray{1, QJsonValue::Null}), 1, "null");
        QJsonArray nested;
        nested.append(QJsonArray{1});
        row("a list in the list", instructions(nested), 1, "[1]");
        row("the second instruction's", instructions(QJsonArray{2}, QJsonArray{1000}), 2, "1000");
        row("data as text", instructions(QJsonArray{2}, "aGk="), 2, "\"aGk=\"");
        row("data as an object", instructions(QJsonObject{{"0", 2}}), 1, "{\"0\":2}");
        QJsonArray signature = Numbers(64, 0);
        signature[63] = 300;
        QJsonObject signed_ = instructions(QJsonArray{2});
        signed_.insert("signatures", QJsonArray{QJsonObject{{"signature", QJsonObject{{"data", signature}}}}});
        QTest::newRow("a signature's 300") << signed_ << QStringLiteral("A signature holds 300, which is not a byte.")
                                           << QStringLiteral("It asked to sign a Solana transaction with a signature "
                                                             "that has 300 in it, which is not a byte. The site was "
                                                             "told so.");
        // A signature of another length than Ed25519's 64 bytes is none;
        // dropped, the transaction would lack one of the site's signers.
        const auto sized = [&](const char* tag, const QJsonObject& entry, int length) {
            QJsonObject params = instructions(QJsonArray{2});
            params.insert("signatures",
                          QJsonArray{QJsonObject{{"signature", QJsonValue::Null}}, QJsonObject{{"signature", entry}}});
            QTest::newRow(tag) << params
                               << QStringLiteral("A signature holds %1 bytes, where a signature is 64.").arg(length)
                               << QStringLiteral("It asked to sign a Solana transaction with a signature of %1 "
                                                 "bytes, where a signature is 64. The site was told so.")
                                      .arg(length);
        };
        sized("a signature of 63 bytes", QJsonObject{{"type", "Buffer"}, {"data", Numbers(63, 1)}}, 63);
        sized("a signature of 65 bytes", QJsonObject{{"data", Numbers(65, 1)}}, 65);
        sized("a signature of 32 bytes", QJsonObject{{"data", Numbers(32, 1)}}, 32);
        sized("a signature without its bytes", QJsonObject{{"type", "Buffer"}}, 0);
    }

    void refusesNumbersThatAreNoBytes()
    {
        QFETCH(QJsonObject, params);
        QFETCH(QString, detail);
        QFETCH(QString, told);
        auto p = Protocol();
        RequestSpies spies(p.get());
        QSignalSpy refused(p.get(), &WalletConnectBase::requestRefused);
        MarkParameters(solana());
        QVERIFY(!p->processSessionRequest(18, QStringLiteral("topic"), kSol, QStringLiteral("solana_signTransaction"),
                                          params));
        QCOMPARE(p->lastRefusal(), WalletConnectBase::RF_TransactionError);
        QCOMPARE(p->lastRefusalDetail(), detail);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0), QVariant(18));
        QCOMPARE(refused.at(0).at(2).toString(), told);
        QCOMPARE(spies.total(), 0);
        QVERIFY(ParametersMarked(solana()));
    }

    // An empty instruction list is accepted, and the type follows the list.
    void acceptsNoInstructions()
    {
        auto p = Protocol();
        RequestSpies spies(p.get());
        MarkParameters(solana());
        const QJsonObject params{
            {"feePayer", kSolAddress}, {"recentBlockhash", "blockhash"}, {"instructions", QJsonArray{}}};
        QVERIFY(p->processSessionRequest(14, QStringLiteral("topic"), kSol, QStringLiteral("solana_signTransaction"),
                                         params));
        QCOMPARE(spies.transaction.count(), 1);
        QCOMPARE(solana().type(), TSInfo::SF_Transfer);
        QVERIFY(solana().instructionList().empty());
        QVERIFY(solana().signatureEntries().empty());
        QCOMPARE(solana().refBlockHash(), QStringLiteral("blockhash"));
    }

    void refusesJsonTransactions_data()
    {
        QTest::addColumn<QJsonObject>("params");
        const QJsonObject good{
            {"feePayer", kSolAddress},
            {"recentBlockhash", "blockhash"},
            {"instructions", QJsonArray{QJsonObject{{"programId", "11111111111111111111111111111111"},
                                                    {"keys", QJsonArray{Key(kSolAddress)}}}}}};
        const auto with = [&](const char* member, const QJsonValue& value) {
            QJsonObject changed = good;
            changed.insert(QLatin1StringView(member), value);
            return changed;
        };
        const auto instruction = [&](const QJsonValue& programId, const QJsonValue& keys) {
            QJsonObject one{{"programId", programId}, {"keys", keys}};
            return with("instructions", QJsonArray{one});
        };
        QTest::newRow("fee payer not permitted") << with("feePayer", FixtureField("key", "destination"));
        QTest::newRow("fee payer of another chain") << with("feePayer", kDotAddress);
        QTest::newRow("no fee payer") << [&] { QJsonObject o = good; o.remove("feePayer"); return o; }();
        QTest::newRow("blockhash not a text") << with("recentBlockhash", 5);
        QTest::newRow("instructions not an array") << with("instructions", QJsonObject{});
        QTest::newRow("instruction not an object") << with("instructions", QJsonArray{"x"});
        QTest::newRow("program id with a zero")
            << instruction("1111111111111111111111111111111O", QJsonArray{Key(kSolAddress)});
        QTest::newRow("program id not a text") << instruction(5, QJsonArray{Key(kSolAddress)});
        QTest::newRow("keys not an array") << instruction("11111111111111111111111111111111", QJsonObject{});
        QTest::newRow("key with a zero")
            << instruction("11111111111111111111111111111111", QJsonArray{Key("0x" + kSolAddress)});
        QTest::newRow("key not an object") << instruction("11111111111111111111111111111111", QJsonArray{kSolAddress});
        QTest::newRow("key without pubkey")
            << instruction("11111111111111111111111111111111", QJsonArray{QJsonObject{{"publicKey", kSolAddress}}});
    }

    void refusesJsonTransactions()
    {
        QFETCH(QJsonObject, params);
        auto p = Protocol();
        RequestSpies spies(p.get());
        MarkParameters(solana());
        QVERIFY(!p->processSessionRequest(15, QStringLiteral("topic"), kSol, QStringLiteral("solana_signTransaction"),
                                          params));
        QCOMPARE(spies.total(), 0);
        QVERIFY(ParametersMarked(solana()));
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestWalletConnectSolana>(argc, argv);
}

#include "tst_walletconnect_solana.moc"
