#pragma once
// World sprites are drawn back to front by layer, then by order in layer; inside Characters, lower y
// is drawn in front (a customer behind a table is hidden by it). UI canvases draw after the world.
#include "engine/core/Enum.h"

namespace engine {
ENGINE_ENUM(SortingLayer, Background, Floor, Furniture, Characters, Effects, WorldLabels)
}
