#pragma once

#include "server/core/Registry.h"

namespace mirufo::server {

/// Registers the handlers of every feature listed in Features.def.
void registerHandlers(Registry& registry);

#define MIRUFO_SERVER_FEATURE(name) void register##name##Handlers(Registry& registry);
#include "server/handlers/Features.def"
#undef MIRUFO_SERVER_FEATURE

}  // namespace mirufo::server
