// The engine's list of what to draw: fed by renderers and particle systems
// being enabled and disabled, in the order they were enabled.

#include <gtest/gtest.h>

#include <vector>

#include "core/Node.h"
#include "core/Scene.h"
#include "scene3d/Drawable.h"
#include "scene3d/ParticleSystem.h"
#include "scene3d/Renderer.h"
#include "scene3d/Transform.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Each check goes through one helper, so a test states just the expected order, and the engine
// lives for exactly one test.
class DrawablesTest : public ::testing::Test {
  protected:
    // Gathers addresses in the order ForEach visits them, so comparing the result with a list
    // checks order and identity together. It also compares the number visited with Count, so each
    // call covers both ways of asking.
    std::vector<const Drawable*> Listed() {
        std::vector<const Drawable*> listed;
        engine->Extension<Drawables>().ForEach([&](const Drawable& d) { listed.push_back(&d); });
        EXPECT_EQ(listed.size(), engine->Extension<Drawables>().Count());
        return listed;
    }

    testing_support::TestEngine engine;
};

TEST_F(DrawablesTest, ListsEnabledRenderersOfActiveNodes_InEnableOrder_WithTheirKind) {
    MeshRenderer* mesh = nullptr;
    SpriteRenderer* sprite = nullptr;
    ParticleSystem* sparks = nullptr;
    SpriteRenderer* hidden = nullptr;
    engine.LoadScene([&](Scene& scene) {
        Node& ship = scene.CreateRoot("Ship");
        // A component that is not a Drawable must leave no trace in the list.
        ship.AddComponent<Transform>();  // not drawn
        mesh = &ship.AddComponent<MeshRenderer>(MeshKind::Cube, Material::Make());
        sprite = &ship.AddChild("Flag").AddComponent<SpriteRenderer>("Flags/flag_1");
        sparks = &scene.CreateRoot("Sparks").AddComponent<ParticleSystem>();
        Node& off = scene.CreateRoot("Off");
        hidden = &off.AddComponent<SpriteRenderer>("Flags/flag_2");
        // The renderer was added while its node was still active, so switching the node off has to
        // keep it out of the list below.
        off.SetActive(false);
    });
    EXPECT_EQ(Listed(), (std::vector<const Drawable*>{mesh, sprite, sparks}));
    EXPECT_EQ(mesh->DrawKind(), Drawable::Kind::Mesh);
    EXPECT_EQ(sprite->DrawKind(), Drawable::Kind::Sprite);
    EXPECT_EQ(sparks->DrawKind(), Drawable::Kind::Particles);

    mesh->SetEnabled(false);
    EXPECT_EQ(Listed(), (std::vector<const Drawable*>{sprite, sparks}));
    // The hidden sprite joins when its node wakes, so it lands behind the sparks, not where it was
    // created.
    hidden->GetNode().SetActive(true);
    mesh->SetEnabled(true);  // back, now last
    EXPECT_EQ(Listed(), (std::vector<const Drawable*>{sprite, sparks, hidden, mesh}));
    // The flag's node is a child of the ship, so one call removes two entries from different
    // places in the list.
    mesh->GetNode().SetActive(false);  // takes the flag below it too
    EXPECT_EQ(Listed(), (std::vector<const Drawable*>{sparks, hidden}));
    // Destruction is queued, so the flush has to run before the list is compared.
    sparks->Destroy();
    engine->FlushDestroyQueue();
    EXPECT_EQ(Listed(), (std::vector<const Drawable*>{hidden}));
}

TEST_F(DrawablesTest, ManyComingAndGoing_KeepTheOrderOfThoseLeft) {
    std::vector<SpriteRenderer*> sprites;
    engine.LoadScene([&](Scene& scene) {
        for (int i = 0; i < 100; ++i) {
            sprites.push_back(&scene.CreateRoot("Sprite").AddComponent<SpriteRenderer>("Flags/flag_1"));
        }
    });
    // Every one but each seventh leaves (the list closes its holes on the way),
    // then the first comes back.
    std::vector<const Drawable*> expected;
    // Indices 0, 7, 14 up to 98 stay, which is 15 of the 100, in their first order.
    for (int i = 0; i < 100; ++i) {
        if (i % 7 == 0) {
            expected.push_back(sprites[static_cast<size_t>(i)]);
        } else {
            sprites[static_cast<size_t>(i)]->SetEnabled(false);
        }
    }
    EXPECT_EQ(Listed(), expected);
    // Leaving and returning costs a sprite its place: the order goes from 0, 7, ..., 98 to 7, ...,
    // 98, 0.
    sprites[0]->SetEnabled(false);
    sprites[0]->SetEnabled(true);
    expected.erase(expected.begin());
    expected.push_back(sprites[0]);
    EXPECT_EQ(Listed(), expected);
}

}  // namespace
