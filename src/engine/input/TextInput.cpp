/*
 * Routes keyboard input to one edit target at a time, held weakly, and ends its editing when a
 * touch begins outside its area. Attaching a target registers the service with the touch
 * dispatcher and calls the keyboard hook with the target's area; detaching undoes both. The typing
 * calls read the weak reference each time, so they do nothing once the target has died.
 */
#include "engine/input/TextInput.h"

#include <climits>

#include "engine/core/Object.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {
namespace {

// Asked before every other receiver, and never claiming: it only watches for taps outside the box.
constexpr int kWatchPriority = INT_MIN;

}  // namespace

TextInput& TextInput::shared() {
    return *immortal<TextInput>();
}

void TextInput::attach(TextInputTarget* target) {
    if (!target || m_target.get() == target) return;
    if (TextInputTarget* previous = m_target) {
        // Both pointers are cleared before the call, so a detach() made from inputTaken() returns
        // at once and leaves the keyboard alone.
        m_target = nullptr;
        m_identity = nullptr;
        previous->inputTaken();
    }
    m_target = target;
    m_identity = target;
    // When one target replaces another the service is still registered, and the dispatcher ignores
    // the repeat.
    listen(true);
    if (m_keyboard) m_keyboard(target->inputArea());
}

void TextInput::detach(TextInputTarget* target) {
    // Compares the raw pointer, as the weak one may already be empty when a dying target detaches
    // itself.
    if (!target || m_identity != target) return;
    m_target = nullptr;
    m_identity = nullptr;
    listen(false);
    if (m_keyboard) m_keyboard(std::nullopt);
}

void TextInput::stop() {
    if (TextInputTarget* target = m_target) {
        // Detached first, so the target finds itself already released when inputTaken() runs.
        detach(target);
        target->inputTaken();
    }
}

void TextInput::insertText(const std::string& text) {
    if (TextInputTarget* target = m_target) target->insertText(text);
}

void TextInput::setComposition(const std::string& text) {
    if (TextInputTarget* target = m_target) target->setComposition(text);
}

void TextInput::deleteBackward() {
    if (TextInputTarget* target = m_target) target->deleteBackward();
}

void TextInput::pressReturn() {
    if (TextInputTarget* target = m_target) target->pressReturn();
}

bool TextInput::typeAndReturn(const std::string& text) {
    TextInputTarget* target = m_target;
    if (!target) return false;
    target->replaceText(text);
    // The box may have stopped editing, or died, while it took the text.
    if (TextInputTarget* still = m_target; still == target) still->pressReturn();
    return true;
}

bool TextInput::touchBegan(Touch* touch, Event*) {
    TextInputTarget* target = m_target;
    if (target && !target->inputArea().contains(touch->getLocation())) stop();
    return false;
}

void TextInput::listen(bool on) {
    auto& dispatcher = TouchDispatcher::shared();
    if (on) {
        dispatcher.addTargetedDelegate(this, kWatchPriority, false);
    } else {
        dispatcher.removeDelegate(this);
    }
}

}  // namespace engine
