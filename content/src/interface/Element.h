#pragma once
// Element: the fluent builder of interface nodes. Each call says one thing
// the element is or holds, so a layout reads as a list of what is in it:
//
//   Element(root, "Coin").Anchor({0, 0.5f}).At({60, 0}).Size({84, 84}).Picture(Sprite("Coin"));
//
// Positions and sizes are canvas units (the canvas scaler's reference is a
// 1080 x 1920 portrait phone); y points up.

#include <string>

#include "core/Node.h"
#include "math/Types.h"
#include "ui/Alignment.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace content::ui {

// An interface picture's resource path: "Sprites/UI/" + name.
std::string Sprite(const std::string& name);

// #RRGGBB from the palette.
engine::Color Hex(unsigned rgb, float alpha = 1);

class Element {
  public:
    // A new child of parent with a rectangle.
    Element(engine::Node& parent, std::string name);
    // An element on an existing node (a template's root).
    explicit Element(engine::Node& node);

    // Both anchors at one point of the parent (0..1 each way).
    Element& Anchor(engine::Vec2 point);
    Element& Anchors(engine::Vec2 min, engine::Vec2 max);
    Element& Pivot(engine::Vec2 pivot);
    // The anchored position of the pivot.
    Element& At(engine::Vec2 position);
    Element& Size(engine::Vec2 size);
    // Covers the parent, inset by the given margins.
    Element& Stretch(float left = 0, float right = 0, float top = 0, float bottom = 0);
    // Across the parent's width at a height from its top (pivot on top).
    Element& TopBand(float fromTop, float height, float left = 0, float right = 0);

    Element& Picture(const std::string& path, engine::Color tint = engine::Color::White());
    Element& Colour(engine::Color color);
    // A picture filled horizontally from the left, by fillAmount.
    Element& FillFromLeft(float amount = 0);
    Element& Label(std::string text, int size, engine::Alignment alignment = engine::Alignment::MiddleCenter,
                   engine::Color color = engine::Color::White());
    // A button on this element, tinting its picture.
    Element& Pressable();
    // Seen but never hit by the pointer.
    Element& NotHit();
    Element& Inactive();

    engine::Node& Node() const { return *_node; }
    engine::RectTransform& Rect() const { return *_node->GetComponent<engine::RectTransform>(); }
    engine::Image& Image() const { return *_node->GetComponent<engine::Image>(); }
    engine::Text& Text() const { return *_node->GetComponent<engine::Text>(); }
    engine::Button& Button() const { return *_node->GetComponent<engine::Button>(); }

  private:
    engine::Image& RequireImage();

    engine::Node* _node;
};

}  // namespace content::ui
