/*
 * Encodes and decodes eight-bit RGBA images with libpng, reporting failure through the result plus
 * a message when the caller passes an error string. Writing uses the row-by-row interface, whose
 * errors jump back to a setjmp point. Reading uses the simplified png_image interface, which
 * returns a status after each of its two steps.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool WritePng(const std::filesystem::path& file, const Bitmap& image, std::string* error) {
  // Rows are later read straight from this buffer, so its length must match exactly: a 2 by 3
  // image needs 24 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    if (error) *error = "the image is empty or its pixels do not match its size";
    return false;
  }
  File f(std::fopen(file.c_str(), "wb"));
  if (!f) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    if (error) *error = "out of memory";
    return false;
  }
  // With no error handler given above, libpng reports errors by a longjmp to this point, so it
  // must be set before the first call that can write.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (error) *error = "cannot encode " + file.string();
    return false;
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, image.pixel(0, y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Bytes may still sit in the stdio buffer, so a full disk can show up only here.
  if (std::fflush(f.get()) != 0) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

std::optional<Bitmap> ReadPng(const std::filesystem::path& file, std::string* error) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, file.c_str())) {
    if (error) *error = "cannot read " + file.string() + ": " + img.message;
    return std::nullopt;
  }
  // Set before the size is computed: PNG_IMAGE_SIZE depends on it, and libpng converts other pixel
  // layouts to it.
  img.format = PNG_FORMAT_RGBA;
  Bitmap out;
  out.width = static_cast<int>(img.width);
  out.height = static_cast<int>(img.height);
  out.rgba.resize(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr)) {
    if (error) *error = "cannot decode " + file.string() + ": " + img.message;
    png_image_free(&img);
    return std::nullopt;
  }
  return out;
}

}  // namespace engine
