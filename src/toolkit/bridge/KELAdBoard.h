#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace KelKit {

class KELAdBoard;

/// Hears of the advertising banner.
class KELAdBoardDelegate : public virtual engine::Watchable {
public:
    /// The platform side made the banner that makeAuto asked for.
    virtual void didMakeAdBoard(KELAdBoard*) {}
    /// The platform side could not make it.
    virtual void didFailAdBoard(KELAdBoard*) {}
    virtual void didClickAdBoard(KELAdBoard*) {}
};

enum KELAdBoardType : std::int32_t {
    KELAdBoardTypeIad = 1,
    KELAdBoardTypeAdMob = 2,
    KELAdBoardTypeAdlantis = 3,
};

enum KELAdBoardAlignment : std::int32_t {
    KELAdBoardAlignmentTop = 9,
    KELAdBoardAlignmentBottom = 10,
};

/// An advertising banner that the platform side serves: made once, then shown and hidden.
class KELAdBoard : public engine::Object {
public:
    /// Starts with no ids, which it hands on to the platform side as well.
    KELAdBoard();

    static KELAdBoard* sharedAdBoard();
    static void end();

    void setDelegate(KELAdBoardDelegate* delegate) { m_delegate = delegate; }
    void setIadID(const std::string& id) { m_iadId = id; }
    void setAdmobID(const std::string& id);
    void setAdlantisID(const std::string& id);
    /// False when a banner is made already.
    bool makeAuto(const std::string& id, KELAdBoardAlignment alignment = KELAdBoardAlignmentBottom);
    /// Always asks for an AdMob banner, whatever the type.
    bool make(KELAdBoardType type, KELAdBoardAlignment alignment = KELAdBoardAlignmentBottom);
    bool isMade() const { return m_isMade; }
    /// False when shown already.
    bool show(bool animated);
    /// False when hidden already.
    bool hide(bool animated);
    void reset();
    void pause() {}
    void resume() {}
    void onClickAd();
    void didEndMakeAdBoardAuto();

    KELAdBoardType getType() const { return m_type; }
    KELAdBoardAlignment getAlignment() const { return m_alignment; }

private:
    engine::Weak<KELAdBoardDelegate> m_delegate;
    std::string m_iadId;
    std::string m_admobId;
    std::string m_adlantisId;
    KELAdBoardType m_type = KELAdBoardTypeAdMob;
    KELAdBoardAlignment m_alignment = KELAdBoardAlignmentBottom;
    bool m_isMade = false;
    bool m_isShown = false;
};

class KELScoreBoardDelegate : public virtual engine::Watchable {};

/// Leaderboards of an online score service that the platform side reaches; achievements are not sent.
class KELScoreBoard : public engine::Object {
public:
    static KELScoreBoard* sharedScoreBoard();
    static void end();
    static bool isGameCenterAPIAvailable() { return true; }

    void setDelegate(KELScoreBoardDelegate* delegate) { m_delegate = delegate; }
    /// Kept for auth; the service's own keys, never shown.
    static void setOpenfeintID(const std::string& id, const std::string& name, const std::string& key,
                               const std::string& secret);
    bool auth();
    bool checkAuth() { return true; }
    bool sendScore(const std::string& board, std::int64_t score);
    bool showScore(const std::string& board);
    void didHideScore() {}
    void checkResetAchievement() {}
    bool sendAchievement(const std::string&, float) { return true; }
    bool showAchievement() { return true; }
    bool resetAchievement() { return true; }

private:
    engine::Weak<KELScoreBoardDelegate> m_delegate;
};

}  // namespace KelKit
