// Every panel the game can open, at each text size, in a played game: each label's letters
// stay inside its box and its panel's window, and no two labels' letters overlap, as the
// automation's node inspection measures them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../missing_tool.h"
#include "app/panel_catalogue.h"
#include "core/enums.h"
#include "core/player_settings.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "frontend/text_cache.h"
#include "played_game.h"
#include "scene/key_layers.h"
#include "screens/ui_manager.h"

namespace playtest {
namespace {

const std::string kCanvas = "Playfield/UiCanvas/";

struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    static Rect Of(const nlohmann::json& r) {
        const float x = r["x"], y = r["y"], w = r["width"], h = r["height"];
        return {x, y, x + w, y + h};
    }
    // `slack` layout units either way, for rounding to whole pixels.
    bool Inside(const Rect& o, float slackX, float slackY) const {
        return x0 >= o.x0 - slackX && x1 <= o.x1 + slackX && y0 >= o.y0 - slackY && y1 <= o.y1 + slackY;
    }
    bool Overlaps(const Rect& o) const {
        constexpr float kTouch = 1;
        return x0 < o.x1 - kTouch && o.x0 < x1 - kTouch && y0 < o.y1 - kTouch && o.y0 < y1 - kTouch;
    }
};
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "[" << r.x0 << ".." << r.x1 << " x " << r.y0 << ".." << r.y1 << "]";
}

void Labels(const engine::Node& node, std::vector<std::string>& out) {
    if (!node.ActiveSelf()) return;
    if (const auto* label = node.GetComponent<engine::Label>(); label && !label->text.empty())
        out.push_back(node.Path());
    for (const auto& child : node.Children()) Labels(*child, out);
}

class PanelTextLayout : public PlayedGameAfterTheTutorial {};

TEST_F(PanelTextLayout, EveryLabelOfEveryPanelStaysInItsBoxAndClearOfTheOthersAtEachTextSize) {
    DS_REQUIRE_TOOL(!frontend::TextCache::DefaultFontFile().empty(), "no font to measure text with");
    for (const int percent : {100, 125, 150}) {
        PlayerSettings::SetTextSizePercent(percent);
        for (const auto& [id, entry] : AllPanelTemplates().Entries()) {
            SCOPED_TRACE(entry.name + " at " + std::to_string(percent) + "%");
            session->Scene().ui->LoadStorePanel(id);
            Do("wait 0.5");
            const std::string panel = kCanvas + entry.name;
            const engine::Node* root = session->World().Find(panel);
            ASSERT_NE(root, nullptr);
            const engine::Node* window = root->Find("Window");
            std::optional<Rect> frame;
            if (window) frame = Rect::Of(Do("visible " + window->Path())["rect"]);
            std::vector<std::string> paths;
            Labels(*root, paths);
            std::vector<std::pair<std::string, Rect>> drawn;
            for (const auto& path : paths) {
                const nlohmann::json seen = Do("inspect " + path);
                if (!seen.contains("textRect")) continue;  // not drawn
                const Rect box = Rect::Of(seen["rect"]), text = Rect::Of(seen["textRect"]);
                // The letters may rise a fifth of the box's height above it, as glyphs do, and a
                // shrunk font's hinting may add a pixel or two to a line.
                const float rise = (box.y1 - box.y0) * 0.1f + 1;
                EXPECT_TRUE(text.Inside(box, 3, rise)) << path << ": " << text << " outside its box " << box;
                if (frame) {
                    EXPECT_TRUE(text.Inside(*frame, 1, 1)) << path << ": " << text << " outside the window";
                }
                for (const auto& [other, rect] : drawn)
                    EXPECT_FALSE(text.Overlaps(rect)) << path << " " << text << " overlaps " << other << " " << rect;
                drawn.emplace_back(path, text);
            }
            EXPECT_FALSE(drawn.empty());
            if (engine::Node* open = session->World().Find(panel)) session->World().Destroy(*open);
            Do("wait 0.1");
        }
    }
}

const engine::Node* Named(const engine::Node& node, const std::string& name) {
    if (node.Name() == name) return &node;
    for (const auto& child : node.Children())
        if (const engine::Node* found = Named(*child, name)) return found;
    return nullptr;
}

// Every panel closes by the same button, and what its window holds stays inside the window.
TEST_F(PanelTextLayout, EveryPanelClosesByOneLookOfButtonAndKeepsItsRowsInsideItsWindow) {
    std::optional<std::pair<std::string, engine::Vec2>> look;
    for (const auto& [id, entry] : AllPanelTemplates().Entries()) {
        SCOPED_TRACE(entry.name);
        session->Scene().ui->LoadStorePanel(id);
        Do("wait 0.5");
        const engine::Node* root = session->World().Find(kCanvas + entry.name);
        ASSERT_NE(root, nullptr);
        if (const panel_parts::Button* closer = key_layers::CloseButtonOf(entry.name)) {
            const engine::Node* close = Named(*root, closer->Name());
            ASSERT_NE(close, nullptr) << closer->Name();
            const auto* image = close->GetComponent<engine::Image>();
            ASSERT_NE(image, nullptr);
            const std::pair<std::string, engine::Vec2> seen{image->picture, close->rect.sizeDelta};
            if (!look) look = seen;
            EXPECT_EQ(seen.first, look->first) << close->Path();
            EXPECT_EQ(seen.second.x, look->second.x) << close->Path();
            EXPECT_EQ(seen.second.y, look->second.y) << close->Path();
        }
        if (const engine::Node* window = root->Find("Window")) {
            const Rect frame = Rect::Of(Do("visible " + window->Path())["rect"]);
            for (const auto& row : window->Children()) {
                if (!row->ActiveSelf()) continue;
                const nlohmann::json seen = Do("visible " + row->Path());
                if (!seen.contains("rect")) continue;
                EXPECT_TRUE(Rect::Of(seen["rect"]).Inside(frame, 1, 1))
                    << row->Path() << " " << Rect::Of(seen["rect"]) << " outside " << frame;
            }
        }
        if (engine::Node* open = session->World().Find(kCanvas + entry.name)) session->World().Destroy(*open);
        Do("wait 0.1");
    }
    EXPECT_TRUE(look.has_value()) << "no panel with a close button";
}

// What the layout test above cannot see: a picture or a button drawn over letters, and a
// caption shrunk below its neighbours', at the largest text size.
TEST_F(PanelTextLayout, NothingIsDrawnOverAnAmountOrACaptionAndRowCaptionsShareOneSize) {
    DS_REQUIRE_TOOL(!frontend::TextCache::DefaultFontFile().empty(), "no font to measure text with");
    PlayerSettings::SetTextSizePercent(150);
    const auto letters = [&](const std::string& path) { return Rect::Of(Do("inspect " + kCanvas + path)["textRect"]); };
    // A node's unturned box about its centre: the rays turn, and their burst stays inside its circle.
    const auto box = [&](const std::string& path) {
        const Rect seen = Rect::Of(Do("visible " + kCanvas + path)["rect"]);
        const auto size = session->World().Find(kCanvas + path)->rect.sizeDelta;
        const float cx = (seen.x0 + seen.x1) / 2, cy = (seen.y0 + seen.y1) / 2;
        return Rect{cx - size.x / 2, cy - size.y / 2, cx + size.x / 2, cy + size.y / 2};
    };

    session->Scene().ui->LoadStorePanel(PanelNo(Panel::PanelInstantCash));
    Do("wait 0.5");
    Do("click " + kCanvas + "PanelInstantCash/Window/container/Offer0/btnBuyBtn");  // starts its cooldown
    Do("wait 1");
    session->Scene().ui->LoadStorePanel(PanelNo(Panel::PanelJackpot));
    session->Scene().ui->LoadStorePanel(PanelNo(Panel::PanelSettings));
    Do("wait 0.5");
    const struct {
        std::string letters, over;
    } clear[] = {
        {"PanelJackpot/Window/Title", "PanelJackpot/Window/Ray"},
        {"PanelJackpot/Window/LblAmount", "PanelJackpot/Window/Ray"},
        {"PanelInstantCash/Window/container/Offer0/txtTimer", "PanelInstantCash/Window/container/Offer0/btnBuyBtn"},
    };
    for (const auto& [label, over] : clear)
        EXPECT_FALSE(letters(label).Overlaps(box(over))) << label << " " << letters(label) << " under " << over;

    const std::string rows = "PanelSettings/Window/";
    const auto size = [&](const std::string& row) {
        return Do("inspect " + kCanvas + rows + row + "/Caption")["textSize"];
    };
    for (const char* row : {"Sound", "Motion", "TextSize"}) EXPECT_EQ(size(row), size("Numbers")) << row;
}

// The playfield's captioned buttons: a caption running over a button's rounded edge reads as
// cut, so the letters keep 5 clear of its sides. Most of the bar's show only now and then,
// so they are shown here.
TEST_F(PanelTextLayout, ThePlayfieldsCaptionsStayInsideTheirButtonsAtEachTextSize) {
    DS_REQUIRE_TOOL(!frontend::TextCache::DefaultFontFile().empty(), "no font to measure text with");
    const std::string bar = "Playfield/ResourceBar/", menu = "Playfield/MenuStrip/";
    const std::string buttons[] = {bar + "AdBoost",     bar + "BtnPgBoard",     bar + "BtnWizard",
                                   bar + "Btn100x",     bar + "BtnInstantCash", menu + "BtnOffline",
                                   menu + "BtnLevelUp", menu + "BtnDragon"};
    for (const std::string& button : buttons) session->World().Find(button)->SetActive(true);
    for (const int percent : {100, 125, 150}) {
        PlayerSettings::SetTextSizePercent(percent);
        for (const std::string& path : buttons) {
            const Rect edge = Rect::Of(Do("visible " + path)["rect"]);
            const nlohmann::json caption = Do("inspect " + path + "/Text");
            ASSERT_TRUE(caption.contains("textRect")) << path << " at " << percent << "%";
            const Rect letters = Rect::Of(caption["textRect"]);
            EXPECT_TRUE(letters.Inside(edge, -5, 0))
                << path << " at " << percent << "%: " << letters << " over " << edge;
        }
    }
}

// The playfield's figures that travel or hang over the scenery: what must stay clear of
// what, and the amounts that need a plate to be read on the pale top cell.
TEST_F(PanelTextLayout, PlayfieldFiguresStayClearOfWhatPassesOverThemAndSitOnPlates) {
    const std::string top = "Playfield/TopCell/";
    for (const char* holder : {"Storage/AmountHolder", "Warehouse/AmountHolder"})
        EXPECT_EQ(Do("inspect " + top + holder).value("picture", ""), "amount_back") << holder;
    const auto rectOf = [&](const std::string& path) { return Rect::Of(Do("visible " + path)["rect"]); };
    // A delivered coin over the cash digits goes behind them.
    const nlohmann::json cash = Do("inspect Playfield/ResourceBar/Cash")["rect"];
    engine::World& world = session->World();
    engine::Node& coin =
        world.Instantiate(*world.Find("Playfield/Templates/FlyingCoin"), world.Find("Playfield/FlyingCoins"));
    coin.SetActive(true);
    coin.rect.anchoredPosition = {cash["x"].get<float>() + cash["width"].get<float>() / 2 - 540,
                                  cash["y"].get<float>() + cash["height"].get<float>() / 2 - 960};
    EXPECT_EQ(Do("visible Playfield/ResourceBar/Cash").value("why", ""), "");
    world.Destroy(coin);
    // The cabin runs up and down past every floor's number: their columns must not meet.
    const std::string cabin = "Playfield/Shaft/Elevator/Cabin/";
    const Rect number = rectOf("Playfield/Shaft/Floors/3/LblNo");
    for (const char* part : {"CoinImage", "Amount"}) {
        Rect load = rectOf(cabin + part);
        load.y0 = number.y0, load.y1 = number.y1;
        EXPECT_FALSE(load.Overlaps(number)) << part << " " << load << " passes over the floor number " << number;
    }
}

}  // namespace
}  // namespace playtest
