#include "app/shell/quick/TSQuickTypes.h"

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
#include <QtQuickDialogs2/private/qquickabstractdialog_p.h>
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

}  // namespace quicktypes

void registerQuickTypes(const char* uri) {
  // Our controls.
  qmlRegisterType<TSQuickToolTip>(uri, 1, 0, "TSQuickToolTip");
  qmlRegisterType<TSQuickTextInput>(uri, 1, 0, "TSQuickTextInput");
  qmlRegisterType<TSQuickPopup>(uri, 1, 0, "TSQuickPopup");
  qmlRegisterType<TSQuickSlider>(uri, 1, 0, "TSQuickSlider");
  qmlRegisterType<TSQuickComboBox>(uri, 1, 0, "TSQuickComboBox");
  qmlRegisterType<TSQuickTextField>(uri, 1, 0, "TSQuickTextField");
  qmlRegisterType<TSQuickPlaceholderText>(uri, 1, 0, "TSQuickPlaceholderText");
  qmlRegisterType<TSQuickScrollBar>(uri, 1, 0, "TSQuickScrollBar");
  qmlRegisterType<TSQuickScrollView>(uri, 1, 0, "TSQuickScrollView");
  qmlRegisterType<TSQuickSwipeView>(uri, 1, 0, "TSQuickSwipeView");
  qmlRegisterType<TSQuickFileDialog>(uri, 1, 0, "TSQuickFileDialog");
  qmlRegisterType<TSQuickFolderDialog>(uri, 1, 0, "TSQuickFolderDialog");
  qmlRegisterType<TSQuickBusyIndicator>(uri, 1, 0, "TSQuickBusyIndicator");

  // Qt's own types under our names.
  qmlRegisterType<QQuickSwitch>(uri, 1, 0, "TSQuickSwitch");
  qmlRegisterType<QMediaDevices>(uri, 1, 0, "TSQuickMediaDevices");
  qmlRegisterType<QMediaCaptureSession>(uri, 1, 0, "TSQuickCaptureSession");
  qmlRegisterType<QCamera>(uri, 1, 0, "TSQuickCamera");
  qmlRegisterType<QVideoSink>(uri, 1, 0, "TSQuickVideoSink");
  qmlRegisterTypesAndRevisions<quicktypes::TSQuickCameraFormatForeign, quicktypes::TSQuickCameraDeviceForeign>(uri, 1);
  // Qt Multimedia keeps its video item's class private (and Debian ships no
  // private Multimedia headers): the name stands for a QML file around it.
  qmlRegisterType(QUrl(QStringLiteral("qrc:/tessaro/quick/TSQuickVideoOutput.qml")), uri, 1, 0, "TSQuickVideoOutput");
  qmlRegisterUncreatableType<QQuickFileDialog>(uri, 1, 0, "TSQuickFileDialogForeign",
                                               QStringLiteral("Use TSQuickFileDialog instead"));
  qmlRegisterUncreatableType<QQuickAbstractDialog>(uri, 1, 0, "TSQuickAbstractDialogForeign",
                                                   QStringLiteral("Use TSQuickFileDialog instead"));
  qmlRegisterUncreatableType<QQuickFolderDialog>(uri, 1, 0, "TSQuickFolderDialogForeign",
                                                 QStringLiteral("Use TSQuickFolderDialog instead"));
}

#include "TSQuickTypes.moc"
