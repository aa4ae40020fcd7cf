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
    for (const MenuItemRow& item : row.items) {
      QAction* action = *item.caption ? menu->addAction(QString::fromUtf8(item.caption)) : menu->addSeparator();
      action->setObjectName(QString::fromUtf8(item.name));
      action->setShortcut(item.shortcut);
      if (item.handler) QObject::connect(action, &QAction::triggered, bar, [run, handler = item.handler] { run(handler); });
      if (item.enabled) enabledItems_.emplace_back(action, item.enabled);
    }
  }
}

void MenuTable::refresh(const MainControls& controls) const {
  for (const auto& [action, enabled] : enabledItems_) action->setEnabled(controls.*enabled);
}

}  // namespace velmora
