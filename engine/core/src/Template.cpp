/*
 * Builds a fresh, detached node tree on each call to Build.
 */
#include "core/Template.h"

#include "core/Node.h"

namespace engine {

std::unique_ptr<Node> Template::Build() const {
    auto root = Node::Create(_name);
    // A template without a builder function still yields a bare named node.
    if (_build) {
        _build(*root);
    }
    return root;
}

}  // namespace engine
