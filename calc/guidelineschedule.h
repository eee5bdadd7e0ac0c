#pragma once
// The guideline schedule: one file per number of support children in the program folder,
// "nvqnoc1" to "nvqnoc4" and "nvqnoc5" for five or more. Each holds at least 64 records of
// 15 numbers, read as one stream of values separated by commas or line ends (CR LF or
// LF), so a record need not be one line. Field 1 of a record is the upper bound of the
// custodial parent's net monthly income in whole dollars; fields 2 to 15 are percentages
// by the noncustodial parent's net monthly income (at most 600, 700, 800, 900, 1,000,
// 2,000, ... 9,000, and above 9,000).
//
// Each file is read once into a table of its records; a lookup reads it again only when the
// file changed (its size, times or identity differ, or it was changed so recently that a
// change in the same clock tick would not show), so a file the user replaces or removes
// still counts at the next calculation.
#include <array>
#include <ctime>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace nvq {

enum class ScheduleStatus {
  Found,        // the percentage is in `percent` (0 is a valid result)
  Missing,      // the file cannot be opened or read
  EndsEarly,    // the file ends before the search stops
  NotANumber,   // a field holds something other than a number
};

struct ScheduleLookup {
  ScheduleStatus status = ScheduleStatus::Missing;
  double percent = 0;  // a number of percent, as the file holds it (20 means 20 %)
  bool found() const { return status == ScheduleStatus::Found; }
};

// The records a lookup reads at most.
inline constexpr int kScheduleRecords = 64;
inline constexpr int kScheduleFields = 15;

// The schedule field (2 to 15) for a noncustodial net monthly income in whole dollars.
int scheduleField(double noncustodialIncome);

// A schedule file's text as records: those read before the text ended or held something
// other than a number (at most 64), and what stopped the reading.
struct ScheduleTable {
  std::vector<std::array<double, kScheduleFields>> records;
  // Found when all 64 records were read; otherwise EndsEarly or NotANumber, which a search
  // that reaches the end of `records` gives.
  ScheduleStatus end = ScheduleStatus::Found;
};
ScheduleTable readScheduleTable(std::string_view text);

// The search over a schedule file's text: the first record (of at most 64) whose bound
// is at least `custodialIncome` and whose field for `noncustodialIncome` is above 0 gives
// the percentage; a custodial income above the 64th record's bound takes that record.
// Both incomes are whole dollars (already raised to the next dollar).
ScheduleLookup searchSchedule(std::string_view text, double custodialIncome,
                              double noncustodialIncome);
ScheduleLookup searchSchedule(const ScheduleTable& table, double custodialIncome,
                              double noncustodialIncome);

// For the user, after a lookup in `failedFile` ended with `status`: which of the five
// schedule files are missing from `folder` (the folder named as it is, since a path on
// Linux is case-sensitive), or why the one that was read cannot be used. Empty for a
// lookup that found its percentage.
std::string scheduleProblemText(const std::string& folder, const std::string& failedFile, ScheduleStatus status);

class GuidelineSchedule {
 public:
  explicit GuidelineSchedule(std::string programFolder);

  // "nvqnoc1" .. "nvqnoc5": a count of 0 or below is looked up as one child, five or
  // more as five.
  static std::string fileName(double supportChildren);
  std::string filePath(double supportChildren) const;
  const std::string& folder() const { return folder_; }

  ScheduleLookup lookup(double supportChildren, double custodialIncome,
                        double noncustodialIncome);

 private:
  // What identifies the file as it was read; a table read from it stands while it is equal.
  struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{}, changed{};
    bool operator==(const FileStamp& o) const;
  };
  struct File {
    std::string path;
    bool trusted = false;  // `stamp` still describes the file that `table` was read from
    FileStamp stamp;
    ScheduleTable table;
  };
  std::string folder_;
  std::array<File, 5> files_;
  std::string buffer_;  // reused between reads
};

}  // namespace nvq
