#include "authoring/TemporaryCopy.h"

namespace keyvane::authoring {

TemporaryCopy::TemporaryCopy(FileSystem& files, const std::string& source)
    : files_(files), path_(files.createTemporaryFile("keyvane-learn-"))
{
    try {
        refresh(source);
    } catch (...) {
        files_.remove(path_); // the copy's failure is what to report
        throw;
    }
}

TemporaryCopy::~TemporaryCopy()
{
    // A copy left in the temporary folder harms nobody: the system clears that folder.
    files_.remove(path_);
}

void TemporaryCopy::refresh(const std::string& source)
{
    files_.copy(source, path_);
}

} // namespace keyvane::authoring
