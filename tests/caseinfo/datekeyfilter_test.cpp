#include "caseinfo/datekeyfilter.h"

#include <gtest/gtest.h>

namespace nvq {
namespace {

// Types the keys one by one as the field would take them at its end, 8 characters at most.
std::string typeKeys(const std::string& keys, std::string t = {}) {
  for (char k : keys) {
    DateKeyResult r = dateKeyFilter(t, k);
    if (r.newText) t = *r.newText;
    if (r.letThrough && t.size() < 8) t += k;
  }
  return t;
}

TEST(DateKeyFilter, BuildsTheDateWithSlashesAndLeadingZeros) {
  EXPECT_EQ(typeKeys("5/7/06"), "05/07/06");
  EXPECT_EQ(typeKeys("123106"), "12/31/06");
  EXPECT_EQ(typeKeys("1231069"), "12/31/06");  // the length limit ends the year
  EXPECT_EQ(typeKeys("1/"), "01/");
  EXPECT_EQ(typeKeys("09"), "09");
  EXPECT_EQ(typeKeys("010100"), "01/01/00");  // any two-digit year, 00 included
}

TEST(DateKeyFilter, SwallowsWhatCannotBecomeADate) {
  struct Case { const char* before; char key; const char* after; } cases[] = {
      {"1", '3', "1"},        // month 13
      {"0", '/', "0"},        // month 0
      {"0", '0', "0"},        // month 00
      {"12/3", '2', "12/3"},  // day 32
      {"12/3", '1', "12/31"},
      {"12/0", '/', "12/00/"},  // a zero day typed this way passes
      {"12/", '0', "12/0"},
      {"12/0", '0', "12/0"},  // day 00
      {"", '/', ""},
      {"12/", '/', "12/"},
      {"12/31/", '/', "12/31/"},
      {"12/31/0", '/', "12/31/0"},  // a third slash
      {"12", 'a', "12"},
      {"12", ' ', "12"},
      {"12", '-', "12"},
  };
  for (const auto& c : cases) EXPECT_EQ(typeKeys(std::string(1, c.key), c.before), c.after) << c.before << " + " << c.key;
}

TEST(DateKeyFilter, BackspaceAlwaysPasses) {
  for (const char* t : {"", "1", "12/", "12/31/06"}) {
    DateKeyResult r = dateKeyFilter(t, kBackspace);
    EXPECT_TRUE(r.letThrough);
    EXPECT_FALSE(r.newText);
  }
}

TEST(DateKeyFilter, ChangedTextComesWithTheRightDecision) {
  auto r = dateKeyFilter("1", '/');
  EXPECT_FALSE(r.letThrough);
  EXPECT_EQ(r.newText.value_or(""), "01/");
  r = dateKeyFilter("12", '3');
  EXPECT_TRUE(r.letThrough);
  EXPECT_EQ(r.newText.value_or(""), "12/");
  r = dateKeyFilter("12/5", '/');
  EXPECT_FALSE(r.letThrough);
  EXPECT_EQ(r.newText.value_or(""), "12/05/");
}

}  // namespace
}  // namespace nvq
