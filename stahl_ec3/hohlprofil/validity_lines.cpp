// Lines and verdict of a range-of-validity run, the test of the rows of a
// family's table, and what the rows measure.
#include "stahl_ec3/hohlprofil/validity_lines.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/hohlprofil/case_geometry.h"
#include "stahl_ec3/hohlprofil/chord_gap_shear.h"
#include "stahl_ec3/hohlprofil/chord_node.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/validity_memo.h"
#include "stahl_ec3/kept_answers.h"

enum { LINE_SIZE = 256, PART_SIZE = 128 };

bool Is_Detail_Mode(const JointRecord* joint) {
  const int mode = joint->print.resultMode;
  return mode >= 1 && !(mode == 1 && !joint->print.intermediateResults);
}

bool Is_Detail_Printing(const JointRecord* joint, OLIFile* file) { return file && Is_Detail_Mode(joint); }

ValidityRun Start_Validity_Run(const JointRecord* joint, OLIFile* file) {
  return ValidityRun{file, Is_Detail_Printing(joint, file), false};
}

void Print_Validity_Heading(const ValidityRun* run, const JointRecord* joint, const char* table) {
  if (!run->detail) return;
  Write_OLI_Text(run->file, "%s╬HGültigkeitsbereich (%s%s-Knoten)\n"_cp, OLI_Indent_Prefix, table,
                 Get_Joint_Type_Print_Name(joint->geometry.jointType));
}

// Whether a test's line is printed: a broken limit's always, a kept one's
// in detail.
static bool Prints_Validity_Line(const ValidityRun* run, bool passed) { return run->file && (!passed || run->detail); }

// A test's line as it stands.
static void Report_Validity_Line(ValidityRun* run, bool passed, const char* line) {
  if (!passed) run->failed = true;
  if (!Prints_Validity_Line(run, passed)) return;
  if (passed)
    Print_OK_Line(run->file, line);
  else
    Print_Failed_Line(run->file, line);
}

void Report_Validity(ValidityRun* run, bool passed, const char* format, ...) {
  if (!Prints_Validity_Line(run, passed)) {  // the verdict alone: no line to format
    Report_Validity_Line(run, passed, "");
    return;
  }
  char line[LINE_SIZE];
  va_list ap;
  va_start(ap, format);
  if (Format_OLI_Simple(line, sizeof line, format, ap) < 0) std::vsnprintf(line, sizeof line, format, ap);
  va_end(ap);
  Report_Validity_Line(run, passed, line);
}

int Finish_Validity_Run(ValidityRun* run, JointRecord* joint) {
  if (!run->failed) return 0;
  joint->validityViolated = 1;
  Print_Failed_Line(run->file, "Gültigkeitsbereich nicht eingehalten"_cp);
  return joint->validityEnforced ? 1 : 0;
}

void Get_Validity_Forces(const JointRecord* joint, int load_case, double* N0,
                         double N[JOINT_BRACES]) {
  *N0 = 0.0;
  for (int k = 0; k < JOINT_BRACES; ++k) N[k] = 0.0;
  if (!joint->results || load_case < 0 || load_case >= joint->resultCount) return;
  const JointResultRecord* row = &joint->results[load_case];
  *N0 = Get_Chord_Design_Forces(Get_Row_Chord_Node(row)).N;
  for (int k = 0; k < JOINT_BRACES; ++k) N[k] = row->value[RESULT_N_ED + k];
}

/* ---- the rows ---- */

ValidityCase Start_Validity_Case(const JointRecord* joint, int load_case) {
  ValidityCase c{joint, &joint->geometry, 0.0, {}, -1, nullptr};
  Get_Validity_Forces(joint, load_case, &c.N0, c.N);
  return c;
}

// The groups of the condition bits of a row.
static const unsigned Condition_Groups[] = {
    ON_T | ON_X | ON_K | ON_KT | ON_DY | ON_DK,
    ON_PLAIN | ON_GAP | ON_OVERLAP,
    ON_EN | ON_CIDECT,
    IN_TENSION | IN_COMPRESSION | UNLOADED,
    OF_CHS | OF_RHS | OF_PLATE | OF_IH | OF_CHANNEL,
};

// The condition bits of the case: one of each group.
static unsigned Case_Conditions(const ValidityCase* c) {
  const JointGeometryRecord* g = c->g;
  unsigned bits = 0;
  if (g->jointType >= 0 && g->jointType < JOINT_RE) bits |= 1u << g->jointType;
  if (g->jointType != JOINT_KN)
    bits |= ON_PLAIN;
  else
    bits |= Is_Overlap_Gap(g->gap) ? ON_OVERLAP : ON_GAP;
  bits |= c->joint->useCidect ? ON_CIDECT : ON_EN;
  const int sign = Get_Force_Sign(c->k < 0 ? c->N0 : c->N[c->k]);
  bits |= sign > 0 ? IN_TENSION : sign < 0 ? IN_COMPRESSION : UNLOADED;
  if (g->braceKind >= MEMBER_CHS && g->braceKind <= MEMBER_CHANNEL) bits |= OF_CHS << g->braceKind;
  return bits;
}

// Whether the row applies to the case, whose condition bits are given.
static bool Applies(const ValidityRow* row, const ValidityCase* c, unsigned bits, bool square_chord) {
  if (((row->when & FOR_SQUARE_CHORD) != 0) != square_chord) return false;
  for (unsigned group : Condition_Groups) {
    const unsigned wanted = row->when & group;
    if (wanted && !(wanted & bits)) return false;
  }
  return !row->also || row->also(c);
}

// text with "#" as the brace's printed number, "@" as the other brace's
// and "$" as number, into out.  The numbers are written only where a mark
// asks for them: most texts have none, and are copied in one piece.
static void Expand(const char* text, const ValidityCase* c, const char* number, char* out,
                   size_t size) {
  assert(size > 0);
  const int k = c->k < 0 ? 0 : c->k;
  size_t o = 0;
  auto put = [&](const char* s, size_t n) {
    if (n > size - 1 - o) n = size - 1 - o;
    std::memcpy(out + o, s, n);
    o += n;
  };
  for (const char* p = text; *p && o + 1 < size;) {
    const size_t plain = std::strcspn(p, "#@$");
    put(p, plain);
    p += plain;
    if (!*p) break;
    if (*p == '$') {
      put(number, std::strlen(number));
    } else {
      char brace[16];
      const int other = c->other >= 0 ? c->other : 1 - k;
      const auto r = std::to_chars(brace, brace + sizeof brace, Get_Printed_Brace_Number(c->g, *p == '#' ? k : other));
      put(brace, static_cast<size_t>(r.ptr - brace));
    }
    ++p;
  }
  out[o] = '\0';
}

// Appends the texts to out (size bytes), cut where it is full.
static void Append_To(char* out, size_t size, std::initializer_list<const char*> texts) {
  size_t length = std::strlen(out);
  for (const char* s : texts) {
    size_t n = std::strlen(s);
    if (n > size - 1 - length) n = size - 1 - length;
    std::memcpy(out + length, s, n);
    length += n;
  }
  out[length] = '\0';
}
static void Append(char* line, std::initializer_list<const char*> texts) { Append_To(line, LINE_SIZE, texts); }

static LimitSide Reversed(LimitSide side) {
  return side == LIMIT_BELOW ? LIMIT_ABOVE : side == LIMIT_ABOVE ? LIMIT_BELOW : side;
}

// The lines of one row whose value and bounds are known.
struct RowLine {
  ValidityRun* run;
  const ValidityRow* row;
  char head[PART_SIZE];  // "<subject>: "
  char body[PART_SIZE];  // "<symbol> = <value><unit>"
  const char* blank;     // either side of a relation sign
};

static void Report_Line(const RowLine* l, bool passed, const char* line) {
  if (passed && (l->row->style & ROW_QUIET)) return;
  Report_Validity_Line(l->run, passed, line);
}

// "<head><body> <sign> <bound>"
static void Report_Bound(const RowLine* l, LimitSide side, bool le, const char* bound) {
  char line[LINE_SIZE];
  line[0] = '\0';
  Append(line, {l->head, l->body, l->blank, Get_Relation_Sign(side, le), l->blank, bound});
  Report_Line(l, le ? side != LIMIT_ABOVE : side != LIMIT_BELOW, line);
}

// "<head><low> <sign> <body>"
static void Report_Low_Half(const RowLine* l, LimitSide side, const char* low) {
  char line[LINE_SIZE];
  line[0] = '\0';
  Append(line, {l->head, low, l->blank, Get_Relation_Sign(Reversed(side), true), l->blank, l->body});
  Report_Line(l, side != LIMIT_BELOW, line);
}

static void Report_Range(const RowLine* l, LimitSide low_side, LimitSide high_side,
                         const char* low, const char* high, const char* low_alone,
                         const char* high_alone) {
  const bool low_kept = low_side != LIMIT_BELOW, high_kept = high_side != LIMIT_ABOVE;
  if (low_kept && high_kept) {
    char line[LINE_SIZE];
    line[0] = '\0';
    Append(line, {l->head, low, l->blank, Get_Relation_Sign(Reversed(low_side), true), l->blank, l->body,
                  l->blank, Get_Relation_Sign(high_side, true), l->blank, high});
    Report_Line(l, true, line);
    return;
  }
  switch (l->row->form) {
    case FORM_RANGE_BROKEN:
      if (!low_kept) Report_Bound(l, low_side, false, low_alone);
      if (!high_kept) Report_Bound(l, high_side, true, high_alone);
      break;
    case FORM_RANGE_HALVES:
      Report_Low_Half(l, low_side, low);
      Report_Bound(l, high_side, true, high);
      break;
    default:
      Report_Bound(l, low_side, false, low_alone);
      Report_Bound(l, high_side, true, high_alone);
      break;
  }
}

// The printed text of a bound: a constant's own (alone: on a line of its
// own), or the text with its number.
static void Bound_Text(const ValidityBound* b, const LimitNumber* n, const ValidityCase* c,
                       bool alone, char* out) {
  if (b->of)
    Expand(b->text, c, n->text, out, PART_SIZE);
  else
    Expand(alone && b->alone ? b->alone : b->text, c, "", out, PART_SIZE);
}

// Whether the known value v keeps the row's bounds.
static bool Keeps_Bounds(const ValidityRow* row, double v, const LimitNumber* bounds, int count) {
  assert(count >= 1 && count <= 2);
  (void)count;
  switch (row->form) {
    case FORM_AT_MOST: return Compare_To_Limit(v, bounds[0].value) != LIMIT_ABOVE;
    case FORM_AT_LEAST: return Compare_To_Limit(v, bounds[0].value) != LIMIT_BELOW;
    default:
      assert(count == 2);
      return Compare_To_Limit(v, bounds[0].value) != LIMIT_BELOW &&
             Compare_To_Limit(v, bounds[1].value) != LIMIT_ABOVE;
  }
}

// Whether a row kept or broken prints a line: a broken one whenever a
// print list is given, a kept one in detailed output unless it is quiet.
static bool Prints_Row(const ValidityRun* run, const ValidityRow* row, bool kept) {
  if (!run->file) return false;
  return !kept || (run->detail && !(row->style & ROW_QUIET));
}

// Tests one row; false when its guard ends the brace's rows.
static bool Test_Row(ValidityRun* run, const ValidityCase* c, const ValidityRow* row) {
  const double v = row->measure(c);
  if (row->form == FORM_GUARD) {
    if (std::isfinite(v) && v > 0.0) return true;
    run->failed = true;
    return false;
  }
  const ValidityBound* given[2] = {};
  LimitNumber value{v, row->decimals, ""}, bounds[2];
  int count = 0;
  bool known = std::isfinite(v);
  for (const ValidityBound* b : {&row->low, &row->high}) {
    if (!b->text) continue;
    bounds[count] = LimitNumber{b->of ? b->of(c) : b->value, b->of ? b->decimals : -1, ""};
    known = known && std::isfinite(bounds[count].value);
    given[count++] = b;
  }
  // Without a line to print the verdict is all a row gives: its text
  // would cost far more than its test.
  if (!Prints_Row(run, row, known && Keeps_Bounds(row, v, bounds, count))) {
    if (!known || !Keeps_Bounds(row, v, bounds, count)) run->failed = true;
    return true;
  }
  for (int i = 0; i < count; ++i)
    if (given[i]->of && given[i]->decimals < 0)
      Format_OLI_Text(bounds[i].text, sizeof bounds[i].text, "%g", bounds[i].value);

  if (row->note && run->detail) row->note(run, c);
  RowLine l;  // its texts start empty, their buffers are not cleared
  l.run = run;
  l.row = row;
  l.head[0] = l.body[0] = '\0';
  l.blank = row->style & ROW_WIDE ? "  " : " ";
  char subject[PART_SIZE], symbol[PART_SIZE];
  Expand(row->subject, c, "", subject, sizeof subject);
  Expand(row->symbol, c, "", symbol, sizeof symbol);
  if (*subject) Append_To(l.head, sizeof l.head, {subject, ": "});
  if (!known) {
    char line[LINE_SIZE];
    line[0] = '\0';
    if (row->missing)
      Expand(row->missing, c, "", line, sizeof line);
    else
      Append(line, {l.head, symbol, " nicht ermittelbar"});
    Report_Validity_Line(run, false, line);
    return true;
  }
  Format_Limit_Numbers(&value, bounds, count);
  Append_To(l.body, sizeof l.body,
            {symbol, row->style & ROW_NO_EQUALS ? " " : " = ", value.text, row->unit});

  // A bound's text on a line of its own differs only for a constant with
  // an own text for it.
  char text[2][PART_SIZE], alone[2][PART_SIZE];
  const char* alone_text[2] = {};
  for (int i = 0; i < count; ++i) {
    Bound_Text(given[i], &bounds[i], c, false, text[i]);
    alone_text[i] = text[i];
    if (!given[i]->of && given[i]->alone) {
      Bound_Text(given[i], &bounds[i], c, true, alone[i]);
      alone_text[i] = alone[i];
    }
  }
  switch (row->form) {
    case FORM_AT_MOST:
      Report_Bound(&l, Compare_To_Limit(v, bounds[0].value), true, text[0]);
      break;
    case FORM_AT_LEAST:
      Report_Bound(&l, Compare_To_Limit(v, bounds[0].value), false, text[0]);
      break;
    default:
      Report_Range(&l, Compare_To_Limit(v, bounds[0].value), Compare_To_Limit(v, bounds[1].value),
                   text[0], text[1], alone_text[0], alone_text[1]);
      break;
  }
  return true;
}

/* ---- kept verdicts ---- */

static bool Reads_Force_Size(const ValidityRow* row) {
  return row->measure == Measure_Chord_Class || row->measure == Measure_Brace_Class;
}

// The compression under which a row of Reads_Force_Size classifies its
// member.
static double Chord_Compression(const ValidityCase* c) { return -c->N0; }
static double Brace_Compression(const ValidityCase* c) { return -c->N[c->k]; }
static double Classified_Compression(const ValidityRow* row, const ValidityCase* c) {
  return row->measure == Measure_Chord_Class ? Chord_Compression(c) : Brace_Compression(c);
}

// The forces as the rows read them besides the classes: by sign, as
// Case_Conditions takes them, in two bits.
static unsigned Force_Sign_Code(double N) { return unsigned(Get_Force_Sign(N) + 1); }
static unsigned Force_Signs(const ValidityCase* c) {
  return Force_Sign_Code(c->N0) << 6 | Force_Sign_Code(c->N[0]) << 4 | Force_Sign_Code(c->N[1]) << 2 |
         Force_Sign_Code(c->N[2]);
}

// Whether the kept run stands on the case's geometry: so where it was
// found equal to the case's witness before (the debug builds compare the
// two anew), else as the geometries compare.  A run of a fixed proof found
// equal notes the case's witness for the next time.
static bool Is_Kept_Geometry(ValidityKeptRun* k, const ValidityCase* c) {
  if (Same_Witness(c->witness, k->witness)) {
#ifdef HP_DEBUG_CHECKS
    assert(Same_Case_Geometry(c->joint, &k->geometry, k->proofGeometry, c->g) &&
           "a kept range-of-validity run does not stand on its witness's geometry");
#endif
    return true;
  }
  if (!Same_Case_Geometry(c->joint, &k->geometry, k->proofGeometry, c->g)) return false;
  if (c->witness.keeper && k->proofGeometry && c->joint->proofGeometry) k->witness = c->witness;
  return true;
}

static bool Is_Kept_Run(ValidityKeptRun* k, const ValidityCase* c, const ValidityRow* rows, int count,
                        bool square_chord, unsigned signs) {
  return k->rows == rows && k->count == count && k->squareChord == square_chord &&
         k->useCidect == c->joint->useCidect && Same_Bits(k->gammaM5, c->joint->factors.gM5) &&
         k->forceSigns == signs && Is_Kept_Geometry(k, c);
}

// The rows under a kept run: its verdict and the rows that read a force's
// size, each with its kept verdict where the class it found holds for the
// compression now, else tested anew.
static void Replay_Kept_Run(ValidityRun* run, const ValidityKeptRun* k, const ValidityCase* base) {
  if (k->failed) run->failed = true;
  for (int i = 0; i < k->loadedCount; ++i) {
    ValidityCase c = *base;
    c.k = k->loadedBrace[i];
    const ValidityRow* row = &k->rows[k->loadedRow[i]];
    if (k->loadedVerdict[i] >= 0 && Is_Counted_Compression(Classified_Compression(row, &c))) {
      if (k->loadedVerdict[i]) run->failed = true;
      continue;
    }
    Test_Row(run, &c, row);
  }
}

// Tests row i of the table for c as Run_Validity_Rows does, and notes it
// in the run being kept (when there is one).
static bool Test_Noted_Row(ValidityRun* run, const ValidityCase* c, const ValidityRow* rows, int i,
                           ValidityKeptRun* kept, bool* keepable) {
  if (!kept) return Test_Row(run, c, &rows[i]);
  const bool loaded = Reads_Force_Size(&rows[i]);
  int slot = -1;
  if (loaded) {
    if (kept->loadedCount == VALIDITY_KEPT_ROWS) *keepable = false;
    if (*keepable) {
      slot = kept->loadedCount++;
      kept->loadedRow[slot] = static_cast<short>(i);
      kept->loadedBrace[slot] = static_cast<signed char>(c->k);
      kept->loadedVerdict[slot] = -1;
    }
  }
  const bool failed_before = run->failed;
  run->failed = false;
  const bool go_on = Test_Row(run, c, &rows[i]);
  if (!loaded && run->failed) kept->failed = true;
  if (loaded && !go_on) *keepable = false;  // a verdict of the forces would end the rows
  if (slot >= 0) {
    // The class measured once more, only as the run is kept.
    const double cls = rows[i].measure(c);
    if (std::isfinite(cls) && Is_Class_Of_Any_Compression(static_cast<int>(cls), Classified_Compression(&rows[i], c)))
      kept->loadedVerdict[slot] = run->failed ? 1 : 0;
  }
  run->failed = run->failed || failed_before;
  return go_on;
}

#ifdef HP_DEBUG_CHECKS
// The debug builds test the rows anew beside a kept run's verdict and hold
// the two to each other.
static void Assert_Kept_Verdict(bool failed, const ValidityCase* base, const ValidityRow* rows, int count,
                                bool square_chord) {
  Start_Fresh_Computation();
  ValidityRun fresh = {nullptr, false, false};
  Run_Validity_Rows(&fresh, base, rows, count, square_chord);
  End_Fresh_Computation();
  assert(fresh.failed == failed && "a kept range-of-validity verdict is not the joint's");
}
#endif

void Run_Validity_Rows(ValidityRun* run, const ValidityCase* base, const ValidityRow* rows, int count,
                       bool square_chord) {
  // Kept only where no line is printed and the rows read nothing of the
  // family's own besides the joint.
  ValidityMemo* memo = run->file || base->data || !Memos_Answer() ? nullptr : base->joint->validityMemo;
  const unsigned signs = memo ? Force_Signs(base) : 0;
  for (int e = 0; memo && e < memo->count; ++e) {
    if (!Is_Kept_Run(&memo->kept[e], base, rows, count, square_chord, signs)) continue;
    // The kept run's verdict alone, which a run without lines is.
    ValidityRun answer = {nullptr, false, false};
    Replay_Kept_Run(&answer, &memo->kept[e], base);
#ifdef HP_DEBUG_CHECKS
    Assert_Kept_Verdict(answer.failed, base, rows, count, square_chord);
#endif
    if (answer.failed) run->failed = true;
    return;
  }
  ValidityKeptRun* kept = nullptr;
  bool keepable = true;
  if (memo) {
    const int slot = memo->count < VALIDITY_KEPT_TABLES ? memo->count : memo->next;
    kept = &memo->kept[slot];
    *kept = ValidityKeptRun{};
    kept->rows = rows;
    kept->count = count;
    kept->squareChord = square_chord;
    kept->useCidect = base->joint->useCidect;
    kept->gammaM5 = base->joint->factors.gM5;
    kept->forceSigns = signs;
    std::memcpy(&kept->geometry, base->g, sizeof kept->geometry);
    kept->proofGeometry = base->joint->proofGeometry != 0;
    if (kept->proofGeometry) kept->witness = base->witness;  // a copy of the geometry the witness names
  }

  const JointGeometryRecord* g = base->g;
  // Brace 3 of a KT joint verified with braces 1 and 2 keeps their limits.
  const int braces = Is_KT_Joint_As_K(g) ? 3 : std::clamp(g->braceCount, 0, 2);
  for (int r = 0; r < count;) {
    if (rows[r].scope == ROW_SIDE_GAP) {
      // Braces 1 and 3, then 3 and 2, as entered.
      const int first = g->bracesExchanged ? 1 : 0;
      for (int m = 0; m < 2 && Has_KT_Side_Gaps(g); ++m) {
        ValidityCase c = *base;
        c.k = m == 0 ? first : 2;
        c.other = m == 0 ? 2 : 1 - first;
        c.sideGap = m;
        if (Applies(&rows[r], &c, Case_Conditions(&c), square_chord)) Test_Noted_Row(run, &c, rows, r, kept, &keepable);
      }
      ++r;
      continue;
    }
    if (rows[r].scope != ROW_BRACE) {
      ValidityCase c = *base;
      const bool overlapping = rows[r].scope == ROW_OVERLAPPING;
      c.k = overlapping ? (g->overlappedBrace ? 0 : 1) : -1;
      if ((!overlapping || braces == 2) && Applies(&rows[r], &c, Case_Conditions(&c), square_chord))
        Test_Noted_Row(run, &c, rows, r, kept, &keepable);
      ++r;
      continue;
    }
    int end = r;
    while (end < count && rows[end].scope == ROW_BRACE) ++end;
    for (int k = 0; k < braces; ++k) {
      ValidityCase c = *base;
      c.k = k;
      const unsigned bits = Case_Conditions(&c);
      for (int i = r; i < end; ++i)
        if (Applies(&rows[i], &c, bits, square_chord) && !Test_Noted_Row(run, &c, rows, i, kept, &keepable))
          break;
    }
    r = end;
  }

  if (!kept) return;
  if (!keepable) {
    kept->rows = nullptr;  // a taken slot matches nothing
    return;
  }
  if (memo->count < VALIDITY_KEPT_TABLES)
    ++memo->count;
  else
    memo->next = (memo->next + 1) % VALIDITY_KEPT_TABLES;
}

/* ---- what the rows measure ---- */

double Validity_Ratio(double a, double b) {
  return std::isfinite(a) && std::isfinite(b) && b > 0.0 ? a / b : NAN;
}

double Brace_Height(const ValidityCase* c) {
  const MemberRecord* m = &c->g->braces[c->k];
  return Get_Member_Height(&m->profile, c->g->plateOrientation, m->turned);
}
double Brace_Width(const ValidityCase* c) {
  const MemberRecord* m = &c->g->braces[c->k];
  return Get_Member_Width(&m->profile, c->g->plateOrientation, m->turned);
}
double Brace_Wall(const ValidityCase* c) {
  return Get_Member_Thickness(&c->g->braces[c->k].profile, c->g->plateOrientation);
}

static double Class_Of(const JointRecord* joint, const ProfileRecord* profile, double compression) {
  const int cls = Classify_Section_ct(profile, compression, 0.0, 0.0, joint->factors.gM5, 0, 0,
                                     nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr);
  return cls >= 0 ? cls : NAN;
}
double Measure_Chord_Class(const ValidityCase* c) {
  return Class_Of(c->joint, &c->g->chord, Chord_Compression(c));
}
double Measure_Brace_Class(const ValidityCase* c) {
  return Class_Of(c->joint, &c->g->braces[c->k].profile, Brace_Compression(c));
}

double Measure_Brace_Height_To_Width(const ValidityCase* c) {
  return Validity_Ratio(Brace_Height(c), Brace_Width(c));
}
double Measure_Brace_Height_To_Wall(const ValidityCase* c) {
  return Validity_Ratio(Brace_Height(c), Brace_Wall(c));
}
double Measure_Brace_Width_To_Wall(const ValidityCase* c) {
  return Validity_Ratio(Brace_Width(c), Brace_Wall(c));
}
double Measure_Brace_Angle(const ValidityCase* c) { return c->g->braces[c->k].angle; }
double Measure_Gap(const ValidityCase* c) { return c->g->gap; }

double Bound_Brace_Walls(const ValidityCase* c) {
  const JointGeometryRecord* g = c->g;
  double t = 0.0;
  for (int k = 0; k < 2 && k < g->braceCount; ++k)
    t += Get_Member_Thickness(&g->braces[k].profile, g->plateOrientation);
  return t;
}

bool Has_KT_Side_Gaps(const JointGeometryRecord* g) { return Has_Gap_Middle_Brace(g); }
bool Has_Gap_Between_Braces_1_And_2(const ValidityCase* c) { return !Has_KT_Side_Gaps(c->g); }
bool Is_Brace_Of_Pair(const ValidityCase* c) { return c->k < 2; }

double Measure_Side_Gap(const ValidityCase* c) {
  assert(c->sideGap == 0 || c->sideGap == 1);
  double gaps[2];
  Get_KT_Side_Gaps(c->g, gaps);
  return gaps[c->sideGap];
}

double Bound_Pair_Walls(const ValidityCase* c) {
  const JointGeometryRecord* g = c->g;
  assert(c->other >= 0 && c->other < JOINT_BRACES);
  return Get_Member_Thickness(&g->braces[c->k].profile, g->plateOrientation) +
         Get_Member_Thickness(&g->braces[c->other].profile, g->plateOrientation);
}

// λov = q/p with q = -g and p = h_i/sin θ_i of the overlapping brace i,
// as the resistances take it, but unrounded: an overlap just short of 25 %
// must not keep the limit.
double Measure_Overlap_Ratio(const ValidityCase* c) {
  const double s = std::sin(c->g->braces[c->k].angle * M_PI / 180.0);
  return 100.0 * Validity_Ratio(-c->g->gap, Validity_Ratio(Brace_Height(c), s));
}

double Measure_Overlap_Width_Ratio(const ValidityCase* c) {
  const ProfileRecord* pj = &c->g->braces[1 - c->k].profile;
  return Validity_Ratio(Brace_Width(c), pj->type == PROFILE_CHS ? pj->h : pj->b_fo);
}

bool Is_Rectangular_Brace(const ValidityCase* c) {
  return std::fabs(Brace_Width(c) - Brace_Height(c)) > 0.001;
}

double Measure_Chord_Strength(const ValidityCase* c) { return c->g->chord.material.fy; }
double Measure_Brace_Strength(const ValidityCase* c) { return c->g->braces[c->k].profile.material.fy; }

// The overlapped brace of an overlapping brace's row, as a case of its own.
static ValidityCase Overlapped_Case(const ValidityCase* c) {
  assert(c->k == 0 || c->k == 1);
  ValidityCase j = *c;
  j.k = 1 - c->k;
  return j;
}
static double Wall_Strength(const ValidityCase* c) {
  return Brace_Wall(c) * c->g->braces[c->k].profile.material.fy;
}
double Measure_Overlapping_Width(const ValidityCase* c) { return Brace_Width(c); }
double Bound_Overlapped_Width(const ValidityCase* c) {
  const ValidityCase j = Overlapped_Case(c);
  return Brace_Width(&j);
}
double Measure_Overlapping_Wall_Strength(const ValidityCase* c) { return Wall_Strength(c); }
double Bound_Overlapped_Wall_Strength(const ValidityCase* c) {
  const ValidityCase j = Overlapped_Case(c);
  return Wall_Strength(&j);
}
