#pragma once

#include "ui/win32/framework/Control.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace keyvane::win32 {

class TForm;

// A list of lines, one of which the user may pick; a line wider than the box scrolls it
// sideways.
class TListBox final : public TControl {
  public:
    TListBox(TForm& form, HWND parent);

    // The lines; an unchanged list keeps its selection and where it is scrolled to.
    void SetItems(const std::vector<std::string>& items);
    [[nodiscard]] std::optional<std::size_t> Selected() const;
    void Select(std::optional<std::size_t> item) const;

    // The user picked a line (by the mouse or the keys).
    std::function<void(TListBox& sender)> OnSelect;
    std::function<void(TListBox& sender)> OnDoubleClick;
    void Command(WORD notification) override;

  private:
    std::vector<std::string> items_;
};

} // namespace keyvane::win32
