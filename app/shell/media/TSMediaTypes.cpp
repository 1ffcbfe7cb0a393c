#include "app/shell/media/TSMediaTypes.h"

#include "app/shell/media/TSQRCodeFilter.h"
#include "app/shell/media/TSQuickDialogs.h"
#include "app/shell/quick/QuickRegistration.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QUrl>
#include <QVideoSink>
#include <QtQml/qqml.h>
#include <QtQuickDialogs2/private/qquickabstractdialog_p.h>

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

// Qt's classes that registerMediaTypes() gives the module under the
// program's names, declared once more for the QML tools (qmllint reads the
// qmltypes made from these); the engine takes them from the registration.
struct TSQuickFileDialogForeign {
  Q_GADGET
  QML_FOREIGN(QQuickFileDialog)
  QML_NAMED_ELEMENT(TSQuickFileDialogForeign)
  QML_UNCREATABLE("Use TSQuickFileDialog instead")
};

struct TSQuickAbstractDialogForeign {
  Q_GADGET
  QML_FOREIGN(QQuickAbstractDialog)
  QML_NAMED_ELEMENT(TSQuickAbstractDialogForeign)
  QML_UNCREATABLE("Use TSQuickFileDialog instead")
};

struct TSQuickFolderDialogForeign {
  Q_GADGET
  QML_FOREIGN(QQuickFolderDialog)
  QML_NAMED_ELEMENT(TSQuickFolderDialogForeign)
  QML_UNCREATABLE("Use TSQuickFolderDialog instead")
};

struct TSQuickMediaDevicesForeign {
  Q_GADGET
  QML_FOREIGN(QMediaDevices)
  QML_NAMED_ELEMENT(TSQuickMediaDevices)
};

struct TSQuickCaptureSessionForeign {
  Q_GADGET
  QML_FOREIGN(QMediaCaptureSession)
  QML_NAMED_ELEMENT(TSQuickCaptureSession)
};

struct TSQuickCameraForeign {
  Q_GADGET
  QML_FOREIGN(QCamera)
  QML_NAMED_ELEMENT(TSQuickCamera)
};

struct TSQuickVideoSinkForeign {
  Q_GADGET
  QML_FOREIGN(QVideoSink)
  QML_NAMED_ELEMENT(TSQuickVideoSink)
};

}  // namespace quicktypes

void registerMediaTypes(const char* uri) {
  quicktypes::registerElement<TSQuickFileDialog>(uri, "TSQuickFileDialog");
  quicktypes::registerElement<TSQuickFolderDialog>(uri, "TSQuickFolderDialog");
  // Qt's dialog classes, under names that say which to use instead.
  quicktypes::registerElement<QQuickFileDialog>(uri, "TSQuickFileDialogForeign",
                                                QStringLiteral("Use TSQuickFileDialog instead"));
  quicktypes::registerElement<QQuickAbstractDialog>(uri, "TSQuickAbstractDialogForeign",
                                                    QStringLiteral("Use TSQuickFileDialog instead"));
  quicktypes::registerElement<QQuickFolderDialog>(uri, "TSQuickFolderDialogForeign",
                                                  QStringLiteral("Use TSQuickFolderDialog instead"));

  quicktypes::registerElement<QMediaDevices>(uri, "TSQuickMediaDevices");
  quicktypes::registerElement<QMediaCaptureSession>(uri, "TSQuickCaptureSession");
  quicktypes::registerElement<QCamera>(uri, "TSQuickCamera");
  quicktypes::registerElement<QVideoSink>(uri, "TSQuickVideoSink");
  qmlRegisterTypesAndRevisions<quicktypes::TSQuickCameraFormatForeign, quicktypes::TSQuickCameraDeviceForeign>(uri, 1);
  // Qt Multimedia keeps its video item's class private (and Debian ships no
  // private Multimedia headers): the name stands for a QML file around it.
  qmlRegisterType(QUrl(QStringLiteral("qrc:/tessaro/quick/TSQuickVideoOutput.qml")), uri, 1, 0, "TSQuickVideoOutput");

  qmlRegisterTypesAndRevisions<TSQRCodeFilter>(uri, 1);
}

#include "TSMediaTypes.moc"
