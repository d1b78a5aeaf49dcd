#include "platform/ini/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& fallback) const {
  Lines file;
  if (Load(path_, file) != ReadResult::ok) return fallback;
  const qsizetype header = FindSection(file, section);
  if (header < 0) return fallback;
  const size_t end = SectionEnd(file, header);
  for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i) {
    const auto line = ParseKey(Decode(file.lines[i], false));
    if (line && Same(line->key, key)) return line->value;
  }
  return fallback;
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  // Such names and values would not read back as written.
  if (section.trimmed().isEmpty() || section.contains(u']') || key.trimmed().isEmpty() ||
      key.contains(u'=') || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
    return false;
  }
  Lines file;
  if (Load(path_, file) == ReadResult::failed) return false;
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
