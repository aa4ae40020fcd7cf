// The icon editor's menu tree as one table: a new command is a new row in its place. New, Copy,
// Cut and Paste are there and do nothing.
#include "iconedit/icon_editor_window.h"
#include "iconedit/icon_files.h"
#include "iconedit/icon_image_commands.h"

namespace velmora {

std::vector<MenuRow> IconEditorWindow::menuRows() {
  const auto command = [this](auto run) { return [this, run] { run(context_); }; };
  const QKeySequence none;
  return {
      {"mnufile", "&File", {
           {"mnunew", "&New"},
           {"mnuopen", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O), command(openIcon)},
           {"mnusaveas", "Save &As", none, command(saveIconAs)},
       }},
      {"mnuedit", "&Edit", {
           {"mnucopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
           {"mnucut", "C&ut", QKeySequence(Qt::CTRL | Qt::Key_X)},
           {"mnupaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
       }},
      {"mnuimage", "&Image", {
           {"mnuhflip", "&Filp Horizontal", none, command(flipIconHorizontally)},
           {"mnuvflip", "Flip &Vertical", none, command(flipIconVertically)},
           {"mnuinverse", "&Inverse Icon", none, command(inverseIcon)},
       }},
  };
}

}  // namespace velmora
