#pragma once

// A session of the window "Make a Keyvane.ini" without a window: the model on a game's file
// in a folder of its own, driven as a shell drives it.

#include "authoring/maker/IniMaker.h"
#include "core/KeyTable.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ProfileReader.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keyvane::testing {

// A game's settings: W S A D Space Ctrl, a difficulty stored as the digit keys' scan codes
// ("1"), a flag byte.
inline const std::string GameSettings("\x11\x1F\x1E\x20\x39\x1D\x02\xEE", 8);

// `bytes` with the bytes at some offsets changed, as a save of the game changes them.
[[nodiscard]] inline std::string changed(std::string bytes, const std::vector<std::pair<std::size_t, char>>& changes)
{
    for (const auto& [offset, value] : changes) {
        bytes[offset] = value;
    }
    return bytes;
}

// The model on a game's file of its own, with what a user does in it.
struct MakerScene {
    // Writes the game's file, as the game saves it.
    void saveGame(std::string_view bytes) { game = folder.write("game.dat", bytes); }

    // Writes the game's file and takes it.
    void startOn(std::string_view bytes)
    {
        saveGame(bytes);
        const auto problem = maker.chooseGameFile(game);
        ASSERT_FALSE(problem) << *problem;
    }

    // A click on a key button, then a key press.
    void press(authoring::KeyCapture capture, Key key)
    {
        maker.startCapture(capture);
        maker.keyDown(key);
    }

    // "Add a key", each key pressed in turn, then "Done".
    void pressInTurn(const std::vector<Key>& keys)
    {
        maker.addKeys();
        for (const Key key : keys) {
            ASSERT_TRUE(maker.keyDown(key));
        }
        maker.addKeys();
    }

    // The learn way: a compare after the game saved `bytes`, then `label` added.
    void learn(std::string_view bytes, const std::string& label)
    {
        maker.chooseWay(authoring::MakerWay::Learn);
        saveGame(bytes);
        maker.compare();
        maker.setActionLabel(label);
        ASSERT_TRUE(maker.view().takesClicks(authoring::MakerControl::Add)) << maker.learnView().status;
        maker.addLearnedEntry();
    }

    TempDir folder{"maker"};
    std::string game;
    UsKeyNames names;
    // The system's files, with faults to inject.
    FakeFileSystem files{FakeFileSystem::Storage::System};
    authoring::IniMaker maker{files, systemProfileReader(), names};
};

class MakerSession : public ::testing::Test, protected MakerScene {};

} // namespace keyvane::testing
