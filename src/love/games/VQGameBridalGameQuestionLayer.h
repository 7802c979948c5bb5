#pragma once

#include <string>
#include <vector>

#include "love/games/VQGameBridalGameFrame.h"

/// The love check: the server asks numbered questions with two answers each, both players pick one, and each sees
/// both picks on the colours of the buttons they stood on on his own screen. Equal picks are a success; after the
/// last question the result comes.
class VQGameBridalGameQuestionLayer : public VQGameBridalGameFrame {
public:
    enum Tag {
        kUpperAnswerTag = 101,
        kLowerAnswerTag = 102,
        kAnswerLabelTag = 111,
        kAnswerWindowTag = 110,
    };
    static constexpr float kAnswerShownSeconds = 3;

    static VQGameBridalGameQuestionLayer* create(const std::string& nickName, int itemID, int fItemID, int heart,
                                                 int flag, bool restore) {
        return engine::create<VQGameBridalGameQuestionLayer>(nickName, itemID, fItemID, heart, flag, restore);
    }
    VQGameBridalGameQuestionLayer();
    using VQGameBridalGameFrame::init;
    bool init(const std::string& nickName, int itemID, int fItemID, int heart, int flag, bool restore);

    void start(int no, const std::string& question, const std::string& answers);
    void answered(int answer, int partnerAnswer);
    void next();
    void result(int heart, int propose, int childrenM, int childrenF, int totalHeart, double upveSalary,
                int nextTotalHeart, double nextUpveSalary);
    void disconnect() override;

    void buttonEvent(KelKit::KELButtonView* button, KelKit::KELButtonViewEvent event, engine::Touch* touch) override;

    void setAnswer(const std::string& text, int index, int tag);
    void setEnableAnswer(bool enable, Color color, int tag);
    /// The index into the answer pair that the button shows; 0 without the button.
    int getAnswer(int tag) const;
    /// The picture of the button that showed the answer.
    std::string getAnswerImageBack(int index) const;

    int getQuestionNo() const { return m_questionNo; }
    const std::vector<std::string>& getAnswers() const { return m_answers; }

protected:
    void sendStart() override;
    void sendEnd() override;

private:
    KelKit::KELButtonView* answerButton(int tag) const;
    void choose(int chosen, int other);

    bool m_isStarted = false;
    int m_questionNo = 0;
    std::vector<std::string> m_answers;
};
