#pragma once
// Text files on disk are Windows-1252 with CR LF line ends; inside the program all text is
// UTF-8. Every file the program reads or writes line by line goes through here, so the
// conversion happens in one place.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nvq {

std::string cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string utf8ToCp1252(std::string_view text);
// Whether the text comes back unchanged from a Windows-1252 file.
bool fitsCp1252(std::string_view text);

// Whether every byte is plain ASCII, which reads the same in UTF-8 and in Windows-1252.
bool isPlainAscii(std::string_view bytes);
// The length of the UTF-8 sequence that begins with this byte, 0 for a byte no sequence
// begins with.
std::size_t utf8SequenceLength(unsigned char lead);
// Decodes one UTF-8 sequence at text[i]; returns its length, 0 when it is not valid or runs
// past the end of the text.
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& c);
void appendUtf8(std::string& out, char32_t c);

// The lines of a file's bytes, converted to UTF-8; a line ends at CR LF, a bare LF or a
// bare CR, and a last line without an end still counts.
std::vector<std::string> splitTextLines(std::string_view bytes);

// ---- reading --------------------------------------------------------------------------
// Every file the program reads goes through readFileInto: only a regular file is read (a
// link to one is fine), and never more than `limit` bytes, so a named pipe, a device or an
// endless file planted under a file's name is refused at once instead of freezing the
// program or filling its memory.

// No text file of the program comes near this.
inline constexpr std::size_t kLargestTextFile = 16u * 1024 * 1024;

enum class ReadProblem { None, Missing, NotAFile, TooLarge, Unreadable };

// Reads the whole file into `bytes` (emptied first). On a problem `bytes` is empty and
// *reason, when given, says why in words fit for a message ("No such file or directory",
// "it is not a regular file, but a named pipe").
ReadProblem readFileInto(const std::string& path, std::string& bytes,
                         std::size_t limit = kLargestTextFile, std::string* reason = nullptr);
// The same, returning the bytes; no value on any problem.
std::optional<std::string> readFileBytes(const std::string& path, std::size_t limit = kLargestTextFile);

// The file's lines as splitTextLines gives them. No value when the file cannot be read as
// readFileInto reads it.
std::optional<std::vector<std::string>> readTextLines(const std::string& path,
                                                      std::size_t limit = kLargestTextFile);

// ---- writing --------------------------------------------------------------------------
// Every file the program writes goes through writeFileBytes: the bytes go into a fresh file
// of our own in the same folder (a unique name, created exclusively, so nothing planted in
// the folder is ever written through), which takes the file's name only when complete and
// flushed. A failed write leaves the old file as it was. A file the user may not write
// (no write permission, or marked read-only) is not replaced.

enum class FileAccess {
  Shared,           // a new file as the umask allows
  OwnerOnlyWhenNew, // a new file readable by its owner only (0600)
  OwnerOnly,        // always 0600, even in place of a file that was readable by others
};

// The bytes of the lines, each followed by CR LF, in Windows-1252.
std::string textFileBytes(const std::vector<std::string>& lines);

// Writes the lines as textFileBytes gives them, in the way of writeFileBytes.
bool writeTextLines(const std::string& path, const std::vector<std::string>& lines,
                    std::string* error = nullptr, FileAccess access = FileAccess::Shared);

// Whether the new file must be on the disk before it takes the old one's name. A document
// the program builds afresh each time it is asked for, and deletes at exit, need not wait for
// the disk (on a slow or network disk that wait is what the user sees): after a crash it is
// simply built again.
enum class Durability {
  Flushed,
  Rebuilt,
};

// Writes the bytes unchanged. A replaced file keeps its permissions unless `access` is
// OwnerOnly, but only a regular file of the user's own with no other name: in place of a
// link, a hard link or someone else's file the new one is as a new file. Returns false on any failure, with the reason in *error when given and in
// errno.
bool writeFileBytes(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                    FileAccess access = FileAccess::Shared, Durability durability = Durability::Flushed);

}  // namespace nvq
