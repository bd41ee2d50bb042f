/*
 * Teaches the component registry to build the game's components from template JSON, pairing each
 * type name with an optional reader that fills the component's fields. A missing key leaves its
 * field as it was, and a list is replaced only when its key holds an array. References to other
 * objects and components are resolved through the TemplateContext. The sorting layers are defined
 * first, in the same call.
 */
#include "game/scene/GameComponents.h"

#include <string>

#include "game/board/BackgroundChange.h"
#include "game/board/CollectFx.h"
#include "game/board/Piece.h"
#include "game/board/PieceSpawner.h"
#include "game/board/PoolManager.h"
#include "game/combo/ComboShow.h"
#include "game/economy/OnlineTimeManager.h"
#include "game/props/PropButton.h"
#include "game/input/Raycast.h"
#include "game/scene/GameScene.h"
#include "game/tray/Procession.h"
#include "platform/scene/SortingLayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

namespace game {

using nlohmann::json;
using platform::TemplateContext;

void RegisterGameComponents(platform::ComponentRegistry& r) {
    // Board tiles deep in the pile ("Guide") draw above the board tutorial's mask; the
    // tray and its tiles ("Crates") above the board.
    platform::SortingLayer::Define(
        {"Background", "Default", Piece::kLayerGuide, Piece::kLayerTray, "Effects", "UI"});
    r.Register<GameScene>("GameScene", [](GameScene& s, const json& j, TemplateContext& ctx) {
        // Returns a pointer into j, null only when the key is missing. A key that holds JSON null
        // still counts as present and is passed on to the context.
        auto ref = [&](const char* key) -> const json* {
            auto it = j.find(key);
            return it == j.end() ? nullptr : &*it;
        };
        if (auto* v = ref("poolManager")) s.poolManager = ctx.Component<PoolManager>(*v);
        if (auto* v = ref("pieceSpawner")) s.pieceSpawner = ctx.Component<PieceSpawner>(*v);
        // Raycast::Initialize copies this pointer from the scene, so it has to run after this
        // reader.
        if (auto* v = ref("procession")) s.procession = ctx.Component<Procession>(*v);
        if (auto* v = ref("raycast")) s.raycast = ctx.Component<Raycast>(*v);
        if (auto* v = ref("backgroundChange")) s.backgroundChange = ctx.Component<BackgroundChange>(*v);
    });
    // Types registered without a reader take no settings from the template here and keep their own
    // defaults.
    r.Register<PoolManager>("PoolManager");
    r.Register<OnlineTimeManager>("OnlineTimeManager");
    r.Register<PieceSpawner>("PieceSpawner");
    r.Register<Raycast>("Raycast");
    r.Register<Procession>("Procession", [](Procession& p, const json& j, TemplateContext& ctx) {
        if (auto it = j.find("Crates"); it != j.end()) p.Crates = ctx.Component<platform::Transform>(*it);
        if (auto it = j.find("CrateList"); it != j.end() && it->is_array()) {
            p.CrateList.clear();
            // Markers that do not resolve are skipped, so the list can be shorter than the array
            // and later entries move up: with the second of three unresolved, the third lands at
            // index 1.
            for (const json& marker : *it)
                if (auto* t = ctx.Component<platform::Transform>(marker)) p.CrateList.push_back(t);
        }
    });
    r.Register<BackgroundChange>("BackgroundChange", [](BackgroundChange& b, const json& j, TemplateContext&) {
        if (auto it = j.find("images"); it != j.end() && it->is_array()) {
            b.images.clear();
            // Entries that are not strings are passed over, because get<std::string>() would throw
            // on them.
            for (const json& name : *it)
                if (name.is_string()) b.images.push_back(name.get<std::string>());
        }
        // value() falls back to the current setting only for a missing key. Unlike find(), it
        // throws when j is not an object, and also when the stored value cannot be converted to
        // the wanted type.
        b.changeLevel = j.value("changeLevel", b.changeLevel);
    });
    r.Register<Piece>("Piece", [](Piece& p, const json& j, TemplateContext&) {
        // The piece kind is stored as the enum's number, and the current ID, converted the same
        // way, serves as the fallback.
        p.ID = static_cast<framework::PieceType>(j.value("ID", static_cast<int>(p.ID)));
    });
    r.Register<ComboShow>("ComboShow", [](ComboShow& c, const json& j, TemplateContext& ctx) {
        if (auto it = j.find("obj"); it != j.end()) c.obj = ctx.Object(*it);
        if (auto it = j.find("TMP_Combo"); it != j.end()) c.TMP_Combo = ctx.Component<platform::ui::RichText>(*it);
        if (auto it = j.find("TMP_ComboProgress"); it != j.end())
            c.TMP_ComboProgress = ctx.Component<platform::ui::RichText>(*it);
        if (auto it = j.find("Image_ComboProgress"); it != j.end())
            c.Image_ComboProgress = ctx.Component<platform::ui::Image>(*it);
        if (auto it = j.find("colors"); it != j.end() && it->is_array()) {
            c.colors.clear();
            // The colour reader looks a value up by key, so each bare array element is wrapped in
            // a one-key object under "c", with white passed as the fallback. Each element adds one
            // entry, which keeps the indexes equal to those in the template.
            for (const json& colour : *it)
                c.colors.push_back(platform::fields::Colour(json{{"c", colour}}, "c", platform::Color::white()));
        }
    });
    r.Register<PropButton>("PropButton", [](PropButton& b, const json& j, TemplateContext&) {
        int type = j.value("propType", static_cast<int>(b.propType));
        // The range is tested before the cast, so a number such as -1 or 3 is dropped and the
        // button keeps its current type, Back unless something changed it. A prop numbered above 2
        // would need this bound raised.
        if (type >= 0 && type <= 2) b.propType = static_cast<framework::PropType>(type);
    });
    r.Register<CollectFx>("CollectFx", [](CollectFx& fx, const json& j, TemplateContext&) {
        // Each of the three settings falls back on its own, so a template may give just the ones
        // it changes.
        fx.duration = j.value("duration", fx.duration);
        fx.fromScale = j.value("fromScale", fx.fromScale);
        fx.toScale = j.value("toScale", fx.toScale);
    });
}

}  // namespace game
