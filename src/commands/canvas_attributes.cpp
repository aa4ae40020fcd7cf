#include "commands/canvas_attributes.h"

#include "commands/new_picture_size.h"
#include "model/canvas_size.h"
#include "tools/canvas_overlays.h"

namespace velmora {

AttributesFields openAttributesFields(const MainContext& context) {
  const DrawingSurface& canvas = context.surfaces.canvas;
  return {QString::number(canvas.width()), QString::number(canvas.height())};
}

bool attributesOk(MainContext& context, const AttributesFields& fields) {
  const auto size = acceptedPictureSize(context, fields.widthText, fields.heightText);
  if (!size) return false;
  // The mirror keeps its pixels and the canvas shows the mirror, as its repaint would; sharing
  // the mirror's pixels costs nothing until the canvas is drawn on.
  MainSurfaces& surfaces = context.surfaces;
  const OverlaysLifted lifted(context, CanvasChange::Picture);
  surfaces.mirror.resize(size->width, size->height);
  setCanvasPicture(context, surfaces.mirror.image());
  adoptNewPictureSize(context);
  return true;
}

}  // namespace velmora
