#include "commands/flip_invert.h"

#include <utility>

#include "model/canvas_size.h"
#include "model/selection_rect.h"
#include "tools/canvas_overlays.h"

namespace velmora {
namespace {

using RectChange = PixelRect (DrawingSurface::*)(const PixelRect&);

PixelRect wholePicture(const DrawingSurface& surface) { return {0, 0, surface.width(), surface.height()}; }

void changeWholePicture(MainContext& context, RectChange change) {
  const PixelRect whole = wholePicture(context.surfaces.mirror);
  const OverlaysLifted lifted(context, CanvasChange::Picture);
  onCanvasThenMirror(context.surfaces, [&](DrawingSurface& surface) { (surface.*change)(whole); });
}

// A rectangle that runs past the picture's edge changes as if the picture went on in white beyond
// it, and only what lands on the picture is kept: a flip brings in white from beyond the edge, and
// what it would carry out there is lost.
void changeRect(DrawingSurface& surface, const PixelRect& rect, RectChange change) {
  if (rect.isEmpty()) return;
  if (rect.intersected(wholePicture(surface)) == rect) {
    (surface.*change)(rect);
    return;
  }
  DrawingSurface part(rect.width(), rect.height());
  part.paintPicture(surface.image(), 0, 0, rect.width(), rect.height(), rect.left, rect.top, rect.width(), rect.height());
  (part.*change)(wholePicture(part));
  surface.paintPicture(part.image(), rect.left, rect.top);
}

// The clean picture goes back on both surfaces, which takes the dotted rectangle away, and the
// rectangle changes on each; selectionBase is then taken again with the change in it.
void changeSelection(MainContext& context, RectChange change) {
  MainSurfaces& surfaces = context.surfaces;
  {
    // Let go of the old base before the writes, so that the surfaces hold the only other
    // references and one of them can change its rectangle in place.
    const Picture base = std::exchange(context.session.selectionBase, Picture{});
    surfaces.mirror.setPicture(base);
    setCanvasPicture(context, base);
  }
  const PixelRect rect = selectionRect(context.session);
  onCanvasThenMirror(surfaces, [&](DrawingSurface& surface) { changeRect(surface, rect, change); });
}

void flip(MainContext& context, RectChange change) {
  if (!context.session.selectionActive) {
    changeWholePicture(context, change);
    return;
  }
  const OverlaysLifted lifted(context, CanvasChange::Selection);
  changeSelection(context, change);
}

}  // namespace

void flipHorizontal(MainContext& context) { flip(context, &DrawingSurface::mirrorHorizontally); }

void flipVertical(MainContext& context) { flip(context, &DrawingSurface::mirrorVertically); }

void invertImage(MainContext& context) {
  DrawingSurface& canvas = context.surfaces.canvas;
  if (!context.session.selectionActive) {
    changeWholePicture(context, &DrawingSurface::invertRect);
  } else {
    const OverlaysLifted lifted(context, CanvasChange::Selection);
    changeSelection(context, &DrawingSurface::invertRect);
    // In invert mode, so the dotted rectangle drawn again inverts what it crosses.
    canvas.setLineStyle(LineStyle::Dotted);
    canvas.setDrawMode(DrawMode::Invert);
  }
  canvas.setDrawMode(DrawMode::Copy);
}

}  // namespace velmora
