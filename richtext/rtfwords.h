#pragma once
// The control words the reader acts on. Every other word is skipped.
#include <string_view>

namespace nvq::richtext {

// clang-format off
enum class Word {
  Unknown,
  // document and page
  Rtf, Ansicpg, CodePageOther, Deff, MarginLeft, MarginRight, MarginTop, MarginBottom,
  // destinations
  FontTable, ColorTable, SkipDestination,
  // font table entries
  FontRoman, FontSwiss, FontModern, FontScript, FontDecor, FontTech, FontNil,
  // colour table entries
  Red, Green, Blue,
  // characters
  Plain, Bold, Italic, Underline, UnderlineNone, Strike, Font, FontSize, Color, Super, Sub,
  NoSuperSub,
  // paragraphs
  Pard, AlignLeft, AlignCenter, AlignRight, AlignJustify, TabPos, TabRight, TabCenter,
  TabDecimal, TabBar, LeftIndent, RightIndent, FirstIndent, SpaceBefore, SpaceAfter,
  PageBreakBefore, KeepWithNext,
  // special characters and breaks
  Par, Tab, Line, Page, Sect, SectBreakNone, SectBreakPage, Unicode, UnicodeSkip, Bin,
  EmDash, EnDash, Bullet, LeftQuote, RightQuote, LeftDoubleQuote, RightDoubleQuote,
  EmSpace, EnSpace, QuarterSpace,
  // tables
  RowDefaults, RowLeft, RowHeader, CellRight, InTable, Cell, Row,
};
// clang-format on

Word lookUpWord(std::string_view word);

}  // namespace nvq::richtext
