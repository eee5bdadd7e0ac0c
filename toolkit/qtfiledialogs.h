#pragma once
// The open and save file dialogs on Qt (the desktop's own dialog where Qt has one).
#include <QString>
#include <QWidget>

#include "common/filedialogs.h"

namespace nvq {

class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  std::optional<std::string> openFile(const FileDialogRequest& request) override;
  std::optional<std::string> saveFile(const FileDialogRequest& request) override;

 private:
  std::optional<std::string> run(const FileDialogRequest& request, bool save);
  QWidget* parent_;
};

// The filters in Qt's form, "Norvane Files (*.nvq)", one per entry.
QStringList qtFileFilters(const std::vector<FileFilter>& filters);

}  // namespace nvq
