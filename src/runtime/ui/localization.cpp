#include "runtime/ui/localization.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "runtime/core/runtime.hpp"
#include "runtime/data/assets.hpp"

namespace cj {

namespace {
constexpr const char* kFile = "localization.json";
}

Localization::Localization(Runtime& runtime) : _runtime(runtime) {
  auto& assets = _runtime.Service<Assets>();
  auto text = assets.ReadText(kFile);
  if (!text) {
    _runtime.Log().Error("Localization: can't read {0}", kFile);
    return;
  }
  LoadFromText(*text, kFile);
}

bool Localization::LoadFromText(const std::string& jsonText, const std::string& label) {
  // the file's order of languages is kept: the first one is the language until one is set
  bool tooDeep = false;
  auto limit = [&tooDeep](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
    tooDeep = tooDeep || depth > Assets::kMaxJsonDepth;
    return !tooDeep;
  };
  auto doc = nlohmann::ordered_json::parse(jsonText, limit, false);
  if (tooDeep) {
    _runtime.Log().Error("Localization: {0} is nested deeper than {1} levels", label, Assets::kMaxJsonDepth);
    return false;
  }
  if (doc.is_discarded() || !doc.is_object()) {
    _runtime.Log().Error("Localization: {0} is not an object of languages", label);
    return false;
  }
  std::vector<Language> tables;
  for (auto& [name, texts] : doc.items()) {
    if (!texts.is_object()) {
      _runtime.Log().Error("Localization: {0}: {1}: expected an object of key -> text", label,
                           name);
      return false;
    }
    Language lang{name, {}};
    for (auto& [key, value] : texts.items()) {
      if (!value.is_string()) {
        _runtime.Log().Error("Localization: {0}: {1}: {2}: expected a text", label, name, key);
        return false;
      }
      lang.texts.emplace_back(key, value.get<std::string>());
    }
    std::sort(lang.texts.begin(), lang.texts.end());
    tables.push_back(std::move(lang));
  }
  _tables = std::move(tables);
  _languages.clear();
  for (auto& t : _tables) _languages.push_back(t.name);
  if (!IsKnown(_current)) _current = _languages.empty() ? "" : _languages.front();
  return true;
}

const Localization::Language* Localization::Find(const std::string& name) const {
  for (auto& t : _tables)
    if (t.name == name) return &t;
  return nullptr;
}

bool Localization::IsKnown(const std::string& language) const {
  return Find(language) != nullptr;
}

void Localization::SetCurrentLanguage(const std::string& language) {
  if (!IsKnown(language)) {
    _runtime.Log().Error("Localization: unknown language {0}, staying with {1}", language,
                         _current);
    return;
  }
  _current = language;
  LanguageChanged.Invoke();
}

std::optional<std::string> Localization::TryGet(const std::string& key) const {
  const Language* lang = Find(_current);
  if (!lang) return std::nullopt;
  auto it =
      std::lower_bound(lang->texts.begin(), lang->texts.end(), key,
                       [](const auto& entry, const std::string& k) { return entry.first < k; });
  if (it == lang->texts.end() || it->first != key) return std::nullopt;
  return it->second;
}

std::string Localization::Get(const std::string& key, bool warnIfMissing) const {
  if (auto text = TryGet(key)) return *text;
  if (warnIfMissing)
    _runtime.Log().Error("Localization key not found: '{0}' for language {1}", key, _current);
  return key;
}

}  // namespace cj
