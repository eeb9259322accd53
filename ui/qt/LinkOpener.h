#pragma once

#include <QUrl>

#include <functional>

namespace keyvane::qt {

// Hands an address to the desktop to open; false when that failed.
using LinkOpener = std::function<bool(const QUrl&)>;

[[nodiscard]] LinkOpener desktopLinkOpener();

} // namespace keyvane::qt
