#pragma once
// One entry of the popup list: which template makes the popup of a name. Authored on the popup
// manager, one per popup name that can be created (HOME has none: the home overlay is in the scene).
#include "engine/core/Reflection.h"
#include "game/ui/PopupName.h"

namespace engine {
class Template;
}

class PopupModel {
  ENGINE_REFLECT(PopupModel)

 public:
  PopupModel() = default;
  PopupModel(engine::Template* tpl, ::PopupName name) : template_(tpl), popupName(name) {}

  engine::Template* Template() const { return template_; }
  void SetTemplate(engine::Template* v) { template_ = v; }
  ::PopupName PopupName() const { return popupName; }
  void SetPopupName(::PopupName v) { popupName = v; }

 private:
  engine::Template* template_ = nullptr;  // "template" in content
  ::PopupName popupName = ::PopupName::HOME;
};
