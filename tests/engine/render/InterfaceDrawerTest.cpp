// The interface drawer without a window: what it hands its sink, frame after
// frame, on the headless screen (one overlay canvas at scale 1, so canvas
// units are pixels from the lower left). Every element has a colour of its
// own, which names its vertices in the sink.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Node.h"
#include "core/Scene.h"
#include "render/Font.h"
#include "render/InterfaceDrawer.h"
#include "render/PictureCache.h"
#include "scene3d/Camera.h"
#include "support/CornerRect.h"
#include "support/TestEngine.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasRegistry.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Mask.h"
#include "ui/Outline.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using namespace engine;

namespace {

// Stands in for the renderer and keeps the vertices in the order they arrive. Textures are
// ignored, so a test tells elements apart by colour alone.
class RecordingSink final : public TriangleSink {
  public:
    void Triangles(const Texture*, std::span<const Vertex2D> vertices) override {
        _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    }
    // No atlas texture is needed, since Triangles never looks at its texture.
    const Texture* GlyphAtlas(Font&) override { return nullptr; }
    // Leaves the store empty, so that each call returns only what was drawn since the one before.
    std::vector<Vertex2D> Take() { return std::exchange(_vertices, {}); }

  private:
    std::vector<Vertex2D> _vertices;
};

// The vertices of one colour (any alpha) and the box around them.
struct Drawn {
    size_t count = 0;
    Rect bounds;
    // Taken from the last matching vertex, which is enough while an element has one opacity
    // throughout.
    float alpha = 0;
};
// Red, green and blue are compared exactly and alpha is left out, so a faded element is still
// found. With no match the count is 0 and the box is empty at the origin.
Drawn DrawnIn(const std::vector<Vertex2D>& vertices, Color colour) {
    Drawn drawn;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    for (const Vertex2D& v : vertices) {
        if (v.color.r != colour.r || v.color.g != colour.g || v.color.b != colour.b) {
            continue;
        }
        const Vec2 p = v.position;
        // The first match sets all four edges. Starting from the zeros instead would stretch the
        // box to the origin.
        xMin = drawn.count == 0 ? p.x : std::min(xMin, p.x);
        yMin = drawn.count == 0 ? p.y : std::min(yMin, p.y);
        xMax = drawn.count == 0 ? p.x : std::max(xMax, p.x);
        yMax = drawn.count == 0 ? p.y : std::max(yMax, p.y);
        drawn.alpha = v.color.a;
        ++drawn.count;
    }
    drawn.bounds = Rect::MinMax(xMin, yMin, xMax, yMax);
    return drawn;
}

class InterfaceDrawerTest : public ::testing::Test {
  protected:
    // The canvas needs the scene, so the scene is loaded first. The scene starts empty, which
    // leaves the canvases made here and in the tests as the only things to draw.
    void SetUp() override {
        font = Font::Load(DefaultFontFile);
        ASSERT_NE(font, nullptr) << "DejaVu Sans comes with fonts-dejavu-core";
        scene = &engine.LoadScene([](Scene&) {});
        canvas = &AddCanvas("Canvas", 0);
        drawer = std::make_unique<InterfaceDrawer>(*engine, pictures, font.get());
    }

    Canvas& AddCanvas(const std::string& name, int order, RenderMode mode = RenderMode::ScreenSpaceOverlay) {
        Node& node = scene->CreateRoot(name);
        Canvas& made = node.AddComponent<Canvas>();
        made.SetSortOrder(order);
        made.SetRenderMode(mode);
        node.AddComponent<CanvasHitTester>();
        return made;
    }
    // A node whose rectangle has its lower-left corner at (x, y) in its parent's.
    static Node& AddRect(Node& parent, Rect r) {
        return testing_support::AddCornerRect(parent, "Element", r);
    }
    static Image& AddImage(Node& parent, Rect r, Color color) {
        return testing_support::AddCornerImage(parent, "Element", r, color);
    }
    // Draws without stepping the engine, so a change made by a setter has to be noticed by Draw
    // itself. Taking the vertices at the end keeps frames apart.
    std::vector<Vertex2D> Frame() {
        FrameStats stats;
        drawer->Draw(sink, stats);
        return sink.Take();
    }

    // The order of these members matters: pictures is built from engine, and drawer, which is
    // given engine, pictures and font, is destroyed before all three.
    testing_support::TestEngine engine;
    std::unique_ptr<Font> font;
    PictureCache pictures{engine->GetResources()};
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
    std::unique_ptr<InterfaceDrawer> drawer;
    RecordingSink sink;
};

const Color Red{1, 0, 0, 1};

// Each case changes one input of an image drawn in red, after frames that
// built it, and names the box its vertices must then cover.
TEST_F(InterfaceDrawerTest, ImageInputs_ChangedAfterTheFirstFrame_ShowOnTheNextOne) {
    // The opacity comes last with a default of 1, so only the cases that fade the image have to
    // name it.
    struct Case {
        const char* input;
        std::function<void(Image&, Node& panel)> change;
        Rect expected;
        float alpha = 1;
    };
    // The image stretches over a 200 x 100 panel at (100, 100).
    const std::vector<Case> cases = {
        {"nothing", [](Image&, Node&) {}, {100, 100, 200, 100}},
        {"parent's size",
         [](Image&, Node& panel) {
             // The image itself is not touched. Its anchors span the panel, so it must follow the
             // new size.
             RequireRect(panel).SetSizeDelta({300, 50});
         },
         {100, 100, 300, 50}},
        {"parent's position",
         [](Image&, Node& panel) {
             RequireRect(panel).SetAnchoredPosition({10, 20});
         },
         {10, 20, 200, 100}},
        {"anchors",
         [](Image& image, Node&) {
             // The right anchor moves to half of the panel's 200, which leaves a width of 100.
             image.GetRectTransform().SetAnchorMax({0.5f, 1});
         },
         {100, 100, 100, 100}},
        {"size",
         [](Image& image, Node&) {
             // For a stretched image the size is added to the span of the anchors: 200 - 20 = 180.
             image.GetRectTransform().SetSizeDelta({-20, 0});
         },
         {100, 100, 180, 100}},
        {"fill",
         [](Image& image, Node&) {
             image.SetType(ImageType::Filled);
             // A quarter of 200 is 50, measured from the left edge by default.
             image.SetFillAmount(0.25f);
         },
         {100, 100, 50, 100}},
        {"fill origin",
         [](Image& image, Node&) {
             image.SetType(ImageType::Filled);
             image.SetFillAmount(0.25f);
             // Origin 1 fills from the right: the edge at 300 less 50 puts the left side at 250.
             image.SetFillOrigin(1);
         },
         {250, 100, 50, 100}},
        {"colour's opacity",
         [](Image& image, Node&) {
             // The same red with half the alpha, so DrawnIn still recognises it.
             image.SetColor({1, 0, 0, 0.5f});
         },
         {100, 100, 200, 100},
         0.5f},
        {"group's opacity",
         [](Image&, Node& panel) { panel.AddComponent<CanvasGroup>().SetAlpha(0.25f); },
         {100, 100, 200, 100},
         0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // A new panel for each case, so no change carries over into the next.
        Node& panel = AddRect(canvas->GetNode(), {100, 100, 200, 100});
        Image& image = AddImage(panel, {0, 0, 0, 0}, Red);
        image.GetRectTransform().SetAnchors({0, 0}, {1, 1});
        // This frame builds the image. The one after it is measured, and must hand over the same
        // triangles without building anything.
        Frame();
        const Drawn first = DrawnIn(Frame(), Red);
        EXPECT_EQ(first.bounds, (Rect{100, 100, 200, 100}));
        EXPECT_EQ(drawer->RebuiltLastFrame(), 0) << "an idle frame builds nothing";

        c.change(image, panel);
        const Drawn next = DrawnIn(Frame(), Red);
        // Two triangles of three vertices. A partly filled image is a smaller quad, so the count
        // stays at 6.
        EXPECT_EQ(next.count, 6u);
        EXPECT_EQ(next.bounds, c.expected);
        EXPECT_FLOAT_EQ(next.alpha, c.alpha);
        // The next case draws in the same red at the same place. If this panel were still there,
        // DrawnIn would count 12 vertices instead of 6.
        panel.Destroy();
        engine->Step();
    }
}

TEST_F(InterfaceDrawerTest, TextInputs_ChangedAfterTheFirstFrame_ShowOnTheNextOne) {
    Text& text = AddRect(canvas->GetNode(), {100, 100, 400, 200}).AddComponent<Text>();
    text.SetColor(Red);
    text.SetText("1");
    text.SetFontSize(20);
    text.SetAlignment(Alignment::LowerLeft);
    Frame();
    const Drawn one = DrawnIn(Frame(), Red);
    EXPECT_EQ(one.count, 6u) << "one glyph";
    // The second frame of unchanged text reuses what the first one built.
    EXPECT_EQ(drawer->RebuiltLastFrame(), 0);

    text.SetText("1111");
    const Drawn four = DrawnIn(Frame(), Red);
    // Four glyphs of six vertices each.
    EXPECT_EQ(four.count, 24u);
    // The box runs from the first glyph's left edge to the last one's right edge, which is three
    // advances plus one glyph, and an advance is wider than the glyph's own box.
    EXPECT_GT(four.bounds.width, one.bounds.width * 3);

    text.SetFontSize(40);
    const Drawn large = DrawnIn(Frame(), Red);
    // Twice the font size gives about twice the height. The tolerance allows for glyph boxes
    // rounded at each size.
    EXPECT_NEAR(large.bounds.height, four.bounds.height * 2, 3.0f);

    text.GetRectTransform().SetAnchoredPosition({150, 100});
    const Drawn moved = DrawnIn(Frame(), Red);
    // From x = 100 to x = 150 every vertex shifts by 50, and the size must stay the same.
    EXPECT_FLOAT_EQ(moved.bounds.x, large.bounds.x + 50);
    EXPECT_EQ(moved.bounds.Size(), large.bounds.Size());

    text.SetAlignment(Alignment::LowerRight);
    const Drawn right = DrawnIn(Frame(), Red);
    // The tolerance covers the empty margin that a glyph keeps within its advance.
    EXPECT_NEAR(right.bounds.xMax(), 150 + 400, 8.0f) << "against the rectangle's right edge";

    Outline& outline = text.GetNode().AddComponent<Outline>();
    outline.SetColor({0, 0, 1, 1});
    const std::vector<Vertex2D> outlined = Frame();
    // The outline draws the 24 vertices four times in its own colour, and the text itself still
    // comes once in red.
    EXPECT_EQ(DrawnIn(outlined, {0, 0, 1, 1}).count, 4 * 24u);
    EXPECT_EQ(DrawnIn(outlined, Red).count, 24u);
}

// One order for both: the layers' images at one point are drawn bottom first
// in exactly the reverse of the order the pointer finds them in.
TEST_F(InterfaceDrawerTest, LayersAreDrawnInTheOrderThePointerHitsThemReversed) {
    Camera& eye = scene->CreateRoot("Eye").AddComponent<Camera>();
    // Its order of 100 is the highest, yet it must end up at the bottom: a canvas with a camera
    // lies beneath the overlays whatever its order.
    Canvas& withCamera = AddCanvas("WithCamera", 100, RenderMode::ScreenSpaceCamera);
    withCamera.SetCamera(&eye);
    // Asks for a camera but has none, so it is sorted among the overlays by its order of 5.
    Canvas& noCamera = AddCanvas("NoCamera", 5, RenderMode::ScreenSpaceCamera);
    Canvas& low = AddCanvas("Low", -3);
    // The same order as the fixture's canvas. The one made later goes on top.
    Canvas& later = AddCanvas("Later", 0);
    const std::vector<std::pair<Canvas*, Color>> layers = {{canvas, {0, 1, 0, 1}},
                                                           {&withCamera, {1, 1, 1, 1}},
                                                           {&noCamera, {1, 0, 0, 1}},
                                                           {&low, {0, 0, 1, 1}},
                                                           {&later, {1, 1, 0, 1}}};
    for (const auto& [layer, colour] : layers) {
        // The image takes its canvas's name, so that the names from the pointer query can be
        // compared with those found by colour.
        AddImage(layer->GetNode(), {0, 0, 50, 50}, colour).GetNode().SetName(layer->GetNode().Name());
    }
    std::vector<std::string> drawn;
    const std::vector<Vertex2D> vertices = Frame();
    // Each image is one quad of six vertices, so a step of 6 looks at one vertex per image.
    for (size_t i = 0; i < vertices.size(); i += 6) {
        for (const auto& [layer, colour] : layers) {
            if (vertices[i].color == colour) {
                // Inserting at the front turns the drawing order, bottom first, into the pointer's
                // order, top first.
                drawn.insert(drawn.begin(), layer->GetNode().Name());
            }
        }
    }
    std::vector<std::string> hit;
    // The point (10, 10) lies inside all five images, which are 50 x 50 from the corner.
    for (const Handle<Node>& node : engine->Extension<EventSystem>().ElementsUnder({10, 10})) {
        hit.push_back(node->Name());
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"NoCamera", "Later", "Canvas", "Low", "WithCamera"}));
    EXPECT_EQ(hit, drawn);
}

// A 200 x 100 mask at (100, 100) over three children: one inside, one across
// its right edge, one beyond it. The cut keeps texture coordinates in step.
TEST_F(InterfaceDrawerTest, Mask_CutsItsChildrenToItsRectangle_AndFollowsItWhenItMoves) {
    const Color green{0, 1, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    Image& frame = AddImage(canvas->GetNode(), {100, 100, 200, 100}, grey);
    Mask& mask = frame.GetNode().AddComponent<Mask>();
    AddImage(frame.GetNode(), {10, 10, 50, 50}, green);
    AddImage(frame.GetNode(), {150, 20, 100, 40}, Red);  // 250..350 across the edge at 300
    AddImage(frame.GetNode(), {300, 0, 60, 60}, blue);

    std::vector<Vertex2D> vertices = Frame();
    EXPECT_EQ(DrawnIn(vertices, grey).bounds, (Rect{100, 100, 200, 100})) << "the mask's own picture";
    EXPECT_EQ(DrawnIn(vertices, green).bounds, (Rect{110, 110, 50, 50}));
    // The image would reach from 250 to 350. The mask ends at 300, so 50 of its 100 remain, and
    // its height is untouched.
    EXPECT_EQ(DrawnIn(vertices, Red).bounds, (Rect{250, 120, 50, 40}));
    // It would start at 100 + 300 = 400, wholly outside, so no vertices may reach the sink.
    EXPECT_EQ(DrawnIn(vertices, blue).count, 0u);
    float largestU = 0;
    for (const Vertex2D& v : vertices) {
        if (v.color == Red) {
            largestU = std::max(largestU, v.uv.x);
        }
    }
    // Half of the width is left, so the coordinate at the cut is 50 / 100 = 0.5. A squeezed
    // picture would still reach 1.
    EXPECT_FLOAT_EQ(largestU, 0.5f) << "the picture is cut, not squeezed";

    // Only the mask changes here, but its children must be cut anew: red, ending at 350, is whole
    // again, while blue, starting at 400, stays out.
    RequireRect(frame.GetNode()).SetSizeDelta({260, 100});  // the edge moves to 360
    vertices = Frame();
    EXPECT_EQ(DrawnIn(vertices, Red).bounds, (Rect{250, 120, 100, 40}));
    EXPECT_EQ(DrawnIn(vertices, blue).count, 0u);

    mask.SetEnabled(false);
    vertices = Frame();
    EXPECT_EQ(DrawnIn(vertices, blue).bounds, (Rect{400, 100, 60, 60})) << "a disabled mask lets all through";
}

// Masks nest, and a hidden mask graphic still clips.
TEST_F(InterfaceDrawerTest, NestedMasks_ClipToTheOverlap) {
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    Image& outer = AddImage(canvas->GetNode(), {0, 0, 300, 300}, grey);
    outer.GetNode().AddComponent<Mask>().SetShowMaskGraphic(false);
    // Covers 200 to 500 both ways, while the outer mask ends at 300. The two share the square from
    // 200 to 300.
    Node& inner = AddRect(outer.GetNode(), {200, 200, 300, 300});
    // This node has no image, so the mask has to clip by the rectangle alone.
    inner.AddComponent<Mask>();
    AddImage(inner, {0, 0, 300, 300}, Red);
    const std::vector<Vertex2D> vertices = Frame();
    // The outer graphic is switched off and leaves no vertices, though its mask still cuts the red
    // image.
    EXPECT_EQ(DrawnIn(vertices, grey).count, 0u);
    EXPECT_EQ(DrawnIn(vertices, Red).bounds, (Rect{200, 200, 100, 100}));
}

}  // namespace
