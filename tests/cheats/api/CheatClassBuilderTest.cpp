/*
 * Tests the builder that turns a class's member functions and their annotations into a cheat
 * descriptor. The first tests build descriptors for a sample class, read back the deduced
 * parameter kinds and annotations, then create an instance through the factory and call its
 * methods through the stored invokers. The last ones feed in signatures that do not fit the
 * declared cheat kind and check the error. Arguments and results travel as cheat values, so both
 * the packing and the unpacking are covered.
 */
#include "cheats/api/CheatClassBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace cheats;

namespace {

// The defaulted equality lets the tests compare whole vectors of points after a round trip through
// a cheat value.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Naming this method through the derived class still yields a pointer to a member of Base, so the
// builder has to accept a pointer whose class is not the one being built.
struct Base {
    int baseCalls = 0;
    void Inherited() { ++baseCalls; }
};

// Supplies one method for each signature the tests need; most bodies are empty because only their
// types matter. The starting values -1 and "unset" differ from 0 and the empty string, so a
// default argument that arrives can be told from a call that never ran.
struct Sample : Base {
    bool flag = false;
    int amount = -1;
    std::string note = "unset";
    std::vector<Point> received;

    void Apply(bool f, int a, const std::string& n) {
        flag = f;
        amount = a;
        note = n;
    }
    // Parameters by value: the shapes under test.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    void Kinds(char, signed char, unsigned char, short, unsigned short, unsigned, long long, unsigned long,
               double, long double, std::string_view, CheatCallback, Point) {}
    std::vector<int> Values() const { return {3, 5, 8}; }
    Point MakePoint() { return {4, 2}; }
    void TakePoint(Point p) { received.push_back(p); }
    int Getter() { return 7; }
    void Listen(CheatCallback, bool) {}
    void LinkedListen(int, CheatCallback, bool) {}
    void Linked(int) {}
    void Slide(int) {}
    void Nothing() {}
    std::string Text() { return "t"; }
    void TakesFunction(std::function<void()>, bool) {}
    // NOLINTEND(performance-unnecessary-value-param)
};

// Reduces a method to its parameter kinds in declaration order, so one comparison covers the whole
// signature.
std::vector<CheatValueKind> KindsOf(const CheatMethodDescriptor& method) {
    std::vector<CheatValueKind> kinds;
    for (const auto& p : method.parameters) {
        kinds.push_back(p.kind);
    }
    return kinds;
}

TEST(CheatClassBuilder, DeducesParameterKindsFromTheSignatureAndRecordsAnnotations) {
    CheatClassDescriptor d =
        CheatClassBuilder<Sample>(CheatClass("Sample Page"), CheatContext("GameContext"),
                                  CheatSortingOrder(3))
            .Method(&Sample::Apply, CheatMethod("apply", "Apply", CheatMethodTypes::Operation),
                    CheatGroup("g", "G"), CheatParameters{"flag", {"amount", "5"}, {"note", 12}},
                    CheatQuickAccess{})
            .Method(&Sample::Kinds, CheatMethod("kinds", "Kinds"), CheatGroup("g", "G"), LinkedCheat{},
                    CheatDependencies{"apply"}, CustomCheatView("Views/Custom"), HideCheatView{})
            .Build();

    // The type name comes from the C++ class, while the page title is the one given in the
    // annotation.
    EXPECT_EQ(d.typeName, "Sample");
    EXPECT_EQ(d.cheatClass->Name, "Sample Page");
    EXPECT_EQ(d.context->Key, "GameContext");
    EXPECT_EQ(d.sortingOrder->Value, 3);
    EXPECT_FALSE(d.hideCheatView.has_value());
    // An assertion that stops the test, since the lines below index into the methods.
    ASSERT_EQ(d.methods.size(), 2u);

    const CheatMethodDescriptor& apply = d.methods[0];
    EXPECT_EQ(KindsOf(apply),
              (std::vector{CheatValueKind::Boolean, CheatValueKind::Int32, CheatValueKind::String}));
    EXPECT_EQ(apply.parameters[0].name, "flag");
    // A parameter with a label but no default shows an empty text.
    EXPECT_EQ(apply.parameters[0].DefaultText(), "");
    // Defaults are converted to their parameter's kind when the record is written.
    EXPECT_EQ(apply.parameters[1].defaultValue, CheatValue(int32_t{5}));
    EXPECT_EQ(apply.parameters[2].defaultValue, CheatValue("12"));
    EXPECT_TRUE(apply.quickAccess.has_value());

    const CheatMethodDescriptor& kinds = d.methods[1];
    EXPECT_EQ(
        KindsOf(kinds),
        (std::vector{CheatValueKind::Char, CheatValueKind::SByte, CheatValueKind::Byte, CheatValueKind::Int16,
                     CheatValueKind::UInt16, CheatValueKind::UInt32, CheatValueKind::Int64,
                     CheatValueKind::UInt64, CheatValueKind::Double, CheatValueKind::Decimal,
                     CheatValueKind::String, CheatValueKind::Object, CheatValueKind::Object}));
    // Parameters without labels get a name made from their position.
    EXPECT_EQ(kinds.parameters[0].name, "arg0");
    EXPECT_EQ(kinds.linkedCheat->LinkId, 0);
    EXPECT_EQ(kinds.dependencies->Dependencies, std::vector<std::string>{"apply"});
    EXPECT_EQ(kinds.customView->ViewId, "Views/Custom");
    EXPECT_TRUE(kinds.hideCheatView.has_value());
    // No kind was given for this method, so it stays None.
    EXPECT_EQ(kinds.cheatMethod->MethodType, CheatMethodTypes::None);
}

TEST(CheatClassBuilder, InvokerUnpacksArgumentsRunsOnTheInstanceAndPacksTheResult) {
    CheatClassDescriptor d =
        CheatClassBuilder<Sample>(CheatClass("Sample"))
            .Method(&Sample::Apply, CheatMethod("apply", "Apply", CheatMethodTypes::Operation),
                    CheatGroup("g"), CheatParameters{"flag", "amount", "note"})
            .Method(&Sample::Values, CheatMethod("values", "Values", CheatMethodTypes::Enumerator),
                    CheatGroup("g"))
            .Method(&Sample::MakePoint, CheatMethod("make", "Make"), CheatGroup("g"))
            .Method(&Sample::TakePoint, CheatMethod("take", "Take"), CheatGroup("g"))
            .Method(&Sample::Inherited, CheatMethod("inherited", "Inherited"), CheatGroup("g"))
            .Build();
    // The instance comes from the descriptor's factory, and the typed reference below looks into
    // that same object, so the effects of each invoke can be read from it.
    CheatObject instance = d.factory();
    Sample& sample = *instance.As<Sample>();

    // One slot per parameter, in the order of the signature. A method returning void gives back a
    // value that is none.
    std::vector<CheatValue> slots = {CheatValue(true), CheatValue(int32_t{9}), CheatValue("hi")};
    EXPECT_TRUE(d.methods[0].invoke(instance, slots).IsNone());
    EXPECT_TRUE(sample.flag);
    EXPECT_EQ(sample.amount, 9);
    EXPECT_EQ(sample.note, "hi");

    // Empty slots give the parameter's default-constructed value.
    std::vector<CheatValue> empty(3);
    d.methods[0].invoke(instance, empty);
    EXPECT_FALSE(sample.flag);
    EXPECT_EQ(sample.amount, 0);
    EXPECT_EQ(sample.note, "");

    // The returned vector becomes a list value with each element packed separately.
    EXPECT_EQ(d.methods[1].invoke(instance, {}),
              CheatValue(CheatValueList{CheatValue(3), CheatValue(5), CheatValue(8)}));

    // A value of a type the cheat system has no kind for travels as an object.
    CheatValue point = d.methods[2].invoke(instance, {});
    // The value made by one method is passed on as it is to another, which must get back an equal
    // point.
    std::vector<CheatValue> pointSlot = {point};
    d.methods[3].invoke(instance, pointSlot);
    EXPECT_EQ(sample.received, std::vector<Point>{(Point{4, 2})});

    // An object of the wrong type is refused before the method runs, so the list of received
    // points still has only the one from before.
    std::vector<CheatValue> wrongObject = {CheatValue(CheatObject::Of(std::make_shared<int>(1)))};
    EXPECT_THROW(d.methods[3].invoke(instance, wrongObject), CheatArgumentError);
    EXPECT_EQ(sample.received.size(), 1u);

    d.methods[4].invoke(instance, {});
    EXPECT_EQ(sample.baseCalls, 1);
}

TEST(CheatClassBuilder, RejectsMethodsWhoseSignatureDoesNotFitTheirKind) {
    using K = CheatMethodTypes;
    // Each case pairs a description with a build that must fail. No case calls Build(), so the
    // error has to come while the method is being added. The builds are wrapped in functions so
    // that the loop can run them one at a time.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"getter with a parameter",
         [] {
             // A getter has nothing to fill an argument with, so the int parameter does not fit.
             CheatClassBuilder<Sample>(CheatClass("S"))
                 .Method(&Sample::Linked, CheatMethod("m", "m", K::DataGetter), CheatGroup("g"));
         }},
        {"getter without result",
         [] {
             // The opposite fault for a getter: no parameters, but nothing returned to show.
             CheatClassBuilder<Sample>(CheatClass("S"))
                 .Method(&Sample::Nothing, CheatMethod("m", "m", K::ImageGetter), CheatGroup("g"));
         }},
        {"toggle with a parameter",
         [] {
             CheatClassBuilder<Sample>(CheatClass("S"))
                 .Method(&Sample::Linked, CheatMethod("m", "m", K::Toggle), CheatGroup("g"));
         }},
        {"listener taking a plain function",
         [] {
             // The signature looks like a listener's, but its first parameter is a std::function
             // where a CheatCallback is needed.
             CheatClassBuilder<Sample>(CheatClass("S"))
                 .Method(&Sample::TakesFunction, CheatMethod("m", "m", K::Listener), CheatGroup("g"));
         }},
        {"range over a whole number",
         [] {
             // A single int parameter does not fit a range.
             CheatClassBuilder<Sample>(CheatClass("S"))
                 .Method(&Sample::Slide, CheatMethod("m", "m", K::Range), CheatGroup("g"));
         }},
        {"enumerator returning one value",
         [] {
             // An enumerator must return a list of values, and this one returns a single int.
             CheatClassBuilder<Sample>(CheatClass("S"))
                 .Method(&Sample::Getter, CheatMethod("m", "m", K::Enumerator), CheatGroup("g"));
         }},
        {"message returning text",
         [] {
             CheatClassBuilder<Sample>(CheatClass("S"))
                 .Method(&Sample::Text, CheatMethod("m", "m", K::Message), CheatGroup("g"));
         }},
        {"linked without a value parameter",
         [] {
             // Without the link this method would pass as a toggle. The link needs a leading value
             // parameter, and there is none.
             CheatClassBuilder<Sample>(CheatClass("S"))
                 .Method(&Sample::Nothing, CheatMethod("m", "m", K::Toggle), CheatGroup("g"), LinkedCheat{});
         }},
        {"operation inputs without labels",
         [] {
             // An operation's inputs need labels, while the same method without a kind was not
             // asked for them in the case below.
             CheatClassBuilder<Sample>(CheatClass("S"))
                 .Method(&Sample::Apply, CheatMethod("m", "m", K::Operation), CheatGroup("g"));
         }},
        {"labels for the wrong number of parameters",
         [] {
             // Two labels for three parameters; the counts have to match.
             CheatClassBuilder<Sample>(CheatClass("S"))
                 .Method(&Sample::Apply, CheatMethod("m", "m"), CheatGroup("g"), CheatParameters{"a", "b"});
         }},
        {"default that is not of the parameter's kind",
         [] {
             // The default "many" cannot be converted to the int parameter it belongs to, unlike
             // the "5" used earlier.
             CheatClassBuilder<Sample>(CheatClass("S"))
                 .Method(&Sample::Apply, CheatMethod("m", "m"), CheatGroup("g"),
                         CheatParameters{"a", {"b", "many"}, "c"});
         }},
    };
    for (const auto& [name, build] : cases) {
        // Adds the case's description to a failure, which would otherwise point only at the shared
        // line below.
        SCOPED_TRACE(name);
        EXPECT_THROW(build(), std::invalid_argument);
    }

    // The leading value parameter of a linked template is outside the kind's shape.
    EXPECT_NO_THROW(
        CheatClassBuilder<Sample>(CheatClass("S"))
            .Method(&Sample::Linked, CheatMethod("m", "m", K::Toggle), CheatGroup("g"), LinkedCheat{})
            .Method(&Sample::LinkedListen, CheatMethod("l", "l", K::Listener), CheatGroup("g"), LinkedCheat{})
            .Method(&Sample::Listen, CheatMethod("k", "k", K::Listener), CheatGroup("g")));
}

// The message must let an author find the faulty cheat, so it carries the C++ class name, the
// shown name, the id, the kind and the rule that was broken. The page title "S" is not part of it.
TEST(CheatClassBuilder, ShapeErrorNamesTheClassAndTheMethod) {
    try {
        CheatClassBuilder<Sample>(CheatClass("S"))
            .Method(&Sample::Linked, CheatMethod("get_it", "Get it", CheatMethodTypes::DataGetter),
                    CheatGroup("g"));
        // Without this line a build that throws nothing would let the test pass unnoticed.
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        // The full text is compared, so a change to the wording of the builder's message has to be
        // made here as well.
        EXPECT_STREQ(error.what(),
                     "Sample: cheat \"Get it\" (id \"get_it\") of kind DataGetter takes no parameters and "
                     "returns a value");
    }
}

}  // namespace
