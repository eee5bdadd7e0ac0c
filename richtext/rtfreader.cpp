/*
 * Interprets the tokens of RtfLexer and fills a QTextDocument through a DocumentBuilder.
 * readRtfInto() checks the opening, resets the document, lets RtfInterpreter::run() read to the
 * closing brace, then corrects the margins and sets the page geometry. run() hands each token to a
 * handler that acts by the destination in st_, the state that braces save and restore. Body bytes
 * gather in bytes_ and must be flushed before the character format changes or anything else
 * reaches the builder, or text comes out in the wrong format or order. readRtf() and loadRtfFile()
 * wrap this for a new document and for a file.
 */
#include "richtext/rtfreader.h"

#include <QDir>
#include <QFont>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "richtext/pagesetup.h"
#include "richtext/rtfdocumentbuilder.h"
#include "richtext/rtflexer.h"
#include "richtext/rtfwords.h"

namespace nvq::richtext {
namespace {

// Deeper groups than this are read as if they were one group: no document of ours comes
// near, and a flood of braces must not cost a state copy each.
constexpr std::size_t kMaxGroupDepth = 256;
// The default tab grid of RTF, half an inch.
constexpr int kDefaultTabTwips = 720;

enum class Dest { Body, FontTable, ColorTable, Skip };

// Kinds of repair, each reported once per document.
enum Repair : unsigned {
  kValueOutOfRange = 1u << 0,
  kNestedTooDeeply = 1u << 1,
  kOtherCodePage = 1u << 2,
  kCharacterOutOfRange = 1u << 3,
};

// What a closing brace undoes. The row definition, section break kind, page setup and half-read
// table entries are members of RtfInterpreter instead, so they last beyond the group that set
// them.
struct GroupState {
  CharProps chr;
  ParaProps para;
  Dest dest = Dest::Body;
  int uc = 1;  // fallback characters after each \uN
};

// An empty view is blank too, so rtfStart() needs its own length check to stop. NUL counts as
// blank, so zero padding after the closing brace raises no warning.
bool isBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
  });
}

// The mask picks out bytes 0x80 to 0x9F: 0x93, a curly quote, gives 0x80 and goes the longer way
// through UTF-8, while 0xE9 gives 0xE0 and is read as Latin-1.
QString fromCp1252(std::string_view bytes) {
  // Outside 0x80-0x9F the code page is Latin-1, which Qt reads straight into UTF-16: all
  // of the text of our documents but the rare typographic quote or dash.
  if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xE0) == 0x80; }))
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return QString::fromStdString(cp1252ToUtf8(bytes));
}

class RtfInterpreter {
 public:
  // Members are built in the order declared, so tables_ is ready when builder_ gets it but page_
  // is not: the builder's constructor may keep its address, not read it.
  RtfInterpreter(std::string_view input, QTextDocument& doc)
      : lexer_(input), builder_(doc, tables_, &page_) {}

  PageSetup run();
  QStringList warnings() const { return lexer_.warnings() + warnings_; }
  bool everyLineMeasured() const { return builder_.everyLineMeasured(); }

 private:
  void warnOnce(Repair bit, const QString& text) {
    if (warned_ & bit) return;
    warned_ |= bit;
    warnings_ << text;
  }
  void openGroup();
  bool closeGroup();  // false once the document's own group has closed
  void controlWord(const RtfToken& t);
  void controlSymbol(char c);
  void textBytes(std::string_view bytes);
  void hexByte(unsigned char b);
  void bodyChar(QChar c);
  void flushBytes();
  void commitFont();
  void commitColor();
  bool consumeFallback() {
    if (fallbackLeft_ <= 0) return false;
    --fallbackLeft_;
    return true;
  }
  int clampedParam(const RtfToken& t, int fallback, int lo, int hi);

  RtfLexer lexer_;
  DocumentTables tables_;
  DocumentBuilder builder_;
  std::vector<GroupState> saved_;
  // Open groups beyond the limit, which have no entry in saved_; closing braces use these up first
  // so that the rest still match.
  std::size_t overflowDepth_ = 0;
  GroupState st_;
  PageSetup page_;
  TableRow rowDef_;  // the row being defined by \trowd ... \cellx
  bool pageBreakSections_ = true;  // RTF's default section break starts a new page
  int fallbackLeft_ = 0;
  std::string bytes_;  // body text waiting to be decoded

  // Font table entry being read.
  int fontNumber_ = -1;
  // Set as soon as any part of an entry has been seen, so commitFont() can be called at each
  // possible end and does nothing where no entry is pending.
  bool fontStarted_ = false;
  std::string fontName_;
  FontClass fontClass_ = FontClass::Unknown;
  // Colour table entry being read.
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorSet_ = false;

  unsigned warned_ = 0;
  QStringList warnings_;
};

// A missing parameter gives fallback, which is not checked against the range, so -1 can stand for
// no number given. A parameter outside lo to hi is pulled to the nearer end: \red300 gives 255,
// and only the first such repair in the document is reported.
int RtfInterpreter::clampedParam(const RtfToken& t, int fallback, int lo, int hi) {
  if (!t.hasParam) return fallback;
  if (t.param < lo || t.param > hi) {
    warnOnce(kValueOutOfRange,
             QStringLiteral("A value out of range (\\%1%2) was limited to what a "
                            "letter page can show.")
                 .arg(QString::fromLatin1(t.word.data(), qsizetype(t.word.size())))
                 .arg(t.param));
    return std::clamp<int>(t.param, lo, hi);
  }
  return t.param;
}

void RtfInterpreter::openGroup() {
  flushBytes();
  fallbackLeft_ = 0;
  // Past the limit nothing is saved, so formatting set in those inner groups stays in force until
  // the innermost saved group closes.
  if (saved_.size() >= kMaxGroupDepth) {
    ++overflowDepth_;
    warnOnce(kNestedTooDeeply, QStringLiteral("Groups nested too deeply were read as one group."));
    return;
  }
  saved_.push_back(st_);
}

bool RtfInterpreter::closeGroup() {
  flushBytes();
  fallbackLeft_ = 0;
  if (overflowDepth_ > 0) {
    --overflowDepth_;
    return true;
  }
  // An entry whose semicolon is missing ends with its group. This has to come before st_ is
  // restored, while dest still says FontTable.
  if (st_.dest == Dest::FontTable) commitFont();
  // The last paragraph takes the settings in force inside the document's group.
  if (saved_.size() <= 1) return false;
  st_ = saved_.back();
  saved_.pop_back();
  return true;
}

// The bytes get the character format that st_ holds at this moment, so callers flush first and
// change st_.chr afterwards. Plain text and \'hh bytes in one format can thus reach the builder as
// one run.
void RtfInterpreter::flushBytes() {
  if (bytes_.empty()) return;
  builder_.addText(fromCp1252(bytes_), st_.chr);
  bytes_.clear();
}

void RtfInterpreter::bodyChar(QChar c) {
  if (st_.dest != Dest::Body) return;
  flushBytes();
  builder_.addText(QString(c), st_.chr);
}

void RtfInterpreter::commitFont() {
  if (!fontStarted_) return;
  int number = fontNumber_;
  // An entry without \fN takes the number after the highest so far: with fonts 0 and 3 read, it
  // becomes 4. A repeated number replaces the earlier entry.
  if (number < 0) number = tables_.fonts.empty() ? 0 : tables_.fonts.rbegin()->first + 1;
  tables_.fonts[number] = FontEntry{fromCp1252(fontName_).trimmed(), fontClass_};
  ++tables_.revision;
  fontNumber_ = -1;
  fontStarted_ = false;
  fontName_.clear();
  fontClass_ = FontClass::Unknown;
}

void RtfInterpreter::commitColor() {
  // A colour's number is its place in the list, so an entry that names no component must still be
  // added. In {\colortbl;\red255\green0\blue0;} the first semicolon adds an invalid QColor as
  // number 0 and the second adds red as number 1.
  tables_.colors.push_back(colorSet_ ? QColor(red_, green_, blue_) : QColor());
  ++tables_.revision;
  red_ = green_ = blue_ = 0;
  colorSet_ = false;
}

void RtfInterpreter::textBytes(std::string_view bytes) {
  switch (st_.dest) {
    case Dest::Skip: return;
    case Dest::FontTable:
      for (char c : bytes) {
        if (c == ';') {
          fontStarted_ = true;
          commitFont();
        } else if (static_cast<unsigned char>(c) >= 0x20) {
          fontName_ += c;
          fontStarted_ = true;
        }
      }
      return;
    case Dest::ColorTable:
      for (char c : bytes)
        if (c == ';') commitColor();
      return;
    case Dest::Body: {
      std::size_t i = 0;
      while (i < bytes.size() && consumeFallback()) ++i;
      // A tab byte is a tab; other control bytes carry no text. The text between them is
      // taken a run at a time.
      auto carriesNoText = [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; };
      while (i < bytes.size()) {
        const auto end = std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(), carriesNoText);
        const auto stop = static_cast<std::size_t>(end - bytes.begin());
        bytes_.append(bytes, i, stop - i);
        i = stop + 1;
      }
      return;
    }
  }
}

void RtfInterpreter::hexByte(unsigned char b) {
  if (st_.dest == Dest::FontTable) {
    fontName_ += static_cast<char>(b);
    fontStarted_ = true;
    return;
  }
  if (st_.dest != Dest::Body || consumeFallback()) return;
  bytes_ += static_cast<char>(b);
}

void RtfInterpreter::controlSymbol(char c) {
  if (c != '*' && consumeFallback()) return;
  switch (c) {
    case '\\':
    case '{':
    case '}':
      if (st_.dest == Dest::Body)
        bytes_ += c;
      else if (st_.dest == Dest::FontTable)
        fontName_ += c;
      return;
    case '~': bodyChar(QChar(0x00A0)); return;
    case '-': bodyChar(QChar(0x00AD)); return;
    case '_': bodyChar(QChar(0x2011)); return;
    case '*':
      // An ignorable destination: skipped whole, whatever its word. The document's own
      // group cannot be one.
      if (saved_.size() >= 2) st_.dest = Dest::Skip;
      return;
    case '\r':
    case '\n':
      if (st_.dest == Dest::Body) {
        flushBytes();
        builder_.endParagraph(st_.para, st_.chr);
      }
      return;
    default: return;  // \| \: and the like have no place in our documents
  }
}

void RtfInterpreter::controlWord(const RtfToken& t) {
  const Word w = lookUpWord(t.word);
  if (w == Word::Unknown) {
    consumeFallback();
    return;  // an unknown word is skipped, with its parameter
  }
  // Tested before the destination and the fallback count, because the lexer has to pass the raw
  // bytes even in a skipped group; a brace among them would otherwise be read as RTF.
  if (w == Word::Bin) {  // raw bytes follow, in any destination
    if (t.hasParam) lexer_.skipBytes(t.param);
    return;
  }
  if (w != Word::Unicode && consumeFallback()) return;
  // A toggle word without a number turns the format on: \b and \b1 set bold, \b0 clears it.
  const bool on = !t.hasParam || t.param != 0;

  if (w == Word::FontTable || w == Word::ColorTable || w == Word::SkipDestination) {
    if (saved_.size() < 2) return;  // the document's own group is never a destination
    flushBytes();
    st_.dest = w == Word::FontTable    ? Dest::FontTable
               : w == Word::ColorTable ? Dest::ColorTable
                                       : Dest::Skip;
    return;
  }
  if (st_.dest == Dest::Skip) return;
  if (st_.dest == Dest::FontTable) {
    switch (w) {
      case Word::Font:
        commitFont();
        fontNumber_ = clampedParam(t, -1, 0, 32767);
        fontStarted_ = true;
        return;
      case Word::FontRoman: fontClass_ = FontClass::Roman; return;
      case Word::FontSwiss: fontClass_ = FontClass::Swiss; return;
      case Word::FontModern: fontClass_ = FontClass::Modern; return;
      case Word::FontScript: fontClass_ = FontClass::Script; return;
      case Word::FontDecor: fontClass_ = FontClass::Decor; return;
      case Word::FontTech: fontClass_ = FontClass::Tech; return;
      case Word::FontNil: fontClass_ = FontClass::Unknown; return;
      default: return;
    }
  }
  if (st_.dest == Dest::ColorTable) {
    const int v = clampedParam(t, 0, 0, 255);
    switch (w) {
      case Word::Red:
        red_ = v;
        colorSet_ = true;
        return;
      case Word::Green:
        green_ = v;
        colorSet_ = true;
        return;
      case Word::Blue:
        blue_ = v;
        colorSet_ = true;
        return;
      default: return;
    }
  }

  // Body text from here on. A tab is text of the format in force: it joins the run of
  // bytes read so far, which any other word ends.
  if (w == Word::Tab) {
    bytes_ += '\t';
    return;
  }
  flushBytes();
  CharProps& c = st_.chr;
  ParaProps& p = st_.para;
  switch (w) {
    case Word::Rtf: return;
    case Word::Ansicpg:
      if (t.hasParam && t.param != 1252)
        warnOnce(kOtherCodePage,
                 QStringLiteral("The document's code page %1 is shown as Windows-1252.")
                     .arg(t.param));
      return;
    case Word::CodePageOther:
      warnOnce(kOtherCodePage,
               QStringLiteral("The document's character set is shown as Windows-1252."));
      return;
    case Word::Deff:
      tables_.defaultFont = clampedParam(t, 0, 0, 32767);
      ++tables_.revision;
      return;
    case Word::MarginLeft:
      // Each margin is limited by itself only; two that are each allowed can together leave no
      // room, which readRtfInto() checks once all are known.
      page_.marginLeft = clampedParam(t, page_.marginLeft, 0, page_.paperWidth);
      return;
    case Word::MarginRight:
      page_.marginRight = clampedParam(t, page_.marginRight, 0, page_.paperWidth);
      return;
    case Word::MarginTop:
      page_.marginTop = clampedParam(t, page_.marginTop, 0, page_.paperHeight);
      return;
    case Word::MarginBottom:
      page_.marginBottom = clampedParam(t, page_.marginBottom, 0, page_.paperHeight);
      return;

    case Word::Plain: c = CharProps{}; return;
    case Word::Bold: c.bold = on; return;
    case Word::Italic: c.italic = on; return;
    case Word::Underline: c.underline = on; return;
    case Word::UnderlineNone: c.underline = false; return;
    case Word::Strike: c.strike = on; return;
    case Word::Font: c.font = clampedParam(t, -1, 0, 32767); return;
    // Sizes are half-points; the upper limit keeps a line well inside a page.
    case Word::FontSize: c.halfPoints = clampedParam(t, 24, 2, 1000); return;
    case Word::Color: c.color = clampedParam(t, 0, 0, 32767); return;
    case Word::Super: c.vertical = on ? 1 : 0; return;
    case Word::Sub: c.vertical = on ? 2 : 0; return;
    case Word::NoSuperSub: c.vertical = 0; return;

    case Word::Pard:
      // \pard resets the paragraph and also takes it out of the table, so a cell paragraph needs
      // \intbl after it, not before.
      p = ParaProps{};
      builder_.tableParagraph(false, rowDef_);
      return;
    case Word::RowDefaults: rowDef_ = TableRow{}; return;
    case Word::RowLeft: rowDef_.left = clampedParam(t, 0, -page_.paperWidth, page_.paperWidth); return;
    case Word::RowHeader: rowDef_.header = on; return;
    case Word::CellRight:
      // More cells than a letter page can show are damage; the row keeps its first ones.
      if (rowDef_.cellRights.size() < 64)
        rowDef_.cellRights.push_back(clampedParam(t, 0, -page_.paperWidth, 2 * page_.paperWidth));
      return;
    case Word::InTable: builder_.tableParagraph(true, rowDef_); return;
    case Word::Cell: builder_.endCell(p, c); return;
    case Word::Row: builder_.endRow(rowDef_); return;
    case Word::AlignLeft: p.align = ParaAlign::Left; return;
    case Word::AlignCenter: p.align = ParaAlign::Center; return;
    case Word::AlignRight: p.align = ParaAlign::Right; return;
    case Word::AlignJustify: p.align = ParaAlign::Justify; return;
    case Word::TabPos:
      // A tab position without a number, or a negative one, adds no stop. The pending kind serves
      // one position only and then falls back to left: \tqr\tx5000\tx6000 gives a right stop, then
      // a left one.
      if (t.hasParam && t.param >= 0)
        p.tabs.push_back(TabStop{clampedParam(t, 0, 0, 2 * page_.paperWidth), p.nextTabKind});
      p.nextTabKind = TabKind::Left;
      return;
    case Word::TabRight: p.nextTabKind = TabKind::Right; return;
    case Word::TabCenter: p.nextTabKind = TabKind::Center; return;
    case Word::TabDecimal: p.nextTabKind = TabKind::Decimal; return;
    case Word::TabBar: p.nextTabKind = TabKind::Left; return;  // bar tabs draw no stop
    case Word::LeftIndent: p.leftIndent = clampedParam(t, 0, 0, page_.paperWidth / 2); return;
    case Word::RightIndent: p.rightIndent = clampedParam(t, 0, 0, page_.paperWidth / 2); return;
    case Word::FirstIndent:
      p.firstIndent = clampedParam(t, 0, -page_.paperWidth / 2, page_.paperWidth / 2);
      return;
    case Word::SpaceBefore: p.spaceBefore = clampedParam(t, 0, 0, page_.paperHeight / 4); return;
    case Word::SpaceAfter: p.spaceAfter = clampedParam(t, 0, 0, page_.paperHeight / 4); return;
    case Word::PageBreakBefore: p.pageBreakBefore = on; return;
    case Word::KeepWithNext: p.keepWithNext = on; return;

    case Word::Par: builder_.endParagraph(p, c); return;
    case Word::Line: builder_.addText(QString(QChar::LineSeparator), c); return;
    case Word::Page: builder_.pageBreak(p, c); return;
    case Word::Sect:
      if (pageBreakSections_)
        builder_.pageBreak(p, c);
      else
        builder_.endParagraph(p, c);
      return;
    case Word::SectBreakNone: pageBreakSections_ = false; return;
    case Word::SectBreakPage: pageBreakSections_ = true; return;
    case Word::Unicode: {
      if (!t.hasParam) return;
      // Written as signed 16-bit numbers; above that there is no UTF-16 unit to show.
      int code = t.param < 0 ? t.param + 65536 : t.param;
      if (code < 0 || code > 0xFFFF) {
        warnOnce(kCharacterOutOfRange,
                 QStringLiteral("A character number out of range was shown as a "
                                "replacement character."));
        code = 0xFFFD;
      }
      if (code >= 0x20 || code == '\t') builder_.addText(QString(QChar(char16_t(code))), c);
      fallbackLeft_ = st_.uc;
      return;
    }
    case Word::UnicodeSkip: st_.uc = clampedParam(t, 1, 0, 16); return;
    case Word::EmDash: builder_.addText(QString(QChar(0x2014)), c); return;
    case Word::EnDash: builder_.addText(QString(QChar(0x2013)), c); return;
    case Word::Bullet: builder_.addText(QString(QChar(0x2022)), c); return;
    case Word::LeftQuote: builder_.addText(QString(QChar(0x2018)), c); return;
    case Word::RightQuote: builder_.addText(QString(QChar(0x2019)), c); return;
    case Word::LeftDoubleQuote: builder_.addText(QString(QChar(0x201C)), c); return;
    case Word::RightDoubleQuote: builder_.addText(QString(QChar(0x201D)), c); return;
    case Word::EmSpace: builder_.addText(QString(QChar(0x2003)), c); return;
    case Word::EnSpace: builder_.addText(QString(QChar(0x2002)), c); return;
    case Word::QuarterSpace: builder_.addText(QString(QChar(0x2005)), c); return;
    default: return;
  }
}

// Ends at the brace that closes the document's own group or at the end of the input, whichever
// comes first. The last bytes must be flushed before finish(), which gets the state still in
// force.
PageSetup RtfInterpreter::run() {
  bool closed = false;
  while (!closed) {
    const RtfToken t = lexer_.next();
    if (t.kind == RtfToken::Kind::End) break;
    switch (t.kind) {
      case RtfToken::Kind::GroupOpen: openGroup(); break;
      case RtfToken::Kind::GroupClose: closed = !closeGroup(); break;
      case RtfToken::Kind::ControlWord: controlWord(t); break;
      case RtfToken::Kind::ControlSymbol: controlSymbol(t.symbol); break;
      case RtfToken::Kind::HexByte: hexByte(t.byte); break;
      case RtfToken::Kind::Text: textBytes(t.word); break;
      case RtfToken::Kind::End: break;
    }
  }
  flushBytes();
  if (!closed)
    warnings_ << QStringLiteral(
        "The document ends before all its groups are closed; the text read so far is shown.");
  else if (!isBlank(lexer_.rest()))
    warnings_ << QStringLiteral("Text after the end of the document was left out.");
  builder_.finish(st_.para, st_.chr);
  return page_;
}

}  // namespace

namespace {
// Where the document's group opens, after any blanks; npos when the text is not RTF.
std::size_t rtfStart(std::string_view in) {
  std::size_t start = 0;
  while (start < in.size() && isBlank(in.substr(start, 1))) ++start;
  // Only the opening is tested, so text that begins this way is accepted however damaged the rest
  // is. substr() stops at the end of the input, so a shorter text simply fails to match.
  return in.substr(start, 5) == "{\\rtf" ? start : std::string_view::npos;
}
}  // namespace

bool isRtf(const QByteArray& rtf) {
  return rtfStart(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size()))) != std::string_view::npos;
}

// The opening is checked before doc is touched, which is what leaves it as it was on failure; past
// that point the function returns true. The lexer works on views into rtf, so the array must not
// change during the call.
bool readRtfInto(const QByteArray& rtf, QTextDocument& doc, LoadResult* result, PageLayout layout) {
  LoadResult local;
  LoadResult& r = result ? *result : local;
  r = LoadResult{};

  std::string_view in(rtf.constData(), static_cast<std::size_t>(rtf.size()));
  const std::size_t start = rtfStart(in);
  if (start == std::string_view::npos) {
    r.error = QStringLiteral("This is not an RTF document.");
    return false;
  }
  in.remove_prefix(start);

  // Turning undo off drops the document's earlier undo steps and keeps the load from being
  // recorded; the old setting is put back at the end.
  const bool undo = doc.isUndoRedoEnabled();
  doc.setUndoRedoEnabled(false);
  doc.clear();
  QFont base(QStringLiteral("Liberation Serif"));
  base.setPointSizeF(12);
  doc.setDefaultFont(base);
  QTextOption option = doc.defaultTextOption();
  option.setTabStopDistance(twipsToUnitsX(kDefaultTabTwips));
  doc.setDefaultTextOption(option);

  RtfInterpreter reader(in, doc);
  PageSetup page = reader.run();
  r.warnings = reader.warnings();

  // Our own documents stay well inside these limits; margins that leave no room for a
  // line are damage, and the standard margins show the text instead.
  if (page.textWidth() < kTwipsPerInch) {
    page.marginLeft = page.marginRight = kTwipsPerInch;
    r.warnings << QStringLiteral(
        "Left and right margins too wide for a letter page were replaced by one inch each.");
  }
  if (page.textHeight() < kTwipsPerInch) {
    page.marginTop = page.marginBottom = kTwipsPerInch;
    r.warnings << QStringLiteral(
        "Top and bottom margins too tall for a letter page were replaced by one inch each.");
  }
  // Has to follow the margin checks and come before keepParagraphsWithNext(), which needs the
  // final page size to find where pages break.
  setPageGeometry(doc, page);
  // The builder set the word processor's metrics as it went; the pass over every block and
  // run is for a row the RTF left unfinished, where it would find the rest unchanged.
  if (!reader.everyLineMeasured()) setWordProcessorMetrics(doc);
  if (layout == PageLayout::Now) keepParagraphsWithNext(doc);
  doc.setUndoRedoEnabled(undo);
  r.ok = true;
  return true;
}

std::unique_ptr<QTextDocument> readRtf(const QByteArray& rtf, LoadResult* result) {
  auto doc = std::make_unique<QTextDocument>();
  if (!readRtfInto(rtf, *doc, result)) return nullptr;
  return doc;
}

// Warnings about repairs are not passed on: a damaged file that still opens as RTF returns true
// with no message. The pages are laid out before it returns, as PageLayout::Now is the default.
bool loadRtfFile(const QString& path, QTextDocument& doc, QString* error) {
  std::string bytes, why;
  if (readFileInto(path.toStdString(), bytes, kLargestDocument, &why) != ReadProblem::None) {
    // Both values go into one arg() call, so a percent sign followed by a digit in the path is not
    // taken for a placeholder.
    if (error)
      *error = QStringLiteral("The file %1 cannot be read: %2")
                   .arg(QDir::toNativeSeparators(path), QString::fromStdString(why));
    return false;
  }
  const QByteArray data = QByteArray::fromStdString(bytes);
  LoadResult result;
  if (!readRtfInto(data, doc, &result)) {
    if (error)
      *error =
          QStringLiteral("The file %1 is not an RTF document.").arg(QDir::toNativeSeparators(path));
    return false;
  }
  return true;
}

}  // namespace nvq::richtext
