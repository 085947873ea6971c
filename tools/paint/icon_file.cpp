/*
 * Turns painted pictures into palette icons and writes them as .ico or PNG files. Quantize derives
 * a palette from the picture while ToPalette takes a given one; both then let AssignNearest choose
 * the index of each opaque pixel. The writers read the resulting IndexedIcon, whose index and
 * opaque arrays run row by row from the top. Only the picture's width is read as the size, so
 * pictures must be square.
 */
#include "tools/paint/icon_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "stb_image_write.h"

namespace paint {

namespace {

// A group of pixel colours for the median cut. Repeated colours are kept, so common ones weigh
// more in splits and averages. Channel returns -1 for an empty box or one of a single colour,
// which marks it as impossible to split; on a tie the earlier channel wins.
struct Box {
  std::vector<PaletteColor> colors;
  int Channel() const {
    // The channel with the widest spread is the one to split.
    int best = 0, spread = -1;
    for (int ch = 0; ch < 3; ++ch) {
      int lo = 255, hi = 0;
      for (const PaletteColor& c : colors) {
        const int v = ch == 0 ? c.r : ch == 1 ? c.g : c.b;
        lo = std::min(lo, v), hi = std::max(hi, v);
      }
      if (hi - lo > spread) spread = hi - lo, best = ch;
    }
    return spread > 0 ? best : -1;
  }
};

// Reads the value of a given channel, whereas Box::Channel chooses which channel to use.
int Channel(const PaletteColor& c, int ch) { return ch == 0 ? c.r : ch == 1 ? c.g : c.b; }

PaletteColor ToBytes(Color c) {
  // Clamping comes first because the cast would wrap: 1.2 * 255 = 306 would end up as 50.
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b)};
}

// Low byte first, as the .ico format requires: 0x0128 is stored as 28 01.
void Put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

// Opaque pixels take the nearest of entries 0..used-1 (black included: it is a real colour too).
void AssignNearest(IndexedIcon& icon, const std::vector<PaletteColor>& pixels, int used) {
  // Transparent pixels are skipped below and so keep index 0.
  icon.index.assign(pixels.size(), 0);
  for (size_t i = 0; i < pixels.size(); ++i) {
    if (!icon.opaque[i]) continue;
    int best = 0, dist = 1 << 30;
    for (int p = 0; p < used; ++p) {
      const int dr = pixels[i].r - icon.palette[p].r, dg = pixels[i].g - icon.palette[p].g,
                db = pixels[i].b - icon.palette[p].b;
      // Green differences count most and blue least. The largest possible sum is 9 * 255 * 255 =
      // 585225, well below the starting distance of 1 << 30.
      const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      // The strict comparison lets the lowest index win when entries are equally near.
      if (d < dist) dist = d, best = p;
    }
    icon.index[i] = static_cast<std::uint8_t>(best);
  }
}

}  // namespace

// colours must be at least 2, since even a single box fills entry 1, and at most 256, since an
// index is one byte.
IndexedIcon Quantize(const Canvas& picture, const Mask& opaque, int colours) {
  IndexedIcon icon;
  icon.size = picture.width();
  const int n = icon.size * icon.size;
  std::vector<PaletteColor> pixels(n);
  std::vector<PaletteColor> lit;
  icon.opaque.resize(n);
  for (int i = 0; i < n; ++i) {
    // A pixel at least half covered counts as opaque; the icon has no partial transparency.
    icon.opaque[i] = opaque.at(i % icon.size, i / icon.size) >= 0.5f;
    pixels[i] = ToBytes(picture.at(i % icon.size, i / icon.size));
    if (icon.opaque[i]) lit.push_back(pixels[i]);
  }
  // Median cut over the opaque pixels into colours - 1 boxes; entry 0 is the transparent black.
  std::vector<Box> boxes{{lit}};
  // Each round halves the fullest box that still holds different colours. The loop ends early when
  // none is left, so a picture with few colours yields fewer boxes.
  while (static_cast<int>(boxes.size()) < colours - 1) {
    size_t pick = boxes.size();
    for (size_t i = 0; i < boxes.size(); ++i)
      if (boxes[i].colors.size() > 1 && boxes[i].Channel() >= 0 &&
          (pick == boxes.size() || boxes[i].colors.size() > boxes[pick].colors.size()))
        pick = i;
    if (pick == boxes.size()) break;
    const int ch = boxes[pick].Channel();
    std::vector<PaletteColor>& v = boxes[pick].colors;
    // A stable sort keeps equal values in pixel order, so the split does not depend on the
    // library's sorting method.
    std::stable_sort(v.begin(), v.end(), [ch](PaletteColor a, PaletteColor b) { return Channel(a, ch) < Channel(b, ch); });
    // The upper half is copied out before the resize drops it; five colours split into two and
    // three. push_back comes last because it may move the boxes and leave v dangling.
    Box upper{{v.begin() + v.size() / 2, v.end()}};
    v.resize(v.size() / 2);
    boxes.push_back(std::move(upper));
  }
  icon.palette.assign(colours, PaletteColor{});
  for (size_t i = 0; i < boxes.size(); ++i) {
    long r = 0, g = 0, b = 0;
    for (const PaletteColor& c : boxes[i].colors) r += c.r, g += c.g, b += c.b;
    // With no opaque pixels the single box is empty, and k = 1 avoids dividing by zero. Adding k /
    // 2 rounds to nearest: a sum of 5 over 2 colours gives 3.
    const long k = std::max<long>(1, static_cast<long>(boxes[i].colors.size()));
    icon.palette[i + 1] = {static_cast<std::uint8_t>((r + k / 2) / k), static_cast<std::uint8_t>((g + k / 2) / k),
                           static_cast<std::uint8_t>((b + k / 2) / k)};
  }
  // Only black and the filled entries take part. A pixel may land on another box's average if that
  // is nearer.
  AssignNearest(icon, pixels, static_cast<int>(boxes.size()) + 1);
  return icon;
}

IndexedIcon ToPalette(const Canvas& picture, const Mask& opaque, const std::vector<PaletteColor>& palette) {
  IndexedIcon icon;
  icon.size = picture.width();
  const int n = icon.size * icon.size;
  std::vector<PaletteColor> pixels(n);
  icon.opaque.resize(n);
  for (int i = 0; i < n; ++i) {
    icon.opaque[i] = opaque.at(i % icon.size, i / icon.size) >= 0.5f;
    pixels[i] = ToBytes(picture.at(i % icon.size, i / icon.size));
  }
  icon.palette = palette;
  AssignNearest(icon, pixels, static_cast<int>(palette.size()));
  return icon;
}

// Built on the first call and kept until the program ends, so the reference stays valid. Indexes
// refer to this order.
const std::vector<PaletteColor>& VgaPalette() {
  static const std::vector<PaletteColor> p{
      {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
      {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
      {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  return p;
}

// The image bodies are built first because the directory ahead of them needs their sizes and
// offsets.
void WriteIco(const std::vector<IndexedIcon>& images, int bits, const std::string& path) {
  std::vector<std::uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<int>(images.size()));
  std::vector<std::vector<std::uint8_t>> bodies;
  for (const IndexedIcon& icon : images) {
    const int s = icon.size, entries = 1 << bits;
    // Rows are padded to whole 4-byte units. A 16-pixel icon at 4 bits takes 8 bytes per colour
    // row and 4 per mask row.
    const int xor_stride = ((s * bits + 31) / 32) * 4, and_stride = ((s + 31) / 32) * 4;
    std::vector<std::uint8_t> b;
    // BITMAPINFOHEADER; the height counts the colour rows and the mask rows together.
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(s));
    Put32(b, static_cast<std::uint32_t>(2 * s));
    Put16(b, 1);
    Put16(b, bits);
    Put32(b, 0);
    Put32(b, static_cast<std::uint32_t>((xor_stride + and_stride) * s));
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, static_cast<std::uint32_t>(entries));
    Put32(b, 0);
    // The table has 1 << bits entries whatever the palette's length: a short palette is filled up
    // with black. Entries are stored blue, green, red, then a zero.
    for (int i = 0; i < entries; ++i) {
      const PaletteColor c = i < static_cast<int>(icon.palette.size()) ? icon.palette[i] : PaletteColor{};
      b.insert(b.end(), {c.b, c.g, c.r, 0});
    }
    for (int y = s - 1; y >= 0; --y) {  // bottom-up, like every DIB
      std::vector<std::uint8_t> row(xor_stride, 0);
      for (int x = 0; x < s; ++x) {
        const std::uint8_t v = icon.index[static_cast<size_t>(y) * s + x];
        // At 4 bits the left pixel of a pair takes the high half: indexes 3 and 10 become 0x3A.
        if (bits == 8) row[x] = v;
        else row[x / 2] |= static_cast<std::uint8_t>(x % 2 ? v & 0x0F : (v & 0x0F) << 4);
      }
      b.insert(b.end(), row.begin(), row.end());
    }
    // A set mask bit means transparent, with the leftmost pixel in the top bit: x = 10 sets 0x20
    // in byte 1.
    for (int y = s - 1; y >= 0; --y) {
      std::vector<std::uint8_t> row(and_stride, 0);
      for (int x = 0; x < s; ++x)
        if (!icon.opaque[static_cast<size_t>(y) * s + x]) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      b.insert(b.end(), row.begin(), row.end());
    }
    bodies.push_back(std::move(b));
  }
  // Offsets count from the start of the file: 6 bytes of header plus 16 per image, so 38 for two.
  // Bodies must follow in the same order as their entries.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    const int s = images[i].size;
    // One byte cannot hold 256, so the format writes that size as 0.
    out.push_back(static_cast<std::uint8_t>(s >= 256 ? 0 : s));
    out.push_back(static_cast<std::uint8_t>(s >= 256 ? 0 : s));
    out.push_back(static_cast<std::uint8_t>(bits >= 8 ? 0 : 1 << bits));  // 0 means 256 or more
    out.push_back(0);
    Put16(out, 1);
    Put16(out, bits);
    Put32(out, static_cast<std::uint32_t>(bodies[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(bodies[i].size());
  }
  for (const auto& b : bodies) out.insert(out.end(), b.begin(), b.end());
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // A file that could not be opened also leaves the stream failed, so it is reported here.
  if (!f) throw std::runtime_error("cannot write " + path);
}

void WriteIconPng(const IndexedIcon& icon, const std::string& path) {
  const int s = icon.size;
  std::vector<std::uint8_t> rgba(static_cast<size_t>(s) * s * 4);
  for (int i = 0; i < s * s; ++i) {
    const PaletteColor c = icon.palette[icon.index[i]];
    const bool on = icon.opaque[i];
    // Transparent pixels are zeroed in colour as well as alpha, whatever palette entry they point
    // to.
    rgba[4 * i] = on ? c.r : 0;
    rgba[4 * i + 1] = on ? c.g : 0;
    rgba[4 * i + 2] = on ? c.b : 0;
    rgba[4 * i + 3] = on ? 255 : 0;
  }
  if (!stbi_write_png(path.c_str(), s, s, 4, rgba.data(), s * 4)) throw std::runtime_error("cannot write " + path);
}

}  // namespace paint
