/*
 * Registers the two fit modes as content fields, one for each axis.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(engine::ContentSizeFitter, void) {
  using engine::ContentSizeFitter;
  t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
}
