// The warnings about names of station and addresses that the network editor marks in its
// device list, printed for a configuration folder by the commands that read its network.
#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

// One line per problem of every device of Config_Dir's network file, each starting with
// Prefix; nothing when there is no problem or no readable network file.
void Print_Station_Warnings(const std::filesystem::path& Config_Dir, std::string_view Prefix, std::ostream& Out);
