/*
 * Switches the view's own node on or off, the step that overriding views build on.
 */
#include "tools/tutorial/BaseTutorialView.h"

#include "core/Node.h"

namespace Core::Tutorial {

void BaseTutorialView::Show() {
    GetNode().SetActive(true);
}

void BaseTutorialView::Hide() {
    GetNode().SetActive(false);
}

}  // namespace Core::Tutorial
