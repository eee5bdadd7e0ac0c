/*
 * Keeps registry-style keys and values in one text file. Lookups and changes alike parse the whole
 * file with load(); a change edits that map and save() writes it back whole, so nothing is
 * remembered between calls, and lines the parser skipped are gone after the next save. Keys and
 * value names are matched in lower case, while the spelling kept beside them is what goes into the
 * file. A key has to be made with createKey() before setValue() will accept values for it.
 */
#include "platform/registrystore.h"

#include <cctype>
#include <sstream>

#include "common/settingsfile.h"
#include "common/textcase.h"
#include "common/textfile.h"
#include "platform/folders.h"

namespace nvq::platform {
namespace {

// Drops backslashes at both ends, so "\A\B\" and "A\B" reach the same map entry.
std::string normalKey(std::string path) {
  while (!path.empty() && path.back() == '\\') path.pop_back();
  while (!path.empty() && path.front() == '\\') path.erase(path.begin());
  return path;
}

// Expects the result of normalKey(). A line break would split the "[path]" line that load() reads
// as one, and a doubled backslash would mean a key with an empty name in the middle.
bool validKey(const std::string& path) {
  return !path.empty() && path.find_first_of("\r\n") == std::string::npos &&
         path.find("\\\\") == std::string::npos;
}

// Line breaks are written as \n and \r because load() takes one value per line; unquote() turns
// them back.
std::string quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// Reads a quoted string starting at s[pos] == '"'; pos ends after the closing quote.
std::optional<std::string> unquote(const std::string& s, std::size_t& pos) {
  if (pos >= s.size() || s[pos] != '"') return std::nullopt;
  std::string out;
  for (++pos; pos < s.size(); ++pos) {
    char c = s[pos];
    if (c == '"') {
      ++pos;
      return out;
    }
    // The character after a backslash stands for itself, except n and r. A backslash that ends the
    // line has nothing to escape and is kept, but then no closing quote follows and the whole
    // string is refused.
    if (c == '\\' && pos + 1 < s.size()) {
      char n = s[++pos];
      out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += c;
    }
  }
  return std::nullopt;
}

}  // namespace

FileRegistryStore::FileRegistryStore(std::optional<std::string> file)
    : file_(file ? *file : LinuxFolders().configFolder() + "registry.reg") {}

FileRegistryStore::Contents FileRegistryStore::load() const {
  Contents contents;
  std::istringstream in(readFileBytes(file_).value_or(std::string()));
  std::string line;
  Key* current = nullptr;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      std::string path = normalKey(line.substr(1, line.size() - 2));
      if (!validKey(path)) {
        // Without this reset, the values below a refused heading would land in the key before it.
        current = nullptr;
        continue;
      }
      // A heading that occurs twice, in whatever case, adds to the one key, which keeps its first
      // spelling.
      Key& k = contents[asciiLowerCase(path)];
      if (k.path.empty()) k.path = path;
      current = &k;
      continue;
    }
    if (!current || line.empty()) continue;
    // @="value" for the default value, "name"="value" otherwise; other lines are skipped.
    std::size_t pos = 0;
    std::string name;
    if (line[0] == '@') {
      pos = 1;
    } else if (auto n = unquote(line, pos)) {
      name = *n;
    } else {
      continue;
    }
    if (pos >= line.size() || line[pos] != '=') continue;
    ++pos;
    auto v = unquote(line, pos);
    if (!v) continue;
    // When a name is repeated within a key, the last line wins.
    current->values[asciiLowerCase(name)] = {name, *v};
  }
  return contents;
}

bool FileRegistryStore::save(const Contents& contents) const {
  // What load() gave for a store that cannot be read is empty: saving it would drop every
  // key in it.
  if (fileUnreadable(file_)) return false;
  std::ostringstream out;
  out << "REGEDIT4\n";
  for (const auto& [folded, key] : contents) {
    out << "\n[" << key.path << "]\n";
    for (const auto& [foldedName, nv] : key.values)
      out << (nv.first.empty() ? std::string("@") : quote(nv.first)) << '=' << quote(nv.second) << '\n';
  }
  return writeFileBytes(file_, out.str(), nullptr, FileAccess::OwnerOnly);
}

bool FileRegistryStore::createKey(const std::string& keyPath) {
  std::string path = normalKey(keyPath);
  if (!validKey(path)) return false;
  Contents contents = load();
  bool changed = false;
  // The loop runs one past the last character so that the full path counts as a part too: "A\B"
  // gives "A" at i = 1 and "A\B" at i = 3.
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '\\') continue;
    std::string part = path.substr(0, i);
    Key& k = contents[asciiLowerCase(part)];
    if (k.path.empty()) {
      k.path = part;
      changed = true;
    }
  }
  // When every part was there already, the file is not rewritten.
  return !changed || save(contents);
}

bool FileRegistryStore::setValue(const std::string& keyPath, const std::string& name,
                                 const std::string& value) {
  Contents contents = load();
  auto it = contents.find(asciiLowerCase(normalKey(keyPath)));
  if (it == contents.end()) return false;
  it->second.values[asciiLowerCase(name)] = {name, value};
  return save(contents);
}

std::optional<std::string> FileRegistryStore::value(const std::string& keyPath, const std::string& name) const {
  Contents contents = load();
  auto it = contents.find(asciiLowerCase(normalKey(keyPath)));
  if (it == contents.end()) return std::nullopt;
  auto v = it->second.values.find(asciiLowerCase(name));
  if (v == it->second.values.end()) return std::nullopt;
  return v->second.second;
}

bool FileRegistryStore::keyExists(const std::string& keyPath) const {
  return load().count(asciiLowerCase(normalKey(keyPath))) > 0;
}

}  // namespace nvq::platform
