#pragma once
// A stand-in for the Windows registry, for the file-type registration: keys named by paths
// such as "HKEY_CLASSES_ROOT\Norvane.Document\shell\open\command" (compared without regard
// to case, as the registry does), each holding named text values; "" names the default value.
#include <map>
#include <optional>
#include <string>

namespace nvq::platform {

class RegistryStore {
 public:
  virtual ~RegistryStore() = default;
  // Creates the key and every missing key above it.
  virtual bool createKey(const std::string& keyPath) = 0;
  // Sets a value of an existing key, replacing an earlier one; false when the key does not
  // exist or the value cannot be stored.
  virtual bool setValue(const std::string& keyPath, const std::string& name, const std::string& value) = 0;
  virtual std::optional<std::string> value(const std::string& keyPath, const std::string& name) const = 0;
  virtual bool keyExists(const std::string& keyPath) const = 0;
};

// The store as one text file (UTF-8, in the style of a .reg export), read at each call and
// replaced whole on each change, so a failed write leaves the previous file in place.
class FileRegistryStore : public RegistryStore {
 public:
  // The file: config folder + "registry.reg" when none is given.
  explicit FileRegistryStore(std::optional<std::string> file = std::nullopt);
  bool createKey(const std::string& keyPath) override;
  bool setValue(const std::string& keyPath, const std::string& name, const std::string& value) override;
  std::optional<std::string> value(const std::string& keyPath, const std::string& name) const override;
  bool keyExists(const std::string& keyPath) const override;
  const std::string& file() const { return file_; }

 private:
  // Keys by their path, each with its values by name; keys and value names in lower case.
  struct Key {
    std::string path;  // as first written
    std::map<std::string, std::pair<std::string, std::string>> values;  // folded name -> (name, value)
  };
  using Contents = std::map<std::string, Key>;

  Contents load() const;
  bool save(const Contents& contents) const;
  std::string file_;
};

}  // namespace nvq::platform
