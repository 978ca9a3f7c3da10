// The interface as the window draws it: one overlay canvas over the 320 x 240
// screen at scale 1, so canvas units are pixels from the lower left.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "WindowFixture.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "scene3d/Camera.h"
#include "scene3d/Transform.h"
#include "support/CornerRect.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/Image.h"
#include "ui/Outline.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using namespace engine;
using backend_test::PixelIs;
using backend_test::WindowTest;

namespace {

// The box around the pixels of a colour (within a tolerance) in a region.
struct Found {
    int count = 0;
    // The limits start inside out, so the first match sets all four. With no match they stay that
    // way, and the box has a meaning only when count is above zero.
    int left = INT32_MAX, right = INT32_MIN, bottom = INT32_MAX, top = INT32_MIN;
};
// The region and the box found are in canvas coordinates from the lower left, and the region's
// upper limits are left out. The tolerance applies to each channel apart; text needs a wide one
// because its smoothed edges mix with the background.
Found FindColour(const Bitmap& image, const Rect& region, Color colour, float tolerance = 0.1f) {
    Found found;
    for (int y = static_cast<int>(region.yMin()); y < static_cast<int>(region.yMax()); ++y) {
        for (int x = static_cast<int>(region.xMin()); x < static_cast<int>(region.xMax()); ++x) {
            // Bitmap rows run from the top, so the row is turned round here and callers can think
            // in canvas coordinates.
            const Color c = image.ColorAt(x, image.height - 1 - y);
            if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
                std::abs(c.b - colour.b) <= tolerance) {
                ++found.count;
                found.left = std::min(found.left, x);
                found.right = std::max(found.right, x);
                found.bottom = std::min(found.bottom, y);
                found.top = std::max(found.top, y);
            }
        }
    }
    return found;
}

class InterfaceDrawTest : public WindowTest {
  protected:
    // This replaces the base class's SetUp and does not call it, so the window is opened here with
    // the options these tests need.
    void SetUp() override {
        // The kept picture at any size, so every case here reads one.
        sdl::WindowOptions options;
        options.renderer.keepInterfaceFromTriangles = 0;
        Open(std::move(options));
        // Pictures are looked up in the test engine's own folder, so a test can write one and then
        // load it by name.
        engine->GetResources().SetRoot(engine.Folder() / "Resources");
        window->GetRenderer().SetBackground({0, 0, 0, 1});
        scene = &engine.LoadScene([](Scene&) {});
        canvas = &AddCanvas("Canvas");
    }

    // Canvases of equal order are stacked by when they were enabled, so the order of these calls
    // matters to the tests.
    Canvas& AddCanvas(const std::string& name, int order = 0) {
        Node& node = scene->CreateRoot(name);
        Canvas& made = node.AddComponent<Canvas>();
        made.SetSortOrder(order);
        return made;
    }
    // A node whose rectangle has its lower-left corner at (x, y) in its parent's.
    static Node& AddRect(Node& parent, Rect r) {
        return testing_support::AddCornerRect(parent, "Element", r);
    }
    static Image& AddImage(Node& parent, Rect r, Color color) {
        return testing_support::AddCornerImage(parent, "Element", r, color);
    }
    static Text& AddText(Node& parent, Rect r, std::string content, int size, Color color = Color::White()) {
        Text& text = AddRect(parent, r).AddComponent<Text>();
        text.SetText(std::move(content));
        text.SetFontSize(size);
        text.SetColor(color);
        return text;
    }
    // ReadScreen draws once more before it reads. LastFrame after this call therefore describes a
    // second draw with nothing changed; a test that asks about the first draw has to call RunFrame
    // and look at LastFrame before it reads the screen.
    Bitmap Frame() {
        window->RunFrame();
        return window->ReadScreen();
    }

    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(InterfaceDrawTest, Images_FillTheirRectangles_LaterInTheHierarchyOnTop) {
    AddImage(canvas->GetNode(), {10, 10, 100, 50}, {1, 0, 0, 1});
    AddImage(canvas->GetNode(), {60, 30, 100, 50}, {0, 0, 1, 1});
    const Bitmap image = Frame();
    EXPECT_TRUE(PixelIs(image, 10, 10, 255, 0, 0));
    // Pixel (109, 59) is the last one of the red image, which spans 10 to 110 by 10 to 60, and it
    // also lies inside the blue one.
    EXPECT_TRUE(PixelIs(image, 109, 59, 0, 0, 255)) << "the overlap shows the later image";
    EXPECT_TRUE(PixelIs(image, 30, 55, 255, 0, 0));
    EXPECT_TRUE(PixelIs(image, 159, 79, 0, 0, 255));
    // A rectangle's far edge is not part of it: the blue image spans 60 to 160 and 30 to 80, so
    // (159, 79) is its last pixel and (160, 80) is background.
    EXPECT_TRUE(PixelIs(image, 160, 80, 0, 0, 0));
    EXPECT_TRUE(PixelIs(image, 9, 9, 0, 0, 0));
    EXPECT_EQ(window->GetRenderer().LastFrame().interfaceElements, 2);
}

TEST_F(InterfaceDrawTest, Canvases_StackBySortOrder_ThenByEnableOrder_OverlaysAboveCameraCanvases) {
    Canvas& high = AddCanvas("High", 5);
    // The order of 100 is higher than any overlay's, to show that it does not lift a camera canvas
    // above them.
    Canvas& camera = AddCanvas("Camera", 100);
    Node& cameraNode = scene->CreateRoot("Eye");
    cameraNode.AddComponent<Transform>(Vec3{0, 0, -10});
    Camera& eye = cameraNode.AddComponent<Camera>();
    camera.SetRenderMode(RenderMode::ScreenSpaceCamera);
    camera.SetCamera(&eye);
    Canvas& later = AddCanvas("Later", 0);
    // The images shrink from 40 to 10 pixels, so at (5, 5) all four canvases overlap and only the
    // topmost shows. At (35, 35) the camera canvas is the only one that reaches.
    AddImage(camera.GetNode(), {0, 0, 40, 40}, {1, 1, 1, 1});
    AddImage(high.GetNode(), {0, 0, 30, 30}, {1, 0, 0, 1});
    AddImage(canvas->GetNode(), {0, 0, 20, 20}, {0, 1, 0, 1});
    AddImage(later.GetNode(), {0, 0, 10, 10}, {0, 0, 1, 1});
    // This second pair lies clear of the first four images, so it compares just the two canvases
    // of order 0.
    AddImage(canvas->GetNode(), {100, 0, 20, 20}, {0, 1, 0, 1});
    AddImage(later.GetNode(), {100, 0, 20, 20}, {0, 0, 1, 1});
    const Bitmap image = Frame();
    EXPECT_TRUE(PixelIs(image, 35, 35, 255, 255, 255)) << "the camera canvas is below every overlay";
    EXPECT_TRUE(PixelIs(image, 5, 5, 255, 0, 0)) << "order 5 above order 0";
    EXPECT_TRUE(PixelIs(image, 110, 10, 0, 0, 255)) << "equal orders: the canvas enabled later on top";
}

TEST_F(InterfaceDrawTest, FilledImages_ShowTheirPartAlongTheFillMethod) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        std::vector<std::pair<Vec2, bool>> probes;  // offsets in the 80 x 80 image, filled or not
    };
    // The probes sit on both sides of the edge a case should produce. Half of 80 pixels from the
    // left ends at 40, so 38 is filled and 42 is not; a quarter from the right starts at 60, so 70
    // is filled and 55 is not. For the radial fill, origin 2 starts at the top, and a clockwise
    // quarter from there is the upper-right quadrant.
    const std::vector<Case> cases = {
        {FillMethod::Horizontal, 0, 0.5f, {{{10, 40}, true}, {{38, 40}, true}, {{42, 40}, false}}},
        {FillMethod::Horizontal, 1, 0.25f, {{{70, 40}, true}, {{55, 40}, false}}},
        {FillMethod::Vertical, 0, 0.5f, {{{40, 10}, true}, {{40, 60}, false}}},
        {FillMethod::Vertical, 1, 0.5f, {{{40, 70}, true}, {{40, 20}, false}}},
        // Clockwise from the bottom: a quarter is the lower-left quadrant.
        {FillMethod::Radial360, 0, 0.25f, {{{20, 20}, true}, {{60, 20}, false}, {{20, 60}, false}}},
        {FillMethod::Radial360,
         0,
         0.75f,
         {{{20, 20}, true}, {{20, 60}, true}, {{60, 60}, true}, {{60, 20}, false}}},
        {FillMethod::Radial360, 2, 0.25f, {{{60, 60}, true}, {{20, 60}, false}}},
        {FillMethod::Horizontal, 0, 0.0f, {{{2, 40}, false}}},
    };
    Image& image = AddImage(canvas->GetNode(), {100, 80, 80, 80}, {1, 1, 0, 1});
    image.SetType(ImageType::Filled);
    // One image serves all cases, so each sets method, origin and amount, and nothing is left over
    // from the case before. This also shows that changes reach an image that was already drawn.
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        const Bitmap screen = Frame();
        for (const auto& [at, filled] : c.probes) {
            const int x = 100 + static_cast<int>(at.x);
            const int y = 80 + static_cast<int>(at.y);
            EXPECT_TRUE(filled ? PixelIs(screen, x, y, 255, 255, 0) : PixelIs(screen, x, y, 0, 0, 0))
                << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount
                << " at " << at.x << "," << at.y;
        }
    }
}

TEST_F(InterfaceDrawTest, Picture_IsDrawnUpright_TintedByTheColour) {
    Bitmap picture(4, 4);  // white over blue, rows from the top
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // A pixel is four bytes: red, green, blue, alpha. Blue and alpha are full everywhere,
            // so red and green alone make the upper rows white and the lower rows blue.
            uint8_t* p = picture.At(x, y);
            p[0] = p[1] = y < 2 ? 255 : 0;
            p[2] = p[3] = 255;
        }
    }
    // The file goes below the resource root chosen in SetUp, and SetPicture names it relative to
    // that root without its extension.
    ASSERT_TRUE(WritePng(engine.Folder() / "Resources" / "Icons" / "Flag.png", picture));
    Image& image = AddImage(canvas->GetNode(), {40, 40, 80, 80}, {1, 0.5f, 1, 1});
    image.SetPicture("Icons/Flag");
    const Bitmap screen = Frame();
    // The tint multiplies each channel, so white's green becomes 255 x 0.5, rounded to 128. The
    // lower half has no green to lose and stays pure blue. Each picture row covers 20 pixels, so y
    // = 110 is in the top row and y = 50 in the bottom one.
    EXPECT_TRUE(PixelIs(screen, 80, 110, 255, 128, 255)) << "the picture's top row at the top";
    EXPECT_TRUE(PixelIs(screen, 80, 50, 0, 0, 255));
}

TEST_F(InterfaceDrawTest, CanvasGroups_FadeTheirSubtree_AndCombineDownTheTree) {
    Node& outer = AddRect(canvas->GetNode(), {0, 0, 320, 240});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddImage(outer, {0, 0, 50, 50}, {1, 1, 1, 1});
    Node& inner = AddRect(outer, {100, 0, 100, 100});
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddImage(inner, {0, 0, 50, 50}, {1, 1, 1, 1});
    Node& own = AddRect(outer, {200, 0, 100, 100});
    CanvasGroup& ignoring = own.AddComponent<CanvasGroup>();
    ignoring.SetIgnoreParentGroups(true);
    AddImage(own, {0, 0, 50, 50}, {1, 1, 1, 1});
    // White over a black background turns opacity into brightness: 0.5 gives 128 and 0.5 x 0.5
    // gives 64. The group that ignores its parents keeps its own full opacity, although it lies
    // below the outer one.
    const Bitmap screen = Frame();
    EXPECT_TRUE(PixelIs(screen, 10, 10, 128, 128, 128));
    EXPECT_TRUE(PixelIs(screen, 110, 10, 64, 64, 64));
    EXPECT_TRUE(PixelIs(screen, 210, 10, 255, 255, 255));
}

TEST_F(InterfaceDrawTest, Text_IsDrawnInItsRectangle_AlignedAndSized) {
    Text& left = AddText(canvas->GetNode(), {10, 150, 300, 60}, "Galleon", 20, {1, 1, 0, 1});
    left.SetAlignment(Alignment::UpperLeft);
    Text& right = AddText(canvas->GetNode(), {10, 80, 300, 60}, "Galleon", 20, {0, 1, 1, 1});
    right.SetAlignment(Alignment::LowerRight);
    Text& sized = AddText(canvas->GetNode(), {10, 0, 300, 70}, "a<size=40>a</size>", 20, {1, 0, 1, 1});
    sized.SetAlignment(Alignment::LowerLeft);
    const Bitmap screen = Frame();

    // The search area is larger than the text's rectangle, so text that ran out of it would be
    // found and fail the limits below.
    const Found yellow = FindColour(screen, {0, 140, 320, 80}, {1, 1, 0, 1}, 0.35f);
    ASSERT_GT(yellow.count, 50);
    EXPECT_GE(yellow.left, 10);
    EXPECT_LE(yellow.left, 14) << "upper left: starts at the left edge";
    EXPECT_LE(yellow.top, 209);
    EXPECT_GE(yellow.top, 200) << "and just under the top";
    // This width is the measure for the next text, which has the same letters and size and must
    // come out equally wide wherever it is aligned.
    const int width = yellow.right - yellow.left;
    EXPECT_GT(width, 50);
    EXPECT_LT(width, 100);

    // The rectangle ends at 10 + 300 = 310, so 309 is the last column the text may use.
    const Found cyan = FindColour(screen, {0, 70, 320, 80}, {0, 1, 1, 1}, 0.35f);
    ASSERT_GT(cyan.count, 50);
    EXPECT_GE(cyan.right, 300);
    EXPECT_LE(cyan.right, 309) << "lower right: ends at the right edge";
    EXPECT_EQ(cyan.right - cyan.left, width);
    EXPECT_LE(cyan.bottom, 86);

    const Found magenta = FindColour(screen, {0, 0, 320, 70}, {1, 0, 1, 1}, 0.35f);
    ASSERT_GT(magenta.count, 20);
    // The small letter alone would not reach this height, so the size tag must have worked and
    // must not have been drawn as text.
    EXPECT_GT(magenta.top - magenta.bottom, 18) << "the <size=40> letter is twice as tall as the other";
    EXPECT_LT(magenta.top - magenta.bottom, 26);
    EXPECT_EQ(screen.ColorAt(0, 0), (Color{0, 0, 0, 1}));
}

TEST_F(InterfaceDrawTest, LongText_WrapsAtSpaces) {
    // The whole string is wider than the 120 units of its box, so it has to be broken into lines.
    AddText(canvas->GetNode(), {0, 100, 120, 100}, "one two three four five", 20, {1, 1, 1, 1});
    const Bitmap screen = Frame();
    const Found white = FindColour(screen, {0, 0, 320, 240}, {1, 1, 1, 1}, 0.4f);
    EXPECT_LE(white.right, 120) << "no line runs out of the box";
    EXPECT_GT(white.top - white.bottom, 50) << "three lines (two would be under 40 pixels)";
}

TEST_F(InterfaceDrawTest, Outline_DrawsShiftedCopiesBehind_InItsColour) {
    Image& image = AddImage(canvas->GetNode(), {100, 100, 40, 40}, {1, 1, 1, 1});
    Outline& outline = image.GetNode().AddComponent<Outline>();
    outline.SetColor({1, 0, 0, 1});
    outline.SetDistance({3, 3});
    Bitmap screen = Frame();
    EXPECT_TRUE(PixelIs(screen, 120, 120, 255, 255, 255)) << "the graphic on top";
    // The image spans 100 to 140. Its copy moved by (-3, -3) starts at 97, so (98, 98) shows the
    // outline, and the copy moved by (3, 3) ends at 143, which covers (141, 141).
    EXPECT_TRUE(PixelIs(screen, 98, 98, 255, 0, 0));
    EXPECT_TRUE(PixelIs(screen, 141, 141, 255, 0, 0));
    EXPECT_TRUE(PixelIs(screen, 104, 96, 0, 0, 0) || PixelIs(screen, 104, 96, 255, 0, 0));
    EXPECT_TRUE(PixelIs(screen, 95, 120, 0, 0, 0));
    // Switching the outline off must remove the copies on the next frame.
    outline.SetEnabled(false);
    screen = Frame();
    EXPECT_TRUE(PixelIs(screen, 98, 98, 0, 0, 0));
}

// Graphics keep what they built: each kind of change after the first frame
// must still reach the screen on the next one.
TEST_F(InterfaceDrawTest, TextRectangleFillAndParentSize_ChangedAfterTheFirstFrame_ShowOnTheNext) {
    Text& text = AddText(canvas->GetNode(), {10, 180, 300, 50}, "ab", 20, {1, 1, 0, 1});
    Image& moved = AddImage(canvas->GetNode(), {10, 10, 40, 40}, {1, 0, 0, 1});
    Image& filled = AddImage(canvas->GetNode(), {100, 80, 80, 40}, {0, 1, 0, 1});
    filled.SetType(ImageType::Filled);
    Node& panel = AddRect(canvas->GetNode(), {0, 130, 100, 30});
    // With its anchors in the parent's opposite corners and no size of its own, this image fills
    // whatever size the panel has.
    Image& stretched = AddImage(panel, {0, 0, 0, 0}, {0, 0, 1, 1});
    stretched.GetRectTransform().SetAnchors({0, 0}, {1, 1});
    Bitmap screen = Frame();
    const Found before = FindColour(screen, {0, 170, 320, 70}, {1, 1, 0, 1}, 0.35f);
    ASSERT_GT(before.count, 20);
    ASSERT_TRUE(PixelIs(screen, 20, 20, 255, 0, 0));
    ASSERT_TRUE(PixelIs(screen, 170, 100, 0, 255, 0));
    // At first the panel is only 100 wide, so x = 200 is still background. Widening the panel to
    // 250 must bring the blue child there, although the child itself is not touched.
    ASSERT_TRUE(PixelIs(screen, 200, 145, 0, 0, 0));
    screen = Frame();  // an idle frame between

    // All four changes are made before one frame, each to a different element, so each has its own
    // probe below.
    text.SetText("abcdef");
    moved.GetRectTransform().SetAnchoredPosition({200, 10});
    filled.SetFillAmount(0.5f);
    RequireRect(panel).SetSizeDelta({250, 30});
    // RunFrame is called by itself because LastFrame must be read before ReadScreen draws again.
    window->RunFrame();
    EXPECT_EQ(window->GetRenderer().LastFrame().drawCalls, 3)
        << "the text's, then the three images' in one; then the kept picture onto the screen";
    screen = window->ReadScreen();
    const Found after = FindColour(screen, {0, 170, 320, 70}, {1, 1, 0, 1}, 0.35f);
    EXPECT_GT(after.right - after.left, 2 * (before.right - before.left)) << "the longer text";
    EXPECT_TRUE(PixelIs(screen, 20, 20, 0, 0, 0)) << "the image left its old place";
    EXPECT_TRUE(PixelIs(screen, 210, 20, 255, 0, 0));
    // Half of the 80-pixel fill now ends at 140, so 170 goes black and 110 stays green.
    EXPECT_TRUE(PixelIs(screen, 170, 100, 0, 0, 0)) << "the fill's right half is gone";
    EXPECT_TRUE(PixelIs(screen, 110, 100, 0, 255, 0));
    EXPECT_TRUE(PixelIs(screen, 200, 145, 0, 0, 255)) << "the child stretched with its parent";
}

TEST_F(InterfaceDrawTest, IdleFrame_PutsTheKeptPictureBack_WithoutDrawingItsQuads) {
    AddImage(canvas->GetNode(), {10, 10, 40, 40}, {1, 0, 0, 1});
    AddText(canvas->GetNode(), {10, 100, 300, 50}, "Galleon", 20);
    window->RunFrame();
    EXPECT_TRUE(window->GetRenderer().LastFrame().interfaceRedrawn) << "the first frame draws it";
    // Reading the screen is the idle frame of this test: it draws a second time with nothing
    // changed, and the checks below are about that draw.
    const Bitmap screen = window->ReadScreen();
    EXPECT_FALSE(window->GetRenderer().LastFrame().interfaceRedrawn);
    EXPECT_EQ(window->GetRenderer().LastFrame().drawCalls, 1) << "one call puts the picture back";
    EXPECT_TRUE(PixelIs(screen, 20, 20, 255, 0, 0));
    EXPECT_GT(FindColour(screen, {0, 90, 320, 70}, {1, 1, 1, 1}, 0.35f).count, 50) << "the text is there too";
}

// An interface that changes frame after frame is drawn straight, and kept
// again from its first still frame; every frame shows what it should.
TEST_F(InterfaceDrawTest, ChangingFrameAfterFrame_IsDrawnStraight_ThenKeptFromTheFirstStillFrame) {
    Image& image = AddImage(canvas->GetNode(), {10, 10, 40, 40}, {1, 0, 0, 1});
    // Frame ends with a draw in which nothing changed, so the first step below starts from a still
    // interface with a kept picture.
    Frame();
    struct Step {
        Color colour;  // set before the frame: the same again is no change
        bool redrawn;
        int drawCalls;
    };
    // Two calls mean that the quads went into the kept picture and the picture onto the screen.
    // One call is either the quads drawn straight or the kept picture put back, and redrawn tells
    // which of the two it was.
    const Step steps[] = {
        {{0, 1, 0, 1}, true, 2},   // a change after a still frame: drawn, kept, put on the screen
        {{0, 0, 1, 1}, true, 1},   // another at once: straight
        {{1, 1, 0, 1}, true, 1},   // and again
        {{1, 1, 0, 1}, true, 2},   // still: kept again
        {{1, 1, 0, 1}, false, 1},  // and put back
    };
    Renderer& renderer = window->GetRenderer();
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        image.SetColor(step.colour);
        // The renderer is called directly so that each step is exactly one draw. Frame would add
        // an unchanged one, and no two changes would ever follow each other at once.
        renderer.Draw(Width, Height);
        EXPECT_EQ(renderer.LastFrame().interfaceRedrawn, step.redrawn) << "step " << i;
        EXPECT_EQ(renderer.LastFrame().drawCalls, step.drawCalls) << "step " << i;
        const Bitmap screen = renderer.ReadPixels(Width, Height);
        EXPECT_TRUE(PixelIs(screen, 30, 30, static_cast<int>(step.colour.r * 255),
                            static_cast<int>(step.colour.g * 255), static_cast<int>(step.colour.b * 255)))
            << "step " << i;
    }
}

TEST_F(InterfaceDrawTest, InterfaceOfFewTriangles_IsDrawnStraight_OneOfManyIsKept) {
    sdl::WindowOptions options;
    options.renderer.keepInterfaceFromTriangles = 100;
    // This replaces the window that SetUp opened, while the scene and its canvas live on in the
    // engine. The background is set again because the new window has its own renderer.
    Open(std::move(options));
    window->GetRenderer().SetBackground({0, 0, 0, 1});
    AddImage(canvas->GetNode(), {10, 10, 40, 40}, {1, 0, 0, 1});
    Bitmap screen = Frame();
    // The draw described here had no change before it, yet it is still a full one: below the limit
    // nothing is kept to put back.
    EXPECT_TRUE(window->GetRenderer().LastFrame().interfaceRedrawn) << "two triangles, drawn every frame";
    EXPECT_TRUE(PixelIs(screen, 20, 20, 255, 0, 0));
    // An image is two triangles, so the 49 made here and the red one before them come to exactly
    // 100. Reaching the limit is enough to be kept.
    for (int i = 1; i < 50; ++i) {  // 100 triangles in all
        AddImage(canvas->GetNode(), {static_cast<float>(i * 6), 100, 4, 4}, {0, 1, 0, 1});
    }
    screen = Frame();
    EXPECT_EQ(window->GetRenderer().LastFrame().interfaceTriangles, 100);
    EXPECT_FALSE(window->GetRenderer().LastFrame().interfaceRedrawn) << "the kept picture put back";
    EXPECT_TRUE(PixelIs(screen, 20, 20, 255, 0, 0));
    // The last image starts at 49 x 6 = 294 and is 4 pixels wide, so x = 295 falls inside it.
    EXPECT_TRUE(PixelIs(screen, 295, 101, 0, 255, 0));
}

// What is drawn can change with nothing built again (a graphic comes, goes or
// moves in the order): each such change alone must show on the next frame.
TEST_F(InterfaceDrawTest, ChangesOfWhatIsDrawn_WithNothingBuiltAgain_ShowOnTheNextFrame) {
    Node& root = canvas->GetNode();
    Image& hidden = AddImage(root, {0, 0, 30, 30}, {1, 0, 0, 1});
    Image& disabled = AddImage(root, {40, 0, 30, 30}, {1, 0, 0, 1});
    AddImage(root, {80, 0, 30, 30}, {1, 0, 0, 1});
    // This image covers the one before it exactly, so moving it to the front of the sibling list
    // turns the column from blue to red.
    Image& raised = AddImage(root, {80, 0, 30, 30}, {0, 0, 1, 1});
    Node& group = AddRect(root, {120, 0, 30, 30});
    AddImage(group, {0, 0, 30, 30}, {1, 0, 0, 1});
    Canvas& top = AddCanvas("Top", 1);
    AddImage(root, {160, 0, 30, 30}, {1, 1, 1, 1});
    // The green image hides the white one only while its canvas is sorted above, so the new order
    // must uncover white.
    AddImage(top.GetNode(), {160, 0, 30, 30}, {0, 1, 0, 1});
    Canvas& gone = AddCanvas("Gone");
    AddImage(gone.GetNode(), {200, 0, 30, 30}, {1, 0, 0, 1});
    struct Case {
        const char* name;
        std::function<void()> change;
        int x;  // probed at (x + 15, 15)
        Color before, after;
    };
    // Each case has a column of its own, 40 pixels from the next, so the changes can pile up
    // without disturbing each other's probes.
    const Case cases[] = {
        {"node made inactive", [&] { hidden.GetNode().SetActive(false); }, 0, {1, 0, 0, 1}, {0, 0, 0, 1}},
        {"image disabled", [&] { disabled.SetEnabled(false); }, 40, {1, 0, 0, 1}, {0, 0, 0, 1}},
        {"sibling order", [&] { raised.GetNode().SetAsFirstSibling(); }, 80, {0, 0, 1, 1}, {1, 0, 0, 1}},
        {"group faded out",
         [&] { group.AddComponent<CanvasGroup>().SetAlpha(0); },
         120,
         {1, 0, 0, 1},
         {0, 0, 0, 1}},
        {"canvas sorted below", [&] { top.SetSortOrder(-1); }, 160, {0, 1, 0, 1}, {1, 1, 1, 1}},
        {"canvas disabled", [&] { gone.SetEnabled(false); }, 200, {1, 0, 0, 1}, {0, 0, 0, 1}},
        {"image added",
         [&] {
             AddImage(root, {240, 0, 30, 30}, {1, 1, 0, 1});
         },
         240,
         {0, 0, 0, 1},
         {1, 1, 0, 1}},
    };
    auto shows = [](const Bitmap& screen, int x, Color c) {
        return PixelIs(screen, x + 15, 15, static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
                       static_cast<int>(c.b * 255));
    };
    // One frame is enough for every "before" colour, since no change has been made yet.
    Bitmap screen = Frame();
    for (const Case& c : cases) {
        EXPECT_TRUE(shows(screen, c.x, c.before)) << c.name << ", before";
    }
    // Each change gets a frame to itself. If several were made together, one that is noticed would
    // redraw the picture and hide another that is not.
    for (const Case& c : cases) {
        c.change();
        screen = Frame();
        EXPECT_TRUE(shows(screen, c.x, c.after)) << c.name;
    }
}

// The renderer draws for the target it is given; a kept picture of another
// size is not put back.
TEST_F(InterfaceDrawTest, TargetOfANewSize_DrawsTheInterfaceAtThatSize) {
    AddImage(canvas->GetNode(), {10, 10, 40, 40}, {1, 0, 0, 1});
    AddImage(canvas->GetNode(), {100, 60, 20, 20}, {0, 0, 1, 1});
    // This leaves a kept picture of 320 x 240 behind, which the smaller target below must not use.
    Frame();
    Renderer& renderer = window->GetRenderer();
    // The loop goes to a smaller target and back again, and the size differs from the draw before
    // both times. The probes stay below 160 x 120, so they lie inside either target.
    for (const auto& [width, height] : {std::pair{160, 120}, std::pair{320, 240}}) {
        renderer.Draw(width, height);
        EXPECT_TRUE(renderer.LastFrame().interfaceRedrawn) << width;
        // The second draw at the same size may use the picture kept by the first, so the pixels
        // checked below cover that path as well.
        renderer.Draw(width, height);
        const Bitmap screen = renderer.ReadPixels(width, height);
        EXPECT_TRUE(PixelIs(screen, 45, 45, 255, 0, 0)) << width;
        EXPECT_TRUE(PixelIs(screen, 55, 55, 0, 0, 0)) << width;
        EXPECT_TRUE(PixelIs(screen, 110, 70, 0, 0, 255)) << width;
    }
}

TEST_F(InterfaceDrawTest, Scaler_ScalesCanvasUnitsToPixels) {
    CanvasScaler& scaler = canvas->GetNode().AddComponent<CanvasScaler>();
    scaler.SetMode(CanvasScaler::Mode::ConstantPixelSize);
    scaler.SetConstantScale(2);
    AddImage(canvas->GetNode(), {10, 10, 20, 20}, {0, 1, 0, 1});
    const Bitmap screen = Frame();
    // At scale 2 the units 10 to 30 become the pixels 20 to 60, so 21 and 58 are inside and 62 is
    // not.
    EXPECT_TRUE(PixelIs(screen, 21, 21, 0, 255, 0));
    EXPECT_TRUE(PixelIs(screen, 58, 58, 0, 255, 0));
    EXPECT_TRUE(PixelIs(screen, 62, 62, 0, 0, 0));
}

TEST_F(InterfaceDrawTest, WorldCanvas_IsProjectedThroughItsCamera) {
    Node& eye = scene->CreateRoot("Eye");
    eye.AddComponent<Transform>(Vec3{0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    // The orthographic size is half the view's height, so the 240 pixels show 10 world units.
    camera.SetOrthographicSize(5);  // 24 pixels a world unit
    Canvas& world = AddCanvas("World");
    world.SetRenderMode(RenderMode::WorldSpace);
    world.SetCamera(&camera);
    RectTransform& rect = world.GetRectTransform();
    rect.SetSizeDelta({2, 2});                              // centred on the world origin
    AddImage(world.GetNode(), {1, 1, 1, 1}, {1, 0, 1, 1});  // the upper-right quarter
    const Bitmap screen = Frame();
    // The canvas is 2 units wide, or 48 pixels, around the screen's centre at (160, 120). Its
    // upper-right quarter spans 24 pixels from there: 12 is the middle of it, -4 falls in the
    // empty lower-left quarter and 28 lies past the canvas's edge.
    EXPECT_TRUE(PixelIs(screen, 160 + 12, 120 + 12, 255, 0, 255));
    EXPECT_TRUE(PixelIs(screen, 160 - 4, 120 - 4, 0, 0, 0));
    EXPECT_TRUE(PixelIs(screen, 160 + 28, 120 + 12, 0, 0, 0));
}

}  // namespace
