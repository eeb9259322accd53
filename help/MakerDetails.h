#pragma once

#include <string_view>

namespace keyvane::help {

// The maker's details shown in the Help / Support dialog of both programs. These are
// neutral examples: a distributor puts in their own before building.
inline constexpr std::string_view AuthorName = "Alex Example";
inline constexpr std::string_view AuthorEmail = "author@example.org";
// Written without a scheme, as shown; opened as an https:// address.
inline constexpr std::string_view AuthorWebAddress = "www.example.org/keyvane";
inline constexpr std::string_view UsdAccount = "4081.7840.0000.0000.0001";
inline constexpr std::string_view RublesAccount = "4081.7810.0000.0000.0002";
inline constexpr std::string_view PurseR = "R000000000001";
inline constexpr std::string_view PurseZ = "Z000000000002";
inline constexpr std::string_view PurseU = "U000000000003";
inline constexpr std::string_view PurseE = "E000000000004";

} // namespace keyvane::help
