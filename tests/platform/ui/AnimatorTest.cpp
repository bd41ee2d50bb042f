// The animator stand-in (clips from templates, triggers, events calling
// methods) and the particle stand-in.

#include "platform/core/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UiTweens.h"
#include "tests/platform/ui/UiFixture.h"

namespace platform::ui::testing_ui {
namespace {

// Stands in for a view: counts the methods the clips call by name.
struct Receiver : Component, AnimationEventReceiver {
    int* closes = nullptr;  // outlives the receiver, which Close destroys
    std::vector<std::string> calls;
    bool OnAnimationEvent(const std::string& function, const std::string& parameter) override {
        calls.push_back(function + (parameter.empty() ? "" : ":" + parameter));
        if (function == "Close") {
            if (closes) ++*closes;
            engine().Destroy(&gameObject());
            return true;
        }
        return function == "ShowEnd";
    }
};

constexpr const char* kDialog = R"({"name": "Dialog", "components": [
    {"type": "RectTransform"}, {"type": "Receiver"},
    {"type": "Animator", "entry": "popup", "triggers": {"openChest": "open"},
     "clips": {
       "popup": {"tracks": [{"path": "Box", "property": "localScale", "keys": [[0, [0.5, 0.5, 1]], [0.2, [1, 1, 1]]]}],
                 "next": "idle"},
       "idle": {"duration": 1, "loop": true, "events": [{"time": 0.5, "function": "ShowEnd", "parameter": "tick"}]},
       "open": {"tracks": [{"path": "Box/Lid", "property": "active", "keys": [[0, 1], [0.1, 0]]}]},
       "close": {"duration": 0.3,
                 "tracks": [{"path": "", "property": "alpha", "keys": [[0, 1], [0.3, 0]]}],
                 "events": [{"time": 0.3, "function": "Close"}]}}},
    {"type": "CanvasGroup"}],
  "children": [{"name": "Box", "components": [{"type": "RectTransform"}],
                "children": [{"name": "Lid", "components": [{"type": "RectTransform"}]}]}]})";

class AnimatorTest : public UiFixture {
  protected:
    AnimatorTest() { ComponentRegistry::Global().Register<Receiver>("Receiver"); }
    void Seconds(double s) { engine.StepSeconds(s, 0.05); }
};

TEST_F(AnimatorTest, TheEntryClipPlaysThenTheNextLoopsWithItsEvents) {
    GameObject* dialog = Make(kDialog);
    auto* animator = dialog->GetComponent<Animator>();
    auto* receiver = dialog->GetComponent<Receiver>();
    Transform& box = Transform::Of(*dialog->Find("Box"));
    EXPECT_EQ(animator->currentClip(), "popup");
    EXPECT_EQ(box.localScale(), (Vector3{0.5f, 0.5f, 1}));
    Seconds(0.1);
    EXPECT_NEAR(box.localScale().x, 0.75f, 1e-4f);
    Seconds(0.1);
    EXPECT_EQ(box.localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(animator->currentClip(), "idle");
    Seconds(2.0);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"ShowEnd:tick", "ShowEnd:tick"}));
    EXPECT_TRUE(animator->isPlaying());
}

TEST_F(AnimatorTest, ATriggerPlaysItsClipAndTheClosingEventCallsCloseOnce) {
    GameObject* dialog = Make(kDialog);
    auto* animator = dialog->GetComponent<Animator>();
    int closes = 0;
    dialog->GetComponent<Receiver>()->closes = &closes;
    Handle<GameObject> alive(dialog);

    animator->SetTrigger("openChest");
    EXPECT_EQ(animator->currentClip(), "open");
    EXPECT_TRUE(dialog->Find("Box/Lid")->activeSelf());
    Seconds(0.15);
    EXPECT_FALSE(dialog->Find("Box/Lid")->activeSelf());

    animator->SetTrigger("close");
    Seconds(0.15);
    EXPECT_NEAR(dialog->GetComponent<CanvasGroup>()->alpha(), 0.5f, 1e-3f);
    EXPECT_EQ(closes, 0);
    Seconds(0.15);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(alive);
    Seconds(0.5);
    EXPECT_EQ(closes, 1);
}

TEST_F(AnimatorTest, UnknownTriggersAndEventsWithoutReceiversAreReported) {
    GameObject* dialog = Make(kDialog);
    auto* animator = dialog->GetComponent<Animator>();
    LogCapture log;
    animator->SetTrigger("breathe");
    animator->SetTrigger("breathe");
    EXPECT_EQ(animator->currentClip(), "popup");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip for the trigger \"breathe\""));

    dialog->GetComponent<Receiver>()->SetEnabled(false);
    animator->Play("idle", 0.4f);
    Seconds(0.2);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "AnimationEvent 'ShowEnd' on Dialog has no receiver"));
}

TEST_F(AnimatorTest, BadClipsAreLoggedAndTheRestOfTheAnimatorStands) {
    LogCapture log;
    GameObject* o = Make(R"({"components": [{"type": "Animator", "clips": {
        "bad": {"tracks": [{"path": "", "property": "wobble", "keys": [[0, 1]]}]},
        "good": {"duration": 1}}}]})");
    auto* animator = o->GetComponent<Animator>();
    EXPECT_FALSE(animator->HasClip("bad"));
    EXPECT_TRUE(animator->HasClip("good"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown property \"wobble\""));
}

TEST_F(AnimatorTest, AParticleBurstLivesItsLifetimeAndStopsWithItsChildren) {
    GameObject* o = Make(R"({"name": "ParticleSystem_money_1", "components": [
        {"type": "RectTransform"},
        {"type": "ParticleSystem", "burstCount": 8, "startLifetime": 0.5, "duration": 0.5, "seed": 7}],
      "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "burstCount": 3, "loop": true}]}]})");
    auto* burst = o->GetComponent<ParticleSystem>();
    auto* sparks = o->Find("Sparks")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(burst->isPlaying());
    burst->Play();
    EXPECT_EQ(burst->particleCount(), 8);
    EXPECT_EQ(sparks->particleCount(), 3);
    Seconds(1.0);
    EXPECT_EQ(burst->particleCount(), 0);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(sparks->isPlaying());  // looping
    burst->Stop();
    Seconds(1.5);
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(AnimatorTest, InterfaceTweensMoveTheirValuesAndDieWithTheirObject) {
    GameObject* o = Make(R"({"components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
                                            {"type": "Image", "imageType": "filled", "fillAmount": 0}]})");
    auto& box = RectTransform::Of(*o);
    auto* group = o->GetComponent<CanvasGroup>();
    auto* image = o->GetComponent<Image>();
    UiTweens::AnchorPos(box, {0, 300}, 0.5).SetEase(Ease::Linear);
    UiTweens::Fade(*group, 0, 0.5).SetEase(Ease::Linear);
    Tween fill = UiTweens::FillAmount(*image, 1, 1).SetEase(Ease::Linear);
    Seconds(0.25);
    EXPECT_NEAR(box.anchoredPosition().y, 150, 1);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
    Seconds(0.3);
    EXPECT_EQ(box.anchoredPosition(), (Vector2{0, 300}));
    EXPECT_EQ(group->alpha(), 0);
    engine.DestroyImmediate(o);
    Seconds(0.6);
    EXPECT_FALSE(fill.IsActive());
}

}  // namespace
}  // namespace platform::ui::testing_ui
