// The 3D scene as the window draws it, read back pixel by pixel. The camera
// sits at z = -10 looking along +Z; orthographic with half-height 5 over the
// 240-pixel screen, one world unit is 24 pixels, the origin at the centre.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "TestScene.h"
#include "WindowFixture.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "scene3d/Camera.h"
#include "scene3d/Material.h"
#include "scene3d/MaterialKinds.h"
#include "scene3d/Mesh.h"
#include "scene3d/ParticleSystem.h"
#include "scene3d/Renderer.h"
#include "scene3d/Transform.h"

using namespace engine;
using backend_test::PixelIs;
using backend_test::WindowTest;

namespace {

// Positions in these tests count y upwards from the bottom of the screen, while a Bitmap stores
// its rows from the top. A direct read therefore uses row image.height - 1 - y: at a height of
// 240, y = 120 is row 119.
constexpr int CentreX = 160;
constexpr int CentreY = 120;
// Holds only under an orthographic camera of size 5, as AddCamera sets it: 240 pixels over 2 * 5
// units. Change that size and this must change too; the perspective tests cannot use it.
constexpr int UnitPixels = 24;

// A test fills a scene through Build and the static helpers, then calls Frame and checks pixels.
// The helpers that add nodes or make materials are static so that capture-free lambdas passed to
// Build can call them.
class SceneDrawTest : public WindowTest {
  protected:
    // The base runs first because the lines after it already use the engine and the window. Opaque
    // black is the background, so a pixel of 0, 0, 0 means that nothing was drawn there.
    void SetUp() override {
        WindowTest::SetUp();
        engine->GetResources().SetRoot(engine.Folder() / "Resources");
        window->GetRenderer().SetBackground({0, 0, 0, 1});
        engine->Extension<MaterialKinds>().Install(backend_test::TestScene::Kinds());
    }

    Scene& Build(const std::function<void(Scene&)>& build) { return engine.LoadScene(build); }

    // The size is set even for a perspective camera. The defaults give the view on which the pixel
    // arithmetic rests, so a test that passes another position or projection has to choose its own
    // sample points.
    static Camera& AddCamera(Scene& scene, bool orthographic = true, Vec3 position = {0, 0, -10}) {
        Node& node = scene.CreateRoot("Camera");
        node.AddComponent<Transform>(position);
        Camera& camera = node.AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        camera.SetOrthographicSize(5);
        return camera;
    }
    // Adds the node as a new root of the scene. The node is returned so that a test can keep a
    // handle to its renderer and change it between frames.
    static Node& AddMesh(Scene& scene, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                         Vec3 position = {0, 0, 0}, Vec3 euler = {0, 0, 0}) {
        Node& node = scene.CreateRoot("Mesh");
        node.AddComponent<Transform>(position, Euler(euler));
        node.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
        return node;
    }
    // The colour goes into the property "_Color". Whether it shows depends on the installed
    // material table binding that property for the given shader name.
    static std::shared_ptr<Material> Coloured(Color color, std::string shader = "Standard") {
        auto material = Material::Make("Test", std::move(shader));
        material->SetColor("_Color", color);
        return material;
    }
    // A 2 x 2 square in the z = 0 plane facing the camera, uv over the whole of it.
    static std::shared_ptr<const Mesh> Square() {
        auto mesh = std::make_shared<Mesh>();
        // The corners run bottom left, top left, top right, bottom right as the default camera
        // sees them, and the normals point back at it along -Z. The uv starts at the bottom left,
        // so v = 1 is the upper edge.
        mesh->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        mesh->normals.assign(4, Vec3(0, 0, -1));
        mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        return mesh;
    }
    // Writes below the root set in SetUp, so a material or sprite finds the picture by the same
    // name without ".png". ASSERT_TRUE leaves just this helper when writing fails; the calling
    // test carries on.
    void WritePicture(const std::string& name, const Bitmap& image) {
        ASSERT_TRUE(WritePng(engine.Folder() / "Resources" / (name + ".png"), image));
    }
    // Runs a whole frame before reading, so two calls give two successive frames and not the same
    // picture twice.
    Bitmap Frame() {
        window->RunFrame();
        return window->ReadScreen();
    }
};

// The background is changed to blue after the scene is built, so the check sees the renderer's
// current setting, and a cube drawn without a camera would show as red.
TEST_F(SceneDrawTest, NoCamera_ShowsTheBackgroundOnly) {
    Build([](Scene& scene) { AddMesh(scene, Mesh::Primitive(MeshKind::Cube), Coloured({1, 0, 0, 1})); });
    window->GetRenderer().SetBackground({0, 0, 1, 1});
    EXPECT_TRUE(PixelIs(Frame(), CentreX, CentreY, 0, 0, 255));
}

TEST_F(SceneDrawTest, OrthographicCube_CoversItsUnitSquare_LitInItsColour) {
    Build([](Scene& scene) {
        AddCamera(scene);
        AddMesh(scene, Mesh::Primitive(MeshKind::Cube), Coloured({1, 0, 0, 1}));
    });
    const Bitmap image = Frame();
    const uint8_t* centre = image.At(CentreX, image.height - 1 - CentreY);
    // Light scales the colour, so the red is only bounded from below, while green and blue must
    // stay near nothing.
    EXPECT_GT(centre[0], 90) << "the lit front face keeps its red";
    EXPECT_LT(centre[1], 10);
    EXPECT_LT(centre[2], 10);
    // Half a unit is 12 pixels, so the samples lie 10 and 14 pixels from the centre. The two
    // pixels to spare on either side keep edge rounding out of the result.
    const int inside = UnitPixels / 2 - 2;
    const int outside = UnitPixels / 2 + 2;
    for (const auto& [dx, dy] : {std::pair{inside, inside}, {-inside, -inside}, {inside, -inside}}) {
        // The front face is flat and has one normal, so its corners must match the centre's lit
        // red to within 2 steps.
        EXPECT_TRUE(PixelIs(image, CentreX + dx, CentreY + dy, centre[0], 0, 0, 2)) << dx << "," << dy;
    }
    for (const auto& [dx, dy] : {std::pair{outside, 0}, {-outside, 0}, {0, outside}, {0, -outside}}) {
        EXPECT_TRUE(PixelIs(image, CentreX + dx, CentreY + dy, 0, 0, 0)) << dx << "," << dy;
    }
}

TEST_F(SceneDrawTest, PerspectiveTurnedCube_ShowsFacesOfDifferentLight_AndNearerHidesFarther) {
    Build([](Scene& scene) {
        AddCamera(scene, false);
        AddMesh(scene, Mesh::Primitive(MeshKind::Cube), Coloured({0, 1, 0, 1}), {0, 0, 0}, {30, 45, 0});
        // A red square behind the cube and a blue one in front of its corner.
        AddMesh(scene, Square(), Coloured({1, 0, 0, 1}), {0, 0, 3});
        // Roots().back() is the square added on the line before, so this has to come before the
        // next AddMesh. The scale makes it 8 units wide, enough to show on both sides of the cube.
        TransformOf(*scene.Roots().back())->SetLocalScale({4, 4, 1});
        AddMesh(scene, Square(), Coloured({0, 0, 1, 1}), {1.6f, 0, -2});
    });
    const Bitmap image = Frame();
    EXPECT_GT(image.ColorAt(CentreX, image.height - 1 - CentreY).g, 0.3f);
    // The faces turned to and from the sun differ.
    bool sawDifferentGreens = false;
    // One green serves as reference, and the grid around the centre, in steps of 3 pixels, is
    // searched for another that differs by more than 0.1. Requiring g above 0.2 keeps red, blue
    // and background pixels from counting as a differently lit face.
    const float first = image.ColorAt(CentreX, image.height - 1 - (CentreY + 12)).g;
    for (int dy = -12; dy <= 12 && !sawDifferentGreens; dy += 3) {
        for (int dx = -12; dx <= 12; dx += 3) {
            const Color c = image.ColorAt(CentreX + dx, image.height - 1 - (CentreY + dy));
            sawDifferentGreens |= c.g > 0.2f && std::abs(c.g - first) > 0.1f;
        }
    }
    EXPECT_TRUE(sawDifferentGreens);
    // The red square shows beside the cube; the blue one covers its side.
    const Color beside = image.ColorAt(CentreX - 45, image.height - 1 - CentreY);
    EXPECT_GT(beside.r, 0.2f);
    EXPECT_LT(beside.g, 0.05f);
    const Color front = image.ColorAt(CentreX + 60, image.height - 1 - CentreY);
    EXPECT_GT(front.b, 0.2f);
    EXPECT_LT(front.g, 0.05f);
}

TEST_F(SceneDrawTest, TransparentColour_BlendsOverWhatIsBehind) {
    Build([](Scene& scene) {
        AddCamera(scene);
        // The translucent square is added first although it must be drawn last. Drawing in the
        // order of adding would blend it with the black background instead of the red.
        AddMesh(scene, Square(), Coloured({0, 0, 1, 0.5f}), {0, 0, -1});  // nearer, drawn after
        AddMesh(scene, Square(), Coloured({1, 0, 0, 1}), {0, 0, 1});
    });
    const Bitmap image = Frame();
    const Color c = image.ColorAt(CentreX, image.height - 1 - CentreY);
    EXPECT_GT(c.r, 0.15f);
    EXPECT_GT(c.b, 0.15f);
    // Twice r equals r + b exactly when r equals b, so this asks that red and blue differ by at
    // most 0.1. Both squares face the same way, so light scales them alike.
    EXPECT_NEAR(c.r * 2, c.r + c.b, 0.1f) << "half of each";
}

TEST_F(SceneDrawTest, MainTexture_IsDrawnUprightOnTheMesh) {
    Bitmap picture(2, 2);  // green over red, rows from the top
    for (int x = 0; x < 2; ++x) {
        // Row 0 is the top of the picture and gets the green; row 1 gets the red. Alpha is filled
        // in for both, as it is a channel of its own.
        picture.At(x, 0)[1] = 255;
        picture.At(x, 1)[0] = 255;
        picture.At(x, 0)[3] = picture.At(x, 1)[3] = 255;
    }
    WritePicture("Pictures/Flag", picture);
    Build([](Scene& scene) {
        AddCamera(scene);
        auto material = Material::Make();
        material->SetTexture("_MainTex", "Pictures/Flag");
        AddMesh(scene, Square(), material);
    });
    const Bitmap image = Frame();
    // The square reaches 24 pixels from the centre, so 18 is well inside it yet clear of the
    // middle, where filtering may mix the two rows. A picture drawn upside down would swap the two
    // colours.
    const Color upper = image.ColorAt(CentreX, image.height - 1 - (CentreY + 18));
    const Color lower = image.ColorAt(CentreX, image.height - 1 - (CentreY - 18));
    EXPECT_GT(upper.g, 0.2f);
    EXPECT_LT(upper.r, 0.05f);
    EXPECT_GT(lower.r, 0.2f);
    EXPECT_LT(lower.g, 0.05f);
}

TEST_F(SceneDrawTest, MissingPicture_IsLoggedOnce_AndTheMeshStillDraws) {
    Build([](Scene& scene) {
        AddCamera(scene);
        auto material = Coloured({1, 1, 1, 1});
        material->SetTexture("_MainTex", "Pictures/Nowhere");
        AddMesh(scene, Square(), material);
    });
    // Capturing starts after the scene is built, so the count covers the two frames. A lookup that
    // failed and was tried again on the second frame would log a second error.
    CaptureLog log;
    Frame();
    const Bitmap image = Frame();
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_GT(image.ColorAt(CentreX, image.height - 1 - CentreY).r, 0.3f);
}

TEST_F(SceneDrawTest, WaterMaterial_RollsWithTime_OnlyWithAnAmplitude) {
    struct Case {
        float amplitude;
        bool moves;
    };
    // Speed and frequency are the same in both cases, so the amplitude alone decides whether the
    // picture changes.
    for (const Case c : {Case{0.0f, false}, Case{0.8f, true}}) {
        Build([&](Scene& scene) {
            Camera& camera = AddCamera(scene, false, {0, 6, -12});
            // From 6 up and 12 back the origin lies about 26.6 degrees below the horizontal, so a
            // pitch of 25 brings the plane near the middle of the view.
            TransformOf(camera.GetNode())->SetLocalEulerAngles({25, 0, 0});
            auto water = Coloured({0.2f, 0.5f, 1, 1}, "Water");
            water->SetFloat("_Speed", 3);
            water->SetFloat("_Frequency", 0.9f);
            water->SetFloat("_Amplitude", c.amplitude);
            AddMesh(scene, Mesh::Primitive(MeshKind::Plane), water);
        });
        const Bitmap before = Frame();
        engine->StepSeconds(0.5);  // game time moves on (drawing each frame)
        const Bitmap after = Frame();
        // The comparison is of whole pictures, byte for byte: with amplitude 0 not one channel may
        // change as time passes.
        EXPECT_EQ(before.rgba != after.rgba, c.moves) << "amplitude " << c.amplitude;
    }
}

TEST_F(SceneDrawTest, Particles_AreCameraFacingDiscs_InTheirColour) {
    Build([](Scene& scene) {
        AddCamera(scene);
        Node& node = scene.CreateRoot("Sparks");
        node.AddComponent<Transform>(Vec3{2, 0, 0});
        ParticleSettings settings;
        // With no speed, no steady emission and a burst of one, a single particle stays where its
        // node is. Size 2 is a disc 48 pixels across, centred 48 pixels right of the middle.
        settings.startSpeed = 0;
        settings.startSize = 2;
        settings.emissionRate = 0;
        settings.burst = 1;
        settings.startColor = {1, 1, 0, 1};
        node.AddComponent<ParticleSystem>(settings);
    });
    const Bitmap image = Frame();
    EXPECT_TRUE(PixelIs(image, CentreX + 2 * UnitPixels, CentreY, 255, 255, 0, 12)) << "solid at the centre";
    // The radius is 24 pixels, so 26 is just outside the disc and the 20 sampled next is inside,
    // where the colour has begun to fade.
    EXPECT_TRUE(PixelIs(image, CentreX + 2 * UnitPixels + 26, CentreY, 0, 0, 0)) << "nothing beyond its size";
    const Color rim = image.ColorAt(CentreX + 2 * UnitPixels + 20, image.height - 1 - CentreY);
    EXPECT_GT(rim.r, 0.05f);
    EXPECT_LT(rim.r, 0.9f) << "soft towards the rim";
}

TEST_F(SceneDrawTest, Sprite_IsItsPictureAtAHundredPixelsAUnit) {
    // 100 by 50 pixels make 1 by 0.5 units, which is 24 by 12 on the screen. The edges lie 12 and
    // 6 pixels from the centre, so (10, 4) is inside while 14 across and 8 up are outside.
    Bitmap picture(100, 50);
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        picture.rgba[i] = picture.rgba[i + 3] = 255;
    }
    WritePicture("Sprites/Bar", picture);
    Build([](Scene& scene) {
        AddCamera(scene);
        Node& node = scene.CreateRoot("Sprite");
        node.AddComponent<Transform>(Vec3{0, 0, 0});
        node.AddComponent<SpriteRenderer>("Sprites/Bar");
    });
    const Bitmap image = Frame();
    // Full red is expected here, where the lit meshes are merely held to a lower bound: light does
    // not dim a sprite.
    EXPECT_TRUE(PixelIs(image, CentreX + 10, CentreY + 4, 255, 0, 0));
    EXPECT_TRUE(PixelIs(image, CentreX + 14, CentreY, 0, 0, 0));
    EXPECT_TRUE(PixelIs(image, CentreX, CentreY + 8, 0, 0, 0));
}

TEST_F(SceneDrawTest, EveryEnabledCamera_DrawsInItsOwnPartOfTheScreen_InOrder) {
    Build([](Scene& scene) {
        Camera& left = AddCamera(scene);
        left.SetViewportRect({0, 0, 0.5f, 1});
        Camera& right = AddCamera(scene, true, {0, 0, 10});
        TransformOf(right.GetNode())->SetLocalEulerAngles({0, 180, 0});  // looks back at the square
        right.SetViewportRect({0.5f, 0, 0.5f, 1});
        Camera& off = AddCamera(scene);
        off.SetEnabled(false);
        // White stands at the origin in view of both cameras, but each has a coloured square 5
        // units nearer. White in a sample would mean that the nearer square was not drawn or did
        // not hide it.
        AddMesh(scene, Square(), Coloured({1, 1, 1, 1}), {0, 0, 0});
        AddMesh(scene, Square(), Coloured({0, 1, 0, 1}), {0, 0, -5});  // only the left camera sees it
        // Turned half round so that its front and its normals face the camera at z = 10.
        AddMesh(scene, Square(), Coloured({1, 0, 0, 1}), {0, 0, 5}, {0, 180, 0});  // only the right one
    });
    const Bitmap image = Frame();
    // Each camera has half of the 320 pixels, so its view is centred at a quarter and at three
    // quarters of the width, x = 80 and x = 240.
    const Color left = image.ColorAt(80, image.height - 1 - CentreY);
    const Color right = image.ColorAt(240, image.height - 1 - CentreY);
    EXPECT_GT(left.g, 0.2f);
    EXPECT_LT(left.r, 0.05f);
    EXPECT_GT(right.r, 0.2f);
    EXPECT_LT(right.g, 0.05f);
}

// Which property colours a material is the table's choice, by shader name;
// installing another table shows on the next frame.
TEST_F(SceneDrawTest, MaterialKinds_PickTheColourProperty_ByShaderName_UnknownNamesTakeTheFallback) {
    MaterialKindTable table;
    table.fallback.bindings = {{ShadingInput::BaseColor, "plainTint"}};
    MaterialKind custom;
    // Matched against a part of the shader's name: "Paint/Custom" takes this kind, while "Mystery"
    // matches nothing and goes to the fallback.
    custom.shaderNameParts = {"Custom"};
    // Two bindings for one input are tried in order, and the first property the material has wins.
    // With both set, "hue" gives red over the blue of "_Color"; with "_Color" alone the result is
    // blue.
    custom.bindings = {{ShadingInput::BaseColor, "hue"}, {ShadingInput::BaseColor, "_Color"}};
    table.kinds.push_back(custom);

    struct Case {
        const char* shader;
        std::vector<std::pair<const char*, Color>> colours;
        const char* withTestKinds;  // drawn with the fixture's table, then with this one
        const char* withTable;
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    const std::vector<Case> cases = {
        {"Mystery", {{"plainTint", green}, {"hue", red}}, "white", "green"},
        {"Paint/Custom", {{"plainTint", green}, {"hue", red}}, "white", "red"},
        {"Paint/Custom", {{"_Color", blue}}, "blue", "blue"},
        {"Paint/Custom", {{"_Color", blue}, {"hue", red}}, "blue", "red"},
        {"Mystery", {}, "white", "white"},
    };
    Build([&](Scene& scene) {
        AddCamera(scene);
        for (size_t i = 0; i < cases.size(); ++i) {
            auto material = Material::Make("Test", cases[i].shader);
            for (const auto& [property, colour] : cases[i].colours) {
                material->SetColor(property, colour);
            }
            // The five squares stand at x = -5, -2.5, 0, 2.5 and 5, which is pixel 40, 100, 160,
            // 220 and 280. They are 48 pixels wide, so 12 pixels stay free between neighbours.
            AddMesh(scene, Square(), material, {-5.0f + 2.5f * static_cast<float>(i), 0, 0});
        }
    });
    // Turns a lit colour into a word, so that the amount of light does not matter. A single strong
    // channel counts as pure if the lowest one is nearly zero; the rest, black included, is
    // "mixed".
    auto named = [](const Color& c) -> std::string {
        const bool r = c.r > 0.2f, g = c.g > 0.2f, b = c.b > 0.2f;
        if (r && g && b) {
            return "white";
        }
        const bool pure = (r + g + b == 1) && std::min({c.r, c.g, c.b}) < 0.05f;
        return !pure ? "mixed" : r ? "red" : g ? "green" : "blue";
    };
    // Repeats the placement used in Build; the two formulas must change together.
    auto colourOf = [&](const Bitmap& image, size_t i) {
        const int x =
            CentreX + static_cast<int>(std::lround((-5.0f + 2.5f * static_cast<float>(i)) * UnitPixels));
        return named(image.ColorAt(x, image.height - 1 - CentreY));
    };
    const Bitmap before = Frame();
    // The scene and its materials stay as they are between the two frames, so any difference in
    // colour comes from the new table, even for materials already drawn with the old one.
    engine->Extension<MaterialKinds>().Install(table);
    const Bitmap after = Frame();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(colourOf(before, i), cases[i].withTestKinds) << "case " << i << ", " << cases[i].shader;
        EXPECT_EQ(colourOf(after, i), cases[i].withTable) << "case " << i << ", " << cases[i].shader;
    }
}

// What the drawer keeps from frame to frame (the list of renderers, the
// pictures it looked up, what it made of each material) must follow changes.
TEST_F(SceneDrawTest, ChangesAfterTheFirstFrame_ShowOnTheNext) {
    auto solid = [](uint8_t r, uint8_t g, uint8_t b) {
        Bitmap picture(100, 100);  // a unit square as a sprite
        for (size_t i = 0; i < picture.rgba.size(); i += 4) {
            picture.rgba[i] = r;
            picture.rgba[i + 1] = g;
            picture.rgba[i + 2] = b;
            picture.rgba[i + 3] = 255;
        }
        return picture;
    };
    WritePicture("Sprites/Red", solid(255, 0, 0));
    WritePicture("Sprites/Blue", solid(0, 0, 255));
    auto paint = Coloured({0, 1, 0, 1});
    auto printed = Coloured({1, 1, 1, 1});
    printed->SetTexture("_MainTex", "Sprites/Red");
    // Filled inside Build and used after the first frame, to change the very components that were
    // already drawn.
    Handle<SpriteRenderer> sprite;
    Handle<MeshRenderer> cube;
    Build([&](Scene& scene) {
        AddCamera(scene);
        AddMesh(scene, Square(), paint, {-4, 0, 0});
        AddMesh(scene, Square(), printed, {0, 0, 0});
        Node& node = scene.CreateRoot("Sprite");
        node.AddComponent<Transform>(Vec3{4, 0, 0});
        sprite = &node.AddComponent<SpriteRenderer>("Sprites/Red");
        cube = AddMesh(scene, Mesh::Primitive(MeshKind::Cube), Coloured({1, 1, 1, 1}), {0, 3, 0})
                   .GetComponent<MeshRenderer>();
    });
    struct Spot {
        const char* what;
        int x, y;
    };
    // The spots lie 4 units left and right of the centre and 3 above it, at least 72 pixels apart.
    // The largest shape reaches 24 pixels from its own spot, so no shape shows at another's.
    const Spot painted{"painted square", CentreX - 4 * UnitPixels, CentreY};
    const Spot textured{"textured square", CentreX, CentreY};
    const Spot pictured{"sprite", CentreX + 4 * UnitPixels, CentreY};
    const Spot cubeSpot{"cube", CentreX, CentreY + 3 * UnitPixels};
    auto at = [](const Bitmap& image, const Spot& spot) {
        return image.ColorAt(spot.x, image.height - 1 - spot.y);
    };

    // This frame is needed for more than its checks: it makes the drawer look up the pictures and
    // materials that the changes below must replace.
    const Bitmap before = Frame();
    EXPECT_GT(at(before, painted).g, 0.2f);
    EXPECT_GT(at(before, textured).r, 0.2f);
    EXPECT_TRUE(PixelIs(before, pictured.x, pictured.y, 255, 0, 0));
    EXPECT_GT(at(before, cubeSpot).r, 0.2f);

    // Four kinds of change at once, each with its own spot: a material's colour, a material's
    // texture, a sprite's picture and a renderer switched off.
    paint->SetColor("_Color", {1, 0, 1, 1});
    printed->SetTexture("_MainTex", "Sprites/Blue");
    sprite->SetPicture("Sprites/Blue");
    cube->SetEnabled(false);
    const Bitmap after = Frame();
    const Color magenta = at(after, painted);
    // Green must be gone as well as red and blue present, so a frame still using the old colour
    // fails.
    EXPECT_TRUE(magenta.r > 0.2f && magenta.b > 0.2f && magenta.g < 0.05f) << painted.what;
    const Color blue = at(after, textured);
    EXPECT_TRUE(blue.b > 0.2f && blue.r < 0.05f) << textured.what;
    EXPECT_TRUE(PixelIs(after, pictured.x, pictured.y, 0, 0, 255)) << pictured.what;
    EXPECT_TRUE(PixelIs(after, cubeSpot.x, cubeSpot.y, 0, 0, 0)) << cubeSpot.what << " disabled";

    // Switching back on must return the cube to what is drawn, without the scene being built
    // again.
    cube->SetEnabled(true);
    EXPECT_GT(at(Frame(), cubeSpot).r, 0.2f) << cubeSpot.what << " enabled again";
}

}  // namespace
