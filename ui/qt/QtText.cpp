#include "ui/qt/QtText.h"

#include "core/TextEncoding.h"

#include <QFile>

namespace keyvane::qt {

QString toQString(std::string_view text)
{
    const std::string utf8 = utf8FromIniText(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toFileName(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

} // namespace keyvane::qt
