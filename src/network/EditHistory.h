// The steps of one editing session, for undo and redo. Each step keeps the state the edit left
// behind, written the way the network file would store it, so a step that changes nothing
// stored is no step, and undoing to a step gives back exactly that state. The first entry is
// the state the window opened with; the clean point is what is saved, as the file would hold
// it, so the state is clean wherever the steps lead back to it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

template <class TState> class TEdit_History {
public:
  // Forgets every step: State, stored as Text, becomes the opening and clean entry.
  void Start(TState State, std::string Text)
  {
    Steps.clear();
    Steps.push_back({{}, std::move(State), std::move(Text)});
    Current = 0;
    Clean_Text = Steps.front().Text;
  }

  // Adds a step named Name after the current one, dropping the steps that were undone; false
  // (nothing added) when Text is what the current entry stores.
  bool Push(std::string Name, TState State, std::string Text)
  {
    if (!Steps.empty() && Steps[Current].Text == Text) return false;
    Steps.resize(Current + 1);
    Steps.push_back({std::move(Name), std::move(State), std::move(Text)});
    ++Current;
    return true;
  }

  bool Can_Undo() const { return Current > 0; }
  bool Can_Redo() const { return Current + 1 < Steps.size(); }
  // Names of the step an undo takes back and of the step a redo does again; empty when none.
  std::string Undo_Name() const { return Can_Undo() ? Steps[Current].Name : std::string(); }
  std::string Redo_Name() const { return Can_Redo() ? Steps[Current + 1].Name : std::string(); }

  // The state to restore; call only when the step exists.
  const TState& Undo() { return Steps[--Current].State; }
  const TState& Redo() { return Steps[++Current].State; }

  // True when Text, the state as it now stands, is what is saved (or was opened).
  bool Is_Clean(const std::string& Text) const { return Clean_Text == Text; }
  // What is saved can no longer be reached: every state now differs from it.
  void Lose_Clean() { Clean_Text.reset(); }

private:
  struct TStep {
    std::string Name;
    TState State;
    std::string Text;
  };
  std::vector<TStep> Steps;
  size_t Current = 0;
  std::optional<std::string> Clean_Text;
};
