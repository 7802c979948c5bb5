#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/client/VQAPI.h"
#include "engine/core/Mailbox.h"
#include "engine/net/InMemoryHttp.h"
#include "tests/api/client/Recorder.h"

namespace mirufo::test {

inline constexpr const char* kServer = "http://game.test";

/// The game server answered inside the process: every request is noted and answered by `reply`.
class RoadTest : public testing::Test {
protected:
    void SetUp() override {
        g_oAPI.setServerURL(kServer);
        g_oAPI.setParamServerURL(kServer);
        // The road alone: no board to build and show the status on.
        g_oAPI.setStatusShown(nullptr);
        engine::InMemoryHttp::getInstance()->route(kServer, [this](const engine::HttpCall& call) {
            calls.push_back(call);
            return reply(call);
        });
    }

    /// Delivers what has arrived, as a frame of the game does.
    static void deliver() { engine::mailbox::deliver(); }

    std::function<engine::HttpAnswer(const engine::HttpCall&)> reply = [](const engine::HttpCall&) {
        return engine::HttpAnswer{200, R"({"status":"OK"})"};
    };
    std::vector<engine::HttpCall> calls;
    engine::Ref<Recorder> screen = engine::make<Recorder>();
};

}  // namespace mirufo::test
