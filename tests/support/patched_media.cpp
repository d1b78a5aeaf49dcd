/*
 * Reads a clip whole into a string, overwrites one 32-bit header field found by searching for its
 * four-letter id, and writes the result under a new name in MediaDir(). The AVI patchers find a
 * stream header by its 'strh' id and stream type, or the last 'idx1' index, and write
 * little-endian. The MP4 patcher finds the first 'stco' box and writes big-endian. When the id or
 * entry is not found, each fails the calling test and returns an empty path.
 */
#include "support/patched_media.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/test_media.h"

namespace orbanu::test {

namespace {

// Reads four bytes starting at `at`, most significant first: bytes 00 00 01 02 give 258. The
// caller keeps at + 4 within data.
uint32_t BigEndian32(const std::string& data, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(data[at + i]);
  return v;
}

// Walks i from 3 down to 0, so the byte at `at` ends lowest: 02 01 00 00 gives 258.
uint32_t LittleEndian32(const std::string& data, size_t at) {
  uint32_t v = 0;
  for (size_t i = 4; i-- > 0;) v = v << 8 | static_cast<unsigned char>(data[at + i]);
  return v;
}

// Well past the end: no reader finds anything there.
uint32_t PastTheEnd(const std::string& data) { return static_cast<uint32_t>(data.size() + 100000); }

// Writes the patched bytes to MediaDir()/name, replacing any file of that name, and returns that
// path.
std::string Kept(const std::string& data, const std::string& name) {
  const std::string path = MediaDir() + "/" + name;
  WriteFile(path, data);
  return path;
}

}  // namespace

std::string WithAviStreamHeaderField(const std::string& avi, const char* type, size_t offset, uint32_t value,
                                     const std::string& name) {
  std::string data = ReadFile(avi);
  // The chunk's id and size, then the stream's type.
  size_t header = data.find("strh");
  while (header != std::string::npos && data.compare(header + 8, 4, type) != 0) header = data.find("strh", header + 4);
  // The loop steps 4 bytes past each 'strh' whose type 8 bytes on does not match, so a later
  // header is still tried; npos means none matched.
  if (header == std::string::npos) {
    ADD_FAILURE() << "no stream header of " << type << " in " << avi;
    return {};
  }
  // offset counts from the stream type, which sits 8 bytes after the chunk's start: kAviScale 20
  // writes bytes header + 28 to header + 31.
  PutLittleEndian32(data, header + 8 + offset, value);
  return Kept(data, name);
}

std::string WithAviStreamTiming(const std::string& avi, const char* type, uint32_t scale, std::optional<uint32_t> rate,
                                const std::string& name) {
  // The second pass reads the copy the first one kept under `name` and overwrites it, so scale and
  // rate land in one file. An empty path skips it, so the failure is reported once.
  std::string path = WithAviStreamHeaderField(avi, type, kAviScale, scale, name);
  // The rate follows the scale.
  if (rate && !path.empty()) path = WithAviStreamHeaderField(path, type, kAviScale + 4, *rate, name);
  return path;
}

std::string WithMp4ChunkPastTheEnd(const std::string& mp4, uint32_t chunk, const std::string& name) {
  std::string data = ReadFile(mp4);
  // The box's size and type, its version and flags, the count, the offsets.
  const size_t box = data.find("stco");
  // "stco" is the box type; version and flags follow at box + 4, and the count at box + 8. With a
  // count of 3, chunk 2 passes and chunk 3 fails.
  if (box == std::string::npos || box + 12 > data.size() || BigEndian32(data, box + 8) <= chunk) {
    ADD_FAILURE() << "no chunk " << chunk << " in " << mp4;
    return {};
  }
  // Offset i lies at box + 12 + 4i, so chunk 2 is written at box + 20.
  PutBigEndian32(data, box + 12 + 4 * size_t{chunk}, PastTheEnd(data));
  return Kept(data, name);
}

std::string WithAviIndexEntryPastTheEnd(const std::string& avi, uint32_t entry, const std::string& name) {
  std::string data = ReadFile(avi);
  // Entries of 16 bytes: id, flags, offset, size.
  const size_t index = data.rfind("idx1");
  // rfind picks the last 'idx1' in the file. The chunk size at index + 4, divided by 16, is the
  // entry count: a size of 320 allows entries 0 to 19.
  if (index == std::string::npos || index + 8 > data.size() || LittleEndian32(data, index + 4) / 16 <= entry) {
    ADD_FAILURE() << "no index entry " << entry << " in " << avi;
    return {};
  }
  // Skips the 8-byte chunk head, 16 bytes for each earlier entry, and the id and flags (8 bytes)
  // to reach the offset field: entry 1 gives index + 32.
  PutLittleEndian32(data, index + 8 + 16 * size_t{entry} + 8, PastTheEnd(data));
  return Kept(data, name);
}

// Least significant byte first: 258 becomes 02 01 00 00. operator[] does not check the bounds, so
// the caller keeps at + 4 within data.
void PutLittleEndian32(std::string& data, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) data[at + i] = static_cast<char>(value >> (8 * i));
}

// Most significant byte first: 258 becomes 00 00 01 02.
void PutBigEndian32(std::string& data, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) data[at + i] = static_cast<char>(value >> (8 * (3 - i)));
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The temporary stream is opened, written and closed within this one statement, so the file is
// complete before the caller reads it.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace orbanu::test
