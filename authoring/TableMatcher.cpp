#include "authoring/TableMatcher.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace keyvane::authoring {
namespace {

// How far a table's run of keys is followed on each side, in slots, and how many slots in
// a row that hold no key it crosses.
constexpr std::int64_t RunReach = 256;
constexpr int RunGap = 16;

// A key not given a slot yet.
constexpr std::size_t NoSlot = SIZE_MAX;

std::size_t indexOf(KeyEncoding encoding) noexcept
{
    return static_cast<std::size_t>(encoding);
}

unsigned char firstByte(std::uint32_t value) noexcept
{
    return static_cast<unsigned char>(value & 0xFFu);
}

} // namespace

TableMatcher::TableMatcher(const KeyCodec& codec, const TableScanRequest& request,
                           std::span<const unsigned char> sample)
    : codec_(codec), keyCount_(request.keys.size()), anyOrder_(request.anyOrder)
{
    for (const KeyEncoding encoding : AllKeyEncodings) {
        NamedValues& named = named_[indexOf(encoding)];
        for (std::uint32_t value = 1; value < named.size(); ++value) {
            const auto key = codec.keyOf(value, encoding);
            // A value of a key with no name shows as no key in the window, as the game's "none".
            named[value] = key && !codec.layout().keyName(*key).empty();
        }
    }
    if (anyOrder_) {
        splitDistances();
    }
    ByteCounts counts{};
    for (const unsigned char byte : sample) {
        ++counts[byte];
    }
    for (const KeyStorage& storage : scannedStorages()) {
        if (auto pattern = patternOf(storage, request)) {
            chooseAnchor(*pattern, counts);
            noteSlotFirstBytes(*pattern);
            addPattern(std::move(*pattern));
        }
    }
}

std::optional<TableMatcher::Pattern> TableMatcher::patternOf(const KeyStorage& storage,
                                                             const TableScanRequest& request) const
{
    Pattern pattern{storage, {}, 0, 0, {}};
    for (const WantedKey& key : request.keys) {
        std::optional<std::uint32_t> value;
        if (key) {
            value = storedValueOf(*key, storage, codec_);
            if (!value) {
                return std::nullopt; // the keys cannot all be stored so
            }
        }
        pattern.values.push_back(value);
    }
    // Merged sides change nothing where no key given is a right-hand one: the table is
    // found with the sides apart.
    const bool sameAsApart = std::ranges::any_of(patterns_, [&](const Pattern& other) {
        return other.storage.encoding == storage.encoding && other.storage.bytes == storage.bytes &&
               other.values == pattern.values;
    });
    if (storage.sides == KeySides::Merged && sameAsApart) {
        return std::nullopt;
    }
    return pattern;
}

void TableMatcher::chooseAnchor(Pattern& pattern, const ByteCounts& counts) const
{
    const auto rarity = [&](std::size_t key) {
        return pattern.values[key] ? counts[firstByte(*pattern.values[key])] : SIZE_MAX;
    };
    std::vector<std::size_t> keys(keyCount_);
    std::iota(keys.begin(), keys.end(), std::size_t{0});
    pattern.anchor = *std::ranges::min_element(keys, {}, rarity);
    // In order, the known key nearest to the anchor, a stride or two away; in any order,
    // the next rarest.
    const auto distance = [&](std::size_t key) {
        return key == pattern.anchor || !pattern.values[key]
                   ? SIZE_MAX
                   : (key > pattern.anchor ? key - pattern.anchor : pattern.anchor - key);
    };
    const auto rarityBesideAnchor = [&](std::size_t key) { return key == pattern.anchor ? SIZE_MAX : rarity(key); };
    pattern.partner = anyOrder_ ? *std::ranges::min_element(keys, {}, rarityBesideAnchor)
                                : *std::ranges::min_element(keys, {}, distance);
}

void TableMatcher::noteSlotFirstBytes(Pattern& pattern) const
{
    const NamedValues& named = named_[indexOf(pattern.storage.encoding)];
    for (const auto& value : pattern.values) {
        if (value) {
            pattern.slotFirstBytes.set(firstByte(*value));
            continue;
        }
        for (std::uint32_t any = 1; any < named.size() && any <= largestValue(pattern.storage.bytes); ++any) {
            if (named[any]) {
                pattern.slotFirstBytes.set(firstByte(any));
            }
        }
    }
}

void TableMatcher::addPattern(Pattern&& pattern)
{
    const unsigned char anchorByte = firstByte(*pattern.values[pattern.anchor]);
    auto group = std::ranges::find(groups_, anchorByte, &AnchorGroup::byte);
    if (group == groups_.end()) {
        groups_.push_back({anchorByte, {}});
        group = std::prev(groups_.end());
    }
    group->patterns.push_back(patterns_.size());
    patterns_.push_back(std::move(pattern));
}

void TableMatcher::splitDistances()
{
    // Each distance from 1 to the widest table's length: the numbers of slots it spans.
    const std::size_t longest = (keyCount_ - 1) * MaxStride;
    splitStarts_.assign(longest + 2, 0);
    for (std::size_t apart = 0; apart <= longest; ++apart) {
        splitStarts_[apart] = splitSlots_.size();
        for (std::size_t slots = 1; slots < keyCount_ && apart > 0; ++slots) {
            if (apart % slots == 0 && apart / slots <= MaxStride) {
                splitSlots_.push_back(static_cast<std::uint16_t>(slots));
            }
        }
    }
    splitStarts_[longest + 1] = splitSlots_.size();
}

std::int64_t TableMatcher::margin(std::size_t keyCount) noexcept
{
    return MaxStride * (static_cast<std::int64_t>(keyCount) + RunReach) + 4;
}

bool TableMatcher::search(const ByteWindow& window, std::int64_t first, std::int64_t end, const FoundTable& found) const
{
    const unsigned char* const stop = window.data + (end - window.start);
    for (const AnchorGroup& group : groups_) {
        const unsigned char* from = window.data + (first - window.start);
        while (from < stop) {
            const auto* hit =
                static_cast<const unsigned char*>(std::memchr(from, group.byte, static_cast<std::size_t>(stop - from)));
            if (hit == nullptr) {
                break;
            }
            const std::int64_t anchorAt = window.start + (hit - window.data);
            for (const std::size_t index : group.patterns) {
                const Pattern& pattern = patterns_[index];
                if (!holdsAnchor(pattern, window, anchorAt)) {
                    continue;
                }
                if (!(anyOrder_ ? matchAnyOrder(pattern, window, anchorAt, found)
                                : matchInOrder(pattern, window, anchorAt, found))) {
                    return false;
                }
            }
            from = hit + 1;
        }
    }
    return true;
}

bool TableMatcher::holdsAnchor(const Pattern& pattern, const ByteWindow& window, std::int64_t anchorAt) noexcept
{
    const int width = pattern.storage.bytes;
    if (!window.holds(anchorAt, width)) {
        return false;
    }
    // The first byte is the one searched for.
    const std::uint32_t anchorValue = *pattern.values[pattern.anchor];
    for (int i = 1; i < width; ++i) {
        if (window.at(anchorAt + i) != firstByte(anchorValue >> (8 * i))) {
            return false;
        }
    }
    return true;
}

bool TableMatcher::isNamed(const Pattern& pattern, std::uint32_t value) const noexcept
{
    const NamedValues& named = named_[indexOf(pattern.storage.encoding)];
    return value < named.size() && named[value];
}

bool TableMatcher::matchInOrder(const Pattern& pattern, const ByteWindow& window, std::int64_t anchorAt,
                                const FoundTable& found) const
{
    const int width = pattern.storage.bytes;
    const auto before = static_cast<std::int64_t>(pattern.anchor);
    const auto after = static_cast<std::int64_t>(keyCount_ - 1 - pattern.anchor);
    // The widest stride whose slots all lie in the window: MaxStride but near the file's ends.
    std::int64_t widest = MaxStride;
    if (before > 0 && anchorAt - window.start < before * MaxStride) {
        widest = std::min(widest, (anchorAt - window.start) / before);
    }
    if (after > 0 && window.end - width - anchorAt < after * MaxStride) {
        widest = std::min(widest, (window.end - width - anchorAt) / after);
    }
    const std::int64_t toPartner = static_cast<std::int64_t>(pattern.partner) - before;
    const unsigned char partnerByte = firstByte(*pattern.values[pattern.partner]);
    const unsigned char* const anchor = window.data + (anchorAt - window.start);
    // False when `found` stops the search.
    const auto tryStride = [&](std::int64_t stride) {
        const std::int64_t offset = anchorAt - before * stride;
        for (std::size_t key = 0; key < keyCount_; ++key) {
            const std::uint32_t value = window.valueAt(offset + static_cast<std::int64_t>(key) * stride, width);
            if (pattern.values[key] ? value != *pattern.values[key] : !isNamed(pattern, value)) {
                return true;
            }
        }
        std::vector<std::size_t> slots(keyCount_);
        for (std::size_t key = 0; key < keyCount_; ++key) {
            slots[key] = key;
        }
        return found(matchOf(pattern, window, offset, static_cast<int>(stride), std::move(slots)));
    };
    if (toPartner == 1 || toPartner == -1) {
        // The partner's slots at every stride lie side by side, where memchr finds its byte.
        const unsigned char* from = toPartner > 0 ? anchor + width : anchor - widest;
        const unsigned char* const stop = toPartner > 0 ? anchor + widest + 1 : anchor - width + 1;
        while (from < stop) {
            const auto* hit = static_cast<const unsigned char*>(
                std::memchr(from, partnerByte, static_cast<std::size_t>(stop - from)));
            if (hit == nullptr) {
                break;
            }
            if (!tryStride(toPartner > 0 ? hit - anchor : anchor - hit)) {
                return false;
            }
            from = hit + 1;
        }
        return true;
    }
    for (std::int64_t stride = width; stride <= widest; ++stride) {
        if (anchor[toPartner * stride] == partnerByte && !tryStride(stride)) {
            return false;
        }
    }
    return true;
}

bool TableMatcher::matchAnyOrder(const Pattern& pattern, const ByteWindow& window, std::int64_t anchorAt,
                                 const FoundTable& found) const
{
    const int width = pattern.storage.bytes;
    const auto last = static_cast<std::int64_t>(keyCount_ - 1);
    // The partner lies a whole number of strides from the anchor, on either side.
    const unsigned char* const from =
        window.data + (std::max(window.start, anchorAt - last * MaxStride) - window.start);
    const unsigned char* const stop =
        window.data + (std::min(window.end, anchorAt + last * MaxStride + 1) - window.start);
    const unsigned char partnerByte = firstByte(*pattern.values[pattern.partner]);
    for (const unsigned char* hit = from; hit < stop; ++hit) {
        hit = static_cast<const unsigned char*>(std::memchr(hit, partnerByte, static_cast<std::size_t>(stop - hit)));
        if (hit == nullptr) {
            break;
        }
        const std::int64_t distance = window.start + (hit - window.data) - anchorAt;
        const auto apart = static_cast<std::size_t>(distance < 0 ? -distance : distance);
        for (std::size_t split = splitStarts_[apart]; split < splitStarts_[apart + 1]; ++split) {
            const std::int64_t slotsApart = splitSlots_[split];
            const std::int64_t stride = static_cast<std::int64_t>(apart) / slotsApart;
            if (stride < width) {
                continue;
            }
            const std::int64_t toPartner = distance < 0 ? -slotsApart : slotsApart;
            // The slots next to the anchor's hold keys of the table on each side it goes on.
            const bool before =
                window.holds(anchorAt - stride, width) && pattern.slotFirstBytes[window.at(anchorAt - stride)];
            const bool after =
                window.holds(anchorAt + stride, width) && pattern.slotFirstBytes[window.at(anchorAt + stride)];
            const std::int64_t firstSlot = after ? std::max<std::int64_t>(0, -toPartner) : last;
            const std::int64_t lastSlot = before ? std::min(last, last - toPartner) : 0;
            for (std::int64_t slot = firstSlot; slot <= lastSlot; ++slot) {
                const std::int64_t offset = anchorAt - slot * stride;
                if (!window.holds(offset, width) || !window.holds(offset + last * stride, width)) {
                    continue;
                }
                auto slots =
                    anyOrderSlots(pattern, window, offset, static_cast<int>(stride),
                                  {static_cast<std::size_t>(slot), static_cast<std::size_t>(slot + toPartner)});
                if (slots && !found(matchOf(pattern, window, offset, static_cast<int>(stride), std::move(*slots)))) {
                    return false;
                }
            }
        }
    }
    return true;
}

std::optional<std::vector<std::size_t>> TableMatcher::anyOrderSlots(const Pattern& pattern, const ByteWindow& window,
                                                                    std::int64_t offset, int stride,
                                                                    AnchorSlots at) const
{
    const int width = pattern.storage.bytes;
    const std::uint32_t anchorValue = *pattern.values[pattern.anchor];
    const std::uint32_t partnerValue = *pattern.values[pattern.partner];
    std::array<std::uint32_t, MaxTableKeys> held; // NOLINT(cppcoreguidelines-pro-type-member-init): filled below
    for (std::size_t slot = 0; slot < keyCount_; ++slot) {
        held[slot] = window.valueAt(offset + static_cast<std::int64_t>(slot) * stride, width);
        if (!pattern.slotFirstBytes[firstByte(held[slot])]) {
            return std::nullopt;
        }
        // A table is found once: with the anchor at the first slot that holds its value, and
        // the partner at the first other one that holds its.
        if ((slot < at.anchor && held[slot] == anchorValue) ||
            (slot < at.partner && slot != at.anchor && held[slot] == partnerValue)) {
            return std::nullopt;
        }
    }
    if (held[at.anchor] != anchorValue || held[at.partner] != partnerValue) {
        return std::nullopt;
    }
    std::array<std::size_t, MaxTableKeys> slotOfKey{};
    slotOfKey.fill(NoSlot);
    std::bitset<MaxTableKeys> taken;
    const auto fits = [&](std::size_t key, std::size_t slot) {
        return !taken[slot] &&
               (pattern.values[key] ? held[slot] == *pattern.values[key] : isNamed(pattern, held[slot]));
    };
    const auto give = [&](std::size_t key, std::size_t slot) {
        slotOfKey[key] = slot;
        taken.set(slot);
    };
    // Known keys before "?", which takes any key; each key in its own slot where it can be,
    // so that a table in order is read in order.
    for (const bool known : {true, false}) {
        for (std::size_t key = 0; key < keyCount_; ++key) {
            if (pattern.values[key].has_value() == known && fits(key, key)) {
                give(key, key);
            }
        }
        for (std::size_t key = 0; key < keyCount_; ++key) {
            if (pattern.values[key].has_value() != known || slotOfKey[key] != NoSlot) {
                continue;
            }
            std::size_t slot = 0;
            while (slot < keyCount_ && !fits(key, slot)) {
                ++slot;
            }
            if (slot == keyCount_) {
                return std::nullopt;
            }
            give(key, slot);
        }
    }
    return std::vector<std::size_t>(slotOfKey.begin(), slotOfKey.begin() + static_cast<std::ptrdiff_t>(keyCount_));
}

TableMatch TableMatcher::matchOf(const Pattern& pattern, const ByteWindow& window, std::int64_t offset, int stride,
                                 std::vector<std::size_t> slotOfKey) const
{
    TableMatch match{offset, stride, std::move(slotOfKey), {pattern.storage, {}, {}, 0}};
    for (std::size_t slot = 0; slot < keyCount_; ++slot) {
        const std::uint32_t value =
            window.valueAt(offset + static_cast<std::int64_t>(slot) * stride, pattern.storage.bytes);
        match.fit.values.push_back(value);
        match.fit.keys.push_back(codec_.keyOf(value, pattern.storage.encoding));
    }
    match.fit.runKeys = runKeys(pattern, window, offset, stride);
    return match;
}

std::size_t TableMatcher::runKeys(const Pattern& pattern, const ByteWindow& window, std::int64_t offset,
                                  int stride) const
{
    const int width = pattern.storage.bytes;
    const auto slotAt = [&](std::int64_t slot) { return offset + slot * stride; };
    NamedValues table;
    for (std::int64_t slot = 0; slot < static_cast<std::int64_t>(keyCount_); ++slot) {
        const std::uint32_t value = window.valueAt(slotAt(slot), width);
        if (isNamed(pattern, value)) {
            table.set(value);
        }
    }
    // Outwards from the table on each side, over slots that hold no key, to the first key
    // seen twice on that side: the bytes around a table of the game's are no keys for long.
    NamedValues run = table;
    for (const std::int64_t step : {std::int64_t{-1}, std::int64_t{1}}) {
        NamedValues seen = table;
        std::int64_t slot = step < 0 ? -1 : static_cast<std::int64_t>(keyCount_);
        int gap = 0;
        for (std::int64_t reached = 0; reached < RunReach && window.holds(slotAt(slot), width);
             ++reached, slot += step) {
            const std::uint32_t value = window.valueAt(slotAt(slot), width);
            if (!isNamed(pattern, value)) {
                if (++gap > RunGap) {
                    break;
                }
                continue;
            }
            if (seen[value]) {
                break;
            }
            seen.set(value);
            gap = 0;
        }
        run |= seen;
    }
    return run.count();
}

} // namespace keyvane::authoring
