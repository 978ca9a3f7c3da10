/*
 * Runs a context from mapping and launch to shutdown, and looks after the mediators of its views.
 * AddView injects a view, then makes and registers the mediators bound to its type; enabling,
 * disabling and removing the view are passed on to them. While an entry is busy, RemoveView only
 * marks it, and the method that set busy carries out the removal at its end. Shutdown takes out
 * the views first and clears the binders afterwards.
 */
#include "inject/Context.h"

#include <algorithm>
#include <cassert>

#include "core/Log.h"
#include "core/TypeName.h"

namespace engine::inject {

// One registered view and the mediators made for it.
struct Context::ViewEntry {
    engine::Handle<engine::Component> component;
    IView* view;
    std::vector<std::unique_ptr<Mediator>> mediators;
    bool busy = false;           // its mediators are being called
    bool removePending = false;  // removed while busy
};

Context::Context(ContextView& view, ContextStartup startup)
    : _engine(view.GetEngine()),
      _view(&view),
      _node(&view.GetNode()),
      _startup(startup),
      _registry(_engine.Extension<ContextRegistry>()),
      _injection(InjectionBinder::Create(_registry.AcrossContexts())),
      _commands(std::make_unique<CommandBinder>(*_injection, _engine)) {
    _registry.Added(*this);
    _injection->Bind<ContextViewKey>().ToValue(
        std::make_shared<ContextViewKey>(ContextViewKey{_node->GetHandle()}));
}

Context::~Context() {
    Shutdown();
}

void Context::AfterCreation() {
    // ManualMapping holds back the launch as well, since both happen in Start.
    if (!HasFlag(_startup, ContextStartup::ManualMapping)) {
        Start();
    }
}

void Context::Start() {
    if (!_mapped) {
        // Set before the call, so a Start made from within mapBindings does not map a second time.
        _mapped = true;
        mapBindings();
    }
    if (!HasFlag(_startup, ContextStartup::ManualLaunch) && !_launched) {
        Launch();
    }
}

void Context::Launch() {
    _launched = true;
}

bool Context::IsFirstContext() const {
    return _registry.FirstContext() == this;
}

Context::ViewEntry* Context::FindEntry(const engine::Component& component) const {
    for (const auto& entry : _views) {
        if (entry->component.Get() == &component) {
            return entry.get();
        }
    }
    return nullptr;
}

bool Context::HasView(IView& view) const {
    return FindEntry(view.ViewComponent()) != nullptr;
}

void Context::AddView(IView& view) {
    engine::Component& component = view.ViewComponent();
    // Adding a view twice does nothing, and a context that is shutting down takes no new ones, so
    // the loop in Shutdown comes to an end.
    if (_shutDown || FindEntry(component) != nullptr) {
        return;
    }
    auto owned = std::make_unique<ViewEntry>();
    // Stays valid while _views grows or shrinks, as the vector holds only the pointers to the
    // entries.
    ViewEntry* entry = owned.get();
    entry->component = engine::Handle<engine::Component>(&component);
    entry->view = &view;
    _views.push_back(std::move(owned));

    // Busy from before Inject on: a removal asked for by PostConstruct or OnRegister waits until
    // the end of this method.
    entry->busy = true;
    const std::string viewName = engine::TypeNameOf(typeid(component));
    try {
        Injector injector(*_injection, viewName, {}, &component);
        view.Inject(injector);
        view.PostConstruct();
    } catch (const InjectionError& error) {
        // Skips what was left of Inject and PostConstruct, but the view stays listed and still
        // gets its mediators.
        Log::Error(error.what());
    }
    if (const MediationBinding* binding = _mediation.Find(typeid(component))) {
        // A copy: a mediator's OnRegister may bind more mediators.
        const std::vector<MediatorType> types = binding->Mediators();
        for (const MediatorType& type : types) {
            // An earlier OnRegister may have removed the view or shut the context down; the
            // remaining mediators are then not made.
            if (entry->removePending || _shutDown) {
                break;
            }
            std::unique_ptr<Mediator> mediator;
            try {
                Injector injector(*_injection, type.Name(), {}, &component);
                mediator = type.Make(injector);
            } catch (const InjectionError& error) {
                Log::Error(error.what());
                continue;
            }
            Mediator& made = *mediator;
            // Stored before OnRegister, so that a removal or shutdown set off by that call reaches
            // this mediator's OnRemove too.
            entry->mediators.push_back(std::move(mediator));
            made.OnRegister();
        }
    }
    entry->busy = false;
    if (entry->removePending) {
        // If Shutdown has already taken the entry out, RemoveEntry does not find it and returns,
        // so OnRemove is not called twice.
        RemoveEntry(entry);
    }
}

void Context::RemoveEntry(ViewEntry* entry) {
    auto it = std::find_if(_views.begin(), _views.end(), [&](const auto& e) { return e.get() == entry; });
    if (it == _views.end()) {
        return;
    }
    // Out of the list first, so calls from OnRemove no longer find it.
    std::unique_ptr<ViewEntry> owned = std::move(*it);
    _views.erase(it);
    // Busy at this point means that Shutdown was called from one of the entry's own callbacks. The
    // method that set the flag will still read the entry, so it moves to _retired instead of being
    // freed.
    const bool wasBusy = owned->busy;
    owned->busy = true;
    for (auto& mediator : owned->mediators) {
        mediator->OnRemove();
    }
    if (wasBusy) {
        // One of its mediators is running further up the stack.
        _retired.push_back(std::move(owned));
    }
}

void Context::RemoveView(IView& view) {
    ViewEntry* entry = FindEntry(view.ViewComponent());
    if (entry == nullptr) {
        return;
    }
    if (entry->busy) {
        entry->removePending = true;
        return;
    }
    RemoveEntry(entry);
}

// Called from the destructor of View. Unlike RemoveView it frees the mediators without calling
// OnRemove, because the view they belong to is already being destroyed.
void Context::ForgetView(IView& view) {
    ViewEntry* entry = FindEntry(view.ViewComponent());
    if (entry == nullptr) {
        return;
    }
    auto it = std::find_if(_views.begin(), _views.end(), [&](const auto& e) { return e.get() == entry; });
    std::unique_ptr<ViewEntry> owned = std::move(*it);
    _views.erase(it);
    if (owned->busy) {
        _retired.push_back(std::move(owned));
    }
}

void Context::EnableView(IView& view) {
    ViewEntry* entry = FindEntry(view.ViewComponent());
    // While the entry is busy, for instance with its mediators still being made, the event is
    // dropped, not stored for later.
    if (entry == nullptr || entry->busy) {
        return;
    }
    entry->busy = true;
    // Checked before each call: once a mediator has removed the view, those after it are no longer
    // told.
    for (size_t i = 0; i < entry->mediators.size() && !entry->removePending; ++i) {
        entry->mediators[i]->OnEnabled();
    }
    entry->busy = false;
    if (entry->removePending) {
        RemoveEntry(entry);
    }
}

void Context::DisableView(IView& view) {
    ViewEntry* entry = FindEntry(view.ViewComponent());
    if (entry == nullptr || entry->busy) {
        return;
    }
    entry->busy = true;
    for (size_t i = 0; i < entry->mediators.size() && !entry->removePending; ++i) {
        entry->mediators[i]->OnDisabled();
    }
    entry->busy = false;
    if (entry->removePending) {
        RemoveEntry(entry);
    }
}

void Context::Shutdown() {
    if (_shutDown) {
        return;
    }
    // Set first: the destructor calls Shutdown again after an explicit one, and an OnRemove below
    // may call it too.
    _shutDown = true;
    _lifetime.End();
    // No longer the first context: a context made from now on may be.
    _registry.Removed(*this);
    // Newest views first, as their mediators were made.
    while (!_views.empty()) {
        // Asks for the last entry afresh each time, since an OnRemove may itself remove other
        // views. The binders are cleared only after this loop, so OnRemove can still use them.
        RemoveEntry(_views.back().get());
    }
    _commands->Clear();
    _mediation.Clear();
    _injection->Close();
}

}  // namespace engine::inject
