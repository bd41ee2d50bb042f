#pragma once
// Base of everything the engine owns (objects and components), and handles that
// know when what they point at is gone.

#include <memory>
#include <string>

namespace platform {

// Shared between an engine object and every handle to it; cleared when the
// object is destroyed, so a handle never reaches freed memory.
struct Liveness {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<Liveness>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Liveness>& life() const { return life_; }
    bool IsAlive() const { return life_->alive; }

private:
    std::shared_ptr<Liveness> life_;
};

// A reference that outlives a frame. Empty once its object has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {  // NOLINT(google-explicit-constructor): handles stand in for pointers
        if (object && object->IsAlive()) {
            life_ = object->life();
            object_ = object;
        }
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return (life_ && life_->alive) ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        life_.reset();
        object_ = nullptr;
    }

private:
    std::shared_ptr<Liveness> life_;
    T* object_ = nullptr;
};

}  // namespace platform
