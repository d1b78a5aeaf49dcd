// Prints every table of a catalog generation, one tab-separated line per row
// or value, so that the data can be checked by eye or with a diff.
//   catalog-dump                        the main window's catalog
//   catalog-dump --generation NAME      an older generation (see kGenerations)

#include <cstring>
#include <iostream>
#include <optional>
#include <span>
#include <string>

#include "catalog/tables/catalog_types.h"
#include "unreached/first_generation/tables/first_generation_tables.h"
#include "unreached/settings_dialog/tables/dialog_catalog.h"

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

// The main window's catalog, in the layout its tables were checked with.
void DumpCurrent() {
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
}

// A field that a defaults entry may assign: its name and, when the entry
// assigns it, the value as text.
struct DefaultsField {
  const char* name;
  std::optional<std::string> (*value)(const FormatDefaults&);
};

template <auto Member>
std::optional<std::string> Assigned(const FormatDefaults& d) {
  const auto& cell = d.*Member;
  if (!cell) return std::nullopt;
  if constexpr (std::is_same_v<std::decay_t<decltype(cell)>, BoolCell>) return Flag(cell);
  else if constexpr (std::is_same_v<std::decay_t<decltype(cell)>, IntCell>) return Number(cell);
  else return Text(cell);
}

#define ORBANU_FIELD(name) DefaultsField{#name, &Assigned<&FormatDefaults::name>}

// The extension that names an entry's output file (the entry's own, not a
// field's).
std::optional<std::string> OutputExtension(const FormatDefaults& d) {
  return std::string(d.outputExt);
}

// The Settings dialog's entries: the table's columns (the output extension
// first), then the common assignments. A cell that leaves its field as it
// was prints nothing.
constexpr DefaultsField kDialogFields[] = {
    {"extension", &OutputExtension},
    ORBANU_FIELD(Video_FileExt),       ORBANU_FIELD(Video_VideoCodec),
    ORBANU_FIELD(Video_VideoTag),      ORBANU_FIELD(Video_FrameSize),
    ORBANU_FIELD(Video_VideoBitrate),  ORBANU_FIELD(Video_FrameRate),
    ORBANU_FIELD(Video_FrameAspectRatio), ORBANU_FIELD(Video_AudioCodec),
    ORBANU_FIELD(Video_AudioChannels), ORBANU_FIELD(Video_AudioSampleRate),
    ORBANU_FIELD(Video_AudioBitrate),  ORBANU_FIELD(Video_NormType),
    ORBANU_FIELD(Video_FileFormat),    ORBANU_FIELD(Video_AudioVolume),
    ORBANU_FIELD(Video_TargetType),    ORBANU_FIELD(Video_CopyTimestamp),
    ORBANU_FIELD(Video_VideoFilters),  ORBANU_FIELD(Video_DisableVideo),
};

// The first generation's entries, in the order its procedure lists the
// fields, after the output extension.
constexpr DefaultsField kFirstGenerationFields[] = {
    {"extension", &OutputExtension},
    ORBANU_FIELD(Video_FileExt),          ORBANU_FIELD(Video_VideoCodec),
    ORBANU_FIELD(Video_AudioCodec),       ORBANU_FIELD(Video_AudioChannels),
    ORBANU_FIELD(Video_VideoTag),         ORBANU_FIELD(Video_FrameSize),
    ORBANU_FIELD(Video_VideoBitrate),     ORBANU_FIELD(Video_FrameRate),
    ORBANU_FIELD(Video_AudioBitrate),     ORBANU_FIELD(Video_AudioSampleRate),
    ORBANU_FIELD(Video_FrameAspectRatio), ORBANU_FIELD(Video_DisableVideo),
    ORBANU_FIELD(Video_TargetType),       ORBANU_FIELD(Video_NormType),
    ORBANU_FIELD(Video_AudioVolume),      ORBANU_FIELD(Video_FileFormat),
    ORBANU_FIELD(Video_VideoFilters),     ORBANU_FIELD(Video_CopyTimestamp),
};

#undef ORBANU_FIELD

struct DumpedGeneration {
  const char* name;
  const CatalogGeneration& (*catalog)();
  std::span<const DefaultsField> fields;  // what an entry assigns, in print order
};

const DumpedGeneration kGenerations[] = {
    {"dialog", &SettingsDialogCatalog, kDialogFields},
    {"first", &FirstGenerationTables, kFirstGenerationFields},
};

void Dump(const DumpedGeneration& generation) {
  const CatalogGeneration& g = generation.catalog();
  for (size_t i = 0; i < g.categories.size(); ++i) {
    Line("category", i, g.categories[i].caption, g.categories[i].imageIndex);
  }
  for (const FormatList& list : g.formatLists) {
    for (size_t i = 0; i < list.formats.size(); ++i) {
      const OutputFormat& f = list.formats[i];
      Line("format", FormatKey(list.key, static_cast<int>(i)), f.title, f.caption, f.imageIndex);
    }
  }
  for (const FormatDefaults& d : g.defaults) {
    for (const DefaultsField& field : generation.fields) {
      if (const auto value = field.value(d)) Line("defaults", d.key, field.name, *value);
    }
  }
  for (const ChoiceList& list : g.choiceLists) {
    for (size_t i = 0; i < list.items.size(); ++i) Line("choice", list.id, i, list.items[i]);
  }
  for (const ChoiceProfile& p : g.profiles) {
    Line("profile", p.key, Ref(p.resolution), Ref(p.videoBitrate), Ref(p.frameRate),
         Ref(p.audioBitrate), Ref(p.sampleRate), Ref(p.aspect),
         p.audioOnly ? "novideo" : "video");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) {
    DumpCurrent();
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--generation") == 0) {
    for (const DumpedGeneration& generation : kGenerations) {
      if (std::strcmp(argv[2], generation.name) == 0) {
        Dump(generation);
        return 0;
      }
    }
  }
  std::cerr << "usage: catalog-dump [--generation NAME]; NAME is one of:";
  for (const DumpedGeneration& generation : kGenerations) std::cerr << ' ' << generation.name;
  std::cerr << '\n';
  return 2;
}
