// How a device description places a module in slots, or a submodule in subslots: fixed in
// some, allowed in others and, among those, used (preselected) in some. The device and the
// module apply the same rule, each to its own kind of position.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class TPlacement { Fixed, Allowed, Used };

// Position of the first candidate with this ID; -1 when none has it.
template <class TCandidates> int32_t Candidate_Index(const TCandidates& Candidates, const std::string& ID)
{
  for (size_t I = 0; I < Candidates.size(); ++I) {
    if (Candidates[I]->ID == ID) return static_cast<int32_t>(I);
  }
  return -1;
}

// Calls Place(How, List) for each list of a reference that takes effect: a fixed list alone;
// otherwise the allowed list, then the used list beside it.
template <class FPlace>
void Apply_Placement(std::string_view Fixed, std::string_view Allowed, std::string_view Used, FPlace&& Place)
{
  if (!Fixed.empty()) {
    Place(TPlacement::Fixed, Fixed);
  } else if (!Allowed.empty()) {
    Place(TPlacement::Allowed, Allowed);
    if (!Used.empty()) Place(TPlacement::Used, Used);
  }
}
