/*
 * Hands the listed UI classes to RegisterClass in a single call, so that content can refer to them
 * by name. Naming a class as a template argument needs its declaration in scope, which is why each
 * one below has its header included above.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TouchCamera.h"
#include "engine/ui/TouchInputController.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// A further UI class that content should name needs its own line here as well as its header. The
// list is alphabetical, which makes a missing entry easy to spot.
void RegisterUiTypes() {
  RegisterClass<Button>();
  RegisterClass<Canvas>();
  RegisterClass<CanvasGroup>();
  RegisterClass<ContentSizeFitter>();
  RegisterClass<EventTrigger>();
  RegisterClass<GridLayoutGroup>();
  RegisterClass<HorizontalLayoutGroup>();
  RegisterClass<LayoutElement>();
  RegisterClass<LayoutGroup>();
  RegisterClass<LinearLayoutGroup>();
  RegisterClass<PointerHandler>();
  RegisterClass<RaycastTarget>();
  RegisterClass<RectMask2D>();
  RegisterClass<RectOffset>();
  RegisterClass<RectTransform>();
  RegisterClass<SafeArea>();
  RegisterClass<ScrollRect>();
  RegisterClass<TouchCamera>();
  RegisterClass<TouchInputController>();
  RegisterClass<VerticalLayoutGroup>();
}

}  // namespace engine
