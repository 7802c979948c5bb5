#pragma once

#include <string>

#include "engine/core/Object.h"

/// Why a request to the game server failed: the HTTP status, the six-digit code of the request and the reason.
///
/// The first digit of the code is the area of the game (1 board and account, 2 items and friends, 3 coin purchase,
/// 5 parameter store, 6 carrier count, 7 LOVE time, 9 start-up checks), the next three the group of requests and the
/// last two the request within it.
class VQAPIError : public engine::Object {
public:
    /// The HTTP status was not 200.
    static constexpr int kReasonStatus = 100;
    /// The status was 200 but the body was no JSON object.
    static constexpr int kReasonBody = 200;

    static VQAPIError* create() { return engine::create<VQAPIError>(); }
    static VQAPIError* create(int statusCode, int errorCode, int reasonCode);
    bool init() { return true; }

    /// The HTTP status; -1 when the request got none at all.
    int getStatusCode() const { return m_statusCode; }
    void setStatusCode(int code) { m_statusCode = code; }
    int getErrorCode() const { return m_errorCode; }
    void setErrorCode(int code) { m_errorCode = code; }
    int getReasonCode() const { return m_reasonCode; }
    void setReasonCode(int code) { m_reasonCode = code; }

    /// "Error(100200:500:100)": error code, status and reason, for the screens' error messages.
    std::string description() const;

private:
    int m_statusCode = 0;
    int m_errorCode = 0;
    int m_reasonCode = 0;
};
