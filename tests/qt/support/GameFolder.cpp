/*
 * Writes the configuration and the game file under fixed names into one temporary folder and reads
 * the game's bytes back for comparison.
 */
#include "tests/qt/support/GameFolder.h"

#include <QFile>

#include <string_view>

namespace keyvane::qt::testing {
namespace {

std::string_view bytesOf(const QByteArray& bytes)
{
    // A view into the array's memory, so the array must outlive it. Passing the size keeps zero
    // bytes, which game data may contain.
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

void GameFolder::writeIni(const QByteArray& text) const
{
    (void)dir_.write("Keyvane.ini", bytesOf(text));
}

void GameFolder::writeGame(const QByteArray& bytes) const
{
    (void)dir_.write("game.dat", bytesOf(bytes));
}

QString GameFolder::path() const
{
    // Decodes with Qt's file name encoding, so that encodeName on the result gives the same path
    // again.
    return QFile::decodeName(dir_.path().string().c_str());
}

std::string GameFolder::iniPath() const
{
    return (dir_.path() / "Keyvane.ini").string();
}

std::string GameFolder::gamePath() const
{
    return (dir_.path() / "game.dat").string();
}

QByteArray GameFolder::gameBytes() const
{
    const std::string bytes = keyvane::testing::readWholeFile(gamePath());
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

} // namespace keyvane::qt::testing
