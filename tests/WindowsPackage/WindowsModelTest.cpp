// The registry of open windows, with windows opened through the signals and
// registered by hand, and the driver's view of it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "WindowsPackage/api/IWindowsModel.h"
#include "WindowsPackage/impl/WindowsModel.h"
#include "WindowsPackage/impl/WindowsState.h"
#include "WindowsWorld.h"

namespace windows_test {
namespace {

using namespace WindowsPackage;

class SpecialPanelWindow : public PanelWindow {};

struct WindowsModelTest : ::testing::Test {
    WindowsWorld world;
    std::shared_ptr<IWindowsModel> model;
    void SetUp() override {
        world.Boot();
        model = world.Get<IWindowsModel>();
    }
    void OpenAndSettle(OpenWindowRequestPtr request) {
        request->AnimationOptions = AnimationOptions::Instant;
        world.Open(std::move(request));
    }
};

TEST_F(WindowsModelTest, CountsAndKeys_ClosedLayersStayKnown_AllReadsNullAlone) {
    EXPECT_EQ(model->GetOpenWindows(std::vector<WindowLayers>{WindowLayers::All}), std::nullopt);
    OpenAndSettle(OpenWindowRequest::Of<HudWindow>());
    OpenAndSettle(OpenWindowRequest::Of<PanelWindow>());
    EXPECT_TRUE(world.log.Contains(
        "Registering window HudWindow (layer: UI) as open. Total windows open: 1. WindowsModel"));
    EXPECT_TRUE(world.log.Contains(
        "Registering window PanelWindow (layer: Popup) as open. Total windows open: 2. WindowsModel"));
    EXPECT_EQ(model->GetOpenWindowsCount(WindowLayers::All), 2);
    EXPECT_EQ(model->GetOpenWindows(WindowLayers::All), nullptr);
    auto open = model->GetOpenWindows(std::vector<WindowLayers>{WindowLayers::All});
    ASSERT_TRUE(open.has_value());
    EXPECT_EQ(open->size(), 2u);
    EXPECT_EQ(open->at(WindowLayers::UI), world.Window<HudWindow>());

    world.Close(WindowLayers::Popup);
    world.Seconds(0.5);
    EXPECT_TRUE(world.log.Contains("Layer: Popup is closed. Total windows open: 1 WindowsModel"));
    EXPECT_EQ(model->GetOpenWindowsCount(WindowLayers::All), 1);
    EXPECT_EQ(model->GetOpenWindowsCount(std::vector<WindowLayers>{WindowLayers::UI, WindowLayers::Popup}),
              (std::map<WindowLayers, int>{{WindowLayers::UI, 1}, {WindowLayers::Popup, 0}}));
    EXPECT_EQ(model->GetWindowRegisterKeys(),
              (std::vector<WindowLayers>{WindowLayers::UI, WindowLayers::Popup}));
    auto byLayer = model->GetOpenWindows(std::vector<WindowLayers>{WindowLayers::UI, WindowLayers::Popup});
    ASSERT_TRUE(byLayer.has_value());
    EXPECT_EQ(byLayer->at(WindowLayers::Popup), nullptr) << "asked layers map to null when closed";
    IBaseWindow* found = nullptr;
    EXPECT_FALSE(model->TryGetOpenWindows(WindowLayers::Popup, found));
    EXPECT_TRUE(model->TryGetOpenWindows(WindowLayers::UI, found));

    EXPECT_EQ(model->IsWindowOpened(
                  std::vector<WindowType>{WindowType::Of<HudWindow>(), WindowType::Of<PanelWindow>()}),
              (std::map<WindowType, bool>{{WindowType::Of<HudWindow>(), true},
                                          {WindowType::Of<PanelWindow>(), false}}));
}

TEST_F(WindowsModelTest, RegisterTwiceOrClosedAfterReplacement_WarnsAndChangesNothing) {
    OpenAndSettle(OpenWindowRequest::Of<HudWindow>());
    HudWindow* hud = world.Window<HudWindow>();
    world.NewWarnings();
    model->RegisterWindowOpen(hud, WindowLayers::UI);
    EXPECT_EQ(world.NewWarnings(),
              std::vector<std::string>{
                  "Window HudWindow in layer: UI is already registered as open!. WindowsModel"});
    EXPECT_EQ(model->GetOpenWindowsCount(WindowLayers::All), 1);

    OpenAndSettle(OpenWindowRequest::Of<PanelWindow>());
    PanelWindow* panel = world.Window<PanelWindow>();
    auto notice = OpenWindowRequest::Of<NoticeWindow>();
    notice->QueueOptions = QueueOptions::Force;  // the panel's hide and the notice's show run side by side
    notice->AnimationOptions = AnimationOptions::Instant;
    world.Open(notice);
    world.NewWarnings();
    world.Seconds(0.5);  // the panel finishes hiding after the notice has replaced it
    EXPECT_EQ(world.NewWarnings(),
              std::vector<std::string>{
                  "Window PanelWindow in layer: Popup is already registered as closed!. WindowsModel"});
    EXPECT_EQ(world.Shown(WindowLayers::Popup), "NoticeWindow") << "the layer is not cleared";
    EXPECT_FALSE(panel->GetNode().ActiveSelf());

    model->RegisterWindowOpen(nullptr, WindowLayers::UI);
    model->RegisterWindowClosed(nullptr, WindowLayers::Popup);
    EXPECT_EQ(world.NewWarnings(), (std::vector<std::string>{"Window is null. Layer: UI. WindowsModel",
                                                             "Window is null. Layer: Popup. WindowsModel"}));
}

TEST_F(WindowsModelTest, IsWindowOpened_ExactClassOnly) {
    engine::Node& node = world.Root().AddChild("Special");
    auto& special = node.AddComponent<SpecialPanelWindow>();
    model->RegisterWindowOpen(&special, WindowLayers::Popup);
    EXPECT_TRUE(model->IsWindowOpened(WindowType::Of<SpecialPanelWindow>()));
    EXPECT_FALSE(model->IsWindowOpened(WindowType::Of<PanelWindow>()));
}

// What happens to a window registered open, outside the service's hide.
struct GoneCase {
    const char* name;
    void (*act)(engine::Node& window);
};
void PrintTo(const GoneCase& c, std::ostream* os) {
    *os << c.name;
}

class RegisteredWindowGone : public WindowsModelTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(RegisteredWindowGone, ReadsClosed) {
    engine::Node& node = world.Root().AddChild("Short-lived");
    auto& hud = node.AddComponent<HudWindow>();
    model->RegisterWindowOpen(&hud, WindowLayers::UI);
    EXPECT_EQ(model->GetOpenWindowsCount(WindowLayers::UI), 1);
    GetParam().act(node);
    world.engine->Step();
    EXPECT_EQ(model->GetOpenWindowsCount(WindowLayers::UI), 0);
    EXPECT_EQ(model->GetOpenWindowsCount(WindowLayers::All), 0);
    EXPECT_EQ(model->GetOpenWindows(WindowLayers::UI), nullptr);
    EXPECT_EQ(model->GetOpenWindows(std::vector<WindowLayers>{WindowLayers::All}), std::nullopt);
    EXPECT_FALSE(model->IsWindowOpened(WindowType::Of<HudWindow>()));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RegisteredWindowGone,
    ::testing::Values(GoneCase{"FreedWithItsScene", [](engine::Node& n) { n.Destroy(); }},
                      GoneCase{"SwitchedOff", [](engine::Node& n) { n.SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsModelTest, DriverState_NamesTheOpenWindowOfEachLayer) {
    EXPECT_EQ(DescribeWindowsState(*world.engine), (nlohmann::json{{"UI", nullptr}, {"Popup", nullptr}}));
    OpenAndSettle(OpenWindowRequest::Of<PanelWindow>());
    EXPECT_EQ(DescribeWindowsState(*model), (nlohmann::json{{"UI", nullptr}, {"Popup", "PanelWindow"}}));
    OpenAndSettle(OpenWindowRequest::Of<HudWindow>());
    EXPECT_EQ(DescribeWindowsState(*world.engine),
              (nlohmann::json{{"UI", "HudWindow"}, {"Popup", "PanelWindow"}}));
}

TEST(WindowsState, WithoutAnyContext_BothLayersNull) {
    testing_support::TestEngine engine;
    EXPECT_EQ(DescribeWindowsState(*engine), (nlohmann::json{{"UI", nullptr}, {"Popup", nullptr}}));
}

}  // namespace
}  // namespace windows_test
