// The program's file dialog where the platform offers none: a save dialog
// is Qt Widgets' dialog, which saves under a new name typed into it and
// pressed Return on, with the title, filters, suffix and button label the
// QML gave it; a dialog that opens files stays Qt Quick's.

#include <QtTest>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "app/shell/media/TSMediaTypes.h"
#include "app/shell/media/TSQuickDialogs.h"
#include "app/shell/media/TSWidgetFileDialog.h"

namespace {

// A window holding one dialog of the given mode and extra properties, as
// the screens declare theirs.
const char* const kWindow = R"qml(
import QtQuick
import com.quennic.tessaro.media 1.0
Window {
    property alias dialog: dialog
    TSQuickFileDialog {
        id: dialog
        title: "Select a file to export to"
        fileMode: %1
        defaultSuffix: "csv"
        nameFilters: ["Comma separated values files (*.csv)", "All files (*)"]
        %2
    }
}
)qml";

}  // namespace

class TestQuickFileDialog : public QObject {
  Q_OBJECT

  QQmlEngine engine_;
  std::unique_ptr<QObject> window_;
  QTemporaryDir folder_;

  TSQuickFileDialog* make(const char* mode, const char* extra = "") {
    QQmlComponent component(&engine_);
    component.setData(QString::fromLatin1(kWindow).arg(QLatin1StringView(mode), QLatin1StringView(extra)).toUtf8(),
                      QUrl(QStringLiteral("qrc:/test/Window.qml")));
    window_.reset(component.create());
    if (!window_)
      qWarning() << component.errors();
    return window_ ? qobject_cast<TSQuickFileDialog*>(window_->property("dialog").value<QObject*>()) : nullptr;
  }

  // Widgets' dialog once the Quick dialog has opened it.
  static QFileDialog* widgetDialogOf(TSQuickFileDialog* dialog) {
    auto* helper = qobject_cast<TSWidgetFileDialog*>(dialog->handle());
    if (helper == nullptr)
      return nullptr;
    if (!dialog->isVisible())
      dialog->open();
    return helper->dialog();
  }

private slots:
  void initTestCase() {
    registerMediaTypes();
    QVERIFY(folder_.isValid());
  }

  void cleanup() { window_.reset(); }

  // A new name typed as a user types it, and Return: the dialog is
  // accepted with the file in the folder it shows, the suffix added.
  void savesUnderATypedName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("name") << "walk-history" << "walk-history.csv";
    QTest::newRow("name with suffix") << "list.csv" << "list.csv";
    QTest::newRow("name with a space") << "my list" << "my list.csv";
  }
  void savesUnderATypedName() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    TSQuickFileDialog* dialog = make("TSQuickFileDialog.SaveFile");
    QVERIFY(dialog);
    dialog->setCurrentFolder(QUrl::fromLocalFile(folder_.path()));
    QSignalSpy accepted(dialog, &QQuickAbstractDialog::accepted);
    // A screen's save dialog makes its widget when it first opens.
    auto* helper = qobject_cast<TSWidgetFileDialog*>(dialog->handle());
    QVERIFY2(helper, "a save dialog without a platform dialog is not Qt Widgets'");
    QVERIFY(helper->dialog() == nullptr);
    QFileDialog* widgets = widgetDialogOf(dialog);
    QVERIFY(widgets);
    QVERIFY(dialog->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(widgets->isVisible(), 90000);
    QCOMPARE(widgets->windowTitle(), QStringLiteral("Select a file to export to"));
    QCOMPARE(widgets->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(widgets->nameFilters(),
             QStringList({QStringLiteral("Comma separated values files (*.csv)"), QStringLiteral("All files (*)")}));
    QCOMPARE(QDir(widgets->directory()).canonicalPath(), QDir(folder_.path()).canonicalPath());

    auto* name = widgets->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->clear();
    QTest::keyClicks(name, typed);
    // The button saves once a name stands in the field.
    auto* buttons = widgets->findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QPushButton* save = buttons->button(QDialogButtonBox::Save);
    QVERIFY(save);
    QVERIFY(save->isEnabled());
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 90000);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!widgets->isVisible());
    QCOMPARE(dialog->chosenFile(), QUrl::fromLocalFile(QDir(folder_.path()).filePath(chosen)));
  }

  // The label the QML names is the button's; Escape cancels with no file.
  void takesItsLabelAndCancels() {
    TSQuickFileDialog* dialog = make("TSQuickFileDialog.SaveFile", "acceptLabel: \"Save image\"");
    QVERIFY(dialog);
    QSignalSpy rejected(dialog, &QQuickAbstractDialog::rejected);
    QSignalSpy accepted(dialog, &QQuickAbstractDialog::accepted);
    QFileDialog* widgets = widgetDialogOf(dialog);
    QVERIFY(widgets);
    QTRY_VERIFY_WITH_TIMEOUT(widgets->isVisible(), 90000);
    QCOMPARE(widgets->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->text(),
             QStringLiteral("Save image"));
    QTest::keyClick(widgets, Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(rejected.count(), 1, 90000);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(accepted.count(), 0);
  }

  // Opening files works in Qt Quick's dialog, which stays.
  void opensFilesInQtQuicksDialog_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("one file") << "TSQuickFileDialog.OpenFile";
    QTest::newRow("files") << "TSQuickFileDialog.OpenFiles";
  }
  void opensFilesInQtQuicksDialog() {
    QFETCH(QString, mode);
    TSQuickFileDialog* dialog = make(mode.toLatin1().constData());
    QVERIFY(dialog);
    QVERIFY(dialog->handle() == nullptr);
  }
};

int main(int argc, char** argv) {
  // Offscreen, as every test here: the platform has no file dialog of its
  // own, as a bare window manager has none.
  QApplication app(argc, argv);
  TestQuickFileDialog test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_tsquickfiledialog.moc"
