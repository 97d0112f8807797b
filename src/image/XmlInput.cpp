#include "image/XmlInput.h"

#include <string>

#include "base/XmlReading.h"
#include "image/CompileStop.h"

void Load_Xml_For_Compile(const std::filesystem::path& File, pugi::xml_document& Document, unsigned Options)
{
  const pugi::xml_parse_result Result = Document.load_file(File.c_str(), Options);
  if (Result) return;
  std::string Detail = File.filename().string() + ": ";
  if (Result.status == pugi::status_file_not_found || Result.status == pugi::status_io_error ||
      Result.status == pugi::status_out_of_memory) {
    Detail += std::string("cannot be read (") + Result.description() + ")";
  } else {
    const TText_Position Position = Xml_Error_Position(File, Result);
    Detail += "not well-formed XML at line " + std::to_string(Position.Line) + ", column " +
              std::to_string(Position.Column) + ": " + Result.description();
  }
  throw TCompile_Stop(Text_Compile_Stopped, Detail);
}
