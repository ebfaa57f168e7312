/*
 * Binds the two fields of a popup list entry to their content names.
 */
#include "game/ui/PopupModel.h"

#include "engine/content/FieldTraits.h"
#include "engine/content/Template.h"

ENGINE_REGISTER_RECORD(PopupModel, void) {
  t.Field("template", &PopupModel::template_).Field("popupName", &PopupModel::popupName);
}
