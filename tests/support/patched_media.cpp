#include "support/patched_media.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/test_media.h"

namespace orbanu::test {

std::string WithAviStreamHeaderField(const std::string& avi, const char* type, size_t offset, uint32_t value,
                                     const std::string& name) {
  std::string data = ReadFile(avi);
  // The chunk's id and size, then the stream's type.
  size_t header = data.find("strh");
  while (header != std::string::npos && data.compare(header + 8, 4, type) != 0) header = data.find("strh", header + 4);
  if (header == std::string::npos) {
    ADD_FAILURE() << "no stream header of " << type << " in " << avi;
    return {};
  }
  PutLittleEndian32(data, header + 8 + offset, value);
  const std::string path = MediaDir() + "/" + name;
  WriteFile(path, data);
  return path;
}

std::string WithAviStreamTiming(const std::string& avi, const char* type, uint32_t scale, std::optional<uint32_t> rate,
                                const std::string& name) {
  std::string path = WithAviStreamHeaderField(avi, type, kAviScale, scale, name);
  // The rate follows the scale.
  if (rate && !path.empty()) path = WithAviStreamHeaderField(path, type, kAviScale + 4, *rate, name);
  return path;
}

void PutLittleEndian32(std::string& data, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) data[at + i] = static_cast<char>(value >> (8 * i));
}

void PutBigEndian32(std::string& data, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) data[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace orbanu::test
