// Element and attribute names of the network file "PROFINET_Master_Network.xml", and the
// flag texts stored in it. The loader, the writer and the image compiler read and write the
// same file through these names, so the file cannot come to mean one thing to the editor and
// another to the converter's image.
#pragma once

namespace Network_Xml {

// Elements, from the root down.
inline constexpr const char* Root = "PROFINET_Master_Network";
inline constexpr const char* Network = "Network";
inline constexpr const char* Device = "Device";
inline constexpr const char* Slots = "Slots";
inline constexpr const char* Slot = "Slot";
inline constexpr const char* Subslots = "Subslots";
inline constexpr const char* Subslot = "Subslot";
inline constexpr const char* Parameters = "Parameters";
inline constexpr const char* ParamGroup = "ParamGroup";
inline constexpr const char* Param = "Param";

// Attributes of "Device".
inline constexpr const char* GSDML_FileName = "GSDML_FileName";
inline constexpr const char* NameOfStation = "NameOfStation";
inline constexpr const char* DeviceName = "DeviceName";
inline constexpr const char* DeviceCategoryRef = "DeviceCategoryRef";
inline constexpr const char* IPAddress = "IPAddress";
inline constexpr const char* NewSessionSPI = "NewSessionSPI";
inline constexpr const char* UpdateTime = "UpdateTime";
inline constexpr const char* SendClock = "SendClock";
inline constexpr const char* ReductionRadio = "ReductionRadio";
inline constexpr const char* AnswerTime = "AnswerTime";

// Attributes of "Slot".
inline constexpr const char* Module_ID = "Module_ID";
inline constexpr const char* ModuleIdentNumber = "ModuleIdentNumber";
inline constexpr const char* SlotNumber = "SlotNumber";

// Attributes of "Subslot".
inline constexpr const char* SubslotNumber = "SubslotNumber";
inline constexpr const char* Submodule_ID = "Submodule_ID";
inline constexpr const char* Submodule_IdentNumber = "Submodule_IdentNumber";
inline constexpr const char* Submodule_LenIN = "Submodule_LenIN";
inline constexpr const char* Submodule_LenOUT = "Submodule_LenOUT";
inline constexpr const char* API = "API";
inline constexpr const char* ParameterizationDisallowed = "ParameterizationDisallowed";
inline constexpr const char* StartAddIn = "StartAddIn";
inline constexpr const char* QuantityIn = "QuantityIn";
inline constexpr const char* StartAddOut = "StartAddOut";
inline constexpr const char* QuantityOut = "QuantityOut";
inline constexpr const char* Status = "Status";
inline constexpr const char* Word_Pos = "Word_Pos";
// Also an attribute of "Param".
inline constexpr const char* Mnemonic = "Mnemonic";

// Attributes of "ParamGroup".
inline constexpr const char* GroupName = "GroupName";
inline constexpr const char* Index = "Index";
inline constexpr const char* DataConst = "DataConst";
inline constexpr const char* DataByteOffset = "DataByteOffset";
// Also an attribute of "Param".
inline constexpr const char* Length = "Length";

// Attributes of "Param".
inline constexpr const char* Value = "Value";
inline constexpr const char* ByteOffset = "ByteOffset";
inline constexpr const char* BitOffset = "BitOffset";
inline constexpr const char* BitLength = "BitLength";
inline constexpr const char* Name = "Name";
inline constexpr const char* DataType = "DataType";
inline constexpr const char* DefaultValue = "DefaultValue";

// Flag texts: the device's flag, the mapping settings and the parameterisation flag.
inline constexpr const char* Device_Flag_Set = "1";
inline constexpr const char* Device_Flag_Clear = "0";
inline constexpr const char* Mapping_Flag_Set = "Y";
inline constexpr const char* Mapping_Flag_Clear = "N";
inline constexpr const char* Disallowed_Set = "true";
inline constexpr const char* Disallowed_Clear = "false";

} // namespace Network_Xml
