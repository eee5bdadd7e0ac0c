/*
 * Shows one folder as a list of subfolders and files and moves between folders by mouse, keys or
 * typed path. Every move goes through setPath, which checks the folder, updates the path box and
 * the up button, and asks for a fill. While the view is hidden, a fill is only noted in stale_ and
 * keepHighlighted_; showEvent or the first question about the rows then carries it out. Methods
 * that read the rows therefore call ensureFilled first.
 */
#include "toolkit/folderview.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace nvq {

FolderView::FolderView(QWidget* parent) : QWidget(parent) {
  auto column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  auto row = new QHBoxLayout;
  row->setSpacing(2);
  up_ = new QToolButton(this);
  up_->setObjectName("up");
  // Its icon comes when the view is first shown (showEvent): the first icon looked up in
  // the desktop's theme costs as much as the rest of a window, and a button that shows only
  // its icon has the same size without one.
  up_->setToolTip("Up one folder");
  up_->setAutoRaise(true);
  pathBox_ = new QLineEdit(this);
  pathBox_->setObjectName("folder");
  row->addWidget(up_);
  row->addWidget(pathBox_, 1);
  column->addLayout(row);
  list_ = new QListWidget(this);
  list_->setObjectName("entries");
  list_->setUniformItemSizes(true);
  // Small icons, so that a folder of cases shows many names at once.
  int icon = fontMetrics().height();
  list_->setIconSize(QSize(icon, icon));
  column->addWidget(list_, 1);

  // Without mouse tracking, moves are reported only while a button is held. The viewport is
  // watched as well because it, not the list, receives the mouse events over the rows.
  for (QWidget* w : std::initializer_list<QWidget*>{list_->viewport(), list_, pathBox_, up_}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }

  connect(up_, &QToolButton::clicked, this, [this] { goUp(); });
  connect(pathBox_, &QLineEdit::editingFinished, this, [this] { goToTypedFolder(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { activate(item); });

  // Comes last because setPath writes to the path box and the up button. The view is not visible
  // yet, so the folder is checked here but not listed.
  setPath(QDir::homePath());
}

bool FolderView::setPath(const QString& folder) {
  QFileInfo info(folder);
  // A folder must be readable to be listed and executable to be entered. Nothing has been changed
  // yet when this fails.
  if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
  QString p = QDir::cleanPath(info.absoluteFilePath());
  bool changed = p != path_;
  path_ = p;
  pathBox_->setText(path_);
  up_->setEnabled(path_ != "/");
  // A file highlighted in the old folder means nothing in a new one. While a fill is waiting, the
  // name kept for it is used, since fileName() would read the folder at once.
  fill(changed ? QString() : stale_ ? keepHighlighted_ : fileName());
  if (changed) emit pathChanged();
  return true;
}

void FolderView::setFileLister(FileLister lister) {
  lister_ = std::move(lister);
  refresh();
}

void FolderView::refresh() {
  pathBox_->setText(path_);
  fill(stale_ ? keepHighlighted_ : fileName());
}

void FolderView::fill(const QString& keepHighlighted) {
  // isVisible() is also false while a parent is hidden. A later call replaces the waiting name, so
  // many changes while hidden cost one reading.
  if (!isVisible()) {
    stale_ = true;
    keepHighlighted_ = keepHighlighted;
    return;
  }
  fillNow(keepHighlighted);
}

void FolderView::ensureFilled() const {
  if (stale_) const_cast<FolderView*>(this)->fillNow(keepHighlighted_);
}

void FolderView::showEvent(QShowEvent* e) {
  if (up_->icon().isNull()) up_->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
  ensureFilled();
  QWidget::showEvent(e);
}

// Takes the name by value: ensureFilled passes keepHighlighted_ itself, which is cleared below.
void FolderView::fillNow(QString keepHighlighted) {
  // Must be cleared before selectFile runs, which calls ensureFilled and would otherwise start
  // this fill again without end.
  stale_ = false;
  keepHighlighted_.clear();
  list_->clear();
  if (path_.isEmpty()) return;
  QDir dir(path_);
  const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
  const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
  for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto item = new QListWidgetItem(folderIcon, sub, list_);
    item->setData(Qt::UserRole, FolderRow);
  }
  QStringList files = lister_ ? lister_(path_) : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : files) {
    auto item = new QListWidgetItem(fileIcon, name, list_);
    item->setData(Qt::UserRole, FileRow);
  }
  list_->setCurrentItem(nullptr);
  if (!keepHighlighted.isEmpty()) selectFile(keepHighlighted);
}

QString FolderView::fileName() const {
  ensureFilled();
  QListWidgetItem* item = list_->currentItem();
  // A row can be current without being selected; that counts as no highlighted file.
  if (!item || !item->isSelected() || item->data(Qt::UserRole).toInt() != FileRow) return {};
  return item->text();
}

bool FolderView::selectFile(const QString& name) {
  ensureFilled();
  for (int i = 0; i < list_->count(); ++i) {
    QListWidgetItem* item = list_->item(i);
    if (item->data(Qt::UserRole).toInt() == FileRow && item->text() == name) {
      list_->setCurrentItem(item);
      return true;
    }
  }
  return false;
}

QStringList FolderView::names(Kind kind) const {
  ensureFilled();
  QStringList out;
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->data(Qt::UserRole).toInt() == kind) out << list_->item(i)->text();
  return out;
}

QStringList FolderView::folderNames() const { return names(FolderRow); }
QStringList FolderView::fileNames() const { return names(FileRow); }

// Subfolders are listed first, so a folder is found before a file of the same name.
QListWidgetItem* FolderView::itemFor(const QString& name) const {
  ensureFilled();
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->text() == name) return list_->item(i);
  return nullptr;
}

void FolderView::activate(QListWidgetItem* item) {
  // Enter in a list without a current row arrives here with null.
  if (!item) return;
  if (item->data(Qt::UserRole).toInt() == FolderRow) {
    // A folder that cannot be entered (no permission, gone meanwhile) keeps the view where
    // it is.
    if (!setPath(QDir(path_).filePath(item->text()))) refresh();
  } else {
    // Made current before the signal, so that a handler asking fileName() gets this file.
    list_->setCurrentItem(item);
    emit fileActivated(item->text());
  }
}

void FolderView::goUp() {
  QDir dir(path_);
  if (dir.cdUp()) setPath(dir.absolutePath());
}

// "~/cases" becomes the home folder plus "/cases". Typing "/home/" while in "/home" succeeds
// without pathChanged, and setPath puts the cleaned path back in the box. A folder that is refused
// is replaced by the present one.
void FolderView::goToTypedFolder() {
  QString typed = pathBox_->text().trimmed();
  if (typed.startsWith("~")) typed = QDir::homePath() + typed.mid(1);
  if (typed != path_ && setPath(typed)) return;
  pathBox_->setText(path_);
}

bool FolderView::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseMove) emit mouseMoved();
  if (watched == list_ && e->type() == QEvent::KeyPress) {
    auto key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      activate(list_->currentItem());
      // Returning true ends the key here, so neither the list nor its parents act on it too.
      return true;
    }
    if (key->key() == Qt::Key_Backspace) {
      goUp();
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace nvq
