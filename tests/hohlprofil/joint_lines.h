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
// Subscripts: "x" + Sub("0") is x with the subscript 0.
inline std::string Sub(const std::string& index) { return "\xCE\\" + index + "\xCEr"; }

// The profile with its section values computed, as the data check leaves
// them.
inline ProfileRecord Computed(ProfileRecord p) {
  Calc_Profile_Section_Values(&p, nullptr, 0, nullptr);
  return p;
}

// True when the lines of text (each ended by "\n") stand in the print list
// one after the other, each a line of its own.
inline bool Has_Lines(const std::string& printed, const std::string& text) {
  std::string lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    const size_t stop = end == std::string::npos ? text.size() : end + 1;
    lines += " " + text.substr(start, stop - start);
    start = stop;
  }
  return printed.find(lines) != std::string::npos;
}
