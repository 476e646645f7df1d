/*
 * Records what each listener of a change signal hears as short text entries, then compares the
 * whole list, so a missing, extra or misordered call shows up. The cases cover topic filtering and
 * order, nested holds, and publishing from inside a callback.
 */
#include "core/change_signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/singletons.h"

namespace {

class ChangeSignalTest : public ::testing::Test {
  protected:
    // The listeners capture `this`, so none may outlive the fixture and write into a destroyed
    // `heard`.
    void TearDown() override { engine::Singletons::ForgetAll(); }
    // Subscribes a listener that writes `name` and the changes it was told of.
    int Listen(const std::string& name, Changes topics) {
        return ChangeSignal::Subscribe(topics, [this, name](Changes changed) {
            std::string entry = name + ":";
            // Digits follow this loop's order, not the order of publishing: wallet is 0, floor 1,
            // storage 2, so floor then wallet still reads "bar:01". A change outside these three
            // would add no digit.
            for (Change c : {Change::wallet, Change::floor, Change::storage})
                if (changed.Has(c)) entry += std::to_string(static_cast<int>(c));
            heard.push_back(entry);
        });
    }
    std::vector<std::string> heard;
};

TEST_F(ChangeSignalTest, EachListenerHearsItsTopicsInTheOrderItJoined) {
    Listen("bar", {Change::wallet, Change::floor});
    const int menu = Listen("menu", {Change::storage});
    ChangeSignal::Publish(Change::floor);
    ChangeSignal::Publish(Change::storage);
    ChangeSignal::Publish(Change::boost);
    EXPECT_EQ(heard, (std::vector<std::string>{"bar:1", "menu:2"}));

    heard.clear();
    ChangeSignal::Unsubscribe(menu);
    ChangeSignal::Unsubscribe(menu + 100);  // unknown: ignored
    ChangeSignal::Publish(Change::storage);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ChangeSignalTest, AHeldGroupIsToldOnceAtItsLastRelease) {
    Listen("bar", {Change::wallet, Change::floor});
    Listen("menu", {Change::storage});
    ChangeSignal::Hold();
    ChangeSignal::Publish(Change::wallet);
    ChangeSignal::Hold();
    ChangeSignal::Publish(Change::floor);
    ChangeSignal::Publish(Change::wallet);
    ChangeSignal::Release();
    EXPECT_TRUE(heard.empty()) << "still held by the outer group";
    ChangeSignal::Release();
    EXPECT_EQ(heard, std::vector<std::string>{"bar:01"}) << "once, with everything, and only to whom it concerns";
    heard.clear();
    ChangeSignal::Release();  // an unmatched release tells nothing
    EXPECT_TRUE(heard.empty());
}

TEST_F(ChangeSignalTest, AListenerMayPublishAndSubscribeWhileTold) {
    ChangeSignal::Subscribe({Change::wallet}, [this](Changes) {
        heard.push_back("wallet");
        Listen("late", {Change::floor});
        // "late" joined one line earlier, during the telling of wallet, and must already hear this
        // nested publish.
        ChangeSignal::Publish(Change::floor);
    });
    ChangeSignal::Publish(Change::wallet);
    EXPECT_EQ(heard, (std::vector<std::string>{"wallet", "late:1"}));
}

}  // namespace
