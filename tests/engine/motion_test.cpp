/*
 * Steps a test engine through frames and seconds and checks what timed work has done by then. The
 * coroutines at the top wait and then add to a counter that the test owns, so a total tells which
 * waits have run out. Routines, tweens and callbacks all take an owner, and the tests cover its
 * end, the time scale, pausing by id and the blending of clips.
 */
#include "engine/core/time.h"
#include "engine/engine_test.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/prefab.h"

namespace brisolet {
namespace {

using Motion = EngineTest;

// The wait is passed as a function, so one routine serves game time and real time. The counter is
// held by pointer and must outlive the routine.
Routine CountAfter(WaitUntil (*wait)(float), float seconds, int* count) {
    co_await wait(seconds);
    ++*count;
}

// The second wait starts only when the first nested routine has ended, so the counts fall at 1 s
// and 2 s.
Routine CountTwice(int* count) {
    co_await CountAfter(GameSeconds, 1, count);
    co_await CountAfter(GameSeconds, 1, count);
}

Routine StopSelf(Owner owner, int* count) {
    co_await NextFrame();
    Routines::StopAll(owner);
    // Still runs, since stopping takes hold at the next co_await. The nested count after it would
    // make 2.
    ++*count;
    co_await CountAfter(GameSeconds, 0, count);
}

TEST_F(Motion, RoutinesAndTweensEndWithTheirOwner) {
    Object& owner = Object::Create("Owner");
    int count = 0;
    const auto routine = Routines::Start(owner, CountTwice(&count));
    // Falls between the routine's two counts. The steps 1, 10 and 100 let a wrong total tell which
    // of the three outlived the owner.
    const auto tween = Tween::AfterGameTime(owner, 1.5f, [&] { count += 10; });
    const Callback callback(owner, [&] { count += 100; });
    Seconds(1);
    EXPECT_EQ(count, 1);
    owner.Destroy();
    EXPECT_FALSE(routine.IsRunning() || tween.IsRunning());
    Seconds(2);
    callback();
    EXPECT_EQ(count, 1);
}

TEST_F(Motion, ARoutineThatStopsItselfRunsToItsNextWait) {
    Object& owner = Object::Create("Owner");
    int count = 0;
    Routines::Start(owner, StopSelf(owner, &count));
    Frames(5);
    EXPECT_EQ(count, 1);
}

TEST_F(Motion, OnlyRealTimeGoesOnAtScaleZeroAndAStallIsClamped) {
    int game = 0;
    int real = 0;
    Routines::Start(Owner::Program(), CountAfter(GameSeconds, 1, &game));
    Routines::Start(Owner::Program(), CountAfter(RealSeconds, 1, &real));
    Tween::AfterGameTime(Owner::Program(), 1, [&] { ++game; });
    Tween::AfterRealTime(Owner::Program(), 1, [&] { ++real; });
    // One huge step. Counted in full it would end all four waits of one second.
    Engine::Step(60);
    EXPECT_EQ(game + real, 0);
    Time::SetScale(0);
    Seconds(2);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 2);
    Time::SetScale(1);
    Seconds(1);
    EXPECT_EQ(game, 2);
}

TEST_F(Motion, TweensWaitLoopAndAnswerToTheirId) {
    float value = -1;
    int completions = 0;
    // Traced: nothing until 1 s, up to 10 at 2 s, back to 0 at 3 s. At 1.5 s the value is 5; 0.7 s
    // after the pause it is 0.2 s into the way back, so 8. Both loops together complete once.
    Tween::Value(Owner::Program(), 0, 10, 1, [&](float v) { value = v; })
        .SetEase(EEase::Linear)
        .SetDelay(1)
        .SetLoops(2, ELoop::PingPong)
        .SetId("timer")
        .OnComplete([&] { ++completions; });
    Seconds(0.5f);
    EXPECT_EQ(value, -1);
    Seconds(1);
    Tween::Pause("timer");
    Seconds(5);
    EXPECT_NEAR(value, 5, 0.01f);
    Tween::Resume("timer");
    Seconds(0.7f);
    EXPECT_NEAR(value, 8, 0.01f);
    Seconds(5);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Motion, AValueThatDoesNotChangeStaysExactlyWhatItWas) {
    bool drifted = false;
    // Compared without tolerance, because a blend such as 6 * (1 - t) + 6 * t may round to a
    // neighbour of 6.
    Tween::Value(Owner::Program(), 6, 6, 1, [&](float v) { drifted = drifted || v != 6; }).SetEase(EEase::Linear);
    Seconds(1.5f);
    EXPECT_FALSE(drifted);
}

TEST_F(Motion, KillAllCompletesOnlyWhenAsked) {
    for (const bool complete : {false, true}) {
        Object& object = Object::Create("Mover");
        bool completed = false;
        Tween::Move(object, {4, 0, 0}, 1).OnComplete([&] { completed = true; });
        Tween::KillAll(complete);
        Seconds(2);
        EXPECT_EQ(completed, complete);
        EXPECT_EQ(object.Position().x, complete ? 4 : 0);
    }
}

TEST(Ease, NoCurveJumps) {
    // Curves numbered above OutBounce are not tried.
    for (int ease = 0; ease <= static_cast<int>(EEase::OutBounce); ++ease) {
        const auto at = [&](int step) { return Ease(static_cast<EEase>(ease), static_cast<float>(step) / 1000); };
        // A thousandth of the time may move the value by a hundredth, so steep curves pass and
        // jumps do not.
        for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.01f) << ease;
    }
}

TEST_F(Motion, ClipsMoveFromTheRestingPoseBlendAndHandOver) {
    const Object& figure = Prefab(R"(<Animator><Object name="Head" y="2"/></Animator>)").Instantiate();
    auto& animator = *figure.Get<Animator>();
    // Idle moves a "Hat" that the figure lacks, which must do no harm. Keys add to the resting y
    // of 2: after 0.5 s Hop stands at 1.5 and is half faded in, giving 2.75. At 2.1 s it is past
    // its last key and Idle has taken over.
    animator.SetClips(std::make_shared<ClipSet>(R"(<Clips default="Idle">
        <Clip name="Idle" length="1" loop="true"><Track path="Hat" property="x" keys="0:1"/></Clip>
        <Clip name="Hop" next="Idle"><Track path="Head" property="y" keys="0:1 2:3" ease="Linear"/></Clip>
    </Clips>)"));
    animator.CrossFade("Hop", 1);
    Seconds(0.5f);
    EXPECT_NEAR(figure.Find("Head")->Position().y, 2 + 1.5f / 2, 0.01f);
    EXPECT_EQ(figure.Clone(nullptr).Find("Head")->Position().y, 2);
    Seconds(1.6f);
    EXPECT_EQ(animator.State(), "Idle");
    EXPECT_EQ(figure.Find("Head")->Position().y, 2);
}

}  // namespace
}  // namespace brisolet
