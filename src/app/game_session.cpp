#include "app/game_session.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/clock_ahead.h"
#include "app/game_folders.h"
#include "app/panel_catalogue.h"
#include "boot/game_loader.h"
#include "core/app_delegate.h"
#include "core/change_signal.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/folder_lock.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/singletons.h"
#include "engine/world.h"
#include "frontend/frontend.h"
#include "model/shaft_reset.h"
#include "platform/ad_network_fake.h"
#include "platform/ad_network_local.h"
#include "platform/analytics.h"
#include "platform/local_services.h"
#include "platform/settings.h"
#include "screens/save_actions.h"
#include "screens/ui_manager.h"
#include "services/ad_viewer.h"
#include "services/firebase_manager.h"
#include "services/mobile_ads_manager.h"
#include "services/tenjin_manager.h"
#include "store/database_manager.h"
#include "store/progress_recovery.h"
#include "store/save_backups.h"
#include "store/save_folder.h"
#include "store/save_transfer.h"

GameSession::GameSession(SessionOptions options) : options_(std::move(options)) {
    engine::Application::Configure({engine::Application::BuildVersion(), engine::Application::BuildIdentifier(),
                                    options_.dataDir, options_.packagedDir, options_.configDir, options_.stateDir});
    if (options_.headless || options_.virtualClock) {
        engine::RealDeviceClock real;
        // A whole second, as the game's stamps are: a script then replays the same
        // amounts whatever the fraction of the second it started in.
        clock_ = options_.clockStart
                     ? std::make_unique<engine::VirtualDeviceClock>(*options_.clockStart, options_.utcOffsetSeconds)
                     : std::make_unique<engine::VirtualDeviceClock>(std::floor(real.NowUnixSeconds()),
                                                                    real.UtcOffsetSeconds());
        engine::DeviceClock::Use(clock_.get());
    }
    engine::Random::Shared().Seed(options_.seed);
    engine::Random::Cosmetic().Seed(~options_.seed);  // a sequence of its own, not the outcomes'
}

GameSession::~GameSession() {
    if (Running()) Kill();
    engine::DeviceClock::Use(nullptr);
}

void GameSession::Start() {
    if (Running()) throw std::logic_error("the game is already running");
    auto failure = [this](const std::exception& e) {
        return StartFailure("the game could not start in " + options_.dataDir.string() + ": " + e.what());
    };
    // Before any part of a game exists, so that a refusal leaves everything as it was.
    try {
        engine::files::CheckWritable(options_.dataDir);
        folder_ = std::make_unique<engine::FolderLock>(options_.dataDir);
    } catch (const std::exception& e) {
        throw failure(e);
    }
    try {
        MoveFromTheDataFolder(
            {options_.dataDir, engine::Application::ConfigPath(), engine::Application::StatePath(), {}});
    } catch (const std::exception& e) {
        // Neither file is the save: the game plays on, and the next start tries again.
        engine::Debug::LogWarning(std::string("files of an earlier version not moved: ") + e.what());
    }
    try {
        // Before anything reads the folder: a damaged save is replaced by its newest good backup.
        const std::string notice = RecoverProgress(options_.dataDir).Notice();
        if (!notice.empty()) {
            if (notices_)
                notices_(notice);
            else
                engine::Debug::LogError(notice);
        }
        world_ = std::make_unique<engine::World>();
        BeginScene(notice);
        // The first frame's start reads the save: a file it cannot use fails the start here,
        // before anyone plays on an empty world.
        world_->Tick(0);
    } catch (const std::exception& e) {
        Stop();
        throw failure(e);
    }
}

void GameSession::BeginScene(const std::string& notice, bool replacedNow) {
    prefs_ = std::make_unique<engine::PreferenceStore>(options_.dataDir / engine::PreferenceStore::FileName);
    engine::Prefs::Use(prefs_.get());
    // A save put in place while playing starts from now: the time since it was written was
    // spent in another game, not away from this one.
    if (replacedNow) AppDelegate::SetSpentTime();
    // Opened on a clock showing real time: stamps a headless game wrote ahead of it come back.
    const engine::RealDeviceClock real;
    if (std::fabs(engine::DeviceClock::Current().NowUnixSeconds() - real.NowUnixSeconds()) < 2)
        if (const int moved = clock_ahead::Reconcile(); moved > 0)
            engine::Debug::Log("time stamps written " + std::to_string(moved) + " s ahead of real time moved back");
    platform::Settings::Reset();
    platform::Screen::SetInset(platform::Settings::Current().safeAreaInset);
    const bool scripted = options_.headless && !options_.playerServices;
    services_ = std::make_unique<platform::LocalServices>(scripted);
    if (scripted) {
        auto fake = std::make_unique<platform::FakeAdNetwork>(*world_);
        fakeAds_ = fake.get();
        ads_ = std::move(fake);
    } else {
        auto local = std::make_unique<platform::LocalAdNetwork>(*world_, platform::Settings::Current());
        playerAds_ = local.get();
        ads_ = std::move(local);
    }
    platform::AdNetwork::Use(ads_.get());
    scene_ = playfield::Build(*world_, AllPanelTemplates());
    // Between frames, where no object of the scene is running.
    SaveActions::InstallReplace(
        [this](const std::filesystem::path& file) { world_->Post([this, file] { ReplaceSave(file); }); });
    SaveActions::InstallReset([this] { world_->Post([this] { ResetShaft(); }); });
    if (!notice.empty() && scene_.ui) scene_.ui->ShowNotice(notice);
}

void GameSession::DestroyScene() {
    std::vector<engine::Node*> scene;
    for (const auto& node : world_->Root().Children()) scene.push_back(node.get());
    for (engine::Node* node : scene) world_->Destroy(*node);
}

void GameSession::ResetShaft() {
    // The old run as a backup the settings can restore, and its time played counted; its
    // loads on the way are not kept, so no quit save: with no scene left, nothing writes
    // the old run back over the reset, which is stored while the progress file is open.
    if (UIManager* ui = UIManager::SharedManager()) {
        ui->CountPlayTime();
        ui->BackUp();
    }
    AppDelegate::SetSpentTime();
    DestroyScene();
    const Outcome reset = shaft_reset::Take();
    EndScene();
    BeginScene(reset.Done() ? "" : "Not reset: " + reset.why + ".");
}

void GameSession::ReplaceSave(const std::filesystem::path& file) {
    world_->NotifyQuit();  // the quit save, and its backup
    DestroyScene();
    EndScene();
    std::string notice;
    bool replaced = false;
    std::error_code ignored;
    const bool restore = std::filesystem::weakly_canonical(file.parent_path(), ignored) ==
                         std::filesystem::weakly_canonical(SaveBackups(options_.dataDir).Folder(), ignored);
    try {
        const ImportResult result = ImportSave(options_.dataDir, file);
        replaced = true;
        notice = (restore ? "Restored " : "Imported ") + file.filename().string() + ".";
        if (!result.backup.empty())
            notice += " The save it replaced is kept as " + result.backup.filename().string() + ".";
    } catch (const save_folder::SwitchFailed& e) {
        notice = (restore ? "Not restored: " : "Not imported: ") + std::string(e.what()) +
                 (e.Undone() ? ". The save is as it was." : ". The next start completes the import.");
    } catch (const std::exception& e) {
        notice = (restore ? "Not restored: " : "Not imported: ") + std::string(e.what()) + ". The save is as it was.";
    }
    BeginScene(notice, replaced);
}

engine::World& GameSession::World() {
    if (!world_) throw std::logic_error("the game is not running");
    return *world_;
}

namespace {

// While it lives, changes of the installed preference store reach its file at most once
// a second of wall time. At its end the store installed then keeps what waits in the
// progress file's journal, which the grouped commit that follows stores (or, without a
// journal, in the file). (A store replaced meanwhile, by a save imported in place, writes
// what waits as it goes.)
class GroupedPreferences {
  public:
    GroupedPreferences() {
        if (auto* prefs = engine::Prefs::Installed()) prefs->GroupWrites(std::chrono::seconds(1));
    }
    ~GroupedPreferences() { End(); }
    void End() {
        if (ended_) return;
        ended_ = true;
        if (auto* prefs = engine::Prefs::Installed()) prefs->EndGroupedWrites();
    }
    GroupedPreferences(const GroupedPreferences&) = delete;
    GroupedPreferences& operator=(const GroupedPreferences&) = delete;

  private:
    bool ended_ = false;
};

// While it lives, what changed is told to the screens once, when it ends: the bar, the
// level-up arrows and the station rows show a wait's figures at its end, not at every
// delivery during it.
class HeldChanges {
  public:
    HeldChanges() { ChangeSignal::Hold(); }
    ~HeldChanges() { End(); }
    void End() {
        if (!std::exchange(ended_, true)) ChangeSignal::Release();
    }
    HeldChanges(const HeldChanges&) = delete;
    HeldChanges& operator=(const HeldChanges&) = delete;

  private:
    bool ended_ = false;
};

}  // namespace

void GameSession::Advance(double seconds) {
    // Faster than real time, a durable write per game event would cost more than the
    // game; what the wait changed is all written once it is over.
    DatabaseManager::GroupedWrites grouped;
    GroupedPreferences groupedPreferences;
    HeldChanges heldChanges;
    if (options_.everyFrame)
        World().Advance(seconds);
    else
        World().FastForward(seconds);
    heldChanges.End();
    NoteClockAhead();
    groupedPreferences.End();
    grouped.Commit();
}

void GameSession::JumpClock(double seconds) {
    if (!clock_) throw std::logic_error("the device clock is real in a window");
    clock_->Jump(seconds);
    if (Running()) NoteClockAhead();
}

nlohmann::json GameSession::Events() {
    nlohmann::json events = pastEvents_;
    if (services_)
        for (auto& e : services_->analytics.EventsJson()) events.push_back(e);
    return events;
}

std::string GameSession::ScriptAds(std::string_view answer) {
    if (playerAds_) {
        if (answer == "finish" || answer == "skip") return playerAds_->CloseAsPlayer(answer == "finish");
        return "the player's ad network takes finish or skip, which close the advertisement on screen";
    }
    if (fakeAds_ && fakeAds_->Script(answer)) return {};
    return "ad takes finish, skip, fail, nofill or fill";
}

void GameSession::NoteClockAhead() {
    if (clock_) clock_ahead::Note(clock_->NowUnixSeconds(), engine::RealDeviceClock().NowUnixSeconds());
}

void GameSession::Quit() {
    NoteClockAhead();
    if (!World().QuitRequested()) World().Quit();  // the game may have quit itself, with its quit save
    Stop();
}

void GameSession::Kill() { Stop(); }

void GameSession::Restart() {
    if (Running()) throw std::logic_error("quit or kill the game before restarting it");
    Start();
}

// Ends the running game as the end of its process would: the scene goes without callbacks
// and every process-wide object is forgotten, so the next start reads the save afresh.
void GameSession::Stop() {
    scene_ = {};
    world_.reset();
    EndScene();
    folder_.reset();  // after the last write of the scene
}

// What a start made besides the world goes, as at the end of a process.
void GameSession::EndScene() {
    SaveActions::InstallReplace(nullptr);
    SaveActions::InstallReset(nullptr);
    if (services_)  // none after a start that failed early
        for (auto& e : services_->analytics.EventsJson()) pastEvents_.push_back(e);
    scene_ = {};
    platform::AdNetwork::Use(nullptr);
    fakeAds_ = nullptr;
    playerAds_ = nullptr;
    ads_.reset();
    engine::Singletons::ForgetAll();
    services_.reset();
    engine::Prefs::Use(nullptr);
    prefs_.reset();
}

void GameSession::Screenshot(const std::filesystem::path& file) { frontend::RenderToPng(World(), file); }
