/*
 * Turns a file dialog request into a modal QFileDialog and the user's choice into an optional
 * path. Opening and saving share one routine, whose save flag picks the accept mode, the file mode
 * and whether Qt's own overwrite question is turned off. Cancelling gives nullopt rather than an
 * empty path.
 */
#include "toolkit/qtfiledialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace nvq {

QStringList qtFileFilters(const std::vector<FileFilter>& filters) {
  QStringList out;
  for (const FileFilter& f : filters) {
    // Some desktop dialogs match patterns with letter case; files copied from Windows often
    // carry their extension in capitals.
    QStringList patterns;
    for (const std::string& p : f.patterns) {
      QString pattern = QString::fromStdString(p);
      // "*.nvq" becomes "*.nvq *.NVQ", while "*.*" equals its own upper case and is listed once.
      for (const QString& variant : {pattern, pattern.toUpper()})
        if (!patterns.contains(variant)) patterns << variant;
    }
    out << QString::fromStdString(f.caption) + " (" + patterns.join(' ') + ")";
  }
  return out;
}

std::optional<std::string> QtFileDialogs::run(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(parent_ ? parent_ : QApplication::activeWindow(), QString::fromStdString(request.title),
                     QString::fromStdString(request.folder));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The caller asks about replacing a file, in its own words.
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters = qtFileFilters(request.filters);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
  }
  if (!request.fileName.empty()) {
    QString name = QString::fromStdString(request.fileName);
    QFileInfo info(name);
    // A full path in the file name overrides the request's folder; a bare name leaves that folder
    // in force.
    if (info.isAbsolute()) dialog.setDirectory(info.absolutePath());
    dialog.selectFile(name);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  // Qt returns paths with forward slashes on every platform, so the caller gets the separators of
  // the system it runs on.
  return QDir::toNativeSeparators(chosen.first()).toStdString();
}

std::optional<std::string> QtFileDialogs::openFile(const FileDialogRequest& request) {
  return run(request, false);
}

std::optional<std::string> QtFileDialogs::saveFile(const FileDialogRequest& request) {
  return run(request, true);
}

}  // namespace nvq
