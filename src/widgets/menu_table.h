#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QKeySequence>

#include "model/main_controls.h"

class QAction;
class QMenu;
class QMenuBar;

namespace velmora {

// One entry of a menu: a command, a submenu when it has items, or a separator when it has no
// caption.
struct MenuItemRow {
  const char* name;  // the object name tests and the code find it by
  const char* caption = "";
  QKeySequence shortcut = {};
  std::function<void()> handler = {};
  bool MainControls::*enabled = nullptr;  // the control state that enables it; none: always enabled
  std::function<bool(const MainControls&)> checked = {};  // for an item with a check mark
  std::vector<MenuItemRow> submenu = {};
};

inline MenuItemRow separatorRow(const char* name) { return {name}; }

// One menu of the menu bar with its entries, top to bottom.
struct MenuRow {
  const char* name;
  const char* caption;
  std::vector<MenuItemRow> items;
  std::function<void()> opening = {};  // runs each time the menu opens, before it shows
};

// A window's menu bar, made from its menu table in the table's order.
class MenuTable {
 public:
  // Runs a chosen item's handler; the window wraps it in its own event handling.
  using Run = std::function<void(const std::function<void()>& handler)>;

  void build(QMenuBar* bar, const std::vector<MenuRow>& rows, const Run& run);
  // Shows the enabled state and the check mark of every item that has one.
  void refresh(const MainControls& controls) const;

 private:
  void addItems(QMenu* menu, const std::vector<MenuItemRow>& items, const Run& run);

  std::vector<std::pair<QAction*, bool MainControls::*>> enabledItems_;
  std::vector<std::pair<QAction*, std::function<bool(const MainControls&)>>> checkedItems_;
};

}  // namespace velmora
