#pragma once
// The replaceable parts of the tutorial views, each made concrete by
// authored content with its own animation:
//   BasePointerView      the finger or arrow that points at a target
//   BasePulseView        the ring that pulses around it
//   BaseTextDialogueView the speech bubble and its text
// A tutorial view clones a part from a template (a node tree whose root
// carries the part) and holds it until it is hidden.

#include <functional>
#include <string>

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "core/Template.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Core::Tutorial {

class BasePointerView : public engine::Component {
  public:
    engine::Handle<engine::Image> PointerImage;
    std::string PointerSprite;

    virtual void PlayAnimation() = 0;
};

class BasePulseView : public engine::Component {
  public:
    engine::Handle<engine::Image> PulseImage;
    std::string PulseSprite;

    virtual void PlayAnimation() = 0;
};

class BaseTextDialogueView : public engine::Component {
  public:
    engine::Handle<engine::Image> DialogueImage;
    std::string DialogueSprite;
    engine::Handle<engine::Text> DialogueText;

    // Readies the bubble when it is cloned: its picture, no text yet.
    virtual void Preset();
    // Brings the bubble in, then calls animated.
    virtual void PlayAnimation(std::function<void()> animated) = 0;
    // The whole text is on show.
    virtual void TextPrinted() {}
};

namespace detail {
// Builds the template under parent; returns the new root.
engine::Node& CloneUnder(const engine::Template& part, engine::Node& parent);
void NoPartIn(const engine::Template& part, const char* kind);
}  // namespace detail

// Clones a part's template under parent and returns the part on its root;
// a template without that part is logged and its clone removed.
template <class Part>
engine::Handle<Part> ClonePart(const engine::Template& part, engine::Node& parent, const char* kind) {
    engine::Node& root = detail::CloneUnder(part, parent);
    Part* found = root.GetComponent<Part>();
    if (found == nullptr) {
        detail::NoPartIn(part, kind);
        root.Destroy();
        return {};
    }
    return engine::Handle<Part>(found);
}

}  // namespace Core::Tutorial
