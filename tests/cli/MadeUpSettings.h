#pragma once

// Made-up settings files for the finder: filler bytes that are neither 0 nor FF, so that a
// value's width ends where its slot does, with values put where a test wants them.

#include "authoring/KeyFinder.h"
#include "core/UsKeyboardLayout.h"
#include "tests/support/FakeFileSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace keyvane::testing {

// A value of `bytes` bytes, lowest first, at `offset`.
struct Put {
    std::int64_t offset = 0;
    int bytes = 1;
    std::uint32_t value = 0;
};

// A save of the settings: the values it changed, and the key given for it ("" for none).
struct MadeUpSave {
    std::vector<Put> changes;
    std::string key;
};

[[nodiscard]] inline std::string madeUpSettings(const std::vector<Put>& puts)
{
    std::string file(96, '\x77');
    for (const Put& put : puts) {
        file.replace(static_cast<std::size_t>(put.offset), static_cast<std::size_t>(put.bytes),
                     littleEndianBytes(put.value, put.bytes));
    }
    return file;
}

[[nodiscard]] inline const KeyCodec& usCodec()
{
    static const KeyCodec codec(usKeyboardLayout());
    return codec;
}

// What find makes of a base holding `slots` and each save: the base with its changes.
[[nodiscard]] inline authoring::FindResult findInMadeUpSettings(const std::vector<Put>& slots,
                                                                const std::vector<MadeUpSave>& saves)
{
    FakeFileSystem files;
    files.files["base"] = madeUpSettings(slots);
    std::vector<authoring::ChangedSave> changed;
    for (std::size_t i = 0; i < saves.size(); ++i) {
        std::vector<Put> puts = slots;
        puts.insert(puts.end(), saves[i].changes.begin(), saves[i].changes.end());
        const std::string path = "save" + std::to_string(i);
        files.files[path] = madeUpSettings(puts);
        std::optional<authoring::KeyArgument> key;
        if (!saves[i].key.empty()) {
            key = authoring::parseKeyArgument(saves[i].key);
            EXPECT_TRUE(key) << saves[i].key;
        }
        changed.push_back({path, key});
    }
    return authoring::findKeyPlaces(files, usCodec(), "base", std::nullopt, changed);
}

} // namespace keyvane::testing
