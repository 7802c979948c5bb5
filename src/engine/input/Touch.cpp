/*
 * Creates touches whose start, previous and current locations coincide at first.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, Point location) {
    return make<Touch>(id, location);
}

}  // namespace engine
