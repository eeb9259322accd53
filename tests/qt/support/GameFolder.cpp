#include "tests/qt/support/GameFolder.h"

#include <QFile>
#include <stdexcept>

namespace keyvane::qt::testing {
namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace

GameFolder::GameFolder()
{
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot make a temporary folder");
    }
}

void GameFolder::writeIni(const QByteArray& text) const
{
    writeFile(dir_.filePath(QStringLiteral("Keyvane.ini")), text);
}

void GameFolder::writeGame(const QByteArray& bytes) const
{
    writeFile(dir_.filePath(QStringLiteral("game.dat")), bytes);
}

std::string GameFolder::iniPath() const
{
    return QFile::encodeName(dir_.filePath(QStringLiteral("Keyvane.ini"))).toStdString();
}

std::string GameFolder::gamePath() const
{
    return QFile::encodeName(dir_.filePath(QStringLiteral("game.dat"))).toStdString();
}

QByteArray GameFolder::gameBytes() const
{
    QFile file(dir_.filePath(QStringLiteral("game.dat")));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read the game file");
    }
    return file.readAll();
}

} // namespace keyvane::qt::testing
