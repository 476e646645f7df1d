#include "engine/prefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/application.h"
#include "temp_folder.h"

namespace {

using engine::PreferenceStore;

class PrefsTest : public ::testing::Test {
  protected:
    enginetest::TempFolder folder;
    std::filesystem::path file = folder.Path() / "prefs.json";

    void WriteRaw(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(PrefsTest, ValuesKeepTheirTypeAcrossReopen) {
    {
        PreferenceStore store(file);
        store.SetInt("Count", 3);
        store.SetFloat("Ratio", 0.1f);
        store.SetFloat("Whole", 2.0f);
        store.SetString("Name", "Dragon \"shaft\"");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Count"), 3);
    EXPECT_EQ(reopened.GetFloat("Ratio"), 0.1f);
    EXPECT_EQ(reopened.GetFloat("Whole"), 2.0f);
    EXPECT_EQ(reopened.GetInt("Whole", -1), -1) << "a float is not read as an integer";
    EXPECT_EQ(reopened.GetString("Name"), "Dragon \"shaft\"");
    EXPECT_FALSE(reopened.HasKey("Gone"));
    EXPECT_TRUE(reopened.HasKey("Count"));
    EXPECT_EQ(reopened.GetInt("Missing", 7), 7);
}

TEST_F(PrefsTest, DeleteAllEmptiesTheFile) {
    {
        PreferenceStore store(file);
        store.SetInt("A", 1);
        store.DeleteAll();
    }
    EXPECT_FALSE(PreferenceStore(file).HasKey("A"));
}

TEST_F(PrefsTest, CrashBeforeRenameLeavesOldContentReadable) {
    {
        PreferenceStore store(file);
        store.SetInt("Level", 4);
    }
    // A crash mid-write leaves a half-written temporary file beside the store.
    auto temp = file;
    temp += ".tmp";
    WriteRaw(temp, "{\"Level\": {\"int\": 5");
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Level"), 4);
    reopened.SetInt("Level", 6);  // the leftover does not block the next write
    EXPECT_EQ(PreferenceStore(file).GetInt("Level"), 6);
    EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(PrefsTest, DamagedFileRaisesErrorNamingItAndIsLeftAlone) {
    const std::string damaged = "{\"Level\": {\"int\": 5";
    WriteRaw(file, damaged);
    try {
        PreferenceStore store(file);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    auto left = engine::files::ReadAll(file);
    ASSERT_TRUE(left);
    EXPECT_EQ(std::string(left->begin(), left->end()), damaged);
}

TEST_F(PrefsTest, WrongValueTypeInFileIsAnError) {
    WriteRaw(file, R"({"Level": {"int": "five"}})");
    EXPECT_THROW(PreferenceStore{file}, std::runtime_error);
}

TEST_F(PrefsTest, FacadeNeedsAnInstalledStore) {
    engine::Prefs::Use(nullptr);
    EXPECT_THROW(engine::Prefs::GetInt("A"), std::logic_error);
    PreferenceStore store(file);
    engine::Prefs::Use(&store);
    engine::Prefs::SetInt("A", 9);
    EXPECT_EQ(store.GetInt("A"), 9);
    engine::Prefs::Use(nullptr);
}

}  // namespace
