#include "app/shell/quick/TSQuickTypes.h"

#include "app/models/TSAddSectionProxyModel.h"
#include "app/models/TSGroupProxyModel.h"
#include "app/models/TSSortFilterLimitProxyModel.h"
#include "app/models/TSSortFilterProxies.h"
#include "app/shell/quick/QtQuickPin.h"
#include "app/shell/quick/TSQuickBusyIndicator.h"
#include "app/shell/quick/TSQuickControls.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QUrl>
#include <QVideoSink>
#include <QtQml/qqml.h>
#include <QtQuick/private/qquickimplicitsizeitem_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuickDialogs2/private/qquickabstractdialog_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickcontainer_p.h>
#include <QtQuickTemplates2/private/qquickcontrol_p.h>
#include <QtQuickTemplates2/private/qquickpane_p.h>
#include <QtQuickTemplates2/private/qquickswitch_p.h>

namespace quicktypes {

// The camera's value types carry lower-case names, as QML wants of value
// types. They take the module's major version from the registration call.
struct TSQuickCameraFormatForeign {
  Q_GADGET
  QML_FOREIGN(QCameraFormat)
  QML_NAMED_ELEMENT(tsQuickCameraFormat)
};

struct TSQuickCameraDeviceForeign {
  Q_GADGET
  QML_FOREIGN(QCameraDevice)
  QML_NAMED_ELEMENT(tsQuickCameraDevice)
  QML_UNCREATABLE("Use TSQuickCamera instead")
};

// Qt's controls mark the members they gained after their first release with
// the Qt version that added them (2.1 ... 6.4); registered plainly under 1.0
// they would all be hidden. Each name is registered with the revision of the
// Qt it is built against, so every member of that Qt is reachable.
constexpr QTypeRevision kQtRevision = QTypeRevision::fromVersion(QT_VERSION_MAJOR, QT_VERSION_MINOR);

template <typename T>
void registerElement(const char* uri, const char* name, const QString& noCreationReason = {}) {
  const bool creatable = noCreationReason.isEmpty();
  QQmlPrivate::RegisterType type = {
      1,
      QQmlPrivate::QmlMetaType<T>::self(),
      QQmlPrivate::QmlMetaType<T>::list(),
      creatable ? int(sizeof(T)) : 0,
      creatable ? QQmlPrivate::Constructors<T>::createInto : nullptr,
      nullptr,
      noCreationReason,
      QQmlPrivate::ValueType<T, void>::create,
      uri,
      QTypeRevision::fromVersion(1, 0),
      name,
      QQmlPrivate::StaticMetaObject<T>::staticMetaObject(),
      QQmlPrivate::attachedPropertiesFunc<T>(),
      QQmlPrivate::attachedPropertiesMetaObject<T>(),
      QQmlPrivate::StaticCastSelector<T, QQmlParserStatus>::cast(),
      QQmlPrivate::StaticCastSelector<T, QQmlPropertyValueSource>::cast(),
      QQmlPrivate::StaticCastSelector<T, QQmlPropertyValueInterceptor>::cast(),
      nullptr,
      nullptr,
      nullptr,
      kQtRevision,
      QQmlPrivate::StaticCastSelector<T, QQmlFinalizerHook>::cast(),
  };
  QQmlPrivate::qmlregister(QQmlPrivate::TypeRegistration, &type);
}

// The revision a class's members are checked against is the one its own
// registration in the module gives; Qt's classes that ours derive from get
// nameless registrations for that alone.
template <typename... Bases>
void registerBaseRevisions(const char* uri) {
  (registerElement<Bases>(uri, nullptr), ...);
}

}  // namespace quicktypes

void registerQuickTypes(const char* uri) {
  quicktypes::registerBaseRevisions<QQuickItem, QQuickImplicitSizeItem, QQuickText, QQuickTextInput, QQuickControl,
                                    QQuickPane, QQuickContainer, QQuickAbstractButton, QQuickPopup, QQuickToolTip,
                                    QQuickSlider, QQuickComboBox, QQuickTextField, QQuickPlaceholderText,
                                    QQuickScrollBar, QQuickScrollView, QQuickSwipeView>(uri);

  // Our controls.
  quicktypes::registerElement<TSQuickToolTip>(uri, "TSQuickToolTip");
  quicktypes::registerElement<TSQuickTextInput>(uri, "TSQuickTextInput");
  quicktypes::registerElement<TSQuickPopup>(uri, "TSQuickPopup");
  quicktypes::registerElement<TSQuickSlider>(uri, "TSQuickSlider");
  quicktypes::registerElement<TSQuickComboBox>(uri, "TSQuickComboBox");
  quicktypes::registerElement<TSQuickTextField>(uri, "TSQuickTextField");
  quicktypes::registerElement<TSQuickPlaceholderText>(uri, "TSQuickPlaceholderText");
  quicktypes::registerElement<TSQuickScrollBar>(uri, "TSQuickScrollBar");
  quicktypes::registerElement<TSQuickScrollView>(uri, "TSQuickScrollView");
  quicktypes::registerElement<TSQuickSwipeView>(uri, "TSQuickSwipeView");
  quicktypes::registerElement<TSQuickFileDialog>(uri, "TSQuickFileDialog");
  quicktypes::registerElement<TSQuickFolderDialog>(uri, "TSQuickFolderDialog");
  quicktypes::registerElement<TSQuickBusyIndicator>(uri, "TSQuickBusyIndicator");

  // Qt's own types under our names.
  quicktypes::registerElement<QQuickSwitch>(uri, "TSQuickSwitch");
  quicktypes::registerElement<QMediaDevices>(uri, "TSQuickMediaDevices");
  quicktypes::registerElement<QMediaCaptureSession>(uri, "TSQuickCaptureSession");
  quicktypes::registerElement<QCamera>(uri, "TSQuickCamera");
  quicktypes::registerElement<QVideoSink>(uri, "TSQuickVideoSink");
  qmlRegisterTypesAndRevisions<quicktypes::TSQuickCameraFormatForeign, quicktypes::TSQuickCameraDeviceForeign>(uri, 1);
  // Qt Multimedia keeps its video item's class private (and Debian ships no
  // private Multimedia headers): the name stands for a QML file around it.
  qmlRegisterType(QUrl(QStringLiteral("qrc:/tessaro/quick/TSQuickVideoOutput.qml")), uri, 1, 0, "TSQuickVideoOutput");
  quicktypes::registerElement<QQuickFileDialog>(uri, "TSQuickFileDialogForeign", QStringLiteral("Use TSQuickFileDialog instead"));
  quicktypes::registerElement<QQuickAbstractDialog>(uri, "TSQuickAbstractDialogForeign", QStringLiteral("Use TSQuickFileDialog instead"));
  quicktypes::registerElement<QQuickFolderDialog>(uri, "TSQuickFolderDialogForeign", QStringLiteral("Use TSQuickFolderDialog instead"));

  // --- Sorting and filtering proxies ---
  // The lists' proxies; their sorting base is no element of its own.
  quicktypes::registerElement<TSSortMultiFilterProxyModel>(uri, "TSSortMultiFilterProxyModel");
  quicktypes::registerElement<TSSortMultiLayerFilterProxyModel>(uri, "TSSortMultiLayerFilterProxyModel");

  // --- List proxies: row window, groups, section headers ---
  quicktypes::registerElement<TSSortFilterLimitProxyModel>(uri, "TSSortFilterLimitProxyModel");
  quicktypes::registerElement<TSGroupProxyModel>(uri, "TSGroupProxyModel");
  quicktypes::registerElement<TSAddSectionProxyModel>(uri, "TSAddSectionProxyModel");
}

#include "TSQuickTypes.moc"
