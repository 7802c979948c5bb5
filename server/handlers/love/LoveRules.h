#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/core/Catalogue.h"
#include "server/core/Json.h"

/// The rules of LOVE time that need no player: the daily slots, the word lists, the presents and how the three
/// games turn into hearts, children and the spouse allowance. All of it comes from content/love.json.
namespace mirufo::server::love {

/// The game holds the texts of this many love-check questions and knows them by number.
inline constexpr int kLoveCheckQuestions = 70;

/// What the love games are, by the numbers the game speaks.
enum GameType { kQuestion = 1, kStopWatch = 2, kMeeting = 3 };

struct Rules {
    /// Players the realtime server takes at once.
    int capacity = 50;
    int questions = 3;
    /// An unmarried pair may propose from this many hearts on.
    int proposeHearts = 5;
    /// A pair gains no hearts beyond this.
    int maxHearts = 20;
    /// Every this many couples, the new couple gets a prize.
    int couplesPrize = 10;
    std::size_t historySize = 50;
    std::size_t wordsLength = 40;

    static Rules from(const Catalogue& catalogue);
};

/// One opening of LOVE time, as moments of the server's clock.
struct Window {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

/// The daily slots, in local time.
class Schedule {
public:
    explicit Schedule(const Catalogue& catalogue);

    /// The slot open at `now` (seconds since the epoch), with `offset` seconds east of UTC.
    std::optional<Window> openAt(std::int64_t now, int offset) const;
    /// Seconds until LOVE time next opens or closes; at least 1.
    int secondsToChange(std::int64_t now, int offset) const;
    /// The answer's "lovetime": every slot of the day, the open one marked.
    json::Array listJson(std::int64_t now, int offset) const;

private:
    struct Slot {
        int startHour, startMinute, endHour, endMinute;
        int startSecond() const { return (startHour * 60 + startMinute) * 60; }
        int endSecond() const { return (endHour * 60 + endMinute) * 60; }
    };
    std::vector<Slot> m_slots;
};

/// A local date as the game shows it: "2027/01/15 12:05".
std::string localDate(std::int64_t seconds, int offset);

/// The words offered for a proposal and for its answer; never empty, whatever the catalogue holds.
struct Words {
    struct Entry {
        int id;
        int response;
        std::string words;
    };
    std::vector<Entry> proposals;
    std::vector<Entry> answers;

    static Words from(const Catalogue& catalogue);
    const Entry* proposal(int id) const;
    const Entry* answer(int id) const;
};

/// What a married pair's hearts bring: the allowance rate reached at a number of hearts.
struct Allowance {
    int hearts;
    double rate;
};
std::vector<Allowance> allowances(const Catalogue& catalogue);

/// The values of one game's result, alike for both players but for their own times and places.
struct Outcome {
    int heart = 0;
    int propose = 0;
    int childrenM = 0;
    int childrenF = 0;
    int totalHeart = 0;
    double upveSalary = 0;
    int nextTotalHeart = 0;
    double nextUpveSalary = 0;
};

/// Hearts a game earns: equal answers of the love check, how close the two stopwatch times are, and whether the
/// man drove to where the woman waits.
int questionHearts(int matches);
int stopWatchHearts(double time, double partnerTime);
int meetingHearts(int manPlace, int womanPlace);

/// The outcome of a game that earned `gained` hearts for a pair that had `before`, married to each other or not.
/// Spouses have a child, of the kind the caller drew, whenever their hearts pass a multiple of kHeartsPerChild; a
/// pair of two single players may propose once it has enough hearts.
inline constexpr int kHeartsPerChild = 4;
enum class Birth { son, daughter, twins };
Outcome outcomeOf(const Rules& rules, const std::vector<Allowance>& allowance, int before, int gained, bool spouses,
                  bool bothSingle, Birth birth);

}  // namespace mirufo::server::love
