#include "inject/ContextView.h"

#include "inject/Context.h"

namespace engine::inject {

ContextView::~ContextView() {
    DestroyContext();
}

void ContextView::StartCreated() {
    _context->AfterCreation();
}

void ContextView::DestroyContext() {
    if (!_context) {
        return;
    }
    // Shut down while the whole context object still exists, then free it.
    _context->Shutdown();
    _context.reset();
}

void ContextView::OnDestroy() {
    DestroyContext();
}

}  // namespace engine::inject
