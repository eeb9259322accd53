#include "authoring/StorageChoice.h"

#include "core/KeyTable.h"

#include <algorithm>

namespace keyvane::authoring {
namespace {

// A way the whole draft may store its keys, before its width and "no key" value.
struct Kind {
    KeyEncoding encoding = KeyEncoding::ScanCode;
    KeySides sides = KeySides::Apart;
    friend bool operator==(const Kind&, const Kind&) = default;
};

// In the order the draft prefers them: every encoding with the sides apart, then merged.
const std::vector<Kind>& kindsInOrder()
{
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> all;
        for (const KeySides sides : {KeySides::Apart, KeySides::Merged}) {
            for (const KeyEncoding encoding : AllKeyEncodings) {
                all.push_back({encoding, sides});
            }
        }
        return all;
    }();
    return kinds;
}

bool isRightHand(Key key)
{
    return mainTwinOf(key) != key;
}

// The place's fit in a kind: its own, or with the sides merged, its fit with the sides
// apart where neither key is a right-hand one.
std::optional<KeyFit> fitOfKind(const KeyPlace& place, Kind kind)
{
    for (const KeyFit& fit : place.fits) {
        if (fit.storage.encoding != kind.encoding) {
            continue;
        }
        if (fit.storage.sides == kind.sides) {
            return fit;
        }
        if (kind.sides == KeySides::Merged && !isRightHand(fit.oldKey) && !isRightHand(fit.newKey)) {
            KeyFit merged = fit;
            merged.storage.sides = KeySides::Merged;
            return merged;
        }
    }
    return std::nullopt;
}

Kind preferredKindOf(const KeyPlace& place)
{
    return *std::ranges::find_if(kindsInOrder(), [&](Kind kind) { return fitOfKind(place, kind).has_value(); });
}

// A game's "no key", whatever the width.
enum class NoKey : std::uint8_t {
    Zero,
    AllBitsSet,
};

std::uint32_t valueOf(NoKey noKey, int bytes)
{
    return noKey == NoKey::Zero ? 0 : largestValue(bytes);
}

// What a slot given a key or cleared shows; nothing for a key replaced.
std::optional<NoKey> noKeyShownBy(const KeyPlace& place, const KeyFit& fit)
{
    if (place.change == KeyChange::Replaced) {
        return std::nullopt;
    }
    return fit.storage.unbound == 0 ? NoKey::Zero : NoKey::AllBitsSet;
}

// The fit at a width no wider than its own, with "no key" stored so.
KeyFit narrowed(const KeyFit& fit, int bytes, NoKey noKey)
{
    KeyFit narrow = fit;
    const std::uint32_t mask = largestValue(bytes);
    narrow.storage.bytes = bytes;
    narrow.storage.unbound = valueOf(noKey, bytes);
    narrow.oldValue &= mask;
    narrow.newValue &= mask;
    return narrow;
}

// Whether the save cleared a slot that held the key it gave: the game's menu took the key
// from another action.
bool tookTheKeyGiven(const SaveFindings& findings, const KeyPlace& place)
{
    return std::ranges::any_of(findings.cleared, [&](const KeyPlace& cleared) {
        return std::ranges::any_of(cleared.fits, [&](const KeyFit& taken) {
            return std::ranges::any_of(place.fits, [&](const KeyFit& given) {
                return given.storage.encoding == taken.storage.encoding && given.newKey == taken.oldKey;
            });
        });
    });
}

// A place that shows a game's "no key" outside the saves' entries.
struct NoKeyShown {
    std::size_t save = 0;
    KeyFit fit;
    bool cleared = false;
    NoKey noKey = NoKey::Zero;
};

class Chooser {
  public:
    Chooser(const std::vector<LabelledFindings>& saves, const KeyCodec& codec) : saves_(saves), codec_(codec)
    {
        choice_.entries.resize(saves.size());
        for (std::size_t save = 0; save < saves.size(); ++save) {
            const SaveFindings& findings = saves[save].findings;
            if (!hasEntryPlace(findings)) {
                continue;
            }
            const KeyPlace& place = entryPlace(saves[save]);
            const bool binding = place.change == KeyChange::Replaced || saves[save].confirmed || findings.key ||
                                 tookTheKeyGiven(findings, place);
            (binding ? bindings_ : doubtful_).push_back(save);
        }
    }

    StorageChoice choose()
    {
        if (bindings_.empty()) {
            return std::move(choice_);
        }
        for (const KeySides sides : {KeySides::Apart, KeySides::Merged}) {
            std::vector<Kind> explaining;
            for (const Kind kind : kindsInOrder()) {
                if (kind.sides == sides && shared(kind)) {
                    explaining.push_back(kind);
                }
            }
            if (!explaining.empty()) {
                takeForAll(explaining);
                return std::move(choice_);
            }
        }
        takeWhereItFits(mostExplaining());
        return std::move(choice_);
    }

  private:
    struct Shared {
        int bytes = 1;
        NoKey noKey = NoKey::Zero;
    };

    [[nodiscard]] const KeyPlace& placeOf(std::size_t save) const { return entryPlace(saves_[save]); }

    [[nodiscard]] bool explains(Kind kind, std::size_t save) const
    {
        return fitOfKind(placeOf(save), kind).has_value();
    }

    // The first "no key" value that a place outside the entries shows in an encoding: a
    // doubtful slot given a key, or a slot cleared.
    [[nodiscard]] std::optional<NoKeyShown> shownElsewhere(KeyEncoding encoding) const
    {
        const Kind apart{encoding, KeySides::Apart};
        for (const std::size_t save : doubtful_) {
            if (const auto fit = fitOfKind(placeOf(save), apart)) {
                return NoKeyShown{save, *fit, false, *noKeyShownBy(placeOf(save), *fit)};
            }
        }
        for (std::size_t save = 0; save < saves_.size(); ++save) {
            for (const KeyPlace& cleared : saves_[save].findings.cleared) {
                if (const auto fit = fitOfKind(cleared, apart)) {
                    return NoKeyShown{save, *fit, true, *noKeyShownBy(cleared, *fit)};
                }
            }
        }
        return std::nullopt;
    }

    // The width and "no key" value every binding takes in a kind: the widest every one
    // fits, and "no key" as the ones given a key show it, all alike, or else as a place
    // elsewhere shows it; nothing where a binding does not fit the kind or they disagree.
    [[nodiscard]] std::optional<Shared> shared(Kind kind) const
    {
        Shared shared{AllowedBytes.back(), NoKey::Zero};
        std::optional<NoKey> shown;
        for (const std::size_t save : bindings_) {
            const auto fit = fitOfKind(placeOf(save), kind);
            if (!fit) {
                return std::nullopt;
            }
            shared.bytes = std::min(shared.bytes, fit->storage.bytes);
            if (const auto noKey = noKeyShownBy(placeOf(save), *fit)) {
                if (shown && *shown != *noKey) {
                    return std::nullopt;
                }
                shown = noKey;
            }
        }
        if (shown) {
            shared.noKey = *shown;
        } else if (const auto elsewhere = shownElsewhere(kind.encoding)) {
            shared.noKey = elsewhere->noKey;
        }
        return shared;
    }

    void takeForAll(const std::vector<Kind>& explaining)
    {
        const Kind kind = explaining.front();
        const Shared storage = *shared(kind);
        for (const std::size_t save : bindings_) {
            choice_.entries[save] = narrowed(*fitOfKind(placeOf(save), kind), storage.bytes, storage.noKey);
        }
        takeDoubtful(kind, storage.noKey, storage.bytes);
        noteDecisions(kind, bindings_);
        if (explaining.size() > 1) {
            StorageReason undecided{
                ChoiceReason::Undecided, bindings_.front(), *choice_.entries[bindings_.front()], false, false, {}};
            for (auto other = explaining.begin() + 1; other != explaining.end(); ++other) {
                undecided.others.push_back({other->encoding, storage.bytes, 0, other->sides});
            }
            choice_.reasons.push_back(std::move(undecided));
        }
        noteUnbound(kind, storage.noKey);
    }

    [[nodiscard]] Kind mostExplaining() const
    {
        Kind best;
        std::size_t bestCount = 0;
        for (const Kind kind : kindsInOrder()) {
            const auto count = static_cast<std::size_t>(
                std::ranges::count_if(bindings_, [&](std::size_t save) { return explains(kind, save); }));
            if (count > bestCount) {
                best = kind;
                bestCount = count;
            }
        }
        return best;
    }

    // The saves disagree: the kind that explains the most is taken where it fits, each save
    // at its own width, and the others store their keys their own way.
    void takeWhereItFits(Kind kind)
    {
        std::vector<std::size_t> group;
        std::ranges::copy_if(bindings_, std::back_inserter(group),
                             [&](std::size_t save) { return explains(kind, save); });
        std::optional<NoKey> shown;
        bool agree = true;
        for (const std::size_t save : group) {
            if (const auto noKey = noKeyShownBy(placeOf(save), *fitOfKind(placeOf(save), kind))) {
                agree = agree && (!shown || *shown == *noKey);
                shown = noKey;
            }
        }
        if (!shown || !agree) {
            const auto elsewhere = shownElsewhere(kind.encoding);
            shown = elsewhere ? std::optional(elsewhere->noKey) : std::nullopt;
        }
        const NoKey groupNoKey = shown.value_or(NoKey::Zero);
        for (const std::size_t save : bindings_) {
            const bool inGroup = explains(kind, save);
            const KeyFit fit = *fitOfKind(placeOf(save), inGroup ? kind : preferredKindOf(placeOf(save)));
            choice_.entries[save] = narrowed(
                fit, fit.storage.bytes, noKeyShownBy(placeOf(save), fit).value_or(inGroup ? groupNoKey : NoKey::Zero));
        }
        takeDoubtful(kind, groupNoKey, std::nullopt);
        noteDecisions(kind, group);
        for (const std::size_t save : bindings_) {
            if (!explains(kind, save)) {
                choice_.reasons.push_back({ChoiceReason::OwnStorage, save, *choice_.entries[save], false, false, {}});
            }
        }
        noteUnbound(kind, groupNoKey);
    }

    // A key given to an empty slot that no key given, no confirmation and no take makes a
    // binding is one where it fits the storage of the draft's other entries.
    void takeDoubtful(Kind kind, NoKey noKey, std::optional<int> bytes)
    {
        for (const std::size_t save : doubtful_) {
            const auto fit = fitOfKind(placeOf(save), kind);
            if (fit && noKeyShownBy(placeOf(save), *fit) == noKey && fit->storage.bytes >= bytes.value_or(0)) {
                choice_.entries[save] = narrowed(*fit, bytes.value_or(fit->storage.bytes), noKey);
            }
        }
    }

    // For each other kind that explains some of `saves` but not all, the first save it does
    // not explain: for a kind the draft prefers to the one taken, why it was not taken; for
    // a later one of the same sides, why it would not do as well (Up stored as C8 rules out
    // PlainScanCode where ScanCode is taken).
    void noteDecisions(Kind taken, const std::vector<std::size_t>& saves)
    {
        bool preferred = true;
        for (const Kind kind : kindsInOrder()) {
            if (kind == taken) {
                preferred = false;
                continue;
            }
            if (!preferred && kind.sides != taken.sides) {
                continue;
            }
            if (std::ranges::none_of(saves, [&](std::size_t save) { return explains(kind, save); })) {
                continue;
            }
            const auto decider = std::ranges::find_if(saves, [&](std::size_t save) { return !explains(kind, save); });
            if (decider == saves.end()) {
                continue; // explained, but not with the "no key" values alike
            }
            const ChoiceReason reason = kind.encoding == taken.encoding ? ChoiceReason::Sides : ChoiceReason::Encoding;
            const bool noted = std::ranges::any_of(choice_.reasons, [&](const StorageReason& each) {
                return each.reason == reason && each.save == *decider;
            });
            if (!noted) {
                const KeyFit& fit = *choice_.entries[*decider];
                StorageReason decided{reason, *decider, fit, false, false, {}};
                // Where the new key reads alike in the kind ruled out, the key it replaced did not.
                decided.oldKeyDecides = reason == ChoiceReason::Encoding && fit.oldKey != Key{} &&
                                        codec_.keyOf(fit.newValue, kind.encoding) == fit.newKey;
                choice_.reasons.push_back(std::move(decided));
            }
        }
    }

    // Where "no key" is not 0, the save that shows it.
    void noteUnbound(Kind kind, NoKey noKey)
    {
        if (noKey == NoKey::Zero) {
            return;
        }
        for (std::size_t save = 0; save < saves_.size(); ++save) {
            const auto& entry = choice_.entries[save];
            if (entry && placeOf(save).change != KeyChange::Replaced) {
                const bool cleared = placeOf(save).change == KeyChange::Cleared;
                choice_.reasons.push_back({ChoiceReason::Unbound, save, *entry, cleared, false, {}});
                return;
            }
        }
        if (const auto elsewhere = shownElsewhere(kind.encoding)) {
            const KeyFit fit = narrowed(elsewhere->fit, elsewhere->fit.storage.bytes, noKey);
            choice_.reasons.push_back({ChoiceReason::Unbound, elsewhere->save, fit, elsewhere->cleared, false, {}});
        }
    }

    const std::vector<LabelledFindings>& saves_;
    const KeyCodec& codec_;
    std::vector<std::size_t> bindings_;
    std::vector<std::size_t> doubtful_;
    StorageChoice choice_;
};

} // namespace

bool hasEntryPlace(const SaveFindings& findings) noexcept
{
    return findings.placeCount == 1 || (findings.placeCount == 0 && findings.clearedCount == 1);
}

const KeyPlace& entryPlace(const LabelledFindings& save)
{
    return save.findings.placeCount == 1 ? save.findings.places.front() : save.findings.cleared.front();
}

StorageChoice chooseStorage(const std::vector<LabelledFindings>& saves, const KeyCodec& codec)
{
    return Chooser(saves, codec).choose();
}

const KeyFit& fitAsChosen(const KeyPlace& place, const StorageChoice& choice)
{
    for (const std::optional<KeyFit>& entry : choice.entries) {
        const auto alike = std::ranges::find_if(place.fits, [&](const KeyFit& fit) {
            return entry && fit.storage.encoding == entry->storage.encoding &&
                   fit.storage.sides == entry->storage.sides;
        });
        if (alike != place.fits.end()) {
            return *alike;
        }
    }
    return place.fits.front();
}

} // namespace keyvane::authoring
