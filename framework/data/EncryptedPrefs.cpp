#include "framework/data/EncryptedPrefs.h"

#include <cstdint>
#include <cstdio>
#include <set>

#include "framework/data/ValueCipher.h"
#include "platform/core/Log.h"
#include "platform/services/KeyValueStore.h"

namespace framework {
namespace {

platform::KeyValueStore* gStore = nullptr;

const char* TypeName(char tag) {
    switch (tag) {
        case EncryptedPrefs::kTagFloat: return "float";
        case EncryptedPrefs::kTagInt: return "int";
        case EncryptedPrefs::kTagString: return "string";
        case EncryptedPrefs::kTagBool: return "bool";
        default: return "unknown";
    }
}

// Entries found present but unreadable in this run. An unreadable entry is never treated
// as absent: it is logged once, and before the first write over it its raw stored value
// is set aside under "<key>_unreadable", so nothing the player had is lost for good.
struct Unreadable {
    std::uint64_t store = 0;        // the store (by its serial) all this was found in
    std::set<std::string> logged;   // logged once per key per run
    std::set<std::string> pending;  // to set aside before the next write
    std::set<std::string> checked;  // stored value looked at before a first write
    // While a transaction is open, what its writes did to the sets above: if it rolls
    // back, its copies go with it, so those entries are unreadable again and looked at anew.
    int transactionDepth = 0;
    std::set<std::string> setAside;
    std::set<std::string> firstChecked;
};
Unreadable& State() {
    static Unreadable unreadable;
    return unreadable;
}
// What was found unreadable belongs to the store it was found in: a store opened anew (a
// later run, another test's) starts with nothing found.
Unreadable& TheUnreadable() {
    Unreadable& unreadable = State();
    const std::uint64_t serial = EncryptedPrefs::Store().Serial();
    if (unreadable.store != serial) unreadable = Unreadable{serial};
    return unreadable;
}

// The stored key of a name; plain entries keep their name as it is.
std::string StoredKeyOf(std::string_view key, bool plain) {
    return plain ? std::string(key) : EncryptedPrefs::StoredKey(key);
}
std::string Marked(std::string_view key, bool plain) { return (plain ? "plain:" : "enc:") + std::string(key); }

// What a stored key holds as text: nothing (or an empty text), its text, or a row that is
// there but holds no sound text (damaged, or of another kind), with its bytes as they stand.
struct StoredText {
    enum State { Absent, Text, Unsound } state;
    std::string bytes;
};
StoredText Look(const std::string& stored) {
    auto& store = EncryptedPrefs::Store();
    std::string text = store.GetString(stored, "");
    if (!text.empty()) return {StoredText::Text, std::move(text)};
    auto raw = store.RawValue(stored);
    if (!raw || raw->empty()) return {StoredText::Absent, {}};
    return {StoredText::Unsound, std::move(*raw)};
}

// The raw value goes aside byte for byte, so an entry that decrypts still reads back
// through the same getter under its new name. A copy from an earlier run is never
// overwritten: the next free numbered name is taken. False when the store refused it.
bool SetAside(std::string_view key, bool plain, const std::string& raw) {
    auto& store = EncryptedPrefs::Store();
    std::string aside = std::string(key) + EncryptedPrefs::kUnreadableSuffix;
    for (int n = 2; n <= EncryptedPrefs::kMaxAsideCopies; ++n) {
        const std::string stored = StoredKeyOf(aside, plain);
        if (!store.HasKey(stored) || store.GetString(stored, "") == raw) break;
        aside = std::string(key) + EncryptedPrefs::kUnreadableSuffix + "_" + std::to_string(n);
    }
    if (!store.SetString(StoredKeyOf(aside, plain), raw)) return false;
    platform::Log::Warning("EncryptedPrefs: the unreadable value of \"" + std::string(key) + "\" is kept under \"" +
                           aside + "\" before it is replaced");
    return true;
}

// Whether a raw encrypted entry reads back as the type of the tag: the tag it carries
// and a value that decodes as that type.
bool ReadsAs(std::string_view raw, char tag) {
    if (raw.empty()) return true;
    if (raw[0] != tag) return false;
    const std::string_view enciphered = raw.substr(1);
    switch (tag) {
        case EncryptedPrefs::kTagFloat: return ValueCipher::DecryptFloat(enciphered).has_value();
        case EncryptedPrefs::kTagInt: return ValueCipher::DecryptInt(enciphered).has_value();
        case EncryptedPrefs::kTagString: return ValueCipher::Decrypt(enciphered).has_value();
        case EncryptedPrefs::kTagBool: return ValueCipher::DecryptBool(enciphered).has_value();
        default: return false;
    }
}

void Note(std::string_view key, bool plain, std::string_view why) {
    auto& u = TheUnreadable();
    const std::string marked = Marked(key, plain);
    u.pending.insert(marked);
    if (!u.logged.insert(marked).second) return;
    platform::Log::Error("EncryptedPrefs: the stored value of \"" + std::string(key) + "\" cannot be read (" +
                         std::string(why) + "); using the default, and the value is kept under \"" +
                         std::string(key) + EncryptedPrefs::kUnreadableSuffix + "\" before it is next written");
}

constexpr const char* kUnsoundRow = "its stored row is damaged or holds no text";

// Runs before every write of a key: an entry not looked at yet in this run is checked
// first (a write may come without a read), as what the writer's type reads (tag 0 for a
// plain writer, which only needs sound text), and an unreadable one is set aside. False
// when its copy could not be stored: then the write must not replace it.
bool BeforeWrite(std::string_view key, bool plain, char tag) {
    auto& u = TheUnreadable();
    const std::string marked = Marked(key, plain);
    const std::string stored = StoredKeyOf(key, plain);
    if (u.checked.insert(marked).second) {
        if (u.transactionDepth > 0) u.firstChecked.insert(marked);
        if (!u.pending.count(marked)) {
            const StoredText entry = Look(stored);
            if (entry.state == StoredText::Unsound)
                Note(key, plain, kUnsoundRow);
            else if (!plain && !ReadsAs(entry.bytes, tag))
                Note(key, plain, std::string("it does not read as the ") + TypeName(tag) + " written over it");
        }
    }
    if (!u.pending.count(marked)) return true;
    const StoredText entry = Look(stored);
    if (entry.state != StoredText::Absent && !SetAside(key, plain, entry.bytes)) {
        platform::Log::Error("EncryptedPrefs: \"" + std::string(key) +
                             "\" is not written: its unreadable value could not be kept aside");
        return false;
    }
    u.pending.erase(marked);
    if (u.transactionDepth > 0) u.setAside.insert(marked);
    return true;
}

void Put(std::string_view key, char tag, const std::string& enciphered) {
    if (!BeforeWrite(key, false, tag)) return;
    EncryptedPrefs::Store().SetString(EncryptedPrefs::StoredKey(key), std::string(1, tag) + enciphered);
}

// The enciphered part of the entry when it is there and carries the expected tag.
std::optional<std::string> Fetch(std::string_view key, char tag) {
    const StoredText entry = Look(EncryptedPrefs::StoredKey(key));
    if (entry.state == StoredText::Absent) return std::nullopt;
    if (entry.state == StoredText::Unsound) {
        Note(key, false, kUnsoundRow);
        return std::nullopt;
    }
    const std::string& text = entry.bytes;
    if (text[0] != tag) {
        Note(key, false, std::string("it holds a ") + TypeName(text[0]) + " entry, not a " + TypeName(tag));
        return std::nullopt;
    }
    return text.substr(1);
}

template <class T, class Decode>
T Read(std::string_view key, char tag, T defaultValue, Decode decode) {
    auto enciphered = Fetch(key, tag);
    if (!enciphered) return defaultValue;
    auto value = decode(*enciphered);
    if (!value) {
        Note(key, false, "it does not decode");
        return defaultValue;
    }
    return *value;
}

}  // namespace

platform::KeyValueStore& EncryptedPrefs::Store() { return gStore ? *gStore : platform::KeyValueStore::Default(); }
void EncryptedPrefs::UseStore(platform::KeyValueStore* store) {
    gStore = store;
    State() = {};
}

bool EncryptedPrefs::Transaction(const std::function<void()>& writes) {
    // Only the outermost transaction decides; a nested one is part of it.
    auto end = [](bool stood) {
        auto& u = TheUnreadable();
        if (--u.transactionDepth > 0) return;
        if (!stood) {
            u.pending.insert(u.setAside.begin(), u.setAside.end());
            for (const auto& key : u.firstChecked) u.checked.erase(key);
        }
        u.setAside.clear();
        u.firstChecked.clear();
    };
    ++TheUnreadable().transactionDepth;
    bool stood = false;
    try {
        stood = Store().Transaction(writes);
    } catch (...) {
        end(false);
        throw;
    }
    end(stood);
    return stood;
}

std::string EncryptedPrefs::StoredKey(std::string_view key) {
    return std::string(kKeyPrefix) + ValueCipher::Encrypt(key);
}

void EncryptedPrefs::SetFloat(std::string_view key, float value) { Put(key, kTagFloat, ValueCipher::EncryptFloat(value)); }
void EncryptedPrefs::SetInt(std::string_view key, int value) { Put(key, kTagInt, ValueCipher::EncryptInt(value)); }
void EncryptedPrefs::SetString(std::string_view key, std::string_view value) { Put(key, kTagString, ValueCipher::Encrypt(value)); }
void EncryptedPrefs::SetBool(std::string_view key, bool value) { Put(key, kTagBool, ValueCipher::EncryptBool(value)); }

float EncryptedPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Read(key, kTagFloat, defaultValue, [](const std::string& t) { return ValueCipher::DecryptFloat(t); });
}
int EncryptedPrefs::GetInt(std::string_view key, int defaultValue) {
    return Read(key, kTagInt, defaultValue, [](const std::string& t) { return ValueCipher::DecryptInt(t); });
}
std::string EncryptedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(key, kTagString, std::string(defaultValue), [](const std::string& t) { return ValueCipher::Decrypt(t); });
}
bool EncryptedPrefs::GetBool(std::string_view key, bool defaultValue) {
    return Read(key, kTagBool, defaultValue, [](const std::string& t) { return ValueCipher::DecryptBool(t); });
}

void EncryptedPrefs::SetDateTime(std::string_view key, const sdk::DateTime& value) {
    SetString(key, value.ToRoundTripString());
}

sdk::DateTime EncryptedPrefs::GetDateTime(std::string_view key, const sdk::DateTime& defaultValue) {
    std::string text = GetString(key, "");
    if (text.empty()) return defaultValue;
    if (auto date = sdk::DateTime::ParseRoundTrip(text)) return *date;
    NoteUnreadable(key, "\"" + text + "\" is no date");
    return defaultValue;
}

void EncryptedPrefs::SetPlainBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

bool EncryptedPrefs::GetPlainBool(std::string_view key, bool defaultValue) {
    if (!Store().HasKey(key)) return defaultValue;
    return Store().GetInt(key, defaultValue ? 1 : 0) != 0;
}

void EncryptedPrefs::SetPlainString(std::string_view key, std::string_view value) {
    if (!BeforeWrite(key, true, '\0')) return;
    Store().SetString(key, value);
}
std::string EncryptedPrefs::GetPlainString(std::string_view key) {
    StoredText entry = Look(std::string(key));
    if (entry.state == StoredText::Unsound) {
        NotePlainUnreadable(key, kUnsoundRow);
        return {};
    }
    return std::move(entry.bytes);
}

std::string EncryptedPrefs::TimeSpanText(Ticks span) {
    std::int64_t ticks = span.count();
    bool negative = ticks < 0;
    // Magnitude without overflow at the most negative value.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    std::uint64_t fraction = magnitude % 10'000'000;
    std::uint64_t seconds = magnitude / 10'000'000;
    std::uint64_t days = seconds / 86'400;
    char text[64];
    int n = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    if (days > 0) n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "%02llu:%02llu:%02llu",
                       static_cast<unsigned long long>(seconds / 3600 % 24), static_cast<unsigned long long>(seconds / 60 % 60),
                       static_cast<unsigned long long>(seconds % 60));
    if (fraction > 0)
        std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), ".%07llu", static_cast<unsigned long long>(fraction));
    return text;
}

void EncryptedPrefs::SetTimeSpan(std::string_view key, Ticks span) { SetPlainString(key, TimeSpanText(span)); }

std::optional<EncryptedPrefs::AnyValue> EncryptedPrefs::DecryptAnyItem(std::string_view storedKey,
                                                                       std::string_view storedValue) {
    auto name = storedKey.size() > kKeyPrefix.size() && storedKey.substr(0, kKeyPrefix.size()) == kKeyPrefix
                    ? ValueCipher::Decrypt(storedKey.substr(kKeyPrefix.size()))
                    : std::nullopt;
    char tag = storedValue.empty() ? '\0' : storedValue[0];
    bool known = tag == kTagFloat || tag == kTagInt || tag == kTagString || tag == kTagBool;
    if (!name || !known) {
        platform::Log::Error("EncryptedPrefs: Could not decrypt item, no match found in known encrypted key prefixes");
        return std::nullopt;
    }
    switch (tag) {
        case kTagFloat: return AnyValue{GetFloat(*name, 0.0f)};
        case kTagInt: return AnyValue{GetInt(*name, 0)};
        case kTagString: return AnyValue{GetString(*name, "")};
        default: return AnyValue{GetBool(*name, false)};
    }
}

void EncryptedPrefs::NoteUnreadable(std::string_view key, std::string_view why) { Note(key, false, why); }
void EncryptedPrefs::NotePlainUnreadable(std::string_view key, std::string_view why) { Note(key, true, why); }

}  // namespace framework
