#pragma once
// The lines of the current client-file layout, by name, in line order; numbers count from 1.
// Each field of the case record names its own line where it is declared
// (common/caserecord_fields.h); this table names the lines the file itself gives a rule of
// their own to, and the stretches no field uses. A line that neither list names is written
// empty and ignored on reading (76, 90, 92, 172-184, 204, 220-282, 292, 293).
//
// Changing a number here changes the stored format: files already on disk are read by these
// numbers, so a new value goes on a reserved line, never in place of an old one.

namespace nvq {

// Lines first to last, both included.
struct ClientFileLines {
  int first;
  int last;
  constexpr int count() const { return last - first + 1; }
  constexpr bool contains(int line) const { return line >= first && line <= last; }
};

inline constexpr int kMarkerLine = 1;
// The case record's fields run from here to the line before the password line.
inline constexpr int kFirstFieldLine = 2;
// `filingstatus1`, `filingstatus2`: older texts are converted on reading.
inline constexpr int kFilingStatusLine1 = 87;
inline constexpr int kFilingStatusLine2 = 88;
// `petitioner`, written twice ("NC" or "C"); older files give each parent's role, one a line.
inline constexpr int kPetitionerLine = 94;
inline constexpr int kPetitionerAgainLine = 95;
// `represent`. In the 1999 layout lines 94 to 96 hold role words instead; this one is not
// read there, so the user's side stays as clearing the case leaves it.
inline constexpr int kRepresentLine = 96;
// Check values that are flags (any whole number), not 0 or 1: the income sources of both
// parents. The 1999 layout had no third source.
inline constexpr ClientFileLines kIncomeSourceFlagLines{113, 116};
inline constexpr int kThirdIncomeSourceLine1 = 206;
inline constexpr int kThirdIncomeSourceLine2 = 209;
// The main screen's split mode and its two values.
inline constexpr int kSplitLine = 151;
inline constexpr int kSplitXLine = 152;
inline constexpr int kSplitYLine = 153;
// `dependents17plus1`, `dependents17plus2`: counts written as numbers, read back as digits.
inline constexpr int kDependents17PlusLine1 = 283;
inline constexpr int kDependents17PlusLine2 = 284;
// `visitdays`: a line shorter than 3 characters reads as "0 to 127".
inline constexpr int kVisitDaysLine = 285;
// The viewing window's weekly-support option, for reference only: ignored on reading.
inline constexpr int kShowWeeklyLine = 286;
// The calculation's results (computedResultNames, in that order), for reference only:
// ignored on reading.
inline constexpr ClientFileLines kComputedResultLines{294, 381};
// `notes`: the one value that may hold line breaks, escaped on its line.
inline constexpr int kNotesLine = 382;
// Reserved for later values. Always written empty and never read; an older file whose note
// ran over several lines shows itself by this stretch being empty that many lines late.
inline constexpr ClientFileLines kReservedLines{407, 782};
inline constexpr int kPasswordLine = 783;
inline constexpr int kBeginStreamLine = 784;

static_assert(kComputedResultLines.last + 1 == kNotesLine);
static_assert(kReservedLines.count() == 376 && kReservedLines.last + 1 == kPasswordLine);
static_assert(kBeginStreamLine == kPasswordLine + 1);

}  // namespace nvq
