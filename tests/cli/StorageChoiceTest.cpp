// How a draft chooses the storage of its entries from all the saves' places: one storage
// for every save where one explains them all, the save that decided it, overrides only
// where a save forces one, slots given a key or cleared, and merged sides.
#include "authoring/StorageChoice.h"
#include "tests/cli/MadeUpSettings.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using authoring::ChoiceReason;
using testing::MadeUpSave;
using testing::Put;

constexpr KeyEncoding Scan = KeyEncoding::ScanCode;
constexpr KeyEncoding Plain = KeyEncoding::PlainScanCode;
constexpr KeyEncoding Hid = KeyEncoding::HidUsage;
constexpr KeySides Apart = KeySides::Apart;
constexpr KeySides Merged = KeySides::Merged;

struct Expected {
    MadeUpSave save;
    std::optional<KeyStorage> entry; // at the first change's offset
};

struct ChoiceCase {
    const char* what;
    std::vector<Put> slots;
    std::vector<Expected> saves;
    std::vector<std::pair<ChoiceReason, std::size_t>> reasons; // and the save each names
};

// W, J and Ctrl in single bytes, then two bytes of W and Ctrl and J followed by two zero
// bytes, then HID usages in four bytes: Space and W.
const std::vector<Put> Slots{{16, 1, 0x11}, {17, 1, 0x24}, {18, 1, 0x1D}, {32, 2, 0x11},
                             {34, 2, 0x1D}, {36, 4, 0x24}, {48, 4, 0x2C}, {52, 4, 0x1A}};

const ChoiceCase ChoiceCases[] = {
    {"saves that fit ScanCode and PlainScanCode alike: nothing decides",
     Slots,
     {{{{{16, 1, 0x1F}}, "S"}, KeyStorage{Scan, 1, 0, Apart}}, {{{{17, 1, 0x25}}, "K"}, KeyStorage{Scan, 1, 0, Apart}}},
     {{ChoiceReason::Undecided, 0}}},
    {"Up as 48 decides PlainScanCode for the saves that fit both",
     Slots,
     {{{{{16, 1, 0x1F}}, "S"}, KeyStorage{Plain, 1, 0, Apart}},
      {{{{17, 1, 0x25}}, "K"}, KeyStorage{Plain, 1, 0, Apart}},
      {{{{18, 1, 0x48}}, "Up"}, KeyStorage{Plain, 1, 0, Apart}}},
     {{ChoiceReason::Encoding, 2}}},
    {"Up as C8 decides ScanCode for the saves that fit PlainScanCode too",
     Slots,
     {{{{{16, 1, 0x1F}}, "S"}, KeyStorage{Scan, 1, 0, Apart}},
      {{{{17, 1, 0x25}}, "K"}, KeyStorage{Scan, 1, 0, Apart}},
      {{{{18, 1, 0xC8}}, "Up"}, KeyStorage{Scan, 1, 0, Apart}}},
     {{ChoiceReason::Encoding, 2}}},
    {"Right Ctrl as 1D decides PlainScanCode, not ScanCode with merged sides",
     Slots,
     {{{{{16, 1, 0x1F}}, "S"}, KeyStorage{Plain, 1, 0, Apart}},
      {{{{17, 1, 0x1D}}, "Right Ctrl"}, KeyStorage{Plain, 1, 0, Apart}}},
     {{ChoiceReason::Encoding, 1}}},
    {"the widest width every save fits, though one alone fits four bytes",
     Slots,
     {{{{{32, 2, 0x1F}}, "S"}, KeyStorage{Plain, 2, 0, Apart}},
      {{{{34, 2, 0x48}}, "Up"}, KeyStorage{Plain, 2, 0, Apart}},
      {{{{36, 4, 0x25}}, "K"}, KeyStorage{Plain, 2, 0, Apart}}},
     {{ChoiceReason::Encoding, 1}}},
    {"a save that fits no storage of the others gets its own",
     Slots,
     {{{{{16, 1, 0x1F}}, "S"}, KeyStorage{Plain, 1, 0, Apart}},
      {{{{17, 1, 0x25}}, "K"}, KeyStorage{Plain, 1, 0, Apart}},
      {{{{18, 1, 0x48}}, "Up"}, KeyStorage{Plain, 1, 0, Apart}},
      {{{{48, 4, 0xE4}}, "Right Ctrl"}, KeyStorage{Hid, 4, 0, Apart}}},
     {{ChoiceReason::Encoding, 2}, {ChoiceReason::OwnStorage, 3}}},
    {"a key given to a byte that held FF sets Unbound for every entry",
     {{16, 1, 0x11}, {20, 1, 0xFF}},
     {{{{{16, 1, 0x1F}}, "S"}, KeyStorage{Scan, 1, 0xFF, Apart}},
      {{{{20, 1, 0x2A}}, "Shift"}, KeyStorage{Scan, 1, 0xFF, Apart}}},
     {{ChoiceReason::Undecided, 0}, {ChoiceReason::Unbound, 1}}},
    {"a key given to two bytes that held FFFF",
     {{32, 2, 0xFFFF}, {34, 2, 0x1D}},
     {{{{{32, 2, 0x11}}, "W"}, KeyStorage{Plain, 2, 0xFFFF, Apart}},
      {{{{34, 2, 0x48}}, "Up"}, KeyStorage{Plain, 2, 0xFFFF, Apart}}},
     {{ChoiceReason::Encoding, 1}, {ChoiceReason::Unbound, 0}}},
    {"a key given to four bytes that held 0, the default",
     {{40, 4, 0}, {52, 4, 0x1A}},
     {{{{{40, 4, 0x1E}}, "A"}, KeyStorage{Scan, 4, 0, Apart}}},
     {{ChoiceReason::Undecided, 0}}},
    {"a key given to an empty slot and taken from another, no key named",
     {{16, 1, 0x1E}, {20, 1, 0xFF}},
     {{{{{20, 1, 0x1E}, {16, 1, 0xFF}}, ""}, KeyStorage{Scan, 1, 0xFF, Apart}}},
     {{ChoiceReason::Undecided, 0}, {ChoiceReason::Unbound, 0}}},
    {"a key given to an empty slot with nothing else to tell it a key",
     {{20, 1, 0xFF}},
     {{{{{20, 1, 0x2A}}, ""}, std::nullopt}},
     {}},
    {"a key given to an empty slot stored as another entry is",
     {{16, 1, 0x11}, {20, 1, 0xFF}},
     {{{{{16, 1, 0x1F}}, "S"}, KeyStorage{Scan, 1, 0xFF, Apart}},
      {{{{20, 1, 0x2A}}, ""}, KeyStorage{Scan, 1, 0xFF, Apart}}},
     {{ChoiceReason::Undecided, 0}, {ChoiceReason::Unbound, 1}}},
    {"empty slots that disagree on no key: each entry its own",
     {{16, 1, 0xFF}, {20, 1, 0}},
     {{{{{16, 1, 0x11}}, "W"}, KeyStorage{Scan, 1, 0xFF, Apart}},
      {{{{20, 1, 0x1F}}, "S"}, KeyStorage{Scan, 1, 0, Apart}}},
     {}},
    {"Right Ctrl stored as Ctrl's usage merges the sides of every entry",
     Slots,
     {{{{{48, 4, 0xE0}}, "Right Ctrl"}, KeyStorage{Hid, 4, 0, Merged}},
      {{{{52, 4, 0x09}}, "F"}, KeyStorage{Hid, 4, 0, Merged}}},
     {{ChoiceReason::Sides, 0}}},
    {"Ctrl's usage with Ctrl given keeps the sides apart",
     Slots,
     {{{{{48, 4, 0xE0}}, "Ctrl"}, KeyStorage{Hid, 4, 0, Apart}},
      {{{{52, 4, 0x09}}, "F"}, KeyStorage{Hid, 4, 0, Apart}}},
     {}},
};

TEST(StorageChoice, TakesOneStorageWhereOneExplainsEverySaveAndNamesWhatDecidedIt)
{
    for (const ChoiceCase& each : ChoiceCases) {
        SCOPED_TRACE(each.what);
        std::vector<MadeUpSave> saves;
        for (const Expected& expected : each.saves) {
            saves.push_back(expected.save);
        }
        const authoring::FindResult result = testing::findInMadeUpSettings(each.slots, saves);
        std::vector<authoring::LabelledFindings> labelled;
        for (std::size_t i = 0; i < saves.size(); ++i) {
            labelled.push_back({"action" + std::to_string(i), "save" + std::to_string(i), result.saves[i]});
        }
        const authoring::StorageChoice choice = authoring::chooseStorage(labelled, testing::usCodec());
        ASSERT_EQ(choice.entries.size(), saves.size());
        for (std::size_t i = 0; i < saves.size(); ++i) {
            const auto& entry = choice.entries[i];
            EXPECT_EQ(entry ? std::optional(entry->storage) : std::nullopt, each.saves[i].entry) << "save " << i;
            if (entry) {
                const Put& change = saves[i].changes.front();
                EXPECT_EQ(authoring::entryPlace(labelled[i]).offset, change.offset) << "save " << i;
                EXPECT_EQ(entry->newValue, change.value & largestValue(entry->storage.bytes)) << "save " << i;
            }
        }
        std::vector<std::pair<ChoiceReason, std::size_t>> reasons;
        for (const authoring::StorageReason& reason : choice.reasons) {
            reasons.emplace_back(reason.reason, reason.save);
        }
        EXPECT_EQ(reasons, each.reasons);
    }
}

TEST(StorageChoice, TakesAKeyGivenToAnEmptySlotThatTheUserConfirmed)
{
    const authoring::FindResult result = testing::findInMadeUpSettings({{20, 1, 0xFF}}, {{{{20, 1, 0x2A}}, ""}});
    for (const bool confirmed : {false, true}) {
        const authoring::StorageChoice choice =
            authoring::chooseStorage({{"Bank", "Bank", result.saves.front(), confirmed}}, testing::usCodec());
        EXPECT_EQ(choice.entries.front().has_value(), confirmed);
    }
}

} // namespace
} // namespace keyvane
