#pragma once

#include <string>

#include "engine/input/TextInput.h"
#include "engine/input/Touch.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace engine {

class EditBox;

/// What an edit box tells its screen. Editing always ends in a return, whether the player pressed the return
/// key, tapped elsewhere or another box took the keyboard, so a screen reads the text in `editingReturned`.
class EditBoxListener : public virtual Watchable {
public:
    virtual void editingBegan(EditBox*) {}
    virtual void editingEnded(EditBox*) {}
    virtual void textChanged(EditBox*, const std::string&) {}
    virtual void editingReturned(EditBox* box) = 0;
};

/// What the keyboard's return key says.
enum class ReturnKey { standard = 0, done = 1, send = 2, search = 3, go = 4 };

/// A one-line text field over a 9-slice background: a tap opens the keyboard, the text arrives through the
/// text-input service, and the length is limited in characters. Centred on its position.
class EditBox : public Node, public TouchReceiver, public TextInputTarget {
public:
    static EditBox* create(Size size, const std::string& background);
    static EditBox* create(Size size, NineSlice* background);
    using Node::init;
    bool init(Size size, NineSlice* background);
    ~EditBox() override;

    const std::string& getText() const { return m_text; }
    /// Shown as it is: the limit holds for what is typed.
    void setText(const std::string& text);
    void setPlaceholder(const std::string& text);
    const std::string& getPlaceholder() const { return m_placeholder; }
    void setFont(const std::string& name, float size);
    void setFontColor(Color color);
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontColor(Color color);
    /// In characters; 0 or less for none.
    void setMaxLength(int characters) { m_maxLength = characters; }
    int getMaxLength() const { return m_maxLength; }
    void setReturnType(ReturnKey key) { m_returnKey = key; }
    ReturnKey getReturnType() const { return m_returnKey; }
    void setListener(EditBoxListener* listener) { m_listener = listener; }
    /// Off: a tap on the box opens no keyboard.
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// The touch priority, for a box that lies in no other receiver; a box inside a view is asked by the view, in
    /// its place among what lies on the screen, so that a popup or picture over it keeps its taps.
    void setTouchPriority(int priority);

    void beginEditing();
    /// Ends the editing and reports the end and a return.
    void endEditing();
    bool isEditing() const { return m_editing; }
    /// What the box shows: the text, or the placeholder.
    Label* getShownLabel() const;

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

    bool touchBegan(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;

    void insertText(const std::string& text) override;
    void setComposition(const std::string& text) override;
    void deleteBackward() override;
    void replaceText(const std::string& text) override;
    void pressReturn() override;
    void inputTaken() override;
    Rect inputArea() const override;

private:
    bool canBeTapped() const;
    bool contains(Point world) const;
    void changeText(std::string text);
    void refresh();
    void finishEditing(bool detach);
    void blink(float);

    Ref<NineSlice> m_background;
    Ref<Label> m_label;
    Ref<Label> m_placeholderLabel;
    std::string m_text;
    std::string m_placeholder;
    std::string m_composition;
    int m_maxLength = 0;
    ReturnKey m_returnKey = ReturnKey::standard;
    Weak<EditBoxListener> m_listener;
    bool m_touchEnabled = true;
    int m_priority;
    /// The touch that began on the box: only its release opens the keyboard.
    Ref<Touch> m_touch;
    bool m_editing = false;
    bool m_caretShown = false;
};

}  // namespace engine
