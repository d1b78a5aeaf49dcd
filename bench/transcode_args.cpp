/*
 * Turns the transcode driver's command line into a TranscodeArgs. ParseTranscodeArgs resets the
 * record, fills options with their defaults, takes the dash options wherever they appear and
 * collects every other argument as a positional. The trailing run of Field=Value positionals is
 * applied in order through SetOutputField, whose name-to-setter table converts each text value
 * into the matching TOutputOptions member. The positional just before that run is the output
 * folder, and all earlier ones are inputs. OutputPathFor then builds each output path from an
 * input's base name.
 */
#include "transcode_args.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>

namespace orbanu::bench {

const char* const kUsage =
    "usage: transcode [--threads N] [--vs-ffmpeg [--ours-first]] [--quiet] --ext EXT INPUT... OUTPUT_FOLDER "
    "[Field=Value ...]\n"
    "  Field is a TOutputOptions field: VideoCodec=libx264 FrameSize=320*240 DisableVideo=True\n"
    "  TargetType=dvd NormType=PAL VideoBitrate=816000 AudioVolume=256 ...\n"
    "  KeepExisting=True replaces no existing file (\"自动重命名\"): the end line's output= names the file written\n";

namespace {

// Each char goes through unsigned char so bytes above 127 are valid tolower arguments.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // Only text that from_chars reads to its very end is accepted: "12" gives 12, but "12x", " 12",
  // "+12" and "" fail. An out-of-range number fails too and leaves out unchanged.
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseBool(const std::string& text, bool& out) {
  const std::string t = Lower(text);
  // Each comma expression assigns out and then returns true. Only "true"/"1" and "false"/"0", in
  // any case, are accepted; anything else leaves out untouched.
  if (t == "true" || t == "1") return out = true, true;
  if (t == "false" || t == "0") return out = false, true;
  return false;
}

using Setter = std::function<bool(TOutputOptions&, const std::string&)>;

// Each factory binds a pointer to member, so one lambda shape serves every field of that type. A
// setter returns false only when the value cannot be read, and Text never does.
Setter Text(std::string TOutputOptions::*field) {
  return [field](TOutputOptions& o, const std::string& v) { return o.*field = v, true; };
}
Setter Int(std::optional<int> TOutputOptions::*field) {
  return [field](TOutputOptions& o, const std::string& v) {
    int number = 0;
    // On a bad number the field keeps its earlier value.
    if (!ParseNumber(v, number)) return false;
    o.*field = number;
    return true;
  };
}
// A size, rate or ratio in the form the catalog writes it.
template <typename T>
Setter Value(std::optional<T> TOutputOptions::*field, std::optional<T> (*read)(std::string_view)) {
  return [field, read](TOutputOptions& o, const std::string& v) {
    // The field is overwritten even when read fails, so a bad value leaves it empty, unlike Int,
    // which keeps the old value.
    o.*field = read(v);
    return (o.*field).has_value();
  };
}
Setter Time(int64_t TOutputOptions::*field) {
  // from_chars writes straight into the int64 field and leaves it unchanged on failure.
  return [field](TOutputOptions& o, const std::string& v) { return ParseNumber(v, o.*field); };
}
Setter Bool(bool TOutputOptions::*field) {
  return [field](TOutputOptions& o, const std::string& v) { return ParseBool(v, o.*field); };
}

const std::map<std::string, Setter>& Setters() {
  // Built once on first call. Keys match exactly and case-sensitively, so "videocodec" is an
  // unknown field.
  static const std::map<std::string, Setter> setters = {
      {"FileName", Text(&TOutputOptions::FileName)},
      {"FileExt", Text(&TOutputOptions::FileExt)},
      {"FileFormat", Text(&TOutputOptions::FileFormat)},
      // As adding a job does: libx264 comes with x264's default preset.
      {"VideoCodec",
       [](TOutputOptions& o, const std::string& v) {
         o.VideoCodec = v;
         // The preset is filled only if none is set yet, so VideoPreset=x given before
         // VideoCodec=libx264 survives, while one given after overwrites the default.
         if (v == "libx264" && o.VideoPreset.empty()) o.VideoPreset = "libx264-default";
         return true;
       }},
      {"VideoPreset", Text(&TOutputOptions::VideoPreset)},
      {"AudioCodec",
       [](TOutputOptions& o, const std::string& v) {
         // Only "AUTO" in exactly that case clears the codec to empty; any other text is stored as
         // given.
         o.AudioCodec = v == "AUTO" ? std::string() : v;
         return true;
       }},
      {"VideoTag", Text(&TOutputOptions::VideoTag)},
      {"FrameSize", Value(&TOutputOptions::FrameSize, PictureSizeFromText)},
      {"FrameRate", Value(&TOutputOptions::FrameRate, DecimalFromText)},
      {"FrameAspectRatio", Value(&TOutputOptions::FrameAspectRatio, AspectRatioFromText)},
      {"VideoFilters", Text(&TOutputOptions::VideoFilters)},
      {"AudioLanguage", Text(&TOutputOptions::AudioLanguage)},
      {"VideoBitrate", Int(&TOutputOptions::VideoBitrate)},
      {"AudioBitrate", Int(&TOutputOptions::AudioBitrate)},
      {"AudioChannels", Int(&TOutputOptions::AudioChannels)},
      {"AudioSampleRate", Int(&TOutputOptions::AudioSampleRate)},
      {"AudioVolume", Int(&TOutputOptions::AudioVolume)},
      {"DisableVideo", Bool(&TOutputOptions::DisableVideo)},
      {"DisableAudio", Bool(&TOutputOptions::DisableAudio)},
      {"CopyTimestamp", Bool(&TOutputOptions::CopyTimestamp)},
      {"KeepExisting", Bool(&TOutputOptions::KeepExisting)},
      {"TargetType",
       [](TOutputOptions& o, const std::string& v) {
         const std::string t = Lower(v);
         // Unknown names fall back to ttIgnore rather than failing, so this setter never reports a
         // bad value.
         o.TargetType = t == "vcd"    ? TTargetType::ttVCD
                        : t == "svcd" ? TTargetType::ttSVCD
                        : t == "dvd"  ? TTargetType::ttDVD
                                      : TTargetType::ttIgnore;
         return true;
       }},
      {"NormType",
       [](TOutputOptions& o, const std::string& v) {
         const std::string t = Lower(v);
         // As with TargetType, any unrecognised text becomes ntAuto instead of an error.
         o.NormType = t == "pal" ? TNormType::ntPAL : t == "ntsc" ? TNormType::ntNTSC : TNormType::ntAuto;
         return true;
       }},
      {"TimeStart", Time(&TOutputOptions::TimeStart)},    // microseconds
      {"TimeLength", Time(&TOutputOptions::TimeLength)},  // microseconds
  };
  return setters;
}

// "Name=Value" with a name that looks like a field (letters and digits).
bool LooksLikeField(const std::string& arg, std::string& name, std::string& value) {
  // A name must be non-empty, start with an upper-case letter and hold only letters and digits, so
  // "a=b" or "Out-Dir=x" stays a positional. The value is everything after the first '=' and may
  // be empty or contain more '='.
  const size_t eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  name = arg.substr(0, eq);
  if (!std::isupper(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  value = arg.substr(eq + 1);
  return true;
}

}  // namespace

// An unknown name is told apart from a value the setter rejects. After a rejection the record may
// already be changed, since Value setters clear the field.
bool SetOutputField(TOutputOptions& o, const std::string& field, const std::string& value, std::string& err) {
  const auto it = Setters().find(field);
  if (it == Setters().end()) {
    err = "Unknown field \"" + field + "\"";
    return false;
  }
  if (!it->second(o, value)) {
    err = "Bad value \"" + value + "\" for " + field;
    return false;
  }
  return true;
}

bool ParseTranscodeArgs(const std::vector<std::string>& argv, TranscodeArgs& out, std::string& err) {
  // Resetting first keeps values from an earlier call from carrying over; the defaults are in
  // place before any Field=Value is applied on top.
  out = TranscodeArgs{};
  InitOutputOptions(out.options);
  std::vector<std::string> positional;
  for (size_t i = 0; i < argv.size(); ++i) {
    const std::string& a = argv[i];
    // next takes the following argument as the value and advances i past it. At the last argument
    // it sets err and fails.
    auto next = [&](std::string& v) {
      if (i + 1 >= argv.size()) return err = a + " needs a value", false;
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--threads") {
      if (!next(v)) return false;
      // Zero, negatives and non-numbers are rejected, and a number too large for int fails inside
      // ParseNumber.
      if (!ParseNumber(v, out.threads) || out.threads < 1) return err = "Bad thread count " + v, false;
    } else if (a == "--ext") {
      if (!next(out.ext)) return false;
      // A missing leading dot is added, so "mp4" becomes ".mp4". An empty value stays empty and is
      // rejected after the loop.
      if (!out.ext.empty() && out.ext[0] != '.') out.ext = "." + out.ext;
    } else if (a == "--vs-ffmpeg") {
      out.vsFfmpeg = true;
    } else if (a == "--ours-first") {
      out.oursFirst = true;
    } else if (a == "--quiet") {
      out.quiet = true;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      return err = "Unknown option " + a, false;
    } else {
      positional.push_back(a);
    }
  }
  // Trailing Field=Value arguments are the options; before them the folder.
  size_t end = positional.size();
  // The scan goes back from the end. For a.mkv b.mkv out VideoCodec=libx264 DisableAudio=True, end
  // stops at 3: the fields are positions 3 and 4, the folder is out, and the inputs are a.mkv and
  // b.mkv. A folder that itself looks like Name=Value is read as a field.
  std::string name, value;
  while (end > 0 && LooksLikeField(positional[end - 1], name, value)) --end;
  for (size_t i = end; i < positional.size(); ++i) {
    // This call only refills name and value; the backward scan already accepted these arguments.
    LooksLikeField(positional[i], name, value);
    // Fields apply left to right, so a later duplicate wins, and the first failure stops parsing.
    if (!SetOutputField(out.options, name, value, err)) return false;
  }
  if (out.ext.empty()) return err = "--ext is missing", false;
  // end counts the positionals before the fields, and they must give at least one input plus the
  // folder.
  if (end < 2) return err = "Give at least one input and the output folder", false;
  // Inputs are every positional before the folder, in command-line order.
  out.inputs.assign(positional.begin(), positional.begin() + static_cast<long>(end - 1));
  out.outputFolder = positional[end - 1];
  // A FileExt given as a field is kept; otherwise the --ext value, with its dot, is used.
  if (out.options.FileExt.empty()) out.options.FileExt = out.ext;
  return true;
}

std::string OutputPathFor(const std::string& input, const std::string& folder, const std::string& ext,
                          const std::string& tag) {
  namespace fs = std::filesystem;
  // stem drops the directory and only the last extension. For input /a/clip.part.mkv, folder out,
  // tag _x and ext .mp4, the result is out/clip.part_x.mp4.
  return (fs::path(folder) / (fs::path(input).stem().string() + tag + ext)).string();
}

}  // namespace orbanu::bench
