#pragma once
// The preference store: integers, floats and strings by key, kept in one file. Every
// write replaces the file atomically (temporary file, flush, rename), so a crash leaves
// the previous or the new content, never a broken file.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PreferenceStore {
  public:
    // The store's file in the data folder.
    static constexpr const char* FileName = "preferences.json";
    // Entries as the file keeps them, by key; absent: deleted.
    using Entries = std::map<std::string, std::optional<std::string>>;
    // Far beyond what the game writes (a few KB, two levels deep).
    static constexpr std::size_t MaxFileBytes = 16u << 20;
    static constexpr int MaxDepth = 32;

    // Loads the file if it exists. A file that is not a preference file at all is an error
    // naming the file; it is left untouched for the player to recover. A single entry the
    // store cannot read is reported with its key, reads as the fallback and stays in the file.
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();  // writes what a window of grouped writes still holds
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key that holds another type reads as the fallback, reported once; HasKey is true
    // for it, so that a write "unless it exists" leaves it in the file.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    // Changes take effect in memory at once. A file write that fails (a full or read-only
    // disk) is told to WriteTrouble and made again with the next change.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::filesystem::path& File() const { return file_; }

    // Throws, naming `name`, unless `bytes` are a preference file this store can load.
    static void Check(const std::vector<std::uint8_t>& bytes, const std::string& name);

    // Changes that belong to a change of the progress file: from Hold on they stay in
    // memory, unwritten, until Release writes them all or Discard undoes them.
    void Hold();
    // The keys changed since Hold, each with its entry as the file keeps it (absent: deleted).
    Entries HeldChanges() const;
    // True when the file now holds every change (also when there was none).
    bool Release();
    void Discard();
    // Sets keys from entries as the file keeps them (HeldChanges of a change whose file
    // write a kill cut short) and writes the file; true when the file holds them.
    bool Restore(const Entries& entries);

    // While a window is set, other changes reach the file at most once per `window` of
    // wall time and the last ones wait for Flush: for running faster than real time,
    // where a flushed file per change would cost more than the game. Ending the window
    // flushes. Setting the value a key already holds writes nothing in any case.
    void GroupWrites(std::optional<std::chrono::milliseconds> window);
    void Flush();

    // A durable place beside the file for changes it lacks: `keep` stores entries as
    // HeldChanges gives them (throwing when it cannot), `forget` drops them once the
    // file holds everything.
    struct Journal {
        std::function<void(const Entries&)> keep;
        std::function<void()> forget;
    };
    void UseJournal(std::optional<Journal> journal);
    // Ends a window of grouped writes. With a journal set, what the file lacks goes to the
    // journal instead of the file, and reaches the file with a later write: back-to-back
    // windows then cost no file write each. Which of the two happens never depends on
    // the wall clock, so the same play makes the same writes.
    void EndGroupedWrites();

  private:
    using Value = std::variant<int, float, std::string>;
    struct Parsed {
        std::map<std::string, Value> values;
        std::map<std::string, std::string> unreadable;  // key -> the entry's text
    };
    static Parsed Parse(const std::vector<std::uint8_t>& bytes, const std::string& name);
    template <class T>
    const T* Find(const std::string& key, const char* reader) const;
    void Set(const std::string& key, std::optional<Value> value);
    std::optional<std::string> EntryOf(const std::string& key) const;  // as the file keeps it
    void Change(const std::string& key, std::optional<Value> value);   // in memory only
    void Changed();                                                    // writes now or within the window
    bool Write() const;                                                // false after telling WriteTrouble

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    std::map<std::string, std::string> unreadable_;  // key -> the entry's text, written back as it was
    mutable std::set<std::string> reported_;
    bool held_ = false;
    std::map<std::string, std::optional<Value>> beforeHold_;
    std::optional<std::chrono::milliseconds> groupWindow_;
    mutable std::chrono::steady_clock::time_point lastWrite_{};
    mutable bool unwritten_ = false;  // the file lacks a change
    mutable std::set<std::string> unwrittenKeys_;
    std::optional<Journal> journal_;
    mutable bool journaled_ = false;  // the journal holds entries the file may lack
};

// The store the game uses, installed by the application at start.
class Prefs {
  public:
    static void Use(PreferenceStore* store);
    static PreferenceStore& Store();      // throws when none is installed
    static PreferenceStore* Installed();  // null when none is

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
