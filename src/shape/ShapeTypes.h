#pragma once

#include "dockrunnershape/dockrunnershape_export.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace shape {

/// The 69 outlines, in their stored order. The names are the stored names,
/// lower-case `jstflower` included.
enum TjvShapeType : uint8_t {
    jstRectangle, jstSquare, jstRoundRect, jstRoundSquare, jstEllipse, jstCircle,
    jstValve, jstValveUp, jstHouse, jstTriangleRight, jstTriangleUp, jstTriangleLeft,
    jstTriangleDown, jstArrowRight, jstArrowUp, jstArrowLeft, jstArrowDown, jstDiamond,
    jstOctagon, jstHexagon, jstHexagonFlat, jstUBarUp, jstUBarLeft, jstUBarDown,
    jstUBarRight, jstChairLeft, jstChairRight, jstBowlLeft, jstBowlRight, jstBowlDown,
    jstBowlUp, jstIBar, jstHBar, jst4Point, jstWaggle, jstCloudLeft, jstCloudRight,
    jstDoubleOval, jstDoubleOvalV, jstTorus, jstFrame, jstFrameNarrow, jstLBarUpLeft,
    jstLBarUpRight, jstLBarLeft, jstLBarRight, jst2HoleHoriz, jst2HoleVert,
    jstCubeUpRight, jstCubeUpLeft, jstCubeDownRight, jstCubeDownLeft, jstCubeHalf,
    jstRoofRight, jstRoofLeft, jstRoofFront, jstRoofBack, jstPyramid, jstMoret, jstZ,
    jstN, jstMatta, jstPistacheTop, jstPistacheBottom, jstPistacheLeft, jstPistacheRight,
    jst1Hole, jst1HoleBig, jstflower,
};
/// How many outlines there are.
constexpr int kShapeTypeCount = jstflower + 1;
static_assert(kShapeTypeCount == 69, "an outline was added or lost");

/// The 26 gradient band layouts, in their stored order (`jgdUright` as stored).
enum TjvFillDirection : uint8_t {
    jgdUp, jgdDown, jgdLeft, jgdRight, jgdRectOut, jgdRectIn, jgdHorizCenter,
    jgdVertCenter, jgdCircOut, jgdCircIn, jgdNWSE, jgdNESW, jgdSENW, jgdSWNE,
    jgdUright, jgdULeft, jgdUUp, jgdUDown, jgdRCMix, jgdRCModulo, jgdQuatro, jgdDuo,
    jgdLNE, jgdLNW, jgdUpDown, jgdLeftRight,
};
/// How many band layouts there are.
constexpr int kFillDirectionCount = jgdLeftRight + 1;
static_assert(kFillDirectionCount == 26, "a band layout was added or lost");

/// Names of values inside the enumeration; nullopt for a value beyond it.
///@{
DOCKRUNNERSHAPE_EXPORT std::optional<std::string_view> ShapeTypeName(TjvShapeType shape);
DOCKRUNNERSHAPE_EXPORT std::optional<std::string_view> FillDirectionName(TjvFillDirection direction);
///@}

/// Exact, case-sensitive look-up of a stored name.
///@{
DOCKRUNNERSHAPE_EXPORT std::optional<TjvShapeType> ShapeTypeFromName(std::string_view name);
DOCKRUNNERSHAPE_EXPORT std::optional<TjvFillDirection> FillDirectionFromName(std::string_view name);
///@}

} // namespace shape
