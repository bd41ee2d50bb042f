/*
 * Keeps a map from event id to a type-erased list of listeners and calls them in the order they
 * were added. The first listener fixes the signature of its id; while the list has members,
 * another signature is refused with an EventException. When the last listener leaves, the entry is
 * erased. Adding, removing and triggering each compare the stored type before Members casts the
 * list back.
 */
#pragma once
// One multicast listener chain per event id; every listener of an id has the
// same signature, and a listener's own failure never reaches the raiser.

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/events/EventException.h"
#include "platform/core/Delegate.h"
#include "platform/core/TypeName.h"

namespace framework {

class EventCenter {
public:
    template <class... Args>
    using Listener = platform::Delegate<Args...>;

    // Explicit argument types, as in AddListener<int>(id, listener).
    template <class... Args>
    void AddListener(int id, std::type_identity_t<Listener<Args...>> listener) {
        auto& chain = OnListenerAdding<Args...>(id);
        Members<Args...>(chain).push_back(std::move(listener));
    }

    template <class... Args>
    void RemoveListener(int id, const std::type_identity_t<Listener<Args...>>& listener) {
        Chain* chain = OnListenerRemoving<Args...>(id);
        if (!chain) return;
        if (chain->members) {
            auto& members = Members<Args...>(*chain);
            // Walks from the back, so of a listener added twice the later one goes, one per call:
            // [a, b, a] becomes [a, b]. The break matters, as erase invalidates the iterator.
            for (auto it = members.end(); it != members.begin();) {
                --it;
                if (*it == listener) {
                    members.erase(it);
                    break;
                }
            }
        }
        OnListenerRemoved(id);
    }

    template <class... Args>
    void TriggerEvent(int id, Args... args) {
        auto found = eventTable_.find(id);
        if (found == eventTable_.end()) return;
        Chain& chain = found->second;
        // An id without listeners returns here whatever the argument types are; the type check
        // applies only when there is someone to call.
        if (!chain.members || chain.Size() == 0) return;
        if (chain.type != std::type_index(typeid(Listener<Args...>)))
            throw EventException("TriggerEvent " + std::to_string(id) +
                                 " error: types of parameters are not match.");
        // A snapshot: listeners added or removed by a listener count from the next trigger.
        auto snapshot = Members<Args...>(chain);
        // Looping over the copy also keeps the iteration valid when a listener removes the last
        // member and the map entry is erased.
        for (auto& listener : snapshot) {
            try {
                listener(args...);
            } catch (...) {
                // Dropped: a listener's failure is its own.
            }
        }
    }

    bool HasEntry(int id) const { return eventTable_.count(id) != 0; }
    std::vector<int>& permanentEvents() { return permanentEvents_; }

private:
    struct Chain {
        std::type_index type = typeid(void);
        std::string shortName, fullName;
        std::shared_ptr<void> members;  // std::vector<Listener<Args...>> of `type`
        // Set together with members, because only code that knows the element type can count a
        // vector held as void.
        std::size_t (*size)(const void*) = nullptr;
        std::size_t Size() const { return members ? size(members.get()) : 0; }
    };

    // The caller must have checked that the chain's type is Listener<Args...> and that members is
    // not null; the cast tests neither.
    template <class... Args>
    static std::vector<Listener<Args...>>& Members(Chain& chain) {
        return *static_cast<std::vector<Listener<Args...>>*>(chain.members.get());
    }

    template <class... Args>
    Chain& OnListenerAdding(int id) {
        using L = Listener<Args...>;
        Chain& chain = eventTable_[id];
        if (chain.Size() != 0 && chain.type != std::type_index(typeid(L)))
            throw EventException("Try to add not correct event " + std::to_string(id) +
                                 ". Current type is " + chain.shortName + ", adding type is " +
                                 platform::ShortTypeName<L>() + ".");
        // A new entry still has type void, so it gets its type, names and empty list here. A
        // further listener of the same signature skips this and keeps the list.
        if (chain.type != std::type_index(typeid(L)) || !chain.members) {
            chain.type = typeid(L);
            chain.shortName = platform::ShortTypeName<L>();
            chain.fullName = platform::FullTypeName<L>();
            chain.members = std::make_shared<std::vector<L>>();
            chain.size = [](const void* v) { return static_cast<const std::vector<L>*>(v)->size(); };
        }
        return chain;
    }

    template <class... Args>
    Chain* OnListenerRemoving(int id) {
        using L = Listener<Args...>;
        auto found = eventTable_.find(id);
        if (found == eventTable_.end()) return nullptr;
        Chain& chain = found->second;
        if (chain.Size() == 0) return &chain;
        if (chain.type != std::type_index(typeid(L)))
            throw EventException("Remove listener " + std::to_string(id) +
                                 "\" failed, Current type is " + chain.fullName +
                                 ", adding type is " + platform::FullTypeName<L>() + ".");
        return &chain;
    }

    // Erasing the empty entry makes HasEntry false and lets the next AddListener choose any
    // signature for the id.
    void OnListenerRemoved(int id) {
        auto found = eventTable_.find(id);
        if (found != eventTable_.end() && found->second.Size() == 0) eventTable_.erase(found);
    }

    std::map<int, Chain> eventTable_;
    std::vector<int> permanentEvents_;
};

}  // namespace framework
