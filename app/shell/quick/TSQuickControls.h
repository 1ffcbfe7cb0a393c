#pragma once

#include "app/shell/quick/QtQuickPin.h"

#include <QtQuick/private/qquicktextinput_p.h>
#include <QtQuickControls2Impl/private/qquickplaceholdertext_p.h>
#include <QtQuickDialogs2/private/qquickfiledialog_p.h>
#include <QtQuickDialogs2/private/qquickfolderdialog_p.h>
#include <QtQuickTemplates2/private/qquickcombobox_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickscrollbar_p.h>
#include <QtQuickTemplates2/private/qquickscrollview_p.h>
#include <QtQuickTemplates2/private/qquickslider_p.h>
#include <QtQuickTemplates2/private/qquickswipeview_p.h>
#include <QtQuickTemplates2/private/qquicktextfield_p.h>
#include <QtQuickTemplates2/private/qquicktooltip_p.h>

// The interface names its controls through the program's own module, so that
// a Qt upgrade or a changed default touches these classes and not every QML
// file. Defaults are written through the meta-object system in the
// constructors: QML assigns its own values after construction, so a value
// written in QML always wins.

class TSQuickToolTip : public QQuickToolTip {
  Q_OBJECT
public:
  explicit TSQuickToolTip(QQuickItem* parent = nullptr);

  // A tool tip is a popup, not an item, so QML has no mapToItem on it; these
  // map from the coordinates of its parent item.
  Q_INVOKABLE QPointF mapToItem(const QQuickItem* item, QPointF point) const;
  Q_INVOKABLE QPointF mapToItem(const QQuickItem* item, double x, double y) const;
};

class TSQuickTextInput : public QQuickTextInput {
  Q_OBJECT
public:
  explicit TSQuickTextInput(QQuickItem* parent = nullptr);
};

class TSQuickPopup : public QQuickPopup {
  Q_OBJECT
public:
  explicit TSQuickPopup(QObject* parent = nullptr);
};

class TSQuickSlider : public QQuickSlider {
  Q_OBJECT
public:
  explicit TSQuickSlider(QQuickItem* parent = nullptr);
};

class TSQuickComboBox : public QQuickComboBox {
  Q_OBJECT
public:
  explicit TSQuickComboBox(QQuickItem* parent = nullptr);
};

class TSQuickTextField : public QQuickTextField {
  Q_OBJECT
public:
  explicit TSQuickTextField(QQuickItem* parent = nullptr);
};

class TSQuickPlaceholderText : public QQuickPlaceholderText {
  Q_OBJECT
public:
  explicit TSQuickPlaceholderText(QQuickItem* parent = nullptr);
};

class TSQuickScrollBar : public QQuickScrollBar {
  Q_OBJECT
public:
  explicit TSQuickScrollBar(QQuickItem* parent = nullptr);
};

class TSQuickScrollView : public QQuickScrollView {
  Q_OBJECT
public:
  explicit TSQuickScrollView(QQuickItem* parent = nullptr);
};

class TSQuickSwipeView : public QQuickSwipeView {
  Q_OBJECT
public:
  explicit TSQuickSwipeView(QQuickItem* parent = nullptr);
};

class TSQuickFileDialog : public QQuickFileDialog {
  Q_OBJECT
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

  QUrl chosenFile() const { return localFileUrl(selectedFile()); }
  // Qt 6.4's own dialog (the one drawn in the window where the desktop
  // offers none) answers a typed file name as a URL without its "file"
  // scheme, which no reader of a URL takes for a local file: an absolute
  // path without scheme or host becomes a local file URL, anything else
  // stays as it came.
  static QUrl localFileUrl(const QUrl& url);
};

class TSQuickFolderDialog : public QQuickFolderDialog {
  Q_OBJECT
public:
  explicit TSQuickFolderDialog(QObject* parent = nullptr);
};
