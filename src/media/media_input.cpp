#include "media/media_input.h"

#include "media/first_frame.h"
#include "media/mpeg_audio_header.h"
#include "media/named_refusal.h"
#include "media/picture_rate.h"
#include "media/placeholder_counts.h"
#include "media/playlist_text.h"
#include "media/sound_limits.h"
#include "media/stream_decoder.h"
#include "media/ts_pictures_end.h"
#include "media/unknown_times.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

extern "C" {
#include <libavutil/avutil.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/mem.h>
}

namespace orbanu {
namespace {

using Clock = std::chrono::steady_clock;

// A protocol whitelist that admits none.
constexpr const char* kNoProtocol = "none";

std::atomic<uint64_t> gOpenCount{0};

std::pair<dev_t, ino_t> IdentityOf(int fd) {
  struct stat st {};
  ::fstat(fd, &st);
  return {st.st_dev, st.st_ino};
}

// The open file under a reading context, and what breaks off its reads. A
// file that the input names reads under the input's own deadline and stop.
struct FileSource {
  int fd = -1;
  Clock::time_point deadline = Clock::time_point::max();
  std::function<bool()> stopped;
  const FileSource* input = nullptr;  // of a named file: the input's source
  // Why the last file that the input names was refused, when one was.
  mutable std::optional<NamedRefusal> namedRefusal;
  // The first entry of the input's lists that the list reader refuses
  // without asking for its file (an address, a device, no media by its
  // name): why the lists failed, when nothing else says.
  mutable std::optional<NamedRefusal> listedRefusal;
  // Why each named file was refused, in their order.
  mutable std::vector<std::string> namedRefusals;
  // What refuses the input's lists as a whole (a loop, too many entries),
  // whatever the lists that did open give.
  mutable std::optional<EngineError> listFault;
  // The input's own file when it is a list of lists, and the lists of
  // lists it has named so far, by device and inode: one named again closes
  // a loop.
  mutable std::set<std::pair<dev_t, ino_t>> lists;
  // The entries of every list read so far, by device and inode (a list
  // without an end is read again).
  mutable std::map<std::pair<dev_t, ino_t>, size_t> listEntries;
  mutable int namedOpens = 0;  // files the input has named and that opened
  // The input's limit of streams, when a file was named while it held that
  // many: the demuxer then fails to make the next one, as out of memory.
  mutable int streamsFullAt = 0;
  // The files the input names, as far as its lists say or it opened them.
  mutable std::set<std::string> named;
  // Its streams whose header's timing says nothing beside the others'.
  std::vector<int> timesSetAside;
  // Its picture and sound streams that the analysis or their decoder cannot
  // read, with why: a conversion leaves them out.
  std::map<int, std::string> unreadable;

  // Takes note of the files that the list at `path`, open as `fd`, names.
  // Throws EngineError for a list of lists named before, and when the
  // input's lists hold too many entries in all.
  void NoteList(const std::string& path, int fd) const {
    const std::string text = HlsListText(fd);
    if (text.empty()) return;
    const std::pair<dev_t, ino_t> id = IdentityOf(fd);
    if (NamesLists(text) && !lists.insert(id).second)
      throw EngineError("playlists name themselves or each other in a loop (" + path + ")", ErrorKind::ListLoop);
    listEntries[id] = ListEntryCount(fd, kMaxListEntries);
    size_t entries = 0;
    for (const auto& [list, count] : listEntries) entries += count;
    if (entries > kMaxListEntries)
      throw EngineError("its playlists hold more than " + std::to_string(kMaxListEntries) + " entries (" + path + ")",
                        ErrorKind::ListTooLong);
    for (std::string& file : ListedFiles(path, text)) named.insert(std::move(file));
    for (const std::string_view entry : ListEntries(text)) {
      if (listedRefusal) break;
      listedRefusal = RefusedBeforeOpening(path, entry);
    }
  }
  mutable int readError = 0;  // the system's, when a read failed
  // Bytes that ReadInputBytes has given of this file.
  mutable uint64_t besideBytes = 0;

  void Refused(const NamedRefusal& refusal) const {
    namedRefusal = refusal;
    namedRefusals.push_back(refusal.Text());
  }

  ~FileSource() {
    if (fd >= 0) ::close(fd);
  }
  bool TimedOut() const { return input ? input->TimedOut() : Clock::now() >= deadline; }
  bool Interrupted() const { return input ? input->Interrupted() : TimedOut() || (stopped && stopped()); }
};

// Why a file that the input names did not open, from the error that said so.
NamedRefusal RefusalOf(const EngineError& e, std::string_view name) {
  switch (e.Kind()) {
    case ErrorKind::NotFound: return {NamedCause::NotFound, std::string(name)};
    case ErrorKind::NotRegularFile: return {NamedCause::NotRegular, std::string(name)};
    case ErrorKind::EmptyFile: return {NamedCause::Empty, std::string(name)};
    case ErrorKind::NoAccess: return {NamedCause::NoAccess, std::string(name)};
    default: return {NamedCause::Other, e.what()};
  }
}

int Interrupt(void* opaque) { return static_cast<const FileSource*>(opaque)->Interrupted() ? 1 : 0; }

int ReadFile(void* opaque, uint8_t* buf, int size) {
  const auto* src = static_cast<const FileSource*>(opaque);
  if (src->Interrupted()) return AVERROR_EXIT;
  ssize_t n;
  do n = ::read(src->fd, buf, static_cast<size_t>(size));
  while (n < 0 && errno == EINTR);
  if (n < 0) {
    src->readError = errno;
    return AVERROR(errno);
  }
  return n == 0 ? AVERROR_EOF : static_cast<int>(n);
}

int64_t SeekFile(void* opaque, int64_t offset, int whence) {
  const auto* src = static_cast<const FileSource*>(opaque);
  if (whence == AVSEEK_SIZE) {
    struct stat st {};
    return ::fstat(src->fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : AVERROR(errno);
  }
  const off_t at = ::lseek(src->fd, offset, whence & ~AVSEEK_FORCE);
  return at < 0 ? AVERROR(errno) : static_cast<int64_t>(at);
}

struct ReaderFree {
  void operator()(AVIOContext* pb) const { FreeFileReader(pb); }
};
using ReaderPtr = std::unique_ptr<AVIOContext, ReaderFree>;

// A reading context on `source`, which it owns from then on.
ReaderPtr MakeReader(std::unique_ptr<FileSource> source) {
  constexpr int kBufferSize = 32768;  // what FFmpeg's file protocol reads at once
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
  if (!buffer) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  AVIOContext* pb = avio_alloc_context(buffer, kBufferSize, 0, source.get(), ReadFile, nullptr, SeekFile);
  if (!pb) {
    av_free(buffer);
    throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  }
  source.release();
  return ReaderPtr(pb);
}

// Opens the path itself without waiting for a writer (a FIFO) and checks on
// the descriptor opened that it is a regular file with contents.
std::unique_ptr<FileSource> OpenRegularFile(const std::string& fileName) {
  if (fileName.empty()) throw EngineError("No file name given.", ErrorKind::NotFound);
  auto source = std::make_unique<FileSource>();
  source->fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (source->fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) throw EngineError("File not found: " + fileName, ErrorKind::NotFound);
    throw EngineError("Cannot open " + fileName + ": " + std::strerror(errno), ErrorKindOfErrno(errno));
  }
  struct stat st {};
  if (::fstat(source->fd, &st) != 0)
    throw EngineError("Cannot open " + fileName + ": " + std::strerror(errno), ErrorKindOfErrno(errno));
  if (!S_ISREG(st.st_mode)) throw EngineError("Not a regular file: " + fileName, ErrorKind::NotRegularFile);
  if (st.st_size == 0) throw EngineError("File is empty: " + fileName, ErrorKind::EmptyFile);
  ::fcntl(source->fd, F_SETFL, ::fcntl(source->fd, F_GETFL) & ~O_NONBLOCK);
  return source;
}

// The demuxer whose signature the file's first bytes carry, or "" when
// none does with at least `score` (by default clearly: a match by file name
// alone does not count).
std::string RecognisedFormat(const std::string& fileName, const FileSource& opened,
                             int score = AVPROBE_SCORE_RETRY) {
  auto source = std::make_unique<FileSource>();
  source->fd = ::dup(opened.fd);
  source->deadline = opened.deadline;
  if (source->fd < 0 || ::lseek(source->fd, 0, SEEK_SET) != 0) return {};
  ReaderPtr pb = MakeReader(std::move(source));
  const AVInputFormat* fmt = nullptr;
  const int found = av_probe_input_buffer2(pb.get(), &fmt, fileName.c_str(), nullptr, 0, 1 << 20);
  return found >= score && fmt ? fmt->name : "";
}

// libavformat opens the files that an input names (playlist entries,
// segments, variant lists) through this: the same local reader, regular
// files only, never waiting in the kernel. A list of lists that the input
// or a list it names names again is refused: it would be read again and
// again, each time naming more; so are lists with too many entries in all.
int OpenNamedFile(AVFormatContext* s, AVIOContext** pb, const char* url, int flags, AVDictionary**) {
  const FileSource* input = s->interrupt_callback.callback == &Interrupt
                                ? static_cast<const FileSource*>(s->interrupt_callback.opaque)
                                : nullptr;
  if (flags & AVIO_FLAG_WRITE) return AVERROR(EACCES);
  if (input && input->Interrupted()) return AVERROR_EXIT;
  // libavformat gives the entries as URLs; a "file:" URL is a local path.
  // An address of any other protocol is refused as it is, never looked up
  // on disk.
  std::string_view name(url);
  if (const std::optional<NamedCause> cause = ProtocolCause(name)) {
    const NamedRefusal refusal{*cause, std::string(name)};
    av_log(s, AV_LOG_WARNING, "%s\n", refusal.Text().c_str());
    if (input) input->Refused(refusal);
    return AVERROR(EACCES);
  }
  if (name.starts_with("file:")) name.remove_prefix(5);
  if (input && s->nb_streams >= static_cast<unsigned>(s->max_streams)) input->streamsFullAt = s->max_streams;
  try {
    std::unique_ptr<FileSource> source = OpenRegularFile(std::string(name));
    if (input) input->NoteList(std::string(name), source->fd);
    source->input = input;
    *pb = MakeReader(std::move(source)).release();
    if (input) {
      ++input->namedOpens;
      input->named.insert(std::string(name));
    }
    return 0;
  } catch (const EngineError& e) {
    av_log(s, AV_LOG_WARNING, "%s\n", e.what());
    // Memory running out refuses nothing: the list fails as out of memory.
    if (e.Kind() == ErrorKind::OutOfMemory) return AVERROR(ENOMEM);
    if (input && (e.Kind() == ErrorKind::ListLoop || e.Kind() == ErrorKind::ListTooLong)) input->listFault = e;
    else if (input) input->Refused(RefusalOf(e, name));
    return AVERROR(EACCES);
  } catch (const std::bad_alloc&) {
    return AVERROR(ENOMEM);
  }
}

int CloseNamedFile(AVFormatContext*, AVIOContext* pb) {
  FreeFileReader(pb);
  return 0;
}

// Why no frame of a stream came: the open was stopped or timed out, or the
// stream holds nothing that decodes.
[[noreturn]] void ThrowNoFrame(const std::string& fileName, const FileSource& source) {
  if (source.stopped && source.stopped()) throw EngineError("Stopped opening " + fileName);
  if (source.TimedOut()) throw EngineError("Timed out reading " + fileName, ErrorKind::TimedOut);
  throw EngineError("Nothing of " + fileName + " could be decoded.", ErrorKind::Damaged);
}

// Reads on until the stream a conversion would take first gives a frame.
void RequireFirstFrame(AVFormatContext* in, const std::string& fileName, const FileSource& source) {
  int index = PickStream(in, AVMEDIA_TYPE_VIDEO);
  if (index < 0) index = PickStream(in, AVMEDIA_TYPE_AUDIO);
  if (index >= 0 && !DecodeFirstFrame(in, index, in->streams[index]->codecpar, fileName))
    ThrowNoFrame(fileName, source);
}

// Reads on until a packet of a picture or sound stream comes. The analysis
// has kept the packets it read, so this reads the file only when it saw
// none of them.
void RequireMediaPacket(AVFormatContext* in, const std::string& fileName, const FileSource& source) {
  ff::PacketPtr packet = ff::MakePacket();
  if (!packet) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  int err = 0;
  while (!source.Interrupted()) {
    err = av_read_frame(in, packet.get());
    if (err == AVERROR(EAGAIN)) continue;
    if (err < 0) break;
    const AVStream* st = in->streams[packet->stream_index];
    const AVMediaType type = st->codecpar->codec_type;
    const bool media = type == AVMEDIA_TYPE_AUDIO ||
                       (type == AVMEDIA_TYPE_VIDEO && !(st->disposition & AV_DISPOSITION_ATTACHED_PIC));
    av_packet_unref(packet.get());
    if (media) return;
  }
  if (source.stopped && source.stopped()) throw EngineError("Stopped opening " + fileName);
  if (source.TimedOut()) throw EngineError("Timed out reading " + fileName, ErrorKind::TimedOut);
  // A read error is left to the conversion, which keeps what it can.
  if (err != AVERROR_EOF) return;
  // A header that states a length lost its media to a cut; one that states
  // none never had any here (an initialisation segment).
  if (in->duration > 0)
    throw EngineError("The file is damaged or truncated: no picture or sound is left of " + fileName,
                      ErrorKind::Damaged);
  throw EngineError("No picture or sound in " + fileName + ": it holds headers only", ErrorKind::NoMediaData);
}

}  // namespace

void FreeFileReader(AVIOContext* pb) {
  if (!pb) return;
  delete static_cast<FileSource*>(pb->opaque);
  av_freep(&pb->buffer);
  avio_context_free(&pb);
}

namespace {

// Sound at a rate that no sound has is damage, unless there is something
// else to convert: then it is left out like sound of no stated rate.
void RefuseImpossibleSound(AVFormatContext* in, const std::string& fileName) {
  if (PickStream(in, AVMEDIA_TYPE_VIDEO) >= 0 || PickStream(in, AVMEDIA_TYPE_AUDIO) >= 0) return;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    const AVCodecParameters* par = in->streams[i]->codecpar;
    if (par->codec_type == AVMEDIA_TYPE_AUDIO && par->sample_rate > 0 && !PossibleSampleRate(par->sample_rate))
      throw EngineError("The sound of " + fileName + " states an impossible sample rate of " +
                            std::to_string(par->sample_rate) + " Hz.",
                        ErrorKind::Damaged);
  }
}

// Sound whose format the analysis could not learn because FFmpeg's own
// decoder refuses it (an old Vorbis setup) takes it from the decoder that
// reads it.
void LearnSoundFormats(AVFormatContext* in) {
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    AVCodecParameters* par = in->streams[i]->codecpar;
    if (par->codec_type != AVMEDIA_TYPE_AUDIO || par->format >= 0 || !avcodec_find_decoder(par->codec_id)) continue;
    const StreamDecoder decoder = OpenStreamDecoder(par, [](AVCodecContext* c) { c->thread_count = 1; });
    if (decoder.context && !decoder.note.empty() && decoder.context->sample_fmt != AV_SAMPLE_FMT_NONE)
      par->format = decoder.context->sample_fmt;
  }
}

// A file whose every picture and sound stream is left out because what it
// is stays unknown after the analysis (a WavPack correction file, whose
// blocks hold no samples), or because nothing reads it, is refused, saying
// what is unknown.
void RefuseUnknownStreams(AVFormatContext* in, const std::string& fileName) {
  if (PickPictures(in) >= 0 || PickStream(in, AVMEDIA_TYPE_AUDIO) >= 0) return;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    const AVStream* st = in->streams[i];
    const AVMediaType type = st->codecpar->codec_type;
    if ((type != AVMEDIA_TYPE_AUDIO && type != AVMEDIA_TYPE_VIDEO) || (st->disposition & AV_DISPOSITION_ATTACHED_PIC) ||
        !avcodec_find_decoder(st->codecpar->codec_id))
      continue;
    const std::string what = std::string("The ") + (type == AVMEDIA_TYPE_AUDIO ? "sound" : "video") + " of " + fileName;
    if (const std::string why = UnreadableWhy(in, static_cast<int>(i)); !why.empty())
      throw EngineError(what + " cannot be read: " + why + ".", ErrorKind::Damaged);
    if (const std::vector<ErrorKind> unknown = UnknownKindsOf(st->codecpar); !unknown.empty())
      throw EngineError(what + " cannot be read: its " + UnknownOf(st->codecpar) + " is unknown (nothing of it decodes).",
                        unknown.front());
  }
}

// A stream whose decoder refuses it (a Vorbis track that lost its setup
// headers) is left out as one the analysis cannot read.
void NoteRefusingDecoders(AVFormatContext* in, std::map<int, std::string>& unreadable) {
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    const AVCodecParameters* par = in->streams[i]->codecpar;
    if ((par->codec_type != AVMEDIA_TYPE_AUDIO && par->codec_type != AVMEDIA_TYPE_VIDEO) ||
        unreadable.contains(static_cast<int>(i)) || !avcodec_find_decoder(par->codec_id) || !UnknownOf(par).empty())
      continue;
    const StreamDecoder decoder = OpenStreamDecoder(par, [](AVCodecContext* c) { c->thread_count = 1; });
    if (!decoder.context)
      unreadable[static_cast<int>(i)] = "its decoder refuses it (" + ff::ErrorText(decoder.error) + ")";
  }
}

// Reading on after the usual analysis: pictures far apart (a slide show of
// one picture every few seconds) that a decoder holds back give their first
// picture, and with it their picture format, only some pictures in.
constexpr const char* kLongAnalysisUs = "600000000";
constexpr const char* kLongAnalysisBytes = "33554432";

// The video stream that a conversion would take once its picture is known,
// when the analysis has not learnt its picture size or format (a transport
// stream stores the pictures of a slide show far behind the sound of their
// time, past what a short analysis reads); else -1.
int PictureUnknownStream(AVFormatContext* in) {
  const int index = av_find_best_stream(in, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (index < 0) return -1;
  const AVStream* st = in->streams[index];
  const AVCodecParameters* par = st->codecpar;
  if ((st->disposition & AV_DISPOSITION_ATTACHED_PIC) || !avcodec_find_decoder(par->codec_id)) return -1;
  return par->width <= 0 || par->height <= 0 || par->format < 0 ? index : -1;
}

// Never more than the file holds past `offset`: a size read from the file
// may claim gigabytes.
std::string BytesAt(int fd, int64_t offset, size_t size) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || offset >= st.st_size) return {};
  size = std::min<uint64_t>(size, static_cast<uint64_t>(st.st_size - offset));
  std::string bytes(size, '\0');
  ssize_t n;
  do n = ::pread(fd, bytes.data(), size, static_cast<off_t>(offset));
  while (n < 0 && errno == EINTR);
  bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return bytes;
}

// Whether the file holds one whole MPEG audio frame (after its ID3v2 tag)
// and nothing more.
bool OneMpegAudioFrame(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  const int64_t tag = Id3v2TagBytes(BytesAt(fd, 0, 10));
  const std::string header = BytesAt(fd, tag, 4);
  if (header.size() < 4) return false;
  const int bytes = MpegAudioFrameBytes(AV_RB32(reinterpret_cast<const unsigned char*>(header.data())));
  return bytes > 0 && tag + bytes == st.st_size;
}

// MPEG audio is read from a frame that another follows, and a file of one
// frame has none such: its one frame is too little for its signature to
// count, or to beat another format's weak guess (a transport stream's, for
// a frame that holds a byte like its sync), which then fails to read it.
// `mpegAudioFailed`: the MPEG audio demuxer took the file and found no
// second frame (EINVAL), which a file its probe takes for frames alone
// (at its weakest score) shows too.
void RefuseOneMpegAudioFrame(const std::string& fileName, const FileSource& source, bool mpegAudioFailed = false) {
  if (OneMpegAudioFrame(source.fd) || (mpegAudioFailed && RecognisedFormat(fileName, source, 1) == "mp3"))
    throw EngineError("Too short to read: " + fileName + " holds no two MPEG audio frames in a row.",
                      ErrorKind::TooShort);
}

FileSource& SourceOf(const AVFormatContext* in) { return *static_cast<FileSource*>(in->pb->opaque); }

// Opens the file and reads its header, reading files it names through the
// same reader, all within `deadline`; the analysis is left to the caller.
ff::InputPtr OpenDemuxer(const std::string& fileName, const InputOpenOptions& options, Clock::time_point deadline,
                         bool longAnalysis) {
  const AVInputFormat* forced = nullptr;
  if (!options.formatName.empty()) {
    forced = av_find_input_format(options.formatName.c_str());
    if (!forced) throw EngineError("Unknown input format \"" + options.formatName + "\" for " + fileName, ErrorKind::NotMedia);
  }
  std::unique_ptr<FileSource> opened = OpenRegularFile(fileName);
  FileSource& source = *opened;
  try {
    source.NoteList(fileName, source.fd);
  } catch (const EngineError& e) {
    throw EngineError("Cannot open " + fileName + ": " + e.what(), e.Kind());
  }
  source.deadline = deadline;
  source.stopped = options.stopped;
  ReaderPtr pb = MakeReader(std::move(opened));

  AVFormatContext* raw = avformat_alloc_context();
  if (!raw) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  raw->pb = pb.get();
  raw->flags |= AVFMT_FLAG_CUSTOM_IO;
  raw->interrupt_callback = {&Interrupt, &source};
  raw->io_open = &OpenNamedFile;
  raw->io_close2 = &CloseNamedFile;
  AVDictionary* opts = nullptr;
  // No protocol at all: a file the input names opens through OpenNamedFile
  // or not at all. Demuxers that open files on their own (lists of files to
  // join) are refused by this, as their opens could wait in the kernel.
  av_dict_set(&opts, "protocol_whitelist", kNoProtocol, 0);
  // A local playlist without an end is read as it stands: after a reload
  // that brings nothing new it ends, instead of waiting for more segments
  // (the count includes the first look at the list).
  av_dict_set(&opts, "m3u8_hold_counters", "2", 0);
  if (longAnalysis) {
    av_dict_set(&opts, "analyzeduration", kLongAnalysisUs, 0);
    av_dict_set(&opts, "probesize", kLongAnalysisBytes, 0);
  }
  int err = avformat_open_input(&raw, fileName.c_str(), forced, &opts);  // frees raw on failure
  av_dict_free(&opts);
  ff::InputPtr in(err >= 0 ? raw : nullptr);  // owns the reading context from here on
  if (in) pb.release();
  // The lists that did open may give streams, but the lists are wrong.
  if (source.listFault)
    throw EngineError("Cannot open " + fileName + ": " + source.listFault->what(), source.listFault->Kind());
  if (err < 0) {
    if (source.stopped && source.stopped()) throw EngineError("Stopped opening " + fileName);
    if (source.TimedOut()) throw EngineError("Timed out opening " + fileName, ErrorKind::TimedOut);
    if (source.streamsFullAt > 0 && err == AVERROR(ENOMEM))
      throw EngineError("Cannot open " + fileName + ": it has more streams than the " +
                            std::to_string(source.streamsFullAt) + " that can be read",
                        ErrorKind::TooManyStreams);
    // What the list reader was refused, else what it refused itself.
    if (const auto& refusal = source.namedRefusal ? source.namedRefusal : source.listedRefusal)
      throw EngineError(NamedRefusalLine(fileName, *refusal), ErrorKind::NamedFileRefused);
    const std::string known = forced ? forced->name : RecognisedFormat(fileName, source);
    if (known == "concat")
      throw EngineError("Lists of files to join (concat) are not supported: " + fileName, ErrorKind::JoinList);
    // Its segments open through FFmpeg's own file protocol, which would wait
    // on a FIFO: no protocol is allowed, so none of them ever opens.
    if (known == "dash")
      throw EngineError("DASH manifests are not supported: " + fileName, ErrorKind::DashList);
    // The demuxer gives EINVAL for one MPEG audio frame that no other follows.
    if (!forced) RefuseOneMpegAudioFrame(fileName, source, err == AVERROR(EINVAL));
    if (known == "rawvideo")
      throw EngineError("Raw pictures state no picture size, so they cannot be read: " + fileName,
                        ErrorKind::RawPictures);
    // A header cut short ends the reading early (EOF, or EIO from some
    // demuxers) although every read succeeded.
    const bool cutShort = (err == AVERROR_EOF || err == AVERROR(EIO)) && source.readError == 0;
    if ((err == AVERROR_INVALIDDATA || cutShort) && !forced) {
      if (known.empty()) throw EngineError("Not a media file (unknown format): " + fileName, ErrorKind::NotMedia);
      throw EngineError("The file is damaged or truncated (" + known + "): " + fileName, ErrorKind::Damaged);
    }
    throw EngineError("Cannot open " + fileName + ": " + ff::ErrorText(err), ff::ErrorKindOf(err));
  }
  // The "tty" demuxer takes any text file named *.txt, *.nfo ... as ANSI art.
  if (!forced && std::string_view(in->iformat->name) == "tty")
    throw EngineError("Not a media file (plain text): " + fileName, ErrorKind::NotMedia);
  return in;
}

// Pictures so far apart that even the long analysis decoded none (a single
// picture, or pictures minutes apart that the decoder holds back, or stored
// past all that it read): a second reader of the file reads on to the first
// picture, keeping nothing of what it passes, and the stream takes that
// picture's size and format. A stream that gives none beside sound that
// converts is left out (the summary of the input says so); alone, the input
// is refused.
void LearnPicture(AVFormatContext* in, int index, const std::string& fileName, const InputOpenOptions& options,
                  Clock::time_point deadline) {
  AVCodecParameters* par = in->streams[index]->codecpar;
  ff::InputPtr scout = OpenDemuxer(fileName, options, deadline, false);
  for (unsigned i = 0; i < scout->nb_streams; ++i)
    if (static_cast<int>(i) != index) scout->streams[i]->discard = AVDISCARD_ALL;
  const ff::FramePtr picture = DecodeFirstFrame(scout.get(), index, par, fileName);
  const FileSource& source = SourceOf(scout.get());
  if (!picture && (PickStream(in, AVMEDIA_TYPE_AUDIO) < 0 || (source.stopped && source.stopped())))
    ThrowNoFrame(fileName, source);
  if (!picture) return;
  par->format = picture->format;
  if (par->width <= 0 || par->height <= 0) {
    par->width = picture->width;
    par->height = picture->height;
    par->sample_aspect_ratio = picture->sample_aspect_ratio;
  }
}

// An input opened and analysed.
struct Analysed {
  ff::InputPtr in;
  unsigned opened = 0;  // streams the header gave, before the analysis
  int err = 0;          // of the analysis
  bool placeholders = false;
};

// Opens the file and analyses it, reading no packet of the streams that
// `aside` names (an index the header gave).
Analysed Analyse(const std::string& fileName, const InputOpenOptions& options, Clock::time_point deadline,
                 bool longAnalysis, const std::function<bool(int)>& aside) {
  Analysed out;
  out.in = OpenDemuxer(fileName, options, deadline, longAnalysis);
  AVFormatContext* in = out.in.get();
  out.opened = in->nb_streams;
  if (aside)
    for (unsigned i = 0; i < in->nb_streams; ++i)
      if (aside(static_cast<int>(i))) in->streams[i]->discard = AVDISCARD_ALL;
  out.placeholders = ForgetPlaceholderLengths(in);
  out.err = avformat_find_stream_info(in, nullptr);
  const FileSource& source = SourceOf(in);
  if (source.stopped && source.stopped()) throw EngineError("Stopped opening " + fileName);
  if (source.TimedOut()) throw EngineError("Timed out reading " + fileName, ErrorKind::TimedOut);
  return out;
}

// One picture or sound stream that the analysis cannot read (an MP4 video
// whose decoder setup box is gone) fails the analysis of the whole file:
// each of them is analysed alone, then the file without those that fail
// alone, which a conversion leaves out. Nothing when none reads alone, or
// the others fail still.
std::optional<Analysed> AnalyseReadable(const std::string& fileName, const InputOpenOptions& options,
                                        Clock::time_point deadline, bool longAnalysis, std::vector<int> media) {
  std::map<int, std::string> unreadable;
  bool oneReads = false;
  for (const int index : media) {
    const Analysed alone = Analyse(fileName, options, deadline, longAnalysis, [index](int i) { return i != index; });
    // A stream that only the analysis makes cannot be set apart.
    if (static_cast<unsigned>(index) >= alone.opened) return std::nullopt;
    if (alone.err < 0) unreadable[index] = "the analysis cannot read it (" + ff::ErrorText(alone.err) + ")";
    else oneReads = true;
  }
  if (!oneReads || unreadable.empty()) return std::nullopt;
  Analysed out = Analyse(fileName, options, deadline, longAnalysis, [&](int i) { return unreadable.contains(i); });
  if (out.err < 0) return std::nullopt;
  SourceOf(out.in.get()).unreadable = std::move(unreadable);
  return out;
}

// The picture and sound streams of an input.
std::vector<int> MediaStreams(const AVFormatContext* in) {
  std::vector<int> media;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    const AVMediaType type = in->streams[i]->codecpar->codec_type;
    if (type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO) media.push_back(static_cast<int>(i));
  }
  return media;
}

ff::InputPtr OpenInput(const std::string& fileName, const InputOpenOptions& options, Clock::time_point deadline,
                       bool longAnalysis) {
  Analysed analysed = Analyse(fileName, options, deadline, longAnalysis, {});
  if (analysed.err < 0 && options.formatName.empty()) RefuseOneMpegAudioFrame(fileName, SourceOf(analysed.in.get()));
  if (analysed.err < 0) {
    const int err = analysed.err;
    const std::vector<int> media = MediaStreams(analysed.in.get());
    analysed.in.reset();
    std::optional<Analysed> readable;
    if (media.size() > 1) readable = AnalyseReadable(fileName, options, deadline, longAnalysis, media);
    if (!readable)
      throw EngineError("Cannot read the streams of " + fileName + ": " + ff::ErrorText(err), ErrorKind::Damaged);
    analysed = std::move(*readable);
  }
  ff::InputPtr in = std::move(analysed.in);
  FileSource& source = SourceOf(in.get());
  const bool placeholders = analysed.placeholders;
  if (placeholders) ForgetPartialBitRateGuess(in.get());
  LearnSoundFormats(in.get());
  NoteRefusingDecoders(in.get(), source.unreadable);
  bool hasMedia = false;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    const AVMediaType type = in->streams[i]->codecpar->codec_type;
    hasMedia = hasMedia || type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO;
  }
  if (!hasMedia) throw EngineError("No audio or video stream in " + fileName, ErrorKind::NoMediaStream);
  RefuseImpossibleSound(in.get(), fileName);
  source.timesSetAside = ImpossibleTimings(in.get());
  ForgetUnknownLengths(in.get(), source.timesSetAside);
  if (!longAnalysis && PictureUnknownStream(in.get()) >= 0) return nullptr;
  if (options.checkMedia && source.namedOpens > 0) RequireFirstFrame(in.get(), fileName, source);
  else if (options.checkMedia) RequireMediaPacket(in.get(), fileName, source);
  // After the checks above, which say why an input without media has none.
  if (const int unknown = PictureUnknownStream(in.get()); unknown >= 0)
    LearnPicture(in.get(), unknown, fileName, options, deadline);
  RefuseUnknownStreams(in.get(), fileName);
  MendTransportPicturesEnd(in.get());
  source.deadline = Clock::time_point::max();
  return in;
}

}  // namespace

ff::InputPtr OpenMediaInput(const std::string& fileName, const InputOpenOptions& options) {
  const Clock::time_point deadline = Clock::now() + options.timeout;
  ff::InputPtr in = OpenInput(fileName, options, deadline, false);
  // Opened again rather than read on: the analysis is over once it returns.
  if (!in) in = OpenInput(fileName, options, deadline, true);
  ++gOpenCount;
  return in;
}

bool IndexPastEnd(AVFormatContext* in) {
  const int64_t fileSize = in->pb ? avio_size(in->pb) : -1;
  if (fileSize <= 0) return false;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    AVStream* st = in->streams[i];
    const int n = avformat_index_get_entries_count(st);
    if (n <= 0) continue;
    const AVIndexEntry* last = avformat_index_get_entry(st, n - 1);
    if (last && last->pos >= 0 && last->pos + last->size > fileSize) return true;
  }
  return false;
}

uint64_t MediaInputOpenCount() { return gOpenCount; }

std::vector<std::string> NamedFiles(const AVFormatContext* in) {
  if (!in || !in->pb || in->pb->read_packet != &ReadFile) return {};
  const auto* source = static_cast<const FileSource*>(in->pb->opaque);
  return {source->named.begin(), source->named.end()};
}

std::vector<std::string> RefusedNamedFiles(const AVFormatContext* in) {
  if (!in || !in->pb || in->pb->read_packet != &ReadFile) return {};
  return static_cast<const FileSource*>(in->pb->opaque)->namedRefusals;
}

std::string ReadInputBytes(const AVFormatContext* in, int64_t offset, size_t size) {
  if (!in || !in->pb || in->pb->read_packet != &ReadFile || offset < 0) return {};
  const auto* source = static_cast<const FileSource*>(in->pb->opaque);
  std::string bytes = BytesAt(source->fd, offset, size);
  source->besideBytes += bytes.size();
  return bytes;
}

uint64_t BytesReadBeside(const AVFormatContext* in) {
  if (!in || !in->pb || in->pb->read_packet != &ReadFile) return 0;
  return static_cast<const FileSource*>(in->pb->opaque)->besideBytes;
}

bool TimesSetAside(const AVFormatContext* in, const AVStream* st) {
  if (TimesUnknown(st)) return true;
  if (!in || !in->pb || in->pb->read_packet != &ReadFile) return false;
  const std::vector<int>& aside = static_cast<const FileSource*>(in->pb->opaque)->timesSetAside;
  return std::find(aside.begin(), aside.end(), st->index) != aside.end();
}

std::vector<ErrorKind> UnknownKindsOf(const AVCodecParameters* par) {
  std::vector<ErrorKind> unknown;
  const auto add = [&](bool known, ErrorKind kind) {
    if (!known) unknown.push_back(kind);
  };
  if (par->codec_type == AVMEDIA_TYPE_AUDIO) {
    add(par->format >= 0, ErrorKind::UnknownSampleFormat);
    add(PossibleSampleRate(par->sample_rate), ErrorKind::UnknownSampleRate);
    add(par->ch_layout.nb_channels > 0, ErrorKind::UnknownChannels);
  } else if (par->codec_type == AVMEDIA_TYPE_VIDEO) {
    add(par->format >= 0, ErrorKind::UnknownPixelFormat);
    add(par->width > 0 && par->height > 0, ErrorKind::UnknownPictureSize);
  }
  return unknown;
}

std::string UnknownOf(const AVCodecParameters* par) {
  std::string text;
  for (const ErrorKind kind : UnknownKindsOf(par)) {
    const char* what = kind == ErrorKind::UnknownSampleFormat ? "sample format"
                       : kind == ErrorKind::UnknownSampleRate ? "sample rate"
                       : kind == ErrorKind::UnknownChannels   ? "channel count"
                       : kind == ErrorKind::UnknownPixelFormat ? "pixel format"
                                                               : "picture size";
    text += (text.empty() ? "" : ", ") + std::string(what);
  }
  return text;
}

std::string UnreadableWhy(const AVFormatContext* in, int index) {
  if (!in || !in->pb || in->pb->read_packet != &ReadFile) return {};
  const std::map<int, std::string>& unreadable = static_cast<const FileSource*>(in->pb->opaque)->unreadable;
  const auto found = unreadable.find(index);
  return found == unreadable.end() ? std::string() : found->second;
}

int PickStream(AVFormatContext* in, AVMediaType type) {
  // av_find_best_stream prefers attached pictures less, but can still
  // return one when it is the only video stream.
  // Streams that nothing here decodes are passed by: the others convert.
  const AVCodec* decoder = nullptr;
  const int best = av_find_best_stream(in, type, -1, -1, &decoder, 0);
  if (best < 0) return -1;
  const AVStream* st = in->streams[best];
  if (type == AVMEDIA_TYPE_VIDEO && (st->disposition & AV_DISPOSITION_ATTACHED_PIC)) return -1;
  if (!UnreadableWhy(in, best).empty()) return -1;
  if (type == AVMEDIA_TYPE_AUDIO && !UnknownOf(st->codecpar).empty()) return -1;
  // A video stream whose pictures nothing here could read is left out.
  if (type == AVMEDIA_TYPE_VIDEO && !UnknownOf(st->codecpar).empty()) return -1;
  return best;
}

int PickPictures(AVFormatContext* in) {
  const int video = PickStream(in, AVMEDIA_TYPE_VIDEO);
  if (video >= 0 || PickStream(in, AVMEDIA_TYPE_AUDIO) < 0) return video;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    const AVCodecParameters* par = in->streams[i]->codecpar;
    if (par->codec_type == AVMEDIA_TYPE_VIDEO && (in->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC) &&
        par->width > 0 && par->height > 0 && avcodec_find_decoder(par->codec_id) &&
        UnreadableWhy(in, static_cast<int>(i)).empty())
      return static_cast<int>(i);
  }
  return -1;
}

AVRational StreamFrameRate(AVFormatContext* in, const AVStream* st) {
  const AVRational r = av_guess_frame_rate(in, const_cast<AVStream*>(st), nullptr);
  return PossiblePictureRate(r) ? r : PossiblePictureRateOf(st);
}

}  // namespace orbanu
