/*
 * Builds a decoration child whose half-second clip counts its own starts in the fixture's plays
 * map.
 */
#include "WorldFixture.h"
#include "scene3d/Animation.h"

namespace world_test {

engine::Node& WorldFixture::AddDecoration(engine::Node& parent, Game::UpgradableDefinition definition,
                                          int level) {
    engine::Node& node = parent.AddChild("Decor." + std::to_string(level));
    auto& env = node.AddComponent<Game::UpgradableEnvParentView>();
    env.upgradableScriptable = std::move(definition);
    env.appearLevel = level;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Appear";
    clip->length = 0.5f;
    // Placed at time 0, so a start counts even if the clip is cut short. The key is the path that
    // Plays looks up.
    clip->events.push_back({0, "counted", [this](engine::Node& owner) { ++plays[owner.Path()]; }});
    node.AddComponent<engine::Animation>(std::vector<engine::ClipRef>{clip}, false);
    node.SetActive(false);
    return node;
}

}  // namespace world_test
