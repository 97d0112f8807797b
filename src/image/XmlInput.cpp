#include "image/XmlInput.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "image/CompileStop.h"

namespace {

// Line and column (from 1) of a byte offset, for a message the user can follow.
void Line_And_Column(const std::filesystem::path& File, std::ptrdiff_t Offset, long& Line, long& Column)
{
  std::ifstream In(File, std::ios::binary);
  const std::string Content((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  const auto End = Content.begin() + std::clamp<std::ptrdiff_t>(Offset, 0, static_cast<std::ptrdiff_t>(Content.size()));
  Line = 1 + std::count(Content.begin(), End, '\n');
  const auto Last_Break = std::find(std::make_reverse_iterator(End), Content.rend(), '\n');
  Column = 1 + static_cast<long>(std::distance(Last_Break.base(), End));
}

} // namespace

void Load_Xml_For_Compile(const std::filesystem::path& File, pugi::xml_document& Document)
{
  const pugi::xml_parse_result Result = Document.load_file(File.c_str(), pugi::parse_default | pugi::parse_comments);
  if (Result) return;
  std::string Detail = File.filename().string() + ": ";
  if (Result.status == pugi::status_file_not_found || Result.status == pugi::status_io_error ||
      Result.status == pugi::status_out_of_memory) {
    Detail += std::string("cannot be read (") + Result.description() + ")";
  } else {
    long Line = 0;
    long Column = 0;
    Line_And_Column(File, Result.offset, Line, Column);
    Detail += "not well-formed XML at line " + std::to_string(Line) + ", column " + std::to_string(Column) + ": " +
              Result.description();
  }
  throw TCompile_Stop(Text_Compile_Stopped, Detail);
}
