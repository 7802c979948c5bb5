/*
 * Turns an event's fields into the look of its result window, with no state and no side effects.
 * effectOf sorts the event into one class, and animationOf and bannerOf take that class together
 * with the same event to choose files and sections. rewardOf does not use the class: it tests the
 * fields itself, in an order of its own. An empty result means that there is nothing to draw.
 */
#include "events/EventEffects.h"

#include "api/records/VQAvatarItem.h"
#include "api/records/VQGameEvent.h"

namespace {

// One gain is enough. effectOf asks this before falls, so an event with intel +5 and money -100
// counts as a rise.
bool rises(const VQGameEvent& event) {
    return event.getIntel() > 0 || event.getVital() > 0 || event.getCharm() > 0 || event.getMoney() > 0;
}

bool falls(const VQGameEvent& event) {
    return event.getIntel() < 0 || event.getVital() < 0 || event.getCharm() < 0 || event.getMoney() < 0;
}

/// The pictures of the pay day and of the bank notes bring the special effects.
bool special(const VQGameEvent& event) {
    return event.getImageID() == 9 || event.getImageID() == 10;
}

}  // namespace

EventEffect effectOf(const VQGameEvent& event) {
    if (event.getType() == VQGameEventTypeKyuyo) return EventEffect::kyuyo;
    if (event.getPoint() > 0) return EventEffect::points;
    // A property counts only with a number above 0, so an event that takes properties away goes on
    // to the later tests.
    if ((event.getPropertyID() != 0 && event.getPropertyNumber() > 0) || event.getItemID() > 0 || event.getCoin() > 0) {
        return EventEffect::gain;
    }
    if (rises(event)) return special(event) ? EventEffect::specialRise : EventEffect::rise;
    if (falls(event)) return special(event) ? EventEffect::specialFall : EventEffect::fall;
    if (event.getLoveTicket() > 0) return EventEffect::tickets;
    if (event.getHeart() > 0) return EventEffect::hearts;
    return EventEffect::none;
}

EventAnimation animationOf(const VQGameEvent& event, EventEffect effect) {
    switch (effect) {
        case EventEffect::kyuyo:
            // Pay of 0 gets no animation; bannerOf gives it the payday.png banner instead.
            if (event.getMoney() > 0) return {"event_img026.sam", {"payday_start", "payday-loop"}};
            return {};
        case EventEffect::gain:
        case EventEffect::tickets:
        case EventEffect::hearts: return {"event_img014.sam", {"ef_kira", "ef_kira-loop"}};
        case EventEffect::rise:
        case EventEffect::specialRise: {
            EventAnimation animation{effect == EventEffect::rise ? "event_img010.sam" : "event_img024.sam", {}};
            // Sections play in the order they are added, and the loop has to come last. Intel +2
            // with money +100 gives ef_up_tiryoku, ef_up_doru, ef_kira-loop.
            if (event.getIntel() > 0) animation.sections.emplace_back("ef_up_tiryoku");
            if (event.getCharm() > 0) animation.sections.emplace_back("ef_up_miryoku");
            if (event.getVital() > 0) animation.sections.emplace_back("ef_up_tairyoku");
            if (event.getMoney() > 0) animation.sections.emplace_back("ef_up_doru");
            animation.sections.emplace_back("ef_kira-loop");
            return animation;
        }
        case EventEffect::fall:
        case EventEffect::specialFall: {
            EventAnimation animation{effect == EventEffect::fall ? "event_img011.sam" : "event_img025.sam", {}};
            if (event.getIntel() < 0) animation.sections.emplace_back("ef_down_tiryoku");
            if (event.getCharm() < 0) animation.sections.emplace_back("ef_down_miryoku");
            if (event.getVital() < 0) animation.sections.emplace_back("ef_down_tairyoku");
            if (event.getMoney() < 0) animation.sections.emplace_back("ef_down_doru");
            animation.sections.emplace_back("ef_down-loop");
            return animation;
        }
        case EventEffect::points:
        case EventEffect::none: return {};
    }
    return {};
}

// The order of the tests matters: pay of 0 comes before the login cases, and a login event gets
// its login banner whatever its effect.
EventBanner bannerOf(const VQGameEvent& event, EventEffect effect) {
    const bool login = event.getTiming() == VQGameEventTimingLogin;
    if (effect == EventEffect::kyuyo && event.getMoney() == 0) return {"payday.png", ""};
    if (login && effect == EventEffect::points) return {"pointbouns.png", ""};
    if (login) return {"login_bonus.png", ""};
    switch (effect) {
        case EventEffect::gain: return {"event_plus.png", "window_avatar_plus.png"};
        case EventEffect::rise:
        case EventEffect::specialRise:
        case EventEffect::fall:
        case EventEffect::specialFall: return {};
        case EventEffect::tickets:
        case EventEffect::hearts: return {"heart_event.png", "window_avatar_plus.png"};
        default: break;
    }
    // The picture number decides only for events outside login whose class has no case above: pay
    // with money, points and none.
    if (event.getImageID() == 1) return {"event_plus.png", "window_avatar_plus.png"};
    if (event.getImageID() == 2) return {"event_minus.png", "window_avatar_minus.png"};
    return {};
}

// The first gift in this order gives the picture. Points stand near the end here but near the
// front in effectOf, so an event with both coins and points has the class points and shows the
// coin picture.
EventReward rewardOf(const VQGameEvent& event, const std::string& sex) {
    if (event.getPropertyID() > 0) {
        return {"property" + std::to_string(event.getPropertyID()) + ".png", {240, 145}};
    }
    if (event.getItemID() > 0) {
        return {VQAvatarItem::getItemName(event.getItemID(), event.getItemType(), sex), {240, 150}};
    }
    // 19 coins still take the first picture, 20 take the second.
    if (event.getCoin() > 0) return {event.getCoin() < 20 ? "item_coin1.png" : "item_coin2.png", {240, 155}};
    if (event.getLoveTicket() > 0) {
        return {event.getLoveTicket() == 1 ? "item_loveticket1.png" : "item_loveticket2.png", {240, 155}, false, true};
    }
    if (event.getPoint() > 0) return {"item_point1.png", {240, 155}};
    if (event.getHeart() > 0) return {"", {240, 155}, true, true};
    return {};
}
