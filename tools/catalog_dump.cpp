// Prints every table of the main window's catalog, one tab-separated line per
// row, so that the data can be checked by eye or with a diff.

#include <iostream>
#include <string>

#include "catalog/catalog_types.h"

namespace {

using namespace orbanu;

std::string Text(const TextCell& c) { return c ? std::string(*c) : std::string(); }
std::string Number(const IntCell& c) { return c ? std::to_string(*c) : std::string(); }
std::string Flag(const BoolCell& c) { return c ? (*c ? "True" : "False") : ""; }
std::string Ref(const ChoiceRef& r) {
  return std::string(r.listId) + ":" + std::to_string(r.defaultIndex);
}

template <typename... Fields>
void Line(const Fields&... fields) {
  const char* sep = "";
  ((std::cout << sep << fields, sep = "\t"), ...);
  std::cout << '\n';
}

}  // namespace

int main() {
  const CatalogGeneration& g = CurrentCatalog();
  for (size_t i = 0; i < g.categories.size(); ++i) {
    const FormatCategory& c = g.categories[i];
    const FormatList* list = FindFormatList(g, c.formatListKey);
    Line("category", i, c.caption, c.formatListKey, list ? list->formats.size() : 0,
         c.pictureLabel, c.imageIndex);
  }
  for (const FormatList& list : g.formatLists) {
    for (size_t i = 0; i < list.formats.size(); ++i) {
      const OutputFormat& f = list.formats[i];
      Line("format", FormatKey(list.key, static_cast<int>(i)), f.caption, f.imageIndex);
    }
  }
  for (const FormatDefaults& d : g.defaults) {
    Line("defaults", d.key, d.outputExt, Text(d.Video_FileExt), Text(d.Video_VideoCodec),
         Text(d.Video_AudioCodec), Text(d.Video_AudioChannels), Text(d.Video_VideoTag),
         Text(d.Video_FrameSize), Number(d.Video_VideoBitrate), Text(d.Video_FrameRate),
         Number(d.Video_AudioBitrate), Text(d.Video_AudioSampleRate),
         Text(d.Video_FrameAspectRatio), Flag(d.Video_DisableVideo), Text(d.Video_TargetType),
         Text(d.Video_NormType));
  }
  for (const ChoiceList& list : g.choiceLists) {
    for (size_t i = 0; i < list.items.size(); ++i) Line("choice", list.id, i, list.items[i]);
  }
  for (const ChoiceProfile& p : g.profiles) {
    Line("profile", p.key, Ref(p.resolution), Ref(p.videoBitrate), Ref(p.frameRate),
         Ref(p.aspect), Ref(p.audioBitrate), Ref(p.sampleRate), p.audioOnly ? "off" : "on");
  }
  return 0;
}
