// Keyvane.exe's command line: "/new [FILE]" opens the window that makes a Keyvane.ini.
#include "ui/win32/StartupArguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace keyvane::win32 {
namespace {

TEST(StartupArguments, NewOpensTheMakerWithTheFileThatFollows)
{
    struct Case {
        std::vector<std::string> arguments;
        bool makeIni;
        std::optional<std::string> gameFile;
    };
    const std::vector<Case> cases{
        {{}, false, std::nullopt},
        {{"game.dat"}, false, std::nullopt},
        {{"/new"}, true, std::nullopt},
        {{"/NEW"}, true, std::nullopt},
        {{"-New", "C:\\Games\\Tunnel\\controls.dat"}, true, "C:\\Games\\Tunnel\\controls.dat"},
        {{"/newer"}, false, std::nullopt},
        {{"new"}, false, std::nullopt},
        {{"\\new"}, false, std::nullopt},
        {{"/nex"}, false, std::nullopt},
    };
    for (const Case& each : cases) {
        const std::string shown = each.arguments.empty() ? "(none)" : each.arguments.front();
        const StartupRequest request = startupRequestOf(each.arguments);
        EXPECT_EQ(request.makeIni, each.makeIni) << shown;
        EXPECT_EQ(request.gameFile, each.gameFile) << shown;
    }
}

} // namespace
} // namespace keyvane::win32
