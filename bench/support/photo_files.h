#pragma once

#include <string>

namespace velmora::bench {

// Picture files made for the benchmarks, written a row at a time so that making them costs no
// picture's worth of memory. Each returns whether the file was written.

// Smooth light and shade with grain over it, as a photograph has: a JPEG at the given quality.
bool writePhotoJpeg(const std::string& path, int width, int height, int quality);
// The same picture as an 8-bit RGB PNG at the library's default compression.
bool writePhotoPng(const std::string& path, int width, int height);
// An 8-bit RGB PNG of one colour.
bool writePlainPng(const std::string& path, int width, int height);

}  // namespace velmora::bench
