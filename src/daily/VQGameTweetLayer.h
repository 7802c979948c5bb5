#pragma once

#include <string>

#include "api/client/VQAPIDelegate.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELScrollView.h"

class VQGameWindow;

/// The picker of the canned messages: ten short messages in a list, one of which the player posts to the game
/// server with a tap. It closes once the server has taken the message, and stays as it was when not.
class VQGameTweetLayer : public KelKit::KELView, public KelKit::KELButtonViewDelegate, public VQAPIDelegate {
public:
    enum Tag {
        kCloseTag = 2,
        /// Message i has the tag kMessageTag + i, from the top.
        kMessageTag = 10,
    };
    static constexpr int kMessageCount = 10;

    static VQGameTweetLayer* create() { return engine::create<VQGameTweetLayer>(); }
    bool init() override;

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;
    void onTweetCompleted(picojson::object* result, VQAPIError* error) override;

    void showTweet1();
    KelKit::KELScrollView* makeScroll();
    void refresh();
    /// The message of the index; the last one for any index outside the list.
    static std::string getTweet(int index);
    void end();

private:
    engine::Weak<VQGameWindow> m_window;
};
