/*
 * Reads the whole file into memory and parses it from that buffer with the caller's options. Each
 * failure becomes a TCompile_Stop naming the file: the read error text, an out-of-memory parse, or
 * a parse error located by line and column.
 */
#include "image/XmlInput.h"

#include <string>

#include "base/FileContent.h"
#include "base/XmlReading.h"
#include "image/CompileStop.h"

void Load_Xml_For_Compile(const std::filesystem::path& File, pugi::xml_document& Document, unsigned Options)
{
  const std::string Name = File.filename().string();
  // Only a regular file reaches the parser: a folder in its place reports a size the parser
  // would try to allocate.
  std::string Content;
  std::string Error;
  if (!Read_Whole_File(File, Content, Error)) {
    throw TCompile_Stop(Text_Compile_Stopped, Name + ": cannot be read (" + Error + ")");
  }
  const pugi::xml_parse_result Result = Document.load_buffer(Content.data(), Content.size(), Options);
  if (Result) return;
  // An out-of-memory failure has no position worth reporting, so it is worded as the file being
  // unreadable.
  if (Result.status == pugi::status_out_of_memory) {
    throw TCompile_Stop(Text_Compile_Stopped, Name + ": cannot be read (" + Result.description() + ")");
  }
  // The parser reports a byte offset in the encoding it detected, and Text_Position turns that
  // offset into a line and column using the same encoding.
  const TText_Position Position = Text_Position(Content, Result.encoding, Result.offset);
  throw TCompile_Stop(Text_Compile_Stopped, Name + ": not well-formed XML at line " + std::to_string(Position.Line) +
                                                ", column " + std::to_string(Position.Column) + ": " +
                                                Result.description());
}
