// The font configuration read beside the QApplication's start: on a thread of its own, and
// done once waited for, so that the first font the program asks for finds it ready.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>

#include "toolkit/fontconfigload.h"

namespace {

TEST(FontConfigurationLoad, ReadsOnAThreadOfItsOwnAndIsDoneOnceWaitedFor) {
  nvq::FontConfigurationLoad load;
  load.wait();
  EXPECT_TRUE(load.loaded());
  EXPECT_NE(load.readOn(), std::thread::id());
  EXPECT_NE(load.readOn(), std::this_thread::get_id());
  // Waiting again, and the end, change nothing.
  load.wait();
  EXPECT_TRUE(load.loaded());
  EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

}  // namespace
