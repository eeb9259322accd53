#include "authoring/maker/KeyCaptures.h"

#include <stdexcept>

namespace keyvane::authoring {

void KeyCaptures::startOne(KeyCapture capture)
{
    end();
    waiting_ = capture;
}

void KeyCaptures::startRun(std::size_t next)
{
    end();
    waiting_ = KeyCapture{KeyField::ScanKey, next};
    inRun_ = true;
}

void KeyCaptures::end() noexcept
{
    waiting_.reset();
    inRun_ = false;
    takenInRun_ = 0;
    lastTaken_.reset();
}

bool KeyCaptures::endsRun(Key key) const noexcept
{
    return inRun_ && key == RunEndKey && lastTaken_ == RunEndKey;
}

void KeyCaptures::taken(Key key)
{
    if (!waiting_) {
        throw std::logic_error("no capture waits for a key");
    }
    if (!inRun_) {
        end();
        return;
    }
    ++waiting_->index;
    ++takenInRun_;
    lastTaken_ = key;
}

} // namespace keyvane::authoring
