// The one place windows show a message box. Tests install a handler that records the text
// index and kind and answers Yes or No instead of a modal box.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QString;

enum class TMsgKind { Error, Warning, Information, Confirmation };
// Back_Anyway: a list question whose default button goes back (false) and whose second
// button goes on anyway (true).
enum class TMsgButtons { Ok, Yes_No, Back_Anyway };

// What a test handler sees of one message.
struct TMsgRequest {
  int Text_Index;
  TMsgKind Kind;
  TMsgButtons Buttons;
  std::string Detail;             // extra text shown under the table text (a reason, a file name)
  std::string Text;               // the whole text of a message joined from pieces; empty otherwise
  std::vector<std::string> Lines; // the lines of a list question, one item each
};

using TMsgHandler = std::function<bool(const TMsgRequest&)>;

// Shows Lang_Texts[Text_Index], with Detail on a line of its own when not empty (right after
// the text when the text ends in a blank). Returns true for OK or Yes.
bool Show_Message(int Text_Index, TMsgKind Kind, TMsgButtons Buttons = TMsgButtons::Ok, const std::string& Detail = {});

// Shows Text, a message joined from table texts and names; tests see First_Index, the
// index of its first piece, and the whole text. Returns true for OK or Yes.
bool Show_Composed_Message(int First_Index, const std::string& Text, TMsgKind Kind,
                           TMsgButtons Buttons = TMsgButtons::Ok);

// Shows Lang_Texts[Text_Index] over a read-only list of Lines (TProblem_List_Dialog). Returns
// true only when the user goes on anyway; the default button, Escape and the close button
// go back.
bool Show_Problem_List(int Text_Index, const std::vector<std::string>& Lines);

// The title of every message box: the program's caption.
QString Message_Title();

// Replaces the message box; an empty handler restores it. Returns the previous handler.
TMsgHandler Set_Message_Handler(TMsgHandler Handler);
