#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

namespace mirufo::desktop {

/// A dialog drawn in the window in place of the phone's own: a title, a message and one or two buttons over a
/// dimmed screen. It stays above the game, follows it onto a new scene, and takes every touch until answered.
class DesktopDialog : public KelKit::KELView, public KelKit::KELButtonViewDelegate {
public:
    /// `answer` hears the index of the button pressed, the first being 0.
    static DesktopDialog* create(const std::string& title, const std::string& message,
                                 const std::vector<std::string>& buttons, bool cancelable,
                                 std::function<void(int)> answer);

    void onEnter() override;
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch*) override;

    bool isCancelable() const { return m_cancelable; }
    bool isAnswered() const { return m_answered; }
    /// Closes the dialog and gives its answer, once.
    void answer(int index);

    /// Above every screen of the game, and asked for touches before any of them.
    static constexpr int kZOrder = 1 << 20;
    static constexpr int kTouchPriority = -1000;

private:
    void build(const std::string& title, const std::string& message, const std::vector<std::string>& buttons);

    bool m_cancelable = true;
    bool m_answered = false;
    std::function<void(int)> m_answer;
};

}  // namespace mirufo::desktop
