// The document root of one decoded GSDML device description: identity, access points,
// modules, submodules, parameter records, value lists and display texts. The tree is built
// once by Decode_GSDML and then only read; the XML is not kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gsdml/ByteBlocks.h"
#include "gsdml/ProfileBody.h"
#include "gsdml/ProfileHeader.h"

class TGSDML {
  // The list items and kept texts of the document; declared first so that they are given
  // back last.
  TByteBlocks Item_Blocks;

public:
  TGSDML();
  TGSDML(const TGSDML&) = delete;
  TGSDML& operator=(const TGSDML&) = delete;

  // True when the whole document was read. A missing file gives false and leaves the
  // document untouched; a file that is not well-formed XML raises EGSDML_Load_Error.
  // Decode a fresh document per file.
  bool Decode_GSDML(const std::filesystem::path& File);
  // Folder and file name joined as plain text, the folder ending in its separator.
  bool Decode_GSDML(const std::filesystem::path& GSDML_Path, const std::string& GSDML_FileName);

  // Display text of a text identifier from the primary language; any text that is not a
  // known identifier comes back unchanged, so an empty identifier gives an empty text.
  std::string GetString_ExternalTextList(std::string_view Str) const;

  // The non-negative numbers of a blank-separated list into ArrValueList, in order.
  bool GetValuesFromValueList(std::string_view ValueList);
  // The same numbers, leaving the document as it is: a decoded document may be shared.
  static std::vector<int32_t> Values_From_ValueList(std::string_view ValueList);

  const std::filesystem::path& GSDML_FileName() const { return File_Name; }
  const std::filesystem::path& GSDML_Path() const { return Folder; }

  // Why the last decode gave false: the element and what was wrong; empty after success.
  const std::string& Failure_Reason() const { return Reason; }

  std::unique_ptr<TProfileHeader> ProfileHeader;
  std::unique_ptr<TProfileBody> ProfileBody;
  std::vector<int32_t> ArrValueList;

private:
  std::filesystem::path File_Name;
  std::filesystem::path Folder;
  std::string Reason;
};
