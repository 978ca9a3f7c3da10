// Sections: context match and names, the class reference, method references,
// grouping, dependencies (pass 1, pass 2), per-value copies.

#include "cheats/api/CheatRegistration.h"

#include <algorithm>
#include <exception>
#include <unordered_set>
#include <utility>

#include "cheats/api/CheatMethodReferenceEnum.h"
#include "core/Log.h"

namespace cheats::detail {

namespace {

std::string Describe(const std::string& typeName, const CheatMethodReference& method) {
    return typeName + ": cheat \"" + method.Name() + "\" (id \"" + method.Id() + "\")";
}

// Rethrowing is the way to get from the pointer back to a typed exception. Anything not derived
// from std::exception has no text to read and gives the fixed one.
std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// A method made from a descriptor, with the dependency ids it declares.
struct MethodEntry {
    CheatMethodReferencePtr reference;
    // Points into the descriptor passed to Register, so an entry must not outlive that call.
    const CheatMethodDescriptor* descriptor;
};

// Whether `to` can be reached from `from` through dependencies and the
// templates behind per-value copies: the links a new dependency must not
// close into a cycle (a cycle would never be freed, and copying it would
// never end).
bool Reaches(const CheatMethodReference* from, const CheatMethodReference* to,
             std::unordered_set<const CheatMethodReference*>& seen) {
    // Tested before anything else, so a method that names its own id counts as a cycle too.
    if (from == to) {
        return true;
    }
    // A method seen before has been searched already or is being searched now, so a second visit
    // can add nothing. This also keeps the search short when several paths lead to the same
    // method.
    if (!seen.insert(from).second) {
        return false;
    }
    for (const auto& dependency : from->Dependencies()) {
        if (Reaches(dependency.get(), to, seen)) {
            return true;
        }
    }
    // A copy's own dependency list does not name its template, yet its delegate holds the
    // template, so that link has to be followed separately.
    if (const auto* copy = dynamic_cast<const CheatMethodReferenceEnum*>(from)) {
        return Reaches(copy->Delegate().Target().get(), to, seen);
    }
    return false;
}

// The methods of the group whose id equals each declared id, in id order and
// group order, leaving out those that would close a cycle.
std::vector<CheatMethodReferencePtr> LookUp(const std::string& typeName, const CheatMethodReference& method,
                                            const CheatDependencies& declared,
                                            const CheatGroupReference& group) {
    std::vector<CheatMethodReferencePtr> found;
    for (const std::string& id : declared.Dependencies) {
        // Ids need not be unique: each method of the group with a matching id is taken, and an id
        // declared twice adds its methods twice.
        for (const auto& candidate : group.CheatReferences()) {
            if (candidate->Id() != id) {
                continue;
            }
            std::unordered_set<const CheatMethodReference*> seen;
            // The new link would run from method to candidate, so a path from candidate back to
            // method would close the loop. If A declares B and B declares A, and A is handled
            // first, A gets B; the search for B then finds A reaching B and leaves A out.
            if (Reaches(candidate.get(), &method, seen)) {
                engine::Log::Warning(Describe(typeName, method) + " dependency \"" + id +
                                     "\" would close a dependency cycle and is left out");
                continue;
            }
            found.push_back(candidate);
        }
    }
    return found;
}

}  // namespace

// No context matches only an absent key. A context that carries no key of its own matches nothing,
// not even an absent key.
bool ContextMatches(const std::optional<CheatContext>& context, const std::optional<std::string>& key) {
    if (!context) {
        return !key.has_value();
    }
    return key.has_value() && context->Key.has_value() && *context->Key == *key;
}

// Replaces each placeholder with the value; a name without one comes back unchanged. Inserted text
// is not searched again, so a value that itself contains "{0}" stays as it is.
std::string FormatCheatName(std::string_view name, std::string_view value) {
    static constexpr std::string_view Placeholder = "{0}";
    std::string out;
    size_t at = 0;
    // For "Add {0}!" and "5", found is 4, so "Add " and "5" are appended and at becomes 7; the
    // tail after the loop adds "!".
    for (size_t found; (found = name.find(Placeholder, at)) != std::string_view::npos;
         at = found + Placeholder.size()) {
        out.append(name.substr(at, found - at));
        out.append(value);
    }
    out.append(name.substr(at));
    return out;
}

// Builds a class in fixed stages: instance, method references, sorted groups, then dependencies.
// The descriptor must have its cheatClass set. A failure to make the instance gives up the whole
// class, while later problems cost only the method or link concerned.
std::optional<RegisteredClass> CheatRegistration::Register(
    const CheatClassDescriptor& descriptor, const std::function<void(const CheatObject&)>& instanceHandler) {
    const std::string& typeName = descriptor.typeName;

    // ---- The class reference ----
    CheatObject instance;
    try {
        if (!descriptor.factory) {
            throw std::logic_error("it has no factory");
        }
        instance = descriptor.factory();
        if (!instance) {
            throw std::logic_error("its factory made nothing");
        }
        // Runs before any method is called, since listing an Enumerator's values below already
        // executes code on this instance. An exception from the handler also abandons the class.
        instanceHandler(instance);
    } catch (...) {
        engine::Log::Error(
            typeName + ": cheat class \"" + descriptor.cheatClass->Name +
            "\" could not be made and is not registered: " + ErrorText(std::current_exception()));
        return std::nullopt;
    }
    RegisteredClass registered;
    registered.classReference = std::make_shared<CheatClassReference>(
        *descriptor.cheatClass, instance, descriptor.sortingOrder ? descriptor.sortingOrder->Value : -1,
        descriptor.hideCheatView.has_value(), descriptor.colorScheme, descriptor.context);

    // ---- Method references ----
    std::vector<MethodEntry> entries;
    for (const CheatMethodDescriptor& method : descriptor.methods) {
        // Methods without the cheat annotation are passed over silently; one that has it but lacks
        // a group is logged and dropped.
        if (!method.cheatMethod) {
            continue;
        }
        if (!method.cheatGroup) {
            engine::Log::Error(
                typeName + ": cheat \"" + method.cheatMethod->Name + "\" (id \"" + method.cheatMethod->Id +
                "\") missing CheatGroup attribute.\nCheatGroup attribute is mandatory for now");
            continue;
        }
        CheatMethodParts parts{*method.cheatMethod,
                               *method.cheatGroup,
                               method.linkedCheat,
                               method.customView,
                               registered.classReference->Context(),
                               method.hideCheatView.has_value(),
                               method.sortingOrder ? method.sortingOrder->Value : -1,
                               method.colorScheme,  // the class's scheme is not passed on
                               method.parameters,
                               method.quickAccess.has_value()};
        // Every method reference shares the one instance made above.
        auto reference = std::make_shared<CheatMethodReference>(std::move(parts), method.invoke, instance);
        entries.push_back({reference, &method});
        // The move must come after the entry has taken its own copy of the pointer.
        registered.methods.push_back(std::move(reference));
    }

    // ---- Grouping: by id alone, groups in order of their first method ----
    std::vector<std::vector<CheatMethodReferencePtr>> members;
    // Runs parallel to members: firsts[i] is the first declared method of the group in members[i].
    // It is kept apart because sorting may move another method to the front, and the group's
    // record is still taken from the first declared one.
    std::vector<CheatMethodReferencePtr> firsts;
    for (const auto& method : registered.methods) {
        auto it = std::find_if(firsts.begin(), firsts.end(), [&](const CheatMethodReferencePtr& first) {
            return first->Group().Id == method->Group().Id;
        });
        if (it == firsts.end()) {
            firsts.push_back(method);
            members.push_back({method});
        } else {
            members[static_cast<size_t>(it - firsts.begin())].push_back(method);
        }
    }
    for (size_t i = 0; i < firsts.size(); ++i) {
        // Stable, so methods with equal orders keep their declaration order. Undeclared orders are
        // -1: methods with 2, none, 0, none end up as none, none, 0, 2.
        std::stable_sort(members[i].begin(), members[i].end(),
                         [](const CheatMethodReferencePtr& a, const CheatMethodReferencePtr& b) {
                             return a->SortingOrder() < b->SortingOrder();
                         });
        registered.groups.push_back(std::make_shared<CheatGroupReference>(
            firsts[i]->Group(), std::move(members[i]), firsts[i]->Context()));
    }

    // ---- Dependencies ----
    auto declared = [&](const CheatMethodReference& method) -> const std::optional<CheatDependencies>& {
        // The groups are built only from methods that were also put in entries, so the search
        // finds a match and the result can be used without a check.
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const MethodEntry& entry) { return entry.reference.get() == &method; });
        return it->descriptor->dependencies;
    };
    // Pass 1 completes before pass 2, so templates hold their own
    // dependencies when an Enumerator copies them.
    for (const auto& group : registered.groups) {
        for (const auto& method : group->CheatReferences()) {
            const auto& ids = declared(*method);
            if (method->MethodType() != CheatMethodTypes::Enumerator && ids) {
                // The list is assigned only once the look-up is complete, so each cycle test sees
                // the links of the methods handled before this one.
                Dependencies(*method) = LookUp(typeName, *method, *ids, *group);
            }
        }
    }
    for (const auto& group : registered.groups) {
        for (const auto& enumerator : group->CheatReferences()) {
            const auto& ids = declared(*enumerator);
            if (enumerator->MethodType() != CheatMethodTypes::Enumerator || !ids) {
                continue;
            }
            std::vector<CheatMethodReferencePtr> templates = LookUp(typeName, *enumerator, *ids, *group);
            CheatValueList values;
            try {
                // This calls the cheat's own code during registration. If it throws or returns
                // something other than a list, values stays empty: no copies are made, but the
                // templates are still added below.
                CheatValue result = enumerator->Execute();
                const auto* sequence = result.TryGet<CheatValueList>();
                if (sequence == nullptr) {
                    throw std::runtime_error("it returned no sequence of values");
                }
                values = *sequence;
            } catch (...) {
                engine::Log::Error(Describe(typeName, *enumerator) +
                                   " could not list its values: " + ErrorText(std::current_exception()));
            }
            auto& dependencies = Dependencies(*enumerator);
            // Counts values, not copies, so all copies made for one value share an id. Two values
            // with templates A and B give A0, B0, A1, B1, followed by the templates A and B
            // themselves.
            int linkId = 0;
            for (const CheatValue& value : values) {
                for (const auto& source : templates) {
                    dependencies.push_back(CopyForValue(source, value, linkId));
                }
                ++linkId;
            }
            dependencies.insert(dependencies.end(), templates.begin(), templates.end());
        }
    }
    return registered;
}

// Makes one template's copy for one value, together with copies of everything it depends on. The
// recursion ends because LookUp admits no cycles.
CheatMethodReferencePtr CheatRegistration::CopyForValue(const CheatMethodReferencePtr& source,
                                                        const CheatValue& value, int linkId) {
    // The parameter list is passed whole, including the first one that the value fills; the copy's
    // Execute skips it by its offset of 1. The quick access flag is not passed, so it stays false
    // for copies.
    CheatMethodParts parts{
        CheatMethod(source->Id(), FormatCheatName(source->Name(), value.Text()), source->MethodType()),
        source->Group(),
        source->Link() ? std::optional<LinkedCheat>(LinkedCheat{linkId}) : std::nullopt,
        source->CustomView(),
        source->Context(),
        false,  // copies are shown even when their template is hidden
        source->SortingOrder(),
        std::nullopt,
        source->ParametersInfo()};
    // The delegate captures the template and the value by copy, which keeps the template alive as
    // long as the copy. With value 5 and argument 2, the template's Execute receives 5, 2 and
    // converts the value to its first parameter's kind. A template without parameters rejects the
    // call as having one argument too many.
    MethodDelegate call(
        [source, value](const std::vector<CheatValue>& arguments) {
            std::vector<CheatValue> withValue;
            withValue.reserve(arguments.size() + 1);
            withValue.push_back(value);
            withValue.insert(withValue.end(), arguments.begin(), arguments.end());
            return source->Execute(withValue);
        },
        source->MethodType(), source);
    auto copy = std::make_shared<CheatMethodReferenceEnum>(std::move(parts), std::move(call),
                                                           source->ClassInstance());
    // Dependencies are copied with the same value and link id, so a copy leads to methods bound to
    // its own value rather than to the shared templates. A dependency reached by two paths is
    // copied once for each.
    for (const auto& dependency : source->Dependencies()) {
        Dependencies(*copy).push_back(CopyForValue(dependency, value, linkId));
    }
    return copy;
}

}  // namespace cheats::detail
