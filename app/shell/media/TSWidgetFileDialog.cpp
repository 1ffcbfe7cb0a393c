#include "app/shell/media/TSWidgetFileDialog.h"

#include "app/shell/DialogHistory.h"

#include <QFileInfo>
#include <QWindow>

#include <utility>

TSWidgetFileDialog::~TSWidgetFileDialog()
{
  const TSOwnDialogHistory history;
  delete dialog_.data();
}

QFileDialog& TSWidgetFileDialog::made()
{
  if (dialog_)
    return *dialog_;
  {
    const TSOwnDialogHistory history;
    dialog_ = new QFileDialog;
  }
  connect(dialog_, &QDialog::accepted, this, &QPlatformDialogHelper::accept);
  connect(dialog_, &QDialog::rejected, this, &QPlatformDialogHelper::reject);
  connect(dialog_, &QFileDialog::currentUrlChanged, this, &QPlatformFileDialogHelper::currentChanged);
  connect(dialog_, &QFileDialog::directoryUrlEntered, this, &QPlatformFileDialogHelper::directoryEntered);
  connect(dialog_, &QFileDialog::urlSelected, this, &QPlatformFileDialogHelper::fileSelected);
  connect(dialog_, &QFileDialog::urlsSelected, this, &QPlatformFileDialogHelper::filesSelected);
  connect(dialog_, &QFileDialog::filterSelected, this, &QPlatformFileDialogHelper::filterSelected);
  return *dialog_;
}

void TSWidgetFileDialog::applyOptions()
{
  QFileDialog& dialog = made();
  if (const QSharedPointer<QFileDialogOptions> given = options()) {
    dialog.setWindowTitle(given->windowTitle());
    // The option bits are QFileDialog's own, value for value; never the
    // platform's dialog, since this stands in where there is none.
    dialog.setOptions(QFileDialog::Options(int(given->options())) | QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(given->acceptMode() == QFileDialogOptions::AcceptSave ? QFileDialog::AcceptSave
                                                                               : QFileDialog::AcceptOpen);
    // Qt 6's widget dialog has no mode of folders alone apart from its
    // option.
    const QFileDialogOptions::FileMode mode = given->fileMode();
    dialog.setFileMode(mode == QFileDialogOptions::DirectoryOnly ? QFileDialog::Directory
                                                                 : QFileDialog::FileMode(int(mode)));
    dialog.setDefaultSuffix(given->defaultSuffix());
    if (!given->nameFilters().isEmpty())
      dialog.setNameFilters(given->nameFilters());
    for (const auto label : {QFileDialogOptions::Accept, QFileDialogOptions::Reject})
      if (given->isLabelExplicitlySet(label))
        dialog.setLabelText(label == QFileDialogOptions::Accept ? QFileDialog::Accept : QFileDialog::Reject,
                            given->labelText(label));
    if (nameFilter_.isEmpty())
      nameFilter_ = given->initiallySelectedNameFilter();
  }
  // The Quick dialog hands the folder over on its first showing only, so
  // that a dialog opened again shows the folder the user went to.
  if (!nameFilter_.isEmpty())
    dialog.selectNameFilter(std::exchange(nameFilter_, QString()));
  if (!directory_.isEmpty())
    dialog.setDirectoryUrl(std::exchange(directory_, QUrl()));
  if (!selected_.isEmpty())
    dialog.selectUrl(std::exchange(selected_, QUrl()));
}

bool TSWidgetFileDialog::show(Qt::WindowFlags flags, Qt::WindowModality modality, QWindow* parent)
{
  applyOptions();
  dialog_->setWindowFlags(flags);
  dialog_->setWindowModality(modality);
  // Above the window that opened it, and modal to it: a widget cannot be
  // the child of a QWindow, its window can be the window's transient.
  dialog_->winId();
  if (QWindow* window = dialog_->windowHandle())
    window->setTransientParent(parent);
  dialog_->show();
  return true;
}

void TSWidgetFileDialog::exec()
{
  applyOptions();
  dialog_->exec();
}

void TSWidgetFileDialog::hide()
{
  if (dialog_)
    dialog_->hide();
}

void TSWidgetFileDialog::setDirectory(const QUrl& directory)
{
  if (dialog_)
    dialog_->setDirectoryUrl(directory);
  else
    directory_ = directory;
}

QUrl TSWidgetFileDialog::directory() const
{
  return dialog_ ? dialog_->directoryUrl() : directory_;
}

void TSWidgetFileDialog::selectFile(const QUrl& filename)
{
  if (dialog_)
    dialog_->selectUrl(filename);
  else
    selected_ = filename;
}

QList<QUrl> TSWidgetFileDialog::selectedFiles() const
{
  if (!dialog_)
    return selected_.isEmpty() ? QList<QUrl>() : QList<QUrl>{selected_};
  // Widgets' dialog answers the folder it shows while no file is named;
  // a dialog of files has then chosen none (the Quick dialog would take the
  // folder for the file, and open its next showing in the folder above).
  QList<QUrl> files = dialog_->selectedUrls();
  if (dialog_->fileMode() != QFileDialog::Directory)
    files.removeIf([](const QUrl& url) { return url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir(); });
  return files;
}

void TSWidgetFileDialog::setFilter()
{
  if (dialog_ && options())
    dialog_->setFilter(options()->filter());
}

void TSWidgetFileDialog::selectNameFilter(const QString& filter)
{
  if (dialog_)
    dialog_->selectNameFilter(filter);
  else
    nameFilter_ = filter;
}

QString TSWidgetFileDialog::selectedNameFilter() const
{
  return dialog_ ? dialog_->selectedNameFilter() : nameFilter_;
}
