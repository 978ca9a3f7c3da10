#pragma once
// TutorialTextDialogView: a speech bubble cloned from a template into its
// host node. Setting a new bubble replaces the one held; Hide removes it.

#include "core/Handle.h"
#include "core/Node.h"
#include "core/Template.h"
#include "tools/tutorial/BaseTutorialView.h"
#include "tools/tutorial/TutorialParts.h"

namespace Core::Tutorial {

class TutorialTextDialogView : public BaseTutorialView {
  public:
    engine::Handle<engine::Node> DialogueHost;  // authored: where the bubble goes

    void Hide() override;
    void SetTextDialogueView(const engine::Template& dialogue);
    BaseTextDialogueView* TextDialogueView() const { return _textDialogueView.Get(); }

  private:
    engine::Handle<BaseTextDialogueView> _textDialogueView;
};

}  // namespace Core::Tutorial
