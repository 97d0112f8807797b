// Which addresses the update window may probe and hand to the updater. A probe of an address
// no device can have would be answered by the local machine (0.0.0.0) or by no single device
// (multicast and broadcast addresses), and that answer would be taken for the converter's.
#pragma once

#include <string_view>

// True when Check_IP_Text accepts Address and its first part is 1 to 223: not "this
// network" (0.x.x.x), nor multicast, reserved or broadcast (224.0.0.0 and above).
bool Can_Be_Device_Address(std::string_view Address);
