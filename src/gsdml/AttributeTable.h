// Reading the attributes of one element in a single pass. A class lists the attributes it
// reads with the member each one goes to (and, for numbers, the read default), in the order
// of its table; the element's attributes are then matched against that list once each, which
// costs far less than asking the element for every name (access points list 37 of them).
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "gsdml/XmlNode.h"

// Conversion of an attribute text by the kind of its member: texts unchanged, booleans by
// Text_Is_True, numbers by Text_To_Int_Def with the read default (narrow members keep the
// low bits), floats with the process-wide decimal separator.
void Convert_Attribute(const char* Text, int32_t Read_Default, std::string& Member);
void Convert_Attribute(const char* Text, int32_t Read_Default, bool& Member);
void Convert_Attribute(const char* Text, int32_t Read_Default, float& Member);
int32_t Attribute_Number(const char* Text, int32_t Read_Default);
// Identifiers an element refers to others by (a text, a value item) are read into views of
// a copy the document keeps: a device description has thousands, mostly too long to fit a
// string's own room.
std::string_view Kept_Text(TXmlNode Element, const char* Text);
template <std::integral T>
requires(!std::same_as<T, bool>) void Convert_Attribute(const char* Text, int32_t Read_Default, T& Member)
{
  Member = static_cast<T>(Attribute_Number(Text, Read_Default));
}

template <class T> class TAttributeTable {
public:
  using TMember = std::variant<std::string T::*, std::string_view T::*, bool T::*, uint8_t T::*, uint16_t T::*,
                               uint32_t T::*, int32_t T::*, float T::*>;

  struct TEntry {
    template <class TValue>
    TEntry(std::string_view Name, TValue T::*Member, int32_t Read_Default = 0)
        : Name(Name), Member(Member), Read_Default(Read_Default)
    {
    }
    std::string_view Name;
    TMember Member;
    int32_t Read_Default;
  };

  TAttributeTable(std::initializer_list<TEntry> List) : Entries(List)
  {
    if (Entries.size() > Max_Entries) throw std::logic_error("attribute table too long");
    // Entries grouped by the length of their names: an attribute is then compared only with
    // the one or two entries of its own length.
    for (const TEntry& Entry : Entries) {
      if (Entry.Name.size() > Longest_Name) throw std::logic_error("attribute name too long");
      Longest = std::max(Longest, Entry.Name.size());
      ++Length_Start[Entry.Name.size() + 1];
    }
    for (size_t Length = 1; Length <= Longest + 1; ++Length) Length_Start[Length] += Length_Start[Length - 1];
    By_Length.resize(Entries.size());
    std::array<uint8_t, Longest_Name + 2> Next = Length_Start;
    for (size_t I = 0; I < Entries.size(); ++I) By_Length[Next[Entries[I].Name.size()]++] = static_cast<uint8_t>(I);
  }

  // Attributes the element does not have leave their members as they are.
  void Read(TXmlNode Element, T& Object) const
  {
    TXmlAttributeText Found[Max_Attributes];
    const size_t Count = Element.Attributes(Found, Max_Attributes);
    std::bitset<Max_Entries> Done; // an attribute written twice counts once, the first time
    for (size_t A = 0; A < Count; ++A) {
      const std::string_view Name(Found[A].Name);
      if (Name.size() > Longest) continue;
      for (size_t K = Length_Start[Name.size()]; K < Length_Start[Name.size() + 1]; ++K) {
        const size_t I = By_Length[K];
        if (std::memcmp(Entries[I].Name.data(), Name.data(), Name.size()) != 0) continue;
        if (!Done[I]) {
          Done[I] = true;
          std::visit(
              [&](auto Member) {
                if constexpr (std::is_same_v<decltype(Member), std::string_view T::*>)
                  Object.*Member = Kept_Text(Element, Found[A].Value);
                else
                  Convert_Attribute(Found[A].Value, Entries[I].Read_Default, Object.*Member);
              },
              Entries[I].Member);
        }
        break;
      }
    }
  }

private:
  static constexpr size_t Max_Entries = 64;
  // More than any element of a GSDML file carries; attributes past this many are not read.
  static constexpr size_t Max_Attributes = 64;

  // Room for the longest name a table lists; GSDML attribute names are far shorter.
  static constexpr size_t Longest_Name = 62;

  std::vector<TEntry> Entries;
  std::vector<uint8_t> By_Length;
  std::array<uint8_t, Longest_Name + 2> Length_Start{};
  size_t Longest = 0;
};
