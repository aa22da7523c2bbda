// Takes a picture of an X window (a Windows program's window under Wine) and
// writes it as a PNG file; with --colors, prints how many pixels of each
// colour the picture has (one "RRGGBB count" line per colour, most first);
// with --pixel X Y, prints the colour of that pixel ("RRGGBB").
//
// Usage: window_shot <window id> <picture.png> [--colors | --pixel X Y]
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Table-driven CRC-32 as PNG chunks need it; crc is inverted on entry and exit, so passing an
// earlier result in continues the checksum over more data.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  // Built once, on the first call; each entry is its byte value run through eight shift-and-xor
  // steps.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFU] ^ (crc >> 8);
  return ~crc;
}

// Appends the four bytes most significant first, e.g. 258 becomes 00 00 01 02, the order PNG uses
// for lengths, sizes and CRCs.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Writes length, four-letter type, data and CRC; the CRC covers the type and the data but not the
// length, which is why type and data are first joined in body.
void Chunk(std::vector<std::uint8_t>& png, const char* type,
           const std::vector<std::uint8_t>& data) {
  PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  PutBigEndian(png, Crc32(body.data(), body.size()));
}

// An RGB picture as a PNG whose image data is stored, not compressed: the
// pictures are small, and no library is needed.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgb) {
  // Each scanline gets a leading filter-type byte, so raw holds height * (width * 3 + 1) bytes.
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(y) * width * 3;
    raw.insert(raw.end(), row, row + width * 3);
  }
  std::vector<std::uint8_t> zlib{0x78, 0x01};
  // Adler-32 sum of the uncompressed bytes, which the zlib stream carries after its deflate data.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521U;
    b = (b + a) % 65521U;
  }
  // Splits raw into stored deflate blocks of at most 65535 bytes, the most a 16-bit length holds;
  // the at == 0 test still emits one empty final block when raw is empty.
  for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const std::size_t size = std::min<std::size_t>(65535, raw.size() - at);
    // The block's first header byte is 1 only on the last block: 70000 raw bytes give a 65535-byte
    // block marked 0, then a 4465-byte block marked 1.
    zlib.push_back(at + size >= raw.size() ? 1 : 0);
    // The length, then its ones' complement, each little-endian, as stored blocks require.
    zlib.push_back(static_cast<std::uint8_t>(size & 0xFFU));
    zlib.push_back(static_cast<std::uint8_t>(size >> 8));
    zlib.push_back(static_cast<std::uint8_t>(~size & 0xFFU));
    zlib.push_back(static_cast<std::uint8_t>((~size >> 8) & 0xFFU));
    zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                raw.begin() + static_cast<std::ptrdiff_t>(at + size));
    if (raw.empty()) break;
  }
  PutBigEndian(zlib, (b << 16) | a);

  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  // Bit depth 8 and colour type 2 (truecolour), then default compression, default filtering and no
  // interlace.
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", zlib);
  Chunk(png, "IEND", {});
  return png;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: window_shot <window id> <picture.png> [--colors]\n");
    return 2;
  }
  // Base 0 accepts decimal, hex with a 0x prefix or octal with a leading 0.
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) return 1;
  // xcb replies are allocated with malloc and belong to the caller, so std::free through
  // unique_ptr releases them on every return path.
  std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
      &std::free);
  if (!geometry) return 1;
  const int width = geometry->width;
  const int height = geometry->height;
  // Reads the whole window from its origin, in Z-pixmap format, with every plane requested.
  std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
      xcb_get_image_reply(connection,
                          xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                        geometry->width, geometry->height, ~0U),
                          nullptr),
      &std::free);
  if (!image) return 1;
  // 24-bit visuals give four bytes a pixel, blue first.
  const std::uint8_t* pixels = xcb_get_image_data(image.get());
  std::vector<std::uint8_t> rgb;
  std::map<std::uint32_t, long> counts;
  // Converts each pixel to red, green, blue order for the PNG and counts its colour in the same
  // pass.
  for (int i = 0; i < width * height; ++i) {
    const std::uint8_t* p = pixels + static_cast<std::ptrdiff_t>(i) * 4;
    rgb.insert(rgb.end(), {p[2], p[1], p[0]});
    // The key is 0xRRGGBB: bytes {0x10, 0x20, 0x30} read as blue, green, red give 0x302010,
    // matching the %06X output.
    ++counts[(static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) |
             p[0]];
  }
  const std::vector<std::uint8_t> png = EncodePng(width, height, rgb);
  std::ofstream(argv[2], std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (argc > 3 && std::string(argv[3]) == "--colors") {
    std::vector<std::pair<long, std::uint32_t>> sorted;
    for (const auto& [color, count] : counts) sorted.emplace_back(count, color);
    // Sorting through reverse iterators puts the pairs in descending order, by count and then by
    // colour when counts are equal.
    std::sort(sorted.rbegin(), sorted.rend());
    for (const auto& [count, color] : sorted) std::printf("%06X %ld\n", color, count);
  }
  if (argc > 5 && std::string(argv[3]) == "--pixel") {
    const int x = std::atoi(argv[4]);
    const int y = std::atoi(argv[5]);
    // Out-of-range coordinates exit with status 1, after the PNG has already been written.
    if (x < 0 || y < 0 || x >= width || y >= height) return 1;
    // Row-major, three bytes a pixel: in a 100-wide picture, x 2 and y 1 start at byte (1 * 100 +
    // 2) * 3 = 306.
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                  static_cast<std::size_t>(x)) *
                                 3];
    std::printf("%02X%02X%02X\n", p[0], p[1], p[2]);
  }
  xcb_disconnect(connection);
  return 0;
}
