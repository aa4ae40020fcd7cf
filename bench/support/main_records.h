#pragma once

#include "app/qt_services.h"
#include "model/main_context.h"
#include "platform/raster/picture.h"

namespace velmora::bench {

// The main window's records, surfaces and controls with the program's own services, without the
// window: what a handler needs to run in a benchmark.
struct MainRecords {
  EditorState state;
  CanvasSession session;
  MainSurfaces surfaces;
  MainControls controls;
  QtServices qtServices;
  Services services = qtServices.services();
  MainContext context{state, session, surfaces, controls, services};

  // The picture on the canvas and the mirror, as after opening it.
  void show(const Picture& picture);
};

// A bitmap picture of one colour.
Picture plainPicture(int width, int height, Colour colour);

}  // namespace velmora::bench
