#pragma once
// The asset store of an engine. Assets live in files under the asset root
// (the program's asset folder, platform/core/AssetDirectory.h, unless set), found by address, which is the file's name without
// folder and extension:
//   templates/**/<address>.json   Template
//   text/**/<address>.txt         TextAsset
//   atlases/**/<address>.json     SpriteAtlas
//   sprites/**/<address>.png|.json Sprite
//   labels.json                   {"label": ["address", ...], ...}
// Assets may also be registered in memory (pictures drawn at load, tests).
//
// LoadAsync completes on a later frame (the next main-thread phase), never
// within the call; LoadByPath completes at once. Each successful load holds the
// asset until it is released; the file is read again once every holder has let go.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/core/Engine.h"

namespace platform {

class AssetStore : public EngineService {
public:
    explicit AssetStore(Engine& engine);
    ~AssetStore() override;

    static AssetStore& Of(Engine& engine) { return engine.Service<AssetStore>(); }
    static AssetStore& Current() { return Of(Engine::Current()); }

    // Where the files are; the index is rebuilt from there.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    template <class T>
    AssetHandle<T> LoadAsync(const std::string& address) {
        return AssetHandle<T>(Start(address, typeid(T), false, true));
    }
    // Packed resources by path, at once. The address is the path's file name
    // without a .json, .txt or .png ending: "Guide", "templates/Guide" and
    // "Guide.json" are one.
    template <class T>
    AssetHandle<T> LoadByPath(const std::string& path) {
        auto s = Start(AddressOfPath(path), typeid(T), false, false);
        asset_detail::Finish(s);
        return AssetHandle<T>(s);
    }
    // Every asset of type T carrying the label, on a later frame; `onEach` sees
    // each asset as it arrives. An unknown label fails.
    template <class T>
    AssetHandle<T> LoadAllByLabel(const std::string& label,
                                  std::function<void(T&)> onEach = nullptr) {
        auto s = Start(label, typeid(T), true, true);
        if (onEach)
            s->onEach = [onEach](const std::shared_ptr<Asset>& a) {
                if (auto* t = dynamic_cast<T*>(a.get())) onEach(*t);
            };
        return AssetHandle<T>(s);
    }

    // An asset that lives in memory (it is never released).
    void Register(std::shared_ptr<Asset> asset, std::vector<std::string> labels = {});
    bool Exists(const std::string& address) const;
    // Loads that hold the address now (for tests and leak checks).
    int HoldCount(const std::string& address) const;

    static std::string AddressOfPath(const std::string& path);

    // Completes pending loads started before this frame; the frame hook calls it.
    void CompletePending();

private:
    friend void asset_detail::Finish(const std::shared_ptr<asset_detail::LoadState>&);
    friend void asset_detail::Release(const std::shared_ptr<asset_detail::LoadState>&);
    struct Entry {
        std::filesystem::path file;
        std::string kind;  // "template", "text", "atlas", "sprite"
        std::shared_ptr<Asset> loaded;  // while held, or for ever when registered
        int holds = 0;
        bool registered = false;
    };
    std::shared_ptr<asset_detail::LoadState> Start(const std::string& address, const std::type_info& type,
                                                   bool label, bool async);
    void Complete(asset_detail::LoadState& s);
    std::shared_ptr<Asset> Acquire(const std::string& address, const std::type_info& type, std::string& error);
    void Drop(const std::string& address);
    void EnsureIndex();
    std::shared_ptr<Asset> Read(const std::string& address, const Entry& e, std::string& error) const;

    Engine& engine_;
    Engine::HookId hook_ = 0;
    std::filesystem::path root_;
    bool indexed_ = false;
    std::map<std::string, Entry> entries_;
    std::map<std::string, std::vector<std::string>> labels_;
    std::vector<std::pair<std::int64_t, std::shared_ptr<asset_detail::LoadState>>> pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
