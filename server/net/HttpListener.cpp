// The HTTP listener: game requests by POST and resources by GET, on loopback only.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>

#include "server/core/Core.h"
#include "server/net/Acceptor.h"
#include "server/net/Parts.h"

namespace mirufo::server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// A whole request, from the connection or the last answer on, must come within this time; a connection that sends
// nothing holds a descriptor that others need.
constexpr auto kRequestTimeout = std::chrono::seconds(5);
constexpr auto kAnswerTimeout = std::chrono::seconds(60);
// A slow step of a request, such as hashing a take-over code, takes a core and 16 MiB for some 25 ms. This many run
// at once, beside the listeners' own thread; the others wait their turn, and no other request waits for them.
constexpr std::size_t kSlowSteps = 2;

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// One connection: requests are read and answered one after another while the peer keeps it open.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, std::unique_ptr<Ticket> ticket, Core& core,
            std::shared_ptr<std::function<void()>> answered, asio::thread_pool& slow)
        : m_stream(std::move(socket)),
          m_ticket(std::move(ticket)),
          m_core(core),
          m_answered(std::move(answered)),
          m_slow(slow) {}

    void start() {
        m_ticket->closeWith([weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->m_stream.close();
        });
        readHeader();
    }

private:
    void readHeader() {
        m_ticket->waiting();
        m_parser.emplace();
        m_parser->header_limit(RequestLimits::kHeaders);
        m_parser->body_limit(RequestLimits::kBody);
        // The body is read under the same clock as the header.
        m_stream.expires_after(kRequestTimeout);
        http::async_read_header(
            m_stream, m_buffer, *m_parser,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->onHeader(error); });
    }

    void onHeader(beast::error_code error) {
        if (refused(error)) return;
        // A client that waits to be asked for a large body is asked at once rather than after its own delay.
        if (beast::iequals(m_parser->get()[http::field::expect], "100-continue")) {
            auto proceed = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
            http::async_write(m_stream, *proceed,
                              [self = shared_from_this(), proceed](beast::error_code written, std::size_t) {
                                  if (written) return self->shutDown();
                                  self->readBody();
                              });
            return;
        }
        readBody();
    }

    void readBody() {
        http::async_read(m_stream, m_buffer, *m_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->onBody(error); });
    }

    void onBody(beast::error_code error) {
        if (refused(error)) return;
        const auto& message = m_parser->get();
        // Two login keys leave open which one speaks; neither is taken.
        if (message.count("x-key") > 1) {
            reply(400, "text/plain", "more than one x-key\n", false);
            return;
        }
        Request request;
        request.method = std::string(message.method_string());
        request.path = std::string(message.target());
        for (const auto& field : message) {
            request.headers[lowerCase(field.name_string())] = std::string(field.value());
        }
        request.body = message.body();
        const bool keepAlive = message.keep_alive();
        auto started = m_core.start(request);
        if (auto* pending = std::get_if<Pending>(&started)) {
            asio::post(m_slow, [self = shared_from_this(), pending = std::move(*pending), keepAlive]() mutable {
                pending.run();
                asio::post(self->m_stream.get_executor(), [self, pending = std::move(pending), keepAlive]() mutable {
                    self->answer(self->m_core.finish(std::move(pending)), keepAlive);
                });
            });
            return;
        }
        answer(std::get<Answer>(started), keepAlive);
    }

    void answer(const Answer& answer, bool keepAlive) {
        (*m_answered)();
        reply(answer.status, answer.contentType, answer.body, keepAlive);
    }

    /// Answers a request that could not be read; true when the read failed and the session is over.
    bool refused(beast::error_code error) {
        if (!error) return false;
        if (error == http::error::body_limit) {
            reply(413, "text/plain", "body too large\n", false);
        } else if (error == http::error::header_limit) {
            reply(431, "text/plain", "headers too large\n", false);
        } else if (error.category() == http::make_error_code(http::error::bad_target).category() &&
                   error != http::error::end_of_stream && error != http::error::partial_message) {
            reply(400, "text/plain", "malformed request\n", false);
        } else {
            shutDown();
        }
        return true;
    }

    void reply(int status, const std::string& type, std::string body, bool keepAlive) {
        m_response = {};
        m_response.version(11);
        m_response.result(static_cast<unsigned>(status));
        m_response.set(http::field::server, "mirufo-server");
        m_response.set(http::field::content_type, type);
        m_response.body() = std::move(body);
        m_response.keep_alive(keepAlive);
        m_response.prepare_payload();
        m_stream.expires_after(kAnswerTimeout);
        http::async_write(m_stream, m_response,
                          [self = shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
                              if (error || !keepAlive) return self->shutDown();
                              self->readHeader();
                          });
    }

    void shutDown() {
        beast::error_code ignored;
        m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        m_stream.close();
    }

    beast::tcp_stream m_stream;
    std::unique_ptr<Ticket> m_ticket;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    http::response<http::string_body> m_response;
    Core& m_core;
    std::shared_ptr<std::function<void()>> m_answered;
    asio::thread_pool& m_slow;
};

class Listener final : public HttpListener {
public:
    Listener(asio::io_context& io, Core& core, int port, std::function<void()> answered)
        : m_answered(std::make_shared<std::function<void()>>(std::move(answered))),
          m_acceptor(std::make_shared<Acceptor>(
              io, port, connectionCap(),
              [&core, answered = m_answered, this](tcp::socket socket, std::unique_ptr<Ticket> ticket) {
                  std::make_shared<Session>(std::move(socket), std::move(ticket), core, answered, m_slow)->start();
              })) {
        m_acceptor->start();
    }

    int port() const override { return m_acceptor->port(); }
    void stop() override { m_acceptor->stop(); }

private:
    std::shared_ptr<std::function<void()>> m_answered;
    // Ends, finishing the steps that run and dropping those that wait, before the listeners' event loop does.
    asio::thread_pool m_slow{kSlowSteps};
    std::shared_ptr<Acceptor> m_acceptor;
};

}  // namespace

std::shared_ptr<HttpListener> startHttpListener(asio::io_context& io, Core& core, int port,
                                                std::function<void()> answered) {
    return std::make_shared<Listener>(io, core, port, std::move(answered));
}

}  // namespace mirufo::server
