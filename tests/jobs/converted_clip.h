#pragma once
// What a converted copy of the job tests' clip holds, as ffprobe counts it.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace orbanu::testing {

// "type,frames" per stream of `file`.
inline QStringList StreamFrames(const QString& file) {
  QProcess probe;
  probe.start("ffprobe", {"-v", "error", "-count_frames", "-show_entries", "stream=codec_type,nb_read_frames", "-of",
                          "csv=p=0", file});
  probe.waitForFinished(60000);
  return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// `file` is the clip converted whole: its 25 pictures and its sound.
inline void ExpectConvertedClip(const QString& file) {
  const QStringList streams = StreamFrames(file);
  ASSERT_EQ(streams.size(), 2) << file.toStdString();
  EXPECT_EQ(streams[0], "video,25");
  EXPECT_TRUE(streams[1].startsWith("audio,")) << streams[1].toStdString();
}

}  // namespace orbanu::testing
