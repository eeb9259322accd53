#include "bench/BenchWorkspace.h"

#include "core/HexText.h"

#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace keyvane::bench {
namespace {

void writeFile(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!stream.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Scan codes of ordinary keys, so every entry has a name.
char keyByteAt(std::int64_t offset)
{
    return static_cast<char>(0x10 + offset % 0x2C);
}

} // namespace

BenchWorkspace::BenchWorkspace()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "keyvane-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder in " +
                                 std::filesystem::temp_directory_path().string());
    }
    folder_ = pattern;
    targetPath_ = (folder_ / "game.dat").string();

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

BenchWorkspace::~BenchWorkspace()
{
    std::error_code ignored; // a leftover folder in the temp directory harms nobody
    std::filesystem::remove_all(folder_, ignored);
}

const BenchWorkspace::Configured& BenchWorkspace::configured(int entries)
{
    if (const auto found = configured_.find(entries); found != configured_.end()) {
        return found->second;
    }
    Configured made;
    const auto folder = folder_ / ("entries-" + std::to_string(entries));
    std::filesystem::create_directories(folder);
    made.iniPath = (folder / "Keyvane.ini").string();

    std::string ini = "[Settings]\nFormName=Benchmark\nCount=" + std::to_string(entries) + "\n";
    const std::int64_t stride = TargetSize / entries;
    for (int n = 1; n <= entries; ++n) {
        // A different page for every entry, at a different place in each page.
        const auto offset = static_cast<std::int32_t>((n - 1) * stride + (n * 97) % 4096);
        made.offsets.push_back(offset);
        ini += "Lbl" + std::to_string(n) + "=Action number " + std::to_string(n) + "\nAdress" + std::to_string(n) +
               "=" + hexText(offset).substr(1) + "\n";
    }
    writeFile(made.iniPath, ini);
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
