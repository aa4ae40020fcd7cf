#pragma once

#include "core/canvas_session.h"
#include "core/editor_state.h"
#include "core/main_controls.h"
#include "core/main_surfaces.h"
#include "core/services.h"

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
