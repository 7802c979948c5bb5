/*
 * Starts the real game against a server in the same process and offers the tests taps, looks at
 * the screen and access to the account. SetUp builds the server core, routes its address to
 * answer() and only then starts the player, whose first launch is tapped through to the main menu.
 * A call of the game to that address goes through answer(), which notes the path and either
 * refuses it or hands it to the core; give(), edit() and account() reach into the same core.
 */
#include "tests/items/play/ItemJourney.h"

#include <cctype>
#include <cstdlib>

#include "engine/storage/Settings.h"
#include "server/handlers/ItemBox.h"

namespace mirufo::test {
namespace {

std::string baseName(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

/// Where the game finds the test's own server.
constexpr auto kServer = "http://items.test";

constexpr float kGridLeft = 230;
constexpr float kGridBottom = 53;

/// What other parts of the game still owe.
const std::vector<std::string> kNotYetMade = {"main_carsheet.plist", "main_car_6.png"};

}  // namespace

engine::HttpAnswer ItemJourney::answer(const engine::HttpCall& call) {
    server::Request request;
    request.method = call.method == engine::HttpMethod::Post ? "POST" : "GET";
    // Leaves the part after the server's address, such as /getItem.api, which is the form that
    // refuse() and requested() compare with.
    request.path = call.url.substr(std::string_view(kServer).size());
    for (const std::string& line : call.headers) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Skips the colon and the space after it. For a line that ends at the colon, colon + 2
        // lies past the end and substr would throw, so the size is taken and the value is empty.
        request.headers[name] = line.substr(std::min(line.size(), colon + 2));
    }
    request.body = call.body;
    // Noted before the refusal is looked up, so requested() counts refused calls too.
    m_requests.push_back(request.path);
    if (std::find(m_refused.begin(), m_refused.end(), request.path) != m_refused.end()) {
        // A refusal is an ordinary HTTP 200 whose body says NG, and the core never hears of the
        // request, so the account stays as it was.
        return {200, R"({"status":"NG"})", {}};
    }
    const server::Answer answered = m_core->handle(request);
    return {answered.status, answered.body, {}};
}

void ItemJourney::give(std::initializer_list<int> items) {
    m_core->inspect([&](server::World& world) {
        for (const int id : items) EXPECT_TRUE(server::itembox::give(world, world.state().accounts.back(), id)) << id;
    });
}

void ItemJourney::edit(const std::function<void(server::Account&)>& change) {
    m_core->inspect([&](server::World& world) {
        change(world.state().accounts.back());
        world.changed();
    });
}

// A copy of the moment; ask again after a later request to see its effect.
server::Account ItemJourney::account() {
    server::Account copy;
    m_core->inspect([&](server::World& world) { copy = world.state().accounts.back(); });
    return copy;
}

void ItemJourney::TearDown() {
    // The player goes first, so that no game is left to call when the route, which holds this
    // fixture, is taken away.
    player.reset();
    engine::InMemoryHttp::getInstance()->unroute(kServer);
}

void ItemJourney::SetUp() {
    m_core = std::make_unique<server::Core>(server::Config{.dataDir = folder / "server", .content = MIRUFO_CONTENT_DIR},
                                            m_clock, 7);
    engine::InMemoryHttp::getInstance()->route(kServer, [this](const engine::HttpCall& call) { return answer(call); });
    host::Options options;
    options.apiUrl = kServer;
    options.dataDir = (folder / "data").string();
    options.assetDir = MIRUFO_ASSET_DIR;
    options.seed = 7;
    std::string error;
    player = drive::Player::start(options, error);
    ASSERT_TRUE(player) << error;
    ASSERT_TRUE(waitFor("start_text_name.png"));
    if (sees("tutorial_start.png")) tap({240, 160});
    tap({240, 186});
    ASSERT_TRUE(player->type("みるく"));
    ASSERT_TRUE(press("common_game_btn_next.png"));
    ASSERT_TRUE(waitFor("start_text_sex.png"));
    ASSERT_TRUE(press("start_pin_women.png"));
    ASSERT_TRUE(waitFor("start_text_car.png"));
    ASSERT_TRUE(press("start_car_red.png"));
    ASSERT_TRUE(waitFor("start_text_check.png"));
    ASSERT_TRUE(press("start_btn_start.png"));
    ASSERT_TRUE(waitFor("main_menu_close.png"));
    player->wait(1);
}

bool ItemJourney::sees(const std::string& picture) {
    const auto look = player->look();
    return std::any_of(look.pictures.begin(), look.pictures.end(),
                       [&](const auto& seen) { return baseName(seen.name) == picture; });
}

bool ItemJourney::reads(const std::string& text) {
    const auto look = player->look();
    return std::find(look.texts.begin(), look.texts.end(), text) != look.texts.end();
}

// Looks before it waits, so a picture already there costs just the 0.4 seconds; with a limit of 0
// it returns false without a look.
bool ItemJourney::waitFor(const std::string& picture, double limit) {
    for (double waited = 0; waited < limit; waited += 0.1) {
        if (sees(picture)) {
            player->wait(0.4);
            return true;
        }
        player->wait(0.1);
    }
    return false;
}

bool ItemJourney::press(const std::string& picture) {
    const bool pressed = player->press(picture);
    player->wait(0.5);
    return pressed;
}

void ItemJourney::tap(engine::Point at, double wait) {
    player->tap(at);
    player->wait(wait);
}

std::vector<std::string> ItemJourney::missing() {
    std::vector<std::string> missing;
    for (const std::string& name : player->look().missing) {
        if (std::find(kNotYetMade.begin(), kNotYetMade.end(), baseName(name)) == kNotYetMade.end()) {
            missing.push_back(name);
        }
    }
    return missing;
}

void ItemJourney::shot(const std::string& name) {
    // Screenshots go where the developer asks for them, and nowhere by default.
    if (const char* folder = std::getenv("MIRUFO_SHOTS")) player->shot(std::string(folder) + "/" + name + ".png");
}

void ItemJourney::tapCell(int index) {
    // Cells are 74 apart in columns of three, the top row at 157 over the grid's foot.
    tap({kGridLeft + 12 + 74.f * static_cast<float>(index / 3) + 25,
         kGridBottom + 157 - 71.f * static_cast<float>(index % 3) + 25});
}

long ItemJourney::requested(const std::string& path) const {
    return std::count(m_requests.begin(), m_requests.end(), path);
}

void ItemJourney::openItemBox(bool tutorialDone) {
    // Without the flag the setting is left alone, so a new player gets the tutorial.
    if (tutorialDone) engine::Settings::getInstance()->setBool("tutorial_itemmix", true);
    if (!sees("main_menu_btn_item.png")) {
        ASSERT_TRUE(press("main_menu_close.png"));
    }
    ASSERT_TRUE(press("main_menu_btn_item.png"));
    ASSERT_TRUE(waitFor("itembox_back.png"));
}

}  // namespace mirufo::test
