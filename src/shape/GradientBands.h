#pragma once

#include "GradientFill.h"

namespace shape::gradient {

// The band routines, one per family of directions. FillGradient calls each
// with the fill's colours and steps set up and the pen solid in pmCopy mode.

// Gradient.cpp: rectangles, ellipses, centre lines, round rectangles.
void FillRectBands(const GradientFill& f);
void FillEllipseBands(const GradientFill& f);
void FillHorizCenter(const GradientFill& f);
void FillVertCenter(const GradientFill& f);
void FillRCMix(const GradientFill& f);
void FillRCModulo(const GradientFill& f);

// GradientBands.cpp: diagonals, U shapes, quarters and halves, L shapes, splits.
void FillNWSE(const GradientFill& f);
void FillNESW(const GradientFill& f);
void FillSENW(const GradientFill& f);
void FillSWNE(const GradientFill& f);
void FillURight(const GradientFill& f);
void FillULeft(const GradientFill& f);
void FillUUp(const GradientFill& f);
void FillUDown(const GradientFill& f);
void FillQuatro(const GradientFill& f);
void FillDuo(const GradientFill& f);
void FillLNE(const GradientFill& f);
void FillLNW(const GradientFill& f);
void FillUpDown(const GradientFill& f);
void FillLeftRight(const GradientFill& f);

} // namespace shape::gradient
