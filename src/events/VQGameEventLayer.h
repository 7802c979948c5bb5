#pragma once

#include <string>

#include "api/client/VQAPIDelegate.h"
#include "api/records/VQGameEvent.h"
#include "app/widgets/VQAnimQueue.h"
#include "app/widgets/VQRouletteLayerDelegate.h"
#include "engine/anim/SuperAnimNode.h"
#include "friends/board/VQFriendAddDetailGameLayer.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQFriendData;
class VQGameWindow;

/// Plays one event of the board, of a pay day or of the login, from its first window to the moment its changes
/// reach the records and the header: a plain event shows its result at once, a choice asks A or B, a roulette
/// spins its wheel, and the server tells the outcome of both. Sold assets, promissory notes and a buried item
/// follow, then the reward popups, and the screen leaves the board, which goes on by the screen's tag.
///
/// One message window shows at a time; each window is removed as the next one is built. A tap on a window's body
/// counts as its main button: the body carries the window's key.
class VQGameEventLayer : public KelKit::KELView,
                         public KelKit::KELButtonViewDelegate,
                         public SuperAnim::SuperAnimNodeListener,
                         public VQRouletteLayerDelegate,
                         public VQFriendAddDetailGameLayerDelegate,
                         public VQAPIDelegate {
public:
    enum Tag {
        kAnimTag = 1,
        kSelectNextTag = 2,
        kAnswerATag = 3,
        kAnswerBTag = 4,
        kRouletteNextTag = 5,
        kResultCloseTag = 8,
        kSoldWithNotesCloseTag = 9,
        kSoldCloseTag = 10,
        kNotesCloseTag = 11,
        kAbandonCloseTag = 12,
        /// The failure window of a selection, whose OK takes the player back to the title.
        kSelectionErrorTag = 13,
        kSelectionErrorOkTag = 14,
        kWheelTag = 15,
    };

    static VQGameEventLayer* createWithEvent(VQGameEvent* event);
    bool init() override;
    bool initWithEvent(VQGameEvent* event);
    void setEvent(VQGameEvent* event);
    VQGameEvent* getEvent() const { return m_event; }
    /// The window on the screen; none while none shows.
    VQGameWindow* getCurrentWindow() const { return m_currentWindow; }

    /// The first window, by the event's type.
    void prepare();
    /// The shown window goes at the next step.
    void refresh();

    void showSelect(const std::string& text);
    void showSelectAnswer(const std::string& labelA, const std::string& labelB);
    void showRoulette1();
    void showPointRoulette();
    /// The wheel over the current window.
    void showRouletteOverlay();
    /// Asks the server for the outcome: 1 for choice A, 2 for B, 0 after a roulette.
    void select(int index);
    void playAnimNext();

    /// The window of what the event did: the pay-day table, or the text, pictures and card of the event.
    void showResult(const std::string& mainText, const std::string& textBelow, VQFriendData* poster);

    // After the result: sold assets, promissory notes, the buried item; then the rewards and the end.
    void checkEnd();
    void showNoteEvent1();
    void showNoteEvent2();
    void showAbandonItem();
    void showItem();
    /// The changes reach the life and the header, and the screen leaves the board.
    void end();

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void OnAnimSectionEnd(int id, const std::string& sectionName) override;
    void rouletteLayerDidEndRotation(VQRouletteLayer* wheel) override;
    /// The popup of the player who posted the event's idea closes.
    void friendAddDetailGameOnClose(VQFriendAddDetailGameLayer* popup) override;
    void onEventSelectionCompleted(picojson::object* result, VQAPIError* error) override;

private:
    /// A message window of the screen, over the dimming backdrop; the screen hears its buttons and its body.
    VQGameWindow* makeWindow(int type, const std::string& key);
    void showWindow(VQGameWindow* window);
    /// A full-screen frame animation on the current window, and the sections it is to play.
    void startAnimation(const std::string& file, std::initializer_list<std::string> sections);
    void startAnimation(const std::string& file, const std::vector<std::string>& sections);
    void showKyuyoTable(VQGameWindow* window);
    void showEventPictures(VQGameWindow* window);
    /// The follow-up window of a text, closed by the button of the tag.
    void showFollowUp(const std::string& key, const std::string& text, int closeTag);
    /// Once the follow-ups are over: the reward item, then the end.
    void finish();
    bool hasSoldAssets() const;
    void showSelectionError(const std::string& text);

    engine::Ref<VQGameEvent> m_event;
    engine::Weak<VQGameWindow> m_currentWindow;
    VQAnimQueue m_animQueue;
};
