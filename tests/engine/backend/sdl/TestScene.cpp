/*
 * Builds a fixed 3D world and a flat canvas over it, whose colours and places on screen the pixel
 * checks elsewhere rely on. Build runs both halves on one scene. The world half first installs the
 * material table from Kinds, because its materials set their values under the property names that
 * table binds. The canvas half lays out its boxes through Place with the constants of TestScene,
 * so those constants and the pixels move together.
 */
#include "TestScene.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "scene3d/Camera.h"
#include "scene3d/Material.h"
#include "scene3d/Mesh.h"
#include "scene3d/ParticleSystem.h"
#include "scene3d/Renderer.h"
#include "scene3d/Transform.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Outline.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace backend_test {

using namespace engine;

namespace {

// Anchors and pivot all sit at the lower left, so the position is the box's lower left corner in
// its parent and the size delta is its full size. The bar at (170, 24), 300 by 28, thus covers x
// 170 to 470 and y 24 to 52.
RectTransform& Place(Node& node, float x, float y, float width, float height) {
    RectTransform& rect = RequireRect(node);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({width, height});
    return rect;
}

}  // namespace

MaterialKindTable TestScene::Kinds() {
    MaterialKindTable table;
    table.fallback = {"plain",
                      {},
                      Shading::Lit,
                      {{ShadingInput::BaseColor, "_Color"}, {ShadingInput::Texture, "_MainTex"}}};
    // Copied from the fallback so the sea keeps the "_Color" and "_MainTex" bindings; the three
    // rolling ones are added to them, five in all.
    MaterialKind sea = table.fallback;
    sea.name = "sea";
    sea.shaderNameParts = {"Water"};
    sea.shading = Shading::Rolling;
    sea.bindings.insert(sea.bindings.end(), {{ShadingInput::RollSpeed, "_Speed"},
                                             {ShadingInput::RollFrequency, "_Frequency"},
                                             {ShadingInput::RollAmplitude, "_Amplitude"}});
    table.kinds.push_back(std::move(sea));
    return table;
}

void TestScene::Build(Scene& scene) {
    BuildWorld(scene);
    BuildInterface(scene);
}

void TestScene::BuildWorld(Scene& scene) {
    scene.GetEngine().Extension<MaterialKinds>().Install(Kinds());
    Node& eye = scene.CreateRoot("Camera");
    // The cube at the origin is about 18 degrees below the eye (1.6 down over 5 forward). The
    // camera tilts down 14, so the cube lands just under the middle of the window.
    eye.AddComponent<Transform>(Vec3{0, 1.6f, -5}, Euler(14, 0, 0));
    eye.AddComponent<Camera>().SetMain(true);

    auto water = Material::Make("Sea", "Water");
    water->SetColor("_Color", {0.12f, 0.42f, 0.62f, 1});
    water->SetFloat("_Speed", 1.2f);
    water->SetFloat("_Frequency", 0.9f);
    water->SetFloat("_Amplitude", 0.12f);
    Node& sea = scene.CreateRoot("Sea");
    sea.AddComponent<Transform>(Vec3{0, -1.1f, 8}, QuatIdentity, Vec3{3, 1, 3});
    sea.AddComponent<MeshRenderer>(MeshKind::Plane, water);

    auto paint = Material::Make("Crate");
    paint->SetColor("_Color", {0.95f, 0.35f, 0.15f, 1});
    Node& cube = scene.CreateRoot("Cube");
    cube.AddComponent<Transform>(Vec3{0, 0, 0}, Euler(-20, 35, 0), Vec3{1.3f});
    cube.AddComponent<MeshRenderer>(MeshKind::Cube, paint);

    Node& spray = scene.CreateRoot("Spray");
    spray.AddComponent<Transform>(Vec3{-1.6f, -1.0f, 0.5f}, Euler(-90, 0, 0));
    ParticleSettings splash;
    splash.startSpeed = 2.2f;
    splash.startLifetime = 1.2f;
    splash.startSize = 0.22f;
    // At 40 particles a second, each living 1.2 seconds, about 48 are in the air once the spray is
    // steady.
    splash.emissionRate = 40;
    splash.gravity = 3;
    splash.coneAngle = 20;
    splash.fadeOut = true;
    splash.startColor = {1, 1, 1, 0.9f};
    splash.seed = 7;
    spray.AddComponent<ParticleSystem>(splash);
}

void TestScene::BuildInterface(Scene& scene) {
    Node& canvasNode = scene.CreateRoot("Canvas");
    canvasNode.AddComponent<Canvas>();

    Node& title = canvasNode.AddChild("Title");
    Place(title, TitleLeft, TitleBottom, 420, TitleTop - TitleBottom);
    Text& text = title.AddComponent<Text>();
    text.SetText("Galleon <size=22>backend</size>");
    text.SetFontSize(40);
    text.SetAlignment(Alignment::MiddleLeft);
    Outline& outline = title.AddComponent<Outline>();
    outline.SetColor({0, 0, 0, 0.6f});
    outline.SetDistance({2, -2});

    Node& bar = canvasNode.AddChild("Bar");
    Place(bar, BarLeft, BarBottom, BarWidth, BarHeight);
    bar.AddComponent<Image>().SetColor({0.1f, 0.1f, 0.15f, 0.85f});
    Node& fill = bar.AddChild("Fill");
    // Placed from the bar's own corner, not the canvas's, so (0, 0) covers the bar exactly.
    Place(fill, 0, 0, BarWidth, BarHeight);
    Image& filled = fill.AddComponent<Image>();
    filled.SetColor({1.0f, 0.8f, 0.2f, 1});
    filled.SetType(ImageType::Filled);
    filled.SetFillMethod(FillMethod::Horizontal);
    // Half of 300 pixels is 150, so the yellow ends at x 320 on screen.
    filled.SetFillAmount(Fill);
}

}  // namespace backend_test
