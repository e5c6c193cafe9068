#pragma once

#include <optional>
#include <string_view>

namespace kestu {

// The bytes of a file of resources/, by its name without the extension. The build generates the body.
std::optional<std::string_view> FindResource(std::string_view name);

}  // namespace kestu
