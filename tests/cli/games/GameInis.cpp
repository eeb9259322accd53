/*
 * Builds the ini text for each modelled game by joining a [Settings] head to numbered label and
 * address lines. Each builder picks labels, a first address and a stride, and entryLines turns
 * them into entries, so labels must stand in the order in which the game stores its keys. Counts
 * are written in decimal, addresses in hexadecimal.
 */
#include "tests/cli/games/GameInis.h"

#include "tests/cli/games/DescentPilot.h"

#include <cstdio>

namespace keyvane::testing::games {
namespace {

const std::vector<std::string>& wolfLabels()
{
    static const std::vector<std::string> labels{"Forward", "Turn right", "Backward",    "Turn left",
                                                 "Fire",    "Strafe",     "Run",         "Open",
                                                 "Knife",   "Pistol",     "Machine gun", "Chain gun"};
    return labels;
}

const std::vector<std::string>& keenLabels()
{
    static const std::vector<std::string> labels{"Jump", "Throw", "Up left",   "Up",   "Up right",
                                                 "Left", "Right", "Down left", "Down", "Down right"};
    return labels;
}

std::string hexOffset(std::int64_t offset)
{
    // A 64-bit value needs at most 16 hexadecimal digits and a closing zero, so 20 chars never cut
    // it short.
    char digits[20] = {};
    std::snprintf(digits, sizeof digits, "%llX", static_cast<unsigned long long>(offset));
    return digits;
}

std::string countLine(std::size_t count)
{
    return "Count=" + std::to_string(count) + "\n";
}

} // namespace

std::string entryLines(const std::vector<std::string>& labels, std::int64_t first, std::int64_t stride)
{
    std::string lines;
    // Entries are numbered from 1 but placed from 0: with `first` 1DE and `stride` 2, entry 4 lies
    // at 1E4.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        lines += "Lbl" + n + "=" + labels[i] + "\n";
        lines += "Adress" + n + "=" + hexOffset(first + static_cast<std::int64_t>(i) * stride) + "\n";
    }
    return lines;
}

std::string wolfDosIni()
{
    return "[Settings]\nFormName=Wolfenstein 3-D\n" + countLine(WolfActionCount) + "Encoding=PlainScanCode\nBytes=2\n" +
           entryLines(wolfLabels(), 0x1DE, 2);
}

std::string wolf4SdlIni(SdlVersion version)
{
    return "[Settings]\nFormName=Wolf4SDL\n" + countLine(WolfActionCount) +
           "Encoding=" + (version == SdlVersion::Sdl2 ? "HidUsage" : "Sdl1Key") + "\nBytes=4\nSides=Merged\n" +
           entryLines(wolfLabels(), 0x1E4, 4);
}

std::string keenDreamsIni()
{
    return "[Settings]\nFormName=Keen Dreams\n" + countLine(keenLabels().size()) + "Encoding=PlainScanCode\n" +
           entryLines(keenLabels(), 0x286, 1);
}

std::string descentLabel(std::size_t item)
{
    // Even items are column 0: 24 gives "Fire primary", 25 "Fire primary 2". An item of 46 or more
    // makes at() throw.
    return std::string(DescentActionNames.at(item / 2)) + (item % 2 == 0 ? "" : " 2");
}

std::string descentIni(DescentPlacing placing, bool takeAndUnbind)
{
    std::vector<std::string> labels;
    for (std::size_t item = 0; item < 2 * DescentActionCount; ++item) {
        labels.push_back(descentLabel(item));
    }
    std::string ini = "[Settings]\nFormName=Descent\n" + countLine(labels.size()) + "Unbound=FF\n";
    if (takeAndUnbind) {
        ini += "Taken=Unbind\n";
    }
    // The entries count from 0 here, because the block supplies the start: A0 plus A for each
    // mission, so BE after three.
    if (placing == DescentPlacing::AfterTheMissions) {
        return ini + "BlockStart=A0\nBlockCountAt=8\nBlockCountBytes=4\nBlockRecordSize=A\n" + entryLines(labels, 0, 1);
    }
    return ini + entryLines(labels, 0xA0, 1);
}

} // namespace keyvane::testing::games
