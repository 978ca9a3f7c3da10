#pragma once
// The entry views, one per kind of cheat method:
//   CheatOperationView    one input per parameter and an apply button that
//                         runs the method when every input is valid
//   CheatDataGetterView   the text form of the method's result
//   CheatImageGetterView  the picture at the resource path the method
//                         returns, or "Image \"{path}\" not found!"
//   CheatToggleView       an on/off switch: a press runs the method, the
//                         state is read from its first DataGetter dependency
//   CheatSliderView       a slider whose value the method receives on every
//                         change; its first DataGetter dependency sets it
//   CheatMessageView      a styled status line, hidden for the type None

#include <vector>

#include "cheats/view/CheatEntryView.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace cheats {

class ACheatInputView;

class CheatOperationView : public CheatEntryView {
  public:
    engine::Handle<engine::Button> _applyButton;
    engine::Handle<engine::Node> _root;  // where the inputs are built

    void Initialize(CheatMethodReferencePtr reference, std::shared_ptr<CheatViewBuilder> builder) override;
    void Refresh() override {}
    // Runs the method with the inputs' values when all are valid.
    void Apply();
    const std::vector<engine::Handle<ACheatInputView>>& InputFields() const { return _inputFields; }

  private:
    std::vector<engine::Handle<ACheatInputView>> _inputFields;
    engine::Connection _applyClick;
};

class CheatDataGetterView : public CheatEntryView {
  public:
    engine::Handle<engine::Text> _dataText;

    void Refresh() override;
};

class CheatImageGetterView : public CheatEntryView {
  public:
    engine::Handle<engine::Image> _image;
    engine::Handle<engine::Text> _errorText;

    void Refresh() override;
};

class CheatToggleView : public CheatEntryView {
  public:
    engine::Handle<engine::Button> _toggleButton;
    engine::Handle<engine::Node> _toggleOn;
    engine::Handle<engine::Node> _toggleOff;

    void Initialize(CheatMethodReferencePtr reference, std::shared_ptr<CheatViewBuilder> builder) override;
    void Refresh() override;

  private:
    engine::Connection _click;
};

class CheatSliderView : public CheatEntryView {
  public:
    engine::Handle<engine::Slider> _slider;

    void Initialize(CheatMethodReferencePtr reference, std::shared_ptr<CheatViewBuilder> builder) override;
    void Refresh() override;

  private:
    engine::Connection _changed;
};

class CheatMessageView : public CheatDataGetterView {
  public:
    engine::Handle<engine::Node> _infoStyle;
    engine::Handle<engine::Node> _warningStyle;
    engine::Handle<engine::Node> _errorStyle;

    void Refresh() override;
};

}  // namespace cheats
