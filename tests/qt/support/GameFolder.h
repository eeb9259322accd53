#pragma once

#include "tests/support/TempDir.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace keyvane::qt::testing {

// A temporary folder with a "Keyvane.ini" and a game file, removed when the test ends.
class GameFolder {
  public:
    void writeIni(const QByteArray& text) const;
    void writeGame(const QByteArray& bytes) const;

    [[nodiscard]] QString path() const;
    [[nodiscard]] std::string iniPath() const;
    [[nodiscard]] std::string gamePath() const;
    [[nodiscard]] QByteArray gameBytes() const;

  private:
    keyvane::testing::TempDir dir_{"qt-test"};
};

} // namespace keyvane::qt::testing
