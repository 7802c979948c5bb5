#pragma once

#include <string>

#include "api/client/VQAPIDelegate.h"
#include "api/records/VQFriends.h"
#include "engine/core/Object.h"
#include "engine/text/EditBox.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQFriendAddDetailLayer;

/// Hears that the add-friend screen wants to close; the opener removes it.
class VQFriendAddDetailLayerDelegate : public virtual engine::Watchable {
public:
    virtual void friendAddDetailOnClose(VQFriendAddDetailLayer* screen) = 0;
};

/// Adding a friend by invite code: the player types a code, sees whom it finds and sends that player a friend
/// application. When the answer says the two are now friends, closing reloads the friend list first, and the
/// update flag tells the opener.
class VQFriendAddDetailLayer : public KelKit::KELView,
                               public KelKit::KELButtonViewDelegate,
                               public engine::EditBoxListener,
                               public VQAPIDelegate {
public:
    enum Tag {
        kInputPanel = 0,
        kResultPanel = 1,
        kShield = 101,
        kClose = 102,
        kSearch = 103,
        kNotFound = 104,
        kQuestion = 105,
        kNotice = 107,
        kYes = 108,
        kNo = 109,
        kBecameFriends = 110,
    };
    /// Longer codes are never any player's.
    static constexpr std::size_t kCodeBytes = 10;

    static VQFriendAddDetailLayer* create() { return engine::create<VQFriendAddDetailLayer>(); }
    bool init() override;

    void setDelegate(VQFriendAddDetailLayerDelegate* delegate) { m_delegate = delegate; }
    bool getUpdate() const { return m_isUpdate; }
    VQFriendData* getFriendData() const { return m_friendData; }

    void editingReturned(engine::EditBox* box) override;
    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void onFriendSearchCompleted(picojson::object* result, VQAPIError* error) override;
    void onFriendApplyCompleted(picojson::object* result, VQAPIError* error) override;
    void getFriendCompleted(picojson::object* result, VQAPIError* error) override;

private:
    void close();
    void search();
    void onSearch();
    void showError();
    void onApply(int code);
    KelKit::KELView* panel(int tag) const { return getChildByTag<KelKit::KELView>(tag); }

    engine::Weak<VQFriendAddDetailLayerDelegate> m_delegate;
    engine::Ref<VQFriendData> m_friendData;
    std::string m_searchCode;
    engine::Weak<KelKit::KELButtonView> m_closeButton;
    bool m_isUpdate = false;
};
