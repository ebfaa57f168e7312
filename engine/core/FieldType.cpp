/*
 * Copies one registered field according to its kind, using only the accessors in its FieldType.
 * Lists recurse for each element and records go through their TypeInfo, with the same CloneContext
 * handed down so that nested references can be mapped too.
 */
#include "engine/core/FieldType.h"

#include "engine/core/CloneContext.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"

namespace engine {

void CopyField(const FieldType& type, const void* source, void* target, CloneContext& ctx) {
  switch (type.kind) {
    case FieldKind::ObjectRef:
      *static_cast<ObjectRef*>(target) = ctx.Map(*static_cast<const ObjectRef*>(source));
      return;
    case FieldKind::ComponentRef: {
      // A reference into the copied subtree points at the copy; any other keeps its target.
      const void* original = type.get(source);
      void* copy = original ? ctx.CopyOf(original) : nullptr;
      if (copy)
        type.set(target, copy);
      else
        type.assign(target, source);
      return;
    }
    case FieldKind::List: {
      const size_t count = type.count(source);
      // Sized first so that each index has an element to write to; assigning the whole list would
      // keep references to the source subtree.
      type.resize(target, count);
      void* from = const_cast<void*>(source);
      for (size_t i = 0; i < count; ++i) CopyField(*type.element, type.at(from, i), type.at(target, i), ctx);
      return;
    }
    case FieldKind::Record:
      if (const TypeInfo* record = TypeRegistry::Get().Find(type.target)) record->CopyFields(source, target, ctx);
      return;
    case FieldKind::OwnedRecord: {
      const void* original = type.get(source);
      if (!original) {
        type.set(target, nullptr);
        return;
      }
      // The copy keeps the entry's own class.
      const TypeInfo* own = TypeRegistry::Get().Find(type.dynamicType(source));
      // A class that is not registered or cannot be created leaves the target as it was.
      if (!own || !own->create) return;
      void* copy = own->create();
      // The target owns the copy before its fields are filled, and frees what it held before.
      type.set(target, copy);
      own->CopyFields(original, copy, ctx);
      return;
    }
    default: type.assign(target, source); return;
  }
}

}  // namespace engine
