/*
 * Runs a one-line text field: touches start the editing, the text-input service feeds in what is
 * typed, and a listener hears of it. A tap leads through `touchBegan` and `touchEnded` to
 * `beginEditing`, which attaches the box to the service. Typed changes then pass through
 * `changeText`, and every end of editing through `finishEditing`. `refresh` derives the labels'
 * content, visibility and position from the text, the composition and the editing flag, so it has
 * to follow any change to these. The caret is drawn apart, from the label's position and width.
 */
#include "engine/text/EditBox.h"

#include <algorithm>

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Room between the text and the box's sides, clear of the rounded frame of the backgrounds.
constexpr float kPadding = 8;
constexpr float kCaretWidth = 1;
constexpr float kBlinkInterval = 0.5f;
// Before the receivers at priority 0 when the box lies in none of them; inside a view, the view asks it.
constexpr int kDefaultPriority = -128;
constexpr auto kDefaultFont = "Helvetica";
constexpr Color kPlaceholderGrey{166, 166, 166};

}  // namespace

EditBox* EditBox::create(Size size, const std::string& background) {
    return create(size, NineSlice::create(background));
}

EditBox* EditBox::create(Size size, NineSlice* background) {
    return engine::create<EditBox>(size, background);
}

bool EditBox::init(Size size, NineSlice* background) {
    // The member has no default, and `onEnter` registers with it, so it is set before the box can
    // enter a scene.
    m_priority = kDefaultPriority;
    setAnchorPoint({0.5f, 0.5f});
    // The background and the text fade with the box.
    setCascadeOpacityEnabled(true);
    setContentSize(size);
    if (background) {
        m_background = background;
        background->setContentSize(size);
        background->setAnchorPoint({0, 0});
        background->setPosition({0, 0});
        addChild(background, -1);
    }
    // A box 40 points high gets 24-point text; below a height of 10 the size stays at 6.
    const float fontSize = std::max(size.height * 0.6f, 6.f);
    m_label = Label::create("", kDefaultFont, fontSize);
    m_placeholderLabel = Label::create("", kDefaultFont, fontSize);
    m_placeholderLabel->setColor(kPlaceholderGrey);
    for (Label* label : {m_label.get(), m_placeholderLabel.get()}) {
        // Anchored at the left middle, so a label's x is the left edge of its text. `refresh` and
        // the caret both count on that.
        label->setAnchorPoint({0, 0.5f});
        label->setPosition({kPadding, size.height / 2});
        addChild(label, 1);
    }
    refresh();
    return true;
}

EditBox::~EditBox() {
    // Takes the dying box out of the service; no listener is called from here.
    if (m_editing) TextInput::shared().detach(this);
}

void EditBox::setText(const std::string& text) {
    m_text = text;
    refresh();
}

void EditBox::setPlaceholder(const std::string& text) {
    m_placeholder = text;
    refresh();
}

void EditBox::setFont(const std::string& name, float size) {
    m_label->setFontName(name);
    m_label->setFontSize(size);
    // A new font changes the text's width, on which the label's place depends while editing.
    refresh();
}

void EditBox::setFontColor(Color color) {
    m_label->setColor(color);
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    m_placeholderLabel->setFontName(name);
    m_placeholderLabel->setFontSize(size);
}

void EditBox::setPlaceholderFontColor(Color color) {
    m_placeholderLabel->setColor(color);
}

void EditBox::setTouchPriority(int priority) {
    m_priority = priority;
    // A box outside a running scene is not registered yet; `onEnter` will use the stored priority.
    if (!isRunning()) return;
    TouchDispatcher::shared().removeDelegate(this);
    TouchDispatcher::shared().addTargetedDelegate(this, m_priority, true);
}

Label* EditBox::getShownLabel() const {
    return m_placeholderLabel->isVisible() ? m_placeholderLabel.get() : m_label.get();
}

// ---- Editing -----------------------------------------------------------------------------------------------

void EditBox::beginEditing() {
    // A tap on a box already being edited neither attaches it again nor reports a second
    // beginning.
    if (m_editing) return;
    m_editing = true;
    m_composition.clear();
    m_caretShown = true;
    schedule<&EditBox::blink>(kBlinkInterval);
    TextInput::shared().attach(this);
    refresh();
    // Holds the box until the method returns, should the listener drop the last other reference to
    // it.
    const Ref<EditBox> keep(this);
    if (EditBoxListener* listener = m_listener) listener->editingBegan(this);
}

void EditBox::endEditing() {
    finishEditing(true);
}

void EditBox::finishEditing(bool detach) {
    if (!m_editing) return;
    // Cleared before the detaching and the callbacks, so that a nested call stops at the check
    // above and the end is reported once.
    m_editing = false;
    m_composition.clear();
    unschedule<&EditBox::blink>();
    if (detach) TextInput::shared().detach(this);
    refresh();
    // The screen may remove the box, or itself, from either callback.
    const Ref<EditBox> keep(this);
    if (EditBoxListener* listener = m_listener) listener->editingEnded(this);
    // The listener is read afresh, because the first callback may have replaced or destroyed it.
    if (EditBoxListener* listener = m_listener) listener->editingReturned(this);
}

void EditBox::blink(float) {
    m_caretShown = !m_caretShown;
}

void EditBox::insertText(const std::string& text) {
    m_composition.clear();
    std::string typed = utf8::clean(text);
    if (m_maxLength > 0) {
        const std::size_t length = utf8::length(m_text);
        // With a limit of 10 and 8 characters present, 2 more fit. `setText` may have gone past
        // the limit; the comparison then gives 0 where the unsigned subtraction would wrap to a
        // huge number.
        const std::size_t room = length < static_cast<std::size_t>(m_maxLength) ? m_maxLength - length : 0;
        typed = std::string(utf8::prefix(typed, room));
    }
    // Typing appends at the end; there is no caret position inside the text.
    changeText(m_text + typed);
}

void EditBox::setComposition(const std::string& text) {
    // Text still being composed is only shown: it enters neither `m_text` nor the length limit,
    // and the listener is not told.
    m_composition = utf8::clean(text);
    refresh();
}

void EditBox::deleteBackward() {
    if (!m_text.empty()) changeText(std::string(utf8::dropLast(m_text)));
}

void EditBox::replaceText(const std::string& text) {
    m_composition.clear();
    std::string typed = utf8::clean(text);
    // The new text takes the place of the old, so the whole limit is available to it.
    if (m_maxLength > 0) typed = std::string(utf8::prefix(typed, static_cast<std::size_t>(m_maxLength)));
    changeText(std::move(typed));
}

void EditBox::pressReturn() {
    endEditing();
}

void EditBox::inputTaken() {
    // The service has already let go of this box, so it is not asked to detach it.
    finishEditing(false);
}

Rect EditBox::inputArea() const {
    return nodeToWorldTransform().apply(Rect{{}, getContentSize()});
}

void EditBox::changeText(std::string text) {
    if (text == m_text) {
        // The caller may have just cleared a composition that the label still shows, so the labels
        // are redone though the text is the same and no change is reported.
        refresh();
        return;
    }
    m_text = std::move(text);
    // The caret shows at once after a change, even if it was in the dark half of its blink.
    m_caretShown = true;
    refresh();
    const Ref<EditBox> keep(this);
    if (EditBoxListener* listener = m_listener) listener->textChanged(this, m_text);
}

void EditBox::refresh() {
    const std::string shown = m_editing ? m_text + m_composition : m_text;
    m_label->setString(shown);
    // The placeholder gives way as soon as editing begins, even while the text is empty.
    const bool placeholder = shown.empty() && !m_editing;
    m_placeholderLabel->setString(m_placeholder);
    m_placeholderLabel->setVisible(placeholder);
    m_label->setVisible(!placeholder);
    // While typing, the end of a long text stays in sight; otherwise its start does.
    const Size size = getContentSize();
    const float room = size.width - 2 * kPadding;
    const float width = m_label->getContentSize().width;
    // In a box 200 wide the room is 184. A text of 250 being typed gets x = 8 + 184 - 250 = -58,
    // so it ends at 192, just inside the right padding.
    const float x = m_editing && width > room ? kPadding + room - width : kPadding;
    m_label->setPosition({x, size.height / 2});
}

// ---- Touches and drawing -----------------------------------------------------------------------------------

void EditBox::onEnter() {
    Node::onEnter();
    TouchDispatcher::shared().addTargetedDelegate(this, m_priority, true);
}

void EditBox::onExit() {
    TouchDispatcher::shared().removeDelegate(this);
    m_touch = nullptr;
    // Leaving the scene while editing reports an end and a return, as the return key does.
    endEditing();
    Node::onExit();
}

bool EditBox::canBeTapped() const {
    if (!m_touchEnabled || !isRunning()) return false;
    // A hidden ancestor hides the box without changing its own flag, so the whole chain is asked.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool EditBox::contains(Point world) const {
    const std::optional<Point> local = convertToNodeSpace(world);
    // A point that cannot be brought into the box's space counts as outside.
    return local && Rect{{}, getContentSize()}.contains(*local);
}

bool EditBox::touchBegan(Touch* touch, Event*) {
    if (!canBeTapped() || !contains(touch->getLocation())) return false;
    m_touch = touch;
    return true;
}

void EditBox::touchEnded(Touch* touch, Event*) {
    // A view that holds the box passes on the end of every touch it follows, also of those that began elsewhere.
    if (!touch || m_touch.get() != touch) return;
    m_touch = nullptr;
    // Checked again on release: a finger that slid off, or a box hidden or disabled meanwhile,
    // opens no keyboard.
    if (canBeTapped() && contains(touch->getLocation())) beginEditing();
}

void EditBox::touchCancelled(Touch* touch, Event*) {
    if (touch && m_touch.get() == touch) m_touch = nullptr;
}

void EditBox::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    // The text stays inside the box, and inside any clipping around it.
    const std::optional<Rect> outer = renderer.getScissor();
    Rect box = (parentToWorld * nodeToParentTransform()).apply(Rect{{}, getContentSize()});
    if (outer) box = box.intersection(*outer);
    renderer.setScissor(box);
    Node::visit(renderer, parentToWorld);
    // Puts the surrounding clipping back, or none if there was none; otherwise what is drawn next
    // would be cut to this box.
    renderer.setScissor(outer);
}

void EditBox::draw(Renderer& renderer, const Transform& toWorld) {
    if (!m_editing || !m_caretShown) return;
    const Size size = getContentSize();
    const float height = std::min(m_label->getFontSize() * 1.2f, size.height);
    // The caret stands at the end of the shown text, composition included. The cap keeps it at the
    // right padding: at most 192 in a box 200 wide.
    const float x = std::min(m_label->getPositionX() + m_label->getContentSize().width, size.width - kPadding);
    renderer.fillRect(toWorld, Rect{x, (size.height - height) / 2, kCaretWidth, height}, m_label->getColor(),
                      getDisplayedOpacity());
}

}  // namespace engine
