/*
 * Refresh rebuilds the cache in one pass over an object's components. For the single-pointer
 * fields the first match in component order wins, while graphics and pointer handlers are
 * collected in full. One component can fill several fields, since each cast is tried
 * independently.
 */
#include "engine/ui/UiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

// Starting from an empty value keeps a repeated refresh from appending to the old lists or holding
// on to earlier first matches.
void UiParts::Refresh(const SceneObject& object) {
  *this = UiParts{};
  componentCount = object.ComponentCount();
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.ComponentAt(i);
    if (!canvas) canvas = dynamic_cast<Canvas*>(c);
    if (!button) button = dynamic_cast<Button*>(c);
    if (!canvasGroup) canvasGroup = dynamic_cast<CanvasGroup*>(c);
    if (!rectMask) rectMask = dynamic_cast<RectMask2D*>(c);
    if (!layoutGroup) layoutGroup = dynamic_cast<LayoutGroup*>(c);
    if (!fitter) fitter = dynamic_cast<ContentSizeFitter*>(c);
    if (!layoutElement) layoutElement = dynamic_cast<LayoutElement*>(c);
    if (!raycastTarget) raycastTarget = dynamic_cast<RaycastTarget*>(c);
    if (auto* image = dynamic_cast<Image*>(c)) {
      graphics.push_back(c);
      graphicImages.push_back(image);
    } else if (dynamic_cast<Text*>(c)) {
      graphics.push_back(c);
      // The null entry keeps graphicImages index for index in step with graphics.
      graphicImages.push_back(nullptr);
    }
    if (auto* h = dynamic_cast<PointerHandler*>(c)) handlers.push_back(h);
  }
}

}  // namespace engine
