// The pictures of the annex editor pages: the formulas beside the values of
// the EC2 page that may be the coefficient of a formula, the tables of the
// EC0 page (their row labels and headings; the page puts a field over every
// value cell), and the nine help cells of the EC5 page.  Texts are drawn in
// DejaVu Sans from a small markup: "_{...}" (or "_c" for one character)
// sets a subscript, "^{...}" a superscript.  The pictures of the EC2 and
// EC0 pages lie on white, the EC5 cells on the key 255/251/240; both
// backgrounds are drawn transparent over the page.
#include <cairo.h>

#include <string>
#include <vector>

#include "tools/bitmaps.h"

namespace {

// A surface and its drawing context kept together; New_Picture creates both and Save releases
// both, so a Picture must not be drawn on or saved again after Save.
struct Picture {
  cairo_surface_t* surface;
  cairo_t* cr;
};

// Creates an RGB24 surface, paints all of it in the background colour, and leaves black as the
// source, so text drawn next without a colour comes out black.
Picture New_Picture(int w, int h, double r, double g, double b) {
  Picture p{cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h), nullptr};
  p.cr = cairo_create(p.surface);
  cairo_set_source_rgb(p.cr, r, g, b);
  cairo_paint(p.cr);
  cairo_set_source_rgb(p.cr, 0, 0, 0);
  return p;
}

// Releases the context before writing the surface, then releases the surface whether or not
// Write_BMP succeeded, and returns Write_BMP's result.
bool Save(Picture& p, const std::string& path) {
  cairo_destroy(p.cr);
  const bool ok = Write_BMP(p.surface, path);
  cairo_surface_destroy(p.surface);
  return ok;
}

Picture White(int w, int h) { return New_Picture(w, h, 1, 1, 1); }

// Formula calls this once per run of text, because a subscript or superscript run needs its own
// font size.
void Font(cairo_t* cr, double size, bool bold = false) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// The markup at (x, y), the baseline; returns the x where it ends.
double Formula(cairo_t* cr, double x, double y, double size, const std::string& text, bool bold = false) {
  // Splits the markup into runs and draws them one after another, each starting at the previous
  // run's x_advance. For example, "ε_{cu2}" at size 10 draws "ε" at size 10 on the baseline, then
  // "cu2" at size 7 moved 3 units down. Markers do not nest: in "F_W^{**}" the W and the ** are
  // each shifted from the baseline.
  size_t i = 0;
  while (i < text.size()) {
    double shift = 0, scale = 1;
    std::string run;
    // A '_' or '^' only counts as a marker when another character follows it. A trailing one falls
    // through to the plain-run branch and is drawn as text.
    if ((text[i] == '_' || text[i] == '^') && i + 1 < text.size()) {
      // Cairo's y axis grows downward, so the positive shift lowers a subscript by 0.3 × size and
      // the negative shift raises a superscript by 0.4 × size.
      shift = text[i] == '_' ? 0.3 * size : -0.4 * size;
      scale = 0.7;
      if (text[i + 1] == '{') {
        const size_t end = text.find('}', i + 2);
        run = text.substr(i + 2, end - i - 2);
        // Without a closing '}', substr takes the rest of the text, because the huge count is
        // clamped, and i jumps to the end, so everything after "{" becomes one shifted run.
        i = end == std::string::npos ? text.size() : end + 1;
      } else {
        // The run takes the marker's next byte plus any following UTF-8 continuation bytes
        // (10xxxxxx). So "_c" takes one byte, while a two-byte letter such as ε after '_' is kept
        // whole.
        size_t len = 1;  // one UTF-8 character
        while (i + 1 + len < text.size() && (static_cast<unsigned char>(text[i + 1 + len]) & 0xC0) == 0x80) ++len;
        run = text.substr(i + 1, len);
        i += 1 + len;
      }
    } else {
      // The search starts at i + 1, so a plain run always takes at least one character and the
      // loop always advances.
      const size_t next = text.find_first_of("_^", i + 1);
      run = text.substr(i, next == std::string::npos ? std::string::npos : next - i);
      i = next == std::string::npos ? text.size() : next;
    }
    Font(cr, size * scale, bold);
    cairo_move_to(cr, x, y + shift);
    cairo_show_text(cr, run.c_str());
    cairo_text_extents_t e;
    cairo_text_extents(cr, run.c_str(), &e);
    x += e.x_advance;
  }
  return x;
}

// The 0.5 offsets put a 1-pixel line on pixel centres, so it fills exactly one row or column
// instead of two half-tinted ones. The source is reset to black afterwards for the text that
// follows.
void Rule(cairo_t* cr, double x0, double y0, double x1, double y1, double grey = 0.5) {
  cairo_set_source_rgb(cr, grey, grey, grey);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
  cairo_line_to(cr, x1 + 0.5, y1 + 0.5);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
}

/* ---- EC2: the formulas ---- */

struct FormulaPicture {
  // The picture is written as NAD/<name>.bmp.
  const char* name;
  // The picture height in pixels. Below 20 it also selects the smaller font.
  int height;
  // Each line gets an equal horizontal band of the picture.
  std::vector<const char*> lines;
};

// One 176-pixel-wide picture per entry.
const FormulaPicture Formulas[] = {
    {"NAD_Func1", 70, {"k_2 = x · (0,6 + 0,0014/ε_{cu2})", "k_4 = x · (0,6 + 0,0014/ε_{cu2})"}},
    {"NAD_Func8", 15, {"λ_{lim} = x / √n"}},
    {"NAD_Func2a", 20, {"ν_{min} = x/γ_c · k^{3/2} · f_{ck}^{1/2}"}},
    {"NAD_Func2b", 32, {"ν = x · (1 − f_{ck}/250)"}},
    {"NAD_Func2c", 20, {"ν_{l,min} = x · k^{3/2} · f_{lck}^{1/2}"}},
    {"NAD_Func2d", 32, {"ν_l = x · η_1 · (1 − f_{lck}/250)"}},
    {"NAD_Func3a", 50, {"A_{s,min} = x · N_{Ed}/f_{yd}", "   ≥ min A_{s,min} · A_c"}},
    {"NAD_Func3b", 20, {"A_{s,vmin} = x · A_c"}},
    {"NAD_Func4", 55, {"λ_c = λ_{cu} + x · (λ_{co} − λ_{cu})", "λ_{co}, λ_{cu}: oberer und unterer", "Grenzwert n. 3.3.3(2)"}},
    {"NAD_Func5", 48, {"A_{s,min} = x · f_{ctm}/f_{yk} · b_t · d", "   ≥ 0,0013 · b_t · d"}},
    {"NAD_Func6", 40, {"ρ_{w,min} = x · √f_{ck} / f_{yk}"}},
    {"NAD_Func7a", 30, {"ν_1 = x · (1 − f_{ck}/250)"}},
    {"NAD_Func7b", 30, {"ν_{1l} = x · η_1 · (1 − f_{lck}/250)"}},
};

// Stops at the first picture that fails to save, leaving any later entries unwritten.
bool Write_Formulas(const std::string& folder) {
  for (const FormulaPicture& f : Formulas) {
    Picture p = White(176, f.height);
    cairo_set_source_rgb(p.cr, 0.55, 0.55, 0.6);  // a thin frame holds the formula together
    cairo_rectangle(p.cr, 0.5, 0.5, 175, f.height - 1);
    cairo_set_line_width(p.cr, 1);
    cairo_stroke(p.cr);
    // Formula text is drawn in dark blue instead of the black left by New_Picture.
    cairo_set_source_rgb(p.cr, 0, 0, 0.4);
    const double size = f.height < 20 ? 9 : 10.5;
    const int n = static_cast<int>(f.lines.size());
    // Worked example for NAD_Func1: height 70 and two lines give step 34 and size 10.5, so the
    // baselines fall at 1 + 17 + 3.675 = 21.675 and 55.675. The 0.35 × size term moves the
    // baseline down so the text sits roughly centred in its band.
    const double step = (f.height - 2) / static_cast<double>(n);
    for (int k = 0; k < n; ++k) Formula(p.cr, 5, 1 + step * k + step / 2 + size * 0.35, size, f.lines[k]);
    if (!Save(p, folder + "/NAD/" + f.name + ".bmp")) return false;
  }
  return true;
}

/* ---- EC0: the tables under the fields ---- */

enum { ROW = 22, SUP_X = 262, INF_X = 321, PSI_X = 231, PSI_STEP = 50 };

// Grey cell frames where the page's fields stand, at the baselines given.
void Value_Cells(cairo_t* cr, const std::vector<int>& xs, int y) {
  // Each cell spans from 8 left to 40 right of x and from 14 above to 6 below the baseline y,
  // giving 48 × 20. With an empty xs only the colour reset happens.
  for (int x : xs) {
    cairo_set_source_rgb(cr, 0.93, 0.95, 0.95);
    cairo_rectangle(cr, x - 8, y - 14, 48, 20);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
}

// A table: its title lines, the column heads above the first row, and the
// row labels at the rows' baselines; values only where cells is true.
struct TableRow {
  // A null label draws no text, but the row still takes its slot and its rule.
  const char* label;
  // When false, the row has a label but no grey value cells.
  bool cells;
};

// Title lines are spaced 16 apart, and the last one sits 40 above the first row. For example, two
// titles with first = 94 land at 38 and 54. The heads sit at first − 22 over a dark rule at first
// − 16. Heads are indexed through xs, so there must be no more heads than xs.
void Table(cairo_t* cr, int first, int width, const std::vector<const char*>& title, const std::vector<const char*>& heads,
           const std::vector<int>& xs, const std::vector<TableRow>& rows, const std::vector<int>& skip = {}) {
  int y = first - 40 - 16 * static_cast<int>(title.size());
  for (const char* t : title) Formula(cr, 8, y += 16, width < 400 ? 10 : 11.5, t, true);
  for (size_t c = 0; c < heads.size(); ++c) Formula(cr, xs[c] + 4, first - 22, 11, heads[c], true);
  Rule(cr, 4, first - 16, width - 4, first - 16, 0.2);
  int slot = 0;
  for (const TableRow& r : rows) {
    const int row_y = first + ROW * slot;
    if (r.cells) Value_Cells(cr, xs, row_y);
    if (r.label) Formula(cr, 10, row_y, 10.5, r.label);
    Rule(cr, 4, row_y + 7, width - 4, row_y + 7, 0.82);
    ++slot;
    // Each skip entry matching the current slot moves past it, leaving an empty row gap.
    // Consecutive empty slots must be listed in ascending order. For example, with {3, 7} twelve
    // rows occupy slots 0–2, 4–6 and 8–13.
    for (int s : skip)
      if (s == slot) ++slot;  // an empty row slot
  }
}

// Actions selects from this list by index (0 to 6).
const std::vector<TableRow> Building_Actions = {
    {"ständige Lasten", true},      {"veränderliche Lasten", true}, {"Flüssigkeitsdruck/Maschinenlasten", true},
    {"Zwang", true},                {"Vorspannung", true},          {"außergewöhnliche Einwirkungen", true},
    {"Erdbeben", true}};

// A negative index yields an empty row that keeps its slot and rule, so later rows stay aligned
// with the same rows in the other tables. Indices must lie within all.
std::vector<TableRow> Actions(std::initializer_list<int> rows, const std::vector<TableRow>& all) {
  std::vector<TableRow> out;
  for (int r : rows) out.push_back(r < 0 ? TableRow{nullptr, false} : all[static_cast<size_t>(r)]);
  return out;
}

// Indexed by situation: 0 persistent and transient, 1 accidental, 2 seismic, 3 serviceability and
// fatigue. The text becomes each table's second title line.
const char* const Situations[4] = {"der ständigen und vorübergehenden Bemessungssituation",
                                   "der außergewöhnlichen Bemessungssituation", "der Erdbebenbemessungssituation",
                                   "der Gebrauchstauglichkeits- und Ermüdungsnachweise"};

// Stacks four γ tables and one ψ table in a single 519 × 1500 picture. At 519 pixels wide, the
// titles use size 11.5.
bool Write_Buildings(const std::string& folder) {
  Picture p = White(519, 1500);
  cairo_t* cr = p.cr;
  const std::vector<const char*> gammas = {"γ_{F,sup}", "γ_{F,inf}"};
  const std::vector<int> pair_xs = {SUP_X, INF_X};
  // Baselines in the picture: the page's rows less the picture's top (16).
  const int firsts[4] = {94, 339, 583, 831};
  // The seismic table leaves slot 5 blank, so "Erdbeben" sits at slot 6.
  const std::initializer_list<int> rows[4] = {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, -1, 6}, {0, 1, 2, 3, 4}};
  for (int s = 0; s < 4; ++s)
    Table(cr, firsts[s], 519, {"Teilsicherheitsfaktoren für Einwirkungen", Situations[s]}, gammas, pair_xs,
          Actions(rows[s], Building_Actions));
  // Twelve rows with two skipped slots reach slot 13, whose baseline is 1083 + 13 × 22 = 1369 and
  // whose rule is at 1376. The footnote lines at 1420 and 1434 fall below that.
  const std::vector<TableRow> psi_rows = {
      {"Wohn-, Büroräume (A, B)", true},       {"Versammlung, Verkauf (C, D)", true},
      {"Lagerräume (E)", true},               {"Fahrzeuge bis 30 kN (F)", true},
      {"Fahrzeuge bis 160 kN (G)", true},     {"Dächer (H)", true},
      {"Schnee/Eis bis 1000 m ü.NN", true},   {"Schnee/Eis über 1000 m ü.NN", true},
      {"Wind", true},                         {"Temperatur", true},
      {"Baugrundsetzungen", true},            {"sonstige Einwirkungen", true}};
  Table(cr, 1083, 519, {"Kombinationsbeiwerte", "ψ_{2,E}: ψ_2 für die Erdbebenbemessungssituation"},
        {"ψ_0", "ψ_1", "ψ_2", "ψ_{2,E}"}, {PSI_X, PSI_X + PSI_STEP, PSI_X + 2 * PSI_STEP, PSI_X + 3 * PSI_STEP},
        psi_rows, {3, 7});
  Formula(cr, 8, 1420, 10, "Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen,");
  Formula(cr, 8, 1434, 10, "sonstige Einwirkungen sind nicht Teil der EN 1990 (Eurocode).");
  return Save(p, folder + "/NAD/NAD-Kbws.bmp");
}

// Index 11 is a label without fields. Only the accidental and seismic tables use indices 13 and
// 14.
const std::vector<TableRow> Bridge_Actions = {
    {"ständige Lasten", true},        {"Vorspannung linear", true},
    {"Vorspannung nichtlinear", true}, {"Vorspannung lokal", true},
    {"Setzung linear", true},         {"Setzung nichtlinear", true},
    {"Straßenverkehr", true},         {"Fußgängerverkehr", true},
    {"Schienenverkehr LGr 11 bis 31", true}, {"Schienenverkehr LGr 16, 17, SW/2", true},
    {"veränderliche Lasten", true},   {"Bauausführung", false},
    {"Temperatur", true},             {"außergewöhnliche Einwirkungen", true},
    {"Erdbeben", true}};

// The width of 381 selects the size 10 title, and the first row's baseline is fixed at 94.
// Situation must be 0 to 3. Worked example: 13 rows end at 94 + 12 × 22 = 358, with the rule at
// 365, inside a height of 375. Fourteen rows end at 380, with the rule at 387, inside 400.
bool Write_Bridge_Factors(const std::string& folder, const char* name, int height, int situation,
                          std::initializer_list<int> rows) {
  Picture p = White(381, height);
  Table(p.cr, 94, 381, {"Teilsicherheitsfaktoren für Einwirkungen", Situations[situation]}, {"γ_{F,sup}", "γ_{F,inf}"},
        {SUP_X, INF_X}, Actions(rows, Bridge_Actions));
  return Save(p, folder + "/NAD/" + name);
}

// Single title line: y starts at 75 − 40 − 16 = 19 and the title is drawn at 35. The heads go at
// 53 and the first row at 75.
bool Write_Psi_Table(const std::string& folder, const char* name, int height, const char* title,
                     const std::vector<TableRow>& rows) {
  Picture p = White(381, height);
  Table(p.cr, 75, 381, {title}, {"ψ_0", "ψ_1", "ψ_2"}, {PSI_X, PSI_X + PSI_STEP, PSI_X + 2 * PSI_STEP}, rows);
  return Save(p, folder + "/NAD/" + name);
}

// The lower rows are laid out here directly instead of through Table. They must each have a label,
// and their cells flag is ignored.
bool Write_Railway_Table(const std::string& folder) {
  Picture p = White(381, 864);
  cairo_t* cr = p.cr;
  const std::vector<int> xs = {PSI_X, PSI_X + PSI_STEP, PSI_X + 2 * PSI_STEP};
  const std::vector<TableRow> upper = {{"LM 71", true},           {"SW/0", true},
                                       {"SW/2", true},            {"Unbeladener Zug", true},
                                       {"HSLM", true},            {"Seitenstoß", true},
                                       {"Lasten auf Dienstwege", true}, {"Betriebslastenzug", true},
                                       {"Horizontaler Erddruck infolge", true}};
  Table(cr, 75, 381, {"Kombinationsbeiwerte Eisenbahnbrücken"}, {"ψ_0", "ψ_1", "ψ_2"}, xs, upper);
  // Baseline 267 lies 16 below the last upper row (index 8, at 251), carrying its label onto a
  // second line.
  Formula(cr, 10, 75 + 8 * ROW + 16, 11, "Überschreitung der Verkehrslasten");
  // Marks the ψ_1 fields of upper rows 0, 1 and 8, referring to the footnote at 790.
  for (int r : {0, 1, 8}) Formula(cr, PSI_X + PSI_STEP + 12, 75 + ROW * r, 11, "a)");  // psi1 by the tracks
  const std::vector<TableRow> lower = {
      {"Aerodynamische Einwirkungen", true}, {"gr11 (LM 71 + SW/0)", true}, {"gr12 (LM 71 + SW/0)", true},
      {"gr13 (Bremsen/Anfahren)", true},     {"gr14 (Zentrifugalkraft/Seitenstoß)", true},
      {"gr15 (unbeladener Zug)", true},      {"gr16 (SW/2)", true},         {"gr17 (SW/2)", true},
      {"gr21 (LM 71 + SW/0)", true},         {"gr22 (LM 71 + SW/0)", true}, {"gr23 (Bremsen/Anfahren)", true},
      {"gr24 (Zentrifugalkraft/Seitenstoß)", true}, {"gr26 (SW/2)", true}, {"gr27 (SW/2)", true},
      {"gr31 (LM 71 + SW/0)", true},         {"Aerodynamische Einwirkungen", true},
      {"Lasten aus Instandhaltung", true},   {"F_{wk}", true},              {"F_W^{**}", true},
      {"T_k", true},                         {"Q_{Sn,k} (Bauausführung)", true}, {"Q_c", true}};
  // Twenty-two rows from 291 end at 291 + 21 × 22 = 753, with the rule at 760, clearing the
  // footnote at 790.
  int y = 291;
  for (const TableRow& r : lower) {
    Value_Cells(cr, xs, y);
    Formula(cr, 10, y, 11, r.label);
    Rule(cr, 4, y + 7, 377, y + 7, 0.82);
    y += ROW;
  }
  Formula(cr, 8, 790, 11, "a) ψ_1, wenn belastet sind:", true);
  const char* const tracks[3] = {"1 Gleis", "2 Gleise gleichzeitig", "3 oder mehrere Gleise"};
  for (int t = 0; t < 3; ++t) {
    // Each track count has only a ψ_1 field. The rows at 805, 827 and 849 stay within the height
    // of 864.
    Value_Cells(cr, {PSI_X + PSI_STEP}, 805 + ROW * t);
    Formula(cr, 30, 805 + ROW * t, 11, tracks[t]);
  }
  return Save(p, folder + "/NAD/NAD_bridge_bahn_psi.bmp");
}

// The && chain stops at the first picture that fails, so the later ones are not written.
bool Write_Bridges(const std::string& folder) {
  const std::vector<TableRow> road = {
      {"gr1a Doppelachse", true},           {"gr1a Gleichmäßig verteilte Last", true},
      {"gr1a Geh- und Radwegbelastung", true}, {"gr1b (Einzelachse)", true},
      {"gr2 (Horizontalkräfte)", true},     {"gr3 (Gehwegbelastung)", true},
      {"gr4 (LM4 - Menschengedränge)", true}, {"gr5 (LM5 - Spezialfahrzeuge)", true},
      {"Wind ständige Bemessungssit.", true}, {"Temperatur", true},
      {"Baugrundsetzungen", true},          {"Temperaturlasten", true},
      {"Schneelasten (Bauzeit)", true},     {"Lasten aus Bauausführung", true}};
  // Seven rows from 75 end at 207, with the rule at 214, inside a height of 241.
  const std::vector<TableRow> foot = {{"gr1", true}, {"Q_{fwk}", true}, {"gr2", true},       {"F_{wk}", true},
                                      {"T_k", true}, {"Q_{Sn,k}", true}, {"Q_c", true}};
  // Deduces std::initializer_list<int> and covers rows 0 to 12 only. The accidental and seismic
  // tables each add one more row at slot 13.
  const auto all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  return Write_Bridge_Factors(folder, "NAD_bridge_str_b.bmp", 375, 0, all) &&
         Write_Bridge_Factors(folder, "NAD_bridge_ausser.bmp", 400, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) &&
         Write_Bridge_Factors(folder, "NAD_bridge_erdbeben.bmp", 400, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}) &&
         Write_Bridge_Factors(folder, "NAD_bridge_gebrauch.bmp", 375, 3, all) &&
         Write_Psi_Table(folder, "NAD_bridge_str_psi.bmp", 400, "Kombinationsbeiwerte Straßenbrücken", road) &&
         Write_Psi_Table(folder, "NAD_bridge_fuss_psi.bmp", 241, "Kombinationsbeiwerte Fußgängerbrücken", foot) &&
         Write_Railway_Table(folder);
}

/* ---- EC5: the help cells ---- */

// The cells of EC5KalmuNads.bmp: top and height; all start at x 0.
struct Cell {
  // Width is 368 for cells 1 to 5 and 376, the full picture width, for cells 6 to 9.
  int top, height, width;
};
// The gaps between cells show the key colour. For example, cell 1 ends at 130 and cell 2 starts at
// 142. Cell 9 ends at 940 + 109 = 1049, the picture height.
const Cell Cells[9] = {{0, 130, 368},   {142, 95, 368},  {244, 60, 368},  {310, 105, 368}, {418, 123, 368},
                       {540, 157, 376}, {700, 129, 376}, {832, 112, 376}, {940, 109, 376}};

// Text at (x, y) of cell k (1 to 9).
void Cell_Text(cairo_t* cr, int k, double x, double y, const char* text, double size = 11, bool bold = false) {
  // k must be 1 to 9, as nothing checks it. The y value is relative to the cell's top, and x needs
  // no offset because every cell starts at x 0.
  Formula(cr, x, Cells[k - 1].top + y, size, text, bold);
}

// Paints the cell white over the key background, then draws a 1-pixel frame on pixel centres.
void Cell_Frame(cairo_t* cr, int k) {
  const Cell& c = Cells[k - 1];
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, 0, c.top, c.width, c.height);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.45, 0.55, 0.55);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 0.5, c.top + 0.5, c.width - 1, c.height - 1);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
}

// A grey value cell in cell k where the page puts a field (page x less the
// cell's x on the page, 16; baseline y in the cell).
void Cell_Value(cairo_t* cr, int k, int x, int y) { Value_Cells(cr, {x}, Cells[k - 1].top + y); }

// "Nutzungsklasse" and the numbers 1 to 3 above the columns from x, 54 apart.
void Service_Class_Heads(cairo_t* cr, int k, int y, int x) {
  // Example with x = 78: the digits go at 90, 144 and 198, about 20 pixels into value cells that
  // span from 70, 124 and 178.
  Cell_Text(cr, k, 8, y, "Nutzungsklasse", 10);
  const char* const numbers[3] = {"1", "2", "3"};
  for (int s = 0; s < 3; ++s) Cell_Text(cr, k, x + 12 + 54 * s, y, numbers[s], 10, true);
}

bool Write_EC5_Cells(const std::string& folder) {
  // The background is the key colour, so only the white cells and what is drawn on them remain
  // visible on the page.
  Picture p = New_Picture(376, 1049, 1, 251 / 255.0, 240 / 255.0);
  cairo_t* cr = p.cr;
  // The frames are drawn first, because their white fill would cover any text or value cells drawn
  // before them.
  for (int k = 1; k <= 9; ++k) Cell_Frame(cr, k);
  // 1: kmod by load-duration class and service class (fields at page x 94,
  // 148, 202 and rows 99 to 171 of a section, the cell from 48).
  Cell_Text(cr, 1, 8, 16, "k_{mod}  (Vollholz, Brettschichtholz, ...)", 11, true);
  Service_Class_Heads(cr, 1, 33, 78);
  const char* const classes[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
  // There are five duration rows, 18 apart, from 51 to 123 in cell 1, each with one field per
  // service class.
  for (int d = 0; d < 5; ++d) {
    Cell_Text(cr, 1, 8, 51 + 18 * d, classes[d], 10.5);
    for (int s = 0; s < 3; ++s) Cell_Value(cr, 1, 78 + 54 * s, 51 + 18 * d);
  }
  // 2: table NA.1, index (b), with the page's check item at (22, 13).
  Cell_Text(cr, 2, 30, 17, "Index (b) der Tabelle NA.1 anwenden", 11, true);
  Cell_Text(cr, 2, 8, 40, "Zuordnung der Einwirkungen zu den Klassen", 10.5);
  Cell_Text(cr, 2, 8, 56, "der Lasteinwirkungsdauer: Wind und Schnee", 10.5);
  Cell_Text(cr, 2, 8, 72, "nach Fußnote (b) (kurz/sehr kurz)", 10.5);
  // 3: kdef (fields at page x 92, 146, 200, row 100).
  Service_Class_Heads(cr, 3, 30, 76);
  Cell_Text(cr, 3, 8, 52, "k_{def}", 11);
  for (int s = 0; s < 3; ++s) Cell_Value(cr, 3, 76 + 54 * s, 52);
  // 4: the deflection limits l/n (fields at page x 106 and 170, rows 103,
  // 124, 145).
  Cell_Text(cr, 4, 8, 30, "Nachweis", 10.5, true);
  Cell_Text(cr, 4, 80, 30, "normal", 10.5, true);
  Cell_Text(cr, 4, 144, 30, "Kragarm", 10.5, true);
  const char* const limits[3] = {"w_{inst}", "w_{fin}", "w_{net,fin}"};
  for (int w = 0; w < 3; ++w) {
    Cell_Text(cr, 4, 8, 55 + 21 * w, limits[w]);
    for (int x : {90, 154}) {
      // The "l /" text sits 22 pixels left of each field, so the field reads as the divisor n.
      Cell_Text(cr, 4, x - 22, 55 + 21 * w, "l /");
      Cell_Value(cr, 4, x, 55 + 21 * w);
    }
  }
  // 5: partial factors (fields at page x 201, rows 62, 84, 138; the cell
  // from 26).
  Cell_Text(cr, 5, 8, 16, "Teilsicherheitsbeiwerte", 10.5, true);
  Cell_Text(cr, 5, 190, 16, "γ_M", 11, true);
  Cell_Text(cr, 5, 8, 36, "Vollholz (ständig/vorüberg.)", 10);
  Cell_Text(cr, 5, 8, 58, "Brettschichtholz (ständ./vor.)", 10);
  Cell_Text(cr, 5, 8, 84, "(weitere Holzwerkstoffe: Tabelle 2.3)", 10);
  Cell_Text(cr, 5, 8, 112, "außergewöhnlich (alle Arten)", 10);
  for (int y : {36, 58, 112}) Cell_Value(cr, 5, 185, y);
  // 6: the crack factor (options at page (114, 86) and (114, 129), fields
  // at x 187, rows 85 and 103; the cell from 23).
  Cell_Text(cr, 6, 8, 18, "Rissfaktor k_{cr} (6.1.7(2)): wirksame Breite", 11, true);
  Cell_Text(cr, 6, 8, 34, "b_{ef} = k_{cr} · b  für den Schubnachweis", 10.5);
  Cell_Text(cr, 6, 8, 63, "Werte:", 10.5);
  Cell_Text(cr, 6, 120, 63, "k_{cr} =");
  Cell_Text(cr, 6, 220, 63, "Voll-/Brettschichtholz", 10);
  Cell_Text(cr, 6, 120, 81, "k_{cr} =");
  Cell_Text(cr, 6, 220, 81, "andere", 10);
  // Fields for both k_cr rows. The NA-DE lines below are reference text only.
  Cell_Value(cr, 6, 171, 63);
  Cell_Value(cr, 6, 171, 81);
  Cell_Text(cr, 6, 8, 106, "NA-DE:", 10.5);
  Cell_Text(cr, 6, 120, 106, "k_{cr} = 2,0/f_{v,k}  Nadelholz", 10.5);
  Cell_Text(cr, 6, 120, 124, "k_{cr} = 0,67  Laubholz,  1,0 sonst", 10.5);
  Cell_Text(cr, 6, 120, 142, "k_{cr} = 2,5/f_{v,k}  Brettschichtholz", 10.5);
  // 7: the net deflection (options at page (160, 107) and (160, 128); the
  // cell from 23).
  Cell_Text(cr, 7, 8, 20, "w_{net,fin} = w_{inst} + w_{creep} − w_c", 11.5, true);
  // Cell 7 has no fields: its option texts at x 150 sit beside places the page fills itself.
  Cell_Text(cr, 7, 8, 48, "w_{inst} aus", 11);
  Cell_Text(cr, 7, 8, 66, "der Kombination der Einwirkungen:", 10.5);
  Cell_Text(cr, 7, 150, 84, "charakteristisch (2.2)...(2.5)", 10.5);
  Cell_Text(cr, 7, 150, 105, "quasi-ständig (NA.A1)", 10.5);
  // 8: the fire factor (field at page (201, 196); the cell from (17, 161)).
  Cell_Text(cr, 8, 8, 16, "EN 1995-1-2 (Brandfall)", 11, true);
  Cell_Text(cr, 8, 8, 35, "alle Holzarten            γ_{M,fi}");
  Cell_Value(cr, 8, 184, 35);
  Cell_Text(cr, 8, 8, 70, "Teilsicherheitsbeiwert für die", 10);
  Cell_Text(cr, 8, 8, 84, "Bemessung im Brandfall", 10);
  // 9: the torsion factor (fields at page (290, 103) and (290, 121); the
  // cell from 23).
  Cell_Text(cr, 9, 8, 20, "Torsion: τ_{tor,d} ≤ k_{shape} · f_{v,d}", 11.5, true);
  Cell_Text(cr, 9, 8, 46, "k_{shape} = min(1 + Faktor · h/b ;  max)", 11);
  Cell_Text(cr, 9, 150, 80, "Faktor");
  Cell_Text(cr, 9, 150, 98, "maximal");
  Cell_Value(cr, 9, 274, 80);
  Cell_Value(cr, 9, 274, 98);
  return Save(p, folder + "/NAD/EC5KalmuNads.bmp");
}

}  // namespace

// Writes the formula, building, bridge and EC5 pictures in that order and stops at the first
// failure, so a false return may leave earlier pictures written.
bool Write_Annex_Pictures(const std::string& folder) {
  return Write_Formulas(folder) && Write_Buildings(folder) && Write_Bridges(folder) && Write_EC5_Cells(folder);
}
