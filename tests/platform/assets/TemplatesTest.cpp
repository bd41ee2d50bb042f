/*
 * Builds object trees from JSON documents and checks the fields, references, nested templates,
 * copies and pools that result. The fixture registers Probe so that documents can name it; its
 * reader takes plain values from the JSON and resolves references through the context, and its
 * Awake records what was already set. A document is either passed straight to Instantiate or
 * written to the temporary folder, where the asset store finds it when a node's template entry or
 * a pool's prefab names it.
 */
#include "platform/assets/Templates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/assets/AssetStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "tests/support/TempDir.h"

using namespace platform;
using nlohmann::json;

namespace {

// A component with a value field and references, which records what it saw when it woke.
struct Probe : Component {
    float speed = 1;
    Handle<GameObject> target;
    Handle<SpriteRenderer> sprite;
    Handle<Transform> place;
    // No document here sets a speed of -1, so this value marks a probe that has not woken.
    float speedAtAwake = -1;
    bool targetAtAwake = false;
    void Awake() override {
        // Copied at this moment because reading speed later could not tell whether it was set
        // before or after waking.
        speedAtAwake = speed;
        targetAtAwake = static_cast<bool>(target);
    }
};

void RegisterProbe() {
    // The fixture is built anew for each test, so the same name is registered repeatedly.
    ComponentRegistry::Global().Register<Probe>("Probe", [](Probe& p, const json& j, TemplateContext& ctx) {
        // A missing key keeps the current value, but a value of the wrong type makes the JSON
        // library throw. The test of bad content uses that with the speed "fast".
        p.speed = j.value("speed", p.speed);
        // A target is a plain path, while sprite and place are objects that give a ref and a
        // component. The path may name a node further down the document, as the root of kView does
        // with Panel/Icon. A key left out leaves the handle empty.
        if (j.contains("target")) p.target = ctx.Object(j["target"]);
        if (j.contains("sprite")) p.sprite = ctx.Component<SpriteRenderer>(j["sprite"]);
        if (j.contains("place")) p.place = ctx.Component<Transform>(j["place"]);
    });
}

class TemplatesTest : public ::testing::Test {
protected:
    TemplatesTest() {
        RegisterProbe();
        // The root is set before any template exists; files that a test writes afterwards are
        // still found.
        AssetStore::Of(engine).SetRoot(dir.path());
    }
    void Write(const std::string& address, const json& doc) {
        std::filesystem::create_directories(dir / "templates");
        // The file's stem is the address by which tests and other templates name the document.
        std::ofstream(dir / "templates" / (address + ".json")) << doc.dump();
    }

    testing_support::TempDir dir;
    Engine engine;
};

// The root's probe refers to Icon two levels below it, so its references can be filled only once
// the children exist. Hidden starts inactive and carries a probe of its own to show that it stays
// asleep.
const json kView = json::parse(R"({
  "name": "View",
  "components": [{"type": "Probe", "speed": 3, "target": "Panel/Icon",
                  "sprite": {"ref": "Panel/Icon", "component": "SpriteRenderer"}}],
  "children": [
    {"name": "Panel", "components": [{"type": "Transform", "localPosition": [1, 2, 0]}],
     "children": [
       {"name": "Icon", "tag": "Piece", "components": [
         {"type": "Transform", "localScale": [2, 2, 1], "localEulerAngles": [0, 0, 90]},
         {"type": "SpriteRenderer", "sprite": "tile/3", "color": "#FF000080", "sortingLayer": "Effects",
          "sortingOrder": 7}]},
       {"name": "Hidden", "active": false, "components": [{"type": "Probe"}]}
     ]}
  ]
})");

}  // namespace

TEST_F(TemplatesTest, EachInstanceIsItsOwnCopyWithReferencesIntoIt) {
    GameObject* a = Templates::Instantiate(kView, "View", nullptr);
    GameObject* b = Templates::Instantiate(kView, "View", nullptr);
    ASSERT_TRUE(a && b);
    for (GameObject* v : {a, b}) {
        auto* probe = v->GetComponent<Probe>();
        GameObject* icon = v->Find("Panel/Icon");
        ASSERT_TRUE(probe && icon);
        // Compared with the icon of the same instance: a reference shared between instances would
        // pass for one of them and fail for the other.
        EXPECT_EQ(probe->target.get(), icon);
        EXPECT_EQ(probe->sprite.get(), icon->GetComponent<SpriteRenderer>());
        // Fields are set before anything wakes.
        EXPECT_EQ(probe->speedAtAwake, 3);
        EXPECT_TRUE(probe->targetAtAwake);
    }
    EXPECT_NE(a->Find("Panel/Icon"), b->Find("Panel/Icon"));

    GameObject* icon = a->Find("Panel/Icon");
    EXPECT_EQ(icon->tag(), "Piece");
    Transform& t = Transform::Of(*icon);
    // Icon lists no position of its own, so its world position is the one its parent Panel gives
    // it, (1, 2).
    EXPECT_NEAR(t.position().x, 1, 1e-5);
    EXPECT_NEAR(t.position().y, 2, 1e-5);
    EXPECT_NEAR(t.localEulerAngles().z, 90, 1e-3);
    auto* sprite = icon->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sprite(), "tile/3");
    EXPECT_EQ(sprite->sortingLayerName(), "Effects");
    EXPECT_EQ(sprite->sortingOrder(), 7);
    // The last two digits of #FF000080 are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(sprite->color().a, 128 / 255.0f, 1e-6);

    // Every node has a transform to refer to, listed or not.
    json markers = json::parse(R"({"components": [{"type": "Probe", "place": {"ref": "M", "component": "Transform"}}],
                                   "children": [{"name": "M"}]})");
    GameObject* m = Templates::Instantiate(markers, "Markers", nullptr);
    ASSERT_NE(m->Find("M")->GetComponent<Transform>(), nullptr);
    EXPECT_EQ(m->GetComponent<Probe>()->place.get(), m->Find("M")->GetComponent<Transform>());

    GameObject* hidden = a->Find("Panel/Hidden");
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->GetComponent<Probe>()->speedAtAwake, -1);  // never woke
}

TEST_F(TemplatesTest, PlacedTemplatesTakeOverridesAndHoldTheirDocument) {
    Write("Piece", json::parse(R"({"name": "Piece", "tag": "Piece", "components": [
        {"type": "SpriteRenderer", "sprite": "tile/1"}, {"type": "BoxCollider2D", "isTrigger": true},
        {"type": "Probe", "target": "Face"}],
      "children": [{"name": "Face"}]})"));
    // The first placed node renames the template, switches it off, changes its sprite, adds a
    // Transform entry and adds a child. The second overrides nothing, so it shows what a template
    // brings by itself.
    json board = json::parse(R"({"name": "Board", "children": [
        {"name": "Piece_5", "template": "Piece", "active": false,
         "components": [{"type": "SpriteRenderer", "sprite": "tile/5"}, {"type": "Transform", "localPosition": [3, 0, 0]}],
         "children": [{"name": "Badge"}]},
        {"template": "Piece"}],
      "components": [{"type": "Probe", "target": "Piece_5/Face"}]})");
    GameObject* root = Templates::Instantiate(board, "Board", nullptr);
    GameObject* five = root->Find("Piece_5");
    ASSERT_NE(five, nullptr);
    EXPECT_FALSE(five->activeSelf());
    // The board gives no tag, so this one comes from the template.
    EXPECT_EQ(five->tag(), "Piece");
    // An override is merged into the template's component of the same type. There is still one
    // SpriteRenderer, and its sprite went from tile/1 to tile/5; adding a second one would leave
    // the old sprite in place.
    EXPECT_EQ(five->GetComponents<SpriteRenderer>().size(), 1u);
    EXPECT_EQ(five->GetComponent<SpriteRenderer>()->sprite(), "tile/5");
    // Components that the placing node does not mention keep the template's values.
    EXPECT_TRUE(five->GetComponent<BoxCollider2D>()->isTrigger());
    EXPECT_NEAR(Transform::Of(*five).localPosition().x, 3, 1e-6);
    // Children listed on the placing node are added beside the template's own, so Badge and Face
    // both exist.
    EXPECT_NE(five->Find("Badge"), nullptr);
    // Paths inside the placed template start from its own root; the outer one reaches in.
    EXPECT_EQ(five->GetComponent<Probe>()->target.get(), five->Find("Face"));
    EXPECT_EQ(root->GetComponent<Probe>()->target.get(), five->Find("Face"));
    EXPECT_NE(root->Find("Piece"), nullptr);  // a placed root keeps its name when not renamed

    // Each placed node holds the document for itself: two nodes, two holds.
    EXPECT_EQ(AssetStore::Of(engine).HoldCount("Piece"), 2);
    engine.Destroy(root);
    // Destroy takes effect at the end of a frame, so the holds are given back after this step.
    engine.Step(0.01);
    EXPECT_EQ(AssetStore::Of(engine).HoldCount("Piece"), 0);
}

TEST_F(TemplatesTest, ACopyOfALiveNodePointsIntoItselfAndOutToTheOriginal) {
    json view = json::parse(R"({"name": "Withdraw", "children": [
        {"name": "Header"},
        {"name": "Container", "children": [
          {"name": "Item", "active": false, "components": [
            {"type": "Probe", "speed": 2, "target": "Container/Item/Label"},
            {"type": "Transform", "localPosition": [0, 5, 0]}],
           "children": [{"name": "Label", "components": [{"type": "Probe", "target": "Header"}]}]}]}]})");
    GameObject* root = Templates::Instantiate(view, "Withdraw", nullptr);
    GameObject* item = root->Find("Container/Item");
    // The document says 2. A copy that read the live component would show 9 below.
    item->GetComponent<Probe>()->speed = 9;  // run-time state stays with the original

    // The copy is built again from the part of the document that made the node, not from the
    // node's present state. It has the same name and parent as the original, so the test goes on
    // with the returned pointer and not with a path.
    GameObject* copy = Templates::Copy(*item, root->Find("Container"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Item");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_NEAR(Transform::Of(*copy).localPosition().y, 5, 1e-6);
    auto* probe = copy->GetComponent<Probe>();
    EXPECT_EQ(probe->speed, 2);
    // The document's path, Container/Item/Label, runs from the root of the whole view. Because it
    // ends inside the copied node, it is led to the copy's Label and not to the original's.
    EXPECT_EQ(probe->target.get(), copy->Find("Label"));
    // Header lies outside the copied node and has no copy, so the reference goes to the one in the
    // original tree.
    EXPECT_EQ(copy->Find("Label")->GetComponent<Probe>()->target.get(), root->Find("Header"));

    // The copy is inactive like its source, so its probe has not woken yet. Activating it runs
    // Awake, which should find the fields already filled.
    copy->SetActive(true);
    EXPECT_EQ(probe->speedAtAwake, 2);
    EXPECT_TRUE(probe->targetAtAwake);

    LogCapture log;
    // An object made directly by the engine has no document behind it to build a copy from, so
    // Copy logs an error and returns null.
    GameObject* plain = engine.CreateObject("plain");
    EXPECT_EQ(Templates::Copy(*plain), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "plain was not made from a template"));
}

TEST_F(TemplatesTest, BadContentIsLoggedAndTheRestIsBuilt) {
    // Loop places itself, so building it would never end without a limit on how deep templates may
    // nest.
    Write("Loop", json::parse(R"({"name": "Loop", "children": [{"template": "Loop"}]})"));
    LogCapture log;
    // Each entry is wrong in its own way, and the last child is a number where a node belongs. One
    // pass over the document has to report them all, which shows that no error ends the build.
    json doc = json::parse(R"({"name": "Bad", "components": [
        {"type": "NoSuchType"},
        {"type": "Probe", "speed": "fast"},
        {"type": "Probe", "target": "Nowhere"}],
      "children": [{"name": "Ok", "components": [{"type": "SpriteRenderer", "sprite": "x", "sortingLayer": "Nope"}]},
                   {"name": "Gone", "template": "Missing"},
                   {"name": "L", "template": "Loop"},
                   7]})");
    GameObject* bad = Templates::Instantiate(doc, "Bad", nullptr);
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template Bad: unknown component type \"NoSuchType\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the fields of Probe on Bad are not valid"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template Bad: no node at Nowhere"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the template Missing it places did not load"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nest deeper than"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a node must be an object"));
    // The unknown type adds nothing, but both probes stay: one whose fields could not be read and
    // one whose target was not found.
    EXPECT_EQ(bad->GetComponents<Probe>().size(), 2u);
    // An unknown sorting layer leaves the renderer on Default.
    EXPECT_EQ(bad->Find("Ok")->GetComponent<SpriteRenderer>()->sortingLayerName(), "Default");
    // The node itself is still made when its template cannot be loaded, so paths to it keep
    // working.
    EXPECT_NE(bad->Find("Gone"), nullptr);

    // The one case that yields null: the document as a whole is not an object, so there is no root
    // to build.
    EXPECT_EQ(Templates::Instantiate(json::array(), "List", nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template List is not a node"));
}

TEST_F(TemplatesTest, PoolsInTemplatesMakeTheirPrefabsFromTemplates) {
    // The document has no name of its own; the prefab's name in the pool serves as the address to
    // load.
    Write("CollectChessFx", json::parse(R"({"components": [{"type": "SpriteRenderer", "sprite": "fx"}]})"));
    json scene = json::parse(R"({"name": "GameScene", "children": [
        {"name": "FxPool", "components": [{"type": "ObjectPool", "prefabs": [{"name": "CollectChessFx", "preload": 2}]}]}]})");
    Templates::Instantiate(scene, "GameScene", nullptr);
    ObjectPool* pool = ObjectPool::Find("FxPool");
    ASSERT_NE(pool, nullptr);
    // The two preloaded instances are there as soon as the scene is built, before any frame has
    // been stepped.
    EXPECT_EQ(pool->idleCount("CollectChessFx"), 2u);
    GameObject* fx = pool->Spawn("CollectChessFx", {1, 1, 0});
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetComponent<SpriteRenderer>()->sprite(), "fx");
}
