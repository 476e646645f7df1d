/*
 * Keeps typed preferences in memory and mirrors them to one JSON file. Loading sorts the entries
 * into readable values and unreadable ones kept as text, and each write puts both back together.
 * Setters and deletions go through Change, which alters memory and notes the key, then through
 * Changed, which writes now or leaves it to the grouping window. Between Hold and Release or
 * Discard nothing reaches the file, and the earlier values are remembered for undoing. A journal
 * can take the keys the file still lacks until a later write succeeds.
 */
#include "engine/prefs.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/write_trouble.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

// Each value is stored with its type so that an integer 3 and a float 3 read back as
// they were written.
nlohmann::json Encode(const Value& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            // The double braces build an object with one member: the int 3 becomes {"int":3}, the
            // float 3 {"float":3.0}.
            if constexpr (std::is_same_v<T, int>)
                return {{"int", v}};
            else if constexpr (std::is_same_v<T, float>)
                return {{"float", v}};
            else
                return {{"string", v}};
        },
        value);
}

std::optional<Value> Decode(const nlohmann::json& entry) {
    // Exactly one member, so the type is never ambiguous. Whatever yields nullopt here is kept by
    // Parse as text.
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    // Through an iterator that outlives the reads: items() hands out short-lived proxies.
    const auto it = entry.begin();
    const std::string& type = it.key();
    const auto& v = it.value();
    // The range is tested before get, which converts without checking: 2147483648 is a valid JSON
    // integer but gives nullopt here.
    if (type == "int" && v.is_number_integer() && v >= std::numeric_limits<int>::min() &&
        v <= std::numeric_limits<int>::max())
        return v.get<int>();
    // Whole numbers pass too, so a hand-edited {"float":3} reads as 3.0.
    if (type == "float" && v.is_number()) return v.get<float>();
    if (type == "string" && v.is_string()) return v.get<std::string>();
    return std::nullopt;
}

// Strings from the game are not guaranteed UTF-8; replace rather than fail the save.
std::string Dump(const nlohmann::json& json, int indent = -1) {
    // An indent of -1 keeps the text on one line, as used for single entries; Write passes 1 for
    // the whole file.
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

const char* TypeName(const Value& value) {
    // The cases follow the order of the alternatives in Value; reordering that variant means
    // changing them as well.
    switch (value.index()) {
        case 0: return "an int";
        case 1: return "a float";
        default: return "a string";
    }
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = files::ReadRegular(file_, MaxFileBytes);
    } catch (const std::exception& e) {
        throw std::runtime_error("damaged preference file " + file_.string() + ": " + e.what());
    }
    if (!bytes) return;
    // If this throws, the constructor never completes and the destructor does not run, so nothing
    // is written over the damaged file.
    Parsed parsed = Parse(*bytes, file_.string());
    values_ = std::move(parsed.values);
    unreadable_ = std::move(parsed.unreadable);
    for (const auto& [key, entry] : unreadable_)
        Debug::LogError("preference file " + file_.string() + ": the entry \"" + key +
                        "\" is not an int, float or string entry; it is ignored and kept");
}

PreferenceStore::Parsed PreferenceStore::Parse(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    nlohmann::json doc;
    // A file nested without end would exhaust the stack of whatever walks it afterwards.
    const auto shallow = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Thrown from inside the parse, so reading stops at the limit; the catch below adds the
        // file's name.
        if (depth > MaxDepth) throw std::runtime_error("nested deeper than " + std::to_string(MaxDepth) + " levels");
        return true;
    };
    try {
        doc = nlohmann::json::parse(bytes.begin(), bytes.end(), shallow);
    } catch (const std::exception& e) {
        // The parser quotes what it last read, which may be any length of the file.
        std::string why = e.what();
        // Without that marker find gives npos, and substr then keeps the whole message.
        why = why.substr(0, why.find("; last read"));
        throw std::runtime_error("damaged preference file " + name + ": " + why);
    }
    if (!doc.is_object()) throw std::runtime_error("damaged preference file " + name + ": not an object");
    Parsed parsed;
    for (const auto& [key, entry] : doc.items()) {
        // A key lands in just one of the two maps, so one bad entry does not cost the others.
        if (auto value = Decode(entry))
            parsed.values[key] = std::move(*value);
        else
            parsed.unreadable[key] = Dump(entry);
    }
    return parsed;
}

// Only the exception matters. Single unreadable entries pass, as they do on loading.
void PreferenceStore::Check(const std::vector<std::uint8_t>& bytes, const std::string& name) { Parse(bytes, name); }

template <class T>
const T* PreferenceStore::Find(const std::string& key, const char* reader) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    const T* v = std::get_if<T>(&it->second);
    // insert reports true only the first time, so repeated reads log once. Change erases the key
    // again, which lets a later mismatch be reported anew.
    if (!v && reported_.insert(key).second)
        Debug::LogError("preference \"" + key + "\" holds " + TypeName(it->second) + " where " + reader +
                        " is read; it is ignored and kept");
    return v;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    const int* v = Find<int>(key, "an int");
    return v ? *v : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    const float* v = Find<float>(key, "a float");
    return v ? *v : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    const std::string* v = Find<std::string>(key, "a string");
    return v ? *v : fallback;
}

void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

// An entry the store cannot read is there too: a write "unless it exists" must keep it.
bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) > 0 || unreadable_.count(key) > 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values_.count(key) > 0 || unreadable_.count(key) > 0) Set(key, std::nullopt);
}

void PreferenceStore::DeleteAll() {
    // The keys are copied first because Change erases from the maps being walked. Calling Changed
    // once at the end makes one write serve all deletions.
    std::set<std::string> keys;
    for (const auto& [key, value] : values_) keys.insert(key);
    for (const auto& [key, entry] : unreadable_) keys.insert(key);
    for (const auto& key : keys) Change(key, std::nullopt);
    if (!held_) Changed();
}

void PreferenceStore::Set(const std::string& key, std::optional<Value> value) {
    if (value && unreadable_.count(key) == 0) {
        const auto it = values_.find(key);
        // Variants compare their type before their value, so setting the int 3 over a float 3
        // counts as a change.
        if (it != values_.end() && it->second == *value) return;
    }
    Change(key, std::move(value));
    if (!held_) Changed();
}

void PreferenceStore::Changed() {
    unwritten_ = true;
    // With a window of 500 ms, a change 200 ms after the last write only stays marked as
    // unwritten; one after 600 ms writes everything gathered so far.
    if (!groupWindow_ || std::chrono::steady_clock::now() - lastWrite_ >= *groupWindow_) Write();
}

PreferenceStore::~PreferenceStore() { Flush(); }

void PreferenceStore::GroupWrites(std::optional<std::chrono::milliseconds> window) {
    groupWindow_ = window;
    if (!window) Flush();
}

void PreferenceStore::Flush() {
    // Held changes may still be discarded, so a held store is not written even when older changes
    // wait.
    if (unwritten_ && !held_) Write();
}

void PreferenceStore::UseJournal(std::optional<Journal> journal) { journal_ = std::move(journal); }

void PreferenceStore::EndGroupedWrites() {
    groupWindow_.reset();
    if (unwritten_ && !held_ && journal_) {
        Entries entries;
        // Covers every key changed since the last successful write, including those journaled
        // before, with its present value. A deleted key gets an absent entry.
        for (const std::string& key : unwrittenKeys_) entries[key] = EntryOf(key);
        try {
            journal_->keep(entries);
            journaled_ = true;
            // unwritten_ stays set, so the next write or the destructor's Flush still brings these
            // changes to the file.
            return;
        } catch (const std::exception& e) {
            Debug::LogError(std::string("preferences not journaled, written instead: ") + e.what());
        }
    }
    Flush();
}

void PreferenceStore::Change(const std::string& key, std::optional<Value> value) {
    // Only the first change of a key under a hold records its old value: from 1 to 2 to 3, Discard
    // goes back to 1.
    if (held_ && beforeHold_.count(key) == 0) {
        auto it = values_.find(key);
        beforeHold_[key] = it == values_.end() ? std::nullopt : std::optional<Value>(it->second);
    }
    unwrittenKeys_.insert(key);
    // The game's own write replaces an entry it could not read.
    unreadable_.erase(key);
    reported_.erase(key);
    if (value)
        values_[key] = std::move(*value);
    else
        values_.erase(key);
}

void PreferenceStore::Hold() {
    // A second Hold would clear beforeHold_ and lose the values needed to undo the first.
    if (held_) throw std::logic_error("the preference store is already held");
    held_ = true;
    beforeHold_.clear();
}

std::optional<std::string> PreferenceStore::EntryOf(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional<std::string>(Dump(Encode(it->second)));
}

PreferenceStore::Entries PreferenceStore::HeldChanges() const {
    Entries changes;
    // Only the keys come from beforeHold_; the entries show the present state, so a key set back
    // to its old value is still listed.
    for (const auto& [key, before] : beforeHold_) changes[key] = EntryOf(key);
    return changes;
}

bool PreferenceStore::Release() {
    held_ = false;
    const bool changed = !beforeHold_.empty();
    beforeHold_.clear();
    return !changed || Write();
}

void PreferenceStore::Discard() {
    for (auto& [key, before] : beforeHold_) {
        // An empty optional means the key had no value before the hold, so it is erased.
        if (before)
            values_[key] = std::move(*before);
        else
            values_.erase(key);
    }
    beforeHold_.clear();
    held_ = false;
}

bool PreferenceStore::Restore(const Entries& entries) {
    for (const auto& [key, entry] : entries) {
        std::optional<Value> value;
        if (entry) {
            // Parsing without exceptions turns broken text into a discarded value, which Decode
            // rejects, so the error below can name the key.
            value = Decode(nlohmann::json::parse(*entry, nullptr, false));
            if (!value) throw std::runtime_error("preference \"" + key + "\" cannot be restored from " + *entry);
        }
        Change(key, std::move(value));
    }
    // Under a hold the write is left to Release.
    return held_ || Write();
}

bool PreferenceStore::Write() const {
    // Stamped before the attempt, so with a window set a failing disk is tried once per window,
    // not at every change.
    lastWrite_ = std::chrono::steady_clock::now();
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, entry] : unreadable_) doc[key] = nlohmann::json::parse(entry, nullptr, false);
    for (const auto& [key, value] : values_) doc[key] = Encode(value);
    try {
        files::WriteAllText(file_, Dump(doc, 1));
    } catch (const std::exception& e) {
        WriteTrouble::Failed(file_.string(), "The settings could not be saved in " + file_.parent_path().string() +
                                                 " (" + e.what() + "); the game goes on and tries again.");
        return false;
    }
    WriteTrouble::Succeeded(file_.string());
    unwritten_ = false;
    unwrittenKeys_.clear();
    // The journal is cleared only after the file holds everything; the other way round, a crash in
    // between would lose the changes. If clearing fails, the result is still true, since the file
    // is complete.
    if (journaled_ && journal_) {
        try {
            journal_->forget();
            journaled_ = false;
        } catch (const std::exception& e) {  // tried again with the next write
            Debug::LogError(std::string("preference journal not cleared: ") + e.what());
        }
    }
    return true;
}

namespace {
// Not owned: whoever installs a store must keep it alive while it is in use.
PreferenceStore* g_store = nullptr;
}

void Prefs::Use(PreferenceStore* store) { g_store = store; }

PreferenceStore* Prefs::Installed() { return g_store; }

PreferenceStore& Prefs::Store() {
    if (!g_store) throw std::logic_error("no preference store installed");
    return *g_store;
}

}  // namespace engine
