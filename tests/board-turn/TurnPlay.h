#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <picojson.h>

#include "app/widgets/VQRouletteLayer.h"
#include "engine/net/InMemoryHttp.h"
#include "engine/text/Label.h"
#include "tests/board/play/BoardPlay.h"

namespace mirufo::test {

/// The board on its own scene, as BoardPlay has it, with a hand on the answers of the local server: a request can
/// be answered by the test instead, and every request is counted.
class TurnPlay : public BoardPlay {
protected:
    static constexpr auto kServer = "http://local.mirufo.invalid";

    /// From now on the path gets this answer, and is counted.
    void answer(const std::string& path, const std::string& body, int status = 200) {
        routed.push_back(kServer + path);
        engine::InMemoryHttp::getInstance()->route(kServer + path, [this, path, body, status](const engine::HttpCall&) {
            ++asked[path];
            return engine::HttpAnswer{status, body};
        });
    }

    void TearDown() override {
        for (const std::string& route : routed) engine::InMemoryHttp::getInstance()->unroute(route);
        BoardPlay::TearDown();
    }

    /// Lets the game run until the condition holds, for at most `limit` seconds.
    bool waitUntil(const std::function<bool()>& condition, double limit = 20) {
        for (double waited = 0; waited < limit; waited += 0.1) {
            if (condition()) return true;
            player->wait(0.1);
        }
        return condition();
    }

    static picojson::object parse(const std::string& text) {
        picojson::value value;
        picojson::parse(value, text);
        return value.is<picojson::object>() ? value.get<picojson::object>() : picojson::object{};
    }

    VQRouletteLayer* wheel() const {
        return dynamic_cast<VQRouletteLayer*>(
            VQGameLayer::getInstance()->getLayerWithTag(VQGameLayer::kRouletteViewTag));
    }
    /// The quick flick that sets a wheel turning.
    void fling() { player->drag({335, 210}, {335, 110}, 1.0 / 30); }

    template <class T = engine::Node>
    T* child(int tag) const {
        return VQGameLayer::getInstance()->getChildByTag<T>(tag);
    }
    /// The text of a text label of the board, or of its dashboard.
    std::string text(int tag) const {
        auto* label = child<engine::Label>(tag);
        if (!label) {
            if (engine::Node* dashboard = child(VQGameLayer::kDashboardTag))
                label = dashboard->getChildByTag<engine::Label>(tag);
        }
        return label ? label->getString() : "(none)";
    }
    bool seesPicture(const std::string& name) {
        const auto look = player->look();
        return std::any_of(look.pictures.begin(), look.pictures.end(),
                           [&](const auto& seen) { return seen.name.ends_with("/" + name) || seen.name == name; });
    }
    bool readsText(const std::string& wanted) {
        const auto look = player->look();
        return std::find(look.texts.begin(), look.texts.end(), wanted) != look.texts.end();
    }

    std::map<std::string, int> asked;
    std::vector<std::string> routed;
};

}  // namespace mirufo::test
