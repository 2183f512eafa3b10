/*
 * Holds the text name of each shape type and each gradient fill direction in two tables indexed by
 * the enum values. Names are looked up in either direction through the NameTable helpers.
 */
#include "ShapeTypes.h"

#include "NameTable.h"

namespace shape {

namespace {

// Entries must stay in the enumerators' order, since a value's position here gives its name. The
// array length is kShapeTypeCount, so one name too many fails to compile.
constexpr std::array<std::string_view, kShapeTypeCount> kShapeNames = {
    "jstRectangle", "jstSquare", "jstRoundRect", "jstRoundSquare", "jstEllipse", "jstCircle",
    "jstValve", "jstValveUp", "jstHouse", "jstTriangleRight", "jstTriangleUp", "jstTriangleLeft",
    "jstTriangleDown", "jstArrowRight", "jstArrowUp", "jstArrowLeft", "jstArrowDown", "jstDiamond",
    "jstOctagon", "jstHexagon", "jstHexagonFlat", "jstUBarUp", "jstUBarLeft", "jstUBarDown",
    "jstUBarRight", "jstChairLeft", "jstChairRight", "jstBowlLeft", "jstBowlRight", "jstBowlDown",
    "jstBowlUp", "jstIBar", "jstHBar", "jst4Point", "jstWaggle", "jstCloudLeft", "jstCloudRight",
    "jstDoubleOval", "jstDoubleOvalV", "jstTorus", "jstFrame", "jstFrameNarrow", "jstLBarUpLeft",
    "jstLBarUpRight", "jstLBarLeft", "jstLBarRight", "jst2HoleHoriz", "jst2HoleVert",
    "jstCubeUpRight", "jstCubeUpLeft", "jstCubeDownRight", "jstCubeDownLeft", "jstCubeHalf",
    "jstRoofRight", "jstRoofLeft", "jstRoofFront", "jstRoofBack", "jstPyramid", "jstMoret", "jstZ",
    "jstN", "jstMatta", "jstPistacheTop", "jstPistacheBottom", "jstPistacheLeft", "jstPistacheRight",
    "jst1Hole", "jst1HoleBig", "jstflower",
};

// The same rule holds here against kFillDirectionCount.
constexpr std::array<std::string_view, kFillDirectionCount> kFillNames = {
    "jgdUp", "jgdDown", "jgdLeft", "jgdRight", "jgdRectOut", "jgdRectIn", "jgdHorizCenter",
    "jgdVertCenter", "jgdCircOut", "jgdCircIn", "jgdNWSE", "jgdNESW", "jgdSENW", "jgdSWNE",
    "jgdUright", "jgdULeft", "jgdUUp", "jgdUDown", "jgdRCMix", "jgdRCModulo", "jgdQuatro", "jgdDuo",
    "jgdLNE", "jgdLNW", "jgdUpDown", "jgdLeftRight",
};

} // namespace

std::optional<std::string_view> ShapeTypeName(TjvShapeType shape) { return NameAt(kShapeNames, shape); }
std::optional<std::string_view> FillDirectionName(TjvFillDirection direction)
{
    return NameAt(kFillNames, direction);
}
// Reads the same table as ShapeTypeName, so a name and its value stay paired only through their
// order here.
std::optional<TjvShapeType> ShapeTypeFromName(std::string_view name)
{
    return FindName<TjvShapeType>(kShapeNames, name);
}
std::optional<TjvFillDirection> FillDirectionFromName(std::string_view name)
{
    return FindName<TjvFillDirection>(kFillNames, name);
}

} // namespace shape
