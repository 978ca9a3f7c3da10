#pragma once
// TutorialScreenShadingView: a shade over the whole screen.

#include "core/Handle.h"
#include "tools/tutorial/BaseTutorialView.h"
#include "ui/Image.h"

namespace Core::Tutorial {

class TutorialScreenShadingView : public BaseTutorialView {
  public:
    engine::Handle<engine::Image> BackgroundImage;
};

}  // namespace Core::Tutorial
