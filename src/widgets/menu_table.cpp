/*
 * Turns a table of rows into Qt menus and keeps their state in step with a controls record. build
 * walks the rows, going into submenus by recursion, and notes the actions whose row names an
 * enabling state or a check predicate. refresh then visits only those notes, so before build it
 * has nothing to do.
 */
#include "widgets/menu_table.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace velmora {

void MenuTable::build(QMenuBar* bar, const std::vector<MenuRow>& rows, const Run& run) {
  for (const MenuRow& row : rows) {
    auto* menu = new QMenu(QString::fromUtf8(row.caption), bar);
    menu->setObjectName(QString::fromUtf8(row.name));
    bar->addMenu(menu);
    // The lambda holds copies of run and the opening function, so neither the rows nor run need
    // outlive build.
    if (row.opening) QObject::connect(menu, &QMenu::aboutToShow, bar, [run, opening = row.opening] { run(opening); });
    addItems(menu, row.items, run);
  }
}

void MenuTable::addItems(QMenu* menu, const std::vector<MenuItemRow>& items, const Run& run) {
  for (const MenuItemRow& item : items) {
    const QString caption = QString::fromUtf8(item.caption);
    QAction* action = nullptr;
    if (!item.submenu.empty()) {
      QMenu* submenu = menu->addMenu(caption);
      submenu->setObjectName(QString::fromUtf8(item.name));
      addItems(submenu, item.submenu, run);
      // A submenu is represented in its parent by its menu action, so the shared steps below name,
      // disable or check the submenu through it.
      action = submenu->menuAction();
    } else {
      action = *item.caption ? menu->addAction(caption) : menu->addSeparator();
    }
    action->setObjectName(QString::fromUtf8(item.name));
    action->setShortcut(item.shortcut);
    if (item.handler) QObject::connect(action, &QAction::triggered, menu, [run, handler = item.handler] { run(handler); });
    if (item.enabled) enabledItems_.emplace_back(action, item.enabled);
    if (item.checked) {
      action->setCheckable(true);
      checkedItems_.emplace_back(action, item.checked);
    }
  }
}

void MenuTable::refresh(const MainControls& controls) const {
  for (const auto& [action, enabled] : enabledItems_) action->setEnabled(controls.*enabled);
  // setChecked emits toggled, not triggered, so a refresh runs no handler.
  for (const auto& [action, checked] : checkedItems_) action->setChecked(checked(controls));
}

}  // namespace velmora
