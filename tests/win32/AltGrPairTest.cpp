#include "ui/win32/AltGrPair.h"
#include "ui/win32/PassToTable.h"

#include "core/Configuration.h"
#include "core/RowView.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace keyvane::win32 {
namespace {

using keyvane::testing::FakeFileSystem;
using keyvane::testing::FakeProfileReader;
using keyvane::testing::UsKeyNames;

constexpr std::uint32_t KeyDown = WM_KEYDOWN;
constexpr std::uint32_t SysKeyDown = WM_SYSKEYDOWN;
constexpr std::uint32_t KeyUp = WM_KEYUP;
constexpr std::uint32_t Char = WM_CHAR;

// Key messages as Windows queues them for real key presses.
QueuedKey leftCtrl(std::uint32_t time, std::uint32_t message = KeyDown)
{
    return {message, 0x11, 0x001D0001, time};
}
QueuedKey rightCtrl(std::uint32_t time)
{
    return {KeyDown, 0x11, 0x011D0001, time};
}
QueuedKey rightAlt(std::uint32_t time, std::uint32_t message = KeyDown)
{
    return {message, 0x12, message == SysKeyDown ? 0x21380001 : 0x01380001, time};
}
QueuedKey leftAlt(std::uint32_t time)
{
    return {SysKeyDown, 0x12, 0x20380001, time};
}
QueuedKey letterA(std::uint32_t time)
{
    return {KeyDown, 0x41, 0x001E0001, time};
}

// The positions in a queue that the capture passes over, found as the loop finds them:
// each message is looked at with the next keyboard message still in the queue.
std::vector<std::size_t> passedOver(const std::vector<QueuedKey>& queue)
{
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const QueuedKey* next = i + 1 < queue.size() ? &queue[i + 1] : nullptr;
        if (isAltGrControl(queue[i], next)) {
            positions.push_back(i);
        }
    }
    return positions;
}

TEST(AltGrPair, TheSyntheticCtrlBeforeRightAltOfTheSameTimeIsRecognised)
{
    EXPECT_EQ(passedOver({leftCtrl(500), rightAlt(500)}), std::vector<std::size_t>{0});
    // With Ctrl down, Windows may also report the right Alt as a system key.
    EXPECT_EQ(passedOver({leftCtrl(500), rightAlt(500, SysKeyDown)}), std::vector<std::size_t>{0});
    // An auto-repeated AltGr repeats the pair.
    EXPECT_EQ(passedOver({leftCtrl(500), rightAlt(500), leftCtrl(530), rightAlt(530)}),
              (std::vector<std::size_t>{0, 2}));
}

TEST(AltGrPair, ARealCtrlIsNoPair)
{
    // Ctrl pressed by itself, with nothing after it.
    EXPECT_TRUE(passedOver({leftCtrl(500)}).empty());
    // Ctrl, then the right Alt a moment later: two real key presses.
    EXPECT_TRUE(passedOver({leftCtrl(500), rightAlt(501)}).empty());
    // Ctrl then another key at the same time.
    EXPECT_TRUE(passedOver({leftCtrl(500), letterA(500)}).empty());
    // Ctrl then the left Alt at the same time.
    EXPECT_TRUE(passedOver({leftCtrl(500), leftAlt(500)}).empty());
    // The right Ctrl before a right Alt.
    EXPECT_TRUE(passedOver({rightCtrl(500), rightAlt(500)}).empty());
    // A Ctrl key-up, or a character message, is no key-down.
    EXPECT_TRUE(passedOver({leftCtrl(500, KeyUp), rightAlt(500)}).empty());
    EXPECT_TRUE(passedOver({QueuedKey{Char, 0x11, 0x001D0001, 500}, rightAlt(500)}).empty());
    // A right Alt key-up after the Ctrl.
    EXPECT_TRUE(
        passedOver({leftCtrl(500), QueuedKey{KeyUp, 0x12, static_cast<std::int32_t>(0xC1380001u), 500}}).empty());
}

TEST(AltGrPair, OnlyTheCtrlIsPassedOverNeverTheRightAlt)
{
    const std::vector<QueuedKey> queue{letterA(100), leftCtrl(500), rightAlt(500), leftCtrl(900)};
    EXPECT_EQ(passedOver(queue), std::vector<std::size_t>{1});
}

class AltGrCaptureTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reader.texts["Keyvane.ini"] = "[Settings]\nCount=2\nLbl1=Fire\nAdress1=0\nLbl2=Jump\nAdress2=1\n";
        files.files["game.dat"] = std::string("\x1D\x39", 2); // left Ctrl, Space
        table.load(Configuration(reader, "Keyvane.ini"), "game.dat");
    }

    // Feeds a queue to the table as the application's loop does; every key here is one the
    // entries can store.
    void feed(const std::vector<QueuedKey>& queue)
    {
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const auto refusal = passToTable(table, queue[i], i + 1 < queue.size() ? &queue[i + 1] : nullptr);
            EXPECT_FALSE(refusal) << refusal->text;
        }
    }

    FakeProfileReader reader;
    FakeFileSystem files;
    UsKeyNames names;
    BindingTable table{files, names};
};

TEST_F(AltGrCaptureTest, ThePairGivesTheEntryTheRightAlt)
{
    table.startCapture(1);
    feed({leftCtrl(700), rightAlt(700)});
    EXPECT_EQ(rowView(table, 1).caption, "Right Alt");
    EXPECT_EQ(table.entry(1).value, 0xB8u);
    // The synthetic Ctrl swept nothing: the first entry still shows its Ctrl.
    EXPECT_EQ(rowView(table, 0).caption, "Ctrl");
    EXPECT_FALSE(table.captureIndex());
}

TEST_F(AltGrCaptureTest, OnlyKeyDownsReachTheTable)
{
    table.startCapture(1);
    feed({leftCtrl(700, KeyUp), QueuedKey{Char, 0x41, 0x001E0001, 710}});
    EXPECT_EQ(table.captureIndex(), std::optional<std::size_t>(1)) << "a key-up or a character ends no capture";
    feed({leftAlt(720)});
    EXPECT_EQ(rowView(table, 1).caption, "Alt") << "a system key-down does";
}

TEST_F(AltGrCaptureTest, TheSyntheticCtrlLeavesTheCaptureWaiting)
{
    // Taken as it comes, the Ctrl would end the capture and give the entry the Ctrl.
    table.startCapture(1);
    const QueuedKey alt = rightAlt(700);
    EXPECT_FALSE(passToTable(table, leftCtrl(700), &alt));
    EXPECT_EQ(table.captureIndex(), std::optional<std::size_t>(1));
    EXPECT_EQ(rowView(table, 1).caption, WaitingCaption);
    EXPECT_EQ(rowView(table, 0).caption, "Ctrl");
}

TEST_F(AltGrCaptureTest, ARealCtrlIsStillCaptured)
{
    table.startCapture(1);
    feed({leftCtrl(700), rightAlt(750)});
    EXPECT_EQ(rowView(table, 1).caption, "Ctrl");
    EXPECT_EQ(rowView(table, 0).caption, "No Key");
}

TEST_F(AltGrCaptureTest, AKeyTheEntryCannotStoreComesBackAsTheMessageToShow)
{
    // SDL 1.2 has no code for F17.
    reader.texts["Keyvane.ini"] = "[Settings]\nCount=1\nLbl1=Look\nAdress1=0\nEncoding=Sdl1Key\nBytes=2\n";
    files.files["game.dat"] = std::string("\x20\x00", 2); // Space
    table.load(Configuration(reader, "Keyvane.ini"), "game.dat");
    table.startCapture(0);
    const auto refusal = passToTable(table, QueuedKey{KeyDown, 0x80, 0x00680001, 700}, nullptr);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->text.find("\"Look\""), std::string::npos) << refusal->text;
    EXPECT_EQ(rowView(table, 0).caption, "Space");
    EXPECT_FALSE(table.captureIndex());
}

} // namespace
} // namespace keyvane::win32
