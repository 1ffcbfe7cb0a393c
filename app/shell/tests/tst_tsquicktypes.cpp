// The program's QML names for controls, dialogs and camera types: each one
// in its module at 1.0 (the controls in the program's, the dialogs and the
// camera's types in the media module), standing for the class it should,
// creatable or not with the reason QML reports.

#include <QtTest>

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QtQml/private/qhashedstring_p.h>
#include <QtQml/private/qqmlmetatype_p.h>

#include "app/shell/media/TSMediaTypes.h"
#include "app/shell/media/TSQuickDialogs.h"
#include "app/shell/quick/TSQuickTypes.h"

namespace {
constexpr auto kModule = "com.quennic.tessaro";

QQmlType typeNamed(const QString& name, int major = 1, int minor = 0, const char* module = kModule) {
  return QQmlMetaType::qmlType(QHashedStringRef(name), QHashedStringRef(QString::fromLatin1(module)),
                               QTypeRevision::fromVersion(major, minor));
}
}  // namespace

class TestQuickTypes : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    registerQuickTypes();
    registerMediaTypes();
  }

  void names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");  // empty: a QML file
    QTest::addColumn<QString>("noCreationReason");  // empty: creatable
    QTest::addColumn<QByteArray>("module");

    const auto row = [](const char* name, const char* className, const char* reason = "") {
      QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(className) << QString::fromLatin1(reason)
                          << QByteArray(kModule);
    };
    const auto media = [](const char* name, const char* className, const char* reason = "") {
      QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(className) << QString::fromLatin1(reason)
                          << QByteArray(kMediaUri);
    };
    row("TSQuickToolTip", "TSQuickToolTip");
    row("TSQuickTextInput", "TSQuickTextInput");
    row("TSQuickPopup", "TSQuickPopup");
    row("TSQuickSlider", "TSQuickSlider");
    row("TSQuickComboBox", "TSQuickComboBox");
    row("TSQuickTextField", "TSQuickTextField");
    row("TSQuickPlaceholderText", "TSQuickPlaceholderText");
    row("TSQuickScrollBar", "TSQuickScrollBar");
    row("TSQuickScrollView", "TSQuickScrollView");
    row("TSQuickSwipeView", "TSQuickSwipeView");
    media("TSQuickFileDialog", "TSQuickFileDialog");
    media("TSQuickFolderDialog", "TSQuickFolderDialog");
    row("TSQuickBusyIndicator", "TSQuickBusyIndicator");
    row("TSQuickAccessibleLayer", "TSQuickAccessibleLayer");
    row("TSQuickSwitch", "QQuickSwitch");
    media("TSQuickMediaDevices", "QMediaDevices");
    media("TSQuickCaptureSession", "QMediaCaptureSession");
    media("TSQuickCamera", "QCamera");
    media("TSQuickVideoSink", "QVideoSink");
    media("TSQuickVideoOutput", "");
    media("TSQuickFileDialogForeign", "QQuickFileDialog", "Use TSQuickFileDialog instead");
    media("TSQuickAbstractDialogForeign", "QQuickAbstractDialog", "Use TSQuickFileDialog instead");
    media("TSQuickFolderDialogForeign", "QQuickFolderDialog", "Use TSQuickFolderDialog instead");
    media("tsQuickCameraFormat", "QCameraFormat");
    media("tsQuickCameraDevice", "QCameraDevice", "Use TSQuickCamera instead");
  }

  void names() {
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    QFETCH(QString, noCreationReason);
    QFETCH(QByteArray, module);

    const QQmlType type = typeNamed(name, 1, 0, module.constData());
    QVERIFY(type.isValid());
    QCOMPARE(type.elementName(), name);
    QCOMPARE(type.version(), QTypeRevision::fromVersion(1, 0));
    if (className.isEmpty()) {
      QVERIFY(type.isComposite());
      QCOMPARE(type.sourceUrl(), QUrl(QStringLiteral("qrc:/tessaro/quick/TSQuickVideoOutput.qml")));
    } else if (name.front().isLower()) {
      // The camera's value types.
      QCOMPARE(type.typeId().name(), className);
      QCOMPARE(type.noCreationReason(), noCreationReason);
    } else {
      QCOMPARE(QByteArray(type.metaObject()->className()), className);
      QCOMPARE(type.isCreatable(), noCreationReason.isEmpty());
      QCOMPARE(type.noCreationReason(), noCreationReason);
    }
  }

  // The media module's names are its own: the program's module, imported on
  // every screen, does not bring the plugin along.
  void mediaNamesOnlyInTheMediaModule() {
    QVERIFY(typeNamed(QStringLiteral("TSQuickCamera"), 1, 0, kMediaUri).isValid());
    QVERIFY(!typeNamed(QStringLiteral("TSQuickCamera")).isValid());
    QVERIFY(!typeNamed(QStringLiteral("TSQuickFileDialog")).isValid());
    QVERIFY(typeNamed(QStringLiteral("TSQRCodeFilter"), 1, 0, kMediaUri).isValid());
  }

  void onlyInTheFirstVersion() {
    QVERIFY(typeNamed(QStringLiteral("TSQuickPopup"), 1, 0).isValid());
    QVERIFY(!typeNamed(QStringLiteral("TSQuickPopup"), 2, 0).isValid());
  }

  // A save dialog's file reaches its readers as a local file URL, whether
  // it came whole or, as a typed name does in Qt 6.4's own dialog, without
  // its scheme; anything else is left as it came.
  void dialogAnswersLocalFiles_data() {
    QTest::addColumn<QUrl>("answered");
    QTest::addColumn<QUrl>("heard");
    QTest::newRow("typed name") << QUrl(QStringLiteral("/tmp/walk settings.tsrSettings"))
                                << QUrl::fromLocalFile(QStringLiteral("/tmp/walk settings.tsrSettings"));
    QTest::newRow("whole") << QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"))
                           << QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"));
    QTest::newRow("relative") << QUrl(QStringLiteral("a.png")) << QUrl(QStringLiteral("a.png"));
    QTest::newRow("other scheme") << QUrl(QStringLiteral("qrc:/a.png")) << QUrl(QStringLiteral("qrc:/a.png"));
    QTest::newRow("host") << QUrl(QStringLiteral("//server/a.png")) << QUrl(QStringLiteral("//server/a.png"));
    QTest::newRow("none") << QUrl() << QUrl();
  }
  void dialogAnswersLocalFiles() {
    QFETCH(QUrl, answered);
    QFETCH(QUrl, heard);
    QCOMPARE(TSQuickFileDialog::localFileUrl(answered), heard);
  }
};

QTEST_MAIN(TestQuickTypes)
#include "tst_tsquicktypes.moc"
