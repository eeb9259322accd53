#include "authoring/ChangeWatch.h"

namespace keyvane::authoring {

void ChangeWatch::compared(const FileStamp& stamp)
{
    compared_ = stamp;
    lastPoll_.reset();
}

bool ChangeWatch::settledChange(const FileStamp& now)
{
    const bool settled = lastPoll_ == now;
    lastPoll_ = now;
    return settled && now.exists && now != compared_;
}

} // namespace keyvane::authoring
