/*
 * Builds a headless puzzle scene and plays it the way a player would, so that tests can tap tiles
 * and read the board and tray. The constructor first resets the state that outlives a world (event
 * bus, click flag, piece count, configs, host) and only then instantiates the scene, canvas, combo
 * display and prop buttons. Start loads the level; after that taps go through the event system and
 * the clock moves only when frames are stepped. The board and tray queries read the live pieces on
 * each call, while the host keeps a timed record of what the game reported.
 */
#include "tests/game/PuzzleWorld.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/config/GameConfigs.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Templates.h"
#include "framework/data/LocalData.h"
#include "framework/events/EventBus.h"
#include "framework/level/BoardLayout.h"
#include "framework/level/LevelPacking.h"
#include "framework/level/PieceType.h"
#include "framework/singletons/SingletonCreator.h"
#include "game/board/BackgroundChange.h"
#include "game/board/CollectFx.h"
#include "game/board/PieceSpawner.h"
#include "game/board/PoolManager.h"
#include "framework/ui/PrefabBinder.h"
#include "framework/ui/ViewCountNotifier.h"
#include "game/combo/ComboShow.h"
#include "game/props/PropButton.h"
#include "framework/text/SoundNames.h"
#include "platform/media/AudioPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"
#include "game/economy/CurrencyManager.h"
#include "game/input/Raycast.h"
#include "game/scene/GameComponents.h"
#include "game/scene/GameScene.h"
#include "game/tray/Procession.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/Screen.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/EventSystem.h"
#include "sdk/time/ServerTimeMgr.h"

namespace puzzle_test {

using namespace game;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;

void RecordingHost::Track(const std::string& event, std::optional<int> level) {
    // Stamped with engine time rather than wall time, so a test can measure the gap between an
    // event and a view exactly to the frame.
    events.push_back({event, level, platform::Engine::Current().time().time});
}

void RecordingHost::OpenView(ViewRoot root, const std::string& viewName, bool queued, framework::ViewStateHandler handler) {
    // Recorded before the handler runs, so a handler that looks at the host already finds this
    // view. The calls below go through the parameter, not the stored copy, and so survive a nested
    // OpenView that makes the vector grow.
    views.push_back({root, viewName, queued, handler, platform::Engine::Current().time().time});
    if (handler) handler(framework::ViewState::ShowSuccess);
    if (viewName == "CutScenesView" && completeCutScenes && handler) handler(framework::ViewState::BusinessCompleted);
}

void RecordingHost::ShowToast(const std::string& text, float) { toasts.push_back(text); }

int RecordingHost::Count(const std::string& event) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](auto& e) { return e.name == event; }));
}

int RecordingHost::CountViews(const std::string& name) const {
    return static_cast<int>(std::count_if(views.begin(), views.end(), [&](auto& v) { return v.name == name; }));
}

const OpenedView* RecordingHost::LastView(const std::string& name) const {
    // Searches from the back so that the newest opening wins. The pointer leads into the vector,
    // and a later OpenView may invalidate it.
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

framework::LevelConfig FixtureLevel(const std::string& name) {
    std::ifstream in(std::string(TT_SOURCE_DIR) + "/tests/fixtures/levels/" + name + ".json");
    if (!in) throw std::runtime_error("no fixture level " + name);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str()).get<framework::LevelConfig>();
}

PuzzleWorld::PuzzleWorld(std::vector<framework::LevelConfig> levels, bool reward) {
    // The statics below are shared by every world in the process; without these resets a test
    // would start with what the previous one left behind.
    framework::SingletonCreator::isUnitTestMode = true;
    platform::Files::SetDataDirectory(dir_.path());
    platform::KeyValueStore::CloseDefault();
    sdk::ServerTimeMgr::Reset();
    // A fixed server time keeps anything that depends on the date the same from run to run.
    sdk::ServerTimeMgr::SetServerNow("2024-05-01 10:00:00");
    framework::EventBus::ResetForTests();
    Raycast::canClick = true;
    Raycast::RayCastEvent.Clear();
    GameScene::LoadLevelEvent.Clear();
    GameScene::LoadLevelCompletedEvent.Clear();
    PieceSpawner::allCt = 0;
    ComboShow::curComboCount = 0;
    platform::Screen::SetSize(1080, 1920);
    framework::GameConfigs::Reset();
    CurrencyManager::Reset();
    host.reward = reward;
    GameHost::Install(&host);
    // Comes after the config reset, which would otherwise wipe the list. A test with its own
    // config installs it between construction and Start.
    if (!levels.empty()) SetLevels(levels);

    framework::SoundNames::LoadInto(platform::media::AudioPlayer::Shared());
    platform::ui::RegisterUiComponents();
    framework::PrefabBinder::Register();
    framework::ViewCountNotifier::ResetForTests();
    // Component types are registered before the first template is instantiated, since the scene
    // and prefabs are built from them.
    RegisterGameComponents();
    auto sceneTemplate = platform::AssetStore::Of(engine).LoadByPath<platform::Template>("GameScene");
    GameObject* root = platform::Templates::Instantiate(sceneTemplate);
    if (!root) throw std::runtime_error("the GameScene template does not make a scene");
    // The pointers taken from here on are borrowed: the objects belong to the engine, so they must
    // not be used after the world is gone.
    scene = root->GetComponent<GameScene>();
    pools = scene->poolManager;
    spawner = scene->pieceSpawner;
    tray = scene->procession;
    raycast = scene->raycast;

    // The screens' part of the puzzle: an overlay canvas with the combo display and the
    // three prop buttons, as the game view places them.
    canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<platform::ui::Canvas>();
    auto place = [&](const std::string& address) {
        auto t = platform::AssetStore::Of(engine).LoadByPath<platform::Template>(address);
        GameObject* o = platform::Templates::Instantiate(t, canvas);
        if (!o) throw std::runtime_error("the " + address + " template does not make an object");
        return o;
    };
    combo = place("ComboShow")->GetComponent<ComboShow>();
    // Side by side along the bottom of the screen, below the tray.
    float x = -220;
    // Puts the buttons at x = -220, 0 and 220 from the bottom centre. The order here is also the
    // index order of props.
    for (const char* prop : {"PropButton_Back", "PropButton_Remove", "PropButton_Shuffle"}) {
        GameObject* button = place(prop);
        auto& rect = platform::ui::RectTransform::Of(*button);
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetAnchoredPosition({x, 110});
        x += 220;
        props.push_back(button->GetComponent<PropButton>());
    }
}

PuzzleWorld::~PuzzleWorld() {
    // Runs before any member is destroyed, so the game no longer points at the host, nor the file
    // layer at the temporary directory, when those go away.
    GameHost::Install(nullptr);
    platform::KeyValueStore::CloseDefault();
    platform::Files::SetDataDirectory({});
}

void PuzzleWorld::SetLevels(const std::vector<framework::LevelConfig>& levels, bool loop) {
    auto& common = framework::GameConfigs::gameCommon;
    common.levels.clear();
    // Ids run from 100 in play order, so three levels get 100, 101 and 102. Init comes last
    // because it has to see the complete list.
    int id = 100;
    for (const auto& level : levels)
        common.levels.push_back({id++, loop, framework::LevelPacking::Pack(level)});
    common.Init();
}

void PuzzleWorld::Start() {
    scene->Init();
    Settle();
}

void PuzzleWorld::Frames(int n) { engine.StepFrames(n, kStep); }

void PuzzleWorld::Seconds(double s) { engine.StepSeconds(s, kStep); }

void PuzzleWorld::Settle(double limit) {
    auto& tweens = platform::TweenRunner::Of(engine);
    // The default 5 seconds at 1/45 second a frame allow about 225 frames. Reaching the limit is
    // not an error: the caller simply gets the state as it then stands.
    const int most = static_cast<int>(limit / kStep);
    int i = 0;
    // At least one frame runs before the tween count is read, so work queued by the caller, such
    // as a pending release, gets its turn first.
    do {
        Frames(1);
    } while (tweens.activeCount() > 0 && ++i < most);
    // One more physics step for colliders switched on by the last tween.
    Frames(1);
}

std::vector<Piece*> PuzzleWorld::BoardTiles() const {
    std::vector<Piece*> out;
    // The list holds handles, which can be empty once a piece is gone, and it also holds pieces
    // that have left the board; both are skipped.
    for (auto& h : spawner->allPiece)
        if (Piece* p = h.get(); p && p->OnBoard()) out.push_back(p);
    return out;
}

std::vector<Piece*> PuzzleWorld::FreeTiles() const {
    std::vector<Piece*> out;
    for (Piece* p : BoardTiles())
        if (!p->IsCovered()) out.push_back(p);
    return out;
}

std::vector<int> PuzzleWorld::TrayKinds() const {
    std::vector<int> out;
    // Entries on their way back to the board are left out, so the result can be shorter than
    // piecesInfoList.
    for (const auto& e : tray->piecesInfoList)
        if (e.piece && !e.returning) out.push_back(e.piece->Kind());
    return out;
}

// Works out the cover from positions and sorting orders alone, then compares it with the tint and
// with IsCovered, so a stale overlapSet shows up. Only the first disagreement is reported.
std::string PuzzleWorld::CoverMismatch() const {
    auto tiles = BoardTiles();
    for (Piece* a : tiles) {
        Vector3 pa = Transform::Of(*a).position();
        bool covered = false;
        for (Piece* b : tiles) {
            Vector3 pb = Transform::Of(*b).position();
            if (b != a && b->sortingOrder() > a->sortingOrder() &&
                framework::BoardLayout::Overlap({pa.x, pa.y, pa.z}, {pb.x, pb.y, pb.z}))
                covered = true;
        }
        bool grey = a->spriteRenderer->color() == platform::Color::grey();
        bool white = a->spriteRenderer->color() == platform::Color::white();
        // The white test catches a third tint: an uncovered tile that is neither grey nor white
        // passes the first comparison but has covered == white, both false.
        if (covered != grey || covered == white || covered != a->IsCovered())
            return "tile of order " + std::to_string(a->sortingOrder()) + " at (" + std::to_string(pa.x) + ", " +
                   std::to_string(pa.y) + ") covered=" + std::to_string(covered) + " grey=" + std::to_string(grey) +
                   " coverers=" + std::to_string(a->overlapSet.size());
    }
    return {};
}

// Null when each tile of the kind is covered or already taken, so callers check before they tap.
Piece* PuzzleWorld::FreeTileOfKind(int kind) const {
    for (Piece* p : FreeTiles())
        if (p->Kind() == kind) return p;
    return nullptr;
}

void PuzzleWorld::TapTile(const Piece& tile) {
    Vector3 screen = platform::Camera::main()->WorldToScreenPoint(Transform::Of(tile).position());
    TapScreen(screen.x, screen.y);
}

void PuzzleWorld::TapScreen(float x, float y) {
    using platform::render::InputEvent;
    // The event system takes positions as the renderer gives them: from the top left, y down.
    const platform::render::Vec2 at{x, static_cast<float>(platform::Screen::height()) - y};
    auto& events = platform::ui::EventSystem::Of(engine);
    events.Queue(InputEvent::Pointer(InputEvent::Type::PointerDown, at));
    Frames(1);
    // Only queued: the release is handled in the next frame the caller steps. What a test reads
    // right after a tap is therefore the effect of the press alone.
    events.Queue(InputEvent::Pointer(InputEvent::Type::PointerUp, at));
}

}  // namespace puzzle_test
