/*
 * Answers questions about a loaded model and bakes its parts into one mesh. Merged copies each
 * part's vertices through its transform and shifts its indices past the vertices already there;
 * the parts themselves stay unchanged.
 */
#include "model/Model.h"

namespace engine {

std::shared_ptr<const Mesh> Model::Merged() const {
    auto merged = std::make_shared<Mesh>();
    for (const ModelPart& part : parts) {
        if (!part.mesh) {
            continue;
        }
        const Mesh& mesh = *part.mesh;
        const auto first = static_cast<uint32_t>(merged->positions.size());
        // The inverse transpose keeps normals perpendicular to their faces when a transform scales
        // unevenly; the plain matrix would tilt them.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            merged->positions.push_back(Vec3(part.transform * Vec4(mesh.positions[i], 1)));
            // Missing normals and colours get defaults, so the merged arrays stay as long as
            // positions.
            const Vec3 normal = i < mesh.normals.size() ? normalMatrix * mesh.normals[i] : Vec3(0, 1, 0);
            merged->normals.push_back(glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0, 1, 0));
            merged->colors.push_back(i < mesh.colors.size() ? mesh.colors[i] : Color::White());
        }
        // A mirroring transform turns the faces inside out: keep them clockwise from outside.
        const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            // If earlier parts gave 24 vertices, index 0 of this part becomes 24.
            const uint32_t a = first + mesh.indices[i];
            const uint32_t b = first + mesh.indices[i + 1];
            const uint32_t c = first + mesh.indices[i + 2];
            merged->indices.insert(merged->indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
        }
    }
    return merged;
}

// The pointer leads into markers, so changing that vector can leave it dangling.
const ModelMarker* Model::FindMarker(std::string_view name) const {
    for (const ModelMarker& marker : markers) {
        if (marker.name == name) {
            return &marker;
        }
    }
    return nullptr;
}

size_t Model::TriangleCount() const {
    size_t count = 0;
    for (const ModelPart& part : parts) {
        count += part.mesh ? part.mesh->TriangleCount() : 0;
    }
    return count;
}

}  // namespace engine
