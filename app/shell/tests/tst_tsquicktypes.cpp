// The program's QML names for controls, dialogs and camera types: each one
// in the module at 1.0, standing for the class it should, creatable or not
// with the reason QML reports.

#include <QtTest>

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QtQml/private/qhashedstring_p.h>
#include <QtQml/private/qqmlmetatype_p.h>

#include "app/shell/quick/TSQuickControls.h"
#include "app/shell/quick/TSQuickTypes.h"

namespace {
constexpr auto kModule = "com.quennic.tessaro";

QQmlType typeNamed(const QString& name, int major = 1, int minor = 0) {
  return QQmlMetaType::qmlType(QHashedStringRef(name), QHashedStringRef(QString::fromLatin1(kModule)),
                               QTypeRevision::fromVersion(major, minor));
}
}  // namespace

class TestQuickTypes : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { registerQuickTypes(); }

  void names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");  // empty: a QML file
    QTest::addColumn<QString>("noCreationReason");  // empty: creatable

    const auto row = [](const char* name, const char* className, const char* reason = "") {
      QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(className) << QString::fromLatin1(reason);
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
    row("TSQuickFileDialog", "TSQuickFileDialog");
    row("TSQuickFolderDialog", "TSQuickFolderDialog");
    row("TSQuickBusyIndicator", "TSQuickBusyIndicator");
    row("TSQuickSwitch", "QQuickSwitch");
    row("TSQuickMediaDevices", "QMediaDevices");
    row("TSQuickCaptureSession", "QMediaCaptureSession");
    row("TSQuickCamera", "QCamera");
    row("TSQuickVideoSink", "QVideoSink");
    row("TSQuickVideoOutput", "");
    row("TSQuickFileDialogForeign", "QQuickFileDialog", "Use TSQuickFileDialog instead");
    row("TSQuickAbstractDialogForeign", "QQuickAbstractDialog", "Use TSQuickFileDialog instead");
    row("TSQuickFolderDialogForeign", "QQuickFolderDialog", "Use TSQuickFolderDialog instead");
    row("tsQuickCameraFormat", "QCameraFormat");
    row("tsQuickCameraDevice", "QCameraDevice", "Use TSQuickCamera instead");
  }

  void names() {
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    QFETCH(QString, noCreationReason);

    const QQmlType type = typeNamed(name);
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
