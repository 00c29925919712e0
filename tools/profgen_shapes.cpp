// Catalogue families of the generator: the outline of each rolled or hollow
// section from its published dimensions, its torsion and warping constants
// by the usual formulas, its names, and its record values in cm units.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/profgen.h"
#include "zarnextr/stdshape.h"

static const double Pi = 3.14159265358979323846;

// Shape codes of the descriptor formulas used for the torsion constants.
enum { DESCRIPTOR_T = 2, DESCRIPTOR_CHANNEL = 3, DESCRIPTOR_ANGLE = 5 };

// Tapers of the published series, in percent: the inner flange faces of UPN
// channels (EN 10279, up to 300 mm) and the flange and web faces of T
// sections (EN 10055).
static const double Channel_Slope = 8;
static const double T_Slope = 2;
static const double T_Web_Taper = 2;

struct Dimensions {
  double h, b, tw, tf, r, r2, r3, slope, taper;
};

static std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
static std::string Format(const char* format, ...) {
  char text[64];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Record values from the section values and the constants (mm in, cm out).
static void Fill_Values(const Dimensions& d, const SectionProperties& s, double shear_centre,
                        double I_T, double I_w, CatalogueEntry* e) {
  double v[39] = {};
  v[0] = d.h / 10, v[1] = d.b / 10, v[2] = d.tw / 10, v[3] = d.tf / 10;
  v[4] = s.A / 100;
  v[6] = s.zs / 10, v[7] = s.ys / 10, v[8] = s.tan_alpha;
  v[9] = shear_centre / 10;
  v[10] = s.Iy / 1e4, v[11] = s.Iz / 1e4;
  v[14] = s.I_eta / 1e4, v[15] = s.W_eta_top / 1e3, v[16] = s.W_eta_bottom / 1e3;
  v[17] = v[18] = s.Wpl_y / 1e3;
  v[19] = s.I_zeta / 1e4, v[20] = s.W_zeta_tip / 1e3, v[21] = s.W_zeta_back / 1e3;
  v[22] = v[23] = s.Wpl_z / 1e3;
  v[24] = I_T / 1e4, v[25] = I_w / 1e6;
  v[26] = d.r / 10, v[27] = d.r2 / 10, v[28] = d.r3 / 10;
  v[37] = d.slope, v[38] = d.taper;
  for (int k = 0; k < 39; ++k) e->values[k] = static_cast<float>(v[k]);
}

static double Descriptor_Torsion(int code, const Dimensions& d) {
  const float values[4] = {static_cast<float>(d.h), static_cast<float>(d.b),
                           static_cast<float>(d.tw), static_cast<float>(d.tf)};
  ShapeDescriptorValues out;
  Calc_Shape_Descriptor_Values(code, values, SHAPE_VALUES_TORSION, &out);
  return out.I_T;
}

// I-sections with parallel flanges and root radius r, origin at the bottom
// left.  I_T = 2/3 (b - 0.63 t_f) t_f³ + 1/3 (h - 2 t_f) t_w³
//            + 2 (t_w/t_f)(0.145 + 0.1 r/t_f) D⁴,
// D = ((t_f + r)² + t_w (r + t_w/4)) / (2r + t_f); I_w = t_f b³ (h - t_f)²/24.
static bool I_Section(const Dimensions& d, CatalogueEntry* e) {
  const double h = d.h, b = d.b, tw = d.tw, tf = d.tf, r = d.r;
  const double wl = b / 2 - tw / 2, wr = b / 2 + tw / 2;
  Region region;
  if (!Add_Rounded_Polygon(&region,
                           {{0, 0, 0},
                            {b, 0, 0},
                            {b, tf, 0},
                            {wr, tf, r},
                            {wr, h - tf, r},
                            {b, h - tf, 0},
                            {b, h, 0},
                            {0, h, 0},
                            {0, h - tf, 0},
                            {wl, h - tf, r},
                            {wl, tf, r},
                            {0, tf, 0}},
                           false))
    return false;
  const double D = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (2 * r + tf);
  const double I_T = 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw / 3 +
                     2 * (tw / tf) * (0.145 + 0.1 * r / tf) * std::pow(D, 4);
  const double I_w = tf * b * b * b * (h - tf) * (h - tf) / 24;
  Fill_Values(d, Region_Section_Properties(region), 0, I_T, I_w, e);
  return true;
}

// Channels, web back at y = 0, inner flange faces sloping by the slope with
// the nominal thickness at half the flange width.  Shear centre
// e = 3 b'² t_f / (6 b' t_f + h' t_w) outside the web's centre line,
// I_w = t_f b'³ h'²/12 · (3 b' t_f + 2 h' t_w)/(6 b' t_f + h' t_w), with
// b' = b - t_w/2 and h' = h - t_f.
static bool Channel(const Dimensions& d, CatalogueEntry* e) {
  const double h = d.h, b = d.b, tw = d.tw, tf = d.tf;
  auto flange = [&](double y) { return tf + (b / 2 - y) * d.slope / 100; };
  Region region;
  if (!Add_Rounded_Polygon(&region,
                           {{0, 0, 0},
                            {b, 0, 0},
                            {b, flange(b), d.r2},
                            {tw, flange(tw), d.r},
                            {tw, h - flange(tw), d.r},
                            {b, h - flange(b), d.r2},
                            {b, h, 0},
                            {0, h, 0}},
                           false))
    return false;
  const SectionProperties s = Region_Section_Properties(region);
  const double bp = b - tw / 2, hp = h - tf;
  const double eM = 3 * bp * bp * tf / (6 * bp * tf + hp * tw);
  const double I_w =
      tf * bp * bp * bp * hp * hp / 12 * (3 * bp * tf + 2 * hp * tw) / (6 * bp * tf + hp * tw);
  Fill_Values(d, s, s.ys + eM - tw / 2, Descriptor_Torsion(DESCRIPTOR_CHANNEL, d), I_w, e);
  return true;
}

// Angles, heel at the origin: leg h upwards, leg b to the right, root radius
// r, toe radius r2.  Shear centre where the legs' centre lines meet;
// I_w = t³/36 ((b - t/2)³ + (h - t/2)³).
static bool Angle(const Dimensions& d, CatalogueEntry* e) {
  const double h = d.h, b = d.b, t = d.tw;
  Region region;
  if (!Add_Rounded_Polygon(
          &region, {{0, 0, 0}, {b, 0, 0}, {b, t, d.r2}, {t, t, d.r}, {t, h, d.r2}, {0, h, 0}},
          false))
    return false;
  const SectionProperties s = Region_Section_Properties(region);
  const double I_w = t * t * t / 36 * (std::pow(b - t / 2, 3) + std::pow(h - t / 2, 3));
  Fill_Values(d, s, s.ys - t / 2, Descriptor_Torsion(DESCRIPTOR_ANGLE, d), I_w, e);
  return true;
}

static double Intersect_y(double y0, double dy_dz, double z0, double dz_dy) {
  // y = y0 + z·dy_dz and z = z0 + y·dz_dy
  return (y0 + z0 * dy_dz) / (1 - dy_dz * dz_dy);
}

// T-sections, stem tip at z = 0 and flange on top: inner flange faces
// sloping by the slope with the nominal thickness a quarter of the width
// from the tips, web faces sloping by the taper with the nominal thickness
// half-way between the flange's centre line and the tip.  Radii: root r,
// flange toes r2, web tip r3.  I_w = t_f³ b³/144 + t_w³ (h - t_f/2)³/36.
static bool T_Section(const Dimensions& d, CatalogueEntry* e) {
  const double h = d.h, b = d.b, tw = d.tw, tf = d.tf;
  const double s = d.slope / 100, p = d.taper / 100;
  const double z_j = tf / 2 + b / 4 * std::tan(std::atan(s) / 2);
  const double z_m = (h - z_j) / 2;
  const double web0 = tw / 2 - z_m * p;           // half web thickness at the tip
  const double flange0 = h - tf - 3 * b / 4 * s;  // inner flange face at y = 0 (right half)
  const double tip = tf - b / 4 * s;              // flange thickness at the toes
  const double yr = Intersect_y(b / 2 + web0, p, flange0, s);
  const double zr = flange0 + yr * s;
  Region region;
  if (!Add_Rounded_Polygon(&region,
                           {{b / 2 + web0, 0, d.r3},
                            {yr, zr, d.r},
                            {b, h - tip, d.r2},
                            {b, h, 0},
                            {0, h, 0},
                            {0, h - tip, d.r2},
                            {b - yr, zr, d.r},
                            {b / 2 - web0, 0, d.r3}},
                           false))
    return false;
  const double I_w = std::pow(tf * b, 3) / 144 + std::pow(tw * (h - tf / 2), 3) / 36;
  Fill_Values(d, Region_Section_Properties(region), 0, Descriptor_Torsion(DESCRIPTOR_T, d), I_w, e);
  return true;
}

// Rectangular hollow sections with outer corner radius r and inner r2.
// I_T = t³ h_p/3 + 2 K A_h with h_p = 2((b - t) + (h - t)) - 2 R_c (4 - π),
// A_h = (b - t)(h - t) - R_c² (4 - π), K = 2 A_h t/h_p, R_c = (r + r2)/2
// (EN 10210-2).
static bool Rectangular_Hollow(const Dimensions& d, CatalogueEntry* e) {
  const double h = d.h, b = d.b, t = d.tw;
  Region region;
  if (!Add_Rounded_Polygon(&region, {{0, 0, d.r}, {b, 0, d.r}, {b, h, d.r}, {0, h, d.r}}, false) ||
      !Add_Rounded_Polygon(
          &region, {{t, t, d.r2}, {b - t, t, d.r2}, {b - t, h - t, d.r2}, {t, h - t, d.r2}}, true))
    return false;
  const double Rc = (d.r + d.r2) / 2;
  const double hp = 2 * ((b - t) + (h - t)) - 2 * Rc * (4 - Pi);
  const double Ah = (b - t) * (h - t) - Rc * Rc * (4 - Pi);
  const double K = 2 * Ah * t / hp;
  Fill_Values(d, Region_Section_Properties(region), 0, t * t * t * hp / 3 + 2 * K * Ah, 0, e);
  return true;
}

// Circular hollow sections: I_T = 2 I (EN 10210-2).
static bool Circular_Hollow(const Dimensions& d, CatalogueEntry* e) {
  Region region;
  Add_Circle(&region, d.h / 2, d.h / 2, d.h / 2, false);
  Add_Circle(&region, d.h / 2, d.h / 2, d.h / 2 - d.tw, true);
  const SectionProperties s = Region_Section_Properties(region);
  Fill_Values(d, s, 0, 2 * s.Iy, 0, e);
  return true;
}

// Flats lying on their width b, thickness h: I_T by the series solution.
static bool Flat(const Dimensions& d, CatalogueEntry* e) {
  Region region;
  Add_Rounded_Polygon(&region, {{0, 0, 0}, {d.b, 0, 0}, {d.b, d.h, 0}, {0, d.h, 0}}, false);
  double I_T;
  Calc_Rectangle_Torsion(d.b, d.h, &I_T);
  Fill_Values(d, Region_Section_Properties(region), 0, I_T, 0, e);
  return true;
}

// Round bars: I_T = π D⁴/32.
static bool Round_Bar(const Dimensions& d, CatalogueEntry* e) {
  Region region;
  Add_Circle(&region, d.h / 2, d.h / 2, d.h / 2, false);
  Fill_Values(d, Region_Section_Properties(region), 0, Pi * std::pow(d.h, 4) / 32, 0, e);
  return true;
}

// Numbers of a row from field first on; false when one does not scan.
static bool Numbers(const std::vector<std::string>& fields, size_t first,
                    std::vector<double>* out) {
  for (size_t i = first; i < fields.size(); ++i) {
    char* end;
    const double x = std::strtod(fields[i].c_str(), &end);
    if (*end || !(x > 0)) return false;
    out->push_back(x);
  }
  return true;
}

static bool Add_Entry(bool (*build)(const Dimensions&, CatalogueEntry*), const Dimensions& d,
                      char shape, int code, const std::string& name1, const std::string& name2,
                      const std::string& table_name, int line,
                      std::vector<CatalogueEntry>* entries) {
  CatalogueEntry e = {name1, name2, table_name, shape, code, {}};
  if (!build(d, &e)) {
    std::fprintf(stderr, "profgen: line %d: the radii of %s do not fit\n", line, name1.c_str());
    return false;
  }
  entries->push_back(e);
  return true;
}

// Outer radius of cold-formed hollow sections (EN 10219-2): 2t up to 6 mm,
// 2.5t up to 10 mm, 3t above; the inner radius is one wall less.
static double Cold_Outer_Radius(double t) { return t <= 6 ? 2 * t : t <= 10 ? 2.5 * t : 3 * t; }

static bool Hollow_Rows(const std::string& kind, const std::vector<double>& n, int line,
                        std::vector<CatalogueEntry>* entries) {
  const bool hot = kind.back() == 'W';
  const char* finish = hot ? "w" : "k";
  if (kind.rfind("CHS", 0) == 0) {
    for (size_t i = 1; i < n.size(); ++i) {
      const Dimensions d = {n[0], n[0], n[i], n[i], 0, 0, 0, 0, 0};
      if (!Add_Entry(Circular_Hollow, d, 'K', hot ? 40 : 41,
                     Format("R %.1f x %.1f(%s)", n[0], n[i], finish),
                     Format("R%.1fx%.1f(%s)", n[0], n[i], finish),
                     hot ? Format("R%.1fX%.1f", n[0], n[i]) : "", line, entries))
        return false;
    }
    return true;
  }
  for (size_t i = 2; i < n.size(); ++i) {
    const double t = n[i];
    const double r = hot ? 1.5 * t : Cold_Outer_Radius(t), r2 = hot ? t : r - t;
    const Dimensions d = {n[0], n[1], t, t, r, r2, 0, 0, 0};
    if (!Add_Entry(Rectangular_Hollow, d, 'R', hot ? 42 : 43,
                   Format("RR %g x %g x %.1f(%s)", n[0], n[1], t, finish),
                   Format("RR%gx%gx%.1f(%s)", n[0], n[1], t, finish),
                   hot ? Format("RR%gX%gX%.1f", n[0], n[1], t) : "", line, entries))
      return false;
  }
  return true;
}

bool Add_Catalogue_Row(const std::vector<std::string>& fields, int line,
                       std::vector<CatalogueEntry>* entries) {
  const std::string& kind = fields[0];
  std::vector<double> n;
  if (!Numbers(fields, 1, &n)) {
    std::fprintf(stderr, "profgen: line %d: not a positive number\n", line);
    return false;
  }
  const size_t count = n.size();
  if (kind == "IPE" && count == 6)
    return Add_Entry(I_Section, {n[1], n[2], n[3], n[4], n[5], 0, 0, 0, 0}, 'D', 1,
                     Format("IPE%g", n[0]), Format("IPE %g", n[0]), Format("IPE%g", n[0]), line,
                     entries);
  if ((kind == "HEA" || kind == "HEB" || kind == "HEM") && count == 6) {
    const char series = kind[2];
    return Add_Entry(I_Section, {n[1], n[2], n[3], n[4], n[5], 0, 0, 0, 0}, 'D',
                     series == 'A'   ? 2
                     : series == 'B' ? 3
                                     : 4,
                     Format("HE%g%c", n[0], series), Format("HE%c%g", series, n[0]),
                     Format("HE%g%c", n[0], series), line, entries);
  }
  if (kind == "UPN" && count == 7)
    return Add_Entry(Channel, {n[1], n[2], n[3], n[4], n[5], n[6], 0, Channel_Slope, 0}, 'U', 15,
                     Format("U%g", n[0]), Format("UPN%g", n[0]), Format("U%g", n[0]), line,
                     entries);
  if (kind == "T" && count == 8)
    return Add_Entry(T_Section, {n[1], n[2], n[3], n[4], n[5], n[6], n[7], T_Slope, T_Web_Taper},
                     'T', 30, Format("T%g", n[0]), Format("T %g", n[0]), Format("T%g", n[0]), line,
                     entries);
  if (kind == "L" && count == 5) {
    const bool equal = n[0] == n[1];
    const std::string name1 =
        equal ? Format("L %g X %g", n[0], n[2]) : Format("L %g X %g X %g", n[0], n[1], n[2]);
    const std::string name2 =
        equal ? Format("L%gX%g", n[0], n[2]) : Format("L%gX%gX%g", n[0], n[1], n[2]);
    return Add_Entry(Angle, {n[0], n[1], n[2], n[2], n[3], n[4], 0, 0, 0}, 'L', equal ? 20 : 21,
                     name1, name2, name2, line, entries);
  }
  if (kind == "FL" && count == 2)
    return Add_Entry(Flat, {n[1], n[0], n[1], n[1], 0, 0, 0, 0, 0}, 'F', 50,
                     Format("FL %g x %g", n[0], n[1]), Format("FL%gx%g", n[0], n[1]),
                     Format("FL%gX%g", n[0], n[1]), line, entries);
  if (kind == "RD" && count == 1)
    return Add_Entry(Round_Bar, {n[0], n[0], n[0] / 2, n[0] / 2, 0, 0, 0, 0, 0}, 'O', 51,
                     Format("RD %g", n[0]), Format("RD%g", n[0]), "", line, entries);
  if ((kind == "CHSW" || kind == "CHSK") && count >= 2) return Hollow_Rows(kind, n, line, entries);
  if ((kind == "RHSW" || kind == "RHSK") && count >= 3) return Hollow_Rows(kind, n, line, entries);
  std::fprintf(stderr, "profgen: line %d: unknown row\n", line);
  return false;
}
