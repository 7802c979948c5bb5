/*
 * Builds a request error from its three codes by way of the plain create() and formats it with the
 * error code first.
 */
#include "api/client/VQAPIError.h"

#include <fmt/format.h>

VQAPIError* VQAPIError::create(int statusCode, int errorCode, int reasonCode) {
    VQAPIError* error = create();
    error->setStatusCode(statusCode);
    error->setErrorCode(errorCode);
    error->setReasonCode(reasonCode);
    return error;
}

std::string VQAPIError::description() const {
    return fmt::format("Error({}:{}:{})", m_errorCode, m_statusCode, m_reasonCode);
}
