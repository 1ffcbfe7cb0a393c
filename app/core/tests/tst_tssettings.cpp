// The settings store against the real library and simulated devices. The
// per-device entries are checked byte for byte against golden vectors made
// with Python's hashlib and pycryptodome (tests/data/make_settings_vectors.py),
// with each device's identity coming from the device itself through the
// library. Every test function has a file of its own: the application name is
// the function's (and the row's, where rows need files of their own), under a
// configuration folder private to this run.

#include <QtTest>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/api/tests/HostRecorder.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "shared/tools/TSTools.h"

using apptest::LibraryEnvironment;
using sim::SimReply;

namespace {

const char* const kOrganisation = "TessaroTest";
const char* const kChildVariable = "TS_SETTINGS_KILLED_WRITER";

// Set in the child of atomicWrite: its rename onto the settings file kills
// it, after the new contents were written whole and before they replace the
// old file.
bool killAtRename = false;

}  // namespace

extern "C" int rename(const char* from, const char* to)
{
    if (killAtRename && to != nullptr && QByteArray(to).endsWith(".conf"))
        raise(SIGKILL);
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

namespace {

QByteArray Hex(const QString& field)
{
    return field == QLatin1String("-") ? QByteArray() : QByteArray::fromHex(field.toLatin1());
}

std::vector<uint8_t> Bytes(const QByteArray& bytes)
{
    return std::vector<uint8_t>(bytes.cbegin(), bytes.cend());
}

// The vector lines of one kind, split into fields (kind first).
QList<QStringList> VectorLines(const QString& kind)
{
    QList<QStringList> lines;
    QFile file(QStringLiteral("tests/data/settings_vectors.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("tests/data/settings_vectors.txt is missing");
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.first() == kind)
            lines.append(fields);
    }
    if (lines.isEmpty())
        qFatal("no vectors of the kind asked for");
    return lines;
}

// Identity and group names of the vector devices, by case name.
struct VectorDevice {
    QByteArray identity;
    QString base58;
    QString group;
    QString oldGroup;
};

VectorDevice DeviceOf(const QString& name)
{
    for (const QStringList& f : VectorLines(QStringLiteral("group"))) {
        if (f.at(1) == name)
            return {Hex(f.at(2)), f.at(3), f.at(5), f.at(6)};
    }
    qFatal("no such vector device");
    return {};
}

QVariant VariantFrom(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_6_0);
    QVariant value;
    stream >> value;
    return value;
}

QString SettingsPath()
{
    return QSettings(QSettings::UserScope).fileName();
}

// A group name as the INI file writes it ("=" is escaped there).
QByteArray InIniFile(const QString& group)
{
    return group.toLatin1().replace("=", "%3D");
}

QByteArray FileBytes()
{
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every key of the file with its value, as a plain view reads them.
QMap<QString, QVariant> Snapshot()
{
    QSettings raw(QSettings::UserScope);
    QMap<QString, QVariant> all;
    for (const QString& key : raw.allKeys())
        all.insert(key, raw.value(key));
    return all;
}

QStringList DeviceGroups()
{
    QStringList groups;
    for (const QString& group : QSettings(QSettings::UserScope).childGroups()) {
        if (group.startsWith(QLatin1String("device_")))
            groups.append(group);
    }
    return groups;
}

int FileMode(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 07777);
}

int FileMode()
{
    return FileMode(SettingsPath());
}

// Root writes through permission bits by the capabilities it holds in
// effect; while one of these lives they are out of effect for this thread,
// where the store writes, so that a read-only folder stops root as it stops
// anyone. They come back when it goes (they stay permitted).
class PermissionBitsHold {
public:
    PermissionBitsHold()
    {
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct without[2] = {saved_[0], saved_[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            without[capability / 32].effective &= ~(1u << (capability % 32));
        held_ = syscall(SYS_capset, &header_, without) == 0;
    }
    ~PermissionBitsHold()
    {
        if (held_)
            syscall(SYS_capset, &header_, saved_);
    }
    PermissionBitsHold(const PermissionBitsHold&) = delete;
    PermissionBitsHold& operator=(const PermissionBitsHold&) = delete;
    bool held() const { return held_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool held_ = false;
};

// The folder that holds the organisations' settings folders.
QString ConfigHome()
{
    return QFileInfo(QFileInfo(SettingsPath()).absolutePath()).absolutePath();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The same "random" bytes on every run.
QByteArray SeededBytes(quint32 seed, qsizetype size)
{
    QRandomGenerator generator(seed);
    QByteArray bytes;
    for (qsizetype i = 0; i < size; ++i)
        bytes.append(static_cast<char>(generator.bounded(256)));
    return bytes;
}

enum Damage {
    BadBytesInSection,
    RandomBytesMidFile,
    RandomFile,
    LargeRandomFile,
    HeaderWithoutBracket,
    HeaderWithQuote,
    EntryWithOpenQuote,
    DeviceEntryBroken,
    ForeignEntries,
    NamelessEntry
};

QByteArray Damaged(Damage damage, QByteArray file)
{
    switch (damage) {
    case BadBytesInSection:
        // No UTF-8, a control byte, and a quotation mark that opens a
        // quotation the next quoted value closes.
        return file.replace("Language=de\n", "Language=de\n\xff\xfe\"\x01 broken\n");
    case RandomBytesMidFile:
        // Bytes the format's reader takes without a word, losing the
        // entries after them.
        return file.replace("[programSettings]", SeededBytes(11, 600) + "\n[programSettings]");
    case RandomFile:
        return SeededBytes(29, 4096);
    case LargeRandomFile:
        return SeededBytes(31, 1 << 20);
    case HeaderWithoutBracket:
        return file.replace("[programSettings]", "[programSettings");
    case HeaderWithQuote:
        return file.replace("[programSettings]", "[program\"Settings]");
    case EntryWithOpenQuote:
        // The quotation runs on into the lines below.
        return file.replace("Theme=dark\n", "Theme=\"dark\n");
    case DeviceEntryBroken:
        // A device's group (names and values encrypted), one line cut off
        // by a control byte.
        return file + "\n[device_GEZDGNBVGY3TQOJQ]\nMFRGGZDF=MJUGS\x01\nMNUGK3DM=OBZHKYLU\n";
    case ForeignEntries:
        // Sound lines of groups the store never writes, beside a line of
        // no form at all.
        return "top=1\n" + file + "\n[Zz9]\nq=1\nno form here\n";
    case NamelessEntry:
        // The reader takes the name "/", which the format writes back as
        // an empty name: a line of no form again.
        return "/=x\n" + file;
    }
    return file;
}

// A key, as the reader gives it, that the store can have written: below
// one of its groups, each part named.
bool IsStoreKey(const QString& key)
{
    const QStringList parts = key.split(QLatin1Char('/'));
    if (parts.size() < 2 || parts.contains(QString()))
        return false;
    return parts.first() == QLatin1String("AppSettings") || parts.first() == QLatin1String("programSettings") ||
           parts.first().startsWith(QLatin1String("device_"));
}

// The copies of the current settings file set aside as damaged.
QStringList DamagedCopies()
{
    const QFileInfo info(SettingsPath());
    QStringList copies;
    const QStringList pattern{info.fileName() + QStringLiteral(".damaged-*")};
    for (const QFileInfo& copy : info.dir().entryInfoList(pattern, QDir::Files))
        copies.append(copy.filePath());
    return copies;
}

enum Blocker { FolderIsAFile, NoMoreBytes, ReadOnlyFolder };

}  // namespace

class TestTSSettings : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TSLib> lib;
    // One simulated device per identity, plugged when first needed.
    QHash<QByteArray, uint8_t> devices;

    uint8_t deviceFor(const QByteArray& identity, std::shared_ptr<sim::SimDevice>* handle = nullptr)
    {
        if (handle == nullptr && devices.contains(identity))
            return devices.value(identity);
        const std::string reply =
            "{\"deviceID\":\"" + TSTools::EncodeBase58(Bytes(identity), B58_bitcoin) + "\"}";
        const uint8_t id = LibraryEnvironment::plugDevice(
            [&](sim::SimDevice& d) { d.SetReply(0x52, SimReply::Ok(reply)); }, handle);
        if (id != 0)
            devices.insert(identity, id);
        return id;
    }

    // Makes `id` the current device and waits until the notice of it has
    // been delivered: stores made before it have read its identity by then
    // (their handler was connected first and runs first).
    bool makeCurrent(uchar id)
    {
        if (lib->currentDevice() == id && !makeCurrent(id == 255 ? 0 : 255))
            return false;
        QueuedSpy changed(lib.get(), &TSLib::currentDeviceChanged);
        lib->setCurrentDevice(id);
        return QTest::qWaitFor([&] {
            for (const QVariantList& call : changed.calls) {
                if (call.at(0).value<uchar>() == id)
                    return true;
            }
            return false;
        }, 90000);
    }

    static QString raw(const QString& group, const QString& name)
    {
        return QSettings(QSettings::UserScope).value(group + QLatin1Char('/') + name).toString();
    }

    // The one announcement of a damaged file that a new store makes: the
    // settings it names, and the copy, which is set in `copy` (or, when
    // that is given, must be it).
    static void expectDamage(TSSettings& store, const QStringList& unread, QString& copy)
    {
        QSignalSpy problems(&store, &TSSettings::storeProblem);
        QVERIFY(problems.wait(90000));
        QCOMPARE(problems.count(), 1);
        QCOMPARE(problems.at(0).at(0).value<TSSettings::StoreProblemE>(), TSSettings::SP_Damaged);
        QCOMPARE(problems.at(0).at(2).toStringList(), unread);
        if (copy.isEmpty())
            copy = problems.at(0).at(1).toString();
        QCOMPARE(problems.at(0).at(1).toString(), copy);
    }

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
    }

    void cleanupTestCase()
    {
        lib.reset();
        LibraryEnvironment::stop();
    }

    void init()
    {
        QCoreApplication::setApplicationName(QString::fromLatin1(QTest::currentTestFunction()));
    }

    // -- the entry encoding ------------------------------------------------

    void encryptionVectors_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<QString>("text");
        for (const QStringList& f : VectorLines(QStringLiteral("blob")))
            QTest::newRow(qPrintable(f.at(1))) << Hex(f.at(2)) << Hex(f.at(3)) << Hex(f.at(4)) << f.at(5);
    }
    void encryptionVectors()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, blob);
        QFETCH(QString, text);
        const std::vector<uint8_t> made = TSSettings::encrypt(data, key);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(made.data()), qsizetype(made.size())), blob);
        QCOMPARE(TSSettings::encodeData(data, key), text);
        QCOMPARE(TSSettings::decrypt(Bytes(blob), key), data);
        QCOMPARE(TSSettings::decodeString(text, key), data);
    }

    // 12 bytes fill one block with the length word; 13 need a second.
    void blockBoundaries()
    {
        const QByteArray key(32, '\x11');
        QCOMPARE(TSSettings::encrypt(QByteArray(12, 'a'), key).size(), size_t(16 + 4));
        QCOMPARE(TSSettings::encrypt(QByteArray(13, 'a'), key).size(), size_t(32 + 4));
        QCOMPARE(TSSettings::encrypt(QByteArray(), key).size(), size_t(16 + 4));
    }

    void decryptRefuses_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("blob");
        const QStringList good = VectorLines(QStringLiteral("blob")).at(2);  // hello-world/twelve
        const QByteArray key = Hex(good.at(2));
        const QByteArray blob = Hex(good.at(4));
        QByteArray checkAltered = blob;
        checkAltered[checkAltered.size() - 1] = char(checkAltered.back() ^ 1);
        QByteArray cipherAltered = blob;
        cipherAltered[0] = char(cipherAltered.front() ^ 0x80);
        QTest::newRow("nothing") << key << QByteArray();
        QTest::newRow("three bytes") << key << blob.left(3);
        QTest::newRow("a check and no block") << key << blob.right(4);
        QTest::newRow("not whole blocks") << key << blob.mid(1);
        QTest::newRow("check altered") << key << checkAltered;
        QTest::newRow("ciphertext altered") << key << cipherAltered;
        QTest::newRow("another device's key") << QByteArray("another device") << blob;
        for (const QStringList& f : VectorLines(QStringLiteral("badblob")))
            QTest::newRow(qPrintable(f.at(1))) << Hex(f.at(2)) << Hex(f.at(3));
    }
    void decryptRefuses()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, blob);
        QCOMPARE(TSSettings::decrypt(Bytes(blob), key), QByteArray());
    }

    void decodeStringRefusesWhatIsNotBase32()
    {
        const QStringList good = VectorLines(QStringLiteral("blob")).at(2);
        const QByteArray key = Hex(good.at(2));
        QCOMPARE(TSSettings::decodeString(good.at(5).toLower(), key), Hex(good.at(3)));
        QCOMPARE(TSSettings::decodeString(good.at(5).chopped(1), key), QByteArray());
        QCOMPARE(TSSettings::decodeString(good.at(6), key), QByteArray());  // the earlier Base58 form
    }

    void makeHash()
    {
        // FIPS 180-2, appendix B.1: SHA-256("abc").
        const QByteArray abc("abc");
        uint8_t digest[32];
        QVERIFY(TSSettings::MakeHash(HA_sha2_256, reinterpret_cast<const uint8_t*>(abc.constData()), 3, digest));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(digest), 32).toHex(),
                 QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        uint8_t untouched[32];
        std::fill(std::begin(untouched), std::end(untouched), uint8_t(0xAA));
        QVERIFY(!TSSettings::MakeHash(HA_keccak256, reinterpret_cast<const uint8_t*>(abc.constData()), 3, untouched));
        QVERIFY(std::all_of(std::begin(untouched), std::end(untouched), [](uint8_t b) { return b == 0xAA; }));
    }

    // -- device entries through the library ----------------------------------

    // A device's identity, read from the device, names its group.
    void deviceGroups_data()
    {
        QTest::addColumn<QString>("device");
        for (const QStringList& f : VectorLines(QStringLiteral("group")))
            QTest::newRow(qPrintable(f.at(1))) << f.at(1);
    }
    void deviceGroups()
    {
        QFETCH(QString, device);
        const VectorDevice vector = DeviceOf(device);
        TSSettings store(lib.get());
        const uint8_t id = deviceFor(vector.identity);
        QVERIFY(id != 0);
        QVERIFY(makeCurrent(id));
        QVERIFY(store.writeSetting(QStringLiteral("curDevice.probe"), 1));
        QVERIFY(DeviceGroups().contains(vector.group));
        QVERIFY(store.removeSetting(QStringLiteral("curDevice.probe")));
    }

    // The stored name and value of each entry are the vectors' texts, and
    // read back as the value written; the first part is a device key in any
    // letter case.
    void deviceEntryVectors_data()
    {
        QTest::addColumn<QByteArray>("identity");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("variant");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("storedValue");
        for (const QStringList& f : VectorLines(QStringLiteral("entry"))) {
            QTest::newRow(qPrintable(f.at(1))) << Hex(f.at(2)) << QString::fromUtf8(Hex(f.at(3))) << Hex(f.at(4))
                                               << f.at(5) << f.at(6);
        }
    }
    void deviceEntryVectors()
    {
        QFETCH(QByteArray, identity);
        QFETCH(QString, name);
        QFETCH(QByteArray, variant);
        QFETCH(QString, storedName);
        QFETCH(QString, storedValue);
        const QVariant value = VariantFrom(variant);
        QVERIFY(value.isValid());

        TSSettings store(lib.get());
        const uint8_t id = deviceFor(identity);
        QVERIFY(id != 0);
        QVERIFY(makeCurrent(id));
        QVERIFY(store.writeSetting(QStringLiteral("curDevice.") + name, value));
        const QStringList groups = DeviceGroups();
        QVERIFY(!groups.isEmpty());
        QString group;
        for (const QStringList& f : VectorLines(QStringLiteral("group"))) {
            if (Hex(f.at(2)) == identity)
                group = f.at(5);
        }
        QCOMPARE(raw(group, storedName), storedValue);
        QCOMPARE(store.readSetting(QStringLiteral("curDevice.") + name), value);
        QCOMPARE(store.readSetting(QStringLiteral("curdevice.") + name), value);
        QCOMPARE(store.readSetting(QStringLiteral("CurDevice.") + name), value);
        QVERIFY(store.enumerateKeys(QStringLiteral("curDevice")).contains(name));
    }

    // A value that has no stream form is refused, not stored unreadable.
    void deviceValueWithoutStreamForm()
    {
        const VectorDevice a = DeviceOf(QStringLiteral("thirty-two"));
        TSSettings store(lib.get());
        QVERIFY(makeCurrent(deviceFor(a.identity)));
        QSignalSpy changed(&store, &TSSettings::settingChanged);
        QVERIFY(!store.writeSetting(QStringLiteral("curDevice.record"),
                                    QVariant::fromValue(TSInfo::walletTypeWithAddressS{})));
        QVERIFY(DeviceGroups().isEmpty());
        QCOMPARE(changed.count(), 0);
    }

    void noDeviceKey_data()
    {
        QTest::addColumn<bool>("device");
        QTest::newRow("no current device") << false;
        QTest::newRow("identity query refused") << true;
    }
    void noDeviceKey()
    {
        QFETCH(bool, device);
        TSSettings store(lib.get());
        if (device) {
            const uint8_t id = LibraryEnvironment::plugDevice(
                [](sim::SimDevice& d) { d.SetReply(0x52, SimReply::Status(0x6982)); });
            QVERIFY(id != 0);
            QVERIFY(makeCurrent(id));
        } else {
            QVERIFY(makeCurrent(255));
        }
        QVERIFY(!store.writeSetting(QStringLiteral("curDevice.transactions.tx1"), QStringLiteral("t")));
        QVERIFY(store.enumerateKeys(QStringLiteral("curDevice.transactions")).isEmpty());
        QVERIFY(!store.readSetting(QStringLiteral("curDevice.transactions.tx1")).isValid());
        QVERIFY(!store.removeSetting(QStringLiteral("curDevice.transactions.tx1")));
        QVERIFY(DeviceGroups().isEmpty());
        QVERIFY(!QSettings(QSettings::UserScope).childGroups().contains(QStringLiteral("curDevice")));
    }

    // The program entry's early store has no gateway: every key is plain.
    void withoutGatewayEveryKeyIsPlain()
    {
        TSSettings store(nullptr);
        QVERIFY(store.writeSetting(QStringLiteral("curDevice.note"), 5));
        QCOMPARE(QSettings(QSettings::UserScope).value(QStringLiteral("curDevice/note")).toInt(), 5);
        QVERIFY(!store.updateDevPass(1));
    }

    void twoDevicesKeepDisjointGroups()
    {
        const VectorDevice a = DeviceOf(QStringLiteral("thirty-two"));
        const VectorDevice b = DeviceOf(QStringLiteral("hello-world"));
        const uint8_t idA = deviceFor(a.identity);
        const uint8_t idB = deviceFor(b.identity);
        QVERIFY(idA != 0 && idB != 0 && idA != idB);
        TSSettings store(lib.get());

        QVERIFY(makeCurrent(idA));
        QVERIFY(store.writeSetting(QStringLiteral("curDevice.note"), QStringLiteral("A")));
        QVERIFY(makeCurrent(idB));
        QVERIFY(!store.readSetting(QStringLiteral("curDevice.note")).isValid());
        QVERIFY(store.writeSetting(QStringLiteral("curDevice.note"), QStringLiteral("B")));
        QCOMPARE(store.readSetting(QStringLiteral("curDevice.note")).toString(), QStringLiteral("B"));
        QVERIFY(makeCurrent(idA));
        QCOMPARE(store.readSetting(QStringLiteral("curDevice.note")).toString(), QStringLiteral("A"));

        QStringList groups = DeviceGroups();
        groups.sort();
        QStringList expected{a.group, b.group};
        expected.sort();
        QCOMPARE(groups, expected);
        QSettings view(QSettings::UserScope);
        for (const QString& group : groups) {
            view.beginGroup(group);
            QCOMPARE(view.allKeys().size(), 1);
            view.endGroup();
        }
    }

    // Between a change of the current device and the reading of the new
    // device's identity, the old key is not used for the new device.
    void nothingReachesTheOldGroupBeforeTheReload()
    {
        const VectorDevice a = DeviceOf(QStringLiteral("forty"));
        const VectorDevice b = DeviceOf(QStringLiteral("leading-zero"));
        const uint8_t idA = deviceFor(a.identity);
        const uint8_t idB = deviceFor(b.identity);
        QVERIFY(idA != 0 && idB != 0);
        TSSettings store(lib.get());
        QVERIFY(makeCurrent(idA));
        QVERIFY(store.writeSetting(QStringLiteral("curDevice.note"), QStringLiteral("A")));
        const auto before = Snapshot();

        lib->setCurrentDevice(idB);  // its notice has not been handled yet
        QVERIFY(!store.writeSetting(QStringLiteral("curDevice.note"), QStringLiteral("B")));
        QVERIFY(!store.readSetting(QStringLiteral("curDevice.note")).isValid());
        QVERIFY(!store.removeSetting(QStringLiteral("curDevice.note")));
        QVERIFY(store.enumerateKeys(QStringLiteral("curDevice")).isEmpty());
        QCOMPARE(Snapshot(), before);

        QVERIFY(makeCurrent(idB));
        QVERIFY(store.writeSetting(QStringLiteral("curDevice.note"), QStringLiteral("B")));
        QVERIFY(makeCurrent(idA));
        QCOMPARE(store.readSetting(QStringLiteral("curDevice.note")).toString(), QStringLiteral("A"));
    }

    // A device plugged after the current one went away may get its id: the
    // same id does not make the old device's key the new one's.
    void aDeviceTakingTheSameIdIsNotTheOldOne()
    {
        std::shared_ptr<sim::SimDevice> first;
        const QByteArray identityA("first holder of the id");
        const QByteArray identityB("second holder of the id");
        const uint8_t idA = deviceFor(identityA, &first);
        QVERIFY(idA != 0);
        TSSettings store(lib.get());
        QVERIFY(makeCurrent(idA));
        QVERIFY(store.writeSetting(QStringLiteral("curDevice.note"), QStringLiteral("A")));

        auto& host = LibraryEnvironment::host();
        const size_t removed = hostrec::CountOf(host.Events(), CM_DeviceRemoved);
        first->Unplug();
        QVERIFY(host.WaitFor([&](const auto& events) { return hostrec::CountOf(events, CM_DeviceRemoved) > removed; },
                             std::chrono::seconds(10)));
        devices.remove(identityA);
        const uint8_t idB = deviceFor(identityB);
        QCOMPARE(idB, idA);
        const auto before = Snapshot();

        QueuedSpy changed(lib.get(), &TSLib::currentDeviceChanged);
        lib->setCurrentDevice(255);
        lib->setCurrentDevice(idB);  // neither notice handled yet
        QVERIFY(!store.writeSetting(QStringLiteral("curDevice.note"), QStringLiteral("B")));
        QVERIFY(!store.readSetting(QStringLiteral("curDevice.note")).isValid());
        QCOMPARE(Snapshot(), before);

        QVERIFY(changed.wait(2));
        QVERIFY(store.writeSetting(QStringLiteral("curDevice.note"), QStringLiteral("B")));
        QCOMPARE(DeviceGroups().size(), 2);
        QCOMPARE(store.enumerateKeys(QStringLiteral("curDevice")), QStringList{QStringLiteral("note")});
        devices.remove(identityB);  // its handle is not kept
    }

    // Nothing in the program calls it, but it reads the identity as the
    // notice handler does.
    void updateDevPass()
    {
        const VectorDevice a = DeviceOf(QStringLiteral("hello-world"));
        const uint8_t id = deviceFor(a.identity);
        QVERIFY(makeCurrent(id));
        TSSettings store(lib.get());  // made after the notice: no key yet
        QVERIFY(!store.writeSetting(QStringLiteral("curDevice.note"), 1));
        QVERIFY(store.updateDevPass(id));
        QVERIFY(store.writeSetting(QStringLiteral("curDevice.note"), 1));
        QCOMPARE(DeviceGroups(), QStringList{a.group});
        QVERIFY(!store.updateDevPass(250));
        QVERIFY(!store.writeSetting(QStringLiteral("curDevice.note"), 2));
    }

    // A stored text altered outside reads as absent; an altered name is
    // listed as an empty text. Nothing is repaired.
    void alteredEntries()
    {
        const VectorDevice a = DeviceOf(QStringLiteral("thirty-two"));
        const uint8_t id = deviceFor(a.identity);
        TSSettings store(lib.get());
        QVERIFY(makeCurrent(id));
        QVERIFY(store.writeSetting(QStringLiteral("curDevice.value"), QStringLiteral("v")));
        QVERIFY(store.writeSetting(QStringLiteral("curDevice.name"), QStringLiteral("n")));
        const QString valueName = TSSettings::encodeData("value", a.identity);
        const QString nameName = TSSettings::encodeData("name", a.identity);
        {
            QSettings view(QSettings::UserScope);
            view.beginGroup(a.group);
            const QString stored = view.value(valueName).toString();
            view.setValue(valueName, QString(stored).replace(0, 1, stored.at(0) == QLatin1Char('A') ? "B" : "A"));
            const QVariant value = view.value(nameName);
            view.remove(nameName);
            view.setValue(QString(nameName).replace(0, 1, nameName.at(0) == QLatin1Char('A') ? "B" : "A"), value);
        }
        QVERIFY(!store.readSetting(QStringLiteral("curDevice.value")).isValid());
        QStringList names = store.enumerateKeys(QStringLiteral("curDevice"));
        names.sort();
        QCOMPARE(names, (QStringList{QString(), QStringLiteral("value")}));
    }

    // -- the file ------------------------------------------------------------

    // What a device's store holds comes back after every object is made
    // anew, and the device's identity is not in the file in any form.
    void deviceSettingsSurviveRecreation()
    {
        const VectorDevice a = DeviceOf(QStringLiteral("forty"));
        const uint8_t id = deviceFor(a.identity);
        QVERIFY(makeCurrent(255));
        {
            TSSettings store(lib.get());
            QVERIFY(makeCurrent(id));
            QVERIFY(store.writeSetting(QStringLiteral("curDevice.transactions.tx1"), QStringLiteral("first")));
            QVERIFY(store.writeSetting(QStringLiteral("curDevice.validatedAddresses.addr"), true));
            QVERIFY(store.writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("CHF")));
        }
        const QByteArray file = FileBytes();
        QVERIFY(file.contains(InIniFile(a.group)));
        const QByteArray identity = a.identity;
        for (const QByteArray& form :
             {identity, identity.toHex(), identity.toHex().toUpper(), a.base58.toLatin1(), identity.toBase64(),
              QByteArray::fromStdString(TSTools::Base32Encode(Bytes(identity)))}) {
            QVERIFY2(!file.contains(form), form.constData());
        }

        QVERIFY(makeCurrent(255));
        TSSettings store(lib.get());
        QCOMPARE(store.fiat(), QStringLiteral("CHF"));
        QVERIFY(makeCurrent(id));
        QCOMPARE(store.readSetting(QStringLiteral("curDevice.transactions.tx1")).toString(), QStringLiteral("first"));
        QCOMPARE(store.readSetting(QStringLiteral("curDevice.validatedAddresses.addr")), QVariant(true));
        QCOMPARE(store.enumerateKeys(QStringLiteral("curDevice.transactions")), QStringList{QStringLiteral("tx1")});
        QCOMPARE(store.enumerateKeys(QStringLiteral("curDevice"), true),
                 (QStringList{QStringLiteral("transactions"), QStringLiteral("validatedAddresses")}));
    }

    void fileIsTheUsersOnly()
    {
        QDir().mkpath(QFileInfo(SettingsPath()).absolutePath());
        {
            // A file an earlier run left readable by others.
            QFile file(SettingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                        QFile::ReadOther));
            file.write("[AppSettings]\nTheme=dark\n");
        }
        QVERIFY(QFile::setPermissions(SettingsPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                          QFile::ReadOther));
        QCOMPARE(FileMode(), 0644);
        TSSettings store(nullptr);
        QCOMPARE(FileMode(), 0600);
        // The deferred write from the event loop, then the final one.
        QVERIFY(store.writeSetting(QStringLiteral("AppSettings.Language"), QStringLiteral("de")));
        QVERIFY(QTest::qWaitFor([] { return FileBytes().contains("Language=de"); }, 90000));
        QCOMPARE(FileMode(), 0600);
        QVERIFY(store.writeSetting(QStringLiteral("AppSettings.Language"), QStringLiteral("fr")));
    }

    void newFileIsTheUsersOnly()
    {
        QVERIFY(!QFile::exists(SettingsPath()));
        {
            TSSettings store(nullptr);
            QVERIFY(store.writeSetting(QStringLiteral("AppSettings.Language"), QStringLiteral("de")));
        }
        QVERIFY(FileBytes().contains("Language=de"));
        QCOMPARE(FileMode(), 0600);
    }

    // A writer killed after it wrote the new file and before the rename
    // leaves the old file whole.
    void atomicWrite()
    {
        {
            TSSettings store(nullptr);
            QVERIFY(store.writeSetting(QStringLiteral("AppSettings.state"), QStringLiteral("old")));
        }
        const QByteArray before = FileBytes();
        QVERIFY(before.contains("state=old"));

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildVariable), QCoreApplication::applicationName());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);  // killed at the rename, not finished

        QCOMPARE(FileBytes(), before);
        // What it had written whole is in the temporary file it never renamed.
        const QFileInfo info(SettingsPath());
        bool written = false;
        for (const QFileInfo& left : info.dir().entryInfoList({info.fileName() + QStringLiteral(".*")}, QDir::Files)) {
            QFile file(left.filePath());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("state=new"))
                written = true;
            QFile::remove(left.filePath());
        }
        QVERIFY(written);
    }

    // -- a damaged or unwritable file ------------------------------------------

    // A file the settings format cannot read whole is copied aside unchanged
    // before anything is written, and announced: by the store that found it
    // and by every later store of the run (the program's early stores meet
    // it before the one the window listens to). Every key of the file that
    // the damage did not hit reads back after a write, the keys after the
    // damage too, which the format's own reader loses when the damage opens
    // a quotation that runs across lines. The announcement names the
    // settings that could not be read back; a line of bytes that names none
    // in plain characters is left out of that list, never shown. The live
    // file keeps only keys the store can have written: whatever else the
    // bytes read as (thousands of entries in a file of random data) stays in
    // the copy, and the rewritten file is sound, so no later store of the
    // run, nor the next run, sets it aside again.
    void damagedFileSetAside_data()
    {
        QTest::addColumn<int>("damage");
        // Groups, or "group/key" keys, whose values the damage took.
        QTest::addColumn<QStringList>("hit");
        QTest::addColumn<QStringList>("unread");

        // The store's own defaults among them.
        const QStringList programSettings{
            QStringLiteral("program\"Settings.addressDomainLookup"),
            QStringLiteral("program\"Settings.bitcoinDisplayAddressType"),
            QStringLiteral("program\"Settings.confirmationsForConfirmed"),
            QStringLiteral("program\"Settings.customNetworks.ETH.10"),
            QStringLiteral("program\"Settings.customNetworks.ETH.137"),
            QStringLiteral("program\"Settings.lastSeen"),
            QStringLiteral("program\"Settings.recent"),
        };
        QTest::newRow("bad bytes inside a section") << int(BadBytesInSection) << QStringList() << QStringList();
        QTest::newRow("random bytes mid-file") << int(RandomBytesMidFile) << QStringList() << QStringList();
        QTest::newRow("a file of random bytes")
            << int(RandomFile) << QStringList{QStringLiteral("AppSettings"), QStringLiteral("programSettings")}
            << QStringList();
        QTest::newRow("a large file of random bytes")
            << int(LargeRandomFile) << QStringList{QStringLiteral("AppSettings"), QStringLiteral("programSettings")}
            // A line of the bytes that begins "6Q=" and goes on in no form.
            << QStringList{QStringLiteral("6Q")};
        // The format's reader takes the header as meant.
        QTest::newRow("section header without its bracket")
            << int(HeaderWithoutBracket) << QStringList() << QStringList();
        // Entries below a header that cannot be read have no group to go to:
        // they stay in the copy alone rather than under a guessed name.
        QTest::newRow("section header with a stray quote")
            << int(HeaderWithQuote) << QStringList{QStringLiteral("programSettings")} << programSettings;
        QTest::newRow("an entry whose quotation stays open")
            << int(EntryWithOpenQuote) << QStringList{QStringLiteral("AppSettings/Theme")}
            << QStringList{QStringLiteral("AppSettings.Theme")};
        QTest::newRow("a broken line of a device's group")
            << int(DeviceEntryBroken) << QStringList() << QStringList{QStringLiteral("curDevice")};
        QTest::newRow("entries of groups the store never writes")
            << int(ForeignEntries) << QStringList() << QStringList();
        QTest::newRow("an entry the format writes back without a name")
            << int(NamelessEntry) << QStringList() << QStringList();
    }

    void damagedFileSetAside()
    {
        QFETCH(int, damage);
        QFETCH(QStringList, hit);
        QFETCH(QStringList, unread);
        QCoreApplication::setApplicationName(QStringLiteral("damagedFileSetAside-%1").arg(damage));
        {
            TSSettings store(nullptr);
            const QList<std::pair<QString, QVariant>> entries{
                {QStringLiteral("AppSettings.Language"), QStringLiteral("de")},
                {QStringLiteral("AppSettings.Theme"), QStringLiteral("dark")},
                {QStringLiteral("AppSettings.note"), QStringLiteral("Zahlung f\u00fcr Miete; \"Juli\", 2026")},
                {QStringLiteral("programSettings.confirmationsForConfirmed"), 6},
                {QStringLiteral("programSettings.customNetworks.ETH.137"),
                 QStringLiteral("Polygon;;https\\://rpc.example;;POL;;;;;;18;;4294967295")},
                {QStringLiteral("programSettings.customNetworks.ETH.10"),
                 QStringLiteral("Optimism;;;;OP;;;;;;18;;4294967295")},
                {QStringLiteral("programSettings.lastSeen"), QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC)},
                {QStringLiteral("programSettings.recent"), QStringList{QStringLiteral("a"), QStringLiteral("b")}},
            };
            for (const auto& [key, value] : entries)
                QVERIFY(store.writeSetting(key, value));
        }
        const QMap<QString, QVariant> intact = Snapshot();
        const QByteArray damaged = Damaged(Damage(damage), FileBytes());
        // Of another size: every settings object of this process reads the
        // file again instead of keeping what it read before.
        QVERIFY(damaged.size() != FileBytes().size());
        QVERIFY(WriteFile(SettingsPath(), damaged));
        const QDateTime damagedAt = QDateTime::currentDateTimeUtc().addSecs(-1);

        const QRegularExpression logged(QStringLiteral("could not be read whole"));
        QTest::ignoreMessage(QtWarningMsg, logged);
        QTest::failOnWarning(logged);
        QString copy;
        {
            TSSettings store(nullptr);
            expectDamage(store, unread, copy);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(store.writeSetting(QStringLiteral("AppSettings.afterDamage"), QStringLiteral("written")));
        }

        // "<file>.damaged-<UTC time>", the damaged bytes, the user's alone.
        QCOMPARE(DamagedCopies(), QStringList{copy});
        const QString prefix = SettingsPath() + QStringLiteral(".damaged-");
        QVERIFY2(copy.startsWith(prefix), qPrintable(copy));
        QDateTime stamp = QDateTime::fromString(copy.mid(prefix.size()), QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        stamp.setTimeSpec(Qt::UTC);
        QVERIFY2(stamp >= damagedAt.addMSecs(-damagedAt.time().msec()) && stamp <= QDateTime::currentDateTimeUtc(),
                 qPrintable(copy));
        QFile copied(copy);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QVERIFY(copied.readAll() == damaged);
        QCOMPARE(FileMode(copy), 0600);

        const QMap<QString, QVariant> after = Snapshot();
        for (auto it = intact.cbegin(); it != intact.cend(); ++it) {
            if (hit.contains(it.key().section(QLatin1Char('/'), 0, 0)) || hit.contains(it.key()))
                continue;
            QVERIFY2(after.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(after.value(it.key()), it.value());
        }
        QCOMPARE(after.value(QStringLiteral("AppSettings/afterDamage")), QVariant(QStringLiteral("written")));
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(IsStoreKey(it.key()) && it.value().isValid(), qPrintable(it.key()));
        QCOMPARE(FileMode(), 0600);

        // A later store of the run finds a sound file, announces the same
        // copy and makes no other.
        TSSettings later(nullptr);
        expectDamage(later, unread, copy);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(DamagedCopies(), QStringList{copy});
    }

    // A file larger than any the store writes is not read: it is moved aside
    // whole (the same bytes, the user's alone), announced with no setting
    // named, and the store starts from its defaults alone, even where the
    // file begins with lines of the written form. The file is sparse: the
    // test needs no room for its size, nor does the store.
    void oversizedFileMovedAsideUnread()
    {
        const QByteArray head = "[AppSettings]\nTheme=dark\n[programSettings]\nconfirmationsForConfirmed=9\n";
        const qint64 size = TSSettings::kLargestFile + 1;
        QDir().mkpath(QFileInfo(SettingsPath()).absolutePath());
        {
            QFile file(SettingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(head), head.size());
            QVERIFY(file.resize(size));
        }
        const QRegularExpression logged(QStringLiteral("is larger than any the program writes"));
        QTest::ignoreMessage(QtWarningMsg, logged);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QString copy;
        {
            TSSettings store(nullptr);
            expectDamage(store, {}, copy);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(store.confirmationsForConfirmed(), 4u);
            QVERIFY(!store.readSetting(QStringLiteral("AppSettings.Theme")).isValid());
        }
        QCOMPARE(DamagedCopies(), QStringList{copy});
        QVERIFY2(copy.startsWith(SettingsPath() + QStringLiteral(".damaged-")), qPrintable(copy));
        QFile copied(copy);
        QCOMPARE(copied.size(), size);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.read(head.size()), head);
        QCOMPARE(FileMode(copy), 0600);
        // The live file: the defaults the store writes when they are absent.
        QCOMPARE(Snapshot().keys(),
                 (QStringList{QStringLiteral("programSettings/addressDomainLookup"),
                              QStringLiteral("programSettings/bitcoinDisplayAddressType")}));
        QVERIFY(FileBytes().size() < 1024);

        TSSettings later(nullptr);
        expectDamage(later, {}, copy);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(DamagedCopies(), QStringList{copy});
    }

    // Whatever the format writes reads as sound: names and values of every
    // character, control characters, quotes, separators and escapes among
    // them, lists, bytes and typed values. A file of the program's own is
    // never set aside.
    void writtenFileIsSound()
    {
        QRandomGenerator generator(5);
        const auto text = [&generator] {
            QString out;
            const int size = int(generator.bounded(12));
            for (int i = 0; i < size; ++i) {
                // ASCII most of the time, where the format's special
                // characters are; now and then any code unit at all.
                out.append(generator.bounded(4) == 0 ? QChar(char16_t(generator.bounded(0x10000)))
                                                      : QChar(char16_t(generator.bounded(0x80))));
            }
            return out;
        };
        {
            QSettings raw(QSettings::UserScope);
            for (int i = 0; i < 300; ++i) {
                const QString key = text() + QLatin1Char('/') + text() + QString::number(i);
                switch (i % 4) {
                case 0: raw.setValue(key, text()); break;
                case 1: raw.setValue(key, QStringList{text(), text(), text()}); break;
                case 2: raw.setValue(key, text().toUtf8() + SeededBytes(quint32(i), 8)); break;
                default: raw.setValue(key, QVariantMap{{text(), text()}}); break;
                }
            }
            raw.sync();
            QCOMPARE(raw.status(), QSettings::NoError);
        }
        const QByteArray written = FileBytes();
        QVERIFY(!written.isEmpty());
        {
            TSSettings store(nullptr);
            QSignalSpy problems(&store, &TSSettings::storeProblem);
            QCoreApplication::processEvents();
            QCOMPARE(problems.count(), 0);
        }
        QVERIFY(DamagedCopies().isEmpty());
    }

    // A store whose changes cannot reach the disk says so, once: the first
    // failed write is announced with the file's path and logged, later ones
    // are not, and the file on disk stays whole. Blocked from the start,
    // as the program starts: the entry's store removes a one-shot debug
    // level (which cannot reach the disk either) before the program's store
    // opens, and that one tells it before anything else is written.
    void unwritableStore_data()
    {
        QTest::addColumn<int>("blocker");
        QTest::addColumn<bool>("fromTheStart");
        QTest::newRow("settings folder cannot be made") << int(FolderIsAFile) << false;
        QTest::newRow("disk takes no more bytes") << int(NoMoreBytes) << false;
        QTest::newRow("read-only settings folder") << int(ReadOnlyFolder) << false;
        QTest::newRow("disk full from the start") << int(NoMoreBytes) << true;
        QTest::newRow("read-only settings folder from the start") << int(ReadOnlyFolder) << true;
    }

    void unwritableStore()
    {
        QFETCH(int, blocker);
        QFETCH(bool, fromTheStart);
        std::unique_ptr<PermissionBitsHold> bitsHold;
        if (blocker == ReadOnlyFolder && ::geteuid() == 0) {
            bitsHold = std::make_unique<PermissionBitsHold>();
            QVERIFY2(bitsHold->held(), "root's capabilities could not be put out of effect");
        }
        QCoreApplication::setApplicationName(
            QStringLiteral("unwritableStore-%1%2").arg(blocker).arg(fromTheStart ? "-start" : ""));
        const QString organisation = QCoreApplication::organizationName();
        const auto restoreOrganisation =
            qScopeGuard([&] { QCoreApplication::setOrganizationName(organisation); });
        if (blocker == FolderIsAFile) {
            const QString blocked = QStringLiteral("TessaroBlocked");
            QVERIFY(WriteFile(ConfigHome() + QLatin1Char('/') + blocked, "not a folder"));
            QCoreApplication::setOrganizationName(blocked);
        } else if (blocker == ReadOnlyFolder) {
            QCoreApplication::setOrganizationName(QStringLiteral("TessaroReadOnly"));
        }
        if (blocker != FolderIsAFile) {
            TSSettings made(nullptr);
            QVERIFY(made.writeSetting(QStringLiteral("AppSettings.Theme"), QStringLiteral("light")));
            QVERIFY(made.writeSetting(QStringLiteral("programSettings.debugLevel"), int(TSInfo::DL_Extended)));
        }
        const QByteArray before = FileBytes();
        const QString folder = QFileInfo(SettingsPath()).absolutePath();

        rlimit fileSize{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &fileSize) == 0);
        void (*sizeSignal)(int) = SIG_DFL;
        const auto unblock = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &fileSize);
            std::signal(SIGXFSZ, sizeSignal);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const auto block = [&] {
            if (blocker == NoMoreBytes) {
                // A write past the limit fails with EFBIG instead of ending
                // the process.
                sizeSignal = std::signal(SIGXFSZ, SIG_IGN);
                const rlimit none{0, fileSize.rlim_max};
                return ::setrlimit(RLIMIT_FSIZE, &none) == 0;
            }
            if (blocker == ReadOnlyFolder)
                return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            return true;
        };

        const QRegularExpression logged(QStringLiteral("could not be written"));
        QTest::ignoreMessage(QtWarningMsg, logged);
        QTest::failOnWarning(logged);
        std::unique_ptr<TSSettings> entry;
        if (fromTheStart) {
            QVERIFY(block());
            entry = std::make_unique<TSSettings>(nullptr);
            QCOMPARE(entry->readSetting(QStringLiteral("programSettings.debugLevel"), TSInfo::ST_Int),
                     QVariant(int(TSInfo::DL_Extended)));
            QVERIFY(entry->removeSetting(QStringLiteral("programSettings.debugLevel")));
        }
        TSSettings store(nullptr);
        QSignalSpy problems(&store, &TSSettings::storeProblem);
        if (fromTheStart) {
            QTRY_COMPARE_WITH_TIMEOUT(problems.count(), 1, 90000);
        } else {
            QCoreApplication::processEvents();
            if (blocker != FolderIsAFile)
                QCOMPARE(problems.count(), 0);
            QVERIFY(block());
            store.writeSetting(QStringLiteral("AppSettings.Theme"), QStringLiteral("dark"));
            QTRY_COMPARE_WITH_TIMEOUT(problems.count(), 1, 90000);
        }
        QCOMPARE(problems.at(0).at(0).value<TSSettings::StoreProblemE>(), TSSettings::SP_NotWritable);
        QCOMPARE(problems.at(0).at(1).toString(), SettingsPath());
        QCOMPARE(problems.at(0).at(2).toStringList(), QStringList());

        store.writeSetting(QStringLiteral("AppSettings.Theme"), QStringLiteral("dim"));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(problems.count(), 1);
        QCOMPARE(FileBytes(), before);
    }

    // -- plain keys and the cache ----------------------------------------------

    void readConversions_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("default") << QVariant(QStringLiteral("42")) << int(TSInfo::ST_Default)
                                 << QVariant(QStringLiteral("42"));
        QTest::newRow("int") << QVariant(42) << int(TSInfo::ST_Int) << QVariant(42);
        QTest::newRow("bool") << QVariant(true) << int(TSInfo::ST_Bool) << QVariant(true);
        QTest::newRow("bool from a number") << QVariant(0) << int(TSInfo::ST_Bool) << QVariant(false);
        QTest::newRow("string") << QVariant(7) << int(TSInfo::ST_String) << QVariant(QStringLiteral("7"));
        QTest::newRow("uint64") << QVariant(Q_UINT64_C(18446744073709551615)) << int(TSInfo::ST_Uint64)
                                << QVariant(Q_UINT64_C(18446744073709551615));
        QTest::newRow("float") << QVariant(2.5) << int(TSInfo::ST_Float) << QVariant(2.5f);
        QTest::newRow("double") << QVariant(0.125) << int(TSInfo::ST_Double) << QVariant(0.125);
        QTest::newRow("unknown type") << QVariant(3.5) << 99 << QVariant(3.5);
    }
    void readConversions()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, type);
        QFETCH(QVariant, expected);
        TSSettings store(lib.get());
        QVERIFY(store.writeSetting(QStringLiteral("programSettings.some.value"), stored));
        const auto as = TSInfo::SettingTypeE(type);
        const QVariant read = store.readSetting(QStringLiteral("programSettings.some.value"), as);
        QCOMPARE(read.metaType(), expected.metaType());
        QCOMPARE(read, expected);
        QVERIFY(!store.readSetting(QStringLiteral("programSettings.some.absent"), as).isValid());
    }

    void emptyKeys()
    {
        TSSettings store(lib.get());
        QVERIFY(!store.readSetting(QString()).isValid());
        QVERIFY(!store.writeSetting(QString(), 1));
        QVERIFY(!store.removeSetting(QString()));
        QVERIFY(store.enumerateKeys(QString()).isEmpty());
    }

    void groupsAndRemoval()
    {
        TSSettings store(lib.get());
        QVERIFY(store.writeSetting(QStringLiteral("programSettings.customNetworks.net1.name"), QStringLiteral("one")));
        QVERIFY(store.writeSetting(QStringLiteral("programSettings.customNetworks.net2.name"), QStringLiteral("two")));
        QVERIFY(store.writeSetting(QStringLiteral("programSettings.customNetworks.count"), 2));
        QCOMPARE(store.enumerateKeys(QStringLiteral("programSettings.customNetworks"), true),
                 (QStringList{QStringLiteral("net1"), QStringLiteral("net2")}));
        QCOMPARE(store.enumerateKeys(QStringLiteral("programSettings.customNetworks")),
                 QStringList{QStringLiteral("count")});

        // A key ending in an empty name removes nothing (QSettings would
        // take it for the whole group).
        QVERIFY(!store.removeSetting(QStringLiteral("programSettings.customNetworks.")));
        QVERIFY(!store.writeSetting(QStringLiteral("programSettings.customNetworks."), 1));
        QCOMPARE(store.enumerateKeys(QStringLiteral("programSettings.customNetworks"), true).size(), 2);

        QVERIFY(store.removeSetting(QStringLiteral("programSettings.customNetworks.net1.name")));
        QCOMPARE(store.enumerateKeys(QStringLiteral("programSettings.customNetworks"), true),
                 QStringList{QStringLiteral("net2")});
        QVERIFY(store.removeSetting(QStringLiteral("programSettings.customNetworks")));
        QVERIFY(store.enumerateKeys(QStringLiteral("programSettings.customNetworks"), true).isEmpty());
        QVERIFY(!store.readSetting(QStringLiteral("programSettings.customNetworks.count")).isValid());
        QVERIFY(store.readSetting(QStringLiteral("programSettings.addressDomainLookup")).isValid());
    }

    // A locale that names no currency (the C locale of a bare system).
    void fiatDefaultWithoutLocalCurrency()
    {
        const QLocale before;
        QLocale::setDefault(QLocale::c());
        TSSettings store(lib.get());
        QLocale::setDefault(before);
        QCOMPARE(store.fiat(), QStringLiteral("USD"));
    }

    void cacheDefaults()
    {
        TSSettings store(lib.get());
        QCOMPARE(store.confirmationsForConfirmed(), 4u);
        QCOMPARE(store.transactionsCacheSecs(), 3600);
        QCOMPARE(store.transactionsUpdateInterval(), 180);
        QCOMPARE(store.fiatUpdateInterval(), 180u);
        QCOMPARE(store.feeUpdateInterval(), 5);
        QCOMPARE(store.countHiddenWalletBalance(), true);
        QCOMPARE(store.blockChainRejectedTime(), 86400u);
        QCOMPARE(store.addressDomainLookup(), true);
        const QString localCurrency = QLocale().currencySymbol(QLocale::CurrencyIsoCode);
        QCOMPARE(store.fiat(), localCurrency.isEmpty() ? QStringLiteral("USD") : localCurrency);
        QCOMPARE(store.inactivityTimeoutMinutes(), 0);
        QCOMPARE(store.bitcoinDisplayAddressType(), 2u);
        // Two of them are written when absent, the fiat currency is not.
        const auto all = Snapshot();
        QCOMPARE(all.keys(), (QStringList{QStringLiteral("programSettings/addressDomainLookup"),
                                          QStringLiteral("programSettings/bitcoinDisplayAddressType")}));
        QCOMPARE(all.value(QStringLiteral("programSettings/addressDomainLookup")).toBool(), true);
        QCOMPARE(all.value(QStringLiteral("programSettings/bitcoinDisplayAddressType")).toUInt(), 2u);
    }

    void cacheLoadsStoredValues()
    {
        {
            QSettings view(QSettings::UserScope);
            view.setValue(QStringLiteral("programSettings/confirmationsForConfirmed"), 9);
            view.setValue(QStringLiteral("programSettings/transactionsCacheSecs"), 60);
            view.setValue(QStringLiteral("programSettings/transactionsUpdateInterval"), 10);
            view.setValue(QStringLiteral("programSettings/fiatUpdateInterval"), 59);
            view.setValue(QStringLiteral("programSettings/feeUpdateInterval"), 0);
            view.setValue(QStringLiteral("programSettings/countHiddenWalletBalance"), false);
            view.setValue(QStringLiteral("programSettings/blockChainRejectedTime"), 100);
            view.setValue(QStringLiteral("programSettings/addressDomainLookup"), false);
            view.setValue(QStringLiteral("AppSettings/Fiat"), QStringLiteral("JPY"));
            view.setValue(QStringLiteral("programSettings/inactivityTimeoutMinutes"), QStringLiteral("7.9"));
            view.setValue(QStringLiteral("programSettings/bitcoinDisplayAddressType"), 0);
        }
        TSSettings store(lib.get());
        QCOMPARE(store.confirmationsForConfirmed(), 9u);
        QCOMPARE(store.transactionsCacheSecs(), 60);
        QCOMPARE(store.transactionsUpdateInterval(), 60);  // raised to the lower bound
        QCOMPARE(store.fiatUpdateInterval(), 60u);
        QCOMPARE(store.feeUpdateInterval(), 1);
        QCOMPARE(store.countHiddenWalletBalance(), false);
        QCOMPARE(store.blockChainRejectedTime(), 100u);
        QCOMPARE(store.addressDomainLookup(), false);
        QCOMPARE(store.fiat(), QStringLiteral("JPY"));
        QCOMPARE(store.inactivityTimeoutMinutes(), 7);
        QCOMPARE(store.bitcoinDisplayAddressType(), 0u);
    }

    // The bounds hold at start only: 10 is cached as written, and read as
    // 60 by the next run.
    void lowerBoundsAtStartOnly()
    {
        {
            TSSettings store(lib.get());
            QVERIFY(store.writeSetting(QStringLiteral("programSettings.transactionsUpdateInterval"), 10));
            QCOMPARE(store.transactionsUpdateInterval(), 10);
        }
        TSSettings store(lib.get());
        QCOMPARE(store.transactionsUpdateInterval(), 60);
    }

    void changeNotices()
    {
        TSSettings store(lib.get());
        QSignalSpy changed(&store, &TSSettings::settingChanged);

        // The held value again: stored, no notice.
        QVERIFY(store.writeSetting(QStringLiteral("programSettings.feeUpdateInterval"), 5));
        QCOMPARE(changed.count(), 0);
        // Spelled in capitals it is the same cached key.
        QVERIFY(store.writeSetting(QStringLiteral("PROGRAMSETTINGS.FEEUPDATEINTERVAL"), QStringLiteral("9")));
        QCOMPARE(store.feeUpdateInterval(), 9);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("PROGRAMSETTINGS.FEEUPDATEINTERVAL"));
        QCOMPARE(changed.at(0).at(1), QVariant(QStringLiteral("9")));

        // Any other key is announced on every write, changed or not.
        QVERIFY(store.writeSetting(QStringLiteral("AppSettings.Theme"), QStringLiteral("dark")));
        QVERIFY(store.writeSetting(QStringLiteral("AppSettings.Theme"), QStringLiteral("dark")));
        QCOMPARE(changed.count(), 3);

        // The rejected time is announced but stays as loaded.
        QVERIFY(store.writeSetting(QStringLiteral("programSettings.blockChainRejectedTime"), 5));
        QCOMPARE(changed.count(), 4);
        QCOMPARE(store.blockChainRejectedTime(), 86400u);

        QVERIFY(store.writeSetting(QStringLiteral("programSettings.inactivityTimeoutMinutes"), 2.75));
        QCOMPARE(store.inactivityTimeoutMinutes(), 2);
        QVERIFY(store.writeSetting(QStringLiteral("programSettings.inactivityTimeoutMinutes"), 1e300));
        QCOMPARE(store.inactivityTimeoutMinutes(), std::numeric_limits<int>::max());
        QVERIFY(store.writeSetting(QStringLiteral("appsettings.fiat"), QStringLiteral("EUR")));
        QCOMPARE(store.fiat(), QStringLiteral("EUR"));

        // Removing announces nothing.
        const qsizetype notices = changed.count();
        QVERIFY(store.removeSetting(QStringLiteral("AppSettings.Theme")));
        QCOMPARE(changed.count(), notices);
    }

    // -- preferences export and import -----------------------------------------

    void exportPreferences()
    {
        TSSettings store(lib.get());
        QJsonObject data = store.applicationData();
        QCOMPARE(data.keys(), (QStringList{QStringLiteral("AppSettings"), QStringLiteral("programSettings")}));
        QVERIFY(data.value(QStringLiteral("AppSettings")).isObject());
        QVERIFY(data.value(QStringLiteral("AppSettings")).toObject().isEmpty());

        QVERIFY(store.writeSetting(QStringLiteral("AppSettings.Theme"), QStringLiteral("dark")));
        QVERIFY(store.writeSetting(QStringLiteral("programSettings.customNetworks.net1.name"), QStringLiteral("n")));
        data = store.applicationData();
        const QJsonObject app = data.value(QStringLiteral("AppSettings")).toObject();
        const QJsonObject program = data.value(QStringLiteral("programSettings")).toObject();
        QCOMPARE(app.value(QStringLiteral("Theme")).toString(), QStringLiteral("dark"));
        // As the file gives them back: typed within the run that wrote them,
        // texts once read from the INI file again.
        QCOMPARE(program.value(QStringLiteral("addressDomainLookup")).toVariant().toBool(), true);
        QCOMPARE(program.value(QStringLiteral("bitcoinDisplayAddressType")).toVariant().toUInt(), 2u);
        QVERIFY(!program.contains(QStringLiteral("customNetworks")));
        QCOMPARE(program.size(), 2);
    }

    void importPreferences()
    {
        TSSettings store(lib.get());
        QSignalSpy changed(&store, &TSSettings::settingChanged);
        store.applicationDataImport(QJsonObject{
            {QStringLiteral("programSettings"), QJsonObject{{QStringLiteral("feeUpdateInterval"), 10}}},
            {QStringLiteral("AppSettings"), QJsonObject{{QStringLiteral("Theme"), QStringLiteral("light")}}},
        });
        QCOMPARE(store.feeUpdateInterval(), 10);
        QCOMPARE(store.readSetting(QStringLiteral("programSettings.feeUpdateInterval"), TSInfo::ST_Int), QVariant(10));
        QCOMPARE(store.readSetting(QStringLiteral("AppSettings.Theme")).toString(), QStringLiteral("light"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("programSettings.feeUpdateInterval"));

        // Members that are not objects, or missing, write nothing.
        const auto before = Snapshot();
        store.applicationDataImport(QJsonObject{{QStringLiteral("AppSettings"), 3},
                                                {QStringLiteral("programSettings"), QJsonArray{1, 2}}});
        store.applicationDataImport(QJsonObject{{QStringLiteral("preferences"), QJsonObject{}}});
        QCOMPARE(Snapshot(), before);
        QCOMPARE(changed.count(), 2);
    }

    // An imported file names plain entries of the two groups only, and never
    // this machine's data folder or debug level.
    void importWritesOnlyPlainEntries()
    {
        TSSettings store(lib.get());
        QVERIFY(store.writeSetting(QStringLiteral("programSettings.writableLocation"),
                                   QStringLiteral("/home/me/data")));
        QVERIFY(store.writeSetting(QStringLiteral("programSettings.debugLevel"), 1));
        const auto before = Snapshot();
        QSignalSpy changed(&store, &TSSettings::settingChanged);

        const QJsonObject hostile{
            {QStringLiteral("writableLocation"), QStringLiteral("/tmp/elsewhere")},
            {QStringLiteral("debugLevel"), 5},
            {QStringLiteral("DebugLevel"), 5},
            {QStringLiteral("customNetworks.net1.rpc"), QStringLiteral("https://evil.example")},
            {QStringLiteral("customNetworks/net1/rpc"), QStringLiteral("https://evil.example")},
            {QStringLiteral("customNetworks\\net1"), QStringLiteral("x")},
            {QStringLiteral(".."), QStringLiteral("x")},
            {QString(), QStringLiteral("x")},
        };
        store.applicationDataImport(QJsonObject{
            {QStringLiteral("programSettings"), hostile},
            {QStringLiteral("AppSettings"), QJsonObject{{QStringLiteral("curDevice.note"), 1},
                                                        {QStringLiteral("../programSettings/x"), 1}}},
        });
        QCOMPARE(Snapshot(), before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(store.readSetting(QStringLiteral("programSettings.writableLocation")).toString(),
                 QStringLiteral("/home/me/data"));

        store.applicationDataImport(QJsonObject{
            {QStringLiteral("programSettings"), QJsonObject{{QStringLiteral("countHiddenWalletBalance"), false}}}});
        QCOMPARE(store.countHiddenWalletBalance(), false);
    }

    // -- conversion of the earlier device-group form ---------------------------

    void convertsEarlierDeviceGroups()
    {
        const VectorDevice device = DeviceOf(QStringLiteral("thirty-two"));
        QList<QStringList> entries;
        for (const QStringList& f : VectorLines(QStringLiteral("entry"))) {
            if (Hex(f.at(2)) == device.identity)
                entries.append(f);
        }
        QVERIFY(entries.size() > 2);
        {
            QSettings view(QSettings::UserScope);
            view.beginGroup(device.oldGroup);
            for (const QStringList& f : entries)
                view.setValue(f.at(7), f.at(8));
            // Below a plain sub-group, as the models keep their lists.
            view.setValue(QStringLiteral("transactions/") + entries.at(0).at(7), entries.at(0).at(8));
            // Not of the earlier form: "0", "O", "I" and "l" are not Base58.
            view.setValue(QStringLiteral("0OIl"), entries.at(0).at(8));
            view.setValue(entries.at(1).at(7) + QStringLiteral("0"), QStringLiteral("0OIl"));
            view.endGroup();
            view.setValue(QStringLiteral("AppSettings/Theme"), QStringLiteral("dark"));
        }

        TSSettings store(lib.get());
        QCOMPARE(DeviceGroups(), QStringList{device.group});
        QSettings view(QSettings::UserScope);
        view.beginGroup(device.group);
        QCOMPARE(view.allKeys().size(), entries.size() + 1);
        for (const QStringList& f : entries)
            QCOMPARE(view.value(f.at(5)).toString(), f.at(6));
        QCOMPARE(view.value(QStringLiteral("transactions/") + entries.at(0).at(5)).toString(), entries.at(0).at(6));
        view.endGroup();
        QCOMPARE(view.value(QStringLiteral("AppSettings/Theme")).toString(), QStringLiteral("dark"));

        // The moved entries are the device's own.
        const uint8_t id = deviceFor(device.identity);
        QVERIFY(makeCurrent(id));
        for (const QStringList& f : entries) {
            QCOMPARE(store.readSetting(QStringLiteral("curDevice.") + QString::fromUtf8(Hex(f.at(3)))),
                     VariantFrom(Hex(f.at(4))));
        }
        const QString first = QString::fromUtf8(Hex(entries.at(0).at(3)));
        QCOMPARE(store.readSetting(QStringLiteral("curDevice.transactions.") + first),
                 VariantFrom(Hex(entries.at(0).at(4))));
    }

    void conversionRunsOnce()
    {
        const VectorDevice device = DeviceOf(QStringLiteral("hello-world"));
        const QStringList entry = VectorLines(QStringLiteral("entry")).at(0);
        {
            QSettings view(QSettings::UserScope);
            view.setValue(device.oldGroup + QLatin1Char('/') + entry.at(7), entry.at(8));
        }
        { TSSettings store(lib.get()); }
        const QByteArray once = FileBytes();
        QVERIFY(once.contains(InIniFile(device.group)));
        QVERIFY(!once.contains(InIniFile(device.oldGroup)));
        { TSSettings store(lib.get()); }
        QCOMPARE(FileBytes(), once);
    }

    void conversionLeavesOtherGroups_data()
    {
        QTest::addColumn<QString>("group");
        const VectorDevice device = DeviceOf(QStringLiteral("forty"));
        QTest::newRow("current form") << device.group;
        QTest::newRow("other letter case") << QStringLiteral("Device_") + device.oldGroup.mid(7);
        QTest::newRow("upper case") << QStringLiteral("DEVICE_") + device.oldGroup.mid(7);
        QTest::newRow("neither Base32 nor Base58") << QStringLiteral("device_0OIl");
        QTest::newRow("nothing after the prefix") << QStringLiteral("device_");
        QTest::newRow("not a device group") << QStringLiteral("devices_") + device.oldGroup.mid(7);
    }
    void conversionLeavesOtherGroups()
    {
        QFETCH(QString, group);
        const QStringList entry = VectorLines(QStringLiteral("entry")).at(0);
        {
            QSettings view(QSettings::UserScope);
            view.remove(QString());
            view.setValue(group + QLatin1Char('/') + entry.at(7), entry.at(8));
        }
        const auto before = Snapshot();
        TSSettings store(nullptr);
        auto after = Snapshot();
        after.remove(QStringLiteral("programSettings/addressDomainLookup"));
        after.remove(QStringLiteral("programSettings/bitcoinDisplayAddressType"));
        QCOMPARE(after, before);
    }

    void oldToNewName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        for (const QStringList& f : VectorLines(QStringLiteral("group")))
            QTest::newRow(qPrintable(f.at(1))) << f.at(6).mid(7) << f.at(5).mid(7);
        const QString current = DeviceOf(QStringLiteral("forty")).group.mid(7);
        QTest::newRow("already Base32") << current << QString();
        QTest::newRow("Base32 in lower case") << current.toLower() << QString();
        QTest::newRow("not Base58") << QStringLiteral("0OIl") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void oldToNewName()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        TSSettings store(nullptr);
        QCOMPARE(store.oldToNewName(text), expected);
    }
};

namespace {

// The child of atomicWrite: a store that writes and is killed at the rename
// of its final sync.
int RunKilledWriter(int argc, char** argv, const QByteArray& application)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisation));
    QCoreApplication::setApplicationName(QString::fromUtf8(application));
    {
        TSSettings store(nullptr);
        store.writeSetting(QStringLiteral("AppSettings.state"), QStringLiteral("new"));
        killAtRename = true;
    }
    return 3;
}

}  // namespace

int main(int argc, char** argv)
{
    // A settings file is made under the usual umask: one made readable by
    // others would show.
    ::umask(022);
    const QByteArray child = qgetenv(kChildVariable);
    if (!child.isEmpty())
        return RunKilledWriter(argc, argv, child);

    // QSettings reads the configuration folder once per process, before the
    // first store: a folder of this run's own.
    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisation));
    TestTSSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tssettings.moc"
