/*
 * Decides whether FLAC, AIFF, AU, RF64/BW64 and WavPack inputs hold all the sound their own
 * headers state, giving Unknown where the header states nothing usable. FLAC compares the samples
 * reached by its last frames with STREAMINFO's total; AIFF and AU compare stated chunk sizes and
 * frame counts with the file's size; RF64 takes its sizes from the ds64 chunk; WavPack walks every
 * block header to the end.
 */
#include "file_end/audio_file_end.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "file_end/byte_cursor.h"
#include "file_end/chunk_walk.h"
#include "file_end/flac_frame.h"
#include "file_end/sound_tags.h"
#include "file_end/tail_scan.h"
#include "media/media_input.h"
#include "media/placeholder_counts.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/intreadwrite.h>
}

namespace orbanu {
namespace {

constexpr int kMostChunks = 64;
// The end of a FLAC whose STREAMINFO does not state its largest frame.
constexpr int64_t kFlacTailWithoutSizes = 1 << 20;
// Room for a FLAC frame's header with the last frame.
constexpr int64_t kFlacHeaderBytes = 16;
constexpr uint32_t kUnknownSize = 0xFFFFFFFF;

const unsigned char* At(const std::string& bytes, size_t at) {
  return reinterpret_cast<const unsigned char*>(bytes.data()) + at;
}

struct StreamInfo {
  bool found = false;
  uint32_t blockSamples = 0;  // of each frame but the last, where all are alike
  int64_t largestFrame = 0;   // 0: not stated
  uint64_t totalSamples = 0;  // 0: not stated (a FLAC written to a pipe)
};

StreamInfo StreamInfoOf(const AVFormatContext* in) {
  StreamInfo info;
  // The 4-byte marker, a 4-byte metadata block header, then the 34-byte STREAMINFO body.
  const std::string head = ReadInputBytes(in, TagsBeforeEnd(in), 8 + 34);
  // STREAMINFO is the first metadata block.
  if (head.size() < 42 || head.compare(0, 4, "fLaC") != 0 || (head[4] & 0x7F) != 0) return info;
  const unsigned char* si = At(head, 8);
  info.found = true;
  info.blockSamples = AV_RB16(si + 2);
  info.largestFrame = AV_RB24(si + 7);
  // Total samples is a 36-bit field: the low four bits of byte 13, then four more bytes.
  info.totalSamples = uint64_t{si[13] & 0x0Fu} << 32 | AV_RB32(si + 14);
  return info;
}

// The data chunk of an RF64: its 32-bit size is all ones, ds64 states it.
std::optional<Chunk> Rf64Data(const InputBytes& file) {
  ChunkWalk walk(file, kRiffChunks, 12, file.Size());
  int chunks = 0;
  for (Chunk chunk; chunks++ < kMostChunks && walk.Next(chunk);) {
    if (chunk.Is("data")) return chunk;
    // Past a chunk whose size is unknown there is nothing to step by.
    if (chunk.size == kUnknownSize) break;
  }
  return std::nullopt;
}

}  // namespace

FileEnd FlacEnd(const InputBytes& file) {
  const AVFormatContext* in = file.Input();
  const int64_t fileSize = file.Size();
  const StreamInfo info = StreamInfoOf(in);
  if (!info.found || info.totalSamples == 0) return FileEnd::Unknown;
  const int64_t end = TagsAfterStart(in, fileSize);
  // Reads back two of the largest frames, each with room for its header: a largest frame of 4000
  // bytes gives 2 * (4000 + 16) = 8032 bytes.
  const int64_t tailBytes = info.largestFrame > 0 ? 2 * (info.largestFrame + kFlacHeaderBytes) : kFlacTailWithoutSizes;
  const int64_t from = std::max<int64_t>(0, end - tailBytes);
  TailScan scan = TailScan::Of(in);
  const uint64_t samples =
      FlacSamplesEnd(ReadInputBytes(in, from, static_cast<size_t>(end - from)), info.blockSamples, scan);
  // No frame found in the tail: nothing to judge by.
  if (samples == 0) return FileEnd::Unknown;
  return samples < info.totalSamples ? FileEnd::Cut : FileEnd::Whole;
}

FileEnd AiffEnd(const InputBytes& file) {
  const AVFormatContext* in = file.Input();
  const int64_t fileSize = file.Size();
  ChunkWalk top(file, kAiffChunks, 0, fileSize);
  Chunk form;
  if (!top.Next(form) || !form.Is("FORM") || form.type.empty()) return FileEnd::Unknown;
  if (form.size == 0 || AiffSoundLeftOpen(in)) return FileEnd::Unknown;  // left open by its writer
  // A FORM stated to reach past the file's end is cut before any chunk is read.
  if (FileEndAt(form.end, fileSize) == FileEnd::Cut) return FileEnd::Cut;
  uint64_t frames = 0;
  int channels = 0;
  int64_t soundHeld = -1;
  ChunkWalk walk = top.Inside(form);
  int chunks = 0;
  for (Chunk chunk; chunks++ < kMostChunks && walk.Next(chunk);) {
    if (FileEndAt(chunk.end, fileSize) == FileEnd::Cut) return FileEnd::Cut;
    const std::string head = file.Read(chunk.data, 8);
    ByteCursor c(head);
    if (head.size() < 8) {
      // A last chunk too small for COMM or SSND.
    } else if (chunk.Is("COMM")) {
      channels = static_cast<int>(c.RB16());
      frames = c.RB32();
    } else if (chunk.Is("SSND")) {
      // SSND's first four bytes are an offset to the sound, after its eight bytes of offset and
      // block size; the sound held runs from there to the chunk's end or the file's end, whichever
      // is first.
      soundHeld = std::min(chunk.end, fileSize) - FarSum(chunk.data + 8, c.RB32());
    }
  }
  // Of uncompressed sound, where the frames' size is known.
  const AVCodecParameters* par = in->nb_streams > 0 ? in->streams[0]->codecpar : nullptr;
  // Codec ids below ADPCM_IMA_QT are libavcodec's PCM ones, whose bits per sample are exact.
  const int bits = par && par->codec_id < AV_CODEC_ID_ADPCM_IMA_QT ? av_get_exact_bits_per_sample(par->codec_id) : 0;
  // For example, 44100 frames of 16-bit stereo need 44100 * 4 = 176400 bytes; fewer held, beyond
  // the slack, is a cut.
  if (bits > 0 && channels > 0 && soundHeld >= 0 &&
      static_cast<int64_t>(frames * static_cast<uint64_t>(bits * channels / 8)) > soundHeld + kFileEndSlackBytes)
    return FileEnd::Cut;
  return FileEnd::Whole;
}

FileEnd AuEnd(const InputBytes& file) {
  const std::string head = ReadInputBytes(file.Input(), 0, 12);
  if (head.size() < 12 || head.compare(0, 4, ".snd") != 0) return FileEnd::Unknown;
  const uint32_t size = AV_RB32(At(head, 8));
  if (size == kUnknownSize) return FileEnd::Unknown;
  // The header's data offset at byte 4 plus its data size at byte 8 is where the file should end.
  return FileEndAt(int64_t{AV_RB32(At(head, 4))} + size, file.Size());
}

bool IsRf64(const AVFormatContext* in) {
  const std::string head = ReadInputBytes(in, 0, 12);
  return head.size() == 12 && (head.compare(0, 4, "RF64") == 0 || head.compare(0, 4, "BW64") == 0) &&
         head.compare(8, 4, "WAVE") == 0;
}

FileEnd Rf64End(const InputBytes& file) {
  const std::string ds64 = file.Read(12, 24);
  ByteCursor c(ds64);
  if (!c.StartsWith("ds64")) return FileEnd::Unknown;
  c.Seek(8);
  // A writer that could not go back leaves them 0.
  const uint64_t riffSize = c.RL64();
  const uint64_t dataSize = c.RL64();
  if (c.Short() || (riffSize == 0 && dataSize == 0)) return FileEnd::Unknown;
  if (FileEndAt(FarSum(8, riffSize), file.Size()) == FileEnd::Cut) return FileEnd::Cut;
  const std::optional<Chunk> data = Rf64Data(file);
  // Without a data chunk or a stated data size, the RIFF size alone has decided.
  if (!data || dataSize == 0) return FileEnd::Whole;
  return FileEndAt(FarSum(data->data, dataSize), file.Size());
}

FileEnd WavPackEnd(const InputBytes& file) {
  constexpr size_t kHeader = 32;
  const int64_t end = TagsAfterStart(file.Input(), file.Size());
  uint64_t total = 0;
  uint64_t samplesEnd = 0;
  int64_t at = 0;
  for (bool first = true; at < end; first = false) {
    const std::string block = file.Read(at, static_cast<size_t>(std::min<int64_t>(end - at, kHeader)));
    // When the input will not take another step, the walk gives up with Unknown.
    if (!file.Step()) return FileEnd::Unknown;
    ByteCursor c(block);
    // A partial "wvpk" at the very end still counts as a header, so a header cut short is taken as
    // Cut below.
    if (block.empty() || !std::string_view("wvpk").starts_with(c.Bytes(4))) break;
    if (block.size() < kHeader) return FileEnd::Cut;  // a last header cut short
    // A block's size counts from the end of its size field, byte 8.
    const int64_t blockEnd = FarSum(at + 8, c.RL32());
    if (blockEnd > end) return FileEnd::Cut;
    c.Skip(2);  // version
    const uint64_t indexHigh = c.U8();
    const uint64_t totalHigh = c.U8();
    const uint32_t totalLow = c.RL32();
    const uint32_t index = c.RL32();
    const uint32_t samples = c.RL32();
    // Total samples in 40 bits, the low 32 all ones kept for "unknown".
    if (first) total = totalLow == kUnknownSize ? 0 : totalLow + totalHigh * kUnknownSize;
    // The block's first sample index is 40 bits as well, its high byte above the low 32.
    if (samples > 0) samplesEnd = std::max(samplesEnd, index + (indexHigh << 32) + samples);
    at = blockEnd;
  }
  // No block header at the start: this is no WavPack stream to judge.
  if (at == 0) return FileEnd::Unknown;
  return total > 0 && samplesEnd < total ? FileEnd::Cut : FileEnd::Whole;
}

}  // namespace orbanu
