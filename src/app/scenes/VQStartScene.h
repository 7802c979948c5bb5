#pragma once

#include <optional>
#include <string>

#include "api/client/VQAPIDelegate.h"
#include "api/records/VQAvatar.h"
#include "app/widgets/VQErrorLayerDelegate.h"
#include "data/Constants.h"
#include "engine/text/EditBox.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

namespace engine {
class Scene;
}

/// Where a new player registers a nickname, where every life begins with its sex and car, and where an account
/// moves to this device with its ID and take-over code.
///
/// With registration (the title found no login key) it starts at the nickname; registering logs in and goes on
/// to the new life, a take-over logs in and goes straight to the main scene. Without registration (a life has
/// ended) it starts at the sex. The scene is silent until the main scene's music starts.
class VQStartScene : public KelKit::KELView,
                     public KelKit::KELButtonViewDelegate,
                     public engine::EditBoxListener,
                     public VQAPIDelegate,
                     public VQErrorLayerDelegate {
public:
    static constexpr int kTag = 1000;

    /// The buttons and boxes, by tag.
    enum Tag {
        kNext = 1,
        kMale = 2,
        kFemale = 3,
        kFirstCar = 4,
        kLastCar = 9,
        kCarBack = 10,
        kStart = 11,
        kCheckBack = 12,
        kToTakeOver = 13,
        kTakeOverBack = 14,
        kTakeOverNext = 15,
        kTakeOverCheckBack = 16,
        kTakeOverStart = 17,
        kNoteButton = 18,
        kNoteClose = 19,
        kNickNameBox = 22,
        kIDBox = 23,
        kCodeBox = 24,
        kNote = 1001,
    };

    static engine::Scene* sceneWithRegist(bool regist);
    bool initWithRegist(bool regist);

    void showRegist();
    void showStart1();
    void showStart2();
    void showStart3();
    void showTakeOver();
    void showTakeOverConfirm();
    KelKit::KELView* showTakeOverNote();
    /// Takes the shown screen away at the next step; 1 when there was one.
    int refresh();
    /// The life begins: the board is brought up to date and the main scene fades in with its music.
    static void toMainScene();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void editingReturned(engine::EditBox* box) override;
    void errorLayerButtonPressed(VQErrorLayer* alert, VQErrorLayerButtonType button) override;

    void registCompleted(picojson::object* result, VQAPIError* error) override;
    void loginCompleted(picojson::object* result, VQAPIError* error) override;
    void onStartSelectionCompleted(picojson::object* result, VQAPIError* error) override;
    void getStatusCompleted(picojson::object* result, VQAPIError* error) override;
    void getFriendApplyedCompleted(picojson::object* result, VQAPIError* error) override;
    void registPushKeyCompleted(picojson::object* /*result*/, VQAPIError* /*error*/) override {}
    void checkAvatarTakeoverCompleted(picojson::object* result, VQAPIError* error) override;
    void onAvatarTakeoverCompleted(picojson::object* result, VQAPIError* error) override;

    KelKit::KELView* getCurrentView() const { return m_currentView; }

private:
    /// A new screen: the window and its header, then the screen's own nodes.
    KelKit::KELView* beginScreen(bool withWindow = true);
    void addBackButton(int tag);
    void addBottomButton(const std::string& image, float centreX, int tag);
    engine::EditBox* addEditBox(Size size, const std::string& background, Point centre, int tag,
                                const std::string& text);
    void addCheckContent(int backTag, int startTag);
    void setCodeBoxesTouchable(bool touchable);
    /// A registration or a take-over gave us a key: keep it, turn the sound on, log in.
    void keepKeyAndLogin(const std::string& key);

    std::string m_nickName = VQAvatar::getInstance()->getDefaultNickName();
    std::string m_takeoverID;
    std::string m_takeoverCode;
    std::string m_sex;
    int m_car = 0;
    engine::Weak<KelKit::KELView> m_currentView;
    bool m_isTakeover = false;
    /// The account as it was before a take-over check filled it, for when the player backs out of it.
    std::optional<VQAvatar> m_avatarBeforeCheck;
    std::string m_sexBeforeCheck;
    int m_carBeforeCheck = 0;
};
