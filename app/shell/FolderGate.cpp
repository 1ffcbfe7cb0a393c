#include "app/shell/FolderGate.h"

#include <QFileInfo>
#include <QUrl>

namespace foldergate {
namespace {

// The folder a local file URL names, resolved on the disk; empty when the
// text is no such URL or names nothing that exists as a folder.
QString resolvedFolder(const QString& text)
{
    const QUrl url(text);
    if (!url.isValid() || !url.isLocalFile() || url.hasQuery() || url.hasFragment())
        return {};
    // A host would name a share on another machine, not a folder of ours.
    if (!url.host().isEmpty())
        return {};
    const QFileInfo info(url.toLocalFile());
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        return {};
    return canonical;
}

}  // namespace

bool isSameOrBelow(const QString& rootUrl, const QString& url)
{
    const QString root = resolvedFolder(rootUrl);
    const QString folder = resolvedFolder(url);
    if (root.isEmpty() || folder.isEmpty())
        return false;
    if (folder == root)
        return true;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return folder.startsWith(prefix);
}

}  // namespace foldergate
