#include "core/EntryName.h"

namespace keyvane {

std::string entryName(std::size_t number, std::string_view label)
{
    return "entry " + std::to_string(number) + " (\"" + std::string(label) + "\")";
}

std::string entryNameAtStart(std::size_t number, std::string_view label)
{
    std::string name = entryName(number, label);
    name.front() = 'E';
    return name;
}

} // namespace keyvane
