/*
 * Fills one QML module, whose uri the caller passes in, with the program's dialogs, Qt's dialog
 * and camera classes, a QML-file video item and the QR filter. Some names are given here as
 * strings, while others come from macros in the type declarations. Every version number written
 * here has major version 1, so one import covers them.
 */
#include "app/shell/media/TSMediaTypes.h"

#include "app/shell/media/TSMediaForeign.h"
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

void registerMediaTypes(const char* uri) {
  quicktypes::registerElement<TSQuickFileDialog>(uri, "TSQuickFileDialog");
  quicktypes::registerElement<TSQuickFolderDialog>(uri, "TSQuickFolderDialog");
  // Qt's dialog classes, under names that say which to use instead.
  quicktypes::registerElement<QQuickFileDialog>(uri, "TSQuickFileDialogForeign",
                                                QStringLiteral("Use TSQuickFileDialog instead"));
  // The base class of both choosers has no wrapper of its own here, so its message points to the
  // file chooser.
  quicktypes::registerElement<QQuickAbstractDialog>(uri, "TSQuickAbstractDialogForeign",
                                                    QStringLiteral("Use TSQuickFileDialog instead"));
  quicktypes::registerElement<QQuickFolderDialog>(uri, "TSQuickFolderDialogForeign",
                                                  QStringLiteral("Use TSQuickFolderDialog instead"));

  // These four names are repeated in TSMediaForeign.h: rename one in both places, or qmllint
  // checks against a name the engine does not know.
  quicktypes::registerElement<QMediaDevices>(uri, "TSQuickMediaDevices");
  quicktypes::registerElement<QMediaCaptureSession>(uri, "TSQuickCaptureSession");
  quicktypes::registerElement<QCamera>(uri, "TSQuickCamera");
  quicktypes::registerElement<QVideoSink>(uri, "TSQuickVideoSink");
  // No names are passed: QML_NAMED_ELEMENT in the two structs supplies them, so a rename there
  // also changes what the engine sees.
  qmlRegisterTypesAndRevisions<quicktypes::TSQuickCameraFormatForeign, quicktypes::TSQuickCameraDeviceForeign>(uri, 1);
  // Qt Multimedia keeps its video item's class private (and Debian ships no
  // private Multimedia headers): the name stands for a QML file around it.
  qmlRegisterType(QUrl(QStringLiteral("qrc:/tessaro/quick/TSQuickVideoOutput.qml")), uri, 1, 0, "TSQuickVideoOutput");

  qmlRegisterTypesAndRevisions<TSQRCodeFilter>(uri, 1);
}
