#pragma once
// The system's font configuration, read on a second core while the QApplication connects to
// the display. Fontconfig reads its configuration files and every font cache once per
// process, the first time a font is needed: about a quarter of the work before the main
// screen is painted, which otherwise waits until the first text box is built. It needs
// nothing of Qt, and fontconfig is safe to start from any thread (a second start only finds
// it done), so the two overlap and the main screen's first font finds it ready.
#include <thread>

namespace nvq {

class FontConfigurationLoad {
 public:
  // Starts reading; make it before the QApplication.
  FontConfigurationLoad();
  // Call right after the QApplication is made, before any window: waits for the reading.
  void wait();
  ~FontConfigurationLoad() { wait(); }
  FontConfigurationLoad(const FontConfigurationLoad&) = delete;
  FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

  // Whether the configuration was read (false where the program runs without fontconfig:
  // Qt then finds its fonts its own way), and on which thread; once waited for.
  bool loaded() const { return loaded_; }
  std::thread::id readOn() const { return readOn_; }

 private:
  std::thread reader_;
  bool loaded_ = false;
  std::thread::id readOn_;
};

}  // namespace nvq
