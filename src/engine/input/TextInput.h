#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {

/// What the keyboard types into: the edit box being edited.
class TextInputTarget : public virtual Watchable {
public:
    virtual void insertText(const std::string& text) = 0;
    /// The text that the input method is still composing, shown after the text and not yet part of it.
    virtual void setComposition(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    /// Puts `text` in place of all that was typed.
    virtual void replaceText(const std::string& text) = 0;
    /// The return key: editing ends.
    virtual void pressReturn() = 0;
    /// Input has gone to another target or stopped: editing ends.
    virtual void inputTaken() = 0;
    /// Where the target lies on the screen, in design points: a tap outside it ends the editing.
    virtual Rect inputArea() const = 0;
};

/// The one text-input service: the window loop feeds it the keyboard's text, and it passes that on to the
/// target being edited. A tap outside the target ends the editing.
class TextInput : private TouchReceiver {
public:
    static TextInput& shared();

    /// Makes `target` the one that is typed into; the target before it stops editing.
    void attach(TextInputTarget* target);
    /// Stops typing into `target`, when it is the one typed into; it is not told.
    void detach(TextInputTarget* target);
    /// Ends the editing under way, as a tap elsewhere does.
    void stop();
    TextInputTarget* target() const { return m_target; }
    bool isActive() const { return m_target.get() != nullptr; }

    // From the window loop. They do nothing while no target is attached.
    void insertText(const std::string& text);
    void setComposition(const std::string& text);
    /// Backspace; the window loop sends it only when nothing is being composed.
    void deleteBackward();
    void pressReturn();
    /// Replaces the text being edited, then presses return, as the driver types; false when nothing is edited.
    bool typeAndReturn(const std::string& text);

    /// Told when the keyboard should open, with the area being edited, and when it should close.
    using KeyboardHook = std::function<void(std::optional<Rect> area)>;
    void setKeyboardHook(KeyboardHook hook) { m_keyboard = std::move(hook); }

private:
    bool touchBegan(Touch* touch, Event* event) override;
    void listen(bool on);

    Weak<TextInputTarget> m_target;
    /// The target attached, to know it again while it dies.
    const TextInputTarget* m_identity = nullptr;
    KeyboardHook m_keyboard;
};

}  // namespace engine
