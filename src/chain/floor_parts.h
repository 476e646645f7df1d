#pragma once
// Names of a floor's parts, shared by the floor (which finds its parts in every copy of a
// template) and the scene (which builds the templates). Paths are below the floor's node.
namespace floor_parts {
inline constexpr const char* Background = "Background";
inline constexpr const char* LblNo = "LblNo";
inline constexpr const char* Islands = "Islands";  // one child per island variant
inline constexpr const char* LockedCell = "LockedCell";
inline constexpr const char* UnlockedCell = "UnlockedCell";
inline constexpr const char* LockedInfo = "LockedInfo";  // a closed floor's name and price
inline constexpr const char* LiftWay = "LiftWay";
inline constexpr const char* LiftWayRegular = "LiftWay/Regular";
inline constexpr const char* LiftWayEnd = "LiftWay/End";
inline constexpr const char* UnlockButtons = "UnlockButtons";
inline constexpr const char* BtnUnlock = "UnlockButtons/BtnUnlock";
inline constexpr const char* UnlockPrice = "UnlockButtons/BtnUnlock/Price";
inline constexpr const char* UnlockArrow = "UnlockButtons/BtnUnlock/Arrow";
inline constexpr const char* UnlockShort = "UnlockButtons/Short";  // what the cash lacks, after a tap
inline constexpr const char* BtnUnlockAd = "UnlockButtons/BtnUnlockAd";
inline constexpr const char* AdCounter = "UnlockButtons/BtnUnlockAd/Counter";
inline constexpr const char* Container = "Container";
inline constexpr const char* BtnBuy = "Container/BtnBuy";
inline constexpr const char* BuyArrow = "Container/BtnBuy/Arrow";
inline constexpr const char* BtnLevelUp = "Container/BtnLevelUp";
inline constexpr const char* LevelText = "Container/BtnLevelUp/Level";
inline constexpr const char* LevelUpPrice = "Container/BtnLevelUp/Price";
inline constexpr const char* LevelUpAdds = "Container/BtnLevelUp/Adds";  // what the step adds to the income
inline constexpr const char* LevelUpArrow = "Container/BtnLevelUp/Arrow";
inline constexpr const char* Milestone = "Container/Milestone";  // the next level that multiplies the output
inline constexpr const char* MilestoneText = "Container/Milestone/Text";
inline constexpr const char* CoinHolder = "Container/CoinBox";
inline constexpr const char* CoinPile = "Container/CoinBox/CoinPile";
inline constexpr const char* AmountHolder = "Container/CoinBox/AmountHolder";
inline constexpr const char* AmountText = "Container/CoinBox/AmountHolder/Amount";
inline constexpr const char* DragonHolder = "Container/DragonHolder";
inline constexpr const char* DragonArrow = "Container/DragonArrow";
inline constexpr const char* ProgressBar = "Container/ProgressBar";
inline constexpr const char* Managers = "Container/Managers";  // one child per manager figure
inline constexpr const char* Dragon = "Dragon";
inline constexpr const char* UnlockEffect = "UnlockEffect";  // shown for a moment
inline constexpr const char* LevelUpEffect = "LevelUpEffect";
inline constexpr const char* Hill =
    "Hill";  // the first floor's hill; its children are clouds                // the creature, under DragonHolder
}  // namespace floor_parts
