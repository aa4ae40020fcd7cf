/*
 * Shows a dialog through another dialog object by swapping this object's values in beforehand and
 * back out afterwards.
 */
#include "platform/services/window_dialog.h"

#include <utility>

namespace velmora {
namespace {

// The values a dialog object keeps between uses.
void swapValues(CommonDialog& a, CommonDialog& b) {
  std::swap(a.filter, b.filter);
  std::swap(a.filterIndex, b.filterIndex);
  std::swap(a.flags, b.flags);
  std::swap(a.fileName, b.fileName);
  std::swap(a.colour, b.colour);
  std::swap(a.font, b.font);
  std::swap(a.copies, b.copies);
}

}  // namespace

bool WindowDialog::showWith(bool (CommonDialog::*show)()) {
  swapValues(*this, shownThrough_);
  const bool confirmed = (shownThrough_.*show)();
  // Needed after a cancel too, or the two objects would be left holding each other's values.
  swapValues(*this, shownThrough_);
  return confirmed;
}

}  // namespace velmora
