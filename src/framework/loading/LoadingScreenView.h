#pragma once
// LoadingScreenView: the screen shown while the application context boots:
// a canvas group that fades it, two sliders following the boot progress and
// optional icons.

#include <vector>

#include "core/Handle.h"
#include "inject/View.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Slider.h"

namespace Core::AppContext::Loading {

class LoadingScreenView : public engine::inject::View {
  public:
    bool LoadOnStart = true;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    std::vector<engine::Handle<engine::Image>> _iconImages;
    engine::Handle<engine::Slider> _loadingProgress;
    engine::Handle<engine::Slider> _animateProgress;
    float _loadingProgressTime = 0;
    float _animateProgressTime = 0.5f;

    void InitializeLoadingBar(int commandCount);
    void UpdateBar(int cursor);
    // Fills the bars, fades out after 0.5 s over 1.25 s, then destroys the screen.
    void HideLoadingScreen();

  protected:
    void Awake() override;

  private:
    void MoveSlider(const engine::Handle<engine::Slider>& slider, float value, float seconds);
};

}  // namespace Core::AppContext::Loading
