/*
 * Shows a law's popups by instantiating their templates in the active scene, and lists the handler
 * classes with a factory for each. The two GDPR methods differ only in popup type and template
 * path; both pass on the callback the handler holds at that moment, so SetCallback comes first.
 */
#include "publisher/consent/ConsentLaw.h"

#include "core/Node.h"
#include "core/Scene.h"
#include "publisher/consent/popups/GDPRConsentPopup.h"
#include "publisher/consent/popups/GDPROptOutPopup.h"
#include "publisher/consent/popups/GDPRTemplates.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK {

namespace {

// Builds the popup template as the last top-level object of the active scene
// and hands its popup the callback and consents.
template <class Popup>
void ShowPopup(engine::Engine& engine, const char* path, const ConsentsUpdatedCallback& callback,
               const ModuleConsents& consents) {
    // Runs before the lookup below, which expects the popup templates to be in these resources.
    EnsureConsentPopupTemplates(engine.GetResources());
    const engine::Template* source = engine.GetResources().LoadTemplate(path);
    engine::Scene* scene = engine.Scenes().ActiveScene();
    // Both are checked before anything is instantiated, so this failure adds nothing to the scene.
    if (source == nullptr || scene == nullptr) {
        KeLog::Log(
            engine,
            std::string("Can't show popup ") + path + (source == nullptr ? ": no template" : ": no scene"),
            KeLogLevel::ERROR);
        return;
    }
    engine::Node& made = scene->Instantiate(*source);
    made.SetAsLastSibling();
    if (Popup* popup = made.GetComponentInChildren<Popup>(true)) {
        popup->Init(callback, consents);
    } else {
        KeLog::Log(engine, std::string("Popup template ") + path + " has no popup component",
                   KeLogLevel::ERROR);
    }
}

}  // namespace

void GDPRConsentLaw::DisplayConsentPopup(const ModuleConsents& consents) {
    ShowPopup<GDPRConsentPopup>(GetEngine(), ConsentTemplatePaths::ConsentPopup, updateCallback, consents);
}

void GDPRConsentLaw::DisplayOptOutPopup(const ModuleConsents& consents) {
    ShowPopup<GDPROptOutPopup>(GetEngine(), ConsentTemplatePaths::OptOutPopup, updateCallback, consents);
}

const std::vector<ConsentLawClass>& ConsentLawClasses() {
    // Built on the first call and shared by later ones, so callers may keep the returned
    // reference.
    static const std::vector<ConsentLawClass> classes = {
        {"GDPRConsentLaw", [](engine::Engine& engine) { return std::make_unique<GDPRConsentLaw>(engine); }},
        {"CCPAConsentLaw", [](engine::Engine& engine) { return std::make_unique<CCPAConsentLaw>(engine); }},
    };
    return classes;
}

}  // namespace KeaSDK
