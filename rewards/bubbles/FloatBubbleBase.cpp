/*
 * Moves a bubble about its box and pays it out. Setup binds the button once per copy; after that a
 * bubble cycles through Play, Update on each frame and Dead, with Resume waking a pooled one
 * before its next Play. The showing number goes up with each Play, and together with the dead flag
 * it decides whether a reward still counts.
 */
#include "rewards/bubbles/FloatBubbleBase.h"

#include <cmath>
#include <numbers>

#include "framework/events/CurrencyToastLevel.h"
#include "framework/events/EventBus.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/text/LocalizedTexts.h"
#include "game/core/GameHost.h"
#include "game/economy/CurrencyManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace rewards {

using framework::CurrencyFormat;
using platform::Transform;
using platform::Vector3;

void FloatBubbleBase::Setup(DeadCallback onDead, double drawnAmount) {
    if (auto* button = gameObject().GetComponent<platform::ui::Button>()) {
        platform::Handle<FloatBubbleBase> self(this);
        button->onClick.AddListener([self] {
            if (auto* b = self.get(); b && !b->dead && !b->adUnderWay_) b->OnBubbleClick();
        });
    }
    onDead_ = std::move(onDead);
    amount = drawnAmount;
    if (auto* text = Text_RewardAmount.get())
        text->SetText(CurrencyFormat::FormatWithIcon(amount, CurrencyFormat::kCashType));
}

void FloatBubbleBase::Play() {
    OnPlay();
    auto& random = engine().random();
    const int a = random.Range(30, 60);
    const float theta = static_cast<float>(a) / std::numbers::pi_v<float>;
    velocity = Vector3(kSpeed * std::cos(theta), kSpeed * std::sin(theta), 0);
    // The margin keeps the start off the walls: a box from -400 to 400 gives -300 to 300.
    const float x = random.Range(minX + kStartMargin, maxX - kStartMargin);
    const float y = random.Range(minY + kStartMargin, maxY - kStartMargin);
    Transform::Of(gameObject()).SetLocalPosition(Vector3(x, y, 0));
    ++showing_;
    dead = false;
}

void FloatBubbleBase::Update() {
    if (dead) return;
    const double dt = platform::Time::unscaledDeltaTime();
    // A long frame is skipped whole, not shortened: after 0.6 seconds the bubble stays where it
    // was.
    if (dt > kMaxStepSeconds) return;
    Transform& t = Transform::Of(gameObject());
    t.SetPosition(t.position() + velocity * static_cast<float>(dt));
    const Vector3 local = t.localPosition();
    // The sign is set, not flipped, so a bubble still outside on the next frame keeps heading back
    // in instead of turning out again. Movement is in world units, the box in local ones.
    if (local.x < minX)
        velocity.x = std::abs(velocity.x);
    else if (local.x > maxX)
        velocity.x = -std::abs(velocity.x);
    if (local.y < minY)
        velocity.y = std::abs(velocity.y);
    else if (local.y > maxY)
        velocity.y = -std::abs(velocity.y);
}

void FloatBubbleBase::Dead() {
    dead = true;
    adUnderWay_ = false;
    gameObject().SetActive(false);
    // Comes last, because the callback puts the bubble in its view's pool, from where it may be
    // shown again.
    if (onDead_) onDead_(*this);
}

void FloatBubbleBase::Resume() {
    gameObject().SetActive(true);
    dead = false;
}

void FloatBubbleBase::GrantReward() { GrantReward(showing_); }

void FloatBubbleBase::GrantReward(unsigned showing) {
    // A repeated reward finds the bubble already paid; a late one of an earlier showing
    // finds it paid or showing again, and a later showing is not its to pay.
    if (dead || showing != showing_) return;
    // Copied along with the position, so the toast needs nothing from a bubble that may be pooled
    // or gone by then.
    const double paid = amount;
    const Vector3 at = Transform::Of(gameObject()).position();
    game::CurrencyManager::AddCurrency(CurrencyFormat::kCashType, paid, [paid, at] {
        framework::EventBus::TriggerEvent<framework::CurrencyToastLevel, Vector3, double>(
            framework::GameEventId::CurrencyGained, framework::CurrencyToastLevel::Level1, at,
            paid);
    });
    Dead();
}

void FloatBubbleBase::ShowAdFailToast() const {
    game::GameHost::Current().ShowToast(framework::LocalizedTexts::Toast::LoadAdFail(), 1);
}

}  // namespace rewards
