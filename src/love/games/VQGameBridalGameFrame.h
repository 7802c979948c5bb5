#pragma once

#include <initializer_list>
#include <string>

#include "app/widgets/VQAnimQueue.h"
#include "data/Constants.h"
#include "engine/anim/SuperAnimNode.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

/// What a love game's result message says: the hearts gained, whether the pair may propose, the children born and
/// the spouse allowance reached or next to reach.
struct VQBridalGameResult {
    int heart = 0;
    int propose = 0;
    int childrenM = 0;
    int childrenF = 0;
    int totalHeart = 0;
    double upveSalary = 0;
    int nextTotalHeart = 0;
    double nextUpveSalary = 0;
};

/// The header texts of a result: how many hearts the game brought, and the spouse allowance reached or still to
/// reach. Percentages are cut, not rounded.
struct VQBridalResultLines {
    enum class Kind {
        /// The plain text, centred.
        text,
        /// The hearts gained on one line.
        hearts,
        /// The hearts gained, then the allowance reached.
        reached,
        /// The hearts gained, then how many more hearts raise the allowance to what.
        toReach,
    };
    Kind kind = Kind::text;
    std::string first;
    std::string second;
    /// "あと", before the heart of the second line.
    std::string before;

    static VQBridalResultLines of(const std::string& text, int heart, int totalHeart, double upveSalary,
                                  int nextTotalHeart, double nextUpveSalary);
    /// The share as the screens write it: a fraction of 0.05 is 5.
    static long long percent(double fraction);
};

/// The screen that the three love games share: a white backdrop over a slowly falling wall of hearts, the header
/// with both players' names and figures and a line of text, the waiting window, the mark of a partner whom the
/// computer plays, a queue of frame-animation sections, and the result panel with its ending: seven seconds later
/// the proposal is asked for when the pair may propose, the game's end message goes out and the screen closes.
///
/// Each game numbers the frame's nodes its own way; the numbers are given to the constructor. A game builds the
/// frame first, adds its own nodes, and then finishes the frame, which sends the game's start message.
class VQGameBridalGameFrame : public KelKit::KELView,
                              public KelKit::KELButtonViewDelegate,
                              public SuperAnim::SuperAnimNodeListener {
public:
    struct Tags {
        int heartBack;
        int header;
        int players;
        int content;
        int body;
        int result;
        int waiting;
        int partnerFigure;
        int cpuMark;
        int anim;
    };
    struct Game {
        Tags tags;
        const char* animation;
        /// The setting that remembers the first-run help, and its picture.
        const char* helpSetting;
        const char* helpPicture;
    };
    static constexpr int kBackdropTag = 100;
    static constexpr auto kWaitForPartner = "相手が来るまでお待ちください...";

    explicit VQGameBridalGameFrame(Game game) : m_game(game) {}

    /// The scrolling hearts, every frame.
    void sc_update(float dt);
    void setContentString(const std::string& text, int heart, int totalHeart, double upveSalary, int nextTotalHeart,
                          double nextUpveSalary);
    /// An empty text takes the waiting window away.
    void setLoadingString(const std::string& text);
    void setVisibleBody(bool visible);
    void setCPU(bool cpu);
    void playAnimNext();
    void OnAnimSectionEnd(int id, const std::string& section) override;

    /// The partner is back.
    virtual void reconnect();
    /// The partner is gone and the computer plays on: the mark, and the step that waited for the partner again.
    virtual void disconnect() = 0;
    void propose();
    /// Stops the hearts and sends the game's end message.
    virtual void end();
    /// The car's seats again, and the screen leaves the overlay.
    virtual void close();
    /// The player's own connection is gone and nothing more will come: the screen leaves the overlay at once,
    /// sending nothing.
    void abandon();

    /// Until the screen closes or is abandoned.
    bool isOpen() const { return !m_closed; }
    const Game& getGame() const { return m_game; }
    engine::Node* getAnimParent() const { return m_animParent; }
    const VQAnimQueue& getAnimQueue() const { return m_animQueue; }

protected:
    /// The backdrop, the hearts and the header with both players.
    void buildFrame(const std::string& partnerNickName, int partnerItemID, int partnerFItemID);
    /// The waiting window, the start message, the first-run help, the hearts' timer and the game's music.
    void finishFrame();
    virtual void sendStart() = 0;
    virtual void sendEnd() = 0;

    KelKit::KELView* view(int tag) const { return getChildByTag<KelKit::KELView>(tag); }
    KelKit::KELView* header() const { return view(m_game.tags.header); }
    KelKit::KELView* body() const { return view(m_game.tags.body); }
    KelKit::KELView* resultView() const { return view(m_game.tags.result); }

    /// A new frame animation of the game's file under `parent`: the one under `oldParent` is stopped and goes.
    void startAnimation(engine::Node* oldParent, engine::Node* parent, std::initializer_list<std::string> sections);
    void startAnimation(engine::Node* oldParent, engine::Node* parent, const std::vector<std::string>& sections);
    /// The hearts, the partner's line and the result animation, then the ending. `oldParent` holds the animation
    /// that the result replaces.
    void showResultPanel(const VQBridalGameResult& result, engine::Node* oldParent);
    /// What a game adds to the result view before its animation.
    virtual void addResultExtras(KelKit::KELView* /*resultView*/) {}
    /// What a game does right after the result texts are shown and the body is hidden.
    virtual void afterResultTexts() {}
    /// The ending after a result: the partner forgotten unless a proposal follows, then seven seconds later the
    /// proposal, the end message and the close; at once for a result with nothing to show.
    void runEnding(int propose, float delay);

private:
    Game m_game;
    VQAnimQueue m_animQueue;
    engine::Weak<engine::Node> m_animParent;
    bool m_closed = false;
};
