/*
 * Translates between single-byte text and UTF-8 through one table of 256 glyphs, indexed by the
 * code. Encoding looks a glyph up directly; decoding encodes candidate glyphs and compares, so
 * both directions rest on the same table.
 */
#include "platform/code_page.h"

namespace qv {
namespace {

constexpr std::u16string_view Glyphs =
    u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    u" !\"#$%&'()*+,-./0123456789:;<=>?"
    u"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    u"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(Glyphs.size() == 256);

constexpr unsigned FirstUpperCode = 128;

// The cast matters where char is signed: codes from 128 up would be negative and pass as ASCII.
bool IsAscii(char code) { return static_cast<unsigned char>(code) < FirstUpperCode; }

}  // namespace

void AppendGlyph(std::string& utf8, char code) {
  // Each glyph is one char16_t, so three bytes are enough. Code 130 is U+00E9 and becomes C3 A9.
  const unsigned point = Glyphs[static_cast<unsigned char>(code)];
  const auto append = [&](unsigned byte) { utf8 += static_cast<char>(byte); };
  if (point < 0x80) return append(point);
  if (point < 0x800) {
    append(0xC0 | point >> 6);
  } else {
    append(0xE0 | point >> 12);
    append(0x80 | (point >> 6 & 0x3F));
  }
  append(0x80 | (point & 0x3F));
}

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char code : text) {
    if (IsAscii(code)) {
      utf8 += code;
    } else {
      AppendGlyph(utf8, code);
    }
  }
  return utf8;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
  const auto begins_with = [&](unsigned code) {
    std::string glyph;
    AppendGlyph(glyph, static_cast<char>(code));
    return utf8.starts_with(glyph) ? glyph.size() : 0;
  };
  std::string text;
  while (!utf8.empty()) {
    unsigned code = static_cast<unsigned char>(utf8.front());
    std::size_t size = 1;
    if (code >= FirstUpperCode) {
      // A size of 0 means that this code's glyph does not begin the text. The search starts at
      // 128, so the pictures of codes 1 to 31 are not turned back into control codes but give
      // nothing.
      for (code = FirstUpperCode; code < Glyphs.size() && (size = begins_with(code)) == 0;) ++code;
      if (size == 0) return std::nullopt;
    }
    text += static_cast<char>(code);
    utf8.remove_prefix(size);
  }
  return text;
}

}  // namespace qv
