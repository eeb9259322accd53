// find over random bases and saves kept in memory: small files, and now and then files of
// one to two blocks with their changes around the blocks' edges; a save may be shorter or
// longer than the base, a "saved twice" file may be given, and a save may name its key.
// Whatever the files hold, find must neither crash nor hang, and everything it reports
// must lie inside the bytes every file has: each place, a key's or a slot cleared, with
// the values the base and the save hold there, each unexplained range made of bytes that
// changed in every save. The draft made from the findings gives an entry only to a save
// with one place, or with none and one slot cleared, at that place.
#include "authoring/DraftIni.h"
#include "authoring/KeyArgument.h"
#include "authoring/KeyFinder.h"
#include "authoring/StorageChoice.h"
#include "core/KeyCodec.h"
#include "core/KeyStorage.h"
#include "core/UsKeyboardLayout.h"
#include "tests/support/FakeFileSystem.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using keyvane::authoring::ChangedSave;
using keyvane::authoring::FindBlockSize;
using keyvane::authoring::FindResult;

constexpr std::size_t MaxSmallFile = 512;
constexpr std::size_t MaxSaves = 4;
constexpr int MaxEditsPerFile = 8;
constexpr std::size_t MaxEditBytes = 4;

[[noreturn]] void failure(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// A base of the given size: the input's bytes, then one filler byte repeated.
std::string makeBase(FuzzedDataProvider& input, std::size_t size)
{
    std::string base = input.ConsumeBytesAsString(std::min(size, MaxSmallFile));
    base.resize(size, static_cast<char>(input.ConsumeIntegral<std::uint8_t>()));
    return base;
}

// A copy of the base with a few bytes changed, here and there or just around a block's edge,
// and now and then a few bytes shorter or longer.
std::string makeVariant(FuzzedDataProvider& input, const std::string& base)
{
    std::string variant = base;
    const int edits = input.ConsumeIntegralInRange(0, MaxEditsPerFile);
    for (int i = 0; i < edits && !variant.empty(); ++i) {
        std::size_t at = input.ConsumeIntegralInRange<std::size_t>(0, variant.size() - 1);
        if (variant.size() > FindBlockSize && input.ConsumeBool()) {
            // Just before a block's edge, where a value may straddle two blocks.
            const std::size_t edge =
                FindBlockSize * input.ConsumeIntegralInRange<std::size_t>(1, variant.size() / FindBlockSize);
            at = std::min(variant.size() - 1, edge - input.ConsumeIntegralInRange<std::size_t>(0, MaxEditBytes));
        }
        const std::string bytes =
            input.ConsumeBytesAsString(input.ConsumeIntegralInRange<std::size_t>(1, MaxEditBytes));
        const std::size_t count = std::min(bytes.size(), variant.size() - at);
        variant.replace(at, count, bytes, 0, count);
    }
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        variant.resize(variant.size() - std::min(variant.size(), input.ConsumeIntegralInRange<std::size_t>(1, 8)));
        break;
    case 1:
        variant.append(input.ConsumeIntegralInRange<std::size_t>(1, 8), '\0');
        break;
    default:
        break;
    }
    return variant;
}

// The key a save is said to hold: mostly none, else a key or a stored value.
std::optional<keyvane::authoring::KeyArgument> givenKey(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return keyvane::authoring::KeyArgument{
            "a key", keyvane::Key{input.ConsumeIntegral<std::uint8_t>(), input.ConsumeBool()}, std::nullopt};
    case 1:
        return keyvane::authoring::KeyArgument{"a value", std::nullopt, input.ConsumeIntegral<std::uint32_t>()};
    default:
        return std::nullopt;
    }
}

std::uint32_t valueAt(const std::string& file, std::int64_t offset, int bytes)
{
    return keyvane::littleEndianValue(
        std::string_view(file).substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(bytes)));
}

void checkPlaces(const FindResult& result, const std::string& base, const std::vector<std::string>& saves)
{
    for (std::size_t save = 0; save < saves.size(); ++save) {
        const auto& findings = result.saves[save];
        if (findings.places.size() > keyvane::authoring::MaxListedPlaces ||
            findings.placeCount < findings.places.size() ||
            findings.cleared.size() > keyvane::authoring::MaxListedPlaces ||
            findings.clearedCount < findings.cleared.size()) {
            failure("save " + std::to_string(save) + ": more places listed than allowed or counted");
        }
        std::vector<keyvane::authoring::KeyPlace> places = findings.places;
        places.insert(places.end(), findings.cleared.begin(), findings.cleared.end());
        for (const auto& place : places) {
            if (place.fits.empty()) {
                failure("a place at " + std::to_string(place.offset) + " with no way of storing a key");
            }
            for (const auto& fit : place.fits) {
                const int bytes = fit.storage.bytes;
                if (std::find(keyvane::AllowedBytes.begin(), keyvane::AllowedBytes.end(), bytes) ==
                    keyvane::AllowedBytes.end()) {
                    failure("a place of " + std::to_string(bytes) + " bytes");
                }
                if (place.offset < 0 || place.offset + bytes > result.comparedSize) {
                    failure("a place of " + std::to_string(bytes) + " bytes at " + std::to_string(place.offset) +
                            " outside the " + std::to_string(result.comparedSize) + " bytes compared");
                }
                if (fit.oldValue != valueAt(base, place.offset, bytes) ||
                    fit.newValue != valueAt(saves[save], place.offset, bytes) || fit.oldValue == fit.newValue) {
                    failure("a place at " + std::to_string(place.offset) + " reports values the files do not hold");
                }
            }
        }
    }
}

void checkUnexplained(const FindResult& result, const std::string& base, const std::vector<std::string>& saves)
{
    std::int64_t listed = 0;
    std::int64_t previousLast = -1;
    if (result.unexplained.size() > keyvane::authoring::MaxListedRanges) {
        failure("more unexplained ranges listed than allowed");
    }
    for (const auto& range : result.unexplained) {
        if (range.first <= previousLast || range.last < range.first || range.last >= result.comparedSize) {
            failure("an unexplained range " + std::to_string(range.first) + "-" + std::to_string(range.last) +
                    " out of order or outside the " + std::to_string(result.comparedSize) + " bytes compared");
        }
        for (std::int64_t position = range.first; position <= range.last; ++position) {
            for (const std::string& save : saves) {
                if (save[static_cast<std::size_t>(position)] == base[static_cast<std::size_t>(position)]) {
                    failure("an unexplained byte at " + std::to_string(position) + " that not every save changed");
                }
            }
        }
        listed += range.last - range.first + 1;
        previousLast = range.last;
    }
    if (result.unexplainedBytes < listed) {
        failure("fewer unexplained bytes counted than listed");
    }
}

// The storage chosen for the draft, and the draft itself, from any findings.
void checkDraft(const FindResult& result, const keyvane::KeyCodec& codec)
{
    std::vector<keyvane::authoring::LabelledFindings> labelled;
    for (std::size_t save = 0; save < result.saves.size(); ++save) {
        const std::string label = "save" + std::to_string(save);
        labelled.push_back({label, label, result.saves[save], save % 2 == 1});
    }
    const keyvane::authoring::StorageChoice choice = keyvane::authoring::chooseStorage(labelled, codec);
    if (choice.entries.size() != labelled.size()) {
        failure("a choice of storage for another number of saves");
    }
    for (std::size_t save = 0; save < labelled.size(); ++save) {
        const auto& entry = choice.entries[save];
        if (!entry) {
            continue;
        }
        const auto& findings = labelled[save].findings;
        if (!keyvane::authoring::hasEntryPlace(findings)) {
            failure("an entry for a save with " + std::to_string(findings.placeCount) + " places and " +
                    std::to_string(findings.clearedCount) + " slots cleared");
        }
        const auto& place = keyvane::authoring::entryPlace(labelled[save]);
        const bool fits = std::ranges::any_of(place.fits, [&](const keyvane::authoring::KeyFit& fit) {
            return fit.storage.encoding == entry->storage.encoding && fit.storage.bytes >= entry->storage.bytes;
        });
        if (!fits) {
            failure("an entry stored in a way its place does not fit");
        }
    }
    if (keyvane::authoring::draftIni(labelled, choice, "").empty()) {
        failure("an empty draft");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const keyvane::KeyCodec codec(keyvane::usKeyboardLayout());
    FuzzedDataProvider input(data, size);

    const bool large = input.ConsumeIntegralInRange(0, 15) == 0;
    const std::size_t baseSize = large ? input.ConsumeIntegralInRange(FindBlockSize - 16, 2 * FindBlockSize + 16)
                                       : input.ConsumeIntegralInRange<std::size_t>(0, MaxSmallFile);
    keyvane::testing::FakeFileSystem files;
    const std::string base = makeBase(input, baseSize);
    files.files["base"] = base;
    std::optional<std::string> same;
    if (input.ConsumeBool()) {
        same = "same";
        files.files["same"] = makeVariant(input, base);
    }
    std::vector<ChangedSave> saves;
    std::vector<std::string> saveBytes;
    const auto saveCount = input.ConsumeIntegralInRange<std::size_t>(0, MaxSaves);
    for (std::size_t i = 0; i < saveCount; ++i) {
        const std::string path = "save" + std::to_string(i);
        saveBytes.push_back(makeVariant(input, base));
        files.files[path] = saveBytes.back();
        saves.push_back({path, givenKey(input)});
    }

    const FindResult result = keyvane::authoring::findKeyPlaces(files, codec, "base", same, saves);

    std::vector<std::int64_t> sizes{static_cast<std::int64_t>(base.size())};
    if (same) {
        sizes.push_back(static_cast<std::int64_t>(files.files["same"].size()));
    }
    for (const std::string& save : saveBytes) {
        sizes.push_back(static_cast<std::int64_t>(save.size()));
    }
    if (result.sizes != sizes || result.comparedSize != *std::min_element(sizes.begin(), sizes.end()) ||
        result.saves.size() != saves.size()) {
        failure("the sizes or the number of saves reported differ from the files given");
    }
    checkPlaces(result, base, saveBytes);
    checkUnexplained(result, base, saveBytes);
    checkDraft(result, codec);
    if (files.openNow != 0) {
        failure("a file was left open");
    }
    return 0;
}
