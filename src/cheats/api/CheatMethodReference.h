#pragma once
// CheatMethodReference: a callable entry of a registered cheat class, bound
// to the class's instance, with what the screen needs to build it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cheats/api/CheatClassDescriptor.h"
#include "cheats/api/CheatInstanceReference.h"
#include "cheats/api/CheatObject.h"
#include "cheats/api/CheatParameterInfo.h"
#include "cheats/api/CheatValue.h"

namespace cheats {

namespace detail {
class CheatRegistration;
}

// The parts a method reference is made of.
struct CheatMethodParts {
    CheatMethod method;
    CheatGroup group;
    std::optional<LinkedCheat> link;
    std::optional<CustomCheatView> customView;
    std::optional<CheatContext> context;
    bool isHidden = false;
    int sortingOrder = -1;
    std::optional<CheatColorScheme> colorScheme;
    std::vector<CheatParameterInfo> parameters;
    bool quickAccess = false;  // carries CheatQuickAccess
};

class CheatMethodReference : public CheatInstanceReference<CheatMethod> {
  public:
    using Ptr = std::shared_ptr<CheatMethodReference>;

    CheatMethodReference(CheatMethodParts parts, CheatInvoker invoke, CheatObject classInstance);

    CheatMethodTypes MethodType() const { return _data.MethodType; }
    const CheatGroup& Group() const { return _group; }
    const std::optional<LinkedCheat>& Link() const { return _link; }
    int SortingOrder() const { return _sortingOrder; }
    // Methods of the same group this one depends on, in order (for an
    // Enumerator: its per-value copies, then its templates).
    const std::vector<Ptr>& Dependencies() const { return _dependencies; }
    const std::optional<CustomCheatView>& CustomView() const { return _customView; }
    // The custom view's id, or "" without a custom view.
    std::string CustomViewId() const { return _customView ? _customView->ViewId : std::string(); }
    const std::vector<CheatParameterInfo>& ParametersInfo() const { return _parametersInfo; }
    const CheatObject& ClassInstance() const { return _classInstance; }
    bool IsQuickAccess() const { return _quickAccess; }

    // Runs the method with the given arguments, each converted to the kind of
    // the parameter at its position (CheatConversion.h); parameters without an
    // argument get their default-constructed value. Throws CheatArgumentError,
    // before the method runs, for an argument that cannot be converted or one
    // too many; whatever the method throws reaches the caller as well.
    virtual CheatValue Execute(const std::vector<CheatValue>& arguments = {});

  protected:
    // Each argument converted to the kind of the parameter `offset` places
    // further on; throws CheatArgumentError.
    std::vector<CheatValue> ConvertArguments(const std::vector<CheatValue>& arguments, size_t offset) const;

  private:
    friend class detail::CheatRegistration;

    CheatGroup _group;
    std::optional<LinkedCheat> _link;
    int _sortingOrder;
    std::vector<Ptr> _dependencies;
    CheatInvoker _invoke;
    CheatObject _classInstance;
    std::optional<CustomCheatView> _customView;
    std::vector<CheatParameterInfo> _parametersInfo;
    bool _quickAccess;
};

using CheatMethodReferencePtr = CheatMethodReference::Ptr;

}  // namespace cheats
