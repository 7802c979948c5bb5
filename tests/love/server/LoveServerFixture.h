#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/handlers/love/LoveRecords.h"
#include "server/handlers/love/LoveRules.h"
#include "tests/server/ServerFixture.h"

namespace mirufo::server::test {

/// The core with players who come to LOVE time as the game brings them: the realtime connection first, then the
/// entry request. What the core says on each connection waits in that connection's inbox.
class LoveServerTest : public ServerTest {
protected:
    struct Player {
        std::string key;
        int life = 0;
        ConnectionId connection = 0;
    };

    /// A player with a life of that sex, registered on a connection of their own and entered.
    Player join(const std::string& nickname, const std::string& sex) {
        Player player;
        player.key = registerPlayer(nickname);
        EXPECT_EQ(post("/onStartSelection.api", {{"sex", sex}, {"car", "2"}}, player.key)["status"].text(), "OK");
        player.life = post("/getStatus.api", {}, player.key)["life"]["id"].integer32();
        player.connection = core().connect(player.key);
        const auto checknum = heard(player.connection, "checknum");
        EXPECT_EQ(checknum["status"].integer(), 1);
        say(player.connection, regist(player.life));
        EXPECT_EQ(heard(player.connection, "regist")["gametype"].integer(), 0);
        EXPECT_EQ(post("/onLoveTimeEntry.api", {}, player.key)["status"].text(), "OK");
        return player;
    }

    static json::Object regist(int life) {
        return json::Object{{"type", "regist"}, {"lifeid", life}, {"key", ""}, {"nickname", "x"}};
    }

    /// A message of the player's, which names its sender as the game does.
    void say(const Player& player, const json::Object& message) {
        json::Object named{{"type", message["type"]}, {"id", player.life}};
        for (const auto& member : message.members()) {
            if (member.key != "type") named.set(member.key, member.value);
        }
        say(player.connection, named);
    }
    void say(ConnectionId connection, const json::Object& message) { sayText(connection, json::write(message)); }
    void sayText(ConnectionId connection, const std::string& text) {
        core().receive(connection, text);
        collect();
    }

    /// The first message of that type waiting for the connection, and everything before it; a failure when none.
    json::Value heard(ConnectionId connection, const std::string& type) {
        collect();
        auto& inbox = m_inbox[connection];
        while (!inbox.empty()) {
            auto message = inbox.front();
            inbox.pop_front();
            if (message["type"].text() == type) return message;
        }
        ADD_FAILURE() << "no \"" << type << "\" for connection " << connection;
        return {};
    }
    json::Value heard(const Player& player, const std::string& type) { return heard(player.connection, type); }

    /// The types of what waits for the connection, which is then empty.
    std::vector<std::string> types(ConnectionId connection) {
        collect();
        std::vector<std::string> list;
        for (const auto& message : m_inbox[connection]) list.push_back(message["type"].text());
        m_inbox[connection].clear();
        return list;
    }
    std::vector<std::string> types(const Player& player) { return types(player.connection); }

    bool closed(ConnectionId connection) {
        collect();
        return m_closed.count(connection) != 0;
    }

    /// Lets server time pass in the listeners' ticks.
    void wait(double seconds) {
        for (double done = 0; done < seconds; done += 0.1) {
            m_clock.advance(100);
            core().tick();
            collect();
        }
    }

    void fixGame(int type) {
        core().inspect([&](World& world) { love::records::fixGameType(world, type); });
    }

    json::Value status(const Player& player) { return post("/getStatus.api", {}, player.key); }
    int tickets(const Player& player) { return status(player)["avatar"]["loveticket"].integer32(); }

    /// The life id of a computer player of the catalogue, by nickname.
    int computer(const std::string& nickname) {
        int life = 0;
        core().inspect([&](World& world) {
            love::records::makeComputers(world);
            for (const auto& account : world.state().accounts) {
                if (account.computer && account.avatar.nickname == nickname) life = account.life.id;
            }
        });
        return life;
    }

    /// Invites by request and message, as the invitation popup does; the key of the invitation.
    std::string invite(const Player& from, int to) {
        const auto answer = post("/onLoveGameInvite.api", {{"tolid", std::to_string(to)}}, from.key);
        EXPECT_EQ(answer["status"].text(), "OK") << answer["error"].text();
        auto key = answer["lovekey"].text();
        say(from, {{"type", "invite"}, {"partnerid", to}, {"key", key}});
        return key;
    }

    /// Accepts by request and message, as the invitation popup does.
    void accept(const Player& player, int inviter, const std::string& key) {
        const auto answer = post("/onLoveGameReply.api", {{"lovekey", key}, {"res", "1"}}, player.key);
        EXPECT_EQ(answer["status"].text(), "OK") << answer["error"].text();
        say(player, {{"type", "invited"}, {"partnerid", inviter}, {"key", key}});
    }

    /// Two players who meet: `man` invites, `woman` accepts, and both screens start the game.
    void meet(const Player& man, const Player& woman, const char* start) {
        const auto key = invite(man, woman.life);
        heard(woman, "invitepartner");
        accept(woman, man.life, key);
        heard(woman, "invited");
        heard(man, "invitedpartner");
        say(man, {{"type", "invitecancel"}, {"partnerid", woman.life}});
        say(man, {{"type", start}});
        say(woman, {{"type", start}});
    }

    /// Takes what the core has said so far into the inboxes, but for what `deliver` takes elsewhere.
    void collect() {
        for (auto& message : core().takeMessages()) {
            if (deliver(message)) continue;
            if (message.close) m_closed.insert(message.to);
            if (message.text.empty()) continue;
            auto value = json::parse(message.text);
            ASSERT_TRUE(value) << message.text;
            m_inbox[message.to].push_back(std::move(*value));
        }
    }

    /// True when the message went to a connection of the test's own making.
    virtual bool deliver(SocketMessage& /*message*/) { return false; }

private:
    std::map<ConnectionId, std::deque<json::Value>> m_inbox;
    std::set<ConnectionId> m_closed;
};

}  // namespace mirufo::server::test
