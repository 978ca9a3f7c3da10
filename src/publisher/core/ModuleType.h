#pragma once
// The registration table of module types: what the core makes when it is
// created, in table order. A module type names its main role when it is one
// of the three main modules; any other module is optional.

#include <functional>
#include <string>
#include <vector>

#include "core/Node.h"
#include "core/TypeName.h"
#include "publisher/core/ModuleTemplate.h"

namespace KeaSDK {

enum class MainModule { None, Analytics, AdsMediation, Acquisition };

struct ModuleType {
    std::string typeName;  // dotted, fully qualified: the name of the module's node
    MainModule main = MainModule::None;
    std::function<ModuleTemplate&(engine::Node&)> add;  // adds the module component to the node

    // A module of type T, made with the given constructor arguments.
    template <class T, class... A>
    static ModuleType Of(MainModule main, A... args) {
        return ModuleType{engine::TypeName<T>(), main, [=](engine::Node& node) -> ModuleTemplate& {
                              return node.AddComponent<T>(args...);
                          }};
    }
};

using ModuleTypes = std::vector<ModuleType>;

}  // namespace KeaSDK
