#pragma once
// TutorialCharacterView: a character beside the dialogue. The tutorial sets
// its picture; Hide clears it.

#include "core/Handle.h"
#include "tools/tutorial/BaseTutorialView.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace Core::Tutorial {

class TutorialCharacterView : public BaseTutorialView {
  public:
    engine::Handle<engine::RectTransform> CharacterRect;
    engine::Handle<engine::Image> CharacterImage;

    void Hide() override {
        if (CharacterImage) {
            CharacterImage->SetPicture("");
        }
        BaseTutorialView::Hide();
    }
};

}  // namespace Core::Tutorial
