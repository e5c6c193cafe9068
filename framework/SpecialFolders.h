// Folders by whichever IBaseFolders service is registered.
#pragma once

#include <cstdint>
#include <string>

namespace kestu {

std::string GetSpecialFolder(std::int32_t folderId, bool create);

std::string GetCommonAppDataFolder();

// `subFolder` appended, as it is, to the common data folder; created when missing.
std::string GetEquipmentFolder(const std::string& subFolder);

}  // namespace kestu
