#include "engine/prefs.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/application.h"

namespace engine {

namespace {

// Each value is stored with its type so that an integer 3 and a float 3 read back as
// they were written.
nlohmann::json Encode(const std::variant<int, float, std::string>& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                return {{"int", v}};
            else if constexpr (std::is_same_v<T, float>)
                return {{"float", v}};
            else
                return {{"string", v}};
        },
        value);
}

std::variant<int, float, std::string> Decode(const nlohmann::json& entry) {
    if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("bad entry");
    // Through an iterator that outlives the reads: items() hands out short-lived proxies.
    const auto it = entry.begin();
    const std::string& type = it.key();
    const auto& v = it.value();
    if (type == "int" && v.is_number_integer()) return v.get<int>();
    if (type == "float" && v.is_number()) return v.get<float>();
    if (type == "string" && v.is_string()) return v.get<std::string>();
    throw std::runtime_error("bad entry");
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    if (const auto bytes = files::ReadAll(file_)) values_ = Parse(*bytes, file_.string());
}

std::map<std::string, PreferenceStore::Value> PreferenceStore::Parse(const std::vector<std::uint8_t>& bytes,
                                                                     const std::string& name) {
    std::map<std::string, Value> values;
    try {
        const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end());
        if (!doc.is_object()) throw std::runtime_error("not an object");
        for (const auto& [key, entry] : doc.items()) values[key] = Decode(entry);
    } catch (const std::exception& e) {
        throw std::runtime_error("damaged preference file " + name + ": " + e.what());
    }
    return values;
}

void PreferenceStore::Check(const std::vector<std::uint8_t>& bytes, const std::string& name) { Parse(bytes, name); }

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Write();
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    Write();
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Write();
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) Write();
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    Write();
}

void PreferenceStore::Write() const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = Encode(value);
    // Strings from the game are not guaranteed UTF-8; replace rather than fail the save.
    files::WriteAllText(file_, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

namespace {
PreferenceStore* g_store = nullptr;
}

void Prefs::Use(PreferenceStore* store) { g_store = store; }

PreferenceStore& Prefs::Store() {
    if (!g_store) throw std::logic_error("no preference store installed");
    return *g_store;
}

}  // namespace engine
