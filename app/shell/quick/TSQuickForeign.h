#pragma once

#include "app/shell/quick/QtQuickPin.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuickTemplates2/private/qquickswitch_p.h>

namespace quicktypes {

// Qt's switch under the program's name, declared once more for the QML tools
// (qmllint reads the qmltypes made from it), in a header, where
// qmltyperegistrar expects declarations; the engine takes it from
// registerQuickTypes().
struct TSQuickSwitchForeign {
  Q_GADGET
  QML_FOREIGN(QQuickSwitch)
  QML_NAMED_ELEMENT(TSQuickSwitch)
};

}  // namespace quicktypes
