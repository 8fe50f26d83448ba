/*
 * Turns a header's interior and font into caption placement for DrawGroup, with no state kept
 * between calls. An upright caption goes from text rectangle to format flags, and to a fill band
 * when disabled. A turned one needs its font first, because the offset takes the length measured
 * with that font selected. Coordinates are widened to 64 bits before arithmetic and saturated
 * afterwards, so extreme rectangles cannot overflow.
 */
#include "groupdeck/render/CaptionLayout.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace groupdeck {

using namespace vcl;
namespace {}  // namespace

TRect CaptionTextRect(const TRect& interior, Integer fontHeight) {
  // Negative when the font is taller than the interior, which lifts the text above its top; an
  // 18-pixel interior with a 13-pixel font gives 2.
  const Int64 d = (Int64{interior.Bottom} - interior.Top - fontHeight) / 2;
  return Rect(SaturateInteger(Int64{interior.Left} + 2), SaturateInteger(interior.Top + d),
              SaturateInteger(Int64{interior.Right} - 2), interior.Bottom);
}

UINT CaptionFormat(TGroupJustification justification) {
  UINT justify = DT_LEFT;
  if (justification == tjCenterText) justify = DT_CENTER;
  if (justification == tjRightText) justify = DT_RIGHT;
  return DT_SINGLELINE | DT_END_ELLIPSIS | justify;
}

TRect DisabledCaptionFill(const TRect& t) {
  // With the text inset of 2, the band stays 1 pixel inside the interior's sides.
  return Rect(SaturateInteger(Int64{t.Left} - 1), SaturateInteger(Int64{t.Top} + 1),
              SaturateInteger(Int64{t.Right} + 1), SaturateInteger(Int64{t.Bottom} - 1));
}

TPoint TurnedCaptionOffset(const TRect& interior, Integer fontHeight, Integer length,
                           TGroupJustification justification) {
  const Int64 xo = (Int64{interior.Right} - interior.Left - fontHeight) / 2;
  const Int64 room = Int64{interior.Bottom} - interior.Top - length;
  Int64 yo = 8;  // the right-justified caption starts 4 below the top, after the common -4
  // Text runs downward, so left-justified ends near the bottom: room 60 gives starts of 56 left,
  // 26 centred and 4 right.
  if (justification == tjLeftText) yo = room;
  if (justification == tjCenterText) yo = room / 2;
  return Point(SaturateInteger(xo + fontHeight), SaturateInteger(yo - 4));
}

LOGFONTA TurnedCaptionFont(const TFont& font) {
  LOGFONTA lf;
  const TFontStyles style = font.GetStyle();
  lf.lfHeight = font.GetHeight();
  lf.lfWidth = 0;
  // Tenths of a degree counterclockwise, so the text reads downward.
  lf.lfEscapement = 2700;
  lf.lfOrientation = 0;
  lf.lfWeight = style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = style.Contains(fsItalic) ? 1 : 0;
  lf.lfUnderline = style.Contains(fsUnderline) ? 1 : 0;
  lf.lfStrikeOut = style.Contains(fsStrikeOut) ? 1 : 0;
  lf.lfCharSet = font.GetCharset();
  lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  lf.lfClipPrecision = 0;
  lf.lfQuality = 0;
  lf.lfPitchAndFamily = 0;
  // Only TrueType faces can be turned; the classic bitmap face has a TrueType look-alike.
  const String name = font.GetName() == "MS Sans Serif" ? String("Arial") : font.GetName();
  // A longer name is cut to what the field holds, at a character boundary of the UTF-8 text.
  size_t n = std::min<size_t>(name.size(), LF_FACESIZE - 1);
  while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  std::memcpy(lf.lfFaceName, name.data(), n);
  // The copy brings no terminator; the cut to LF_FACESIZE - 1 leaves room for it.
  lf.lfFaceName[n] = '\0';
  return lf;
}

}  // namespace groupdeck
