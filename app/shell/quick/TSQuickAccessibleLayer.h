#pragma once

#include "app/shell/quick/QtQuickPin.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A layer of the window whose whole content a screen reader can be kept
// from: the screens behind a modal popup, which the user cannot reach while
// the popup is up. Qt's `Accessible.ignored` leaves an item's content in the
// tree (its children take its place), so the layer has an accessible of its
// own: a pane that, while hiddenFromReaders, has no children and is not
// showing. The first layer made installs the program's accessibles: the
// layers', and the text fields', of which a password field reads by its
// label or hint where Qt 6.4 tells its name as empty.
class TSQuickAccessibleLayer : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool hiddenFromReaders READ hiddenFromReaders WRITE setHiddenFromReaders NOTIFY
                 hiddenFromReadersChanged)
public:
  explicit TSQuickAccessibleLayer(QQuickItem* parent = nullptr);

  bool hiddenFromReaders() const { return m_hidden; }
  void setHiddenFromReaders(bool hidden);

signals:
  void hiddenFromReadersChanged();

protected:
  void componentComplete() override;

private:
  bool m_hidden = false;
};
