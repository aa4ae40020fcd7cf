#pragma once

#include <cstddef>
#include <functional>

namespace velmora {

// Runs work(first, last) over consecutive ranges that together make [0, count), one range per
// core, and returns when all are done. For whole-picture work whose pieces write memory of their
// own: the first touches of fresh pages, which dominate such work, then run on every core at
// once. The work must not touch a PixelBuffer's bands or groups, only pixel memory it was given.
void splitAmongCores(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace velmora
