/*
 * Readies a cloned speech bubble and does the part of ClonePart that needs no template argument:
 * building the clone under a node and logging a root without the wanted part.
 */
#include "tools/tutorial/TutorialParts.h"

#include "core/Log.h"

namespace Core::Tutorial {

void BaseTextDialogueView::Preset() {
    // With no sprite named, the picture from the template stays.
    if (DialogueImage && !DialogueSprite.empty()) {
        DialogueImage->SetPicture(DialogueSprite);
    }
    if (DialogueText) {
        DialogueText->SetText("");
    }
}

namespace detail {

engine::Node& CloneUnder(const engine::Template& part, engine::Node& parent) {
    return parent.Adopt(part.Build());
}

void NoPartIn(const engine::Template& part, const char* kind) {
    engine::Log::Warning("The tutorial part template " + part.Name() + " has no " + kind + " on its root");
}

}  // namespace detail

}  // namespace Core::Tutorial
