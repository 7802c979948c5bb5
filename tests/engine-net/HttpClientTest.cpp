/*
 * Checks how HTTP requests travel from the game thread to a server and come back as callbacks,
 * first over real sockets and then against routes answered in memory. The base fixture builds
 * requests that report to one listener, which flattens each answer into a tag, a code and a body.
 * Answers are heard when the test runs the mailbox, so a test sends, delivers until enough answers
 * are in, and then compares the list. The client and the in-memory server are reached through
 * getInstance() and not owned by the fixtures.
 */
#include "engine/net/HttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/Mailbox.h"
#include "engine/net/InMemoryHttp.h"
#include "tests/engine-net/Delivery.h"
#include "tests/engine-net/LoopbackServers.h"

namespace mirufo::test {
namespace {

using engine::HttpAnswer;
using engine::HttpCall;
using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::InMemoryHttp;
using engine::Ref;
using namespace std::chrono_literals;

// One answer copied into plain values, so a test can compare and print the list without keeping
// the response objects.
struct Heard {
    std::string tag;
    int code;
    std::string body;

    bool operator==(const Heard&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Heard& heard) {
        return out << heard.tag << " " << heard.code << " \"" << heard.body << "\"";
    }
};

/// Hears answers as a screen does, and notes whether each came on the game thread.
class Listener : public engine::Object {
public:
    void completed(HttpClient* /*client*/, HttpResponse* response) {
        heard.push_back({response->request()->tag(), response->code(), response->body()});
        if (response->code() == -1) {
            EXPECT_FALSE(response->error().empty()) << response->request()->tag();
        }
        if (std::this_thread::get_id() != m_gameThread) offGameThread = true;
    }

    std::vector<Heard> heard;
    bool offGameThread = false;

private:
    // Taken when the listener is made, which happens on the test's thread, the one that also runs
    // the mailbox.
    std::thread::id m_gameThread = std::this_thread::get_id();
};

class HttpClientTest : public testing::Test {
protected:
    // Returns a request that has not been sent, so the caller can still set headers and a body.
    // Without `to` it reports to the fixture's listener.
    HttpRequest* request(HttpMethod method, const std::string& url, const std::string& tag, Listener* to = nullptr) {
        HttpRequest* made = HttpRequest::create();
        made->setMethod(method);
        made->setUrl(url);
        made->setTag(tag);
        made->setResponseCallback(to ? to : listener.get(), &Listener::completed);
        return made;
    }

    void send(HttpRequest* made) { HttpClient::getInstance()->send(made); }

    // Waits for at least `count` answers, so a surplus one ends the wait too and shows up when the
    // list is compared.
    bool answered(std::size_t count, double seconds = 20) {
        return deliverUntil([&] { return listener->heard.size() >= count; }, seconds);
    }

    Ref<Listener> listener = engine::make<Listener>();
};

// Puts what arrived into the body, so the answer proves what was sent. An empty body leaves a
// trailing space: a GET of /c gives "GET /c ".
ServedReply echo(const ServedRequest& request) {
    return {200, request.method + " " + request.target + " " + request.body};
}

TEST_F(HttpClientTest, CarriesMethodHeadersAndBodyBothWays) {
    LoopbackHttpServer server{echo};
    HttpRequest* get = request(HttpMethod::Get, server.url("/hd/res.json"), "res.json.new");
    get->setHeaders({"UserAgent: vadoro-zeva-zevevev-1.1.0"});
    HttpRequest* post = request(HttpMethod::Post, server.url("/login.api"), "login");
    post->setHeaders({"User-Agent: vadoro-zeva-zevevev-1.1.0", "x-key: 0123abcd"});
    post->setBody("loginkey=0123abcd&name=%E3%81%82");
    HttpRequest* bytes = request(HttpMethod::Post, server.url("/bytes"), "bytes");
    // The length 4 is given because a plain C string would end at the zero byte; the body is 4 +
    // 4000 = 4004 bytes.
    const std::string binary = std::string("a\0b\xff", 4) + std::string(4000, 'z');
    bytes->setBody(binary);
    send(get);
    send(post);
    send(bytes);

    ASSERT_TRUE(answered(3));
    EXPECT_THAT(listener->heard,
                testing::ElementsAre(Heard{"res.json.new", 200, "GET /hd/res.json "},
                                     Heard{"login", 200, "POST /login.api loginkey=0123abcd&name=%E3%81%82"},
                                     Heard{"bytes", 200, "POST /bytes " + binary}));
    EXPECT_FALSE(listener->offGameThread);
    const std::vector<ServedRequest> served = server.requests();
    ASSERT_EQ(served.size(), 3u);
    EXPECT_EQ(served[0].headers.at("useragent"), "vadoro-zeva-zevevev-1.1.0");
    EXPECT_EQ(served[1].headers.at("x-key"), "0123abcd");
    // No content type is set, so the body goes as a plain form.
    EXPECT_EQ(served[1].headers.at("content-type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, PerformsOneRequestAtATimeInTheOrderSent) {
    LoopbackHttpServer server{[](const ServedRequest& request) {
        ServedReply reply = echo(request);
        // The first reply is the slow one, so requests running side by side would let "1" overtake
        // "0" and push mostAtOnce() above 1.
        if (request.target == "/0") reply.delay = 300ms;
        return reply;
    }};
    for (int number = 0; number < 5; ++number) {
        send(request(HttpMethod::Post, server.url("/" + std::to_string(number)), std::to_string(number)));
    }

    ASSERT_TRUE(answered(5));
    std::vector<std::string> tags;
    for (const Heard& heard : listener->heard) tags.push_back(heard.tag);
    EXPECT_THAT(tags, testing::ElementsAre("0", "1", "2", "3", "4"));
    EXPECT_EQ(server.mostAtOnce(), 1);
}

TEST_F(HttpClientTest, GivesMinusOneWhenNoWholeAnswerCame) {
    HttpClient::getInstance()->setTimeouts(5, 1);
    // An HTTP status such as 404 or 500 is an answer and comes through with its body; -1 is
    // expected where the exchange broke off, took too long or could not begin.
    LoopbackHttpServer server{[](const ServedRequest& request) -> ServedReply {
        if (request.target == "/hang-up") return {.hangUp = true};
        if (request.target == "/cut") return {.body = R"({"status":"OK","list":[1,2,3]})", .cut = true};
        // Comes after 3 s, so this case gives -1 only if a timeout ends the wait first.
        if (request.target == "/slow") return {.body = "late", .delay = 3000ms};
        if (request.target == "/missing") return {404, "no such page"};
        return {500, ""};
    }};
    const std::string refused = "http://127.0.0.1:" + std::to_string(refusedPort()) + "/login.api";
    const std::vector<std::pair<std::string, Heard>> cases = {
        {refused, {"refused", -1, ""}},
        {server.url("/hang-up"), {"hang-up", -1, ""}},
        {server.url("/cut"), {"cut", -1, ""}},
        {server.url("/slow"), {"slow", -1, ""}},
        {server.url("/missing"), {"missing", 404, "no such page"}},
        {server.url("/broken"), {"broken", 500, ""}},
        {"ftp://127.0.0.1/file", {"not http", -1, ""}},
    };
    for (const auto& [url, heard] : cases) send(request(HttpMethod::Post, url, heard.tag));

    ASSERT_TRUE(answered(cases.size(), 10));
    // Answers are expected in sending order, so the index pairs them with their cases; the ASSERT
    // above keeps it within the list.
    for (std::size_t index = 0; index < cases.size(); ++index) EXPECT_EQ(listener->heard[index], cases[index].second);
}

TEST_F(HttpClientTest, SendsARequestAgainAsItStands) {
    LoopbackHttpServer server{echo};
    HttpRequest* retried = HttpRequest::create();
    retried->setMethod(HttpMethod::Post);
    retried->setUrl(server.url("/onRoulette.api"));
    retried->setHeaders({"x-key: k"});
    retried->setBody("n=1");
    retried->setTag("roulette");
    int answers = 0;
    // Sent again from inside its own callback, as a retry would.
    retried->setResponseCallback(listener.get(), [&](HttpClient* client, HttpResponse* response) {
        // The same request object goes out again with nothing set anew. The count stops this after
        // the second answer, or it would go on without end.
        if (++answers == 1) client->send(response->request());
    });
    send(retried);

    ASSERT_TRUE(deliverUntil([&] { return answers == 2; }));
    const std::vector<ServedRequest> served = server.requests();
    ASSERT_EQ(served.size(), 2u);
    EXPECT_EQ(served[1].body, "n=1");
    EXPECT_EQ(served[1].headers, served[0].headers);
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

TEST_F(HttpClientTest, CallsNoTargetThatDied) {
    LoopbackHttpServer server{echo};
    Ref<Listener> gone = engine::make<Listener>();
    send(request(HttpMethod::Get, server.url("/a"), "gone", gone));
    HttpRequest* untargeted = request(HttpMethod::Get, server.url("/b"), "none");
    untargeted->setResponseCallback(nullptr, [](HttpClient*, HttpResponse*) { ADD_FAILURE() << "called"; });
    send(untargeted);
    send(request(HttpMethod::Get, server.url("/c"), "alive"));
    // Lets go of the target and ends the frame before the first delivery, so the answer to /a
    // finds nobody.
    gone = nullptr;
    engine::Object::endFrame();

    // "alive" was sent last and requests go in order, so once it is heard the two before it have
    // had their turn. Their callbacks stay silent although the server saw 3 requests.
    ASSERT_TRUE(answered(1));
    EXPECT_THAT(listener->heard, testing::ElementsAre(Heard{"alive", 200, "GET /c "}));
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

TEST_F(HttpClientTest, ShutdownDoesNotWaitForASlowServer) {
    LoopbackHttpServer server{[](const ServedRequest&) { return ServedReply{.body = "late", .delay = 30s}; }};
    send(request(HttpMethod::Get, server.url("/slow"), "slow"));
    send(request(HttpMethod::Get, server.url("/next"), "next"));
    // Waits until the first request is at the server and its 30 s delay is running. "next" is
    // still queued behind it then, which is why the server must count 1 request at the end.
    ASSERT_TRUE(deliverUntil([&] { return !server.requests().empty(); }));

    const auto started = std::chrono::steady_clock::now();
    HttpClient::getInstance()->shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    deliverFor(0.2);
    EXPECT_THAT(listener->heard, testing::IsEmpty());
    EXPECT_EQ(server.requests().size(), 1u);
}

/// Sends a request that the kernel takes and nobody ever reads, then quits at once.
[[noreturn]] void quitWhileWaiting() {
    const int listening = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 makes the kernel pick a free port, which getsockname() reads back below for the
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(listening, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    // Nothing calls accept(): the kernel completes the connection from the backlog, so the client
    // gets through and then waits for an answer.
    listen(listening, 4);
    HttpRequest* silent = HttpRequest::create();
    silent->setUrl("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    HttpClient::getInstance()->send(silent);
    // Leaves the client time to be in the middle of its wait when exit() runs the static
    // destructors; 3 is the code the parent looks for.
    std::this_thread::sleep_for(300ms);
    std::exit(3);
}

TEST(HttpClientExitTest, QuittingDoesNotWaitForAServer) {
    // Runs the test program afresh for the child instead of forking on from a process that may
    // already have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EXIT(quitWhileWaiting(), testing::ExitedWithCode(3), "");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 20s);
}

class InMemoryHttpTest : public HttpClientTest {
protected:
    InMemoryHttpTest() {
        memory.route("http://api.test/", [this](const HttpCall& call) {
            ++handled;
            return HttpAnswer{200, call.url.substr(16) + "?" + call.body};
        });
    }

    InMemoryHttp& memory = *InMemoryHttp::getInstance();
    int handled = 0;
};

TEST_F(InMemoryHttpTest, AnswersAtTheNextDeliveryByTheLongestRoute) {
    // Both routes match the second address; 201 instead of 200 shows that the longer prefix won.
    memory.route("http://api.test/love/", HttpAnswer{201, "love"});
    HttpRequest* status = request(HttpMethod::Post, "http://api.test/getStatus.api", "status");
    status->setBody("a=1");
    send(status);
    send(request(HttpMethod::Post, "http://api.test/love/chkLoveTime.api", "love"));
    EXPECT_THAT(listener->heard, testing::IsEmpty());
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 2u);

    engine::mailbox::deliver();
    EXPECT_THAT(listener->heard,
                testing::ElementsAre(Heard{"status", 200, "getStatus.api?a=1"}, Heard{"love", 201, "love"}));
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

TEST_F(InMemoryHttpTest, HoldsAnswersUntilReleasedInOrder) {
    memory.hold();
    for (const char* name : {"a", "b", "c"})
        send(request(HttpMethod::Get, std::string("http://api.test/") + name, name));
    deliverFor(0.05);
    EXPECT_THAT(listener->heard, testing::IsEmpty());
    EXPECT_EQ(memory.heldCount(), 3u);
    // The handler has run for all three, so holding keeps back the answers and not the requests.
    EXPECT_EQ(handled, 3);

    memory.release(1);
    engine::mailbox::deliver();
    EXPECT_THAT(listener->heard, testing::ElementsAre(Heard{"a", 200, "a?"}));
    // Without a count the rest goes out and holding ends: "d", sent afterwards, comes in the same
    // delivery, behind "b" and "c".
    memory.release();
    send(request(HttpMethod::Get, "http://api.test/d", "d"));
    engine::mailbox::deliver();
    EXPECT_THAT(listener->heard, testing::ElementsAre(Heard{"a", 200, "a?"}, Heard{"b", 200, "b?"},
                                                      Heard{"c", 200, "c?"}, Heard{"d", 200, "d?"}));
}

TEST_F(InMemoryHttpTest, DropsAndSpoilsTheNextAnswers) {
    // Each call is used up by one request in turn: the first is dropped, the second is spoilt and
    // the third comes whole. Spoiling "spoilt?" leaves 3 of its 7 characters.
    memory.drop();
    memory.spoil();
    send(request(HttpMethod::Get, "http://api.test/dropped", "dropped"));
    send(request(HttpMethod::Get, "http://api.test/spoilt", "spoilt"));
    send(request(HttpMethod::Get, "http://api.test/whole", "whole"));
    engine::mailbox::deliver();

    EXPECT_THAT(listener->heard, testing::ElementsAre(Heard{"dropped", -1, ""}, Heard{"spoilt", 200, "spo"},
                                                      Heard{"whole", 200, "whole?"}));
    // A dropped request never reached the server.
    EXPECT_EQ(handled, 2);
}

TEST_F(InMemoryHttpTest, LeavesOtherAddressesToTheNetwork) {
    LoopbackHttpServer server{echo};
    send(request(HttpMethod::Get, server.url("/res.json"), "network"));
    ASSERT_TRUE(answered(1));
    EXPECT_THAT(listener->heard, testing::ElementsAre(Heard{"network", 200, "GET /res.json "}));
    EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace mirufo::test
