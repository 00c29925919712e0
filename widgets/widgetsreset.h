// The widgets layer's state as at the start of a run, in one call.
#pragma once

// The sketch palette and its field-id table, the plot colours, the level
// colours and the world transform of dialog drawing: back to their start
// values.
void Reset_Widgets_Layer(void);
