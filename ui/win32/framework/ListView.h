#pragma once

#include "ui/win32/framework/Control.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace keyvane::win32 {

class TForm;

// A table of rows under column headings (the system's list view, as a report), one row of
// which the user may select. Where the first column is editable, F2 or a click on the
// selected row opens its text for editing in place; Enter keeps the edit and Esc drops it.
class TListView final : public TControl {
  public:
    struct Column {
        std::string heading;
        int width = 0; // in pixels
    };
    using Row = std::vector<std::string>; // a text per column

    TListView(TForm& form, HWND parent, bool editableFirstColumn);

    // The columns; called again, new headings and widths (after a change of DPI, say).
    void SetColumns(const std::vector<Column>& columns);
    // The rows; cells that are unchanged stay as they are, and so does the selection where
    // its row is still there.
    void SetRows(const std::vector<Row>& rows);
    [[nodiscard]] std::optional<std::size_t> Selected() const;
    // Selects a row and scrolls it into view; nothing selects none.
    void Select(std::optional<std::size_t> row) const;

    // The user edited the first column's text of a row: the new text, which the row shows
    // until the next SetRows.
    std::function<void(TListView& sender, std::size_t row, const std::string& text)> OnEdited;
    // The selection changed.
    std::function<void(TListView& sender)> OnSelect;

    std::optional<LRESULT> Notify(const NMHDR& header) override;

  private:
    void setCell(std::size_t row, std::size_t column, const std::string& text) const;

    std::size_t columnCount_ = 0;
    std::vector<Row> rows_;
};

} // namespace keyvane::win32
