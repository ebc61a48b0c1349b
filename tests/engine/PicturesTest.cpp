/*
 * Checks how the engine turns picture and sheet files into textures and sprite frames. The helpers
 * build PVR, PNG and JPEG files, some intact and some damaged or claiming too much, and the
 * fixture writes an orange picture and its sheet before each test. The tests pass these through
 * Image, ImageReader and Texture, or by file name through the two caches, and judge the outcome by
 * sizes, reference counts, diagnostics and screenshots. Loading keeps in lockstep with run() until
 * a test calls Worker::setLockstep(false); after that the test has to go on calling run() until
 * its answers are in.
 */
#include <png.h>
#include <zlib.h>

#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "engine/base/Diagnostics.h"
#include "engine/files/Files.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/threads/MainThread.h"
#include "engine/threads/Worker.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

using namespace engine;
using namespace std::string_literals;

namespace {

constexpr Color kOrange{255, 128, 0}, kBlue{0, 0, 255};

// A frame trimmed out of an 80 x 40 source. writeTwins() and the test of the swapped twins replace
// pieces of this text by exact match, so a number or tag changed here must be changed there too:
// when find() misses, replace() throws.
constexpr const char* kSheet = R"(<plist><dict>
  <key>frames</key><dict><key>gem</key><dict>
    <key>frame</key><string>{{4,4},{20,10}}</string>
    <key>sourceColorRect</key><string>{{10,4},{20,10}}</string>
    <key>sourceSize</key><string>{80,40}</string>
    <key>insets</key><string>{1,2,3,4}</string>
  </dict></dict>
  <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string><key>density</key><real>2</real></dict>
</dict></plist>)";

/// One orange texel that claims to be `width` wide.
std::string packPvr(char width) {
  // The s suffix keeps the zero bytes, at the first of which a plain literal would end. `width`
  // and the 23 zeros close a header of 52 bytes, and one texel of four bytes follows. A width of 2
  // thus asks for eight bytes where there are four.
  const std::string pvr =
      "PVR\3\0\0\0\0rgba\10\10\10\10\0\0\0\0\0\0\0\0\1\0\0\0"s + width + std::string(23, 0) + "\xff\x80\0\xff"s;
  std::string packed(compressBound(pvr.size()), 0);
  // Goes in as the room available and comes back as the packed length, by which substr() cuts off
  // the unused tail.
  uLongf size = packed.size();
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(pvr.data()), pvr.size());
  return "CCZ!" + std::string(12, 0) + packed.substr(0, size);
}

/// A PNG of `width` pixels in `format`, one row high unless told; a format with a colour map takes `rows` as its
/// indices.
std::string writePng(png_uint_32 format, png_uint_32 width, const void* rows, const std::vector<Color>& colormap = {},
                     png_uint_32 height = 1) {
  // libpng wants this structure zeroed except for the fields set below.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width;
  png.height = height;
  png.format = format;
  png.colormap_entries = static_cast<png_uint_32>(colormap.size());
  const void* map = colormap.empty() ? nullptr : colormap.data();
  png_alloc_size_t size = 0;
  // This first pass only measures; the second writes into a buffer of that size. The stride of 0
  // stands for rows that follow each other without gaps.
  png_image_write_get_memory_size(png, size, false, rows, 0, map);
  std::string bytes(size, 0);
  EXPECT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, false, rows, 0, map));
  return bytes.substr(0, size);
}

/// Straight alpha; interlaced, whose rows come in seven passes over the whole picture.
std::string writeInterlacedPng(const Image& image) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng takes a plain function pointer, so the lambda can't capture and the string travels as
  // the io pointer. The file arrives in pieces, hence append().
  png_set_write_fn(
      png, &bytes,
      [](png_structp png, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
      },
      nullptr);
  png_set_IHDR(png, info, image.getWidth(), image.getHeight(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Pointers into the image's own texels, one for each row. Nothing is copied, so the image and
  // this vector must outlive png_write_png(). The const_cast only satisfies libpng's signature: a
  // write reads the rows.
  std::vector<png_bytep> rows(image.getHeight());
  for (int y = 0; y < image.getHeight(); ++y)
    rows[y] = reinterpret_cast<png_bytep>(const_cast<Color*>(&image.at(0, y)));
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// Puts the highest byte first: 4000 in two bytes is 0x0F, then 0xA0. Bits above the bytes asked
// for are dropped.
std::string bigEndian(std::uint32_t number, int bytes) {
  std::string text;
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) text += static_cast<char>(number >> shift & 0xff);
  return text;
}

std::string pngChunk(const std::string& type, const std::string& data) {
  // The checksum covers type and data but not the length, and the length counts the data alone. It
  // has to be right, or a decoder could refuse the file as damaged and not for the size it claims.
  const std::string typed = type + data;
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  return bigEndian(static_cast<std::uint32_t>(data.size()), 4) + typed + bigEndian(static_cast<std::uint32_t>(crc), 4);
}

/// The header of an RGBA PNG of that size, over a few rows of data.
std::string lyingPng(std::uint32_t width, std::uint32_t height, bool interlaced) {
  // Thirteen bytes: both sizes, a depth of 8, the RGBA colour type, two zeros for the compression
  // and filter methods, then the interlace flag.
  const std::string header = bigEndian(width, 4) + bigEndian(height, 4) + "\x08\x06\0\0"s + char(interlaced);
  // Holds 4000 zero bytes once inflated, while a single row of 4000 RGBA pixels already takes 4 x
  // 4000 + 1 = 16,001.
  std::string rows(compressBound(4000), 0);
  uLongf size = rows.size();
  compress(reinterpret_cast<Bytef*>(rows.data()), &size, reinterpret_cast<const Bytef*>(std::string(4000, 0).data()),
           4000);
  rows.resize(size);
  return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", rows) + pngChunk("IEND", "");
}

// The length field counts its own two bytes but not the marker, so `data` can have at most 65,533
// bytes.
std::string jpegSegment(char marker, const std::string& data) {
  return "\xff"s + marker + bigEndian(static_cast<std::uint32_t>(data.size() + 2), 2) + data;
}

/// A grey baseline JPEG of that size, whose data stops after a few bytes: a decoder makes up the rest. `padding` bytes
/// of comment come first.
std::string lyingJpeg(std::uint16_t width, std::uint16_t height, std::size_t padding = 0) {
  std::string comments;
  // Splits the padding to fit the 16-bit length of a segment: 130,000 bytes would become 60,000,
  // 60,000 and 10,000. The last step takes exactly what is left, so the unsigned counter ends at 0
  // and can't wrap.
  for (std::size_t left = padding; left > 0; left -= std::min<std::size_t>(left, 60000)) {
    comments += jpegSegment('\xfe', std::string(std::min<std::size_t>(left, 60000), 'x'));
  }
  const std::string quantization = jpegSegment('\xdb', '\0' + std::string(64, 1));
  // A JPEG frame gives its height before its width, the reverse of the parameters here.
  const std::string frame =
      jpegSegment('\xc0', "\x08"s + bigEndian(height, 2) + bigEndian(width, 2) + "\x01\x01\x11\0"s);
  const std::string scan = jpegSegment('\xda', "\x01\x01\0\0\x3f\0"s);
  return "\xff\xd8" + comments + quantization + frame + scan + std::string(16, 0) + "\xff\xd9";
}

/// A grey progressive JPEG of 256 x 256 pixels: the scan of its DC coefficients, then `scans` - 1 that each say, in two
/// bytes, that the rest of every block is empty, and cost a decoder a pass over all 1024 blocks.
std::string progressiveJpeg(int scans) {
  const std::string tables = jpegSegment('\xdb', '\0' + std::string(64, 1)) +
                             // For the DC coefficients, 0 is the code of no difference; for the others, of a run of
                             // 1024 empty blocks.
                             jpegSegment('\xc4', "\x00\x01"s + std::string(15, 0) + '\x00') +
                             jpegSegment('\xc4', "\x10\x01"s + std::string(15, 0) + '\xa0');
  const std::string frame = jpegSegment('\xc2', "\x08\x01\x00\x01\x00\x01\x01\x11\x00"s);
  // The first scan spends one zero bit on each of the 32 x 32 blocks, which makes 1024 / 8 = 128
  // bytes.
  std::string jpeg = "\xff\xd8" + tables + frame + jpegSegment('\xda', "\x01\x01\0\0\0\0"s) + std::string(1024 / 8, 0);
  // The run's code and its ten bits of zeros, then ones to the end of the byte.
  const std::string emptyScan = jpegSegment('\xda', "\x01\x01\0\x01\x3f\0"s) + "\x00\x1f"s;
  // Each further scan adds 12 bytes, ten of segment and two of data, so 10,000 scans fit in about
  // 120 KB. With `scans` at 1 the loop adds nothing.
  for (int scan = 1; scan < scans; ++scan) jpeg += emptyScan;
  return jpeg + "\xff\xd9";
}

/// Taller than a band of decoding: clear sky, then ground that is solid across the bands' seams, then a faint haze.
Image banded() {
  Image image(600, 1000);
  for (int y = 0; y < image.getHeight(); ++y) {
    for (int x = 0; x < image.getWidth(); ++x) {
      const auto shade = static_cast<std::uint8_t>((x + y) % 256);
      // The first 100 columns stay clear beside the ground, so an opacity test that reaches into
      // them must say no.
      if (y >= 300 && y < 900 && x >= 100) image.at(x, y) = {shade, 200, 50};
      // Alpha climbs from 0 in row 900 to 99 in row 999. The colours are not multiplied by it,
      // since the PNG writers above store straight alpha.
      if (y >= 900) image.at(x, y) = {0, shade, 255, static_cast<std::uint8_t>(y % 100)};
    }
  }
  return image;
}

class PicturesTest : public EngineTest {
 protected:
  PicturesTest() {
    // writeAsset() creates an empty file and returns its path, which savePng() then fills.
    Image(32, 32, kOrange).savePng(writeAsset("sheet.png", ""));
    writeAsset("sheet.plist", kSheet);
  }

  /// A sheet of one frame and its picture in the folders "1x" and "dense", told apart by their size: 16 texels wide at
  /// one to a design pixel, 32 at two. Gives the width of each picture by its path.
  std::map<std::string, float> writeTwins(const std::string& sheet, const std::string& frame) const {
    std::map<std::string, float> widths;
    // The list takes its type from the first entry, so the second can do with bare braces.
    for (const auto& [folder, density] : {std::pair{"1x/"s, 1}, {"dense/"s, 2}}) {
      std::string plist = kSheet;
      for (const auto& [from, to] : {std::pair{"gem"s, frame},
                                     {"sheet.png"s, sheet + ".png"},
                                     {"<real>2</real>"s, "<real>" + std::to_string(density) + "</real>"}}) {
        plist.replace(plist.find(from), from.size(), to);
      }
      writeAsset(folder + sheet + ".plist", plist);
      const std::string picture = writeAsset(folder + sheet + ".png", "");
      Image(16 * density, 16 * density, kOrange).savePng(picture);
      widths[picture] = 16.0f * density;
    }
    // Adds just the one folder. A test that wants the coarse twin found first has to prefer "1x"
    // itself.
    files::addSearchPath("dense");
    return widths;
  }

  SpriteFrameCache& frames = SpriteFrameCache::get();
};

TEST_F(PicturesTest, TrimmedDenseFramesMeasureInDesignPixels) {
  ASSERT_TRUE(frames.addSheet("sheet.plist"));
  writeAsset("gem.pvr.ccz", packPvr(1));  // the frame wins over a file of its name
  auto* gem = scene()->createChild<Sprite>("gem");
  gem->setAnchorPoint(anchor::kBottomLeft);
  // The source size of 80 x 40 texels, halved by the density of 2.
  EXPECT_EQ(gem->getContentSize(), (Size{40, 20}));
  // The insets run left, top, right, bottom and are design pixels already, so the density doesn't
  // divide them: 40 - 1 - 3 = 36 wide and 20 - 2 - 4 = 14 high.
  EXPECT_EQ(gem->getFrame()->getCenterRect(), (Rect{1, 2, 36, 14}));
  // The trimmed part starts 10 / 2 = 5 from the left. It lies 4 texels below the top of the
  // source, which puts it (40 - 4 - 10) / 2 = 13 above the bottom, as screen points count upwards.
  EXPECT_EQ(Screenshot().getInkBox(), (Rect{5, 13, 10, 5}));
}

TEST_F(PicturesTest, PngsOfEveryKindDecodeToPremultipliedTexels) {
  const std::vector<Color> pixels{kOrange, {0, 200, 100, 128}, {10, 20, 30, 0}, {90, 60, 30, 253}};
  // The half-clear texel is scaled, 200 x 128 / 255 giving 100, and the clear one loses its
  // colour. Alpha 253 counts as opaque: it becomes 255 and the colour stays, where scaling would
  // have turned 90 into 89.
  const std::vector<Color> expected{kOrange, {0, 100, 50, 128}, {0, 0, 0, 0}, {90, 60, 30, 255}};
  const std::uint8_t indices[] = {0, 1, 2, 3};
  const std::uint8_t rgb[] = {255, 128, 0, 90, 60, 30};
  const std::map<std::string, std::pair<std::string, std::vector<Color>>> files{
      {"true colour", {writePng(PNG_FORMAT_RGBA, 4, pixels.data()), expected}},
      {"palette", {writePng(PNG_FORMAT_RGBA_COLORMAP, 4, indices, pixels), expected}},
      {"no alpha", {writePng(PNG_FORMAT_RGB, 2, rgb), {kOrange, {90, 60, 30}}}}};
  for (const auto& [kind, file] : files) {
    const std::optional<Image> image = Image::decode(file.first);
    ASSERT_TRUE(image) << kind;
    EXPECT_EQ((std::vector(image->data(), image->data() + image->getWidth())), file.second) << kind;
  }
}

TEST_F(PicturesTest, APictureReadInBandsIsTheTextureOfThePictureReadWhole) {
  const Image picture = banded();
  const std::string png = writePng(PNG_FORMAT_RGBA, picture.getWidth(), picture.data(), {}, picture.getHeight());
  const Image whole = Image::decode(png).value();
  const auto shoot = [](const RefPtr<Texture>& texture) {
    scene()->removeAllChildren();
    auto* sprite = scene()->createChild<Sprite>(makeRef<SpriteFrame>(texture).get());
    sprite->setAnchorPoint(anchor::kBottomLeft);
    // Brings all 1000 rows into the shot, so that a fault at any seam between bands can show. In a
    // window 720 high the scale is 0.72.
    sprite->setScale(winSize().height / texture->getSize().height);
    return Screenshot().getImage();
  };
  const auto expected = makeRef<Texture>(whole);
  const Image expectedShot = shoot(expected);

  for (const std::string& file : {png, writeInterlacedPng(picture)}) {
    const std::unique_ptr<ImageReader> reader = ImageReader::open(file);
    const RefPtr<Texture> texture = Texture::read(*reader);
    ASSERT_TRUE(texture);
    const auto& patches = texture->getPatches();
    // An ASSERT, because the loop below uses one index for both lists.
    ASSERT_EQ(patches.size(), expected->getPatches().size());
    for (std::size_t i = 0; i < patches.size(); ++i) {
      EXPECT_EQ(patches[i].area, expected->getPatches()[i].area);
      EXPECT_EQ(patches[i].opaque, expected->getPatches()[i].opaque);
    }
    // The first area starts ten rows above the ground and the last begins in the clear columns, so
    // neither is solid. The middle one, rows 310 to 889, lies wholly in the ground and runs across
    // the seams.
    for (const Rect texels : {Rect::of(120, 290, 200, 100), Rect::of(120, 310, 200, 580), Rect::of(0, 500, 200, 8)}) {
      EXPECT_EQ(texture->getOpacity().isOpaque(texels), expected->getOpacity().isOpaque(texels));
    }
    const Image shot = shoot(texture);
    EXPECT_TRUE(std::equal(shot.data(), shot.data() + shot.getWidth() * shot.getHeight(), expectedShot.data()));
  }
  // Without this, two textures that wrongly called everything clear would still agree in the loop
  // above.
  EXPECT_TRUE(expected->getOpacity().isOpaque(Rect::of(120, 310, 200, 580)));
}

TEST_F(PicturesTest, AGreyTextureDrawsAsTheSameTexelsInColour) {
  Image grey(7, 5);  // rows of an odd width
  for (int y = 0; y < grey.getHeight(); ++y) {
    for (int x = 0; x < grey.getWidth(); ++x) {
      // Fits a byte, as the last texel gets 40 x 4 + 5 x 6 = 190. Four equal channels are white
      // premultiplied by that alpha, so over black the grey on screen equals the alpha.
      const auto alpha = static_cast<std::uint8_t>(40 * y + 5 * x);
      grey.at(x, y) = {alpha, alpha, alpha, alpha};
    }
  }
  std::vector<Image> shots;
  for (const Texture::Texels texels : {Texture::Texels::Colour, Texture::Texels::Grey}) {
    scene()->removeAllChildren();
    auto* sprite = scene()->createChild<Sprite>(makeRef<SpriteFrame>(makeRef<Texture>(grey, texels)).get());
    sprite->setAnchorPoint(anchor::kBottomLeft);
    sprite->setScale(10);
    const Screenshot shot;
    // At a scale of 10, x = 35 falls in column 3 and y = 5 in row 4, the lowest: 40 x 4 + 5 x 3 =
    // 175.
    EXPECT_TRUE(shot.shows({35, 5}, {175, 175, 175}));  // the bottom row, halfway along
    shots.push_back(shot.getImage());
  }
  EXPECT_TRUE(
      std::equal(shots[0].data(), shots[0].data() + shots[0].getWidth() * shots[0].getHeight(), shots[1].data()));
}

TEST_F(PicturesTest, DamagedFilesAreReportedAndShowNothing) {
  // A control: with a width of 1 this file decodes, so the width of 2 below fails for its absent
  // texel and not for the way it is packed.
  ASSERT_EQ(Image::decode(packPvr(1)).value().at(0, 0), kOrange);
  const Image picture = banded();
  const std::string tall = writePng(PNG_FORMAT_RGBA, picture.getWidth(), picture.data(), {}, picture.getHeight());
  // The tall picture loses its last quarter. Its header and first rows are intact, so the failure
  // comes part of the way through decoding.
  const std::map<std::string, std::string> damaged{{"cut.png", files::read("sheet.png")->substr(0, 60)},
                                                   {"cut between bands.png", tall.substr(0, tall.size() * 3 / 4)},
                                                   {"empty.png", ""},
                                                   {"noise.jpg", "\xff\xd8\xff\xe0 noise"},
                                                   {"short.pvr.ccz", packPvr(2)},
                                                   {"stub.pvr.ccz", "CCZ!"}};
  for (const auto& [name, bytes] : damaged) {
    writeAsset(name, bytes);
    EXPECT_EQ(scene()->createChild<Sprite>(name)->getFrame(), nullptr) << name;
  }
  // These 100 characters break off inside the frame's first rectangle.
  writeAsset("cut.plist", std::string(kSheet, 100));
  EXPECT_FALSE(frames.addSheet("cut.plist"));
  scene()->createChild<Sprite>("absent");
  // One report for each of the six damaged pictures, plus cut.plist and "absent", makes eight.
  EXPECT_EQ(diagnostics::getMissing().size(), damaged.size() + 2);
  EXPECT_EQ(Screenshot().getStats().drawCalls, 0);
}

// A header may claim far more than its file holds, and a decoder would take the memory and the time that it claims.
TEST_F(PicturesTest, APictureLargerThanItsFileCanHoldIsRefusedBeforeItIsDecoded) {
  // 16 MiB of equal texels, which deflate packs at close to its best ratio of about 1000 to 1. The
  // check on size has to leave room for such a file.
  const std::vector<Color> clear(2048 * 2048);
  // By these labels 4000 x 4000, 16 million pixels, is within the limit and 5000 x 5000, 25
  // million, beyond it. The last file is padded with 50,000 bytes so that its length can't be the
  // reason for refusing it.
  const std::pair<const char*, std::string> refused[] = {
      {"interlaced, over the limit", lyingPng(8192, 8192, true)},
      {"in the limit, from a hundred bytes", lyingPng(4000, 4000, false)},
      {"a JPEG from a hundred bytes", lyingJpeg(4000, 4000)},
      {"a JPEG with the bytes for it, but over the limit", lyingJpeg(5000, 5000, 50'000)},
  };
  for (const auto& [lie, bytes] : refused) EXPECT_EQ(ImageReader::open(bytes), nullptr) << lie;

  // The data of the small JPEG stops early too, yet open() has to accept it: a short body alone is
  // no ground for refusal.
  const std::pair<const char*, std::string> believed[] = {
      {"a small JPEG", lyingJpeg(64, 64)},
      {"the most that a PNG packs into its length", writePng(PNG_FORMAT_RGBA, 2048, clear.data(), {}, 2048)},
  };
  for (const auto& [truth, bytes] : believed) EXPECT_NE(ImageReader::open(bytes), nullptr) << truth;
}

// Each scan of a progressive JPEG is a pass over the whole picture, which a few bytes can ask for: 10,000 scans of a
// 4096 x 4096 picture took some 20 s to decode.
TEST_F(PicturesTest, AJpegOfMoreScansThanAPictureNeedsIsRefusedBeforeItIsDecoded) {
  // Tries both sides of the limit: kMaxScans itself is allowed and one more is not.
  const std::pair<int, bool> cases[] = {
      {1, true}, {10, true}, {Image::kMaxScans, true}, {Image::kMaxScans + 1, false}, {10'000, false}};
  for (const auto& [scans, believed] : cases) {
    EXPECT_EQ(ImageReader::open(progressiveJpeg(scans)) != nullptr, believed) << scans;
  }
  // With every coefficient at zero, a JPEG block decodes to mid-grey, 128.
  EXPECT_EQ(Image::decode(progressiveJpeg(10)).value().at(200, 100), (Color{128, 128, 128}));

  writeAsset("scans.jpg", progressiveJpeg(10'000));
  EXPECT_EQ(scene()->createChild<Sprite>("scans.jpg")->getFrame(), nullptr);
  // The list holds this name alone: a refusal by ImageReader itself, as in the loop above, leaves
  // no report, while a load by file name does.
  EXPECT_EQ(diagnostics::getMissing(), std::vector<std::string>{"scans.jpg"});
}

TEST_F(PicturesTest, EmptyingTheCachesSparesWhatIsInUse) {
  frames.addSheet("sheet.plist");
  auto* gem = scene()->createChild<Sprite>("gem");
  // The sprite still shows the frame, so this purge must leave both the frame and its texture in
  // their caches.
  frames.removeUnused();
  EXPECT_EQ(frames.findFrame("gem"), gem->getFrame());
  EXPECT_EQ(TextureCache::get().load("sheet.png"), gem->getFrame()->getTexture());

  gem->removeFromParent();
  run();
  frames.removeUnused();
  // Empties the file on disk, so a texture returned by the load below could only be a leftover in
  // the cache.
  writeAsset("sheet.png", "");
  EXPECT_EQ(frames.findFrame("gem"), nullptr);
  EXPECT_EQ(TextureCache::get().load("sheet.png"), nullptr);
}

TEST_F(PicturesTest, LoadsOnAThreadWhileTheCacheIsEmptied) {
  Worker::setLockstep(false);
  // A multiset, because the two loads of sheet.png must each get an answer. It has no lock, so the
  // callbacks have to come on this thread, from within run().
  std::multiset<std::pair<std::string, bool>> answers;
  for (const char* file : {"sheet.png", "absent.png", "sheet.png"}) {
    // `file` is copied into the callback since the loop variable is gone by the time it runs;
    // `answers` outlives the wait below.
    TextureCache::get().loadAsync(
        file, [&, file](Texture* texture) { answers.emplace(file, texture && texture->getSize().width == 32); });
  }
  for (; answers.size() < 3; std::this_thread::yield()) {
    // Can fall between a worker's finish and the callback, when no sprite holds the texture yet.
    // The load itself has to keep it.
    TextureCache::get().removeUnused();
    run();
  }
  EXPECT_EQ(answers, (decltype(answers){{"absent.png", false}, {"sheet.png", true}, {"sheet.png", true}}));
}

TEST_F(PicturesTest, SwapsASheetForItsTwinReadOnThreadsWhileTheCacheIsEmptied) {
  // The sheet again, and its twin at one texel to a design pixel in blue, found first while its folder is preferred.
  std::string dense = kSheet;
  // 9 is the length of "sheet.png". Both sheets name their picture gems.png, so the folder alone
  // decides which one is meant.
  dense.replace(dense.find("sheet.png"), 9, "gems.png");
  std::string twin = dense;
  // Halves the texel figures together with the density, so both twins describe the same 40 x 20
  // design pixels. The insets stay, being design pixels already.
  for (const auto& [from, to] : {std::pair{"{{4,4},{20,10}}"s, "{{2,2},{10,5}}"s},
                                 {"{{10,4},{20,10}}"s, "{{5,2},{10,5}}"s},
                                 {"{80,40}"s, "{40,20}"s},
                                 {"<real>2</real>"s, "<real>1</real>"s}}) {
    twin.replace(twin.find(from), from.size(), to);
  }
  writeAsset("dense/gems.plist", dense);
  Image(32, 32, kOrange).savePng(writeAsset("dense/gems.png", ""));
  writeAsset("1x/gems.plist", twin);
  Image(16, 16, kBlue).savePng(writeAsset("1x/gems.png", ""));
  files::addSearchPath("dense");
  files::preferSearchPath("1x", true);
  ASSERT_TRUE(frames.addSheet("gems.plist"));
  const RefPtr<Sprite> gem = create<Sprite>("gem");
  // Keeps the coarse texture alive after its replacement: the loop below compares addresses, and
  // the last check reads its count, in which this reference is the 1.
  RefPtr<Texture> coarse = gem->getFrame()->getTexture();
  ASSERT_EQ(coarse->getSize().width, 16);

  Worker::setLockstep(false);
  files::preferSearchPath("1x", false);
  frames.reloadSheets();
  // The swap lands on some later tick. After 10,000 tries the loop gives up, so a swap that
  // doesn't come fails the checks below and doesn't hang the test.
  for (int tries = 0; gem->getFrame()->getTexture() == coarse && tries < 10000; std::this_thread::yield(), ++tries) {
    frames.removeUnused();
    run();
  }
  const SpriteFrame& frame = *gem->getFrame();
  EXPECT_EQ(frame.getTexture()->getSize().width, 32);
  EXPECT_EQ(frame.getDensity(), 2);
  EXPECT_EQ(frame.getSize(), (Size{40, 20}));
  EXPECT_EQ(frame.getCenterRect(), (Rect{1, 2, 36, 14}));
  EXPECT_EQ(frames.findFrame("gem"), &frame);
  EXPECT_EQ(coarse->getReferenceCount(), 1) << "nothing else holds the coarse texture";
}

TEST_F(PicturesTest, AReloadOverruledByTheNextLetsGoOfTheTexturesItRead) {
  writeTwins("gems", "gem");
  files::preferSearchPath("1x", true);
  ASSERT_TRUE(frames.addSheet("gems.plist"));
  const RefPtr<Sprite> gem = create<Sprite>("gem");
  const Texture* coarse = gem->getFrame()->getTexture();

  // To the whole screen and straight back, before the first reload is in. In lockstep a reload reads its sheets in the
  // next tick, so the way back waits in that tick's queue until the first has read its own.
  files::preferSearchPath("1x", false);
  frames.reloadSheets();
  RefPtr<Texture> fine;
  // Loads by the path in the folder, so the search order doesn't matter, and takes hold of the
  // fine texture before the way back can drop it. The reference to `fine` stays valid because
  // run(2) runs this before the test returns.
  mainThread::post([&fine] {
    fine = TextureCache::get().load("dense/gems.png");
    files::preferSearchPath("1x", true);
  });
  frames.reloadSheets();
  run(2);
  ASSERT_EQ(fine->getSize().width, 32);
  EXPECT_EQ(gem->getFrame()->getTexture(), coarse);
  EXPECT_EQ(gem->getFrame()->getDensity(), 1);
  EXPECT_EQ(fine->getReferenceCount(), 1) << "nothing else holds the texture of the overruled reload";
}

TEST_F(PicturesTest, PicturesAndSheetsReadOnThreadsWhileTheFoldersChangeAreKeptUnderTheFilesTheyCameFrom) {
  constexpr int kSheets = 32;
  constexpr int kRounds = 10;
  std::map<std::string, float> widths;
  // merge() moves the entries over, and as the paths differ by sheet none is left behind. It ends
  // with 32 x 2 = 64 paths.
  for (int i = 0; i < kSheets; ++i) widths.merge(writeTwins("s" + std::to_string(i), "f" + std::to_string(i)));
  Worker::setLockstep(false);
  std::atomic<bool> done = false;
  // Flips the folder order without pause while sheets and pictures are being found. No check from
  // here to join() may return early, since destroying a running std::thread ends the process;
  // misfits are therefore counted and judged at the end.
  std::thread switcher([&done] {
    for (bool preferred = true; !done; preferred = !preferred) files::preferSearchPath("1x", preferred);
  });

  int misfiled = 0;
  for (int round = 0; round < kRounds; ++round) {
    // The callbacks write to this counter of the round, so the wait below has to last until the
    // final one has run.
    int answers = 0;
    for (int i = 0; i < kSheets; ++i) {
      TextureCache::get().loadAsync("s" + std::to_string(i) + ".png", [&answers](Texture*) { ++answers; });
    }
    for (int i = 0; i < kSheets; ++i) frames.addSheet("s" + std::to_string(i) + ".plist");
    while (answers < kSheets) {
      run();
      std::this_thread::yield();
    }
    for (int i = 0; i < kSheets; ++i) {
      const SpriteFrame* frame = frames.findFrame("f" + std::to_string(i));
      // A sheet must get the picture of its own folder: 16 texels at density 1 or 32 at 2. A
      // coarse sheet with the dense picture would give 32 against 16.
      misfiled += frame->getTexture()->getSize().width != 16 * frame->getDensity();
    }
    // Asks by full path, so a picture read from one folder but cached under the other shows as 32
    // where 16 is due, or the reverse.
    for (const auto& [path, width] : widths) misfiled += TextureCache::get().load(path)->getSize().width != width;
    run();  // lets go of the texels sent to GL
    // Empties the caches, so that the next round has to read the files again.
    frames.removeUnused();
  }
  done = true;
  switcher.join();
  // A round checks 32 frames and 64 paths, which is kSheets * 3 = 96, or 960 over ten rounds.
  EXPECT_EQ(misfiled, 0) << "of " << kRounds * kSheets * 3 << " sheets and pictures";
}

TEST_F(PicturesTest, DecodesOnAllItsThreadsAtOnce) {
  constexpr int kPictures = 64;
  const std::string picture = files::read("sheet.png").value();
  // One picture under 64 names, as repeated loads of a single name could be answered by one
  // decode.
  for (int i = 0; i < kPictures; ++i) writeAsset("p" + std::to_string(i) + ".png", picture);
  Worker::setLockstep(false);
  std::vector<bool> answers;
  for (int i = 0; i < kPictures; ++i) {
    TextureCache::get().loadAsync("p" + std::to_string(i) + ".png",
                                  [&answers](Texture* texture) { answers.push_back(texture != nullptr); });
  }
  for (; answers.size() < kPictures; std::this_thread::yield()) run();
  EXPECT_EQ(answers, std::vector<bool>(kPictures, true));
}

TEST_F(PicturesTest, APictureSentToGlAsItLandsDrawsAndTakesNewTexelsLikeOneSentOnItsFirstDraw) {
  Screenshot();  // the renderer now holds the context
  const RefPtr<Texture> texture = TextureCache::get().load("sheet.png");
  // Gives the texture its chance to go to GL before any sprite has drawn it.
  run();
  // Comes after the upload and before the first draw. A write that changed nothing but the texels
  // in memory would leave the corner orange.
  texture->write(0, 0, Image(8, 8, kBlue));
  auto* sheet = scene()->createChild<Sprite>("sheet.png");
  sheet->setAnchorPoint(anchor::kBottomLeft);
  const Screenshot shot;
  EXPECT_EQ(shot.getInkBox(), (Rect{0, 0, 32, 32}));
  // y = 30 is two below the top of the 32-high picture, so inside the 8 blue rows; (20, 10) lies
  // outside them.
  EXPECT_TRUE(shot.shows({2, 30}, kBlue));
  EXPECT_TRUE(shot.shows({20, 10}, kOrange));
}

}  // namespace
