#pragma once
// A folder and its files in one view, in place of the drive, folder and file lists that a
// window of the original program chose a folder and a file with: a Linux machine has one
// tree of folders, so there is no drive to choose. The row at the top shows the folder (a
// folder typed there is gone to on Enter) with a button to its parent; the list below shows
// the subfolders, then the files that the window wants listed. A double click or Enter on a
// subfolder moves into it; on a file it reports the file.
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

namespace nvq {

class FolderView : public QWidget {
  Q_OBJECT
 public:
  // The names of the files to list in a folder, in the order to show them.
  using FileLister = std::function<QStringList(const QString& folder)>;

  explicit FolderView(QWidget* parent = nullptr);

  QString path() const { return path_; }
  // Moves to the folder; false (and no change) when it is not a readable folder.
  // pathChanged runs when the folder differs from the one shown, by code as by the user.
  bool setPath(const QString& folder);
  // Every plain file when none is set.
  void setFileLister(FileLister lister);
  // Reads the folder again; a highlighted file that is still there stays highlighted.
  void refresh();

  // The highlighted file's name (not a folder's), empty when none.
  QString fileName() const;
  // Highlights the file; false when the list does not show it.
  bool selectFile(const QString& name);
  // What the list shows, in order.
  QStringList folderNames() const;
  QStringList fileNames() const;
  // The row of a file or folder, for a caller that clicks it; nullptr when not shown.
  QListWidgetItem* itemFor(const QString& name) const;

  QListWidget* list() const {
    ensureFilled();
    return list_;
  }
  QLineEdit* pathBox() const { return pathBox_; }
  QToolButton* upButton() const { return up_; }

 signals:
  void pathChanged();
  // A file was double-clicked or Enter was pressed on it.
  void fileActivated(const QString& name);
  // The mouse moved over the view.
  void mouseMoved();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  enum Kind { FolderRow = 1, FileRow = 2 };
  // A view not on the screen reads its folder (and loads its icons) when it is shown or
  // asked what it lists, not at every change of folder while hidden.
  void fill(const QString& keepHighlighted);
  void fillNow(QString keepHighlighted);
  void ensureFilled() const;
  void activate(QListWidgetItem* item);
  void goUp();
  void goToTypedFolder();
  QStringList names(Kind kind) const;

  QString path_;
  FileLister lister_;
  QLineEdit* pathBox_;
  QToolButton* up_;
  QListWidget* list_;
  bool stale_ = false;
  QString keepHighlighted_;  // for the fill that waits
};

}  // namespace nvq
