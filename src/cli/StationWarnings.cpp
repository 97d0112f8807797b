/*
 * Reads the stations of the configuration's network file, checks them with Station_Problems and
 * prints each problem's built-in text with the device number, name of station and IP address.
 * Problems is indexed in parallel with Stations.
 */
#include "cli/StationWarnings.h"

#include "network/StationNameCheck.h"
#include "text/LangTexts.h"

void Print_Station_Warnings(const std::filesystem::path& Config_Dir, std::string_view Prefix, std::ostream& Out)
{
  const std::vector<TStation> Stations = Network_File_Stations(Config_Dir);
  const std::vector<std::vector<TStation_Problem>> Problems = Station_Problems(Stations);
  for (size_t K = 0; K < Stations.size(); ++K) {
    for (const TStation_Problem Problem : Problems[K]) {
      // Devices are counted from 1, as in the value warnings.
      Out << Prefix << "warning: device " << K + 1 << " \"" << Stations[K].NameOfStation << "\" ("
          << Stations[K].IPAddress << "): " << Built_In_Texts()[static_cast<size_t>(Station_Problem_Text(Problem))]
          << "\n";
    }
  }
}
