// Wallet management against the fake library, for what the real one cannot
// show: that every password and key buffer the library was handed holds
// zeros by the time the result is emitted, the exact wallet types handed
// over, public ids ending in zero bytes, and a gateway that is shutting down
// starting nothing.

#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/core/TSLib.h"
#include "app/core/tests/FakeGatewaySupport.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "app/testing/fakelib/FakeOutputs.h"

using apptest::StartFake;
using apptest::FreshGateway;
using apptest::EndGateway;
using Bytes = std::vector<uint8_t>;

namespace {

// The tests never compare this id. The numbers the fake records for a copy are the two wallet
// types alone, so a change here should not alter an expectation.
constexpr uchar kDevice = 7;

// The non-ASCII letters make the encoding visible: these 10 characters are 14 bytes in UTF-8, and
// Latin-1 has no euro sign, so a password handed over in another encoding fails the byte
// comparison in secretsWiped.
const QString kPassword = QStringLiteral(u"Pässwörd €");
const QString kNewPassword = QStringLiteral("Tr0ub4dor&3");
const QString kKey = QStringLiteral("5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ");

// Copies the full length, embedded zeros included, and adds no terminator; publicIds relies on
// this for ids that end in zero bytes.
Bytes BytesOf(const QByteArray& bytes) { return Bytes(bytes.begin(), bytes.end()); }

// Calls `seen` on the thread that emits `signal`, while it emits.
template <class... Args>
void OnEmit(TSLib* lib, QObject* context, void (TSLib::*signal)(Args...), std::function<void()> seen)
{
    // The direct connection runs `seen` inside the emit, on the emitting thread. With the default
    // connection type it would be queued to the thread of `context`, and the buffers could be gone
    // before it looked at them. Destroying `context` ends the connection.
    QObject::connect(lib, signal, context, [seen = std::move(seen)](Args...) { seen(); }, Qt::DirectConnection);
}

// One wallet operation: what starts it, the export it calls, the signal it
// answers with (hooked by `watch`), and the secrets the export is handed.
struct Operation {
    std::string exportName;
    std::function<void(TSLib&)> start;
    // Has to be called before `start`: the worker may answer at once, and a signal emitted before
    // the hook is in place is lost.
    std::function<void(TSLib*, QObject*, std::function<void()>)> watch;
    // In the order the export receives them, since secretsWiped compares them by index.
    std::vector<Bytes> secrets;
};

Operation OperationNamed(const QString& name)
{
    const Bytes password = BytesOf(kPassword.toUtf8());
    if (name == "GenerateWallet")
        return {"tl_GenerateWallet",
                [](TSLib& lib) { lib.GenerateWallet(kDevice, TSInfo::WT_bitCoin, kPassword, "name", {}); },
                [](TSLib* l, QObject* c, std::function<void()> f) { OnEmit(l, c, &TSLib::walletCreated, f); },
                {password}};
    // Import has no launcher of its own: GenerateWallet with a key as its last argument calls
    // tl_ImportWallet and also answers with walletCreated. The password comes first among the
    // secrets, then the key, whose plain ASCII has the same bytes in Latin-1 and UTF-8.
    if (name == "ImportWallet")
        return {"tl_ImportWallet",
                [](TSLib& lib) {
                    lib.GenerateWallet(kDevice, TSInfo::WT_bitCoin, kPassword, "name", {}, "ui", kKey);
                },
                [](TSLib* l, QObject* c, std::function<void()> f) { OnEmit(l, c, &TSLib::walletCreated, f); },
                {password, BytesOf(kKey.toLatin1())}};
    if (name == "RemoveWallet")
        return {"tl_RemoveWallet",
                [](TSLib& lib) { lib.RemoveWallet(kDevice, TSInfo::WT_bitCoin, "1A", kPassword); },
                [](TSLib* l, QObject* c, std::function<void()> f) { OnEmit(l, c, &TSLib::walletRemoved, f); },
                {password}};
    // Both passwords are secrets here, the old one first, so wiping only one of the two buffers
    // fails the test.
    if (name == "ChangeWalletPassword")
        return {"tl_ChangeWalletPassword",
                [](TSLib& lib) {
                    lib.ChangeWalletPassword(kDevice, TSInfo::WT_bitCoin, "1A", kPassword, kNewPassword);
                },
                [](TSLib* l, QObject* c, std::function<void()> f) { OnEmit(l, c, &TSLib::passwordChanged, f); },
                {password, BytesOf(kNewPassword.toUtf8())}};
    if (name == "CheckWalletPassword")
        return {"tl_CheckWalletPassword",
                [](TSLib& lib) { lib.CheckWalletPassword(kDevice, TSInfo::WT_bitCoin, "1A", kPassword); },
                [](TSLib* l, QObject* c, std::function<void()> f) { OnEmit(l, c, &TSLib::passwordChecked, f); },
                {password}};
    if (name == "CopyWalletToType")
        return {"tl_CopyWalletToType",
                [](TSLib& lib) {
                    lib.CopyWalletToType(kDevice, TSInfo::WT_bitCoin, TSInfo::WT_liteCoin, "1A", kPassword);
                },
                [](TSLib* l, QObject* c, std::function<void()> f) { OnEmit(l, c, &TSLib::walletCopied, f); },
                {password}};
    // The fallback: a name not matched above ends up here, so a new operation needs its own branch
    // as well as its row in secretsWiped_data.
    return {"tl_DisplayPrivateKey",
            [](TSLib& lib) { lib.DisplayPrivateKey(kDevice, TSInfo::WT_bitCoin, "1A", kPassword); },
            [](TSLib* l, QObject* c, std::function<void()> f) { OnEmit(l, c, &TSLib::privateKeyDisplayed, f); },
            {password}};
}

}  // namespace

class TestTSLibWalletsFake : public QObject {
    Q_OBJECT

private slots:
    // If this fails, QtTest runs none of the test functions.
    void initTestCase() { QVERIFY(StartFake()); }

    // QtTest calls this before each data row too, so every row has its own gateway. The exact call
    // counts below, such as one copy per row, depend on rows not sharing records.
    void init() { lib = FreshGateway(); }

    // The pointer is already empty here after nothingStartsWhileStopping, which destroys the
    // gateway itself.
    void cleanup() { QVERIFY(EndGateway(lib)); }

    // The buffers the library read hold zeros, every byte of their length,
    // when the result is emitted: read on the worker's thread while it
    // emits, before the worker lets go of them.
    void secretsWiped_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("status");
        for (const char* name : {"GenerateWallet", "ImportWallet", "RemoveWallet", "ChangeWalletPassword",
                                 "CheckWalletPassword", "CopyWalletToType", "DisplayPrivateKey"}) {
            QTest::addRow("%s, accepted", name) << QString::fromLatin1(name) << 0x9000;
            // The refused rows cover the error path, where a wipe done only after success would be
            // missed. Seven operations with two statuses each make 14 rows.
            QTest::addRow("%s, refused", name) << QString::fromLatin1(name) << 0x6982;
        }
    }
    void secretsWiped()
    {
        QFETCH(QString, operation);
        QFETCH(int, status);
        const Operation op = OperationNamed(operation);
        // Set before the operation starts, so that its first call already meets this status. The
        // cast is needed because braces do not allow narrowing from int.
        fakelib::setStatuses(op.exportName, {uint16_t(status)});

        // Guards what the hook writes on the worker's thread and the test reads on its own.
        std::mutex mutex;
        std::vector<fakelib::Secret> handed;
        std::vector<Bytes> atEmit;
        QThread* emitter = nullptr;
        std::atomic<bool> emitted{false};
        // Declared after everything the hook captures, so it is destroyed first: if a check
        // returns early, the hook is disconnected before those locals go away.
        QObject context;
        op.watch(lib.get(), &context, [&] {
            std::lock_guard<std::mutex> lock(mutex);
            handed = fakelib::secrets();
            // now() is read here and the bytes are kept as copies, because after the emit the
            // worker may release the buffers.
            for (const fakelib::Secret& secret : handed)
                atEmit.push_back(secret.now());
            emitter = QThread::currentThread();
            // Set last, so the wait below cannot end before the other values are filled in.
            emitted = true;
        });
        op.start(*lib);
        QTRY_VERIFY_WITH_TIMEOUT(emitted.load(), 90000);

        std::lock_guard<std::mutex> lock(mutex);
        // A hook run on the test's own thread would say nothing about the buffers at the moment of
        // the emit.
        QVERIFY(emitter != QThread::currentThread());
        // Also protects the loop: QCOMPARE returns on a mismatch, so no index below runs past the
        // end of `op.secrets`.
        QCOMPARE(handed.size(), op.secrets.size());
        for (size_t i = 0; i < handed.size(); ++i) {
            QCOMPARE(handed[i].name, op.exportName);
            // Shows that the buffer really held the secret during the call; without this, a buffer
            // that was zero all along would pass the next check.
            QCOMPARE(handed[i].atCall, op.secrets[i]);
            // The whole length must be zero: 14 zero bytes for the password, not just a cleared
            // first byte.
            QCOMPARE(atEmit[i], Bytes(op.secrets[i].size(), 0));
        }
    }

    // Every wallet operation hands the library the storage form of its
    // wallet types; the signals carry the types as given.
    void storageForms_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<uint>("stored");
        QTest::newRow("a user-defined network") << uint(TSInfo::WT_ethCustom + 0x3000) << uint(TSInfo::WT_ethCustom);
        // Only the 0x3000 that tells user-defined networks apart is dropped; the 0x40000000 of the
        // test network must survive.
        QTest::newRow("a user-defined test network")
            << uint(TSInfo::WT_ethCustom + 0x3000 + 0x40000000) << uint(TSInfo::WT_ethCustom + 0x40000000);
        // A token is stored under its chain's type, and the offset of 5 is lost with it.
        QTest::newRow("a Polygon ERC-20 token") << uint(TSInfo::WT_polygonErc20Custom + 5) << uint(TSInfo::WT_polygon);
        QTest::newRow("an SPL token") << uint(TSInfo::WT_solanaSplCustom + 9) << uint(TSInfo::WT_solana);
        QTest::newRow("Litecoin") << uint(TSInfo::WT_liteCoin) << uint(TSInfo::WT_liteCoin);
        QTest::newRow("the device itself") << uint(TSInfo::WT_err_walletType) << uint(TSInfo::WT_err_walletType);
    }
    void storageForms()
    {
        QFETCH(uint, type);
        QFETCH(uint, stored);
        const auto given = TSInfo::WalletTypeE(type);
        QueuedSpy created(lib.get(), &TSLib::walletCreated);
        QueuedSpy copied(lib.get(), &TSLib::walletCopied);
        QueuedSpy shown(lib.get(), &TSLib::addressDisplayed);
        lib->GenerateWallet(kDevice, given, kPassword, "name", {});
        lib->GenerateWallet(kDevice, given, kPassword, "name", {}, "ui", kKey);
        lib->SetWalletUserData(kDevice, given, "1A", "name", {});
        lib->RemoveWallet(kDevice, given, "1A", kPassword);
        lib->ChangeWalletPassword(kDevice, given, "1A", kPassword, kNewPassword);
        lib->CheckWalletPassword(kDevice, given, "1A", kPassword);
        lib->CopyWalletToType(kDevice, given, given, "1A", kPassword);
        lib->DisplayPrivateKey(kDevice, given, "1A", kPassword);
        lib->DisplayAddress(kDevice, {given, QString(), QString()}, "1A");
        QByteArray userData;
        lib->WalletUserData(kDevice, given, "1A", &userData, nullptr, nullptr);
        // Two signals, one from the new wallet and one from the import.
        QVERIFY(created.wait(2));
        QVERIFY(copied.wait());
        QVERIFY(shown.wait());
        // The remaining operations have no spy, so their calls are certain to be recorded only
        // once no worker is left.
        QTRY_COMPARE_WITH_TIMEOUT(lib->runningWorkerCount(), 0, 90000);

        for (const char* name : {"tl_GenerateWallet", "tl_ImportWallet", "tl_SetWalletUserData", "tl_RemoveWallet",
                                 "tl_ChangeWalletPassword", "tl_CheckWalletPassword", "tl_DisplayPrivateKey",
                                 "tl_DisplayAddress", "tl_WalletUserData"}) {
            const auto calls = fakelib::handed(name);
            QVERIFY2(!calls.empty(), name);
            // Looking at the first call is enough even where an export is called more than once,
            // as every call in this test is given the same type.
            QCOMPARE(calls.front().numbers.front(), stored);
        }
        // Checked apart from the loop because this export takes two types, source and target, and
        // both must be converted.
        const auto copies = fakelib::handed("tl_CopyWalletToType");
        QCOMPARE(copies.size(), size_t(1));
        QCOMPARE(copies.front().numbers, (std::vector<uint32_t>{stored, stored}));
        QCOMPARE(created.at(0).at(2).value<TSInfo::WalletTypeE>(), given);
        QCOMPARE(copied.at(0).at(2).value<TSInfo::WalletTypeE>(), given);
        QCOMPARE(copied.at(0).at(3).value<TSInfo::WalletTypeE>(), given);
        QCOMPARE(shown.at(0).at(2).value<TSInfo::walletTypeWithAddressS>().type, given);
    }

    // What a public id's length counts: one terminating zero byte goes, a
    // second one stays. A new wallet's id is 8-bit text, a copy's UTF-8.
    void publicIds_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("copied");
        QTest::newRow("no zero") << QByteArray("1Abc") << "1Abc" << "1Abc";
        // The explicit length keeps the zero; built from the literal alone, the array would end
        // before it.
        QTest::newRow("one zero") << QByteArray("1Abc\0", 5) << "1Abc" << "1Abc";
        // Six bytes are written, one zero is cut, and five characters remain, the last of them a
        // zero.
        QTest::newRow("two zeros") << QByteArray("1Abc\0\0", 6) << QString::fromLatin1("1Abc\0", 5)
                                   << QString::fromLatin1("1Abc\0", 5);
        // After the zero is cut, C3 A9 reads as two characters in 8-bit text and as one in UTF-8,
        // so the row tells the two decodings apart.
        QTest::newRow("non-ASCII bytes") << QByteArray("\xC3\xA9\0", 3) << QStringLiteral(u"Ã©") << QStringLiteral(u"é");
    }
    void publicIds()
    {
        QFETCH(QByteArray, written);
        QFETCH(QString, created);
        QFETCH(QString, copied);
        fakelib::setOutput("tl_GenerateWallet", BytesOf(written));
        fakelib::setOutput("tl_CopyWalletToType", BytesOf(written));
        QueuedSpy made(lib.get(), &TSLib::walletCreated);
        QueuedSpy copy(lib.get(), &TSLib::walletCopied);
        lib->GenerateWallet(kDevice, TSInfo::WT_bitCoin, kPassword, "name", {});
        lib->CopyWalletToType(kDevice, TSInfo::WT_bitCoin, TSInfo::WT_liteCoin, "1Source", kPassword);
        QVERIFY(made.wait());
        QVERIFY(copy.wait());
        QCOMPARE(made.at(0).at(3).toString(), created);
        QCOMPARE(copy.at(0).at(4).toString(), QStringLiteral("1Source"));
        QCOMPARE(copy.at(0).at(5).toString(), copied);
        // The copy's user data is read under its new id.
        const auto reads = fakelib::handed("tl_WalletUserData");
        // The single read belongs to the copy; creating a wallet reads no user data back.
        QCOMPARE(reads.size(), size_t(1));
        // The id travels as a zero-terminated Latin-1 text, so the expected value is cut at its
        // first zero: the five characters of the "two zeros" row arrive as "1Abc".
        QCOMPARE(QByteArray::fromStdString(reads.front().texts.front()), QByteArray(copied.toLatin1().constData()));
    }

    // A gateway that is shutting down starts no wallet operation: the
    // launchers are called from inside tl_Finish, after the stop has begun,
    // while an earlier operation still waits in the library.
    void nothingStartsWhileStopping()
    {
        fakelib::hold("tl_CheckWalletPassword");
        QueuedSpy checked(lib.get(), &TSLib::passwordChecked);
        lib->CheckWalletPassword(kDevice, TSInfo::WT_bitCoin, "1A", kPassword);
        // Waits until the worker is inside the library; otherwise the stop could begin before the
        // call was made.
        QVERIFY(fakelib::waitHeld("tl_CheckWalletPassword", 1));

        // reset() empties `lib` before it deletes the gateway, so the hook would find a null
        // pointer there and needs this copy.
        TSLib* stopping = lib.get();
        fakelib::setHook("tl_Finish", [stopping] {
            stopping->GenerateWallet(kDevice, TSInfo::WT_bitCoin, kPassword, "name", {});
            stopping->GenerateWallet(kDevice, TSInfo::WT_bitCoin, kPassword, "name", {}, "ui", kKey);
            stopping->SetWalletUserData(kDevice, TSInfo::WT_bitCoin, "1A", "name", {});
            stopping->RemoveWallet(kDevice, TSInfo::WT_bitCoin, "1A", kPassword);
            stopping->ChangeWalletPassword(kDevice, TSInfo::WT_bitCoin, "1A", kPassword, kNewPassword);
            stopping->CheckWalletPassword(kDevice, TSInfo::WT_bitCoin, "1A", kPassword);
            stopping->CopyWalletToType(kDevice, TSInfo::WT_bitCoin, TSInfo::WT_liteCoin, "1A", kPassword);
            stopping->DisplayPrivateKey(kDevice, TSInfo::WT_bitCoin, "1A", kPassword);
            stopping->DisplayAddress(kDevice, {TSInfo::WT_bitCoin, QString(), QString()}, "1A");
            stopping->WalletAddressTypesAsync(kDevice, TSInfo::WT_bitCoin);
            // Comes last, so the earlier operation is still pending during every attempt above.
            fakelib::release("tl_CheckWalletPassword");
        });
        lib.reset();
        // Delivers what is still queued for this thread, so that a late answer is counted below.
        QCoreApplication::processEvents();

        // Proves that the hook ran; without it, the zero counts below would mean nothing.
        QCOMPARE(fakelib::callCount("tl_Finish"), size_t(1));
        // The one call is the held one; the attempt from the hook added none, which is why this
        // export is not in the list below.
        QCOMPARE(fakelib::callCount("tl_CheckWalletPassword"), size_t(1));
        for (const char* name : {"tl_GenerateWallet", "tl_ImportWallet", "tl_SetWalletUserData", "tl_RemoveWallet",
                                 "tl_ChangeWalletPassword", "tl_CopyWalletToType", "tl_DisplayPrivateKey",
                                 "tl_DisplayAddress", "tl_WalletAddressTypes"})
            QCOMPARE(fakelib::callCount(name), size_t(0));
        // Only the operation started before the stop answered.
        QCOMPARE(checked.count(), 1);
    }

private:
    std::unique_ptr<TSLib> lib;
};

QTEST_MAIN(TestTSLibWalletsFake)
#include "tst_tslib_wallets_fake.moc"
