#pragma once

#include "iconedit/icon_editor_services.h"
#include "iconedit/icon_editor_session.h"
#include "iconedit/icon_surfaces.h"
#include "model/editor_state.h"

namespace velmora {

// Everything an icon editor handler works on.
struct IconEditorContext {
  EditorState& state;
  IconEditorSession& session;
  IconSurfaces& surfaces;
  IconEditorServices& services;
};

}  // namespace velmora
