#pragma once
// The small settings and support files of the program folder. A missing, unreadable or
// garbled file never stops the program and never shows a message: each reader says "no
// value" and its caller keeps its default. The one-value readers and writers are in
// common/settingsfile.h.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/settingsfile.h"

namespace nvq {

class Caserecord;

// ---- remembered lawyer, firm and court values ("nvqmem.txt") ---------------------------------
inline constexpr const char* kRememberedFile = "nvqmem.txt";
// Writes the 14 remembered fields of the record, one per line, each unchanged; refused
// (with the reason) while the file is there but cannot be read.
bool writeRemembered(const std::string& programFolder, const Caserecord& record,
                     std::string* error = nullptr);
// Reads the remembered values into the record as start-up does. When the file is missing
// it is created as 15 empty lines and the fields stay as they are (as they do, without the
// file being touched, when it is there but cannot be read); a file
// that ends early keeps its lines and fills the fields it has. Returns true when created.
bool loadRememberedOrCreate(const std::string& programFolder, Caserecord& record);

// ---- custodial colour ("nvq-ccolor.txt") -----------------------------------------------------
inline constexpr const char* kColourFile = "nvq-ccolor.txt";
// A colour in the Windows form: blue-green-red in the low three bytes; with the high bit
// set, a system colour whose index is the low byte (0x80000005 the window background).
// Read from "&H" and hexadecimal digits (a trailing "&" allowed) or a decimal number with
// blanks around it; no value for anything else.
std::optional<std::uint32_t> parseColourValue(const std::string& text);
std::optional<std::uint32_t> readColourFile(const std::string& path);

// ---- options read at start-up ------------------------------------------------------------------
inline constexpr const char* kAutoUpdateFile = "nvq-autoupdateconfig.txt";
// Automatic updates stay on unless the file says 0: a fresh installation has no file yet.
bool automaticUpdatesOn(const std::string& programFolder);

// ---- the maker's web site ----------------------------------------------------------------------
// The address that the "on the internet" link opens: the first line of "nvq-website.txt"
// in the program folder, else the maker's usual address.
inline constexpr const char* kWebSiteFile = "nvq-website.txt";
inline constexpr const char* kDefaultWebSite = "http://www.norvane.com";
std::string makerSiteAddress(const std::string& programFolder);

// ---- the publisher's contact lines -------------------------------------------------------------
// Shown in the About box; the altered affidavit's credit line takes its telephone number.
inline constexpr const char* kPublisherFile = "nvq-publisher.txt";

// ---- the installation's firm name ------------------------------------------------------------
// Entered once at the first start and kept here; the file's presence marks the first start
// as done.
inline constexpr const char* kFirmNameFile = "nvq-firmname.txt";
std::optional<std::string> readFirmNameFile(const std::string& programFolder);
bool writeFirmNameFile(const std::string& programFolder, const std::string& firmName,
                       std::string* error = nullptr);

// ---- line-end repair of the shipped text files -----------------------------------------------
// The files, in the order they are looked after (the schedule files by number of children).
std::vector<std::string> lineEndRepairFiles();
enum class LineEndRepair { Missing, Unchanged, Rewritten, WriteFailed };
// A file whose line ends are bare LF characters is rewritten with CR LF line ends; a file
// whose lines already end in CR (LF) is left untouched, not even opened for writing. Lines
// end at CR or CR LF; the first such line without an LF inside leaves the file as it is.
LineEndRepair repairLineEnds(const std::string& path);

// ---- word-processor choice of last year's installation ---------------------------------------
enum class WordProcessorCarryOver {
  StartChooser,   // no earlier choice could be read
  Written,        // the earlier choice names a known word processor and was copied over
  NothingToCarry  // the earlier choice names none of them (or could not be copied)
};
// Reads the first line of the first of `lastYearFiles` that can be read; when it names
// "wpwin", "winword" or "atlantis" (any letter case) the line is written unchanged as the
// only line of `destination`.
WordProcessorCarryOver carryOverWordProcessorChoice(const std::vector<std::string>& lastYearFiles,
                                                    const std::string& destination);

}  // namespace nvq
