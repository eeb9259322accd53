#pragma once

#include "core/Configuration.h"

#include <cstddef>
#include <cstdint>

namespace keyvane::win32 {

// The ids of the main window's controls. Outside tools (automation tools, the end-to-end
// tests) find the controls by them, as they find the windows by their class names: keep
// them. An entry's two ids hold its number.
inline constexpr int RowsViewId = 100;
inline constexpr int Button1Id = 101;
inline constexpr int Button2Id = 102;
inline constexpr int Button3Id = 103;

[[nodiscard]] constexpr int keyButtonId(std::int32_t entry) noexcept
{
    return 10000 + entry;
}

[[nodiscard]] constexpr int keyLabelId(std::int32_t entry) noexcept
{
    return 20000 + entry;
}

// Each id names one control, and fits the 16 bits a notification carries it in.
static_assert(keyButtonId(MaxEntryCount) < keyLabelId(1) && keyLabelId(MaxEntryCount) <= 0xFFFF);

} // namespace keyvane::win32

// The ids of the controls of the window "Make a Keyvane.ini" whose captions change; the
// others are found by their captions. A key of the scan way holds its number, from 1.
inline constexpr int GameFileEditId = 300;
inline constexpr int CandidatesListId = 301;
inline constexpr int ActionEditId = 302;
inline constexpr int KeySetButtonId = 303;
inline constexpr int TablesListId = 304;
inline constexpr int EntriesViewId = 305;
inline constexpr int ScanKeysViewId = 306;

[[nodiscard]] constexpr int captionEditId(std::size_t caption) noexcept
{
    return 320 + static_cast<int>(caption);
}

[[nodiscard]] constexpr int scanKeyButtonId(std::size_t key) noexcept
{
    return 400 + static_cast<int>(key) + 1;
}
