#include "app/shell/media/TSQuickDialogs.h"

#include <QDir>

TSQuickFileDialog::TSQuickFileDialog(QObject* parent) : QQuickFileDialog(parent) {}

QUrl TSQuickFileDialog::localFileUrl(const QUrl& url)
{
  if (!url.scheme().isEmpty() || !url.host().isEmpty() || !QDir::isAbsolutePath(url.path()))
    return url;
  return QUrl::fromLocalFile(url.path());
}

TSQuickFolderDialog::TSQuickFolderDialog(QObject* parent) : QQuickFolderDialog(parent) {}
