#pragma once
// Place: a fluent hand on one node of a scene being built. Each call sets one
// thing and hands the place back, so a scene reads as a list of what is in it:
//
//     world.Add("Sea").Shows(seaMesh, seaMaterial);
//     Place cabin = deck.Add("CaptainsCabin").At(marker).Box(size, centre);
//     cabin.Add("Lock").At({0, 3, 0}).Shows(lock, white).Plays({bob});
//
// Add makes a child and returns its place; the others fill this one.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Node.h"
#include "math/Types.h"
#include "scene3d/Animation.h"
#include "scene3d/Material.h"
#include "scene3d/Mesh.h"

namespace content::world {

class Place {
  public:
    explicit Place(engine::Node& node) : _node(&node) {}

    // A child at the end of this node's children.
    Place Add(std::string name) const;

    Place& At(const engine::Vec3& position);
    Place& Turned(const engine::Vec3& degrees);
    Place& Scaled(float scale) { return Scaled(engine::Vec3(scale)); }
    Place& Scaled(const engine::Vec3& scale);
    // Drawn with the mesh and material.
    Place& Shows(std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<engine::Material> material);
    // A box that taps and rays hit, in the node's space.
    Place& Box(const engine::Vec3& size, const engine::Vec3& center);
    // Holds these clips; plays the first on start when automatically.
    Place& Plays(std::vector<engine::ClipRef> clips, bool automatically = true);
    Place& Hidden();

    // A component of this node, made with these arguments.
    template <class C, class... A>
    C& With(A&&... arguments) const {
        return _node->AddComponent<C>(std::forward<A>(arguments)...);
    }
    engine::Node& Node() const { return *_node; }

  private:
    engine::Node* _node;
};

}  // namespace content::world
