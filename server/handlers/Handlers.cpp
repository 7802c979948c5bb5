/*
 * Expands the feature list into one registration call per entry, in list order.
 */
#include "server/handlers/Handlers.h"

namespace mirufo::server {

void registerHandlers(Registry& registry) {
#define MIRUFO_SERVER_FEATURE(name) register##name##Handlers(registry);
#include "server/handlers/Features.def"
#undef MIRUFO_SERVER_FEATURE
}

}  // namespace mirufo::server
