#pragma once
// The four small windows around the main screen, each created when it is asked for and
// brought forward while it is still open (with what was typed into it), as a form that is
// shown again while loaded.
#include <QPoint>
#include <QPointer>
#include <functional>
#include <string>

#include "common/mainscreenstate.h"
#include "mainscreen/ui/aboutbox.h"
#include "mainscreen/ui/configurationdialog.h"
#include "mainscreen/ui/onlinemenu.h"
#include "mainscreen/ui/orderpage.h"
#include "mainscreen/ui/satellitecontext.h"

namespace nvq {

class SatelliteWindows {
 public:
  struct Addresses {
    std::string site;        // the maker's web site (makerSiteAddress)
    std::string secureSite;  // where order status is asked (orderSiteAddress)
  };
  // `endProgram` ends the program at once, after the online updater has been started.
  SatelliteWindows(SatelliteContext context, const MainScreenState& mainScreen, Addresses addresses,
                   ConfigurationSeams configuration, std::function<void()> endProgram);
  ~SatelliteWindows();

  void showAboutBox(QPoint at);
  void showOnlineMenu();
  void showOrderPage();
  void showConfiguration();

  // The open windows, null when closed.
  AboutBox* aboutBox() const { return about_; }
  OnlineMenu* onlineMenu() const { return menu_; }
  OrderPage* orderPage() const { return order_; }
  ConfigurationDialog* configurationDialog() const { return configuration_; }

 private:
  static void bringForward(QWidget* w);

  SatelliteContext context_;
  const MainScreenState& mainScreen_;
  Addresses addresses_;
  ConfigurationSeams configurationSeams_;
  std::function<void()> endProgram_;
  QPointer<AboutBox> about_;
  QPointer<OnlineMenu> menu_;
  QPointer<OrderPage> order_;
  QPointer<ConfigurationDialog> configuration_;
};

}  // namespace nvq
