#pragma once
// The withdraw flow's generated pictures, for the renderers' sprite library:
//   "Card_<channel>"            a payment channel's card (180 x 110)
//   "BigCard_<channel>"         the same, large (400 x 240)
//   "VerificationCodeBg/<0-9>"  the verification code's ten backgrounds (300 x 120)
// The app registers them with its renderer's library, and the channel pictures with the
// asset store, where the withdraw manager finds them under the label "withdraw".

namespace platform {
class AssetStore;
}
namespace platform::render {
class SpriteLibrary;
}

namespace rewards {

void RegisterWithdrawArt(platform::render::SpriteLibrary& library);
// "Card_" and "BigCard_" of every payment channel, as pictures of the label "withdraw".
void RegisterWithdrawPictures(platform::AssetStore& store);

}  // namespace rewards
