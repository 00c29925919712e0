// Print-list lines of the joint checks as the tests expect them: passed,
// failed, purple and advice lines, and the closing line of a violated
// range of validity.
#pragma once

#include <string>

#include "joint_fixture.h"
#include "stahl_ec3/profil_values.h"

inline const std::string kPurpleOn = "\xCE{C 1 165 75 165}";

inline std::string Ok_Line(const std::string& text) { return text + "  " + kOk + "\n"; }
inline std::string Failed_Line(const std::string& text) {
  return kRedOn + text + kColourOff + " " + kFailed + "\n";
}
inline std::string Purple_Line(const std::string& text) {
  return kPurpleOn + text + kColourOff + "\n";
}
inline std::string Advice_Line(const std::string& text) {
  return kPurpleOn + text + " !" + kColourOff + "\n";
}
inline const std::string kRangeViolated = Failed_Line("G\x81ltigkeitsbereich nicht eingehalten");
// The red line of a joint that no table verifies, and after it, on a
// channel chord, why (the computation a T or Y joint, or braces that are
// no hollow sections) and what helps.
inline const std::string kNotVerifiable =
    Failed_Line("Der Hohlprofilknoten kann nicht nach EC 3-1-8, Kap.7 nachgewiesen werden");
inline const std::string kChannelTJointReason =
    "Grund: EC 3-1-8, Tabelle 7.24 regelt auf einem Gurt aus U-Profil nur K- und N-Knoten mit Streben aus "
    "Hohlprofil, keinen T-/Y-Knoten\n";
inline const std::string kChannelBracesReason =
    "Grund: EC 3-1-8, Tabelle 7.24 regelt auf einem Gurt aus U-Profil nur Streben aus Hohlprofil\n";
inline const std::string kChannelChordRemedy =
    "Abhilfe: ein K- oder N-Knoten mit Streben aus Hohlprofil, deren Normalkr\x84" "fte entgegengesetzt gerichtet "
    "sind und deren Komponenten senkrecht zum Gurt |N\xCE\\i,Ed\xCEr|\xCE/.\xCErsin(\xB0\xCE\\i\xCEr) sich bis auf "
    "20 % ausgleichen, oder ein Gurt aus Hohl- oder I-Profil\n";
// A plate chord, which no table verifies: the red line, why and what helps.
inline const std::string kPlateChordNotVerifiable =
    kNotVerifiable + "Grund: EC 3-1-8, Kap. 7 enth\x84lt keine Formeln f\x81r einen Gurt aus Blech\n"
                     "Abhilfe: ein Gurt aus Hohl-, I- oder U-Profil\n";
// The verdicts of the final result: the capacity not ensured, a broken
// range of validity, and the red line of a proof that could not verify
// the combinations named.
inline const std::string kCapacityFailed = kRedOn + "Tragf\x84higkeit nicht gew\x84hrleistet !!" + kColourOff;
inline const std::string kOutside =
    kRedOn + "\xCEHG\x81ltigkeitsbereich der Tabelle nicht eingehalten !!" + kColourOff;
// The verdict of a joint whose ranges alone were checked ("NUR
// Gültigkeitsbereich der Tabellen überprüfen").
inline const std::string kRangesOnly = kRedOn +
                                       "\xCEH" "Anschlusstragf\x84higkeit nicht nachgewiesen (NUR G\x81ltigkeitsbereich "
                                       "der Tabellen \x81" "berpr\x81" "ft) !!" + kColourOff;
// The verdict of a proof whose joint check was off: its welds and cross
// sections prove only themselves.
inline const std::string kJointOff = kRedOn +
                                     "\xCEH" "Anschlusstragf\x84higkeit nicht nachgewiesen (Knotennachweis "
                                     "ausgeschaltet) !!" + kColourOff;
// The verdict of a proof provided of the joint checked alone, its welds
// and cross sections switched off.
inline const std::string kPassedJointAlone =
    kBlueOn + "Nachweis erbracht (ohne Schwei\xE1naht- und Querschnittsnachweise)" + kColourOff;
inline std::string Incomplete(const std::string& cases) {
  return kRedOn + "\xCEHNachweis unvollst\x84ndig: " + cases + " nicht ermittelbar !!" + kColourOff;
}
// The total line of combination k that could not be determined, naming why.
inline std::string Not_Determinable_Total(int k, const std::string& reason) {
  return "\xCE_Gesamt:\xCEr U\xCE\\Lk" + std::to_string(k) + "\xCEr nicht ermittelbar (" + reason + ")  " + kNotOk +
         "\n";
}
// Subscripts: "x" + Sub("0") is x with the subscript 0.
inline std::string Sub(const std::string& index) { return "\xCE\\" + index + "\xCEr"; }
// A KT joint's brace n split by its sign groups: the sum of its shares
// "Strebe n:  U_n = U_n,KT + U_n,T = <numbers>" and the larger of it and
// the whole forces' "Strebe n:  U_n = max(U_n (ganze Kräfte), U_n,KT +
// U_n,T) = <numbers>", the numbers with their verdict.
inline std::string KT_Share_Sum_Line(int n, const std::string& numbers) {
  const std::string i = std::to_string(n);
  return "Strebe " + i + ":  U" + Sub(i) + " = U" + Sub(i + ",KT") + " + U" + Sub(i + ",T") + " = " + numbers + "\n";
}
inline std::string KT_Larger_Line(int n, const std::string& numbers) {
  const std::string i = std::to_string(n);
  return "Strebe " + i + ":  U" + Sub(i) + " = max(U" + Sub(i) + " (ganze Kr\x84" "fte), U" + Sub(i + ",KT") + " + U" +
         Sub(i + ",T") + ") = " + numbers + "\n";
}
// The line of the 0.9 of high-strength steel: the yield strength's index
// ("y", "y0", "y2"), the reduced symbol and its value with its unit.
inline std::string High_Strength_Line(const std::string& index, const std::string& symbol,
                                      const std::string& value) {
  return "f" + Sub(index) + " > 355 N/mm\xFD: " + symbol + kDot + "0.9 = " + value + "\n";
}
// The 0.9 line of the chord's plastic resistances: N and V each as
// "value·0.9 = reduced" in kN.
inline std::string Chord_High_Strength_Line(const std::string& index, const std::string& N, const std::string& V) {
  return High_Strength_Line(index, "N" + Sub("pl,0,Rd"), N + " kN,  V" + Sub("pl,0,Rd") + kDot + "0.9 = " + V + " kN");
}
// The line of the chord's utilisation divided by the 0.9.
inline std::string Reduced_U0_Line(const std::string& index, const std::string& value) {
  return "f" + Sub(index) + " > 355 N/mm\xFD: U" + Sub("0") + "/0.9 = " + value + "\n";
}
// Brace 1's resistance line up to its formula, its utilisation line up to
// its value with the force and the resistance it divides (kN), and the 0.9
// line of its resistance with the value in kN (none for an empty one).
inline const std::string kBrace1Resistance = "Tragf\x84higkeit: N" + Sub("1,Rd") + " = ";
inline std::string Brace1_Utilisation(const std::string& N, const std::string& NRd) {
  return "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") + " = " + N + "/" + NRd;
}
inline std::string Brace1_High_Strength_Line(const std::string& value) {
  return value.empty() ? "" : High_Strength_Line("y", "N" + Sub("1,Rd"), value + " kN");
}

// The profile with its section values computed, as the data check leaves
// them.
inline ProfileRecord Computed(ProfileRecord p) {
  Calc_Profile_Section_Values(&p, nullptr, 0, nullptr);
  return p;
}

// The lines of text (each ended by "\n") as the print list holds them,
// each after the indent.
inline std::string Indented_Lines(const std::string& text) {
  std::string lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    const size_t stop = end == std::string::npos ? text.size() : end + 1;
    lines += " " + text.substr(start, stop - start);
    start = stop;
  }
  return lines;
}
// True when the lines of text stand in the print list one after the
// other, each a line of its own.
inline bool Has_Lines(const std::string& printed, const std::string& text) {
  return printed.find(Indented_Lines(text)) != std::string::npos;
}
// How often they stand there.
inline int Count_Lines(const std::string& printed, const std::string& text) {
  const std::string lines = Indented_Lines(text);
  int n = 0;
  for (size_t at = printed.find(lines); at != std::string::npos; at = printed.find(lines, at + 1)) ++n;
  return n;
}
