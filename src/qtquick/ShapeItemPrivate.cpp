#include "ShapeItemPrivate.h"

#include "ShapeItem.h"

namespace qtshape {

void ShapeItemPrivate::Invalidate() { m_item.update(); }

// A scene graph item cannot paint outside its render pass: the next frame shows it.
void ShapeItemPrivate::Refresh() { m_item.update(); }

} // namespace qtshape
