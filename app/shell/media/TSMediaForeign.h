#pragma once

// Qt's classes in the media module under the program's names
// (registerMediaTypes() registers them), in a header, where qmltyperegistrar
// expects declarations when it describes the module to the QML linter.
#include "app/shell/quick/QtQuickPin.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>
#include <QtQuickDialogs2/private/qquickabstractdialog_p.h>
#include <QtQuickDialogs2/private/qquickfiledialog_p.h>
#include <QtQuickDialogs2/private/qquickfolderdialog_p.h>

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
