#include "app/scenes/VQApplication.h"

#include "app/resources/VQResourceManager.h"
#include "app/scenes/VQTitleScene.h"
#include "app/widgets/VQSoundManager.h"
#include "data/Constants.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "toolkit/bridge/KELPlatformUtil.h"

namespace {

/// The art is made for twice the design size, and found in its own folder.
constexpr float kArtHeight = 640;
constexpr auto kArtFolder = "hd";
constexpr float kFramesPerSecond = 60;
/// The server environment that the phone's side reads back.
constexpr auto kServerEnv = "pro";

}  // namespace

bool VQApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::shared();
    engine::Files::getInstance()->setSearchPaths({kArtFolder});
    director.setContentScaleFactor(kArtHeight / kDesignSize.height);
    VQResourceManager::getInstance()->setDefinitionFactor(kArtFolder);
    // The whole design area shows on any display, with bars around it.
    director.setDesignSize(kDesignSize);
    director.setDisplayStats(false);
    director.setAnimationInterval(1 / kFramesPerSecond);
    KelKit::KELPlatformUtil::setServerEnv(kServerEnv);
    director.runWithScene(VQTitleScene::scene());
    KelKit::KELAndroid::sharedAndroid()->setDelegate(this);
    return true;
}

void VQApplication::applicationDidEnterBackground() {
    engine::Director::shared().stopAnimation();
    engine::Director::shared().pause();
    VQSoundManager::getInstance()->pause();
}

void VQApplication::applicationWillEnterForeground() {
    engine::Director::shared().resume();
    VQSoundManager::getInstance()->resume();
    engine::Director::shared().startAnimation();
}

void VQApplication::onAndroidHardBack() {
    KelKit::KELDialog* dialog = KelKit::KELDialog::sharedDialog();
    dialog->setDelegate(this);
    dialog->show2Button(kQuitDialogTag, "確認", "「ミルフォ」を終了しますか？", "キャンセル", "OK", true);
}

void VQApplication::onDialogButton(int /*tag*/, int /*buttonCount*/, int buttonIndex) {
    if (buttonIndex == 1) engine::Director::shared().end();
}
