#pragma once
// The first level's board tutorial: a finger points at one tile after another, and
// after the third accepted tap on a board tile the tutorial removes itself.
//
// The taps come from the game's tap input, which lies above this layer: the game
// installs how to follow them (SetTapSource) before the tutorial opens. Without a
// source the tutorial hears no taps (logged).

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"

namespace framework {

class GuideMask : public platform::Component {
public:
    static constexpr int kSteps = 3;
    // A tile position already chosen is moved here, out of every later choice.
    static constexpr float kTakenPosition = 1000;
    static constexpr float kFarDistance = 100000;

    using TapHandler = std::function<void(platform::Vector3)>;
    // Follows accepted taps (their world point) until the returned call is made.
    using TapSource = std::function<std::function<void()>(TapHandler)>;
    static void SetTapSource(TapSource source);

    platform::Handle<platform::GameObject> parent;
    platform::Handle<platform::Transform> finger;
    std::vector<platform::Vector3> fingerPos;  // where the finger points, per step
    std::vector<platform::Vector3> tilePos;    // where that step's tile lies
    int tapCount = 0;
    std::vector<bool> tileDone;

    void OnTileTapped(platform::Vector3 position);
    // Whether any element of the user interface lies under the screen point.
    bool IsPointerOverUIObject(platform::Vector2 screenPoint) const;

    void Start() override;
    void OnDestroy() override;

private:
    std::function<void()> unsubscribe_;
};

}  // namespace framework
