// The statistics offline file: the input as the file's bytes, and enciphered as the queue
// writes it (so the record reader sees the bytes themselves).

#include <unistd.h>

#include <filesystem>

#include "platform/services/Files.h"
#include "sdk/crypto/EncryUtil.h"
#include "sdk/stats/BigDataManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static const std::filesystem::path dir = [] {
        auto path = std::filesystem::temp_directory_path() / ("tt-fuzz-stats-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        platform::Files::SetDataDirectory(path);
        return path;
    }();
    static sdk::BigDataManager manager;
    const std::string text(fuzz::Text(data, size));
    const auto file = sdk::BigDataManager::PendingFilePath();
    for (const std::string& content :
         {text, text.empty() ? text : sdk::EncryUtil::EncryData(text, "", sdk::EncryUtil::EntryType::AES)}) {
        std::filesystem::remove(file.string() + ".damaged");
        platform::Files::WriteAtomic(file, content);
        manager.LoadPending();
        (void)manager.PendingJson();
    }
    return 0;
}
