#pragma once
// ModuleTemplate: base of every publisher module. The core makes one component
// of each registered module type on a child of its own node, sets the module's
// core, then lets the node start (so Awake already sees the core).

#include <string>

#include "core/Component.h"
#include "core/Handle.h"

namespace KeaSDK {

class KeaSDKCore;
class InternalIDHolder;

class ModuleTemplate : public engine::Component {
  public:
    // Each module type supplies its own identifier.
    virtual std::string Identifier() const { return _identifier; }
    virtual void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }

    void SetBundleCore(KeaSDKCore& core);
    // The core that made this module, or null once it is gone (or before it is set).
    KeaSDKCore* Core() const;
    // The core's identifier holder, or null.
    InternalIDHolder* CoreIDHolder() const;

  protected:
    std::string _identifier;

  private:
    engine::Handle<KeaSDKCore> _core;
};

}  // namespace KeaSDK
