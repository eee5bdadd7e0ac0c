// Fuzz target of the settings-file readers: any bytes in a settings file read as a value or
// as no value, never a crash or undefined behaviour. The first byte chooses the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "caseinfo/lawyerlist.h"
#include "common/caserecord.h"
#include "common/settingsfile.h"
#include "documents/viewsettings.h"
#include "fuzz/fuzzfile.h"
#include "clientfiles/clientfolder.h"
#include "common/settingsfiles.h"
#include "platform/wordprocessor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  unsigned which = 0;
  nvq::fuzzing::takeByte(bytes, which);
  const std::string folder = nvq::fuzzing::scratchFolder();
  const std::string text(bytes);
  (void)nvq::parseNumberSetting(text);
  (void)nvq::parseColourValue(text);
  switch (which % 10) {
    case 0:
      (void)nvq::readNumberSetting(nvq::fuzzing::inputFile("nvq-weekly.txt", bytes));
      break;
    case 1:
      (void)nvq::readNumberLines(nvq::fuzzing::inputFile("numbers.txt", bytes), 4);
      break;
    case 2:
      (void)nvq::readFirstLine(nvq::fuzzing::inputFile("nvqpr.txt", bytes));
      break;
    case 3:
      (void)nvq::readColourFile(nvq::fuzzing::inputFile("nvq-ccolor.txt", bytes));
      break;
    case 4:
      (void)nvq::viewsettings::readViewingFont(nvq::fuzzing::inputFile("nvqtxfont.txt", bytes));
      break;
    case 5: {
      nvq::fuzzing::inputFile("nvqmem.txt", bytes);
      nvq::Caserecord record;
      record.readRemembered(folder);
      break;
    }
    case 6:
      (void)nvq::readLawyerList(nvq::fuzzing::inputFile("nvqlawy.txt", bytes));
      break;
    case 7:
      nvq::fuzzing::inputFile("nvq2006f.ini", bytes);
      (void)nvq::readDefaultClientFolder(folder);
      nvq::fuzzing::inputFile("nvq-passcheck.txt", bytes);
      (void)nvq::readPasswordOption(folder);
      break;
    case 8:
      (void)nvq::platform::readWordProcessorChoice({nvq::fuzzing::inputFile("nvqwpcheck.txt", bytes)});
      break;
    case 9:
      // The start-up repair of line ends, which may rewrite the file.
      (void)nvq::repairLineEnds(nvq::fuzzing::inputFile("nvqhistory.txt", bytes));
      break;
  }
  return 0;
}
