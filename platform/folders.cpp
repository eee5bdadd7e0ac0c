/*
 * Works out the user's folders from /proc/self/exe, the environment and two small text files,
 * afresh at each call. xdgBase() supplies the root for the configuration and data paths, falling
 * back to homeFolder(). Looking up a path creates nothing except in configFolder(), which
 * mapWindowsFixedPath() also calls once it has a usable file name.
 */
#include "platform/folders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "common/textfile.h"

namespace nvq::platform {
namespace {

std::string withSlash(std::string folder) {
  // An empty folder becomes "/".
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// An XDG base variable counts only when it holds an absolute path, as the XDG rules say.
std::string xdgBase(const char* variable, const std::string& fallbackBelowHome) {
  const char* v = std::getenv(variable);
  // Unset, empty and relative values all lead to the fallback: with home "/home/u" and ".config/"
  // the result is "/home/u/.config/". The fallback must bring its own trailing slash.
  if (v && v[0] == '/') return withSlash(v);
  return withSlash(LinuxFolders::homeFolder()) + fallbackBelowHome;
}

// mkdir -p for the folders we make ourselves: private to the user, as ~/.config is.
void makeFolders(const std::string& path) {
  // Starting at 1 skips the root slash. "/a/b/" tries "/a", "/a/b" and "/a/b/"; mkdir() fails
  // harmlessly on folders that exist and leaves their mode alone.
  for (std::size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      std::string part = path.substr(0, i);
      if (!part.empty()) ::mkdir(part.c_str(), 0700);
    }
  }
}

std::string trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

std::string Folders::mapWindowsFixedPath(const std::string& windowsPath) const {
  bool hasDrive = windowsPath.size() >= 2 && windowsPath[1] == ':' &&
                  ((windowsPath[0] >= 'a' && windowsPath[0] <= 'z') ||
                   (windowsPath[0] >= 'A' && windowsPath[0] <= 'Z'));
  if (!hasDrive) return windowsPath;
  // Without a separator the whole rest is the name, so "c:x.dat" maps like "c:\x.dat".
  std::string name = windowsPath.substr(2);
  std::size_t sep = name.find_last_of("\\/");
  if (sep != std::string::npos) name = name.substr(sep + 1);
  while (!name.empty() && name.back() == '.') name.pop_back();
  if (name.empty()) return {};
  return configFolder() + name;
}

std::string LinuxFolders::executableFolder() {
  std::string buf(4096, '\0');
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
  // readlink() cuts a long path silently and adds no null, so a completely filled buffer is
  // treated as cut off.
  if (n <= 0 || static_cast<std::size_t>(n) >= buf.size()) return {};
  buf.resize(static_cast<std::size_t>(n));
  std::size_t slash = buf.rfind('/');
  if (slash == std::string::npos) return {};
  return buf.substr(0, slash + 1);
}

// The result may lack a trailing slash; callers add it with withSlash().
std::string LinuxFolders::homeFolder() {
  const char* h = std::getenv("HOME");
  if (h && h[0] == '/') return h;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

std::string LinuxFolders::programFolder() const { return executableFolder(); }

std::string LinuxFolders::configFolder() const {
  std::string folder = xdgBase("XDG_CONFIG_HOME", ".config/") + "norvane2006/";
  makeFolders(folder);
  return folder;
}

std::string LinuxFolders::desktopFolder() const {
  std::string home = homeFolder();
  if (auto text = readFileBytes(xdgBase("XDG_CONFIG_HOME", ".config/") + "user-dirs.dirs")) {
    std::string desktop = desktopFromUserDirs(*text, home);
    if (!desktop.empty()) return desktop;
  }
  return withSlash(home) + "Desktop/";
}

std::string LinuxFolders::startMenuFolder() const {
  return xdgBase("XDG_DATA_HOME", ".local/share/") + "applications/";
}

std::string installedProgramFolder() {
  if (auto text = readFileBytes(xdgBase("XDG_CONFIG_HOME", ".config/") + "norvane2006/installed-program-folder.txt")) {
    // Only the first line counts; without an LF, find() gives npos and substr() takes the whole
    // text.
    std::string line = trim(text->substr(0, text->find('\n')));
    if (!line.empty() && line[0] == '/') return line;
  }
  return xdgBase("XDG_DATA_HOME", ".local/share/") + "norvane2006";
}

// The last usable line wins, because a malformed one is skipped without clearing an earlier
// result.
std::string desktopFromUserDirs(const std::string& fileText, const std::string& home) {
  std::istringstream lines(fileText);
  std::string line;
  std::string result;
  while (std::getline(lines, line)) {
    line = trim(line);
    const std::string key = "XDG_DESKTOP_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string value = trim(line.substr(key.size()));
    if (value.size() < 2 || value.front() != '"') continue;
    // A quote after a backslash belongs to the value, so the search moves on to the next one.
    std::size_t close = value.find('"', 1);
    while (close != std::string::npos && value[close - 1] == '\\') close = value.find('"', close + 1);
    if (close == std::string::npos) continue;
    std::string raw = value.substr(1, close - 1);
    // The $HOME test looks at raw, so an escaped dollar sign is not expanded, while the result is
    // built from the unescaped path. With home "/home/u", "$HOME/Desk" drops its first 6
    // characters and gives "/home/u/Desk/"; plain "$HOME" gives "/home/u/".
    std::string path;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
      path += raw[i];
    }
    // The file allows only these two forms; anything else is ignored, as xdg-user-dir does.
    if (raw.rfind("$HOME", 0) == 0 && (raw.size() == 5 || raw[5] == '/'))
      result = withSlash(home) + (raw.size() > 6 ? path.substr(6) : std::string());
    else if (!path.empty() && path[0] == '/')
      result = path;
    else
      continue;
    result = withSlash(result);
  }
  return result;
}

}  // namespace nvq::platform
