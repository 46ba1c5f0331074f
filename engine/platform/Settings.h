#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The deployment settings of this run: hosts, keys and endpoints of the online services, read by
// the host from its configuration file and command line and handed to the runtime. Game code
// reads them by key ("cloud.host"); a key that was not configured reads as empty text, and a
// feature without its settings stays off.
class Settings {
 public:
  void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
  std::string Get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
  }
  const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
