#pragma once
// The engine: owns the scene's root objects, the clocks of the frame, the
// routines, and the order of work within one frame. One engine is current at a
// time (the app's, or a test's); the static facades below read the current one.
//
// One frame, in this order:
//   Input, MainThreadActions, Network   (hooks; the process's shared services first)
//   Start and Update of components
//   Update hooks
//   Routines
//   LateUpdate of components
//   Tweens, Physics                      (hooks)
//   deferred destroys
//   Render                               (hooks)

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"

namespace platform {

// State a layer above the core keeps per engine (the tween runner, the 2D
// physics world, the pools, the asset store). Made on first use, destroyed with
// the engine after every object is gone, in the reverse order of creation.
class EngineService {
public:
    virtual ~EngineService() = default;
};

enum class FramePhase { Input, MainThreadActions, Network, Update, Tweens, Physics, Render };

struct FrameTime {
    double deltaTime = 0;          // scaled
    double unscaledDeltaTime = 0;  // real
    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;       // real seconds since start
    double timeScale = 1;
    double maximumDeltaTime = 0;   // 0: no cap
    std::int64_t frameCount = 0;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // --- objects
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    std::vector<GameObject*> roots() const;
    // An active object by name, or by path "/a/b" from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& r : roots_)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_)
            for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }
    // Deferred to the end of the frame (after delaySeconds of scaled time, if given).
    void Destroy(Object* object, double delaySeconds = 0);
    // At once; the memory itself is released at the end of the frame.
    void DestroyImmediate(Object* object);
    // Destroys every root object not marked to survive.
    void LoadScene();

    // --- time and the loop
    const FrameTime& time() const { return time_; }
    void SetTimeScale(double scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    void SetMaximumDeltaTime(double seconds) { time_.maximumDeltaTime = seconds; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // One frame after realDelta seconds of real time.
    void Step(double realDelta);
    // n frames of a fixed step.
    void StepFrames(int frames, double realDelta);
    // Advances frames of `step` until `seconds` of real time have passed.
    void StepSeconds(double seconds, double step = 1.0 / 45.0);
    // Real time at the target frame rate until Quit (or maxFrames, when >= 0).
    void Run(std::int64_t maxFrames = -1);

    using HookId = int;
    HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(HookId id);
    // Work of a process-wide service (the shared HTTP client's answers) that every
    // engine's frame runs in `phase`, before that engine's own hooks, so the service moves
    // on whoever uses it and whether or not anything else has started. For the process's
    // life; main thread only.
    static void DriveEveryFrame(FramePhase phase, std::function<void()> work);

    // Safe from any thread: runs on the main thread in the next MainThreadActions phase,
    // or, once that frame's posted work has used its budget, in a later one, in order.
    void Post(std::function<void()> action);
    // Real seconds of posted work one frame may run (at least one action runs).
    static constexpr double kPostedBudgetSeconds = 0.008;
    void SetPostedBudget(double seconds) { postedBudget_ = seconds; }
    // Runs on the main thread once realSeconds of real time have passed (in the
    // MainThreadActions phase of the first frame at or after that time).
    void InvokeAfterRealSeconds(double realSeconds, std::function<void()> action);

    // --- routines
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StartRoutineState(const std::shared_ptr<RoutineState>& state);

    // --- application
    bool isPlaying() const { return playing_; }
    bool isQuitting() const { return quitting_; }
    // Pauses (once, unless paused already), sends OnApplicationQuit, then ends Run.
    void Quit();
    // The app out of the player's sight (or back): every component hears of a change
    // once (OnApplicationPause), and while paused scaled time stands still. Real time,
    // the network and the frames go on, so the app hears when it is resumed.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    Random& random() { return random_; }

    // --- per-engine state of other layers
    // The engine's T, made as T(Engine&) on first use.
    template <class T>
    T& Service() {
        static_assert(std::is_base_of_v<EngineService, T>);
        if (T* existing = TryService<T>()) return *existing;
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        services_.emplace_back(ServiceKey<T>(), std::move(made));
        return ref;
    }
    template <class T>
    T* TryService() const {
        const int key = ServiceKey<T>();
        for (auto& [type, service] : services_)
            if (type == key) return static_cast<T*>(service.get());
        return nullptr;
    }

private:
    friend class GameObject;
    friend class Component;
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
    };
    struct DelayedDestroy {
        std::shared_ptr<Liveness> life;
        Object* object;
        double at;
    };

    void RunHooks(FramePhase phase);
    void RunPosted();
    void UpdateComponents();
    void LateUpdateComponents();
    void RunRoutines();
    void ProcessDestroys();
    void Register(Component* c);
    void DestroyNow(Object* object);
    void DestroyObjectTree(GameObject* object);
    void DestroyComponentNow(Component* c);
    std::unique_ptr<GameObject> Detach(GameObject* object);
    void Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject* object);
    template <class F>
    void ForEachComponent(F&& f);

    FrameTime time_;
    int targetFrameRate_ = -1;
    bool playing_ = true;
    bool quitting_ = false;
    bool paused_ = false;
    bool inFrame_ = false;
    Random random_;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> registry_;  // in creation order; null where freed
    std::vector<DelayedDestroy> pendingDestroys_;
    std::vector<std::unique_ptr<Object>> graveyard_;

    std::vector<std::shared_ptr<RoutineState>> routines_;

    std::vector<Hook> hooks_;
    HookId nextHookId_ = 1;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    // Posted and due timed actions that wait their turn (main thread only).
    std::deque<std::function<void()>> backlog_;
    double postedBudget_ = kPostedBudgetSeconds;
    struct Timed {
        double at;
        std::uint64_t seq;
        std::function<void()> action;
    };
    std::vector<Timed> timed_;
    std::uint64_t timedSeq_ = 0;

    // Services are found every frame: by a number per class rather than by comparing
    // type names.
    template <class T>
    static int ServiceKey() {
        static const int key = nextServiceKey_.fetch_add(1, std::memory_order_relaxed);
        return key;
    }
    inline static std::atomic<int> nextServiceKey_{0};
    std::vector<std::pair<int, std::unique_ptr<EngineService>>> services_;

    Engine* previous_ = nullptr;
};

// Read-only views of the current engine's frame clocks, for game code.
struct Time {
    static double deltaTime() { return Engine::Current().time().deltaTime; }
    static double unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
    static double time() { return Engine::Current().time().time; }
    static double unscaledTime() { return Engine::Current().time().unscaledTime; }
    static double realtimeSinceStartup() { return Engine::Current().time().unscaledTime; }
    static double timeScale() { return Engine::Current().time().timeScale; }
    static void SetTimeScale(double s) { Engine::Current().SetTimeScale(s); }
    static std::int64_t frameCount() { return Engine::Current().time().frameCount; }
};

struct Application {
    static bool isPlaying() {
        auto* e = Engine::TryCurrent();
        return e && e->isPlaying();
    }
    static bool isQuitting() {
        auto* e = Engine::TryCurrent();
        return e && e->isQuitting();
    }
    static void Quit() { Engine::Current().Quit(); }
    static void SetTargetFrameRate(int fps) { Engine::Current().SetTargetFrameRate(fps); }
    static int targetFrameRate() { return Engine::Current().targetFrameRate(); }
};

}  // namespace platform
