#include "controller/limit_news.h"

#include "calc/status.h"

namespace kelvaro {

bool LimitNews::Refused(std::size_t box, bool full, std::string_view name, int limit) {
  bool& told = told_.at(box);
  // Each key the full box refuses puts the telling off until the keys pause.
  if (told && !waiting_) return false;
  if (!told) {
    if (!full) return false;
    told = true;
    news_ = LimitStatus(name, limit);
  }
  waiting_ = true;
  return true;
}

std::string LimitNews::Paused() {
  waiting_ = false;
  return news_;
}

void LimitNews::Edited(std::size_t box) { told_.at(box) = false; }

}  // namespace kelvaro
