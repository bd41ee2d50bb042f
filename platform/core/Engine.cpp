/*
 * Owns the scene's object tree and runs it frame by frame. Objects belong to their parent or to
 * roots_, while registry_ lists components for the per-frame passes. Step advances time, then runs
 * posted work, hooks, component updates and routines in a fixed order, and carries out requested
 * destroys near the end. Hooks may change the scene while a pass runs, so passes go by index or id
 * instead of holding iterators. Post takes a lock for other threads; the other lists have none.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

Engine* gCurrent = nullptr;

// Call it only inside a catch block: the bare throw raises the current exception again to learn
// its type, and ends the program when there is none.
void LogException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(std::string(where) + ": " + e.what());
    } catch (...) {
        Log::Exception(std::string(where) + ": unknown exception");
    }
}

}  // namespace

// Engines nest: the newest is current and restores the one before it when destroyed, so they must
// be destroyed in reverse order of creation.
Engine::Engine() : previous_(gCurrent) { gCurrent = this; }

Engine::~Engine() {
    playing_ = false;
    // Routines end first, then objects, then services from the last to the first, so OnDisable and
    // OnDestroy hooks run while the services still exist. This engine stays current until the end
    // for the same reason.
    for (auto& r : routines_) RoutineHandle(r).Stop();
    routines_.clear();
    while (!roots_.empty()) DestroyNow(roots_.back().get());
    graveyard_.clear();
    while (!services_.empty()) services_.pop_back();
    gCurrent = previous_;
}

Engine& Engine::Current() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}

Engine* Engine::TryCurrent() { return gCurrent; }

// --- objects

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    Adopt(std::move(object), parent);
    return raw;
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    if (!nameOrPath.empty() && nameOrPath.front() == '/') {
        std::string_view path = nameOrPath.substr(1);
        auto slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        // Roots may share a name, so the search goes on until one leads to an active match.
        // "/UI/Panel/Title" looks for "Panel/Title" under each root named "UI".
        for (auto& r : roots_) {
            if (r->name() != rootName || r->destroyPending()) continue;
            GameObject* found =
                slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    // Breadth of each root, depth first; first active match.
    std::vector<GameObject*> stack;
    // Pushed in reverse so that the first root is popped first. With roots A (child C) and B the
    // order is A, C, B. An inactive object hides its whole subtree.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf() || o->destroyPending()) continue;
        if (o->name() == nameOrPath) return o;
        for (std::size_t i = o->childCount(); i-- > 0;) stack.push_back(o->child(i));
    }
    return nullptr;
}

void Engine::Destroy(Object* object, double delaySeconds) {
    if (!object || !object->IsAlive()) return;
    // Marked at once, even for a delayed destroy, so Find passes over the object while it is still
    // alive.
    if (auto* go = dynamic_cast<GameObject*>(object)) go->destroyPending_ = true;
    // Minus infinity is due at any time. A delay counts scaled time, so it stands still while
    // paused: 1.5 asked for at time 12 is due at 13.5.
    double at = delaySeconds > 0 ? time_.time + delaySeconds
                                 : -std::numeric_limits<double>::infinity();
    pendingDestroys_.push_back({object->life(), object, at});
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    DestroyNow(object);
}

void Engine::LoadScene() {
    // Only marks and queues, so the old roots live until ProcessDestroys, and objects created
    // after this call are kept.
    for (auto& r : roots_)
        if (!r->persistent()) Destroy(r.get());
}

void Engine::Register(Component* c) {
    // The stored index lets DestroyComponentNow empty the slot without a search, so it must be
    // rewritten whenever entries move.
    c->registryIndex_ = registry_.size();
    registry_.push_back(c);
}

// Runs the hooks, then moves ownership to graveyard_ instead of freeing. A component may destroy
// itself from its own method, and its memory has to outlast that call.
void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectTree(go);
        graveyard_.push_back(Detach(go));
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(c);
        auto& list = c->owner_->components_;
        // Looked up only after the hooks, which may have changed the list.
        auto it = std::find_if(list.begin(), list.end(),
                               [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        if (it != list.end()) {
            graveyard_.push_back(std::move(*it));
            list.erase(it);
        }
    }
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    bool wasLive = c->wasLive_;
    // Set before the hooks, so a nested destroy of the same component returns at once and
    // isActiveAndEnabled is already false in OnDisable. Whichever hook throws, the component is
    // still marked dead below.
    c->destroying_ = true;
    try {
        if (wasLive) {
            c->wasLive_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
    } catch (...) {
        LogException("OnDestroy");
    }
    c->life()->alive = false;
    // The slot is emptied, not erased: a pass over registry_ may be running, and erasing would
    // shift components under its index.
    if (c->registryIndex_ < registry_.size() && registry_[c->registryIndex_] == c)
        registry_[c->registryIndex_] = nullptr;
}

void Engine::DestroyObjectTree(GameObject* object) {
    if (!object->IsAlive()) return;
    object->destroyPending_ = true;
    // By index with the size read anew, because a hook may add components and move the vector's
    // storage. An object's own components go before its children.
    for (std::size_t i = 0; i < object->components_.size(); ++i)
        DestroyComponentNow(object->components_[i].get());
    for (std::size_t i = 0; i < object->children_.size(); ++i)
        DestroyObjectTree(object->children_[i].get());
    object->life()->alive = false;
}

std::vector<std::unique_ptr<GameObject>>& Engine::SiblingsOf(GameObject* object) {
    return object->parent_ ? object->parent_->children_ : roots_;
}

std::unique_ptr<GameObject> Engine::Detach(GameObject* object) {
    auto& sibs = SiblingsOf(object);
    auto it = std::find_if(sibs.begin(), sibs.end(),
                           [object](const std::unique_ptr<GameObject>& p) { return p.get() == object; });
    if (it == sibs.end()) return nullptr;
    auto owned = std::move(*it);
    sibs.erase(it);
    object->parent_ = nullptr;
    return owned;
}

void Engine::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    object->parent_ = parent;
    // Only roots can be persistent, since LoadScene looks at no other objects.
    if (parent) object->persistent_ = false;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
}

template <class F>
void Engine::ForEachComponent(F&& f) {
    // The count is taken once, so components registered by the calls themselves are left out of
    // this pass.
    std::size_t n = registry_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (!c || c->destroying_ || !c->awoken_) continue;
        try {
            f(c);
        } catch (...) {
            LogException("component");
        }
    }
}

// --- the loop

void Engine::Step(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    inFrame_ = true;
    ++time_.frameCount;  // during frame k the count reads k, so waits begun before it end in it
    // The cap and the scale touch only game time. With a real delta of 0.5, a maximum of 0.1 and a
    // scale of 2, deltaTime is 0.2 while unscaledDeltaTime stays 0.5.
    double capped = realDelta;
    if (time_.maximumDeltaTime > 0 && capped > time_.maximumDeltaTime)
        capped = time_.maximumDeltaTime;
    time_.unscaledDeltaTime = realDelta;
    time_.unscaledTime += realDelta;
    time_.deltaTime = paused_ ? 0 : capped * time_.timeScale;
    time_.time += time_.deltaTime;

    RunHooks(FramePhase::Input);
    RunPosted();
    RunHooks(FramePhase::MainThreadActions);
    RunHooks(FramePhase::Network);
    UpdateComponents();
    RunHooks(FramePhase::Update);
    RunRoutines();
    LateUpdateComponents();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Physics);
    // Before the Render hooks, so what was destroyed earlier in the frame is gone when they run.
    ProcessDestroys();
    RunHooks(FramePhase::Render);

    inFrame_ = false;
}

void Engine::StepFrames(int frames, double realDelta) {
    for (int i = 0; i < frames; ++i) Step(realDelta);
}

void Engine::StepSeconds(double seconds, double step) {
    double done = 0;
    // The small tolerance keeps rounding from adding a tiny last step. StepSeconds(1.0, 0.3) makes
    // steps of 0.3, 0.3, 0.3 and about 0.1. The step must be above zero, or the loop does not end.
    while (done + 1e-9 < seconds) {
        double d = std::min(step, seconds - done);
        Step(d);
        done += d;
    }
}

void Engine::Run(std::int64_t maxFrames) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    std::int64_t frames = 0;
    // The first frame has no earlier one to measure from, so it gets the target period, or 1/60
    // without a target.
    double previousDelta = targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 1.0 / 60.0;
    while (!quitting_ && (maxFrames < 0 || frames < maxFrames)) {
        auto frameStart = clock::now();
        double delta = frames == 0 ? previousDelta
                                   : std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        Step(delta);
        ++frames;
        if (targetFrameRate_ > 0) {
            auto period = std::chrono::duration<double>(1.0 / targetFrameRate_);
            // Counted from the frame's start, so work shortens the sleep: at 50 frames a second, 5
            // ms of work leaves 15 ms. A time already past does not sleep.
            auto next = frameStart + std::chrono::duration_cast<clock::duration>(period);
            std::this_thread::sleep_until(next);
        }
    }
}

Engine::HookId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    HookId id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(HookId id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

namespace {
struct SharedWork {
    FramePhase phase;
    std::function<void()> fn;
};
// One list for the whole process: whichever engine steps runs it, ahead of its own hooks for the
// phase.
std::vector<SharedWork>& SharedFrameWork() {
    static std::vector<SharedWork> work;
    return work;
}
}  // namespace

void Engine::DriveEveryFrame(FramePhase phase, std::function<void()> work) {
    SharedFrameWork().push_back({phase, std::move(work)});
}

void Engine::RunHooks(FramePhase phase) {
    for (std::size_t i = 0; i < SharedFrameWork().size(); ++i) {
        if (SharedFrameWork()[i].phase != phase) continue;
        // A copy, because the work may call DriveEveryFrame and move the list's storage while it
        // runs.
        auto fn = SharedFrameWork()[i].fn;
        try {
            fn();
        } catch (...) {
            LogException("shared frame work");
        }
    }
    // Ids, not references: a hook may add or remove hooks.
    std::vector<HookId> ids;
    for (auto& h : hooks_)
        if (h.phase == phase) ids.push_back(h.id);
    for (HookId id : ids) {
        // Looked up again for each id, so a hook removed by an earlier one is skipped. A hook
        // added meanwhile waits for the next run of its phase.
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks_.end()) continue;
        auto fn = it->fn;
        try {
            fn();
        } catch (...) {
            LogException("frame hook");
        }
    }
}

void Engine::Post(std::function<void()> action) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(action));
}

void Engine::InvokeAfterRealSeconds(double realSeconds, std::function<void()> action) {
    // Measured in unscaled time, so it also falls due while paused. The sequence number keeps
    // equal deadlines in the order they were asked for.
    timed_.push_back({time_.unscaledTime + std::max(0.0, realSeconds), timedSeq_++, std::move(action)});
}

void Engine::RunPosted() {
    {
        // Held only while moving the actions out, so an action may call Post without a deadlock;
        // what it posts waits for the next frame.
        std::lock_guard lock(postedMutex_);
        for (auto& a : posted_) backlog_.push_back(std::move(a));
        posted_.clear();
    }
    // Timed actions that are due, oldest deadline first, after what other threads posted.
    std::vector<Timed> due;
    std::erase_if(timed_, [&](Timed& t) {
        if (t.at > time_.unscaledTime + 1e-9) return false;
        due.push_back(std::move(t));
        return true;
    });
    std::sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) {
        return a.at != b.at ? a.at < b.at : a.seq < b.seq;
    });
    for (auto& t : due) backlog_.push_back(std::move(t.action));
    // Work another thread floods in (a decoder's reports) must not stall the frame.
    const double start = Clock::MonotonicSeconds();
    // At least one entry is taken each frame, even with no budget, so the backlog keeps moving.
    // The rest stays in order for the next frame.
    for (bool first = true; !backlog_.empty(); first = false) {
        if (!first && Clock::MonotonicSeconds() - start >= postedBudget_) break;
        std::function<void()> a = std::move(backlog_.front());
        backlog_.pop_front();
        if (!a) continue;
        try {
            a();
        } catch (...) {
            LogException("posted action");
        }
    }
}

void Engine::UpdateComponents() {
    // One count serves both loops: components registered by a Start or Update wait for the next
    // frame, and the Start calls come before the first Update.
    std::size_t n = registry_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (!c || c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not run again.
        c->started_ = true;
        try {
            c->Start();
        } catch (...) {
            LogException("Start");
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        try {
            c->Update();
        } catch (...) {
            LogException("Update");
        }
    }
}

void Engine::LateUpdateComponents() {
    std::size_t n = registry_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        try {
            c->LateUpdate();
        } catch (...) {
            LogException("LateUpdate");
        }
    }
}

// --- routines

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    // The state takes over the coroutine's frame from here, and Finish destroys it. An empty
    // routine gives a handle that is already done.
    state->handle = routine.Release();
    state->owner = owner.life();
    if (!state->handle) {
        state->done = true;
        return RoutineHandle(state);
    }
    StartRoutineState(state);
    return RoutineHandle(state);
}

namespace {
void Finish(RoutineState& s) {
    s.done = true;
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

void Resume(RoutineState& s) {
    auto& promise = s.handle.promise();
    // Cleared before resuming, so an old condition cannot hold back the next wait.
    promise.ready = nullptr;
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.handle.done()) {
        if (promise.exception) {
            try {
                std::rethrow_exception(promise.exception);
            } catch (...) {
                LogException("routine");
            }
        }
        Finish(s);
    } else if (s.stopRequested) {
        Finish(s);
    }
}
}  // namespace

void Engine::StartRoutineState(const std::shared_ptr<RoutineState>& state) {
    state->handle.promise().state = state;
    routines_.push_back(state);
    auto owner = state->owner.lock();
    if (!owner || !owner->alive) {
        Finish(*state);
        return;
    }
    Resume(*state);
}

void Engine::RunRoutines() {
    // Routines started during this pass have already run to their first wait, and are looked at
    // again next frame.
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy of the pointer, because the resumed routine may start another and move the
        // vector's storage.
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->done) continue;
        auto owner = s->owner.lock();
        if (!owner || !owner->alive) {
            Finish(*s);
            continue;
        }
        auto& ready = s->handle.promise().ready;
        // Without a condition the routine resumes on this pass; with one, only once it answers
        // true.
        if (ready && !ready()) continue;
        Resume(*s);
    }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

// --- destroys

void Engine::ProcessDestroys() {
    // Destroy hooks may ask for more destroys; take those that are due until none is left.
    for (;;) {
        std::vector<DelayedDestroy> due;
        std::vector<DelayedDestroy> later;
        for (auto& d : pendingDestroys_) (d.at <= time_.time ? due : later).push_back(d);
        // Replaced before the hooks run, because they may append to this list; the next round
        // picks those up.
        pendingDestroys_ = std::move(later);
        if (due.empty()) break;
        // An object queued twice, or already destroyed with its parent, is found dead through its
        // life record and skipped.
        for (auto& d : due)
            if (d.life->alive) DestroyNow(d.object);
    }
    graveyard_.clear();
    std::size_t live = std::count_if(registry_.begin(), registry_.end(), [](Component* c) { return c; });
    // Compacted only when more than half the slots are empty: 4 live of 10 compacts, 5 of 10 does
    // not. Order is kept and the indexes are rewritten to match.
    if (live * 2 < registry_.size()) {
        std::erase(registry_, nullptr);
        for (std::size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = i;
    }
}

// --- application

void Engine::Quit() {
    if (quitting_) return;
    // A phone app always goes out of sight before it is ended: what saves on a pause (the
    // session's end, the offline statistics) saves on a quit too.
    SetPaused(true);
    // Ends the loop in Run after the current frame, and turns a second Quit into nothing.
    quitting_ = true;
    ForEachComponent([](Component* c) { c->OnApplicationQuit(); });
    playing_ = false;
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Set before the hooks, so they read the new state. While paused, Step gives a deltaTime of 0
    // but keeps running frames.
    paused_ = paused;
    ForEachComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

}  // namespace platform
