#pragma once
// The client-file copier's window: a FROM folder with its client files, a TO folder, COPY.
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTreeView>
#include <QWidget>

#include "common/dialogs.h"

namespace nvq::companions {

class ClientFileCopier : public QWidget {
  Q_OBJECT
 public:
  // `fromFolder` is where the FROM side starts, `toFolder` the TO side (the current folder).
  ClientFileCopier(const std::string& fromFolder, const std::string& toFolder, Dialogs& dialogs,
                   QWidget* parent = nullptr);

  QLabel* Label3;
  QLabel* Label1;
  QLabel* Label2;
  QTreeView* Dir1;
  QListWidget* File1;
  QTreeView* Dir2;
  QPushButton* Command1;  // COPY
  QPushButton* Command2;  // EXIT
  QLabel* Label5;
  QLabel* Label4;
  // The whole TO folder, which the folder list shows only as its last name.
  QLabel* ToFolderPath;

  const std::string& fromFolder() const { return from_; }
  const std::string& toFolder() const { return to_; }
  void setFromFolder(const std::string& folder);
  void setToFolder(const std::string& folder);
  bool hasEnded() const { return ended_; }

 signals:
  void ended();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  QTreeView* folderList(QFileSystemModel* model);
  void showToFolderPath();
  void showFolder(QTreeView* view, QFileSystemModel* model, const std::string& folder);
  void refreshFiles();
  void command1Click();
  void endProgram();

  Dialogs& dialogs_;
  QFileSystemModel* fromModel_;
  QFileSystemModel* toModel_;
  std::string from_;
  std::string to_;
  bool ended_ = false;
  QSet<QTreeView*> userMoved_;  // trees the user has clicked, scrolled or typed in
};

}  // namespace nvq::companions
