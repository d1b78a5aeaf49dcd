/*
 * Turns engine error kinds into the Chinese messages the boxes show. The one-argument ReasonText
 * maps each ErrorKind to a fixed text. The two-argument form adds detail from the engine's line
 * for two kinds. CauseText and LeftOutText build their messages partly from ReasonText, so shared
 * wording stays in one place.
 */
#include "platform/reason_texts.h"

#include "media/named_refusal.h"
#include "media/playlist_text.h"

namespace orbanu {

QString ReasonText(ErrorKind kind) {
  // Each listed ErrorKind has its own case; Other, and any value outside the listed ones, falls
  // out of the switch to the generic unknown-error text.
  switch (kind) {
    case ErrorKind::NotFound: return QStringLiteral("文件或文件夹不存在");
    case ErrorKind::NotRegularFile: return QStringLiteral("不是普通文件");
    case ErrorKind::EmptyFile: return QStringLiteral("文件是空的");
    case ErrorKind::NotMedia: return QStringLiteral("不是视频或音频文件");
    case ErrorKind::Damaged: return QStringLiteral("文件已损坏或不完整");
    case ErrorKind::UnknownSampleFormat: return QStringLiteral("无法识别声音的采样格式");
    case ErrorKind::UnknownSampleRate: return QStringLiteral("无法识别声音的采样率");
    case ErrorKind::UnknownChannels: return QStringLiteral("无法识别声音的声道数");
    case ErrorKind::UnknownPixelFormat: return QStringLiteral("无法识别视频的像素格式");
    case ErrorKind::UnknownPictureSize: return QStringLiteral("无法识别视频的画面大小");
    case ErrorKind::NoMediaStream: return QStringLiteral("文件中没有视频或音频");
    case ErrorKind::NoAccess: return QStringLiteral("没有访问权限");
    case ErrorKind::ReadOnly: return QStringLiteral("磁盘是只读的");
    case ErrorKind::NotAFolder: return QStringLiteral("路径中有一项不是文件夹");
    case ErrorKind::NoSpace: return QStringLiteral("磁盘已满");
    case ErrorKind::TimedOut: return QStringLiteral("读取文件超时");
    case ErrorKind::CannotConvert: return QStringLiteral("无法转换为所选的输出格式");
    case ErrorKind::SameAsInput: return QStringLiteral("输出文件就是输入文件");
    case ErrorKind::OutOfMemory: return QStringLiteral("内存不足");
    case ErrorKind::Busy: return QStringLiteral("转换正在进行");
    case ErrorKind::NamedFileRefused: return QStringLiteral("文件中列出的文件无法打开（只能打开本机的普通文件）");
    case ErrorKind::JoinList: return QStringLiteral("不支持合并多个文件的列表");
    case ErrorKind::ListLoop: return QStringLiteral("播放列表引用了自身或互相引用，形成循环，无法读取");
    case ErrorKind::RawPictures: return QStringLiteral("原始图像数据没有说明图像大小，无法读取");
    case ErrorKind::PictureTooLarge: return QStringLiteral("图像太大，所选格式的编码器无法编码");
    case ErrorKind::NoDecoder: return QStringLiteral("文件中的视频或音频编码格式不受支持，无法解码");
    case ErrorKind::StartPastEnd: return QStringLiteral("开始时间超出了文件的长度");
    case ErrorKind::TooManyStreams: return QStringLiteral("文件中的流太多，无法读取");
    case ErrorKind::DashList: return QStringLiteral("不支持 DASH 播放列表（.mpd）");
    case ErrorKind::NoMediaData: return QStringLiteral("文件中只有文件头，没有视频或音频数据");
    case ErrorKind::NameTooLong: return QStringLiteral("文件名太长");
    case ErrorKind::ListTooLong:
      // %1 is filled with kMaxListEntries, so the text names that constant as the limit.
      return QStringLiteral("播放列表的条目太多（最多 %1 个），无法读取").arg(kMaxListEntries);
    case ErrorKind::OutputIsFolder: return QStringLiteral("输出文件夹中已有与输出文件同名的文件夹");
    case ErrorKind::TooShort: return QStringLiteral("文件太短，不到两个相连的音频帧，无法读取");
    case ErrorKind::OutputFolderGone: return QStringLiteral("输出文件夹不存在");
    case ErrorKind::NoThread: return QStringLiteral("系统无法再启动线程（线程或进程数已达上限）");
    case ErrorKind::OutputReplaced: return QStringLiteral("转换中的临时文件被替换或删除了，没有保存为输出文件");
    // It has no text of its own; the generic text after the switch serves it.
    case ErrorKind::Other: break;
  }
  return QStringLiteral("未知错误");
}

namespace {

// Four causes reuse ReasonText's wording for the same condition; Other gives an empty string, so
// the refusal message ends after its colon.
QString CauseText(NamedCause cause) {
  switch (cause) {
    case NamedCause::NotFound: return ReasonText(ErrorKind::NotFound);
    case NamedCause::NotRegular: return ReasonText(ErrorKind::NotRegularFile);
    case NamedCause::Empty: return ReasonText(ErrorKind::EmptyFile);
    case NamedCause::NoAccess: return ReasonText(ErrorKind::NoAccess);
    case NamedCause::NotMediaName: return QStringLiteral("从文件名看不是视频或音频文件");
    case NamedCause::NetworkAddress: return QStringLiteral("是网络地址，只能打开本机的文件");
    case NamedCause::NotLocal: return QStringLiteral("不是本机的文件");
    case NamedCause::Other: break;
  }
  return {};
}

}  // namespace

// Only Other and NamedFileRefused use engineLine; every other kind, and these two when the line
// gives nothing usable, get the plain ReasonText.
QString ReasonText(ErrorKind kind, const std::string& engineLine) {
  // Nobody named the cause: the engine's own line is all the user can go by.
  if (kind == ErrorKind::Other && !engineLine.empty())
    return QStringLiteral("未知错误（%1）").arg(QString::fromStdString(engineLine));
  // Which file of the list, and why.
  if (kind == ErrorKind::NamedFileRefused)
    if (const std::optional<NamedRefusal> refusal = NamedRefusalIn(engineLine))
      return QStringLiteral("列表中的“%1”无法打开：%2")
          .arg(QString::fromStdString(refusal->entry), CauseText(refusal->cause));
  // A NamedFileRefused line that NamedRefusalIn cannot parse also ends here, with the generic
  // refusal text.
  return ReasonText(kind);
}

// The picture or sound word comes from stream.video and appears in both halves of the message.
// NoDecoder and the default build their reason from it, and the five unknown-format kinds reuse
// ReasonText as it is. Every other kind, Other included, is reported as damaged data.
QString LeftOutText(const LeftOutStream& stream) {
  const QString what = stream.video ? QStringLiteral("视频") : QStringLiteral("声音");
  QString why;
  switch (stream.why) {
    case ErrorKind::NoDecoder: why = QStringLiteral("%1的编码格式不受支持，无法解码").arg(what); break;
    case ErrorKind::UnknownSampleFormat:
    case ErrorKind::UnknownSampleRate:
    case ErrorKind::UnknownChannels:
    case ErrorKind::UnknownPixelFormat:
    case ErrorKind::UnknownPictureSize: why = ReasonText(stream.why); break;
    default: why = QStringLiteral("%1数据已损坏，无法读取").arg(what); break;
  }
  // Example: a video stream left out for UnknownPixelFormat takes the video word and ReasonText's
  // pixel-format text, giving the sample sentence of the header.
  return QStringLiteral("已略去%1：%2").arg(what, why);
}

}  // namespace orbanu
