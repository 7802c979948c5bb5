// The love check, the blind stopwatch and the meeting place, each played through to its result.

#include <gmock/gmock.h>

#include "tests/love-screens/GameFixture.h"

namespace mirufo::test {
namespace {

using testing::ElementsAre;

// ---- The love check -------------------------------------------------------------------------------------------

class QuestionTest : public GameTest {
protected:
    // The layer is kept in the fixture's own reference, which answerButton and answerWindow read
    // without a check, so each test calls open() before them.
    VQGameBridalGameQuestionLayer* open() {
        game = start<VQGameBridalGameQuestionLayer>(VQBridalGameTypeQuestion);
        return game;
    }
    KelKit::KELButtonView* answerButton(int tag) const { return button(game, tag); }
    // Gives null while no answers are on show; the tests use that to tell whether the window is
    // up.
    engine::Node* answerWindow() const { return game->getChildByTag(VQGameBridalGameQuestionLayer::kAnswerWindowTag); }
    engine::Ref<VQGameBridalGameQuestionLayer> game;
};

TEST_F(QuestionTest, AQuestionShowsItsTwoAnswersAndATapSendsTheAnswersNumberNotTheButtons) {
    open();
    EXPECT_EQ(told("question_start").size(), 1u);
    say(R"({"type":"question_send","no":0,"qid":4})");
    EXPECT_TRUE(contains(textsOf(game), "ペットを飼うなら？"));
    EXPECT_FALSE(waitingOf(game));
    const int upper = game->getAnswer(VQGameBridalGameQuestionLayer::kUpperAnswerTag);
    const int lower = game->getAnswer(VQGameBridalGameQuestionLayer::kLowerAnswerTag);
    // getAnswer gives -1 for a button that is gone, so the sum of 1 stands for one button with
    // answer 0 and the other with answer 1. Which of them is on top is left open, and what follows
    // is worked out from upper.
    EXPECT_EQ(upper + lower, 1);
    const std::vector<std::string> answers{"犬", "猫"};
    // With upper at 1 the top button has to read 猫 and the tap below has to send 1; with upper at
    // 0 it reads 犬 and sends 0.
    EXPECT_TRUE(contains(textsOf(answerButton(101)), answers[static_cast<std::size_t>(upper)]));
    shot("game_question");
    tapOn(answerButton(VQGameBridalGameQuestionLayer::kUpperAnswerTag));
    ASSERT_EQ(told("question_answer").size(), 1u);
    EXPECT_EQ(told("question_answer")[0].number("answer"), upper);
    EXPECT_TRUE(contains(textsOf(game), "相手の回答を待っています..."));
    // The picture follows the button's place and not the answer's number: whichever answer stood
    // on top gets picture 1, the other picture 2.
    EXPECT_EQ(game->getAnswerImageBack(upper), "lovegame_lovecheck_answer_1.png");
    EXPECT_EQ(game->getAnswerImageBack(lower), "lovegame_lovecheck_answer_2.png");
}

TEST_F(QuestionTest, BothAnswersShowOnTheColoursOfTheOwnButtonsForThreeSecondsThenTheNextIsAskedFor) {
    open();
    say(R"({"type":"question_send","no":0,"qid":1})");
    const int upper = game->getAnswer(VQGameBridalGameQuestionLayer::kUpperAnswerTag);
    tapOn(answerButton(VQGameBridalGameQuestionLayer::kUpperAnswerTag));
    // Both players give the same answer here. With upper at 1 the message ends in
    // "answer":1,"partneranswer":1, and the window must then show 青.
    say(R"({"type":"question_answered","answer":)" + std::to_string(upper) + R"(,"partneranswer":)" +
        std::to_string(upper) + "}");
    ASSERT_TRUE(answerWindow());
    EXPECT_THAT(textsOf(answerWindow()), testing::Contains(upper == 0 ? "赤" : "青"));
    EXPECT_TRUE(hasPicture(answerWindow(), "lovegame_lovecheck_answer_1.png"));
    EXPECT_EQ(game->getAnimParent(), answerWindow());
    shot("game_question_answers");
    // At sixty frames to the second the pause is 180 frames. The check at 175 finds nothing sent
    // and the one at 185 finds the request, so the margin is five frames either way.
    frames(3 * 60 - 5);
    EXPECT_TRUE(told("question_next").empty());
    frames(10);
    EXPECT_EQ(told("question_next").size(), 1u);
    EXPECT_TRUE(contains(textsOf(game), "しばらくお待ちください..."));
    // One answer missing: only the player's own shows.
    say(R"({"type":"question_send","no":1,"qid":2})");
    // A new question takes down the window with the last answers, without which the count of texts
    // below would not be about this question.
    EXPECT_FALSE(answerWindow());
    // -1 as the partner's answer means that none came, so the window holds one text instead of
    // two.
    say(R"({"type":"question_answered","answer":1,"partneranswer":-1})");
    EXPECT_EQ(textsOf(answerWindow()).size(), 1u);
}

TEST_F(QuestionTest, TheSameQuestionTwiceChangesNothingAndANewOneInThePauseIsNotCovered) {
    open();
    say(R"({"type":"question_send","no":2,"qid":5})");
    const int upper = game->getAnswer(VQGameBridalGameQuestionLayer::kUpperAnswerTag);
    for (int i = 0; i < 10; ++i) say(R"({"type":"question_send","no":2,"qid":5})");
    // Compared once, after the tenth repeat: the arrangement must still be the one read before the
    // loop, or a player's finger could land on the other answer.
    EXPECT_EQ(game->getAnswer(VQGameBridalGameQuestionLayer::kUpperAnswerTag), upper);
    tapOn(answerButton(VQGameBridalGameQuestionLayer::kUpperAnswerTag));
    say(R"({"type":"question_answered","answer":0,"partneranswer":1})");
    // The next question comes within the pause.
    frames(60);
    say(R"({"type":"question_send","no":3,"qid":6})");
    // 60 frames of the pause are gone when question 3 arrives. These 180 bring the total to 240,
    // well past the 180 at which question_next would have gone out, so a request still pending
    // from question 2 would show up here.
    frames(3 * 60);
    EXPECT_FALSE(waitingOf(game));
    EXPECT_TRUE(told("question_next").empty());
    EXPECT_TRUE(answerButton(VQGameBridalGameQuestionLayer::kUpperAnswerTag)->getTouchEnable());
}

TEST_F(QuestionTest, APartnerWhoLeavesIsPlayedByTheComputerAndTheWaitingStepGoesAgain) {
    open();
    say(R"({"type":"question_send","no":0,"qid":1})");
    // The flag sits on the shared socket manager and is set by hand, before the message that makes
    // the game look for a waiting step.
    VQSocketManager::getInstance()->setPartnerCPU(1);
    // Nothing waits for the partner yet.
    say(R"({"type":"gamedisconnect"})");
    EXPECT_TRUE(told("question_answer").empty());
    tapOn(answerButton(VQGameBridalGameQuestionLayer::kLowerAnswerTag));
    say(R"({"type":"gamedisconnect"})");
    ASSERT_EQ(told("question_answer").size(), 2u);
    // The first of the two is the tap's own answer. The repeat carries -1 in place of an answer
    // number, so it can't be taken for a second choice.
    EXPECT_EQ(told("question_answer")[1].number("answer"), -1);
    say(R"({"type":"question_answered","answer":0,"partneranswer":1})");
    frames(3 * 60 + 5);
    say(R"({"type":"gamedisconnect"})");
    // One request came from the end of the pause, 185 frames after the answers, and one from the
    // disconnect that followed while the next question was awaited.
    EXPECT_EQ(told("question_next").size(), 2u);
}

TEST_F(QuestionTest, TheResultHidesTheAnswersAndShowsThePanel) {
    open();
    say(R"({"type":"question_send","no":0,"qid":1})");
    say(result("question_result", 2, 0));
    EXPECT_FALSE(answerButton(101));
    // Once the buttons are gone their tags have no answer, and getAnswer says so with -1, which no
    // real answer (0 or 1) can be mistaken for.
    EXPECT_EQ(game->getAnswer(101), -1);
    EXPECT_TRUE(contains(textsOf(game), "が2つ増えたよ！"));
    shot("game_question_result");
}

// ---- The blind stopwatch --------------------------------------------------------------------------------------

TEST(StopWatchTime, ShowsWholeSecondsAndCutHundredths) {
    // Rounded, 3.999 would read 04:00; cut, it stays at 99 hundredths, so the clock never shows a
    // second that has not been reached.
    EXPECT_EQ(VQGameBridalGameStopWatchLayer::timeText(3.999f), "03:99");
    EXPECT_EQ(VQGameBridalGameStopWatchLayer::timeText(0.5f), "00:50");
    EXPECT_EQ(VQGameBridalGameStopWatchLayer::timeText(12.345f), "12:34");
    EXPECT_EQ(VQGameBridalGameStopWatchLayer::timeText(30.0f), "30:00");
}

class StopWatchTest : public GameTest {
protected:
    // The game is started here but the server's start is not given, so each test begins behind the
    // waiting window and has to say stopwatch_start itself.
    void SetUp() override {
        GameTest::SetUp();
        game = start<VQGameBridalGameStopWatchLayer>(VQBridalGameTypeStopWatch);
    }
    // Taps a fixed point and not a button, because the same tap must be able to land on the
    // waiting window as well as on the clock. The two frames let it take effect before anything is
    // checked.
    void tapClock() {
        tap({240, 120});
        frames(2);
    }
    engine::Ref<VQGameBridalGameStopWatchLayer> game;
};

TEST_F(StopWatchTest, TheClockStartsAndStopsByTapsAndItsTimeGoesTwoSecondsAfterTheStop) {
    // Before the server's start the waiting window takes the taps.
    tapClock();
    // The running clock is known by its scheduled sc_setTime, so a tap that got through the
    // waiting window would show here.
    EXPECT_FALSE(game->isScheduled<&VQGameBridalGameStopWatchLayer::sc_setTime>());
    say(R"({"type":"stopwatch_start"})");
    shot("game_stopwatch");
    tapClock();
    EXPECT_TRUE(game->isScheduled<&VQGameBridalGameStopWatchLayer::sc_setTime>());
    frames(60);
    engine::Node* clock = game->getChildByTag(game->getGame().tags.body);
    EXPECT_TRUE(clock->getChildByTag(VQGameBridalGameStopWatchLayer::kDigitsTag)->isVisible());
    frames(3 * 60);
    // The digits are seen one second after the start and gone after four; from then on the player
    // has to count unaided while the clock runs on.
    EXPECT_FALSE(clock->getChildByTag(VQGameBridalGameStopWatchLayer::kDigitsTag)->isVisible());
    tapClock();
    frames(60);
    const float stopped = game->getTime();
    // 60 and 180 frames make four seconds, and the few frames around the taps fit in the
    // tolerance. Another 60 frames have passed since the stop, so a clock still running would read
    // about five.
    EXPECT_NEAR(stopped, 4.0f, 0.1f);
    EXPECT_TRUE(told("stopwatch_stop").empty());
    // A tap after the stop does nothing.
    tapClock();
    // With the 60 frames above and two for each tap, 126 frames have passed since the stop, just
    // over the 120 of the two-second delay. The single message also shows that the extra tap sent
    // nothing.
    frames(62);
    ASSERT_EQ(told("stopwatch_stop").size(), 1u);
    EXPECT_NEAR(told("stopwatch_stop")[0].number("time"), stopped, 0.001);
    EXPECT_TRUE(contains(textsOf(game), "相手の結果を待っています..."));
    // The partner leaves while the result is awaited: the stop goes again.
    say(R"({"type":"gamedisconnect"})");
    EXPECT_EQ(told("stopwatch_stop").size(), 2u);
}

TEST_F(StopWatchTest, WithoutASecondTapTheClockStopsItselfAtThirtySeconds) {
    say(R"({"type":"stopwatch_start"})");
    tapClock();
    frames(31 * 60);
    // The first 1860 frames take the clock past its limit at 1800; these 125 cover the two seconds
    // between the stop and its message.
    frames(2 * 60 + 5);
    ASSERT_EQ(told("stopwatch_stop").size(), 1u);
    // Compared exactly: the time sent is the limit itself, not the slightly larger sum that the
    // last frame might have reached.
    EXPECT_EQ(told("stopwatch_stop")[0].number("time"), 30);
}

// ---- The meeting place ----------------------------------------------------------------------------------------

TEST(MeetingPlace, TheLastStepOfAFlickChoosesThePlace) {
    // A positive number is a step to the left: step(60) goes from x 300 to x 240. A negative one
    // goes to the right.
    const auto step = [](float left) {
        return VQGameBridalGameMeetingLayer::placeOfStep({300, 100}, {300 - left, 100});
    };
    EXPECT_EQ(step(90), 1);
    EXPECT_EQ(step(60), 2);
    EXPECT_EQ(step(30), 3);
    // No value at all is kept apart from 0: a step of 15 gives nothing, while 10, or 30 to the
    // right, gives 0, which is not one of the places 1 to 3.
    EXPECT_EQ(step(15), std::nullopt);
    EXPECT_EQ(step(10), 0);
    EXPECT_EQ(step(-30), 0);
}

TEST(MeetingPlace, TheArrivalFollowsBothPlaces) {
    // Equal places succeed, the two ends of the row, 1 and 3, fail in either order, and the
    // neighbours 1 and 2 give the outcome in between.
    EXPECT_EQ(VQGameBridalGameMeetingLayer::arrivalSection(2, 2), "car_stop_C_success_");
    EXPECT_EQ(VQGameBridalGameMeetingLayer::arrivalSection(1, 3), "car_stop_failure_");
    EXPECT_EQ(VQGameBridalGameMeetingLayer::arrivalSection(3, 1), "car_stop_failure_");
    EXPECT_EQ(VQGameBridalGameMeetingLayer::arrivalSection(1, 2), "car_stop_R_normal_");
    // Places run from 1 to 3. A number outside that range on either side of the pair gives an
    // empty name, not some default arrival.
    EXPECT_EQ(VQGameBridalGameMeetingLayer::arrivalSection(0, 2), "");
    EXPECT_EQ(VQGameBridalGameMeetingLayer::arrivalSection(2, 4), "");
}

class MeetingTest : public GameTest {
protected:
    // The sex is set before the game starts because the game takes its prompt and its way of
    // playing from it: "m" flicks and "f" taps. It is kept in the shared VQLife.
    VQGameBridalGameMeetingLayer* open(const std::string& sex) {
        VQLife::getInstance()->setSex(sex);
        game = start<VQGameBridalGameMeetingLayer>(VQBridalGameTypeMeeting);
        say(R"({"type":"meeting_start"})");
        return game;
    }
    // Goes left in two moves, the first always 50 long, the second as long as asked. flick(60)
    // passes x 400, 350 and 290, and only the 60 counts; measured over the whole 110 it would
    // choose another place. The frames between keep the moves separate.
    void flick(float lastStep) {
        Finger finger({400, 150});
        frames(1);
        finger.moveTo({350, 150});
        frames(1);
        finger.moveTo({350 - lastStep, 150});
        frames(1);
        finger.lift();
        frames(2);
    }
    engine::Node* places() const { return game->getChildByTag(game->getGame().tags.body); }
    engine::Ref<VQGameBridalGameMeetingLayer> game;
};

TEST_F(MeetingTest, TheMansFlickSendsThePlaceItChoseAfterTheDriveEvenIfTouchedMeanwhile) {
    open("m");
    EXPECT_TRUE(contains(textsOf(game), "彼女の待っている場所を予想して狙ってね！"));
    shot("game_meeting_man");
    flick(10);
    frames(2 * 60);
    // A last step of 10 gives place 0, so no drive starts and nothing is sent even two seconds
    // later; the player can flick again.
    EXPECT_TRUE(told("meeting_actioned").empty());
    flick(60);
    EXPECT_EQ(game->getPlace(), 2);
    // A touch during the drive clears the place under way, not the one chosen.
    Finger touch({100, 150});
    frames(2);
    touch.lift();
    frames(90);
    ASSERT_EQ(told("meeting_actioned").size(), 1u);
    EXPECT_EQ(told("meeting_actioned")[0].number("pos"), 2);
    EXPECT_TRUE(contains(textsOf(game), "相手の反応を待っています..."));
    say(R"({"type":"gamedisconnect"})");
    ASSERT_EQ(told("meeting_actioned").size(), 2u);
    // The repeat after the disconnect carries the same place as the first message, so the touch
    // made during the drive has not leaked into it either.
    EXPECT_EQ(told("meeting_actioned")[1].number("pos"), 2);
}

TEST_F(MeetingTest, TheWomanTapsAPlaceAndHerFigureGoesThereAtOnce) {
    open("f");
    EXPECT_TRUE(contains(textsOf(game), "待ち合わせ場所を予想してタップで決めてね！"));
    auto* figure = places()->getChildByTag(VQGameBridalGameMeetingLayer::kFigureTag);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->getPosition(), (Point{25, 65}));
    shot("game_meeting_woman");
    tapOn(button(places(), VQGameBridalGameMeetingLayer::kParkTag));
    EXPECT_EQ(figure->getPosition(), (Point{193, 65}));
    // Her choice is sent with the tap itself; the man's waits for the end of his drive.
    ASSERT_EQ(told("meeting_actioned").size(), 1u);
    EXPECT_EQ(told("meeting_actioned")[0].number("pos"), 2);
    EXPECT_TRUE(hasPicture(places(), "lovegame_appointment_park1.png"));
}

TEST_F(MeetingTest, TheArrivalPlaysFourSecondsBeforeTheResultWithoutTheTown) {
    open("m");
    flick(90);
    // Lets the drive finish, so that the one meeting_actioned counted at the end has gone out
    // before the result comes.
    frames(100);
    // The last argument is spliced into the message as further fields, hence its leading comma.
    say(result("meeting_result", 3, 0, R"(,"pos":1,"partnerpos":1)"));
    EXPECT_TRUE(hasPicture(places(), "lovegame_appointment_cafe1.png"));
    EXPECT_EQ(game->getAnimParent(), places());
    EXPECT_EQ(game->getAnimQueue().size(), 2u);
    auto* figure = places()->getChildByTag(VQGameBridalGameMeetingLayer::kFigureTag);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->getPosition(), (Point{25, 90}));
    shot("game_meeting_arrival");
    // Flicks are over once the result is in.
    flick(90);
    // The flick above took five frames, so this ends at 225, before the 240 of the arrival; the 30
    // after it end at 255, past it.
    frames(4 * 60 - 20);
    EXPECT_TRUE(places()->isVisible());
    frames(30);
    EXPECT_FALSE(places()->isVisible());
    EXPECT_FALSE(game->getChildByTag(104)->getChildByTag(VQGameBridalGameMeetingLayer::kBackgroundTag));
    EXPECT_EQ(told("meeting_actioned").size(), 1u);
    frames(7 * 60 + 5);
    // After the arrival the result stays for some seconds more before the end is told, unlike the
    // result of -1 in the next test, which ends right after the arrival.
    EXPECT_EQ(told("meeting_end").size(), 1u);
}

TEST_F(MeetingTest, AResultWithNothingToShowEndsAfterTheArrival) {
    open("f");
    tapOn(button(places(), VQGameBridalGameMeetingLayer::kStationTag));
    // Place 7 is outside 1 to 3, so arrivalSection has no name for this pair; the game must still
    // come to its end and tell it once.
    say(result("meeting_result", -1, 0, R"(,"pos":3,"partnerpos":7)"));
    frames(4 * 60 + 5);
    EXPECT_EQ(told("meeting_end").size(), 1u);
    EXPECT_FALSE(onOverlay(game));
}

}  // namespace
}  // namespace mirufo::test
