/*
 * Makes an Ogg Vorbis file whose setup header holds lookup-type-2 codebooks in place of type 1.
 * OldVorbisFile makes a plain tone clip. Rewrite remuxes its one stream into Ogg with new
 * extradata from OldExtradata, which relaces the three headers around OldSetup's rewritten setup
 * header. OldSetup walks the codebooks bit by bit through CopyCodebook, writing each type 1 table
 * as an explicit per-entry list of the same values, then copies the rest unchanged.
 */
#include "support/old_vorbis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/test_media.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace orbanu::test {
namespace {

constexpr uint32_t kCodebookSync = 0x564342;

// Vorbis packs its fields from the lowest bit of each byte on.
class BitReader {
 public:
  // bit_ is an absolute bit position, starting at the first bit of byte fromByte.
  BitReader(const std::string& bytes, size_t fromByte) : bytes_(bytes), bit_(fromByte * 8) {}
  uint32_t Read(int n) {
    uint32_t value = 0;
    for (int i = 0; i < n; ++i, ++bit_) {
      // Reads past the end set over_ and yield zero bits instead of failing, so callers check Over
      // after a run of reads.
      if (bit_ / 8 >= bytes_.size()) {
        over_ = true;
        continue;
      }
      // Value bit i comes from the next stream bit, lowest first; reading 3 bits from byte 0x05
      // gives 5.
      value |= uint32_t{(static_cast<uint8_t>(bytes_[bit_ / 8]) >> (bit_ % 8)) & 1u} << i;
    }
    return value;
  }
  bool Left() const { return bit_ < bytes_.size() * 8; }
  bool Over() const { return over_; }

 private:
  const std::string& bytes_;
  size_t bit_;
  bool over_ = false;
};

class BitWriter {
 public:
  void Write(uint32_t value, int n) {
    for (int i = 0; i < n; ++i, ++bit_) {
      // A zeroed byte starts at each 8-bit boundary and only one-bits are set, so a final partial
      // byte is padded with zeros.
      if (bit_ % 8 == 0) bytes_.push_back('\0');
      if ((value >> i) & 1u) bytes_.back() = static_cast<char>(bytes_.back() | (1 << (bit_ % 8)));
    }
  }
  uint32_t Copy(BitReader& in, int n) {
    const uint32_t value = in.Read(n);
    Write(value, n);
    return value;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  size_t bit_ = 0;
};

// The bit width of x: ILog(0) is 0 and ILog(5) is 3.
int ILog(uint32_t x) {
  int bits = 0;
  for (; x; x >>= 1) ++bits;
  return bits;
}

// The greatest r whose `dims`th power is at most `entries`.
uint32_t Lookup1Values(uint32_t entries, uint32_t dims) {
  // The product stops growing once it passes entries, which avoids overflow for large r. With
  // entries 10 and dims 2 the result is 3, since 9 fits and 16 does not.
  const auto fits = [&](uint64_t r) {
    uint64_t power = 1;
    for (uint32_t i = 0; i < dims && power <= entries; ++i) power *= r;
    return power <= entries;
  };
  uint32_t r = 1;
  while (fits(r + 1)) ++r;
  return r;
}

// Copies one codebook, its lookup of type 1 as the same values of type 2;
// counts those rewritten. False where the bytes are no codebook.
bool CopyCodebook(BitReader& in, BitWriter& out, int& rewritten) {
  // The first 24 bits must equal kCodebookSync, or these bytes are no codebook.
  if (out.Copy(in, 24) != kCodebookSync) return false;
  const uint32_t dims = out.Copy(in, 16);
  const uint32_t entries = out.Copy(in, 24);
  // Unordered: a 5-bit length for each entry, and in sparse books only for entries flagged as
  // used.
  if (out.Copy(in, 1) == 0) {  // not ordered
    const bool sparse = out.Copy(in, 1);
    for (uint32_t e = 0; e < entries && !in.Over(); ++e)
      if (!sparse || out.Copy(in, 1)) out.Copy(in, 5);
  } else {
    out.Copy(in, 5);
    // Ordered: a 5-bit start length, then a count of entries per length in ILog(entries - e) bits;
    // a zero count would never advance, so it fails.
    for (uint32_t e = 0; e < entries && !in.Over();) {
      const uint32_t n = out.Copy(in, ILog(entries - e));
      if (n == 0) return false;
      e += n;
    }
  }
  // The type is read but not copied, because 0 or 2 is written in its place below.
  const uint32_t type = in.Read(4);
  if (type == 0) {
    out.Write(0, 4);
    return !in.Over();
  }
  if (type > 2) return false;
  out.Write(2, 4);
  out.Copy(in, 32);  // minimum
  out.Copy(in, 32);  // delta
  const int bits = static_cast<int>(out.Copy(in, 4)) + 1;
  out.Copy(in, 1);  // sequence
  // Type 2 already lists entries times dims values, so it is copied as it is.
  if (type == 2) {
    for (uint64_t v = 0; v < uint64_t{entries} * dims && !in.Over(); ++v) out.Copy(in, bits);
    return !in.Over();
  }
  // Type 1 stores only `lookup` values; component i of entry e takes digit i of e written in base
  // lookup.
  const uint32_t lookup = Lookup1Values(entries, dims);
  std::vector<uint32_t> values(lookup);
  for (uint32_t& v : values) v = in.Read(bits);
  for (uint32_t e = 0; e < entries; ++e) {
    uint64_t divisor = 1;
    // With lookup 3 and dims 2, entry 5 writes values[2] and then values[1].
    for (uint32_t i = 0; i < dims; ++i, divisor *= lookup) out.Write(values[(e / divisor) % lookup], bits);
  }
  ++rewritten;
  return !in.Over();
}

// The setup header (packet type 5) with its codebooks of lookup type 1 as
// type 2; empty when it has none or cannot be read.
std::string OldSetup(const std::string& setup) {
  // A setup packet starts with type byte 5 and "vorbis"; the codebook count follows at byte 7.
  if (setup.size() < 8 || setup[0] != 5 || setup.compare(1, 6, "vorbis") != 0) return {};
  BitReader in(setup, 7);
  BitWriter out;
  // The field holds the codebook count minus one.
  const uint32_t books = out.Copy(in, 8) + 1;
  int rewritten = 0;
  for (uint32_t b = 0; b < books; ++b)
    if (!CopyCodebook(in, out, rewritten)) return {};
  // With no type 1 codebook, returning empty makes the caller fail instead of writing an unchanged
  // file.
  if (rewritten == 0) return {};
  // Floors, residues, mappings and modes as they are, bit by bit.
  while (in.Left()) out.Copy(in, 1);
  return setup.substr(0, 7) + out.Bytes();
}

void Lace(std::string& out, size_t size) {
  // Xiph lacing: one 0xFF per full 255, then the remainder, so 300 gives FF 2D and 255 gives FF
  // 00.
  out.append(size / 255, '\xFF');
  out.push_back(static_cast<char>(size % 255));
}

// Extradata of three Xiph-laced headers with the setup header rewritten.
std::string OldExtradata(const uint8_t* data, int size) {
  const std::string x(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
  // The first byte counts the laced sizes and must be 2 for three headers; the last header's size
  // is whatever remains.
  if (x.empty() || x[0] != 2) return {};
  size_t at = 1;
  size_t lengths[2] = {};
  for (size_t& length : lengths) {
    // Runs of 255 are added to the byte that ends them, so FF FF 10 gives 526.
    for (; at < x.size() && static_cast<uint8_t>(x[at]) == 255; ++at) length += 255;
    if (at >= x.size()) return {};
    length += static_cast<uint8_t>(x[at++]);
  }
  // At least one byte of setup header must follow the first two headers.
  if (at + lengths[0] + lengths[1] >= x.size()) return {};
  const std::string setup = OldSetup(x.substr(at + lengths[0] + lengths[1]));
  if (setup.empty()) return {};
  std::string out(1, '\2');
  Lace(out, lengths[0]);
  Lace(out, lengths[1]);
  // The identification and comment headers are copied unchanged.
  return out + x.substr(at, lengths[0] + lengths[1]) + setup;
}

// Copies the Vorbis stream of `from` into `to` with the setup header
// rewritten; an error text, empty when done.
std::string Rewrite(const std::string& from, const std::string& to) {
  AVFormatContext* in = nullptr;
  if (avformat_open_input(&in, from.c_str(), nullptr, nullptr) < 0) return "cannot open " + from;
  std::string error;
  AVFormatContext* out = nullptr;
  AVPacket* packet = av_packet_alloc();
  // Only a file with exactly one Vorbis stream is accepted.
  if (avformat_find_stream_info(in, nullptr) < 0 || in->nb_streams != 1 ||
      in->streams[0]->codecpar->codec_id != AV_CODEC_ID_VORBIS) {
    error = "no single Vorbis stream in " + from;
  } else if (avformat_alloc_output_context2(&out, nullptr, "ogg", to.c_str()) < 0 || !packet) {
    error = "cannot make an Ogg writer";
  } else {
    AVStream* src = in->streams[0];
    AVStream* dst = avformat_new_stream(out, nullptr);
    const std::string extradata = OldExtradata(src->codecpar->extradata, src->codecpar->extradata_size);
    if (!dst || extradata.empty() || avcodec_parameters_copy(dst->codecpar, src->codecpar) < 0) {
      error = "no codebook of lookup type 1 to rewrite in " + from;
    } else {
      // The copied parameters carry the old extradata; it is freed and replaced by a buffer with
      // FFmpeg's zeroed input padding.
      av_freep(&dst->codecpar->extradata);
      dst->codecpar->extradata = static_cast<uint8_t*>(av_mallocz(extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
      std::memcpy(dst->codecpar->extradata, extradata.data(), extradata.size());
      dst->codecpar->extradata_size = static_cast<int>(extradata.size());
      dst->time_base = src->time_base;
      if (avio_open(&out->pb, to.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(out, nullptr) < 0) {
        error = "cannot write " + to;
      } else {
        while (av_read_frame(in, packet) >= 0) {
          // The muxer may change the stream time base when the header is written, so timestamps
          // are rescaled for each packet.
          av_packet_rescale_ts(packet, src->time_base, dst->time_base);
          // Byte positions from the input do not apply to the output file.
          packet->pos = -1;
          if (av_interleaved_write_frame(out, packet) < 0) error = "cannot write a packet to " + to;
          av_packet_unref(packet);
        }
        if (av_write_trailer(out) < 0) error = "cannot end " + to;
      }
    }
  }
  // Cleanup runs on every path, including those where out was never made.
  av_packet_free(&packet);
  if (out && out->pb) avio_closep(&out->pb);
  avformat_free_context(out);
  avformat_close_input(&in);
  return error;
}

}  // namespace

std::string OldVorbisFile() {
  const std::string plain = MakeClipFromArgs(
      "vorbis-plain.ogg", "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=2 -ac 1 -c:a libvorbis");
  if (plain.empty()) return {};
  const std::string path = MediaDir() + "/vorbis-lookup-type-2.ogg";
  if (const std::string error = Rewrite(plain, path); !error.empty()) {
    // Marks the test as failed without stopping it; callers get an empty path.
    ADD_FAILURE() << error;
    return {};
  }
  return path;
}

}  // namespace orbanu::test
