/*
 * Holds the chooser rows of the first-generation catalog: seventeen constant lists of output
 * formats, 147 rows in all, one list per category. Each row carries a title naming the format and
 * its file extension, a longer caption and a picture number. Every row is built through Item at
 * compile time, so the whole catalog sits in static storage and needs no start-up work.
 * ListsByPosition gathers the lists, in kList0 to kList16 order, into kLists, and FormatLists is
 * the only way out of this file. Picture numbers alternate 0, 1, 0, … within each list, starting
 * at 0 in every list.
 */
#include "unreached/first_generation/tables/first_generation_parts.h"

namespace orbanu::first_generation {
namespace {

// A chooser item: its title (the format name with the extension), its
// caption (the description) and its picture.
constexpr OutputFormat Item(std::string_view title, std::string_view caption, int imageIndex) {
  // Parameters come in reading order, title first, but the braces give caption, picture, title,
  // which must match how OutputFormat takes its members. Title and caption are both string views,
  // so getting the two out of step would still compile and would quietly show descriptions where
  // names belong. The views passed in here point at string literals, which last for the whole run.
  // Because Item is constexpr, every list below stays a constant array.
  return {caption, imageIndex, title};
}

// Category 0, "常用视频" (keys 100 to 114).
constexpr OutputFormat kList0[] = {
    Item("AVI - 音频视频交错格式(*.avi)",
         "AVI最常用的视频格式,语音和影像同步组合在一起的文件格式", 0),  // 100
    Item("MP4 - MPEG-4视频格式(*.mp4)",
         "为网络广播和视频通信制定的压缩标准,有很小的体积和清晰的画质", 1),  // 101
    Item("DivX - 视频格式(*.avi)",
         "DivX采用MPEG-4技术来压缩的数字多媒体格式,有接近DVD的画质和完美的音质", 0),  // 102
    Item("MOV - 苹果QuickTime视频格式(*.mov)",
         "MOV即QuickTime影片格式，它是Apple公司开发的音频视频文件格式", 1),  // 103
    Item("XviD - 视频格式(*.avi)",
         "XviD是世界上最流行的视频编码,很多电影是用XviD压制的", 0),  // 104
    Item("MKV - Matroska视频格式(*.mkv)",
         "Matroska是一种新的多媒体封装格式 ，有超清晰的画面，和完美的音质", 1),  // 105
    Item("MPEG-1视频格式(*.mpg)",
         "工业级标准而设计的压缩格式，具有VHS的画质和接近CD的音质", 0),  // 106
    Item("MPEG-2视频格式(*.mpg)",
         "工业级标准而设计的压缩格式，具有广播级的视频画质和CD的音质", 1),  // 107
    Item("ASF - 高级流视频格式(*.asf)",
         "微软制定的高级流媒体视频格式，被广泛用于网络", 0),  // 108
    Item("3GP - 视频格式(*.3gp)",
         "3GP是一种3G流媒体的视频编码格式，手机支持的视频格式", 1),  // 109
    Item("WMV - 视频格式(*.wmv)",
         "WMV是微软推出的一种流媒体格式,WMV格式的体积非常小,很适合在网上播放和传输", 0),  // 110
    Item("DVD - 视频格式(*.mpg)",
         "DVD-数字视频光盘通,常用来播放标准电视机清晰度的电影,高质量的音乐", 1),  // 111
    Item("SVCD - 视频格式(*.mpg)",
         "SVCD采用MPEG-2压缩,比VCD视频有更好的视频质量", 0),  // 112
    Item("VCD - 视频格式(*.mpg)",
         "可以在VCD机上直接播放,也可以在配置了光驱的电脑中播放。", 1),  // 113
    Item("RM - REAL视频格式(*.rm)",
         "RealNetWorks推出的一种流媒体格式,低码率,很适合在网上播放和传输", 0),  // 114
};

// Category 1, "常用音频" (keys 200 to 212).
constexpr OutputFormat kList1[] = {
    Item("MP3 - MPEG Layer-3音频格式(*.mp3)",
         "最流行的音频格式,具有体积小,音质高的特点,几乎成为网上音乐的代名词", 0),  // 200
    Item("WMA - Windows媒体音频格式(*.wma)",
         "微软公司推出的与MP3格式齐名的一种新的音频格式", 1),  // 201
    Item("WAV - 波形音频格式(*.wav)",
         "WAV为微软公司开发的波形声音文件格式", 0),  // 202
    Item("AAC - 高级音频格式(*.aac)",
         "高级声音数据设计的文件压缩格式,与Mp3类似,苹果公司的ipod,iPhone支持的音频格式", 1),  // 203
    Item("M4A - MPEG-4音频格式(*.m4a)",
         "M4A是MPEG4音频标准的文件,几乎所有支持MPEG4音频的软件都支持m4a音频", 0),  // 204
    Item("OGG - Ogg Vorbis音频格式(*.ogg)",
         "OGG是一种常见的格式，在音乐软件、游戏音效、便携播放器、网络浏览器上都得到广泛支持", 1),  // 205
    Item("RA - RealAudio音频格式(*.ra)",
         "RealNetworks制定的流媒体音频格式,便于网络传输的音频格式", 0),  // 206
    Item("AC3 - 杜比数字AC-3音频格式(*.ac3)",
         "杜比数字AC-3是杜比公司开发的新一代家庭影院多声道数字音频系统。", 1),  // 207
    Item("AIFF - 音频交换文件格式(*.aiff)",
         "AIFF是音频交换文件格式是Apple公司开发的声音文件格式,广泛应用于各种专业的音频软件中", 0),  // 208
    Item("MP2 - MPEG Layer-2音频格式(*.mp2)",
         "MPEG Layer-2音频格式，具有CD级别的音质", 1),  // 209
    Item("FLAC-音频格式(*.flac)",
         "FLAC是一套著名的无损压缩编码,所以还原CD音乐光盘音质", 0),  // 210
    Item("MP4-MP4音频格式(*.m4a)",
         "MP4音频格式,具有完美的CD音质", 1),  // 211
    Item("AMR-手机音频格式(*.amr)",
         "AMR是流行的手机数字音乐文件格式之一", 0),  // 212
};

// Category 2, "HD视频" (keys 300 to 309).
constexpr OutputFormat kList2[] = {
    Item("高清AVI视频格式(*.avi)",
         "高清晰AVI视频格式(DivX视频编码)", 0),  // 300
    Item("高清AVI视频格式(*.avi)",
         "高清晰AVI视频格式(XviD视频编码)", 1),  // 301
    Item("高清H264视频格式(*.mp4)",
         "高清晰H264视频格式(H264 AVC视频编码)", 0),  // 302
    Item("高清MPEG-4视频格式(*.mp4)",
         "高清MPEG-4视频格式)", 1),  // 303
    Item("高清MOV视频格式(*.mov)",
         "高清MOV视频格式(QuickTime苹果视频格式)", 0),  // 304
    Item("高清ASF视频格式(*.asf)",
         "微软高清晰ASF视频格式(高级流视频格式)", 1),  // 305
    Item("高清WMV视频格式(*.wmv)",
         "微软高清晰WMV视频格式(高级流视频格式)", 0),  // 306
    Item("高清DVD视频格式(*.vob)",
         "高清DVD视频格式", 1),  // 307
    Item("高清MPEG-2视频格式(*.mpg)",
         "高清MPEG-2视频格式", 0),  // 308
    Item("高清MKV视频格式(*.mkv)",
         "高清MKV视频格式", 1),  // 309
};

// Category 3, "iPod视频" (keys 400 to 413).
constexpr OutputFormat kList3[] = {
    Item("iPod (320X240) 高清晰视频(*.mp4)",
         "为iPod优化的MPEG-4视频预置方案.(320*240高质量)", 0),  // 400
    Item("iPod (320X240) 高压缩视频(*.mp4)",
         "为iPod优化的MPEG-4视频预置方案.(320*240高压缩)", 1),  // 401
    Item("iPod (320X240) 标准视频(*.mp4)",
         "为iPod优化的MPEG-4视频预置方案.(320*240标准)", 0),  // 402
    Item("iPod Video2 TV OutPut视频(*.mp4)",
         "为iPod优化的电视TV视频预置方案.", 1),  // 403
    Item("iPod Video2 (640X480)视频(*.mp4)",
         "为iPod Video2优化的(640X480)视频预置方案.(640X480标准)", 0),  // 404
    Item("iPod Video2 (640X480)高清晰视频(*.mp4)",
         "为iPod Video2优化的(640X480)视频预置方案.(640X480高清晰)", 1),  // 405
    Item("iPod Video2 (640X480)高压缩视频(*.mp4)",
         "为iPod Video2优化的(640X480)视频预置方案.(640X480高压缩)", 0),  // 406
    Item("iPod touch MPEG-4视频(*.mp4)",
         "为iPod touch优化的MPEG-4视频预置方案.", 1),  // 407
    Item("iPod touch MPEG-4 480P视频(*.mp4)",
         "为iPod touch优化的MPEG-4视频预置方案.(480P)", 0),  // 408
    Item("iPod touch MPEG-4 480P高清晰视频(*.mp4)",
         "为iPod touch优化的MPEG-4视频预置方案.(高清晰)", 1),  // 409
    Item("iPod touch MPEG-4 480P高压缩视频(*.mp4)",
         "为iPod touch优化的MPEG-4视频预置方案.(高压缩)", 0),  // 410
    Item("iPod touch MPEG-4 480P宽屏视频(*.mp4)",
         "为iPod touch优化的MPEG-4视频预置方案.(宽频)", 1),  // 411
    Item("iPod touch MPEG-4 (320X240)视频(*.mp4)",
         "为iPod touch优化的MPEG-4视频预置方案.(320*240)", 0),  // 412
    Item("iPod touch MPEG-4 (480X320)视频(*.mp4)",
         "为iPod touch优化的MPEG-4视频预置方案.(480X320)", 1),  // 413
};

// Category 4, "iPhone视频" (keys 500 to 505).
constexpr OutputFormat kList4[] = {
    Item("iPhone MPEG-4视频(*.mp4)",
         "为iPhone优化的MPEG-4视频预置方案.", 0),  // 500
    Item("iPhone MPEG-4视频480P(*.mp4)",
         "为iPhone优化的MPEG-4视频预置方案.(480P)", 1),  // 501
    Item("iPhone MPEG-4视频宽屏(*.mp4)",
         "为iPhone优化的MPEG-4视频预置方案.(宽屏)", 0),  // 502
    Item("iPhone MPEG-4高清晰视频(*.mp4)",
         "为iPhone优化的MPEG-4视频预置方案.(高清晰)", 1),  // 503
    Item("iPhone MPEG-4视频(320X240)(*.mp4)",
         "为iPhone优化的MPEG-4视频预置方案.(320*240)", 0),  // 504
    Item("iPhone MPEG-4视频(480X320)(*.mp4)",
         "为iPhone优化的MPEG-4视频预置方案.(480*320)", 1),  // 505
};

// Category 5, "PSP视频" (keys 600 to 604).
constexpr OutputFormat kList5[] = {
    Item("PSP MPEG-4视频(*.mp4)",
         "为PSP优化的MPEG-4视频预置方案.", 0),  // 600
    Item("PSP AVC MPEG-4视频(*.mp4)",
         "为PSP优化的AVC MPEG-4视频预置方案.", 1),  // 601
    Item("PSP高清晰MPEG-4视频(*.mp4)",
         "为PSP优化的MPEG-4视频预置方案.(高清晰)", 0),  // 602
    Item("PSP高压缩MPEG-4视频(*.mp4)",
         "为PSP优化的MPEG-4视频预置方案.(高压缩)", 1),  // 603
    Item("PSP Video MPEG-4视频480P(*.mp4)",
         "为PSP优化的MPEG-4视频预置方案.(480P)", 0),  // 604
};

// Category 6, "3GP视频" (keys 700 to 713).
constexpr OutputFormat kList6[] = {
    Item("3GPP -  第三代合作项目-3GP视频+AMR音频(*.3gp)",
         "第三代合作伙伴项目3GPP制定的多媒体格式，手机视频格式.(AMR音频)", 0),  // 700
    Item("3GPP -  第三代合作项目-3GP视频+AAC音频(*.3gp)",
         "第三代合作伙伴项目3GPP制定的多媒体格式，手机视频格式.(AAC音频)", 1),  // 701
    Item("3GPP2 -  第三代合作项目2-3G2视频+AMR音频(*.3g2)",
         "第三代合作伙伴项目2-3GPP2制定的多媒体格式，手机视频格式.(AMR音频)", 0),  // 702
    Item("3GPP2 -  第三代合作项目2-3G2视频+AAC音频(*.3g2)",
         "第三代合作伙伴项目2-3GPP2制定的多媒体格式，手机视频格式.(AAC音频)", 1),  // 703
    Item("黑莓手机3GP视频+AMR音频(*.3gp)",
         "为黑莓手机优化的AMR音频预置方案.(AMR音频)", 0),  // 704
    Item("黑莓手机3GP视频+AAC音频(*.3gp)",
         "为黑莓手机优化的3GPP视频预置方案.(AAC音频)", 1),  // 705
    Item("黑莓手机AVI视频(*.avi)",
         "为黑莓手机优化的AVI视频预置方案.", 0),  // 706
    Item("黑莓手机MPEG-4视频(*.mp4)",
         "为黑莓手机优化的MPEG-4视频预置方案.", 1),  // 707
    Item("黑莓手机AMR音频格式(*.amr)",
         "为黑莓手机优化的AMR音频格式预置方案.", 0),  // 708
    Item("Symbian智能平台手机专用MP4视频(*.mp4)",
         "为智能手机手机优化的MP4视频预置方案.(如诺基亚等)", 1),  // 709
    Item("各种手机常用的MP4视频(*.mp4)",
         "为常用手机优化的MP4视频预置方案.(如索爱/三星/摩托罗拉等)", 0),  // 710
    Item("各种手机常用的AVI视频(*.avi)",
         "为常用手机优化的AVI视频预置方案.", 1),  // 711
    Item("各种手机常用的MOV视频(*.mov)",
         "为手机优化的MOV视频预置方案.", 0),  // 712
    Item("各种手机常用的MP4视频(*.mp4)",
         "为手机优化的MP4视频预置方案.", 1),  // 713
};

// Category 7, "APPLE视频" (keys 800 to 804).
constexpr OutputFormat kList7[] = {
    Item("Apple TV H264视频(320X240)(*.mp4)",
         "为Apple TV优化的MPEG-4 H264视频预置方案.(320X240)", 0),  // 800
    Item("Apple TV H264视频480P(640X480)(*.mp4)",
         "为Apple TV优化的MPEG-4 H264视频预置方案.(640X480)", 1),  // 801
    Item("Apple TV H264视频720P(1280X720)(*.mp4)",
         "为Apple TV优化的MPEG-4 H264视频预置方案.(1280X720)", 0),  // 802
    Item("Apple TV H264高清晰视频480P(640X480)(*.mp4)",
         "为Apple TV优化的MPEG-4 H264视频预置方案.(640X480高清晰)", 1),  // 803
    Item("Apple TV MPEG-4高压缩视频480P(640X480)(*.mp4)",
         "为Apple TV优化的MPEG-4视频预置方案.(640X480高压缩)", 0),  // 804
};

// Category 8, "XboX视频" (keys 900 to 909).
constexpr OutputFormat kList8[] = {
    Item("Xbox360 HD H.264视频(*.mp4)",
         "Xbox360支持AVC/H.264视频文件.", 0),  // 900
    Item("Xbox360 MCE HD MPEG-2视频(*.mpg)",
         "为Xbox360优化的高清晰MPEG-2视频预置方案.", 1),  // 901
    Item("Xbox360 MCE HD MPEG-2视频(*.mpg)",
         "为Xbox360优化的高清晰MPEG-2视频预置方案.", 0),  // 902
    Item("Xbox360 MPEG-4视频(*.mp4)",
         "为Xbox360优化的MP4视频预置方案.", 1),  // 903
    Item("Xbox360 MP4高清晰视频(*.mp4)",
         "为Xbox360优化的MP4视频预置方案.(高清晰)", 0),  // 904
    Item("Xbox360 WMV视频(*.wmv)",
         "为Xbox360优化的WMV视频预置方案.", 1),  // 905
    Item("Xbox360 WMV HDTV视频(*.wmv)",
         "为Xbox360优化的WMV视频预置方案.(高清晰)", 0),  // 906
    Item("Xbox360 MCE 高清晰AVI视频(*.avi)",
         "为Xbox360优化的AVI视频预置方案.(高清晰).", 1),  // 907
    Item("Xbox360 MCE 高清晰AVI视频(*.avi)",
         "为Xbox360优化的AVI视频预置方案.(微软编码1).", 0),  // 908
    Item("Xbox360 MCE 高清晰AVI视频(*.avi)",
         "为Xbox360优化的AVI视频预置方案.(微软编码2).", 1),  // 909
};

// Category 9, "PMP视频" (keys 1000 to 1007).
constexpr OutputFormat kList9[] = {
    Item("爱可视AV500/GMini402视频(*.avi)",
         "为爱可视AV500/GMini402优化的MPEG-4视频预置方案", 0),  // 1000
    Item("爱可视AV700视频(*.avi)",
         "为爱可视AV700优化的MPEG-4视频预置方案", 1),  // 1001
    Item("Creative Zen Vision视频(*.avi)",
         "为Creative Zen Vision优化的MPEG-4视频预置方案", 0),  // 1002
    Item("Zune MPEG-4 AVC视频(*.mp4)",
         "为微软Zune优化的MPEG-4 AVC视频预置方案", 1),  // 1003
    Item("Zune MPEG-4 AVC视频(*.mp4)",
         "为微软Zune优化的MPEG-4 AVC视频预置方案", 0),  // 1004
    Item("Zune MPEG-4视频(*.mp4)",
         "为微软Zune优化的MPEG-4视频预置方案", 1),  // 1005
    Item("Zune WMV多媒体视频(*.wmv)",
         "为微软Zune优化的WMV多媒体视频预置方案", 0),  // 1006
    Item("iRiver PMP-100视频(*.avi)",
         "为iRiver PMP-100优化的MPEG-4视频预置方案", 1),  // 1007
};

// Category 10, "MP4视频" (keys 1100 to 1104).
constexpr OutputFormat kList10[] = {
    Item("MP4机播放的MP4视频格式(*.mp4)",
         "为各种MP4机优化的MPEG-4视频预置方案", 0),  // 1100
    Item("电脑上使用的MP4视频格式(*.mp4)",
         "为电脑上使用的MP4优化的MPEG-4视频预置方案", 1),  // 1101
    Item("MPEG-4视频高清晰视频(*.mp4)",
         "MPEG-4视频预置方案(高清晰编码格式)", 0),  // 1102
    Item("MP4 AVC视频(*.mp4)",
         "MPEG-4 AVC视频预置方案", 1),  // 1103
    Item("MP4 H264编码视频(*.mp4)",
         "优化的MPEG-4视频预置方案(H264高清晰编码)", 0),  // 1104
};

// Category 11, "Flash视频" (keys 1200 to 1203).
constexpr OutputFormat kList11[] = {
    Item("FLV在线网络视频(*.flv)",
         "在线视频网站常用的视频预置方案如(优酷、酷六、土豆网)", 0),  // 1200
    Item("SWF动画视频FLASH动画视频(*.swf)",
         "最常用的FLASH动画视频预置方案，动画格式为SWF文件", 1),  // 1201
    Item("FLV在线网络音频格式(*.flv)",
         "在线视频网站常用的视频预置方案如(优酷、酷六、土豆网)(音频格式)", 0),  // 1202
    Item("SWF动画视频FLASH动画音频格式(*.swf)",
         "最常用的FLASH动画视频预置方案，动画格式为SWF文件(音频格式)", 1),  // 1203
};

// Category 12, "iPad视频" (keys 1300 to 1305).
constexpr OutputFormat kList12[] = {
    Item("iPad标准视频格式(*.mp4)",
         "标准的iPad的MPEG-4视频预置方案.", 0),  // 1300
    Item("iPad高清视频格式H.264编码(*.mp4)",
         "HD高清的iPad的MPEG-4视频预置方案.(H.264编码)", 1),  // 1301
    Item("iPad MPEG-4视频格式 XviD编码 (*.mp4)",
         "为iPad优化的MPEG-4视频预置方案.(XviD视频编码)", 0),  // 1302
    Item("iPad 720P HD高清晰视频MPEG-4(*.mp4)",
         "720P高清的iPad的MPEG-4视频预置方案.", 1),  // 1303
    Item("iPad 优化视频方案1(*.mp4)",
         "为iPad优化的MPEG-4视频预置方案1.", 0),  // 1304
    Item("iPad 优化视频方案2(*.mp4)",
         "为iPad优化的MPEG-4视频预置方案2.", 1),  // 1305
};

// Category 13, "MPG视频" (keys 1400 to 1410).
constexpr OutputFormat kList13[] = {
    Item("MPG标准视频(*.mpg)",
         "MPG格式标准视频，电脑常用格式", 0),  // 1400
    Item("MPEG-1标准视频(*.mpg)",
         "最常用的MPEG-1标准视频预置方案", 1),  // 1401
    Item("MPEG-2标准视频(*.mpg)",
         "最常用的MPEG-2标准视频预置方案，液晶电视常用", 0),  // 1402
    Item("MPEG-4标准视频(*.mp4)",
         "最常用的MPEG-4标准视频预置方案，MP4视频格式", 1),  // 1403
    Item("MPEG-2高清HD视频(*.mpg)",
         "HD高清的MPEG-2视频预置方案，高清MPG视频格式，高清液晶电视常用", 0),  // 1404
    Item("MPEG-4高清HD视频(*.mp4)",
         "HD高清的MPEG-4标准视频预置方案，高清MP4视频格式", 1),  // 1405
    Item("MPEG-2优化视频(*.mpg)",
         "常用的MPEG-2优化视频预置方案", 0),  // 1406
    Item("MPEG-2高压缩视频(*.mpg)",
         "常用的MPEG-2高压缩视频预置方案", 1),  // 1407
    Item("DVD格式高清晰视频(*.mpg)",
         "标准的DVD格式高清晰视频预置方案", 0),  // 1408
    Item("SVCD格式标清视频(*.mpg)",
         "标准的SVCD格式标清视频预置方案", 1),  // 1409
    Item("VCD格式清晰视频(*.mpg)",
         "标准的VCD格式清晰视频预置方案", 0),  // 1410
};

// Category 14, "SWF视频" (keys 1500 to 1506).
constexpr OutputFormat kList14[] = {
    Item("标准的SWF视频格式(*.swf)",
         "电脑上常用的标准的SWF视频格式", 0),  // 1500
    Item("高清的SWF动画视频FLASH动画视频(*.swf)",
         "高清的FLASH动画视频预置方案，动画格式为SWF文件", 1),  // 1501
    Item("优化的SWF视频格式(*.swf)",
         "采用优化方式处理的SWF视频格式", 0),  // 1502
    Item("高压缩的SWF视频格式(*.swf)",
         "采用高压缩方式处理的SWF视频格式，便于网络传输", 1),  // 1503
    Item("FLV在线网络视频(*.flv)",
         "在线视频网站常用的视频预置方案如(优酷、酷六、土豆网)", 0),  // 1504
    Item("SWF动画视频FLASH动画音频格式(*.swf)",
         "最常用的FLASH动画视频预置方案，动画格式为SWF文件(音频格式)", 1),  // 1505
    Item("FLV在线网络音频格式(*.flv)",
         "在线视频网站常用的视频预置方案如(优酷、酷六、土豆网)(音频格式)", 0),  // 1506
};

// Category 15, "AVI视频" (keys 1600 to 1606).
constexpr OutputFormat kList15[] = {
    Item("AVI标准视频(*.avi)",
         "最常用的AVI标准视频格式，采用DivX编码", 0),  // 1600
    Item("HD高清晰AVI标准视频(*.avi)",
         "HD高清晰的AVI标准视频格式，采用H.264编码", 1),  // 1601
    Item("网络上常用的AVI视频(*.avi)",
         "网络上常用的AVI视频视频格式，采用XivD编码", 0),  // 1602
    Item("电脑上常用的AVI视频(*.avi)",
         "电脑上常用的AVI视频视频格式，采用XivD编码", 1),  // 1603
    Item("优化的AVI视频(*.avi)",
         "优化的AVI视频视频格式，采用DivX编码", 0),  // 1604
    Item("高压缩的AVI视频(*.avi)",
         "高压缩的AVI视频视频格式，采用XivD编码", 1),  // 1605
    Item("高清的HD AVI视频(*.avi)",
         "高清的AVI视频视频格式，采用XivD编码", 0),  // 1606
};

// Category 16, "MKV视频" (keys 1700 to 1706).
constexpr OutputFormat kList16[] = {
    Item("MKV标准视频(*.mkv)",
         "最常用的标准MKV视频格式", 0),  // 1700
    Item("HD高清MKV视频(*.mkv)",
         "HD高清晰的MKV标准视频格式，采用H.264编码", 1),  // 1701
    Item("网络上常用的MKV视频(*.mkv)",
         "网络上常用的MKV视频视频格式，采用XivD编码", 0),  // 1702
    Item("电脑上常用的MKV标准视频(*.mkv)",
         "电脑上常用的AVI视频视频格式，采用XivD编码", 1),  // 1703
    Item("优化的MKV视频(*.mkv)",
         "优化的MKV视频视频格式，采用DivX编码", 0),  // 1704
    Item("高压缩的MKV视频(*.mkv)",
         "高压缩的MKV视频视频格式，采用XivD编码", 1),  // 1705
    Item("高清的HD MKV视频(*.mkv)",
         "高清的MKV视频视频格式，采用XivD编码", 0),  // 1706
};

// Category i opens list i.
constexpr auto kLists = ListsByPosition({
    kList0, kList1, kList2, kList3, kList4, kList5, kList6, kList7, kList8, kList9, kList10,
    kList11, kList12, kList13, kList14, kList15, kList16
});

}  // namespace

// kLists has static storage duration, so the returned span stays valid for the whole run and is
// cheap to copy. The rows are noted with keys that step by one inside a list and by a hundred
// between lists, so kList3's sixth row is noted 405. A row inserted mid-list leaves the notes
// after it out of step with their position. Titles repeat (kList2's first two rows share one), so
// a row is told apart by its list and position, not by its title.
std::span<const FormatList> FormatLists() { return kLists; }

}  // namespace orbanu::first_generation
