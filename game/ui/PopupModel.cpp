/*
 * Binds an entry's two members to their content keys; the member is `template_` because `template`
 * is a C++ keyword.
 */
#include "game/ui/PopupModel.h"

#include "engine/content/Template.h"
#include "engine/core/Fields.h"

ENGINE_REGISTER_RECORD(PopupModel, void) {
  t.Field("template", &PopupModel::template_).Field("popupName", &PopupModel::popupName);
}
