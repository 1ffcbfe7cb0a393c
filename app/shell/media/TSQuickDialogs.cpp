#include "app/shell/media/TSQuickDialogs.h"

#include "app/shell/media/TSWidgetFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QMetaProperty>
#include <QWindow>

#include <algorithm>
#include <cmath>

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
// the text colour, selected or not, as every other row does.
void readableSelectedRow(QObject* drawn)
{
  if (auto* palette = qvariant_cast<QObject*>(drawn->property("palette")))
    palette->setProperty("highlightedText", palette->property("text"));
}

// The drawn dialog's texts at the user's text zoom. Its controls take the
// dialog's font; a row's size and date are three quarters of it. As with
// the interface's own texts (Globals.textPixelSize), above the zoom of 1
// the least of them comes up towards 14 pixels, reached at 1.5. The dialog
// grows as its font does, within the window, so that its rows, its path
// and its filter keep their room; at 1 it keeps the style's font and size.
void zoomDialog(QObject* drawn, qreal zoom, const QWindow* window)
{
  const QMetaObject* meta = drawn->metaObject();
  const QMetaProperty font = meta->property(meta->indexOfProperty("font"));
  const QMetaProperty width = meta->property(meta->indexOfProperty("width"));
  const QMetaProperty height = meta->property(meta->indexOfProperty("height"));
  if (!font.isValid() || !width.isValid() || !height.isValid())
    return;
  font.reset(drawn);
  width.reset(drawn);
  height.reset(drawn);
  if (zoom == 1 || zoom <= 0)
    return;
  QFont zoomed = font.read(drawn).value<QFont>();
  const int stylePixels = QFontInfo(zoomed).pixelSize();
  constexpr qreal leastPixels = 14;
  constexpr qreal leastShare = 0.75;
  const qreal least = zoom > 1 ? leastPixels * std::min<qreal>(1, (zoom - 1) / 0.5) / leastShare : 0;
  const int pixels = int(std::ceil(std::max(stylePixels * zoom, least)));
  zoomed.setPixelSize(pixels);
  font.write(drawn, zoomed);
  if (pixels <= stylePixels || stylePixels <= 0)
    return;
  const qreal grow = qreal(pixels) / stylePixels;
  constexpr qreal windowMargin = 20;
  qreal grownWidth = drawn->property("implicitWidth").toReal() * grow;
  qreal grownHeight = drawn->property("implicitHeight").toReal() * grow;
  if (window != nullptr) {
    grownWidth = std::min<qreal>(grownWidth, window->width() - 2 * windowMargin);
    grownHeight = std::min<qreal>(grownHeight, window->height() - 2 * windowMargin);
  }
  if (grownWidth > width.read(drawn).toReal())
    width.write(drawn, grownWidth);
  if (grownHeight > height.read(drawn).toReal())
    height.write(drawn, grownHeight);
}

}  // namespace

void TSDrawnDialog::show(QPlatformDialogHelper* helper, const char* drawnClass, QWindow* window)
{
  m_window = window;
  if (m_drawn.isNull() && helper != nullptr) {
    for (QObject* drawn : helper->findChildren<QObject*>(Qt::FindDirectChildrenOnly)) {
      if (drawn->inherits(drawnClass)) {
        m_drawn = drawn;
        readableSelectedRow(drawn);
        break;
      }
    }
  }
  applyZoom();
}

bool TSDrawnDialog::setZoom(qreal zoom)
{
  if (zoom == m_zoom)
    return false;
  m_zoom = zoom;
  applyZoom();
  return true;
}

void TSDrawnDialog::applyZoom()
{
  if (!m_drawn.isNull())
    zoomDialog(m_drawn, m_zoom, m_window);
}

void TSQuickFileDialog::onShow(QPlatformDialogHelper* dialog)
{
  QQuickFileDialog::onShow(dialog);
  if (qobject_cast<TSWidgetFileDialog*>(dialog) == nullptr)
    m_drawn.show(dialog, "QQuickFileDialogImpl", parentWindow());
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
  m_drawn.show(dialog, "QQuickFolderDialogImpl", parentWindow());
}
