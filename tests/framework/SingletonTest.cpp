/*
 * Covers two ways of keeping one instance per class: a plain object built on first request, and a
 * component living on an engine object. The plain kind stays until DisposeInstance, while the
 * component kind is first looked for in the scene and made only when absent. That is why the
 * component tests build an Engine before calling Instance. The init counters show that setup ran
 * once, however the instance came about.
 */
#include <gtest/gtest.h>

#include "framework/singletons/MonoSingleton.h"
#include "framework/singletons/Singleton.h"
#include "platform/core/Engine.h"

using namespace framework;

namespace {

class Manager : public Singleton<Manager> {
public:
    int inits = 0;
    void OnSingletonInit() override { ++inits; }

private:
    // The creator needs this friendship to reach the private constructor; making the constructor
    // public instead would get the class refused, as Exposed is.
    friend class framework::SingletonCreator;
    Manager() = default;
};

class Exposed : public Singleton<Exposed> {
public:
    Exposed() = default;  // public: refused
};

class OnlineTimeManager : public MonoSingleton<OnlineTimeManager> {
public:
    int inits = 0;
    void OnSingletonInit() override { ++inits; }
};

class AudioManager : public MonoSingleton<AudioManager> {
public:
    // Declaring this path puts the instance on the object at its end and not on one named after
    // the class.
    static constexpr const char* kMonoSingletonPath = "Managers/Sound/Audio";
};

}  // namespace

TEST(Singleton, OneInstanceInitialisedOnce) {
    // Drops an instance that an earlier test in the same process may have left, so the count below
    // starts from zero.
    Manager::DisposeInstance();
    Manager* a = Manager::Instance();
    EXPECT_EQ(a, Manager::Instance());
    EXPECT_EQ(a->inits, 1);
}

TEST(Singleton, PublicConstructorIsRefusedWithItsText) {
    try {
        Exposed::Instance();
        FAIL();
    } catch (const std::runtime_error& e) {
        std::string text = e.what();
        // rfind limited to position 0 matches only at the start, which makes this a prefix check.
        EXPECT_EQ(text.rfind("Non-Public Constructor() not found! in ", 0), 0u);
        EXPECT_NE(text.find("Exposed"), std::string::npos);
    }
}

TEST(MonoSingleton, MadeOnItsOwnObjectThatSurvivesSceneLoads) {
    platform::Engine engine;
    auto* first = OnlineTimeManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "OnlineTimeManager");
    engine.LoadScene();
    engine.Step(0.01);
    EXPECT_EQ(OnlineTimeManager::Instance(), first);
    EXPECT_EQ(first->inits, 1);
}

TEST(MonoSingleton, FoundInTheSceneAndForgottenWhenDestroyed) {
    platform::Engine engine;
    // Placed before the first Instance call, so it is found instead of made, and it still gets its
    // one initialisation.
    auto* placed = engine.CreateObject("Scene")->AddComponent<OnlineTimeManager>();
    EXPECT_EQ(OnlineTimeManager::Instance(), placed);
    EXPECT_EQ(placed->inits, 1);
    engine.Destroy(&placed->gameObject());
    // Destroy takes effect during a frame, so a step must pass before the instance counts as gone.
    engine.Step(0.01);
    auto* fresh = OnlineTimeManager::Instance();
    EXPECT_NE(fresh, nullptr);
    // The name tells the new instance from the old one, whose object was called Scene; an address
    // could be reused.
    EXPECT_EQ(fresh->gameObject().name(), "OnlineTimeManager");
}

TEST(MonoSingleton, NothingOnceQuitting) {
    platform::Engine engine;
    engine.Quit();
    // Callers that run during shutdown have to expect null here.
    EXPECT_EQ(OnlineTimeManager::Instance(), nullptr);
    EXPECT_TRUE(OnlineTimeManager::IsApplicationQuit());
}

TEST(MonoSingleton, AClassThatNamesAPathLivesThereAndTheMissingObjectsAreMade) {
    platform::Engine engine;
    // The path's top is in the scene already; the rest is made below it.
    platform::GameObject* managers = engine.CreateObject("Managers");
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(&audio->gameObject(), engine.Find("/Managers/Sound/Audio"));
    // Two steps up from Audio, past Sound, is the object created above, so it was reused and not
    // doubled.
    EXPECT_EQ(audio->gameObject().parent()->parent(), managers);
    EXPECT_EQ(engine.roots().size(), 1u);  // no object of its own
    EXPECT_EQ(AudioManager::Instance(), audio);

    // With nothing of the path in the scene the whole path is made, and kept across loads.
    platform::Handle<platform::GameObject> placed(managers);
    engine.Destroy(managers);
    engine.Step(0.01);
    ASSERT_FALSE(placed);
    AudioManager* again = AudioManager::Instance();
    ASSERT_NE(again, nullptr);
    platform::GameObject* top = again->gameObject().root();
    EXPECT_EQ(&again->gameObject(), engine.Find("/Managers/Sound/Audio"));
    // Persistence is checked on the root because the instance sits two levels below it and depends
    // on it to survive the load.
    EXPECT_TRUE(top->persistent());
    engine.LoadScene();
    engine.Step(0.01);
    EXPECT_EQ(AudioManager::Instance(), again);
}
