#pragma once

#include <QString>

#include "platform/raster/drawing_surface.h"
#include "platform/raster/picture.h"

namespace velmora {

// What the main window's canvas keeps from one mouse event to the next.
struct CanvasSession {
  float anchorX = 0;
  float anchorY = 0;
  float lastX = 0;
  float lastY = 0;
  float baseScaleWidth = 0;   // canvas size at zoom 1
  float baseScaleHeight = 0;
  bool selectionActive = false;
  Picture selectionBase;  // the committed picture without the select rectangle
  bool textPending = false;
  QString pendingText;
  bool pressPlacedText = false;  // the press only placed the text: its release is not the tool's
  bool pastePending = false;
  // The top-left corner of a waiting text's or picture's outline. Apart from the anchor, so that
  // a waiting placement leaves the select rectangle where the user marked it.
  float placeX = 0;
  float placeY = 0;
  FillStyle savedFillStyle = FillStyle::Solid;
  // The file the picture was last opened from or saved to (empty for a new picture), and whether
  // it has changed since.
  QString pictureFile;
  bool unsavedChanges = false;
  // The committed picture as the file holds it, kept while there are no unsaved changes so that
  // putting back the same pixels (the select tool does at each press) is not taken for one.
  Picture pictureAsFile;
};

}  // namespace velmora
