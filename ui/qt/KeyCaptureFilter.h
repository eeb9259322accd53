#pragma once

#include "core/Key.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace keyvane::qt {

// Sees every key press of the watched windows before any of their widgets does, and
// hands on its key. It never consumes a key.
// Message boxes and the open dialog are not watched: their keys are their own.
class KeyCaptureFilter final : public QObject {
    Q_OBJECT

  public:
    using KeyDownHandler = std::function<void(Key key)>;

    // Installs itself on the application; Qt takes it off again when it is destroyed.
    explicit KeyCaptureFilter(KeyDownHandler onKeyDown, QObject* parent = nullptr);

    // A top-level window whose key presses count: the main window and the help dialogs.
    void watch(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    [[nodiscard]] bool isWatched(const QObject* window) const;

    KeyDownHandler onKeyDown_;
    std::vector<QPointer<QWidget>> windows_;
};

} // namespace keyvane::qt
