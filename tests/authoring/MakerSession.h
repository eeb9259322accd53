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

namespace keyvane::testing {

class MakerSession : public ::testing::Test {
  protected:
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

    // The learn way: a compare after the game saved `bytes`, then `label` added.
    void learn(std::string_view bytes, const std::string& label)
    {
        maker.startLearning();
        saveGame(bytes);
        maker.compare();
        maker.setActionLabel(label);
        ASSERT_TRUE(maker.learnView().canAdd) << maker.learnView().status;
        maker.addLearnedEntry();
    }

    TempDir folder{"maker"};
    std::string game;
    UsKeyNames names;
    // The system's files, with faults to inject.
    FakeFileSystem files{FakeFileSystem::Storage::System};
    authoring::IniMaker maker{files, systemProfileReader(), names};
};

} // namespace keyvane::testing
