/*
 * Builds the set of MAX callbacks for one unit, each holding a weak pointer that it locks when a
 * notice arrives. The locked pointer keeps the unit alive until its handler returns.
 */
#pragma once
// MAX sends its notices to plain callbacks; these forward each one to a unit's handler
// for as long as the unit lives (a notice after it is gone is dropped).

#include <memory>
#include <string>

#include "platform/vendors/MaxSdk.h"

namespace ads {

// Unit is named by the caller and Base is deduced, so a weak pointer to a base class will do. The
// cast back is unchecked: the object must really be a Unit.
template <class Unit, class Base>
platform::MaxAdCallbacks MaxCallbacksFor(std::weak_ptr<Base> weak) {
    platform::MaxAdCallbacks c;
    c.OnAdLoaded = [weak](const std::string& u, const platform::MaxAdInfo& i) {
        if (auto s = std::static_pointer_cast<Unit>(weak.lock())) s->HandleAdLoaded(u, i);
    };
    c.OnAdLoadFailed = [weak](const std::string& u, const platform::MaxErrorInfo& e) {
        if (auto s = std::static_pointer_cast<Unit>(weak.lock())) s->HandleAdLoadFailed(u, e);
    };
    c.OnAdDisplayFailed = [weak](const std::string& u, const platform::MaxErrorInfo& e, const platform::MaxAdInfo& i) {
        if (auto s = std::static_pointer_cast<Unit>(weak.lock())) s->HandleAdDisplayFailed(u, e, i);
    };
    c.OnAdDisplayed = [weak](const std::string& u, const platform::MaxAdInfo& i) {
        if (auto s = std::static_pointer_cast<Unit>(weak.lock())) s->HandleAdDisplayed(u, i);
    };
    c.OnAdClicked = [weak](const std::string& u, const platform::MaxAdInfo& i) {
        if (auto s = std::static_pointer_cast<Unit>(weak.lock())) s->HandleAdClicked(u, i);
    };
    c.OnAdHidden = [weak](const std::string& u, const platform::MaxAdInfo& i) {
        if (auto s = std::static_pointer_cast<Unit>(weak.lock())) s->HandleAdHidden(u, i);
    };
    // Units without a reward handler still compile, and their reward callback is left unset. A
    // misspelt or private handler also fails this test, without an error.
    if constexpr (requires(Unit& unit) { &Unit::HandleAdReceivedReward; }) {
        c.OnAdReceivedReward = [weak](const std::string& u, const platform::MaxReward& r,
                                      const platform::MaxAdInfo& i) {
            if (auto s = std::static_pointer_cast<Unit>(weak.lock())) s->HandleAdReceivedReward(u, r, i);
        };
    }
    return c;
}

}  // namespace ads
