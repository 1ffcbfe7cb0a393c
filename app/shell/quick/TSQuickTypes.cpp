/*
 * Gives the QML engine the names that the program's interface uses for its types. One function
 * does it in a single pass: first the revisions of the Qt Quick base classes, then the program's
 * own controls, Qt's switch under a program name, and the list proxies. It keeps no state and
 * makes no object of these types; their constructors run when QML creates them.
 */
#include "app/shell/quick/TSQuickTypes.h"

#include "app/models/TSAddSectionProxyModel.h"
#include "app/models/TSGroupProxyModel.h"
#include "app/models/TSSortFilterLimitProxyModel.h"
#include "app/models/TSSortFilterProxies.h"
#include "app/shell/TSQuickRendererInfo.h"
#include "app/shell/quick/QtQuickPin.h"
#include "app/shell/quick/TSQuickAccessibleLayer.h"
#include "app/shell/quick/TSQuickBusyIndicator.h"
#include "app/shell/quick/QuickRegistration.h"
#include "app/shell/quick/TSQuickControls.h"
#include "app/shell/quick/TSQuickForeign.h"

#include <QtQml/qqml.h>
#include <QtQuick/private/qquickimplicitsizeitem_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickcontainer_p.h>
#include <QtQuickTemplates2/private/qquickcontrol_p.h>
#include <QtQuickTemplates2/private/qquickpane_p.h>
#include <QtQuickTemplates2/private/qquickswitch_p.h>

void registerQuickTypes(const char* uri) {
  // The list holds the Qt classes that the controls below derive from, and bases further up:
  // TSQuickTextField comes from QQuickTextField, which itself derives from QQuickTextInput. A
  // control built on another Qt class needs that class added here too.
  quicktypes::registerBaseRevisions<QQuickItem, QQuickImplicitSizeItem, QQuickText, QQuickTextInput, QQuickControl,
                                    QQuickPane, QQuickContainer, QQuickAbstractButton, QQuickPopup, QQuickToolTip,
                                    QQuickSlider, QQuickComboBox, QQuickTextField, QQuickPlaceholderText,
                                    QQuickScrollBar, QQuickScrollView, QQuickSwipeView>(uri);

  // Our controls.
  quicktypes::registerElement<TSQuickToolTip>(uri, "TSQuickToolTip");
  // The string is the name QML looks up, and the compiler does not compare it with the class, so a
  // rename has to change both.
  quicktypes::registerElement<TSQuickTextInput>(uri, "TSQuickTextInput");
  quicktypes::registerElement<TSQuickPopup>(uri, "TSQuickPopup");
  quicktypes::registerElement<TSQuickSlider>(uri, "TSQuickSlider");
  quicktypes::registerElement<TSQuickComboBox>(uri, "TSQuickComboBox");
  quicktypes::registerElement<TSQuickTextField>(uri, "TSQuickTextField");
  quicktypes::registerElement<TSQuickPlaceholderText>(uri, "TSQuickPlaceholderText");
  quicktypes::registerElement<TSQuickScrollBar>(uri, "TSQuickScrollBar");
  quicktypes::registerElement<TSQuickScrollView>(uri, "TSQuickScrollView");
  quicktypes::registerElement<TSQuickSwipeView>(uri, "TSQuickSwipeView");
  quicktypes::registerElement<TSQuickBusyIndicator>(uri, "TSQuickBusyIndicator");
  quicktypes::registerElement<TSQuickRendererInfo>(uri, "TSQuickRendererInfo");
  // Registering the layer does not install the accessible factory; the constructor of the first
  // layer does.
  quicktypes::registerElement<TSQuickAccessibleLayer>(uri, "TSQuickAccessibleLayer");

  // Qt's own types under our names.
  quicktypes::registerElement<QQuickSwitch>(uri, "TSQuickSwitch");

  // --- Sorting and filtering proxies ---
  // The lists' proxies; their sorting base is no element of its own.
  quicktypes::registerElement<TSSortMultiFilterProxyModel>(uri, "TSSortMultiFilterProxyModel");
  quicktypes::registerElement<TSSortMultiLayerFilterProxyModel>(uri, "TSSortMultiLayerFilterProxyModel");

  // --- List proxies: row window, groups, section headers ---
  quicktypes::registerElement<TSSortFilterLimitProxyModel>(uri, "TSSortFilterLimitProxyModel");
  quicktypes::registerElement<TSGroupProxyModel>(uri, "TSGroupProxyModel");
  quicktypes::registerElement<TSAddSectionProxyModel>(uri, "TSAddSectionProxyModel");
}
