#pragma once

// The core's message boxes as the Windows program shows them.

#include "ui/win32/framework/Application.h"

#include "core/UserMessages.h"

#include <exception>

namespace keyvane::win32 {

// A message box owned by the active form; true for OK or Yes.
bool showUserMessage(const TApplication& application, const UserMessage& message);

// A question of MessageButtons::SaveDiscardCancel in Windows' own words: Yes saves, No
// discards, Cancel (or Esc) cancels.
[[nodiscard]] SaveAnswer askToSave(const TApplication& application, const UserMessage& question);

// The application's error box for an error that escaped an event handler: the program
// goes on.
void showErrorBox(const TApplication& application, const std::exception& error);

// The platform's fatal-error box for an error that escaped before the message loop ran
// ("Application Error": class, module, code address, message).
void showFatalError(const std::exception& error);

} // namespace keyvane::win32
