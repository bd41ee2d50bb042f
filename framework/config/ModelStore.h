#pragma once
// Where the configuration models keep the little state they own between runs (the wheel's
// preset counter, the remembered loop level). The app puts the encrypted local store
// behind it; until one is installed an in-memory store stands in, which forgets on exit.

#include <map>
#include <optional>
#include <string>

namespace framework {

class ModelStore {
public:
    virtual ~ModelStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    // The JSON text of a stored object; none when absent.
    virtual std::optional<std::string> GetObjectJson(const std::string& key) = 0;
    virtual void SetObjectJson(const std::string& key, const std::string& json) = 0;

    // The store the models use when none is given to them.
    static ModelStore& Current();
    // Installs a store (not owned; it must outlive its use); none restores the in-memory one.
    static void SetCurrent(ModelStore* store);
};

class MemoryModelStore : public ModelStore {
public:
    int GetInt(const std::string& key, int defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    std::optional<std::string> GetObjectJson(const std::string& key) override;
    void SetObjectJson(const std::string& key, const std::string& json) override;

private:
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> objects_;
};

}  // namespace framework
