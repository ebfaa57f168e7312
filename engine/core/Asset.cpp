#include "engine/core/Asset.h"

#include "engine/core/Fields.h"

// The common base of data assets, registered so their classes can name it; content cannot make a bare
// one (it is not a data-asset class of its own).
ENGINE_REGISTER_RECORD(engine::Asset, void) {}
