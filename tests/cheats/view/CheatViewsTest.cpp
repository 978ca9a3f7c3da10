// The cheat views over a registered class, built from small templates of
// this test in a resource folder of its own: a group's entries by kind, an
// operation's inputs and the typed text they take, an Enumerator's blocks,
// message styles, and the view configuration's faults.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cheats/api/CheatClassBuilder.h"
#include "cheats/api/CheatService.h"
#include "cheats/view/CheatButtonView.h"
#include "cheats/view/CheatEntryViews.h"
#include "cheats/view/CheatGroupView.h"
#include "cheats/view/CheatInputViews.h"
#include "cheats/view/CheatViewBuilder.h"
#include "cheats/view/CheatViewTemplate.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "rawinput/Input.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"

namespace {

using namespace cheats;
using K = CheatMethodTypes;

// The cheat class under test, with each method a different kind of cheat. It keeps plain records
// in public fields, so a test can click a view and then read what reached the object. Decks yields
// 1 and 2, and each value gets its own copy of Flip, with the IsOn and Watch that Flip depends on.
struct Sample {
    std::vector<std::string> runs;
    std::map<int, bool> on;
    std::map<int, std::vector<CheatCallback>> listeners;
    CheatMessageData message;

    // The quotes keep an empty name visible: true, 123 and an empty text give "true 123 ''".
    void Run(bool flag, int count, const std::string& name) {
        runs.push_back((flag ? "true " : "false ") + std::to_string(count) + " '" + name + "'");
    }
    std::vector<int> Decks() { return {1, 2}; }
    // Changes the state before calling the listeners, since a callback that redraws from IsOn
    // would otherwise see the old value. An unseen deck starts as false, so its first flip gives
    // true. A callback must not subscribe or unsubscribe for the same deck here, as that would
    // invalidate the running loop.
    void Flip(int deck) {
        on[deck] = !on[deck];
        for (const CheatCallback& callback : listeners[deck]) {
            callback();
        }
    }
    bool IsOn(int deck) { return on[deck]; }
    void Watch(int deck, const CheatCallback& callback, bool subscribe) {
        if (subscribe) {
            listeners[deck].push_back(callback);
        } else {
            // Removes by equality, so unsubscribing works only with a callback that compares equal
            // to the one passed at subscription.
            std::erase(listeners[deck], callback);
        }
    }
    CheatMessageData Status() { return message; }

    // The ids tie the methods together: decks depends on flip, and flip on is_on and watch. They
    // are plain strings, so the compiler does not catch a misspelt one. The placeholder in "Deck
    // {0}" takes the enumerated value, giving Deck 1 and Deck 2. Only name has a default, so count
    // starts empty and holds Run back until a number is typed.
    static CheatClassDescriptor CheatDescriptor() {
        const CheatGroup group("sample", "Sample");
        return CheatClassBuilder<Sample>(CheatClass("Sample"))
            .Method(&Sample::Run, CheatMethod("run", "Run", K::Operation), group,
                    CheatParameters{"flag", "count", {"name", "Ann"}})
            .Method(&Sample::Decks, CheatMethod("decks", "Decks", K::Enumerator), group,
                    CheatDependencies{"flip"})
            .Method(&Sample::Flip, CheatMethod("flip", "Deck {0}", K::Toggle), group, LinkedCheat{},
                    HideCheatView{}, CheatDependencies{"is_on", "watch"})
            .Method(&Sample::IsOn, CheatMethod("is_on", "", K::DataGetter), group, LinkedCheat{},
                    HideCheatView{})
            .Method(&Sample::Watch, CheatMethod("watch", "", K::Listener), group, LinkedCheat{},
                    CheatParameters{"deck", "callback", "subscribe"})
            .Method(&Sample::Status, CheatMethod("status", "Status", K::Message), group)
            .Build();
    }
};

engine::Node& Child(engine::Node& parent, const char* name) {
    engine::Node& node = parent.AddChild(name);
    engine::RequireRect(node);
    return node;
}

// Plain templates: enough parts for each view to work.
void RegisterTemplates(engine::Resources& resources) {
    RegisterCheatViewTemplate<CheatGroupView>(resources, "Views/Group",
                                              [](engine::Node&, CheatGroupView&) {});
    RegisterCheatViewTemplate<CheatSplitterView>(resources, "Views/Splitter",
                                                 [](engine::Node&, CheatSplitterView&) {});
    RegisterCheatViewTemplate<CheatOperationView>(
        resources, "Views/Operation", [](engine::Node& root, CheatOperationView& view) {
            // Apply is part of the template and so exists before the inputs are added; the view
            // has to keep it behind them, which the operation test checks.
            engine::Node& apply = Child(root, "Apply");
            apply.AddComponent<engine::Image>();
            view._applyButton = &apply.AddComponent<engine::Button>();
            view._root = root.GetHandle();
        });
    RegisterCheatViewTemplate<CheatToggleView>(resources, "Views/Toggle",
                                               [](engine::Node& root, CheatToggleView& view) {
                                                   root.AddComponent<engine::Image>();
                                                   view._toggleButton = &root.AddComponent<engine::Button>();
                                                   view._toggleOn = Child(root, "On").GetHandle();
                                                   view._toggleOff = Child(root, "Off").GetHandle();
                                               });
    RegisterCheatViewTemplate<CheatMessageView>(
        resources, "Views/Message", [](engine::Node& root, CheatMessageView& view) {
            view._dataText = &Child(root, "Text").AddComponent<engine::Text>();
            view._infoStyle = Child(root, "Info").GetHandle();
            view._warningStyle = Child(root, "Warning").GetHandle();
            view._errorStyle = Child(root, "Error").GetHandle();
        });
    RegisterCheatViewTemplate<CheatTextInputView>(
        resources, "Views/TextInput", [](engine::Node& root, CheatTextInputView& view) {
            root.AddComponent<engine::Image>();
            // The field sits on the view's own node, so selecting that node is enough to direct
            // typed text into it.
            view._inputField = &root.AddComponent<engine::TextInput>();
            view._cheatNameText = &Child(root, "Label").AddComponent<engine::Text>();
        });
    RegisterCheatViewTemplate<CheatBooleanInputView>(resources, "Views/BooleanInput",
                                                     [](engine::Node& root, CheatBooleanInputView& view) {
                                                         root.AddComponent<engine::Image>();
                                                         view._button = &root.AddComponent<engine::Button>();
                                                         view._toggleOn = Child(root, "On").GetHandle();
                                                         view._toggleOff = Child(root, "Off").GetHandle();
                                                     });
}

// Gives each test a fresh engine over its own temporary resource folder. The member order matters:
// the engine is built from the folder's path, so resources has to be declared before it, and the
// engine is then destroyed first. root belongs to the scene and is only borrowed here.
struct CheatViewsTest : ::testing::Test {
    engine::CaptureLog log;
    testing_support::TempFolder resources;
    testing_support::TestEngine engine{resources.Path()};
    engine::Node* root = nullptr;

    // Pastes views in as it stands, so it has to be a comma-separated list of quoted paths;
    // "Views/Group" becomes {"views":["Views/Group"]}. The stream is a temporary, closed at the
    // end of the statement, so the file is complete before a builder reads it. A second call
    // replaces the file.
    void WriteConfig(const std::string& views) {
        std::ofstream(resources / "CheatViewConfig.json") << R"({"views":[)" + views + "]}";
    }
    void SetUp() override {
        RegisterTemplates(engine->GetResources());
        engine::Scene& scene = engine.LoadScene([](engine::Scene&) {});
        root = &scene.CreateRoot("Screen");
        root->AddComponent<engine::Canvas>();
        engine::RequireRect(*root);
    }
    // The sample class's one group, built.
    CheatGroupView* BuildGroup(CheatService& service, Sample*& sample) {
        // The table has one class with one group, hence At(0) and front(). The Sample comes from
        // the registered class rather than from the test, so it is handed back through the
        // parameter.
        const CheatGroupsByClass registered = service.RegisterCheats(std::nullopt);
        sample = registered.At(0).first->Instance().As<Sample>();
        auto builder = CheatViewBuilder::Make(engine->GetResources());
        auto* group = builder->BuildView<CheatGroupView>(*root, std::nullopt, "");
        group->Initialize(*registered.At(0).second.front(), builder);
        engine->Step();
        return group;
    }
    // Reduces the group to entry names in child order, with -- for a splitter. Only direct
    // children count, and nodes that are neither are skipped.
    static std::vector<std::string> Shape(const CheatGroupView& group) {
        std::vector<std::string> shape;
        for (const auto& child : group.GetNode().Children()) {
            if (auto* entry = child->GetComponent<CheatEntryView>()) {
                shape.push_back(entry->Reference()->Name());
            } else if (child->GetComponent<CheatSplitterView>() != nullptr) {
                shape.push_back("--");
            }
        }
        return shape;
    }
};

// Lists the path of each template from RegisterTemplates; a view whose path is left out can't be
// built, even though its template is registered.
const char* AllViews =
    R"("Views/Group","Views/Splitter","Views/Operation","Views/Toggle","Views/Message","Views/TextInput",)"
    R"("Views/BooleanInput")";

TEST_F(CheatViewsTest, Group_BuildsEntriesByKind_AnEnumeratorsBlocksBetweenSplitters_EachCopyOnItsOwnValue) {
    WriteConfig(AllViews);
    CheatService service(*engine, CheatClassTable().Add<Sample>());
    Sample* sample = nullptr;
    CheatGroupView* group = BuildGroup(service, sample);
    // Decks, Flip, IsOn and Watch have no entry under their own names; in their place stand the
    // two blocks, each a Flip copy named after its value.
    EXPECT_EQ(Shape(*group),
              (std::vector<std::string>{"Run", "--", "--", "Deck 1", "--", "Deck 2", "--", "Status"}));

    std::vector<CheatToggleView*> toggles = group->GetNode().GetComponentsInChildren<CheatToggleView>();
    ASSERT_EQ(toggles.size(), 2u);
    // The click runs Flip(2), which sets on[2] and calls the listeners of deck 2; that callback is
    // what redraws the toggle.
    toggles[1]->_toggleButton->Click();
    EXPECT_TRUE(sample->on[2]);
    EXPECT_FALSE(sample->on[1]) << "each copy runs on its own value";
    EXPECT_FALSE(toggles[0]->_toggleOn->ActiveSelf());
    EXPECT_TRUE(toggles[1]->_toggleOn->ActiveSelf()) << "redrawn through its own listener copy";
    EXPECT_FALSE(toggles[1]->_toggleOff->ActiveSelf());

    toggles[0]->GetNode().Destroy();
    // The step lets the destruction finish before the listeners are checked.
    engine->Step();
    EXPECT_TRUE(sample->listeners[1].empty()) << "a destroyed entry unsubscribes";
    EXPECT_EQ(sample->listeners[2].size(), 1u);
}

TEST_F(CheatViewsTest, Operation_TakesTypedInput_AndRunsOnlyWhenEveryInputIsValid) {
    WriteConfig(AllViews);
    CheatService service(*engine, CheatClassTable().Add<Sample>());
    Sample* sample = nullptr;
    CheatGroupView* group = BuildGroup(service, sample);
    auto* run = group->GetNode().GetComponentInChildren<CheatOperationView>();
    ASSERT_EQ(run->InputFields().size(), 3u);
    // The inputs follow the parameter order of Run: flag, count, name. The casts check which view
    // each type was given.
    auto* flag = dynamic_cast<CheatBooleanInputView*>(run->InputFields()[0].Get());
    auto* count = dynamic_cast<CheatTextInputView*>(run->InputFields()[1].Get());
    auto* name = dynamic_cast<CheatTextInputView*>(run->InputFields()[2].Get());
    ASSERT_TRUE(flag && count && name) << "a switch for the boolean, text fields for the others";
    EXPECT_EQ(count->_inputField->GetContentType(), engine::TextInput::ContentType::WholeNumber);
    EXPECT_EQ(name->_inputField->GetText(), "Ann") << "prefilled with the default";
    EXPECT_EQ(run->GetNode().Children().back()->Name(), "Apply") << "the button comes after the inputs";

    run->_applyButton->Click();
    EXPECT_TRUE(sample->runs.empty()) << "the count is empty";
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << "not even tried";

    // Typed text goes to the selected node and is in the field after the next step. The field
    // takes whole numbers, so of 12a3 the letter is dropped and 123 stays.
    engine->Extension<engine::EventSystem>().SetSelected(&count->GetNode());
    engine->Extension<engine::Input>().TypeText("12a3");
    engine->Step();
    EXPECT_EQ(count->_inputField->GetText(), "123");
    flag->_button->Click();
    // Clears the default Ann: empty is a valid text but not a valid int, so this must not hold the
    // run back as the empty count did.
    name->_inputField->SetText("");
    run->_applyButton->Click();
    EXPECT_EQ(sample->runs, (std::vector<std::string>{"true 123 ''"})) << "a text may stay empty";
}

TEST_F(CheatViewsTest, Message_NoneHidesTheEntry_OtherTypesShowOnlyTheirStyle) {
    WriteConfig(AllViews);
    CheatService service(*engine, CheatClassTable().Add<Sample>());
    Sample* sample = nullptr;
    CheatGroupView* group = BuildGroup(service, sample);
    // The default message is of type None, so the entry is already inactive; true makes the search
    // include inactive nodes, and without it the entry would not be found.
    auto* status = group->GetNode().GetComponentInChildren<CheatMessageView>(true);
    EXPECT_FALSE(status->GetNode().ActiveSelf());
    sample->message = {CheatMessageTypes::Warning, "low on rum"};
    status->Refresh();
    EXPECT_TRUE(status->GetNode().ActiveSelf());
    EXPECT_EQ(status->_dataText->GetText(), "low on rum");
    EXPECT_EQ((std::vector<bool>{status->_infoStyle->ActiveSelf(), status->_warningStyle->ActiveSelf(),
                                 status->_errorStyle->ActiveSelf()}),
              (std::vector<bool>{false, true, false}));
}

TEST_F(CheatViewsTest, ViewConfig_FaultsAreLoggedWithTheirTexts) {
    // Has to come before WriteConfig, since it needs the folder without a config file.
    EXPECT_EQ(CheatViewBuilder::Make(engine->GetResources()), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).back(),
              "Cheat view config not found! Cheats will not be available.\n"
              "Make sure you have it under the resources folder in your project.");

    // One good entry, one path without a template and one duplicate. The last two are each logged
    // and passed over, and the builder is still made.
    WriteConfig(R"("Views/Splitter","Views/Nowhere","Views/Splitter")");
    auto builder = CheatViewBuilder::Make(engine->GetResources());
    ASSERT_NE(builder, nullptr);
    // Toggle has a registered template but is not listed in this config, so the lookup fails.
    EXPECT_EQ(builder->BuildView<CheatToggleView>(*root, std::nullopt, ""), nullptr);
    EXPECT_NE(builder->BuildView<CheatSplitterView>(*root, std::nullopt, "Views/Missing"), nullptr)
        << "the standard template stands in for a missing custom one";
    builder->BuildView<CheatSplitterView>(*root, std::nullopt, "Views/Missing");
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    // Only the last four are compared, as the missing config was logged before them. Two come from
    // Make and one from each failed lookup; a second error for Views/Missing would shift the
    // window and fail the check.
    EXPECT_EQ(std::vector<std::string>(errors.end() - 4, errors.end()),
              (std::vector<std::string>{
                  "CheatViewConfig: cheat prefab cannot be null!",
                  "CheatViewConfig: cheat prefab CheatSplitterView (name Splitter) is already "
                  "registered!",
                  "Couldn't find CheatToggleView prefab in view config!",
                  "Couldn't find custom cheat view Views/Missing!"}))
        << "a missing custom view is looked for once";
}

}  // namespace
