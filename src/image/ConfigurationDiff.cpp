/*
 * Compares two configuration directories. Both are compiled first; if either compile stops, the
 * result is not ok, carries that directory and message, and holds no lines. The converter
 * parameter XML is then compared element by element, and the network XML device by device down
 * through slots, subslots, records and parameters, each level pairing elements by a key attribute.
 * Last, both banks of both compiled images are decoded and their items paired by name. Every line
 * goes into one list: parameters, then network, then bank1, then bank2.
 */
#include "image/ConfigurationDiff.h"

#include <map>
#include <pugixml.hpp>
#include <utility>

#include "base/ConfigurationFiles.h"
#include "image/ImageCompiler.h"
#include "image/ImageLayout.h"
#include "network/NetworkXmlNames.h"

namespace {

using TElements = std::vector<pugi::xml_node>;

// Appends every difference to a vector held by reference, so that vector must outlive the differ.
class TDiffer {
public:
  explicit TDiffer(std::vector<TDiff_Line>& Lines) : Lines(Lines) {}

  void Add(const std::string& Part, const std::string& Name, std::optional<std::string> Old,
           std::optional<std::string> New)
  {
    Lines.push_back({Part, Name, std::move(Old), std::move(New)});
  }

  void Converter_Parameters(const pugi::xml_node& A, const pugi::xml_node& B);
  void Devices(const TElements& A, const TElements& B);

private:
  void Attributes(const std::string& Where, const pugi::xml_node& A, const pugi::xml_node& B);
  void Device(const std::string& Where, const pugi::xml_node& A, const pugi::xml_node& B);
  // Children of A and B paired by the Key attribute (then by position among the unpaired);
  // Compare runs for each pair, an unpaired child is added or removed.
  template <typename TLabel, typename TCompare>
  void Paired(const TElements& A, const TElements& B, const char* Key, TLabel Label, TCompare Compare);

  std::vector<TDiff_Line>& Lines;
};

// Only element children are listed; text and comment nodes are skipped, so they do not shift the
// positions used for pairing.
TElements Elements_Of(const pugi::xml_node& Parent)
{
  TElements List;
  for (const pugi::xml_node& Child : Parent.children())
    if (Child.type() == pugi::node_element) List.push_back(Child);
  return List;
}

std::string Quoted(const std::string& Text)
{
  return "\"" + Text + "\"";
}

std::string Attribute(const pugi::xml_node& Node, const char* Name)
{
  return Node.attribute(Name).value();
}

// An added or removed element in one line: its attributes that say what it is.
std::string Summary(const pugi::xml_node& Node)
{
  // Attributes with empty values are left out, so an element with none gives an empty summary.
  std::string Text;
  for (const pugi::xml_attribute& A : Node.attributes()) {
    const std::string Value = A.value();
    if (Value.empty()) continue;
    Text += (Text.empty() ? "" : ", ") + std::string(A.name()) + " " + Quoted(Value);
  }
  return Text;
}

// Children are matched by element name; a name found on one side only has nullopt on the other.
// Names keeps first-seen order: the elements of A, then those found only in B.
void TDiffer::Converter_Parameters(const pugi::xml_node& A, const pugi::xml_node& B)
{
  std::vector<std::string> Names;
  std::map<std::string, std::pair<std::optional<std::string>, std::optional<std::string>>> Values;
  const auto Collect = [&](const pugi::xml_node& Root, bool Is_A) {
    for (const pugi::xml_node& Child : Elements_Of(Root)) {
      auto& Pair = Values[Child.name()];
      // An entry with neither side set is new, since a stored text is always an engaged value,
      // even when empty; a repeated name is listed once and its later text overwrites the earlier
      // one.
      if (!Pair.first && !Pair.second) Names.push_back(Child.name());
      (Is_A ? Pair.first : Pair.second) = Child.child_value();
    }
  };
  Collect(A, true);
  Collect(B, false);
  for (const std::string& Name : Names) {
    const auto& [Old, New] = Values[Name];
    // A missing element and an empty one differ here: nullopt against an empty string gives a
    // line.
    if (Old != New) Add(ParGen_File_Name, Name, Old, New);
  }
}

// The union of attribute names, A's order first, then names found only in B; a line comes when one
// side lacks the attribute or the two values differ.
void TDiffer::Attributes(const std::string& Where, const pugi::xml_node& A, const pugi::xml_node& B)
{
  std::vector<std::string> Names;
  for (const pugi::xml_attribute& X : A.attributes()) Names.push_back(X.name());
  for (const pugi::xml_attribute& X : B.attributes())
    if (!A.attribute(X.name())) Names.push_back(X.name());
  for (const std::string& Name : Names) {
    const pugi::xml_attribute Old = A.attribute(Name.c_str());
    const pugi::xml_attribute New = B.attribute(Name.c_str());
    if (Old && New && std::string(Old.value()) == New.value()) continue;
    Add("network", Where + " " + Name, Old ? std::optional<std::string>(Old.value()) : std::nullopt,
        New ? std::optional<std::string>(New.value()) : std::nullopt);
  }
}

template <typename TLabel, typename TCompare>
void TDiffer::Paired(const TElements& A, const TElements& B, const char* Key, TLabel Label, TCompare Compare)
{
  // First pass: each child of B, in order, takes the first free child of A with the same key
  // value; a missing key reads as an empty string, so children without it pair among themselves.
  std::vector<int> Partner(B.size(), -1);
  std::vector<bool> Taken(A.size(), false);
  for (size_t J = 0; J < B.size(); ++J) {
    for (size_t I = 0; I < A.size(); ++I) {
      if (Taken[I] || Attribute(A[I], Key) != Attribute(B[J], Key)) continue;
      Partner[J] = static_cast<int>(I);
      Taken[I] = true;
      break;
    }
  }
  // Second pass: an unpaired child of B takes the child of A at its own index when that one is
  // still free. For A slots 1, 2 and B slots 1, 3, slot 3 pairs with slot 2 and their attribute
  // differences are listed, instead of one addition and one removal.
  for (size_t J = 0; J < B.size(); ++J) {
    if (Partner[J] < 0 && J < A.size() && !Taken[J]) {
      Partner[J] = static_cast<int>(J);
      Taken[J] = true;
    }
  }
  // Lines follow B's order, labelled by B's key, and the children of A left unpaired are listed as
  // removed after them.
  for (size_t J = 0; J < B.size(); ++J) {
    if (Partner[J] < 0)
      Add("network", Label(B[J]), std::nullopt, Summary(B[J]));
    else
      Compare(Label(B[J]), A[static_cast<size_t>(Partner[J])], B[J]);
  }
  for (size_t I = 0; I < A.size(); ++I)
    if (!Taken[I]) Add("network", Label(A[I]), Summary(A[I]), std::nullopt);
}

void TDiffer::Device(const std::string& Where, const pugi::xml_node& A, const pugi::xml_node& B)
{
  Attributes(Where, A, B);
  // Each level's label prefixes its parent's, so a parameter line names device, slot, subslot,
  // record and parameter.
  const auto Slot_Label = [&](const pugi::xml_node& Slot) {
    return Where + " slot " + Attribute(Slot, Network_Xml::SlotNumber);
  };
  Paired(Elements_Of(A.child(Network_Xml::Slots)), Elements_Of(B.child(Network_Xml::Slots)), Network_Xml::SlotNumber,
         Slot_Label, [&](const std::string& Slot, const pugi::xml_node& Slot_A, const pugi::xml_node& Slot_B) {
           Attributes(Slot, Slot_A, Slot_B);
           const auto Subslot_Label = [&](const pugi::xml_node& Subslot) {
             return Slot + " subslot " + Attribute(Subslot, Network_Xml::SubslotNumber);
           };
           Paired(Elements_Of(Slot_A.child(Network_Xml::Subslots)), Elements_Of(Slot_B.child(Network_Xml::Subslots)),
                  Network_Xml::SubslotNumber, Subslot_Label,
                  [&](const std::string& Subslot, const pugi::xml_node& Sub_A, const pugi::xml_node& Sub_B) {
                    Attributes(Subslot, Sub_A, Sub_B);
                    const auto Record_Label = [&](const pugi::xml_node& Record) {
                      return Subslot + " record " + Attribute(Record, Network_Xml::Index);
                    };
                    Paired(Elements_Of(Sub_A.child(Network_Xml::Parameters)),
                           Elements_Of(Sub_B.child(Network_Xml::Parameters)), Network_Xml::Index, Record_Label,
                           [&](const std::string& Record, const pugi::xml_node& Rec_A, const pugi::xml_node& Rec_B) {
                             Attributes(Record, Rec_A, Rec_B);
                             const auto Param_Label = [&](const pugi::xml_node& Param) {
                               return Record + " " + Quoted(Attribute(Param, Network_Xml::Name));
                             };
                             // Parameters are compared by their attributes only; their text
                             // content is not looked at.
                             Paired(Elements_Of(Rec_A), Elements_Of(Rec_B), Network_Xml::Name, Param_Label,
                                    [&](const std::string& Param, const pugi::xml_node& P_A,
                                        const pugi::xml_node& P_B) { Attributes(Param, P_A, P_B); });
                           });
                  });
         });
}

void TDiffer::Devices(const TElements& A, const TElements& B)
{
  const auto Label = [](const pugi::xml_node& Device) {
    return "device " + Quoted(Attribute(Device, Network_Xml::NameOfStation));
  };
  Paired(A, B, Network_Xml::NameOfStation, Label,
         [&](const std::string& Where, const pugi::xml_node& Old, const pugi::xml_node& New) {
           // A renamed device is named by both names, so its lines say which device it was.
           const std::string Old_Name = Attribute(Old, Network_Xml::NameOfStation);
           Device(Old_Name == Attribute(New, Network_Xml::NameOfStation)
                      ? Where
                      : "device " + Quoted(Old_Name) + " -> " + Quoted(Attribute(New, Network_Xml::NameOfStation)),
                  Old, New);
         });
}

// The compile has already refused a file that is not well-formed; a missing file reads as empty.
void Load(const std::filesystem::path& File, pugi::xml_document& Document)
{
  if (std::filesystem::exists(File)) Document.load_file(File.c_str());
}

} // namespace

// Items with the same name are paired by occurrence: the k-th item of B named N with the k-th item
// of A named N. Unnamed items take no part. A surplus item in B gives a line with no old value, a
// surplus in A one with no new value. If A has two items named N and B one, the first two are
// compared and A's second is listed as removed.
std::vector<TDiff_Line> Diff_Bank_Items(const TBank_Items& A, const TBank_Items& B, const std::string& Part)
{
  std::map<std::string, std::vector<const TBank_Item*>> Of_A;
  for (const TBank_Item& Item : A.Items)
    if (!Item.Name.empty()) Of_A[Item.Name].push_back(&Item);
  std::map<std::string, size_t> Seen;
  std::vector<TDiff_Line> Lines;
  for (const TBank_Item& Item : B.Items) {
    if (Item.Name.empty()) continue;
    // Seen ends up holding how many items of each name B has.
    const size_t K = Seen[Item.Name]++;
    const auto& Same_Name = Of_A[Item.Name];
    if (K >= Same_Name.size())
      Lines.push_back({Part, Item.Name, std::nullopt, Item.Value});
    else if (Same_Name[K]->Value != Item.Value)
      Lines.push_back({Part, Item.Name, Same_Name[K]->Value, Item.Value});
  }
  std::map<std::string, size_t> Counted;
  for (const TBank_Item& Item : A.Items) {
    if (Item.Name.empty()) continue;
    // Only the occurrences in A beyond B's count are listed; for a name B lacks, Seen reads 0 and
    // every such item of A is listed.
    if (Counted[Item.Name]++ >= Seen[Item.Name]) Lines.push_back({Part, Item.Name, Item.Value, std::nullopt});
  }
  return Lines;
}

TDiff_Result Diff_Configurations(const std::filesystem::path& A, const std::filesystem::path& B)
{
  TDiff_Result Result;
  TConfiguration_Image Image_A;
  TConfiguration_Image Image_B;
  // Both images are compiled before anything is compared; the first failure returns at once and
  // names its directory.
  for (const auto& [Dir, Image] : {std::pair{&A, &Image_A}, std::pair{&B, &Image_B}}) {
    const TImage_Result Compiled = Compile_Image(*Dir, *Image);
    if (!Compiled.Ok) return {false, Dir->string() + ": the compile stops: " + Compiled.Message, {}};
  }
  TDiffer Differ(Result.Lines);
  pugi::xml_document ParGen_A, ParGen_B, Network_A, Network_B;
  Load(A / ParGen_File_Name, ParGen_A);
  Load(B / ParGen_File_Name, ParGen_B);
  // With no file, first_child is a null node with no children, so that side compares as having no
  // parameters.
  Differ.Converter_Parameters(ParGen_A.first_child(), ParGen_B.first_child());
  Load(A / Network_File_Name, Network_A);
  Load(B / Network_File_Name, Network_B);
  Differ.Devices(Elements_Of(Network_A.child(Network_Xml::Root).child(Network_Xml::Network)),
                 Elements_Of(Network_B.child(Network_Xml::Root).child(Network_Xml::Network)));
  // Images that compiled are decoded again here, and each bank's items are paired by name; bank2
  // is decoded at Network_Block_Base.
  for (TDiff_Line& Line : Diff_Bank_Items(Decode_Bank1(Image_A.Bank1), Decode_Bank1(Image_B.Bank1), "bank1"))
    Result.Lines.push_back(std::move(Line));
  for (TDiff_Line& Line : Diff_Bank_Items(Decode_Bank2(Image_A.Bank2, Network_Block_Base),
                                          Decode_Bank2(Image_B.Bank2, Network_Block_Base), "bank2"))
    Result.Lines.push_back(std::move(Line));
  return Result;
}
