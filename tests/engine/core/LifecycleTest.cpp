#include <gtest/gtest.h>

#include <string>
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
        childExistedAtFirstAwake = journal.empty();
    });
    EXPECT_TRUE(childExistedAtFirstAwake);
    EXPECT_EQ(journal, (std::vector<std::string>{"root:Awake", "root:OnEnable", "child:Awake",
                                                 "child:OnEnable", "second:Awake", "second:OnEnable"}));
    journal.clear();
    engine->Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"root:Start", "child:Start", "second:Start", "root:Update",
                                                 "child:Update", "second:Update", "root:LateUpdate",
                                                 "child:LateUpdate", "second:LateUpdate"}));
    journal.clear();
    engine->Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"root:Update", "child:Update", "second:Update", "root:LateUpdate",
                                        "child:LateUpdate", "second:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveNode_AwakesOnlyWhenFirstActivated_AndDeactivationDisablesSubtree) {
    Node* parent = nullptr;
    engine.LoadScene([&](Scene& scene) {
        parent = &scene.CreateRoot("Parent");
        parent->SetActive(false);
        parent->AddComponent<Recorder>(journal, "parent");
        parent->AddChild("Child").AddComponent<Recorder>(journal, "child");
    });
    EXPECT_TRUE(journal.empty());
    engine->Step();
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"parent:Awake", "parent:OnEnable", "child:Awake", "child:OnEnable"}));
    journal.clear();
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
            if (!spawned) {
                spawned = true;
                GetNode().AddChild("Late").AddComponent<Recorder>(*journal, "late");
            }
        }
    };
    engine.LoadScene(
        [&](Scene& scene) { scene.CreateRoot("Root").AddComponent<Spawner>().journal = &journal; });
    engine->Step();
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
    Handle<Node> node = doomed;
    Handle<Node> child = doomed->Find("Child");
    Handle<Recorder> recorder = doomed->GetComponent<Recorder>();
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
    EXPECT_EQ(journal, (std::vector<std::string>{"parent:Update", "child:Update", "parent:LateUpdate",
                                                 "child:LateUpdate", "child:OnDisable", "child:OnDestroy",
                                                 "parent:OnDisable", "parent:OnDestroy"}));
}

TEST_F(LifecycleTest, Template_BuildsTreeThenRunsLifecycle_InactiveCloneWaits) {
    Template popup("Popup", [&](Node& root) {
        root.AddComponent<Recorder>(journal, "popup");
        root.AddChild("Body").AddComponent<Recorder>(journal, "body");
    });
    Scene& scene = engine.LoadScene([](Scene& s) { s.CreateRoot("Canvas"); });
    Node& canvas = *scene.FindRoot("Canvas");

    Node& shown = scene.Instantiate(popup, &canvas);
    EXPECT_EQ(shown.Parent(), &canvas);
    EXPECT_EQ(shown.Name(), "Popup");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"popup:Awake", "popup:OnEnable", "body:Awake", "body:OnEnable"}));
    journal.clear();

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
    journal.clear();
    b->SetSiblingIndex(0);
    EXPECT_EQ(b->SiblingIndex(), 0);
    EXPECT_EQ(a->SiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(a->Parent()->Child(2).Name(), "A");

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
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    Marker* deep = root->GetComponentInChildren<Marker>(true);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
    root->AddComponent<Marker>();
    EXPECT_EQ(deep->GetNode().GetComponentInParent<Marker>(), deep);
    EXPECT_EQ(root->Find("Off/Deep")->Parent()->Parent()->GetComponentInParent<Marker>(),
              root->GetComponent<Marker>());
}

}  // namespace
