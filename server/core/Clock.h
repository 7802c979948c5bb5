#pragma once

#include <atomic>
#include <cstdint>

namespace mirufo::server {

/// Where the server's rules take the time from: the system's clock when it runs alone, a set one in tests and in
/// the driver, so that a seed and a script of requests replay exactly.
class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since the epoch.
    virtual std::int64_t milliseconds() const = 0;
    std::int64_t seconds() const { return milliseconds() / 1000; }
};

class SystemClock final : public Clock {
public:
    std::int64_t milliseconds() const override;
};

/// A clock that stands still until it is moved.
class SetClock final : public Clock {
public:
    explicit SetClock(std::int64_t milliseconds = 0) : m_now(milliseconds) {}
    std::int64_t milliseconds() const override { return m_now.load(); }
    void set(std::int64_t milliseconds) { m_now = milliseconds; }
    void advance(std::int64_t milliseconds) { m_now += milliseconds; }

private:
    std::atomic<std::int64_t> m_now;
};

}  // namespace mirufo::server
