/*
 * Checks the scene tree through a component that reports each of its hooks to one static listener.
 * Tests either write the reports down, to compare their order, or act from inside a hook, to see
 * that the tree bears it. Most trees are built from XML prefabs and looked up by path. The later
 * tests cover handles, clones, placement, picking, pooling and touches.
 */
#include "engine/engine_test.h"
#include "engine/input.h"
#include "engine/motion/tween.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/prefab.h"

namespace brisolet {
namespace {

using Lines = std::vector<std::string>;

/// Tells of each of its hooks.
class Probe final : public Component {
public:
    // The prefabs below set these as attributes. A link is written as a path that starts at the
    // probe's own object.
    static void Describe(Schema& schema) {
        Component::Describe(schema);
        schema.Field("number", &Probe::Number);
        schema.Link("friend", &Probe::Friend);
    }

    // Shared by all probes, so a listener that cares about one of them must compare. Empty means
    // that nothing is told.
    static inline std::function<void(Probe&, std::string_view hook)> Listener;
    int Number = 0;
    Handle<Object> Friend;

private:
    void Tell(std::string_view hook) {
        // Calling an empty std::function would throw.
        if (Listener) Listener(*this, hook);
    }
    Routine TellLater() {
        co_await NextFrame();
        Tell("routine");
        co_await NextFrame();
        // Writes to the probe one frame after its report, so a routine that outlived its component
        // would touch memory it no longer owns.
        ++Number;
    }
    void OnCreate() override {
        Tell("create");
        On("Poke", [this](const Message&) { Tell("message"); });
        StartRoutine(TellLater());
        // With a time of 0 the tween is due in the next frame, where the order of the hooks can be
        // seen.
        Tween::AfterGameTime(this, 0, [this] { Tell("tween"); });
    }
    void OnEnable() override { Tell("enable"); }
    void OnInput() override { Tell("input"); }
    void OnFirstFrame() override { Tell("first"); }
    void OnFrame() override { Tell("frame"); }
    void OnLateFrame() override { Tell("late"); }
    void OnLayout() override { Tell("layout"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
};
REGISTER_COMPONENT(Probe);

class SceneTree : public EngineTest {
protected:
    // The listener is static but refers to locals of a test that has ended. It is emptied here,
    // before the base fixture is torn down.
    ~SceneTree() override { Probe::Listener = {}; }
};

TEST_F(SceneTree, HooksRunInTheOrderOfTheFrame) {
    Lines heard;
    Probe::Listener = [&](Probe&, std::string_view hook) { heard.emplace_back(hook); };
    auto& probe = Object::Create("Probe").Add<Probe>();
    // Both come from Add itself, before any frame. The exchange empties the list, so each check
    // sees only its own phase.
    EXPECT_EQ(std::exchange(heard, {}), (Lines{"create", "enable"}));
    Frames(1);
    EXPECT_EQ(std::exchange(heard, {}), (Lines{"input", "first", "frame", "routine", "tween", "late", "layout"}));
    probe.GetObject().Destroy();
    Frames(1);
    // A destroyed probe gets no further frame hooks, only these two.
    EXPECT_EQ(heard, (Lines{"disable", "destroy"}));
}

TEST_F(SceneTree, ChildrenAreCreatedFirstAndHiddenOnesWhenShown) {
    Lines created;
    Probe::Listener = [&](Probe& probe, std::string_view hook) {
        if (hook == "create") created.push_back(probe.GetObject().Name());
    };
    const Object& tree =
        Prefab(R"(<Probe name="Top"><Probe name="Hidden" active="false"/><Probe name="Shown"/></Probe>)").Instantiate();
    tree.Find("Hidden")->SetActive(true);
    // "Top" comes after its child "Shown". "Hidden" is created when it is first activated, not
    // when the prefab is instantiated.
    EXPECT_EQ(created, (Lines{"Shown", "Top", "Hidden"}));
}

TEST_F(SceneTree, AnythingMayBeDestroyedFromInsideAnyHook) {
    // Ever wider: the component, its object, the parent with the siblings, the whole scene.
    const std::function<void(Probe&)> deeds[] = {
        [](Probe& probe) { probe.Remove(); },
        [](Probe& probe) { probe.GetObject().Destroy(); },
        [](Probe& probe) { probe.GetObject().Parent()->Destroy(); },
        [](Probe&) { Scene::Clear(); },
    };
    // The actor starts inactive, so none of its hooks has run before the listener is in place. The
    // other probes are there to be disturbed by its deeds.
    const Prefab prefab(R"(<Probe><Probe name="Actor" active="false"><Probe/></Probe><Probe/></Probe>)");
    for (const auto& deed : deeds) {
        for (const std::string_view when : {"create", "enable", "input", "first", "frame", "routine", "tween", "late",
                                            "layout", "message", "disable", "destroy"}) {
            SCOPED_TRACE(when);
            const Handle<Object> object = prefab.Instantiate().Find("Actor");
            const Handle<Probe> actor = object->Get<Probe>();
            int destroyHooks = 0;
            Probe::Listener = [&](Probe& probe, std::string_view hook) {
                if (Handle(probe) != actor) return;
                // Counted before the deed, which may itself be done in the destroy hook and must
                // not call that hook again.
                destroyHooks += hook == "destroy";
                if (hook == when) deed(probe);
                ++probe.Number;  // its memory is still there
            };
            // From here on the actor is led through the hooks in turn: activation, one frame, a
            // message, deactivation. Once the deed has ended the object, the checks on its handle
            // skip the rest.
            object->SetActive(true);
            Frames(1);
            if (object) object->SendMessage("Poke");
            if (object) object->SetActive(false);
            // No earlier step leads to this hook, so the object is destroyed outright. In this
            // case nothing has ended it before.
            if (when == "destroy") object->Destroy();
            EXPECT_FALSE(actor);
            Frames(2);
            EXPECT_EQ(destroyHooks, 1);
            // The listener refers to locals of this round, so it goes before the remaining probes
            // are cleared.
            Probe::Listener = {};
            Scene::Clear();
        }
    }
    EXPECT_EQ(mLog.Errors, Lines{});
}

TEST_F(SceneTree, AStaleHandleNeverReachesTheSlotsNextTenantAndCostsOneHook) {
    const Handle<Object> stale = Object::Create("Old");
    stale->Destroy();
    // Until the frame is over, a destroyed object can still be read through its handle.
    EXPECT_EQ(stale->Name(), "Old");
    Frames(1);
    Object::Create("New").Add<Probe>();
    EXPECT_FALSE(stale);

    bool frameWentOn = false;
    Probe::Listener = [&](Probe&, std::string_view hook) {
        // Using the dead handle breaks off this hook and logs one error. The late hook of the same
        // frame still comes, and the new object keeps its name.
        if (hook == "frame") stale->SetName("Wrong");
        frameWentOn |= hook == "late";
    };
    Frames(1);
    EXPECT_TRUE(frameWentOn);
    EXPECT_EQ(mLog.Errors.size(), 1u);
    EXPECT_TRUE(Scene::Find("New"));
}

TEST_F(SceneTree, ACloneCopiesFieldsAndTurnsInnerLinksToItself) {
    const Object& tree = Prefab(R"(<Object>
        <Probe name="Row" number="7" friend="Group/Icon" x="3">
          <Object name="Group"><Probe name="Icon" friend="../../../Outside"/></Object>
        </Probe>
        <Object name="Outside"/></Object>)")
                             .Instantiate();
    Object* row = tree.Find("Row");
    // The copy becomes a child of the very object it is made from. Its local x of 3 adds to the
    // row's 3, so it stands at 6. The link to the icon inside the row now leads to the copy's own
    // icon, while the icon's link to "Outside" still leads to the original.
    const Object& copy = row->Clone(row);
    EXPECT_EQ(copy.Get<Probe>()->Number, 7);
    EXPECT_EQ(copy.Position().x, 6);
    EXPECT_EQ(copy.Get<Probe>()->Friend.Get(), copy.Find("*/Icon"));
    EXPECT_EQ(copy.Find<Probe>("Group/Icon")->Friend.Get(), tree.Find("Outside"));
}

TEST_F(SceneTree, MistakesInATreeAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Oven/>", "unknown component \"Oven\""},
        {"<Probe heat='2'/>", "Probe has no attribute \"heat\""},
        {"<Probe number='two'/>", "\"two\" is no value for \"number\""},
        {"<Object><With.Probe x='1'/></Object>", "With.Probe has no attribute \"x\""},
        {"<Probe friend='Nobody'/>", "\"friend\" finds nothing at \"Nobody\""},
    };
    // Each text holds one mistake. Problems are found as the prefab is made, without instantiating
    // it.
    for (const auto& [xml, problem] : cases) {
        const Prefab prefab(xml);
        ASSERT_EQ(prefab.Problems().size(), 1u) << xml;
        EXPECT_EQ(prefab.Problems()[0].Text, problem);
    }
}

TEST_F(SceneTree, WorldPlacementSurvivesReparentingAndAFlatScale) {
    const Object& tree = Prefab(R"(<Object><Object name="Flat" x="1" rotation="90" scale="2 2 0"/>
                                           <Object name="Item" x="1" y="4"/></Object>)")
                             .Instantiate();
    Object& item = *tree.Find("Item");
    // The item stands 4 above the flat object. Turned back by 90 degrees and halved by the scale,
    // that is (2, 0, 0). The z scale of 0 cannot be divided by, yet z has to come out as 0.
    item.SetParentInPlace(tree.Find("Flat"));
    EXPECT_LT(glm::distance(item.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    // One unit of the item is still one unit along the world's x, so its own turn and size were
    // kept too.
    EXPECT_LT(glm::distance(item.LocalToWorld({1, 0, 0}), Vec3(2, 4, 0)), 1e-5f);
    item.Parent()->SetLocalPosition({5, 0, 0});
    EXPECT_NEAR(item.Position().x, 5, 1e-5f);
}

TEST_F(SceneTree, ClearingSparesWhatIsKept) {
    Object::Create("Layer", &Object::Create("Root")).KeepAcrossScenes();
    Scene::Clear();
    // "Root" was not marked itself but is still there, as the parent of what is kept. The main
    // camera is not kept.
    EXPECT_TRUE(Scene::Find("Root/Layer"));
    EXPECT_FALSE(Camera::Main());
}

TEST_F(SceneTree, PickingTakesTheColliderInFront) {
    const Object& tree = Prefab(R"(<Object><BoxCollider name="Front" depth="1" size="1 1"/>
                                           <BoxCollider name="Back" size="4 4"/></Object>)")
                             .Instantiate();
    // The front box reaches 0.5 to each side and the back one 2, so x = 0 hits both, 1 only the
    // back one and 3 neither.
    const auto pick = [](float x) { return BoxCollider::Pick(Camera::Main()->WorldToScreen({x, 0, 0})); };
    EXPECT_EQ(pick(0), tree.Find<BoxCollider>("Front"));
    EXPECT_EQ(pick(1), tree.Find<BoxCollider>("Back"));
    EXPECT_EQ(pick(3), nullptr);
    tree.Find("Front")->SetActive(false);
    EXPECT_EQ(pick(0), tree.Find<BoxCollider>("Back"));
}

TEST_F(SceneTree, APoolReusesWhatCameBack) {
    Prefab(R"(<ObjectPool name="Effects"><Object name="Puff"/></ObjectPool>)").Instantiate();
    auto& pool = *ObjectPool::Named("Effects");
    Object* first = pool.Spawn("Puff", {1, 2, 0});
    // Comes back after a second. Until then the pool has to hand out another object.
    pool.Despawn(*first, 1);
    EXPECT_NE(pool.Spawn("Puff", {}), first);
    Seconds(1);
    EXPECT_EQ(pool.Spawn("Puff", {}), first);
    EXPECT_EQ(pool.Spawn("Bang", {}), nullptr);
}

TEST_F(SceneTree, TapsBetweenTwoFramesAreAllSeen) {
    for (const float x : {10.0f, 20.0f}) {
        Input::TouchDown(0, {x, 0});
        Input::TouchUp(0);
    }
    std::vector<std::pair<ETouchPhase, float>> seen;
    // Both taps came before the first of these frames, so their four phases have to be queued. Six
    // frames leave room for more than four, which would show up as extra entries.
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        for (const Touch& touch : Input::Touches()) seen.emplace_back(touch.Phase, touch.Position.x);
    }
    using enum ETouchPhase;
    EXPECT_EQ(seen, (decltype(seen){{Began, 10}, {Ended, 10}, {Began, 20}, {Ended, 20}}));
}

}  // namespace
}  // namespace brisolet
