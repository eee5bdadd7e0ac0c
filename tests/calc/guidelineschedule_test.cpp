#include "calc/guidelineschedule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/filesafety.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;
using nvq::GuidelineSchedule;
using nvq::ScheduleStatus;
using nvq::searchSchedule;

// A schedule text: record i has bound bounds[i] and `percent(i, field)` in fields 2..15.
template <class F>
std::string schedule(int records, F percent, const char* lineEnd = "\r\n") {
  std::ostringstream out;
  for (int i = 1; i <= records; ++i) {
    out << 250 * i;
    for (int k = 2; k <= 15; ++k) out << "," << percent(i, k);
    out << lineEnd;
  }
  return out.str();
}

// Percent = 100 * record + field, so a result names the record and field it came from.
double tagged(int i, int k) { return 100 * i + k; }

TEST(GuidelineSchedule, FieldByNoncustodialIncome) {
  const std::pair<double, int> cases[] = {{501, 2},  {600, 2},  {601, 3},   {700, 3},
                                          {1000, 6}, {1001, 7}, {2000, 7},  {8001, 14},
                                          {9000, 14}, {9001, 15}, {25000, 15}};
  for (auto [income, field] : cases) EXPECT_EQ(nvq::scheduleField(income), field) << income;
}

TEST(GuidelineSchedule, FirstRecordWhoseBoundHoldsTheCustodialIncome) {
  std::string text = schedule(64, tagged);
  struct Case {
    double c, n, percent;
  } cases[] = {
      {0, 501, 102},          // the first record
      {250, 501, 102},        // a bound equal to the income belongs to its record
      {251, 501, 202},
      {4000, 9001, 1615},     // record 16 (bound 4,000), field 15
      {16000, 700, 6403},     // the last record's own bound
      {16001, 700, 6403},     // above the last bound: the last record
      {99999, 1000, 6406},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.c);
    auto r = searchSchedule(text, c.c, c.n);
    ASSERT_EQ(r.status, ScheduleStatus::Found);
    EXPECT_EQ(r.percent, c.percent);
  }
}

TEST(GuidelineSchedule, ZeroPercentagesDoNotEndTheSearch) {
  // Records 1 to 3 give 0 in every field; record 4 gives 25.
  auto text = schedule(64, [](int i, int) { return i < 4 ? 0.0 : 25.0; });
  auto r = searchSchedule(text, 0, 800);
  ASSERT_EQ(r.status, ScheduleStatus::Found);
  EXPECT_EQ(r.percent, 25);

  // All 64 records give 0 and the income is within the bounds: a percentage of 0.
  auto zeros = schedule(64, [](int, int) { return 0.0; });
  r = searchSchedule(zeros, 100, 800);
  ASSERT_EQ(r.status, ScheduleStatus::Found);
  EXPECT_EQ(r.percent, 0);
}

TEST(GuidelineSchedule, AtMost64RecordsAreRead) {
  // A 65th record that would match is never reached; the last of the 64 is used.
  std::string text = schedule(64, tagged) + "99999,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n";
  auto r = searchSchedule(text, 20000, 501);
  ASSERT_EQ(r.status, ScheduleStatus::Found);
  EXPECT_EQ(r.percent, 6402);
}

TEST(GuidelineSchedule, LineEndsAndRecordLayouts) {
  std::string crlf = schedule(64, tagged, "\r\n");
  std::string lf = schedule(64, tagged, "\n");
  std::string trailingComma = schedule(64, tagged, ",\r\n");
  // One value per line, and no line end after the last value.
  std::string oneValuePerLine;
  for (char ch : schedule(64, tagged, ",")) oneValuePerLine += ch == ',' ? std::string("\n") : std::string(1, ch);
  oneValuePerLine.pop_back();
  for (const std::string* text : {&crlf, &lf, &trailingComma, &oneValuePerLine}) {
    auto r = searchSchedule(*text, 3000, 1500);
    ASSERT_EQ(r.status, ScheduleStatus::Found);
    EXPECT_EQ(r.percent, 1207);
  }
}

TEST(GuidelineSchedule, DecimalPercentagesReadExactly) {
  for (const char* v : {"33.6", "0.1", "29.95", "17", "12.345678901234", "2e1", "1234567890123456.5"}) {
    SCOPED_TRACE(v);
    auto text = schedule(64, [&](int, int) { return std::string(v); });
    auto r = searchSchedule(text, 0, 800);
    ASSERT_EQ(r.status, ScheduleStatus::Found);
    EXPECT_EQ(r.percent, std::strtod(v, nullptr));
  }
}

TEST(GuidelineSchedule, AFileThatEndsBeforeTheSearchStops) {
  // Ten records, and the custodial income lies above all of them.
  auto r = searchSchedule(schedule(10, tagged), 5000, 800);
  EXPECT_EQ(r.status, ScheduleStatus::EndsEarly);
  // A record cut short.
  r = searchSchedule("250,10,10,10", 0, 800);
  EXPECT_EQ(r.status, ScheduleStatus::EndsEarly);
  EXPECT_EQ(searchSchedule("", 0, 800).status, ScheduleStatus::EndsEarly);
  // A short file is fine when the search stops inside it.
  r = searchSchedule(schedule(10, tagged), 500, 800);
  ASSERT_EQ(r.status, ScheduleStatus::Found);
  EXPECT_EQ(r.percent, 204);
}

TEST(GuidelineSchedule, AFieldThatIsNotANumber) {
  std::string text = schedule(64, tagged);
  std::string word = text;
  word.replace(word.find(",102,"), 5, ",ten,");
  EXPECT_EQ(searchSchedule(word, 0, 501).status, ScheduleStatus::NotANumber);
  std::string empty = text;
  empty.replace(empty.find(",102,"), 5, ",,");
  EXPECT_EQ(searchSchedule(empty, 0, 501).status, ScheduleStatus::NotANumber);
  std::string glued = text;
  glued.replace(glued.find(",102,"), 5, ",102x,");
  EXPECT_EQ(searchSchedule(glued, 0, 501).status, ScheduleStatus::NotANumber);
}

class ScheduleFiles : public ::testing::Test {
 protected:
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  nvq::testing::ScratchFolder scratch_;
  const fs::path dir = scratch_.path();
};

TEST_F(ScheduleFiles, FileByNumberOfSupportChildren) {
  EXPECT_EQ(GuidelineSchedule::fileName(0), "nvqnoc1");
  EXPECT_EQ(GuidelineSchedule::fileName(-2), "nvqnoc1");
  EXPECT_EQ(GuidelineSchedule::fileName(1), "nvqnoc1");
  EXPECT_EQ(GuidelineSchedule::fileName(4), "nvqnoc4");
  EXPECT_EQ(GuidelineSchedule::fileName(5), "nvqnoc5");
  EXPECT_EQ(GuidelineSchedule::fileName(15), "nvqnoc5");
  EXPECT_EQ(GuidelineSchedule(dir.string()).filePath(2), (dir / "nvqnoc2").string());
}

TEST_F(ScheduleFiles, ReadsAfreshSoChangesAndRemovalsCount) {
  GuidelineSchedule s(dir.string());
  EXPECT_EQ(s.lookup(2, 0, 800).status, ScheduleStatus::Missing);
  write("nvqnoc2", schedule(64, [](int, int) { return 20.0; }));
  EXPECT_EQ(s.lookup(2, 0, 800).percent, 20);
  write("nvqnoc2", schedule(64, [](int, int) { return 30.0; }));
  EXPECT_EQ(s.lookup(2, 0, 800).percent, 30);
  fs::remove(dir / "nvqnoc2");
  EXPECT_EQ(s.lookup(2, 0, 800).status, ScheduleStatus::Missing);
  // A folder in the file's place cannot be read either.
  fs::create_directory(dir / "nvqnoc2");
  EXPECT_EQ(s.lookup(2, 0, 800).status, ScheduleStatus::Missing);
}

// A pipe or an endless device in the schedule's place reads as a missing schedule, at once.
TEST_F(ScheduleFiles, APipeOrADeviceIsNoSchedule) {
  GuidelineSchedule s(dir.string());
  nvq::testing::makeNamedPipe((dir / "nvqnoc1").string());
  nvq::testing::makeEndlessFile((dir / "nvqnoc2").string());
  EXPECT_EQ(s.lookup(1, 0, 800).status, ScheduleStatus::Missing);
  EXPECT_EQ(s.lookup(2, 0, 800).status, ScheduleStatus::Missing);
}

// The shipped sample set and the test set must be complete schedules: 64 records of 15
// numbers with rising bounds.
TEST(GuidelineSchedule, ShippedSetsAreComplete) {
  for (std::string folder : {std::string(NVQ_SOURCE_DIR) + "/data/sample-schedule",
                             std::string(NVQ_TEST_DATA_DIR)}) {
    for (int n = 1; n <= 5; ++n) {
      SCOPED_TRACE(folder + " " + std::to_string(n));
      std::ifstream f(folder + "/nvqnoc" + std::to_string(n), std::ios::binary);
      ASSERT_TRUE(f) << "missing";
      std::string line;
      int records = 0;
      double lastBound = -1;
      while (std::getline(f, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string v;
        int count = 0;
        while (std::getline(fields, v, ',')) {
          double d = std::stod(v);
          if (count == 0) {
            EXPECT_GT(d, lastBound);
            lastBound = d;
          } else {
            EXPECT_GT(d, 0);
            EXPECT_LT(d, 100);
          }
          ++count;
        }
        EXPECT_EQ(count, 15);
        ++records;
      }
      EXPECT_EQ(records, 64);
      // And the reader takes it.
      EXPECT_TRUE(GuidelineSchedule(folder).lookup(n, 100000, 5000).found());
    }
  }
}

}  // namespace
