// A paid purchase is never lost and never credited twice: the coin shop runs in a process of its own, which is
// killed with SIGKILL at each step between the store's payment and the server's confirmation, and started again on
// the same data folder and server state. The network drops, holds and cuts the confirmation on the way.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <picojson.h>

#include "server/core/State.h"
#include "tests/support/TemporaryFolder.h"

namespace mirufo::test {
namespace {

/// The coin shop's own process, played a line at a time.
class Rig {
public:
    explicit Rig(const std::filesystem::path& data) {
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(in[1]);
            close(out[0]);
            execl(MIRUFO_PURCHASE_RIG, MIRUFO_PURCHASE_RIG, data.c_str(), MIRUFO_ASSET_DIR, nullptr);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        m_to = in[1];
        m_from = out[0];
    }
    ~Rig() {
        if (m_pid > 0) kill();
        if (m_to >= 0) close(m_to);
        if (m_from >= 0) close(m_from);
    }

    /// The rig's answer to the command; "" when it said nothing within a minute.
    std::string send(const std::string& command) {
        const std::string line = command + "\n";
        if (write(m_to, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "";
        return readLine();
    }
    /// SIGKILL, whatever the process is doing: nothing of it runs any more.
    void kill() {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    std::string readLine() {
        std::string line;
        while (true) {
            const auto end = m_buffer.find('\n');
            if (end != std::string::npos) {
                line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            pollfd ready{m_from, POLLIN, 0};
            if (poll(&ready, 1, 60'000) <= 0) return "";
            char chunk[512];
            const ssize_t got = read(m_from, chunk, sizeof chunk);
            if (got <= 0) return "";
            m_buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    pid_t m_pid = -1;
    int m_to = -1;
    int m_from = -1;
    std::string m_buffer;
};

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

picojson::object fileObject(const std::filesystem::path& path) {
    picojson::value value;
    const std::string text = fileText(path);
    if (text.empty() || !picojson::parse(value, text).empty() || !value.is<picojson::object>()) return {};
    return value.get<picojson::object>();
}

/// One step of a scenario: a command for the rig, or a kill followed by a fresh start.
constexpr auto kKill = "KILL";

struct Scenario {
    const char* name;
    const char* what;
    std::vector<std::string> steps;
    /// Coin packs of 100 that end up paid.
    int paid;
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.what;
}

// Opening the purchase popup of the first pack (100 coins) and asking the store for it.
const std::vector<std::string> kAskStore = {"tap 410 241", "press common_avatar_btn_buy.png"};

std::vector<std::string> with(std::vector<std::string> steps, const std::vector<std::string>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

class PurchaseKillTest : public ::testing::TestWithParam<Scenario> {
protected:
    std::filesystem::path data() const { return m_folder / "data"; }

    int serverCoins() const {
        const server::State state = server::StateFile(data() / "server").load();
        for (const auto& account : state.accounts) {
            if (account.avatar.nickname == "かいもの") return account.avatar.coin;
        }
        return -1;
    }
    std::size_t ledgerEntries() const {
        server::State state = server::StateFile(data() / "server").load();
        return state.sections["shop"]["ledger"].object().size();
    }
    /// The purchase the device keeps, and those that wait behind it.
    bool deviceKeeps() const {
        const auto settings = fileObject(data() / "settings.json");
        for (const char* key : {"gplay_purchase_data", "gplay_purchase_signature", "gplay_purchase_waiting"}) {
            const auto found = settings.find(key);
            if (found != settings.end() && found->second.is<std::string>() &&
                !found->second.get<std::string>().empty()) {
                return true;
            }
        }
        return false;
    }
    std::size_t storeHolds() const {
        const auto store = fileObject(data() / "store.json");
        const auto payments = store.find("payments");
        if (payments == store.end() || !payments->second.is<picojson::array>()) return 0;
        return payments->second.get<picojson::array>().size();
    }

    TemporaryFolder m_folder;
};

TEST_P(PurchaseKillTest, APaidPurchaseIsCreditedOnceWhateverHappens) {
    const Scenario& scenario = GetParam();
    auto rig = std::make_unique<Rig>(data());
    ASSERT_EQ(rig->send("start"), "ok");
    const int before = serverCoins();
    ASSERT_GT(before, 0);
    for (const std::string& step : scenario.steps) {
        if (step == kKill) {
            rig->kill();
            rig = std::make_unique<Rig>(data());
            ASSERT_EQ(rig->send("start"), "ok") << "a start after the kill";
            continue;
        }
        EXPECT_EQ(rig->send(step).substr(0, 2), "ok") << step;
    }
    // Whatever came before, one more start settles what was kept.
    rig->kill();
    rig = std::make_unique<Rig>(data());
    ASSERT_EQ(rig->send("start"), "ok");
    rig->send("wait 1");
    EXPECT_EQ(serverCoins(), before + 100 * scenario.paid);
    EXPECT_EQ(ledgerEntries(), static_cast<std::size_t>(scenario.paid));
    EXPECT_FALSE(deviceKeeps());
    EXPECT_EQ(storeHolds(), 0u);

    // Nothing is left to block buying again.
    for (const std::string& step : with(kAskStore, {"confirm", "wait 0.5", "press friend_close.png", "wait 1"})) {
        rig->send(step);
    }
    EXPECT_EQ(serverCoins(), before + 100 * (scenario.paid + 1));
    EXPECT_EQ(rig->send("state"), "ok none none " + std::to_string(before + 100 * (scenario.paid + 1)));
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, PurchaseKillTest,
    ::testing::Values(
        Scenario{"StoreAsking", "the store asks, and the game is killed before the player answers",
                 with(kAskStore, {kKill}), 0},
        Scenario{"AnswerHeld", "paid; the server has credited it, its answer is still on the way",
                 with(kAskStore, {"hold", "confirm", kKill}), 1},
        Scenario{"Dropped", "paid; the confirmation never reached the server",
                 with(kAskStore, {"drop", "confirm", kKill}), 1},
        Scenario{"Cut", "paid; the answer was cut on its way", with(kAskStore, {"spoil", "confirm", kKill}), 1},
        Scenario{"CutThenRetried", "paid; the answer was cut, the retry went out",
                 with(kAskStore, {"spoil", "confirm", "press common_system_btn_retry.png", kKill}), 1},
        Scenario{"CutThenLater", "paid; the answer was cut and the player left it for later",
                 with(kAskStore, {"spoil", "confirm", "press coinshop_btn_later.png", "wait 1", kKill}), 1},
        Scenario{"KilledAgainOnRestart", "paid; killed again while the start sent it once more",
                 with(kAskStore, {"hold", "confirm", kKill, "hold", kKill}), 1},
        Scenario{"ConfirmedBeforeClose", "paid and confirmed; killed before the popup closed",
                 with(kAskStore, {"confirm", "wait 0.5", kKill}), 1}),
    [](const ::testing::TestParamInfo<Scenario>& shown) { return std::string(shown.param.name); });

/// The states a kill inside one step leaves on the disk: the store has taken the payment and the game has not yet
/// heard of it, or the game keeps it and the store has not yet let it go.
class KeptOnDiskTest : public PurchaseKillTest {
protected:
    void SetUp() override {
        Rig first(data());
        ASSERT_EQ(first.send("start"), "ok");
        first.kill();
        m_before = serverCoins();
    }
    void writeStore(const std::string& purchase, const std::string& signature) {
        picojson::object payment{{"productId", picojson::value("mirufo.coin100")},
                                 {"data", picojson::value(purchase)},
                                 {"signature", picojson::value(signature)}};
        picojson::object store{{"orders", picojson::value(1.0)},
                               {"payments", picojson::value(picojson::array{picojson::value(payment)})}};
        std::ofstream(data() / "store.json") << picojson::value(store).serialize();
    }
    void keepOnDevice(const std::string& purchase, const std::string& signature) {
        auto settings = fileObject(data() / "settings.json");
        settings["gplay_purchase_data"] = picojson::value(purchase);
        settings["gplay_purchase_signature"] = picojson::value(signature);
        std::ofstream(data() / "settings.json") << picojson::value(settings).serialize();
    }
    static constexpr const char* kData =
        R"({"orderId":"desktop.1","productId":"mirufo.coin100","purchaseTime":1,"purchaseToken":"desktop-token-1"})";
    // "desktop-store:desktop.1"
    static constexpr const char* kSignature = "ZGVza3RvcC1zdG9yZTpkZXNrdG9wLjE=";
    int m_before = 0;
};

TEST_F(KeptOnDiskTest, PaidInTheStoreButNeverHeardByTheGame) {
    writeStore(kData, kSignature);
    Rig rig(data());
    ASSERT_EQ(rig.send("start"), "ok");
    rig.send("wait 1");
    EXPECT_EQ(serverCoins(), m_before + 100);
    EXPECT_FALSE(deviceKeeps());
    EXPECT_EQ(storeHolds(), 0u);
}

TEST_F(KeptOnDiskTest, KeptByTheGameAndStillHeldByTheStore) {
    writeStore(kData, kSignature);
    keepOnDevice(kData, kSignature);
    Rig rig(data());
    ASSERT_EQ(rig.send("start"), "ok");
    rig.send("wait 1");
    EXPECT_EQ(serverCoins(), m_before + 100);
    EXPECT_EQ(ledgerEntries(), 1u);
    EXPECT_FALSE(deviceKeeps());
    EXPECT_EQ(storeHolds(), 0u);
}

}  // namespace
}  // namespace mirufo::test
