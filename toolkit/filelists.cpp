/*
 * Fills three lists from the file system: the mounted roots, one folder with its ancestors and
 * subfolders, and the files in a folder. Nothing here links the lists: a change in one reaches
 * another only if their owner handles driveChanged or pathChanged and sets the next.
 */
#include "toolkit/filelists.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace nvq {

// ---- drives ---------------------------------------------------------------------------------
DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
  refreshDrives();
  // activated is emitted for the user's choice only, so setDriveOf and refreshDrives change the
  // row without emitting driveChanged.
  connect(this, &QComboBox::activated, this, [this](int) { emit driveChanged(); });
}

void DriveListBox::refreshDrives() {
  QStringList roots;
  for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
    if (s.isValid() && s.isReady() && !roots.contains(s.rootPath())) roots << s.rootPath();
  if (!roots.contains("/")) roots << "/";
  roots.sort();
  QString keep = drive();
  clear();
  addItems(roots);
  // If the kept root is no longer mounted, findText returns -1, which leaves no row chosen and
  // drive() empty.
  if (!keep.isEmpty()) setCurrentIndex(findText(keep));
}

QString DriveListBox::drive() const { return currentText(); }

void DriveListBox::setDriveOf(const QString& path) {
  QString abs = QFileInfo(path).absoluteFilePath();
  int best = -1;
  qsizetype bestLength = -1;
  for (int i = 0; i < count(); ++i) {
    QString root = itemText(i);
    QString withSlash = root.endsWith('/') ? root : root + '/';
    // The longest matching root wins: with "/" and "/home" listed, "/home/ann" matches both and
    // gets "/home". The added slash keeps "/homework" from matching "/home".
    if ((abs == root || abs.startsWith(withSlash)) && root.size() > bestLength) {
      best = i;
      bestLength = root.size();
    }
  }
  if (best >= 0) setCurrentIndex(best);
}

// ---- folders --------------------------------------------------------------------------------
FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent) {
  setPath(QDir::homePath());
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The path is copied out of the item first, because fill() clears the list and deletes the
    // item.
    setPath(item->data(Qt::UserRole).toString());
  });
  connect(this, &QListWidget::itemClicked, this, [this] { emit listClicked(); });
}

bool FolderListBox::setPath(const QString& folder) {
  QFileInfo info(folder);
  if (!info.isDir() || !info.isReadable()) return false;
  QString p = QDir::cleanPath(info.absoluteFilePath());
  bool changed = p != path_;
  path_ = p;
  // Runs for an unchanged path too, so that setting the same folder again shows its present
  // subfolders.
  fill();
  if (changed) emit pathChanged();
  return true;
}

QString FolderListBox::selectedPath() const {
  auto item = currentItem();
  return item ? item->data(Qt::UserRole).toString() : path_;
}

// For "/home/ann" the rows are "/", "home" indented by 2 spaces, "ann" in bold by 4, then its
// subfolders by 6. Each row carries its full path, as the label holds only an indented name.
void FolderListBox::fill() {
  clear();
  QStringList parts = path_.split('/', Qt::SkipEmptyParts);
  QString at = "/";
  int depth = 0;
  auto add = [this](const QString& label, const QString& path, int indent) {
    auto item = new QListWidgetItem(QString(indent * 2, ' ') + label, this);
    item->setData(Qt::UserRole, path);
    return item;
  };
  QListWidgetItem* current = add("/", "/", depth);
  for (const QString& part : parts) {
    at = at == "/" ? "/" + part : at + "/" + part;
    current = add(part, at, ++depth);
  }
  QFont bold = font();
  bold.setBold(true);
  current->setFont(bold);
  QDir dir(path_);
  for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    add(sub, dir.filePath(sub), depth + 1);
  setCurrentItem(current);
}

// ---- files ----------------------------------------------------------------------------------
FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {}

void FileListBox::setPath(const QString& folder) {
  path_ = folder;
  refresh();
}

void FileListBox::setPattern(const QString& patterns) {
  patterns_ = patterns.split(';', Qt::SkipEmptyParts);
  refresh();
}

void FileListBox::refresh() {
  clear();
  if (path_.isEmpty()) return;
  QDir dir(path_);
  // With no patterns set, the list of filters is empty and every file is shown.
  dir.setNameFilters(patterns_);
  addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString FileListBox::fileName() const {
  auto item = currentItem();
  return item ? item->text() : QString();
}

}  // namespace nvq
