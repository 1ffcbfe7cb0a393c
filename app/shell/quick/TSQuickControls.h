#pragma once

#include "app/shell/quick/QtQuickPin.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquicktextinput_p.h>
#include <QtQuickControls2Impl/private/qquickplaceholdertext_p.h>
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
  QML_ELEMENT
public:
  explicit TSQuickToolTip(QQuickItem* parent = nullptr);

  // A tool tip is a popup, not an item, so QML has no mapToItem on it; these
  // map from the coordinates of its parent item.
  Q_INVOKABLE QPointF mapToItem(const QQuickItem* item, QPointF point) const;
  Q_INVOKABLE QPointF mapToItem(const QQuickItem* item, double x, double y) const;
};

class TSQuickTextInput : public QQuickTextInput {
  Q_OBJECT
  QML_ELEMENT
public:
  explicit TSQuickTextInput(QQuickItem* parent = nullptr);
};

class TSQuickPopup : public QQuickPopup {
  Q_OBJECT
  QML_ELEMENT
public:
  explicit TSQuickPopup(QObject* parent = nullptr);
};

class TSQuickSlider : public QQuickSlider {
  Q_OBJECT
  QML_ELEMENT
public:
  explicit TSQuickSlider(QQuickItem* parent = nullptr);
};

class TSQuickComboBox : public QQuickComboBox {
  Q_OBJECT
  QML_ELEMENT
public:
  explicit TSQuickComboBox(QQuickItem* parent = nullptr);
};

class TSQuickTextField : public QQuickTextField {
  Q_OBJECT
  QML_ELEMENT
public:
  explicit TSQuickTextField(QQuickItem* parent = nullptr);
};

class TSQuickPlaceholderText : public QQuickPlaceholderText {
  Q_OBJECT
  QML_ELEMENT
public:
  explicit TSQuickPlaceholderText(QQuickItem* parent = nullptr);
};

class TSQuickScrollBar : public QQuickScrollBar {
  Q_OBJECT
  QML_ELEMENT
public:
  explicit TSQuickScrollBar(QQuickItem* parent = nullptr);
};

class TSQuickScrollView : public QQuickScrollView {
  Q_OBJECT
  QML_ELEMENT
public:
  explicit TSQuickScrollView(QQuickItem* parent = nullptr);
};

class TSQuickSwipeView : public QQuickSwipeView {
  Q_OBJECT
  QML_ELEMENT
public:
  explicit TSQuickSwipeView(QQuickItem* parent = nullptr);
};

