// The binding table on games that store a right-hand key as its main twin (Sides=Merged):
// captured, shown, compared and written as the game reads it, in every encoding.
#include "core/BindingTable.h"
#include "core/HexText.h"
#include "core/RowView.h"
#include "tests/support/Capture.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ShownColours.h"
#include "tests/support/TableOnFakes.h"

#include <gtest/gtest.h>

namespace keyvane {
namespace {

using testing::FakeFileSystem;

constexpr Key Space{0x39, false};
constexpr Key RightCtrl{0x1D, true};
constexpr Key NumEnter{0x1C, true};

// What each encoding stores for four keys, from the encodings' own tables (DirectInput's
// DIK_ codes, Windows' VK_ codes, the USB HID keyboard page, SDL 1.2's SDLKey).
struct EncodingValues {
    const char* encoding;
    std::uint32_t space, ctrl, rightCtrl, enter;
};

const EncodingValues Encodings[] = {
    {"ScanCode", 0x39, 0x1D, 0x9D, 0x1C},   {"PlainScanCode", 0x39, 0x1D, 0x1D, 0x1C},
    {"VirtualKey", 0x20, 0x11, 0x11, 0x0D}, {"VirtualKeySided", 0x20, 0xA2, 0xA3, 0x0D},
    {"HidUsage", 0x2C, 0xE0, 0xE4, 0x28},   {"Sdl1Key", 0x20, 0x132, 0x131, 0x0D},
};

std::string fourBytes(std::uint32_t value)
{
    return littleEndianBytes(value, 4);
}

class MergedSides : public testing::TableOnFakes {
  protected:
    // Fire, Jump and Use in 4 bytes each, holding Ctrl, Space and Enter.
    void load(const EncodingValues& values, const std::string& sides)
    {
        loadTable(std::string("[Settings]\nCount=3\nBytes=4\nEncoding=") + values.encoding + "\n" + sides +
                      "Lbl1=Fire\nAdress1=0\nLbl2=Jump\nAdress2=4\nLbl3=Use\nAdress3=8\n",
                  fourBytes(values.ctrl) + fourBytes(values.space) + fourBytes(values.enter));
    }
};

TEST_F(MergedSides, ARightHandKeyIsStoredShownAndComparedAsItsMainTwin)
{
    for (const EncodingValues& values : Encodings) {
        SCOPED_TRACE(values.encoding);
        load(values, "Sides=Merged\n");

        capture(1, RightCtrl);
        EXPECT_EQ(table.entry(1).value, values.ctrl);
        const RowView jump = rowView(table, 1);
        EXPECT_EQ(jump.caption, "Ctrl");
        EXPECT_EQ(jump.accessibleName, "Jump: Ctrl");
        EXPECT_NE(jump.tooltip.find(hexBytesText(fourBytes(values.ctrl))), std::string::npos) << jump.tooltip;
        EXPECT_EQ(rowView(table, 0).caption, NoKeyCaption) << "Fire held Ctrl, which the game reads for Right Ctrl";

        capture(0, NumEnter);
        EXPECT_EQ(rowView(table, 0).caption, "Enter");
        EXPECT_EQ(rowView(table, 2).caption, NoKeyCaption) << "Use held Enter";
        capture(2, Space);

        EXPECT_EQ(table.save().outcome, WriteOutcome::Written);
        EXPECT_EQ(files.files["game.dat"], fourBytes(values.enter) + fourBytes(values.ctrl) + fourBytes(values.space));
    }
}

TEST_F(MergedSides, ApartOrForAnotherEntryARightHandKeyKeepsItsOwnValue)
{
    struct Case {
        const char* sides;
        bool jumpMerged;
    };
    const Case cases[] = {
        {"", false},
        {"Sides=Apart\n", false},
        {"sides=MERGED\n", true},
        {"Sides2=Merged\n", true},
        {"Sides=Merged\nSides2=apart\n", false},
        {"Sides1=Merged\n", false},
    };
    for (const EncodingValues& values : Encodings) {
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(values.encoding) + ", " + each.sides);
            load(values, each.sides);
            capture(1, RightCtrl);
            EXPECT_EQ(table.entry(1).value, each.jumpMerged ? values.ctrl : values.rightCtrl);
            // The clash follows the stored value: where the encoding itself stores both Ctrl keys
            // alike, they clash apart too.
            const bool clash = each.jumpMerged || values.ctrl == values.rightCtrl;
            EXPECT_EQ(rowView(table, 0).caption == NoKeyCaption, clash);
        }
    }
}

} // namespace
} // namespace keyvane
