#pragma once
// The open and save file dialogs. Windows ask through this interface, as they ask for
// message boxes through Dialogs, so that tests can script the answers.
#include <optional>
#include <string>
#include <vector>

namespace nvq {

struct FileFilter {
  std::string caption;                // "Norvane Files"
  std::vector<std::string> patterns;  // "*.nvq"; "*" for every file
};

struct FileDialogRequest {
  std::string title;
  // The folder the dialog starts in.
  std::string folder;
  // The file the dialog starts with, a full path or a bare name; empty: none.
  std::string fileName;
  // The first is in force when the dialog opens.
  std::vector<FileFilter> filters;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The path of an existing file, or no value when the user cancelled.
  virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
  // The path to save under, or no value when the user cancelled. The dialog does not ask
  // about replacing an existing file: the caller does, in its own words.
  virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
};

}  // namespace nvq
