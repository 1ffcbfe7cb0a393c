// A settings file of any bytes, met by the store at its start: when the
// file cannot be read whole it is set aside first, a copy of exactly its
// bytes that is the user's alone (0600), and the file is written again with
// what could be read of it, which the next start reads whole: it sets
// nothing aside again.
// Each input is a file of its own (a fresh application name), so that no
// reading of one input's file is taken for another's.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/core/TSSettings.h"

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

QStringList CopiesOf(const QDir& folder, const QString& file)
{
    return folder.entryList({file + QStringLiteral(".damaged-*")}, QDir::Files | QDir::Hidden);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir home;
    static const bool ready = [] {
        if (!home.isValid())
            std::abort();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        static int argc = 1;
        static char name[] = "fuzz_settings_damage";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
        qInstallMessageHandler(Quiet);
        QCoreApplication::setOrganizationName(QStringLiteral("FuzzOrganisation"));
        return true;
    }();
    (void)ready;
    static unsigned long run = 0;
    const QString application = QStringLiteral("damage-%1").arg(++run);
    QCoreApplication::setApplicationName(application);
    const QDir folder(home.path() + QStringLiteral("/FuzzOrganisation"));
    QDir().mkpath(folder.path());
    const QString file = application + QStringLiteral(".conf");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile written(folder.filePath(file));
        if (!written.open(QIODevice::WriteOnly) || written.write(bytes) != bytes.size())
            std::abort();
    }

    { TSSettings store(nullptr); }
    const QStringList copies = CopiesOf(folder, file);
    if (copies.size() > 1)
        __builtin_trap();
    if (!copies.isEmpty()) {
        const QString copy = folder.filePath(copies.first());
        QFile aside(copy);
        if (!aside.open(QIODevice::ReadOnly) || aside.readAll() != bytes)
            __builtin_trap();
        struct stat status {};
        if (stat(QFile::encodeName(copy).constData(), &status) != 0 || (status.st_mode & 07777) != 0600)
            __builtin_trap();
        // The file written again is one the next start reads whole.
        { TSSettings again(nullptr); }
        if (CopiesOf(folder, file) != copies)
            __builtin_trap();
    }
    for (const QString& left : folder.entryList({application + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(left));
    return 0;
}
