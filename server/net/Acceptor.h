#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <chrono>
#include <functional>
#include <memory>

namespace mirufo::server {

/// A place among a listener's open connections, given back when the connection that holds it ends.
class Ticket {
public:
    explicit Ticket(std::shared_ptr<int> open) : m_open(std::move(open)) { ++*m_open; }
    ~Ticket() { --*m_open; }
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

private:
    std::shared_ptr<int> m_open;
};

/// Takes a listener's connections on 127.0.0.1. At the descriptor limit accepting fails again at once, so after a
/// failure it waits, longer each time, before it tries again; beyond `cap` open connections a new one is closed as
/// soon as it is taken.
class Acceptor : public std::enable_shared_from_this<Acceptor> {
public:
    using Take = std::function<void(boost::asio::ip::tcp::socket, std::unique_ptr<Ticket>)>;

    /// Throws `boost::system::system_error` when the port cannot be taken.
    Acceptor(boost::asio::io_context& io, int port, int cap, Take take);

    void start();
    void stop();
    int port() const { return m_port; }

private:
    void accept();
    void taken(boost::system::error_code error, boost::asio::ip::tcp::socket socket);

    boost::asio::io_context& m_io;
    boost::asio::ip::tcp::acceptor m_acceptor;
    boost::asio::steady_timer m_backOff;
    std::chrono::milliseconds m_wait;
    int m_cap;
    std::shared_ptr<int> m_open = std::make_shared<int>(0);
    Take m_take;
    int m_port;
};

/// How many connections each listener keeps open at most: a share of the descriptors this process may open, so that
/// both listeners together never reach the limit, and never more than a few hundred.
int connectionCap();

}  // namespace mirufo::server
