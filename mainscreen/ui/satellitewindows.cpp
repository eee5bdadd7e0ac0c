/*
 * Builds each window at its first request and keeps it in a QPointer, which turns null when the
 * window is deleted. That null test alone decides between building a new window and reusing the
 * open one.
 */
#include "mainscreen/ui/satellitewindows.h"

namespace nvq {

SatelliteWindows::SatelliteWindows(SatelliteContext context, const MainScreenState& mainScreen, Addresses addresses,
                                   ConfigurationSeams configuration, std::function<void()> endProgram)
    : context_(std::move(context)),
      mainScreen_(mainScreen),
      addresses_(std::move(addresses)),
      configurationSeams_(std::move(configuration)),
      endProgram_(std::move(endProgram)) {}

// Deleting through a null pointer does nothing, so windows already closed need no test here.
SatelliteWindows::~SatelliteWindows() {
  delete about_.data();
  delete menu_.data();
  delete order_.data();
  delete configuration_.data();
}

void SatelliteWindows::bringForward(QWidget* w) {
  // Showing a window that is already visible changes nothing, hence the raise and the activation
  // after it.
  w->show();
  w->raise();
  w->activateWindow();
}

void SatelliteWindows::showAboutBox(QPoint at) {
  if (!about_) about_ = new AboutBox(context_, mainScreen_, addresses_.site);
  about_->showAt(at);
}

void SatelliteWindows::showOnlineMenu() {
  // The menu's callback captures this object, which must therefore outlive the menu; the
  // destructor sees to that.
  if (!menu_)
    menu_ = new OnlineMenu(context_, addresses_.site, [this] { showConfiguration(); }, endProgram_);
  bringForward(menu_);
}

void SatelliteWindows::showOrderPage() {
  if (!order_) order_ = new OrderPage(context_, addresses_.site, addresses_.secureSite);
  bringForward(order_);
}

void SatelliteWindows::showConfiguration() {
  if (!configuration_) configuration_ = new ConfigurationDialog(context_, configurationSeams_);
  bringForward(configuration_);
}

}  // namespace nvq
