// The lobby: entering LOVE time, the participants and the invitations between them.

#include "server/handlers/love/LoveRooms.h"

#include <algorithm>

#include "server/handlers/love/LoveRecords.h"

namespace mirufo::server::love {

namespace {

constexpr std::string_view kKeyLetters = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
constexpr std::size_t kKeyLength = 16;

// What the invitation popup knows how to say.
constexpr auto kClosed = "lovetime is closed";
constexpr auto kNoTicket = "no ticket";
constexpr auto kInviterMarried = "inviter error";
constexpr auto kInviterAbsent = "inviter not entry";
constexpr auto kPartnerMarried = "partner error";
constexpr auto kPartnerAbsent = "partner not entry";

// Reasons of a realtime "error"; the game hears them all as the partner having left.
constexpr int kPartnerGone = 1;
constexpr int kInvitationGone = 2;
constexpr int kNotAccepted = 3;

// How long computer players take over their invitations, in milliseconds.
constexpr std::int64_t kComputerAccepts = 2000;
constexpr std::int64_t kFirstComputerInvite = 30'000;
constexpr std::int64_t kComputerInviteEvery = 90'000;
constexpr std::int64_t kComputerInviteWaits = 60'000;

bool validSex(const std::string& sex) {
    return sex == "m" || sex == "f";
}

}  // namespace

const std::map<std::string, Rooms::Handler, std::less<>>& Rooms::handlers() {
    static const std::map<std::string, Handler, std::less<>> table{
        {"regist", &Rooms::regist},
        {"checkentry", &Rooms::checkEntry},
        {"invite", &Rooms::inviteMessage},
        {"invited", &Rooms::invited},
        {"invitedcpu", &Rooms::invitedCPU},
        {"invitecancel", &Rooms::inviteCancel},
        {"invitedcancel", &Rooms::invitedCancel},
        {"question_start", &Rooms::gameStart},
        {"stopwatch_start", &Rooms::gameStart},
        {"meeting_start", &Rooms::gameStart},
        {"question_answer", &Rooms::questionAnswer},
        {"question_next", &Rooms::questionNext},
        {"stopwatch_stop", &Rooms::stopWatchStop},
        {"meeting_actioned", &Rooms::meetingActioned},
        {"question_end", &Rooms::gameEnd},
        {"stopwatch_end", &Rooms::gameEnd},
        {"meeting_end", &Rooms::gameEnd},
        {"proposeconfirm", &Rooms::proposeConfirm},
        {"proposesend", &Rooms::proposeSend},
        {"proposeanswered", &Rooms::proposeAnswered},
        {"proposeend", &Rooms::proposeEnd},
    };
    return table;
}

const std::vector<std::string>& Rooms::messageTypes() {
    static const std::vector<std::string> types = [] {
        std::vector<std::string> list;
        for (const auto& [type, handler] : handlers()) list.push_back(type);
        return list;
    }();
    return types;
}

void Rooms::load(const World& world) {
    if (m_loaded) return;
    m_loaded = true;
    const auto& catalogue = world.catalogue();
    m_rules = Rules::from(catalogue);
    m_schedule = Schedule(catalogue);
    m_words = Words::from(catalogue);
    m_allowance = allowances(catalogue);
}

// The connections.

void Rooms::opened(World& world, ConnectionId connection) {
    load(world);
    records::makeComputers(world);
    int players = 0;
    for (const auto& [id, open] : world.connections()) players += open.lifeId != 0 ? 1 : 0;
    world.send(connection,
               json::Object{{"type", "checknum"}, {"status", json::Value::flag(players < m_rules.capacity)}});
}

void Rooms::closed(World& world, ConnectionId connection) {
    load(world);
    Connection* open = world.connection(connection);
    if (!open || open->lifeId == 0) return;
    const int life = open->lifeId;
    open->lifeId = 0;

    // Invitations die with the player who made or was waiting for them.
    std::vector<Invitation> gone;
    std::erase_if(m_invitations, [&](const Invitation& invitation) {
        if (invitation.from != life && invitation.to != life) return false;
        gone.push_back(invitation);
        return true;
    });
    for (const Invitation& invitation : gone) {
        if (!invitation.announced) continue;
        const bool inviterLeft = invitation.from == life;
        if (Connection* other = world.connectionOfLife(inviterLeft ? invitation.to : invitation.from)) {
            world.send(other->id, json::Object{{"type", inviterLeft ? "invitedisconnect" : "inviteddisconnect"},
                                               {"lifeid", life}});
        }
    }
    if (Game* game = gameOf(life)) {
        const int side = sideOf(*game, life);
        if (game->sides[side].connection == connection) sideLeft(world, *game, side);
    }
}

void Rooms::received(World& world, ConnectionId connection, const json::Value& message) {
    load(world);
    const auto found = handlers().find(message["type"].text());
    if (found == handlers().end()) return;
    const Connection* open = world.connection(connection);
    // A connection that no known key opened, or whose key has since been replaced, is heard no more.
    if (!open || open->accountId == 0) return;
    if (found->second != &Rooms::regist) {
        // Every other message names its sender, who must be the player this connection registered.
        if (open->lifeId == 0 || message["id"].integer32() != open->lifeId) return;
    }
    (this->*found->second)(world, connection, open->lifeId, message);
}

void Rooms::regist(World& world, ConnectionId connection, int bound, const json::Value& message) {
    const int life = message["lifeid"].integer32();
    if (bound != 0 && bound != life) return;
    const Account* account = world.state().accountByLife(life);
    // Life ids are public: only the key that opened the connection says whose life it may speak for. Any other is
    // not taken, and nobody is closed or told for it.
    if (!account || account->id != world.connection(connection)->accountId) return;
    if (account->computer || account->life.phase != LifePhase::playing || !validSex(account->life.sex)) {
        world.close(connection);
        return;
    }
    // The same player again, from a new connection: the old one is let go as if it had closed.
    if (Connection* old = world.connectionOfLife(life); old && old->id != connection) {
        const ConnectionId oldId = old->id;
        closed(world, oldId);
        world.close(oldId);
    }
    world.connection(connection)->lifeId = life;

    Game* game = gameOf(life);
    if (game && game->phase <= Phase::playing) {
        const int side = sideOf(*game, life);
        Side& mine = game->sides[side];
        if (!mine.standIn && (mine.computer() || mine.connection == connection)) {
            // Back in a game that the computer played meanwhile: it takes the game back once its screen starts.
            mine.connection = connection;
            mine.started = false;
            auto answer = pairingJson(world, *game, side, "regist");
            answer.set("invite", json::Value::flag(side == 0));
            world.send(connection, answer);
            return;
        }
    }
    world.send(connection, json::Object{{"type", "regist"},
                                        {"gametype", 0},
                                        {"partnernickname", ""},
                                        {"partneritemid", -1},
                                        {"partnerfitemid", -1},
                                        {"partnercar", -1},
                                        {"heart", -1},
                                        {"invite", 0}});
}

// The lobby.

std::optional<Window> Rooms::openWindow(const World& world) const {
    return m_schedule.openAt(world.seconds(), world.dayOffsetSeconds());
}

bool Rooms::entered(const World& world, int life) const {
    const auto window = openWindow(world);
    const auto found = m_entrants.find(life);
    return window && found != m_entrants.end() && found->second.slot == window->start;
}

bool Rooms::computerLife(World& world, int life) const {
    for (const auto& computer : records::computers(world.state(), world.catalogue())) {
        const Account* account = world.state().account(computer.accountId);
        if (account && account->life.id == life) return true;
    }
    return false;
}

bool Rooms::present(World& world, int life) const {
    if (busy(life) || !openWindow(world)) return false;
    for (const auto& computer : records::computers(world.state(), world.catalogue())) {
        const Account* account = world.state().account(computer.accountId);
        if (account && account->life.id == life) return computer.present;
    }
    return entered(world, life) && world.connectionOfLife(life) != nullptr;
}

bool Rooms::busy(int life) const {
    for (const auto& [id, game] : m_games) {
        for (const Side& side : game.sides) {
            if (side.life == life && !side.standIn) return true;
        }
    }
    return false;
}

std::vector<int> Rooms::entrants(World& world) const {
    std::vector<std::pair<std::int64_t, int>> people;
    for (const auto& [life, entrant] : m_entrants) {
        if (entered(world, life)) people.emplace_back(entrant.enteredAt, life);
    }
    std::sort(people.begin(), people.end());
    const auto computers = records::computers(world.state(), world.catalogue());
    std::vector<int> lives;
    lives.reserve(people.size() + computers.size());
    for (const auto& [at, life] : people) lives.push_back(life);
    for (const auto& computer : computers) {
        if (const Account* account = world.state().account(computer.accountId)) lives.push_back(account->life.id);
    }
    return lives;
}

json::Object Rooms::entrantJson(World& world, const Account& viewer, const Account& entrant) const {
    const auto& state = world.state();
    const Life& life = entrant.life;
    const int hearts = records::pairHearts(state, viewer.life.id, life.id);
    const auto found = m_entrants.find(life.id);
    const std::int64_t since = found != m_entrants.end() ? found->second.enteredAt / 1000 : world.seconds();
    const bool invites = std::any_of(m_invitations.begin(), m_invitations.end(), [&](const Invitation& invitation) {
        return invitation.from == life.id && invitation.to == viewer.life.id;
    });
    return json::Object{
        {"avatarid", entrant.id},
        {"nickname", entrant.avatar.nickname},
        {"icode", entrant.avatar.icode},
        {"itemid", entrant.avatar.itemid},
        {"fitemid", entrant.avatar.fitemid},
        {"lifeid", life.id},
        {"sex", life.sex},
        {"car", life.car},
        {"chiryoku", life.chiryoku},
        {"tairyoku", life.tairyoku},
        {"miryoku", life.miryoku},
        {"marriagename", life.marriagename},
        {"money", life.money},
        {"totalmoney", life.money},
        {"pastlifetotalmoney", life.pastlifetotalmoney},
        {"masu", life.masu},
        {"kukanid", life.kukanid},
        {"kukan", life.kukan},
        {"jobid", life.jobid},
        {"job", life.job},
        {"heart", hearts},
        {"heartfull", json::Value::flag(hearts >= m_rules.maxHearts)},
        {"lastaccess", localDate(since, world.dayOffsetSeconds())},
        {"spouse", json::Value::flag(records::spouseOf(state, viewer.life.id) == life.id)},
        {"partner", json::Value::flag(records::paired(state, viewer.life.id, life.id))},
        // Friendships are the friends' own records; LOVE time shows none.
        {"friend", 0},
        {"marriage", life.marriage},
        {"transmigration", life.tensei},
        {"invite", json::Value::flag(invites)},
    };
}

json::Object Rooms::inviterJson(World& world, const Account& inviter, const Account& invitee) const {
    const auto& state = world.state();
    const Life& life = inviter.life;
    return json::Object{
        {"type", "invitepartner"},
        {"lifeid", life.id},
        {"nickname", inviter.avatar.nickname},
        {"itemid", inviter.avatar.itemid},
        {"fitemid", inviter.avatar.fitemid},
        {"car", life.car},
        {"sex", life.sex},
        {"money", life.money},
        {"pastlifetotalmoney", life.pastlifetotalmoney},
        {"masu", life.masu},
        {"job", life.job},
        {"heart", records::pairHearts(state, life.id, invitee.life.id)},
        {"spouse", json::Value::flag(records::spouseOf(state, invitee.life.id) == life.id)},
        {"partner", json::Value::flag(records::paired(state, life.id, invitee.life.id))},
        {"friend", 0},
        {"marriage", life.marriage},
    };
}

Rooms::Invitation* Rooms::invitation(std::string_view key) {
    const auto found = std::find_if(m_invitations.begin(), m_invitations.end(),
                                    [&](const Invitation& invitation) { return invitation.key == key; });
    return key.empty() || found == m_invitations.end() ? nullptr : &*found;
}

Rooms::Invitation* Rooms::invitationBetween(int from, int to) {
    const auto found = std::find_if(m_invitations.begin(), m_invitations.end(), [&](const Invitation& invitation) {
        return invitation.from == from && invitation.to == to;
    });
    return found == m_invitations.end() ? nullptr : &*found;
}

void Rooms::dropInvitation(const Invitation* gone) {
    std::erase_if(m_invitations, [&](const Invitation& invitation) { return &invitation == gone; });
}

std::optional<std::string> Rooms::refusal(World& world, const Account& inviter, const Account& partner) {
    const auto& state = world.state();
    if (!openWindow(world)) return kClosed;
    if (!inviter.computer && !entered(world, inviter.life.id)) return kInviterAbsent;
    if (inviter.life.marriage && records::spouseOf(state, inviter.life.id) != partner.life.id) return kInviterMarried;
    if (!inviter.computer && inviter.avatar.loveticket < 1) return kNoTicket;
    const bool listed = partner.computer ? computerLife(world, partner.life.id) : entered(world, partner.life.id);
    if (!listed || partner.life.id == inviter.life.id || partner.life.sex == inviter.life.sex) return kPartnerAbsent;
    if (partner.life.marriage && records::spouseOf(state, partner.life.id) != inviter.life.id) return kPartnerMarried;
    if (busy(partner.life.id) || busy(inviter.life.id)) return kPartnerAbsent;
    return std::nullopt;
}

// The requests of the lobby.

void Rooms::passTime(World& world, Account& account) {
    load(world);
    // Worked out anew for every answer, so not worth a save of their own: a request that is refused changes nothing.
    account.life.ltopen = openWindow(world) ? 1 : 0;
    account.life.ltremain = m_schedule.secondsToChange(world.seconds(), world.dayOffsetSeconds());
}

Reply Rooms::checkLoveTime(Call& call) {
    auto& world = call.world();
    load(world);
    const int remain = m_schedule.secondsToChange(world.seconds(), world.dayOffsetSeconds());
    Reply reply = openWindow(world) ? Reply::ok() : Reply::ng();
    reply.body.set("ltremain", remain);
    return reply;
}

Reply Rooms::loveTimeList(Call& call) {
    load(call.world());
    return Reply::ok({{"lovetime", m_schedule.listJson(call.world().seconds(), call.world().dayOffsetSeconds())}});
}

Reply Rooms::entry(Call& call) {
    auto& world = call.world();
    load(world);
    const auto window = openWindow(world);
    const Account& account = call.account();
    if (!window) return Reply::ng(kClosed);
    if (account.life.phase != LifePhase::playing || !validSex(account.life.sex)) return Reply::ng(kInviterAbsent);
    Entrant& entrant = m_entrants[account.life.id];
    if (entrant.slot != window->start) {
        entrant = {.slot = window->start,
                   .enteredAt = world.milliseconds(),
                   .nextComputerInvite = world.milliseconds() + kFirstComputerInvite};
    }
    return Reply::ok();
}

Reply Rooms::entryList(Call& call) {
    auto& world = call.world();
    load(world);
    if (!openWindow(world)) return Reply::ng(kClosed);
    const int me = call.account().life.id;
    if (!entered(world, me)) return Reply::ng(kInviterAbsent);
    json::Array list;
    for (const int life : entrants(world)) {
        const Account* viewer = world.state().accountByLife(me);
        const Account* entrant = world.state().accountByLife(life);
        // The other sex only.
        if (!viewer || !entrant || life == me || entrant->life.sex == viewer->life.sex) continue;
        list.push_back(entrantJson(world, *viewer, *entrant));
    }
    // The invitation popup then asks the realtime server whether its choice is still there, so that a game with
    // the computer can stand in for one who has left.
    return Reply::ok({{"marriage", 1}, {"entrylist", std::move(list)}});
}

Reply Rooms::invite(Call& call, bool computer) {
    auto& world = call.world();
    load(world);
    const auto tolid = call.integer("tolid");
    if (!tolid) return Reply::badRequest();
    const int me = call.account().life.id;
    const Account* partner = world.state().accountByLife(*tolid);
    if (!partner) return Reply::ng(kPartnerAbsent);
    if (auto why = refusal(world, call.account(), *partner)) return Reply::ng(*why);
    if (!computer && !present(world, *tolid)) return Reply::ng(kPartnerAbsent);

    // One invitation at a time: a new one takes the place of the last.
    std::vector<Invitation> replaced;
    std::erase_if(m_invitations, [&](const Invitation& old) {
        if (old.from != me) return false;
        replaced.push_back(old);
        return true;
    });
    for (const Invitation& old : replaced) {
        if (!old.announced) continue;
        if (Connection* other = world.connectionOfLife(old.to)) {
            world.send(other->id, json::Object{{"type", "invitecancelpartner"}, {"lifeid", me}});
        }
    }
    Invitation made{.key = world.random().word(kKeyLength, kKeyLetters),
                    .from = me,
                    .to = *tolid,
                    .computer = computer,
                    .at = world.milliseconds()};
    m_invitations.push_back(made);
    return Reply::ok({{"lovekey", made.key}});
}

Reply Rooms::reply(Call& call) {
    auto& world = call.world();
    load(world);
    const auto key = call.text("lovekey");
    const auto res = call.integer("res");
    if (!key || !res) return Reply::badRequest();
    const Account& me = call.account();
    Invitation* invited = invitation(*key);
    if (!openWindow(world)) return Reply::ng(kClosed);
    if (!invited || invited->to != me.life.id || invited->computer) return Reply::ng(kPartnerAbsent);
    if (*res != 1) {
        invited->reply = 0;
        return Reply::ok();
    }
    const Account* inviter = world.state().accountByLife(invited->from);
    if (!inviter) return Reply::ng(kPartnerAbsent);
    if (!entered(world, me.life.id)) return Reply::ng(kInviterAbsent);
    if (me.life.marriage && records::spouseOf(world.state(), me.life.id) != inviter->life.id) {
        return Reply::ng(kInviterMarried);
    }
    if (inviter->life.marriage && records::spouseOf(world.state(), inviter->life.id) != me.life.id) {
        return Reply::ng(kPartnerMarried);
    }
    const bool inviterThere = inviter->computer ? !busy(inviter->life.id) : present(world, inviter->life.id);
    if (!inviterThere || busy(me.life.id)) return Reply::ng(kPartnerAbsent);
    invited->reply = 1;
    return Reply::ok();
}

// The messages of the lobby.

void Rooms::checkEntry(World& world, ConnectionId connection, int /*life*/, const json::Value& message) {
    const int partner = message["partnerid"].integer32();
    world.send(connection, json::Object{{"type", "checkentry"}, {"entry", json::Value::flag(present(world, partner))}});
}

void Rooms::inviteMessage(World& world, ConnectionId connection, int life, const json::Value& message) {
    Invitation* made = invitation(message["key"].text());
    const int partner = message["partnerid"].integer32();
    if (!made || made->from != life || made->to != partner || made->computer || made->announced) {
        world.send(connection, json::Object{{"type", "error"}, {"reason", kInvitationGone}});
        return;
    }
    const Account* inviter = world.state().accountByLife(life);
    const Account* invitee = world.state().accountByLife(partner);
    if (!inviter || !invitee || !present(world, partner)) {
        dropInvitation(made);
        world.send(connection, json::Object{{"type", "error"}, {"reason", kPartnerGone}});
        return;
    }
    made->announced = true;
    made->at = world.milliseconds();
    world.send(connection, json::Object{{"type", "invite"}});
    if (!invitee->computer) {
        auto announced = inviterJson(world, *inviter, *invitee);
        json::Object withKey{{"type", "invitepartner"}, {"key", made->key}};
        for (const auto& member : announced.members()) {
            if (member.key != "type") withKey.set(member.key, member.value);
        }
        world.send(world.connectionOfLife(partner)->id, withKey);
        return;
    }
    // A computer player who waits in the lobby takes every invitation, after a moment's thought.
    const std::string key = made->key;
    m_tasks.push_back({world.milliseconds() + kComputerAccepts, [this, key](World& later) {
                           Invitation* waiting = invitation(key);
                           if (!waiting || busy(waiting->to) || busy(waiting->from)) return;
                           const int from = waiting->from;
                           const int to = waiting->to;
                           if (!later.connectionOfLife(from)) return;
                           dropInvitation(waiting);
                           startGame(later, from, to, false);
                       }});
}

void Rooms::invited(World& world, ConnectionId connection, int life, const json::Value& message) {
    Invitation* accepted = invitation(message["key"].text());
    const int inviter = message["partnerid"].integer32();
    if (!accepted || accepted->to != life || accepted->from != inviter || accepted->computer) {
        world.send(connection, json::Object{{"type", "error"}, {"reason", kInvitationGone}});
        return;
    }
    if (accepted->reply != 1) {
        world.send(connection, json::Object{{"type", "error"}, {"reason", kNotAccepted}});
        return;
    }
    const bool inviterThere = computerLife(world, inviter) ? !busy(inviter) : present(world, inviter);
    if (!inviterThere || busy(life)) {
        dropInvitation(accepted);
        world.send(connection, json::Object{{"type", "invitedisconnect"}, {"lifeid", inviter}});
        world.send(connection, json::Object{{"type", "error"}, {"reason", kPartnerGone}});
        return;
    }
    dropInvitation(accepted);
    startGame(world, inviter, life, false);
}

void Rooms::invitedCPU(World& world, ConnectionId connection, int life, const json::Value& message) {
    Invitation* made = invitation(message["key"].text());
    const int partner = message["partnerid"].integer32();
    if (!made || made->from != life || made->to != partner || !made->computer || busy(life)) {
        world.send(connection, json::Object{{"type", "error"}, {"reason", kInvitationGone}});
        return;
    }
    dropInvitation(made);
    // The partner is drawn from the server's own records; what the message says of them is not taken.
    startGame(world, life, partner, true);
}

void Rooms::inviteCancel(World& world, ConnectionId connection, int life, const json::Value& message) {
    const int partner = message["partnerid"].integer32();
    if (Invitation* made = invitationBetween(life, partner)) dropInvitation(made);
    // Sent after every acceptance too: the invitation leaves the partner's list, and a game goes on.
    if (Connection* other = world.connectionOfLife(partner)) {
        world.send(other->id, json::Object{{"type", "invitecancelpartner"}, {"lifeid", life}});
    }
    world.send(connection, json::Object{{"type", "invitecancel"}});
}

void Rooms::invitedCancel(World& world, ConnectionId connection, int life, const json::Value& message) {
    const int inviter = message["partnerid"].integer32();
    Invitation* declined = invitationBetween(inviter, life);
    if (!declined) return;
    dropInvitation(declined);
    world.send(connection, json::Object{{"type", "invitedcancel"}});
    if (Connection* other = world.connectionOfLife(inviter)) {
        world.send(other->id, json::Object{{"type", "invitedcancelpartner"}, {"lifeid", life}});
    }
}

void Rooms::startGame(World& world, int inviter, int invitee, bool standIn) {
    Game game;
    game.id = ++m_lastGame;
    const auto fixed = records::fixedGameType(world.state());
    game.type = fixed ? *fixed : static_cast<int>(world.random().between(kQuestion, kMeeting));
    game.heartBefore = records::pairHearts(world.state(), inviter, invitee);
    for (const int side : {0, 1}) {
        const int life = side == 0 ? inviter : invitee;
        Side& playing = game.sides[side];
        playing.life = life;
        playing.standIn = side == 1 && standIn;
        const Connection* open = world.connectionOfLife(life);
        playing.connection = open && !playing.standIn ? open->id : 0;
    }
    if (game.type == kQuestion) {
        // Different questions, in an order of the server's choosing.
        std::vector<int> all(kLoveCheckQuestions);
        for (int i = 0; i < kLoveCheckQuestions; ++i) all[i] = i;
        for (int i = 0; i < m_rules.questions && i < kLoveCheckQuestions; ++i) {
            std::swap(all[i], all[world.random().between(i, kLoveCheckQuestions - 1)]);
            game.questions.push_back(all[i]);
        }
    }
    // The invitations made by or to either of the two go: whoever holds one in the list sees it withdrawn, and
    // whoever else had invited either of the two hears that they are taken.
    std::vector<Invitation> taken;
    std::erase_if(m_invitations, [&](const Invitation& invitation) {
        const bool involved = invitation.from == inviter || invitation.from == invitee || invitation.to == inviter ||
                              invitation.to == invitee;
        if (involved) taken.push_back(invitation);
        return involved;
    });
    for (const Invitation& invitation : taken) {
        if (!invitation.announced) continue;
        if (Connection* holder = world.connectionOfLife(invitation.to)) {
            world.send(holder->id, json::Object{{"type", "invitecancelpartner"}, {"lifeid", invitation.from}});
        }
        const bool toThem = invitation.to == inviter || invitation.to == invitee;
        if (!toThem) continue;
        if (Connection* other = world.connectionOfLife(invitation.from)) {
            world.send(other->id, json::Object{{"type", "invitedcancelpartner"}, {"lifeid", invitation.to}});
        }
    }
    Game& started = m_games.emplace(game.id, std::move(game)).first->second;
    send(world, started.sides[1], pairingJson(world, started, 1, "invited"));
    send(world, started.sides[0], pairingJson(world, started, 0, "invitedpartner"));
    advance(world, started);
}

void Rooms::computerInvitations(World& world) {
    const std::int64_t now = world.milliseconds();
    // Invitations of computer players that nobody answered are withdrawn.
    std::vector<Invitation> withdrawn;
    std::erase_if(m_invitations, [&](const Invitation& invitation) {
        const bool stale = invitation.reply == -1 && computerLife(world, invitation.from) &&
                           now - invitation.at >= kComputerInviteWaits;
        if (stale) withdrawn.push_back(invitation);
        return stale;
    });
    for (const Invitation& invitation : withdrawn) {
        if (Connection* other = world.connectionOfLife(invitation.to)) {
            world.send(other->id, json::Object{{"type", "invitecancelpartner"}, {"lifeid", invitation.from}});
        }
    }
    if (!openWindow(world)) return;
    for (auto& [life, entrant] : m_entrants) {
        if (entrant.nextComputerInvite > now || !present(world, life)) continue;
        const Account* player = world.state().accountByLife(life);
        if (!player || player->life.marriage) continue;
        const bool waiting =
            std::any_of(m_invitations.begin(), m_invitations.end(),
                        [&, life = life](const Invitation& i) { return i.to == life && computerLife(world, i.from); });
        if (waiting) continue;
        std::vector<const Account*> suitors;
        for (const auto& computer : records::computers(world.state(), world.catalogue())) {
            const Account* account = world.state().account(computer.accountId);
            if (computer.present && account && account->life.sex != player->life.sex && !account->life.marriage &&
                !busy(account->life.id)) {
                suitors.push_back(account);
            }
        }
        if (suitors.empty()) continue;
        entrant.nextComputerInvite = now + kComputerInviteEvery;
        const Account* suitor = suitors[world.random().between(0, static_cast<std::int64_t>(suitors.size()) - 1)];
        Invitation made{.key = world.random().word(kKeyLength, kKeyLetters),
                        .from = suitor->life.id,
                        .to = life,
                        .announced = true,
                        .at = now};
        m_invitations.push_back(made);
        auto announced = inviterJson(world, *suitor, *player);
        announced.set("key", made.key);
        world.send(world.connectionOfLife(life)->id, announced);
    }
}

void Rooms::tick(World& world) {
    load(world);
    records::makeComputers(world);
    const std::int64_t now = world.milliseconds();
    // Tasks that come due may add others, which wait for a later tick.
    std::vector<Task> due;
    std::erase_if(m_tasks, [&](Task& task) {
        if (task.due > now) return false;
        due.push_back(std::move(task));
        return true;
    });
    std::sort(due.begin(), due.end(), [](const Task& a, const Task& b) { return a.due < b.due; });
    for (Task& task : due) task.run(world);
    // The entrants of slots gone by are forgotten.
    const auto window = openWindow(world);
    std::erase_if(m_entrants, [&](const auto& entry) { return !window || entry.second.slot != window->start; });
    computerInvitations(world);
}

}  // namespace mirufo::server::love
