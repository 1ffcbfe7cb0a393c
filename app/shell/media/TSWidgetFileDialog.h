#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QUrl>
#include <qpa/qplatformdialoghelper.h>

// Qt Widgets' file dialog behind a Qt Quick file dialog. Where the desktop
// offers no file dialog of its own, Qt Quick draws one in the window, and
// Qt 6.4's takes a save name only after Return and labels its button
// "Open"; Qt Widgets' dialog saves under a typed name as a user expects and
// asks before it overwrites a file. The Quick dialog's options (mode,
// title, filters, suffix, labels) reach it when it shows, as do the folder
// and file handed over before; the widget is made at its first showing, so
// that a screen holding a save dialog costs nothing until it is used.
class TSWidgetFileDialog : public QPlatformFileDialogHelper {
  Q_OBJECT
public:
  TSWidgetFileDialog() = default;
  ~TSWidgetFileDialog() override;

  void exec() override;
  bool show(Qt::WindowFlags flags, Qt::WindowModality modality, QWindow* parent) override;
  void hide() override;

  bool defaultNameFilterDisables() const override { return false; }
  void setDirectory(const QUrl& directory) override;
  QUrl directory() const override;
  void selectFile(const QUrl& filename) override;
  QList<QUrl> selectedFiles() const override;
  void setFilter() override;
  void selectNameFilter(const QString& filter) override;
  QString selectedNameFilter() const override;

  // The dialog itself once it has shown, for tests.
  QFileDialog* dialog() const { return dialog_; }

private:
  QFileDialog& made();
  void applyOptions();

  // Owned; a QPointer because the dialog is a top-level widget that the
  // application may delete with its other windows before the helper goes.
  QPointer<QFileDialog> dialog_;
  // What was handed over before the dialog was made.
  QUrl directory_;
  QUrl selected_;
  QString nameFilter_;
};
