#pragma once
// What the two kinds of label share: the text, its size in canvas units, where it
// sits in the rectangle, bold, and wrapping at the rectangle's width.

#include <string>

#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicMesh.h"

namespace platform::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Label : public Graphic {
  public:
    const std::string& text() const { return text_; }
    // Shows the text as given (and forgets any term).
    void SetText(std::string text) {
        text_ = std::move(text);
        term_.clear();
    }
    // Shows the text of a localisation term, looked up again whenever the label
    // wakes, so a change of language shows on the next opening.
    const std::string& term() const { return term_; }
    void SetTerm(std::string key);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size > 0 ? size : 1; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool bold() const { return bold_; }
    void SetBold(bool b) { bold_ = b; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool w) { wrap_ = w; }

    render::HAlign hAlign() const;
    render::VAlign vAlign() const;

    void OnEnable() override;

  protected:
    std::string text_;
    std::string term_;
    float fontSize_ = 36;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool bold_ = false;
    bool wrap_ = true;
    // The geometry drawn when mesh modifiers are on the object.
    GraphicMesh mesh_;
};

}  // namespace platform::ui
