/*
 * Answers requests for kUrl inside the process: a route hands the call to the test's hooks and
 * then to a server core, whose status and body become the answer.
 */
#include "tests/shop/InMemoryServer.h"

#include <cctype>

#include "engine/net/InMemoryHttp.h"

namespace mirufo::test {
namespace {

server::Request toServer(const engine::HttpCall& call) {
    server::Request request;
    request.path = call.url.substr(std::string_view(InMemoryServer::kUrl).size());
    for (const std::string& line : call.headers) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        // Lower-cased, so a lookup need not know the sender's spelling; tolower is undefined for
        // negative chars, hence the cast.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto start = line.find_first_not_of(' ', colon + 1);
        request.headers[name] = start == std::string::npos ? std::string() : line.substr(start);
    }
    request.body = call.body;
    return request;
}

}  // namespace

InMemoryServer::InMemoryServer(const std::filesystem::path& folder)
    : m_core(std::make_unique<server::Core>(server::Config{.dataDir = folder, .content = MIRUFO_CONTENT_DIR}, m_clock,
                                            7)) {
    engine::InMemoryHttp::getInstance()->route(kUrl, [this](const engine::HttpCall& call) {
        if (seen) seen(call);
        if (answer) {
            if (auto scripted = answer(call)) return *scripted;
        }
        const auto done = m_core->handle(toServer(call));
        return engine::HttpAnswer{done.status, done.body};
    });
}

InMemoryServer::~InMemoryServer() {
    // The route's lambda holds this, so it must go before the members do.
    engine::InMemoryHttp::getInstance()->unroute(kUrl);
}

}  // namespace mirufo::test
