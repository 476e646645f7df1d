#include "scene/playfield.h"

#include <memory>

#include "boot/game_loader.h"
#include "chain/boost_manager.h"
#include "chain/claim_animation.h"
#include "chain/coin_animation.h"
#include "chain/effect_generator.h"
#include "chain/idle_game_elevator_manager.h"
#include "chain/on_clickables.h"
#include "chain/scroll_view_manager.h"
#include "chain/top_cell_manager.h"
#include "core/tuning.h"
#include "effects/anim_models_list.h"
#include "engine/scroll_area.h"
#include "kit/motion_effect.h"
#include "kit/node_kit.h"
#include "kit/progress_bar.h"
#include "kit/sound_manager.h"
#include "scene/backdrop_camera.h"
#include "scene/floor_template.h"
#include "scene/key_layers.h"
#include "scene/safe_area.h"
#include "scene/screen_hooks_install.h"
#include "scene/vehicle_effects.h"
#include "screens/guidance_line.h"
#include "screens/panel_home_resources.h"
#include "screens/panel_start.h"
#include "screens/panel_template_registry.h"
#include "screens/tutorial_manager.h"
#include "screens/ui_manager.h"

namespace playfield {

using namespace node_kit;

namespace {

// Heights of the bands, top to bottom.
constexpr float kTop = kHeight / 2;
constexpr float kResourceBarHeight = 160;
constexpr float kTopCellHeight = 300;
constexpr float kMenuHeight = 220;
// Over the menu strip, on its ground: the step switch and the guidance, where they cover
// neither a floor's buttons nor the strip's.
constexpr float kShelfHeight = 76;
constexpr float kTopCellY = kTop - kResourceBarHeight - kTopCellHeight / 2;  // 650
constexpr float kShaftTop = kTopCellY - kTopCellHeight / 2;                  // 500
constexpr float kShaftBottom = -kTop + kMenuHeight + kShelfHeight;           // -664
constexpr float kElevatorX = -420;
constexpr float kMaxFloors = 30;

engine::Node& Hidden(engine::Node& node) {
    node.SetActive(false);
    return node;
}

// An icon says which figure is which: the figures start right of their icons.
engine::Label& Figure(engine::Node& bar, const char* name, const char* text, engine::Vec2 at, float width,
                      float fontSize) {
    engine::Label& label = Text(bar, name, text, {at.x + width / 2, at.y}, {width, fontSize * 1.5f}, fontSize);
    label.align = engine::TextAlign::Left;
    return label;
}

// Decorative motion, left out of the frame while the player asks for reduced motion.
engine::Node& Motion(engine::Node& node) {
    node.AddComponent<MotionEffect>();
    return node;
}

void BuildResourceBar(engine::Node& parent, Playfield& out) {
    engine::Node& bar = Box(parent, "ResourceBar", {0, kTop - kResourceBarHeight / 2}, {kWidth, kResourceBarHeight});
    Picture(bar, "resource_bar");
    Picture(Box(bar, "CashIcon", {-492, 20}, {56, 56}), "coin");
    Figure(bar, "Cash", "0", {-455, 20}, 240, 40);
    Picture(Box(bar, "GemIcon", {-190, 20}, {50, 50}), "gem");
    Figure(bar, "Gems", "0", {-158, 20}, 160, 40);
    Picture(Box(bar, "IdleCashIcon", {-492, -45}, {40, 40}), "income");
    Figure(bar, "IdleCash", "0/s", {-463, -45}, 240, 28);
    Hidden(Text(bar, "IdleCashBoosted", std::string("x") + std::to_string(Tuning::Current().boost.deliveryMultiplier),
                {-190, -45}, {80, 40}, 28)
               .GetNode());
    Hidden(Text(bar, "BoostTimer", "", {-60, -45}, {160, 40}, 28).GetNode());
    Button(bar, "AdBoost", {120, 0}, {110, 110}, "x2");
    Button(bar, "BtnPgBoard", {240, 0}, {110, 110}, "Keys");
    // Under Instant Cash, off the warehouse's amount above its roof.
    Button(bar, "BtnWizard", {480, -270}, {110, 110}, "Jackpot");
    Button(bar, "Btn100x", {480, 0}, {110, 110}, "100x");
    Button(bar, "BtnInstantCash", {480, -140}, {110, 110}, "Cash");
    // Under the jackpot, once the last floor is unlocked.
    Hidden(Button(bar, "BtnReset", {480, -400}, {110, 110}, "Reset").GetNode());
    Picture(Box(Button(bar, "BtnSettings", {360, 0}, {110, 110}).GetNode(), "Gear", {0, 0}, {80, 80}), "gear");
    bar.AddComponent<PanelHomeResources>();  // finds the parts above by name
    out.resourceBar = &bar;
}

// On the shelf over the menu strip, right of the step switch, on a plate of its own; the
// menu strip, always there, runs it.
void BuildGuidance(engine::Node& parent, engine::Node& menu) {
    constexpr float left = -365, right = kWidth / 2 - 10, width = right - left;
    engine::Node& plate = Box(parent, "Guidance", {(left + right) / 2, kShaftBottom - kShelfHeight / 2}, {width, 68});
    Picture(plate, "amount_back");
    FollowSafeAreaEdges(plate, kHeight, SafeAreaEdge::Bottom, SafeAreaEdge::Bottom);  // stays on the shelf
    auto& line = menu.AddComponent<GuidanceLine>();
    line.plate = &plate;
    line.goal = &Text(plate, "Goal", "", {0, 15}, {width - 20, 34}, 26);
    line.goal->bold = true;
    line.heldBack = &Text(plate, "HeldBack", "", {0, -17}, {width - 20, 28}, 20);
    plate.SetActive(false);
}

// Four 150-wide buttons and the two level-up buttons, 10 apart, fill the strip's width
// but for a margin of 15 at each end.
constexpr float kLevelUpWidth = 200;

// One level-up button of the menu strip, with its level, price and arrow.
// The station's name on top says what the button levels.
engine::Button& LevelUpButton(engine::Node& menu, const char* name, const char* station, float x, engine::Label*& level,
                              engine::Label*& price, engine::Label*& adds, engine::Node*& arrow) {
    engine::Button& button = Button(menu, name, {x, 0}, {kLevelUpWidth, 160});
    button.SetRepeat(kLevelUpHold);
    Text(button.GetNode(), "Station", station, {0, 52}, {kLevelUpWidth, 34}, 26).bold = true;
    level = &Text(button.GetNode(), "Level", "", {0, 21}, {kLevelUpWidth, 28}, 22);
    price = &Text(button.GetNode(), "Price", "", {0, -12}, {kLevelUpWidth, 38}, 30);
    adds = &Text(button.GetNode(), "Adds", "", {0, -50}, {kLevelUpWidth, 32}, 24);
    // Above the station's name and small enough to stay on the strip, clear of the lowest
    // floor's buttons just above it.
    arrow = &Arrow(button.GetNode(), {0, 82});
    arrow->rect.sizeDelta = {56, 56};
    button.GetNode().SetActive(false);
    return button;
}

void BuildMenuStrip(engine::Node& parent, Playfield& out, TopCellManager& top) {
    engine::Node& menu = Box(parent, "MenuStrip", {0, -kTop + kMenuHeight / 2}, {kWidth, kMenuHeight});
    Picture(menu, "menu_strip");
    auto& start = menu.AddComponent<PanelStart>();
    start.BtnOffline = &Button(menu, "BtnOffline", {-450, 0}, {150, 150}, "Offline");
    start.BtnAdBoost = &Button(menu, "BtnAdBoost", {-290, 0}, {150, 150});
    start.BtnLevelUp = &Button(menu, "BtnLevelUp", {-130, 0}, {150, 150}, "Workers");
    start.BtnDragon = &Button(menu, "BtnDragon", {30, 0}, {150, 150}, "Dragons");
    start.btnStorageLevelUp = &LevelUpButton(menu, "BtnStorageLevelUp", "Storage", 215, start.txtStorageLevel,
                                             start.txtStoragePrice, start.txtStorageAdds, top.storageLevelUpArrow);
    start.btnWareHouseLevelUp =
        &LevelUpButton(menu, "BtnWareHouseLevelUp", "Warehouse", 425, start.txtWarehHouseLevel, start.txtWareHousePrice,
                       start.txtWareHouseAdds, top.wareHouseLevelUpArrow);
    // On the shelf above the menu's left end, clear of the level-up buttons' arrows.
    start.btnLevelUpStep = &Button(menu, "BtnLevelUpStep", {-450, (kMenuHeight + kShelfHeight) / 2}, {150, 60});
    start.txtLevelUpStep = &Text(start.btnLevelUpStep->GetNode(), "Step", "x1", {0, 0}, {150, 60}, 28);
    top.storageLevelUpButton = start.btnStorageLevelUp;
    top.wareHouseLevelUpButton = start.btnWareHouseLevelUp;
    top.storageLevelUpAdds = start.txtStorageAdds;
    top.wareHouseLevelUpAdds = start.txtWareHouseAdds;

    auto& boost = start.BtnAdBoost->GetNode().AddComponent<BoostManager>();
    boost.txtBoost = &Text(start.BtnAdBoost->GetNode(), "Text", BoostManager::OfferText(), {0, 0}, {150, 150}, 26);
    out.menu = &start;
    out.boost = &boost;
}

// The top cell's left end is the shaft's mouth, where the cabin parks in the open; the
// storage it pours into stands right beside it, and the cart waits under the storage.
constexpr float kShaftMouthRight = -260;
constexpr float kSurfaceHeight = 120;
constexpr float kStorageX = -130;

void BuildTopCell(TopCellManager& top, CoinAnimation& coins) {
    engine::Node& cell = top.GetNode();
    const float surfaceWidth = kWidth / 2 - kShaftMouthRight;
    Picture(Box(cell, "Surface", {kShaftMouthRight + surfaceWidth / 2, (kSurfaceHeight - kTopCellHeight) / 2},
                {surfaceWidth, kSurfaceHeight}),
            "top_cell");

    engine::Node& storage = Box(cell, "Storage", {kStorageX, 20}, {220, 220});
    Picture(storage, "storage");
    top.storageModel = &storage;
    top.storageCoinFiller = &Box(storage, "CoinFiller", {0, -40}, {200, 80});
    Picture(*top.storageCoinFiller, "coin_pile");
    // White figures need a dark plate: the storage's dome and the sky behind are pale.
    top.storageAmountHolder = &Box(storage, "AmountHolder", {0, 90}, {200, 44});
    Picture(*top.storageAmountHolder, "amount_back");
    top.storageAmountText = &Text(*top.storageAmountHolder, "Amount", "", {0, 0}, {200, 44}, 28);
    coins.allCoinsStorage.container = &Motion(Box(storage, "CoinFall", {0, -60}, {120, 120}));

    engine::Node& wareHouse = Box(cell, "Warehouse", {300, 20}, {260, 220});
    Picture(wareHouse, "warehouse");
    top.wareHouseModel = &wareHouse;
    top.wareHouseAmountHolder = &Box(wareHouse, "AmountHolder", {0, 90}, {200, 44});
    Picture(*top.wareHouseAmountHolder, "amount_back");
    top.cartAmountText = &Text(*top.wareHouseAmountHolder, "Amount", "", {0, 0}, {200, 44}, 28);
    top.coinFlyPoint = &Box(wareHouse, "CoinFlyPoint", {0, 0}, {10, 10});
    coins.allCoinsCart.container = &Motion(Box(wareHouse, "CoinFly", {-60, -40}, {120, 120}));

    top.cartAtStorage = {kStorageX, -80};
    top.cartAtWareHouse.y = -80;
    engine::Node& cart = Box(cell, "Cart", top.cartAtStorage, {200, 140});
    top.cartClickable = &cart.AddComponent<OnClickables>();
    top.cartClickable->MyType = type::typeWarehouse;
    top.cart = &cart;
    top.cartPair = &Box(cart, "Pair", {0, 0}, {200, 140});
    Picture(Box(*top.cartPair, "CartModel", {30, 0}, {120, 90}), "cart");
    top.cartCoins = &Box(*top.cartPair, "Coins", {30, 40}, {100, 40});
    Picture(*top.cartCoins, "coin_pile");
    top.figureModel = &Box(*top.cartPair, "Figure", {-60, 10}, {70, 120});
    Picture(*top.figureModel, "pusher");
    top.figureModel->AddComponent<engine::Animator>();
    top.figureManagerModel = &Hidden(Box(*top.cartPair, "FigureManager", {-60, 10}, {70, 120}));
    Picture(*top.figureManagerModel, "pusher_manager");
    top.figureManagerModel->AddComponent<engine::Animator>();
    top.cartProgressBar = Bar(cart, "ProgressBar", {0, 90}, {140, 16}).GetComponent<ProgressBar>();
    top.cartManager = &Hidden(Box(cart, "CartManager", {-60, 100}, {60, 60}));
    Picture(*top.cartManager, "manager_badge");
    // Beside the cart where it waits for its trip, pointing at it, clear of the storage.
    top.tutorialArrow = &Arrow(cell, {kStorageX + 150, top.cartAtStorage.y});
    top.tutorialArrow->transform.localEuler.z = -90;
}

void BuildElevator(IdleGameElevatorManager& elevator, CoinAnimation& coins) {
    engine::Node& node = elevator.GetNode();
    // From the shaft's top down to the lowest floor the column can have, as the shaft scrolls.
    engine::Node& rope = Box(node, "Rope", {0, (kShaftTop - kShaftBottom) / 2}, {12, kMaxFloors * kFloorHeight});
    rope.rect.pivot = {0.5f, 1};
    Picture(rope, "rope");
    engine::Node& cabin = Box(node, "Cabin", {0, 0}, {160, 180});
    elevator.movingRect = &cabin;
    cabin.AddComponent<OnClickables>().MyType = type::typeStorage;
    Picture(cabin, "elevator");
    elevator.elevatorModel = &Box(cabin, "Wheel", {0, 100}, {60, 60});
    Picture(*elevator.elevatorModel, "wheel");
    elevator.basketCover = &Box(cabin, "BasketCover", {0, 40}, {140, 20});
    Picture(*elevator.basketCover, "basket_cover");
    elevator.coinPile = &Hidden(Box(cabin, "CoinPile", {0, -20}, {120, 50}));
    Picture(*elevator.coinPile, "coin_pile");
    // Within the cabin's width: left of it run the floor numbers, which the load must not cover.
    elevator.coinImage = &Hidden(Box(cabin, "CoinImage", {-50, -80}, {40, 40}));
    Picture(*elevator.coinImage, "coin");
    // Dark and bold on the cabin's bright gold band.
    elevator.amountText = &Text(cabin, "Amount", "", {25, -80}, {110, 40}, 26);
    elevator.amountText->color = engine::Color::FromBytes(60, 34, 16);
    elevator.amountText->bold = true;
    elevator.progressBar = Bar(cabin, "ProgressBar", {0, 110}, {140, 16}).GetComponent<ProgressBar>();
    elevator.tutorialArrow = &Arrow(cabin, {110, 0});
    elevator.tutorialArrow->transform.localEuler.z = -90;  // pointing left, at the cabin
    elevator.cartManagerObj = &Hidden(Box(cabin, "Manager", {0, -130}, {70, 90}));
    Picture(*elevator.cartManagerObj, "manager_elevator");
    coins.allCoins.container = &Motion(Box(cabin, "Coins", {0, 0}, {140, 140}));

    // Stops in the shaft's own coordinates: the column's floors hang from its top.
    const float firstFloor = (kShaftTop - kShaftBottom) / 2 - kFloorHeight / 2;
    elevator.TopCellPos = firstFloor + kFloorHeight;
    elevator.basePos = firstFloor;
    elevator.baseStep = -kFloorHeight;
}

void BuildLoadingPanel(engine::Node& parent) {
    engine::Node& panel = Fill(parent, "LoadingPanel");
    Picture(panel, "loading_back").raycastTarget = true;
    KeepInSafeArea(panel);
    engine::Node& loaderNode = Box(panel, "Loader", {0, 0}, {10, 10});
    auto& loader = loaderNode.AddComponent<Tolvo::GameLoader>();
    engine::Node& bar = Box(panel, "Bar", {0, -300}, {700, 40});
    Picture(bar, "bar_back");
    auto& fill = Picture(Fill(bar, "Fill"), "bar_fill");
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0;
    loader.progressBarImg = &fill;
    loader.loadingText = &Text(panel, "Text", "Loading", {0, -370}, {700, 60}, 36);
}

}  // namespace

Playfield Build(engine::World& world, const PanelTemplateRegistry& panels, Options options) {
    Playfield out;
    InstallScreenHooks();
    key_layers::Install();
    // Built apart and joined at the end, so every object wakes with its parts in place.
    auto root = std::make_unique<engine::Node>("Playfield");
    root->rect.anchorMin = {0, 0};
    root->rect.anchorMax = {1, 1};
    root->rect.sizeDelta = {0, 0};
    auto& ui = root->AddComponent<UIManager>();
    out.ui = &ui;
    root->AddChild("Tutorial").AddComponent<TutorialManager>();

    engine::Node& background = Fill(*root, "Background");
    Picture(background, "sky");
    PlaceBackdropCamera(background);
    engine::Node& templates = Hidden(root->AddChild("Templates"));
    out.templates = &templates;

    engine::Node& shaft = Box(*root, "Shaft", {0, (kShaftTop + kShaftBottom) / 2}, {kWidth, kShaftTop - kShaftBottom});
    // The floors' owner sets how tall they run. The cabin parked at the top cell, wheel
    // and all, rises 240 above the shaft.
    shaft.AddComponent<engine::ScrollArea>().SetOverhang(240);
    // Between the bars, however far a notch or a home bar pushes them in; what it holds
    // hangs from its top, under the top cell.
    FollowSafeAreaEdges(shaft, kHeight, SafeAreaEdge::Top, SafeAreaEdge::Bottom);
    engine::Node& column = Box(shaft, "Floors", {0, 0}, {kWidth, kShaftTop - kShaftBottom});
    column.rect.anchorMin = column.rect.anchorMax = column.rect.pivot = {0.5f, 1};
    auto& floors = column.AddComponent<ScrollViewManager>();
    floors.content = &column;
    floors.contentYPos = 0;
    floors.floorHeight = kFloorHeight;
    // The first floor teaches tapping and levelling to where a floor works alone; every
    // later creature works alone from the start, so play is spent on choices, not taps.
    floors.laterFloorsAutomationLevel = Tuning::Current().automation.laterFloorsLevel;
    floors.Ground = &Box(column, "Ground", {0, 0}, {kWidth, 200});
    floors.Ground->rect.anchorMin = floors.Ground->rect.anchorMax = {0.5f, 1};
    floors.Ground->rect.pivot = {0.5f, 1};
    Picture(*floors.Ground, "ground");
    const engine::Color tints[] = {engine::Color::FromBytes(120, 90, 60), engine::Color::FromBytes(100, 110, 70),
                                   engine::Color::FromBytes(90, 80, 110)};
    for (int i = 0; i < 3; ++i)
        floors.floorTemplates.push_back(&BuildFloorTemplate(templates, "Floor" + std::to_string(i), tints[i]));
    out.floors = &floors;

    engine::Node& effects = root->AddChild("Effects");
    auto& coins = effects.AddComponent<CoinAnimation>();
    for (auto [pool, picture] :
         {std::pair{&coins.allCoins, "coin"}, {&coins.allCoinsStorage, "coin"}, {&coins.allCoinsCart, "coin"}}) {
        pool->coin = &Box(templates, "Coin", {0, 0}, {40, 40});
        Picture(*pool->coin, picture);
        pool->coin->AddComponent<engine::Animator>();
    }

    engine::Node& elevatorNode =
        Box(shaft, "Elevator", {kElevatorX, -(kShaftTop - kShaftBottom) / 2}, {160, kShaftTop - kShaftBottom});
    elevatorNode.rect.anchorMin = elevatorNode.rect.anchorMax = {0.5f, 1};
    auto& elevator = elevatorNode.AddComponent<IdleGameElevatorManager>();
    BuildElevator(elevator, coins);
    PlaceElevatorLamp(elevator);
    out.elevator = &elevator;

    engine::Node& cell = Box(*root, "TopCell", {0, kTopCellY}, {kWidth, kTopCellHeight});
    FollowSafeAreaEdges(cell, kHeight, SafeAreaEdge::Top, SafeAreaEdge::Top);  // under the resource bar
    auto& top = cell.AddComponent<TopCellManager>();
    top.elevatorClickable = elevator.movingRect->GetComponent<OnClickables>();
    BuildTopCell(top, coins);
    PlaceCartLampAndWheels(top);
    out.topCell = &top;

    // Delivered coins fly behind the resource bar, so they never hide the cash digits.
    engine::Node& flying = Motion(Fill(*root, "FlyingCoins"));
    auto& claim = flying.AddComponent<ClaimAnimation>();
    claim.parentCanvas = &flying;
    claim.coinTemplate = &Box(templates, "FlyingCoin", {0, 0}, {50, 50});
    Picture(*claim.coinTemplate, "coin");

    // The bar's buttons that hang into the top cell go over its pictures.
    BuildResourceBar(*root, out);

    BuildMenuStrip(*root, out, top);
    BuildGuidance(*root, out.menu->GetNode());

    // Coins land on the cash icon, beside the figure they add to.
    ui.coinCashEndPos = out.resourceBar->Child("CashIcon")->rect.anchoredPosition;
    ui.coinCashEndPos.y += out.resourceBar->rect.anchoredPosition.y;
    top.cashFigurePos = ui.coinCashEndPos;

    engine::Node& canvas = Fill(*root, "UiCanvas");
    ui.UiCanvas = &canvas;
    out.uiCanvas = &canvas;
    engine::Node& panelTemplates = templates.AddChild("Panels");
    for (const auto& [id, entry] : panels.Entries()) {
        engine::Node& panel = Fill(panelTemplates, entry.name);
        entry.build(panel);
        KeepInSafeArea(panel);
        ui.panelTemplates[id] = &panel;
    }

    if (options.loadingPanel) BuildLoadingPanel(*root);
    HangFromSafeAreaEdge(*out.resourceBar, kHeight, SafeAreaEdge::Top);
    HangFromSafeAreaEdge(out.menu->GetNode(), kHeight, SafeAreaEdge::Bottom);
    // The strip's ground runs on up under the shelf.
    engine::Node& strip = *out.menu->GetNode().Child("Back");
    strip.rect.sizeDelta.y += kShelfHeight;
    strip.rect.anchoredPosition.y += kShelfHeight / 2;

    // Objects that outlive a scene sit beside it under the world's root.
    auto effectGenerator = std::make_unique<engine::Node>("EffectGenerator");
    auto& bursts = effectGenerator->AddComponent<EffectGenerator>();
    bursts.evolveEffect = &Motion(Box(templates, "EvolveBurst", {0, 0}, {200, 200}));
    Picture(Box(*bursts.evolveEffect, "Sparks", {0, 0}, {200, 200}), "burst");
    bursts.cellUnlockEffect = &Motion(Box(templates, "UnlockBurst", {0, 0}, {300, 200}));
    Picture(*bursts.cellUnlockEffect, "burst_unlock");
    bursts.SetGround(&cell);
    auto sound = std::make_unique<engine::Node>("SoundManager");
    // The scene's settings of the clip lists: a creature's voices and the chinks of coins.
    auto& sounds = sound->AddComponent<SoundManager>();
    sounds.dragonSound = {"dragonRoar", "dragonGrowl", "dragonChirp"};
    sounds.coinCollection = {"coinChink", "coinJingle"};
    auto models = std::make_unique<engine::Node>("AnimModelsList");
    models->AddComponent<AnimModelsList>().buildsFromCatalogue = true;

    out.root = &world.Root().AddChild(std::move(root));
    world.Root().AddChild(std::move(effectGenerator));
    world.Root().AddChild(std::move(sound));
    world.Root().AddChild(std::move(models));
    return out;
}

}  // namespace playfield
