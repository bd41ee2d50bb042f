#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenRunner.h"

using namespace platform;

namespace {

class TweenTest : public ::testing::Test {
protected:
    Transform& NewTransform(const char* name = "t") { return Transform::Of(*engine.CreateObject(name)); }
    // Steps frames of 0.01 s up to the given elapsed time.
    void RunTo(double seconds) {
        while (engine.time().unscaledTime + 1e-9 < seconds) engine.Step(0.01);
    }
    Engine engine;
};

}  // namespace

TEST_F(TweenTest, SequenceSampledAtChosenTimes) {
    Transform& t = NewTransform();
    std::vector<std::string> calls;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(t, 1, 0.1).SetEase(Ease::Linear))
        .AppendCallback([&] { calls.push_back("after move"); })
        .AppendInterval(0.05)
        .Append(Tweens::Scale(t, 2.0f, 0.1).SetEase(Ease::Linear))
        .Join(Tweens::LocalMoveY(t, 3, 0.2).SetEase(Ease::Linear))
        .Insert(0.02, Tweens::Rotate(t, {0, 0, 90}, 0.02).SetEase(Ease::Linear))
        .InsertCallback(0.3, [&] { calls.push_back("at 0.3"); })
        .OnComplete([&] { calls.push_back("done"); });
    EXPECT_DOUBLE_EQ(s.Duration(), 0.35);

    struct Sample {
        double at;
        float x, scale, y, z;
    } samples[] = {
        {0.05, 0.5f, 1.0f, 0.0f, 90.0f},  // the rotation (0.02..0.04) is over
        {0.10, 1.0f, 1.0f, 0.0f, 90.0f},
        {0.12, 1.0f, 1.0f, 0.0f, 90.0f},  // the interval
        {0.20, 1.0f, 1.5f, 0.75f, 90.0f},
        {0.25, 1.0f, 2.0f, 1.5f, 90.0f},
        {0.35, 1.0f, 2.0f, 3.0f, 90.0f},
    };
    for (auto& sample : samples) {
        RunTo(sample.at);
        SCOPED_TRACE(sample.at);
        EXPECT_NEAR(t.localPosition().x, sample.x, 1e-3);
        EXPECT_NEAR(t.localScale().x, sample.scale, 1e-3);
        EXPECT_NEAR(t.localPosition().y, sample.y, 1e-3);
        EXPECT_NEAR(t.eulerAngles().z, sample.z, 1e-2);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"after move", "at 0.3", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, LaterTweensStartFromWhereEarlierOnesEnded) {
    Transform& t = NewTransform();
    // The pop-in of a tile: scale to 1.2, then to 1, after a delay.
    Sequence s = Tweens::NewSequence();
    t.SetLocalScale({0, 0, 0});
    s.AppendInterval(0.1).Append(Tweens::Scale(t, 1.2f, 0.08)).Append(Tweens::Scale(t, 1.0f, 0.05));
    engine.Step(0.05);
    EXPECT_FLOAT_EQ(t.localScale().x, 0);
    engine.Step(1.0);  // one long frame runs through both, in order
    EXPECT_FLOAT_EQ(t.localScale().x, 1);
}

TEST_F(TweenTest, CompleteRunsEveryCallbackExactlyOnce) {
    Transform& t = NewTransform();
    int inner = 0, inserted = 0, outer = 0, later = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Move(t, {1, 1, 0}, 0.2).OnComplete([&] { ++inner; }))
        .InsertCallback(0.1, [&] { ++inserted; })
        .OnComplete([&] { ++outer; });
    engine.Step(0.15);  // inserted callback ran
    EXPECT_EQ(inserted, 1);
    s.Complete();
    EXPECT_EQ(t.position(), Vector3(1, 1, 0));
    EXPECT_EQ((std::vector<int>{inner, inserted, outer}), (std::vector<int>{1, 1, 1}));
    s.Complete();
    engine.StepFrames(5, 0.1);
    EXPECT_EQ((std::vector<int>{inner, inserted, outer}), (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(s.IsActive());

    // Complete before the first frame: start values are taken on the way.
    Tween m = Tweens::Scale(t, 3.0f, 1).OnComplete([&] { ++later; });
    m.Complete();
    EXPECT_EQ(t.localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(later, 1);

    // A completion callback may complete another running sequence (the tray does).
    int first = 0, second = 0;
    Sequence a = Tweens::NewSequence();
    a.AppendInterval(1).OnComplete([&] { ++first; });
    Sequence b = Tweens::NewSequence();
    b.AppendInterval(1).OnComplete([&] {
        ++second;
        a.Complete();
    });
    b.Complete();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(TweenTest, ShortestAndFullAngleRotationsEndWhereTheyShould) {
    Transform& fast = NewTransform("fast");
    Transform& full = NewTransform("full");
    fast.SetEulerAngles({0, 0, 350});
    full.SetEulerAngles({0, 0, 10});
    // 350 -> 10 the short way goes up through 0; 10 -> -710 the long way turns twice backwards.
    Tweens::Rotate(fast, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Tweens::Rotate(full, {0, 0, -710}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    engine.Step(0.5);
    EXPECT_NEAR(fast.eulerAngles().z, 0, 1e-3);
    EXPECT_NEAR(full.eulerAngles().z, Repeat360(10 + (-720) * 0.5f), 1e-2);  // -350 -> 10
    engine.Step(0.25);
    EXPECT_NEAR(full.eulerAngles().z, Repeat360(10 - 540), 1e-2);
    engine.Step(0.25);
    EXPECT_NEAR(fast.eulerAngles().z, 10, 1e-3);
    EXPECT_NEAR(full.eulerAngles().z, 10, 1e-2);

    // The tray's turn to -90 the short way from 30 passes through 0, not 180.
    Transform& tray = NewTransform("tray");
    tray.SetEulerAngles({0, 0, 30});
    Tweens::Rotate(tray, {0, 0, -90}, 1).SetEase(Ease::Linear);
    engine.Step(0.25);
    EXPECT_NEAR(tray.eulerAngles().z, 0, 1e-3);
    engine.Step(0.75);
    EXPECT_NEAR(tray.eulerAngles().z, 270, 1e-3);

    // The prize wheel: from rest at 0 down to -982.5 over 3 s, easing out; it rests at 97.5.
    Transform& wheel = NewTransform("wheel");
    Tween spin = Tweens::Rotate(wheel, {0, 0, -982.5f}, 3, RotateMode::FastBeyond360).SetEase(Ease::OutQuad);
    engine.Step(1.5);
    EXPECT_NEAR(wheel.eulerAngles().z, Repeat360(-982.5f * 0.75f), 1e-2);  // OutQuad(0.5) = 0.75
    engine.Step(1.5);
    EXPECT_NEAR(wheel.eulerAngles().z, 97.5, 1e-2);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, ATweenNeverTouchesADestroyedObject) {
    Transform& t = NewTransform();
    int completed = 0, killed = 0;
    Tween m = Tweens::Move(t, {5, 0, 0}, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Sequence s = Tweens::NewSequence();
    Transform& other = NewTransform("other");
    int seqDone = 0;
    s.Append(Tweens::Scale(other, 2.0f, 0.2)).Append(Tweens::Move(other, {1, 1, 1}, 0.2)).OnComplete([&] {
        ++seqDone;
    });
    engine.Step(0.1);
    engine.Destroy(&t.gameObject());
    engine.Destroy(&other.gameObject());
    engine.Step(0.1);  // destroyed at the end of this frame
    engine.StepFrames(10, 0.1);
    EXPECT_FALSE(m.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    // The sequence goes on without its dead children.
    EXPECT_EQ(seqDone, 1);

    // A paused tween goes with its object too (a stopped pointer of a closed view), and
    // no longer counts as playing.
    Transform& pointer = NewTransform("pointer");
    Tween stopped = Tweens::LocalMoveX(pointer, 3, 0.8).OnKill([&] { ++killed; });
    engine.Step(0.1);
    stopped.Pause();
    engine.Destroy(&pointer.gameObject());
    engine.StepFrames(2, 0.1);
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(TweenRunner::Of(engine).activeCount(), 0u);
}

TEST_F(TweenTest, LoopsRestartAndUnscaledTimeRunsWhilePaused) {
    Transform& t = NewTransform();
    int passes = 0;
    Tween loop = Tweens::LocalMoveY(t, 1, 1).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++passes; });
    Transform& u = NewTransform("u");
    Tween real = Tweens::LocalMoveX(u, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    engine.SetTimeScale(0);
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(t.localPosition().y, 0);
    EXPECT_FLOAT_EQ(u.localPosition().x, 0.5f);
    engine.SetTimeScale(1);
    engine.Step(0.75);
    EXPECT_NEAR(t.localPosition().y, 0.75, 1e-4);
    EXPECT_EQ(passes, 0);
    engine.Step(0.5);  // 1.25 s into the loop
    EXPECT_NEAR(t.localPosition().y, 0.25, 1e-4);
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_FALSE(real.IsActive());

    // Yoyo goes back on odd passes.
    Transform& y = NewTransform("y");
    Tweens::LocalMoveX(y, 2, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    engine.Step(1.5);
    EXPECT_NEAR(y.localPosition().x, 1, 1e-4);

    // A looping sequence rewinds its children each pass.
    Transform& z = NewTransform("z");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(z, 1, 1).SetEase(Ease::Linear)).SetLoops(3);
    engine.Step(1.5);
    EXPECT_NEAR(z.localPosition().x, 0.5, 1e-4);
    loop.Complete();  // an endless loop ends with the pass under way
    EXPECT_FLOAT_EQ(t.localPosition().y, 1);
    EXPECT_FALSE(loop.IsActive());
}

TEST_F(TweenTest, RestartInsideCompletionPlaysTheSequenceAgain) {
    Transform& t = NewTransform();
    int rounds = 0;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([&] { t.SetLocalScale({0, 0, 0}); })
        .Append(Tweens::Scale(t, 1.0f, 0.5).SetEase(Ease::Linear))
        .OnComplete([&] {
            if (++rounds < 3) s.Restart();
        });
    engine.StepFrames(10, 0.1);
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(t.localScale(), Vector3::zero());  // rewound to its start values
    engine.StepFrames(10, 0.1);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, FadesValuesPunchAndShakeEndWhereTheyBegan) {
    GameObject* o = engine.CreateObject("sprite");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    Tweens::Fade(*sprite, 0, 1).SetEase(Ease::Linear);
    double shown = -1;
    Tweens::Value(0.0, 10.0, 1, [&](double v) { shown = v; }).SetEase(Ease::Linear);
    float fill = 0;
    Tweens::Fill([&] { return fill; }, [&](float f) { fill = std::min(f, 1.0f); }, 3, 1, nullptr);
    Transform& t = Transform::Of(*o);
    Tween punch = Tweens::PunchScale(t, {0.05f, 0.05f, 0}, 0.2, 1, 0.1f);
    engine.Step(0.5);
    EXPECT_NEAR(sprite->color().a, 0.5, 1e-4);
    EXPECT_NEAR(shown, 5, 1e-4);
    EXPECT_FLOAT_EQ(fill, 1);  // bounded by its setter
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(t.localScale().x, 1);
    Transform& s = Transform::Of(*engine.CreateObject("shake"));
    Tween shake = Tweens::ShakeScale(s, 0.5, 0.5f, 10, 90, true);
    engine.Step(0.12);
    EXPECT_NE(s.localScale(), Vector3::one());
    EXPECT_LE(std::fabs(s.localScale().x - 1), 0.5f + 1e-4f);
    engine.Step(0.5);
    EXPECT_EQ(s.localScale(), Vector3::one());
    EXPECT_FALSE(shake.IsActive());
}

TEST_F(TweenTest, KillAndCapacityAndTheRunnersCount) {
    LogCapture capture;
    Tweens::SetCapacity(2);
    Transform& t = NewTransform();
    int completes = 0;
    Tween a = Tweens::LocalMoveX(t, 1, 1).OnComplete([&] { ++completes; });
    Tween b = Tweens::LocalMoveY(t, 1, 1);
    Tween c = Tweens::Scale(t, 2.0f, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "capacity raised to 4"));
    EXPECT_EQ(Tweens::ActiveCount(), 3u);
    a.Kill();
    EXPECT_EQ(completes, 0);
    b.Kill(true);
    EXPECT_FLOAT_EQ(t.localPosition().y, 1);
    Tweens::Kill(t);
    EXPECT_FALSE(c.IsActive());
    engine.Step(0.1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_FLOAT_EQ(t.localScale().x, 1);
}

TEST_F(TweenTest, ARoutineCanAwaitATween) {
    struct Owner : Component {};
    auto* owner = engine.CreateObject("owner")->AddComponent<Owner>();
    Transform& t = NewTransform();
    std::vector<double> marks;
    auto routine = [](Engine* e, Transform* tr, std::vector<double>* out) -> Routine {
        co_await Tweens::LocalMoveX(*tr, 1, 0.3);
        out->push_back(e->time().time);
        Sequence s = Tweens::NewSequence();
        s.AppendInterval(0.2);
        co_await s;
        out->push_back(e->time().time);
    };
    owner->StartRoutine(routine(&engine, &t, &marks));
    engine.StepFrames(10, 0.1);
    ASSERT_EQ(marks.size(), 2u);
    // The tween ends in frame 3's tween phase; the routine sees it in frame 4. The
    // sequence made there plays from that frame's tween phase on: frames 4 and 5.
    EXPECT_NEAR(marks[0], 0.4, 1e-9);
    EXPECT_NEAR(marks[1], 0.6, 1e-9);
}

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndKeepTheirShape) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1), 1);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.9999f), 1, 0.02);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-6);
}
