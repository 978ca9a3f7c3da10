// Registration: context matching, class references, grouping, dependencies,
// Enumerator copies and their execution, failures, releasing, quick access.

#include "cheats/api/CheatService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "cheats/api/CheatClassBuilder.h"
#include "cheats/api/CheatMethodReferenceEnum.h"
#include "core/Log.h"
#include "support/TestEngine.h"

using namespace cheats;
using K = CheatMethodTypes;

namespace {

// Smallest class that can be registered; its single method makes one group with one cheat.
struct Plain {
    int calls = 0;
    void Run() { ++calls; }
};

// Builds a descriptor whose parts the tests then change by hand. Without a key the class has no
// context and is matched by the absent key, std::nullopt. Without an order the descriptor's
// sorting order stays unset, which is different from setting it to 0.
CheatClassDescriptor PlainClass(std::string name, const std::optional<std::string>& key = std::nullopt,
                                std::optional<int> order = std::nullopt) {
    CheatClassDescriptor d =
        CheatClassBuilder<Plain>(CheatClass(std::move(name)))
            .Method(&Plain::Run, CheatMethod("run", "Run", K::Operation), CheatGroup("g", "G"))
            .Build();
    if (key) {
        d.context = CheatContext(key);
    }
    if (order) {
        d.sortingOrder = CheatSortingOrder(*order);
    }
    return d;
}

// Keeps the map's own order, so a comparison with a list of names checks the order of registration
// as well as its contents.
std::vector<std::string> ClassNames(const CheatGroupsByClass& map) {
    std::vector<std::string> names;
    for (const auto& [classReference, groups] : map) {
        names.push_back(classReference->Name());
    }
    return names;
}

// Reduces references to ids in their given order, since most tests care about sequence. Ids may
// repeat, as with two cheats called "get", and the repeats are kept.
std::vector<std::string> Ids(const std::vector<CheatMethodReferencePtr>& methods) {
    std::vector<std::string> ids;
    ids.reserve(methods.size());
    for (const auto& m : methods) {
        ids.push_back(m->Id());
    }
    return ids;
}

// Gives each test its own engine and log capture. The service is declared last and refers to the
// engine, so it is destroyed before the engine goes.
struct CheatServiceTest : ::testing::Test {
    testing_support::TestEngine engine;
    engine::CaptureLog log;

    // Registers the classes with the absent key and returns the groups of the only one.
    std::vector<CheatGroupReferencePtr> GroupsOf(CheatClassDescriptor descriptor) {
        // The service is kept in the fixture, not in a local, so that a test can look into its
        // registers after this helper returns. A second call replaces it.
        service = std::make_unique<CheatService>(engine.Get(), CheatClassTable().Add(std::move(descriptor)));
        CheatGroupsByClass registered = service->RegisterCheats(std::nullopt);
        // ASSERT macros cannot be used in a function that returns a value, so a wrong count is
        // only recorded here, and the next line covers the empty map.
        EXPECT_EQ(registered.Size(), 1u);
        return registered.Empty() ? std::vector<CheatGroupReferencePtr>{} : registered.At(0).second;
    }

    // Empty until a test makes one, either through GroupsOf or directly; some tests use a local
    // service instead.
    std::unique_ptr<CheatService> service;
};

// ---- Context match and the log line ----

TEST_F(CheatServiceTest, RegisterCheats_TakesOnlyClassesOfTheKeyInTableOrderAndLogsTheirNumberTwice) {
    struct Case {
        std::optional<std::string> key;
        std::vector<std::string> classes;
        std::string line;
    };
    const std::vector<Case> cases = {
        {std::nullopt, {"App", "More App"}, "2 cheat classes found, registered 2 by context key: null"},
        {"GameContext", {"Game"}, "1 cheat classes found, registered 1 by context key: GameContext"},
        {"Missing", {}, "0 cheat classes found, registered 0 by context key: Missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The table mixes two classes without a context with two that have different ones, so each
        // key must pick its own and leave the rest, and table order shows in "App" before "More
        // App".
        CheatClassTable table;
        table.Add(PlainClass("App"))
            .Add(PlainClass("Game", "GameContext"))
            .Add(PlainClass("More App"))
            .Add(PlainClass("Other", "OtherContext"));
        // This class has no context, so the absent key would pick it up if its class annotation
        // were still there. The expected count of 2 shows that a descriptor without the annotation
        // is not even counted as found.
        CheatClassDescriptor unmarked = PlainClass("Unmarked");
        unmarked.cheatClass.reset();
        table.Add(std::move(unmarked));
        // A service per case means the registers hold only what this one key brought in.
        CheatService cheats(engine.Get(), std::move(table));
        // Clears earlier lines so that the list compared below can hold nothing but the line
        // written by the registration itself.
        log.Clear();

        CheatGroupsByClass registered = cheats.RegisterCheats(c.key);

        EXPECT_EQ(ClassNames(registered), c.classes);
        EXPECT_EQ(ClassNames(cheats.CheatGroupsRegister()), c.classes);
        EXPECT_EQ(cheats.CheatsRegister().Size(), c.classes.size());
        // Comparing the whole list proves that there is exactly one line, even for a key that
        // matches nothing.
        EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{c.line});
    }
}

TEST_F(CheatServiceTest, ClassReference_CarriesTheClassAnnotationsAndAFreshInstance) {
    // Records the instances handed to the virtual hook, so the test can compare them with the ones
    // the references carry.
    struct Watching : CheatService {
        using CheatService::CheatService;
        std::vector<CheatObject> seen;
        void ClassInstanceHandler(const CheatObject& instance) override { seen.push_back(instance); }
    };
    CheatClassDescriptor styled = PlainClass("Styled", "GameContext", 9999);
    styled.hideCheatView = HideCheatView{};
    styled.colorScheme = CheatColorScheme(CheatColorSchemes::BlueAndWhite);
    Watching cheats(engine.Get(), CheatClassTable().Add(std::move(styled)));

    CheatGroupsByClass first = cheats.RegisterCheats("GameContext");
    // The same key is registered twice on purpose; the checks below rely on both results being
    // alive together.
    CheatGroupsByClass second = cheats.RegisterCheats("GameContext");

    const CheatClassReference& reference = *first.At(0).first;
    EXPECT_EQ(reference.SortingOrder(), 9999);
    EXPECT_TRUE(reference.IsHidden());
    EXPECT_EQ(reference.Context()->Key, "GameContext");
    EXPECT_EQ(reference.ColorScheme()->Scheme, CheatColorSchemes::BlueAndWhite);
    // One class registered twice gives two calls of the hook, one for each instance made.
    ASSERT_EQ(cheats.seen.size(), 2u);
    EXPECT_EQ(cheats.seen[0], reference.Instance());
    // Every registration makes new references and a new instance.
    EXPECT_NE(first.At(0).first, second.At(0).first);
    EXPECT_NE(first.At(0).second[0]->CheatReferences()[0]->ClassInstance(),
              second.At(0).second[0]->CheatReferences()[0]->ClassInstance());
    // Registering again adds to the register and does not replace the earlier entry, so one class
    // now appears twice.
    EXPECT_EQ(cheats.CheatGroupsRegister().Size(), 2u);

    // A class's colour scheme is not passed on to its methods; without a sorting order a class counts as -1.
    EXPECT_FALSE(first.At(0).second[0]->CheatReferences()[0]->ColorScheme().has_value());
    // GroupsOf builds a separate service in the fixture, so the two entries in the local one do
    // not disturb the count.
    EXPECT_EQ(GroupsOf(PlainClass("Unordered")).size(), 1u);
    EXPECT_EQ(service->CheatGroupsRegister().At(0).first->SortingOrder(), -1);
}

// ---- Method references and grouping ----

struct Grouped {
    // The bodies are empty because only the annotations given at registration decide the grouping.
    void M1() {}
    void M2() {}
    void M3() {}
    void M4() {}
    void M5() {}
    void M6() {}
    void M7() {}
};

TEST_F(CheatServiceTest, Grouping_IsByIdInOrderOfFirstMethodWithAStableSortInsideEachGroup) {
    // The ids arrive in the order g1, g2, g1, g1, g1, none, none. A group is created by the first
    // method that names its id, so g1 comes first and keeps the name "First" even though m3 calls
    // it "Renamed".
    auto groups = GroupsOf(
        CheatClassBuilder<Grouped>(CheatClass("Grouped"))
            .Method(&Grouped::M1, CheatMethod("m1", "M1"), CheatGroup("g1", "First"), CheatSortingOrder(5))
            .Method(&Grouped::M2, CheatMethod("m2", "M2"), CheatGroup("g2", "Second"))
            .Method(&Grouped::M3, CheatMethod("m3", "M3"), CheatGroup("g1", "Renamed"))
            .Method(&Grouped::M4, CheatMethod("m4", "M4"), CheatGroup("g1", "First"), CheatSortingOrder(0))
            .Method(&Grouped::M5, CheatMethod("m5", "M5"), CheatGroup("g1", "First"))
            .Method(&Grouped::M6, CheatMethod("m6", "M6"), CheatGroup("A"))
            .Method(&Grouped::M7, CheatMethod("m7", "M7"), CheatGroup("B"))
            .Build());

    // Seven methods fall into three groups: four in g1, one in g2 and two under the empty id. The
    // ASSERT protects the indexing below.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->Id(), "g1");
    EXPECT_EQ(groups[0]->Name(), "First");
    // Orders 5, none, 0, none become none, none, 0, 5; equal orders keep declaration order.
    EXPECT_EQ(Ids(groups[0]->CheatReferences()), (std::vector<std::string>{"m3", "m5", "m4", "m1"}));
    EXPECT_EQ(Ids(groups[1]->CheatReferences()), std::vector<std::string>{"m2"});
    // Groups named without an id share the empty id and the first one's name.
    EXPECT_EQ(groups[2]->Id(), "");
    // The method in "B" joins the group that "A" opened, because grouping looks at the id alone.
    EXPECT_EQ(groups[2]->Name(), "A");
    EXPECT_EQ(Ids(groups[2]->CheatReferences()), (std::vector<std::string>{"m6", "m7"}));
    // The register keeps creation order.
    EXPECT_EQ(Ids(service->CheatsRegister().At(0).second),
              (std::vector<std::string>{"m1", "m2", "m3", "m4", "m5", "m6", "m7"}));
}

TEST_F(CheatServiceTest, MethodReference_TakesItsOwnAnnotationsAndTheClassContext) {
    CheatClassDescriptor d = PlainClass("Annotated", "GameContext");
    // A reference into the descriptor's own vector, so all changes must be made before the
    // descriptor is moved into the table.
    CheatMethodDescriptor& run = d.methods[0];
    run.hideCheatView = HideCheatView{};
    run.sortingOrder = CheatSortingOrder(4);
    run.customView = CustomCheatView("Cheats/MyView");
    run.linkedCheat = LinkedCheat{2};
    run.colorScheme = CheatColorScheme(CheatColorSchemes::RedAndWhite);
    service = std::make_unique<CheatService>(engine.Get(), CheatClassTable().Add(std::move(d)));

    // The returned map is a temporary that ends with this statement. The reference stays usable
    // because the service's registers go on holding the cheat.
    const CheatMethodReference& m =
        *service->RegisterCheats("GameContext").At(0).second[0]->CheatReferences()[0];

    EXPECT_EQ(m.Id(), "run");
    EXPECT_EQ(m.MethodType(), K::Operation);
    EXPECT_EQ(m.Group().Id, "g");
    EXPECT_TRUE(m.IsHidden());
    EXPECT_EQ(m.SortingOrder(), 4);
    EXPECT_EQ(m.CustomViewId(), "Cheats/MyView");
    EXPECT_EQ(m.Link()->LinkId, 2);
    EXPECT_EQ(m.ColorScheme()->Scheme, CheatColorSchemes::RedAndWhite);
    // The context was set on the class only; the method and, further down, its group both report
    // it.
    EXPECT_EQ(m.Context()->Key, "GameContext");
    EXPECT_TRUE(m.Dependencies().empty());
    EXPECT_EQ(service->CheatGroupsRegister().At(0).second[0]->Context()->Key, "GameContext");
}

TEST_F(CheatServiceTest, MethodWithoutGroup_IsLeftOutWithAnErrorAndTheRestRegisters) {
    CheatClassDescriptor d = PlainClass("ignored");
    // The type name and the displayed class name differ here so that the expected error text shows
    // which one is used: the type name.
    d.typeName = "Broken";
    // Copied from a valid method, so the absent group is the only reason left for it to be
    // refused.
    CheatMethodDescriptor lost = d.methods[0];
    lost.cheatMethod = CheatMethod("lost_id", "Lost");
    lost.cheatGroup.reset();
    // Without a method annotation this is an ordinary member, not a faulty cheat. It is passed
    // over silently, which is why a single error is expected below.
    CheatMethodDescriptor unmarked = d.methods[0];
    unmarked.cheatMethod.reset();
    d.methods.push_back(lost);
    d.methods.push_back(unmarked);

    auto groups = GroupsOf(std::move(d));

    EXPECT_EQ(
        log.Texts(engine::LogLevel::Error),
        std::vector<std::string>{"Broken: cheat \"Lost\" (id \"lost_id\") missing CheatGroup attribute.\n"
                                 "CheatGroup attribute is mandatory for now"});
    ASSERT_EQ(groups.size(), 1u);
    // Neither addition appears, and the valid method beside them still registers.
    EXPECT_EQ(Ids(groups[0]->CheatReferences()), std::vector<std::string>{"run"});
}

// ---- Dependencies ----

struct Dependent {
    // The two getters in the main group return opposite values, so executing a dependency reveals
    // which of them it is bound to.
    void Toggle() {}
    bool Get() { return true; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the shape under test
    void Listen(CheatCallback, bool) {}
    bool SecondGet() { return false; }
    bool Elsewhere() { return true; }
    void Loner() {}
};

TEST_F(CheatServiceTest, Dependencies_AreLookedUpByIdInsideTheGroupInIdOrderThenGroupOrder) {
    // Three methods share the id "get", two in "main" and one in "other", to show that a lookup
    // takes each match in its own group and none outside it. "nothing" matches no method and is
    // simply dropped. The order of 3 moves the first getter behind the second.
    auto groups = GroupsOf(
        CheatClassBuilder<Dependent>(CheatClass("Dependent"))
            .Method(&Dependent::Toggle, CheatMethod("toggle", "Toggle", K::Toggle),
                    CheatGroup("main", "Main"), CheatDependencies{"get", "listen", "nothing"})
            .Method(&Dependent::Get, CheatMethod("get", "", K::DataGetter), CheatGroup("main", "Main"),
                    CheatSortingOrder(3))
            .Method(&Dependent::Listen, CheatMethod("listen", "", K::Listener), CheatGroup("main", "Main"))
            .Method(&Dependent::SecondGet, CheatMethod("get", "", K::DataGetter), CheatGroup("main", "Main"))
            .Method(&Dependent::Elsewhere, CheatMethod("get", "", K::DataGetter),
                    CheatGroup("other", "Other"))
            .Method(&Dependent::Loner, CheatMethod("loner", "Loner", K::Operation),
                    CheatGroup("other", "Other"), CheatDependencies{"toggle"})
            .Build());

    const auto& main = groups[0]->CheatReferences();  // toggle, listen, get (second), get (order 3)
    ASSERT_EQ(main.size(), 4u);
    const CheatMethodReference& toggle = *main[0];
    // Two matches for "get" plus one for "listen" make three. Ids are followed in the order they
    // were declared, so both getters come before the listener, although the listener stands ahead
    // of them in the group.
    ASSERT_EQ(toggle.Dependencies().size(), 3u);
    EXPECT_EQ(toggle.Dependencies()[0], main[2]);  // the second "get", first in group order
    EXPECT_EQ(toggle.Dependencies()[1], main[3]);
    EXPECT_EQ(toggle.Dependencies()[2], main[1]);
    // False can only come from SecondGet, which confirms that group order, not declaration order,
    // ranks methods with the same id.
    EXPECT_EQ(toggle.Dependencies()[0]->Execute(), CheatValue(false));
    EXPECT_TRUE(main[1]->Dependencies().empty());
    // "toggle" lives in another group, so the loner finds nothing.
    EXPECT_TRUE(groups[1]->CheatReferences()[1]->Dependencies().empty());
}

// Three empty methods used for a two-step loop and a self-reference.
struct Cyclic {
    void A() {}
    void B() {}
    void C() {}
};

TEST_F(CheatServiceTest, Dependencies_ThatWouldCloseACycleAreLeftOutWithAWarning) {
    // Links are made in method order. "a" to "b" comes first and is accepted; "b" to "a" would
    // then lead back to where it started and is refused. "c" names itself, the shortest possible
    // cycle.
    auto groups =
        GroupsOf(CheatClassBuilder<Cyclic>(CheatClass("Cyclic"))
                     .Method(&Cyclic::A, CheatMethod("a", "A"), CheatGroup("g"), CheatDependencies{"b"})
                     .Method(&Cyclic::B, CheatMethod("b", "B"), CheatGroup("g"), CheatDependencies{"a"})
                     .Method(&Cyclic::C, CheatMethod("c", "C"), CheatGroup("g"), CheatDependencies{"c"})
                     .Build());
    const auto& methods = groups[0]->CheatReferences();
    // Only the link that closes the loop is dropped, so the one accepted earlier survives.
    EXPECT_EQ(Ids(methods[0]->Dependencies()), std::vector<std::string>{"b"});
    EXPECT_TRUE(methods[1]->Dependencies().empty());
    EXPECT_TRUE(methods[2]->Dependencies().empty());
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Warning),
        (std::vector<std::string>{
            "Cyclic: cheat \"B\" (id \"b\") dependency \"a\" would close a dependency cycle and is left out",
            "Cyclic: cheat \"C\" (id \"c\") dependency \"c\" would close a dependency cycle and is left "
            "out"}));
}

// ---- Enumerators ----

struct Levels {
    // Counts the calls of both listing methods, so a single number can show that List ran once and
    // Unlisted not at all.
    int listings = 0;
    std::vector<int> toggled;
    std::vector<std::pair<int, int>> added;
    std::vector<int> on;

    // The values differ from their positions 0, 1 and 2, so a test can tell a value from a link
    // number.
    std::vector<int> List() {
        ++listings;
        return {3, 5, 8};
    }
    void ToggleLevel(int level) { toggled.push_back(level); }
    // A level is on as soon as it appears in the recorded toggles.
    bool IsOn(int level) { return std::find(toggled.begin(), toggled.end(), level) != toggled.end(); }
    // Records both arguments, which shows where the enumerated value ends up among the parameters.
    void AddToLevel(int level, int amount) { added.emplace_back(level, amount); }
    std::vector<int> Unlisted() {
        ++listings;
        return {1};
    }
};

// An Enumerator whose dependencies are templates: methods marked with LinkedCheat that take a
// listed value as their first parameter. "level_toggle" depends in turn on "level_get", which
// gives a second layer to copy. The order of 2 puts the toggle last in its group, and the other
// Enumerator names no dependencies.
CheatClassDescriptor LevelsClass() {
    return CheatClassBuilder<Levels>(CheatClass("Levels"))
        .Method(&Levels::List, CheatMethod("levels", "Levels", K::Enumerator), CheatGroup("levels", "Levels"),
                CheatDependencies{"level_toggle", "level_add"},
                CheatColorScheme(CheatColorSchemes::GreenAndWhite))
        .Method(&Levels::ToggleLevel, CheatMethod("level_toggle", "Toggle level {0}", K::Toggle),
                CheatGroup("levels", "Levels"), LinkedCheat{}, HideCheatView{},
                CheatDependencies{"level_get"}, CheatColorScheme(CheatColorSchemes::RedAndWhite),
                CheatSortingOrder(2))
        .Method(&Levels::IsOn, CheatMethod("level_get", "Level {0} on, {0}!", K::DataGetter),
                CheatGroup("levels", "Levels"), LinkedCheat{}, HideCheatView{})
        .Method(&Levels::AddToLevel, CheatMethod("level_add", "Add to level", K::Operation),
                CheatGroup("levels", "Levels"), LinkedCheat{}, CheatParameters{"level", {"amount", 1}},
                CustomCheatView("Cheats/Add"))
        .Method(&Levels::Unlisted, CheatMethod("unlisted", "Unlisted", K::Enumerator),
                CheatGroup("levels", "Levels"))
        .Build();
}

TEST_F(CheatServiceTest, Enumerator_GetsOneCopyPerValueAndTemplateThenTheTemplates) {
    auto groups = GroupsOf(LevelsClass());
    const auto& methods =
        groups[0]->CheatReferences();  // levels, level_get, level_add, unlisted, level_toggle
    const CheatMethodReference& levels = *methods[0];
    // The object the copies run on, used to read what the calls left behind.
    Levels& instance = *levels.ClassInstance().As<Levels>();

    // Three values times two templates make six copies, and the two templates themselves follow,
    // which gives eight.
    ASSERT_EQ(levels.Dependencies().size(), 8u);
    std::vector<std::string> ids;
    std::vector<std::string> names;
    std::vector<int> links;
    for (const auto& dependency : levels.Dependencies()) {
        ids.push_back(dependency->Id());
        names.push_back(dependency->Name());
        links.push_back(dependency->Link()->LinkId);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"level_toggle", "level_add", "level_toggle", "level_add",
                                             "level_toggle", "level_add", "level_toggle", "level_add"}));
    // The link number is the position of the value in the list, not the value: 3, 5 and 8 get 0, 1
    // and 2. Copies made for the same value share it. The closing zeros belong to the templates,
    // which have LinkedCheat{}.
    EXPECT_EQ(links, (std::vector<int>{0, 0, 1, 1, 2, 2, 0, 0}));
    // The value replaces {0} in a copy's name. A name without the placeholder stays the same for
    // every value, so "Add to level" repeats.
    EXPECT_EQ(names, (std::vector<std::string>{"Toggle level 3", "Add to level", "Toggle level 5",
                                               "Add to level", "Toggle level 8", "Add to level",
                                               "Toggle level {0}", "Add to level"}));
    // These are the very objects from the group, not further copies.
    EXPECT_EQ(levels.Dependencies()[6], methods[4]);
    EXPECT_EQ(levels.Dependencies()[7], methods[2]);
    // The Enumerator is called once; one without dependencies is never called.
    EXPECT_EQ(instance.listings, 1);
    EXPECT_TRUE(methods[3]->Dependencies().empty());

    // A copy keeps the template's id, kind, group, sorting, view and parameters but is shown and unstyled.
    const CheatMethodReference& toggle3 = *levels.Dependencies()[0];
    // Copies have their own type, which tells them apart from the templates at the end of the
    // list.
    EXPECT_NE(dynamic_cast<const CheatMethodReferenceEnum*>(&toggle3), nullptr);
    EXPECT_EQ(toggle3.MethodType(), K::Toggle);
    EXPECT_FALSE(toggle3.IsHidden());
    EXPECT_FALSE(toggle3.ColorScheme().has_value());
    EXPECT_EQ(toggle3.SortingOrder(), 2);
    EXPECT_EQ(toggle3.Group().Id, "levels");
    EXPECT_EQ(levels.Dependencies()[1]->CustomViewId(), "Cheats/Add");
    // Both parameters are still described, even though the first is already settled by the copy's
    // value and a caller passes only the amount.
    EXPECT_EQ(levels.Dependencies()[1]->ParametersInfo().size(), 2u);
    // Its own dependencies are copies of the template's, for the same value and link.
    ASSERT_EQ(toggle3.Dependencies().size(), 1u);
    // Every {0} in the name is replaced, not just the first.
    EXPECT_EQ(toggle3.Dependencies()[0]->Name(), "Level 3 on, 3!");
    EXPECT_EQ(toggle3.Dependencies()[0]->Link()->LinkId, 0);
    // Index 4 is the toggle for 8, the third value, so its getter carries link 2 as well.
    EXPECT_EQ(levels.Dependencies()[4]->Dependencies()[0]->Link()->LinkId, 2);
}

TEST_F(CheatServiceTest, EnumeratorCopies_RunTheTemplateWithTheirValueFirst) {
    auto groups = GroupsOf(LevelsClass());
    // Copies lie value by value, so the index is twice the value's position plus 0 for the toggle
    // or 1 for the add. Index 3 is 2 * 1 + 1, the add for 5.
    const auto& copies = groups[0]->CheatReferences()[0]->Dependencies();
    Levels& instance = *copies[0]->ClassInstance().As<Levels>();

    copies[4]->Execute();              // toggle for 8
    copies[3]->Execute({"4"});         // add 4 to level 5, the text converted to the amount's kind
    copies[1]->Execute({int64_t{2}});  // add 2 to level 3
    // Each copy supplied its own level, and the caller's argument came second: {5, 4} means amount
    // 4 added to level 5.
    EXPECT_EQ(instance.toggled, std::vector<int>{8});
    EXPECT_EQ(instance.added, (std::vector<std::pair<int, int>>{{5, 4}, {3, 2}}));
    // The toggle for 8 has run and the one for 3 has not, so their getters answer differently.
    // This shows that a dependency is bound to the same value as the copy that owns it.
    EXPECT_EQ(copies[4]->Dependencies()[0]->Execute(), CheatValue(true));
    EXPECT_EQ(copies[0]->Dependencies()[0]->Execute(), CheatValue(false));
}

TEST_F(CheatServiceTest, ArgumentThatCannotBeConverted_ReachesTheCallerBeforeTheMethodRuns) {
    auto groups = GroupsOf(LevelsClass());
    const auto& methods = groups[0]->CheatReferences();
    const auto& copies = methods[0]->Dependencies();
    Levels& instance = *copies[0]->ClassInstance().As<Levels>();

    // The level is already filled in by the copy, so "many" is read as the amount, which must be a
    // whole number.
    EXPECT_THROW(copies[1]->Execute({"many"}), CheatArgumentError);
    // Run directly, the template needs both arguments. The first one converts and the second does
    // not, and the method is still not called.
    EXPECT_THROW(methods[2]->Execute({"3", "x"}), CheatArgumentError);
    EXPECT_THROW(copies[1]->Execute({"1", "2"}), CheatArgumentError);  // one argument too many
    // All arguments are checked before the call, so none of the three failures leaves a trace in
    // the instance.
    EXPECT_TRUE(instance.added.empty());

    // Missing arguments leave their parameters at the default-constructed value.
    methods[2]->Execute({"7"});
    // The amount is 0, not the 1 that stands beside "amount" in the parameter list of LevelsClass.
    EXPECT_EQ(instance.added, (std::vector<std::pair<int, int>>{{7, 0}}));
}

// The listing method always throws, so registration has no values from which to make copies.
struct Throwing {
    std::vector<int> Fail() { throw std::runtime_error("no values today"); }
    void Item(int) {}
};

TEST_F(CheatServiceTest, EnumeratorThatThrows_IsLoggedAndKeepsOnlyItsTemplates) {
    // The exception must not escape from registration: the class still registers, and the
    // Enumerator ends up with its template alone.
    auto groups = GroupsOf(CheatClassBuilder<Throwing>(CheatClass("Throwing"))
                               .Method(&Throwing::Fail, CheatMethod("fail", "Fail", K::Enumerator),
                                       CheatGroup("g"), CheatDependencies{"item"})
                               .Method(&Throwing::Item, CheatMethod("item", "Item {0}", K::Toggle),
                                       CheatGroup("g"), LinkedCheat{})
                               .Build());
    EXPECT_EQ(Ids(groups[0]->CheatReferences()[0]->Dependencies()), std::vector<std::string>{"item"});
    // The error text carries the type, the cheat's name and id, and the exception's own message.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{
                  "Throwing: cheat \"Fail\" (id \"fail\") could not list its values: no values today"});
}

TEST_F(CheatServiceTest, ClassWhoseFactoryThrows_IsSkippedAndCountedAsFoundOnly) {
    CheatClassDescriptor broken = PlainClass("Broken");
    // Replaces the working factory, so the failure happens while the instance is being made and
    // not in a cheat method.
    broken.factory = []() -> CheatObject { throw std::runtime_error("out of memory"); };
    // The good class is placed beside the broken one to show that a failed factory costs only its
    // own class.
    CheatService cheats(engine.Get(), CheatClassTable().Add(PlainClass("Good")).Add(std::move(broken)));

    EXPECT_EQ(ClassNames(cheats.RegisterCheats(std::nullopt)), std::vector<std::string>{"Good"});
    // The line starts with the C++ type, which is Plain for both classes; the quoted name is what
    // tells them apart.
    EXPECT_TRUE(
        log.Contains("Plain: cheat class \"Broken\" could not be made and is not registered: out of memory"));
    EXPECT_TRUE(log.Contains("2 cheat classes found, registered 1 by context key: null"));
}

// ---- Releasing ----

TEST_F(CheatServiceTest, UnregisterCheats_RemovesMatchingGroupsOnceAndKeepsTheMethodRegister) {
    // Two classes without a context stand around one that has it, so the removal has to pick
    // entries from both ends of the table.
    CheatService cheats(engine.Get(), CheatClassTable()
                                          .Add(PlainClass("App"))
                                          .Add(PlainClass("Game", "GameContext"))
                                          .Add(PlainClass("More")));
    // Kept for comparison: the removal below must hand back these same references, not rebuilt
    // ones.
    CheatGroupsByClass app = cheats.RegisterCheats(std::nullopt);
    cheats.RegisterCheats("GameContext");
    // Drops the two registration lines, leaving only the lines about releasing for the comparison
    // further down.
    log.Clear();

    CheatGroupsByClass removed = cheats.UnregisterCheats(std::nullopt);
    ASSERT_EQ(removed.Size(), 2u);
    EXPECT_EQ(removed.At(0).first, app.At(0).first);
    EXPECT_EQ(removed.At(1).first, app.At(1).first);
    EXPECT_EQ(removed.At(0).second, app.At(0).second);
    EXPECT_EQ(ClassNames(cheats.CheatGroupsRegister()), std::vector<std::string>{"Game"});
    // Releasing touches the group register only. The method register still lists App, Game and
    // More.
    EXPECT_EQ(cheats.CheatsRegister().Size(), 3u);

    // A repeated call finds nothing left and returns an empty map, but it still writes its line
    // with the number 0.
    EXPECT_TRUE(cheats.UnregisterCheats(std::nullopt).Empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Unregistered 2 cheats by context key: null",
                                        "Unregistered 0 cheats by context key: null"}));

    EXPECT_EQ(ClassNames(cheats.UnregisterCheats("GameContext")), std::vector<std::string>{"Game"});
    EXPECT_TRUE(cheats.CheatGroupsRegister().Empty());
}

// ---- Quick access ----

struct Quick {
    // Empty methods, told apart only by their group and by whether they have the quick access
    // annotation.
    void Q() {}
    void N() {}
    void O() {}
};

TEST_F(CheatServiceTest, QuickAccess_StaysEmptyOnRegistrationAndTheRuleSelectsQuickMethodsPerGroup) {
    // The quick method is declared second in g1, so selecting it cannot be confused with taking a
    // group's first cheat. No method of g2 is marked.
    CheatClassDescriptor quick =
        CheatClassBuilder<Quick>(CheatClass("Quick"), CheatContext("GameContext"))
            .Method(&Quick::N, CheatMethod("n", "N"), CheatGroup("g1", "G1"))
            .Method(&Quick::Q, CheatMethod("q", "Q"), CheatGroup("g1", "G1"), CheatQuickAccess{})
            .Method(&Quick::O, CheatMethod("o", "O"), CheatGroup("g2", "G2"))
            .Build();
    // The other class has no quick method at all and is placed first, so the Quick class sits at
    // index 1 of the registered map.
    CheatService cheats(engine.Get(),
                        CheatClassTable().Add(PlainClass("Slow", "GameContext")).Add(std::move(quick)));
    CheatGroupsByClass registered = cheats.RegisterCheats("GameContext");
    EXPECT_TRUE(cheats.QuickAccessRegister().empty());

    // Registration leaves the page empty; this explicit call is what fills it from the registered
    // groups.
    cheats.ApplyQuickAccess();

    const auto& page = cheats.QuickAccessRegister();
    // Both groups of the class with a quick method appear, even g2, which ends up empty, while the
    // class without one contributes no group.
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0]->Id(), "g1");
    EXPECT_EQ(page[0]->Name(), "G1");
    // The page shares the method reference with the registered group: it is the same pointer,
    // found at index 1 because n was declared before q.
    EXPECT_EQ(page[0]->CheatReferences(),
              std::vector<CheatMethodReferencePtr>{registered.At(1).second[0]->CheatReferences()[1]});
    // The class has the context "GameContext", but a group on the page does not take it over.
    EXPECT_FALSE(page[0]->Context().has_value());
    EXPECT_EQ(page[1]->Id(), "g2");
    EXPECT_TRUE(page[1]->CheatReferences().empty());
    // The page's group is a new object with the same id and name, so filtering its cheats leaves
    // the registered group as it was.
    EXPECT_NE(page[0], registered.At(1).second[0]);
}

}  // namespace
