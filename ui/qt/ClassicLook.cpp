#include "ui/qt/ClassicLook.h"

#include <QStringList>

namespace keyvane::qt {

QFont classicFont(int pixelHeight, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QColor qColorOf(RgbColour colour)
{
    return {colour.red, colour.green, colour.blue};
}

QRect qRectOf(const Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

QIcon keyvaneIcon()
{
    return QIcon(QStringLiteral(":/keyvane/keyvane.png"));
}

} // namespace keyvane::qt
