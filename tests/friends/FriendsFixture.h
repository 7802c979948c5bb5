#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "api/records/StatusFill.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "server/core/Core.h"
#include "server/core/Form.h"
#include "tests/app-widgets/WidgetFixture.h"
#include "toolkit/views/KELButtonView.h"

namespace mirufo::test {

/// A player of the local server: the login key and what the server knows of the account.
struct Player {
    std::string key;
    int id = 0;
    std::string icode;
    int lifeId = 0;
    std::string nickname;
};

/// One request as the game sent it: the path and the decoded body.
struct Sent {
    std::string path;
    server::form::Fields fields;

    std::string field(const std::string& key) const {
        for (const auto& [name, value] : fields) {
            if (name == key) return value;
        }
        return "<none>";
    }
};

/// The friend screens on a running scene with the game's art, talking to a local server of their own in memory:
/// every request the game sends is noted, and a test may answer one path its own way.
class FriendsScreenTest : public WidgetTest {
protected:
    static constexpr const char* kServer = "http://friends.test";

    void SetUp() override {
        WidgetTest::SetUp();
        // The clothes' pictures come with the items' art.
        for (const char* foot : {"item101.png", "item102.png", "item103.png"}) standIn(foot, "friend_list_heart.png");
        for (int costume = 1; costume <= 4; ++costume) {
            for (const char* part : {"body", "head"}) {
                for (const char* sex : {"m", "f"}) {
                    standIn("item" + std::to_string(costume) + "_" + part + "_" + sex + ".png",
                            "friend_icon_friend.png");
                }
            }
        }
        m_core = std::make_unique<server::Core>(
            server::Config{.dataDir = m_serverFolder / "data", .resources = {}, .content = MIRUFO_CONTENT_DIR}, m_clock,
            11);
        g_oAPI.setServerURL(kServer);
        g_oAPI.setParamServerURL(kServer);
        engine::InMemoryHttp::getInstance()->route(kServer, [this](const engine::HttpCall& call) {
            server::Request request;
            request.path = call.url.substr(std::string_view(kServer).size());
            for (const std::string& line : call.headers) {
                const auto colon = line.find(':');
                if (colon == std::string::npos) continue;
                std::string name = line.substr(0, colon);
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                request.headers[name] = line.substr(std::min(line.size(), colon + 2));
            }
            request.body = call.body;
            sent.push_back({request.path, server::form::read(call.body, 64).value_or(server::form::Fields{})});
            if (const auto found = overrides.find(request.path); found != overrides.end()) {
                return engine::HttpAnswer{200, found->second(sent.back()), {}};
            }
            const auto answer = m_core->handle(request);
            return engine::HttpAnswer{answer.status, answer.body, {}};
        });
    }

    void TearDown() override {
        WidgetTest::TearDown();
        engine::InMemoryHttp::getInstance()->unroute(kServer);
    }

    server::Core& core() { return *m_core; }

    /// The answer of a request made straight to the server, as another device would.
    server::json::Value post(const std::string& path, const server::form::Fields& fields, const std::string& key) {
        const auto answer = m_core->handle(server::Request::api(path, fields, key));
        auto value = server::json::parse(answer.body);
        EXPECT_TRUE(value) << path << ": " << answer.body;
        return value ? *value : server::json::Value();
    }

    /// A new player in a first life.
    Player join(const std::string& nickname, const std::string& sex = "f") {
        Player player;
        player.nickname = nickname;
        player.key = post("/regist.api", {{"nickname", nickname}, {"sex", sex}}, "")["key"].text();
        // The computer players come, and welcome the newcomer, between requests.
        m_core->tick();
        EXPECT_EQ(post("/onStartSelection.api", {{"sex", sex}, {"car", "2"}}, player.key)["status"].text(), "OK");
        m_core->inspect([&](server::World& world) {
            const auto* account = world.state().accountByKey(player.key);
            player.id = account->id;
            player.icode = account->avatar.icode;
            player.lifeId = account->life.id;
        });
        return player;
    }

    /// The game is now this player's: its login key, and its account and life as the status says.
    void playAs(const Player& player) {
        engine::Settings::getInstance()->setString("loginkey", player.key);
        const auto status = m_core->handle(server::Request::api("/getStatus.api", {}, player.key));
        const auto object = parseAnswerObject(status.body);
        ASSERT_TRUE(object);
        fillAvatarAndLife(JsonReader(&*object));
    }

    /// Lets the game run, a frame at a time, for so many seconds.
    void run(float seconds) { frames(static_cast<int>(seconds * 60) + 1); }

    /// The paths of the requests sent since the last look.
    std::vector<std::string> takePaths() {
        std::vector<std::string> paths;
        for (const auto& one : sent) paths.push_back(one.path);
        sent.clear();
        return paths;
    }

    /// The top-most visible picture of that name that a finger can reach, or null.
    engine::Sprite* findPicture(const std::string& name) const {
        engine::Sprite* found = nullptr;
        scene->walk([&](engine::Node& each) {
            auto* sprite = dynamic_cast<engine::Sprite*>(&each);
            // A picture still popping in, or on its way out, is too small to be meant.
            if (sprite && sprite->getPictureName() == name && visible(sprite) && worldBox(sprite).size.width > 4) {
                found = sprite;
            }
        });
        return found;
    }
    bool sees(const std::string& name) const { return findPicture(name) != nullptr; }
    bool seesText(const std::string& text) const { return contains(textsOf(scene), text); }

    /// Taps the middle of the picture and lets the game answer; false when it is not to be seen.
    bool press(const std::string& name, float settle = 0.6f) {
        engine::Sprite* sprite = findPicture(name);
        if (!sprite) return false;
        touch(centreOf(sprite), settle);
        return true;
    }

    /// A finger on the glass for a moment, as a player taps, and time for the game to answer.
    void touch(engine::Point at, float settle = 0.6f) {
        Finger finger(at);
        frames(2);
        finger.lift();
        run(settle);
    }

    /// A horizontal swipe across the middle of the screen, slow enough not to be thrown.
    void swipe(float fromX, float toX, float y = 160) {
        Finger finger({fromX, y});
        const int steps = 20;
        for (int i = 1; i <= steps; ++i) {
            finger.moveTo({fromX + (toX - fromX) * static_cast<float>(i) / steps, y});
            frames(1);
        }
        run(0.3f);
        finger.lift();
        run(1.0f);
    }

    std::vector<Sent> sent;
    std::map<std::string, std::function<std::string(const Sent&)>> overrides;

private:
    TemporaryFolder m_serverFolder;
    server::SetClock m_clock{1'800'000'000'000};
    std::unique_ptr<server::Core> m_core;
};

}  // namespace mirufo::test
