#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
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
// Deflate packs at most 258 bytes into 2 bits.
constexpr double kMostInflatedBytesPerByte = 1032;
// Every 8 x 8 block of a JPEG's sharpest component takes at least one bit of Huffman code.
constexpr double kMostJpegPixelsPerByte = 64 * 8;

/// What a file's header says before a decoder has taken any memory for it.
struct Claim {
  std::int64_t width = 0;
  std::int64_t height = 0;
  /// The fewest bytes that a file of that size could take; 0 where the coding gives no such bound.
  double leastBytes = 0;
  /// The scans of a JPEG, each of which a decoder takes over the whole picture; 0 for other kinds.
  int scans = 0;
};

/// The header of version 3, little-endian.
struct PvrHeader {
  char magic[4];
  std::uint32_t flags;
  char format[8];
  std::uint32_t colorSpace, channelType, height, width, depth, surfaces, faces, mipLevels, metadataSize;
};

bool isSaneSize(std::int64_t width, std::int64_t height) {
  return std::min(width, height) > 0 && std::max(width, height) <= Image::kMaxSide &&
         width * height <= Image::kMaxPixels;
}

std::int64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::int64_t number = 0;
  for (std::size_t i = at; i < at + length; ++i) number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
  return number;
}

/// From the IHDR chunk, which comes first.
std::optional<Claim> claimOfPng(std::string_view bytes) {
  constexpr std::size_t kHeaderEnd = 26;
  if (bytes.size() < kHeaderEnd || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const auto depth = static_cast<int>(bigEndian(bytes, 24, 1));
  // Grey, -, RGB, palette, grey and alpha, -, RGBA.
  constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
  const auto colourType = static_cast<std::size_t>(bigEndian(bytes, 25, 1));
  if (colourType >= std::size(kChannels) || kChannels[colourType] == 0) return std::nullopt;
  Claim claim{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
  const double bitsPerRow = static_cast<double>(claim.width) * depth * kChannels[colourType];
  claim.leastBytes = std::ceil(bitsPerRow / 8) * static_cast<double>(claim.height) / kMostInflatedBytesPerByte;
  return claim;
}

bool isFrameMarker(int marker) {
  // 0xc4, 0xc8 and 0xcc are tables and a reserved marker.
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

/// The scans from `at` on. Their markers are found as a decoder finds them, wherever a 0xff comes before a byte that
/// makes it a marker with a segment, among the coded data or whatever lies between segments; the segments of other
/// markers are skipped, so that what a comment or a table holds is not taken for one.
int countScans(std::string_view bytes, std::size_t at) {
  int scans = 0;
  while (at + 1 < bytes.size()) {
    const auto marker = static_cast<int>(bigEndian(bytes, at + 1, 1));
    if (bytes[at] != '\xff' || marker == 0 || marker == 0xff || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
      ++at;
      continue;
    }
    if (marker == 0xd9 || at + 4 > bytes.size()) break;  // the end of the image
    scans += marker == 0xda;
    // A scan's segment is its header, and its coded data follows.
    at += 2 + static_cast<std::size_t>(bigEndian(bytes, at + 2, 2));
  }
  return scans;
}

/// From the frame header, found by walking the segments before it, and the scans after it.
std::optional<Claim> claimOfJpeg(std::string_view bytes) {
  std::size_t at = 2;  // past the start of the image
  while (at + 1 < bytes.size()) {
    if (bytes[at] != '\xff') return std::nullopt;
    const auto marker = static_cast<int>(bigEndian(bytes, at + 1, 1));
    if (marker == 0xff) {  // padding before a marker
      ++at;
      continue;
    }
    at += 2;
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) continue;  // markers without a segment
    // The image ends, or its data begins, with no frame.
    if (marker == 0xd9 || marker == 0xda || at + 2 > bytes.size()) return std::nullopt;
    if (isFrameMarker(marker)) {
      // Its length, the precision, then the height and the width.
      if (at + 7 > bytes.size()) return std::nullopt;
      Claim claim{bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 3, 2)};
      // Arithmetic coding, from 0xc9 on, can take less than a bit for a block.
      if (marker < 0xc9) claim.leastBytes = static_cast<double>(claim.width * claim.height) / kMostJpegPixelsPerByte;
      claim.scans = countScans(bytes, at + static_cast<std::size_t>(bigEndian(bytes, at, 2)));
      return claim;
    }
    const std::int64_t length = bigEndian(bytes, at, 2);
    if (length < 2) return std::nullopt;
    at += static_cast<std::size_t>(length);
  }
  return std::nullopt;
}

/// Whether the picture is of a size that the game could ship, in a file that could hold it, with no more scans than it
/// could need. A lying header would otherwise have the decoder take all the memory and the time that it claims.
bool isBelievable(const std::optional<Claim>& claim, std::string_view bytes) {
  return claim && isSaneSize(claim->width, claim->height) && claim->leastBytes <= static_cast<double>(bytes.size()) &&
         claim->scans <= Image::kMaxScans;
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

void premultiplyAll(Image& image) {
  std::for_each_n(image.data(), image.getWidth() * image.getHeight(), [](Color& pixel) {
    pixel = pixel.a >= kAsGoodAsOpaque ? pixel.withAlpha(kWhite.a) : premultiplied(pixel);
  });
}

/// libpng's state for one file. When libpng fails it jumps back into the functions that call it, which therefore hold
/// nothing that needs destroying.
struct PngStream {
  explicit PngStream(std::string_view bytes)
      : bytes(bytes),
        png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore)),
        info(png ? png_create_info_struct(png) : nullptr) {}
  ~PngStream() { png_destroy_read_struct(&png, &info, nullptr); }
  PngStream(const PngStream&) = delete;
  PngStream& operator=(const PngStream&) = delete;

  [[noreturn]] static void fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
  static void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

  static void readBytes(png_structp png, png_bytep into, std::size_t size) {
    auto& self = *static_cast<PngStream*>(png_get_io_ptr(png));
    if (size > self.bytes.size() - self.offset) png_error(png, "cut short");
    std::memcpy(into, self.bytes.data() + self.offset, size);
    self.offset += size;
  }

  /// Asks for 8-bit RGBA, whatever the file holds.
  bool readHeader() {
    if (!png || !info) return false;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, this, readBytes);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, kWhite.a, PNG_FILLER_AFTER);
    passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
  }

  /// Each of the passes over these rows.
  bool readRows(png_bytepp rows, png_uint_32 count) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int pass = 0; pass < passes; ++pass) png_read_rows(png, rows, nullptr, count);
    return true;
  }

  std::string_view bytes;
  std::size_t offset = 0;
  png_structp png;
  png_infop info;
  int passes = 1;
};

/// Straight into each band's own pixels: a sheet is the largest thing that a stage loads.
class PngReader final : public ImageReader {
 public:
  static std::unique_ptr<ImageReader> open(std::string_view bytes) {
    if (!isBelievable(claimOfPng(bytes), bytes)) return nullptr;
    auto stream = std::make_unique<PngStream>(bytes);
    if (!stream->readHeader()) return nullptr;
    const auto width = png_get_image_width(stream->png, stream->info);
    const auto height = png_get_image_height(stream->png, stream->info);
    if (!isSaneSize(width, height) || png_get_rowbytes(stream->png, stream->info) != width * sizeof(Color)) {
      return nullptr;
    }
    return std::unique_ptr<ImageReader>(
        new PngReader(std::move(stream), static_cast<int>(width), static_cast<int>(height)));
  }

 protected:
  bool readRows(int top, Image& band) override {
    if (_stream->passes == 1) return readInto(band);
    // The rows of an interlaced file come in several passes over the whole picture, so it is read whole, once.
    if (!_whole) {
      _whole.emplace(getWidth(), getHeight());
      if (!readInto(*_whole)) return false;
    }
    std::memcpy(static_cast<void*>(band.data()), &_whole->at(0, top),
                sizeof(Color) * band.getWidth() * band.getHeight());
    return true;
  }

 private:
  PngReader(std::unique_ptr<PngStream> stream, int width, int height)
      : ImageReader(width, height), _stream(std::move(stream)) {}

  bool readInto(Image& image) {
    _rows.resize(image.getHeight());
    for (int y = 0; y < image.getHeight(); ++y) _rows[y] = reinterpret_cast<png_bytep>(&image.at(0, y));
    return _stream->readRows(_rows.data(), static_cast<png_uint_32>(image.getHeight()));
  }

  std::unique_ptr<PngStream> _stream;
  std::vector<png_bytep> _rows;
  std::optional<Image> _whole;
};

/// Bands of a picture that is decoded whole, which for a JPEG takes three bytes a pixel.
class SurfaceReader final : public ImageReader {
 public:
  static std::unique_ptr<ImageReader> open(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8") || !isBelievable(claimOfJpeg(bytes), bytes)) return nullptr;
    loadCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    Surface surface(IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr, SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface || !isSaneSize(surface->w, surface->h)) return nullptr;
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    return std::unique_ptr<ImageReader>(new SurfaceReader(std::move(surface)));
  }

 protected:
  bool readRows(int top, Image& band) override {
    if (!isRgb(*_surface)) {
      SDL_Rect rows{0, top, band.getWidth(), band.getHeight()};
      return SDL_BlitSurface(_surface.get(), &rows, surfaceOf(band).get(), nullptr) == 0;
    }
    // What a colour JPEG decodes to, done here in a third of the time that SDL's general blit takes.
    for (int y = 0; y < band.getHeight(); ++y) {
      const auto* rgb = static_cast<const std::uint8_t*>(_surface->pixels) + (top + y) * _surface->pitch;
      for (int x = 0; x < band.getWidth(); ++x, rgb += 3) band.at(x, y) = {rgb[0], rgb[1], rgb[2]};
    }
    return true;
  }

 private:
  static bool isRgb(const SDL_Surface& surface) { return surface.format->format == SDL_PIXELFORMAT_RGB24; }

  /// One with no alpha is opaque, and so premultiplied already.
  explicit SurfaceReader(Surface surface)
      : ImageReader(surface->w, surface->h, isRgb(*surface)), _surface(std::move(surface)) {}

  Surface _surface;
};

/// Uncompressed RGBA only, whose alpha is premultiplied already.
class PvrReader final : public ImageReader {
 public:
  static std::unique_ptr<ImageReader> open(std::string_view bytes) {
    auto pvr = inflate(bytes.substr(std::min(kCczHeaderSize, bytes.size())), kMaxPvrSize);
    PvrHeader header;
    if (!pvr || pvr->size() < sizeof header) return nullptr;
    std::memcpy(&header, pvr->data(), sizeof header);
    if (std::memcmp(header.magic, "PVR\3", sizeof header.magic) != 0 ||
        std::memcmp(header.format, "rgba\10\10\10\10", sizeof header.format) != 0 ||
        !isSaneSize(header.width, header.height)) {
      return nullptr;
    }
    const std::size_t start = sizeof header + header.metadataSize;
    if (pvr->size() < start + sizeof(Color) * header.width * header.height) return nullptr;
    return std::unique_ptr<ImageReader>(new PvrReader(std::move(*pvr), start, header.width, header.height));
  }

 protected:
  bool readRows(int top, Image& band) override {
    const std::size_t rowBytes = sizeof(Color) * band.getWidth();
    std::memcpy(static_cast<void*>(band.data()), _texels.data() + _start + rowBytes * top, rowBytes * band.getHeight());
    return true;
  }

 private:
  PvrReader(std::string texels, std::size_t start, int width, int height)
      : ImageReader(width, height, true), _texels(std::move(texels)), _start(start) {}

  std::string _texels;
  std::size_t _start;
};

bool isPvr(std::string_view bytes) { return bytes.starts_with("CCZ!"); }

}  // namespace

std::unique_ptr<ImageReader> ImageReader::open(std::string_view bytes) {
  if (isPvr(bytes)) return PvrReader::open(bytes);
  return bytes.starts_with(kPngSignature) ? PngReader::open(bytes) : SurfaceReader::open(bytes);
}

std::optional<Image> ImageReader::read(int count) {
  const int rows = std::min(count, _height - _rowsRead);
  if (rows <= 0 || _isDamaged) return std::nullopt;
  Image band(_width, rows);
  if (!readRows(_rowsRead, band)) {
    _isDamaged = true;
    return std::nullopt;
  }
  _rowsRead += rows;
  if (!_isPremultiplied) premultiplyAll(band);
  return band;
}

Image::Image(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
  const std::unique_ptr<ImageReader> reader = ImageReader::open(bytes);
  return reader ? reader->read(reader->getHeight()) : std::nullopt;
}

bool Image::savePng(const std::string& path) const {
  loadCodecs();
  const Surface surface = surfaceOf(*this);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
