#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <chrono>
#include <functional>
#include <list>
#include <memory>

namespace mirufo::server {

class Ticket;

/// The open connections of one listener, each list in the order they last began to wait for their peer.
struct Places {
    /// Connections whose peer has yet to show that it is one of the game's players.
    std::list<Ticket*> fresh;
    /// Players the game holds on to (a registered realtime connection): room is made from them only when no fresh
    /// one is left.
    std::list<Ticket*> settled;

    std::size_t size() const { return fresh.size() + settled.size(); }
};

/// A place among a listener's open connections, given back when the connection that holds it ends or is closed
/// to make room.
class Ticket {
public:
    explicit Ticket(std::shared_ptr<Places> places);
    ~Ticket();
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

    /// How the listener ends this connection when room is needed for a newcomer.
    void closeWith(std::function<void()> close);
    /// From now on the connection waits for its peer's next request.
    void waiting();
    /// The peer has shown that it is a player; waits from now on as `waiting` does.
    void settle();

private:
    friend class Acceptor;

    std::shared_ptr<Places> m_places;
    std::list<Ticket*>* m_list;
    std::list<Ticket*>::iterator m_place;
    std::function<void()> m_close;
    /// False once the acceptor has closed the connection to make room.
    bool m_listed = true;
};

/// Takes a listener's connections on 127.0.0.1. At the descriptor limit accepting fails again at once, so after a
/// failure it waits, longer each time, before it tries again. At `cap` open connections a newcomer is still taken:
/// the connection that has waited longest for its peer's next request is closed to make room, a fresh one before a
/// settled one, so that a client that holds many connections loses its own before anyone else's.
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
    void makeRoom();

    boost::asio::io_context& m_io;
    boost::asio::ip::tcp::acceptor m_acceptor;
    boost::asio::steady_timer m_backOff;
    std::chrono::milliseconds m_wait;
    std::size_t m_cap;
    std::shared_ptr<Places> m_places = std::make_shared<Places>();
    Take m_take;
    int m_port;
};

/// How many connections each listener keeps open at most: a share of the descriptors this process may open, so that
/// both listeners together never reach the limit, and never more than a few hundred.
int connectionCap();

}  // namespace mirufo::server
