#pragma once

#include "app/shell/quick/QtQuickPin.h"

#include <QPointer>
#include <QUrl>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <QtQuickDialogs2/private/qquickfiledialog_p.h>
#include <QtQuickDialogs2/private/qquickfolderdialog_p.h>

// The file and folder choosers under the program's names. They live in the
// media module (TSMediaTypes.h) with the camera: Qt Quick Dialogs is loaded
// only when a screen that chooses a file or folder first imports it.
//
// Where Qt Quick draws the dialog itself, it draws it in the window's own
// pixels at the style's font, outside the interface's scaled layout: its
// texts follow the user's text zoom through textZoom (the interface binds
// Globals.pixelScaleFactor to it), as the interface's own texts do.

// The drawn dialog of a file or folder chooser, as the chooser shows it.
class TSDrawnDialog {
public:
  // Sets the dialog's font and size for the zoom and remembers the dialog
  // (it is the helper's child only until it first shows) and the window
  // it is drawn in.
  void show(QPlatformDialogHelper* helper, const char* drawnClass, QWindow* window);
  qreal zoom() const { return m_zoom; }
  // Whether the zoom changed; a shown dialog takes it at once.
  bool setZoom(qreal zoom);

private:
  void applyZoom();

  qreal m_zoom = 1;
  QPointer<QObject> m_drawn;
  QPointer<QWindow> m_window;
};

class TSQuickFileDialog : public QQuickFileDialog {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal textZoom READ textZoom WRITE setTextZoom NOTIFY textZoomChanged)
  // The selected file as a local file URL: what a save dialog's readers
  // take (see localFileUrl).
  Q_PROPERTY(QUrl chosenFile READ chosenFile NOTIFY selectedFileChanged)
public:
  // The option bits of the platform file dialog, by name, for QML's
  // "options" property.
  enum Options {
    ShowDirsOnly = 1,
    DontResolveSymlinks = 2,
    DontConfirmOverwrite = 4,
    DontUseNativeDialog = 8,
    ReadOnly = 16,
    HideNameFilterDetails = 32,
    DontUseCustomDirectoryIcons = 64,
  };
  Q_ENUM(Options)

  explicit TSQuickFileDialog(QObject* parent = nullptr);

  qreal textZoom() const { return m_drawn.zoom(); }
  void setTextZoom(qreal zoom)
  {
    if (m_drawn.setZoom(zoom))
      emit textZoomChanged();
  }

  QUrl chosenFile() const { return localFileUrl(selectedFile()); }
  // Qt 6.4's own dialog (the one drawn in the window where the desktop
  // offers none) answers a typed file name as a URL without its "file"
  // scheme, which no reader of a URL takes for a local file: an absolute
  // path without scheme or host becomes a local file URL, anything else
  // stays as it came.
  static QUrl localFileUrl(const QUrl& url);

signals:
  void textZoomChanged();

protected:
  // A save dialog of a program with Qt Widgets gets Widgets' dialog where
  // the platform offers none (TSWidgetFileDialog.h), in place of the one
  // Qt Quick draws; chosen once the dialog's properties are set.
  void componentComplete() override;
  // Qt Quick's drawn dialog with its selected row readable (see the
  // definition) and its texts at the zoom.
  void onShow(QPlatformDialogHelper* dialog) override;

private:
  TSDrawnDialog m_drawn;
};

class TSQuickFolderDialog : public QQuickFolderDialog {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal textZoom READ textZoom WRITE setTextZoom NOTIFY textZoomChanged)
public:
  explicit TSQuickFolderDialog(QObject* parent = nullptr);

  qreal textZoom() const { return m_drawn.zoom(); }
  void setTextZoom(qreal zoom)
  {
    if (m_drawn.setZoom(zoom))
      emit textZoomChanged();
  }

signals:
  void textZoomChanged();

protected:
  // Qt Quick's drawn dialog with its selected row readable and its texts
  // at the zoom, as the file dialog's.
  void onShow(QPlatformDialogHelper* dialog) override;

private:
  TSDrawnDialog m_drawn;
};
