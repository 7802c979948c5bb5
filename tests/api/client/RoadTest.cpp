/*
 * Sends requests through the global g_oAPI and checks what goes out and what comes back: headers,
 * bodies, error codes, filled records and the count of open requests. In the RoadTest cases the
 * in-process server notes and answers a request while it is being sent, but callbacks run and the
 * count drops only inside deliver(), so a test sends, looks at `calls`, delivers, then looks at
 * `screen->heard`. The last test repeats the trip over real sockets. g_oAPI, the settings and the
 * record singletons are shared by the whole process, and several tests expect them untouched at
 * the start: no stored login key, no open request, no address given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "api/client/VQAPI.h"
#include "api/records/VQAvatar.h"
#include "api/records/VQAvatarItem.h"
#include "api/records/VQLife.h"
#include "engine/storage/Settings.h"
#include "tests/api/client/Road.h"
#include "tests/engine-net/Delivery.h"
#include "tests/engine-net/LoopbackServers.h"

namespace mirufo::test {
namespace {

using engine::HttpAnswer;
using engine::HttpCall;
using engine::InMemoryHttp;

// The arguments of create() come as status, code, reason, but the text prints the code first:
// create(404, 101104, 100) gives 101104:404:100. Swapping the first two arguments would still
// compile.
TEST(VQAPIError, DescribesCodeStatusAndReason) {
    EXPECT_EQ(VQAPIError::create(404, 101104, 100)->description(), "Error(101104:404:100)");
    EXPECT_EQ(VQAPIError::create(500, 100200, 100)->description(), "Error(100200:500:100)");
    EXPECT_EQ(VQAPIError::create()->description(), "Error(0:0:0)");
}

// The form text leaves alone what cannot confuse a form, such as the space, the slash and the
// bytes of あ. It escapes `=`, `&`, `+`, `%` and control characters including 0x7F. The percent
// sign has to be among them: "%41" sent as it stands would be decoded to "A", so it goes out as
// "%2541".
TEST(BodyEncoding, PercentEncodesAllButTheUnreservedAndEscapesOnlyWhatBreaksAForm) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // value, percent-encoded, as form text
        {"a b~", "a%20b~", "a b~"},
        {"x=1&y", "x%3D1%26y", "x%3D1%26y"},
        {"\n", "%0A", "%0A"},
        {"", "", ""},
        {"あ", "%E3%81%82", "あ"},
        {"1+1", "1%2B1", "1%2B1"},
        {"100%", "100%25", "100%25"},
        {"%41", "%2541", "%2541"},
        {"tab\there\x7f", "tab%09here%7F", "tab%09here%7F"},
        {"A-Z_a.z/?", "A-Z_a.z%2F%3F", "A-Z_a.z/?"},
    };
    for (const auto& [value, percent, form] : cases) {
        EXPECT_EQ(VQAPI::encode(value), percent) << value;
        EXPECT_EQ(escapeFormText(value), form) << value;
    }
    // The length is given because a plain literal would end at the zero byte and the test would
    // only see "a".
    EXPECT_EQ(escapeFormText(std::string("a\0b", 3)), "a%00b");
}

TEST(Headers, SendOnlyValuesThatAreThereAndCannotSplitTheLine) {
    struct Case {
        const char* key;
        const char* device;
        const char* os;
        std::vector<std::string> lines;
    };
    const std::string agent = "User-Agent: vadoro-zeva-zevevev-1.1.0";
    // A value with a line break is dropped whole, not cut at the break, and the other headers
    // still go out. In the last row both the key and the device are lost, while x-os stays. The
    // agent line comes first in every row.
    const Case cases[] = {
        {"", "", "", {agent}},
        {"K1", "", "", {agent, "x-key: K1"}},
        {"K1", "Pixel 7", "14", {agent, "x-key: K1", "x-device: Pixel 7", "x-os: 14"}},
        {"K1\r\nx-admin: 1", "Pixel\n", "14", {agent, "x-os: 14"}},
    };
    for (const Case& c : cases) EXPECT_EQ(standardHeaders(c.key, c.device, c.os), c.lines) << c.key;
    // A zero byte disqualifies a value just as a line break does; the explicit length keeps the
    // byte in the string.
    EXPECT_EQ(standardHeaders("", "", std::string("14\0x", 4)), std::vector<std::string>{agent});

    // The realtime socket's opening carries the stored key alone, by the same rule.
    EXPECT_THAT(g_oAPI.realtimeHeaders(), testing::IsEmpty());
    // The key is stored as it is and judged only when the headers are built, so this one yields no
    // header at all, not a shortened one.
    engine::Settings::getInstance()->setString("loginkey", "K1\r\nx-admin: 1");
    EXPECT_THAT(g_oAPI.realtimeHeaders(), testing::IsEmpty());
    engine::Settings::getInstance()->setString("loginkey", "K2");
    EXPECT_EQ(g_oAPI.realtimeHeaders(), std::vector<std::string>{"x-key: K2"});
}

TEST(ServerAddress, ComesFromTheHostThenTheSettingsThenTheDefault) {
    EXPECT_EQ(g_oAPI.getServerURL(), VQAPI::kDefaultServerURL);
    // Saved after the address has already been read once: the next read must see the new setting,
    // so the address may not be cached at first use.
    engine::Settings::getInstance()->setString(VQAPI::kServerURLSetting, "http://saved.test");
    engine::Settings::getInstance()->setString(VQAPI::kParamServerURLSetting, "http://param.test");
    EXPECT_EQ(g_oAPI.getServerURL(), "http://saved.test");
    EXPECT_EQ(g_oAPI.getParamServerURL(), "http://param.test");
    g_oAPI.setServerURL("http://given.test");
    EXPECT_EQ(g_oAPI.getServerURL(), "http://given.test");
    // This withdraws the given address. The saved one was hidden by it, not overwritten, so it
    // shows again.
    g_oAPI.setServerURL("");
    EXPECT_EQ(g_oAPI.getServerURL(), "http://saved.test");
}

TEST_F(RoadTest, CarriesTheStoredLoginKeyAndTheDevice) {
    // Sent before a key, device or system version is set. Headers are composed at the moment of
    // sending, so this request keeps the agent line alone although its answer is delivered after
    // the values are set.
    g_oAPI.getMaintenance(screen);
    engine::Settings::getInstance()->setString("loginkey", "KEY-1");
    g_oAPI.setDeviceName("SH-01");
    g_oAPI.setOSVersion("4.0.3");
    g_oAPI.getStatus(screen);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].headers, std::vector<std::string>{"User-Agent: vadoro-zeva-zevevev-1.1.0"});
    EXPECT_EQ(calls[1].headers, (std::vector<std::string>{"User-Agent: vadoro-zeva-zevevev-1.1.0", "x-key: KEY-1",
                                                          "x-device: SH-01", "x-os: 4.0.3"}));
    // Takes the two waiting answers out of the mailbox, so that they do not outlive the test.
    deliver();
}

TEST_F(RoadTest, ARequestSentFromACallbackKeepsTheCountUpWithoutAGap) {
    std::vector<int> counts;
    // Must run for the first answer only. If it ran again for the onAction answer, it would send a
    // third request and the count could not reach 0 below.
    screen->onNext = [&] {
        counts.push_back(g_oAPI.getConnectionNumber());
        g_oAPI.onAction(screen);
        counts.push_back(g_oAPI.getConnectionNumber());
    };
    g_oAPI.onRoulette(screen);
    EXPECT_EQ(g_oAPI.getConnectionNumber(), 1);
    deliver();
    // The request being answered is still counted while its callback runs, which gives 1; the one
    // sent from inside makes it 2. Only after the callback does the first drop out, leaving 1, so
    // the count never touches 0 between the two. The new answer waits for the next deliver().
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(g_oAPI.getConnectionNumber(), 1);
    deliver();
    EXPECT_EQ(g_oAPI.getConnectionNumber(), 0);
    ASSERT_EQ(screen->heard.size(), 2u);
    EXPECT_EQ(screen->heard[1].callback, "onAction");
}

TEST_F(RoadTest, MalformedAnswersBecomeErrorsAndNothingElse) {
    struct Case {
        int status;
        const char* body;
        bool spoiled;
        int errorStatus;
        int reason;
    };
    // An errorStatus of 0 marks the row that must succeed. Reason 100 stands for a status other
    // than 200, even 201 with a good body; reason 200 stands for status 200 with a body that gives
    // no JSON object. 1e999 does not fit a double, so it spoils the whole answer. Words after a
    // complete object do no harm, as the last row shows.
    const Case cases[] = {
        {201, R"({"status":"OK"})", false, 201, 100},
        {404, "", false, 404, 100},
        {200, "<html><body>maintenance</body></html>", false, 200, 200},
        {200, "", false, 200, 200},
        {200, R"(["status","OK"])", false, 200, 200},
        {200, R"("OK")", false, 200, 200},
        {200, R"({"status":"OK","money":1e999})", false, 200, 200},
        {200, R"({"status":"OK","list":[1,2,3]})", true, 200, 200},
        {200, R"({"status":"OK"} <!-- cached -->)", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        screen->heard.clear();
        reply = [&c](const HttpCall&) { return HttpAnswer{c.status, c.body}; };
        // The body of this row is valid JSON, so the error can come only from spoil(). It has to
        // be called before the request is sent, and it covers one answer: the row after it
        // succeeds without being reset.
        if (c.spoiled) InMemoryHttp::getInstance()->spoil();
        g_oAPI.onAction(screen);
        deliver();
        ASSERT_EQ(screen->heard.size(), 1u);
        const Heard& heard = screen->heard[0];
        EXPECT_EQ(heard.error, c.errorStatus != 0);
        // The result text and the error exclude each other: a failed answer hands over no body.
        EXPECT_EQ(heard.result.empty(), c.errorStatus != 0);
        EXPECT_EQ(heard.status, c.errorStatus);
        EXPECT_EQ(heard.reason, c.reason);
        EXPECT_EQ(g_oAPI.getConnectionNumber(), 0);
    }
}

TEST_F(RoadTest, HeldAnswersKeepTheirRequestsCountedAndArriveInOrder) {
    // Four requests go out while answers are held back, but only getTopics and getPresent are
    // counted. Releasing one answer lets getTopics through and leaves 1; releasing the rest brings
    // the count to 0, with the callbacks in the order of sending.
    InMemoryHttp::getInstance()->hold();
    g_oAPI.getTopics(screen);
    g_oAPI.getPresent(screen, "");
    g_oAPI.getTelop(screen);
    g_oAPI.setParamStore(screen, "", "", "", 0, "tag");
    deliver();
    EXPECT_TRUE(screen->heard.empty());
    EXPECT_EQ(g_oAPI.getConnectionNumber(), 2) << "the ticker and the parameter store are never counted";
    InMemoryHttp::getInstance()->release(1);
    deliver();
    EXPECT_EQ(g_oAPI.getConnectionNumber(), 1);
    InMemoryHttp::getInstance()->release();
    deliver();
    EXPECT_EQ(g_oAPI.getConnectionNumber(), 0);
    std::vector<std::string> order;
    for (const Heard& heard : screen->heard) order.push_back(heard.callback);
    EXPECT_EQ(order, (std::vector<std::string>{"getTopics", "getPresent", "getTelop", "setParamStore"}));
}

TEST_F(RoadTest, ADelegateThatDiedIsNotCalledAndTheCountStillDrops) {
    engine::Ref<Recorder> gone = engine::make<Recorder>();
    g_oAPI.getStatus(gone);
    // A request without a delegate is counted like the others and must also be taken off the count
    // when its answer comes.
    g_oAPI.onRoulette(nullptr);
    EXPECT_EQ(g_oAPI.getConnectionNumber(), 2);
    // The reference is dropped and the frame ended before delivery, so the answer arrives when its
    // listener no longer exists. The API must notice this instead of calling through a stale
    // pointer.
    gone = nullptr;
    engine::Object::endFrame();
    deliver();
    EXPECT_EQ(g_oAPI.getConnectionNumber(), 0);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(RoadTest, ALostConnectionIsReportedOnlyWhereTheRowSaysSo) {
    struct Case {
        const char* operation;
        std::function<void()> send;
        int errorCode;
    };
    // A plain pointer for the lambdas to copy; the fixture's `screen` owns the recorder and keeps
    // it alive through the loop.
    Recorder* s = screen;
    // An errorCode of 0 means that no callback is expected. The other rows expect their own code,
    // with status -1 because no HTTP status ever came.
    const Case cases[] = {
        {"getTelop", [s] { g_oAPI.getTelop(s); }, 0},
        {"registPushKey", [s] { g_oAPI.registPushKey(s, "key"); }, 901000},
        {"onPalvaneMAU", [s] { g_oAPI.onPalvaneMAU(s, "1", "2"); }, 600100},
        {"setParamStore", [s] { g_oAPI.setParamStore(s, "", "n", "v", 0, "a"); }, 500100},
        {"getParamStore", [s] { g_oAPI.getParamStore(s, "", "n", "b"); }, 500200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        screen->heard.clear();
        InMemoryHttp::getInstance()->drop();
        c.send();
        deliver();
        EXPECT_EQ(g_oAPI.getConnectionNumber(), 0);
        // The ticker's poll is forgotten; the others hear of it.
        ASSERT_EQ(screen->heard.size(), c.errorCode ? 1u : 0u);
        if (!c.errorCode) continue;
        EXPECT_EQ(screen->heard[0].callback, c.operation);
        EXPECT_EQ(screen->heard[0].status, -1);
        EXPECT_EQ(screen->heard[0].errorCode, c.errorCode);
        EXPECT_EQ(screen->heard[0].reason, 100);
    }
}

// getStatus is not among the operations that report a lost connection: no callback comes and the
// count stays at 1 after delivery, unlike the rows above, which return to 0.
TEST_F(RoadTest, ALostConnectionElsewhereCallsNobodyAndStaysCounted) {
    InMemoryHttp::getInstance()->drop();
    g_oAPI.getStatus(screen);
    deliver();
    EXPECT_TRUE(screen->heard.empty());
    EXPECT_EQ(g_oAPI.getConnectionNumber(), 1);
}

TEST_F(RoadTest, TheStatusAnswerFillsTheRecordsAndTheBoardBeforeTheCallback) {
    int shown = 0;
    g_oAPI.setStatusShown([&] { ++shown; });
    reply = [](const HttpCall&) {
        return HttpAnswer{200,
                          R"({"status":"NG","avatar":{"nickname":"ゆき","coin":30},"life":{"masu":7,"money":-5}})"};
    };
    int masuInCallback = 0;
    // Checks the order from inside the callback: by then the records hold the new values and the
    // board has been told exactly once.
    screen->onNext = [&] {
        masuInCallback = VQLife::getInstance()->getMasu();
        EXPECT_EQ(shown, 1);
    };
    g_oAPI.getStatus(screen);
    deliver();
    EXPECT_EQ(masuInCallback, 7);
    EXPECT_EQ(VQAvatar::getInstance()->getNickName(), "ゆき");
    // The answer says -5, yet the money reads back as 0. The "NG" status does not keep the records
    // from being filled.
    EXPECT_EQ(VQLife::getInstance()->getMoney(), 0);

    // With status 500 the body is ignored although it is valid: masu stays 7 instead of becoming
    // 9, and the board is not told again.
    reply = [](const HttpCall&) { return HttpAnswer{500, R"({"life":{"masu":9}})"}; };
    g_oAPI.getStatus(screen);
    deliver();
    EXPECT_EQ(VQLife::getInstance()->getMasu(), 7);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(screen->heard.back().errorCode, 100400);
}

TEST_F(RoadTest, ItemListsChangeOnlyWithAJsonAnswer) {
    reply = [](const HttpCall& call) {
        if (call.url.ends_with("/getItem.api")) return HttpAnswer{200, R"({"item":[{"id":3,"type":"6"}]})"};
        return HttpAnswer{200, R"({"item":[{"id":4,"type":"1"},{"id":5,"type":"2"}]})"};
    };
    g_oAPI.getItem(screen);
    g_oAPI.getRoomItem(screen);
    deliver();
    ASSERT_EQ(g_oAvatarItem.getItemNum(), 1);
    // One costume was sent, but the list holds two entries, because a take-off entry stands at
    // index 0. That is why id 4 is looked up at index 1 below.
    ASSERT_EQ(g_oAvatarItem.getCostumeItemNum(), 2);

    // Status 200 with a body that is not JSON: both lists must survive, and each operation reports
    // its own code with reason 200.
    reply = [](const HttpCall&) { return HttpAnswer{200, "Service Unavailable"}; };
    g_oAPI.getItemTutorial(screen);
    g_oAPI.getRoomItem(screen);
    deliver();
    EXPECT_EQ(g_oAvatarItem.getItemData(0)->getID(), 3);
    EXPECT_EQ(g_oAvatarItem.getCostumeItemData(1)->getID(), 4);
    ASSERT_EQ(screen->heard.size(), 4u);
    EXPECT_EQ(screen->heard[2].errorCode, 200101);
    EXPECT_EQ(screen->heard[3].errorCode, 200600);
    EXPECT_EQ(screen->heard[3].reason, 200);
}

TEST_F(RoadTest, TheParameterStorePassesRawTextBothWays) {
    g_oAPI.setParamStore(screen, "", "", "", 0, "first");
    // The value is 7 bytes long but ends at its zero byte, so the body is "12". The timeout of -5
    // sends no header, just as 0 does; only the 30 of the next call does.
    g_oAPI.setParamStore(screen, "s=1", "score", std::string("12\0junk", 7), -5, "second");
    // The broken name costs only its own header; the value and the timeout are still sent.
    g_oAPI.setParamStore(screen, "", "score\r\nx: 1", "7", 30, "third");
    g_oAPI.getParamStore(screen, "s=1", "score", "fourth");
    ASSERT_EQ(calls.size(), 4u);
    const std::string agent = "User-Agent: vadoro-zeva-zevevev-1.1.0";
    EXPECT_EQ(calls[0].headers, std::vector<std::string>{agent});
    EXPECT_EQ(calls[0].body, "");
    EXPECT_EQ(calls[1].headers, (std::vector<std::string>{agent, "cookie: s=1", "x-param-name: score"}));
    EXPECT_EQ(calls[1].body, "12");
    EXPECT_EQ(calls[2].headers, (std::vector<std::string>{agent, "x-param-timeout: 30"}));
    EXPECT_EQ(calls[3].url, std::string(kServer) + "/get");
    EXPECT_EQ(calls[3].headers, (std::vector<std::string>{agent, "cookie: s=1", "x-param-name: score"}));
    // The four answers must be delivered before the list is cleared, or they would mix with the
    // three counted below.
    deliver();

    screen->heard.clear();
    const std::pair<int, const char*> answers[] = {{200, ""}, {200, "42"}, {404, "42"}};
    for (const auto& answer : answers) {
        reply = [answer](const HttpCall&) { return HttpAnswer{answer.first, answer.second}; };
        // The body doubles as the tag, to show that the tag comes back unchanged. Each answer is
        // made at sending, so replacing `reply` in the next round does not alter those still
        // waiting.
        g_oAPI.getParamStore(screen, "", "score", answer.second);
    }
    deliver();
    ASSERT_EQ(screen->heard.size(), 3u);
    EXPECT_EQ(screen->heard[0].value, "");
    EXPECT_FALSE(screen->heard[0].error);
    EXPECT_EQ(screen->heard[1].value, "42");
    EXPECT_EQ(screen->heard[1].tag, "42");
    // A 404 hands over no value even though its body was "42"; an empty body with status 200 is a
    // valid empty value, not an error.
    EXPECT_EQ(screen->heard[2].value, "");
    EXPECT_EQ(screen->heard[2].status, 404);
    EXPECT_EQ(screen->heard[2].errorCode, 500200);
    EXPECT_EQ(screen->heard[2].reason, 100);
}

// The same body would give onAction an error with reason 200. Here the status alone decides, and
// the result stays empty.
TEST_F(RoadTest, TheCarrierCountNeverReadsItsBody) {
    reply = [](const HttpCall&) { return HttpAnswer{200, "not json at all"}; };
    g_oAPI.onPalvaneMAU(screen, "1", "2");
    deliver();
    ASSERT_EQ(screen->heard.size(), 1u);
    EXPECT_FALSE(screen->heard[0].error);
    EXPECT_EQ(screen->heard[0].result, "");
}

TEST(RoadOverHttp, TalksToARealServerOnLoopback) {
    LoopbackHttpServer server([](const ServedRequest& request) {
        if (request.target == "/login.api") return ServedReply{200, R"({"status":"OK","loginkey":"k"})"};
        return ServedReply{404, "missing"};
    });
    const std::string base = server.url("");
    // The operation paths begin with their own slash. With a second one the target would not equal
    // "/login.api" and the login would get the 404.
    g_oAPI.setServerURL(base.ends_with("/") ? base.substr(0, base.size() - 1) : base);
    engine::Settings::getInstance()->setString("loginkey", "KEY+1");
    const engine::Ref<Recorder> screen = engine::make<Recorder>();
    g_oAPI.login(screen, "KEY+1");
    g_oAPI.getTopics(screen);
    // Real answers arrive at a time of their own, so one deliver() is not enough; delivery is
    // repeated until both have been heard.
    ASSERT_TRUE(deliverUntil([&] { return screen->heard.size() == 2; }));
    // The keys come back in sorted order, not as the server sent them: the result is written anew
    // from the parsed object.
    EXPECT_EQ(screen->heard[0].result, R"({"loginkey":"k","status":"OK"})");
    EXPECT_EQ(screen->heard[1].status, 404);
    EXPECT_EQ(g_oAPI.getConnectionNumber(), 0);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    // The plus sign is escaped in the form body, where it would mean a space, but goes unchanged
    // in the x-key header.
    EXPECT_EQ(requests[0].body, "key=KEY%2B1");
    EXPECT_EQ(requests[0].headers.at("user-agent"), "vadoro-zeva-zevevev-1.1.0");
    EXPECT_EQ(requests[0].headers.at("x-key"), "KEY+1");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");

    // Nothing listens there: no status at all, which the push key reports.
    g_oAPI.setServerURL("http://127.0.0.1:" + std::to_string(refusedPort()));
    g_oAPI.registPushKey(screen, "p");
    ASSERT_TRUE(deliverUntil([&] { return screen->heard.size() == 3; }));
    EXPECT_EQ(screen->heard[2].status, -1);
    EXPECT_EQ(screen->heard[2].errorCode, 901000);
}

}  // namespace
}  // namespace mirufo::test
