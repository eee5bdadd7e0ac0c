#include "calc/guidelineschedule.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/textfile.h"

namespace nvq {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The schedule's plain decimals ("20", "33.6") without the general parser: at most 15
// digits divided by an exact power of ten is the correctly rounded value, the same double
// the general parser gives. Returns the end of the number, or nullptr to leave the text to
// the general parser.
const char* parsePlainDecimal(const char* p, const char* end, double& value) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  bool negative = p < end && *p == '-';
  if (negative) ++p;
  std::uint64_t mantissa = 0;
  int digits = 0, fraction = 0;
  bool point = false;
  for (; p < end; ++p) {
    char c = *p;
    if (c >= '0' && c <= '9') {
      if (++digits > 15) return nullptr;
      mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
      if (point) ++fraction;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0 || (p < end && (*p == 'e' || *p == 'E'))) return nullptr;
  value = static_cast<double>(mantissa) / kPow10[fraction];
  if (negative) value = -value;
  return p;
}

// Reads the values of a schedule file one at a time. Values are separated by commas or
// line ends; blank lines and a comma at the end of a line separate nothing more.
class ValueStream {
 public:
  enum class Result { Value, End, Bad };
  explicit ValueStream(std::string_view text) : s_(text) {}

  Result next(double& value) {
    while (p_ < s_.size() && (isBlank(s_[p_]) || s_[p_] == '\n')) ++p_;
    if (p_ >= s_.size()) return Result::End;
    if (s_[p_] == ',') return Result::Bad;  // an empty field
    std::size_t start = p_;
    if (s_[p_] == '+') ++start;
    const char* end = s_.data() + s_.size();
    const char* ptr = parsePlainDecimal(s_.data() + start, end, value);
    if (!ptr) {
      auto [general, ec] = std::from_chars(s_.data() + start, end, value);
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
    if (p_ < s_.size() && s_[p_] == ',') return Result::Bad;
    return Result::Value;
  }

 private:
  std::string_view s_;
  std::size_t p_ = 0;
};

}  // namespace

int scheduleField(double n) {
  static constexpr double kUpTo[] = {600, 700, 800, 900, 1000, 2000, 3000,
                                     4000, 5000, 6000, 7000, 8000, 9000};
  for (int i = 0; i < 13; ++i)
    if (n <= kUpTo[i]) return i + 2;
  return 15;
}

ScheduleLookup searchSchedule(std::string_view text, double custodialIncome,
                              double noncustodialIncome) {
  const int field = scheduleField(noncustodialIncome);
  ValueStream values(text);
  std::array<double, kScheduleFields> record{};
  double percent = 0;
  for (int r = 0; r < kScheduleRecords; ++r) {
    for (int f = 0; f < kScheduleFields; ++f) {
      switch (values.next(record[f])) {
        case ValueStream::Result::Value: break;
        case ValueStream::Result::End: return {ScheduleStatus::EndsEarly, 0};
        case ValueStream::Result::Bad: return {ScheduleStatus::NotANumber, 0};
      }
    }
    if (record[0] >= custodialIncome) {
      percent = record[field - 1];
      // A record whose percentage is 0 does not end the search.
      if (percent > 0) return {ScheduleStatus::Found, percent};
    }
  }
  // Custodial incomes above the last bound use the last record.
  if (custodialIncome > record[0]) percent = record[field - 1];
  return {ScheduleStatus::Found, percent};
}

std::string scheduleProblemText(const std::string& folder, const std::string& failedFile, ScheduleStatus status) {
  if (status == ScheduleStatus::Found) return {};
  std::string dir = folder;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::vector<std::string> missing;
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
  const char* why = status == ScheduleStatus::EndsEarly    ? "it ends before the schedule does"
                    : status == ScheduleStatus::NotANumber ? "it holds a value that is not a number"
                                                           : "it cannot be read";
  return "The guideline schedule file " + failedFile + " cannot be used: " + why +
         ".\r\rThe support cannot be computed until it is replaced by the official file.";
}

GuidelineSchedule::GuidelineSchedule(std::string programFolder) : folder_(std::move(programFolder)) {
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

std::string GuidelineSchedule::fileName(double supportChildren) {
  int n = supportChildren >= 5 ? 5 : static_cast<int>(supportChildren);
  if (n < 1) n = 1;
  return "nvqnoc" + std::to_string(n);
}

std::string GuidelineSchedule::filePath(double supportChildren) const {
  return folder_ + fileName(supportChildren);
}

ScheduleLookup GuidelineSchedule::lookup(double supportChildren, double custodialIncome,
                                         double noncustodialIncome) {
  // The buffer is kept between lookups: this runs seven times for every change of input in
  // split custody.
  if (readFileInto(filePath(supportChildren), buffer_) != ReadProblem::None)
    return {ScheduleStatus::Missing, 0};
  return searchSchedule(buffer_, custodialIncome, noncustodialIncome);
}

}  // namespace nvq
