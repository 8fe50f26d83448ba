// Headless input and capture: pointer events go in through the window manager like real
// input; captures read a window's pixels back from its top-level surface.
#include "vcl/Testing.h"

#include <pixman.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "graphics/ImageFiles.h"
#include "platform/Platform.h"

namespace vcl::testing {

namespace {

// Finds the top-level window that input for this control goes to and rewrites `pos` in place from
// the control's client coordinates to that window's. For a control whose client area starts at
// (10, 20) in the top level, (3, 4) becomes (13, 24). A null control or one without a top-level
// window throws, so callers use the result unchecked.
HWND InputWindow(TWinControl* form, TPoint& pos) {
  if (form == nullptr) throw EInvalidArgument("No control to send input to");
  HWND hwnd = form->GetHandle();
  HWND top = win32::TopLevelOf(hwnd);
  if (top == nullptr) throw EInvalidArgument("Control '" + form->GetName() + "' has no top-level window");
  if (top != hwnd) MapWindowPoints(hwnd, top, &pos, 1);  // client coordinates of the top level
  return top;
}

void Post(TWinControl* form, win32::PointerKind kind, TMouseButton button, Integer x, Integer y) {
  TPoint pos{x, y};
  HWND top = InputWindow(form, pos);
  // Left is 0, right 1 and middle 2; any other button value also falls to 0.
  const int index = button == mbRight ? 1 : button == mbMiddle ? 2 : 0;
  win32::InjectPointer(top, kind, index, pos);
}

// x8r8g8b8 pixels to 0x00BBGGRR. One pixel at a time; the shuffles below do the same eight or
// four at a time.
void SwapRedBluePlain(const std::uint32_t* from, std::uint32_t* to, Int64 count) {
  // 0x00112233 becomes 0x11 | 0x2200 | 0x330000 = 0x00332211. The top byte of the source is
  // dropped, so the result always has 0 there.
  for (Int64 i = 0; i < count; ++i) {
    const std::uint32_t v = from[i];
    to[i] = ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
  }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Byte order in memory per pixel: B G R X in, R G B 0 out (the 0 comes from a -1 index).
__attribute__((target("avx2"))) void SwapRedBlueAvx2(const std::uint32_t* from, std::uint32_t* to,
                                                     Int64 count) {
  // The AVX2 byte shuffle works within each 128-bit half and cannot cross between them, so the
  // same 16 indices stand here twice.
  const __m256i order = _mm256_setr_epi8(2, 1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1, 2, 1, 0, -1,
                                         6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1);
  Int64 i = 0;
  // Loads and stores are the unaligned kind because a clipped row can start at any pixel. With a
  // count of 19 this loop handles 16 pixels and leaves 3 for the plain version.
  for (; i + 8 <= count; i += 8) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_shuffle_epi8(v, order));
  }
  SwapRedBluePlain(from + i, to + i, count - i);
}

__attribute__((target("ssse3"))) void SwapRedBlueSsse3(const std::uint32_t* from, std::uint32_t* to,
                                                       Int64 count) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1);
  Int64 i = 0;
  // The bound i + 4 <= count keeps a whole 16-byte load inside the row; the zero to three pixels
  // left over go to the plain loop.
  for (; i + 4 <= count; i += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_shuffle_epi8(v, order));
  }
  SwapRedBluePlain(from + i, to + i, count - i);
}
#endif

using SwapRows = void (*)(const std::uint32_t*, std::uint32_t*, Int64);

// Captures up to this size (256 KB) stay in a core's cache between a copy and a conversion in
// place; larger ones are converted on the way, in one pass over memory.
constexpr size_t kCachedCapturePixels = 64 * 1024;

// The widest shuffle this processor has, chosen once.
SwapRows SwapRedBlue() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  // The static initialiser runs on the first call only. The target attributes let the two shuffle
  // functions use instructions the processor may lack, so they must be reached only through these
  // checks, widest first.
  static const SwapRows chosen = [] {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return &SwapRedBlueAvx2;
    if (__builtin_cpu_supports("ssse3")) return &SwapRedBlueSsse3;
    return &SwapRedBluePlain;
  }();
  return chosen;
#else
  return &SwapRedBluePlain;
#endif
}

Image CaptureWindow(TWinControl* control, bool client) {
  if (control == nullptr) throw EInvalidArgument("No control to capture");
  Image image;
  if (!control->HandleAllocated()) return image;
  HWND hwnd = control->GetHandle();
  TRect area;
  if (client) {
    if (!GetClientRect(hwnd, &area)) return image;
  } else {
    if (!GetWindowRect(hwnd, &area)) return image;
    // Made 0-based by its size: a window at INT_MIN has no negated corner.
    area = Rect(0, 0, SaturateInteger(Int64{area.Right} - area.Left),
                SaturateInteger(Int64{area.Bottom} - area.Top));
  }
  // No surface holds more, and a declared size of 2^31 would otherwise ask for terabytes.
  if (area.Width() > kMaxSurfaceSide || area.Height() > kMaxSurfaceSide) {
    throw EOutOfResources("Cannot capture '" + control->GetName() + "': " + std::to_string(area.Width()) +
                          " x " + std::to_string(area.Height()) +
                          " pixels is more than a window surface holds (" + std::to_string(kMaxSurfaceSide) +
                          " x " + std::to_string(kMaxSurfaceSide) + ")");
  }
  win32::SurfaceTarget target;
  const bool ok = win32::QueryWindowSurface(hwnd, client, target);
  if (ok && target.image != nullptr && area.Width() > 0 && area.Height() > 0) {
    image.Width = area.Width();
    image.Height = area.Height();
    const std::uint32_t* data = pixman_image_get_data(target.image);
    const Int64 stride = pixman_image_get_stride(target.image) / 4;
    const Int64 surfaceWidth = pixman_image_get_width(target.image);
    const Int64 surfaceHeight = pixman_image_get_height(target.image);
    const auto count = static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height);
    if (count <= kCachedCapturePixels && target.origin.X == 0 && target.origin.Y >= 0 &&
        image.Width == stride && stride == surfaceWidth &&
        Int64{target.origin.Y} + image.Height <= surfaceHeight) {
      // The window spans the surface's rows: its pixels are one block, copied whole and then
      // converted in place while still in the cache (no clearing first).
      const std::uint32_t* from = data + Int64{target.origin.Y} * stride;
      image.Pixels.assign(from, from + count);
      SwapRedBlue()(image.Pixels.data(), image.Pixels.data(), static_cast<Int64>(count));
      pixman_region32_fini(&target.visible);
      return image;
    }
    image.Pixels.assign(count, 0);
    // The columns and rows of the capture that lie on the surface; the rest stays 0.
    const Int64 x0 = std::max<Int64>(0, -Int64{target.origin.X});
    const Int64 x1 = std::min<Int64>(image.Width, surfaceWidth - target.origin.X);
    const Int64 y0 = std::max<Int64>(0, -Int64{target.origin.Y});
    const Int64 y1 = std::min<Int64>(image.Height, surfaceHeight - target.origin.Y);
    const SwapRows swap = SwapRedBlue();
    for (Int64 y = y0; y < y1 && x0 < x1; ++y) {
      const std::uint32_t* from = data + (target.origin.Y + y) * stride;
      std::uint32_t* to = image.Pixels.data() + y * image.Width;
      swap(from + target.origin.X + x0, to + x0, x1 - x0);
    }
  }
  pixman_region32_fini(&target.visible);
  return image;
}

// The part of `area` inside the image.
TRect Clip(const Image& image, const TRect& area) {
  // No overlap gives an all-zero rectangle, so the pixel loops of the callers run zero times.
  TRect bounds = Rect(0, 0, image.Width, image.Height), r;
  if (!IntersectRect(&r, &bounds, &area)) return TRect{};
  return r;
}

}  // namespace

// A move has no button of its own; mbLeft only fills the parameter.
void PostMouseMove(TWinControl* form, Integer x, Integer y) {
  Post(form, win32::PointerKind::Move, mbLeft, x, y);
}

void PostMouseDown(TWinControl* form, TMouseButton button, Integer x, Integer y) {
  Post(form, win32::PointerKind::Down, button, x, y);
}

void PostMouseUp(TWinControl* form, TMouseButton button, Integer x, Integer y) {
  Post(form, win32::PointerKind::Up, button, x, y);
}

namespace {

// Keys need only the top-level window and the checks of InputWindow, so the converted point is
// thrown away.
HWND KeyWindow(TWinControl* form) {
  TPoint unused{0, 0};
  return InputWindow(form, unused);
}

// The modifier keys of `shift`, pressed (or released) in the order Ctrl, Alt, Shift.
void PostModifiers(HWND top, TShiftState shift, bool down) {
  const std::pair<TShiftStateItem, Word> keys[] = {
      {ssCtrl, VK_CONTROL}, {ssAlt, VK_MENU}, {ssShift, VK_SHIFT}};
  for (const auto& [item, vk] : keys) {
    if (shift.Contains(item)) win32::InjectKey(top, down, vk);
  }
}

void PostKeyEvent(TWinControl* form, Word key, TShiftState shift, bool down) {
  HWND top = KeyWindow(form);
  // The modifiers are pressed and released around this single event, for a key-up as well as a
  // key-down. They are not held between two calls.
  PostModifiers(top, shift, true);
  win32::InjectKey(top, down, key);
  PostModifiers(top, shift, false);
}

}  // namespace

void PostKeyDown(TWinControl* form, Word key, TShiftState shift) { PostKeyEvent(form, key, shift, true); }

void PostKeyUp(TWinControl* form, Word key, TShiftState shift) { PostKeyEvent(form, key, shift, false); }

// As typed: the modifiers go down once, the key goes down and up, the modifiers come up (a second
// press of Alt between them would close a menu the first one opened).
void PostKey(TWinControl* form, Word key, TShiftState shift) {
  HWND top = KeyWindow(form);
  PostModifiers(top, shift, true);
  win32::InjectKey(top, true, key);
  win32::InjectKey(top, false, key);
  PostModifiers(top, shift, false);
}

void PostText(TWinControl* form, const String& utf8) { win32::InjectText(KeyWindow(form), utf8.c_str()); }

void PostMouseLeave(TWinControl* form) {
  TPoint pos{0, 0};
  HWND top = InputWindow(form, pos);
  win32::InjectPointer(top, win32::PointerKind::Leave, 0, pos);
}

TColor Image::Pixel(Integer x, Integer y) const {
  // Outside the image the answer is clNone, so a probe past the edge needs no check by the caller.
  if (x < 0 || y < 0 || x >= Width || y >= Height) return clNone;
  return static_cast<TColor>(
      Pixels[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)]);
}

TRect Image::InkBounds(const TRect& area, TColor background) const {
  const TRect r = Clip(*this, area);
  // The pixels are plain RGB values, so a system colour must be resolved before it can be
  // compared.
  const auto bg = static_cast<std::uint32_t>(ColorToRGB(background));
  // Starts inside out, so that the first differing pixel sets all four edges. In an area (0, 0,
  // 10, 10) with one such pixel at (3, 4), the result is (3, 4, 4, 5), right and bottom being
  // exclusive.
  TRect ink{r.Right, r.Bottom, r.Left, r.Top};
  bool any = false;
  for (Integer y = r.Top; y < r.Bottom; ++y) {
    for (Integer x = r.Left; x < r.Right; ++x) {
      if (Pixels[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)] == bg)
        continue;
      any = true;
      ink.Left = std::min(ink.Left, x);
      ink.Top = std::min(ink.Top, y);
      ink.Right = std::max(ink.Right, x + 1);
      ink.Bottom = std::max(ink.Bottom, y + 1);
    }
  }
  // Without any ink the rectangle is still inside out and must not be returned.
  return any ? ink : TRect{};
}

Integer Image::CountColor(const TRect& area, TColor color) const {
  const TRect r = Clip(*this, area);
  const auto c = static_cast<std::uint32_t>(ColorToRGB(color));
  Integer count = 0;
  for (Integer y = r.Top; y < r.Bottom; ++y) {
    for (Integer x = r.Left; x < r.Right; ++x) {
      if (Pixels[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)] == c) ++count;
    }
  }
  return count;
}

Image Capture(TWinControl* control) { return CaptureWindow(control, false); }

Image CaptureClient(TWinControl* control) { return CaptureWindow(control, true); }

void SavePng(const Image& image, const String& path) {
  // The pixel count must match the size as well, since the two are separate fields.
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height)) {
    throw EInvalidArgument("Cannot save an empty image to " + path);
  }
  std::error_code ec;
  const std::filesystem::path target(path);
  // A bare file name has no parent, so `ec` stays clear and the check below passes. A folder that
  // already exists is no error either.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) throw Exception("Cannot create the folder of " + path + ": " + ec.message());
  // The picture files of the graphics unit: a new file under a unique temporary name, renamed
  // into place, so a failure leaves any old file as it was.
  graphics::PixelImage pixels{image.Width, image.Height, image.Pixels};
  graphics::WriteFileReplacing(path, graphics::EncodePng(pixels));
}

Integer PaintCount(TWinControl* control) {
  if (control == nullptr) throw EInvalidArgument("No control to count the paints of");
  return control->GetPaintCount();
}

}  // namespace vcl::testing
