#include "core/platform/FileSystem.h"

#include "core/Errors.h"
#include "core/platform/Paths.h"

#include <vector>

namespace keyvane {
namespace {

// Read on every poll, a few times a second: a settings file is far smaller.
constexpr std::int64_t HashedFileSize = 1 << 20;
constexpr std::size_t CopyBlockSize = 1 << 20;
constexpr int NameAttempts = 100;

} // namespace

bool FileSystem::isFile(const std::string& path) noexcept
{
    const auto facts = factsOf(path);
    return facts && facts->regular;
}

std::pair<std::string, std::unique_ptr<OpenFile>> FileSystem::createSibling(const std::string& path)
{
    for (int attempt = 0;; ++attempt) {
        // A name left by a run that ended midway is passed over, not reused.
        std::string name = path + ".new" + (attempt == 0 ? std::string() : std::to_string(attempt));
        if (attempt + 1 < NameAttempts && factsOf(name)) {
            continue;
        }
        auto file = createNew(name);
        return {std::move(name), std::move(file)};
    }
}

void FileSystem::replaceWith(const std::string& path, const std::function<void(OpenFile&)>& write)
{
    auto [sibling, file] = createSibling(path);
    try {
        write(*file);
        file->flush();
        file.reset();
        rename(sibling, path);
    } catch (...) {
        file.reset();
        remove(sibling); // what failed is the error to report, not a leftover's removal
        throw;
    }
}

void FileSystem::replaceWhole(const std::string& path, std::string_view bytes)
{
    replaceWith(path, [bytes](OpenFile& file) { file.writeAt(0, bytes); });
}

void FileSystem::copy(const std::string& from, const std::string& to)
{
    const auto source = openShared(from);
    replaceWith(to, [&source](OpenFile& target) {
        std::vector<char> block(CopyBlockSize);
        std::int64_t offset = 0;
        while (const std::size_t got = source->readAt(offset, block)) {
            target.writeAt(offset, std::span(block).first(got));
            offset += static_cast<std::int64_t>(got);
        }
    });
}

std::string FileSystem::createTemporaryFile(std::string_view prefix)
{
    // The first free name: createNew makes only a file that is not there, so no two
    // programs ever share one, and one left by another run is passed over.
    const std::string folder = temporaryFolder();
    for (int attempt = 1;; ++attempt) {
        std::string name = folder + std::string(prefix) + std::to_string(attempt) + ".tmp";
        if (attempt < NameAttempts && factsOf(name)) {
            continue;
        }
        try {
            (void)createNew(name);
        } catch (const FileIoError&) {
            if (attempt < NameAttempts && factsOf(name)) {
                continue; // another program took it between the look and the make
            }
            throw;
        }
        return name;
    }
}

FileStamp FileSystem::stampOf(const std::string& path) noexcept
{
    // A file the game is replacing may be missing for a moment: that is a stamp too.
    const auto facts = factsOf(path);
    if (!facts || !facts->regular) {
        return {};
    }
    FileStamp stamp{true, facts->size, facts->written, 0};
    if (facts->size <= HashedFileSize) {
        try {
            std::string bytes(static_cast<std::size_t>(facts->size), '\0');
            bytes.resize(openShared(path)->readAt(0, bytes));
            stamp.contentHash = std::hash<std::string_view>{}(bytes);
        } catch (const KeyvaneError&) {
            return {}; // gone or held between the look and the read: as if missing
        }
    }
    return stamp;
}

std::string fileOpenMessage(const std::string& path, const std::string& systemText)
{
    return "Cannot open file \"" + shownFileName(fullPathOf(path)) + "\". " + systemText;
}

std::string fileIoMessage(std::string_view step, const std::string& path, const std::string& systemText)
{
    return "Keyvane cannot " + std::string(step) + " \"" + shownFileName(path) + "\". " + systemText;
}

std::string unreadableFileMessage(const std::string& path, const std::string& systemText)
{
    return "Cannot read \"" + shownFileName(fullPathOf(path)) + "\". " + systemText;
}

std::string notRegularFileMessage(const std::string& path, NonRegularFileKind kind)
{
    const char* what = "It is";
    switch (kind) {
    case NonRegularFileKind::Folder:
        what = "It is a folder,";
        break;
    case NonRegularFileKind::Pipe:
        what = "It is a pipe,";
        break;
    case NonRegularFileKind::Device:
        what = "It is a device,";
        break;
    case NonRegularFileKind::Socket:
        what = "It is a socket,";
        break;
    case NonRegularFileKind::Other:
        break;
    }
    return fileOpenMessage(path,
                           std::string(what) + " not a regular file: Keyvane reads and writes regular files only.");
}

} // namespace keyvane
