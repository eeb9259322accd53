// The finder's places on made-up settings: keys given to slots that held a game's "no key"
// value and keys taken away from slots, in each width, and the sides merged only where a
// right-hand key given shows them.
#include "tests/cli/MadeUpSettings.h"

#include "core/UsKeyNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace keyvane {
namespace {

using authoring::KeyChange;
using testing::MadeUpSave;
using testing::Put;

std::vector<std::int64_t> offsetsOf(const std::vector<authoring::KeyPlace>& places)
{
    std::vector<std::int64_t> offsets;
    for (const authoring::KeyPlace& place : places) {
        offsets.push_back(place.offset);
    }
    return offsets;
}

TEST(KeyFinder, FindsKeysGivenToEmptySlotsAndTakenFromThemAsPlacesNotAsChecksums)
{
    struct Case {
        const char* what;
        std::vector<Put> slots;
        MadeUpSave save;
        std::vector<std::int64_t> places;
        KeyChange change;     // of the first place
        KeyStorage preferred; // its first fit's
        std::vector<std::int64_t> cleared;
        std::int64_t unexplained;
    };
    const KeyStorage oneByteFF{KeyEncoding::ScanCode, 1, 0xFF, KeySides::Apart};
    const Case cases[] = {
        {"a byte that held FF given Shift",
         {{16, 1, 0xFF}},
         {{{16, 1, 0x2A}}, "Shift"},
         {16},
         KeyChange::Given,
         oneByteFF,
         {},
         0},
        {"a byte that held FF given a key, none named",
         {{16, 1, 0xFF}},
         {{{16, 1, 0x2A}}, ""},
         {16},
         KeyChange::Given,
         oneByteFF,
         {},
         0},
        {"two bytes that held FFFF",
         {{32, 2, 0xFFFF}},
         {{{32, 2, 0x11}}, "W"},
         {32},
         KeyChange::Given,
         {KeyEncoding::ScanCode, 2, 0xFFFF, KeySides::Apart},
         {},
         0},
        {"four bytes that held FFFFFFFF",
         {{40, 4, 0xFFFFFFFF}},
         {{{40, 4, 0x11}}, "W"},
         {40},
         KeyChange::Given,
         {KeyEncoding::ScanCode, 4, 0xFFFFFFFF, KeySides::Apart},
         {},
         0},
        {"four bytes that held 0",
         {{40, 4, 0}},
         {{{40, 4, 0x11}}, "W"},
         {40},
         KeyChange::Given,
         {KeyEncoding::ScanCode, 4, 0, KeySides::Apart},
         {},
         0},
        {"a key taken away, none named", {{16, 1, 0x1E}}, {{{16, 1, 0xFF}}, ""}, {}, {}, {}, {16}, 0},
        {"the key given taken from another slot",
         {{16, 1, 0x1E}, {20, 1, 0xFF}},
         {{{20, 1, 0x1E}, {16, 1, 0xFF}}, "A"},
         {20},
         KeyChange::Given,
         oneByteFF,
         {16},
         0},
        // The key taken is not the one given: no take, and with one save a byte that changed unexplained.
        {"a slot cleared of another key than the one given",
         {{16, 1, 0x1E}},
         {{{16, 1, 0xFF}}, "B"},
         {},
         {},
         {},
         {},
         1},
        {"Right Ctrl stored as Ctrl's usage",
         {{40, 4, 0x2C}},
         {{{40, 4, 0xE0}}, "Right Ctrl"},
         {40},
         KeyChange::Replaced,
         {KeyEncoding::HidUsage, 4, 0, KeySides::Merged},
         {},
         0},
        {"Right Ctrl stored as its own usage",
         {{40, 4, 0x2C}},
         {{{40, 4, 0xE4}}, "Right Ctrl"},
         {40},
         KeyChange::Replaced,
         {KeyEncoding::HidUsage, 4, 0, KeySides::Apart},
         {},
         0},
        {"Ctrl's usage with Ctrl given",
         {{40, 4, 0x2C}},
         {{{40, 4, 0xE0}}, "Ctrl"},
         {40},
         KeyChange::Replaced,
         {KeyEncoding::HidUsage, 4, 0, KeySides::Apart},
         {},
         0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const auto result = testing::findInMadeUpSettings(each.slots, {each.save});
        const authoring::SaveFindings& findings = result.saves.front();
        EXPECT_EQ(offsetsOf(findings.places), each.places);
        EXPECT_EQ(findings.placeCount, each.places.size());
        if (!findings.places.empty()) {
            EXPECT_EQ(findings.places.front().change, each.change);
            EXPECT_EQ(findings.places.front().fits.front().storage, each.preferred);
        }
        EXPECT_EQ(offsetsOf(findings.cleared), each.cleared);
        EXPECT_EQ(result.unexplainedBytes, each.unexplained);
    }
}

// Bytes that changed in no place are told as a counter where, read lowest byte first, they
// went up by one, whatever keys their values stand for.
TEST(KeyFinder, TellsBytesThatWentUpByOneAsACounter)
{
    struct Case {
        const char* what;
        Put before;
        std::uint32_t after;
        bool upByOne;
    };
    const Case cases[] = {
        {"a byte from 1 to 2 (scan codes of the keys 1 and 2)", {50, 1, 0x02}, 0x03, true},
        {"two bytes, the lower carried", {50, 2, 0x01FF}, 0x0200, true},
        {"three bytes, two carried", {50, 3, 0x01FFFF}, 0x020000, true},
        {"a byte up by two", {50, 1, 0x02}, 0x04, false},
        {"a byte down by one", {50, 1, 0x03}, 0x02, false},
        {"two bytes, each up by one", {50, 2, 0x0102}, 0x0203, false},
        {"a byte from FF to 00 alone", {50, 1, 0xFF}, 0x00, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The key given is C, which the changed bytes do not hold: they are in no place.
        const auto result =
            testing::findInMadeUpSettings({each.before}, {{{{50, each.before.bytes, each.after}}, "C"}});
        EXPECT_TRUE(result.saves.front().places.empty());
        ASSERT_EQ(result.unexplained.size(), 1U);
        EXPECT_EQ(result.unexplained[0].first, 50);
        EXPECT_EQ(result.unexplained[0].upByOne, each.upByOne);
    }
}

TEST(KeyFinder, LooksForMergedSidesOnlyWhereNoEncodingStoresTheRightHandKeyApart)
{
    // Right Ctrl as 1D: its own value in PlainScanCode, Ctrl's in ScanCode.
    const auto result = testing::findInMadeUpSettings({{16, 1, 0x39}}, {{{{16, 1, 0x1D}}, "Right Ctrl"}});
    const auto& fits = result.saves.front().places.front().fits;
    ASSERT_FALSE(fits.empty());
    EXPECT_EQ(fits.front().storage, (KeyStorage{KeyEncoding::PlainScanCode, 1, 0, KeySides::Apart}));
    // Merged sides come after every fit with the sides apart, in encodings without one.
    bool mergedSeen = false;
    for (const authoring::KeyFit& fit : fits) {
        if (fit.storage.sides == KeySides::Merged) {
            mergedSeen = true;
            EXPECT_NE(fit.storage.encoding, KeyEncoding::PlainScanCode);
            EXPECT_EQ(fit.newKey, *usKeyNamed("Ctrl"));
        } else {
            EXPECT_FALSE(mergedSeen) << nameOf(fit.storage.encoding) << " apart after a merged fit";
        }
    }
    EXPECT_TRUE(std::ranges::any_of(fits, [](const authoring::KeyFit& fit) {
        return fit.storage == KeyStorage{KeyEncoding::ScanCode, 1, 0, KeySides::Merged};
    }));
}

} // namespace
} // namespace keyvane
