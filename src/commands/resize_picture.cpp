#include "commands/resize_picture.h"

#include <cmath>
#include <optional>

#include "commands/box_numbers.h"
#include "commands/new_picture_size.h"
#include "model/canvas_size.h"
#include "tools/canvas_overlays.h"

namespace velmora {
namespace {

// The value for the box that follows when `given` is in the box that leads, or none when the
// two are already in proportion or there is none to keep.
std::optional<double> proportional(const ResizeFields& fields, double given, double present, int givenReference,
                                   int presentReference) {
  if (!fields.keepProportions || givenReference == 0 || presentReference == 0) return {};
  if (double(givenReference) * present == double(presentReference) * given) return {};
  const double value = given * presentReference / givenReference;
  if (!std::isfinite(value)) return {};
  return value;
}

std::optional<double> proportionalHeight(const ResizeFields& fields, double width, double height) {
  return proportional(fields, width, height, fields.aspectWidth, fields.aspectHeight);
}

}  // namespace

ResizeFields openResizeFields(const MainContext& context) {
  const DrawingSurface& canvas = context.surfaces.canvas;
  ResizeFields fields;
  fields.widthText = QString::number(canvas.width());
  fields.heightText = QString::number(canvas.height());
  fields.aspectHeight = std::int16_t(canvas.height());
  fields.aspectWidth = std::int16_t(canvas.width());
  return fields;
}

void resizeWidthFocused(ResizeFields& fields) {
  const double width = leadingNumber(fields.widthText);
  const double height = leadingNumber(fields.heightText);
  if (const auto kept = proportional(fields, height, width, fields.aspectHeight, fields.aspectWidth))
    fields.widthText = boxNumberText(*kept);
}

void resizeHeightFocused(ResizeFields& fields) {
  const double width = leadingNumber(fields.widthText);
  const double height = leadingNumber(fields.heightText);
  if (const auto kept = proportionalHeight(fields, width, height)) fields.heightText = boxNumberText(*kept);
}

bool resizeOk(MainContext& context, ResizeFields& fields) {
  const double width = leadingNumber(fields.widthText);
  const std::optional<double> keptHeight = proportionalHeight(fields, width, leadingNumber(fields.heightText));
  // The kept height goes into its box before the size is judged, so a refusal names what the box shows.
  if (keptHeight) fields.heightText = boxNumberText(*keptHeight);
  const std::optional<PictureSize> size = acceptedPictureSize(context, fields.widthText, fields.heightText);
  if (!size) return false;

  // The committed picture (Picture5), scaled over the whole new canvas: scaling it one pixel
  // short would leave a white column and row that grew with every resize. The mirror is drawn
  // once and the canvas shares its pixels, which it copies only when next drawn on.
  MainSurfaces& surfaces = context.surfaces;
  const OverlaysLifted lifted(context, CanvasChange::Picture);
  surfaces.mirror.setScaledPicture(surfaces.mirror.image(), size->width, size->height);
  setCanvasPicture(context, surfaces.mirror.image());
  adoptNewPictureSize(context);
  return true;
}

}  // namespace velmora
