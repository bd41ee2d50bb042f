#pragma once
// The local store in a fresh folder for one test; Reopen() closes and reopens it as a
// restart of the app would.

#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class TempStore {
public:
    TempStore() {
        platform::Files::SetDataDirectory(dir_.path());
        platform::KeyValueStore::CloseDefault();
    }
    ~TempStore() {
        platform::KeyValueStore::CloseDefault();
        platform::Files::SetDataDirectory({});
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    void Reopen() { platform::KeyValueStore::CloseDefault(); }
    platform::KeyValueStore& Raw() { return platform::KeyValueStore::Default(); }

private:
    TempDir dir_;
};

}  // namespace testing_support
