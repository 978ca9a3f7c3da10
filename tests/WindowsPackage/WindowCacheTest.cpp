// The registry file read at boot, the windows created when a manager
// registers, the window cache and its templates, the file generator and the
// tutorial gate's lists.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "WindowsPackage/api/IWindowCacheModel.h"
#include "WindowsPackage/api/IWindowCacheService.h"
#include "WindowsPackage/api/IWindowManagerService.h"
#include "WindowsPackage/api/IWindowsTutorialModel.h"
#include "WindowsPackage/impl/WindowTypeTable.h"
#include "WindowsPackage/impl/WindowsJsonFromTemplates.h"
#include "WindowsPackage/impl/WindowsResourcesReader.h"
#include "WindowsPackage/impl/WindowsTutorialModel.h"
#include "WindowsWorld.h"

namespace windows_test {
namespace {

using namespace WindowsPackage;

// The quotes belong to the values, because Record pastes its type argument into the JSON as it
// stands. That is how a case can pass a bare null.
const std::string Hud = "\"windows_test.HudWindow\"";
const std::string Panel = "\"windows_test.PanelWindow\"";
const std::string Notice = "\"windows_test.NoticeWindow\"";

// Turns types into text for comparison. Name leaves out the namespace part: the file's
// windows_test.HudWindow comes back as HudWindow.
std::vector<std::string> Names(const std::vector<WindowType>& types) {
    std::vector<std::string> names;
    names.reserve(types.size());
    for (const WindowType& type : types) {
        names.push_back(type.Name());
    }
    return names;
}

// One registry text and what the boot must make of it: the start-up windows in order, and how the
// warning begins.
struct RegistryFileCase {
    const char* name;
    std::optional<std::string> file;  // none: no file at all
    std::vector<std::string> startUp;
    std::string warning;  // "" for none
};
void PrintTo(const RegistryFileCase& c, std::ostream* os) {
    *os << c.name;
}

class RegistryFileTest : public ::testing::TestWithParam<RegistryFileCase> {};

// Runs the same checks on each file. A bad one may cost the start-up windows and log one warning,
// but the boot messages must still come in full and a window must still open afterwards.
TEST_P(RegistryFileTest, ReadAtBoot_BootGoesOn) {
    const RegistryFileCase& c = GetParam();
    WindowsWorld world;
    if (c.file) {
        // Has to come before Boot, which reads the file.
        world.WriteRegistryFile(*c.file);
    }
    world.Boot();
    EXPECT_EQ(Names(world.Get<IWindowCacheModel>()->GetWindowCache()), c.startUp);
    std::vector<std::string> warnings = world.log.Texts(engine::LogLevel::Warning);
    if (c.warning.empty()) {
        // The message after the check is evaluated only when the check fails, and then the list
        // has a first entry.
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    } else {
        // Stops the test here on a wrong count, since the next line reads the first entry.
        ASSERT_EQ(warnings.size(), 1u);
        // Compares only as many characters as the case gives. The NotJson case uses this to leave
        // out the details that follow the common beginning.
        EXPECT_EQ(warnings[0].substr(0, c.warning.size()), c.warning) << warnings[0];
    }
    std::vector<std::string> boot;
    // Keeps the context's lines and those that speak of being initialized, in log order, so other
    // info lines do not disturb the comparison.
    for (const std::string& line : world.log.Texts(engine::LogLevel::Info)) {
        if (line.find("[AppContext]") == 0 || line.find("initialized") != std::string::npos) {
            boot.push_back(line);
        }
    }
    EXPECT_EQ(boot, (std::vector<std::string>{"[AppContext] Windows Manager Command Begin",
                                              "WindowCacheModel initialized", "WindowService initialized",
                                              "[AppContext] Windows Manager Command End"}));
    // The HUD window opens in the cases whose file does not list it too, so the registry decides
    // what is created early, not what can be opened.
    world.Open(OpenWindowRequest::Of<HudWindow>());
    world.Seconds(0.5);
    EXPECT_EQ(world.Shown(WindowLayers::UI), "HudWindow");
}

// Writes one JSON record. The keys argument holds three words: the keys for the name, the type and
// the load flag. Record(Hud, true) gives {"Name": "x", "Type": "windows_test.HudWindow",
// "LoadOnStart": true}, and other spellings test that the reader ignores the case of keys.
std::string Record(const std::string& type, bool loadOnStart, const char* keys = "Name Type LoadOnStart") {
    std::string name, typeKey, loadKey;
    std::istringstream(keys) >> name >> typeKey >> loadKey;
    return "{\"" + name + "\": \"x\", \"" + typeKey + "\": " + type + ", \"" + loadKey +
           "\": " + (loadOnStart ? "true" : "false") + "}";
}

// One bad record loses the whole file: UnknownType puts a good HUD record first and still expects
// no start-up windows. The number in a message counts records from 0, so [1] is the second. A
// missing file, an empty text, a JSON null and a null type pass without a warning.
INSTANTIATE_TEST_SUITE_P(
    Files, RegistryFileTest,
    ::testing::Values(
        RegistryFileCase{"Missing", std::nullopt, {}, ""}, RegistryFileCase{"EmptyText", "", {}, ""},
        RegistryFileCase{"JsonNull", "null", {}, ""}, RegistryFileCase{"EmptyArray", "[]", {}, ""},
        RegistryFileCase{
            "NoneLoadOnStart", "[" + Record(Hud, false) + "," + Record(Panel, false) + "]", {}, ""},
        RegistryFileCase{"LoadOnStartInFileOrder_KeysAnyCase",
                         "[" + Record(Panel, true, "name TYPE loadonstart") + "," + Record(Notice, false) +
                             "," + Record(Hud, true, "NAME type LoadONStart") + "]",
                         {"PanelWindow", "HudWindow"},
                         ""},
        RegistryFileCase{"NullTypeIsNoClass", "[" + Record("null", true) + "]", {}, ""},
        RegistryFileCase{"UnknownType",
                         "[" + Record(Hud, true) + "," + Record("\"Game.Nope\"", true) + "]",
                         {},
                         "Lost windows json [1].Type: no window class named \"Game.Nope\""},
        RegistryFileCase{"NotJson", "[{\"Name\": ", {}, "Lost windows json "},
        RegistryFileCase{"NotAnArray",
                         Record(Hud, true),
                         {},
                         "Lost windows json expected an array of records, got object"},
        RegistryFileCase{"NullRecord", "[null]", {}, "Lost windows json [0]: a record is null"},
        RegistryFileCase{"LoadOnStartText",
                         "[{\"Type\": " + Hud + ", \"LoadOnStart\": \"true\"}]",
                         {},
                         "Lost windows json [0].LoadOnStart: expected a boolean, got string"},
        RegistryFileCase{"NameNumber",
                         "[{\"Name\": 5, \"Type\": " + Hud + "}]",
                         {},
                         "Lost windows json [0].Name: expected a string, got number"}),
    [](const ::testing::TestParamInfo<RegistryFileCase>& info) { return std::string(info.param.name); });

// The file marks two of three windows for loading, and each belongs to a different manager. Each
// must appear under its own manager, inactive, and the third must have no instance. Opening the
// panel later must use the instance made at the start, so the count stays at 1.
TEST(WindowCache, StartUpWindowsAreClonedInactiveUnderTheirManagerWhenItRegisters) {
    WindowsWorld world;
    world.WriteRegistryFile("[" + Record(Panel, true) + "," + Record(Hud, true) + "," +
                            Record(Notice, false) + "]");
    world.Boot();
    PanelWindow* panel = world.Window<PanelWindow>();
    HudWindow* hud = world.Window<HudWindow>();
    // Both pointers are dereferenced below, so the test stops here if a window was not created.
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(world.Window<NoticeWindow>(), nullptr);
    EXPECT_FALSE(panel->GetNode().ActiveSelf());
    EXPECT_EQ(panel->GetNode().Parent()->Name(), "Windows") << "the popup manager's container";
    EXPECT_EQ(hud->GetNode().Parent()->Name(), "HudManager");
    EXPECT_EQ(panel->GetNode().Name(), "PanelWindow") << "the template's name";

    auto cache = world.Get<IWindowCacheService>();
    EXPECT_TRUE(cache->IsCacheContains(panel));
    world.Open(OpenWindowRequest::Of<PanelWindow>());
    world.Seconds(0.5);
    EXPECT_EQ(world.InstanceCount<PanelWindow>(), 1u) << "the cached instance is shown, not a new clone";
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "PanelWindow");
}

// The same lookup is made before and after the panel is opened. It gives the template while no
// instance exists and the instance from then on. The result variable is reused, so the second
// lookup must also replace what the first left in it.
TEST(WindowCache, TryGetWindow_InstanceBeforeTemplate_LayersIgnored_MissingClassWarns) {
    WindowsWorld world;
    world.Boot();
    auto cache = world.Get<IWindowCacheService>();
    WindowLookup found;
    ASSERT_TRUE(cache->TryGetWindow(WindowType::Of<PanelWindow>(), found));
    EXPECT_TRUE(found.IsTemplate());
    EXPECT_EQ(found.Template->Name(), "PanelWindow");
    EXPECT_EQ(found.Layer(), WindowLayers::Popup);
    // Finding a template must not create or cache a window.
    EXPECT_TRUE(cache->IsCacheEmpty());

    world.Open(OpenWindowRequest::Of<PanelWindow>());
    // No time is stepped after Open, so the instance is in the cache before its show animation has
    // finished.
    ASSERT_TRUE(cache->TryGetWindow(WindowType::Of<PanelWindow>(), found));
    EXPECT_FALSE(found.IsTemplate());
    EXPECT_EQ(found.Instance.Get(), world.Window<PanelWindow>());

    // Declared only here and given no template, so the lookup finds neither an instance nor a
    // template.
    class UnknownWindow : public BaseWindow {
      public:
        WindowLayers WindowLayer() const override { return WindowLayers::Popup; }
    };
    // Discards the warnings so far, so that the next check sees only those of the failed lookup.
    world.NewWarnings();
    EXPECT_FALSE(cache->TryGetWindow(WindowType::Of<UnknownWindow>(), found));
    EXPECT_EQ(world.NewWarnings(), std::vector<std::string>{"Loaded window is empty. WindowCacheService"});
}

// Shows a window in each of two layers, then destroys the popup manager. Only the panel may leave
// the cache, and without a warning. The second half empties what is left and checks what the
// services say when there is nothing more to remove.
TEST(WindowCache, ManagerLeaving_ForgetsItsLayersInstances_OthersStay) {
    WindowsWorld world;
    world.Boot();
    world.Open(OpenWindowRequest::Of<HudWindow>());
    world.Seconds(0.5);
    world.Open(OpenWindowRequest::Of<PanelWindow>());
    world.Seconds(0.5);
    auto cache = world.Get<IWindowCacheService>();
    HudWindow* hud = world.Window<HudWindow>();
    PanelWindow* panel = world.Window<PanelWindow>();
    world.NewWarnings();

    world.Popups().GetNode().Destroy();
    // A destroyed node goes at the end of the frame, so a frame must pass before the checks.
    world.engine->Step();
    EXPECT_TRUE(world.NewWarnings().empty());
    EXPECT_TRUE(cache->IsCacheContains(hud));
    EXPECT_FALSE(cache->IsCacheContains(panel));
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "") << "its window went with it";

    cache->RemoveWindowFromCache(hud);
    EXPECT_TRUE(cache->IsCacheEmpty());
    // The HUD window was the last one cached, so clearing its layer now finds an empty cache and
    // warns.
    cache->ClearWindowsCache(WindowLayers::UI);
    EXPECT_EQ(world.NewWarnings(),
              std::vector<std::string>{"Windows cache collection is empty. WindowCacheService"});
    // Removes the same manager twice. Together the calls give two warnings in this order: the
    // cache is already empty, and then the layer has no manager any more.
    world.Get<IWindowManagerService>()->RemoveWindowManager(
        *world.Root().GetComponentInChildren<HudManager>());
    world.Get<IWindowManagerService>()->RemoveWindowManager(
        *world.Root().GetComponentInChildren<HudManager>());
    EXPECT_EQ(
        world.NewWarnings(),
        (std::vector<std::string>{"Windows cache collection is empty. WindowCacheService",
                                  "Window manager is empty in current layer: UI. WindowManagerService"}));
}

// Four templates go in and two records come out: one template holds no window, and another lies
// outside the Windows folder. The HUD record comes first although its template was registered
// second, so the output does not follow the order of registering.
TEST(WindowsJson, GeneratedFromTemplates_ReadsBackToTheSameRecords) {
    engine::Resources resources;
    RegisterWindowTemplate<PanelWindow>(resources, "PanelWindow", {}, true);
    RegisterWindowTemplate<HudWindow>(resources, "HudWindow");
    resources.RegisterTemplate("Windows/NotAWindow", engine::Template("NotAWindow", nullptr));
    resources.RegisterTemplate("Elsewhere/Window", MakeWindowTemplate<NoticeWindow>("NoticeWindow"));
    const std::string text = WindowsJsonFromTemplates(resources);
    // Compared as a whole, so the indentation, the order of the keys and the final line break are
    // all fixed by this test.
    EXPECT_EQ(text,
              "[\n"
              "  {\n"
              "    \"Name\": \"HudWindow\",\n"
              "    \"Type\": \"windows_test.HudWindow\",\n"
              "    \"LoadOnStart\": false\n"
              "  },\n"
              "  {\n"
              "    \"Name\": \"PanelWindow\",\n"
              "    \"Type\": \"windows_test.PanelWindow\",\n"
              "    \"LoadOnStart\": true\n"
              "  }\n"
              "]\n");
    // With no templates the result is still a valid JSON array.
    EXPECT_EQ(WindowsJsonFromTemplates(engine::Resources()), "[]\n");

    WindowTypeTable types;
    types.RegisterTemplates(resources);
    // The type table leaves out the same two templates, so it knows just the classes that the text
    // names.
    EXPECT_EQ(types.Size(), 2u);
    WindowsResourcesRead read = ReadWindowsResources(text, types);
    // Shows the reader's own message on failure. This check and the next one must hold before a
    // record is read by index.
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[1].Name, "PanelWindow");
    EXPECT_EQ(read.records[1].Type, WindowType::Of<PanelWindow>());
    EXPECT_TRUE(read.records[1].LoadOnStart);
}

// Takes one gate through a chain of calls, so each check depends on the state left by those before
// it. The flag and the list of unlocked windows are separate: a new gate is not blocked as a
// whole, yet IsBlocked is true for a window, because the list is empty.
TEST(WindowsTutorialModel, StartsOpen_UnlockKeepsOneOfEach_BlockRemoves_BlockAllKeepsTheFlag) {
    WindowsPackage::WindowsTutorialModel gate;
    EXPECT_FALSE(gate.IsWindowsBlocked());
    EXPECT_TRUE(gate.IsBlocked(WindowType::Of<HudWindow>())) << "nothing is unlocked at first";
    // The HUD window is given twice and must be listed once, at the place where it first appears.
    const WindowType twice[] = {WindowType::Of<HudWindow>(), WindowType::Of<PanelWindow>(),
                                WindowType::Of<HudWindow>()};
    gate.UnlockWindows(twice);
    EXPECT_EQ(Names(gate.UnlockedWindows()), (std::vector<std::string>{"HudWindow", "PanelWindow"}));
    // An empty list blocks nothing; it does not stand for all windows.
    gate.BlockWindows({});
    EXPECT_EQ(gate.UnlockedWindows().size(), 2u);
    const WindowType hud[] = {WindowType::Of<HudWindow>()};
    gate.BlockWindows(hud);
    EXPECT_TRUE(gate.IsBlocked(WindowType::Of<HudWindow>()));
    EXPECT_FALSE(gate.IsBlocked(WindowType::Of<PanelWindow>()));
    // Set just before BlockAll, to show that emptying the list leaves the flag as it was.
    gate.WindowsBlocked(true);
    gate.BlockAll();
    EXPECT_TRUE(gate.IsWindowsBlocked());
    EXPECT_TRUE(gate.IsBlocked(WindowType::Of<PanelWindow>()));
}

}  // namespace
}  // namespace windows_test
