#pragma once
// The preference store: integers, floats and strings by key, kept in one file. Every
// write replaces the file atomically (temporary file, flush, rename), so a crash leaves
// the previous or the new content, never a broken file.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PreferenceStore {
  public:
    // The store's file in the data folder.
    static constexpr const char* FileName = "preferences.json";

    // Loads the file if it exists. A damaged file is an error naming the file; it is
    // left untouched for the player to recover.
    explicit PreferenceStore(std::filesystem::path file);

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::filesystem::path& File() const { return file_; }

    // Throws, naming `name`, unless `bytes` are a preference file this store can load.
    static void Check(const std::vector<std::uint8_t>& bytes, const std::string& name);

  private:
    using Value = std::variant<int, float, std::string>;
    static std::map<std::string, Value> Parse(const std::vector<std::uint8_t>& bytes, const std::string& name);
    void Write() const;
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
};

// The store the game uses, installed by the application at start.
class Prefs {
  public:
    static void Use(PreferenceStore* store);
    static PreferenceStore& Store();  // throws when none is installed

    static int GetInt(const std::string& key, int fallback = 0) { return Store().GetInt(key, fallback); }
    static float GetFloat(const std::string& key, float fallback = 0) { return Store().GetFloat(key, fallback); }
    static std::string GetString(const std::string& key, const std::string& fallback = {}) {
        return Store().GetString(key, fallback);
    }
    static void SetInt(const std::string& key, int v) { Store().SetInt(key, v); }
    static void SetFloat(const std::string& key, float v) { Store().SetFloat(key, v); }
    static void SetString(const std::string& key, const std::string& v) { Store().SetString(key, v); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
};

}  // namespace engine
