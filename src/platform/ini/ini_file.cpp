#include "platform/ini/ini_file.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <ctime>
#include <optional>
#include <vector>

#include "platform/base/file_name_bytes.h"

namespace orbanu {
namespace {

// The file's lines as bytes, so that lines we do not touch are written back
// exactly as they were, whatever their encoding.
struct Lines {
  std::vector<QByteArray> lines;  // without '\n' ('\r' stays with its line)
  bool endsWithNewline = true;
  QByteArray newline = "\n";
};

enum class ReadResult { ok, missing, failed };

ReadResult Load(const QString& path, Lines& out) {
  QFileInfo info(path);
  if (!info.exists()) return ReadResult::missing;
  // A folder, a pipe or a device in the file's place: reading could block
  // or mean nothing, writing would destroy it.
  if (!info.isFile()) return ReadResult::failed;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return ReadResult::failed;
  const QByteArray content = file.readAll();
  if (file.error() != QFileDevice::NoError) return ReadResult::failed;
  if (content.isEmpty()) return ReadResult::ok;
  out.lines.clear();
  for (const QByteArray& part : content.split('\n')) out.lines.push_back(part);
  out.endsWithNewline = content.endsWith('\n');
  if (out.endsWithNewline) out.lines.pop_back();
  if (!out.lines.empty() && out.lines.front().endsWith('\r')) out.newline = "\r\n";
  return ReadResult::ok;
}

QString Decode(QByteArray line, bool first) {
  if (first && line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);
  // A value that is not UTF-8 (a folder's name) keeps its bytes.
  return QString::fromStdU16String(FileNameText(line.toStdString())).trimmed();
}

QByteArray Bytes(const QString& text) { return QByteArray::fromStdString(FileNameBytes(text.toStdU16String())); }

// Name of the section that `text` (a trimmed line) opens, if it opens one.
std::optional<QString> SectionName(const QString& text) {
  if (!text.startsWith(u'[')) return std::nullopt;
  const qsizetype close = text.indexOf(u']');
  return text.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

struct KeyLine {
  QString key;
  QString value;
};

std::optional<KeyLine> ParseKey(const QString& text) {
  const qsizetype eq = text.indexOf(u'=');
  if (eq < 0) return std::nullopt;
  return KeyLine{text.left(eq).trimmed(), text.mid(eq + 1).trimmed()};
}

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Index of the header line of `section`, or -1.
qsizetype FindSection(const Lines& file, const QString& section) {
  for (size_t i = 0; i < file.lines.size(); ++i) {
    const auto name = SectionName(Decode(file.lines[i], i == 0));
    if (name && Same(*name, section)) return static_cast<qsizetype>(i);
  }
  return -1;
}

// One past the last line of the section whose header is at `header`.
size_t SectionEnd(const Lines& file, qsizetype header) {
  size_t i = static_cast<size_t>(header) + 1;
  while (i < file.lines.size() && !SectionName(Decode(file.lines[i], false))) ++i;
  return i;
}

bool Save(const QString& path, const Lines& file) {
  QByteArray content;
  for (size_t i = 0; i < file.lines.size(); ++i) {
    content += file.lines[i];
    if (i + 1 < file.lines.size() || file.endsWithNewline) content += '\n';
  }
  QSaveFile out(path);
  // A folder we may not create files in can still hold a writable file.
  out.setDirectWriteFallback(true);
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (out.write(content) != content.size()) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

bool HasLineBreak(const QString& text) {
  return text.contains(u'\n') || text.contains(u'\r');
}

// What tells one state of the file from another without reading it: the
// same file (device, inode), its size and both change times to the
// nanosecond. A rewrite keeps none of them all alike, since its ctime is the
// time of the rewrite, which nobody can set.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size && Same(modified, o.modified) &&
           Same(changed, o.changed);
  }

 private:
  static bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
};

std::optional<FileStamp> StampOf(const QString& path) {
  struct stat st{};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// A file changed within the clock's last tick may change again with the
// same times: such a state is read again on the next read. Change times
// in whole seconds come from a file system that keeps no finer ones.
bool ChangedJustNow(const FileStamp& stamp) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const bool wholeSeconds = stamp.changed.tv_nsec == 0 && stamp.modified.tv_nsec == 0;
  const int64_t tickNs = wholeSeconds ? 2'000'000'000 : 20'000'000;
  const int64_t ageNs = (static_cast<int64_t>(now.tv_sec) - stamp.changed.tv_sec) * 1'000'000'000 +
                        (now.tv_nsec - stamp.changed.tv_nsec);
  return ageNs < tickNs;
}

}  // namespace

// The lines of the file as last read, with the value of each key, and the
// stamp of that state; no stamp when the file must be read again.
struct IniFile::Cache {
  std::optional<FileStamp> stamp;
  Lines file;
  // Case-folded section, case-folded key: the value the profile-string
  // rules find (the first section of a name, its first key of a name).
  QHash<QString, QHash<QString, QString>> values;

  ReadResult Current(const QString& path) {
    const std::optional<FileStamp> before = StampOf(path);
    if (before && stamp && *before == *stamp) return ReadResult::ok;
    stamp.reset();
    file = Lines{};
    values.clear();
    const ReadResult result = Load(path, file);
    if (result != ReadResult::ok) return result;
    Index();
    // Kept only when nobody wrote while it was read.
    const std::optional<FileStamp> after = StampOf(path);
    if (before && after && *before == *after && !ChangedJustNow(*after)) stamp = after;
    return result;
  }

  void Index() {
    QHash<QString, QString>* section = nullptr;
    for (size_t i = 0; i < file.lines.size(); ++i) {
      const QString text = Decode(file.lines[i], i == 0);
      if (const auto name = SectionName(text)) {
        const QString folded = name->toCaseFolded();
        section = values.contains(folded) ? nullptr : &values[folded];
      } else if (const auto line = section ? ParseKey(text) : std::nullopt) {
        const QString key = line->key.toCaseFolded();
        if (!section->contains(key)) section->insert(key, line->value);
      }
    }
  }
};

IniFile::IniFile(QString path) : path_(std::move(path)), cache_(std::make_unique<Cache>()) {}
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& fallback) const {
  if (cache_->Current(path_) != ReadResult::ok) return fallback;
  const auto found = cache_->values.constFind(section.toCaseFolded());
  if (found == cache_->values.cend()) return fallback;
  return found->value(key.toCaseFolded(), fallback);
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  // Such names and values would not read back as written.
  if (section.trimmed().isEmpty() || section.contains(u']') || key.trimmed().isEmpty() ||
      key.contains(u'=') || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
    return false;
  }
  const ReadResult read = cache_->Current(path_);
  if (read == ReadResult::failed) return false;
  Lines file = read == ReadResult::ok ? cache_->file : Lines{};
  // Whatever happens next, the file is read again before it is used.
  cache_->stamp.reset();
  const QByteArray keyLine = Bytes(key.trimmed() + u'=' + value);

  const qsizetype header = FindSection(file, section);
  if (header < 0) {
    file.lines.push_back(Bytes("[" + section.trimmed() + "]") + file.newline.chopped(1));
    file.lines.push_back(keyLine + file.newline.chopped(1));
    return Save(path_, file);
  }
  const size_t end = SectionEnd(file, header);
  size_t lastFilled = static_cast<size_t>(header);
  for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i) {
    const QString text = Decode(file.lines[i], false);
    if (!text.isEmpty()) lastFilled = i;
    const auto line = ParseKey(text);
    if (line && Same(line->key, key)) {
      // Keep the file's own spelling of the key.
      file.lines[i] = Bytes(line->key + u'=' + value) + file.newline.chopped(1);
      return Save(path_, file);
    }
  }
  file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(lastFilled) + 1,
                    keyLine + file.newline.chopped(1));
  return Save(path_, file);
}

}  // namespace orbanu
