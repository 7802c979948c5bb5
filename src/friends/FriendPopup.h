#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/records/VQBridalPlayer.h"
#include "api/records/VQFriends.h"
#include "data/Constants.h"
#include "toolkit/views/KELButtonView.h"

// What the friend popups share: the board with a player's figure and profile, the close button, and the pictures
// and questions that pop in and out along the bottom of the screen.

inline constexpr auto kFriendDetailBack = "friend_detail_back.png";
inline constexpr auto kFriendClose = "friend_close.png";
/// The pictures along the bottom are centred on the screen; a question stands on its answers.
inline constexpr float kBottomCentreX = 240;
inline constexpr float kQuestionBottom = 35;
/// The two answers stand this far left and right of the centre.
inline constexpr float kAnswerOffset = 55;
/// What replaces another control pops in once that one has popped out.
inline constexpr float kReplaceDelay = 0.25f;
/// A notice goes away by itself after this long.
inline constexpr float kNoticeSeconds = 2.0f;
inline constexpr Point kFigurePosition{125, 175};
/// Where the profile rows begin on most popups.
inline constexpr Point kProfilePosition{215, 110};

/// What a profile shows of a player; the hearts only on a LOVE partner's.
struct VQFriendProfile {
    int itemID = 0;
    int fItemID = 0;
    std::string sex;
    std::int64_t totalAssets = 0;
    std::string job;
    std::int64_t money = 0;
    std::string marriageName;
    int masu = 0;
    std::optional<int> hearts;
    std::string nickName;
    std::string inviteCode;
};
VQFriendProfile profileOf(const VQFriendData& player);
VQFriendProfile profileOf(const VQBridalPlayer& partner);

/// The player's figure at `figure` and the profile rows from `rows` upwards, the invite code on top.
void placeProfile(engine::Node* parent, const VQFriendProfile& profile, Point figure = kFigurePosition,
                  Point rows = kProfilePosition);
/// The two halves of it, for a list that holds them apart.
engine::Node* placeFigure(engine::Node* parent, const VQFriendProfile& profile, Point at, int tag = engine::kNoTag);
engine::Node* placeProfileRows(engine::Node* parent, const VQFriendProfile& profile, Point at);
/// The dimming touch shield and the popup's board.
void placeFriendBoard(engine::Node* parent, KelKit::KELButtonViewDelegate* delegate, int shieldTag);

/// Where a popup's close button stands: at the right end of the board, or at the screen's edge.
enum class VQCloseAt { board, screenEdge };
KelKit::KELButtonView* placeFriendClose(engine::Node* parent, KelKit::KELButtonViewDelegate* delegate, int tag,
                                        VQCloseAt at, int z = 0);

/// A button of the picture centred on x with its bottom at y, popping in after the delay; `touch` off makes it
/// a picture that takes no taps.
KelKit::KELButtonView* popInButton(engine::Node* parent, const std::string& file,
                                   KelKit::KELButtonViewDelegate* delegate, Point bottomCentre, int tag, float delay,
                                   bool touch = true);
/// The same for every child of the parent with the tag.
void popOutTagged(engine::Node* parent, int tag);
/// Gives the button (when there is one) another tag.
void retag(engine::Node* parent, int from, int to);

/// A question along the bottom of a popup with its two answers, and what follows the server's answer to it: a
/// picture that stays, or a notice that goes after two seconds and brings the question back.
class VQFriendQuestion {
public:
    /// A picture that stays once the answer's code is known, and takes taps under its tag.
    struct Outcome {
        int code;
        const char* picture;
        int tag;
    };
    /// A refusal's picture, shown a while under the look's notice tag.
    struct Notice {
        int code;
        const char* picture;
    };
    struct Look {
        const char* question;
        int questionTag;
        const char* yes;
        int yesTag;
        const char* no;
        int noTag;
        /// What the answer's code brings: pictures that stay and take taps.
        std::vector<Outcome> results;
        /// Notices for the refusals, which take no taps; an unknown code brings none, only the question again.
        std::vector<Notice> notices;
        int noticeTag;
    };

    explicit VQFriendQuestion(Look look) : m_look(std::move(look)) {}

    /// Adds the question and its answers, popping in after the delay.
    void show(engine::Node* area, KelKit::KELButtonViewDelegate* delegate, float delay) const;
    /// Pops the question and its answers out.
    void hide(engine::Node* area) const;
    /// Pops the question out and shows what the code brings. Returns the tag of the staying picture, or nothing
    /// for a refusal: then `restore` runs once the notice has been up for two seconds.
    std::optional<int> answer(engine::Node* area, KelKit::KELButtonViewDelegate* delegate, int code,
                              std::function<void()> restore) const;
    /// What a refusal's `restore` usually does: the notice goes and the question comes back.
    void restore(engine::Node* area, KelKit::KELButtonViewDelegate* delegate, float delay) const;

    const Look& look() const { return m_look; }

private:
    Look m_look;
};

/// The friend application's question, the same on every popup that asks it: the sent picture for results 0 and 5,
/// the became-friends picture for 4, the notices of a friendship that exists already (1) and of friend lists that
/// are full (2 theirs, 3 the player's).
struct VQApplyTags {
    int question;
    int yes;
    int no;
    int sent;
    int becameFriends;
    int notice;
};
VQFriendQuestion friendApplyQuestion(const VQApplyTags& tags);
inline constexpr auto kAppliedPicture = "friend_detail_shinsei_end.png";

/// The three steps of ending a friendship, the same on every popup that offers it: the dissolve button, its
/// confirmation, and the picture that says it is done.
namespace VQDissolveFlow {
enum Tag { kDissolve = 102, kYes = 103, kNo = 104, kDone = 105 };
/// The dissolve button, popping in after the delay.
void showStart(engine::Node* area, KelKit::KELButtonViewDelegate* delegate, float delay);
/// The button pops out, the confirmation and its answers pop in.
void confirm(engine::Node* area, KelKit::KELButtonViewDelegate* delegate);
/// The confirmation pops out, and the dissolve button comes back.
void cancel(engine::Node* area, KelKit::KELButtonViewDelegate* delegate);
/// The confirmation pops out; the close button takes the done picture's tag, which the picture has too.
void done(engine::Node* area, KelKit::KELButtonViewDelegate* delegate, KelKit::KELButtonView* closeButton);
}  // namespace VQDissolveFlow
