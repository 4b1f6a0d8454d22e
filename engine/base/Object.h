#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything that is reference-counted. Hold one through a `Ref`, watch one through a `Weak`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { --liveCount_; }

    int getReferenceCount() const { return references_; }

    /// How many objects exist, for leak checks.
    static int getLiveCount() { return liveCount_; }

protected:
    Object() { ++liveCount_; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void retain() const { ++references_; }
    void release() const {
        if (--references_ == 0) destroy();
    }
    void destroy() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable int references_ = 0;
    mutable std::shared_ptr<bool> alive_;
    static inline int liveCount_ = 0;
};

/// Shared ownership of an object. A named `Ref` reads as a plain pointer; a temporary one does not, since the pointer
/// would outlive the object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : Ref(Adopt{}, object) {}
    Ref(const Ref& other) : Ref(Adopt{}, other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(Adopt{}, other.get()) {}
    ~Ref() {
        if (object_) static_cast<const Object*>(object_)->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const& { return object_; }
    operator T*() const&& = delete;
    explicit operator bool() const& { return object_ != nullptr; }
    explicit operator bool() const&& { return object_ != nullptr; }

private:
    struct Adopt {};
    Ref(Adopt, T* object) : object_(object) {
        if (object_) static_cast<const Object*>(object_)->retain();
    }

    T* object_ = nullptr;
};

/// Watches a reference-counted object without keeping it, and reads as null from the moment it starts to die.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->aliveFlag() : nullptr) {}
    template <std::derived_from<T> U>
    Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// Constructs an object.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Gives a class the static `create`, which constructs it and hands the arguments to its public `init`. The result is
/// null when `init` says false. `Base` is the class to derive from: `class Gift : public Creatable<Gift, Layer>`.
template <class Self, class Base = Object>
class Creatable : public Base {
public:
    template <class... Args>
    static Ref<Self> create(Args&&... args) {
        Ref<Self> object = make<Self>();
        return object->init(std::forward<Args>(args)...) ? object : nullptr;
    }

protected:
    using Base::Base;
};

/// Keeps an object alive until the running frame or input event is over.
void releaseLater(Ref<Object> object);

/// Lets go of everything handed to `releaseLater`. The engine calls it where no game code is on the stack.
void drainReleasePool();

}  // namespace engine
