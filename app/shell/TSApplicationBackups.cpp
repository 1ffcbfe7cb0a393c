// Backups of the device to its card or to paper, their restore, the list of
// the card's backups, printing, and the small file and text helpers the
// screens save and load with.
//
// A host backup arrives on the gateway's worker and becomes one QR page per
// part in the "backup" store there, under the store's lock, so the image
// provider never serves a half-written set. Everything else runs on the
// interface thread.

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPainter>
#include <QPrintDialog>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/core/TSLib.h"
#include "app/shell/QRParts.h"
#include "app/shell/TSApplication.h"
#include "app/shell/TSNativeEventFilter.h"

namespace {

// The QR part type of a device backup.
constexpr unsigned int kBackupPartType = 1;

// Printers may offer narrower margins than this; a code printed closer to
// the paper's edge may be cut off or lose its quiet zone.
constexpr double kLeastMarginMm = 10.0;

// The platform's print dialog.
TSApplication::PrintChoice platformPrintDialog(QPrinter& printer, int firstPage, int lastPage)
{
    QPrintDialog dialog(&printer);
    dialog.setMinMax(firstPage, lastPage);
    dialog.setFromTo(firstPage, lastPage);
    TSApplication::PrintChoice choice;
    choice.accepted = dialog.exec() == QDialog::Accepted;
    choice.range = printer.printRange();
    choice.fromPage = printer.fromPage();
    choice.toPage = printer.toPage();
    return choice;
}

// The kernel's rule for links in sticky folders every account may write
// (fs.protected_symlinks), where anyone may plant one: a link there is
// followed only when it is the follower's own or the folder owner's. A
// chosen file's links are resolved by the program itself, so the kernel is
// never asked: the same is asked here, of every link on the way. Returns
// the name the links lead to, which is then opened without following a
// link: one swapped in after this look is refused, never written through.
// Empty when the path may not be written; *problem then says why, for the
// log, when a link was refused.
QString LinkedTarget(const QString& path, QString* problem)
{
    QString hop = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat link {};
        if (::lstat(QFile::encodeName(hop).constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            return hop;
        struct stat folder {};
        if (::stat(QFile::encodeName(QFileInfo(hop).absolutePath()).constData(), &folder) != 0)
            return hop;
        const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
        if (shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid) {
            *problem = QStringLiteral("Not written: %1 is a symbolic link of another account's in a folder every "
                                      "account may write")
                           .arg(hop);
            return QString();
        }
        hop = QFileInfo(hop).symLinkTarget();
    }
    return QString();
}

// Qt's PDF engine creates the file of "Print to File" as any file, readable
// by every account under the usual umask, and a printed backup or settings
// page is as secret as an export: the file is opened here, made the user's
// alone and emptied, and the pages go to this descriptor. A name made here,
// with no link followed, is the user's: in a sticky folder nobody else can
// put a link in its place. Only a regular file of the user's is printed
// over, as only a file is exported over; a pipe swapped in is not waited
// on. *created says whether the file was made here, to be removed when no
// page follows. -1 when refused.
int OpenOwnOutputFile(const QString& path, bool* created)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    *created = fd >= 0;
    if (fd < 0 && errno == EEXIST)
        fd = ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status {};
    const int flags = ::fcntl(fd, F_GETFL);
    const bool own = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
                     && ::fchmod(fd, 0600) == 0 && ::ftruncate(fd, 0) == 0 && flags >= 0
                     && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    if (own)
        return fd;
    ::close(fd);
    if (*created)
        ::unlink(name.constData());
    *created = false;
    return -1;
}

// Replaces the file `path` names whole, or leaves it as it was: `data` is
// written to a new file beside it, made with no link followed and readable
// by the user only, which is then renamed into place (a rename replaces the
// name itself, never what a link there leads to). Only a regular file is
// replaced: a device or a pipe under that name is no place for an export,
// and renaming over it would remove it. A free name is taken first: in a
// sticky folder nobody else can then put a link of theirs in its place
// before it is written; a name taken so goes again when the write fails.
bool ReplaceWhole(const QString& path, const QByteArray& data)
{
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const int placeholder =
        ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const bool taken = placeholder >= 0;
    if (taken)
        ::close(placeholder);
    struct stat status {};
    bool written = (taken || errno == EEXIST) && ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
                   && S_ISREG(status.st_mode);
    if (written) {
        QByteArray temporary;
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            temporary = name + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
            fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0 && errno != EEXIST)
                break;
        }
        written = fd >= 0;
        if (written) {
            QFile out;
            written = out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) && ::fchmod(fd, 0600) == 0
                      && out.write(data) == data.size() && out.flush() && ::fsync(fd) == 0;
            if (out.isOpen())
                out.close();
            else
                ::close(fd);
            written = written && ::renameat(folder, temporary.constData(), folder, name.constData()) == 0;
            if (!written)
                ::unlinkat(folder, temporary.constData(), 0);
        }
    }
    if (!written && taken)
        ::unlinkat(folder, name.constData(), 0);
    ::close(folder);
    return written;
}

TSApplication::PrintDialog& printDialog()
{
    static TSApplication::PrintDialog dialog;
    return dialog;
}

// The local path (or resource path, when `resources`) a URL text names;
// empty for anything else, a plain path included.
QString pathOfUrl(const QString& file, bool resources)
{
    const QUrl url = QUrl::fromEncoded(file.toUtf8());
    if (!url.isValid())
        return QString();
    if (url.isLocalFile())
        return url.toLocalFile();
    if (resources && url.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0 && !url.path().isEmpty())
        return QLatin1Char(':') + url.path();
    return QString();
}

}  // namespace

void TSApplication::setPrintDialog(PrintDialog dialog)
{
    printDialog() = std::move(dialog);
}

void TSApplication::backup(uchar device, TSInfo::BackupTypeE type, QString name) const
{
    if (lib_)
        lib_->Backup(device, type, name);
}

void TSApplication::backup(uchar device, TSInfo::BackupTypeE type) const
{
    backup(device, type, QString());
}

void TSApplication::restore(uchar device, TSInfo::BackupTypeE type, QByteArray backupData) const
{
    if (lib_)
        lib_->Restore(device, type, backupData);
}

void TSApplication::restoreFromSD(uchar device, QString fileName) const
{
    if (lib_)
        lib_->Restore(device, TSInfo::BT_microSD, fileName.toUtf8());
}

void TSApplication::formatSDCard(uchar device) const
{
    if (lib_)
        lib_->FormatSDCard(device);
}

void TSApplication::eraseBackups(uchar device, QVariantList fileNames) const
{
    if (!lib_)
        return;
    QStringList names;
    names.reserve(fileNames.size());
    for (const QVariant& name : fileNames)
        names.append(name.toString());
    lib_->EraseBackups(device, names);
}

void TSApplication::rescanBackups(uchar device) const
{
    if (lib_)
        lib_->AvailableBackups(device);
}

QVariantMap TSApplication::backupNameToInfo(QString bkpName) const
{
    TSLib::bkpInfoS info;
    info.fileName = bkpName;
    if (lib_)
        info = lib_->backupNameToInfo(bkpName);
    return {{QStringLiteral("name"), info.name},
            {QStringLiteral("time"), info.time},
            {QStringLiteral("fileName"), info.fileName}};
}

QVariant TSApplication::availableBackups() const
{
    QVariantList list;
    list.reserve(backupFiles_.size());
    for (const QString& fileName : backupFiles_)
        list.append(backupNameToInfo(fileName));
    return list;
}

void TSApplication::onBackupData(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type, QByteArray bkpData)
{
    if (err != TSInfo::EC_NO_ERROR || type == TSInfo::BT_microSD) {
        emit backupDataFinished(err, device, type, 0);
        return;
    }
    // A host backup without data is a failure like one whose pages cannot
    // be made: reporting it as a finished backup of no pages would let the
    // user believe the device is backed up.
    int parts = 0;
    {
        QMutexLocker lock(&backupImagesLock_);
        parts = generateBackupParts(bkpData, backupImages_, kBackupPartType);
        if (parts <= 0)
            backupImages_.clear();
    }
    if (parts > 0)
        emit backupDataFinished(TSInfo::EC_NO_ERROR, device, type, parts);
    else
        emit backupDataFinished(TSInfo::EC_WRONG_DATA, device, type, 0);
}

void TSApplication::onRestoreData(TSInfo::ErrorCodeE err, uchar device, TSInfo::BackupTypeE type)
{
    emit restoreDataFinished(err, device, type);
}

void TSApplication::onAvailableBackups(TSInfo::ErrorCodeE err, uchar device, const QStringList& fileNames)
{
    // The same names in the same order: nothing to show anew.
    if (fileNames != backupFiles_) {
        backupFiles_ = fileNames;
        emit availableBackupsChanged();
    }
    emit availableBackupsDone(err, device);
}

void TSApplication::onBackupsErased(TSInfo::ErrorCodeE err, uchar device, const QVariantMap& results)
{
    emit backupsErased(err, device, results);
    if (lib_)
        lib_->AvailableBackups(device);
}

QString TSApplication::picturesFolder() const
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    folders.removeAll(QString());
    const QString folder = folders.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::HomeLocation)
                                             : folders.first();
    return QUrl::fromLocalFile(folder).toString();
}

bool TSApplication::printerAvailable() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void TSApplication::print(QVariant image) const
{
    printImages(QVariantList{image});
}

void TSApplication::clearImageArray()
{
    printImages_.clear();
}

void TSApplication::appendToImageArray(QVariant image)
{
    printImages_.append(image);
}

bool TSApplication::printImageArray() const
{
    return printImages(printImages_);
}

bool TSApplication::printImages(const QVariantList& images) const
{
    const auto count = static_cast<int>(std::min<qsizetype>(images.size(), INT_MAX));
    if (count == 0)
        return false;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setFromTo(1, count);
    const PrintChoice choice = printDialog() ? printDialog()(printer, 1, count)
                                             : platformPrintDialog(printer, 1, count);
    if (!choice.accepted)
        return false;

    QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    margins.setLeft(std::max(margins.left(), kLeastMarginMm));
    margins.setTop(std::max(margins.top(), kLeastMarginMm));
    margins.setRight(std::max(margins.right(), kLeastMarginMm));
    margins.setBottom(std::max(margins.bottom(), kLeastMarginMm));
    printer.setPageMargins(margins, QPageLayout::Millimeter);

    int from = 1;
    int to = count;
    switch (choice.range) {
    case QPrinter::AllPages: break;
    case QPrinter::PageRange:
        from = std::min(choice.fromPage, count);
        to = choice.toPage == 0 ? count : std::min(choice.toPage, count);
        break;
    default: to = 1; break;
    }
    // No page chosen: no job, rather than a blank sheet.
    if (from > to)
        return false;

    printer.setResolution(printer.physicalDpiX());
    // A file is written through the descriptor opened here: the engine,
    // left to open the name again, would follow whatever lies there then.
    const QString output = printer.outputFileName();
    QFile file;
    std::optional<QPdfWriter> writer;
    QString created;
    if (!output.isEmpty()) {
        QString problem;
        const QString target = LinkedTarget(output, &problem);
        if (!problem.isEmpty())
            debugLog(TSInfo::DL_Warning, problem);
        bool made = false;
        const int fd = target.isEmpty() ? -1 : OpenOwnOutputFile(target, &made);
        if (fd < 0)
            return false;
        if (made)
            created = target;
        if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            if (made)
                QFile::remove(created);
            return false;
        }
        writer.emplace(&file);
        writer->setPdfVersion(printer.pdfVersion());
        writer->setCreator(printer.creator());
        writer->setTitle(printer.docName());
        writer->setResolution(printer.resolution());
        writer->setPageLayout(printer.pageLayout());
    }
    QPagedPaintDevice& device = writer ? static_cast<QPagedPaintDevice&>(*writer) : printer;
    QPainter painter;
    if (!painter.begin(&device)) {
        file.close();
        if (!created.isEmpty())
            QFile::remove(created);
        return false;
    }
    const QSize target = writer ? writer->pageLayout().paintRectPixels(writer->resolution()).size()
                                : printer.pageRect(QPrinter::DevicePixel).size().toSize();
    bool first = true;
    for (int number = from; number <= to; ++number) {
        if (number < 1)
            continue;
        if (!first)
            device.newPage();
        first = false;
        const QImage image = images.at(number - 1).value<QImage>()
                                 .scaled(target, Qt::KeepAspectRatio, Qt::FastTransformation);
        painter.drawImage((target.width() - image.width()) / 2, 0, image);
    }
    const bool ended = painter.end();
    if (!file.isOpen())
        return ended;
    const bool flushed = file.flush() && file.error() == QFileDevice::NoError;
    file.close();
    return ended && flushed;
}

bool TSApplication::writeToFile(QString file, QByteArray data) const
{
    const QString path = pathOfUrl(file, false);
    if (path.isEmpty())
        return false;
    // Written whole beside the chosen file and renamed into place, so that a
    // failed write leaves the earlier file as it was, never a cut one; and
    // readable by the user only, as the settings store is, since a settings
    // export can hold explorer keys.
    QString problem;
    const QString target = LinkedTarget(path, &problem);
    if (!problem.isEmpty())
        debugLog(TSInfo::DL_Warning, problem);
    return !target.isEmpty() && ReplaceWhole(target, data);
}

QByteArray TSApplication::readFromFile(QString file) const
{
    const QString path = pathOfUrl(file, true);
    if (path.isEmpty())
        return QByteArray();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return QByteArray();
    return in.readAll();
}

void TSApplication::selectAndWriteToFiles(QVariantMap files) const
{
    QMap<QString, QByteArray> contents;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        contents.insert(it.key(), it.value().toByteArray());
    filter_->selectAndWriteToFiles(contents);
}

QByteArray TSApplication::imageToFileData(QVariant image, QString format) const
{
    const QImage picture = image.value<QImage>();
    if (picture.isNull())
        return QByteArray();
    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, format.toLatin1().constData()))
        return QByteArray();
    return data;
}

QByteArray TSApplication::stringToArray(QString text, TSInfo::TextEncodingTypeE encoding) const
{
    switch (encoding) {
    case TSInfo::TET_Hex: return QByteArray::fromHex(text.toLatin1());
    case TSInfo::TET_Base64: return QByteArray::fromBase64(text.toLatin1());
    default: return text.toUtf8();
    }
}

QString TSApplication::arrayToString(QByteArray array, TSInfo::TextEncodingTypeE encoding) const
{
    switch (encoding) {
    case TSInfo::TET_Hex: return QString::fromLatin1(array.toHex());
    case TSInfo::TET_Base64: return QString::fromLatin1(array.toBase64());
    default: return QString::fromUtf8(array);
    }
}
