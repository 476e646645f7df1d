/*
 * Checks how an amount, held as a digit string with an optional power of ten, becomes text in
 * suffix, scientific or engineering form, and how the stored player setting picks the form. Two
 * tests pass the notation to FormatAmount directly. The one in between uses ShowAmount and
 * ShowAmountInFull, which read the choice from the preference store installed for that test.
 */
#include "core/number_notation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs.h"

namespace {

struct Case {
    BigNumber amount;
    const char* suffixes;
    const char* scientific;
    const char* engineering;
};

// One amount of `digits` digits starting 123.
BigNumber Starting123(int digits) { return {"123", std::to_string(digits - 3)}; }

TEST(NumberNotation, EachNotationAtTheSuffixBoundariesAndPastTheLastSuffix) {
    // Surplus digits are cut, not rounded: 999999 gives 999.99K, never 1000.00K. Engineering keeps
    // three significant digits and an exponent divisible by three, so 12345 becomes 12.3e3. An
    // amount already written as "15e3" comes back unchanged.
    const Case cases[] = {
        {{"0"}, "0", "0", "0"},
        {{"999", "0"}, "999", "999", "999"},
        {{"12", "1"}, "120", "120", "120"},
        {{"1000", "0"}, "1.00K", "1.00e3", "1.00e3"},
        {{"5", "3"}, "5.00K", "5.00e3", "5.00e3"},
        {{"12345", "0"}, "12.34K", "1.23e4", "12.3e3"},
        {{"123456", "0"}, "123.45K", "1.23e5", "123e3"},
        {{"999999", "0"}, "999.99K", "9.99e5", "999e3"},
        {{"1", "6"}, "1.00M", "1.00e6", "1.00e6"},
        {{"123456789012", "0"}, "123.45B", "1.23e11", "123e9"},
        {Starting123(64), "1.23v", "1.23e63", "1.23e63"},
        {Starting123(66), "123.00v", "1.23e65", "123e63"},
        // Past "v" the suffix notation writes the power of ten, as scientific does.
        {Starting123(67), "1.23e66", "1.23e66", "1.23e66"},
        {Starting123(68), "1.23e67", "1.23e67", "12.3e66"},
        {{"1", "66"}, "1.00e66", "1.00e66", "1.00e66"},
        {{"987", "2000"}, "9.87e2002", "9.87e2002", "98.7e2001"},
        {{"15e3"}, "15e3", "15e3", "15e3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount[0] + (c.amount.size() > 1 ? "e" + c.amount[1] : ""));
        EXPECT_EQ(FormatAmount(c.amount, NumberNotation::Suffixes), c.suffixes);
        EXPECT_EQ(FormatAmount(c.amount, NumberNotation::Scientific), c.scientific);
        EXPECT_EQ(FormatAmount(c.amount, NumberNotation::Engineering), c.engineering);
    }
}

TEST(NumberNotation, TheShownTextFollowsThePlayersChoiceAtOnce) {
    const auto file = std::filesystem::temp_directory_path() / "ds_notation_prefs.json";
    // A file left by an interrupted run could already hold a notation, and the first check relies
    // on the default, suffixes.
    std::filesystem::remove(file);
    auto store = std::make_unique<engine::PreferenceStore>(file);
    engine::Prefs::Use(store.get());
    const BigNumber rate{"1234567", "0"};
    EXPECT_EQ(ShowAmount(rate), "1.23M");
    EXPECT_EQ(ShowAmountInFull(rate), "1234567");
    PlayerSettings::SetNotation(NumberNotation::Engineering);
    EXPECT_EQ(ShowAmount(rate), "1.23e6");
    // Writing every digit belongs to the suffix setting alone. Under engineering, the full form is
    // shortened too, though 999 is still short enough to stay plain.
    EXPECT_EQ(ShowAmountInFull(rate), "1.23e6");
    EXPECT_EQ(ShowAmountInFull({"999"}), "999");
    engine::Prefs::SetInt(PlayerSettings::NotationKey, 9);  // from a later version, say
    EXPECT_EQ(ShowAmount(rate), "1.23M");
    // Detach the store before the local pointer that owns it goes out of scope.
    engine::Prefs::Use(nullptr);
    std::filesystem::remove(file);
}

TEST(NumberNotation, AnAmountThatIsNotDigitsIsAnError) {
    // Both parts are validated: a letter among the digits throws, and so does a negative power of
    // ten.
    EXPECT_THROW(FormatAmount({"12x4", "0"}, NumberNotation::Scientific), std::invalid_argument);
    EXPECT_THROW(FormatAmount({"1234", "-2"}, NumberNotation::Engineering), std::invalid_argument);
}

}  // namespace
