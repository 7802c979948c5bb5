#pragma once

#include "engine/core/Object.h"

namespace KelKit {

/// Hears the device's hardware keys.
class KELAndroidDelegate : public virtual engine::Watchable {
public:
    virtual void onAndroidHardBack() = 0;
    virtual void onAndroidHardMenu() = 0;
    /// Any other key, by the platform's key code.
    virtual void onAndroidHardButton(int) {}
};

/// Passes the hardware keys from the platform side to one delegate; keys that come while none is set are dropped.
class KELAndroid : public engine::Object {
public:
    static KELAndroid* sharedAndroid();
    static void end();

    void setDelegate(KELAndroidDelegate* delegate) { m_delegate = delegate; }
    void onBack();
    void onMenu();
    void onButton(int code);

private:
    engine::Weak<KELAndroidDelegate> m_delegate;
};

}  // namespace KelKit
