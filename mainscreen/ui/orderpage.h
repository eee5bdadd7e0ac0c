#pragma once
// The order page, Form18: looks up the status of an order for next year's edition by the
// firm's e-mail address, and opens the printable order form. Created when shown, destroyed
// by " GO " or its close box; it stays open behind the main screen otherwise.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "mainscreen/ui/satellitecontext.h"

namespace nvq {

class OrderPage : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kCaption = "   2007 Norvane - Order Page";

  // `siteAddress`: the maker's web site, named when no browser could be started;
  // `secureSite`: the site that answers order-status questions.
  OrderPage(SatelliteContext context, std::string siteAddress, std::string secureSite, QWidget* parent = nullptr);
  ~OrderPage() override;

  void activated();

  QLabel* Label7;
  QLabel* Label1;
  QLineEdit* Text1;        // the e-mail address
  QPushButton* Command7;   // " GO "
  QLabel* Label5;
  QLabel* Label3;          // the coloured panel
  QPushButton* Command3;   // the order form
  QPushButton* Command1;   // the focus holder, out of sight

 private:
  void command7Click();
  void command3Click();

  SatelliteContext context_;
  std::string siteAddress_, secureSite_;
};

}  // namespace nvq
