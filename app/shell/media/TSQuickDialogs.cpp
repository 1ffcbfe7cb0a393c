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

namespace {

// Qt Quick's drawn dialogs write their selected row in the highlighted-text
// colour (white) on the row's colour, light with a touch of the highlight:
// white on light blue, which nobody reads. Their rows write their text in
// the text colour, selected or not, as every other row does. The drawn
// dialog is the helper's child until it first shows (then the window's);
// the colour it is given stays with it.
void readableSelectedRow(QPlatformDialogHelper* dialog, const char* drawnClass)
{
  if (dialog == nullptr)
    return;
  for (QObject* drawn : dialog->findChildren<QObject*>(Qt::FindDirectChildrenOnly)) {
    if (!drawn->inherits(drawnClass))
      continue;
    if (auto* palette = qvariant_cast<QObject*>(drawn->property("palette")))
      palette->setProperty("highlightedText", palette->property("text"));
  }
}

}  // namespace

void TSQuickFileDialog::onShow(QPlatformDialogHelper* dialog)
{
  QQuickFileDialog::onShow(dialog);
  if (qobject_cast<TSWidgetFileDialog*>(dialog) == nullptr)
    readableSelectedRow(dialog, "QQuickFileDialogImpl");
}

QUrl TSQuickFileDialog::localFileUrl(const QUrl& url)
{
  if (!url.scheme().isEmpty() || !url.host().isEmpty() || !QDir::isAbsolutePath(url.path()))
    return url;
  return QUrl::fromLocalFile(url.path());
}

TSQuickFolderDialog::TSQuickFolderDialog(QObject* parent) : QQuickFolderDialog(parent) {}

void TSQuickFolderDialog::onShow(QPlatformDialogHelper* dialog)
{
  QQuickFolderDialog::onShow(dialog);
  readableSelectedRow(dialog, "QQuickFolderDialogImpl");
}
