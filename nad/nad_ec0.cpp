// EN 1990 annex block (keeps the partial and combination factors of actions).
#include "nad/nad_ec0.h"

#include <cstring>

#include "nad/nad_search.h"

constexpr int EC0_VERSION = 5;
constexpr int ROAD_TRAFFIC_ROW = 6;  // of the bridge actions
constexpr int FOOTBRIDGE_ROW = 7;

static const char Load_Factor_Heading[] = " Lastfaktoren";
static const char Record_Stop[] = "#NAD";

// EN 1990 A1.3 and A1.4 with the national rows for liquid pressure and
// restraint.  [action][situation][sup, inf]
static const double Building_Factors[NAD_EC0_BUILDING_ACTIONS][NAD_EC0_SITUATIONS][2] = {
    {{1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}},  // ständige Lasten
    {{1.50, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // veränderliche Lasten
    {{1.35, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // Flüssigkeitsdruck/Maschinenlasten
    {{1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // Zwang
    {{1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}},  // Vorspannung
    {{0.00, 0.00}, {1.00, 1.00}, {0.00, 0.00}, {0.00, 0.00}},  // außergewöhnliche Einwirkungen
    {{0.00, 0.00}, {0.00, 0.00}, {1.00, 1.00}, {0.00, 0.00}},  // Erdbeben
};

// EN 1990 Table A1.1 with the national rows: psi0, psi1, psi2, psi2,E.
static const double Building_Psi[NAD_EC0_BUILDING_ROWS][4] = {
    {0.70, 0.50, 0.30, 0.30},  // Wohn-, Büroräume
    {0.70, 0.70, 0.60, 0.60},  // Versammlungs-, Verkaufsräume
    {1.00, 0.90, 0.80, 0.80},  // Lagerräume
    {0.70, 0.70, 0.60, 0.60},  // Fahrzeuge bis 30 kN
    {0.70, 0.50, 0.30, 0.30},  // Fahrzeuge bis 160 kN
    {0.00, 0.00, 0.00, 0.00},  // Dächer
    {0.50, 0.20, 0.00, 0.50},  // Schnee/Eis bis 1000 m
    {0.70, 0.50, 0.20, 0.50},  // Schnee/Eis über 1000 m
    {0.60, 0.20, 0.00, 0.00},  // Wind
    {0.60, 0.50, 0.00, 0.00},  // Temperatur
    {1.00, 1.00, 1.00, 1.00},  // Baugrundsetzungen
    {0.80, 0.70, 0.50, 0.50},  // sonstige Einwirkungen
};

// EN 1990 A2.3 and A2.4 with the national rows.  [action][situation][sup, inf]
static const double Bridge_Factors[NAD_EC0_BRIDGE_ACTIONS][NAD_EC0_SITUATIONS][2] = {
    {{1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}},  // ständige Lasten
    {{1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}},  // Vorspannung linear
    {{1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}},  // Vorspannung nichtlinear
    {{1.20, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}},  // Vorspannung lokal
    {{1.20, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // Setzung linear
    {{1.35, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // Setzung nichtlinear
    {{1.50, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // Straßenverkehr
    {{1.50, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // Fußgängerverkehr
    {{1.45, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // Schienenverkehr Lastgruppe 11 bis 31
    {{1.20, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // Schienenverkehr Lastgr. 16, 17, SW/2
    {{1.50, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // veränderliche Lasten
    {{1.50, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // Bauausführung
    {{1.50, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // Temperatur
    {{0.00, 0.00}, {0.00, 0.00}, {0.00, 0.00}, {0.00, 0.00}},  // außergewöhnliche Einwirkungen
    {{0.00, 0.00}, {0.00, 0.00}, {0.00, 0.00}, {0.00, 0.00}},  // Erdbeben
};

// EN 1990 Table A2.1 (road bridges): psi0, psi1, psi2.
static const double Road_Psi[NAD_EC0_ROAD_ROWS][3] = {
    {0.75, 0.75, 0.00}, {0.40, 0.40, 0.00}, {0.40, 0.40, 0.00}, {0.00, 0.75, 0.00},
    {0.00, 0.00, 0.00}, {0.00, 0.40, 0.00}, {0.00, 0.00, 0.00}, {0.00, 0.00, 0.00},
    {0.60, 0.20, 0.00}, {0.80, 0.00, 0.00}, {1.00, 0.00, 0.00}, {0.60, 0.60, 0.50},
    {0.80, 0.00, 0.00}, {1.00, 0.00, 1.00},
};

// EN 1990 Table A2.2 (footbridges).
static const double Foot_Psi[NAD_EC0_FOOT_ROWS][3] = {
    {0.40, 0.40, 0.00}, {0.00, 0.00, 0.00}, {0.00, 0.00, 0.00}, {0.30, 0.20, 0.00},
    {0.60, 0.60, 0.50}, {0.80, 0.00, 0.00}, {1.00, 0.00, 1.00},
};

// EN 1990 Table A2.3 (railway bridges); the negative psi1 of rows 1, 2 and 9
// marks that the multiple-track factors apply.
static const double Rail_Psi[NAD_EC0_RAIL_ROWS][3] = {
    {0.80, -0.10, 0.00}, {0.80, -0.10, 0.00}, {0.00, 1.00, 0.00}, {1.00, 0.00, 0.00},
    {1.00, 1.00, 0.00},  {1.00, 0.80, 0.00},  {0.80, 0.50, 0.00}, {1.00, 1.00, 0.00},
    {0.80, -0.20, 0.00}, {0.80, 0.50, 0.00},                                        // rows 1 to 10
    {0.80, 0.80, 0.00},  {0.80, 0.80, 0.00},  {0.80, 0.80, 0.00}, {0.80, 0.80, 0.00},
    {0.80, 0.80, 0.00},  {0.80, 0.80, 0.00},  {0.80, 0.80, 0.00},                    // gr11 to gr17
    {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00}, {0.80, 0.70, 0.00},
    {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00},                                         // gr21 to gr27
    {0.80, 0.60, 0.00},  {0.80, 0.50, 0.00},  {0.80, 0.50, 0.00}, {0.75, 0.50, 0.00},
    {1.00, 0.00, 0.00},  {0.60, 0.60, 0.50},  {0.80, 0.00, 0.00}, {1.00, 0.00, 1.00},
};

static const double Track_Psi[3] = {0.80, 0.70, 0.60};

NadEC0Block* Init_NAD_EC0_Block(NadEC0Block* b) {
  if (!b) return nullptr;
  b->version = 0;
  for (int s = 0; s < NAD_EC0_SITUATIONS; ++s) {
    for (int a = 0; a < NAD_EC0_BUILDING_ACTIONS; ++a)
      for (int k = 0; k < 2; ++k) b->building[s][a][k] = Building_Factors[a][s][k];
    for (int a = 0; a < NAD_EC0_BRIDGE_ACTIONS; ++a)
      for (int k = 0; k < 2; ++k) b->bridge[s][a][k] = Bridge_Factors[a][s][k];
  }
  std::memcpy(b->buildingPsi, Building_Psi, sizeof Building_Psi);
  std::memcpy(b->roadPsi, Road_Psi, sizeof Road_Psi);
  std::memcpy(b->footPsi, Foot_Psi, sizeof Foot_Psi);
  std::memcpy(b->railPsi, Rail_Psi, sizeof Rail_Psi);
  std::memcpy(b->tracks, Track_Psi, sizeof Track_Psi);
  return b;
}

static void Write_Triples(FILE* file, const double (*rows)[3], int count) {
  for (int r = 0; r < count; ++r)
    std::fprintf(file, " %.2f %.2f %.2f\n", rows[r][0], rows[r][1], rows[r][2]);
}

int Write_NAD_EC0_Block(FILE* file, const NadEC0Block* b) {
  if (!file || !b) return 0;
  for (const auto& situation : b->building)
    for (const auto& pair : situation) std::fprintf(file, " %.2f %.2f\n", pair[0], pair[1]);
  for (const auto& row : b->buildingPsi)
    std::fprintf(file, " %.2f %.2f %.2f\n", row[0], row[1], row[2]);
  std::fprintf(file, " %d\n", EC0_VERSION);
  for (const auto& situation : b->bridge)
    for (const auto& pair : situation) std::fprintf(file, " %.2f %.2f\n", pair[0], pair[1]);
  Write_Triples(file, b->roadPsi, NAD_EC0_ROAD_ROWS);
  Write_Triples(file, b->footPsi, NAD_EC0_FOOT_ROWS);
  Write_Triples(file, b->railPsi, NAD_EC0_RAIL_ROWS);
  Write_Triples(file, &b->tracks, 1);
  int result = 0;
  for (const auto& row : b->buildingPsi) result = std::fprintf(file, " %.2f", row[3]);
  return result;  // no line end: the file frame writes the next section's blank lines
}

// Every factor is written with two decimals: one read is taken as those
// write it back (1.355 is the 1.35 or 1.36 that the file would keep), so
// that a section read and written again keeps its values.
static int Read_Factors(FILE* file, std::initializer_list<double*> targets) {
  return Read_NAD_Doubles_As(file, "%.2f", targets);
}

static int Read_Pairs(FILE* file, double (*pairs)[2], int count) {
  for (int i = 0; i < count; ++i)
    if (!Read_Factors(file, {&pairs[i][0], &pairs[i][1]})) return 0;
  return 1;
}

static int Read_Triples(FILE* file, double (*rows)[3], int count) {
  for (int i = 0; i < count; ++i)
    if (!Read_Factors(file, {&rows[i][0], &rows[i][1], &rows[i][2]})) return 0;
  return 1;
}

// The bridge factors of a section before version 4, which had no
// "Fußgängerverkehr" row: that row takes the "Straßenverkehr" pair.
static int Read_Bridge_Factors_Without_Footbridges(FILE* file, NadEC0Block* b) {
  for (auto& situation : b->bridge) {
    if (!Read_Pairs(file, situation, FOOTBRIDGE_ROW)) return 0;
    if (!Read_Pairs(file, situation + FOOTBRIDGE_ROW + 1, NAD_EC0_BRIDGE_ACTIONS - FOOTBRIDGE_ROW - 1))
      return 0;
    situation[FOOTBRIDGE_ROW][0] = situation[ROAD_TRAFFIC_ROW][0];
    situation[FOOTBRIDGE_ROW][1] = situation[ROAD_TRAFFIC_ROW][1];
  }
  return 1;
}

// 1 when everything the section holds was read.
static int Read_EC0_Body(FILE* file, NadEC0Block* b, int oldVersion) {
  const int situations = oldVersion == 0 ? 1 : NAD_EC0_SITUATIONS;
  for (int s = 0; s < situations; ++s)
    if (!Read_Pairs(file, b->building[s], NAD_EC0_BUILDING_ACTIONS)) return 0;
  for (auto& row : b->buildingPsi)
    if (!Read_Factors(file, {&row[0], &row[1], &row[2]})) return 0;
  b->version = 2;
  if (!NAD_Number_Follows(file)) return 1;  // an old section ends here
  if (!Read_NAD_Ints(file, {&b->version})) return 0;
  if (b->version >= 4) {
    for (auto& situation : b->bridge)
      if (!Read_Pairs(file, situation, NAD_EC0_BRIDGE_ACTIONS)) return 0;
  } else if (!Read_Bridge_Factors_Without_Footbridges(file, b)) {
    return 0;
  }
  if (!Read_Triples(file, b->roadPsi, NAD_EC0_ROAD_ROWS) ||
      !Read_Triples(file, b->footPsi, NAD_EC0_FOOT_ROWS) ||
      !Read_Triples(file, b->railPsi, NAD_EC0_RAIL_ROWS) ||
      !Read_Triples(file, &b->tracks, 1))
    return 0;
  if (b->version >= 5)
    for (auto& row : b->buildingPsi)
      if (!Read_Factors(file, {&row[3]})) return 0;
  return 1;
}

int Read_NAD_EC0_Block(FILE* file, NadEC0Block* b, int status) {
  if (!file || !b) return 0;
  int oldVersion = 1;
  if (status == 0 && Find_Block_Keyword(file, Load_Factor_Heading, Record_Stop, &oldVersion) != 1) {
    if (NadTraceSwitch) std::printf(" EC0:            (failed)\n");
    return 0;
  }
  const int complete = Read_EC0_Body(file, b, oldVersion);
  if (NadTraceSwitch) std::printf(" EC0: version=%2d  (ok)\n", oldVersion);
  return complete;
}

// A table compared as one run of its doubles.
static int Table_Differs(const void* a, const void* b, std::size_t bytes) {
  const double* x = static_cast<const double*>(a);
  const double* y = static_cast<const double*>(b);
  for (std::size_t i = 0; i < bytes / sizeof(double); ++i)
    if (NAD_Values_Differ(x[i], y[i])) return 1;
  return 0;
}

int Compare_NAD_EC0_Blocks(const NadEC0Block* a, const NadEC0Block* b) {
  if (!a || !b) return 1;
  return Table_Differs(a->building, b->building, sizeof a->building) ||
         Table_Differs(a->buildingPsi, b->buildingPsi, sizeof a->buildingPsi) ||
         Table_Differs(a->bridge, b->bridge, sizeof a->bridge) ||
         Table_Differs(a->roadPsi, b->roadPsi, sizeof a->roadPsi) ||
         Table_Differs(a->footPsi, b->footPsi, sizeof a->footPsi) ||
         Table_Differs(a->railPsi, b->railPsi, sizeof a->railPsi) ||
         Table_Differs(a->tracks, b->tracks, sizeof a->tracks);
}

void Copy_NAD_EC0_Block(NadEC0Block* to, const NadEC0Block* from) {
  if (!to || !from) return;
  const int version = to->version;
  *to = *from;
  to->version = version;
}
