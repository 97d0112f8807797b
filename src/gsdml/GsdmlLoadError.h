// The one error the GSDML reader raises instead of answering false: a file that the XML
// layer cannot load (unreadable, or not well-formed). Callers that scan many files catch it.
// Its text says why and, for a file that is not well-formed, at which line and column; it
// does not name the file, which each caller names the way its user knows it.
#pragma once

#include <stdexcept>
#include <string>

class EGSDML_Load_Error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
