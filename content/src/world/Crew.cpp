/*
 * Gives sailors their model and idle clips, and sets up the markers that appear over their heads.
 * AddSailor fills a place that already has its name and position. AddCrewMarkers then searches the
 * ship's nodes by name, so it has to run after the sailors are in place; one added later isn't in
 * the spawner's list.
 */
#include "world/Crew.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "core/Engine.h"
#include "core/Template.h"
#include "game/hud/EmojiHUDObject.h"
#include "game/hud/HUDSpawnerManager.h"
#include "game/hud/ProgressBarHUDObject.h"
#include "interface/Element.h"
#include "math/Rotation.h"
#include "scene3d/Transform.h"
#include "world/Boards.h"
#include "world/Clips.h"
#include "world/Models.h"

namespace content::world {

namespace {

// Takes a track that holds only keys and fills in the path, so the idle clips all loop on the
// Model child. A track's last key should equal its first, or the loop jumps.
engine::ClipRef IdleClip(const char* name, engine::TransformTrack track) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->loop = true;
    track.path = AnimatedChild;
    clip->tracks.push_back(std::move(track));
    return clip;
}

engine::Quat Yaw(float degrees) {
    return engine::AngleAxis(degrees, engine::Axis::Up);
}
engine::Quat Roll(float degrees) {
    return engine::AngleAxis(degrees, engine::Axis::Forward);
}

// Slow breaths: a little taller, a little thinner, and back.
engine::ClipRef Breathe() {
    engine::TransformTrack track;
    track.scale = {{0, engine::Vec3(1)}, {1.3f, {0.98f, 1.04f, 0.98f}}, {2.6f, engine::Vec3(1)}};
    // Only the first call's track ends up in the clip. Later calls return that same clip, so all
    // sailors share it.
    static const engine::ClipRef clip = IdleClip("Idle.Breathe", std::move(track));
    return clip;
}

// Looks to one side, back, to the other, with pauses between.
engine::ClipRef LookAbout() {
    engine::TransformTrack track;
    // Two equal keys in a row make a pause: the model holds 40 degrees from 0.8 to 2.2 and -35
    // degrees from 3.8 to 5.2.
    track.rotation = {{0, Yaw(0)},      {0.8f, Yaw(40)},  {2.2f, Yaw(40)}, {3.0f, Yaw(0)},
                      {3.8f, Yaw(-35)}, {5.2f, Yaw(-35)}, {6.0f, Yaw(0)}};
    static const engine::ClipRef clip = IdleClip("Idle.LookAbout", std::move(track));
    return clip;
}

// Rocks from foot to foot with the ship.
engine::ClipRef ShiftWeight() {
    engine::TransformTrack track;
    track.rotation = {{0, Roll(0)}, {0.9f, Roll(5)}, {1.8f, Roll(0)}, {2.7f, Roll(-5)}, {3.6f, Roll(0)}};
    // The lift of 0.05 peaks at 0.9 and 2.7, exactly when the roll does, so retime both lists
    // together.
    track.position = {{0, engine::Vec3(0)},
                      {0.9f, {0, 0.05f, 0}},
                      {1.8f, engine::Vec3(0)},
                      {2.7f, {0, 0.05f, 0}},
                      {3.6f, engine::Vec3(0)}};
    static const engine::ClipRef clip = IdleClip("Idle.ShiftWeight", std::move(track));
    return clip;
}

// Over a sailor's head: a bar of its task filling up.
std::shared_ptr<const engine::Template> TaskBar() {
    return std::make_shared<const engine::Template>("TaskMarker", [](engine::Node& root) {
        Place marker(root);
        marker.At({0, 0, 0});
        auto& object = marker.With<Game::ProgressBarHUDObject>();
        engine::Node& board = AddBoard(marker.Add("Bar"), {170, 34});
        object.filledImage = AddBar(board, "BarFillGreen");
    });
}

// A face over a sailor's head; its table names the pictures of every face.
std::shared_ptr<const engine::Template> Face() {
    return std::make_shared<const engine::Template>("FaceMarker", [](engine::Node& root) {
        Place marker(root);
        marker.At({0, 0, 0});
        auto& object = marker.With<Game::EmojiHUDObject>();
        object.emojiParams.emojiEnum = Game::EmojiEnum::Happy;
        // Each name's position is cast to its EmojiEnum value in the loop below, so Angry becomes
        // 0 and Happy 3. The order here has to follow the enum's.
        constexpr std::array<const char*, 7> Faces = {"Angry", "Sad",   "Poker", "Happy",
                                                      "Mad",   "Smile", "Heat"};
        for (size_t i = 0; i < Faces.size(); ++i) {
            object.emojis.push_back(
                {static_cast<Game::EmojiEnum>(i), std::string("Sprites/Emoji/") + Faces[i]});
        }
        engine::Node& board = AddBoard(marker.Add("Face"), {64, 64});
        ui::Element(board, "Picture").Stretch().Picture("Sprites/Emoji/Poker").NotHit();
    });
}

}  // namespace

void AddSailor(Place sailor, int index, const Looks& looks) {
    Models& models = sailor.Node().GetEngine().Extension<Models>();
    std::array<engine::ClipRef, 3> clips = {Breathe(), LookAbout(), ShiftWeight()};
    // Every sailor gets all the clips, in a rotated order: index 4 gives 4 % 3 = 1, so LookAbout,
    // ShiftWeight, Breathe. The index must not be negative, as the remainder would then be
    // negative too and point before the array.
    std::rotate(clips.begin(), clips.begin() + index % static_cast<int>(clips.size()), clips.end());
    sailor.Plays({clips.begin(), clips.end()});
    sailor.Add(AnimatedChild).Shows(models.Mesh("Models/Characters/Sailor"), looks.model);
}

void AddCrewMarkers(Place world, engine::Node& ship) {
    Place markers = world.Add("CrewMarkers");
    auto& spawner = markers.With<Game::HUDSpawnerManager>();
    spawner.progressBarHUD = TaskBar();
    spawner.emojiHUD = Face();
    spawner.minSpawnTimeRange = 2;
    spawner.maxSpawnTimeRange = 5;
    // Held in a std::function so that the lambda can call itself. It captures locals by reference,
    // so it must not outlive this call.
    std::function<void(engine::Node&)> find = [&](engine::Node& node) {
        // Matching is by prefix, so any node whose name begins this way is taken for a sailor. The
        // search goes on below a match as well.
        if (node.Name().starts_with(SailorName)) {
            spawner.characters.emplace_back(&node);
        }
        for (const auto& child : node.Children()) {
            find(*child);
        }
    };
    find(ship);
}

}  // namespace content::world
