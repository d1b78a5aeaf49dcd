// Sample rows of every catalog table, each written as one line of its cells.

#include <gtest/gtest.h>

#include <string>

#include "catalog/tables/catalog_types.h"

namespace orbanu {
namespace {

const CatalogGeneration& G() { return CurrentCatalog(); }

std::string S(std::string_view v) { return std::string(v); }
// An unassigned cell prints as "?", while an assigned empty text prints as nothing, so the
// expected rows show it as "|  |" with two spaces; the two cases stay apart.
std::string Cell(const TextCell& c) { return c ? S(*c) : "?"; }
std::string Cell(const IntCell& c) { return c ? std::to_string(*c) : "?"; }

// Splits a key into a list key and a position: 1005 gives list 1005 / 100 - 1 = 9 and index 1005 %
// 100 = 5.
const OutputFormat* FormatOfKey(int key) {
  const FormatList* list = FindFormatList(G(), key / 100 - 1);
  // Returns nullptr both when no list has that key and when the position is past the list's end,
  // so a caller only has to check for null. A negative key leaves a negative remainder, which
  // becomes a huge size_t and is rejected here as well.
  if (list == nullptr || static_cast<size_t>(key % 100) >= list->formats.size()) return nullptr;
  return &list->formats[key % 100];
}

// Builds one category row from the category at that menu position and the format list it opens. It
// returns "missing" or "no list" instead of a row, so the comparison fails with that word rather
// than crashing.
std::string CategoryRow(int menuIndex) {
  const FormatCategory* c = FindCategory(G(), menuIndex);
  if (c == nullptr) return "missing";
  const FormatList* list = FindFormatList(G(), c->formatListKey);
  if (list == nullptr) return "no list";
  const int n = static_cast<int>(list->formats.size());
  // The expected rows pair list 6 with keys 700–714 and list 9 with keys 1000–1006, so the key
  // range is printed from the first key and the list's length n.
  const int first = FormatKey(c->formatListKey, 0);
  // A second numbering, by menu position rather than by list key: index 11 gives 1200–1206 while
  // its keys are 1000–1006. For index 22, which opens list 22, both ranges come out as 2300–2303.
  const int code = (menuIndex + 1) * 100;
  // The cells are index, quoted caption, list key, format count, key range, menu-code range and
  // picture label. The ranges use an en dash, which the expected rows must match exactly.
  return "| " + std::to_string(menuIndex) + " | \"" + S(c->caption) + "\" | " +
         std::to_string(c->formatListKey) + " | " + std::to_string(n) + " | " +
         std::to_string(first) + "–" + std::to_string(first + n - 1) + " | " +
         std::to_string(code) + "–" + std::to_string(code + n - 1) + " | " +
         S(c->pictureLabel) + " |";
}

// Each expected row names its own menu index, so one table both picks the categories to look up
// and gives the text they must print.
TEST(CatalogSamples, CategoryRows) {
  const char* const rows[] = {
      "| 0 | \"iPhone视频\" | 6 | 15 | 700–714 | 100–114 | iPhone |",
      "| 1 | \"电脑视频\" | 17 | 15 | 1800–1814 | 200–214 | 电脑 |",
      "| 4 | \"Xbox视频\" | 19 | 10 | 2000–2009 | 500–509 | XboX |",
      "| 7 | \"智能手机\" | 31 | 16 | 3200–3215 | 800–815 | 智能手机 |",
      "| 11 | \"MKV视频\" | 9 | 7 | 1000–1006 | 1200–1206 | MkV |",
      "| 19 | \"网络机顶盒\" | 34 | 13 | 3500–3512 | 2000–2012 | 机顶盒 |",
      "| 22 | \"H.264视频\" | 22 | 4 | 2300–2303 | 2300–2303 | H.264 |",
      "| 26 | \"更多音频\" | 29 | 13 | 3000–3012 | 2700–2712 | 音频 |",
  };
  for (const char* row : rows) {
    // std::stoi skips the leading "| " through the pointer offset and stops at the next space, so
    // "| 11 | …" yields 11.
    const int index = std::stoi(std::string(row + 2));
    EXPECT_EQ(CategoryRow(index), row);
  }
}

// Captions are compared character for character, so doubled spaces such as "VOB  - " and repeated
// captions under different keys (2001 and 2002) are part of what is checked.
TEST(CatalogSamples, CaptionsKeepTheirExactText) {
  struct Case {
    int key;
    const char* caption;
  };
  const Case cases[] = {
      {700, "iPhone - 标准iPhone MPEG-4视频(*.mp4)"},
      {602, "iPad - iPad MPEG-4视频格式 XviD编码 (*.mp4)"},
      {800, "iPod - (320X240) 高清晰视频(*.mp4)"},
      {900, "PSP MPEG-4视频(*.mp4)"},
      {1001, "MKV - HD高清MKV视频，采用H.264编码(*.mkv)"},
      {1005, "MKV - 高压缩的MKV视频，采用XivD编码(*.mkv)"},
      {1502, "VOB  - DVD视频格式(*.vob)"},
      {1706, "VOB  - DVD视频格式(*.vob)"},
      {1806, "MPEG-1  视频格式(*.mpg)"},
      {1807, "MPEG-2  视频格式(*.mpg)"},
      {2001, "Xbox360 MCE HD MPEG-2视频(*.mpg)"},
      {2002, "Xbox360 MCE HD MPEG-2视频(*.mpg)"},
      {2007, "Xbox360 MCE 高清晰AVI视频(*.avi)"},
      {2009, "Xbox360 MCE 高清晰AVI视频(*.avi)"},
      {2102, "AVI - AVI视频格式H.264视频编码(*.mp4)"},
      {2303, "MPEG-4 - 高清MPEG-4  H.264编码视频格式(*.mp4)"},
      {3000, "MP3 - MPEG Layer-3音频格式(*.mp3)"},
      {3215, "MP3 - 手机MP3格式音频(*.mp3)"},
      {3512, "MPG - 高清晰MPG格式视频(*.mpg)"},
  };
  for (const Case& c : cases) {
    const OutputFormat* f = FormatOfKey(c.key);
    // ASSERT stops this test at the first key with no format, because the next line dereferences
    // f.
    ASSERT_NE(f, nullptr) << c.key;
    EXPECT_EQ(f->caption, c.caption) << c.key;
  }
}

// Prints a defaults row in a fixed column order: key, output extension, the six text cells, then
// the bitrate, rate and aspect cells, the disable flag, target type and norm type.
std::string DefaultsRow(int key) {
  const FormatDefaults* d = FindFormatDefaults(G(), key);
  if (d == nullptr) return "missing";
  // Pointers let the six leading text cells go through one loop in column order. The cells after
  // them are added one by one because their column order mixes integer cells with text cells.
  const TextCell* texts1[] = {&d->Video_FileExt, &d->Video_VideoCodec, &d->Video_AudioCodec,
                              &d->Video_AudioChannels, &d->Video_VideoTag, &d->Video_FrameSize};
  // The output extension comes before the FileExt cell, so rows such as 1606 (".wmv" then ".asf")
  // or 1406 (".flv" then empty) show where the two differ.
  std::string row = "| " + std::to_string(d->key) + " | " + S(d->outputExt) + " |";
  auto add = [&row](const std::string& v) { row += " " + v + " |"; };
  for (const TextCell* c : texts1) add(Cell(*c));
  add(Cell(d->Video_VideoBitrate));
  add(Cell(d->Video_FrameRate));
  add(Cell(d->Video_AudioBitrate));
  add(Cell(d->Video_AudioSampleRate));
  add(Cell(d->Video_FrameAspectRatio));
  // A flag with three states: unassigned prints "?", true prints "True" and false prints "False".
  add(!d->Video_DisableVideo ? "?" : *d->Video_DisableVideo ? "True" : "False");
  add(Cell(d->Video_TargetType));
  add(Cell(d->Video_NormType));
  return row;
}

// Keys are not in ascending order (1606 follows 1814); each row is looked up on its own through
// the key parsed from its text.
TEST(CatalogSamples, DefaultsRows) {
  const char* const rows[] = {
      "| 101 | .avi | .avi | libx264 | libmp3lame | 2 |  | 1280*720 | 1600000 | 25 | 256000 | 48000 |  | False |  |  |",
      "| 700 | .mp4 | .mp4 | mpeg4 | libfaac | 2 |  | 480*320 | 768000 | 25 | 128000 | 48000 |  | False |  |  |",
      "| 808 | .mp4 | .mp4 | libxvid | libfaac | 2 |  | 640*480 | 7680000 | 25 | 128000 | 48000 |  | False |  |  |",
      "| 809 | .mp4 | .mp4 | libx264 | libfaac | 2 |  | 640*480 | 1200000 | 25 | 128000 | 48000 |  | False |  |  |",
      "| 810 | .mp4 | .mp4 | libxvid | libfaac | 2 |  | 640*480 | 512000 | 25 | 128000 | 48000 |  | False |  |  |",
      "| 811 | .mp4 | .mp4 | libxvid | libfaac | 2 |  | 640*480 | 1200000 | 25 | 128000 | 48000 | 16:9 | False |  |  |",
      "| 812 | .mp4 | .mp4 | libxvid | libfaac | 2 |  | 320*240 | 768000 | 25 | 128000 | 48000 |  | False |  |  |",
      "| 813 | .mp4 | .mp4 | libxvid | libfaac | 2 |  | 480*320 | 1000000 | 25 | 128000 | 48000 |  | False |  |  |",
      "| 1006 | .mkv | .mkv | libxvid | libmp3lame | 2 |  | 1280*720 | 1600000 | 25 | 128000 | 48000 |  | False |  |  |",
      "| 1406 | .flv |  |  | libmp3lame | 2 |  |  | -1 |  | 128000 | 22050 |  | True |  |  |",
      "| 1500 | .mpg |  |  |  |  |  |  | -1000 |  | -1000 |  |  | False | dvd | PAL |",
      "| 1504 | .mpg |  |  |  |  |  |  | -1000 |  | -1000 |  |  | False | svcd | PAL |",
      "| 1813 | .mpg |  |  |  |  |  |  | -1000 |  | -1000 |  |  | False | vcd | PAL |",
      "| 1814 | .rm |  | rv20 |  |  |  | 320*240 | -1 |  | -1 |  |  | False |  |  |",
      "| 1606 | .wmv | .asf | wmv2 | wmav2 | 2 |  | 1280*720 | 1600000 | 25 | 128000 | 48000 |  | False |  |  |",
      "| 2600 | .mp3 | .mp3 |  | libmp3lame | 2 |  |  | -1 |  | 128000 | 48000 |  | True |  |  |",
      "| 2703 | .wav | .wav |  |  | 2 |  |  | -1 |  | 128000 | 48000 |  | True |  |  |",
      "| 3006 | .ra | .rm |  |  | 2 |  |  | -1 |  | 128000 | 48000 |  | True |  |  |",
      "| 3012 | .amr | .amr |  | libopencore_amrnb | 1 |  |  | -1 |  | 7400 | 8000 |  | True |  |  |",
      "| 3500 | .mp4 | .mp4 | mpeg4 | libfaac | 2 |  | 1280*720 | 1200000 | 29.97 | 128000 | 48000 |  | False |  |  |",
      "| 3510 | .flv | .flv |  | libmp3lame | 2 |  |  | 816000 | 25 | 128000 | 22050 |  | False |  |  |",
      "| 3512 | .mpg | .mpg | mpeg2video |  | 2 |  | 1280*720 | 1800000 | 29.97 | 128000 | 44100 |  | False |  |  |",
  };
  for (const char* row : rows) {
    const int key = std::stoi(std::string(row + 2));
    EXPECT_EQ(DefaultsRow(key), row);
  }
}

// The six formats whose output file takes another extension than their caption.
TEST(CatalogSamples, OutputExtensionsThatDifferFromTheCaption) {
  const char* const rows[] = {
      "| 1602 | \"(*.avi)\" | .mp4 | .mp4 |", "| 2001 | \"(*.mpg)\" | .mpeg | .mpeg |",
      "| 2006 | \"(*.wmv)\" | .avi | .avi |", "| 2009 | \"(*.avi)\" | .mp4 | .mp4 |",
      "| 2102 | \"(*.mp4)\" | .avi | .avi |", "| 3200 | \"(*.mp4)\" | .avi | .avi |",
  };
  for (const char* row : rows) {
    const int key = std::stoi(std::string(row + 2));
    const OutputFormat* f = FormatOfKey(key);
    const FormatDefaults* d = FindFormatDefaults(G(), key);
    // Both the format and its defaults row must exist before either is dereferenced below; ASSERT
    // ends the test at the first key that lacks one.
    ASSERT_TRUE(f && d) << key;
    const std::string_view caption = f->caption;
    // Keeps the caption from its last '(' to the end, so "…视频(*.mpg)" becomes "(*.mpg)".
    const std::string tail = S(caption.substr(caption.rfind('(')));
    EXPECT_EQ("| " + std::to_string(key) + " | \"" + tail + "\" | " + S(d->outputExt) + " | " +
                  Cell(d->Video_FileExt) + " |",
              row);
  }
}

// Prints a reference as id, default index and the item at that index, for example RES-07:7
// "480*320". It prints "bad id" when the list is missing or the index falls outside its items,
// including a negative index.
std::string Ref(const ChoiceRef& r) {
  const ChoiceList* list = FindChoiceList(G(), r.listId);
  if (list == nullptr || r.defaultIndex < 0 ||
      static_cast<size_t>(r.defaultIndex) >= list->items.size())
    return "bad " + S(r.listId);
  return S(r.listId) + ":" + std::to_string(r.defaultIndex) + " \"" +
         S(list->items[r.defaultIndex]) + "\"";
}

// A profile row needs both the profile and the format for its caption. The last cell reads "off"
// for audio-only profiles and "on" otherwise.
std::string ProfileRow(int key) {
  const ChoiceProfile* p = FindChoiceProfile(G(), key);
  const OutputFormat* f = FormatOfKey(key);
  if (p == nullptr || f == nullptr) return "missing";
  return "| " + std::to_string(key) + " | \"" + S(f->caption) + "\" | " + Ref(p->resolution) +
         " | " + Ref(p->videoBitrate) + " | " + Ref(p->frameRate) + " | " + Ref(p->aspect) +
         " | " + Ref(p->audioBitrate) + " | " + Ref(p->sampleRate) + " | " +
         (p->audioOnly ? "off" : "on") + " |";
}

// The audio-only rows (504, 3006, 3012) point their four video selectors at single-item lists,
// always at index 0.
TEST(CatalogSamples, ProfileRows) {
  const char* const rows[] = {
      "| 100 | \"AVI - 标准音频视频交错格式(*.avi)\" | RES-01:0 \"保持原分辨率\" | VBR-01:6 \"900 kbps\" | FPS-01:9 \"25.00\" | ASP-01:0 \"保持原视频模式\" | ABR-01:10 \"128 kbps\" | SR-01:4 \"44100\" | on |",
      "| 101 | \"AVI - HD高清晰的AVI视频格式(*.avi)\" | RES-01:19 \"1280*720\" | VBR-02:6 \"1200 kbps\" | FPS-01:10 \"29.97\" | ASP-01:0 \"保持原视频模式\" | ABR-01:13 \"192 kbps\" | SR-01:4 \"44100\" | on |",
      "| 504 | \"FLV - FLV在线网络音频格式(*.flv)\" | RES-04:0 \"该格式无视频\" | VBR-10:0 \"无视频\" | FPS-03:0 \"无视频\" | ASP-02:0 \"无视频\" | ABR-01:10 \"128 kbps\" | SR-02:1 \"22050\" | off |",
      "| 600 | \"iPad - iPad标准视频格式(*.mp4)\" | RES-05:0 \"保持原分辨率\" | VBR-11:5 \"1200 kbps\" | FPS-04:5 \"30.00\" | ASP-01:0 \"保持原视频模式\" | ABR-02:2 \"128 kbps\" | SR-03:2 \"32000\" | on |",
      "| 700 | \"iPhone - 标准iPhone MPEG-4视频(*.mp4)\" | RES-07:7 \"480*320\" | VBR-15:3 \"768 kbps\" | FPS-05:7 \"25.00\" | ASP-01:0 \"保持原视频模式\" | ABR-02:2 \"128 kbps\" | SR-04:3 \"48000\" | on |",
      "| 704 | \"iPhone - 高清iPhone H264视频1080P(*.mp4)\" | RES-07:24 \"1920*1080\" | VBR-16:8 \"2000 kbps\" | FPS-05:8 \"29.97\" | ASP-01:0 \"保持原视频模式\" | ABR-02:2 \"128 kbps\" | SR-04:3 \"48000\" | on |",
      "| 1006 | \"MKV - 高清的HD MKV视频，采用XivD编码(*.mkv)\" | RES-01:19 \"1280*720\" | VBR-08:2 \"1600 kbps\" | FPS-02:2 \"29.97\" | ASP-01:0 \"保持原视频模式\" | ABR-01:10 \"128 kbps\" | SR-01:5 \"48000\" | on |",
      "| 1809 | \"3GP - 视频格式(*.3gp)\" | RES-15:4 \"176*144\" | VBR-23:9 \"128 kbps\" | FPS-07:5 \"12\" | ASP-03:0 \"保持原视频模式\" | ABR-03:5 \"12 kbps\" | SR-05:0 \"8000\" | on |",
      "| 2009 | \"Xbox360 MCE 高清晰AVI视频(*.avi)\" | RES-20:8 \"1280*720\" | VBR-15:7 \"1800 kbps\" | FPS-05:9 \"30.00\" | ASP-01:0 \"保持原视频模式\" | ABR-02:2 \"128 kbps\" | SR-04:3 \"48000\" | on |",
      "| 2108 | \"MKV - MKV视频格式(*.mkv)\" | RES-21:4 \"320*240\" | VBR-04:3 \"816 kbps\" | FPS-01:0 \"保持原帧速率\" | ASP-01:0 \"保持原视频模式\" | ABR-01:10 \"128 kbps\" | SR-01:5 \"48000\" | on |",
      "| 3006 | \"RA - RealAudio音频格式(*.ra)\" | RES-04:0 \"该格式无视频\" | VBR-10:0 \"无视频\" | FPS-03:0 \"无视频\" | ASP-02:0 \"无视频\" | ABR-01:9 \"112 kbps\" | SR-01:4 \"44100\" | off |",
      "| 3012 | \"AMR - 手机音频格式(*.amr)\" | RES-04:0 \"该格式无视频\" | VBR-10:0 \"无视频\" | FPS-03:0 \"无视频\" | ASP-02:0 \"无视频\" | ABR-04:4 \"7.4 kbps\" | SR-05:0 \"8000\" | off |",
      "| 3500 | \"MP4 - 高清MPEG-4视频(*.mp4)\" | RES-22:20 \"1280*720\" | VBR-11:5 \"1200 kbps\" | FPS-05:8 \"29.97\" | ASP-01:2 \"宽屏视频16:9模式\" | ABR-02:2 \"128 kbps\" | SR-04:3 \"48000\" | on |",
      "| 3512 | \"MPG - 高清晰MPG格式视频(*.mpg)\" | RES-06:9 \"1280*720\" | VBR-26:7 \"1800 kbps\" | FPS-01:10 \"29.97\" | ASP-01:0 \"保持原视频模式\" | ABR-01:10 \"128 kbps\" | SR-01:4 \"44100\" | on |",
  };
  for (const char* row : rows) {
    const int key = std::stoi(std::string(row + 2));
    EXPECT_EQ(ProfileRow(key), row);
  }
}

// Produces a list's item count, the number of selector slots across all profiles that name it, and
// its items quoted in order.
std::string ListLine(std::string_view id) {
  const ChoiceList* list = FindChoiceList(G(), id);
  if (list == nullptr) return "missing";
  int users = 0;
  // Each profile adds one for every selector whose list id matches. A profile naming the same list
  // in two selectors would count twice, so "formats" counts references.
  for (const ChoiceProfile& p : G().profiles)
    for (Selector s : {Selector::Resolution, Selector::VideoBitrate, Selector::FrameRate,
                       Selector::Aspect, Selector::AudioBitrate, Selector::SampleRate})
      users += p.choice(s).listId == id;
  const size_t n = list->items.size();
  // Picks the singular word for exactly one item or one user, as in "(1 item, 30 formats)" or "(8
  // items, 1 format)".
  std::string line = "- " + S(id) + " (" + std::to_string(n) + (n == 1 ? " item, " : " items, ") +
                     std::to_string(users) + (users == 1 ? " format): " : " formats): ");
  // Only the first item goes without a leading ", ", so the items come out comma-separated with no
  // trailing separator.
  for (size_t i = 0; i < n; ++i) line += (i ? ", \"" : "\"") + S(list->items[i]) + "\"";
  return line;
}

TEST(CatalogSamples, ChoiceListLines) {
  const char* const lines[] = {
      "- RES-04 (1 item, 30 formats): \"该格式无视频\"",
      "- RES-14 (5 items, 5 formats): \"320*240\", \"368*208\", \"480*272\", \"640*480\", \"720*480\"",
      "- RES-15 (11 items, 2 formats): \"112*96\", \"128*96\", \"160*112\", \"160*120\", \"176*144\", \"192*144\", \"208*176\", \"220*176\", \"320*208\", \"320*224\", \"320*240\"",
      "- RES-17 (3 items, 2 formats): \"1280*720\", \"1440*1080\", \"1920*1080\"",
      "- VBR-10 (1 item, 30 formats): \"无视频\"",
      "- VBR-19 (7 items, 5 formats): \"216 kbps\", \"384 kbps\", \"512 kbps\", \"768 kbps\", \"1000 kbps\", \"1200 kbps\", \"1500 kbps\"",
      "- FPS-01 (12 items, 120 formats): \"保持原帧速率\", \"10.00\", \"13.00\", \"15.00\", \"18.00\", \"20.00\", \"23.00\", \"23.97\", \"24.00\", \"25.00\", \"29.97\", \"30.00\"",
      "- FPS-03 (1 item, 30 formats): \"无视频\"",
      "- FPS-05 (10 items, 43 formats): \"保持原帧速率\", \"10.00\", \"12.00\", \"15.00\", \"20.00\", \"23.98\", \"24.00\", \"25.00\", \"29.97\", \"30.00\"",
      "- FPS-07 (7 items, 2 formats): \"1\", \"2\", \"3\", \"5\", \"10\", \"12\", \"15\"",
      "- ABR-02 (5 items, 55 formats): \"64 kbps\", \"96 kbps\", \"128 kbps\", \"160 kbps\", \"192 kbps\"",
      "- ABR-04 (8 items, 1 format): \"4.75 kbps\", \"5.15 kbps\", \"5.9 kbps\", \"6.7 kbps\", \"7.4 kbps\", \"7.95 kbps\", \"10.2 kbps\", \"12.2 kbps\"",
      "- SR-01 (6 items, 154 formats): \"11025\", \"16000\", \"22050\", \"32000\", \"44100\", \"48000\"",
      "- SR-06 (7 items, 1 format): \"8000\", \"11025\", \"16000\", \"22050\", \"32000\", \"44100\", \"48000\"",
      "- ASP-01 (5 items, 196 formats): \"保持原视频模式\", \"普通视频4:3模式\", \"宽屏视频16:9模式\", \"宽屏视频37:20模式\", \"宽屏视频47:20模式\"",
      "- ASP-02 (1 item, 30 formats): \"无视频\"",
      "- ASP-03 (2 items, 1 format): \"保持原视频模式\", \"普通视频4:3模式\"",
  };
  for (const char* line : lines) {
    const std::string_view text(line);
    // Takes the id between "- " and the next space: "- RES-04 (…" finds that space at 8, giving
    // substr(2, 6) = "RES-04".
    const std::string_view id = text.substr(2, text.find(' ', 2) - 2);
    EXPECT_EQ(ListLine(id), line);
  }
}

}  // namespace
}  // namespace orbanu
