/*
 * Compares two inputs. If both are folders, Diff_Configurations compares them as configurations.
 * Otherwise both must be readable bank files of the same kind, which are decoded by kind and
 * compared item by item. The differences print one per line, or as a JSON array. As with diff, the
 * exit status is 0 when nothing differs and 1 when something does. Usage errors and unreadable
 * input both give 2.
 */
#include "cli/DiffCommand.h"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/FileContent.h"
#include "image/BankItems.h"
#include "image/ConfigurationDiff.h"
#include "image/ImageLayout.h"

namespace {

using json = nlohmann::ordered_json;

int Usage()
{
  std::cerr << "Usage: vorlix-cli diff A B [--json]\n";
  return Exit_Usage;
}

// Exit_Unreadable has the same value as Exit_Usage, so both kinds of error exit with 2.
int Error(const std::string& Text)
{
  std::cerr << "vorlix-cli diff: " << Text << "\n";
  return Exit_Unreadable;
}

// A changed value of the configuration files in quotes, so an empty or blank value still
// shows; an added or removed element is told by its attributes, already quoted.
std::string Shown(const TDiff_Line& Line, const std::string& Value)
{
  // ParGen.xml values are always quoted. Network values are quoted only when both sides exist.
  // Example: a network line changed from "" to "x" prints as "" -> "x".
  const bool Quoted = Line.Part == "ParGen.xml" || (Line.Part == "network" && Line.Old && Line.New);
  return Quoted ? "\"" + Value + "\"" : Value;
}

std::string Text_Line(const TDiff_Line& Line)
{
  // Network lines carry no part prefix. Example: Part "bank1", Name "n", Old "1", New "2" prints
  // as "bank1 n: 1 -> 2".
  const std::string Name = (Line.Part == "network" ? "" : Line.Part + " ") + Line.Name + ": ";
  if (!Line.Old) return Name + "added: " + Shown(Line, *Line.New);
  if (!Line.New) return Name + "removed: " + Shown(Line, *Line.Old);
  return Name + Shown(Line, *Line.Old) + " -> " + Shown(Line, *Line.New);
}

json Json_Of(const std::vector<TDiff_Line>& Lines)
{
  json List = json::array();
  for (const TDiff_Line& Line : Lines) {
    // A side that is missing, because the item was added or removed, is written as JSON null.
    List.push_back({{"part", Line.Part},
                    {"name", Line.Name},
                    {"old", Line.Old ? json(*Line.Old) : json(nullptr)},
                    {"new", Line.New ? json(*Line.New) : json(nullptr)}});
  }
  return List;
}

bool Read_Bank(const std::filesystem::path& File, std::vector<uint8_t>& Image, std::string& Problem)
{
  std::string Content;
  if (!Read_Whole_File(File, Content, Problem)) return false;
  // The file's bytes are copied into the image unchanged.
  Image.assign(Content.begin(), Content.end());
  return true;
}

} // namespace

int Run_Diff_Command(const TCliArgs& Args)
{
  std::vector<std::filesystem::path> Inputs;
  bool As_Json = false;
  for (const std::string& Arg : Args) {
    if (Arg == "--json")
      As_Json = true;
    else
      Inputs.emplace_back(Arg);
  }
  if (Inputs.size() != 2) return Usage();
  std::error_code Code;
  // Both inputs must be folders to take this path. A folder paired with a file falls through to
  // the bank branch, which rejects it.
  const bool Folders = std::filesystem::is_directory(Inputs[0], Code) && std::filesystem::is_directory(Inputs[1], Code);
  std::vector<TDiff_Line> Lines;
  if (Folders) {
    TDiff_Result Result = Diff_Configurations(Inputs[0], Inputs[1]);
    if (!Result.Ok) return Error(Result.Error);
    Lines = std::move(Result.Lines);
  } else {
    std::vector<uint8_t> Images[2];
    for (int K = 0; K < 2; ++K) {
      std::string Problem;
      // Example: A a folder and B a file gives "A is a folder, B is not" on the first pass.
      if (std::filesystem::is_directory(Inputs[K], Code))
        return Error(Inputs[K].string() + " is a folder, " + Inputs[1 - K].string() + " is not");
      if (!Read_Bank(Inputs[K], Images[K], Problem)) return Error("cannot read " + Inputs[K].string() + ": " + Problem);
    }
    // Both images must give the same kind. Kind 1 is decoded by Decode_Bank1; any other value is
    // decoded by Decode_Bank2 from Network_Block_Base.
    const int Bank = Bank_Of_Image(Images[0]);
    if (Bank != Bank_Of_Image(Images[1]))
      return Error(Inputs[0].string() + " and " + Inputs[1].string() + " are not banks of the same kind");
    const auto Decode = [&](const std::vector<uint8_t>& Image) {
      return Bank == 1 ? Decode_Bank1(Image) : Decode_Bank2(Image, Network_Block_Base);
    };
    // The kind becomes the Part of each line, "bank1" or "bank2", as Text_Line prints it.
    Lines = Diff_Bank_Items(Decode(Images[0]), Decode(Images[1]), "bank" + std::to_string(Bank));
  }
  if (As_Json) {
    std::cout << Json_Of(Lines).dump(2) << "\n";
  } else {
    for (const TDiff_Line& Line : Lines) std::cout << Text_Line(Line) << "\n";
  }
  // No differing line gives Exit_Ok; any differing line gives Exit_Failed.
  return Lines.empty() ? Exit_Ok : Exit_Failed;
}
