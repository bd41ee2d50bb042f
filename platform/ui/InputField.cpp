/*
 * Holds an edited line of text and keeps its label, placeholder and listeners in step with it.
 * Typed text, replacements and changed rules pass through Filter, which builds the accepted text,
 * then Set, which stores it, refreshes the label and notifies on a change; Backspace goes straight
 * to Set. Activating and deactivating only change the event system's selection, while OnSelect and
 * OnDeselect switch the focus flag that lets typing in.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"

namespace platform::ui {
namespace {

// Splits UTF-8 into code points with their bytes; a bad byte stands for itself.
template <class F>
void ForEachCodePoint(const std::string& s, F&& f) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length. For the bytes C3 A9, n is 2, the mask 0x1f
        // leaves 3, and 3 << 6 | 0x29 gives 233 (U+00E9).
        std::size_t n = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 1;
        // A sequence cut short by the end of the string is taken one byte at a time, so the loop
        // below never reads past the end.
        if (i + n > s.size()) n = 1;
        char32_t cp = n == 1 ? c : (c & (0x7f >> n));
        for (std::size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        f(cp, s.substr(i, n));
        i += n;
    }
}

std::size_t CodePointCount(const std::string& s) {
    std::size_t n = 0;
    ForEachCodePoint(s, [&](char32_t, const std::string&) { ++n; });
    return n;
}

}  // namespace

bool InputField::Accepts(char32_t c, const std::string& current) const {
    if (c < 0x20 || c == 0x7f) return false;
    bool digit = c >= '0' && c <= '9';
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return digit;
        case ContentType::IntegerNumber:
            return digit || (c == '-' && current.empty());
        // Judged against the text accepted so far: "1.5.2" becomes "1.52", because the second
        // point finds one already there.
        case ContentType::DecimalNumber:
            return digit || (c == '-' && current.empty()) ||
                   (c == '.' && current.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return digit || letter;
        case ContentType::EmailAddress:
            return c < 0x7f && c != ' ' && (c != '@' || current.find('@') == std::string::npos);
    }
    return true;
}

// Appends to base, which is kept as given but counts towards the limit. With a limit of 3 and base
// "ab", the input "cde" gives "abc".
std::string InputField::Filter(const std::string& input, std::string base) const {
    std::size_t count = CodePointCount(base);
    ForEachCodePoint(input, [&](char32_t cp, const std::string& bytes) {
        if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) return;
        if (!Accepts(cp, base)) return;
        base += bytes;
        ++count;
    });
    return base;
}

void InputField::SetText(std::string text) { Set(Filter(text, {}), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(Filter(text, {}), false); }

void InputField::Set(std::string text, bool notify) {
    // Equal text runs no handlers, so a handler that sets the same text again does not loop.
    if (text == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(text);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(Filter(text_, {}), true);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    // The text already held must meet the new type as well: "a1b2" turned into a Pin becomes "12",
    // and the handlers hear of it.
    Set(Filter(text_, {}), true);
}

void InputField::SetTextComponent(Label* label) {
    textComponent_ = label;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Label* label = textComponent_.get()) {
        // One star per code point, not per byte, so a two-byte letter shows as one star.
        if (contentType_ == ContentType::Password)
            label->SetText(std::string(CodePointCount(text_), '*'));
        else
            label->SetText(text_);
    }
    if (Graphic* p = placeholder_.get()) p->SetFadeAlpha(text_.empty() ? 1.0f : 0.0f);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    EventSystem::Of(engine()).SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    EventSystem* events = engine().TryService<EventSystem>();
    // Clears the selection only while this field holds it, so disabling one field does not
    // deselect another.
    if (events && events->currentSelectedGameObject() == &gameObject())
        events->SetSelectedGameObject(nullptr);
}

void InputField::OnSelect() {
    if (!IsInteractable()) return;
    focused_ = true;
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before the handlers run, so a second deselect from inside one does not report the
    // end of the edit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(const std::string& typed) {
    if (!focused_ || !IsInteractable()) return;
    Set(Filter(typed, text_), true);
}

void InputField::OnKey(const std::string& key) {
    if (!focused_ || !IsInteractable()) return;
    if (key == "Backspace") {
        if (text_.empty()) return;
        // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a whole code point
        // goes: for C3 A9, cut moves from 1 to 0.
        std::size_t cut = text_.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xc0) == 0x80) --cut;
        Set(text_.substr(0, cut), true);
    } else if (key == "Return" || key == "Keypad Enter") {
        DeactivateInputField();
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace platform::ui
