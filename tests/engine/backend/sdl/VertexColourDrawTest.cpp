// A mesh's vertex colours, multiplied into its material's colour on screen.
// The camera and square are those of the scene drawing tests: a 2 x 2 square
// facing an orthographic camera, 24 pixels a unit, centred on the screen.

#include <gtest/gtest.h>

#include "TestScene.h"
#include "WindowFixture.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "scene3d/Camera.h"
#include "scene3d/Material.h"
#include "scene3d/MaterialKinds.h"
#include "scene3d/Mesh.h"
#include "scene3d/Renderer.h"
#include "scene3d/Transform.h"

using namespace engine;
using backend_test::WindowTest;

namespace {

class VertexColourDrawTest : public WindowTest {
  protected:
    // Left half red, right half blue; the material's colour over both.
    Bitmap Draw(const Color& materialColour) {
        window->GetRenderer().SetBackground({0, 0, 0, 1});
        engine->Extension<MaterialKinds>().Install(backend_test::TestScene::Kinds());
        engine.LoadScene([&](Scene& scene) {
            Node& eye = scene.CreateRoot("Camera");
            eye.AddComponent<Transform>(Vec3(0, 0, -10));
            Camera& camera = eye.AddComponent<Camera>();
            camera.SetOrthographic(true);
            camera.SetOrthographicSize(5);
            auto mesh = std::make_shared<Mesh>();
            const Color red{1, 0, 0, 1};
            const Color blue{0, 0, 1, 1};
            mesh->positions = {{-1, -1, 0}, {-1, 1, 0}, {0, 1, 0}, {0, -1, 0},
                               {0, -1, 0},  {0, 1, 0},  {1, 1, 0}, {1, -1, 0}};
            mesh->normals.assign(8, Vec3(0, 0, -1));
            mesh->colors = {red, red, red, red, blue, blue, blue, blue};
            mesh->indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
            auto material = Material::Make();
            material->SetColor("_Color", materialColour);
            Node& node = scene.CreateRoot("Square");
            node.AddComponent<Transform>();
            node.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
        });
        window->RunFrame();
        return window->ReadScreen();
    }
    static Color At(const Bitmap& image, int dx) { return image.ColorAt(160 + dx, image.height - 1 - 120); }
};

TEST_F(VertexColourDrawTest, EachVertexColour_TintsItsFaces_TimesTheMaterialColour) {
    const Bitmap white = Draw({1, 1, 1, 1});
    EXPECT_GT(At(white, -12).r, 0.3f);
    EXPECT_LT(At(white, -12).b, 0.02f);
    EXPECT_GT(At(white, 12).b, 0.3f);
    EXPECT_LT(At(white, 12).r, 0.02f);

    const Bitmap magenta = Draw({1, 0, 0.5f, 1});
    EXPECT_NEAR(At(magenta, -12).r, At(white, -12).r, 0.02f);
    EXPECT_NEAR(At(magenta, 12).b, At(white, 12).b * 0.5f, 0.03f);
}

}  // namespace
