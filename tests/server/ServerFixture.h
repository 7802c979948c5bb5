#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "server/core/Core.h"
#include "server/core/Json.h"
#include "tests/support/TemporaryFolder.h"

namespace mirufo::server::test {

/// A core of its own in a temporary data folder, on a set clock, with the project's catalogue.
class ServerTest : public ::testing::Test {
protected:
    // 2027-01-15 03:00 UTC: well inside a day.
    static constexpr std::int64_t kStart = 1'800'000'000'000;

    void SetUp() override { start(); }

    void start(std::function<void(Registry&)> extra = {}) {
        m_core.reset();
        m_core = std::make_unique<Core>(Config{.dataDir = m_folder / "data",
                                               .resources = m_folder / "hd",
                                               .content = MIRUFO_CONTENT_DIR,
                                               .extraHandlers = std::move(extra)},
                                        m_clock, 7);
    }

    Core& core() { return *m_core; }

    /// The answer of a game request as JSON; a failed test when it is no JSON object.
    json::Value post(const std::string& path, const form::Fields& fields = {}, const std::string& key = {}) {
        const auto answer = m_core->handle(Request::api(path, fields, key));
        EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
        auto value = json::parse(answer.body);
        EXPECT_TRUE(value && value->isObject()) << path << ": " << answer.body;
        return value ? *value : json::Value();
    }

    /// A registered player's login key.
    std::string registerPlayer(const std::string& nickname = "みるく") {
        const auto answer = post("/regist.api", {{"nickname", nickname}, {"sex", "m"}});
        EXPECT_EQ(answer["status"].text(), "OK");
        return answer["key"].text();
    }

    std::string registerAndStart(const std::string& sex = "f", const std::string& car = "3") {
        auto key = registerPlayer();
        EXPECT_EQ(post("/onStartSelection.api", {{"sex", sex}, {"car", car}}, key)["status"].text(), "OK");
        return key;
    }

    std::string stateBytes() const {
        std::ifstream in(m_folder / "data" / "server.json", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    mirufo::test::TemporaryFolder m_folder;
    SetClock m_clock{kStart};
    std::unique_ptr<Core> m_core;
};

}  // namespace mirufo::server::test
