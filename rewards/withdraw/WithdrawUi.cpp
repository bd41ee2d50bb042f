#include "rewards/withdraw/WithdrawUi.h"

#include "framework/money/CurrencyFormat.h"
#include "game/economy/CurrencyManager.h"
#include "platform/media/AudioPlayer.h"

namespace rewards::withdraw_ui {

namespace {
constexpr std::size_t kAccountCharactersShown = 4;
constexpr char kMask = '*';
}  // namespace

void PlaySound(const char* clip) { platform::media::AudioPlayer::Shared().PlaySound(clip); }

void Track(const char* event) { sdk::Analytics::Track(event); }

void Track(const char* event, const sdk::TrackArgs& args) { sdk::Analytics::Track(event, args); }

std::string NumberText(double value) { return framework::CurrencyFormat::AmountText(value); }

std::string AmountText(double amount) {
    return "<size=30>" + game::CurrencyManager::GetCurrencySymbol() + "</size>" + NumberText(amount);
}

int PayoutFactor(const game::WithdrawData& data, const framework::WithdrawItemConfig* config) {
    return data.MultipleEarned() && config ? config->multiple : 1;
}

std::string MaskedAccount(const std::string& typed) {
    // Whole UTF-8 characters: a lead byte starts one, continuation bytes follow it.
    std::size_t characters = 0;
    for (unsigned char c : typed)
        if ((c & 0xC0) != 0x80 && c != ' ') ++characters;
    std::string out;
    std::size_t seen = 0;
    bool masking = false;
    for (unsigned char c : typed) {
        if (c == ' ') {
            out += ' ';
            continue;
        }
        if ((c & 0xC0) != 0x80) {
            ++seen;
            masking = characters - seen >= kAccountCharactersShown;
            if (masking) {
                out += kMask;
                continue;
            }
        } else if (masking) {
            continue;
        }
        out += static_cast<char>(c);
    }
    return out;
}

}  // namespace rewards::withdraw_ui
