#pragma once
// The publisher bundle as a scene puts it together: the module table in the
// build's order (analytics, ads mediation, acquisition) and a helper that adds
// the identifier store and the core to a node of the App Context scene.

#include "core/Node.h"
#include "publisher/core/KeaSDKCore.h"
#include "publisher/core/ModuleType.h"

namespace KeaSDK {

ModuleTypes BundleModuleTypes();

// Adds an IDHolderManager on a child "IDHolder" and then the core to the node.
// An unset iDHolder becomes that store, an empty module table the bundle's,
// and unset consent features the consent library's.
KeaSDKCore& AddKeaSDKBundle(engine::Node& node, KeaSDKCoreSettings settings = {});

}  // namespace KeaSDK
