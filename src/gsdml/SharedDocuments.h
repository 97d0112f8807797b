// Decoded GSDML documents shared across the run. A decoded document is only ever read, so the
// network editor, the module editor and the compile can all use one decode of a file for as
// long as the file stays as it was: a document is kept per file and handed out again while
// the file's size, modification time, change time and identity are unchanged. A file that
// changed is decoded afresh. The store holds a bounded number of documents, the ones used
// last, and may be used from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TGSDML;

struct TShared_Decode {
  std::shared_ptr<const TGSDML> Document; // null when the file cannot be used
  std::string Reason;                     // why: what the decode found wrong, or the XML error
  bool Not_Xml = false;                   // the file is not well-formed XML
};

// The document of Folder/File_Name, decoded now or kept from an earlier decode of the file as
// it is now. A missing file gives no document and no reason.
TShared_Decode Shared_GSDML(const std::filesystem::path& Folder, const std::string& File_Name);

// Called on the thread that decoded File_Name (or found it kept), with its document; null when
// the file cannot be used.
using TDecoded_Then = std::function<void(const std::string& File_Name, const std::shared_ptr<const TGSDML>& Document)>;

// Decodes the files of Folder named in File_Names that are not kept yet, on every core and the
// largest first, so that Shared_GSDML then hands them out at once; Then, when given, goes on
// with each document on the same thread. Names given twice are decoded once.
void Decode_Shared_GSDML(const std::filesystem::path& Folder, std::vector<std::string> File_Names,
                         const TDecoded_Then& Then = {});

// How many documents the store keeps: the converter's network holds at most ten devices,
// and the module editor and the compile use the same ones. A decoded document takes several
// times its file's size, so the files kept are bounded in bytes too; the document used last
// is always kept.
inline constexpr size_t Shared_GSDML_Capacity = 24;
inline constexpr uintmax_t Shared_GSDML_Capacity_Bytes = 64 << 20;

// Forgets every kept document; those in use stay alive with their users.
void Forget_Shared_GSDML();
