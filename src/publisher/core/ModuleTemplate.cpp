/*
 * Keeps the link from a module to its core as a handle looked up on each call, so callers must
 * check for null.
 */
#include "publisher/core/ModuleTemplate.h"

#include "publisher/core/KeaSDKCore.h"

namespace KeaSDK {

void ModuleTemplate::SetBundleCore(KeaSDKCore& core) {
    _core = engine::Handle<KeaSDKCore>(core);
}

KeaSDKCore* ModuleTemplate::Core() const {
    return _core.Get();
}

InternalIDHolder* ModuleTemplate::CoreIDHolder() const {
    KeaSDKCore* core = _core.Get();
    return core != nullptr ? core->IDHolder() : nullptr;
}

}  // namespace KeaSDK
