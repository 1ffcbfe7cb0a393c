#include "app/shell/media/TSQuickDialogs.h"

#include "app/shell/media/TSWidgetFileDialog.h"

#include <QApplication>
#include <QDir>

TSQuickFileDialog::TSQuickFileDialog(QObject* parent) : QQuickFileDialog(parent) {}

void TSQuickFileDialog::componentComplete()
{
  // Opening a file works in Qt Quick's dialog; only saving needs Widgets'.
  // The handle made here is the one the dialog then opens (it makes its
  // own only while it has none), wired as it wires its own.
  if (!m_handle && fileMode() == SaveFile && !useNativeDialog()
      && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    m_handle = std::make_unique<TSWidgetFileDialog>();
    onCreate(m_handle.get());
    connect(m_handle.get(), &QPlatformDialogHelper::accept, this, &QQuickAbstractDialog::accept);
    connect(m_handle.get(), &QPlatformDialogHelper::reject, this, &QQuickAbstractDialog::reject);
  }
  QQuickFileDialog::componentComplete();
}

QUrl TSQuickFileDialog::localFileUrl(const QUrl& url)
{
  if (!url.scheme().isEmpty() || !url.host().isEmpty() || !QDir::isAbsolutePath(url.path()))
    return url;
  return QUrl::fromLocalFile(url.path());
}

TSQuickFolderDialog::TSQuickFolderDialog(QObject* parent) : QQuickFolderDialog(parent) {}
