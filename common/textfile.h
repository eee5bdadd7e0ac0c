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

// The file's lines as splitTextLines gives them. No value when the file cannot be opened.
std::optional<std::vector<std::string>> readTextLines(const std::string& path);

// Writes each line followed by CR LF, in Windows-1252. The file is written beside its
// final name and moved into place only when complete, so a failed write leaves the old
// file as it was. Returns false on any failure, with the reason in *error when given.
bool writeTextLines(const std::string& path, const std::vector<std::string>& lines,
                    std::string* error = nullptr);

// Writes the bytes unchanged, in the same all-or-nothing way as writeTextLines.
bool writeFileBytes(const std::string& path, std::string_view bytes, std::string* error = nullptr);

}  // namespace nvq
