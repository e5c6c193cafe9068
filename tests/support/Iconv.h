// Windows-1251 by the C library, and so independent of the driver's own table. What does not convert is
// left out.
#pragma once

#include <string>
#include <string_view>

namespace standin {

std::string To1251(std::string_view utf8);
std::string From1251(std::string_view bytes);

}  // namespace standin
