#pragma once

#include "core/BindingTable.h"
#include "core/Configuration.h"
#include "core/UserMessages.h"
#include "tests/support/Capture.h"
#include "tests/support/FakeFileSystem.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace keyvane::testing {

// A binding table on fake files with US key names, loaded from a Keyvane.ini's text and the
// game file's bytes, as the table's tests set it up.
class TableOnFakes : public ::testing::Test {
  protected:
    // Loads "game.dat", holding `file`, through a "Keyvane.ini" holding `ini`.
    void loadTable(const std::string& ini, std::string file)
    {
        reader.texts["Keyvane.ini"] = ini;
        files.files["game.dat"] = std::move(file);
        table.load(Configuration(reader, "Keyvane.ini"), "game.dat");
    }

    // A click on entry `index`'s key button and a press of `key`, which the entry takes.
    void capture(std::size_t index, Key key) { EXPECT_EQ(captureKey(table, index, key), std::nullopt); }

    FakeProfileReader reader;
    FakeFileSystem files;
    UsKeyNames names;
    BindingTable table{files, names};
    std::vector<UserMessage> questions; // those the table asked at a save
};

} // namespace keyvane::testing
