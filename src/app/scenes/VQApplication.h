#pragma once

#include "engine/platform/Application.h"
#include "toolkit/bridge/KELAndroid.h"
#include "toolkit/bridge/KELDialog.h"

/// The game's side of the program's life: it sets the game up when launching is done, runs the title scene, stops
/// and resumes the game around the background, and asks before the back key ends the game. The menu key does
/// nothing.
class VQApplication : public engine::Application, public KelKit::KELAndroidDelegate, public KelKit::KELDialogDelegate {
public:
    /// The tag of the quit question.
    static constexpr int kQuitDialogTag = 9999;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    void onAndroidHardBack() override;
    void onAndroidHardMenu() override {}
    /// Only the quit question's "OK" ends the game.
    void onDialogButton(int tag, int buttonCount, int buttonIndex) override;
};
