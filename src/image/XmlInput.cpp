#include "image/XmlInput.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/FileContent.h"
#include "image/CompileStop.h"

namespace {

// Line and column (from 1) of a byte offset, for a message the user can follow.
void Line_And_Column(const std::string& Content, std::ptrdiff_t Offset, long& Line, long& Column)
{
  const auto End = Content.begin() + std::clamp<std::ptrdiff_t>(Offset, 0, static_cast<std::ptrdiff_t>(Content.size()));
  Line = 1 + std::count(Content.begin(), End, '\n');
  const auto Last_Break = std::find(std::make_reverse_iterator(End), Content.rend(), '\n');
  Column = 1 + static_cast<long>(std::distance(Last_Break.base(), End));
}

} // namespace

void Load_Xml_For_Compile(const std::filesystem::path& File, pugi::xml_document& Document)
{
  const std::string Name = File.filename().string();
  // Only a regular file reaches the parser: a folder in its place reports a size the parser
  // would try to allocate.
  std::string Content;
  std::string Error;
  if (!Read_Whole_File(File, Content, Error))
    throw TCompile_Stop(Text_Compile_Stopped, Name + ": cannot be read (" + Error + ")");
  const pugi::xml_parse_result Result =
      Document.load_buffer(Content.data(), Content.size(), pugi::parse_default | pugi::parse_comments);
  if (Result) return;
  if (Result.status == pugi::status_out_of_memory) {
    throw TCompile_Stop(Text_Compile_Stopped, Name + ": cannot be read (" + Result.description() + ")");
  }
  long Line = 0;
  long Column = 0;
  Line_And_Column(Content, Result.offset, Line, Column);
  throw TCompile_Stop(Text_Compile_Stopped, Name + ": not well-formed XML at line " + std::to_string(Line) +
                                                ", column " + std::to_string(Column) + ": " + Result.description());
}
