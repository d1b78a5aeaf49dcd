#pragma once
// Copies of made clips with a few header bytes changed: timing or lengths
// that no writer states, as damaged or hand-made files carry them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace orbanu::test {

// Fields of an AVI stream header, in bytes after its stream type (which
// follows the chunk's id and size).
inline constexpr size_t kAviScale = 20;   // after handler, flags, priority, language, initial frames
inline constexpr size_t kAviLength = 32;  // after rate and start: the stream's pictures or sound blocks
// A copy of the AVI `avi` whose first stream header of `type` ("vids",
// "auds") holds `value` in its field at `offset`, kept as `name` in
// MediaDir(); empty, with a failure of the calling test, when it has no
// such header.
std::string WithAviStreamHeaderField(const std::string& avi, const char* type, size_t offset, uint32_t value,
                                     const std::string& name);
void PutLittleEndian32(std::string& data, size_t at, uint32_t value);
void PutBigEndian32(std::string& data, size_t at, uint32_t value);
// The same with the time scale `scale` and, when given, the rate `rate`
// (ticks a second are rate / scale).
std::string WithAviStreamTiming(const std::string& avi, const char* type, uint32_t scale, std::optional<uint32_t> rate,
                                const std::string& name);

// A copy of the MP4 `mp4` whose `chunk`th chunk (from 0) of its first track
// lies past the file's end in the track's `stco` table; of the AVI `avi`
// whose `entry`th `idx1` entry (from 0) does. Kept as `name` in MediaDir();
// empty, with a failure of the calling test, when there is no such entry.
std::string WithMp4ChunkPastTheEnd(const std::string& mp4, uint32_t chunk, const std::string& name);
std::string WithAviIndexEntryPastTheEnd(const std::string& avi, uint32_t entry, const std::string& name);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

}  // namespace orbanu::test
