// Loading a three-page worksheet into the preview window: reading the file, the RTF reader,
// the page layout, the activation (settings file, viewing font) and the window shown. What
// the user waits for after choosing a document.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTextDocument>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/dialogs.h"
#include "documents/ui/previewwindow.h"
#include "documents/viewsettings.h"

namespace {

class SilentDialogs : public nvq::Dialogs {
 public:
  nvq::Answer messageBox(const nvq::Message&) override { return nvq::Answer::OK; }
  std::optional<std::string> inputBox(const nvq::InputRequest&) override { return std::nullopt; }
};

class NoStarter : public nvq::platform::ProgramStarter {
 public:
  nvq::platform::StartResult start(const std::string&, const std::vector<std::string>&) override {
    return {};
  }
  nvq::platform::StartResult canStart(const std::string&) const override { return {}; }
};

class NoPrinters : public nvq::Printers {
 public:
  QStringList installedPrinters() const override { return {}; }
  bool setUp(QPrinter&, const QString&) const override { return false; }
};

// A program folder of its own with the worksheet in it, and a preview window.
struct Preview {
  explicit Preview(const char* viewingFont) {
    folder = std::filesystem::temp_directory_path() / ("nvq-preview-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(NVQ_SOURCE_DIR "/tests/documents/ui/data/threepages.rtf", folder / "~form1.tmp",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string fontFile = (folder / nvq::viewsettings::kViewingFontFile).string();
    if (viewingFont)
      std::ofstream(fontFile, std::ios::binary) << viewingFont;
    else
      std::filesystem::remove(fontFile);
    window = std::make_unique<nvq::PreviewWindow>(folder.string() + "/", dialogs, starter, printers, current);
  }
  ~Preview() {
    window.reset();
    std::filesystem::remove_all(folder);
  }
  bool load() { return window->showInPreview((folder / "~form1.tmp").string(), "~form1.tmp"); }

  std::filesystem::path folder;
  SilentDialogs dialogs;
  NoStarter starter;
  NoPrinters printers;
  nvq::CurrentPrinter current;
  std::unique_ptr<nvq::PreviewWindow> window;
};

void checkPages(benchmark::State& state, const Preview& p) {
  const int pages = p.window->TXTextControl1->pageCount();
  if (pages != 3) state.SkipWithError("the benchmark document is not three pages long");
  state.counters["pages"] = pages;
}

// The document in its own fonts.
void BM_LoadIntoPreview(benchmark::State& state) {
  Preview p(nullptr);
  for (auto _ : state) {
    if (!p.load()) state.SkipWithError("the preview refused the document");
  }
  checkPages(state, p);
}
BENCHMARK(BM_LoadIntoPreview)->Unit(benchmark::kMillisecond);

// With a viewing font and zoom from "nvqtxfont.txt": the font goes over the whole text and
// the pages are laid out again (a wider font may need more of them).
void BM_LoadIntoPreviewWithViewingFont(benchmark::State& state) {
  Preview p("DejaVu Sans\r\n 130 \r\n");
  for (auto _ : state) {
    if (!p.load()) state.SkipWithError("the preview refused the document");
  }
  state.counters["pages"] = p.window->TXTextControl1->pageCount();
}
BENCHMARK(BM_LoadIntoPreviewWithViewingFont)->Unit(benchmark::kMillisecond);

// Loaded and the first screenful painted.
void BM_LoadAndPaintPreview(benchmark::State& state) {
  Preview p(nullptr);
  p.window->resize(1000, 750);
  for (auto _ : state) {
    if (!p.load()) state.SkipWithError("the preview refused the document");
    QPixmap shot = p.window->grab();
    benchmark::DoNotOptimize(shot);
  }
  checkPages(state, p);
}
BENCHMARK(BM_LoadAndPaintPreview)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);  // fonts, layout and windows need a GUI application
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
