/*
 * Registers three single-value asset types, each exposing its member to content under the name
 * "value".
 */
#include "game/data/ScalarAssets.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_ASSET(BooleanAsset, engine::Asset) { t.Field("value", &BooleanAsset::value); }
ENGINE_REGISTER_ASSET(FloatAsset, engine::Asset) { t.Field("value", &FloatAsset::value); }
ENGINE_REGISTER_ASSET(IntegerAsset, engine::Asset) { t.Field("value", &IntegerAsset::value); }
