#pragma once

// Made-up program files: random bytes with key tables planted in them.

#include "core/KeyStorage.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace keyvane::testing {

[[nodiscard]] inline std::string randomBytes(std::mt19937& random, std::size_t size)
{
    std::string bytes(size, '\0');
    std::uniform_int_distribution<int> byte(0, 255);
    for (char& each : bytes) {
        each = static_cast<char>(byte(random));
    }
    return bytes;
}

// Stores `values` at `offset`, `stride` bytes apart, in `bytes` bytes each, lowest first.
inline void plantTable(std::string& file, std::int64_t offset, int bytes, int stride,
                       const std::vector<std::uint32_t>& values)
{
    for (std::size_t slot = 0; slot < values.size(); ++slot) {
        file.replace(static_cast<std::size_t>(offset + stride * static_cast<std::int64_t>(slot)),
                     static_cast<std::size_t>(bytes), littleEndianBytes(values[slot], bytes));
    }
}

// The offsets where two files of one length differ.
[[nodiscard]] inline std::vector<std::int64_t> differences(const std::string& before, const std::string& after)
{
    std::vector<std::int64_t> offsets;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i] != after[i]) {
            offsets.push_back(static_cast<std::int64_t>(i));
        }
    }
    return offsets;
}

} // namespace keyvane::testing
