#include "platform/ini/ini_file.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <optional>
#include <vector>

#include "base/file_name_bytes.h"
#include "platform/ini/file_writes.h"
#include "platform/ini/write_turn.h"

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

ReadResult ReadBytes(const QString& path, QByteArray& out) {
  QFileInfo info(path);
  if (!info.exists()) return ReadResult::missing;
  // A folder, a pipe or a device in the file's place: reading could block
  // or mean nothing, writing would destroy it.
  if (!info.isFile()) return ReadResult::failed;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return ReadResult::failed;
  out = file.readAll();
  if (file.error() != QFileDevice::NoError) return ReadResult::failed;
  return ReadResult::ok;
}

Lines Split(const QByteArray& content) {
  Lines out;
  if (content.isEmpty()) return out;
  for (const QByteArray& part : content.split('\n')) out.lines.push_back(part);
  out.endsWithNewline = content.endsWith('\n');
  if (out.endsWithNewline) out.lines.pop_back();
  if (!out.lines.empty() && out.lines.front().endsWith('\r')) out.newline = "\r\n";
  return out;
}

// Puts `line` (with its '\r' in a CRLF file) before line `at`. A line added
// after a last line without a newline ends that line first.
void Insert(Lines& file, size_t at, QByteArray line) {
  if (at == file.lines.size() && !file.endsWithNewline && !file.lines.empty()) {
    QByteArray& last = file.lines.back();
    if (file.newline == "\r\n" && !last.endsWith('\r')) last += '\r';
    file.endsWithNewline = true;
  }
  file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

QByteArray Join(const Lines& file) {
  qsizetype size = 0;
  for (const QByteArray& line : file.lines) size += line.size() + 1;
  QByteArray content;
  content.reserve(size);
  for (size_t i = 0; i < file.lines.size(); ++i) {
    content += file.lines[i];
    if (i + 1 < file.lines.size() || file.endsWithNewline) content += '\n';
  }
  return content;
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

// A value enclosed in a pair of like quotes reads without them, as the
// profile-string service reads it: the way to keep spaces at its ends.
bool Quoted(const QString& value) {
  return value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front();
}

std::optional<KeyLine> ParseKey(const QString& text) {
  const qsizetype eq = text.indexOf(u'=');
  if (eq < 0) return std::nullopt;
  QString value = text.mid(eq + 1).trimmed();
  if (Quoted(value)) value = value.sliced(1, value.size() - 2);
  return KeyLine{text.left(eq).trimmed(), value};
}

// `value` as written, so that it reads back the same: quoted when the
// reading would trim its ends or take off its own quotes.
QString Stored(const QString& value) {
  if (value != value.trimmed() || Quoted(value)) return u'"' + value + u'"';
  return value;
}

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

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

// The file as last read or written: its bytes and lines, where its sections
// begin and the value of each key, with the stamp of that state (none when
// the file must be looked at again). Looking again reads the bytes and
// parses them only when they differ, and a write updates what it changed,
// so a large file is parsed once, not once per value or per write.
struct IniFile::Cache {
  struct Header {
    size_t line;
    QString folded;  // the section's name, case-folded
  };

  std::optional<FileStamp> stamp;
  bool known = false;  // the members below describe one state of the file
  QByteArray content;
  Lines file;
  std::vector<Header> headers;  // in the order of the file
  // Case-folded section, case-folded key: the value the profile-string
  // rules find (the first section of a name, its first key of a name).
  QHash<QString, QHash<QString, QString>> values;

  ReadResult Current(const QString& path) {
    const std::optional<FileStamp> before = StampOf(path);
    if (before && stamp && *before == *stamp) return ReadResult::ok;
    stamp.reset();
    QByteArray now;
    const ReadResult result = ReadBytes(path, now);
    if (result != ReadResult::ok) {
      Forget();
      return result;
    }
    if (!known || now != content) Parse(std::move(now));
    // Kept only when nobody wrote while it was read.
    const std::optional<FileStamp> after = StampOf(path);
    if (before && after && *before == *after && !ChangedJustNow(*after)) stamp = after;
    return result;
  }

  // Sets `key` of the first section named `section` (appended when there is
  // none) and saves; on failure the file and this state stay as they were.
  bool Write(const std::string& target, const QString& section, const QString& key, const QString& value) {
    Lines next = file;
    const QByteArray eol = next.newline.chopped(1);
    const QByteArray keyLine = Bytes(key.trimmed() + u'=' + Stored(value)) + eol;
    const auto header = std::find_if(headers.begin(), headers.end(),
                                     [&](const Header& h) { return h.folded == section.toCaseFolded(); });
    if (header == headers.end()) {
      const size_t at = next.lines.size();
      Insert(next, at, Bytes("[" + section.trimmed() + "]") + eol);
      Insert(next, at + 1, keyLine);
      if (!Save(target, next)) return false;
      const QString folded = SectionName(Decode(file.lines[at], at == 0))->toCaseFolded();
      headers.push_back({at, folded});
      if (!values.contains(folded)) AddKey(values[folded], keyLine);
      return true;
    }
    const size_t end = std::next(header) == headers.end() ? next.lines.size() : std::next(header)->line;
    size_t lastFilled = header->line;
    for (size_t i = header->line + 1; i < end; ++i) {
      const QString text = Decode(next.lines[i], false);
      if (!text.isEmpty()) lastFilled = i;
      const auto line = ParseKey(text);
      if (line && Same(line->key, key)) {
        // Keep the file's own spelling of the key and the line's own ending.
        next.lines[i] = Bytes(line->key + u'=' + Stored(value)) + (next.lines[i].endsWith('\r') ? "\r" : "");
        if (!Save(target, next)) return false;
        values[header->folded][line->key.toCaseFolded()] = ParseKey(Decode(file.lines[i], false))->value;
        return true;
      }
    }
    Insert(next, lastFilled + 1, keyLine);
    if (!Save(target, next)) return false;
    for (auto later = std::next(header); later != headers.end(); ++later) ++later->line;
    AddKey(values[header->folded], keyLine);
    return true;
  }

 private:
  // Saves `next` and takes it as the state of the file (`next` is left empty).
  // A change that only adds bytes at the end is appended; any other writes
  // the file anew.
  bool Save(const std::string& target, Lines& next) {
    QByteArray bytes = Join(next);
    const bool appends = known && !content.isEmpty() && bytes.startsWith(content);
    if (appends ? !AppendToFile(target, content.size(), bytes.sliced(content.size()))
                : !ReplaceFile(target, content, bytes)) {
      return false;
    }
    content = std::move(bytes);
    file = std::move(next);
    known = true;
    return true;
  }

  static void AddKey(QHash<QString, QString>& section, const QByteArray& line) {
    const auto parsed = ParseKey(Decode(line, false));
    const QString folded = parsed->key.toCaseFolded();
    if (!section.contains(folded)) section.insert(folded, parsed->value);
  }

  void Forget() {
    known = false;
    content.clear();
    file = Lines{};
    headers.clear();
    values.clear();
  }

  void Parse(QByteArray bytes) {
    content = std::move(bytes);
    file = Split(content);
    headers.clear();
    values.clear();
    QHash<QString, QString>* section = nullptr;
    for (size_t i = 0; i < file.lines.size(); ++i) {
      const QString text = Decode(file.lines[i], i == 0);
      if (const auto name = SectionName(text)) {
        const QString folded = name->toCaseFolded();
        headers.push_back({i, folded});
        section = values.contains(folded) ? nullptr : &values[folded];
      } else if (const auto line = section ? ParseKey(text) : std::nullopt) {
        const QString key = line->key.toCaseFolded();
        if (!section->contains(key)) section->insert(key, line->value);
      }
    }
    known = true;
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
  // Under the turn the file is read again, so that what another writer
  // wrote before it is kept.
  const WriteTurn turn(path_);
  if (cache_->Current(path_) == ReadResult::failed) return false;
  return cache_->Write(turn.Target(), section, key, value);
}

}  // namespace orbanu
