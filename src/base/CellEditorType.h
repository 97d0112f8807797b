// The editor a table cell opens: the answer a window's Qt-free core gives for each cell, and
// what the window kit's cell delegate opens. It sits at the bottom so both can use it.
#pragma once

#include <string>
#include <vector>

// None for a cell that cannot be changed.
enum class TCell_Editor { None, Text, Drop_Down, Check_Box };

struct TCell_Editor_Type {
  TCell_Editor Editor = TCell_Editor::None;
  std::vector<std::string> Items; // the drop-down's entries, in order
};
