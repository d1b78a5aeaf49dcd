#include "file_end/mutants/file_mutants.h"

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

namespace orbanu::test {
namespace {

// A field of `width` bytes at `at`; an EBML size (Matroska's) keeps its
// length marker in its first byte.
enum class Order { Little, Big, Ebml };
struct Field {
  size_t at;
  int width;
  Order order;
  bool operator<(const Field& o) const { return std::tie(at, width, order) < std::tie(o.at, o.width, o.order); }
};

uint64_t Get(const std::string& b, const Field& f) {
  uint64_t v = 0;
  for (int i = 0; i < f.width; ++i) {
    const uint64_t byte = static_cast<unsigned char>(b[f.at + i]);
    v |= f.order == Order::Little ? byte << (8 * i) : byte << (8 * (f.width - 1 - i));
  }
  return v;
}

uint64_t Largest(const Field& f) {
  if (f.order == Order::Ebml) return (uint64_t{1} << (7 * f.width)) - 1;
  return f.width == 8 ? UINT64_MAX : (uint64_t{1} << (8 * f.width)) - 1;
}

void Put(std::string& b, const Field& f, uint64_t v) {
  v = std::min(v, Largest(f));
  if (f.order == Order::Ebml) v |= uint64_t{1} << (7 * f.width);  // the length marker
  for (int i = 0; i < f.width; ++i) {
    const int shift = f.order == Order::Little ? 8 * i : 8 * (f.width - 1 - i);
    b[f.at + i] = static_cast<char>(v >> shift);
  }
}

std::string Describe(const Field& f, uint64_t v) {
  static const char* const kOrder[] = {"LE", "BE", "EBML size "};
  std::ostringstream s;
  s << kOrder[static_cast<int>(f.order)] << (f.order == Order::Ebml ? f.width : 8 * f.width) << " at " << f.at
    << " = " << v;
  return s.str();
}

// An EBML number's length from its first byte, or 0.
int EbmlLength(unsigned char first) {
  for (int n = 1; n <= 8; ++n)
    if (first & (0x80 >> (n - 1))) return n;
  return 0;
}

// The size fields of the Matroska elements that hold others (EBML header,
// Segment, its top-level elements, BlockGroups), walked from the start.
void EbmlSizes(const std::string& b, size_t from, size_t end, int depth, std::set<Field>& fields) {
  static const std::set<uint32_t> kMasters = {0x1A45DFA3, 0x18538067, 0x1F43B675, 0x1549A966, 0x1654AE6B, 0x1C53BB6B,
                                              0x114D9B74, 0x1254C367, 0xAE, 0xA0, 0xBB, 0xB7};
  size_t at = from;
  for (int i = 0; i < 4096 && at + 2 <= end && depth < 4; ++i) {
    const int idLength = EbmlLength(static_cast<unsigned char>(b[at]));
    if (idLength == 0 || idLength > 4 || at + idLength >= end) return;
    uint32_t id = 0;
    for (int k = 0; k < idLength; ++k) id = id << 8 | static_cast<unsigned char>(b[at + k]);
    const size_t sizeAt = at + idLength;
    const int sizeLength = EbmlLength(static_cast<unsigned char>(b[sizeAt]));
    if (sizeLength == 0 || sizeAt + sizeLength > end) return;
    const Field field{sizeAt, sizeLength, Order::Ebml};
    uint64_t size = Get(b, {sizeAt, sizeLength, Order::Big}) & Largest(field);
    fields.insert(field);
    const size_t data = sizeAt + sizeLength;
    const bool unknown = size == Largest(field);
    if (kMasters.count(id)) {
      EbmlSizes(b, data, unknown ? end : std::min<uint64_t>(end, data + size), depth + 1, fields);
      if (unknown) return;
    }
    if (unknown || size > end - data) return;
    at = data + size;
  }
}

// Fields whose value could be a size, count or offset in the file (from 1
// to its size), of 3, 4 and 8 bytes in either order; in a few kilobytes of
// compressed media few bytes look like that by chance.
std::vector<Field> SizeFields(const std::string& b, const ReaderSeed& seed) {
  std::set<Field> fields;
  for (size_t at = 0; at < b.size(); ++at)
    for (const int width : {3, 4, 8})
      for (const Order order : {Order::Little, Order::Big}) {
        if (at + width > b.size()) continue;
        const uint64_t v = Get(b, {at, width, order});
        if (v >= 1 && v <= b.size()) fields.insert({at, width, order});
      }
  if (std::string(seed.demuxer) == "matroska") EbmlSizes(b, 0, b.size(), 0, fields);
  return {fields.begin(), fields.end()};
}

bool IdByte(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' '; }

// Where a chunk's id stands: four letters with a size beside them that
// the file could hold.
std::vector<size_t> ChunkIds(const std::string& b, ChunkLayout layout) {
  std::vector<size_t> ids;
  for (size_t at = 0; at + 8 <= b.size(); ++at) {
    if (!std::all_of(b.begin() + at, b.begin() + at + 4, IdByte)) continue;
    uint64_t size = UINT64_MAX;
    if (layout == ChunkLayout::IdThenLe32) size = Get(b, {at + 4, 4, Order::Little});
    if (layout == ChunkLayout::IdThenBe32) size = Get(b, {at + 4, 4, Order::Big});
    if (layout == ChunkLayout::Be32ThenId && at >= 4) size = Get(b, {at - 4, 4, Order::Big});
    if (size <= b.size()) ids.push_back(at);
  }
  return ids;
}

std::vector<std::string> Words(const char* text) {
  std::vector<std::string> words;
  const std::string all(text);
  for (size_t at = 0; at + 4 <= all.size(); at += 5) words.push_back(all.substr(at, 4));
  return words;
}

// Up to `most` of `all`, spread evenly over it.
template <typename T>
std::vector<T> Spread(const std::vector<T>& all, size_t most) {
  if (all.size() <= most) return all;
  std::vector<T> some;
  for (size_t i = 0; i < most; ++i) some.push_back(all[i * all.size() / most]);
  return some;
}

}  // namespace

void ForEachMutant(const std::string& file, const ReaderSeed& seed, size_t count, uint64_t randomSeed,
                   const std::function<void(const Mutant&)>& each) {
  std::mt19937_64 random(randomSeed);
  const auto below = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(random() % n); };
  size_t made = 0;
  const auto give = [&](Mutant m) {
    if (made++ < count) each(m);
  };
  const uint64_t n = file.size();

  // Every size field (or an even spread of them) at each telling value.
  const std::vector<Field> fields = SizeFields(file, seed);
  const uint64_t kValues[] = {0, 1, 3, 4, 0xFFFFFFFF, UINT64_MAX, n};
  constexpr size_t kValueCount = std::size(kValues);
  for (const Field& f : Spread(fields, count * 2 / 5 / kValueCount))
    for (const uint64_t v : kValues) {
      if (v == UINT64_MAX && f.width < 8 && f.order != Order::Ebml) continue;
      Mutant m{file, Describe(f, std::min(v, Largest(f)))};
      Put(m.bytes, f, v);
      give(std::move(m));
    }

  // Each chunk (of the first few) made a list, or a chunk of another id,
  // of a size too small for its own header, naming each id its readers
  // look for.
  const std::vector<std::string> words = Words(seed.words);
  if (seed.layout != ChunkLayout::None && !words.empty()) {
    // Headers first: the chunks of media beyond them are much alike.
    std::vector<size_t> ids = ChunkIds(file, seed.layout);
    if (ids.size() > 48) {
      const std::vector<size_t> later = Spread(std::vector<size_t>(ids.begin() + 32, ids.end()), 16);
      ids.resize(32);
      ids.insert(ids.end(), later.begin(), later.end());
    }
    const bool lists = seed.layout == ChunkLayout::IdThenLe32;
    for (const size_t at : ids)
      for (size_t w = 0; w < words.size(); ++w) {
        const uint32_t size = static_cast<uint32_t>(w % 4 == 3 ? 4 : w % 4 == 2 ? 3 : w % 4);
        Mutant m{file, ""};
        std::ostringstream how;
        if (seed.layout == ChunkLayout::Be32ThenId) {
          Put(m.bytes, {at - 4, 4, Order::Big}, size);
          m.bytes.replace(at, 4, words[w]);
          how << "box at " << at - 4 << " = size " << size << " '" << words[w] << "'";
        } else {
          const Order order = seed.layout == ChunkLayout::IdThenLe32 ? Order::Little : Order::Big;
          m.bytes.replace(at, 4, lists ? words.front() : words[w]);
          Put(m.bytes, {at + 4, 4, order}, size);
          if (lists && at + 12 <= n) m.bytes.replace(at + 8, 4, words[w]);
          how << "chunk at " << at << " = '" << (lists ? words.front() + "', size " + std::to_string(size) + ", '" + words[w]
                                                         : words[w] + "', size " + std::to_string(size))
              << "'";
        }
        m.how = how.str();
        give(std::move(m));
      }
  }

  // Cut at each chunk or size field, in the last bytes, and anywhere.
  std::vector<size_t> cuts;
  for (const Field& f : Spread(fields, count / 20)) cuts.push_back(f.at + f.width / 2);
  for (size_t k = 1; k <= 16 && k < n; ++k) cuts.push_back(n - k);
  for (size_t i = 0; i < count / 20; ++i) cuts.push_back(1 + below(n - 1));
  for (const size_t cut : cuts) give({file.substr(0, cut), "cut to " + std::to_string(cut) + " bytes"});

  // The rest: a few bytes changed, a size field with them, perhaps cut.
  while (made < count) {
    Mutant m{file, ""};
    std::ostringstream how;
    if (!fields.empty() && below(2) == 0) {
      const Field& f = fields[below(fields.size())];
      const uint64_t v = kValues[below(kValueCount)];
      Put(m.bytes, f, v);
      how << Describe(f, std::min(v, Largest(f))) << "; ";
    }
    const size_t changes = 1 + below(4);
    for (size_t i = 0; i < changes; ++i) {
      const size_t at = below(n);
      const unsigned char before = static_cast<unsigned char>(m.bytes[at]);
      unsigned char after = 0;
      switch (below(4)) {
        case 0: after = before ^ static_cast<unsigned char>(1 << below(8)); break;
        case 1: after = 0; break;
        case 2: after = 0xFF; break;
        default: after = static_cast<unsigned char>(random()); break;
      }
      m.bytes[at] = static_cast<char>(after);
      how << "byte " << at << " = " << int{after} << "; ";
    }
    if (below(4) == 0) {
      const size_t cut = 1 + below(n - 1);
      m.bytes.resize(cut);
      how << "cut to " << cut << " bytes";
    }
    m.how = how.str();
    give(std::move(m));
  }
}

}  // namespace orbanu::test
