// Records every message a window shows instead of opening a box, and answers them all with
// the same button.
#pragma once

#include <vector>

#include "ui/MessageSeam.h"

class TMessageLog {
public:
  explicit TMessageLog(bool Answer = true)
  {
    Set_Message_Handler([this](const TMsgRequest& Request) {
      Shown.push_back(Request);
      return this->Answer;
    });
    this->Answer = Answer;
  }
  ~TMessageLog() { Set_Message_Handler({}); }
  TMessageLog(const TMessageLog&) = delete;
  TMessageLog& operator=(const TMessageLog&) = delete;

  // Text indexes of the messages shown so far, in order.
  std::vector<int> Indexes() const
  {
    std::vector<int> Result;
    for (const TMsgRequest& Request : Shown) Result.push_back(Request.Text_Index);
    return Result;
  }

  bool Answer;
  std::vector<TMsgRequest> Shown;
};
