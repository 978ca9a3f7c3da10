/*
 * Small scenes are built from components that append their lifecycle steps to one shared journal,
 * and the tests compare that journal with an exact order or count its entries. Loading a scene
 * builds the tree first and then runs Awake and OnEnable; Step runs a frame of Start, Update and
 * LateUpdate and carries out pending destroys at its end. Clearing the journal between phases
 * limits an expectation to the steps recorded since then. The later tests let a component change
 * the tree from inside one of its own steps and check that the other nodes still get theirs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Node.h"
#include "core/Scene.h"
#include "core/Template.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Records every lifecycle step as "name:Step".
class Recorder : public Component {
  public:
    // Keeps a reference to the journal, not a copy, so the journal must outlive the component,
    // including the steps recorded while the engine shuts down.
    Recorder(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* step) { _journal.push_back(_name + ":" + step); }
    std::vector<std::string>& _journal;
    std::string _name;
};

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still records
    testing_support::TestEngine engine;
};

TEST_F(LifecycleTest, SceneBuild_CreatesAllNodesBeforeAwakeThenRunsCreatedStepsInHierarchyOrder) {
    bool childExistedAtFirstAwake = false;
    engine.LoadScene([&](Scene& scene) {
        Node& root = scene.CreateRoot("Root");
        root.AddComponent<Recorder>(journal, "root");
        Node& child = root.AddChild("Child");
        child.AddComponent<Recorder>(journal, "child");
        scene.CreateRoot("Second").AddComponent<Recorder>(journal, "second");
        // Three recorders exist by now, so an empty journal at the end of the build shows that no
        // Awake ran while nodes were still being added.
        childExistedAtFirstAwake = journal.empty();
    });
    EXPECT_TRUE(childExistedAtFirstAwake);
    // Awake and OnEnable run as a pair per component, parent before child, and a root's whole
    // subtree comes before the next root.
    EXPECT_EQ(journal, (std::vector<std::string>{"root:Awake", "root:OnEnable", "child:Awake",
                                                 "child:OnEnable", "second:Awake", "second:OnEnable"}));
    journal.clear();
    engine->Step();
    // Frames go phase by phase instead of node by node: the three Starts come before the first
    // Update, and the three Updates before the first LateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"root:Start", "child:Start", "second:Start", "root:Update",
                                                 "child:Update", "second:Update", "root:LateUpdate",
                                                 "child:LateUpdate", "second:LateUpdate"}));
    journal.clear();
    engine->Step();
    // Start belongs to a component's first frame, so the second frame has six entries where the
    // first had nine.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"root:Update", "child:Update", "second:Update", "root:LateUpdate",
                                        "child:LateUpdate", "second:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveNode_AwakesOnlyWhenFirstActivated_AndDeactivationDisablesSubtree) {
    Node* parent = nullptr;
    engine.LoadScene([&](Scene& scene) {
        parent = &scene.CreateRoot("Parent");
        // Deactivated before the recorders are added. The child's own flag is left alone; it stays
        // asleep because its parent is inactive.
        parent->SetActive(false);
        parent->AddComponent<Recorder>(journal, "parent");
        parent->AddChild("Child").AddComponent<Recorder>(journal, "child");
    });
    EXPECT_TRUE(journal.empty());
    // A frame must not wake an inactive subtree either, so the journal stays empty after a full
    // step.
    engine->Step();
    EXPECT_TRUE(journal.empty());

    // Activation acts inside the call: the four entries are there without a Step in between.
    parent->SetActive(true);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"parent:Awake", "parent:OnEnable", "child:Awake", "child:OnEnable"}));
    journal.clear();
    // Deactivation runs parent first, unlike destruction, which takes the child down before its
    // parent.
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"parent:OnDisable", "child:OnDisable"}));
    journal.clear();
    parent->SetActive(true);  // awoken already: enable only
    EXPECT_EQ(journal, (std::vector<std::string>{"parent:OnEnable", "child:OnEnable"}));
}

TEST_F(LifecycleTest, ComponentEnabledDuringUpdate_StartsAndUpdatesFromNextFrame) {
    struct Spawner : Component {
        std::vector<std::string>* journal = nullptr;
        bool spawned = false;
        void Update() override {
            // Without the flag, another "Late" node would be added on each Update, and the second
            // frame would record steps of two recorders.
            if (!spawned) {
                spawned = true;
                GetNode().AddChild("Late").AddComponent<Recorder>(*journal, "late");
            }
        }
    };
    // The journal pointer is set after AddComponent returns. That is early enough, since Update
    // first runs in the Step below.
    engine.LoadScene(
        [&](Scene& scene) { scene.CreateRoot("Root").AddComponent<Spawner>().journal = &journal; });
    engine->Step();
    // The new recorder is awoken and enabled in the middle of the frame but sits out the rest of
    // it, LateUpdate included. Its Start waits for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
    journal.clear();
    engine->Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, Destroy_IsDeferredToEndOfFrame_AndHandlesReadEmptyAfterwards) {
    Node* doomed = nullptr;
    engine.LoadScene([&](Scene& scene) {
        doomed = &scene.CreateRoot("Doomed");
        doomed->AddComponent<Recorder>(journal, "parent");
        doomed->AddChild("Child").AddComponent<Recorder>(journal, "child");
    });
    // Handles are taken while the objects live. After the destroying frame the raw pointer doomed
    // dangles, so the later checks go through the handles and a lookup by name.
    Handle<Node> node = doomed;
    Handle<Node> child = doomed->Find("Child");
    Handle<Recorder> recorder = doomed->GetComponent<Recorder>();
    // Uses up the Start steps, so that the frame examined below holds just updates and the
    // teardown.
    engine->Step();
    journal.clear();

    doomed->Destroy();
    EXPECT_TRUE(node.IsValid()) << "destroy waits for the end of the frame";
    EXPECT_TRUE(node->IsDestroying());
    engine->Step();
    EXPECT_FALSE(node.IsValid());
    EXPECT_FALSE(child.IsValid());
    EXPECT_FALSE(recorder.IsValid());
    EXPECT_EQ(engine->Scenes().ActiveScene()->FindRoot("Doomed"), nullptr);
    // A node marked for destruction still gets its Update and LateUpdate in that frame. Teardown
    // then goes child first, with OnDisable directly before OnDestroy for each component.
    EXPECT_EQ(journal, (std::vector<std::string>{"parent:Update", "child:Update", "parent:LateUpdate",
                                                 "child:LateUpdate", "child:OnDisable", "child:OnDestroy",
                                                 "parent:OnDisable", "parent:OnDestroy"}));
}

TEST_F(LifecycleTest, Template_BuildsTreeThenRunsLifecycle_InactiveCloneWaits) {
    // The builder runs once per clone, so both clones below record under the same names. It refers
    // to the fixture's journal, which outlives the template.
    Template popup("Popup", [&](Node& root) {
        root.AddComponent<Recorder>(journal, "popup");
        root.AddChild("Body").AddComponent<Recorder>(journal, "body");
    });
    Scene& scene = engine.LoadScene([](Scene& s) { s.CreateRoot("Canvas"); });
    Node& canvas = *scene.FindRoot("Canvas");

    // The scene is already live, so the clone's steps run before Instantiate returns, but not
    // before its tree is complete: popup and body both appear, in hierarchy order.
    Node& shown = scene.Instantiate(popup, &canvas);
    EXPECT_EQ(shown.Parent(), &canvas);
    EXPECT_EQ(shown.Name(), "Popup");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"popup:Awake", "popup:OnEnable", "body:Awake", "body:OnEnable"}));
    journal.clear();

    // With false the clone is built inactive and nothing wakes. Activating it later yields the
    // four entries held back here: Awake and OnEnable for popup and for body.
    Node& hidden = scene.Instantiate(popup, &canvas, false);
    EXPECT_TRUE(journal.empty());
    hidden.SetActive(true);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(LifecycleTest, Reparenting_UnderInactiveParentDisables_AndSiblingOrderFollowsMoves) {
    Node* a = nullptr;
    Node* b = nullptr;
    Node* hiddenParent = nullptr;
    engine.LoadScene([&](Scene& scene) {
        Node& root = scene.CreateRoot("Root");
        a = &root.AddChild("A");
        b = &root.AddChild("B");
        root.AddChild("C");
        hiddenParent = &scene.CreateRoot("Hidden");
        hiddenParent->SetActive(false);
        a->AddComponent<Recorder>(journal, "a");
    });
    // Drops a's Awake and OnEnable, so that the single entry expected further down can come only
    // from the moves.
    journal.clear();
    // A, B, C becomes B, A, C, which puts a at index 1. Moving a to the end then gives B, C, A, so
    // child 2 is A. Neither move records a step, because a stays active throughout.
    b->SetSiblingIndex(0);
    EXPECT_EQ(b->SiblingIndex(), 0);
    EXPECT_EQ(a->SiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(a->Parent()->Child(2).Name(), "A");

    // The new parent is inactive, so a is disabled within the call although its own active flag
    // was not changed. Path and Root follow the new parent at once.
    a->SetParent(hiddenParent);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:OnDisable"}));
    EXPECT_EQ(a->Path(), "Hidden/A");
    EXPECT_EQ(&a->Root(), hiddenParent);
}

TEST_F(LifecycleTest, FindComponents_InChildrenSkipsInactiveUnlessAsked_AndInParentWalksUp) {
    struct Marker : Component {};
    Node* root = nullptr;
    engine.LoadScene([&](Scene& scene) {
        root = &scene.CreateRoot("Root");
        Node& off = root->AddChild("Off");
        off.SetActive(false);
        off.AddChild("Deep").AddComponent<Marker>();
    });
    // Deep is active itself, but its parent Off is not, so the default search passes it by. The
    // argument true includes inactive nodes.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    Marker* deep = root->GetComponentInChildren<Marker>(true);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
    root->AddComponent<Marker>();
    // The upward search begins at the node itself: Deep's own marker is returned although Root now
    // has one too.
    EXPECT_EQ(deep->GetNode().GetComponentInParent<Marker>(), deep);
    // Find takes a path relative to the node. Two steps up from Deep, through Off, lead back to
    // Root, whose own marker is the answer.
    EXPECT_EQ(root->Find("Off/Deep")->Parent()->Parent()->GetComponentInParent<Marker>(),
              root->GetComponent<Marker>());
}

}  // namespace

namespace {

// Returns int so that the result compares with plain literals and with addedUpdates, which is
// signed because it uses -1.
int Count(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// Runs an action on its node once, in the step it was made for.
class Actor : public Component {
  public:
    enum class When { Awake, OnEnable, Update, OnDisable };
    Actor(When when, std::function<void(Node&)> act) : _when(when), _act(std::move(act)) {}

  protected:
    void Awake() override { Run(When::Awake); }
    void OnEnable() override { Run(When::OnEnable); }
    void Update() override { Run(When::Update); }
    void OnDisable() override { Run(When::OnDisable); }

  private:
    void Run(When when) {
        if (when == _when && _act) {
            // The exchange empties _act before the action runs. An action that brings the same
            // step round again, say by switching its node off and on, then finds nothing to run.
            // The temporary keeps the function alive during the call.
            std::exchange(_act, nullptr)(GetNode());
        }
    }
    When _when;
    std::function<void(Node&)> _act;
};

// Root/{A, B, C} and a second root Other. A carries recorders "a" and "a2"
// around an actor; B and C carry "b" and "c".
struct Siblings {
    Node* root = nullptr;
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    Node* other = nullptr;
    std::vector<std::string>* journal = nullptr;

    // Fills in the pointers while building, and steps run only after the build callback returns,
    // so even an Awake action can already use t.c or t.other. The actor stores a pointer to this
    // object, which must therefore stay in place until the action has run.
    void Build(Scene& scene, std::vector<std::string>& journalOfRun, Actor::When when,
               std::function<void(Siblings&, Node&)> act) {
        journal = &journalOfRun;
        root = &scene.CreateRoot("Root");
        a = &root->AddChild("A");
        b = &root->AddChild("B");
        c = &root->AddChild("C");
        other = &scene.CreateRoot("Other");
        a->AddComponent<Recorder>(journalOfRun, "a");
        a->AddComponent<Actor>(when, [this, act](Node& self) { act(*this, self); });
        // A second recorder after the actor gives A a component that is still waiting for its step
        // when the action changes the node.
        a->AddComponent<Recorder>(journalOfRun, "a2");
        b->AddComponent<Recorder>(journalOfRun, "b");
        c->AddComponent<Recorder>(journalOfRun, "c");
    }
};

struct MidWalkCase {
    std::string name;
    Actor::When when;
    std::function<void(Siblings&, Node& self)> act;
    std::string destroyed;  // the recorder whose node the action destroys
    // The default -1 means that the action adds no node, and the test then checks that "d" was
    // never awoken.
    int addedUpdates = -1;  // updates of "d" on a node the action adds, if it adds one
};

class MidWalk : public LifecycleTest, public ::testing::WithParamInterface<MidWalkCase> {};

// Whatever a node does to the tree in its own created or update step, every
// other node is awoken, enabled and updated exactly once a frame, and every
// component is on exactly when its node is active.
TEST_P(MidWalk, EveryOtherNodeKeepsItsSteps_AndOnMeansActive) {
    const MidWalkCase& c = GetParam();
    Siblings tree;
    engine.LoadScene([&](Scene& scene) { tree.Build(scene, journal, c.when, c.act); });
    // Two frames give a node present from the start two updates. An Update action fires in the
    // first, so the second shows whether the change left the walk in order.
    engine->StepFrames(2);

    for (const std::string n : {"b", "c", "d"}) {
        // The destroyed sibling must be torn down exactly once. Its other counts are skipped
        // because they depend on the step in which the action ran.
        if (n == c.destroyed) {
            EXPECT_EQ(Count(journal, n + ":OnDestroy"), 1) << n;
            continue;
        }
        if (n == "d" && c.addedUpdates < 0) {
            EXPECT_EQ(Count(journal, "d:Awake"), 0);
            continue;
        }
        EXPECT_EQ(Count(journal, n + ":Awake"), 1) << n;
        EXPECT_EQ(Count(journal, n + ":OnEnable"), 1) << n;
        // B and C expect 2. D expects 2 if added while the scene wakes, but 1 if added during the
        // first Update, since it joins from the next frame.
        EXPECT_EQ(Count(journal, n + ":Update"), n == "d" ? c.addedUpdates : 2) << n;
        EXPECT_EQ(Count(journal, n + ":OnDisable"), 0) << n;
    }
    for (const auto& root : engine->Scenes().ActiveScene()->Roots()) {
        // Asking for the base type Component with true collects the components of inactive nodes
        // as well, so one that was wrongly left on after a deactivation is caught.
        for (Component* component : root->GetComponentsInChildren<Component>(true)) {
            EXPECT_EQ(component->IsActiveAndEnabled(), component->GetNode().ActiveInHierarchy())
                << component->GetNode().Path();
        }
    }
}

// Pairs three steps with nine actions, which makes 27 cases with names such as
// "Awake_DestroysItself".
std::vector<MidWalkCase> MidWalkCases() {
    using W = Actor::When;
    std::vector<MidWalkCase> cases;
    for (auto [step, when] :
         {std::pair{"Awake", W::Awake}, {"OnEnable", W::OnEnable}, {"Update", W::Update}}) {
        // Copies step into a std::string, because + cannot join a plain C string to the literal
        // "_". The other parameters are captured by reference, which is fine as add is used only
        // within this loop pass.
        auto add = [&, step = std::string(step), when = when](const std::string& what, auto act,
                                                              std::string destroyed = "", int added = -1) {
            cases.push_back({step + "_" + what, when, act, std::move(destroyed), added});
        };
        // A leaves index 0 and B slides into it. A walk that simply went on to index 1 would meet
        // C and skip B. Here A also turns up again below C, which is still to be visited.
        add("MovesUnderALaterSibling", [](Siblings& t, Node& self) { self.SetParent(t.c); });
        add("MovesToTheEndOfItsSiblings", [](Siblings&, Node& self) { self.SetAsLastSibling(); });
        add("BecomesARoot", [](Siblings&, Node& self) { self.SetParent(nullptr); });
        add("MovesUnderAnotherRoot", [](Siblings& t, Node& self) { self.SetParent(t.other); });
        // A, B, C becomes C, A, B. A walk by index standing at 0 would go on to 1, meet A a second
        // time and miss C.
        add("MovesALaterSiblingFirst", [](Siblings& t, Node&) { t.c->SetAsFirstSibling(); });
        add("DestroysItself", [](Siblings&, Node& self) { self.Destroy(); });
        add(
            "DestroysASibling", [](Siblings& t, Node&) { t.b->Destroy(); }, "b");
        add("DeactivatesItself", [](Siblings&, Node& self) { self.SetActive(false); });
        add(
            "AddsASibling",
            [](Siblings& t, Node&) { t.root->AddChild("D").AddComponent<Recorder>(*t.journal, "d"); }, "",
            when == W::Update ? 1 : 2);
    }
    return cases;
}

// The generator puts the case name into the test's name, so names must be unique within the suite;
// the step prefix sees to that.
INSTANTIATE_TEST_SUITE_P(StructuralChanges, MidWalk, ::testing::ValuesIn(MidWalkCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct DisableWalkCase {
    std::string name;
    bool destroy;  // destroy Root, or else deactivate it
    std::function<void(Siblings&, Node& self)> act;
};

class DisableWalk : public LifecycleTest, public ::testing::WithParamInterface<DisableWalkCase> {};

// A node that moves in its disable step while its parent is deactivated or
// destroyed hides no sibling from the walk.
TEST_P(DisableWalk, EverySiblingIsDisabled_WhenANodeMovesInItsDisableStep) {
    const DisableWalkCase& c = GetParam();
    Siblings tree;
    engine.LoadScene([&](Scene& scene) { tree.Build(scene, journal, Actor::When::OnDisable, c.act); });
    // Runs the Start steps and a full frame first, so that the siblings are in normal running
    // state when the disable walk begins.
    engine->Step();
    journal.clear();
    // Destroy waits for the end of a frame and needs a Step, while SetActive(false) walks the
    // subtree before it returns.
    if (c.destroy) {
        tree.root->Destroy();
        engine->Step();
    } else {
        tree.root->SetActive(false);
    }
    for (const std::string n : {"b", "c"}) {
        // Exactly one OnDisable rules out both a sibling skipped by the walk and one disabled
        // twice. OnDestroy must follow in the destroy case and must be absent when Root is merely
        // hidden.
        EXPECT_EQ(Count(journal, n + ":OnDisable"), 1) << n;
        EXPECT_EQ(Count(journal, n + ":OnDestroy"), c.destroy ? 1 : 0) << n;
    }
    for (const auto& root : engine->Scenes().ActiveScene()->Roots()) {
        for (Component* component : root->GetComponentsInChildren<Component>(true)) {
            // When A moves under Other, which is active, its components have to end up on again
            // although the walk was switching them off. B and C stay off under Root.
            EXPECT_EQ(component->IsActiveAndEnabled(), component->GetNode().ActiveInHierarchy())
                << component->GetNode().Path();
        }
    }
}

// The actor sits on A, the first child, so each move shifts B and C while the walk still has them
// ahead of it.
INSTANTIATE_TEST_SUITE_P(
    StructuralChanges, DisableWalk,
    ::testing::Values(DisableWalkCase{"Hide_MovesToTheEnd", false,
                                      [](Siblings&, Node& self) { self.SetAsLastSibling(); }},
                      DisableWalkCase{"Hide_MovesUnderAnActiveRoot", false,
                                      [](Siblings& t, Node& self) { self.SetParent(t.other); }},
                      DisableWalkCase{"Destroy_MovesToTheEnd", true,
                                      [](Siblings&, Node& self) { self.SetAsLastSibling(); }}),
    [](const auto& info) { return info.param.name; });

TEST(LifecycleOrderTest, ComponentDisabledBeforeItsNodeIsActive_IsAwokenButNeitherEnabledNorUpdated) {
    // Covers two ways to reach the same state: the component is disabled before its first Awake,
    // either during the build or later on a node that has not been active yet.
    for (const bool duringBuild : {true, false}) {
        SCOPED_TRACE(duringBuild ? "disabled while the scene is built" : "disabled on an inactive node");
        std::vector<std::string> journal;
        // Each pass gets its own engine. The journal is declared before it and so is destroyed
        // after it.
        testing_support::TestEngine engine;
        Recorder* recorder = nullptr;
        engine.LoadScene([&](Scene& scene) {
            Node& host = scene.CreateRoot("Host");
            recorder = &host.AddComponent<Recorder>(journal, "r");
            if (duringBuild) {
                recorder->SetEnabled(false);
            } else {
                host.SetActive(false);
            }
        });
        if (!duringBuild) {
            recorder->SetEnabled(false);
            recorder->GetNode().SetActive(true);
        }
        engine->Step();
        // Awake depends on the node becoming active, not on the enabled flag. OnEnable and Start
        // depend on both.
        EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake"}));
        EXPECT_FALSE(recorder->IsActiveAndEnabled());
        journal.clear();
        recorder->SetEnabled(true);
        engine->Step();
        // Start was not used up by the frame spent disabled; it comes in the first frame after the
        // component is enabled.
        EXPECT_EQ(journal, (std::vector<std::string>{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
    }
}

TEST_F(LifecycleTest, DestroyingAComponent_WaitsForTheEndOfTheFrame_ThenItsHandleReadsEmpty) {
    Node* host = nullptr;
    engine.LoadScene([&](Scene& scene) {
        host = &scene.CreateRoot("Host");
        host->AddComponent<Recorder>(journal, "doomed");
        host->AddComponent<Recorder>(journal, "kept");
    });
    Handle<Recorder> doomed = host->GetComponent<Recorder>();
    engine->Step();
    journal.clear();

    doomed->Destroy();
    // An assertion, not an expectation, because the next lines follow the handle, and following an
    // empty one would stop the whole test process.
    ASSERT_TRUE(doomed.IsValid()) << "destroy waits for the end of the frame";
    EXPECT_TRUE(doomed->IsDestroying());
    EXPECT_NE(host->GetComponent<Recorder>(), doomed.Get()) << "a component being destroyed is not found";
    engine->Step();
    EXPECT_FALSE(doomed.IsValid());
    // The list drops the component only when the frame ends; "kept" and the node itself remain.
    EXPECT_EQ(host->Components().size(), 1u);
    EXPECT_EQ(journal, (std::vector<std::string>{"doomed:Update", "kept:Update", "doomed:LateUpdate",
                                                 "kept:LateUpdate", "doomed:OnDisable", "doomed:OnDestroy"}));
}

// A recorder that disables itself in its enable step.
class Quitter : public Recorder {
  public:
    using Recorder::Recorder;

  protected:
    void OnEnable() override {
        // The base step comes first, so the journal shows OnEnable before the OnDisable that the
        // next line causes.
        Recorder::OnEnable();
        SetEnabled(false);
    }
};

// A recorder that adds another recorder in its first enable step.
class Spawner : public Recorder {
  public:
    Spawner(std::vector<std::string>& journal, std::string name)
        : Recorder(journal, name), _journal(journal) {}

  protected:
    void OnEnable() override {
        Recorder::OnEnable();
        if (!_spawned) {
            // Later enable steps add nothing more, because the flag stays set for the component's
            // lifetime.
            _spawned = true;
            GetNode().AddComponent<Recorder>(_journal, "spawned");
        }
    }

  private:
    // Recorder keeps its own reference private, so a second one is held here to pass on to the
    // added recorder.
    std::vector<std::string>& _journal;
    bool _spawned = false;
};

TEST_F(LifecycleTest, EnableStep_SelfDisablingComponentNeverUpdates_ComponentAddedThereUpdatesAfterTheAdder) {
    engine.LoadScene([&](Scene& scene) {
        Node& host = scene.CreateRoot("Host");
        host.AddComponent<Quitter>(journal, "quitter");
        host.AddComponent<Spawner>(journal, "spawner");
    });
    // The quitter's OnDisable comes before the spawner is even awoken, so disabling takes effect
    // inside the enable step and is not put off to the end of the walk.
    EXPECT_EQ(journal, (std::vector<std::string>{"quitter:Awake", "quitter:OnEnable", "quitter:OnDisable",
                                                 "spawner:Awake", "spawner:OnEnable", "spawned:Awake",
                                                 "spawned:OnEnable"}));
    journal.clear();
    engine->StepFrames(2);
    // Six entries for the first frame and four for the second, none from the quitter. The spawned
    // recorder was enabled before the frame began, so it starts in the same frame as its adder.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"spawner:Start", "spawned:Start", "spawner:Update", "spawned:Update",
                                        "spawner:LateUpdate", "spawned:LateUpdate", "spawner:Update",
                                        "spawned:Update", "spawner:LateUpdate", "spawned:LateUpdate"}));
}

}  // namespace

namespace {

// The first activation awakes "later" while the actor is disabled. The second enables the actor,
// whose action switches the host off before the walk reaches "later" and "unawoken"; the walk must
// then leave both alone.
TEST_F(LifecycleTest, EnableStepThatDeactivatesItsNode_LeavesTheNodesLaterComponentsOff) {
    Node* host = nullptr;
    Actor* actor = nullptr;
    Recorder* later = nullptr;
    engine.LoadScene([&](Scene& scene) {
        host = &scene.CreateRoot("Host");
        host->AddComponent<Recorder>(journal, "first");
        actor = &host->AddComponent<Actor>(Actor::When::OnEnable, [](Node& self) { self.SetActive(false); });
        actor->SetEnabled(false);  // so that the later recorder is awoken before the actor acts
        later = &host->AddComponent<Recorder>(journal, "later");
    });
    host->SetActive(false);
    // The host is inactive, so this only sets the flag. The actor's enable step, and with it the
    // action, waits for the activation below.
    actor->SetEnabled(true);
    host->AddComponent<Recorder>(journal, "unawoken");
    host->SetActive(true);  // the actor's enable step deactivates the host again
    EXPECT_FALSE(host->ActiveSelf());
    EXPECT_FALSE(later->IsActiveAndEnabled());
    EXPECT_EQ(Count(journal, "later:OnEnable"), 1) << "enabled once, by the first activation only";
    EXPECT_EQ(Count(journal, "unawoken:Awake"), 0) << "an inactive node wakes nothing";
}

// A root that adds another root to its dying scene in its destroy step hides
// no root from the scene change.
TEST_F(LifecycleTest, SceneChange_DestroysEveryRoot_WhenADestroyStepAddsARoot) {
    struct RootMaker : Component {
        void OnDestroy() override {
            // Eight new roots join a scene of two while its roots are being destroyed, so the list
            // grows well beyond its size at the start of the walk.
            for (int i = 0; i < 8; ++i) {
                GetNode().GetScene()->CreateRoot("Late");
            }
        }
    };
    engine.LoadScene([&](Scene& scene) {
        scene.CreateRoot("Maker").AddComponent<RootMaker>();
        scene.CreateRoot("Next").AddComponent<Recorder>(journal, "next");
    });
    journal.clear();
    engine.LoadScene([](Scene&) {});
    // Next stands after Maker, so its two entries show that the walk went on past the root that
    // changed the list.
    EXPECT_EQ(journal, (std::vector<std::string>{"next:OnDisable", "next:OnDestroy"}));
}

}  // namespace
