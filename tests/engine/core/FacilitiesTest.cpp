/*
 * Tests of the engine's core helpers: names of types and enums, number text, printable log text,
 * seeded random numbers, events and resources by path. Each test stands alone and needs no engine
 * or window. The small types at the top exist to be named, and the resource tests write their
 * files into temporary folders before loading them back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/EnumName.h"
#include "core/Event.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "core/TextForm.h"
#include "core/TypeName.h"
#include "support/Dispatchable.h"
#include "support/TempFolder.h"

#include <fstream>

namespace Core::AppContext::Commands {
struct LoadNextSceneCommand {};
}  // namespace Core::AppContext::Commands

namespace sample {
// The values run from 0 to 3, so the 9 cast to this type below has no member to name it.
enum class Layer { None = 0, All = 1, UI = 2, Popup = 3 };
enum class Level { ERROR = 0, WARNING, INFOS, DEBUG };
template <class T>
struct Box {};
// The virtual destructor makes the type polymorphic, without which a reference to the base could
// not reveal the derived type at run time.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
}  // namespace sample

using namespace engine;

namespace {

TEST(TypeNameTest, QualifiedNamesTurnDotted_AtCompileTimeAndRunTime) {
    EXPECT_EQ(TypeName<Core::AppContext::Commands::LoadNextSceneCommand>(),
              "Core.AppContext.Commands.LoadNextSceneCommand");
    EXPECT_EQ(TypeName<sample::Box<sample::Derived>>(), "sample.Box<sample.Derived>");
    sample::Derived derived;
    const sample::Base& base = derived;
    EXPECT_EQ(TypeNameOfObject(base), "sample.Derived");
    // Only the outer type loses its namespace. Cutting at the last dot would be wrong here, as
    // that dot is inside the angle brackets and would leave "Derived>".
    EXPECT_EQ(BareName("sample.Box<sample.Derived>"), "Box<sample.Derived>");
    EXPECT_EQ(BareName("Plain"), "Plain");
}

// A value without a member is named by its number, but an unknown name gives no value rather than
// a default one.
TEST(EnumNameTest, NamesMembers_AndFallsBackToNumber) {
    EXPECT_EQ(EnumName(sample::Layer::Popup), "Popup");
    EXPECT_EQ(EnumName(sample::Level::INFOS), "INFOS");
    EXPECT_EQ(EnumName(static_cast<sample::Layer>(9)), "9");
    EXPECT_EQ(EnumFromName<sample::Layer>("UI"), sample::Layer::UI);
    EXPECT_EQ(EnumFromName<sample::Layer>("Nope"), std::nullopt);
}

// Floats keep seven significant digits and doubles fifteen. 1234567 still fits, while 12345678 has
// eight digits, so it is rounded to 1.234568 and takes an exponent. On the small side 0.0001 stays
// plain and 0.00001 becomes 1E-05.
TEST(TextFormTest, GeneralNumberForms) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : std::initializer_list<Case>{{0.0f, "0"},
                                                     {1.0f, "1"},
                                                     {-2.5f, "-2.5"},
                                                     {0.1f, "0.1"},
                                                     {1234567.0f, "1234567"},
                                                     {12345678.0f, "1.234568E+07"},
                                                     {1.5e15f, "1.5E+15"},
                                                     {0.0001f, "0.0001"},
                                                     {0.00001f, "1E-05"},
                                                     {1.0f / 3.0f, "0.3333333"}}) {
        EXPECT_EQ(ToText(c.value), c.text) << c.text;
    }
    EXPECT_EQ(ToText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
    EXPECT_EQ(ToRoundTripText(0.1f), "0.1");
    // All eight digits stay, where the general form would round to seven; the text must read back
    // as the same float.
    EXPECT_EQ(ToRoundTripText(16777216.0f), "16777216");
}

// The digits are rounded as in the general form and then padded with zeros in place of an
// exponent: 12345678 as a float becomes 1.234568E+07, written 12345680. The largest double keeps
// fifteen digits and fills up to 309; the smallest has 323 zeros after the point before its first
// digit.
TEST(TextFormTest, PlainNumberForms_KeepTheGeneralDigitsAndNeverGoScientific) {
    struct Case {
        double value;
        bool single;
        std::string text;
    };
    const std::vector<Case> cases = {
        {12345678.0, true, "12345680"},
        {1.5e15, true, "1500000000000000"},
        {1e20, false, "100000000000000000000"},
        {0.00001, true, "0.00001"},
        {-1.25e-7, false, "-0.000000125"},
        {1.0 / 3.0, false, "0.333333333333333"},
        {0.1, true, "0.1"},
        {-0.0, false, "-0"},
        {std::numeric_limits<double>::max(), false, "17976931348623200" + std::string(292, '0')},
        {std::numeric_limits<double>::denorm_min(), false, "0." + std::string(323, '0') + "494065645841247"},
        {std::numeric_limits<double>::infinity(), true, "Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), false, "NaN"},
    };
    for (const Case& c : cases) {
        // The flag picks the overload, since the float one rounds to seven digits and the double
        // one to fifteen.
        EXPECT_EQ(c.single ? ToPlainText(static_cast<float>(c.value)) : ToPlainText(c.value), c.text)
            << c.text;
    }
}

TEST(LogTest, PrintableShowsControlCharactersSoOutsideTextCannotFakeLines) {
    // Newline, carriage return and escape become visible codes, so the text stays on one line; the
    // accented letter below passes unchanged.
    EXPECT_EQ(Printable("GDPR\n[CONTEXT] forged\r\x1b"), "GDPR\\x0A[CONTEXT] forged\\x0D\\x1B");
    EXPECT_EQ(Printable("plain é text"), "plain é text");
}

// Two generators with seed 42 must agree draw by draw, and seed 43 must differ. Whole-number
// ranges leave out their maximum, while float ranges may reach it.
TEST(RandomTest, SameSeedSameNumbers_RangesKeepTheirEnds) {
    Random a(42), b(42), c(43);
    std::vector<float> fromA, fromC;
    for (int i = 0; i < 5; ++i) {
        float x = a.Range(0.0f, 1.0f);
        EXPECT_EQ(x, b.Range(0.0f, 1.0f));
        fromA.push_back(x);
        fromC.push_back(c.Range(0.0f, 1.0f));
    }
    EXPECT_NE(fromA, fromC);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int v = a.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6) << "max is excluded";
        seen.insert(v);
        float f = a.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // With 1000 draws from 3, 4 and 5, each value is all but certain to turn up, and the seed
    // makes the outcome repeatable.
    EXPECT_EQ(seen.size(), 3u);
    // An empty range gives its lower end.
    EXPECT_EQ(a.Range(5, 5), 5);
}

// Dispatching 1 logs "first1", cuts the second listener and dispatches 2 from inside. That inner
// round logs "first2" and "once2", which uses up the one-time listener. Back in the outer round
// neither is left to call, so "second1" and "once1" never appear.
TEST(EventTest, NestedDispatch_RemovalDuringDispatch_AndOnce) {
    Event<int> event;
    std::vector<std::string> journal;
    // Declared ahead of the first listener, whose lambda holds it by reference and disconnects it
    // after it has been assigned below.
    Connection second;
    Connection first = event.Connect([&](int v) {
        journal.push_back("first" + std::to_string(v));
        second.Disconnect();
        // Only the value 1 dispatches again, which ends the nesting after one level.
        if (v == 1) {
            event.Dispatch(2);
        }
    });
    second = event.Connect([&](int v) { journal.push_back("second" + std::to_string(v)); });
    Connection once = event.ConnectOnce([&](int v) { journal.push_back("once" + std::to_string(v)); });
    event.Dispatch(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first1", "first2", "once2"}));
    event.Dispatch(3);
    EXPECT_EQ(journal.back(), "first3");
    {
        Connection scoped = event.Connect([&](int) { journal.push_back("scoped"); });
    }
    event.Dispatch(4);
    EXPECT_EQ(journal.back(), "first4") << "a dropped connection ends the link";
    EXPECT_EQ(event.ListenerCount(), 1u);
}

using testing_support::Dispatchable;
static_assert(Dispatchable<Event<int>>, "the check finds a Dispatch where there is one");
static_assert(!Dispatchable<EventSource<int>>, "a holder of the source cannot dispatch");

TEST(EventTest, Source_ConnectsToItsEvent_WhichOnlyItsOwnerDispatches) {
    // Hands out only the source, so outsiders can connect and count listeners while dispatching
    // stays behind Change.
    struct Owner {
        EventSource<int> Changed() { return _changed.Source(); }
        void Change(int value) { _changed.Dispatch(value); }

      private:
        Event<int> _changed;
    } owner;
    std::vector<int> seen;
    // The minus sign tells the listeners apart: Change(1) gives -1 here and then 1 from the
    // lasting link. By Change(2) one is used up and the other disconnected, so nothing more is
    // added.
    Connection once = owner.Changed().ConnectOnce([&](int v) { seen.push_back(-v); });
    Connection link = owner.Changed().Connect([&](int v) { seen.push_back(v); });
    // Each call to Changed makes a new source, yet all of them lead to the same event, so both
    // listeners are counted.
    EXPECT_EQ(owner.Changed().ListenerCount(), 2u);
    owner.Change(1);
    link.Disconnect();
    owner.Change(2);
    EXPECT_EQ(seen, (std::vector<int>{-1, 1}));
}

// Files and templates are created out of order on purpose: B before A, y before b, Zeta before
// Alpha. The expected lists are sorted by path, so neither creation nor registration order may
// show through.
TEST(ResourcesTest, DataAssetsAndTemplates_ByPath_AllInStableOrder) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder / "ScriptableObjects" / "B");
    std::filesystem::create_directories(folder / "ScriptableObjects" / "A");
    // The unnamed stream closes at the end of its statement, so the text is on disk before
    // anything loads it.
    std::ofstream(folder / "ScriptableObjects" / "B" / "x.json") << "bx";
    std::ofstream(folder / "ScriptableObjects" / "A" / "y.json") << "ay";
    std::ofstream(folder / "ScriptableObjects" / "A" / "b.json") << "ab";
    std::ofstream(folder / "KeIDHolder.json") << "ids";
    Resources resources(folder.Path());
    EXPECT_EQ(resources.LoadData("KeIDHolder")->content, "ids");
    // A path that climbs out of the root yields no value.
    EXPECT_FALSE(resources.LoadData("../outside").has_value());
    std::vector<std::string> paths;
    for (const auto& asset : resources.LoadAllData("ScriptableObjects")) {
        paths.push_back(asset.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"ScriptableObjects/A/b", "ScriptableObjects/A/y",
                                               "ScriptableObjects/B/x"}));

    resources.RegisterTemplate("Windows/Zeta", Template("Zeta", {}));
    // Registered under a path that differs from the template's own name; lookups go by the path.
    resources.RegisterTemplate("Windows/Alpha", Template("Alpha", {}));
    resources.RegisterTemplate("Other/Beta", Template("Beta", {}).WithMeta(7));
    auto windows = resources.LoadAllTemplates("Windows");
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].second->Name(), "Alpha");
    EXPECT_EQ(*resources.LoadTemplate("Other/Beta")->Meta<int>(), 7);
    EXPECT_EQ(resources.LoadTemplate("Windows/None"), nullptr);
}

// A mount hides the whole folder of the root instead of merging with it: "shipped" can no longer
// be loaded, though its file still exists, and "tried" appears under the path the root's folder
// had.
TEST(ResourcesTest, MountedFolder_ReplacesTheRootsFolder_UnderTheSamePaths) {
    testing_support::TempFolder root;
    testing_support::TempFolder trial;
    std::filesystem::create_directories(root / "ScriptableObjects" / "A");
    std::ofstream(root / "ScriptableObjects" / "A" / "shipped.json") << "shipped";
    std::ofstream(root / "Other.json") << "other";
    std::filesystem::create_directories(trial / "A");
    std::ofstream(trial / "A" / "tried.json") << "tried";
    Resources resources(root.Path());
    // Given with a trailing slash, while the lookups below leave it out; both must mean the same
    // folder.
    resources.Mount("ScriptableObjects/", trial.Path());

    std::vector<std::string> paths;
    for (const auto& asset : resources.LoadAllData("ScriptableObjects")) {
        // Path and content are joined, so one comparison shows both the kept path and the folder
        // the text came from.
        paths.push_back(asset.path + "=" + asset.content);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"ScriptableObjects/A/tried=tried"}));
    // A folder below the mounted one is listed through the mount too.
    EXPECT_EQ(resources.LoadAllData("ScriptableObjects/A").size(), 1u);
    EXPECT_EQ(resources.LoadData("ScriptableObjects/A/tried")->content, "tried");
    EXPECT_FALSE(resources.LoadData("ScriptableObjects/A/shipped").has_value());
    EXPECT_EQ(resources.LoadData("Other")->content, "other");  // outside the mount: the root
}

}  // namespace
