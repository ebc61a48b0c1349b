#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/files/Codecs.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBitsPerPixel = 8 * sizeof(Color);
constexpr std::size_t kCczHeaderSize = 16;
constexpr std::size_t kMaxPvrSize = 64 << 20;
// A palette leaves solid areas a shade short of opaque, which would have them blended.
constexpr std::uint8_t kAsGoodAsOpaque = 252;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

/// The header of version 3, little-endian.
struct PvrHeader {
  char magic[4];
  std::uint32_t flags;
  char format[8];
  std::uint32_t colorSpace, channelType, height, width, depth, surfaces, faces, mipLevels, metadataSize;
};

bool isSaneSize(std::int64_t width, std::int64_t height) {
  return std::min(width, height) > 0 && std::max(width, height) <= Image::kMaxSide;
}

void loadCodecs() {
  static std::once_flag once;
  std::call_once(once, [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // SDL shares one description of each RGB pixel format among all its surfaces and frees it with the last of them,
    // under a spin lock that ThreadSanitizer cannot see. Those that decoding makes are held here for good, so that no
    // decoder frees one while another takes it.
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24}) SDL_AllocFormat(format);
  });
}

/// A surface over the image's own pixels.
Surface surfaceOf(const Image& image) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.data()), image.getWidth(), image.getHeight(),
                                             kBitsPerPixel, image.getWidth() * sizeof(Color), SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

/// Uncompressed RGBA only, whose alpha is premultiplied already.
std::optional<Image> decodePackedPvr(std::string_view bytes) {
  const auto pvr = inflate(bytes.substr(std::min(kCczHeaderSize, bytes.size())), kMaxPvrSize);
  PvrHeader header;
  if (!pvr || pvr->size() < sizeof header) return std::nullopt;
  std::memcpy(&header, pvr->data(), sizeof header);
  if (std::memcmp(header.magic, "PVR\3", sizeof header.magic) != 0 ||
      std::memcmp(header.format, "rgba\10\10\10\10", sizeof header.format) != 0 ||
      !isSaneSize(header.width, header.height)) {
    return std::nullopt;
  }
  const std::size_t start = sizeof header + header.metadataSize;
  const std::size_t size = sizeof(Color) * header.width * header.height;
  if (pvr->size() < start + size) return std::nullopt;
  Image image(header.width, header.height);
  std::memcpy(static_cast<void*>(image.data()), pvr->data() + start, size);
  return image;
}

Image premultiplyAll(Image image) {
  std::for_each_n(image.data(), image.getWidth() * image.getHeight(), [](Color& pixel) {
    pixel = pixel.a >= kAsGoodAsOpaque ? pixel.withAlpha(kWhite.a) : premultiplied(pixel);
  });
  return image;
}

/// Straight into the image's own pixels: a sheet is the largest thing that a stage loads, and is never held twice.
std::optional<Image> decodePng(std::string_view bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  if (!isSaneSize(png.width, png.height)) {
    png_image_free(&png);
    return std::nullopt;
  }
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.data(), 0, nullptr)) return std::nullopt;
  return premultiplyAll(std::move(image));
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
  loadCodecs();
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  Surface surface(IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr, SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!surface || !isSaneSize(surface->w, surface->h)) return std::nullopt;

  Image image(surface->w, surface->h);
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(surface.get(), nullptr, surfaceOf(image).get(), nullptr) != 0) return std::nullopt;
  return premultiplyAll(std::move(image));
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
  if (bytes.starts_with("CCZ!")) return decodePackedPvr(bytes);
  return bytes.starts_with(kPngSignature) ? decodePng(bytes) : decodeJpeg(bytes);
}

bool Image::savePng(const std::string& path) const {
  loadCodecs();
  const Surface surface = surfaceOf(*this);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
