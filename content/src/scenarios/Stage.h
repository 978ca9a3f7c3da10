#pragma once
// Stage: what every cutscene stands on. A scenario scene is a director node
// (the root its timeline moves things under) holding the sky, the sea
// driven by the wave controls and the camera, and an interface with the
// scene's title and a small back button; Roll puts the timeline and its
// repeater on the director once the scene's things are placed.
//
//     Stage stage(scene, {"The Battle"});
//     stage.Director().Add("Galleon").At(...).Shows(stage.Model("Ships/Galleon"), stage.looks.model);
//     stage.Roll(cut);

#include <memory>
#include <string>

#include "core/Scene.h"
#include "scenarios/Cut.h"
#include "scene3d/ParticleSystem.h"
#include "world/Looks.h"
#include "world/Models.h"
#include "world/Place.h"

namespace content::scenarios {

struct StageSettings {
    std::string title;
    float fieldOfView = 50;
    float delay = 1;  // seconds the first pose is held
    float waveSpeed = 1.1f;
    float waveFrequency = 0.45f;
    float waveAmplitude = 0.22f;
};

class Stage {
  public:
    Stage(engine::Scene& scene, const StageSettings& settings);

    world::Place Director() const { return world::Place(*_director); }
    // A model of the game by its path under Models/ ("Ships/Galleon").
    std::shared_ptr<const engine::Mesh> Model(const std::string& path) const;
    // A particle effect as a child of parent, at a place, emitting along
    // the turn's forward.
    world::Place Effect(const world::Place& parent, std::string name, const engine::Vec3& at,
                        const engine::ParticleSettings& settings,
                        const engine::Vec3& turn = {-90, 0, 0}) const;

    // The timeline on the director, started by a repeater that returns to
    // the main scene when it has played.
    void Roll(const Cut& cut) const;

    world::Looks looks;

  private:
    engine::Node* _director;
    world::Models* _models;
    float _delay;
};

}  // namespace content::scenarios
