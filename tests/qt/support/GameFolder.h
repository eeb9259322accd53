#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

namespace keyvane::qt::testing {

// A temporary folder with a "Keyvane.ini" and a game file, removed when the test ends.
class GameFolder {
  public:
    GameFolder();

    void writeIni(const QByteArray& text) const;
    void writeGame(const QByteArray& bytes) const;

    [[nodiscard]] QString path() const { return dir_.path(); }
    [[nodiscard]] std::string iniPath() const;
    [[nodiscard]] std::string gamePath() const;
    [[nodiscard]] QByteArray gameBytes() const;

  private:
    QTemporaryDir dir_;
};

} // namespace keyvane::qt::testing
