#include "platform/raster/split_among_cores.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace velmora {
namespace {

// Past a few cores the work is bound by memory, not by the cores.
constexpr unsigned kMostCores = 4;

}  // namespace

void splitAmongCores(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work) {
  if (count == 0) return;
  const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMostCores);
  const std::size_t pieces = std::min<std::size_t>(cores, count);
  auto boundary = [&](std::size_t piece) { return count * piece / pieces; };
  std::vector<std::jthread> helpers;
  std::size_t started = 1;
  try {
    helpers.reserve(pieces);
    for (; started < pieces; ++started) helpers.emplace_back(work, boundary(started), boundary(started + 1));
  } catch (const std::system_error&) {
    // No thread to be had: the pieces not handed out are done here.
  }
  work(0, boundary(1));
  if (started < pieces) work(boundary(started), count);
}

}  // namespace velmora
