#pragma once
// A one-line text entry. Pressing it selects it; while selected it takes typed
// text (filtered by its content type, cut at its character limit) and Backspace,
// and every change of the text runs the value-changed handlers (the
// content-changed notice). Return, or pressing anything else, ends the edit and
// runs the end-edit handlers. Its text label shows the text (stars for a
// password); its placeholder shows while the text is empty.

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class Label;

class InputField : public Selectable,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
  public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        EmailAddress,
        Password,
        Pin
    };

    const std::string& text() const { return text_; }
    // Filtered and cut like typing; runs the handlers when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // Characters, not bytes; 0: no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);

    Label* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Label* label);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);

    // The content-changed notice: the new text, on every change.
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    bool isFocused() const { return focused_; }
    // Selects it in the event system, as a press would.
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& typed) override;
    void OnKey(const std::string& key) override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether a typed code point is allowed where the text stands now.
    bool Accepts(char32_t c, const std::string& current) const;

  private:
    std::string Filter(const std::string& input, std::string base) const;
    void Set(std::string text, bool notify);
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Handle<Label> textComponent_;
    Handle<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace platform::ui
