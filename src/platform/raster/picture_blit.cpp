#include "platform/raster/picture_blit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/raster/copy_on_write.h"
#include "platform/raster/exact_math.h"
#include "platform/raster/split_among_cores.h"

namespace velmora {
namespace {

// Blits this large are worth the start of a thread per core: a 2000 x 2000 picture, a few ms.
constexpr std::size_t kSplitMinimumPixels = std::size_t{4} << 20;

// Maps the destination steps of one axis to source positions: step i of `count` takes the source
// pixel under its centre. The mapping is monotonic, so the steps that land inside both the
// surface and the picture form one run.
class AxisMap {
 public:
  AxisMap(int count, int sourceStart, int sourceCount, bool mirror)
      : count_(count), sourceStart_(sourceStart), sourceCount_(sourceCount), mirror_(mirror) {}

  int source(std::int64_t step) const {
    const std::int64_t j = mirror_ ? count_ - 1 - step : step;
    return int(sourceStart_ + floorDiv((2 * j + 1) * sourceCount_, 2 * std::int64_t(count_)));
  }

  // The run of steps [first, last) that land in [0, targetSize) and in [0, sourceSize).
  void visibleSteps(int start, int targetSize, int sourceSize, int& first, int& last) const {
    first = std::max(0, -start);
    last = int(std::min<std::int64_t>(count_, std::int64_t(targetSize) - start));
    auto inside = [&](int step) {
      const int s = source(step);
      return s >= 0 && s < sourceSize;
    };
    while (first < last && !inside(first)) ++first;
    while (last > first && !inside(last - 1)) --last;
  }

 private:
  int count_;
  int sourceStart_;
  int sourceCount_;
  bool mirror_;
};

}  // namespace

PixelRect blitPicture(std::shared_ptr<PixelBuffer>& target, const Picture& picture,
                      const BlitPlacement& placement, BlitScratch& scratch) {
  const PixelRect& area = placement.area;
  const PixelRect& source = placement.source;
  if (picture.isEmpty() || area.isEmpty() || source.isEmpty()) return {};
  const AxisMap xMap(area.width(), source.left, source.width(), placement.mirrorX);
  const AxisMap yMap(area.height(), source.top, source.height(), placement.mirrorY);
  int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
  xMap.visibleSteps(area.left, target->width(), picture.width(), firstColumn, lastColumn);
  yMap.visibleSteps(area.top, target->height(), picture.height(), firstRow, lastRow);
  if (firstColumn >= lastColumn || firstRow >= lastRow) return {};

  PixelBuffer& pixels = ownPixels(target);
  const PixelBuffer& from = *picture.pixels();
  const int count = lastColumn - firstColumn;
  const bool sameColumns = !placement.mirrorX && area.width() == source.width();
  std::vector<int>& columns = scratch.columns;
  columns.resize(std::size_t(count));
  for (int i = 0; i < count; ++i) columns[std::size_t(i)] = xMap.source(firstColumn + i);
  const int* map = columns.data();
  const bool icon = picture.isIcon();
  // The map runs one way, so its ends are the columns read.
  const int sourceLeft = std::min(map[0], map[count - 1]);
  const int sourceRight = std::max(map[0], map[count - 1]) + 1;
  const int left = area.left + firstColumn;

  // Finding the rows may copy bands, which only this thread may do; so the rows are found first,
  // and a large blit then shares the copying among the cores, each on rows of its own.
  const std::size_t rowCount = std::size_t(lastRow - firstRow);
  std::vector<BlitScratch::RowPair>& rows = scratch.rows;
  rows.resize(rowCount);
  for (int step = firstRow; step < lastRow; ++step) {
    const Pixel* in = from.rowPart(yMap.source(step), sourceLeft, sourceRight);
    rows[std::size_t(step - firstRow)] = {in, pixels.writableRowPart(area.top + step, left, left + count) + left};
  }
  auto copyRows = [&](std::size_t first, std::size_t last) {
    for (std::size_t r = first; r < last; ++r) {
      const Pixel* in = rows[r].in;
      Pixel* out = rows[r].out;
      if (icon) {
        for (int i = 0; i < count; ++i) {
          const Pixel p = in[map[i]];
          if (!isTransparent(p)) out[i] = p | kOpaque;
        }
      } else if (r > first && rows[r - 1].in == in) {
        // Zooming in repeats source rows: the row just made is the row wanted.
        std::memcpy(out, rows[r - 1].out, std::size_t(count) * sizeof(Pixel));
      } else if (sameColumns) {
        std::memcpy(out, in + map[0], std::size_t(count) * sizeof(Pixel));
      } else {
        for (int i = 0; i < count; ++i) out[i] = in[map[i]];
      }
    }
  };
  if (rowCount * std::size_t(count) < kSplitMinimumPixels) {
    copyRows(0, rowCount);
  } else {
    splitAmongCores(rowCount, copyRows);
  }
  return {area.left + firstColumn, area.top + firstRow, area.left + lastColumn, area.top + lastRow};
}

}  // namespace velmora
