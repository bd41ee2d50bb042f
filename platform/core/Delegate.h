#pragma once
// A callable with an identity, so handler lists can refuse duplicates and remove
// what was added: two delegates are equal when they call the same method on the
// same object. A delegate made from a lambda is equal only to its own copies.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace platform {

namespace detail {
inline std::uint64_t NextDelegateId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace detail

template <class... Args>
class Delegate {
public:
    Delegate() = default;

    // A free callable (lambda, function object): unique identity.
    template <class F>
    Delegate(F f)  // NOLINT(google-explicit-constructor): lambdas become delegates freely
        : fn_(std::move(f)), target_(nullptr), method_{detail::NextDelegateId(), 0} {}

    // A method bound to an object: identity is (object, method).
    template <class C, class M>
    static Delegate Bind(C* object, M method) {
        Delegate d;
        d.fn_ = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        d.target_ = object;
        static_assert(sizeof(M) <= sizeof(d.method_));
        std::memcpy(d.method_, &method, sizeof(M));
        return d;
    }

    void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const Delegate& other) const {
        return target_ == other.target_ && method_[0] == other.method_[0] &&
               method_[1] == other.method_[1];
    }

private:
    std::function<void(Args...)> fn_;
    const void* target_ = nullptr;
    std::uint64_t method_[2] = {0, 0};
};

}  // namespace platform
