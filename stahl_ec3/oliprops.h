// Print control of the joint proof: what the print list contains and in how
// much detail (the joint graphic and its scale, the blocks of the input
// echo, the result mode with its detailed load combination, intermediate
// results, sketches, section numbering, the tolerance of the final result
// and a remark that heads the proof).
#pragma once

// Result modes.
enum {
  PRINT_RESULTS_MINIMAL = 0,     // "minimal"
  PRINT_RESULTS_STANDARD = 1,    // "standard"
  PRINT_RESULTS_DETAILED = 2,    // "ausführlich"
  PRINT_RESULTS_TABULAR = 3,     // "tabellarisch"
  PRINT_RESULTS_GOVERNING = 4,   // "maßgebende Lastkombination"
};

struct PrintControlRecord {
  int graphic;              // "Grafik"
  int additionalInfo;       // "zusätzliche Informationen"
  int partialFactors;       // "Materialsicherheitsbeiwerte"
  int inputParameters;      // "Eingabeparameter"
  int annexParameters;      // "Parameter des nationalen Anhangs"
  int rules;                // "Vorschriften"
  int designValues;         // "Bemessungsgrößen"
  int intermediateResults;  // "Zwischenergebnisse"
  int sketches;             // "Erläuterungsskizzen"
  int resultMode;           // PRINT_RESULTS_*
  int detailedCase;         // 0 none, 1 the governing combination, -n combination n
  int noNumbering;          // "Abschnittsnummerierung unterdrücken"
  int photorealistic;       // "fotorealistische Darstellung"
  double scale;             // n of the graphic's scale 1 : n, 0 = automatic
  double tolerance;         // percent allowed above 1 in the final result, 0 to 10
  char* remark;             // "Vorbemerkungen": owned, zero-terminated, or null
};
