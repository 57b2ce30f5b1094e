// A reader of the version-4 init data that knows the layout and nothing of
// this control's code: it walks the block field by field, the records of
// appearances, cell types, headers and cells included, and stops after the
// frame-over-button byte, as a reader of the plain layout does. Combo data
// are numbered as such a reader rebuilds them: one per Combo type with a
// definition, in type order. Used to check what another reader makes of our
// blocks, and to audit the counts a hosted control writes.
#pragma once

#include <windows.h>

#include <string.h>

#include <map>
#include <string>
#include <vector>

namespace edittable_test {

struct LayoutAppearance {
  int nRefs = 0;
  DWORD dwFlags = 0;
  BYTE padding[4] = {};
  BYTE nImageGap = 0;
  // Back fill, text, bottom line, right line, header fill, header text,
  // frame, pattern, conversion, message.
  std::wstring texts[10];
  LOGFONTW font = {};
  BYTE selPadding[12] = {};
  DWORD dwFlags2 = 0;
  // Row fill and text, column fill and text, current fill and text, prompt
  // colour, prompt text.
  std::wstring texts2[8];
  LOGFONTW promptFont = {};
};

struct LayoutCellType {
  int nRefs = 0;
  int nKind = 0;
  bool bSettings = false;        // Combo, Hyperlink, Flashing: settings follow
  std::wstring definition;       // Combo
  int nData = 0;                 // every other kind
  std::wstring fills[4], colour;
};

struct LayoutCell {
  bool bHeader = false;
  BYTE nHeaderFlags = 0;
  std::wstring lineColour;
  int nTool = 0;
  float fWidth = 0, fHeight = 0, fWidthCurrent = 0, fHeightCurrent = 0;
  DWORD nFlags = 0;
  std::wstring text;
  int nImage = -1;
  signed char nMergeCols = 0, nMergeRows = 0;
  bool bPicture = false;
  int nAppearance = -1, nComboData = -1, nType = -1;
};

struct LayoutBlock {
  bool ok = false;
  std::string error;  // where the walk stopped, when not ok
  int nId = 0, nVersion = 0;
  BYTE head[4] = {};  // keep selection, tips, focus tips, mouse-move events
  DWORD navKeys = 0;
  int nFieldCount = 0;
  BYTE steps[3] = {};  // horizontal, vertical, minimum cell size
  int positions[5][2] = {};  // freeze, saved, scroll, selection, anchor: column, row
  BYTE headerFlags[2] = {};
  BYTE autoMode = 0;
  int nAutoInterval = 0;
  std::vector<int> headerRows, headerCols;
  std::vector<bool> appearanceSet, typeSet;
  std::vector<LayoutAppearance> appearances;
  std::vector<LayoutCellType> types;
  std::vector<std::vector<LayoutCell>> rows;
  // The type whose definition made each combo data object.
  std::vector<int> comboOwner;
  int functionKeys[12] = {};
  int numbers[4] = {};
  BYTE flags[12] = {};
  DWORD selFontFlags = 0;
  int ints[7] = {};  // tip delay ... cancel behaviour, then the border type
  int scrollModes[2] = {};
  BYTE selectionMode = 0;
  std::wstring texts[12];
  std::wstring imageSource, imageTransparent;
  int nImageFrames = 0;
  LOGFONTW fonts[3] = {};
  BYTE frameOverButton = 0;
  size_t nEnd = 0;  // bytes read up to and with the last field

  // The combo data object a cell resolves to (-1: none).
  int ComboOf(const LayoutCell& c) const {
    return c.nComboData >= 0 && c.nComboData < static_cast<int>(comboOwner.size()) ? c.nComboData
                                                                                     : -1;
  }
};

class LayoutReader {
 public:
  LayoutReader(const BYTE* p, size_t n) : m_p(p), m_n(n) {}

  LayoutBlock Read() {
    LayoutBlock b;
    Walk(b);
    b.ok = m_error.empty();
    b.error = m_error;
    b.nEnd = m_at;
    return b;
  }

 private:
  bool Need(size_t n, const char* what) {
    if (!m_error.empty()) return false;
    if (m_n - m_at < n) {
      m_error = std::string(what) + " runs past the block at byte " + std::to_string(m_at);
      return false;
    }
    return true;
  }
  template <typename T>
  T Raw(const char* what) {
    T v{};
    if (Need(sizeof(T), what)) {
      memcpy(&v, m_p + m_at, sizeof(T));
      m_at += sizeof(T);
    }
    return v;
  }
  int Int(const char* what) { return Raw<int>(what); }
  BYTE Byte(const char* what) { return Raw<BYTE>(what); }
  std::wstring String(const char* what) {
    const int n = Int(what);
    if (n < 0) m_error = std::string(what) + ": a negative count";
    std::wstring s;
    if (n > 0 && Need(2u * n, what)) {
      s.resize(n);
      memcpy(&s[0], m_p + m_at, 2u * n);
      m_at += 2u * n;
    }
    return s;
  }
  int Count(const char* what) {
    const int n = Int(what);
    if (n < 0 || static_cast<size_t>(n) > m_n - m_at) {
      if (m_error.empty()) m_error = std::string(what) + ": count " + std::to_string(n);
      return 0;
    }
    return n;
  }

  void ReadAppearance(LayoutAppearance& a) {
    a.nRefs = Int("appearance count");
    a.dwFlags = Raw<DWORD>("appearance flags");
    for (BYTE& b : a.padding) b = Byte("padding");
    a.nImageGap = Byte("image gap");
    for (std::wstring& s : a.texts) s = String("appearance text");
    a.font = Raw<LOGFONTW>("appearance font");
    for (BYTE& b : a.selPadding) b = Byte("selection padding");
    a.dwFlags2 = Raw<DWORD>("appearance flags 2");
    for (std::wstring& s : a.texts2) s = String("appearance text 2");
    a.promptFont = Raw<LOGFONTW>("prompt font");
  }

  void ReadCellType(LayoutCellType& t) {
    t.nRefs = Int("type count");
    t.nKind = Int("type kind");
    switch (t.nKind) {
      case 3:
        t.bSettings = Byte("combo flag") != 0;
        if (t.bSettings) t.definition = String("combo definition");
        break;
      case 7:
        t.bSettings = Byte("link flag") != 0;
        if (t.bSettings) {
          Byte("link enabled");
          Byte("link unlocked");
          String("link colour");
          Raw<LOGFONTW>("link font");
        }
        break;
      case 9:
        t.bSettings = Byte("flash flag") != 0;
        if (t.bSettings) {
          Byte("fade");
          String("flash colour");
          for (int i = 0; i < 3; ++i) Int("flash state");
        }
        break;
      default:
        t.nData = Int("type data");
    }
    for (std::wstring& s : t.fills) s = String("type fill");
    t.colour = String("type colour");
  }

  void ReadCell(LayoutCell& c) {
    c.bHeader = Byte("cell kind") == 1;
    if (c.bHeader) {
      c.nHeaderFlags = Byte("header flags");
      c.lineColour = String("line colour");
      c.nTool = Int("tool number");
      c.fWidth = Raw<float>("width");
      c.fHeight = Raw<float>("height");
      c.fWidthCurrent = Raw<float>("width when current");
      c.fHeightCurrent = Raw<float>("height when current");
    }
    c.nFlags = Raw<DWORD>("cell flags");
    c.text = String("cell text");
    c.nImage = Int("image index");
    c.nMergeCols = Raw<signed char>("merge columns");
    c.nMergeRows = Raw<signed char>("merge rows");
    c.bPicture = Byte("picture flag") != 0;
    if (c.bPicture) {
      String("picture source");
      Int("picture frames");
      String("picture transparent colour");
    }
    c.nAppearance = Int("appearance index");
    c.nComboData = Int("combo index");
    c.nType = Int("type index");
  }

  void Walk(LayoutBlock& b) {
    b.nId = Int("id");
    b.nVersion = Int("version");
    for (BYTE& x : b.head) x = Byte("head flag");
    b.navKeys = Raw<DWORD>("navigation keys");
    b.nFieldCount = Int("field count");
    for (BYTE& x : b.steps) x = Byte("step");
    for (auto& pos : b.positions)
      for (int& n : pos) n = Int("position");
    for (BYTE& x : b.headerFlags) x = Byte("header line flags");
    Byte("reserved");
    b.autoMode = Byte("band mode");
    b.nAutoInterval = Int("band size");
    for (auto* list : {&b.headerRows, &b.headerCols}) {
      const int n = Count("header list");
      for (int i = 0; i < n; ++i) list->push_back(Int("header line"));
    }
    const int nApps = Count("appearances");
    b.appearances.resize(nApps);
    for (int i = 0; i < nApps && m_error.empty(); ++i) {
      b.appearanceSet.push_back(Byte("appearance flag") == 1);
      if (b.appearanceSet.back()) ReadAppearance(b.appearances[i]);
    }
    const int nTypes = Count("cell types");
    b.types.resize(nTypes);
    for (int i = 0; i < nTypes && m_error.empty(); ++i) {
      b.typeSet.push_back(Byte("type flag") == 1);
      if (!b.typeSet.back()) continue;
      ReadCellType(b.types[i]);
      if (b.types[i].nKind == 3 && b.types[i].bSettings) b.comboOwner.push_back(i);
    }
    const int nRows = Count("rows");
    for (int r = 0; r < nRows && m_error.empty(); ++r) {
      b.rows.emplace_back();
      if (Byte("row flag") != 1) continue;
      const int nCells = Count("cells");
      b.rows.back().resize(nCells);
      for (int i = 0; i < nCells && m_error.empty(); ++i)
        if (Byte("cell flag") == 1) ReadCell(b.rows.back()[i]);
    }
    for (int& n : b.functionKeys) n = Int("function key");
    for (int& n : b.numbers) n = Int("auto numbers");
    for (BYTE& x : b.flags) x = Byte("behaviour flag");
    b.selFontFlags = Raw<DWORD>("selection fonts");
    for (int& n : b.ints) n = Int("setting");
    for (int& n : b.scrollModes) n = Int("scroll bar mode");
    b.selectionMode = Byte("selection mode");
    for (std::wstring& s : b.texts) s = String("look text");
    b.imageSource = String("image source");
    b.nImageFrames = Int("image frames");
    b.imageTransparent = String("image transparent colour");
    for (LOGFONTW& f : b.fonts) f = Raw<LOGFONTW>("selection font");
    b.frameOverButton = Byte("frame over button");
  }

  const BYTE* m_p;
  size_t m_n;
  size_t m_at = 0;
  std::string m_error;
};

inline LayoutBlock ReadLayout(const std::vector<BYTE>& bytes) {
  return LayoutReader(bytes.data(), bytes.size()).Read();
}

// The counts the block's records carry against the cells that name each
// object: empty when every listed object is named by exactly its count of
// cells (and at least one), and every cell names a listed object or none.
inline std::string AuditLayoutCounts(const LayoutBlock& b) {
  std::map<int, int> apps, types;
  for (const auto& row : b.rows)
    for (const LayoutCell& c : row) {
      if (c.nAppearance >= 0) apps[c.nAppearance]++;
      if (c.nType >= 0) types[c.nType]++;
      if (c.nAppearance < -1 || c.nAppearance >= static_cast<int>(b.appearances.size()) ||
          c.nType < -1 || c.nType >= static_cast<int>(b.types.size()))
        return "a cell names an object the lists do not hold";
    }
  for (size_t i = 0; i < b.appearances.size(); ++i) {
    if (!b.appearanceSet[i]) return "an empty appearance entry";
    if (b.appearances[i].nRefs <= 0 || b.appearances[i].nRefs != apps[static_cast<int>(i)])
      return "appearance " + std::to_string(i) + " counts " +
             std::to_string(b.appearances[i].nRefs) + " for " +
             std::to_string(apps[static_cast<int>(i)]) + " cells";
  }
  for (size_t i = 0; i < b.types.size(); ++i) {
    if (!b.typeSet[i]) return "an empty cell-type entry";
    if (b.types[i].nRefs <= 0 || b.types[i].nRefs != types[static_cast<int>(i)])
      return "cell type " + std::to_string(i) + " counts " + std::to_string(b.types[i].nRefs) +
             " for " + std::to_string(types[static_cast<int>(i)]) + " cells";
  }
  return std::string();
}

}  // namespace edittable_test
