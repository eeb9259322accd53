#include "ui/qt/LinkLabel.h"

#include "ui/qt/ClassicLook.h"

#include <QMouseEvent>

namespace keyvane::qt {

LinkLabel::LinkLabel(const QString& text, QUrl url, LinkOpener openLink, QWidget* parent)
    : QLabel(text, parent), url_(std::move(url)), openLink_(std::move(openLink))
{
    QFont font = classicFont(LinkFontHeight);
    font.setUnderline(true);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setTextColour(palette().color(QPalette::Highlight));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        return;
    }
    // A link that does not open says nothing and stays as it was.
    if (openLink_(url_)) {
        visited_ = true;
        setTextColour(qColorOf(VisitedLinkColour));
    }
}

void LinkLabel::setTextColour(const QColor& colour)
{
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText, colour);
    setPalette(linkPalette);
}

} // namespace keyvane::qt
