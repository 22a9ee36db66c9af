#include "engine/Extensions.h"

#include "engine/Errors.h"

namespace kv {

namespace {
const EngineExtensions* installed = nullptr;
}

void InstallExtensions(const EngineExtensions& extensions) { installed = &extensions; }

const EngineExtensions& Extensions() {
    if (!installed) throw KvError("No language installed");
    return *installed;
}

}  // namespace kv
