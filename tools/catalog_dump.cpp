// Prints every table of a catalog generation, one tab-separated line per row,
// so that the data can be checked by eye or with a diff.
//
//   catalog-dump [--generation current|first]
//
// Without the option the main window's catalog is printed. The older
// generations print one "defaults" line per field that an entry assigns.

#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "catalog/catalog_types.h"
#include "catalog_first_generation/first_generation_tables.h"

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

void DumpCurrent(const CatalogGeneration& g) {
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
}

// One line per field the entry assigns; a field it leaves gets none.
template <typename Cell>
void FieldLine(int key, const char* field, const Cell& cell, std::string (*text)(const Cell&)) {
  if (cell) Line("defaults", key, field, text(cell));
}

void DumpDefaultsByField(const FormatDefaults& d) {
  const int k = d.key;
  // The extension that names the output file is the entry's, not a field's.
  Line("defaults", k, "extension", d.outputExt);
  FieldLine(k, "Video_FileExt", d.Video_FileExt, Text);
  FieldLine(k, "Video_VideoCodec", d.Video_VideoCodec, Text);
  FieldLine(k, "Video_AudioCodec", d.Video_AudioCodec, Text);
  FieldLine(k, "Video_AudioChannels", d.Video_AudioChannels, Text);
  FieldLine(k, "Video_VideoTag", d.Video_VideoTag, Text);
  FieldLine(k, "Video_FrameSize", d.Video_FrameSize, Text);
  FieldLine(k, "Video_VideoBitrate", d.Video_VideoBitrate, Number);
  FieldLine(k, "Video_FrameRate", d.Video_FrameRate, Text);
  FieldLine(k, "Video_AudioBitrate", d.Video_AudioBitrate, Number);
  FieldLine(k, "Video_AudioSampleRate", d.Video_AudioSampleRate, Text);
  FieldLine(k, "Video_FrameAspectRatio", d.Video_FrameAspectRatio, Text);
  FieldLine(k, "Video_DisableVideo", d.Video_DisableVideo, Flag);
  FieldLine(k, "Video_TargetType", d.Video_TargetType, Text);
  FieldLine(k, "Video_NormType", d.Video_NormType, Text);
  FieldLine(k, "Video_AudioVolume", d.Video_AudioVolume, Text);
  FieldLine(k, "Video_VideoFilters", d.Video_VideoFilters, Text);
  FieldLine(k, "Video_CopyTimestamp", d.Video_CopyTimestamp, Text);
  FieldLine(k, "Video_FileFormat", d.Video_FileFormat, Text);
}

// The older generations: formats with their titles, defaults by field and
// profiles in the selectors' filling order.
void DumpByField(const CatalogGeneration& g) {
  for (size_t i = 0; i < g.categories.size(); ++i) {
    Line("category", i, g.categories[i].caption, g.categories[i].imageIndex);
  }
  for (const FormatList& list : g.formatLists) {
    for (size_t i = 0; i < list.formats.size(); ++i) {
      const OutputFormat& f = list.formats[i];
      Line("format", FormatKey(list.key, static_cast<int>(i)), f.title, f.caption,
           f.imageIndex);
    }
  }
  for (const FormatDefaults& d : g.defaults) DumpDefaultsByField(d);
  for (const ChoiceList& list : g.choiceLists) {
    for (size_t i = 0; i < list.items.size(); ++i) Line("choice", list.id, i, list.items[i]);
  }
  for (const ChoiceProfile& p : g.profiles) {
    Line("profile", p.key, Ref(p.resolution), Ref(p.videoBitrate), Ref(p.frameRate),
         Ref(p.audioBitrate), Ref(p.sampleRate), Ref(p.aspect),
         p.audioOnly ? "novideo" : "video");
  }
}

int Usage() {
  std::cerr << "usage: catalog-dump [--generation current|first]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view generation = "current";
  if (argc == 3 && std::strcmp(argv[1], "--generation") == 0) {
    generation = argv[2];
  } else if (argc != 1) {
    return Usage();
  }
  if (generation == "current") {
    DumpCurrent(CurrentCatalog());
  } else if (generation == "first") {
    DumpByField(FirstGenerationTables());
  } else {
    return Usage();
  }
  return 0;
}
