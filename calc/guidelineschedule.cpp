/*
 * Finds the support percentage for two incomes in the schedule file that matches a child count. A
 * lookup checks the file on disk, parses it into its table again only when needed, and then
 * searches that table. Parsing trouble is kept in the table instead of being reported at once, so
 * it surfaces only when a search runs past the records read before it. Lookups write the tables
 * and one shared read buffer, so two threads must not use the same object at once.
 */
#include "calc/guidelineschedule.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>
#include <sys/stat.h>
#include <time.h>

#include "common/format.h"
#include "common/textfile.h"

namespace nvq {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The schedule's plain decimals ("20", "-3", "33.6") without the general parser; nullptr
// leaves the text to the general parser.
const char* parsePlainDecimal(const char* p, const char* end, double& value) {
  bool negative = p < end && *p == '-';
  if (negative) ++p;
  p = readPlainDecimal(p, end, value);
  // An exponent is left to the general parser: taken here, "2e1" would give 2 and its "e1" would
  // be refused as text run into the number.
  if (!p || (p < end && (*p == 'e' || *p == 'E'))) return nullptr;
  if (negative) value = -value;
  return p;
}

// Reads the values of a schedule file one at a time. Values are separated by commas or
// line ends; blank lines and a comma at the end of a line separate nothing more.
class ValueStream {
 public:
  enum class Result { Value, End, Bad };
  explicit ValueStream(std::string_view text) : s_(text) {}

  // Each call also consumes the separator after its value, so the next one starts at a field.
  // After Bad the position is not settled and reading must stop.
  Result next(double& value) {
    while (p_ < s_.size() && (isBlank(s_[p_]) || s_[p_] == '\n')) ++p_;
    if (p_ >= s_.size()) return Result::End;
    if (s_[p_] == ',') return Result::Bad;  // an empty field
    std::size_t start = p_;
    // std::from_chars takes a leading minus but no plus, so the plus is stepped over.
    if (s_[p_] == '+') ++start;
    const char* end = s_.data() + s_.size();
    const char* ptr = parsePlainDecimal(s_.data() + start, end, value);
    if (!ptr) {
      auto [general, ec] = std::from_chars(s_.data() + start, end, value);
      // std::from_chars also accepts "inf" and "nan", which would upset the comparisons of the
      // search.
      if (ec != std::errc() || !std::isfinite(value)) return Result::Bad;
      ptr = general;
    }
    p_ = static_cast<std::size_t>(ptr - s_.data());
    while (p_ < s_.size() && isBlank(s_[p_])) ++p_;
    if (p_ >= s_.size()) return Result::Value;
    if (s_[p_] == '\n') {
      ++p_;
      return Result::Value;
    }
    if (s_[p_] != ',') return Result::Bad;  // text run into the number
    ++p_;
    while (p_ < s_.size() && isBlank(s_[p_])) ++p_;
    // "20,,30" is refused while 20 is being read. A line end is not skipped here, so "20," at the
    // end of a line passes and the next call steps over the break.
    if (p_ < s_.size() && s_[p_] == ',') return Result::Bad;
    return Result::Value;
  }

 private:
  std::string_view s_;
  std::size_t p_ = 0;
};

}  // namespace

// Bounds are inclusive and the result counts fields from 1: 600 gives 2, 601 gives 3, 1500 gives 7
// and 9001 gives 15.
int scheduleField(double n) {
  static constexpr double kUpTo[] = {600, 700, 800, 900, 1000, 2000, 3000,
                                     4000, 5000, 6000, 7000, 8000, 9000};
  for (int i = 0; i < 13; ++i)
    if (n <= kUpTo[i]) return i + 2;
  return 15;
}

ScheduleTable readScheduleTable(std::string_view text) {
  ScheduleTable table;
  ValueStream values(text);
  std::array<double, kScheduleFields> record{};
  table.records.reserve(kScheduleRecords);
  for (int r = 0; r < kScheduleRecords; ++r) {
    for (int f = 0; f < kScheduleFields; ++f) {
      switch (values.next(record[f])) {
        case ValueStream::Result::Value: break;
        case ValueStream::Result::End: table.end = ScheduleStatus::EndsEarly; return table;
        case ValueStream::Result::Bad: table.end = ScheduleStatus::NotANumber; return table;
      }
    }
    // Only a complete record is kept; if the text stops at field 9, the eight values before it are
    // dropped.
    table.records.push_back(record);
  }
  return table;
}

ScheduleLookup searchSchedule(const ScheduleTable& table, double custodialIncome,
                              double noncustodialIncome) {
  const int field = scheduleField(noncustodialIncome);
  // Fields count from 1 but the array from 0, hence field - 1: an income of 650 is field 3, at
  // index 2.
  for (const auto& record : table.records) {
    // A record whose percentage is 0 does not end the search.
    if (record[0] >= custodialIncome && record[field - 1] > 0)
      return {ScheduleStatus::Found, record[field - 1]};
  }
  // Damage behind the matching record does no harm; it counts only for a search that found nothing
  // before it.
  if (table.end != ScheduleStatus::Found) return {table.end, 0};
  // Custodial incomes above the last bound use the last record.
  const auto& last = table.records.back();
  // Here all 64 records were read, so last exists. An income within its bound arrives only when
  // every record that covers it holds no positive percentage, and the answer is then a found 0.
  return {ScheduleStatus::Found, custodialIncome > last[0] ? last[field - 1] : 0};
}

ScheduleLookup searchSchedule(std::string_view text, double custodialIncome,
                              double noncustodialIncome) {
  return searchSchedule(readScheduleTable(text), custodialIncome, noncustodialIncome);
}

// The change time is compared as well because a program can set the modification time back, while
// the inode tells a replaced file from the old one.
bool GuidelineSchedule::FileStamp::operator==(const FileStamp& o) const {
  auto same = [](const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
  };
  return device == o.device && inode == o.inode && size == o.size && same(modified, o.modified) &&
         same(changed, o.changed);
}

std::string scheduleProblemText(const std::string& folder, const std::string& failedFile, ScheduleStatus status) {
  if (status == ScheduleStatus::Found) return {};
  std::string dir = folder;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::vector<std::string> missing;
  // The folder is examined afresh for all five files, not just the failed one, and missing files
  // take precedence over the reason in status. The error_code overload keeps a failed check from
  // throwing.
  for (int n = 1; n <= 5; ++n) {
    std::string name = "nvqnoc" + std::to_string(n);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(dir + name, ec)) missing.push_back(name);
  }
  if (!missing.empty()) {
    std::string names;
    for (std::size_t i = 0; i < missing.size(); ++i)
      names += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + ("\"" + missing[i] + "\"");
    return std::string(missing.size() == 1 ? "The guideline schedule file " : "The guideline schedule files ") +
           names + (missing.size() == 1 ? " is" : " are") + " missing from the folder " + dir +
           "\r\rThe support cannot be computed without " + (missing.size() == 1 ? "it" : "them") +
           ". Install the official schedule files "
           "\"nvqnoc1\" to \"nvqnoc5\" in that folder.";
  }
  // The last case is a file that exists but could not be opened or read, for instance for want of
  // permission.
  const char* why = status == ScheduleStatus::EndsEarly    ? "it ends before the schedule does"
                    : status == ScheduleStatus::NotANumber ? "it holds a value that is not a number"
                                                           : "it cannot be read";
  return "The guideline schedule file " + failedFile + " cannot be used: " + why +
         ".\r\rThe support cannot be computed until it is replaced by the official file.";
}

GuidelineSchedule::GuidelineSchedule(std::string programFolder) : folder_(std::move(programFolder)) {
  // An empty folder gets no slash, which would turn the relative file names into paths from the
  // root.
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
  for (int n = 1; n <= 5; ++n) files_[n - 1].path = filePath(n);
}

namespace {
int fileNumber(double supportChildren) {
  // The comparison comes before the cast because converting a double too large for int is
  // undefined. Fractions are cut off: 2.5 uses file 2.
  int n = supportChildren >= 5 ? 5 : static_cast<int>(supportChildren);
  return n < 1 ? 1 : n;
}
}  // namespace

std::string GuidelineSchedule::fileName(double supportChildren) {
  return "nvqnoc" + std::to_string(fileNumber(supportChildren));
}

std::string GuidelineSchedule::filePath(double supportChildren) const {
  return folder_ + fileName(supportChildren);
}

namespace {
// File times come from a clock that moves in ticks, and some file systems keep them in whole
// seconds or two: a change made in the same tick as our read leaves the times as they were.
// A stamp is trusted only once the file's last change is this far behind the read.
constexpr long kStampGraceSeconds = 3;
}  // namespace

ScheduleLookup GuidelineSchedule::lookup(double supportChildren, double custodialIncome,
                                         double noncustodialIncome) {
  File& file = files_[fileNumber(supportChildren) - 1];
  struct stat st {};
  // The stamp is taken before the read: if the file changes in between, the stored stamp is the
  // older one and the next lookup reads again.
  if (::stat(file.path.c_str(), &st) != 0) {
    file.trusted = false;
    return {ScheduleStatus::Missing, 0};
  }
  FileStamp stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
  if (!file.trusted || !(stamp == file.stamp)) {
    // Cleared until the read succeeds, so that a failure cannot leave the old table in use.
    file.trusted = false;
    if (readFileInto(file.path, buffer_) != ReadProblem::None) return {ScheduleStatus::Missing, 0};
    file.table = readScheduleTable(buffer_);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    file.stamp = stamp;
    // A file changed at second 100 and read at 103 is read again next time; read at 104, its table
    // is kept. The present lookup uses the table either way.
    file.trusted = now.tv_sec - stamp.changed.tv_sec > kStampGraceSeconds &&
                   now.tv_sec - stamp.modified.tv_sec > kStampGraceSeconds;
  }
  return searchSchedule(file.table, custodialIncome, noncustodialIncome);
}

}  // namespace nvq
