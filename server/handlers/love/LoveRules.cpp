/*
 * Turns the catalogue's love settings into checked values and computes from them the opening
 * times, the word lists and what a game brings. Reading comes first: unusable slots, words and
 * allowance steps are dropped there, low limits are raised and lists that must be ordered are
 * sorted, so the later calculations rely on that instead of checking again. Times arrive as epoch
 * seconds with an offset, are moved into the local day for comparison, and windows are moved back
 * before they are returned. For a result, the hearts functions score a game and outcomeOf turns
 * such a score into the new total and its consequences. Nothing here keeps state between calls
 * beyond the loaded lists.
 */
#include "server/handlers/love/LoveRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mirufo::server::love {

namespace {

constexpr int kDay = 24 * 60 * 60;
constexpr auto kOpenNow = "開催中";

// Used when the catalogue offers none, so that a proposal can always go on.
constexpr auto kDefaultProposal = "結婚してください！";
constexpr auto kDefaultYes = "はい、よろこんで！";
constexpr auto kDefaultNo = "ごめんなさい。";

}  // namespace

Rules Rules::from(const Catalogue& catalogue) {
    const auto& rules = catalogue.file("love")["rules"];
    Rules defaults;
    // The floor works on whatever was read, so a capacity of 0 in the catalogue becomes 1, not the
    // default. outcomeOf depends on this, as its clamp needs maxHearts to be no lower than 0.
    const auto atLeast = [](int value, int low) { return std::max(value, low); };
    return {
        .capacity = atLeast(rules["capacity"].integer32(defaults.capacity), 1),
        .questions = atLeast(rules["questions"].integer32(defaults.questions), 1),
        .proposeHearts = atLeast(rules["proposehearts"].integer32(defaults.proposeHearts), 1),
        .maxHearts = atLeast(rules["maxhearts"].integer32(defaults.maxHearts), 1),
        .couplesPrize = atLeast(rules["couplesprize"].integer32(defaults.couplesPrize), 1),
        .historySize = static_cast<std::size_t>(atLeast(rules["historysize"].integer32(50), 1)),
        .wordsLength = static_cast<std::size_t>(atLeast(rules["wordslength"].integer32(40), 1)),
    };
}

Schedule::Schedule(const Catalogue& catalogue) {
    for (const auto& slot : catalogue.list("love", "slots")) {
        const Slot read{slot["starthour"].integer32(), slot["startminute"].integer32(), slot["endhour"].integer32(),
                        slot["endminute"].integer32()};
        // A slot that does not lie within one day, or ends before it starts, would never be open.
        if (read.startSecond() < 0 || read.endSecond() > kDay || read.endSecond() <= read.startSecond()) continue;
        m_slots.push_back(read);
    }
    // secondsToChange needs this order: it takes the first later start as the next one and the
    // front slot as tomorrow's first.
    std::sort(m_slots.begin(), m_slots.end(),
              [](const Slot& a, const Slot& b) { return a.startSecond() < b.startSecond(); });
}

std::optional<Window> Schedule::openAt(std::int64_t now, int offset) const {
    const std::int64_t local = now + offset;
    // Division rounds toward zero, so negative times are shifted to round down: local -1 gives day
    // -1 and second 86399.
    const std::int64_t dayStart = (local >= 0 ? local / kDay : (local - kDay + 1) / kDay) * kDay;
    const auto second = static_cast<int>(local - dayStart);
    for (const Slot& slot : m_slots) {
        // The end is exclusive, so a slot until 13:00 is already closed at 13:00:00.
        if (second >= slot.startSecond() && second < slot.endSecond()) {
            return Window{dayStart + slot.startSecond() - offset, dayStart + slot.endSecond() - offset};
        }
    }
    return std::nullopt;
}

int Schedule::secondsToChange(std::int64_t now, int offset) const {
    if (const auto open = openAt(now, offset)) return static_cast<int>(std::max<std::int64_t>(open->end - now, 1));
    // With no slots nothing ever changes; a full day is returned, and front() below is never
    // reached on an empty list.
    if (m_slots.empty()) return kDay;
    const std::int64_t local = now + offset;
    const auto second = static_cast<int>(((local % kDay) + kDay) % kDay);
    for (const Slot& slot : m_slots) {
        // A strict comparison is enough, since a slot starting at this very second would have been
        // open above.
        if (slot.startSecond() > second) return slot.startSecond() - second;
    }
    // Every start has passed today, so the wait runs over midnight: at 23:00 with a first slot at
    // 12:00 it is 86400 - 82800 + 43200 = 46800 seconds.
    return kDay - second + m_slots.front().startSecond();
}

json::Array Schedule::listJson(std::int64_t now, int offset) const {
    const auto open = openAt(now, offset);
    const std::int64_t local = now + offset;
    const auto second = static_cast<int>(((local % kDay) + kDay) % kDay);
    json::Array list;
    for (const Slot& slot : m_slots) {
        const bool current = open && second >= slot.startSecond() && second < slot.endSecond();
        list.push_back(json::Object{
            {"starthour", slot.startHour},
            {"startminute", slot.startMinute},
            {"endhour", slot.endHour},
            // The end minute goes under this name.
            {"endtime", slot.endMinute},
            {"status", current ? kOpenNow : ""},
        });
    }
    return list;
}

std::string localDate(std::int64_t seconds, int offset) {
    const std::int64_t local = seconds + offset;
    std::int64_t days = local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
    const auto second = static_cast<int>(local - days * kDay);
    // Days since 1970-01-01 to a date of the Gregorian calendar.
    days += 719468;
    // The shifted count starts at 1 March of year 0, which puts the leap day at the end of a year.
    // An era is 400 years, or 146097 days, after which the calendar repeats.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months are counted from March, as any five in a row from there have 153 days. For 15
    // January, dayOfYear is 320, shifted is 1602 / 153 = 10, the day is 320 - 306 + 1 = 15 and the
    // month 10 - 9 = 1.
    const unsigned shifted = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    const unsigned month = shifted < 10 ? shifted + 3 : shifted - 9;
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld/%02u/%02u %02d:%02d", static_cast<long long>(year), month, day,
                  second / 3600, second / 60 % 60);
    return text;
}

Words Words::from(const Catalogue& catalogue) {
    Words words;
    for (const auto& entry : catalogue.list("love", "proposewords")) {
        if (!entry["words"].text().empty())
            words.proposals.push_back({entry["id"].integer32(), 1, entry["words"].text()});
    }
    for (const auto& entry : catalogue.list("love", "answerwords")) {
        if (entry["words"].text().empty()) continue;
        words.answers.push_back(
            {entry["id"].integer32(), entry["response"].integer32() != 0 ? 1 : 0, entry["words"].text()});
    }
    if (words.proposals.empty()) words.proposals.push_back({1, 1, kDefaultProposal});
    const auto has = [&](int response) {
        return std::any_of(words.answers.begin(), words.answers.end(),
                           [&](const Entry& entry) { return entry.response == response; });
    };
    // Ids of their own, past those of the catalogue.
    int next = 1;
    // If the catalogue has only a refusal with id 7, the added acceptance gets 8, so a lookup by
    // id cannot confuse them.
    for (const Entry& entry : words.answers) next = std::max(next, entry.id + 1);
    if (!has(1)) words.answers.push_back({next++, 1, kDefaultYes});
    if (!has(0)) words.answers.push_back({next, 0, kDefaultNo});
    return words;
}

// Returns null for an unknown id and the first entry for a repeated one. The pointer leads into
// the list and holds only while the list is unchanged.
const Words::Entry* Words::proposal(int id) const {
    const auto found = std::find_if(proposals.begin(), proposals.end(), [&](const Entry& e) { return e.id == id; });
    return found == proposals.end() ? nullptr : &*found;
}

const Words::Entry* Words::answer(int id) const {
    const auto found = std::find_if(answers.begin(), answers.end(), [&](const Entry& e) { return e.id == id; });
    return found == answers.end() ? nullptr : &*found;
}

std::vector<Allowance> allowances(const Catalogue& catalogue) {
    std::vector<Allowance> list;
    for (const auto& entry : catalogue.list("love", "allowance")) {
        if (entry["hearts"].integer32() > 0) list.push_back({entry["hearts"].integer32(), entry["rate"].number()});
    }
    // outcomeOf walks the steps in rising order to find the highest one reached and the nearest
    // one ahead.
    std::sort(list.begin(), list.end(), [](const Allowance& a, const Allowance& b) { return a.hearts < b.hearts; });
    return list;
}

int questionHearts(int matches) {
    return std::max(matches, 0);
}

int stopWatchHearts(double time, double partnerTime) {
    const double apart = std::fabs(time - partnerTime);
    // Limits are inclusive: times of 10.0 and 11.5 are 1.5 apart and earn 2. A time that is not a
    // number fails every comparison and earns 0.
    if (apart <= 0.5) return 3;
    if (apart <= 1.5) return 2;
    if (apart <= 3.0) return 1;
    return 0;
}

int meetingHearts(int manPlace, int womanPlace) {
    const int apart = std::abs(manPlace - womanPlace);
    return apart == 0 ? 3 : apart == 1 ? 1 : 0;
}

Outcome outcomeOf(const Rules& rules, const std::vector<Allowance>& allowance, int before, int gained, bool spouses,
                  bool bothSingle, Birth birth) {
    Outcome outcome;
    before = std::clamp(before, 0, rules.maxHearts);
    const int after = std::min(before + std::max(gained, 0), rules.maxHearts);
    // This is the gain after the cap: with 19 before, 3 gained and a maximum of 20, it is 1.
    outcome.heart = after - before;
    outcome.totalHeart = after;
    if (bothSingle && after >= rules.proposeHearts) outcome.propose = 1;
    if (!spouses) return outcome;
    // Compares how many multiples lie below each total: from 3 to 5 is 0 to 1, a birth. Passing
    // two multiples in one game still brings one birth.
    if (after / kHeartsPerChild > before / kHeartsPerChild) {
        outcome.childrenM = birth == Birth::daughter ? 0 : 1;
        outcome.childrenF = birth == Birth::son ? 0 : 1;
    }
    for (const Allowance& step : allowance) {
        // A later step overwrites an earlier one, so the highest step passed in this game counts;
        // the rate stays 0 when none was.
        if (step.hearts > before && step.hearts <= after) outcome.upveSalary = step.rate;
        // Zero means no next step has been found yet, which works because allowances keeps only
        // steps above 0 hearts.
        if (step.hearts > after && outcome.nextTotalHeart == 0) {
            outcome.nextTotalHeart = step.hearts;
            outcome.nextUpveSalary = step.rate;
        }
    }
    return outcome;
}

}  // namespace mirufo::server::love
