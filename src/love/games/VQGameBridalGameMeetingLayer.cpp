/*
 * Turns one touch into a meeting place from 1 to 3, sends it, and plays the car's arrival before
 * the result panel opens. start() sets up the man's or the woman's screen, buttonEvent() settles
 * m_place, and startAction() leads to endAction(), which reports the place to the socket manager.
 * When result() comes, it stores the numbers in m_result, and startActionResult() and
 * endActionResult() read them from there, the second one four seconds later. Place 0 stands for no
 * choice throughout. The frame base class supplies the header, body and result views that the
 * steps draw on.
 */
#include "love/games/VQGameBridalGameMeetingLayer.h"

#include "api/records/VQAvatar.h"
#include "api/records/VQLife.h"
#include "app/widgets/Placing.h"
#include "app/widgets/VQAvatarCellLayer.h"
#include "data/LoveGames.h"
#include "engine/actions/Action.h"
#include "love/socket/VQSocketManager.h"

using KelKit::KELButtonView;

namespace {

// The frame gets these tags through the constructor, and init() adds the body and result views
// under the same numbers, so both sides must keep using this one table. None of the numbers is
// repeated in the class's own Tag enum.
constexpr VQGameBridalGameFrame::Game kGame{
    .tags = {.heartBack = 104,
             .header = 105,
             .players = 106,
             .content = 107,
             .body = 108,
             .result = 109,
             .waiting = 110,
             .partnerFigure = 117,
             .cpuMark = 118,
             .anim = 116},
    .animation = "lovegame003.sam",
    .helpSetting = "manual_lovegame3",
    .helpPicture = "tutorial_lovegame3.png",
};

constexpr auto kManSays = "彼女の待っている場所を予想して狙ってね！";
constexpr auto kWomanSays = "待ち合わせ場所を予想してタップで決めてね！";
constexpr auto kWaitForReply = "相手の反応を待っています...";
constexpr float kPlaceBottom = 30;
constexpr float kFigureScale = 0.5f;
constexpr float kChoosingFigureY = 65;
constexpr float kArrivedFigureY = 90;
/// Only the movement beyond this many points counts towards the flick.
constexpr float kFlickDeadZone = 15;

// A row's index is its place less one. The tags must stay equal to kCafeTag, kParkTag and
// kStationTag, because the taps and setPlace() check against those while the buttons are made from
// these.
struct Place {
    int tag;
    const char* plain;
    const char* chosen;
};
/// Place 1, 2 and 3.
constexpr Place kPlaces[] = {
    {101, "lovegame_appointment_cafe.png", "lovegame_appointment_cafe1.png"},
    {102, "lovegame_appointment_park.png", "lovegame_appointment_park1.png"},
    {103, "lovegame_appointment_station.png", "lovegame_appointment_station1.png"},
};

bool isPlace(int place) {
    return place >= 1 && place <= 3;
}

/// The x of a place of the table, which holds the places from 0 (none) to 3.
std::optional<float> placeX(int place) {
    // Place 0 passes when the table has an entry for it, so a caller that needs a real place has
    // to test for 1 to 3 itself.
    if (place < 0 || static_cast<std::size_t>(place) >= g_meetingPlaces.size()) return std::nullopt;
    return g_meetingPlaces[static_cast<std::size_t>(place)].x;
}

VQSocketManager* manager() {
    return VQSocketManager::getInstance();
}

}  // namespace

VQGameBridalGameMeetingLayer::VQGameBridalGameMeetingLayer() : VQGameBridalGameFrame(kGame) {}

// Any value other than "m" takes the woman's side of every branch.
bool VQGameBridalGameMeetingLayer::isMan() {
    return VQLife::getInstance()->getSex() == "m";
}

// Measures one movement step to the left, less the dead zone: the faster the step, the lower the
// place. From x 300 to 210 leaves 75 and gives 1, to 250 leaves 35 and gives 2, to 280 leaves 5
// and gives 3. A step to the right, or one shorter than 15 points, gives 0 and so cancels an
// earlier choice; exactly 15 gives nothing.
std::optional<int> VQGameBridalGameMeetingLayer::placeOfStep(Point previous, Point current) {
    const float d = previous.x - current.x - kFlickDeadZone;
    if (d < 0) return 0;
    if (d > 66.6) return 1;
    if (d > 33.3) return 2;
    if (d > 0) return 3;
    return std::nullopt;
}

// Rows are the man's place and columns the woman's. Equal places give a success section,
// neighbours a normal one, and places 1 and 3 together the failure. The range check must come
// first, as both places less one index the table.
std::string VQGameBridalGameMeetingLayer::arrivalSection(int manPlace, int womanPlace) {
    if (!isPlace(manPlace) || !isPlace(womanPlace)) return "";
    static constexpr const char* kSections[3][3] = {
        {"car_stop_L_success_", "car_stop_R_normal_", "car_stop_failure_"},
        {"car_stop_C_normal_", "car_stop_C_success_", "car_stop_C_normal_"},
        {"car_stop_failure_", "car_stop_R_normal_", "car_stop_R_success_"},
    };
    return kSections[manPlace - 1][womanPlace - 1];
}

// The heart, flag and restore arguments are not used here. buildFrame() has to run before the view
// of the hearts is looked up, and the body starts empty because its contents depend on the sex and
// are added by start() and startActionResult().
bool VQGameBridalGameMeetingLayer::init(const std::string& nickName, int itemID, int fItemID, int, int, bool) {
    if (!KELView::init()) return false;
    buildFrame(nickName, itemID, fItemID);
    if (KELView* hearts = view(kGame.tags.heartBack)) {
        placeSprite(hearts, "lovegame_appointment_back_" + VQLife::getInstance()->getSex() + ".png", kDesignCentre, 1,
                    kBackgroundTag);
    }
    addChild(KELView::create(), 0, kGame.tags.body);
    addChild(KELView::create(), 0, kGame.tags.result);
    finishFrame();
    return true;
}

void VQGameBridalGameMeetingLayer::sendStart() {
    manager()->onBridalMeetingStart();
}

void VQGameBridalGameMeetingLayer::sendEnd() {
    manager()->onBridalMeetingEnd();
}

// Adds a figure without removing an older one, so a caller that replaces it must take kFigureTag
// away first. Without a body view, or for a place that the table lacks, nothing is added.
void VQGameBridalGameMeetingLayer::placeFigure(int itemID, int fItemID, const std::string& sex, int place, float y) {
    KELView* view = places();
    const auto x = placeX(place);
    if (!view || !x) return;
    VQAvatarCellLayer* figure = VQAvatarCellLayer::create(itemID, fItemID, sex, nullptr);
    figure->setScale(kFigureScale);
    figure->setPosition({*x, y});
    view->addChild(figure, 2, kFigureTag);
}

// ---- Choosing -------------------------------------------------------------------------------------------------

void VQGameBridalGameMeetingLayer::start() {
    // A repeated start is ignored; on the woman's side it would otherwise add a second set of
    // buttons and a second figure.
    if (m_isStarted) return;
    m_isStarted = true;
    const std::string car = std::to_string(VQLife::getInstance()->getCar());
    if (isMan()) {
        setContentString(kManSays, 0, 0, 0, 0, 0);
        setLoadingString("");
        setCPU(manager()->getPartnerCPU() != 0);
        startAnimation(header(), header(), {"start_M_" + car, "start_M_flick_" + car + "-loop"});
        return;
    }
    setContentString(kWomanSays, 0, 0, 0, 0, 0);
    setLoadingString("");
    setCPU(manager()->getPartnerCPU() != 0);
    if (KELView* view = places()) {
        // The x is read without a check, so the table must hold entries for places 1 to 3.
        for (int place = 1; place <= 3; ++place) {
            const Place& entry = kPlaces[place - 1];
            placeButton(view, entry.plain, this, {*placeX(place), kPlaceBottom}, entry.tag)
                ->setTouchDownEffectEnable(false);
        }
    }
    const VQAvatar* avatar = VQAvatar::getInstance();
    // Her figure waits over place 1, but m_place is still 0: standing there is not yet a choice.
    placeFigure(avatar->getItemID(), avatar->getFItemID(), VQLife::getInstance()->getSex(), 1, kChoosingFigureY);
    startAnimation(header(), header(), {"start_F", "start_F-loop"});
}

// The man's drag and the woman's tap share this handler. His touch is judged by its movement
// whichever button reports it, while hers counts only as a release inside one of the three place
// buttons.
void VQGameBridalGameMeetingLayer::buttonEvent(KELButtonView* button, KelKit::KELButtonViewEvent event,
                                               engine::Touch* touch) {
    if (!button) return;
    if (isMan()) {
        // The whole screen is the man's flick surface, until the result is in.
        if (m_resultIn) return;
        switch (event) {
            case KelKit::KELButtonViewEventTouchDown: m_place = 0; break;
            // Each step overwrites the one before, so the last step before the release decides.
            // Steps outside the button count too, since a flick may leave it.
            case KelKit::KELButtonViewEventDragInside:
            case KelKit::KELButtonViewEventDragOutside:
                if (touch) {
                    if (const auto place = placeOfStep(touch->getPreviousLocation(), touch->getLocation())) {
                        m_place = *place;
                    }
                }
                break;
            case KelKit::KELButtonViewEventTouchUpInside:
            case KelKit::KELButtonViewEventTouchUpOutside:
                // A release after a slow or rightward last step leaves 0 here, and the car stays
                // where it is until another flick.
                if (m_place >= 1) startAction();
                break;
            default: break;
        }
        return;
    }
    const int tag = button->getTag();
    if (event != KelKit::KELButtonViewEventTouchUpInside || tag < kCafeTag || tag > kStationTag) return;
    setPlace(tag);
    // The place is found by comparing the button's x with the table exactly, so the buttons must
    // stand at x values taken from it. The first match wins, and without a match m_place keeps its
    // old value.
    for (std::size_t place = 0; place < g_meetingPlaces.size(); ++place) {
        if (g_meetingPlaces[place].x == button->getPosition().x) {
            m_place = static_cast<int>(place);
            break;
        }
    }
    startAction();
}

void VQGameBridalGameMeetingLayer::setPlace(int tag) {
    KELView* view = places();
    if (!view || tag < kCafeTag || tag > kStationTag) return;
    // The two other buttons get their plain picture back, so a second tap moves the mark instead
    // of adding one.
    for (const Place& place : kPlaces) {
        if (auto* button = view->getChildByTag<KELButtonView>(place.tag)) {
            button->setBackgroundWithFile(place.tag == tag ? place.chosen : place.plain);
        }
    }
}

// The man's place is sent after the drive of 1.5 seconds; the woman's is sent at once, after her
// figure has moved sideways to it at its old height.
void VQGameBridalGameMeetingLayer::startAction() {
    if (isMan()) {
        if (!places()) return;
        const std::string car = std::to_string(VQLife::getInstance()->getCar());
        startAnimation(header(), header(), {"car_start_" + car, "car_start_" + car + "-loop"});
        // The place as the finger left it: a touch during the drive clears m_place.
        const int place = m_place;
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kDriveSeconds), engine::CallFunc::create([this, place] { endAction(place); })}));
        return;
    }
    KELView* view = places();
    engine::Node* figure = view ? view->getChildByTag(kFigureTag) : nullptr;
    const auto x = placeX(m_place);
    if (figure && x) figure->setPosition({*x, figure->getPosition().y});
    if (m_place > 0) endAction(m_place);
}

void VQGameBridalGameMeetingLayer::endAction(int place) {
    // For the man the argument was captured when the drive began, so this puts back a place that a
    // touch has cleared since.
    m_place = place;
    setLoadingString(kWaitForReply);
    manager()->onBridalMeetingActioned(place);
}

// ---- The arrival and the result -------------------------------------------------------------------------------

void VQGameBridalGameMeetingLayer::result(int heart, int propose, int childrenM, int childrenF, int totalHeart,
                                          double upveSalary, int nextTotalHeart, double nextUpveSalary, int pos,
                                          int partnerPos) {
    // Set before the arrival starts, so that a flick during its four seconds can no longer set the
    // car off again.
    m_resultIn = true;
    m_result = {.m_heart = heart,
                .m_propose = propose,
                .m_pos = pos,
                .m_partnerPos = static_cast<float>(partnerPos),
                .m_childrenM = childrenM,
                .m_childrenF = childrenF,
                .m_totalHeart = totalHeart,
                .m_upveSalary = upveSalary,
                .m_nextTotalHeart = nextTotalHeart,
                .m_nextUpveSalary = nextUpveSalary};
    startActionResult();
}

void VQGameBridalGameMeetingLayer::startActionResult() {
    const bool man = isMan();
    const int partnerPlace = static_cast<int>(m_result.m_partnerPos);
    // The server's positions are "own" and "partner", while the sections and the figure need "man"
    // and "woman". With own 3 and partner 1, the man's screen reads man 3 and woman 1, the woman's
    // screen man 1 and woman 3. The figure is hers and the car is his on both screens.
    const int manPlace = man ? m_result.m_pos : partnerPlace;
    const int womanPlace = man ? partnerPlace : m_result.m_pos;
    VQSocketManager* sockets = manager();
    const VQAvatar* avatar = VQAvatar::getInstance();
    const int itemID = man ? sockets->getPartnerItemID() : avatar->getItemID();
    const int fItemID = man ? sockets->getPartnerFItemID() : avatar->getFItemID();
    const std::string car = std::to_string(man ? VQLife::getInstance()->getCar() : sockets->getPartnerCar());

    setContentString("", 0, 0, 0, 0, 0);
    setLoadingString("");
    showPlace(womanPlace);
    // Her figure stands over her place; a place the table lacks leaves it where it was.
    if (placeX(womanPlace)) {
        if (KELView* view = places()) view->removeChildByTag(kFigureTag);
        placeFigure(itemID, fItemID, "f", womanPlace, kArrivedFigureY);
    }
    std::vector<std::string> sections{"car_stop"};
    // Man 3, woman 3 and car 2 play "car_stop", then "car_stop_R_success_2", then its "-loop". If
    // either place is outside 1 to 3, "car_stop" plays alone.
    if (const std::string arrival = arrivalSection(manPlace, womanPlace); !arrival.empty()) {
        sections.push_back(arrival + car);
        sections.push_back(arrival + car + "-loop");
    }
    startAnimation(header(), places(), sections);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kArrivalSeconds), engine::CallFunc::create([this] { endActionResult(); })}));
}

// Clearing all three buttons also ends the woman's choosing, since the one put back takes no
// touches. For a place outside 1 to 3 none is put back.
void VQGameBridalGameMeetingLayer::showPlace(int place) {
    KELView* view = places();
    if (!view) return;
    for (const Place& entry : kPlaces) view->removeChildByTag(entry.tag);
    if (!isPlace(place)) return;
    const Place& entry = kPlaces[place - 1];
    placeButton(view, entry.chosen, this, {*placeX(place), kPlaceBottom}, entry.tag)->setTouchEnable(false);
}

void VQGameBridalGameMeetingLayer::endActionResult() {
    if (m_result.m_heart == -1) {
        // Nothing to show: the game ends as it would after its panel.
        runEnding(m_result.m_propose, 0);
        return;
    }
    // The values are passed by position, so their order must follow the fields of the panel's
    // parameter.
    showResultPanel(
        {m_result.m_heart, m_result.m_propose, m_result.m_childrenM, m_result.m_childrenF, m_result.m_totalHeart,
         m_result.m_upveSalary, m_result.m_nextTotalHeart, m_result.m_nextUpveSalary},
        header());
}

// Removes the picture that init() laid into the view of the hearts.
void VQGameBridalGameMeetingLayer::afterResultTexts() {
    if (KELView* hearts = view(kGame.tags.heartBack)) hearts->removeChildByTag(kBackgroundTag);
}

// Refreshes the mark of a computer partner, then sends the place again if the manager's status is
// that of an action already made.
void VQGameBridalGameMeetingLayer::disconnect() {
    VQSocketManager* sockets = manager();
    setCPU(sockets->getPartnerCPU() != 0);
    if (sockets->getStatus() == VQBridalGameStatusMeetingActioned) sockets->onBridalMeetingActioned(m_place);
}
