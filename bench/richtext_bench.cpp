// Reading a three-page worksheet into a QTextDocument, layout and page count included:
// what the preview does every time a document is built.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextDocument>
#include <cstdlib>

#include "richtext/rtfreader.h"

namespace {

// About 150 lines in the style of Worksheet Form 1: a header, two income sections of rows
// with left and right tab stops, bold headings and thin spacer lines, a closing page.
QByteArray worksheetLikeDocument() {
  QByteArray rtf =
      "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
      "{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n"
      "\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar"
      "\\viewkind1\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere"
      "\\endnhere\r\n\\fs20 \r\n"
      "\\pard\\qc\\f1\\b0\\fs20\\b \r\n\\b0\\b FORM 1\\par\r\n"
      "CHILD SUPPORT GUIDELINES WORKSHEET\\b0        Petitioner's Exhibit 3\\par\r\n"
      "\\plain\\pard Docket No: CDCD 12345\\par\r\n";
  const char* sections[] = {"I.\\tab NET MONTHLY INCOME OF PETITIONER",
                            "II.\\tab NET MONTHLY INCOME OF RESPONDENT"};
  for (const char* section : sections) {
    rtf += "\\pard \\tx360\r\n\\plain\\fs20\\f0\\b ";
    rtf += section;
    rtf += "\\b0, ANN EXAMPLE\\par\r\n";
    for (char part = 'A'; part <= 'E'; ++part) {
      rtf += "\\pard \\tx360\r\n\\plain\\fs20\\f0\\b ";
      rtf += part;
      rtf += ".\\tab Deductions of part ";
      rtf += part;
      rtf += ":\\b0\\par\r\n";
      for (int row = 1; row <= 9; ++row) {
        rtf += "\\pard \\tx720\\tqr\\tx7000\r\n\\plain\\fs20\\f0 \\tab less item ";
        rtf += QByteArray::number(row);
        rtf += " of the computation (annual basis):\\tab <1,";
        rtf += QByteArray::number(100 + row * 7);
        rtf += ".00>\\par\r\n";
      }
      rtf += "\\fs6  \\par\r\n";
    }
    rtf +=
        "\\pard \\tqr\\tx8800\r\n\\plain\\fs20\\f0\\b Net Annual Income:\\b0\\tab "
        "$30,120.00\\par\r\n\\page\r\n";
  }
  rtf += "\\plain\\fs20\\f0 Child Support Guidelines Worksheet (\\i cont'd\\i0)\\par\\par\r\n";
  for (int row = 0; row < 16; ++row) {
    rtf += "\\pard \\tx360\\tqr\\tx8700\r\n\\plain\\fs20\\f0 \\tab Guideline line ";
    rtf += QByteArray::number(row);
    rtf += "\\tab $";
    rtf += QByteArray::number(200 + row);
    rtf += ".00\\par\r\n";
  }
  rtf +=
      "\\pard \\tx4800\\tx9100\\plain\\fs20\\f0\\ul Name: Ann\\tab Name: Bo \\tab "
      "\\ulnone\\par\\par\r\n\\plain\\f0\\fs12\\par\\par\\par Prepared by Example "
      "Publishing\\par\r\n} \r\n";
  return rtf;
}

void BM_ReadWorksheetWithLayout(benchmark::State& state) {
  const QByteArray rtf = worksheetLikeDocument();
  int pages = 0;
  for (auto _ : state) {
    auto doc = nvq::richtext::readRtf(rtf);
    pages = doc->pageCount();  // forces the full layout
    benchmark::DoNotOptimize(pages);
  }
  if (pages != 3) state.SkipWithError("the benchmark document is not three pages long");
  state.counters["pages"] = pages;
  state.counters["bytes"] = double(rtf.size());
}
BENCHMARK(BM_ReadWorksheetWithLayout)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);  // fonts and layout need a GUI application
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
