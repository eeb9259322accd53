#pragma once

#include <utility>

namespace keyvane::qt {

// Creates a Qt object whose constructor arguments include its parent: the parent deletes
// it with itself, so the program never does.
template <typename Object, typename... Args> Object* ownedByParent(Args&&... args)
{
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): owned by its Qt parent
    return new Object(std::forward<Args>(args)...);
}

} // namespace keyvane::qt
