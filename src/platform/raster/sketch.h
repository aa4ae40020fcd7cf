#pragma once

#include <initializer_list>

#include <QIcon>

#include "platform/raster/colour.h"

class QPainter;

namespace velmora {

struct SketchPoint {
  double x = 0;
  double y = 0;
};

struct SketchRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// One cubic piece of a curve: two control points and its end.
struct SketchCurve {
  SketchPoint control1;
  SketchPoint control2;
  SketchPoint end;
};

enum class SketchStroke { Square, Round, Dotted };

// A small smooth drawing in fractional pixels, for a picture the program draws of itself (a
// tool-bar button), so that the code that draws it need not know how pixels are painted. It
// starts with a black pen one pixel wide and no brush.
class Sketch {
 public:
  explicit Sketch(QPainter& painter) : painter_(painter) {}

  void pen(Colour colour, double width, SketchStroke stroke = SketchStroke::Square);
  void noPen();
  void brush(Colour colour);

  void point(SketchPoint at);
  void line(SketchPoint from, SketchPoint to);
  void curve(SketchPoint start, std::initializer_list<SketchCurve> pieces);
  void rect(SketchRect r);
  void roundedRect(SketchRect r, double radius);
  void ellipse(SketchRect r);
  void polygon(std::initializer_list<SketchPoint> corners);

 private:
  QPainter& painter_;
};

using DrawSketch = void (*)(Sketch&);

// The sketch as an icon of size x size pixels on a transparent ground.
QIcon sketchIcon(int size, DrawSketch draw);

}  // namespace velmora
