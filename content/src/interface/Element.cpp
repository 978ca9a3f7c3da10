/*
 * Wraps one scene node so that its rectangle, image, text and button can be set in a single chain
 * of calls. The wrapper holds only a pointer, so it may go out of scope while the node stays in
 * the tree. Calls that need an image share one, created by whichever of them runs first, while the
 * component getters expect theirs to be there already.
 */
#include "interface/Element.h"

namespace content::ui {

std::string Sprite(const std::string& name) {
    return "Sprites/UI/" + name;
}

engine::Color Hex(unsigned rgb, float alpha) {
    // Moves one byte to the bottom and scales 0..255 to 0..1: for 0xF6C440 red is 0xF6 = 246,
    // about 0.965.
    auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f; };
    return {channel(16), channel(8), channel(0), alpha};
}

Element::Element(engine::Node& parent, std::string name) : _node(&parent.AddChild(std::move(name))) {
    engine::RequireRect(*_node);
}

Element::Element(engine::Node& node) : _node(&node) {
    engine::RequireRect(*_node);
}

Element& Element::Anchor(engine::Vec2 point) {
    return Anchors(point, point);
}

Element& Element::Anchors(engine::Vec2 min, engine::Vec2 max) {
    Rect().SetAnchors(min, max);
    return *this;
}

Element& Element::Pivot(engine::Vec2 pivot) {
    Rect().SetPivot(pivot);
    return *this;
}

Element& Element::At(engine::Vec2 position) {
    Rect().SetAnchoredPosition(position);
    return *this;
}

Element& Element::Size(engine::Vec2 size) {
    Rect().SetSizeDelta(size);
    return *this;
}

Element& Element::Stretch(float left, float right, float top, float bottom) {
    Anchors({0, 0}, {1, 1}).Pivot({0.5f, 0.5f});
    // With the anchors on the parent's corners, size is relative to the parent: Stretch(110, 24)
    // is 134 narrower and its centre moves (110 - 24) / 2 = 43 right, leaving exactly those
    // margins.
    Rect().SetSizeDelta({-(left + right), -(top + bottom)});
    Rect().SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
    return *this;
}

Element& Element::TopBand(float fromTop, float height, float left, float right) {
    Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    Rect().SetSizeDelta({-(left + right), height});
    Rect().SetAnchoredPosition({(left - right) / 2, -fromTop});
    return *this;
}

engine::Image& Element::RequireImage() {
    if (auto* image = _node->GetComponent<engine::Image>()) {
        return *image;
    }
    return _node->AddComponent<engine::Image>();
}

Element& Element::Picture(const std::string& path, engine::Color tint) {
    engine::Image& image = RequireImage();
    image.SetPicture(path);
    image.SetColor(tint);
    return *this;
}

Element& Element::Colour(engine::Color color) {
    RequireImage().SetColor(color);
    return *this;
}

Element& Element::FillFromLeft(float amount) {
    engine::Image& image = RequireImage();
    image.SetType(engine::ImageType::Filled);
    image.SetFillMethod(engine::FillMethod::Horizontal);
    image.SetFillOrigin(0);
    image.SetFillAmount(amount);
    return *this;
}

Element& Element::Label(std::string text, int size, engine::Alignment alignment, engine::Color color) {
    // Adds a text on each call rather than reusing one, so give an element one label.
    auto& label = _node->AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetColor(color);
    // Keeps the text from catching a press meant for the button under it.
    label.SetRaycastTarget(false);
    return *this;
}

Element& Element::Pressable() {
    auto& button = _node->AddComponent<engine::Button>();
    button.SetTargetGraphic(&RequireImage());
    return *this;
}

Element& Element::NotHit() {
    // Creates no image, so it has to come after Picture or Colour in the chain.
    if (auto* image = _node->GetComponent<engine::Image>()) {
        image->SetRaycastTarget(false);
    }
    return *this;
}

Element& Element::Inactive() {
    _node->SetActive(false);
    return *this;
}

}  // namespace content::ui
