// The converter's own communication parameters: address, mask, gateway and name of station
// of its PROFINET master interface, and type, speed, parity and stop bits of its serial port.
// The address bytes are kept as typed; their range is checked only when the user confirms.
#pragma once

#include <array>
#include <string>

inline constexpr int Address_Byte_Count = 4;
inline constexpr int Name_Of_Station_Max_Length = 15;

// Items of the fixed drop-down lists; the file stores the selected position.
inline const std::array<std::string, 2> Serial_Serial_Items = {"RS232", "RS485"};
inline const std::array<std::string, 8> Serial_Baudrate_Items = {"1200",  "2400",  "4800",  "9600",
                                                                 "19200", "38400", "57600", "115200"};
inline const std::array<std::string, 3> Serial_Parity_Items = {"NONE", "ODD", "EVEN"};
inline const std::array<std::string, 2> Serial_StopBits_Items = {"1 Stop Bits", "2 Stop Bits"};

using TAddress_Texts = std::array<std::string, Address_Byte_Count>;

struct TParGen_Set {
  TAddress_Texts PROFINET_Master_IP{"192", "168", "0", "10"};
  TAddress_Texts PROFINET_Master_SM{"255", "255", "255", "0"};
  TAddress_Texts PROFINET_Master_GAT{"192", "168", "0", "1"};
  bool PROFINET_Master_EN_GAT = false;
  std::string PROFINET_Master_NAME_STA = "devicename1";
  int SERIAL_SERIAL = 0;   // RS232
  int SERIAL_BAUDRATE = 7; // 115200
  int SERIAL_PARITY = 0;   // NONE
  int SERIAL_STOPBITS = 0; // 1 stop bit

  bool operator==(const TParGen_Set&) const = default;
};
