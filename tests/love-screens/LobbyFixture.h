/*
 * Writes the JSON that the lobby's game server answers with and walks a lobby screen from
 * connecting to listing its participants. Answers are looked up when a request comes in, so a test
 * with its own participants sets them before enter, which says the realtime messages in the order
 * the lobby takes them. The finders read the lobby member and so need open or enter first.
 */
#pragma once

#include <string>

#include "app/widgets/VQGameWindow.h"
#include "love/VQGameBridalLayer.h"
#include "tests/love-screens/LoveScreenFixture.h"

namespace mirufo::test {

/// One participant of the entry list, as the game server writes it.
inline std::string entrant(int life, const std::string& name, const std::string& sex = "f",
                           const std::string& extra = "") {
    // The extra fields stand last because picojson keeps the last value of a repeated key:
    // "heart":5 there replaces the 3. The name goes in unescaped, so it must hold no quotes.
    return R"({"avatarid":)" + std::to_string(life + 100) + R"(,"lifeid":)" + std::to_string(life) +
           R"(,"nickname":")" + name + R"(","sex":")" + sex +
           R"(","itemid":2,"fitemid":101,"car":2,"money":5000,"pastlifetotalmoney":700,"masu":12,"job":"パン屋",)"
           R"("heart":3,"heartfull":0,"partner":0,"friend":0,"marriage":0,"spouse":0,"invite":0)" +
           (extra.empty() ? "" : "," + extra) + "}";
}

inline std::string entryList(const std::string& entrants, int marriage = 0) {
    return R"({"status":"OK","marriage":)" + std::to_string(marriage) + R"(,"entrylist":[)" + entrants + "]}";
}

/// The lobby on the board's stand-in, entered: connected, registered and listing.
class LobbyTest : public LoveScreenTest {
protected:
    void SetUp() override {
        LoveScreenTest::SetUp();
        answers["/onLoveTimeEntry.api"] = R"({"status":"OK"})";
        answers["/getLoveTimeEntry.api"] = entryList(entrant(20, "はなこ") + "," + entrant(21, "ゆい"));
    }

    /// Opens the lobby and lets the realtime server take it in.
    VQGameBridalLayer* open() {
        lobby = VQGameBridalLayer::create();
        host->addLayer(lobby);
        frames(2);
        return lobby;
    }
    VQGameBridalLayer* enter(const std::string& registAnswer = R"({"type":"regist","gametype":0,"heart":-1})") {
        open();
        say(R"({"type":"checknum","status":1})");
        say(registAnswer);
        frames(3);
        return lobby;
    }
    VQGameWindow* window() const { return lobby->getChildByTag<VQGameWindow>(VQGameBridalLayer::kWindowTag); }
    // Looked up anew at each call, since a rebuild replaces the list and a kept pointer would go
    // stale.
    engine::Node* list() const {
        VQGameWindow* shown = window();
        return shown ? shown->getChildByTag(VQGameBridalLayer::kListTag) : nullptr;
    }
    VQGameBridalPlayerLayer* popup() const {
        return lobby->getChildByTag<VQGameBridalPlayerLayer>(VQGameBridalLayer::kPopupTag);
    }
    /// Taps the cell's background: the corner below its figure.
    void tapCell(int index) {
        KelKit::KELButtonView* back = button(list(), VQGameBridalLayer::kCellTag + index);
        ASSERT_TRUE(back);
        const engine::Rect box = worldBox(back);
        // Six units in from the corner misses the figure, which can ask a question first instead
        // of opening the popup.
        tap({box.origin.x + 6, box.origin.y + 6});
        frames(3);
    }

    engine::Ref<VQGameBridalLayer> lobby;
};

}  // namespace mirufo::test
