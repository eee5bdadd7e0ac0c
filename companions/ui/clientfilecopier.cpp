#include "companions/ui/clientfilecopier.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "companions/clientfilecopy.h"
#include "common/settingsfiles.h"
#include "toolkit/twips.h"

namespace nvq::companions {

ClientFileCopier::ClientFileCopier(const std::string& fromFolder, const std::string& toFolder, Dialogs& dialogs,
                                   QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
  setWindowTitle("Copy Client Files - 2006 Norvane");
  twips::move(this, 150, 480);
  setFixedSize(twips::clientSizeOfWindow(6660, 6210));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xE0, 0xC8, 0xAD));  // &H00ADC8E0&
  setPalette(p);

  Label3 = new QLabel("Copy last year's client files to this year's program.", this);
  Label3->setAlignment(Qt::AlignCenter);
  twips::place(Label3, 600, 225, 5490, 315);
  QFont bold = font();
  bold.setBold(true);
  Label1 = new QLabel("From", this);
  Label1->setFont(bold);
  Label1->setStyleSheet("color: #C00000;");
  twips::move(Label1, 585, 705);
  Label2 = new QLabel("To", this);
  Label2->setFont(bold);
  Label2->setStyleSheet("color: #008000;");
  twips::move(Label2, 3360, 705);

  // One file-system tree stands for each drive list and folder list: Linux has one root.
  fromModel_ = new QFileSystemModel(this);
  toModel_ = new QFileSystemModel(this);
  Dir1 = folderList(fromModel_);
  Dir1->setStyleSheet("QTreeView { background: #FFC0C0; }");  // &H00C0C0FF&
  twips::place(Dir1, 585, 1005, 2565, 1980);
  File1 = new QListWidget(this);
  twips::place(File1, 585, 3030, 2565, 1425);
  Dir2 = folderList(toModel_);
  twips::place(Dir2, 3360, 1005, 2715, 1980);

  Command1 = new QPushButton("COPY", this);
  Command1->setFont(bold);
  twips::place(Command1, 3360, 3555, 1590, 465);
  Command2 = new QPushButton("EXIT", this);
  Command2->setFont(bold);
  twips::place(Command2, 5085, 3555, 915, 465);

  Label5 = new QLabel(this);
  Label5->setStyleSheet("color: #004000;");
  Label5->setWordWrap(true);
  twips::place(Label5, 225, 4530, 6270, 885);
  Label4 = new QLabel(this);
  Label4->setWordWrap(true);
  twips::place(Label4, 240, 5520, 6150, 570);

  connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
    if (!i.isValid()) return;
    from_ = withTrailingSeparator(fromModel_->filePath(i).toStdString());
    refreshFiles();
  });
  connect(Dir2->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
    if (!i.isValid()) return;
    to_ = withTrailingSeparator(toModel_->filePath(i).toStdString());
    showToFolderPath();
  });
  connect(Command1, &QPushButton::clicked, this, &ClientFileCopier::command1Click);
  connect(Command2, &QPushButton::clicked, this, &ClientFileCopier::endProgram);

  // Load.
  Label5->setText(
      "1.  On the above left (FROM) choose the location of last year's client files.\n"
      "      Files to be copied appear in the white box.\n"
      "2.  On the above right (TO), select where you want your 2005 client files to be located.\n"
      "3.  Click the COPY button");
  Label4->setText(
      "When you click COPY, any client files (which end with the file extension NVQ or DAT) are copied from the "
      "location at left to the new location at right.   No files are deleted.");
  // The note ends in what matters most ("No files are deleted."): it shows whole, below the
  // designed window edge if need be.
  Label4->setFixedHeight(std::max(Label4->height(), Label4->heightForWidth(Label4->width())));
  ToFolderPath = new QLabel(this);
  ToFolderPath->setWordWrap(true);
  ToFolderPath->setStyleSheet("color: #008000;");
  ToFolderPath->setGeometry(Label4->x(), Label4->geometry().bottom() + 1 + twips::toPixelsY(60), Label4->width(),
                            twips::toPixelsY(255));
  setToFolder(toFolder);
  setFromFolder(fromFolder);
}

QTreeView* ClientFileCopier::folderList(QFileSystemModel* model) {
  model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model->setRootPath("/");
  auto* view = new QTreeView(this);
  view->setModel(model);
  for (int c = 1; c < model->columnCount(); ++c) view->hideColumn(c);
  view->header()->hide();
  // The model reads and sorts folders in the background: the folders on the way down to the
  // one in use get their rows only later, and the place the view scrolled to before then is
  // lost. Until the user takes the view in hand, the folder in use is brought back into
  // sight whenever the rows change.
  auto keepInSight = [this, view] {
    if (userMoved_.contains(view)) return;
    if (QModelIndex current = view->currentIndex(); current.isValid())
      view->scrollTo(current, QAbstractItemView::PositionAtCenter);
  };
  connect(model, &QAbstractItemModel::rowsInserted, view, keepInSight);
  connect(model, &QAbstractItemModel::layoutChanged, view, keepInSight);
  view->viewport()->installEventFilter(this);
  view->verticalScrollBar()->installEventFilter(this);
  view->installEventFilter(this);
  return view;
}

bool ClientFileCopier::eventFilter(QObject* watched, QEvent* e) {
  const QEvent::Type t = e->type();
  if (t == QEvent::MouseButtonPress || t == QEvent::Wheel || t == QEvent::KeyPress) {
    for (QTreeView* view : {Dir1, Dir2})
      if (watched == view || watched == view->viewport() || watched == view->verticalScrollBar())
        userMoved_.insert(view);
  }
  return QWidget::eventFilter(watched, e);
}

void ClientFileCopier::showFolder(QTreeView* view, QFileSystemModel* model, const std::string& folder) {
  QString path = QString::fromStdString(folder);
  while (path.size() > 1 && path.endsWith('/')) path.chop(1);
  QModelIndex index = model->index(path);
  if (!index.isValid()) return;
  // The whole way down from the root is opened, so the user sees where the files come from
  // and go to, not a closed root.
  for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) view->expand(up);
  view->setCurrentIndex(index);
  view->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void ClientFileCopier::setFromFolder(const std::string& folder) {
  from_ = withTrailingSeparator(folder);
  showFolder(Dir1, fromModel_, folder);
  refreshFiles();
}

void ClientFileCopier::setToFolder(const std::string& folder) {
  to_ = withTrailingSeparator(folder);
  showFolder(Dir2, toModel_, folder);
  showToFolderPath();
}

void ClientFileCopier::showToFolderPath() {
  // A path has no blanks to break at: it may break after each "/", and shows whole.
  QString path = QString::fromStdString(to_);
  path.replace('/', QStringLiteral("/\u200B"));
  ToFolderPath->setText("Copies into: " + path);
  ToFolderPath->setFixedHeight(ToFolderPath->heightForWidth(ToFolderPath->width()));
  setFixedSize(width(), ToFolderPath->geometry().bottom() + 1 + twips::toPixelsY(60));
}

void ClientFileCopier::refreshFiles() {
  File1->clear();
  for (const auto& name : listClientFiles(from_)) File1->addItem(QString::fromStdString(name));
}

void ClientFileCopier::command1Click() {
  if (File1->count() == 0) return;
  std::vector<std::string> names;
  for (int i = 0; i < File1->count(); ++i) names.push_back(File1->item(i)->text().toStdString());
  // This year's file of the same name may hold this year's work: it is replaced only on
  // the user's word.
  auto replace = [this](const std::string& name) {
    return dialogs_.confirmDestructive("The TO folder already holds a client file named " + name +
                                       ".\r\rReplace it with the file from the FROM folder?");
  };
  CopyResult result = copyClientFiles(from_, to_, names, replace);
  if (result.failed) {
    dialogs_.message("Unable to copy files", Buttons::OK, Icon::None, 1, "Unable to copy files");
    endProgram();
    return;
  }
  dialogs_.message(std::to_string(result.copied) + " files successfully transferred", Buttons::OK, Icon::None, 1,
                   "Success");
}

void ClientFileCopier::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    endProgram();
    return;
  }
  QWidget::keyPressEvent(e);
}

void ClientFileCopier::closeEvent(QCloseEvent* e) {
  endProgram();
  e->accept();
}

void ClientFileCopier::endProgram() {
  if (ended_) return;
  ended_ = true;
  emit ended();
}

}  // namespace nvq::companions
