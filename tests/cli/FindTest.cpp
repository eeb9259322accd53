// `find` on synthetic game files, one binding per encoding and width at offsets it is not
// told, and on a real game's settings file; the draft it prints is read back by Keyvane's
// own reader.
#include "tests/cli/CliRun.h"
#include "tests/cli/DraftLines.h"
#include "tests/cli/MadeUpSettings.h"

#include <gtest/gtest.h>

#include <random>

namespace keyvane {
namespace {

using cli::ExitCode;
using testing::runCli;

struct Binding {
    const char* label;
    KeyStorage storage;
    std::uint32_t oldValue;
    std::uint32_t newValue;
    const char* newKey;
};

// Each binding's new key is told apart from the other encodings by the value it stores.
const Binding Bindings[] = {
    {"jump", {KeyEncoding::ScanCode, 1, 0}, 0x39, 0x24, "J"},
    {"forward", {KeyEncoding::ScanCode, 4, 0}, 0xC8, 0xD0, "Down"},
    {"crouch", {KeyEncoding::PlainScanCode, 1, 0}, 0x1D, 0x48, "Up"},
    {"use", {KeyEncoding::VirtualKey, 1, 0}, 0x20, 0x41, "A"},
    {"fire", {KeyEncoding::VirtualKeySided, 2, 0}, 0xA3, 0xA0, "Shift"},
    {"map", {KeyEncoding::HidUsage, 4, 0}, 0x1A, 0x52, "Up"},
    {"menu", {KeyEncoding::Sdl1Key, 4, 0}, 0x111, 0x11A, "F1"},
    {"talk", {KeyEncoding::Sdl1Key, 2, 0}, 0x20, 0x131, "Right Ctrl"},
};

// A made-up game's settings: bytes that are never zero around the bindings (so each
// binding's width shows), a save counter at 8 and a checksum in the last 4 bytes.
class SyntheticGame {
  public:
    SyntheticGame()
    {
        std::mt19937 random(1234);
        bytes_.resize(4096);
        for (char& byte : bytes_) {
            byte = static_cast<char>(1 + random() % 255);
        }
        std::int64_t offset = 300;
        for (const Binding& binding : Bindings) {
            offsets_.push_back(offset);
            put(offset, binding.oldValue, binding.storage.bytes);
            offset += 211 + 2 * offset % 97;
        }
    }

    // The file after `saves` saves, with `changed` bindings given their new keys.
    [[nodiscard]] std::string saved(std::uint32_t saves, const std::vector<std::size_t>& changed = {}) const
    {
        SyntheticGame copy = *this;
        for (const std::size_t index : changed) {
            copy.put(offsets_[index], Bindings[index].newValue, Bindings[index].storage.bytes);
        }
        copy.put(8, saves, 4);
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i + 4 < copy.bytes_.size(); ++i) {
            sum = sum * 31 + static_cast<std::uint8_t>(copy.bytes_[i]);
        }
        copy.put(static_cast<std::int64_t>(copy.bytes_.size()) - 4, sum, 4);
        return copy.bytes_;
    }

    [[nodiscard]] std::int64_t offsetOf(std::size_t index) const { return offsets_[index]; }

  private:
    void put(std::int64_t offset, std::uint32_t value, int bytes)
    {
        bytes_.replace(static_cast<std::size_t>(offset), static_cast<std::size_t>(bytes),
                       littleEndianBytes(value, bytes));
    }

    std::string bytes_;
    std::vector<std::int64_t> offsets_;
};

class FindCommand : public ::testing::Test {
  protected:
    testing::TempDir folder{"cli-find"};
    SyntheticGame game;
};

TEST_F(FindCommand, FindsEveryEncodingAndWidthPastACounterAndAChecksum)
{
    std::vector<std::string> arguments{"find", "--same", folder.write("same.dat", game.saved(2)),
                                       folder.write("base.dat", game.saved(1))};
    for (std::size_t i = 0; i < std::size(Bindings); ++i) {
        const std::string file = std::string(Bindings[i].label) + ".dat";
        folder.write(file, game.saved(static_cast<std::uint32_t>(3 + i), {i}));
        arguments.push_back((folder.path() / file).string() + "=" + Bindings[i].newKey);
    }
    const auto outcome = runCli(arguments);
    ASSERT_EQ(outcome.code, ExitCode::Success) << outcome.out << outcome.err;

    const auto entries = testing::draftEntries(outcome.out, (folder.path() / "base.dat").string());
    ASSERT_EQ(entries.size(), std::size(Bindings)) << outcome.out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].label, Bindings[i].label);
        EXPECT_EQ(entries[i].offset, game.offsetOf(i)) << Bindings[i].label;
        EXPECT_EQ(entries[i].storage, Bindings[i].storage) << Bindings[i].label << "\n" << outcome.out;
        EXPECT_EQ(entries[i].value, Bindings[i].oldValue) << Bindings[i].label;
    }
    // The counter and the checksum changed in every save and hold no key.
    EXPECT_NE(outcome.err.find("bytes changed in every FILE but hold no key"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("$00000008"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("$00000FFC"), std::string::npos) << outcome.err;
}

TEST_F(FindCommand, TakesAnyKeyWhereNoneIsGivenAndSaysWhatElseFitted)
{
    const auto outcome =
        runCli({"find", "--same", folder.write("same.dat", game.saved(2)), folder.write("base.dat", game.saved(1)),
                folder.write("jump.dat", game.saved(3, {0}))});
    ASSERT_EQ(outcome.code, ExitCode::Success) << outcome.out << outcome.err;
    EXPECT_NE(outcome.out.find("; jump.dat: offset $0000012C, byte 39 -> 24: Space -> J\n"), std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.out.find(";   also fits PlainScanCode (Space -> J)"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("Lbl1=jump\nAdress1=12C\n"), std::string::npos) << outcome.out;
}

TEST_F(FindCommand, NamesAPlainScanCodeAsTheGameReadsItInTheDraftAndInShow)
{
    // Crouch goes from Ctrl to Up, which a game that drops the E0 prefix stores as 48, the
    // keypad 8's code.
    const std::size_t crouch = 2;
    ASSERT_EQ(Bindings[crouch].storage.encoding, KeyEncoding::PlainScanCode);
    const std::string base = folder.write("base.dat", game.saved(1));
    const auto outcome = runCli({"find", base, folder.write("crouch.dat", game.saved(1, {crouch})) + "=Up"});
    ASSERT_EQ(outcome.code, ExitCode::Success) << outcome.out << outcome.err;
    EXPECT_NE(outcome.out.find("(PlainScanCode): Ctrl -> Up\n"), std::string::npos) << outcome.out;

    const std::string ini = folder.write("Keyvane.ini", outcome.out);
    const auto shown = runCli({"--ini", ini, "show", folder.write("crouched.dat", game.saved(1, {crouch}))});
    ASSERT_EQ(shown.code, ExitCode::Success) << shown.err;
    EXPECT_NE(shown.out.find("\t48\tUp\n"), std::string::npos) << shown.out;
}

TEST_F(FindCommand, ListsTheCandidatesOfASaveWithNoneOrSeveral)
{
    // Two keys changed in one save; a save whose change is not the key given.
    const auto outcome =
        runCli({"find", "--same", folder.write("same.dat", game.saved(2)), folder.write("base.dat", game.saved(1)),
                folder.write("both.dat", game.saved(3, {0, 1})), folder.write("wrong.dat", game.saved(4, {2})) + "=K"});
    EXPECT_EQ(outcome.code, ExitCode::Problems);
    EXPECT_NE(outcome.out.find("Count=0\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("; both.dat: 2 candidates:\n;   offset $0000012C"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("; wrong.dat: no candidate\n"), std::string::npos) << outcome.out;
}

TEST_F(FindCommand, ComparesFilesOfDifferentLengthsAsFarAsBothGoWithAWarning)
{
    const auto outcome = runCli({"find", folder.write("base.dat", game.saved(1)),
                                 folder.write("jump.dat", game.saved(1, {0}) + std::string(100, 'x')) + "=J"});
    EXPECT_EQ(outcome.code, ExitCode::Success) << outcome.err;
    EXPECT_NE(outcome.err.find("differ in length"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.out.find("Adress1=12C\n"), std::string::npos) << outcome.out;
}

TEST_F(FindCommand, FindsTheNineteenKeysOfARealGameAndNothingInItsOptions)
{
    const std::string setup = testing::readWholeFile(std::string(KEYVANE_CLI_DATA_DIR) + "/kenbuild-setup.dat");
    ASSERT_EQ(setup.size(), 27u);
    const std::string base = folder.write("setup.dat", setup);
    // Keys no binding of the file holds, one per save, as the game's setup program writes them.
    const char* newKeys[] = {"F1",  "F2",  "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
                             "F11", "F12", "Q",  "W",  "E",  "R",  "T",  "Y",  "U"};
    const std::uint8_t newBytes[] = {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44,
                                     0x57, 0x58, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16};
    for (const bool keysGiven : {true, false}) {
        std::vector<std::string> arguments{"find", base};
        for (std::size_t i = 0; i < 19; ++i) {
            std::string save = setup;
            save[8 + i] = static_cast<char>(newBytes[i]);
            const std::string name = "key" + std::to_string(i + 1) + ".dat";
            arguments.push_back(folder.write(name, save) + (keysGiven ? std::string("=") + newKeys[i] : ""));
        }
        const auto outcome = runCli(arguments);
        ASSERT_EQ(outcome.code, ExitCode::Success) << outcome.out << outcome.err;
        EXPECT_EQ(outcome.err, "");
        const auto entries = testing::draftEntries(outcome.out, base);
        ASSERT_EQ(entries.size(), 19u);
        for (std::size_t i = 0; i < 19; ++i) {
            EXPECT_EQ(entries[i].offset, static_cast<std::int32_t>(8 + i));
            EXPECT_EQ(entries[i].storage, KeyStorage{});
            EXPECT_EQ(entries[i].value, static_cast<std::uint8_t>(setup[8 + i]));
        }
    }
}

struct NamedSave {
    const char* file;
    testing::MadeUpSave save;
};

struct DraftCase {
    const char* what;
    std::vector<testing::Put> slots;
    std::vector<NamedSave> saves;
    ExitCode code;
    std::vector<std::string> settings;  // lines the draft holds once
    std::vector<std::string> overrides; // every line of an entry's own storage
    std::vector<std::string> evidence;  // texts that comments hold
};

const std::vector<testing::Put> Slots{{16, 1, 0x11},   {17, 1, 0x24}, {18, 1, 0x1D}, {19, 1, 0x1E}, {20, 1, 0xFF},
                                      {32, 2, 0xFFFF}, {34, 2, 0x1D}, {48, 4, 0x2C}, {52, 4, 0x1A}};

const DraftCase DraftCases[] = {
    {"nothing tells the encodings apart",
     Slots,
     {{"forward.dat", {{{16, 1, 0x1F}}, "S"}}, {"jump.dat", {{{17, 1, 0x25}}, "K"}}},
     ExitCode::Success,
     {},
     {},
     {"nothing tells ScanCode from PlainScanCode: ScanCode taken"}},
    {"Up stored as 48 decides PlainScanCode for the saves that fit both",
     Slots,
     {{"forward.dat", {{{16, 1, 0x1F}}, "S"}},
      {"jump.dat", {{{17, 1, 0x25}}, "K"}},
      {"fire.dat", {{{18, 1, 0x48}}, "Up"}}},
     ExitCode::Success,
     {"Encoding=PlainScanCode"},
     {},
     {"fire.dat: Up stored as 48: PlainScanCode", "offset $00000010, byte 11 -> 1F (PlainScanCode): W -> S"}},
    {"Right Ctrl replaced, as 9D, decides ScanCode for the saves that fit PlainScanCode too",
     {{16, 1, 0x11}, {18, 1, 0x9D}},
     {{"forward.dat", {{{16, 1, 0x1F}}, "S"}}, {"fire.dat", {{{18, 1, 0x1D}}, "Ctrl"}}},
     ExitCode::Success,
     {"Count=2"},
     {},
     {"fire.dat: Right Ctrl stored as 9D: ScanCode"}},
    {"a save no storage of the others fits gets its own",
     Slots,
     {{"forward.dat", {{{16, 1, 0x1F}}, "S"}},
      {"jump.dat", {{{17, 1, 0x25}}, "K"}},
      {"fire.dat", {{{18, 1, 0x48}}, "Up"}},
      {"talk.dat", {{{48, 4, 0xE4}}, "Right Ctrl"}}},
     ExitCode::Success,
     {"Encoding=PlainScanCode"},
     {"Encoding4=HidUsage", "Bytes4=4"},
     {"talk.dat: Right Ctrl stored as E4 fits no storage the others share: HidUsage for this entry alone"}},
    {"a key given to a byte that held FF, alone",
     Slots,
     {{"bank.dat", {{{20, 1, 0x2A}}, "Shift"}}},
     ExitCode::Success,
     {"Unbound=FF", "Adress1=14"},
     {},
     {"bank.dat: a key given to a slot that held FF: Unbound=FF", "byte FF -> 2A: no key -> Shift"}},
    {"a key given to two bytes that held FFFF",
     Slots,
     {{"bank.dat", {{{32, 2, 0x11}}, "W"}}, {"fire.dat", {{{34, 2, 0x48}}, "Up"}}},
     ExitCode::Success,
     {"Encoding=PlainScanCode", "Bytes=2", "Unbound=FFFF"},
     {},
     {"bank.dat: a key given to a slot that held FFFF: Unbound=FFFF"}},
    {"a key given to an empty slot, none named, with nothing to tell it a key",
     Slots,
     {{"bank.dat", {{{20, 1, 0x2A}}, ""}}},
     ExitCode::Problems,
     {"Count=0"},
     {},
     {"bank.dat: 1 candidate, a key given to an empty slot", "offset $00000014, byte FF -> 2A: no key -> Shift"}},
    {"a key taken from another entry's slot",
     Slots,
     {{"fire.dat", {{{19, 1, 0x2C}}, "Z"}},
      {"jump.dat", {{{20, 1, 0x1E}, {19, 1, 0xFF}}, "A"}},
      {"forward.dat", {{{16, 1, 0x1F}}, "S"}}},
     ExitCode::Success,
     {"Unbound=FF", "Adress2=14"},
     {},
     {"cleared by this save: offset $00000013, byte 1E -> FF: A -> no key, taken from fire"}},
    {"a slot whose key the save took away, no key named, beside a key replaced",
     Slots,
     {{"forward.dat", {{{16, 1, 0x1F}}, "S"}}, {"clear.dat", {{{19, 1, 0xFF}}, ""}}},
     ExitCode::Success,
     {"Count=2", "Unbound=FF", "Adress2=13"},
     {},
     {"clear.dat: a slot cleared to FF: Unbound=FF", "clear.dat: offset $00000013, byte 1E -> FF: A -> no key"}},
    {"a key taken from a slot of no entry",
     Slots,
     {{"jump.dat", {{{20, 1, 0x1E}, {19, 1, 0xFF}}, ""}}},
     ExitCode::Success,
     {"Count=1", "Unbound=FF", "Adress1=14"},
     {},
     {"cleared by this save: offset $00000013, byte 1E -> FF: A -> no key, taken from another action"}},
    {"Right Ctrl stored as Ctrl's usage: merged sides",
     Slots,
     {{"talk.dat", {{{48, 4, 0xE0}}, "Right Ctrl"}}, {"use.dat", {{{52, 4, 0x09}}, "F"}}},
     ExitCode::Success,
     {"Encoding=HidUsage", "Bytes=4", "Sides=Merged"},
     {},
     {"talk.dat: Right Ctrl stored as Ctrl's E0: Sides=Merged", "(HidUsage with merged sides): Space -> Ctrl"}},
    {"two saves that share no storage: the file's is the one nearest the defaults",
     Slots,
     {{"talk.dat", {{{48, 4, 0xE0}}, "Right Ctrl"}}, {"forward.dat", {{{16, 1, 0x1F}}, "S"}}},
     ExitCode::Success,
     {"Count=2"},
     {"Encoding1=HidUsage", "Bytes1=4", "Sides1=Merged"},
     {"talk.dat: Right Ctrl stored as E0 fits no storage the others share: HidUsage with merged sides for this "
      "entry alone"}},
};

TEST_F(FindCommand, DraftsEveryKeyStoredOneWayWithWhatDecidedItAndKeysGivenOrTaken)
{
    for (const DraftCase& each : DraftCases) {
        SCOPED_TRACE(each.what);
        const std::string base = folder.write("base.dat", testing::madeUpSettings(each.slots));
        std::vector<std::string> arguments{"find", base};
        for (const NamedSave& named : each.saves) {
            std::vector<testing::Put> puts = each.slots;
            puts.insert(puts.end(), named.save.changes.begin(), named.save.changes.end());
            const std::string path = folder.write(named.file, testing::madeUpSettings(puts));
            arguments.push_back(named.save.key.empty() ? path : path + "=" + named.save.key);
        }
        const auto found = runCli(arguments);
        EXPECT_EQ(found.code, each.code) << found.out << found.err;
        EXPECT_EQ(found.err, "");
        EXPECT_EQ(testing::missingFromDraft(found.out, each.settings, each.evidence), "") << found.out;
        EXPECT_EQ(testing::entryStorageLines(found.out), each.overrides) << found.out;

        if (found.code == ExitCode::Success) {
            const auto checked = runCli({"--ini", folder.write("Keyvane.ini", found.out), "check", base});
            EXPECT_EQ(checked.code, ExitCode::Success) << checked.out << checked.err << found.out;
        }
    }
}

TEST_F(FindCommand, RefusesAWrongCommandLine)
{
    const std::string base = folder.write("base.dat", "x");
    EXPECT_EQ(runCli({"find", base}).code, ExitCode::BadCommandLine);
    EXPECT_EQ(runCli({"find", base, (folder.path() / "no.dat").string() + "=NoSuchKey"}).code,
              ExitCode::BadCommandLine);
    EXPECT_EQ(runCli({"find", "--same"}).code, ExitCode::BadCommandLine);
    EXPECT_EQ(runCli({"find", base, (folder.path() / "missing.dat").string()}).code, ExitCode::Problems);
}

} // namespace
} // namespace keyvane
