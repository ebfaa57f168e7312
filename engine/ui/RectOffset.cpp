/*
 * Binds the four margins to their JSON keys, so content sets each side by name.
 */
#include "engine/ui/RectOffset.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_RECORD(engine::RectOffset, void) {
  using engine::RectOffset;
  t.Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
}
