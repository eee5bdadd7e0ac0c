// The client-file layout of the 1999 edition (`OpenXNVQ99`). Lines 2 to 149 are those of
// the current layout apart from the roles; the item lists and the children follow at once,
// then a block that holds what the current layout keeps on lines 150 to 219, 65 unused
// lines and the password as typed.
#include <map>

#include "clientfiles/clientfilereading.h"

namespace nvq::clientfile {

namespace {

constexpr int kLastFixedLine = 149;
constexpr int kBlockLines = 70;        // B1 to B70: current lines 150 to 219
constexpr int kUnusedBlockLines = 65;  // B71 to B135

bool isPetitionerWord(const std::string& line) {
  static const std::string word = "petitioner";
  if (line.size() != word.size()) return false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

class Layout1999Reader {
 public:
  Layout1999Reader(const std::vector<std::string>& lines, ClientFileResult& r) : lines_(lines), r_(r) {
    r_.caserecord.forEachField([&](const char*, FieldBase& f, int n, const char*) {
      if (n > 0) byLine_[n] = &f;
    });
  }

  bool read() {
    if (lines_.size() < static_cast<std::size_t>(kLastFixedLine)) return false;
    for (int n = kFirstFieldLine; n <= kLastFixedLine; ++n)
      if (!apply(n, lines_[n - 1])) return false;
    // The roles are words: "petitioner" in any letter case names the petitioning parent
    // (the custodial parent's line wins); nothing changes whom the user represents.
    if (isPetitionerWord(lines_[kPetitionerLine - 1])) r_.caserecord.petitioner = "NC";
    if (isPetitionerWord(lines_[kPetitionerAgainLine - 1])) r_.caserecord.petitioner = "C";

    std::size_t pos = kLastFixedLine;
    std::array<double, kAssetCategoryCount> counts{};
    if (!r_.caserecord.affidavitlists.readaffidavitlists(lines_, pos, &counts, nullptr)) return false;
    for (int i = 0; i < kAssetCategoryCount; ++i) r_.assetCounts[i] = counts[i];
    markSuggestedItemsPlaced(r_.caserecord);
    std::vector<std::string> children;
    if (!readChildList(lines_, pos, children, nullptr)) return false;
    r_.caserecord.qadclist = children;

    if (lines_.size() - pos < static_cast<std::size_t>(kBlockLines + kUnusedBlockLines + 1)) return false;
    for (int b = 1; b <= kBlockLines; ++b)
      if (!apply(kLastFixedLine + b, lines_[pos + b - 1])) return false;
    password_ = lines_[pos + kBlockLines + kUnusedBlockLines];
    return true;
  }

  const std::string& password() const { return password_; }

 private:
  // One value, by the current layout's line number that holds it.
  bool apply(int n, const std::string& text) {
    switch (n) {
      case kPetitionerLine:
      case kPetitionerAgainLine:
      case kRepresentLine:  // roles, above
      case kThirdIncomeSourceLine1:
      case kThirdIncomeSourceLine2:  // this edition had no third income source
        return true;
      case kSplitLine: {
        int split = 0;
        if (!readFlag(text, split)) return false;
        r_.split = split;
        return true;
      }
      case kSplitXLine:
      case kSplitYLine:
        (n == kSplitXLine ? r_.splitx : r_.splity) = text.empty() ? Variant() : Variant(text);
        return true;
      default:
        break;
    }
    auto it = byLine_.find(n);
    if (it == byLine_.end()) return true;  // unused line
    FieldBase& f = *it->second;
    if (auto check = dynamic_cast<Check*>(&f)) {
      int v = 0;
      bool ok = kIncomeSourceFlagLines.contains(n) ? readFlag(text, v) : readCheckValue(text, v);
      if (!ok) return false;
      *check = v;
    } else if (n == kFilingStatusLine1 || n == kFilingStatusLine2) {
      f.setText(convertFilingStatus(text));
    } else {
      f.setText(text);
    }
    return true;
  }

  const std::vector<std::string>& lines_;
  ClientFileResult& r_;
  std::map<int, FieldBase*> byLine_;
  std::string password_;
};

}  // namespace

void read1999(const std::vector<std::string>& lines, ClientFileResult& r, Dialogs& dialogs,
              const std::string& path) {
  Layout1999Reader reader(lines, r);
  if (!reader.read()) {
    r.problem = OpenProblem::Damaged;
    r.message =
        std::string("Unable to continue opening this 1999 data file.  The program has attempted to "
                    "read the file however some of the file appears to be missing.\r\r") +
        kCaseUnchanged;
    dialogs.message(r.message);
    return;
  }
  // An empty line, a single blank or anything that sorts before it means no password.
  const std::string& password = reader.password();
  if (password <= std::string(" ")) return;
  r.passwordProtected = true;
  if (!askPassword(dialogs, password, true)) {
    r.problem = OpenProblem::WrongPassword;
    r.message = kWrongPassword;
  }
}

}  // namespace nvq::clientfile
