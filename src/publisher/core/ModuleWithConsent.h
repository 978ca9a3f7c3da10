#pragma once
// ModuleWithConsent: a module that may start its outside service only with the
// user's consent. The consent feature calls ConsentUpdate with the module's
// consent whenever consent is settled or changed; the module stores it (read
// back with ConsentStatut) and starts, or refrains from starting, its service.

#include "publisher/core/ModuleTemplate.h"

namespace KeaSDK {

class ModuleWithConsent : public ModuleTemplate {
  public:
    // The module's current consent; false until the first ConsentUpdate.
    bool ConsentStatut() const { return _consentStatut; }

    virtual void ConsentUpdate(bool status) = 0;

  protected:
    bool _consentStatut = false;
};

}  // namespace KeaSDK
