// The proposal after a game: both agree, one proposes, the other answers, and a yes makes them a couple.

#include "server/core/Text.h"
#include "server/handlers/love/LoveRecords.h"
#include "server/handlers/love/LoveRooms.h"

namespace mirufo::server::love {

namespace {

// Milliseconds before a computer proposer sends its words; the next one is the delay before a
// computer answerer replies.
constexpr std::int64_t kComputerProposes = 2000;
constexpr std::int64_t kComputerAnswers = 3000;
/// A couple gets no more presents than the present window can show.
constexpr std::size_t kMostPresents = 4;
/// How often, in ten, a computer player says yes.
constexpr int kComputerYes = 8;

/// The words one player may have waiting for the people who choose them, far more than a player sends.
constexpr std::size_t kPostsKept = 20;

// Used by history when the catalogue's love file gives no description as text.
constexpr auto kPostAttention = "あなたの考えたプロポーズの言葉や返事を送ってね！";

/// One present with every key of an item, each after `prefix`, and the rewards without one.
void writeItem(json::Object& into, const json::Value& gift, const std::string& prefix) {
    // Only the name and the description come from the gift; the other keys get fixed values so
    // that the set is complete. The prefix goes straight in front: "fromitem" and "id" make
    // "fromitemid".
    into.set(prefix + "id", 0);
    into.set(prefix + "type", "");
    into.set(prefix + "name", gift["name"].text());
    into.set(prefix + "description", gift["description"].text());
    into.set(prefix + "count", 1);
    into.set(prefix + "rare", 0);
    into.set(prefix + "kyuyo", 0);
    into.set(prefix + "chiryoku", 0);
    into.set(prefix + "tairyoku", 0);
    into.set(prefix + "miryoku", 0);
    into.set(prefix + "full", 0);
}

// These keys take no prefix. Both players get the same rewards, so one set per present is enough
// even where the item is written twice.
void writeRewards(json::Object& into, const json::Value& gift) {
    into.set("coin", gift["coin"].integer32());
    into.set("loveticket", gift["loveticket"].integer32());
    into.set("point", gift["point"].integer32());
}

/// The presents as the answer of the proposal request carries them: the proposer's and the answerer's side by side.
json::Array giftPairs(const json::Array& gifts) {
    // The same gift is written under both prefixes, because proposer and answerer receive the same
    // present.
    json::Array list;
    for (const auto& gift : gifts) {
        json::Object pair;
        writeItem(pair, gift, "fromitem");
        writeItem(pair, gift, "toitem");
        writeRewards(pair, gift);
        list.push_back(std::move(pair));
    }
    return list;
}

/// The presents as the realtime result carries them to one of the two.
json::Array giftItems(const json::Array& gifts) {
    json::Array list;
    for (const auto& gift : gifts) {
        json::Object item;
        writeItem(item, gift, "item");
        writeRewards(item, gift);
        list.push_back(std::move(item));
    }
    return list;
}

// The account passed in is the one the receiver is paired with, not the receiver's own.
json::Object partnerJson(const char* type, const Account& partner) {
    return json::Object{{"type", type},
                        {"partnerid", partner.life.id},
                        {"partnernickname", partner.avatar.nickname},
                        {"partneritemid", partner.avatar.itemid},
                        {"partnerfitemid", partner.avatar.fitemid}};
}

}  // namespace

// Takes a player's decision whether to go on to a proposal. The first message counts, as confirm
// is -1 only until then.
void Rooms::proposeConfirm(World& world, ConnectionId connection, int life, const json::Value& message) {
    Game* game = gameOf(life);
    if (!game || game->phase != Phase::confirming) return;
    Side& mine = game->sides[sideOf(*game, life)];
    if (mine.connection != connection || mine.confirm != -1) return;
    // Anything but 1 is a refusal, including an answer that is missing or not a number.
    mine.confirm = message["answer"].integer32() == 1 ? 1 : 0;
    proposeConfirmed(world, *game);
}

// Runs after each confirmation and does nothing until both are in. Then one refusal is enough to
// cancel: 1 and 0 end the proposal for both, and only 1 and 1 go on to choose who proposes.
void Rooms::proposeConfirmed(World& world, Game& game) {
    if (game.sides[0].confirm == -1 || game.sides[1].confirm == -1) return;
    if (game.sides[0].confirm != 1 || game.sides[1].confirm != 1) {
        game.phase = Phase::over;
        for (Side& side : game.sides) {
            sendProposal(world, side, json::Object{{"type", "proposecancel"}});
            // After a cancellation no proposeend is waited for. Without this mark endIfDone would
            // keep the game for good, since the outcome still says that there was a proposal.
            side.proposalDone = true;
        }
        endIfDone(world, game);
        return;
    }
    const Account* a = world.state().accountByLife(game.sides[0].life);
    const Account* b = world.state().accountByLife(game.sides[1].life);
    if (!a || !b) return;
    // Draws a side, 0 or 1, whoever invited; the answerer is then always 1 minus the proposer.
    game.proposer = static_cast<int>(world.random().between(0, 1));
    game.phase = Phase::sending;
    Side& proposer = game.sides[game.proposer];
    Side& answerer = game.sides[1 - game.proposer];
    const Account& proposing = game.proposer == 0 ? *a : *b;
    const Account& answering = game.proposer == 0 ? *b : *a;
    // Each side gets the other's details: the proposer sees whom to ask, the answerer who is about
    // to ask.
    sendProposal(world, proposer, partnerJson("proposesendstart", answering));
    sendProposal(world, answerer, partnerJson("proposesendwait", proposing));
    if (proposer.computer()) {
        after(world, kComputerProposes, game.id, [this](World& later, Game& sending) {
            // If the other player left during the wait, sideLeft has set the phase to over and the
            // computer's proposal is dropped.
            if (sending.phase != Phase::sending) return;
            const auto& words = m_words.proposals;
            proposalSent(later, sending,
                         words[later.random().between(0, static_cast<std::int64_t>(words.size()) - 1)].id);
        });
    }
}

// Accepts the chosen words from the proposer alone, on the connection that holds the side, and
// only while the proposal is still to be sent. An unknown pid leaves the phase alone, so the
// player can choose again.
void Rooms::proposeSend(World& world, ConnectionId connection, int life, const json::Value& message) {
    Game* game = gameOf(life);
    if (!game || game->phase != Phase::sending) return;
    const int side = sideOf(*game, life);
    if (side != game->proposer || game->sides[side].connection != connection) return;
    // Only words of the list: the text that goes to the partner is the server's own.
    const int pid = message["pid"].integer32();
    if (!m_words.proposal(pid)) return;
    proposalSent(world, *game, pid);
}

// Players and computer proposers both end up here. The words are copied into the game, the phase
// turns to answering, and the two sides learn who waits and who answers. A computer answerer then
// replies by a task, while a player replies through the propose request.
void Rooms::proposalSent(World& world, Game& game, int pid) {
    const Words::Entry* words = m_words.proposal(pid);
    if (!words) return;
    game.pid = pid;
    game.pmessage = words->words;
    game.phase = Phase::answering;
    Side& answerer = game.sides[1 - game.proposer];
    sendProposal(world, game.sides[game.proposer], json::Object{{"type", "proposeanswerwait"}});
    sendProposal(world, answerer,
                 json::Object{{"type", "proposeanswerstart"}, {"pid", game.pid}, {"pmessage", game.pmessage}});
    if (!answerer.computer()) return;
    after(world, kComputerAnswers, game.id, [this](World& later, Game& answering) {
        // The phase is checked because the partner may have left, and recorded because an answer
        // must not be given twice.
        if (answering.phase != Phase::answering || answering.recorded) return;
        // The draw runs from 0 to 9 and 0 to 7 are below 8, so eight in ten answers are a yes.
        const int response = later.random().between(0, 9) < kComputerYes ? 1 : 0;
        std::vector<int> choices;
        // The words are chosen only among answers whose response fits the draw, so a yes never
        // comes with the words of a refusal.
        for (const auto& entry : m_words.answers) {
            if (entry.response == response) choices.push_back(entry.id);
        }
        record(later, answering, choices[later.random().between(0, static_cast<std::int64_t>(choices.size()) - 1)]);
        // A player records by request and announces with a message afterwards; the computer has
        // neither, so both steps follow each other here.
        proposalResult(later, answering);
    });
}

// Fixes the answer once: it marries the two if that is possible, hands out the presents and adds
// the history entry. It tells nobody; that is the work of proposalResult. An unknown answer or a
// missing account leaves the game unrecorded.
void Rooms::record(World& world, Game& game, int aid) {
    const Words::Entry* answer = m_words.answer(aid);
    Account* proposer = world.state().accountByLife(game.sides[game.proposer].life);
    Account* answerer = world.state().accountByLife(game.sides[1 - game.proposer].life);
    if (!answer || !proposer || !answerer || game.recorded) return;
    // From here a second call returns at the guard above, so the marriage, the rewards and the
    // history entry are not repeated.
    game.recorded = true;
    game.aid = aid;
    game.aresponse = answer->response;
    game.amessage = answer->words;
    // A yes makes a couple only if both are single at this moment. Otherwise it falls to the
    // branch below, which turns it into 0, and the history shows "NG" although the chosen words
    // stay as they were.
    if (game.aresponse == 1 && !proposer->life.marriage && !answerer->life.marriage) {
        game.marriageCount = records::marry(world, *proposer, *answerer);
        // Every couplesPrize-th couple wins. If that were 10, couples 10 and 20 would get the
        // prize and couple 11 would not.
        game.prize = game.marriageCount % m_rules.couplesPrize == 0 ? 1 : 0;
        const auto& catalogue = world.catalogue();
        for (const char* list : {"presents", "prizepresents"}) {
            // The string_view makes this compare the characters and not the pointers. Leaving the
            // loop is enough, because the prize list comes last.
            if (list == std::string_view("prizepresents") && !game.prize) break;
            for (const auto& gift : catalogue.list("love", list)) {
                // The ordinary presents come first and use up the places: with three of them and
                // two for the prize, only the first prize present fits.
                if (game.gifts.size() < kMostPresents) game.gifts.push_back(gift);
            }
        }
        for (Account* spouse : {proposer, answerer}) {
            for (const auto& gift : game.gifts) {
                // Both spouses get the full amount of each present, not half. A negative number in
                // the catalogue counts as 0, so a present cannot take anything away.
                spouse->avatar.coin += std::max(gift["coin"].integer32(), 0);
                spouse->avatar.loveticket += std::max(gift["loveticket"].integer32(), 0);
                spouse->avatar.point += std::max(gift["point"].integer32(), 0);
            }
        }
    } else {
        game.aresponse = 0;
    }
    // Nicknames, looks and words are stored as they are now, so the entry does not follow later
    // changes to the accounts. Beyond historySize the oldest entries fall out.
    records::addHistory(world,
                        json::Object{
                            {"fromavatarid", proposer->id},
                            {"fromitemid", proposer->avatar.itemid},
                            {"fromfitemid", proposer->avatar.fitemid},
                            {"toavatarid", answerer->id},
                            {"toitemid", answerer->avatar.itemid},
                            {"tofitemid", answerer->avatar.fitemid},
                            {"fromnickname", proposer->avatar.nickname},
                            {"fromsex", proposer->life.sex},
                            {"fromwords", game.pmessage},
                            {"tonickname", answerer->avatar.nickname},
                            {"tosex", answerer->life.sex},
                            {"towords", game.amessage},
                            {"result", game.aresponse == 1 ? "OK" : "NG"},
                            {"datetime", localDate(world.seconds(), world.dayOffsetSeconds())},
                        },
                        m_rules.historySize);
    world.changed();
}

// Closes the proposal and sends both sides the same result, for a refusal too. The keys answer and
// aresponse carry the same value, the one record settled on. Unless a side is done already, the
// game stays until its proposeend arrives.
void Rooms::proposalResult(World& world, Game& game) {
    game.phase = Phase::over;
    const json::Array presents = giftItems(game.gifts);
    for (Side& side : game.sides) {
        sendProposal(world, side,
                     json::Object{{"type", "proposeresult"},
                                  {"answer", game.aresponse},
                                  {"pid", game.pid},
                                  {"pmessage", game.pmessage},
                                  {"aid", game.aid},
                                  {"aresponse", game.aresponse},
                                  {"amessage", game.amessage},
                                  {"marriagecount", game.marriageCount},
                                  {"prize", game.prize},
                                  {"present", presents}});
    }
    endIfDone(world, game);
}

// Lets the answerer release the result. It needs the propose request to have recorded an answer
// first; before that the message is ignored. A repeated one is ignored as well, since the phase is
// over by then.
void Rooms::proposeAnswered(World& world, ConnectionId connection, int life, const json::Value& /*message*/) {
    Game* game = gameOf(life);
    if (!game || game->phase != Phase::answering || !game->recorded) return;
    const int side = sideOf(*game, life);
    // What was answered is what the request recorded; the message only says that it may be told.
    if (side == game->proposer || game->sides[side].connection != connection) return;
    proposalResult(world, *game);
}

// Each player closes the proposal with this message and gets it echoed once. When the second side
// is done as well, endIfDone removes the game.
void Rooms::proposeEnd(World& world, ConnectionId connection, int life, const json::Value& /*message*/) {
    Game* game = gameOf(life);
    if (!game || game->phase != Phase::over) return;
    Side& mine = game->sides[sideOf(*game, life)];
    if (mine.connection != connection || mine.proposalDone) return;
    mine.proposalDone = true;
    world.send(connection, json::Object{{"type", "proposeend"}});
    endIfDone(world, *game);
}

// The requests of the proposal.

Reply Rooms::proposeWords(Call& call) {
    load(call.world());
    json::Array list;
    for (const auto& entry : m_words.proposals) list.push_back(json::Object{{"id", entry.id}, {"words", entry.words}});
    return Reply::ok({{"propose", std::move(list)}});
}

Reply Rooms::answerWords(Call& call) {
    load(call.world());
    json::Array list;
    for (const auto& entry : m_words.answers) {
        // The response goes along with the words so that the receiver can tell a yes from a no.
        // When the answer comes back, only its id counts and record reads the response from the
        // server's list.
        list.push_back(json::Object{{"id", entry.id}, {"response", entry.response}, {"words", entry.words}});
    }
    return Reply::ok({{"proposeanswer", std::move(list)}});
}

// Records the answerer's choice and replies with the outcome, while the partner hears nothing yet:
// the result goes out when proposeAnswered arrives. Missing parameters are a bad request; a
// request that does not fit the running game gets ng.
Reply Rooms::propose(Call& call) {
    auto& world = call.world();
    load(world);
    const auto frlid = call.integer("frlid");
    const auto proposeid = call.integer("proposeid");
    const auto answerid = call.integer("answerid");
    if (!frlid || !proposeid || !answerid) return Reply::badRequest();
    Game* game = gameOf(call.account().life.id);
    if (!game) return Reply::ng();
    const int side = sideOf(*game, call.account().life.id);
    // The phase over is let in as well when an answer was recorded, so a request repeated after
    // the result still gets its reply. A cancelled proposal has nothing recorded and is refused.
    const bool answering = game->phase == Phase::answering || (game->phase == Phase::over && game->recorded);
    // The caller must be the answerer, and both the proposer's life and the proposed words must be
    // those of this game. A request left over from another proposal fails here.
    if (!answering || side == game->proposer || game->sides[game->proposer].life != *frlid || game->pid != *proposeid ||
        !m_words.answer(*answerid)) {
        return Reply::ng();
    }
    // Asked again, the request answers what it recorded the first time.
    record(world, *game, *answerid);
    return Reply::ok(
        {{"marriagecount", game->marriageCount}, {"prize", game->prize}, {"present", giftPairs(game->gifts)}});
}

Reply Rooms::history(Call& call) {
    const auto& catalogue = call.catalogue();
    // The catalogue can set size and text of the notice; a missing size becomes 12 and a
    // description that is not text gives way to the built-in one.
    const auto& attention = catalogue.file("love")["postattention"];
    return Reply::ok({
        {"history", records::history(call.state())},
        {"postattention",
         json::Object{{"fontsize", attention["fontsize"].integer32(12)},
                      {"description", attention["description"].isString() ? attention["description"].text()
                                                                          : std::string(kPostAttention)}}},
    });
}

// Stores words a player wrote, for a proposal or for an answer. An answer must also say through
// res whether it is a yes or a no. A missing parameter is a bad request, while unfit words get ng.
Reply Rooms::post(Call& call, bool answer) {
    auto& world = call.world();
    load(world);
    const auto words = call.text("words");
    const auto res = call.integer("res");
    if (!words || (answer && !res)) return Reply::badRequest();
    const auto length = text::characterCount(*words);
    // The ideographic space counts as blank next to the ordinary one, so words made only of the
    // two are turned down.
    const bool blank = words->find_first_not_of(" \u3000") == std::string_view::npos;
    if (!length || *length == 0 || *length > m_rules.wordsLength || text::hasControl(*words) || blank) {
        return Reply::ng();
    }
    // Kept for the people who choose the words; they join the lists only when chosen.
    json::Object post{{"avatarid", call.account().id},
                      {"kind", answer ? "answer" : "propose"},
                      {"words", std::string(*words)},
                      {"at", world.seconds()}};
    // Any res other than 0 is stored as a yes.
    if (answer) post.set("response", json::Value::flag(*res != 0));
    records::addPost(world, std::move(post), kPostsKept);
    return Reply::ok();
}

}  // namespace mirufo::server::love
