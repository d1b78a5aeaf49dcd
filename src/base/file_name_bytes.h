#pragma once
// File names are the file system's bytes, UTF-8 or not; the windows hold
// text. A name's bytes become text as UTF-8 where they are UTF-8, and each
// other byte b (0x80 to 0xFF) becomes the lone code unit 0xDC00 + b, which
// no UTF-8 text yields; the way back gives the same bytes again. For UTF-8
// names both ways are plain UTF-8 decoding and encoding.

#include <algorithm>
#include <string>
#include <string_view>

namespace orbanu {

// The length of the well-formed UTF-8 sequence at `at` (1 to 4), 0 when
// none starts there; `cp` gets its code point.
inline size_t Utf8SequenceAt(std::string_view s, size_t at, char32_t& cp) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  // Sequence length, the lead's bits and the smallest code point it may carry.
  struct Lead {
    unsigned char first, last;
    size_t length;
    unsigned char bits;
    char32_t min;
  };
  static constexpr Lead kLeads[] = {{0xC2, 0xDF, 2, 0x1F, 0x80}, {0xE0, 0xEF, 3, 0x0F, 0x800},
                                    {0xF0, 0xF4, 4, 0x07, 0x10000}};
  size_t length = 0;
  char32_t min = 0;
  for (const Lead& l : kLeads) {
    if (lead < l.first || lead > l.last) continue;
    length = l.length;
    cp = lead & l.bits;
    min = l.min;
  }
  if (length == 0) return 0;
  if (at + length > s.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  // Overlong forms, surrogates and code points past U+10FFFF are no UTF-8.
  if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
  return length;
}

// The longest start of `bytes` of at most `limit` bytes that cuts no UTF-8
// sequence in two (a byte of no sequence counts alone).
inline std::string_view WholeCharactersWithin(std::string_view bytes, size_t limit) {
  size_t at = 0;
  while (at < bytes.size()) {
    char32_t cp = 0;
    const size_t length = std::max<size_t>(1, Utf8SequenceAt(bytes, at, cp));
    if (at + length > limit) break;
    at += length;
  }
  return bytes.substr(0, at);
}

// The bytes of a file name as UTF-16 text (see above).
inline std::u16string FileNameText(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    char32_t cp = 0;
    const size_t length = Utf8SequenceAt(bytes, at, cp);
    if (length == 0) {
      text.push_back(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[at])));
      ++at;
      continue;
    }
    if (cp >= 0x10000) {
      text.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      text.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      text.push_back(static_cast<char16_t>(cp));
    }
    at += length;
  }
  return text;
}

// The bytes of a file name that FileNameText gave as text; any other lone
// surrogate becomes U+FFFD.
inline std::string FileNameBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  const auto put = [&bytes](char32_t cp) {
    if (cp < 0x80) {
      bytes.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      bytes.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      bytes.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      bytes.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      bytes.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      bytes.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      bytes.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      put(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xDC80 && unit <= 0xDCFF) {
      bytes.push_back(static_cast<char>(unit - 0xDC00));
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      put(0xFFFD);
    } else {
      put(unit);
    }
  }
  return bytes;
}

}  // namespace orbanu
