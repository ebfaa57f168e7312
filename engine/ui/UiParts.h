#pragma once
// The UI components found on one object, cached by its RectTransform so that the per-frame layout,
// drawing and hit-test passes do not search the object's components again and again.
//
// Why raw pointers are safe here: components are never removed from an object on their own; they
// live exactly as long as their object, and so as long as the RectTransform holding this cache. The
// cache is rebuilt whenever the object's component count changes.
#include <cstddef>
#include <vector>

namespace engine {

class SceneObject;
class Component;
class Canvas;
class Button;
class CanvasGroup;
class RectMask2D;
class LayoutGroup;
class ContentSizeFitter;
class LayoutElement;
class RaycastTarget;
class PointerHandler;
class Image;
class Text;

struct UiParts {
  Canvas* canvas = nullptr;
  Button* button = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  RectMask2D* rectMask = nullptr;
  LayoutGroup* layoutGroup = nullptr;
  ContentSizeFitter* fitter = nullptr;
  LayoutElement* layoutElement = nullptr;
  RaycastTarget* raycastTarget = nullptr;
  // Images and texts in component order (drawn in that order).
  std::vector<Component*> graphics;
  // For each of `graphics`, the Image it is, or nullptr for a Text.
  std::vector<Image*> graphicImages;
  // Every pointer-event receiver on the object, in component order.
  std::vector<PointerHandler*> handlers;

  size_t componentCount = static_cast<size_t>(-1);  // the count this cache was built for

  void Refresh(const SceneObject& object);
};

}  // namespace engine
