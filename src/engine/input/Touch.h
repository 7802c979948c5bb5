#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

/// One finger, the same object from the moment it lands to the moment it lifts. Locations are design points.
class Touch : public Object {
public:
    static Touch* create(int id, Point location);
    Touch(int id, Point location) : m_id(id), m_start(location), m_previous(location), m_location(location) {}

    int getID() const { return m_id; }
    Point getLocation() const { return m_location; }
    Point getPreviousLocation() const { return m_previous; }
    Point getStartLocation() const { return m_start; }
    Point getDelta() const { return m_location - m_previous; }
    void moveTo(Point location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    Point m_start;
    Point m_previous;
    Point m_location;
};

/// What came with a touch; nothing the game reads, kept for the receivers' signatures.
class Event {};

/// Anything that can take and follow a touch from the dispatcher.
class TouchReceiver : public virtual Watchable {
public:
    virtual bool touchBegan(Touch* touch, Event* event) = 0;
    virtual void touchMoved(Touch*, Event*) {}
    virtual void touchEnded(Touch*, Event*) {}
    virtual void touchCancelled(Touch*, Event*) {}
};

}  // namespace engine
