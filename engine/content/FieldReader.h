#pragma once
// How each kind of registered field (engine/core/FieldType.h) is read from content JSON. Only the
// content loader includes this; the JSON forms are listed in engine/core/Fields.h.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LoadContext;
struct FieldType;
struct TypeInfo;

// Reads `value` into the field at `field`, of `type`. Reference fields are resolved later (through
// ctx.Defer), once the whole template exists. False (with the error in `ctx`) when `value` does not fit.
bool ReadField(const FieldType& type, void* field, const nlohmann::json& value, LoadContext& ctx);
// Reads the object `value`'s keys into the fields of `object` (an object of `type`); "class" is skipped
// and any other key that is no field of the type is an error.
bool ReadRecordFields(const TypeInfo& type, void* object, const nlohmann::json& value, LoadContext& ctx);

// Fails `ctx` with "expected <expected>, got <what value is>".
bool Expect(LoadContext& ctx, const char* expected, const nlohmann::json& got);

}  // namespace engine
