/*
 * Turns addresses and labels into loaded assets. Files under the root are indexed on first need
 * and share one address map with assets registered at run time. Start makes a pending load; the
 * frame hook, or a caller that will not wait, passes it to Finish, which goes through Complete,
 * Acquire and Read and then runs the callbacks. Each successful load of a file asset takes a hold
 * that Release gives back through Drop, and the last one frees the store's copy.
 */
#include "platform/assets/AssetStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/AssetDirectory.h"
#include "platform/core/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Compares exact types, so a request for the Asset base gives an empty kind, which Acquire and
// Complete treat as no restriction.
std::string KindOf(const std::type_info& type) {
    if (type == typeid(Template)) return "template";
    if (type == typeid(TextAsset)) return "text";
    if (type == typeid(SpriteAtlas)) return "atlas";
    if (type == typeid(Sprite)) return "sprite";
    return {};  // any kind
}

std::string KindOf(const Asset& a) {
    if (dynamic_cast<const Template*>(&a)) return "template";
    if (dynamic_cast<const TextAsset*>(&a)) return "text";
    if (dynamic_cast<const SpriteAtlas*>(&a)) return "atlas";
    if (dynamic_cast<const Sprite*>(&a)) return "sprite";
    // This kind equals none of the named ones, so such an asset is served just to requests without
    // a restriction.
    return "other";
}

bool ReadFile(const fs::path& file, std::string& out) {
    // Binary mode keeps PNG bytes from being changed by newline translation on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Width and height from a PNG's header; zero when it is not one.
Vector2 PngSize(const std::string& bytes) {
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes reach to the end of the height: 8 of signature, 8 of chunk length and type, then 4
    // each for width and height.
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature) != 0) return {};
    auto be32 = [&](std::size_t at) {
        // PNG numbers are big-endian: bytes 0, 0, 1, 0 give 256. The step through uint8_t matters
        // because a plain char may be signed and would spread its sign bit over the higher bytes.
        return (std::uint32_t(std::uint8_t(bytes[at])) << 24) | (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
    };
    return {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
}

std::shared_ptr<Sprite> SpriteFromJson(const std::string& fallbackName, const nlohmann::json& j) {
    // A bare string is a name alone, so the size is zero. A field of the wrong type throws, which
    // Read turns into an error text.
    if (j.is_string()) return std::make_shared<Sprite>(j.get<std::string>(), Vector2{});
    std::string name = j.value("name", fallbackName);
    return std::make_shared<Sprite>(name, Vector2{j.value("width", 0.0f), j.value("height", 0.0f)},
                                    j.value("file", std::string{}));
}

}  // namespace

AssetStore::AssetStore(Engine& engine) : engine_(engine), root_(AssetDirectory::Get()) {
    hook_ = engine_.AddFrameHook(FramePhase::MainThreadActions, [this] { CompletePending(); });
}

// Handles can outlive the store. Their load state has a raw store pointer, so Finish and Release
// look at this flag before they use it.
AssetStore::~AssetStore() {
    *alive_ = false;
    engine_.RemoveFrameHook(hook_);
    // A waiting completion holds its own handle; dropping it here breaks that cycle, and no
    // callback runs while the engine is coming down.
    for (auto& [frame, state] : pending_) {
        // A load finished early by its caller stays in the list until the next sweep; its result
        // must not be overwritten.
        if (state->status != AssetStatus::Pending) continue;
        state->status = AssetStatus::Failed;
        state->error = "the asset store is gone";
        state->onCompleted.clear();
        state->onEach = nullptr;
    }
}

void AssetStore::SetRoot(fs::path root) {
    root_ = std::move(root);
    indexed_ = false;
    // Registered assets have no file to be read from again, so they survive a change of root; file
    // entries are found anew at the next index.
    std::erase_if(entries_, [](const auto& kv) { return !kv.second.registered; });
    labels_.clear();
}

void AssetStore::EnsureIndex() {
    if (indexed_) return;
    // Set before the scan, so an absent folder or a bad labels file is not tried again until
    // SetRoot.
    indexed_ = true;
    struct Folder {
        const char* dir;
        const char* kind;
        std::vector<std::string> extensions;
    };
    // All folders share one address space and the order here sets priority: templates/a.json wins
    // over sprites/a.png.
    const Folder folders[] = {{"templates", "template", {".json"}},
                              {"text", "text", {".txt"}},
                              {"atlases", "atlas", {".json"}},
                              {"sprites", "sprite", {".png", ".json"}}};
    for (auto& f : folders) {
        fs::path dir = root_ / f.dir;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file() &&
                std::find(f.extensions.begin(), f.extensions.end(), it->path().extension().string()) !=
                    f.extensions.end())
                files.push_back(it->path());
        // Directory order is unspecified; sorting makes the winner among equal names the same on
        // each run.
        std::sort(files.begin(), files.end());
        for (auto& file : files) {
            // Subfolder and extension are not part of the address: sprites/ui/coin.png becomes
            // coin.
            std::string address = file.stem().string();
            auto [it, added] = entries_.try_emplace(address, Entry{file, f.kind, nullptr, 0, false});
            // A registered asset left over from the previous root keeps its address without a
            // warning.
            if (!added && !it->second.registered)
                Log::Warning("AssetStore: address " + address + " is used twice; keeping " +
                             it->second.file.string());
        }
    }
    std::string text;
    if (ReadFile(root_ / "labels.json", text)) {
        try {
            auto j = nlohmann::json::parse(text);
            for (auto& [label, list] : j.items())
                for (auto& a : list) labels_[label].push_back(a.get<std::string>());
        } catch (const std::exception& e) {
            // A bad labels file costs labels only; the addresses indexed above still load.
            Log::Error(std::string("AssetStore: labels.json is not valid: ") + e.what());
        }
    }
}

void AssetStore::Register(std::shared_ptr<Asset> asset, std::vector<std::string> labels) {
    if (!asset) return;
    // Indexing first lets the new entry replace a file of the same address; a later scan would
    // also leave it in place.
    EnsureIndex();
    std::string address = asset->address();
    // Braced initialisers run left to right, so the kind is taken before the pointer is moved
    // away.
    Entry e{{}, KindOf(*asset), std::move(asset), 0, true};
    entries_[address] = std::move(e);
    for (auto& l : labels) {
        auto& list = labels_[l];
        if (std::find(list.begin(), list.end(), address) == list.end()) list.push_back(address);
    }
}

// Drops folders and a known extension: ui/coin.png gives coin, while level.1 stays level.1 because
// .1 is not an extension the store reads.
std::string AssetStore::AddressOfPath(const std::string& path) {
    fs::path file = fs::path(path).filename();
    std::string ext = file.extension().string();
    bool known = ext == ".json" || ext == ".txt" || ext == ".png";
    return (known ? file.stem() : file).string();
}

bool AssetStore::Exists(const std::string& address) const {
    const_cast<AssetStore*>(this)->EnsureIndex();
    return entries_.contains(address);
}

// Zero can mean unknown, not loaded or registered, as registered assets are not counted.
int AssetStore::HoldCount(const std::string& address) const {
    auto it = entries_.find(address);
    return it == entries_.end() ? 0 : it->second.holds;
}

std::shared_ptr<asset_detail::LoadState> AssetStore::Start(const std::string& address, const std::type_info& type,
                                                           bool label, bool async) {
    auto s = std::make_shared<asset_detail::LoadState>();
    s->address = address;
    s->labelLoad = label;
    s->type = &type;
    s->store = this;
    s->storeAlive = alive_;
    // The frame number lets CompletePending tell loads of this frame from older ones. A load that
    // is not async is not queued, so it stays pending until Finish is called on it.
    if (async) pending_.emplace_back(engine_.time().frameCount, s);
    return s;
}

void AssetStore::CompletePending() {
    std::int64_t now = engine_.time().frameCount;
    std::vector<std::shared_ptr<asset_detail::LoadState>> due;
    std::erase_if(pending_, [&](const auto& p) {
        if (p.second->status != AssetStatus::Pending) return true;
        // A load started in frame 10 is completed by the hook in frame 11 at the earliest, which
        // leaves its caller time to add callbacks.
        if (p.first >= now) return false;
        due.push_back(p.second);
        return true;
    });
    // Runs after the sweep, because a callback may start another load and so add to pending_,
    // which must not happen while it is being erased from.
    for (auto& s : due) asset_detail::Finish(s);
}

std::shared_ptr<Asset> AssetStore::Read(const std::string& address, const Entry& e, std::string& error) const {
    std::string bytes;
    if (!ReadFile(e.file, bytes)) {
        error = "cannot read " + e.file.string();
        return nullptr;
    }
    try {
        if (e.kind == "text") return std::make_shared<TextAsset>(address, std::move(bytes));
        if (e.kind == "template") return std::make_shared<Template>(address, nlohmann::json::parse(bytes));
        if (e.kind == "atlas") {
            auto j = nlohmann::json::parse(bytes);
            // Accepts both a bare list and an object with a sprites list; an object without one
            // throws and is reported below.
            const auto& list = j.is_array() ? j : j.at("sprites");
            std::vector<std::shared_ptr<Sprite>> sprites;
            for (auto& item : list) sprites.push_back(SpriteFromJson("", item));
            return std::make_shared<SpriteAtlas>(address, std::move(sprites));
        }
        if (e.kind == "sprite") {
            if (e.file.extension() == ".png")
                return std::make_shared<Sprite>(address, PngSize(bytes), e.file.string());
            auto j = nlohmann::json::parse(bytes);
            auto s = SpriteFromJson(address, j);
            // Rebuilt under the address whatever name the JSON gives, because Release finds the
            // entry to drop by the asset's own address.
            return std::make_shared<Sprite>(address, s->pixelSize(), s->file());
        }
    } catch (const std::exception& ex) {
        error = e.file.string() + " is not valid: " + ex.what();
        return nullptr;
    }
    error = "unknown kind of asset " + address;
    return nullptr;
}

std::shared_ptr<Asset> AssetStore::Acquire(const std::string& address, const std::type_info& type,
                                           std::string& error) {
    EnsureIndex();
    auto it = entries_.find(address);
    if (it == entries_.end()) {
        error = "no asset at address " + address;
        return nullptr;
    }
    Entry& e = it->second;
    std::string want = KindOf(type);
    // Asking for a TextAsset at a sprite's address fails here, before the file is read.
    if (!want.empty() && want != e.kind) {
        error = "asset " + address + " is a " + e.kind + ", not a " + want;
        return nullptr;
    }
    // A failed read leaves loaded empty, so the next request tries the file again.
    if (!e.loaded) e.loaded = Read(address, e, error);
    if (!e.loaded) return nullptr;
    // The store keeps registered assets regardless of use; Drop skips them in the same way.
    if (!e.registered) ++e.holds;
    return e.loaded;
}

void AssetStore::Drop(const std::string& address) {
    auto it = entries_.find(address);
    if (it == entries_.end() || it->second.registered) return;
    // Two loads of one address make two holds: the first release leaves 1, the second reaches 0
    // and frees the store's copy. A pointer from Share still keeps the asset alive.
    if (--it->second.holds <= 0) {
        it->second.holds = 0;
        it->second.loaded.reset();
    }
}

void AssetStore::Complete(asset_detail::LoadState& s) {
    if (s.labelLoad) {
        EnsureIndex();
        auto it = labels_.find(s.address);
        if (it == labels_.end()) {
            s.error = "no assets carry the label " + s.address;
        } else {
            std::string want = KindOf(*s.type);
            for (auto& address : it->second) {
                auto e = entries_.find(address);
                // Assets of another kind under the label are passed over without a warning.
                if (e == entries_.end() || (!want.empty() && e->second.kind != want)) continue;
                // The error stays local, so one unreadable asset is logged and the label load
                // still succeeds with the rest.
                std::string error;
                if (auto a = Acquire(address, *s.type, error))
                    s.assets.push_back(std::move(a));
                else
                    Log::Warning("AssetStore: " + error);
            }
        }
    } else if (auto a = Acquire(s.address, *s.type, s.error)) {
        s.assets.push_back(std::move(a));
    }
    // The error text decides the outcome, so a path that yields no asset has to set it, as Acquire
    // and Read do.
    s.status = s.error.empty() ? AssetStatus::Succeeded : AssetStatus::Failed;
    if (s.status == AssetStatus::Failed) Log::Warning("AssetStore: " + s.error);
}

namespace asset_detail {

void Finish(const std::shared_ptr<LoadState>& state) {
    // A load can be reached both by the frame hook and by a waiting caller; the first completes it
    // and the second does nothing.
    if (state->status != AssetStatus::Pending) return;
    auto alive = state->storeAlive.lock();
    if (state->released || !alive || !*alive) {
        state->status = AssetStatus::Failed;
        state->error = state->released ? "released before it loaded" : "the asset store is gone";
        // The callbacks hold handles to this same state, so clearing them breaks the cycle that
        // would keep it in memory.
        state->onCompleted.clear();
        return;
    }
    state->store->Complete(*state);
    // Runs before the completion callbacks and stops once one of the calls releases the load.
    if (state->onEach)
        for (auto& a : state->assets) {
            if (state->released) break;
            state->onEach(a);
        }
    // Moved out first, which also ends the cycle between state and callbacks. One added during the
    // loop runs at once, since the load is already done.
    auto callbacks = std::move(state->onCompleted);
    state->onCompleted.clear();
    for (auto& f : callbacks) {
        // One callback that throws is logged and does not keep the others from running.
        try {
            f();
        } catch (const std::exception& e) {
            Log::Exception(std::string("asset load callback: ") + e.what());
        }
    }
}

void Release(const std::shared_ptr<LoadState>& state) {
    // Copies of a handle share this state, so releasing through several of them gives the hold
    // back once.
    if (state->released) return;
    state->released = true;
    auto alive = state->storeAlive.lock();
    // Holds exist only after success. A pending load is just marked, and Finish later fails it
    // without reading the file.
    if (alive && *alive && state->status == AssetStatus::Succeeded)
        for (auto& a : state->assets) state->store->Drop(a->address());
    state->assets.clear();
}

}  // namespace asset_detail
}  // namespace platform
