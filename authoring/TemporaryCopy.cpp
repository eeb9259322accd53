#include "authoring/TemporaryCopy.h"

#include "authoring/FileNames.h"

#include <random>
#include <system_error>

namespace keyvane::authoring {

TemporaryCopy::TemporaryCopy(const std::string& source)
{
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("keyvane-learn-" + std::to_string(random()) + std::to_string(random()) + ".bak");
    refresh(source);
}

TemporaryCopy::~TemporaryCopy()
{
    std::error_code ignored; // a leftover copy in the temporary folder harms nobody
    std::filesystem::remove(path_, ignored);
}

void TemporaryCopy::refresh(const std::string& source)
{
    // Removed first: MinGW's copy_file refuses to overwrite an existing file.
    std::filesystem::remove(path_);
    std::filesystem::copy_file(pathOf(source), path_);
}

} // namespace keyvane::authoring
