#include "core/FileFilter.h"

#include <algorithm>

namespace keyvane {
namespace {

std::vector<std::string> partsOf(std::string_view filter)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= filter.size()) {
        const std::size_t bar = std::min(filter.find('|', start), filter.size());
        parts.emplace_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    return parts;
}

} // namespace

std::vector<FileFilter> parseFileFilter(std::string_view filter)
{
    const std::vector<std::string> parts = partsOf(filter);
    std::vector<FileFilter> filters;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        const std::string& pattern = i + 1 < parts.size() ? parts[i + 1] : parts[i];
        if (!parts[i].empty() || !pattern.empty()) {
            filters.push_back({parts[i], pattern});
        }
    }
    return filters;
}

bool isWrittenInPairs(std::string_view filter)
{
    const std::vector<std::string> parts = partsOf(filter);
    return parts.size() % 2 == 0 && std::ranges::none_of(parts, [](const std::string& part) { return part.empty(); });
}

} // namespace keyvane
