#pragma once
// Fixed-column rows (the child list, the lawyer list) count characters, not bytes: a name
// with an accented letter must still end in its column.
#include <cstddef>
#include <string>
#include <string_view>

namespace nvq::columns {

// Number of characters of UTF-8 text.
std::size_t length(std::string_view utf8);
// The first n characters.
std::string left(std::string_view utf8, std::size_t n);
// The last n characters.
std::string right(std::string_view utf8, std::size_t n);
// Filled with blanks on the right up to n characters; longer text stays as it is.
std::string padRight(std::string_view utf8, std::size_t n);
// Filled with blanks on the left up to n characters; longer text stays as it is.
std::string padLeft(std::string_view utf8, std::size_t n);
// Without leading and trailing blanks.
std::string trim(std::string_view text);

}  // namespace nvq::columns
