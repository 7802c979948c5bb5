/*
 * Starts an object's count at one, which for an object from make is the frame's hold, parked in a
 * pool until endFrame releases it, and at zero turns the watchers null before the delete.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct FramePool {
    std::vector<Object*> waiting;
    std::vector<Object*> releasing;
};

std::size_t liveObjects = 0;

}  // namespace

Watchable::~Watchable() {
    expire();
}

void Watchable::expire() {
    m_expired = true;
    if (m_alive) *m_alive = false;
}

std::shared_ptr<const bool> Watchable::watch() const {
    if (!m_alive) m_alive = std::make_shared<bool>(!m_expired);
    return m_alive;
}

Object::Object() {
    ++liveObjects;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    --liveObjects;
}

void Object::keepForFrame() {
    // The count is zero only while a dying object's destructors run, when a new hold would lead to
    // a second delete.
    if (m_references == 0) return;
    retain();
    releaseAtFrameEnd();
}

void Object::release() {
    if (--m_references > 0) return;
    // Before any destructor runs, so that nothing calls into a half-destroyed screen.
    expire();
    delete this;
}

void Object::releaseAtFrameEnd() {
    immortal<FramePool>()->waiting.push_back(this);
}

void Object::endFrame() {
    FramePool& pool = *immortal<FramePool>();
    // A destructor may make or keep further objects.
    while (!pool.waiting.empty()) {
        // Releases add to the other list, so the one being walked never reallocates.
        pool.releasing.swap(pool.waiting);
        for (Object* object : pool.releasing) object->release();
        pool.releasing.clear();
    }
}

std::size_t Object::liveCount() {
    return liveObjects;
}

}  // namespace engine
