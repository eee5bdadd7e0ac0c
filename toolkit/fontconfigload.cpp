#include "toolkit/fontconfigload.h"

#include <dlfcn.h>

namespace nvq {

FontConfigurationLoad::FontConfigurationLoad()
    : reader_([this] {
        readOn_ = std::this_thread::get_id();
        // The library Qt's font database uses, already loaded with Qt; looked up rather than
        // linked, so that a Qt built without fontconfig simply has nothing to start.
        using Init = int (*)();
        if (auto init = reinterpret_cast<Init>(::dlsym(RTLD_DEFAULT, "FcInit"))) loaded_ = init() != 0;
      }) {}

void FontConfigurationLoad::wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace nvq
