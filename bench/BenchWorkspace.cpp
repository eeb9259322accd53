#include "bench/BenchWorkspace.h"

#include "core/HexText.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace keyvane::bench {
namespace {

// Scan codes of ordinary keys, so every entry has a name.
char keyByteAt(std::int64_t offset)
{
    return static_cast<char>(0x10 + offset % 0x2C);
}

} // namespace

BenchWorkspace::BenchWorkspace()
{
    targetPath_ = (folder_.path() / "game.dat").string();

    // Real bytes, not a sparse file: reads and the flush after writes touch real pages.
    std::string chunk(std::size_t{1} << 20, '\0');
    std::ofstream target(targetPath_, std::ios::binary);
    for (std::int64_t start = 0; start < TargetSize; start += static_cast<std::int64_t>(chunk.size())) {
        for (std::size_t i = 0; i < chunk.size(); ++i) {
            chunk[i] = keyByteAt(start + static_cast<std::int64_t>(i));
        }
        target.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
    if (!target.flush()) {
        throw std::runtime_error("cannot write " + targetPath_);
    }
}

const BenchWorkspace::Configured& BenchWorkspace::configured(int entries)
{
    if (const auto found = configured_.find(entries); found != configured_.end()) {
        return found->second;
    }
    Configured made;
    const std::string folder = "entries-" + std::to_string(entries);
    std::filesystem::create_directory(folder_.path() / folder);

    std::string ini = "[Settings]\nFormName=Benchmark\nCount=" + std::to_string(entries) + "\n";
    const std::int64_t stride = TargetSize / entries;
    for (int n = 1; n <= entries; ++n) {
        // A different page for every entry, at a different place in each page.
        const auto offset = static_cast<std::int32_t>((n - 1) * stride + (n * 97) % 4096);
        made.offsets.push_back(offset);
        ini += "Lbl" + std::to_string(n) + "=Action number " + std::to_string(n) + "\nAdress" + std::to_string(n) +
               "=" + hexDigits(static_cast<std::uint64_t>(offset)) + "\n";
    }
    made.iniPath = folder_.write(folder + "/Keyvane.ini", ini);
    return configured_.emplace(entries, std::move(made)).first->second;
}

const std::string& BenchWorkspace::iniPath(int entries)
{
    return configured(entries).iniPath;
}

const std::vector<std::int32_t>& BenchWorkspace::offsets(int entries)
{
    return configured(entries).offsets;
}

BenchWorkspace& workspace()
{
    static BenchWorkspace theWorkspace;
    return theWorkspace;
}

} // namespace keyvane::bench
