// `find` on synthetic game files, one binding per encoding and width at offsets it is not
// told, and on a real game's settings file; the draft it prints is read back by Keyvane's
// own reader.
#include "tests/cli/CliRun.h"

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
