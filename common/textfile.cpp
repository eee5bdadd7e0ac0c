#include "common/textfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace nvq {
namespace {

// Code points of bytes 0x80 to 0x9F in Windows-1252; 0 where the byte is undefined.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& c) {
  static constexpr unsigned char kLeadBits[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  const unsigned char b = static_cast<unsigned char>(text[i]);
  const std::size_t len = utf8SequenceLength(b);
  if (len == 0 || i + len > text.size()) return 0;
  c = b & kLeadBits[len];
  for (std::size_t k = 1; k < len; ++k) {
    unsigned char cb = static_cast<unsigned char>(text[i + k]);
    if ((cb & 0xC0) != 0x80) return 0;
    c = (c << 6) | (cb & 0x3F);
  }
  return len;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string cp1252ToUtf8(std::string_view bytes) {
  // Plain ASCII, nearly all of a client file, reads as it is.
  if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; }))
    return std::string(bytes);
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) {
    if (b < 0x80)
      out += static_cast<char>(b);
    else if (b < 0xA0)
      appendUtf8(out, kHigh[b - 0x80] ? kHigh[b - 0x80] : char32_t(b));
    else
      appendUtf8(out, b);
  }
  return out;
}

std::string utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // Plain ASCII, nearly all of a client file, stands for itself.
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out += text[i++];
      continue;
    }
    char32_t c = 0;
    const std::size_t len = decodeUtf8(text, i, c);
    if (len == 0) {
      out += '?';
      // A sequence cut off by the end of the text is one character lost, not several.
      const std::size_t wanted = utf8SequenceLength(static_cast<unsigned char>(text[i]));
      if (wanted != 0 && i + wanted > text.size()) break;
      ++i;
      continue;
    }
    i += len;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    char mapped = '?';
    for (int k = 0; k < 32; ++k)
      if (kHigh[k] == c) mapped = static_cast<char>(0x80 + k);
    // Bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D read as their own code points; write them back.
    if (mapped == '?' && c >= 0x80 && c < 0xA0 && kHigh[c - 0x80] == 0) mapped = static_cast<char>(c);
    out += mapped;
  }
  return out;
}

std::vector<std::string> splitTextLines(std::string_view data) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    char c = data[i];
    if (c != '\r' && c != '\n') continue;
    lines.push_back(cp1252ToUtf8(data.substr(start, i - start)));
    if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < data.size()) lines.push_back(cp1252ToUtf8(data.substr(start)));
  return lines;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data;
  try {
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return std::nullopt;  // a read error, such as a folder of that name
  }
  if (in.bad()) return std::nullopt;
  return splitTextLines(data);
}

bool writeTextLines(const std::string& path, const std::vector<std::string>& lines,
                    std::string* error) {
  std::string bytes;
  for (const auto& l : lines) {
    bytes += utf8ToCp1252(l);
    bytes += "\r\n";
  }
  return writeFileBytes(path, bytes, error);
}

bool writeFileBytes(const std::string& path, std::string_view bytes, std::string* error) {
  std::string tmp = path + ".new~";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  int saved = 0;
  if (ok && std::fflush(f) != 0) ok = false;
  if (ok && fsync(fileno(f)) != 0) ok = false;
  if (!ok) saved = errno;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  // The new file takes the place of the old one with the old one's permissions: a client
  // file kept private stays private.
  struct stat old;
  if (ok && ::stat(path.c_str(), &old) == 0) (void)::chmod(tmp.c_str(), old.st_mode & 07777);
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    std::remove(tmp.c_str());
    if (error) *error = std::strerror(saved ? saved : EIO);
  }
  return ok;
}

}  // namespace nvq
