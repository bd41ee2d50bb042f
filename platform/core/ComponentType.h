#pragma once
// Whether a component is a T, answered without walking the class hierarchy.
//
// Lookups by class (GetComponent<T>, the UI's walk over its graphics, event
// handlers, trigger listeners) ask it of many components every frame. A
// dynamic_cast does it by walking the class hierarchy and comparing type names,
// which made up a third of a frame's time. The answer depends only on the
// component's most-derived class and on T, so each most-derived class has one
// ComponentType (given by AddComponent) that keeps, per wanted class, the answer of
// the first cast: the offset from the Component to its T, or that there is none.
// Later lookups read it from a table. Entries are atomics, so engines on other
// threads (tests) may share the tables.

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/core/Component.h"

namespace platform {

class ComponentType {
public:
    // Classes asked for beyond this many fall back to dynamic_cast.
    static constexpr int kWantedClasses = 256;

    template <class T>
    static ComponentType& Of() {
        static ComponentType type;
        return type;
    }

    // The component as a T, or none. It must not be in the middle of being destroyed
    // when its answer is first kept (GetComponent skips such components anyway).
    template <class T>
    static T* Cast(Component* component) {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
            return component;
        } else {
            ComponentType* type = component->componentType_;
            const int wanted = WantedId<T>();
            if (!type || wanted < 0) return dynamic_cast<T*>(component);
            std::atomic<std::int32_t>& slot = type->answers_[static_cast<std::size_t>(wanted)];
            std::int32_t known = slot.load(std::memory_order_relaxed);
            if (known == kNone) return nullptr;
            if (known != kUnknown) return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known);
            T* found = dynamic_cast<T*>(component);
            // A component being destroyed may answer as one of its bases: keep nothing from it.
            if (component->destroying_) return found;
            known = found ? static_cast<std::int32_t>(reinterpret_cast<const char*>(found) -
                                                      reinterpret_cast<const char*>(component))
                          : kNone;
            slot.store(known, std::memory_order_relaxed);
            return found;
        }
    }

    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

private:
    static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kNone = kUnknown + 1;

    ComponentType() {
        for (auto& a : answers_) a.store(kUnknown, std::memory_order_relaxed);
    }

    // A small number per class asked for, in the order of first asking; -1 past the table.
    template <class T>
    static int WantedId() {
        static const int id = nextWanted_.fetch_add(1, std::memory_order_relaxed);
        return id < kWantedClasses ? id : -1;
    }

    inline static std::atomic<int> nextWanted_{0};
    std::array<std::atomic<std::int32_t>, kWantedClasses> answers_;
};

}  // namespace platform
