#pragma once

#include <QString>

#include "support/canvas_pictures.h"
#include "support/main_fixture.h"

namespace velmora::testing {

constexpr Colour kTextBackground = 0xC0E0F0;
constexpr Colour kTextPen = 0x7000A0;

// A main window's records over a plain picture, with a pen and a font that show text plainly.
struct TextFixture : MainFixture {
  TextFixture() {
    openOnCanvas(context, plainPicture(160, 60, kTextBackground));
    for (DrawingSurface* surface : {&surfaces.canvas, &surfaces.mirror}) {
      surface->setPenColour(kTextPen);
      surface->setFont(FontAttributes{QStringLiteral("DejaVu Sans"), 12});
    }
    state.leftColor = kTextPen;
  }

  // The picture as it should be after placing the text at (x, y): the text printed on the plain
  // picture, with no outline ever drawn on it.
  Picture withTextOnly(const QString& text, double x, double y) const {
    DrawingSurface expected(160, 60);
    expected.setPicture(plainPicture(160, 60, kTextBackground));
    expected.setPenColour(kTextPen);
    expected.setFont(surfaces.mirror.font());
    expected.setTextPosition(x, y);
    expected.printText(text);
    return expected.image();
  }
  bool canvasAndMirrorShow(const Picture& picture) const {
    return samePixels(surfaces.canvas.image(), picture) && samePixels(surfaces.mirror.image(), picture);
  }
};

}  // namespace velmora::testing
