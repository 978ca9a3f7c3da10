/*
 * Sets up what the cutscenes share and starts their timelines. The constructor hangs sky, sea and
 * camera under one director node and puts the caption and back button on a separate root; a scene
 * then adds its own things under the director, drawing meshes through Model and particles through
 * Effect. Roll comes last, handing the finished cut to a player and the stored delay to the
 * repeater beside it.
 */
#include "scenarios/Stage.h"

#include "core/Engine.h"
#include "game/scenario/ScenarioBackControl.h"
#include "game/scenario/ShaderScript.h"
#include "game/scenario/TimeLineRepeaterView.h"
#include "interface/Element.h"
#include "interface/GameWindows.h"
#include "interface/Palette.h"
#include "scene3d/Camera.h"
#include "scene3d/Timeline.h"
#include "ui/Outline.h"

namespace content::scenarios {

namespace {
// The scenario's caption and its way out, over the picture.
void BuildInterface(engine::Scene& scene, const std::string& title) {
    engine::Node& root = scene.CreateRoot("Interface");
    engine::Node& canvas = ui::ScreenCanvas(root, "Canvas", 10);
    ui::Element caption(canvas, "Title");
    caption.Anchor({0.5f, 1}).Pivot({0.5f, 1}).At({0, -180}).Size({1000, 120}).Label(title, 80);
    auto& outline = caption.Node().AddComponent<engine::Outline>();
    outline.SetColor(ui::palette::Ink());
    outline.SetDistance({4, -4});
    ui::Element back(canvas, "Back");
    back.Anchor({0, 1})
        .Pivot({0, 1})
        .At({40, -60})
        .Size({190, 96})
        .Picture(ui::Sprite("ButtonGrey"))
        .Pressable();
    ui::Element(back.Node(), "Label")
        .Stretch()
        .Label("Back", 44, engine::Alignment::MiddleCenter, ui::palette::Ink());
    // The control sits on the interface root and is given the button by address, so the two belong
    // to the same scene.
    root.AddComponent<Game::ScenarioBackControl>().backButton = &back.Button();
}
}  // namespace

Stage::Stage(engine::Scene& scene, const StageSettings& settings)
    : looks(world::Looks::Make()),
      _director(&scene.CreateRoot("Scenario")),
      _models(&scene.GetEngine().Extension<world::Models>()),
      _delay(settings.delay) {
    // Director() already works here because _director is set in the initialiser list.
    world::Place director = Director();
    director.At({0, 0, 0});
    director.Add("Sky").Shows(world::SkyDome(480), looks.sky);
    director.Add("Sea").Shows(world::SeaMesh(470), looks.sea);
    auto& waves = director.With<Game::ShaderScript>();
    // The same material that the Sea mesh is shown with, so the wave values set here act on the
    // visible water.
    waves.mat = looks.sea;
    waves._Speed = settings.waveSpeed;
    waves._Frequency = settings.waveFrequency;
    waves._Amplitude = settings.waveAmplitude;
    auto& camera = director.Add(CameraPath).With<engine::Camera>();
    camera.SetMain(true);
    camera.SetFieldOfView(settings.fieldOfView);
    camera.SetNearClipPlane(0.3f);
    // Far enough to take in the sky dome, built at 480, and the sea, at 470.
    camera.SetFarClipPlane(1200);
    BuildInterface(scene, settings.title);
}

std::shared_ptr<const engine::Mesh> Stage::Model(const std::string& path) const {
    // Callers leave out the folder: "Ships/Galleon" is looked up as "Models/Ships/Galleon".
    return _models->Mesh("Models/" + path);
}

world::Place Stage::Effect(const world::Place& parent, std::string name, const engine::Vec3& at,
                           const engine::ParticleSettings& settings, const engine::Vec3& turn) const {
    world::Place effect = parent.Add(std::move(name));
    effect.At(at).Turned(turn).With<engine::ParticleSystem>(settings);
    return effect;
}

void Stage::Roll(const Cut& cut) const {
    world::Place director = Director();
    // Hold keeps the last pose on screen when the cut has played, so nothing snaps back before the
    // return to the main scene.
    director.With<engine::TimelinePlayer>(cut.Make(), true, engine::TimelineWrap::Hold);
    auto& repeater = director.With<Game::TimeLineRepeaterView>();
    repeater.delay = _delay;
    repeater.returnToMain = true;
}

}  // namespace content::scenarios
