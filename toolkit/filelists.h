#pragma once
// The drive, folder and file lists with which a window chooses a folder and a file in it.
// "Drives" are the mounted file systems. The folder list shows the folder's ancestors and
// its subfolders; a double click moves into a folder (Change), a single click only selects
// it (Click).
#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace nvq {

class DriveListBox : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveListBox(QWidget* parent = nullptr);
  // The root of the chosen file system.
  QString drive() const;
  // Chooses the file system that holds the path (code: no Change).
  void setDriveOf(const QString& path);
  void refreshDrives();
 signals:
  // The user chose another drive.
  void driveChanged();
};

class FolderListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit FolderListBox(QWidget* parent = nullptr);
  QString path() const { return path_; }
  // Moves to the folder; false (and no change) when it is not a readable folder. Change
  // runs when the folder differs from the one shown.
  bool setPath(const QString& folder);
  // The folder of the row the user selected, the current one when none.
  QString selectedPath() const;
 signals:
  void pathChanged();
  void listClicked();

 private:
  void fill();
  QString path_;
};

class FileListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit FileListBox(QWidget* parent = nullptr);
  QString path() const { return path_; }
  void setPath(const QString& folder);
  // Patterns separated by ";", as "*.dat;*.nvq".
  void setPattern(const QString& patterns);
  void refresh();
  // The highlighted file's name, empty when none.
  QString fileName() const;

 private:
  QString path_;
  QStringList patterns_;
};

}  // namespace nvq
