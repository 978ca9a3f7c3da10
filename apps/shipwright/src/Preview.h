#pragma once
// The preview sheet: models read back from their files through the engine's
// reader and drawn by the game's renderer in a hidden window, one tile each,
// seen from above and to the side as the game's camera sees them, with their
// names under them. Needs a display (Xvfb will do).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace shipwright {

// A ship's path with this after it ("Ships/Brig+rooms") draws the ship with its
// module's rooms and sailors on their deck markers.
inline constexpr std::string_view DressedSuffix = "+rooms";

struct PreviewRequest {
    std::filesystem::path modelsFolder;
    std::vector<std::string> paths;  // resource paths under the folder, without ".gltf"
    std::filesystem::path png;
    int columns = 4;
    int tileSize = 320;
    // The cameras look down by pitch and turn by yaw (degrees) from looking along +Z.
    float pitch = 22;
    float yaw = -28;
};

// False, with the reason on standard error, when a model or the window fails.
bool DrawPreview(const PreviewRequest& request);

}  // namespace shipwright
