#include "core/FileFilter.h"

namespace keyvane {

std::vector<FileFilter> parseFileFilter(std::string_view filter)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= filter.size()) {
        const std::size_t bar = std::min(filter.find('|', start), filter.size());
        parts.emplace_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<FileFilter> filters;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        const std::string& pattern = i + 1 < parts.size() ? parts[i + 1] : parts[i];
        if (!parts[i].empty() || !pattern.empty()) {
            filters.push_back({parts[i], pattern});
        }
    }
    return filters;
}

} // namespace keyvane
