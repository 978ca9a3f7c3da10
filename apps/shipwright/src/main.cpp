// shipwright: Galleon's modelling program.
//
//   shipwright [--out FOLDER]            writes every model as <path>.glb under
//                                        FOLDER (default: the source tree's
//                                        assets/Resources/Models)
//   shipwright --list                    prints the models' paths
//   shipwright --preview FILE.png [--out FOLDER] [--tile PIXELS] [--angle PITCH YAW] [PATH...]
//                                        draws the written models (all, or the
//                                        paths given) into a preview sheet; a
//                                        ship's path + "+rooms" shows it dressed

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Preview.h"
#include "kit/Catalogue.h"
#include "kit/GltfWriter.h"

namespace {

// Turns the command line into one of three jobs and an exit code: printing the catalogue's paths,
// drawing a preview sheet or, with neither option, building the catalogue's models and writing
// them out. Arguments are read to the end before a job starts, so a bad one prints the usage text
// and returns 2 with nothing written. Listing wins when both it and a preview are asked for. The
// preview is handed the same folder that a plain run writes to, and a job that fails returns 1.
int Usage() {
    std::fputs(
        "usage: shipwright [--out FOLDER] | --list | --preview FILE.png [--out FOLDER] [--tile PIXELS] "
        "[--angle PITCH YAW] "
        "[PATH...]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = SHIPWRIGHT_MODELS_DIR;
    std::filesystem::path preview;
    std::vector<std::string> only;
    bool list = false;
    int tile = 0;
    // Taken from a default request so that leaving out --angle keeps the preview's own view.
    float pitch = shipwright::PreviewRequest{}.pitch;
    float yaw = shipwright::PreviewRequest{}.yaw;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            folder = argv[++i];
        } else if (arg == "--preview" && i + 1 < argc) {
            preview = argv[++i];
        } else if (arg == "--angle" && i + 2 < argc) {
            // Both numbers are consumed here, so a negative pitch such as -20 is not tested as an
            // option.
            pitch = static_cast<float>(std::atof(argv[++i]));
            yaw = static_cast<float>(std::atof(argv[++i]));
        } else if (arg == "--tile" && i + 1 < argc) {
            tile = std::atoi(argv[++i]);
        } else if (arg == "--list") {
            list = true;
        } else if (!arg.starts_with("--") && !preview.empty()) {
            // A path counts only once --preview and its file have been read; placed earlier, it
            // ends in the usage text.
            only.push_back(arg);
        } else {
            return Usage();
        }
    }
    const auto& catalogue = shipwright::Catalogue();
    if (list) {
        for (const auto& recipe : catalogue) {
            std::printf("%s\n", recipe.path.c_str());
        }
        return 0;
    }
    if (!preview.empty()) {
        shipwright::PreviewRequest request;
        request.modelsFolder = folder;
        request.png = preview;
        if (only.empty()) {
            for (const char* ship : {"Ships/Sloop", "Ships/Brig", "Ships/Galleon"}) {
                request.paths.push_back(std::string(ship) + std::string(shipwright::DressedSuffix));
            }
            for (const auto& recipe : catalogue) {
                request.paths.push_back(recipe.path);
            }
            request.columns = 7;
            request.tileSize = 240;
        } else {
            request.paths = only;
        }
        request.pitch = pitch;
        request.yaw = yaw;
        // Comes after the full sheet's 240 so that --tile overrides it. A value of 20 becomes 64
        // and 5000 becomes 1024; zero, a negative number or text that atoi reads as 0 leaves the
        // size alone.
        if (tile > 0) {
            request.tileSize = std::clamp(tile, 64, 1024);
        }
        return shipwright::DrawPreview(request) ? 0 : 1;
    }
    for (const auto& recipe : catalogue) {
        const std::filesystem::path file = folder / (recipe.path + shipwright::ModelExtension);
        const std::string name = std::filesystem::path(recipe.path).filename().string();
        // The first failure ends the run, and models written before it stay on disk.
        if (!shipwright::WriteGltf(recipe.build(), name, file)) {
            std::fprintf(stderr, "shipwright: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    std::printf("shipwright: %zu models written under %s\n", catalogue.size(), folder.string().c_str());
    return 0;
}
