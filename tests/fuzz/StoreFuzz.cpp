// Stored values: the input as the raw stored value of an encrypted entry (every getter and
// the raw-entry reader), as the text of a string entry (the object readers and the
// currency tables, with a credit that must set a damaged table aside), and as a plain enum
// entry.

#include <cstdlib>
#include <map>
#include <memory>

#include "framework/data/EncryptedPrefs.h"
#include "framework/config/AccountType.h"
#include "platform/core/JsonText.h"
#include "game/economy/CurrencyManager.h"
#include "platform/services/KeyValueStore.h"
#include "tests/fuzz/FuzzSupport.h"

using framework::EncryptedPrefs;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static std::unique_ptr<platform::KeyValueStore> store = platform::KeyValueStore::Open(":memory:");
    if (!store) std::abort();
    store->DeleteAll();
    EncryptedPrefs::UseStore(store.get());
    const std::string text(fuzz::Text(data, size));

    const std::string stored = EncryptedPrefs::StoredKey("Fuzz");
    store->SetString(stored, text);
    (void)EncryptedPrefs::GetInt("Fuzz");
    (void)EncryptedPrefs::GetFloat("Fuzz");
    (void)EncryptedPrefs::GetBool("Fuzz");
    (void)EncryptedPrefs::GetString("Fuzz");
    (void)EncryptedPrefs::GetDateTime("Fuzz", sdk::DateTime::MinValue());
    (void)EncryptedPrefs::DecryptAnyItem(stored, text);
    EncryptedPrefs::SetInt("Fuzz", 1);
    if (EncryptedPrefs::GetInt("Fuzz") != 1) std::abort();

    EncryptedPrefs::SetString(game::CurrencyManager::kBalanceKey, text);
    EncryptedPrefs::SetString(game::CurrencyManager::kTotalKey, text);
    (void)EncryptedPrefs::GetObject<std::map<std::string, double>>(game::CurrencyManager::kBalanceKey);
    game::CurrencyManager::Reset();
    (void)game::CurrencyManager::GetBalances();
    (void)game::CurrencyManager::GetTotals();
    const std::string before = store->GetString(EncryptedPrefs::StoredKey(game::CurrencyManager::kBalanceKey), "");
    game::CurrencyManager::AddCurrency(0, 1);
    // A balance table that did not read survives the credit, set aside byte for byte.
    if (!text.empty() && !platform::ParseJson(text).is_object() &&
        store->GetString(EncryptedPrefs::StoredKey("Currency_unreadable"), "") != before) {
        std::abort();
    }

    store->SetString("CurSelectType", text);
    (void)EncryptedPrefs::GetEnum("CurSelectType", framework::AccountType::None);

    game::CurrencyManager::Reset();
    EncryptedPrefs::UseStore(nullptr);
    return 0;
}
