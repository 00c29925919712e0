// Figures of the print-list viewer: the records of a graphic block, fill
// patterns, symbol drawings and pictures (their texts are set as
// oliview_text.cpp sets any text).  Every number that reaches cairo is
// checked first: a cairo context in an error state would draw nothing
// more, so a damaged record must never reach it.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/hostintern.h"
#include "host/oliview_intern.h"
#include "host/oliview_table.h"

static const double kPi = 3.14159265358979323846;

/* ---- fill patterns ---- */

static OVColour Tint(OVColour c, double share) {
  // The colour is blended towards white: share 1 keeps the colour and share 0 gives white, so red
  // (1,0,0) at 0.3 gives (1, 0.7, 0.7).
  return {1 - share * (1 - c.r), 1 - share * (1 - c.g), 1 - share * (1 - c.b)};
}

static void Hatch(cairo_t* cr, double x1, double y1, double x2, double y2, double angle,
                  double spacing) {
  // Lines are laid at multiples of spacing across the hatch direction, covering the normal offsets
  // of the box's four corners. Each line reaches one unit past the box along its own direction,
  // and the caller's clip cuts them to the shape.
  const double a = angle * kPi / 180;
  const double dx = std::cos(a), dy = -std::sin(a);  // along the lines (paper y down)
  const double nx = -dy, ny = dx;                    // across them
  const double cx[4] = {x1, x2, x1, x2}, cy[4] = {y1, y1, y2, y2};
  double t0 = 1e300, t1 = -1e300, d0 = 1e300, d1 = -1e300;
  for (int i = 0; i < 4; ++i) {
    const double t = cx[i] * nx + cy[i] * ny, d = cx[i] * dx + cy[i] * dy;
    t0 = std::min(t0, t), t1 = std::max(t1, t), d0 = std::min(d0, d), d1 = std::max(d1, d);
  }
  // k starts at the first multiple at or above t0, so the lines sit on a grid fixed to the origin
  // rather than to the box, and neighbouring shapes line up.
  for (double k = std::ceil(t0 / spacing); k * spacing <= t1; ++k) {
    const double px = k * spacing * nx, py = k * spacing * ny;
    cairo_move_to(cr, px + (d0 - 1) * dx, py + (d0 - 1) * dy);
    cairo_line_to(cr, px + (d1 + 1) * dx, py + (d1 + 1) * dy);
  }
}

void OV_Fill_Path(cairo_t* cr, int k, OVColour fill) {
  OLIVPattern pattern = OLIV_Fill_Pattern(k);
  double x1, y1, x2, y2;
  // The extents of the current path size the pattern before anything is drawn.
  cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  if (pattern.kind == PAT_HATCH || pattern.kind == PAT_CROSS || pattern.kind == PAT_DOTS) {
    // A 10 by 10 box with spacing 0.1 needs about 141 hatch lines, or 101 * 101 = 10201 dots.
    // Above 20000, the pattern falls back to a 30% tint.
    const double across = std::hypot(x2 - x1, y2 - y1) / pattern.spacing;
    const double count = pattern.kind == PAT_DOTS
                             ? ((x2 - x1) / pattern.spacing + 1) * ((y2 - y1) / pattern.spacing + 1)
                             : across;
    if (count > 20000) pattern = {PAT_TINT, 0, 0, 0, 0.3};  // too fine to draw line by line
  }
  switch (pattern.kind) {
    // The plain fills consume the path with cairo_fill and return without touching the clip.
    case PAT_BLANK:
      OV_Set_Colour(cr, OV_WHITE);
      cairo_fill(cr);
      return;
    case PAT_SOLID:
      OV_Set_Colour(cr, fill);
      cairo_fill(cr);
      return;
    case PAT_TINT:
      OV_Set_Colour(cr, Tint(fill, pattern.tint));
      cairo_fill(cr);
      return;
    default:
      break;
  }
  // The path becomes the clip inside save and restore, so the pattern's lines are cut to the shape
  // and the clip is dropped afterwards; cairo_clip also consumes the path.
  cairo_save(cr);
  cairo_clip(cr);
  OV_Set_Colour(cr, fill);
  // A dash left over from the pen would break the pattern's lines.
  cairo_set_dash(cr, nullptr, 0, 0);
  if (pattern.kind == PAT_DOTS) {
    const double s = pattern.spacing, d = pattern.width;
    // Dots sit on an origin-aligned grid of the spacing, each a square of the pattern width
    // centred on a grid point.
    for (double y = std::floor(y1 / s) * s; y <= y2; y += s)
      for (double x = std::floor(x1 / s) * s; x <= x2; x += s)
        cairo_rectangle(cr, x - d / 2, y - d / 2, d, d);
    cairo_fill(cr);
  } else {
    cairo_set_line_width(cr, pattern.width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    Hatch(cr, x1, y1, x2, y2, pattern.angle, pattern.spacing);
    // A cross is the hatch drawn again at the mirrored angle.
    if (pattern.kind == PAT_CROSS) Hatch(cr, x1, y1, x2, y2, -pattern.angle, pattern.spacing);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

/* ---- figures ---- */

// The settings of the records, saved and restored by groups.
struct GState {
  OVColour pen = OV_BLACK;
  OVColour fill = OV_BLACK;
  double width = OLIV_Line_Width_Code(1);
  std::vector<double> dash;
  int pattern = 64;
  // The em is chosen so that the cap height equals OLIV_DEFAULT_TEXT_HEIGHT.
  double text_em = OLIV_DEFAULT_TEXT_HEIGHT / OLIV_CAP_HEIGHT;
  bool text_bold = false;
  bool knockout = false;
  double angle = 0;  // degrees
};

struct Frame {
  // Map places the window corner (x1, y2) at (left, top) on the page. right and up say whether x
  // and y of the window grow in the page's directions.
  double left, top, scale;
  double x1, y2;
  bool right, up;
};

static const double kFar = 1000;  // cm from the page: such a point is not drawn

// With scale 1, x1 0, left 2 and right set, px 5 gives x 7. A false result makes the caller skip
// the record.
static bool Map(const Frame& f, double px, double py, double* x, double* y) {
  *x = f.left + f.scale * (f.right ? px - f.x1 : f.x1 - px);
  *y = f.top + f.scale * (f.up ? f.y2 - py : py - f.y2);
  return std::fabs(*x) < kFar && std::fabs(*y) < kFar;
}

double OV_Figure_Width(const OLIViewGraphic& g) { return std::fabs(g.window[1] - g.window[0]); }
double OV_Figure_Height(const OLIViewGraphic& g) { return std::fabs(g.window[3] - g.window[2]); }

static void Stroke(cairo_t* cr, const GState& s, double scale) {
  // The width scales with the figure but never falls below OLIV_MIN_LINE_CM, so the thinnest line
  // still shows.
  double width = s.width * scale;
  if (width < OLIV_MIN_LINE_CM) width = OLIV_MIN_LINE_CM;
  cairo_set_line_width(cr, width);
  OV_Set_Colour(cr, s.pen);
  if (s.dash.empty()) {
    cairo_set_dash(cr, nullptr, 0, 0);
    // Solid lines get round caps. Dashed lines get butt caps, which keep each scaled dash at its
    // stated length.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  } else {
    std::vector<double> dash(s.dash);
    for (double& d : dash) d *= scale;
    cairo_set_dash(cr, dash.data(), static_cast<int>(dash.size()), 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The lines of a figure waiting to be stroked: consecutive lines drawn
// with one pen make one path, each line a subpath of its own (its dashes
// start at its own first point, as when it is stroked alone).
struct Lines {
  // The number of lines in the waiting path; pen is taken from the first of them.
  int count = 0;
  GState pen;  // width, colour and dashes of the lines
};

static bool Same_Pen(const GState& a, const GState& b) {
  // Width, colour and dashes are compared exactly, and any difference ends the waiting path.
  return a.width == b.width && a.pen.r == b.pen.r && a.pen.g == b.pen.g && a.pen.b == b.pen.b &&
         a.dash == b.dash;
}

static void Stroke_Lines(cairo_t* cr, Lines* lines, double scale) {
  // Stroking consumes the waiting path. With no lines waiting nothing is drawn, and the count is
  // reset in every case.
  if (lines->count > 0 && cr) Stroke(cr, lines->pen, scale);
  lines->count = 0;
}

static void Set_Dash(GState* s, const std::vector<double>& lengths) {
  s->dash.clear();
  double sum = 0;
  for (double v : lengths) {
    // A single negative length, or one over 100, leaves the dash empty; so does a sum of 0.001 or
    // less, such as all zeros.
    if (v < 0 || v > 100) return;  // solid
    sum += v;
  }
  if (sum > 0.001) s->dash = lengths;
}

// A text of records 2, 3, 9 and 10 with its anchor on the page.
static void Figure_Text(OVCanvas* c, const GState& s, double scale, double x, double y, int code,
                        double angle, const std::string& text) {
  OVFont font;
  font.bold = s.text_bold;
  font.em = s.text_em * scale;
  // The negated test also turns away a size that is not a number.
  if (!(font.em > 0.005)) return;
  OVTextState state;
  state.colour = s.pen;
  std::vector<OVPiece> pieces;
  OV_Split_Text(c->doc, 0, text, &state, false, &pieces);
  OV_Measure(font, &pieces);
  double width = 0;
  // The widths of the measured pieces add up to the text width that the alignment below uses.
  for (const OVPiece& p : pieces) width += p.width;
  if (code & OLIV_TEXT_TURNED) angle += 90;
  int h = code & (OLIV_TEXT_LEFT_END | OLIV_TEXT_CENTRE | OLIV_TEXT_RIGHT_END);
  int v = code & (OLIV_TEXT_BOTTOM | OLIV_TEXT_MIDDLE | OLIV_TEXT_TOP);
  angle = std::remainder(angle, 360.0);  // (-180, 180]
  // A text that would read upside down is turned by 180 degrees, and its anchor ends swap so that
  // it keeps its place: 150 degrees, left and bottom, becomes -30 degrees, right and top.
  if (angle > 90.0001 || angle <= -90.0001) {  // never upside down
    angle = std::remainder(angle + 180, 360.0);
    if (h & OLIV_TEXT_LEFT_END) h = OLIV_TEXT_RIGHT_END;
    else if (h & OLIV_TEXT_RIGHT_END) h = OLIV_TEXT_LEFT_END;
    else if (!h) h = OLIV_TEXT_RIGHT_END;
    if (v & OLIV_TEXT_TOP) v = OLIV_TEXT_BOTTOM;
    else if (v & OLIV_TEXT_BOTTOM || !v) v = OLIV_TEXT_TOP;
  }
  const double cap = font.em * OLIV_CAP_HEIGHT;
  // With a width of 4, a centred text starts 2 to the left of its anchor. A middle or top anchor
  // moves the baseline down by half or all of the cap height, since page y grows downward.
  const double dx = (h & OLIV_TEXT_CENTRE) ? -width / 2 : (h & OLIV_TEXT_RIGHT_END) ? -width : 0;
  const double dy = (v & OLIV_TEXT_MIDDLE) ? cap / 2 : (v & OLIV_TEXT_TOP) ? cap : 0;
  const double a = angle * kPi / 180;
  // Only nearly level texts, with a sine under 0.01, join the page's text list; turned texts are
  // only drawn.
  if (std::fabs(std::sin(a)) < 0.01) {  // level texts join the page text
    OV_Add_Text_Item(c, x + dx, y + dy, x + dx + width, OV_Readable_Utf8(pieces));
  }
  cairo_t* cr = c->cr;
  // Without a cairo context, this pass only collects texts.
  if (!cr) return;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The rotation is negative because page y grows downward.
  cairo_rotate(cr, -a);
  if (s.knockout) {
    // The white box takes the glyphs' own height, so that a label set
    // close beside its line (a dimension's value) leaves the line whole.
    double top = 0, bottom = 0;
    if (OV_Ink_Height(font, pieces, &top, &bottom)) {
      const double pad = 0.15 * cap;
      OV_Set_Colour(cr, OV_WHITE);
      cairo_rectangle(cr, dx - pad, dy + top - pad, width + 2 * pad, bottom - top + 2 * pad);
      cairo_fill(cr);
    }
  }
  // The canvas copy has no text lists, so OV_Draw_Pieces only draws and the level text is not
  // listed a second time.
  OVCanvas inner = *c;
  inner.texts = nullptr;
  inner.text_count = nullptr;
  inner.page_text = nullptr;  // turned and knocked out here, not with the page's text
  std::vector<OVPlaced> line;
  double px = dx;
  for (const OVPiece& p : pieces) {
    // Each piece starts where the one before it ended, beginning at dx.
    line.push_back({&p, px});
    px += p.width;
  }
  OV_Draw_Pieces(&inner, font, line, dy);
  cairo_restore(cr);
}

/* ---- symbol drawings ---- */

// The symbol drawing of the program folder that a record names; null when
// there is none, *read_error then why its file was not read (EINTR: the
// end of the program cut the read short), else 0.  A drawing is read once;
// a read the end cut short is no answer to keep.
static std::shared_ptr<OLIViewGraphic> Symbol(const std::string& record_text, int* read_error) {
  // The cache is keyed by the bare file name, so names with different folders share one entry. A
  // drawing that is not found is cached as null too.
  static std::map<std::string, std::shared_ptr<OLIViewGraphic>> cache;
  *read_error = 0;
  std::string name = record_text;
  // Only the part after the last '\' or '/' is kept, and "." and ".." are refused, so the name
  // stays a single file name under "FONT/".
  const std::size_t cut = name.find_last_of("\\/");
  if (cut != std::string::npos) name = name.substr(cut + 1);
  if (name.empty() || name == "." || name == "..") return nullptr;
  const auto found = cache.find(name);
  if (found != cache.end()) return found->second;
  const std::string path = Host_Program_File(("FONT/" + name).c_str());
  std::shared_ptr<OLIViewGraphic> g = OLIView_Read_Symbol(path.c_str(), read_error);
  if (*read_error != EINTR) cache[name] = g;
  return g;
}

// A grey dashed frame of w by h, with the name in small grey text near its top left; it is crossed
// for a picture and plain for a symbol.
static void Missing_Box(OVCanvas* c, double x, double y, double w, double h, double scale,
                        const std::string& name, bool crossed) {
  cairo_t* cr = c->cr;
  if (!cr) return;
  cairo_save(cr);
  const double dash[2] = {0.1 * scale, 0.08 * scale};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 0.01);
  OV_Set_Colour(cr, {0.4, 0.4, 0.4});
  cairo_rectangle(cr, x, y, w, h);
  if (crossed) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x, y + h);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  GState s;
  // A cap height of 0.15 before scaling.
  s.text_em = 0.15 / OLIV_CAP_HEIGHT;
  s.pen = {0.4, 0.4, 0.4};
  // The copy without texts and text_count keeps the placeholder's name out of those lists.
  OVCanvas quiet = *c;
  quiet.texts = nullptr;
  quiet.text_count = nullptr;
  Figure_Text(&quiet, s, scale, x + 0.05 * scale, y + 0.25 * scale, OLIV_TEXT_LEFT_END, 0, name);
}

/* ---- pictures ---- */

static void Picture(OVCanvas* c, const Frame& f, const OLIViewRecord& rec) {
  // The numbers are the flags, then the anchor, then an optional resolution, scale pair and box
  // pair in that order, each present only when its flag is set.
  const std::vector<double>& n = rec.numbers;
  const int flags = static_cast<int>(n[0]);
  double x, y;
  if (!Map(f, n[1], n[2], &x, &y)) return;
  std::size_t i = 3;
  double dpi = OLIV_DEFAULT_PICTURE_DPI, sx = 1, sy = 1, box_w = 0, box_h = 0;
  if (flags & OLIV_PICTURE_RESOLUTION) dpi = n[i++];
  if (flags & OLIV_PICTURE_SCALE) sx = n[i], sy = n[i + 1], i += 2;
  if (flags & OLIV_PICTURE_BOX) box_w = n[i], box_h = n[i + 1], i += 2;
  // A resolution out of range, or not a number, falls back to the default.
  if (!(dpi > 1 && dpi < 100000)) dpi = OLIV_DEFAULT_PICTURE_DPI;
  const std::string name = OV_Visible_Utf8(rec.text);
  const OVPicture* picture = OV_Find_Picture(c->doc, rec);
  cairo_surface_t* image = picture->image;
  // Without an image, the box given by the record is used, else 3 by 2.
  double w = box_w > 0 ? box_w : 3, h = box_h > 0 ? box_h : 2;
  if (image) {
    // 600 pixels at 300 dpi with scale 1 make 600 / 300 * 2.54 = 5.08 cm. A scale outside (0, 100)
    // counts as 1.
    w = static_cast<double>(picture->width) / dpi * 2.54 * (sx > 0 && sx < 100 ? sx : 1);
    h = static_cast<double>(picture->height) / dpi * 2.54 * (sy > 0 && sy < 100 ? sy : 1);
    if (box_w > 0 && box_h > 0) {
      // With a full box, the picture fits inside it and keeps its aspect ratio, because the
      // smaller of the two factors wins.
      const double fit = std::min(box_w / w, box_h / h);
      w *= fit, h *= fit;
    }
  } else if (picture->too_large) {
    OLIView_Warn(c->doc, rec.line,
                 "picture %s declares %lld x %lld pixels, more than %lld are not drawn (a crossed "
                 "box stands for it)",
                 rec.text.c_str(), picture->width, picture->height, OLIV_MAX_PICTURE_PIXELS);
  } else {
    OLIView_Warn(c->doc, rec.line, "picture %s cannot be read (a crossed box stands for it)",
                 rec.text.c_str());
  }
  w *= f.scale, h *= f.scale;
  // A missing image, or a size outside 0.001 to 1000, gives a crossed box whose out-of-range sides
  // fall back to 3 and 2.
  if (!image || !(w > 0.001 && h > 0.001 && w < kFar && h < kFar)) {
    Missing_Box(c, x, y, w > 0.001 && w < kFar ? w : 3, h > 0.001 && h < kFar ? h : 2, f.scale,
                name, true);
  } else if (c->cr) {
    cairo_t* cr = c->cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The scale maps the image's pixels onto w by h.
    cairo_scale(cr, w / cairo_image_surface_get_width(image),
                h / cairo_image_surface_get_height(image));
    cairo_set_source_surface(cr, image, 0, 0);
    // Coarse pictures keep their pixels sharp; fine ones are smoothed.
    if (w / cairo_image_surface_get_width(image) > 0.05)
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
  }
}

/* ---- the records ---- */

// Records that draw something other than a line: the lines before them are
// stroked first, so that everything stays in the order of the records.
static bool Draws_Over_Lines(int code) {
  // These are the codes of texts, filled polygons, rectangles, symbols and pictures, all handled
  // in Record.
  switch (code) {
    case 2: case 3: case 9: case 10: case 18: case 24: case 27: case 75:
      return true;
    default:
      return false;
  }
}

static void Record(OVCanvas* c, const Frame& f, const OLIViewRecord& rec, GState* s,
                   std::vector<GState>* stack, Lines* lines, int depth) {
  cairo_t* cr = c->cr;
  const std::vector<double>& n = rec.numbers;
  double x1, y1, x2, y2;
  // Waiting lines are stroked before a drawing record, so that the drawing lies over them.
  if (Draws_Over_Lines(rec.code)) Stroke_Lines(cr, lines, f.scale);
  switch (rec.code) {
    case 1:
      if (!Map(f, n[0], n[1], &x1, &y1) || !Map(f, n[2], n[3], &x2, &y2) || !cr) return;
      // A pen change ends the waiting path, and the new line starts a path of its own with the
      // current settings.
      if (lines->count > 0 && !Same_Pen(lines->pen, *s)) Stroke_Lines(cr, lines, f.scale);
      if (lines->count++ == 0) lines->pen = *s;
      // Each line opens its own subpath with move_to, so its dash pattern starts at its own first
      // point.
      cairo_move_to(cr, x1, y1);
      cairo_line_to(cr, x2, y2);
      return;
    case 2:
    case 3:
      if (!Map(f, n[0], n[1], &x1, &y1)) return;
      // Record 2 is level and record 3 is turned by the current angle; both anchor at the bottom
      // left.
      Figure_Text(c, *s, f.scale, x1, y1, OLIV_TEXT_BOTTOM | OLIV_TEXT_LEFT_END,
                  rec.code == 3 ? s->angle : 0, rec.text);
      return;
    case 9:
    case 10: {
      if (!Map(f, n[0], n[1], &x1, &y1) || !Map(f, n[2], n[3], &x2, &y2)) return;
      const int code = static_cast<int>(n[4]);
      double x = x1, y = y1;
      // Two distinct corners make a box, and the code picks the centre, right or left edge and the
      // middle, top or bottom edge; for a box from x 2 to 6, centre gives x 4. Otherwise the first
      // point is the anchor.
      if (std::fabs(x2 - x1) > 1e-6 || std::fabs(y2 - y1) > 1e-6) {  // aligned in a box
        x = (code & OLIV_TEXT_CENTRE) ? (x1 + x2) / 2
            : (code & OLIV_TEXT_RIGHT_END) ? std::max(x1, x2) : std::min(x1, x2);
        y = (code & OLIV_TEXT_MIDDLE) ? (y1 + y2) / 2
            : (code & OLIV_TEXT_TOP) ? std::min(y1, y2) : std::max(y1, y2);
      }
      Figure_Text(c, *s, f.scale, x, y, code, rec.code == 10 ? s->angle : 0, rec.text);
      return;
    }
    case 4:
      s->width = OLIV_Line_Width_Code(static_cast<int>(n[0]));
      return;
    case 6:
      // A width given in cm is limited to OLIV_MIN_LINE_CM through OLIV_MAX_LINE_CM.
      s->width = std::min(std::max(n[0], OLIV_MIN_LINE_CM), OLIV_MAX_LINE_CM);
      return;
    case 7: {
      const OLIVStyle& style = OLIV_Style(static_cast<int>(n[0]));
      s->text_em = style.points * OLIV_POINT_CM;
      s->text_bold = style.bold;
      return;
    }
    case 8:
      // Only the value 6 turns knockout on; any other value turns it off.
      s->knockout = static_cast<int>(n[0]) == 6;
      return;
    case 13:
      // The height, kept between 0.01 and 20, is a cap height, and dividing by OLIV_CAP_HEIGHT
      // turns it into the em.
      s->text_em = std::min(std::max(n[0], 0.01), 20.0) / OLIV_CAP_HEIGHT;
      return;
    case 14:
      s->angle = n[0];
      return;
    case 18: {
      // The numbers pair up as corners and an odd last number is ignored; fewer than 3 corners
      // draw nothing.
      const std::size_t points = n.size() / 2;
      if (points < 3 || !cr) return;
      for (std::size_t i = 0; i < points; ++i) {
        // A corner too far off drops the whole polygon, and the partial path is cleared so that no
        // later record inherits it.
        if (!Map(f, n[2 * i], n[2 * i + 1], &x1, &y1)) {
          cairo_new_path(cr);
          return;
        }
        if (i == 0) cairo_move_to(cr, x1, y1);
        else cairo_line_to(cr, x1, y1);
      }
      cairo_close_path(cr);
      OV_Fill_Path(cr, s->pattern, s->fill);
      return;
    }
    case 20:
      s->pattern = static_cast<int>(n[0]);
      return;
    case 24:
      if (!Map(f, n[0], n[1], &x1, &y1) || !Map(f, n[2], n[3], &x2, &y2) || !cr) return;
      // Taking the smaller corner and the absolute sides gives a positive width and height
      // whatever order the corners come in.
      cairo_rectangle(cr, std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1),
                      std::fabs(y2 - y1));
      OV_Fill_Path(cr, s->pattern, s->fill);
      return;
    case 27: {
      if (!Map(f, n[0], n[1], &x1, &y1)) return;
      int read_error = 0;
      std::shared_ptr<OLIViewGraphic> symbol = Symbol(rec.text, &read_error);
      // A symbol is drawn only while depth is under 2, and each nesting adds 1, so a drawing that
      // names itself stops. A deeper or missing symbol gets a box instead.
      if (symbol && depth < 2) {
        OV_Draw_Figure(c, *symbol, x1, y1, f.scale, depth + 1);
      } else {
        std::string name = rec.text;
        const std::size_t cut = name.find_last_of("\\/");
        if (cut != std::string::npos) name = name.substr(cut + 1);
        if (!symbol && read_error == EINTR) {  // said once: every drawing after it is cut short alike
          if (!c->doc->end_said)
            OLIView_Warn(c->doc, rec.line, "symbol drawing %s not read to the end: the program ends", name.c_str());
          // An end-of-program read is warned about once per document.
          if (!c->doc->quiet) c->doc->end_said = true;  // a pass that says nothing has not said it
        } else if (!symbol) {
          OLIView_Warn(c->doc, rec.line, "symbol drawing %s not found in the program folder", name.c_str());
        }
        // The placeholder is one unit square at the figure's scale.
        Missing_Box(c, x1, y1, f.scale, f.scale, f.scale, name, false);
      }
      return;
    }
    case 30:
      // At most 64 settings are saved and a save beyond that is dropped; a restore on an empty
      // stack does nothing.
      if (stack->size() < 64) stack->push_back(*s);
      return;
    case 31:
      if (!stack->empty()) {
        *s = stack->back();
        stack->pop_back();
      }
      return;
    case 38:
      Set_Dash(s, n);
      return;
    case 50:
      // The colour numbers are clamped before they reach cairo.
      s->pen = OV_Clamped_RGB(n[0], n[1], n[2]);
      return;
    case 51:
      s->fill = OV_Clamped_RGB(n[0], n[1], n[2]);
      return;
    case 75:
      Picture(c, f, rec);
      return;
    default:  // records without a visible effect
      return;
  }
}

void OV_Draw_Figure(OVCanvas* c, const OLIViewGraphic& g, double left, double top, double scale,
                    int depth) {
  Frame f;
  f.left = left;
  f.top = top;
  f.scale = scale;
  f.x1 = g.window[0];
  f.y2 = g.window[3];
  // An x window that runs backwards flips x; up is set when window[3] exceeds window[2].
  f.right = g.window[1] >= g.window[0];
  f.up = g.window[3] > g.window[2];
  // Every figure, a nested symbol included, starts from default settings, an empty stack and no
  // waiting lines.
  GState state;
  std::vector<GState> stack;
  Lines lines;
  // The outer save and restore keep the figure's settings out of the caller's context.
  if (c->cr) cairo_save(c->cr);
  for (const OLIViewRecord& rec : g.records) Record(c, f, rec, &state, &stack, &lines, depth);
  // Lines still waiting after the last record are stroked here.
  Stroke_Lines(c->cr, &lines, scale);
  if (c->cr) {
    // Any path left over is cleared before the restore, since cairo_restore does not clear the
    // current path.
    cairo_new_path(c->cr);
    cairo_restore(c->cr);
  }
}
