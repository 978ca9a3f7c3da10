// Every model the game ships: readable by the engine, sound geometry of a
// sane size, one room model for every upgradable definition, deck places for
// every room on each ship, and no file left behind by the modelling program.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "kit/Catalogue.h"
#include "kit/GltfWriter.h"
#include "model/ModelFile.h"

using namespace engine;
using shipwright::Catalogue;
using shipwright::GltfBytes;
using shipwright::ModelExtension;
using shipwright::ModelRecipe;
using shipwright::ModuleNames;

namespace {

const std::filesystem::path Assets = GALLEON_ASSETS_DIR;
// Built from Assets, so it has to stay below it: globals in one file are initialised from top to
// bottom.
const std::filesystem::path Models = Assets / "Resources" / "Models";

// Directory iteration has no promised order, so the list is sorted to make failures come in the
// same order on every machine. A missing Models folder throws here.
std::vector<std::filesystem::path> ShippedFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Models)) {
        if (entry.path().extension() == ".gltf" || entry.path().extension() == ".glb") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedModelsTest, EveryModel_IsReadable_SmallFiniteAndFacingOutwards) {
    const auto files = ShippedFiles();
    // A lower bound only: a model without a recipe may be shipped too, and it meets the same
    // checks below.
    ASSERT_GE(files.size(), Catalogue().size());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const ModelLoad load = LoadModelFile(file);
        // An unreadable file ends the whole test, so the files sorted after it are not looked at
        // until it loads.
        ASSERT_TRUE(load.model) << ModelErrorKindName(load.error.kind) << ": " << load.error.message;
        const Model& model = *load.model;
        EXPECT_GT(model.TriangleCount(), 10u);
        EXPECT_LE(model.TriangleCount(), 2000u) << "low-poly: a phone draws many of these";
        const std::shared_ptr<const Mesh> mesh = model.Merged();
        const Bounds bounds = mesh->ComputeBounds();
        // The three extents are added up, so a model that is flat along one axis still passes
        // while one shrunk to a point does not.
        EXPECT_GT(bounds.extents.x + bounds.extents.y + bounds.extents.z, 0.1f);
        EXPECT_LT(std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z}), 20.0f)
            << "metres, not centimetres";
        size_t inward = 0;
        // Written as i + 2 so that a count that is no multiple of three cannot read past the end.
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            const Vec3& a = mesh->positions[mesh->indices[i]];
            const Vec3& b = mesh->positions[mesh->indices[i + 1]];
            const Vec3& c = mesh->positions[mesh->indices[i + 2]];
            const Vec3 n = mesh->normals[mesh->indices[i]];
            // One NaN or infinity among the terms makes the whole sum non-finite, so a single test
            // covers all six numbers.
            ASSERT_TRUE(std::isfinite(a.x + a.y + a.z + n.x + n.y + n.z));
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-3f);
            // Flat shading: a face's normal is its own, so its corners must turn to it.
            inward += glm::dot(glm::cross(b - a, c - a), n) <= 0 ? 1 : 0;
        }
        // A triangle without area is counted here as well: its cross product is zero, and the
        // comparison above takes in zero.
        EXPECT_EQ(inward, 0u)
            << "faces whose corners run against their normal are culled from the wrong side";
        for (const Color& color : mesh->colors) {
            // A NaN channel fails too, since every comparison with it is false.
            ASSERT_TRUE(color.r >= 0 && color.r <= 1 && color.g >= 0 && color.g <= 1 && color.b >= 0 &&
                        color.b <= 1);
        }
    }
}

TEST(ShippedModelsTest, EveryUpgradableDefinition_HasItsRoomModel_AndAPlaceOnItsShip) {
    // Matched to ModuleNames() by index, so both lists must keep the same order, and a new module
    // needs its ship added here.
    const char* const ships[] = {"Ships/Sloop", "Ships/Brig", "Ships/Galleon"};
    const std::filesystem::path definitions = Assets / "Resources" / "ScriptableObjects";
    size_t seen = 0;
    for (size_t module = 0; module < ModuleNames().size(); ++module) {
        const ModelLoad ship = LoadModelFile(Models / (std::string(ships[module]) + ModelExtension));
        ASSERT_TRUE(ship.model) << ship.error.message;
        // Every entry directly in the folder is taken for a definition and its stem for the room
        // type. A stem of Kitchen asks for a Kitchen model under Rooms and a marker Room.Kitchen
        // on the ship.
        for (const auto& entry : std::filesystem::directory_iterator(definitions / ModuleNames()[module])) {
            const std::string type = entry.path().stem().string();
            SCOPED_TRACE(ModuleNames()[module] + "/" + type);
            EXPECT_TRUE(
                std::filesystem::exists(Models / "Rooms" / ModuleNames()[module] / (type + ModelExtension)));
            EXPECT_NE(ship.model->FindMarker("Room." + type), nullptr);
            ++seen;
        }
    }
    // Without a fixed total, empty definition folders would pass unnoticed. The number changes
    // whenever a definition is added or removed.
    EXPECT_EQ(seen, 21u);
}

TEST(ShippedModelsTest, CommittedFiles_AreWhatTheModellingProgramWritesToday) {
    for (const ModelRecipe& recipe : Catalogue()) {
        SCOPED_TRACE(recipe.path);
        // The last part of the recipe's path: Decorations/Barrel gives Barrel.
        const std::string name = std::filesystem::path(recipe.path).filename().string();
        // The model is built again in memory and compared byte for byte, so a change to a recipe
        // or to the writer shows up here until the files are made again. A missing file reads as
        // empty.
        EXPECT_TRUE(Read(Models / (recipe.path + ModelExtension)) == GltfBytes(recipe.build(), name))
            << "stale: run `cmake --build --preset debug --target models` and commit the files";
    }
}

}  // namespace
