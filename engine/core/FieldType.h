#pragma once
// The type-erased description of one kind of registered field: what it holds and the few accessors that
// reach it without knowing its C++ type. One FieldType exists per field type (made by FieldTypeOf<F>()
// in engine/core/Fields.h, where the types are known); the content reader (engine/content/FieldReader)
// and the copier (CopyField, below) work from it alone, compiled once.
//
// Kinds and what the accessors hold (the `target` type is T in Ref<T>, T*, a record T, unique_ptr<T>):
//   Integer, Real     setInteger / setReal write the number, converted to the field's own type;
//                     lowest / highest are that type's range
//   Bool, String,     the field is exactly bool, std::string, Vec2, Vec3, Color, ObjectRef
//   Vec2, Vec3,
//   Color, ObjectRef
//   Enum              setInteger writes the value's index; names() lists the value names
//   ComponentRef      Ref<T>: get / set the T* (as void*); findOn finds the first T on an object
//   AssetPointer      T* to an asset: get / set the T*; castAsset is dynamic_cast<T*>
//   Record            a registered record held by value (its fields through the registry)
//   OwnedRecord       std::unique_ptr<T>: get / set (set takes ownership); dynamicType is typeid(*ptr)
//   List              std::vector<element>: count, resize, clear, at
// `assign` copies a whole field of this type (every kind but OwnedRecord, which is not copyable).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Asset;
class CloneContext;
class SceneObject;

enum class FieldKind {
  Integer,
  Real,
  Bool,
  String,
  Enum,
  Vec2,
  Vec3,
  Color,
  ObjectRef,
  ComponentRef,
  AssetPointer,
  Record,
  OwnedRecord,
  List
};

struct FieldType {
  FieldKind kind = FieldKind::Integer;
  const char* expected = "";  // what the content must give, for error messages
  std::type_index target = typeid(void);
  void (*assign)(void* field, const void* from) = nullptr;

  // Integer, Real, Enum
  double lowest = 0.0;
  double highest = 0.0;
  bool isFloat32 = false;
  void (*setInteger)(void* field, int64_t value) = nullptr;
  void (*setReal)(void* field, double value) = nullptr;
  const std::vector<std::string_view>& (*names)() = nullptr;

  // ComponentRef, AssetPointer, OwnedRecord
  const void* (*get)(const void* field) = nullptr;
  void (*set)(void* field, void* target) = nullptr;
  void* (*findOn)(SceneObject& object) = nullptr;
  void* (*castAsset)(Asset* asset) = nullptr;
  std::type_index (*dynamicType)(const void* field) = nullptr;

  // List
  const FieldType* element = nullptr;
  size_t (*count)(const void* field) = nullptr;
  void (*resize)(void* field, size_t count) = nullptr;
  void (*clear)(void* field) = nullptr;
  void* (*at)(void* field, size_t index) = nullptr;
};

// Copies a field of `type` from `source` to `target`, pointing references into the copied subtree at
// the copies (a template copy's own references stay inside the copy).
void CopyField(const FieldType& type, const void* source, void* target, CloneContext& ctx);

}  // namespace engine
