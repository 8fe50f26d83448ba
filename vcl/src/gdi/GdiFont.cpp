// Font objects: fontconfig start-up with our alias rules, face matching, pixel sizes and metrics.
#include "gdi/GdiFont.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>

#include "gdi/GdiFreetype.h"
#include "platform/Platform.h"
#include FT_TRUETYPE_TABLES_H

namespace vcl::win32 {
namespace {

constexpr Integer kDefaultCellHeight = 13;
constexpr unsigned kMaxPixelSize = 1000;  // beyond any text on a screen; keeps FreeType quick

bool FileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// Found at run time from where this code was loaded, so that a moved build tree or an installed
// copy finds its own data and never that of the machine it was built on.
String LibraryFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&FileExists), &info) == 0 || info.dli_fname == nullptr) return {};
  std::string path = info.dli_fname;
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// VCL_FONTS_CONF names the rules file outright (empty: none). Otherwise it lies next to the
// library (a build tree) or in the install prefix's data folder.
std::string FontRulesPath() {
  if (const char* forced = std::getenv("VCL_FONTS_CONF")) return FileExists(forced) ? forced : "";
  const std::string folder = LibraryFolder();
  if (folder.empty()) return {};
  for (const std::string& candidate :
       {folder + "/fonts.conf", folder + "/" VCL_DATA_FROM_LIBDIR "/fonts.conf"}) {
    if (FileExists(candidate)) return candidate;
  }
  return {};
}

namespace {

// The system's fontconfig set-up plus our rules, which alias the classic face names to
// metric-compatible fonts. Without the rules file the system's own choices are used.
FcConfig* LoadFontConfig() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) {
    FcInit();
    config = FcConfigGetCurrent();
    if (config != nullptr) FcConfigReference(config);
  }
  if (config == nullptr) return nullptr;
  const std::string rules = FontRulesPath();
  if (!rules.empty()) FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(rules.c_str()), FcFalse);
  return config;
}

struct FontLibrary {
  FcConfig* config = nullptr;
  std::map<std::pair<std::string, int>, std::unique_ptr<FaceFile>> files;
  std::map<std::tuple<std::string, bool, bool>, FaceFile*> matches;
  std::map<std::pair<const FaceFile*, char32_t>, FaceFile*> fallbacks;
};

FontLibrary& Library() {
  static FontLibrary* library = [] {
    auto* lib = new FontLibrary;
    lib->config = LoadFontConfig();
    // fontconfig keeps internal state that only FcFini releases (leak checkers report it
    // otherwise). Fonts asked for after this fall back to guessed metrics.
    std::atexit([] {
      FontLibrary& l = Library();
      if (l.config != nullptr) FcConfigDestroy(l.config);
      l.config = nullptr;
      FcFini();
    });
    return lib;
  }();
  return *library;
}

FT_Error RequestFace(FTC_FaceID id, FT_Library library, FT_Pointer, FT_Face* face) {
  auto* file = static_cast<FaceFile*>(id);
  FT_Error error = FT_New_Face(library, file->path.c_str(), file->index, face);
  if (error == 0) FT_Select_Charmap(*face, FT_ENCODING_UNICODE);
  return error;
}

// A pattern asking for a family in a weight and slant; the caller adds to it and destroys it.
FcPattern* FacePattern(const std::string& family, bool bold, bool italic) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  return pattern;
}

// The font file fontconfig's best match for `pattern` lives in; nullptr when none.
FaceFile* MatchPattern(FontLibrary& lib, FcPattern* pattern) {
  FcConfigSubstitute(lib.config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(lib.config, pattern, &result);
  FaceFile* found = nullptr;
  FcChar8* path = nullptr;
  int index = 0;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    auto& slot = lib.files[{reinterpret_cast<const char*>(path), index}];
    if (slot == nullptr)
      slot = std::make_unique<FaceFile>(FaceFile{reinterpret_cast<const char*>(path), index});
    found = slot.get();
  }
  if (match != nullptr) FcPatternDestroy(match);
  return found;
}

std::string FamilyOf(const Font& font) {
  std::string family(font.logFont.lfFaceName);
  return family.empty() ? "MS Sans Serif" : family;
}

FaceFile* MatchFace(const std::string& family, bool bold, bool italic) {
  FontLibrary& lib = Library();
  auto key = std::make_tuple(family, bold, italic);
  if (auto it = lib.matches.find(key); it != lib.matches.end()) return it->second;
  FaceFile* found = nullptr;
  if (lib.config != nullptr) {
    FcPattern* pattern = FacePattern(family, bold, italic);
    found = MatchPattern(lib, pattern);
    FcPatternDestroy(pattern);
  }
  lib.matches[key] = found;
  return found;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return a <= 0 ? 0 : (a + b - 1) / b; }

struct FaceNumbers {
  std::int64_t upem, ascender, descender, lineGap, maxAdvance, strikeout;
};

Integer CellHeight(const FaceNumbers& f, std::int64_t ppem) {
  return static_cast<Integer>(CeilDiv(f.ascender * ppem, f.upem) + CeilDiv(f.descender * ppem, f.upem));
}

// lfHeight < 0: the em is -lfHeight pixels. lfHeight > 0: the largest em whose cell is at most
// lfHeight pixels. 0: the default cell.
unsigned PixelSizeFor(const FaceNumbers& f, LONG lfHeight) {
  std::int64_t requested = lfHeight;
  if (requested < 0) return static_cast<unsigned>(std::clamp<std::int64_t>(-requested, 1, kMaxPixelSize));
  std::int64_t cell = requested == 0 ? kDefaultCellHeight : requested;
  std::int64_t units = std::max<std::int64_t>(1, f.ascender + f.descender);
  std::int64_t ppem = std::clamp<std::int64_t>(cell * f.upem / units + 1, 1, kMaxPixelSize);
  while (ppem > 1 && CellHeight(f, ppem) > cell) --ppem;
  return static_cast<unsigned>(ppem);
}

// Metrics of a font without a face: proportions of a typical sans face, so layout still works.
void GuessMetrics(Font& font) {
  LONG h = font.logFont.lfHeight;
  std::int64_t em = h < 0 ? -std::int64_t{h} : (h == 0 ? 11 : std::int64_t{h} * 5 / 6);
  em = std::clamp<std::int64_t>(em, 1, kMaxPixelSize);
  FontMetrics& m = font.metrics;
  m.ascent = static_cast<Integer>(CeilDiv(em * 905, 1000));
  m.descent = static_cast<Integer>(CeilDiv(em * 212, 1000));
  m.height = m.ascent + m.descent;
  m.aveCharWidth = static_cast<Integer>(std::max<std::int64_t>(1, em / 2));
  m.maxCharWidth = static_cast<Integer>(em);
  font.ppem = static_cast<unsigned>(em);
}

}  // namespace

FreeTypeCaches* Caches() {
  static FreeTypeCaches* caches = []() -> FreeTypeCaches* {
    auto* c = new FreeTypeCaches;
    if (FT_Init_FreeType(&c->library) != 0) return nullptr;
    if (FTC_Manager_New(c->library, 16, 32, 8 << 20, RequestFace, nullptr, &c->manager) != 0) return nullptr;
    if (FTC_CMapCache_New(c->manager, &c->cmaps) != 0) return nullptr;
    if (FTC_ImageCache_New(c->manager, &c->images) != 0) return nullptr;
    return c;
  }();
  return caches;
}

namespace {
std::uint64_t NextFontSerial() {
  static std::uint64_t last = 0;
  return ++last;
}
}  // namespace

Font::Font(const LOGFONTA& lf) : GdiObject(kKind), logFont(lf), serial(NextFontSerial()) {
  logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
}

bool Font::Turned() const { return ((logFont.lfEscapement % 3600) + 3600) % 3600 == 2700; }

const FontMetrics& Resolve(Font& font) {
  if (font.resolved) return font.metrics;
  font.resolved = true;
  const std::string family = FamilyOf(font);
  FreeTypeCaches* caches = Caches();
  FaceFile* file = caches != nullptr
                       ? MatchFace(family, font.logFont.lfWeight >= 600, font.logFont.lfItalic != 0)
                       : nullptr;
  FT_Face face = nullptr;
  if (file == nullptr || FTC_Manager_LookupFace(caches->manager, file, &face) != 0 ||
      face->units_per_EM == 0) {
    GuessMetrics(font);
    return font.metrics;
  }
  FaceNumbers f{face->units_per_EM,
                std::max<std::int64_t>(0, face->ascender),
                std::max<std::int64_t>(0, -std::int64_t{face->descender}),
                std::max<std::int64_t>(0, std::int64_t{face->height} - face->ascender + face->descender),
                face->max_advance_width,
                0};
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  f.strikeout = os2 != nullptr && os2->version != 0xFFFF ? os2->yStrikeoutPosition : f.ascender * 3 / 10;
  font.face = file;
  font.ppem = PixelSizeFor(f, font.logFont.lfHeight);
  std::int64_t p = font.ppem;
  FontMetrics& m = font.metrics;
  // Each of ascent and descent is rounded up, so the cell holds the face's whole extent.
  m.ascent = static_cast<Integer>(CeilDiv(f.ascender * p, f.upem));
  m.descent = static_cast<Integer>(CeilDiv(f.descender * p, f.upem));
  m.height = m.ascent + m.descent;
  m.internalLeading = std::max<Integer>(0, m.height - static_cast<Integer>(p));
  m.externalLeading = static_cast<Integer>((f.lineGap * p + f.upem / 2) / f.upem);
  m.maxCharWidth = static_cast<Integer>(CeilDiv(f.maxAdvance * p, f.upem));
  m.aveCharWidth = CharAdvance(font, U'x');
  m.underlineRow = std::min(m.ascent + 1, std::max(0, m.height - 1));
  m.strikeRow =
      std::max<Integer>(0, m.ascent - static_cast<Integer>((f.strikeout * p + f.upem / 2) / f.upem));
  return m;
}

FaceFile* FallbackFace(Font& font, char32_t ch) {
  Resolve(font);
  FreeTypeCaches* caches = Caches();
  FontLibrary& lib = Library();
  // Control characters have no glyph anywhere; they keep the face's empty one.
  if (font.face == nullptr || caches == nullptr || lib.config == nullptr || ch < 0x20 ||
      (ch >= 0x7F && ch < 0xA0))
    return nullptr;
  auto key = std::make_pair(static_cast<const FaceFile*>(font.face), ch);
  if (auto it = lib.fallbacks.find(key); it != lib.fallbacks.end()) return it->second;
  // The same family and style, and the character: fontconfig ranks coverage above the family.
  FcPattern* pattern = FacePattern(FamilyOf(font), font.logFont.lfWeight >= 600, font.logFont.lfItalic != 0);
  FcCharSet* chars = FcCharSetCreate();
  FcCharSetAddChar(chars, static_cast<FcChar32>(ch));
  FcPatternAddCharSet(pattern, FC_CHARSET, chars);
  FcCharSetDestroy(chars);
  FaceFile* found = MatchPattern(lib, pattern);
  FcPatternDestroy(pattern);
  if (found == font.face ||
      (found != nullptr && FTC_CMapCache_Lookup(caches->cmaps, found, -1, static_cast<FT_UInt32>(ch)) == 0)) {
    found = nullptr;
  }
  lib.fallbacks[key] = found;
  return found;
}

HFONT DefaultGuiFont() {
  static HFONT font = [] {
    LOGFONTA lf;
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    return AddObject(std::make_unique<Font>(lf), /*stock=*/true);
  }();
  return font;
}

}  // namespace vcl::win32

namespace vcl {

using namespace win32;

// The face is looked up when the font is first measured or drawn, so creating and deleting a
// font that is never used costs no fontconfig query.
HFONT CreateFontIndirectA(const LOGFONTA* lf) {
  RunFaultHook("CreateFontIndirectA");
  if (lf == nullptr) return nullptr;
  return AddObject(std::make_unique<Font>(*lf));
}

}  // namespace vcl
