#include "server/net/Acceptor.h"

#include <sys/resource.h>

#include <algorithm>

namespace mirufo::server {

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

constexpr auto kFirstWait = std::chrono::milliseconds(10);
constexpr auto kLongestWait = std::chrono::milliseconds(500);
constexpr int kMostConnections = 512;
// The descriptors left for everything but connections: the standard streams, the event loop, the listening ports,
// the state file while it is saved, a resource while it is read, and in the window's process all of the game.
constexpr int kReserved = 32;

}  // namespace

Ticket::Ticket(std::shared_ptr<Places> places) : m_places(std::move(places)), m_list(&m_places->fresh) {
    m_place = m_list->insert(m_list->end(), this);
}

Ticket::~Ticket() {
    if (m_listed) m_list->erase(m_place);
}

void Ticket::closeWith(std::function<void()> close) {
    m_close = std::move(close);
}

void Ticket::waiting() {
    if (m_listed) m_list->splice(m_list->end(), *m_list, m_place);
}

void Ticket::settle() {
    if (!m_listed) return;
    m_places->settled.splice(m_places->settled.end(), *m_list, m_place);
    m_list = &m_places->settled;
}

Acceptor::Acceptor(asio::io_context& io, int port, int cap, Take take)
    : m_io(io),
      m_acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port))),
      m_backOff(io),
      m_wait(kFirstWait),
      m_cap(static_cast<std::size_t>(std::max(cap, 1))),
      m_take(std::move(take)),
      m_port(m_acceptor.local_endpoint().port()) {}

void Acceptor::start() {
    accept();
}

void Acceptor::stop() {
    boost::system::error_code ignored;
    m_acceptor.close(ignored);
    m_backOff.cancel();
}

void Acceptor::accept() {
    // Each connection gets a strand of its own; the listeners' one thread runs them all.
    m_acceptor.async_accept(asio::make_strand(m_io),
                            [self = shared_from_this()](boost::system::error_code error, tcp::socket socket) {
                                self->taken(error, std::move(socket));
                            });
}

void Acceptor::taken(boost::system::error_code error, tcp::socket socket) {
    if (error == asio::error::operation_aborted || !m_acceptor.is_open()) return;
    if (error) {
        m_backOff.expires_after(m_wait);
        m_wait = std::min(m_wait * 2, kLongestWait);
        m_backOff.async_wait([self = shared_from_this()](boost::system::error_code waited) {
            if (!waited) self->accept();
        });
        return;
    }
    m_wait = kFirstWait;
    // Refusing the newcomer would leave the listener to whoever holds the most connections.
    if (m_places->size() >= m_cap) makeRoom();
    m_take(std::move(socket), std::make_unique<Ticket>(m_places));
    accept();
}

void Acceptor::makeRoom() {
    auto& list = m_places->fresh.empty() ? m_places->settled : m_places->fresh;
    if (list.empty()) return;
    Ticket* oldest = list.front();
    list.pop_front();
    oldest->m_listed = false;
    if (oldest->m_close) oldest->m_close();
}

int connectionCap() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kMostConnections;
    const auto room = static_cast<long long>(limit.rlim_cur) - kReserved;
    return static_cast<int>(std::clamp(room / 2, 1LL, static_cast<long long>(kMostConnections)));
}

}  // namespace mirufo::server
