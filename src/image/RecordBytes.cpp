/*
 * Gives each record a writer sized to bank 2, turns an overflowing writer into a compile stop when
 * the bytes are taken, and keeps API lists free of duplicates in first-seen order.
 */
#include "image/RecordBytes.h"

#include <algorithm>
#include <string>

#include "image/CompileStop.h"
#include "image/ImageLayout.h"

TByte_Writer Record_Writer()
{
  return TByte_Writer(Bank2_Room);
}

std::vector<uint8_t> Take_Record_Data(TByte_Writer& Data, const TNetwork_Place& Place)
{
  if (Data.Overflow()) {
    throw TCompile_Stop(Text_Network_Block_Too_Large, Place.Text() + ": the record data exceed the " +
                                                          std::to_string(Bank2_Room) + " bytes of bank 2");
  }
  return Data.Take();
}

void Add_API(std::vector<uint32_t>& Apis, uint32_t Api)
{
  if (std::find(Apis.begin(), Apis.end(), Api) == Apis.end()) Apis.push_back(Api);
}
