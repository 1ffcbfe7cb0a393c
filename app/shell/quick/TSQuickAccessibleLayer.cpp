#include "app/shell/quick/TSQuickAccessibleLayer.h"

#include <QAccessible>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktextinput_p.h>

namespace {

// Qt Quick's accessible of an item, with nothing in it and not showing while
// the layer is hidden from readers.
class LayerAccessible : public QAccessibleQuickItem {
public:
  explicit LayerAccessible(TSQuickAccessibleLayer* layer) : QAccessibleQuickItem(layer) {}

  int childCount() const override { return hidden() ? 0 : QAccessibleQuickItem::childCount(); }
  QAccessibleInterface* child(int index) const override {
    return hidden() ? nullptr : QAccessibleQuickItem::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return hidden() ? -1 : QAccessibleQuickItem::indexOfChild(child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return hidden() ? nullptr : QAccessibleQuickItem::childAt(x, y);
  }
  // A pane, where a plain item reads as a filler: it groups what it holds.
  QAccessible::Role role() const override { return QAccessible::Pane; }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleQuickItem::state();
    if (hidden())
      state.invisible = true;
    return state;
  }

private:
  bool hidden() const {
    const auto* layer = qobject_cast<const TSQuickAccessibleLayer*>(object());
    return layer != nullptr && layer->hiddenFromReaders();
  }
};

// Qt 6.4 tells a password field's name as empty whatever it was given
// (its Accessible.name is emptied while it is a password), so that a reader
// would hear it as an unnamed field: it reads by the label the field names
// as its `readerName`, or without one by its hint, which Qt gives it as its
// description (and then no description, or it would be read twice). Its
// value and text are the dots it shows, never the password.
class FieldAccessible : public QAccessibleQuickItem {
public:
  explicit FieldAccessible(QQuickItem* field) : QAccessibleQuickItem(field) {}

  QString text(QAccessible::Text kind) const override {
    if (!state().passwordEdit)
      return QAccessibleQuickItem::text(kind);
    if (kind == QAccessible::Value)
      return shown();
    const QString own = QAccessibleQuickItem::text(kind);
    if (kind != QAccessible::Name && kind != QAccessible::Description)
      return own;
    const QString hint = QAccessibleQuickItem::text(QAccessible::Description);
    QString name = QAccessibleQuickItem::text(QAccessible::Name);
    if (name.isEmpty())
      name = object()->property("readerName").toString();
    if (kind == QAccessible::Name)
      return name.isEmpty() ? hint : name;
    return name.isEmpty() || name == hint ? QString() : own;
  }

  QString text(int startOffset, int endOffset) const override {
    if (!state().passwordEdit)
      return QAccessibleQuickItem::text(startOffset, endOffset);
    return shown().mid(startOffset, endOffset - startOffset);
  }

private:
  QString shown() const { return object()->property("displayText").toString(); }
};

QAccessibleInterface* programAccessible(const QString& /*className*/, QObject* object) {
  if (auto* layer = qobject_cast<TSQuickAccessibleLayer*>(object))
    return new LayerAccessible(layer);
  if (auto* field = qobject_cast<QQuickTextInput*>(object)) {
    if (QQuickItemPrivate::get(field)->isAccessible)
      return new FieldAccessible(field);
  }
  return nullptr;
}

}  // namespace

TSQuickAccessibleLayer::TSQuickAccessibleLayer(QQuickItem* parent) : QQuickItem(parent) {
  // The program's accessibles (the layer's, the fields'), installed with
  // the first layer, once Qt Quick has installed its own (with its first
  // window): the factory installed last is asked first.
  static const bool installed = [] {
    QAccessible::installFactory(programAccessible);
    return true;
  }();
  Q_UNUSED(installed)
}

void TSQuickAccessibleLayer::componentComplete() {
  QQuickItem::componentComplete();
  // An item without Accessible's properties is no accessible of its own:
  // its children would stand in the tree in its place. (Made once QML has
  // made the layer's own data, which it would otherwise replace.)
  qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, true);
}

void TSQuickAccessibleLayer::setHiddenFromReaders(bool hidden) {
  if (hidden == m_hidden)
    return;
  m_hidden = hidden;
  // A reader that keeps the tree learns that the layer went or came, and
  // asks for its children again.
  if (QAccessible::isActive()) {
    QAccessibleEvent shown(this, hidden ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reordered);
  }
  emit hiddenFromReadersChanged();
}
