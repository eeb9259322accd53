#include "ui/win32/framework/ListView.h"

#include "ui/win32/framework/Form.h"

#include <commctrl.h>

#include <algorithm>

namespace keyvane::win32 {

TListView::TListView(TForm& form, HWND parent, bool editableFirstColumn)
    : TControl(parent, WC_LISTVIEWA,
               LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP | (editableFirstColumn ? LVS_EDITLABELS : 0),
               WS_EX_CLIENTEDGE)
{
    SetFont(form.Font());
    // Notifications in the ANSI code page, as every text of the framework is, whatever the
    // parent's window answers.
    SendMessageA(Handle(), CCM_SETUNICODEFORMAT, FALSE, 0);
    const auto extended = static_cast<LPARAM>(LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP);
    SendMessageA(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, static_cast<WPARAM>(extended), extended);
}

void TListView::SetColumns(const std::vector<Column>& columns)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = const_cast<char*>(columns[i].heading.c_str());
        column.cx = columns[i].width;
        column.iSubItem = static_cast<int>(i);
        const UINT message = i < columnCount_ ? LVM_SETCOLUMNA : LVM_INSERTCOLUMNA;
        SendMessageA(Handle(), message, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    columnCount_ = std::max(columnCount_, columns.size());
}

void TListView::setCell(std::size_t row, std::size_t column, const std::string& text) const
{
    LVITEMA item{};
    item.iSubItem = static_cast<int>(column);
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(Handle(), LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void TListView::SetRows(const std::vector<Row>& rows)
{
    while (rows_.size() > rows.size()) {
        rows_.pop_back();
        SendMessageA(Handle(), LVM_DELETEITEM, static_cast<WPARAM>(rows_.size()), 0);
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row == rows_.size()) {
            LVITEMA item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(row);
            item.pszText = const_cast<char*>("");
            SendMessageA(Handle(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
            rows_.emplace_back();
        }
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (column >= rows_[row].size() || rows_[row][column] != rows[row][column]) {
                setCell(row, column, rows[row][column]);
            }
        }
        rows_[row] = rows[row];
    }
}

std::optional<std::size_t> TListView::Selected() const
{
    const LRESULT selected = SendMessageA(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    if (selected < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(selected);
}

void TListView::Select(std::optional<std::size_t> row) const
{
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = row ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    // Row -1 is every row: none is selected.
    const auto index = row ? static_cast<WPARAM>(*row) : static_cast<WPARAM>(-1);
    SendMessageA(Handle(), LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&item));
    if (row) {
        SendMessageA(Handle(), LVM_ENSUREVISIBLE, index, FALSE);
    }
}

std::optional<LRESULT> TListView::Notify(const NMHDR& header)
{
    switch (header.code) {
    case LVN_KEYDOWN:
        // The list view leaves F2 to its parent, as Explorer's does.
        if (reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_F2 &&
            (GetWindowLongA(Handle(), GWL_STYLE) & LVS_EDITLABELS) != 0) {
            if (const auto row = Selected()) {
                SendMessageA(Handle(), LVM_EDITLABELA, static_cast<WPARAM>(*row), 0);
            }
        }
        return std::nullopt;
    case LVN_ENDLABELEDITA: {
        const LVITEMA& item = reinterpret_cast<const NMLVDISPINFOA&>(header).item;
        // No text: the edit was dropped.
        if (item.pszText == nullptr || item.iItem < 0) {
            return FALSE;
        }
        const auto row = static_cast<std::size_t>(item.iItem);
        const std::string text(item.pszText);
        if (row < rows_.size() && !rows_[row].empty()) {
            rows_[row][0] = text;
        }
        if (OnEdited) {
            OnEdited(*this, row, text);
        }
        return TRUE;
    }
    case LVN_ITEMCHANGED:
        if ((reinterpret_cast<const NMLISTVIEW&>(header).uChanged & LVIF_STATE) != 0 && OnSelect) {
            OnSelect(*this);
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace keyvane::win32
