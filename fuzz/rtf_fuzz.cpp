// Fuzz target of the preview's RTF reader: any bytes give a document or a refusal, never a
// crash, a hang or undefined behaviour; a document that was read can be laid out in pages.
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "richtext/rtfreader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Fonts need an application; no display is wanted.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "rtf_fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QByteArray rtf(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QTextDocument doc;
  nvq::richtext::LoadResult result;
  if (nvq::richtext::readRtfInto(rtf, doc, &result)) (void)doc.pageCount();
  return 0;
}
