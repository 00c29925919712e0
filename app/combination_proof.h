// The proof of one load combination alone, which the results page shows:
// written into a print list of its own beside the component's files
// ("_NN_LK.OLI"), so that the component's print list keeps the complete
// proof; removed at the end of the run with the other working files.
#pragma once

// The tail of that print list's name after the base and file id.
inline constexpr char COMBINATION_PROOF_TAIL[] = "_LK.OLI";

// Writes the proof of load combination k (1-based) of the shell's joint in
// detail (no graphic, no input echo) and shows it in the viewer.  A print
// list that could not be written is said so and not shown.
void Show_Load_Combination_Print_List(int k);
// Removes that print list and the PDF the viewer made of it.
void Remove_Load_Combination_Print_List(void);
