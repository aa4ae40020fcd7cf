#pragma once

#include "model/canvas_session.h"
#include "model/editor_state.h"
#include "model/main_controls.h"
#include "model/main_surfaces.h"
#include "model/services.h"

namespace velmora {

// Everything a main-window handler works on, passed to the tools and commands by reference.
struct MainContext {
  EditorState& state;
  CanvasSession& session;
  MainSurfaces& surfaces;
  MainControls& controls;
  Services& services;
};

}  // namespace velmora
