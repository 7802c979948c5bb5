#pragma once

#include <string>

#include "engine/core/Object.h"

namespace KelKit {

/// Hears which button of a platform dialog was pressed; the first button is index 0.
class KELDialogDelegate : public virtual engine::Watchable {
public:
    virtual void onDialogButton(int tag, int buttonCount, int buttonIndex) = 0;
};

/// Shows the platform's own alert dialogs, with one or two buttons and optionally a URL that the platform side
/// opens itself, and passes the pressed button back to one delegate.
///
/// Only the dialog shown last is remembered: the answer to any dialog carries its tag and button count.
class KELDialog : public engine::Object {
public:
    static KELDialog* sharedDialog();
    static void end();

    /// Each caller sets itself before it shows a dialog.
    void setDelegate(KELDialogDelegate* delegate) { m_delegate = delegate; }
    void show1Button(int tag, const std::string& title, const std::string& message, const std::string& button,
                     bool flag);
    void show1ButtonWithURL(int tag, const std::string& title, const std::string& message, const std::string& button,
                            const std::string& url, bool flag);
    void show2Button(int tag, const std::string& title, const std::string& message, const std::string& firstButton,
                     const std::string& secondButton, bool flag);
    void show2ButtonWithURL(int tag, const std::string& title, const std::string& message,
                            const std::string& firstButton, const std::string& secondButton, const std::string& url,
                            bool flag);
    /// The platform side's answer.
    void didSelectedDialog(int index);

    int getTag() const { return m_tag; }
    int getButtonCount() const { return m_buttonCount; }

private:
    engine::Weak<KELDialogDelegate> m_delegate;
    int m_tag = 0;
    int m_buttonCount = 0;
};

}  // namespace KelKit
