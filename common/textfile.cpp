#include "common/textfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include "common/unfinishedwrites.h"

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

bool isPlainAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

std::string cp1252ToUtf8(std::string_view bytes) {
  // Plain ASCII, nearly all of a client file, reads as it is.
  if (isPlainAscii(bytes)) return std::string(bytes);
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

bool fitsCp1252(std::string_view text) {
  for (unsigned char c : text)
    if (c >= 0x80) return cp1252ToUtf8(utf8ToCp1252(text)) == text;
  return true;
}

std::string utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // Plain ASCII, nearly all of a client file or a document, stands for itself: copied a
    // run at a time.
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      std::size_t end = i + 1;
      while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
      out.append(text, i, end - i);
      i = end;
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

namespace {

std::string fileKind(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is not a regular file, but a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is not a regular file, but a device";
  if (S_ISSOCK(mode)) return "it is not a regular file, but a socket";
  return "it is not a regular file";
}

ReadProblem failRead(ReadProblem problem, std::string why, std::string* reason) {
  if (reason) *reason = std::move(why);
  return problem;
}

}  // namespace

ReadProblem readFileInto(const std::string& path, std::string& bytes, std::size_t limit,
                         std::string* reason) {
  bytes.clear();
  // Non-blocking, so that opening a named pipe with no writer returns at once; the type is
  // checked on what was opened, not on the name, which may change in between.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    int e = errno;
    return failRead(e == ENOENT || e == ENOTDIR ? ReadProblem::Missing : ReadProblem::Unreadable,
                    std::strerror(e), reason);
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    int e = errno;
    ::close(fd);
    return failRead(ReadProblem::Unreadable, std::strerror(e), reason);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return failRead(ReadProblem::NotAFile, fileKind(st.st_mode), reason);
  }
  auto tooLarge = [&] {
    ::close(fd);
    bytes.clear();
    return failRead(ReadProblem::TooLarge, "it is larger than " + std::to_string(limit) + " bytes",
                    reason);
  };
  if (static_cast<std::uintmax_t>(st.st_size) > limit) return tooLarge();
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  // The size may change while the file is read: one byte past the limit is enough to know.
  char chunk[16384];
  for (;;) {
    std::size_t want = std::min(sizeof chunk, limit - bytes.size() + 1);
    ssize_t got = ::read(fd, chunk, want);
    if (got < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      bytes.clear();
      return failRead(ReadProblem::Unreadable, std::strerror(e), reason);
    }
    if (got == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
    if (bytes.size() > limit) return tooLarge();
  }
  ::close(fd);
  return ReadProblem::None;
}

std::optional<std::string> readFileBytes(const std::string& path, std::size_t limit) {
  std::string bytes;
  if (readFileInto(path, bytes, limit) != ReadProblem::None) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path, std::size_t limit) {
  std::string data;
  if (readFileInto(path, data, limit) != ReadProblem::None) return std::nullopt;
  return splitTextLines(data);
}

std::string textFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) {
    bytes += utf8ToCp1252(l);
    bytes += "\r\n";
  }
  return bytes;
}

bool writeTextLines(const std::string& path, const std::vector<std::string>& lines,
                    std::string* error, FileAccess access) {
  return writeFileBytes(path, textFileBytes(lines), error, access);
}

namespace {

// A fresh file in the folder of `path`, named after it with a random tail and a leading dot
// (so no listing of client files or documents shows it). Exclusive creation: a name that
// exists in any form, a symbolic link included, is never opened.
int createFreshFile(const std::string& path, mode_t mode, std::string& name) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 generator{std::random_device{}() ^
                                         static_cast<std::uint64_t>(::getpid()) << 32};
  std::size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string stem = unfinishedWriteStem(base, longestNameIn(folder));
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder + "." + stem + ".";
    for (std::size_t i = 0; i < kUnfinishedWriteTail; ++i) name += kLetters[generator() % (sizeof kLetters - 1)];
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    // Locked while the write goes on, so that no clean-up, of another copy either, takes it.
    if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Only the user's own file lends its permissions, and only what it gave: a link or a hard
// link planted at the name (whoever owns what it leads to) leaves the new file as fresh as
// one written where nothing stood. The group rights go to the old file's group or to none,
// never to another group. Returns 0 or the error.
int takeOverPermissions(int fd, const std::string& path) {
  struct stat own;
  if (::lstat(path.c_str(), &own) != 0 || !S_ISREG(own.st_mode) || own.st_uid != ::geteuid() ||
      own.st_nlink != 1)
    return 0;
  mode_t mode = own.st_mode & 0777;
  struct stat fresh;
  if (::fstat(fd, &fresh) != 0) return errno;
  if (fresh.st_gid != own.st_gid && ::fchown(fd, static_cast<uid_t>(-1), own.st_gid) != 0) mode &= ~mode_t(0070);
  return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

bool failWrite(int e, const std::string& why, std::string* error) {
  if (error) *error = why;
  errno = e;
  return false;
}

}  // namespace

bool writeFileBytes(const std::string& path, std::string_view bytes, std::string* error,
                    FileAccess access, Durability durability) {
  struct stat old;
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (replacing) {
    if (S_ISDIR(old.st_mode)) return failWrite(EISDIR, "There is a folder of that name", error);
    if (!S_ISREG(old.st_mode))
      return failWrite(EACCES, "There is a device, a pipe or another special file of that name", error);
    // Root may write anything, so the permission bits are looked at too: a file marked
    // read-only is never silently replaced.
    if (::access(path.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0)
      return failWrite(EACCES, "The file is read-only", error);
  }
  // What a killed write of this file left behind goes now; a write of another copy stays.
  removeUnfinishedWritesOf(path);
  std::string tmp;
  int fd = createFreshFile(path, access == FileAccess::Shared ? 0666 : 0600, tmp);
  if (fd < 0) {
    int e = errno;
    return failWrite(e, std::strerror(e), error);
  }
  int saved = 0;
  std::size_t done = 0;
  while (saved == 0 && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) saved = n < 0 ? errno : EIO;
    else done += static_cast<std::size_t>(n);
  }
  // The new file takes the place of the old one with the old one's permissions: a client
  // file kept private stays private, one shared with the office stays shared.
  if (saved == 0 && replacing && access != FileAccess::OwnerOnly) saved = takeOverPermissions(fd, path);
  if (saved == 0 && durability == Durability::Flushed && ::fsync(fd) != 0) saved = errno;
  if (::close(fd) != 0 && saved == 0) saved = errno;
  if (saved == 0 && std::rename(tmp.c_str(), path.c_str()) != 0) saved = errno;
  if (saved != 0) {
    ::unlink(tmp.c_str());
    return failWrite(saved, std::strerror(saved), error);
  }
  return true;
}

}  // namespace nvq
