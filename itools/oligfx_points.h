// Point symbols of the print-list graphic: hatched blocks with a dash-dot
// axis facing left (kind 0) or right (1), a hexagon with a cross (2) or
// with an inner hexagon (3), a shaft of length e with two end marks, with
// (4) or without (5) a hook, and a cross with a filled dot, with (6) or
// without (7) a hook.
//
// One graphic group each.  The symbol chooses the plot file's pen, line
// type and filling for its shapes, so that the plot gets the same hatching;
// filled shapes are written while fill patterns are on.  In a window whose
// y1 is not below its y2 the symbol is flipped.  Sizes are drawing units.
#pragma once

// reserved is not used; a kind outside 0 .. 7 writes only the group and its
// line width.
void Draw_OLI_Point_Symbol(int reserved, int kind, double d, double x, double y, double e);
