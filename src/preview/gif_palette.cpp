/*
 * Reduces a 24-bit RGB picture to a palette of at most 256 colours and one palette index for each
 * pixel. HistogramOf sorts the packed colours into the distinct colours and their pixel counts. A
 * picture with no more than 256 colours keeps them exactly. Otherwise MedianCut splits the
 * histogram into boxes; the palette is then refined by mapping each colour to its nearest entry
 * and moving each entry to the pixel-weighted mean of its colours. Each pixel finds its colour by
 * binary search in the sorted histogram.
 */
#include "preview/gif_palette.h"

#include <algorithm>
#include <numeric>

namespace orbanu {
namespace {

constexpr size_t kMaxColours = 256;
constexpr int kRefinements = 2;

using Rgb = std::array<uint8_t, 3>;

// Packs as 0xRRGGBB, and Channel reads 0 red, 1 green, 2 blue: (10, 20, 30) packs to 0x0A141E, and
// Channel(c, 1) is 0x14 = 20.
uint32_t Pack(const uint8_t* p) { return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]; }
int Channel(uint32_t c, int k) { return static_cast<int>(c >> (16 - 8 * k) & 0xff); }

// The distinct colours of a picture, sorted, with how many pixels show each.
struct Histogram {
  std::vector<uint32_t> colours;
  std::vector<uint32_t> counts;
};

// The colours come out in ascending order, which the binary search in ToPalette needs; an empty
// picture gives an empty histogram.
Histogram HistogramOf(const RgbImage& picture) {
  const size_t n = static_cast<size_t>(picture.width) * picture.height;
  std::vector<uint32_t> all(n);
  for (size_t i = 0; i < n; ++i) all[i] = Pack(&picture.pixels[i * 3]);
  std::sort(all.begin(), all.end());
  Histogram h;
  for (size_t i = 0; i < n;) {
    size_t j = i;
    while (j < n && all[j] == all[i]) ++j;
    h.colours.push_back(all[i]);
    h.counts.push_back(static_cast<uint32_t>(j - i));
    i = j;
  }
  return h;
}

// A colour of the histogram with its pixels, as median cut sorts them.
struct Entry {
  uint32_t colour;
  uint32_t count;
};

// A box of median cut: a run of the entries.
struct Box {
  size_t begin, end;
  uint64_t pixels;
  int channel;  // the channel of the widest range
  int lo, hi;   // of that channel
};

// Sums the pixels of the run and keeps the channel with the widest range; the strict > gives ties
// to the earlier channel, and a box of a single colour has range 0 on channel 0.
Box MakeBox(const std::vector<Entry>& entries, size_t begin, size_t end) {
  Box box{begin, end, 0, 0, 0, 0};
  int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
  for (size_t i = begin; i < end; ++i) {
    box.pixels += entries[i].count;
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], Channel(entries[i].colour, k));
      hi[k] = std::max(hi[k], Channel(entries[i].colour, k));
    }
  }
  for (int k = 0; k < 3; ++k)
    if (hi[k] - lo[k] > box.hi - box.lo) {
      box.channel = k;
      box.lo = lo[k];
      box.hi = hi[k];
    }
  return box;
}

std::vector<Rgb> MedianCut(const Histogram& h) {
  std::vector<Entry> entries(h.colours.size());
  for (size_t i = 0; i < entries.size(); ++i) entries[i] = {h.colours[i], h.counts[i]};
  std::vector<Box> boxes{MakeBox(entries, 0, entries.size())};
  // Stops at 256 boxes, or when no box of at least two colours has a positive score.
  while (boxes.size() < kMaxColours) {
    // The box whose colours lie widest apart, by the pixels that show them.
    auto widest = boxes.end();
    double best = 0;
    for (auto b = boxes.begin(); b != boxes.end(); ++b) {
      const double range = b->hi - b->lo;
      // A range of 100 over 1000 pixels scores 10000000 and is split ahead of a range of 200 over
      // 200 pixels, which scores 8000000.
      const double score = range * range * static_cast<double>(b->pixels);
      if (b->end - b->begin >= 2 && score > best) best = score, widest = b;
    }
    if (widest == boxes.end()) break;
    const Box box = *widest;
    // At the pixel median of the widest channel, leaving a colour on each side.
    const int shift = 16 - 8 * box.channel;
    uint64_t pixelsAt[256] = {};
    for (size_t i = box.begin; i < box.end; ++i) pixelsAt[entries[i].colour >> shift & 0xff] += entries[i].count;
    uint64_t seen = 0;
    // Cuts after the first value at which half the pixels have been counted. Since v stays below
    // hi, colours at lo fall left and colours at hi fall right: with lo 10 and hi 50, and pixels
    // 30 at 10, 30 at 20 and 40 at 50, the count reaches 60 of 100 at 20, so the cut is 21.
    int split = box.hi;
    for (int v = box.lo; v < box.hi; ++v) {
      seen += pixelsAt[v];
      if (seen * 2 >= box.pixels) {
        split = v + 1;
        break;
      }
    }
    const auto first = entries.begin() + static_cast<std::ptrdiff_t>(box.begin);
    // The partition reorders entries only inside the box, so every box stays a contiguous run; the
    // left half keeps the box's slot and the right half is appended.
    const size_t cut = static_cast<size_t>(
        std::partition(first, entries.begin() + static_cast<std::ptrdiff_t>(box.end),
                       [&](const Entry& e) { return static_cast<int>(e.colour >> shift & 0xff) < split; }) -
        entries.begin());
    *widest = MakeBox(entries, box.begin, cut);
    boxes.push_back(MakeBox(entries, cut, box.end));
  }
  std::vector<Rgb> palette;
  for (const Box& b : boxes) {
    uint64_t sum[3] = {0, 0, 0};
    for (size_t i = b.begin; i < b.end; ++i)
      for (int k = 0; k < 3; ++k) sum[k] += static_cast<uint64_t>(Channel(entries[i].colour, k)) * entries[i].count;
    Rgb colour;
    // A rounded mean, (sum + pixels / 2) / pixels; every box holds at least one colour, so pixels
    // is never zero.
    for (int k = 0; k < 3; ++k) colour[k] = static_cast<uint8_t>((sum[k] + b.pixels / 2) / b.pixels);
    palette.push_back(colour);
  }
  return palette;
}

// The nearest palette entry of each colour. The entries are searched in the
// order of their green, outward from the colour's own, until green alone is
// farther than the best found.
std::vector<uint8_t> Nearest(const Histogram& h, const std::vector<Rgb>& palette) {
  std::vector<uint8_t> byGreen(palette.size());
  std::iota(byGreen.begin(), byGreen.end(), uint8_t{0});
  std::sort(byGreen.begin(), byGreen.end(), [&](uint8_t a, uint8_t b) { return palette[a][1] < palette[b][1]; });
  std::vector<uint8_t> nearest(h.colours.size());
  for (size_t c = 0; c < h.colours.size(); ++c) {
    const int r = Channel(h.colours[c], 0), g = Channel(h.colours[c], 1), b = Channel(h.colours[c], 2);
    const auto start = std::lower_bound(byGreen.begin(), byGreen.end(), g,
                                        [&](uint8_t e, int green) { return palette[e][1] < green; }) -
                       byGreen.begin();
    int best = INT32_MAX;
    uint8_t bestEntry = 0;
    const auto consider = [&](std::ptrdiff_t i) {
      const Rgb& e = palette[byGreen[static_cast<size_t>(i)]];
      const int dg = e[1] - g;
      // Greens are sorted, so once the green difference alone reaches the best distance, nothing
      // farther in this direction can be nearer and the walk stops.
      if (dg * dg >= best) return false;
      const int dr = e[0] - r, db = e[2] - b;
      const int d = dr * dr + dg * dg + db * db;
      if (d < best) best = d, bestEntry = byGreen[static_cast<size_t>(i)];
      return true;
    };
    // Upward from the first entry whose green is at least the colour's own, downward from the
    // entry below it.
    std::ptrdiff_t up = start, down = start - 1;
    while (up < static_cast<std::ptrdiff_t>(byGreen.size()) && consider(up)) ++up;
    while (down >= 0 && consider(down)) --down;
    nearest[c] = bestEntry;
  }
  return nearest;
}

}  // namespace

PalettedPicture ToPalette(const RgbImage& picture) {
  const Histogram h = HistogramOf(picture);
  PalettedPicture out;
  std::vector<uint8_t> entryOf(h.colours.size());
  if (h.colours.size() <= kMaxColours) {
    for (uint32_t c : h.colours) out.palette.push_back({static_cast<uint8_t>(Channel(c, 0)),
                                                        static_cast<uint8_t>(Channel(c, 1)),
                                                        static_cast<uint8_t>(Channel(c, 2))});
    // Histogram order and palette order are the same, so each colour's entry is its own index.
    std::iota(entryOf.begin(), entryOf.end(), uint8_t{0});
  } else {
    out.palette = MedianCut(h);
    // Nearest runs kRefinements + 1 times, the last time after the final move, so the mapping kept
    // matches the final palette; an entry that no colour maps to keeps its colour.
    for (int round = 0;; ++round) {
      entryOf = Nearest(h, out.palette);
      if (round == kRefinements) break;
      std::vector<std::array<uint64_t, 4>> sums(out.palette.size(), {0, 0, 0, 0});
      for (size_t c = 0; c < h.colours.size(); ++c) {
        auto& s = sums[entryOf[c]];
        for (int k = 0; k < 3; ++k) s[k] += static_cast<uint64_t>(Channel(h.colours[c], k)) * h.counts[c];
        s[3] += h.counts[c];
      }
      for (size_t e = 0; e < out.palette.size(); ++e)
        if (sums[e][3] > 0)
          for (int k = 0; k < 3; ++k) out.palette[e][k] = static_cast<uint8_t>((sums[e][k] + sums[e][3] / 2) / sums[e][3]);
    }
  }
  const size_t n = static_cast<size_t>(picture.width) * picture.height;
  out.indexes.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const uint32_t c = Pack(&picture.pixels[i * 3]);
    // Every pixel's colour is in the histogram, so lower_bound lands on it exactly.
    out.indexes[i] = entryOf[static_cast<size_t>(std::lower_bound(h.colours.begin(), h.colours.end(), c) - h.colours.begin())];
  }
  return out;
}

}  // namespace orbanu
