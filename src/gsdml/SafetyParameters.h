// The safety record `F_ParameterRecordDataItem` and its fixed family of `F_` parameters.
// The converter is no safety controller: these are read so that a file is checked whole,
// and kept for completeness.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gsdml/ReadRules.h"

// What every `F_` parameter element holds; only the type of `DefaultValue` and the
// constructor values of `Changeable` and `Visible` differ from one parameter to the next.
template <class TValue> class TF_Parameter {
public:
  // Value-initialised, so it is 0 for number types and empty for strings until the DefaultValue
  // attribute is read.
  TValue DefaultValue{};
  std::string AllowedValues;
  // These have no member initialiser. Only the protected constructor sets them, so each derived
  // parameter chooses its own defaults.
  bool Changeable;
  bool Visible;

protected:
  // Protected, so only the derived parameter classes can create one.
  TF_Parameter(bool Changeable, bool Visible) : Changeable(Changeable), Visible(Visible) {}
  // Always returns true. Any attribute that is missing keeps the value the constructor gave it.
  bool Read_F_Parameter(TXmlNode Node)
  {
    // Being a static inside a template, there is one table per TValue, shared by every parameter
    // with the same value type.
    static const TAttributeTable<TF_Parameter> Attributes = {
        {"DefaultValue", &TF_Parameter::DefaultValue},
        {"AllowedValues", &TF_Parameter::AllowedValues},
        {"Changeable", &TF_Parameter::Changeable},
        {"Visible", &TF_Parameter::Visible},
    };
    Attributes.Read(Node, *this);
    return true;
  }
};

// Each parameter is its own class with its own reader, because TObject_Of deduces the object type
// from the member pointer. Naming the inherited reader would yield the base class, whose reader is
// protected.
class TF_Check_iPar : public TF_Parameter<std::string> {
public:
  // Defaults: not changeable and not visible.
  TF_Check_iPar() : TF_Parameter(false, false) {}
  bool Read_F_Check_iPar(TXmlNode Node) { return Read_F_Parameter(Node); }
};

class TF_SIL : public TF_Parameter<std::string> {
public:
  // Defaults: changeable and visible.
  TF_SIL() : TF_Parameter(true, true) {}
  bool Read_F_SIL(TXmlNode Node) { return Read_F_Parameter(Node); }
};

class TF_CRC_Length : public TF_Parameter<std::string> {
public:
  TF_CRC_Length() : TF_Parameter(false, false) {}
  bool Read_F_CRC_Length(TXmlNode Node) { return Read_F_Parameter(Node); }
};

// Visible but not changeable, like TF_Passivation, TF_Block_ID and TF_Par_Version.
class TF_CRC_Seed : public TF_Parameter<std::string> {
public:
  TF_CRC_Seed() : TF_Parameter(false, true) {}
  bool Read_F_CRC_Seed(TXmlNode Node) { return Read_F_Parameter(Node); }
};

class TF_Passivation : public TF_Parameter<std::string> {
public:
  TF_Passivation() : TF_Parameter(false, true) {}
  bool Read_F_Passivation(TXmlNode Node) { return Read_F_Parameter(Node); }
};

// Integer DefaultValue that starts at 0.
class TF_Block_ID : public TF_Parameter<int32_t> {
public:
  TF_Block_ID() : TF_Parameter(false, true) {}
  bool Read_F_Block_ID(TXmlNode Node) { return Read_F_Parameter(Node); }
};

class TF_Par_Version : public TF_Parameter<int32_t> {
public:
  TF_Par_Version() : TF_Parameter(false, true) {}
  bool Read_F_Par_Version(TXmlNode Node) { return Read_F_Parameter(Node); }
};

// The address, watchdog and CRC parameters hold a 16-bit DefaultValue and default to changeable
// and visible.
class TF_Source_Add : public TF_Parameter<uint16_t> {
public:
  TF_Source_Add() : TF_Parameter(true, true) {}
  bool Read_F_Source_Add(TXmlNode Node) { return Read_F_Parameter(Node); }
};

class TF_Dest_Add : public TF_Parameter<uint16_t> {
public:
  TF_Dest_Add() : TF_Parameter(true, true) {}
  bool Read_F_Dest_Add(TXmlNode Node) { return Read_F_Parameter(Node); }
};

class TF_WD_Time : public TF_Parameter<uint16_t> {
public:
  TF_WD_Time() : TF_Parameter(true, true) {}
  bool Read_F_WD_Time(TXmlNode Node) { return Read_F_Parameter(Node); }
};

class TF_Par_CRC : public TF_Parameter<uint16_t> {
public:
  TF_Par_CRC() : TF_Parameter(true, true) {}
  bool Read_F_Par_CRC(TXmlNode Node) { return Read_F_Parameter(Node); }
};

// The only parameter with a 32-bit DefaultValue.
class TF_iPar_CRC : public TF_Parameter<uint32_t> {
public:
  TF_iPar_CRC() : TF_Parameter(true, true) {}
  bool Read_F_iPar_CRC(TXmlNode Node) { return Read_F_Parameter(Node); }
};

// Read_Required fills an object through *Member, so each required parameter is created at
// construction. The optional ones stay null until their child is found.
class TF_ParameterRecordDataItem {
public:
  bool Read_F_ParameterRecordDataItem(TXmlNode Node);

  // An integer member; a missing attribute leaves it at 0.
  uint16_t F_ParamDescCRC = 0;
  std::string F_SupportedParameters;
  uint16_t Index = 0;
  uint16_t TransferSequence = 0;
  bool ChangeableWithBump = false;
  std::unique_ptr<TF_Check_iPar> F_Check_iPar = std::make_unique<TF_Check_iPar>();
  std::unique_ptr<TF_SIL> F_SIL = std::make_unique<TF_SIL>();
  std::unique_ptr<TF_CRC_Length> F_CRC_Length = std::make_unique<TF_CRC_Length>();
  // Null unless the element has an F_CRC_Seed child. F_Passivation and F_iPar_CRC behave the same
  // way.
  std::unique_ptr<TF_CRC_Seed> F_CRC_Seed;
  std::unique_ptr<TF_Passivation> F_Passivation;
  std::unique_ptr<TF_Block_ID> F_Block_ID = std::make_unique<TF_Block_ID>();
  std::unique_ptr<TF_Par_Version> F_Par_Version = std::make_unique<TF_Par_Version>();
  std::unique_ptr<TF_Source_Add> F_Source_Add = std::make_unique<TF_Source_Add>();
  std::unique_ptr<TF_Dest_Add> F_Dest_Add = std::make_unique<TF_Dest_Add>();
  std::unique_ptr<TF_WD_Time> F_WD_Time = std::make_unique<TF_WD_Time>();
  std::unique_ptr<TF_Par_CRC> F_Par_CRC = std::make_unique<TF_Par_CRC>();
  std::unique_ptr<TF_iPar_CRC> F_iPar_CRC;
};
