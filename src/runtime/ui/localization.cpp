// SPDX-License-Identifier: MIT
#include "runtime/ui/localization.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "runtime/core/runtime.hpp"
#include "runtime/data/assets.hpp"
#include "runtime/data/field_codec.hpp"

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
  // read like every data file: one error line names the file, the language and the key; the
  // table that was there stays
  LoadContext ctx(_runtime, label);
  std::vector<Language> tables;
  try {
    // the file's order of languages is kept: the first one is the language until one is set
    nlohmann::ordered_json doc;
    try {
      auto limit = [&label](int depth, nlohmann::ordered_json::parse_event_t,
                            nlohmann::ordered_json&) {
        if (depth > Assets::kMaxJsonDepth)
          throw LoadError(label + ": nested deeper than " + std::to_string(Assets::kMaxJsonDepth) +
                          " levels");
        return true;
      };
      doc = nlohmann::ordered_json::parse(jsonText, limit);
    } catch (const nlohmann::json::exception& e) {
      throw LoadError(label + ": malformed JSON: " + e.what());
    }
    ctx.FieldName = "Localization";
    if (!doc.is_object())
      ctx.Fail("expected an object of languages, got " + JsonTypeName(Json(doc)));
    for (auto& [name, texts] : doc.items()) {
      std::map<std::string, std::string> read;
      ctx.FieldName = "Localization." + name;
      FieldCodec<std::map<std::string, std::string>>::Read(Json(texts), read, ctx);
      tables.push_back({name, {read.begin(), read.end()}});
    }
  } catch (const LoadError& e) {
    _runtime.Log().Error("Localization: {0}", e.what());
    return false;
  }
  _tables = std::move(tables);
  _file = label;
  _saidMissing.clear();
  _languages.clear();
  for (auto& t : _tables) _languages.push_back(t.name);
  if (!IsKnown(_current)) _current = _languages.empty() ? "" : _languages.front();
  return true;
}

// The pointer leads into _tables, so it must not be kept across a LoadFromText.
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
    _wanted = language;
    _runtime.Log().ErrorOnce(
        "Localization: unknown language {0}, staying with {1}", language,
        _current.empty() ? std::string("none (") + kFile + " has no languages)" : _current);
    return;
  }
  _current = language;
  LanguageChanged.Invoke();
}

std::optional<std::string> Localization::Text(const Language& language, const std::string& key) {
  auto it =
      std::lower_bound(language.texts.begin(), language.texts.end(), key,
                       [](const auto& entry, const std::string& k) { return entry.first < k; });
  if (it == language.texts.end() || it->first != key) return std::nullopt;
  return it->second;
}

std::optional<std::string> Localization::TryGet(const std::string& key) const {
  const Language* lang = Find(_current);
  if (!lang) return std::nullopt;
  return Text(*lang, key);
}

std::string Localization::Get(const std::string& key, bool warnIfMissing) const {
  if (auto text = TryGet(key)) return *text;
  // the English text stands in: the first English of the file
  const Language* english = nullptr;
  for (const Language& t : _tables)
    if (!english && t.name.rfind("English", 0) == 0) english = &t;
  std::optional<std::string> fallback = english ? Text(*english, key) : std::nullopt;
  // a text is asked for every frame it shows: said once
  const std::string language = !_current.empty()  ? _current
                               : !_wanted.empty() ? _wanted
                                                  : std::string("English");
  if (warnIfMissing && _saidMissing.insert(language + "/" + key).second)
    _runtime.Log().Error("{0}: Localization key not found: '{1}' for language {2}{3}", _file, key,
                         language, fallback ? ", shown in " + english->name : std::string());
  return fallback.value_or(key);
}

}  // namespace cj
