#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Anything that a Weak can watch. Objects and delegate interfaces derive from it virtually.
class Watchable {
public:
    Watchable() = default;
    Watchable(const Watchable&) {}
    Watchable& operator=(const Watchable&) { return *this; }
    virtual ~Watchable();

protected:
    /// Turns every watcher null, now and for good.
    void expire();

private:
    template <class T>
    friend class Weak;

    std::shared_ptr<const bool> watch() const;

    mutable std::shared_ptr<bool> m_alive;
    bool m_expired = false;
};

/// The reference-counted base of nodes, records and managers. Game thread only.
///
/// An object from make() or create() lives to the end of the frame, and beyond it while a Ref holds it.
/// One that is a global, a member or a local lives as any C++ object does.
class Object : public virtual Watchable {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    ~Object() override;

    /// Keeps this object alive to the end of the frame, whoever lets go of it meanwhile.
    void keepForFrame();

    /// Lets go of all that was made or kept during the frame.
    static void endFrame();
    static std::size_t liveCount();
    /// How many holders the object has, its frame's hold included.
    int referenceCount() const { return m_references; }

private:
    template <class T>
    friend class Ref;
    template <class T, class... Args>
    friend T* make(Args&&... args);

    void retain() { ++m_references; }
    void release();
    void releaseAtFrameEnd();

    int m_references = 1;
};

/// Constructs an object that lives to the end of the frame unless something holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<Object*>(object)->releaseAtFrameEnd();
    return object;
}

/// The body of a class's `create`: makes the object and runs its `init` with the arguments. Null when that fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// Holds an object. A member of this type needs only a forward declaration of T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_counted(object) { retain(); }
    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }
    ~Ref() {
        if (m_counted) m_counted->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    void retain() {
        if (m_counted) m_counted->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    Object* m_counted = nullptr;
};

/// Watches an object or a delegate without holding it, and reads null from the moment it starts to die.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : m_target(target) {
        if (target) m_alive = static_cast<const Watchable*>(target)->watch();
    }

    T* get() const { return m_alive && *m_alive ? m_target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_alive;
};

/// The instance of a class that is made on first use and never dies: the body of a plain `getInstance`.
/// It outlives the static objects too, so nothing that is torn down at exit can find it gone.
template <class T>
T* immortal() {
    static T* const instance = new T;
    return instance;
}

}  // namespace engine
