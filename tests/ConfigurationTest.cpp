#include "core/Configuration.h"
#include "core/Errors.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace keyvane {
namespace {

using testing::FakeProfileReader;

Configuration configurationOf(FakeProfileReader& reader, const std::string& body)
{
    reader.texts["/games/Keyvane.ini"] = "[Settings]\n" + body;
    return Configuration(reader, "/games/Keyvane.ini");
}

struct CountCase {
    std::string line;
    std::int32_t expected;
};

class CountKey : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountKey, ReadsAsWrittenOrMinusOne)
{
    FakeProfileReader reader;
    EXPECT_EQ(configurationOf(reader, GetParam().line).count(), GetParam().expected) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Rules, CountKey,
                         ::testing::Values(CountCase{"Count=3\n", 3}, CountCase{"Count=0x0A\n", 10},
                                           CountCase{"Count=0X0A\n", 10}, CountCase{"Count=$0A\n", 10},
                                           CountCase{"Count=x0A\n", 10}, CountCase{"Count=ten\n", -1},
                                           CountCase{"Count=\"3 \"\n", -1}, CountCase{"Count=\n", -1},
                                           CountCase{"", -1}, CountCase{"Count=0x\n", -1}, CountCase{"Count=-5\n", -5},
                                           CountCase{"Count=  4\n", 4}));

struct EntryCountCase {
    std::string line;
    std::string messagePart;
};

class EntryCountKey : public ::testing::TestWithParam<EntryCountCase> {};

TEST_P(EntryCountKey, RefusesCountsTheWindowCannotShow)
{
    FakeProfileReader reader;
    const auto configuration = configurationOf(reader, GetParam().line);
    const std::string message = testing::thrownMessage<ConfigurationError>([&] { (void)configuration.entryCount(); });
    EXPECT_NE(message.find("\"Count\""), std::string::npos) << message;
    EXPECT_NE(message.find("/games/Keyvane.ini"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Limits, EntryCountKey,
                         ::testing::Values(EntryCountCase{"", "missing"}, EntryCountCase{"Count=\n", "missing"},
                                           EntryCountCase{"Count=0\n", "\"0\""}, EntryCountCase{"Count=-5\n", "\"-5\""},
                                           EntryCountCase{"Count=ten\n", "\"ten\""},
                                           EntryCountCase{"Count=2001\n", "\"2001\""},
                                           EntryCountCase{"Count=2147483647\n", "\"2147483647\""}));

TEST(EntryCount, AcceptsOneToTheMaximum)
{
    FakeProfileReader reader;
    EXPECT_EQ(configurationOf(reader, "Count=1\n").entryCount(), 1);
    EXPECT_EQ(configurationOf(reader, "Count=2000\n").entryCount(), MaxEntryCount);
}

struct AddressCase {
    std::string line;
    std::optional<std::int32_t> expected; // nothing: a conversion error
    std::string converted;
};

class AddressKey : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressKey, IsBareHexadecimal)
{
    FakeProfileReader reader;
    const auto configuration = configurationOf(reader, GetParam().line);
    if (GetParam().expected) {
        EXPECT_EQ(configuration.address(1), *GetParam().expected) << GetParam().line;
        return;
    }
    EXPECT_EQ(testing::thrownMessage<ConversionError>([&] { (void)configuration.address(1); }),
              "'" + GetParam().converted + "' is not a valid integer value")
        << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Rules, AddressKey,
                         ::testing::Values(AddressCase{"Adress1=1f\n", 31, ""}, AddressCase{"Adress1=1F\n", 31, ""},
                                           AddressCase{"", 0, ""}, AddressCase{"Adress1=FFFFFFFF\n", -1, ""},
                                           AddressCase{"Adress1=00000001F\n", 31, ""},
                                           AddressCase{"Adress1=  1F  \n", 31, ""},
                                           AddressCase{"Adress1=0x1F\n", std::nullopt, "$0x1F"},
                                           AddressCase{"Adress1=\n", std::nullopt, "$"},
                                           AddressCase{"Adress1=123456789\n", std::nullopt, "$123456789"},
                                           AddressCase{"Adress1=-1F\n", std::nullopt, "$-1F"},
                                           AddressCase{"Adress1=$1F\n", std::nullopt, "$$1F"},
                                           AddressCase{"Adress1=xyz\n", std::nullopt, "$xyz"},
                                           AddressCase{"Adress1=\"1F \"\n", std::nullopt, "$1F "}));

TEST(Configuration, TextKeysTakeTheirDefaultsOnlyWhenMissing)
{
    FakeProfileReader reader;
    const auto missing = configurationOf(reader, "");
    EXPECT_EQ(missing.openName(), "Open file");
    EXPECT_EQ(missing.filterName(), "*.*|*.*");
    EXPECT_EQ(missing.formName(), "Keyvane");
    EXPECT_EQ(missing.cancelCaption(), "Cancel");
    EXPECT_EQ(missing.writeCaption(), "OK");
    EXPECT_EQ(missing.helpCaption(), "Help / Support");
    EXPECT_EQ(missing.label(1), "Noname");

    const auto empty = configurationOf(reader, "OpenName=\nFormName=\nButton1=\nLbl1=\n");
    EXPECT_EQ(empty.openName(), "");
    EXPECT_EQ(empty.formName(), "");
    EXPECT_EQ(empty.cancelCaption(), "");
    EXPECT_EQ(empty.label(1), "");
}

TEST(Configuration, NumbersEntryKeysInPlainDecimal)
{
    FakeProfileReader reader;
    const auto configuration = configurationOf(reader, "Lbl12=Jump\nAdress12=C\nLbl012=wrong\nLbl_1=wrong\n");
    EXPECT_EQ(configuration.label(12), "Jump");
    EXPECT_EQ(configuration.address(12), 12);
    EXPECT_EQ(configuration.label(1), "Noname");
}

TEST(Configuration, ReadsTheFileOncePerGroupOfReads)
{
    FakeProfileReader reader;
    const auto configuration = configurationOf(reader, "Count=2\n");
    (void)configuration.count();
    (void)configuration.label(1);
    (void)configuration.address(2);
    EXPECT_EQ(reader.opens, 1);
}

TEST(Configuration, SystemReaderReadsARealFileAndDefaultsWithoutOne)
{
    const testing::TempDir folder;
    const auto path = folder.write("Keyvane.ini", "[Settings]\r\nCount=2\r\nLbl1=\"Walk\"\r\n");
    const Configuration configuration(systemProfileReader(), path);
    EXPECT_EQ(configuration.count(), 2);
    EXPECT_EQ(configuration.label(1), "Walk");
    EXPECT_EQ(configuration.label(2), "Noname");

    const Configuration missing(systemProfileReader(), (folder.path() / "absent.ini").string());
    EXPECT_EQ(missing.count(), -1);
    EXPECT_EQ(missing.formName(), "Keyvane");
}

TEST(Configuration, IniFilePathIsAbsoluteInTheCurrentDirectory)
{
    const auto path = std::filesystem::path(expandIniFilePath());
    EXPECT_TRUE(path.is_absolute());
    EXPECT_EQ(path.filename(), "Keyvane.ini");
    EXPECT_EQ(path.parent_path(), std::filesystem::current_path());
}

TEST(Configuration, ExistingFileMeansNoDirectory)
{
    const testing::TempDir folder;
    EXPECT_TRUE(isExistingFile(folder.write("game.dat", "x")));
    EXPECT_FALSE(isExistingFile(folder.path().string()));
    EXPECT_FALSE(isExistingFile((folder.path() / "absent").string()));
    EXPECT_FALSE(isExistingFile(""));
}

struct StorageCase {
    std::string lines;
    KeyStorage expected; // of entry 2
};

class StorageKeys : public ::testing::TestWithParam<StorageCase> {};

TEST_P(StorageKeys, ApplyToEveryEntryUnlessTheEntryHasItsOwn)
{
    FakeProfileReader reader;
    EXPECT_EQ(configurationOf(reader, GetParam().lines).keyStorage(2), GetParam().expected) << GetParam().lines;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StorageKeys,
    ::testing::Values(StorageCase{"", KeyStorage{}},
                      StorageCase{"Encoding=hidusage\nBytes=4\n", {KeyEncoding::HidUsage, 4, 0}},
                      StorageCase{"Encoding=HidUsage\nEncoding2=ScanCode\n", {KeyEncoding::ScanCode, 1, 0}},
                      StorageCase{"Encoding1=HidUsage\n", KeyStorage{}},
                      StorageCase{"Encoding=SDL1KEY\nBytes=2\nUnbound=ffff\n", {KeyEncoding::Sdl1Key, 2, 0xFFFF}},
                      StorageCase{"Bytes2=2\nUnbound2=  FF  \n", {KeyEncoding::ScanCode, 2, 0xFF}},
                      StorageCase{"Bytes=4\nUnbound=FFFFFFFF\n", {KeyEncoding::ScanCode, 4, 0xFFFFFFFF}},
                      // Written twice to the same effect.
                      StorageCase{"Encoding=HidUsage\nENCODING = hidusage\n", {KeyEncoding::HidUsage, 1, 0}},
                      StorageCase{"Sides=merged\n", {KeyEncoding::ScanCode, 1, 0, KeySides::Merged}},
                      StorageCase{"Sides2=Merged\n", {KeyEncoding::ScanCode, 1, 0, KeySides::Merged}},
                      StorageCase{"Sides=Merged\nSides2=APART\n", KeyStorage{}}));

struct BadStorageCase {
    std::string lines;
    std::string message;
};

class BadStorageKeys : public ::testing::TestWithParam<BadStorageCase> {};

TEST_P(BadStorageKeys, AreAClearErrorNamingTheKeyAndItsValue)
{
    FakeProfileReader reader;
    std::string message = testing::thrownMessage<ConfigurationError>(
        [&] { (void)configurationOf(reader, GetParam().lines).keyStorage(2); });
    // The file is named as the system shows its path.
    const std::string shown = shownFileName("/games/Keyvane.ini");
    const std::size_t at = message.find(shown);
    ASSERT_NE(at, std::string::npos) << message;
    message.replace(at, shown.size(), "Keyvane.ini");
    EXPECT_EQ(message, "\"" + GetParam().message) << GetParam().lines;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BadStorageKeys,
    ::testing::Values(
        BadStorageCase{"Encoding=Ascii\n",
                       "Encoding\" in section [Settings] of \"Keyvane.ini\" is \"Ascii\": the encodings "
                       "Keyvane knows are ScanCode, PlainScanCode, VirtualKey, VirtualKeySided, "
                       "HidUsage, Sdl1Key."},
        BadStorageCase{"Encoding2=\n", "Encoding2\" in section [Settings] of \"Keyvane.ini\" is \"\": the encodings "
                                       "Keyvane knows are ScanCode, PlainScanCode, VirtualKey, VirtualKeySided, "
                                       "HidUsage, Sdl1Key."},
        BadStorageCase{"Bytes=3\n",
                       "Bytes\" in section [Settings] of \"Keyvane.ini\" is \"3\": a binding takes 1, 2 or 4 bytes."},
        BadStorageCase{
            "Bytes2=0x4\n",
            "Bytes2\" in section [Settings] of \"Keyvane.ini\" is \"0x4\": a binding takes 1, 2 or 4 bytes."},
        BadStorageCase{"Encoding=Sdl1Key\n",
                       "Encoding\" in section [Settings] of \"Keyvane.ini\" is \"Sdl1Key\": Sdl1Key "
                       "needs at least 2 bytes per binding (\"Bytes\")."},
        BadStorageCase{"Encoding=Sdl1Key\nBytes2=1\n", "Bytes2\" in section [Settings] of \"Keyvane.ini\" is \"1\": "
                                                       "Sdl1Key needs at least 2 bytes per binding (\"Bytes\")."},
        BadStorageCase{"Unbound=100\n", "Unbound\" in section [Settings] of \"Keyvane.ini\" is \"100\": it must be "
                                        "hexadecimal digits that fit the binding's 1 byte."},
        BadStorageCase{"Unbound2=none\nBytes=2\n",
                       "Unbound2\" in section [Settings] of \"Keyvane.ini\" is \"none\": it "
                       "must be hexadecimal digits that fit the binding's 2 bytes."},
        BadStorageCase{"Bytes=4\nbytes=2\n", "Bytes\" in section [Settings] of \"Keyvane.ini\" is \"2\": the key is "
                                             "written more than once with different values; keep one of them."},
        BadStorageCase{"Unbound2=FF\nUnbound2=0\n", "Unbound2\" in section [Settings] of \"Keyvane.ini\" is \"0\": "
                                                    "the key is written more than once with different values; keep "
                                                    "one of them."},
        BadStorageCase{"Sides=Left\n", "Sides\" in section [Settings] of \"Keyvane.ini\" is \"Left\": it is Apart "
                                       "or Merged (Merged where the game stores Right Ctrl as Ctrl, Num Enter as "
                                       "Enter)."},
        BadStorageCase{"Sides2=\n", "Sides2\" in section [Settings] of \"Keyvane.ini\" is \"\": it is Apart or "
                                    "Merged (Merged where the game stores Right Ctrl as Ctrl, Num Enter as Enter)."}));

// The keys the whole file gives the table's rules: "Taken" and the moving block's.
struct TableRulesCase {
    std::string lines;
    std::string message; // of the ConfigurationError, after the key's name and the file's
};

class BadTableRules : public ::testing::TestWithParam<TableRulesCase> {};

TEST_P(BadTableRules, AreAClearErrorNamingTheKeyAndItsValue)
{
    FakeProfileReader reader;
    const Configuration configuration = configurationOf(reader, "Count=2\nUnbound=FF\n" + GetParam().lines);
    std::string key;
    std::string message = testing::thrownMessage<ConfigurationError>([&] {
        try {
            (void)configuration.takenKeyRule(2, configuration.fileStorageTexts());
            (void)configuration.keyBlock();
        } catch (const ConfigurationError& error) {
            key = error.key();
            throw;
        }
    });
    const std::string start =
        "\"" + key + "\" in section [Settings] of \"" + shownFileName("/games/Keyvane.ini") + "\" ";
    ASSERT_TRUE(message.starts_with(start)) << message;
    EXPECT_EQ(message.substr(start.size()), GetParam().message) << GetParam().lines;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BadTableRules,
    ::testing::Values(
        TableRulesCase{"Taken=Always\n", "is \"Always\": it is Refuse or Unbind."},
        TableRulesCase{"BlockStart=-1\nBlockCountAt=8\nBlockCountBytes=2\nBlockRecordSize=A\n",
                       "is \"-1\": it must be bare hexadecimal digits (no 0x, no $) from 0 to 7FFFFFFF."},
        TableRulesCase{"BlockStart=A0\nBlockCountAt=0x8\nBlockCountBytes=2\nBlockRecordSize=A\n",
                       "is \"0x8\": it must be bare hexadecimal digits (no 0x, no $) from 0 to 7FFFFFFF."},
        TableRulesCase{"BlockStart=A0\nBlockCountAt=80000000\nBlockCountBytes=2\nBlockRecordSize=A\n",
                       "is \"80000000\": it must be bare hexadecimal digits (no 0x, no $) from 0 to 7FFFFFFF."},
        TableRulesCase{"BlockStart=A0\nBlockCountAt=8\nBlockCountBytes=3\nBlockRecordSize=A\n",
                       "is \"3\": the count takes 1, 2 or 4 bytes."},
        TableRulesCase{"BlockStart=A0\nBlockCountAt=8\nBlockCountBytes=2\nBlockRecordSize=0\n",
                       "is \"0\": it must be bare hexadecimal digits (no 0x, no $) from 1 to 7FFFFFFF."},
        TableRulesCase{"BlockStart=A0\nBlockCountAt=8\nBlockCountBytes=2\nBlockRecordSize=A\nBlockStart=B0\n",
                       "is \"B0\": the key is written more than once with different values; keep one of them."},
        TableRulesCase{"BlockCountAt=8\nBlockRecordSize=A\n",
                       "is \"8\": a moving block of entries needs \"BlockStart\", \"BlockCountAt\", "
                       "\"BlockCountBytes\" and \"BlockRecordSize\" together; missing: \"BlockStart\", "
                       "\"BlockCountBytes\"."}));

TEST(TableRules, AreReadAsWrittenInAnyCase)
{
    FakeProfileReader reader;
    EXPECT_EQ(configurationOf(reader, "").takenKeyRule(2, {}), TakenKeyRule::Refuse);
    EXPECT_EQ(configurationOf(reader, "").keyBlock(), std::nullopt);
    const Configuration configuration = configurationOf(
        reader, "taken = unbind\nUnbound1=FF\nUnbound2=0\nblockstart=a0\nBLOCKCOUNTAT=8\nBlockCountBytes=4\n"
                "BlockRecordSize=1C\n");
    EXPECT_EQ(configuration.takenKeyRule(2, configuration.fileStorageTexts()), TakenKeyRule::Unbind);
    EXPECT_EQ(configuration.keyBlock(), (KeyBlock{0xA0, 8, 4, 0x1C}));
}

} // namespace
} // namespace keyvane
