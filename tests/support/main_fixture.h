#pragma once

#include "model/main_context.h"
#include "scripted_services.h"

namespace velmora::testing {

// The main window's records, surfaces and controls with scripted services, without a window:
// what a handler needs to run in a test.
struct MainFixture {
  EditorState state;
  CanvasSession session;
  MainSurfaces surfaces;
  MainControls controls;
  ScriptedServices scripted;
  Services services = scripted.services();
  MainContext context{state, session, surfaces, controls, services};
};

}  // namespace velmora::testing
