#pragma once

#include "ui/qt/LinkOpener.h"

#include <QLabel>
#include <QUrl>

namespace keyvane::qt {

// An underlined address that opens on a click and turns purple once it has been opened.
class LinkLabel final : public QLabel {
    Q_OBJECT

  public:
    LinkLabel(const QString& text, QUrl url, LinkOpener openLink, QWidget* parent);

    [[nodiscard]] const QUrl& url() const noexcept { return url_; }
    [[nodiscard]] bool visited() const noexcept { return visited_; }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void setTextColour(const QColor& colour);

    QUrl url_;
    LinkOpener openLink_;
    bool visited_ = false;
};

} // namespace keyvane::qt
